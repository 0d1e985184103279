#include "ui/DropCombo.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

void DropCombo::setViewOnFirstDrop(std::function<QAbstractItemView*()> make) {
    makeView_ = std::move(make);
}

void DropCombo::fillWhenUsed(std::function<bool()> fill) {
    fill_ = std::move(fill);
    filled_ = false;
}

void DropCombo::fillNow() {
    if (fillWaiting()) {
        // Filled already while the fill runs: what it selects does not
        // start it again.
        filled_ = true;
        filled_ = fill_();
    }
}

void DropCombo::keyPressEvent(QKeyEvent* event) {
    fillNow();
    QComboBox::keyPressEvent(event);
}

void DropCombo::wheelEvent(QWheelEvent* event) {
    fillNow();
    QComboBox::wheelEvent(event);
}

void DropCombo::showPopup() {
    if (mayDropDown_ && !mayDropDown_())
        return;
    filled_ = false;
    fillNow();
    // A list whose fill failed (its guard has told why) does not drop down.
    if (fillWaiting())
        return;
    if (makeView_) {
        const auto make = std::move(makeView_);
        makeView_ = nullptr;
        setView(make());
    }
    if (keepToRows_)
        keepToRows();
    emit droppedDown();
    QComboBox::showPopup();
}

void DropCombo::setDropDownRows(int rows) {
    keepToRows_ = true;
    setMaxVisibleItems(rows);
}

void DropCombo::keepToRows() {
    // The style's hint that the list drops down as a menu over the box,
    // turned off for this box alone. A style sheet costs the box at every
    // polish, so it is set when the list first drops down: the window
    // loads and paints as before, and only the lists used pay.
    static const QString ownRows = QStringLiteral("QComboBox { combobox-popup: 0; }");
    if (styleSheet() == ownRows)
        return;
    setStyleSheet(ownRows);
    // A list given to the box before lost its scroll bar to the menu's
    // scroll arrows: it scrolls by its bar again.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void DropCombo::setBoxText(const QString& text) {
    boxText_ = text;
    update();
}

void DropCombo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    if (!boxText_.isEmpty())
        opt.currentText = boxText_;
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
