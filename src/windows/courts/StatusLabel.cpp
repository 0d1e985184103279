/*
 * Replaces the two size hints of a label with one kept measurement when its text is plain and its
 * settings simple, and otherwise leaves them to QLabel. A label set to keep its room reports a
 * zero hint while hidden, yet stays in the layout through its size policy.
 */
#include "windows/courts/StatusLabel.h"

#include <QFontMetrics>
#include <QTextDocument>

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent) {}

void StatusLabel::keepRoomWhenHidden() {
    keepsRoom_ = true;
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

// AutoText counts as plain only if Qt would not take the text for rich. An indent below 0 is
// QLabel's default, meaning none was set.
bool StatusLabel::measuresOnce() const {
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !text().isEmpty() && !wordWrap() && margin() == 0 && indent() < 0 &&
           frameWidth() == 0 && !buddy() && pixmap().isNull();
}

QSize StatusLabel::measured() const {
    // Polishing can change the font, so it comes before the font is compared or measured.
    ensurePolished();
    if (valid_ && measuredText_ == text() && measuredFont_ == font())
        return measuredSize_;
    // As a plain label measures it: placed top left, in a room it does not
    // fill, its tabs expanded.
    const int flags =
        (int(alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    // The 2000 by 2000 room only gives the text space; the result is the rectangle the text itself
    // takes up.
    const QRect br = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text());
    const QMargins m = contentsMargins();
    measuredSize_ = QSize(br.width() + m.left() + m.right(), br.height() + m.top() + m.bottom())
                        .expandedTo(minimumSize());
    measuredText_ = text();
    measuredFont_ = font();
    valid_ = true;
    return measuredSize_;
}

QSize StatusLabel::sizeHint() const {
    if (keepsRoom_ && isHidden())
        return QSize(0, 0);
    return measuresOnce() ? measured() : QLabel::sizeHint();
}

QSize StatusLabel::minimumSizeHint() const {
    if (keepsRoom_ && isHidden())
        return QSize(0, 0);
    return measuresOnce() ? measured() : QLabel::minimumSizeHint();
}
