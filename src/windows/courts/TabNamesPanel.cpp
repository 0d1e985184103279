/*
 * Edits the tab captions, one line for each tab, with index 0 for the leftmost. start() fills the
 * lines and names() reads them back in the same order; nothing is stored besides the line edits
 * themselves, so their present text is the whole state. A name of "Blank" is handed on like any
 * other.
 */
#include "windows/courts/TabNamesPanel.h"

#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormLayout;

TabNamesPanel::TabNamesPanel(QWidget* parent) : QFrame(parent) {
    WidgetColours::setBackColour(this, 0xFDFEF1);
    place(this, 120, 120, 5232, 3375);
    auto* instruction =
        new QLabel(QStringLiteral("Type a name to indicate the contens of each TAB. (maximum of 16 "
                                  "charactures). Type \"Blank\" to blank the Tab."),
                   this);
    instruction->setWordWrap(true);
    place(instruction, 420, 0, 4600, 600);
    const char* captions[] = {"Tag 1 (Left hand side)", "Tag 2", "Tag 3", "Tag 4",
                              "Tag 5 (Right hand side)"};
    // There are five captions, so Tabs must not exceed five. Rows are 420 apart: the last, t = 4,
    // begins at 2340 and ends at 2655, just above the buttons at 2820.
    for (int t = 0; t < CourtsSettings::Tabs; ++t) {
        auto* l = new QLabel(QString::fromLatin1(captions[t]), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(l, 0, 660 + 420 * t, 2250, 315);
        nameEdits[static_cast<size_t>(t)] = edit(this, 2340, 660 + 420 * t, 2715);
        // Held to the length the instruction above the boxes gives.
        nameEdits[static_cast<size_t>(t)]->setMaxLength(CourtsSettings::TabNameLength);
    }
    okButton = button(this, QStringLiteral("OK"), 540, 2820, 1695, 375);
    cancelButton = button(this, QStringLiteral("Cancel"), 2880, 2820, 1695, 375);
}

// The length limit set in the constructor holds here too: QLineEdit cuts a longer caption to it.
void TabNamesPanel::start(const std::array<QString, CourtsSettings::Tabs>& captions) {
    for (int t = 0; t < CourtsSettings::Tabs; ++t)
        nameEdits[static_cast<size_t>(t)]->setText(captions[static_cast<size_t>(t)]);
}

std::array<QString, CourtsSettings::Tabs> TabNamesPanel::names() const {
    std::array<QString, CourtsSettings::Tabs> out;
    for (int t = 0; t < CourtsSettings::Tabs; ++t)
        out[static_cast<size_t>(t)] = nameEdits[static_cast<size_t>(t)]->text();
    // The array is a copy, so later typing does not alter what the caller received.
    return out;
}
