#include "windows/courts/CourtBox.h"

#include "platform/Units.h"
#include "ui/WidgetColours.h"
#include "windows/courts/StatusLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A box's colour before it is given one.
constexpr qint64 kUncolouredBox = 0x8000000F;

// Colours a label; one that has these colours already is left alone, as a
// new palette makes it lay out and paint again.
void paint(QLabel* l, const CourtsSettings::LabelColours* colours) {
    const CourtsSettings::LabelColours plain{0x00000000, 0x00FFFFFF};
    const CourtsSettings::LabelColours& c = colours ? *colours : plain;
    const QColor back = Units::colourFromBgr(c.back);
    const QColor fore = Units::colourFromBgr(c.fore);
    QPalette pal = l->palette();
    if (pal.isBrushSet(QPalette::Active, QPalette::Window) &&
        pal.isBrushSet(QPalette::Active, QPalette::WindowText) &&
        pal.color(QPalette::Window) == back && pal.color(QPalette::WindowText) == fore)
        return;
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, fore);
    l->setPalette(pal);
}

StatusLabel* part(QWidget* box, const CourtsSettings::LabelColours* colours) {
    auto* l = new StatusLabel(box);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    paint(l, colours);
    return l;
}

void setPixelSize(QLabel* l, int px, bool bold) {
    if (!l)
        return;
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    l->setFont(f);
}

} // namespace

CourtBox::CourtBox(int index, Shows shows, std::optional<qint64> colour, QWidget* parent)
    : QFrame(parent), index_(index) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    WidgetColours::setBackColour(this, colour.value_or(kUncolouredBox));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    fitLettering();
    if (shows == Shows::Caption)
        makeCaptionLabel();
}

void CourtBox::makeCaptionLabel() {
    captionLabel = new QLabel(this);
    captionLabel->setAlignment(Qt::AlignCenter);
    captionLabel->setWordWrap(true);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, captionLabel, 1);
    setPixelSize(captionLabel, letteringPx_ * 3 / 2, true);
}

void CourtBox::setBackColour(qint64 colour) {
    WidgetColours::setBackColour(this, colour);
}

qint64 CourtBox::backColour() const {
    return WidgetColours::backColour(this);
}

void CourtBox::setCaption(const QString& text) {
    const bool shown = !text.isEmpty() || !hasStatus();
    if (!captionLabel) {
        if (!shown)
            return;
        makeCaptionLabel();
    }
    captionLabel->setText(text);
    captionLabel->setVisible(shown);
}

QString CourtBox::caption() const {
    return captionLabel ? captionLabel->text() : QString();
}

void CourtBox::showStatus(const CourtStatus& s, const CourtsSettings::AllLabelColours& colours) {
    if (hasStatus()) {
        setStatusTexts(s, colours);
        return;
    }
    setToolTip(QString());
    if (captionLabel) {
        captionLabel->setText(QString());
        captionLabel->hide();
    }
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    courtLabel = part(this, &colours[CourtsSettings::CourtLabel]);
    courtLabel->setToolTip(QStringLiteral("The court number."));
    onCourtLabel = part(this, &colours[CourtsSettings::OnCourtLabel]);
    // Each match's players keep their room when hidden, so that the next
    // match stands at the same height in every box.
    auto players = [this] {
        StatusLabel* l = part(this, nullptr);
        l->keepRoomWhenHidden();
        return l;
    };
    onPlayersText = players();
    nextLabel = part(this, &colours[CourtsSettings::NextLabel]);
    nextPlayersText = players();
    setStatusTexts(s, colours);
    layout->addWidget(courtLabel);
    layout->addWidget(onCourtLabel);
    layout->addWidget(onPlayersText, 1);
    layout->addWidget(nextLabel);
    layout->addWidget(nextPlayersText, 1);
    setLettering();
}

void CourtBox::setStatusTexts(const CourtStatus& s,
                              const CourtsSettings::AllLabelColours& colours) {
    paint(courtLabel, &colours[CourtsSettings::CourtLabel]);
    paint(onCourtLabel, &colours[CourtsSettings::OnCourtLabel]);
    paint(nextLabel, &colours[CourtsSettings::NextLabel]);
    courtLabel->setText(s.court);
    onCourtLabel->setText(s.onCourt);
    onCourtLabel->setToolTip(s.onCourtTip);
    onPlayersText->setText(s.onPlayers);
    onPlayersText->setToolTip(s.onPlayersTip);
    onPlayersText->setVisible(!s.onPlayers.isEmpty());
    nextLabel->setText(s.next);
    nextLabel->setToolTip(s.nextTip);
    nextPlayersText->setText(s.nextPlayers);
    nextPlayersText->setToolTip(s.nextPlayersTip);
    nextPlayersText->setVisible(!s.nextPlayers.isEmpty());
}

void CourtBox::setOnCourtLine(const QString& line) {
    if (!onCourtLabel)
        return;
    onCourtLabel->setText(line);
    onCourtLabel->repaint();
}

void CourtBox::mousePressEvent(QMouseEvent* event) {
    // The on-court and next-match labels and the players raise nothing.
    QWidget* under = childAt(event->position().toPoint());
    if (under && (under == onCourtLabel || under == onPlayersText || under == nextLabel ||
                  under == nextPlayersText)) {
        event->accept();
        return;
    }
    emit pressed(this, event->button(), event->globalPosition().toPoint());
}

// The raised frame of the panel, two pixels wide, light above and to the
// left and dark below and to the right: the pixels the frame's own drawing
// gives it, filled in strips instead of stroked line by line.
void CourtBox::paintEvent(QPaintEvent* event) {
    const int w = width(), h = height();
    // Too small for the strips to give the same pixels.
    if (w < 2 || h < 4) {
        QFrame::paintEvent(event);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    const QColor light = option.palette.light().color();
    const QColor dark = option.palette.dark().color();
    QPainter p(this);
    p.fillRect(0, 0, w - 1, 1, light);
    p.fillRect(0, 1, w - 2, 1, light);
    p.fillRect(0, 2, 2, h - 4, light);
    p.fillRect(0, h - 2, 1, 1, light);
    p.fillRect(0, h - 1, w, 1, dark);
    p.fillRect(1, h - 2, w - 1, 1, dark);
    p.fillRect(w - 2, 1, 2, h - 3, dark);
    p.fillRect(w - 1, 0, 1, 1, dark);
}

void CourtBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitLettering();
}

// The lettering grows with the box: four lines of players under each match
// and the court number above still fit.
void CourtBox::fitLettering() {
    const int px = std::clamp(std::min(height() / 15, width() / 13), 9, 30);
    if (px == letteringPx_)
        return;
    letteringPx_ = px;
    setLettering();
}

void CourtBox::setLettering() {
    const int px = letteringPx_;
    setPixelSize(captionLabel, px * 3 / 2, true);
    setPixelSize(courtLabel, px * 3 / 2, true);
    setPixelSize(onCourtLabel, px, true);
    setPixelSize(onPlayersText, px, false);
    setPixelSize(nextLabel, px, true);
    setPixelSize(nextPlayersText, px, false);
}
