#include "ui/TabPages.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

namespace TabPages {

void keyboardOnTabBar(QTabWidget* tabs) {
    QTabBar* bar = tabs->tabBar();
    bar->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(tabs, &QTabWidget::currentChanged, bar, [tabs, bar] {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != bar && tabs->isAncestorOf(focus))
            bar->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace TabPages
