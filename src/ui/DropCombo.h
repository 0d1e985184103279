#pragma once

#include <QComboBox>
#include <functional>

class QAbstractItemView;

// A drop-down list that tells when its list is dropped down, and whose box
// can show a text of its own (the picked player's full name).
class DropCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    // The list's own view, made when the list first drops down rather than
    // with the window.
    void setViewOnFirstDrop(std::function<QAbstractItemView*()> make);
    void setBoxText(const QString& text);
    QString boxText() const { return boxText_; }

signals:
    void droppedDown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString boxText_;
    std::function<QAbstractItemView*()> makeView_;
};
