#pragma once

#include <QFrame>

// One pane of a tab of the courts window: the room a box fills, empty when
// the pane holds none. It carries the pane's name.
class PaneSlot : public QFrame {
    Q_OBJECT
public:
    PaneSlot(const QString& name, QWidget* parent = nullptr);

    const QString& name() const { return name_; }

signals:
    // A mouse button pressed where no box covers the pane.
    void pressed(const QString& pane, Qt::MouseButton button, QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString name_;
};
