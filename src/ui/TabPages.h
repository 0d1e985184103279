#pragma once

class QTabWidget;

namespace TabPages {

// Arriving on a tab, the keyboard lands on the tab bar, where a stray key
// stores nothing (the arrows go to another tab, Tab into the page): never
// on a box of the page shown, whose every step would be stored. A click on
// a tab gives the tab bar the keyboard, so that Qt leaves the page shown
// without it; a tab changed from within a page (Ctrl+Tab) or by the
// program, which has Qt hand the keyboard into the page shown, hands it
// back to the tab bar.
void keyboardOnTabBar(QTabWidget* tabs);

} // namespace TabPages
