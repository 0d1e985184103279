#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace TestSupport {

// The keys a director presses, counted: each one pressed on the control that
// has the keyboard.
struct KeyPresses {
    int count = 0;

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ++count;
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Presses the key until the keyboard is on the widget; false when it
    // never gets there.
    bool until(Qt::Key key, const QWidget* there) {
        for (int presses = 0; presses < 300; ++presses) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                return false;
            if (focus == there)
                return true;
            press(key);
        }
        return false;
    }
};

} // namespace TestSupport
