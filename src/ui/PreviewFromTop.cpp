#include "ui/PreviewFromTop.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <algorithm>
#include <vector>

PreviewFromTop::PreviewFromTop(QPrintPreviewWidget* preview)
    : QObject(preview), preview_(preview), pages_(preview->findChild<QGraphicsView*>()) {
    // Every fitting of the pages ends by telling it: the page is put back.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PreviewFromTop::hold);
    if (!pages_)
        return;
    // A scroll of the user's (a key, the wheel, the bar) lets go.
    for (QScrollBar* bar : {pages_->verticalScrollBar(), pages_->horizontalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { page_ = 0; });
}

void PreviewFromTop::showPage(int page) {
    page_ = std::max(1, page);
    hold();
}

void PreviewFromTop::hold() {
    if (page_ < 1 || !pages_ || !pages_->scene())
        return;
    QScrollBar* down = pages_->verticalScrollBar();
    // The first page with the room above it.
    if (page_ == 1) {
        down->setValue(down->minimum());
        return;
    }
    // Another with its top edge a little under the view's: the pages stand
    // one under another (the last for one past them).
    std::vector<qreal> tops;
    for (const QGraphicsItem* item : pages_->scene()->items())
        if (!item->parentItem())
            tops.push_back(item->sceneBoundingRect().top());
    if (tops.empty())
        return;
    std::sort(tops.begin(), tops.end());
    const qreal top = tops[static_cast<size_t>(std::min<int>(page_, tops.size()) - 1)];
    down->setValue(down->value() + pages_->mapFromScene(QPointF(0, top)).y() - 6);
}
