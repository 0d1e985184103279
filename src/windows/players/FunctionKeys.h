#pragma once

#include <QObject>

class PlayerWindow;

// Hands the player window its function keys (F1, F5, F6) before any of its
// controls sees them.
class FunctionKeys : public QObject {
    Q_OBJECT
public:
    explicit FunctionKeys(PlayerWindow* player);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlayerWindow* player_;
};
