#pragma once

#include <QComboBox>
#include <functional>
#include <utility>

class QAbstractItemView;

// A drop-down list that tells when its list is dropped down, whose box can
// show a text of its own (the picked player's full name), and whose items
// can be put in when the list is first used rather than when the box is
// shown.
class DropCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    // The list's own view, made when the list first drops down rather than
    // with the window.
    void setViewOnFirstDrop(std::function<QAbstractItemView*()> make);
    void setBoxText(const QString& text);
    // The rows the list shows when it drops down, kept to: it drops down
    // below (or above) the box that many rows high, the rest reached by
    // scrolling. Without it some styles, Fusion among them, drop a long list
    // down over the box as tall as the screen whatever the rows asked for.
    void setDropDownRows(int rows);
    QString boxText() const { return boxText_; }
    // Puts the items in when the list is used (stepped through by key or
    // wheel: once; dropped down by mouse or keyboard: each time, so that an
    // open list is never stale) rather than now. Null for none. The fill
    // runs from the list's own events, so it catches its failures itself
    // (the window's error guard) and returns whether the items are in: a
    // list whose fill failed does not drop down, and is filled again at its
    // next use.
    void fillWhenUsed(std::function<bool()> fill);
    // Does a fill still waiting now.
    void fillNow();
    // Asked before the list drops down: false keeps it closed (the check
    // has told the user why). Null for none.
    void setDropDownCheck(std::function<bool()> mayDropDown) {
        mayDropDown_ = std::move(mayDropDown);
    }
    bool fillWaiting() const { return fill_ && !filled_; }

signals:
    void droppedDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void keepToRows();

    QString boxText_;
    std::function<QAbstractItemView*()> makeView_;
    std::function<bool()> fill_;
    std::function<bool()> mayDropDown_;
    bool filled_ = false;
    bool keepToRows_ = false;
};
