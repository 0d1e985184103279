#pragma once

#include <QObject>

class PlayerWindow;

// Hands the player window its function keys (F1, F5, F6) before any of its
// controls sees them. While the players wait to be read (the start-up's
// first frame, or their reading refused since), a key or a press in the
// window has them read first, so that the window answers it among every
// player; refused (told there), it goes nowhere.
class FunctionKeys : public QObject {
    Q_OBJECT
public:
    explicit FunctionKeys(PlayerWindow* player);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlayerWindow* player_;
};
