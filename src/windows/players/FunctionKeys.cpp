/*
 * Holds back key and mouse presses meant for the player window until its players are read, then
 * turns three function keys into calls of onFunctionKey and lets other presses through.
 */
#include "windows/players/FunctionKeys.h"

#include "windows/players/PlayerWindow.h"

#include <QEvent>
#include <QKeyEvent>

FunctionKeys::FunctionKeys(PlayerWindow* player) : QObject(player), player_(player) {}

bool FunctionKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::MouseButtonPress) || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w != player_ && !player_->isAncestorOf(w))
        return false;
    // Returning true ends the event here, so a press made while the players cannot be read reaches
    // no control.
    if (!player_->playersRead())
        return true;
    if (type != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Zero stands for any other key.
    const int code = key == Qt::Key_F1   ? PlayerWindow::F1Key
                     : key == Qt::Key_F5 ? PlayerWindow::F5Key
                     : key == Qt::Key_F6 ? PlayerWindow::F6Key
                                         : 0;
    if (code == 0)
        return false;
    player_->onFunctionKey(code);
    return true;
}
