#include "windows/courts/CourtBox.h"

#include "platform/Units.h"
#include "ui/WidgetColours.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A box's colour before it is given one.
constexpr qint64 kUncolouredBox = 0x8000000F;

void paint(QLabel* l, const CourtsSettings::LabelColours* colours) {
    QPalette pal = l->palette();
    const CourtsSettings::LabelColours plain{0x00000000, 0x00FFFFFF};
    const CourtsSettings::LabelColours& c = colours ? *colours : plain;
    pal.setColor(QPalette::Window, Units::colourFromBgr(c.back));
    pal.setColor(QPalette::WindowText, Units::colourFromBgr(c.fore));
    l->setPalette(pal);
}

QLabel* part(QWidget* box, const CourtsSettings::LabelColours* colours) {
    auto* l = new QLabel(box);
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

CourtBox::CourtBox(int index, QWidget* parent) : QFrame(parent), index_(index) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    WidgetColours::setBackColour(this, kUncolouredBox);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    captionLabel = new QLabel(this);
    captionLabel->setAlignment(Qt::AlignCenter);
    captionLabel->setWordWrap(true);
    layout->addWidget(captionLabel, 1);
    fitLettering();
}

void CourtBox::setBackColour(qint64 colour) {
    WidgetColours::setBackColour(this, colour);
}

qint64 CourtBox::backColour() const {
    return WidgetColours::backColour(this);
}

void CourtBox::setCaption(const QString& text) {
    captionLabel->setText(text);
    captionLabel->setVisible(!text.isEmpty() || !hasStatus());
}

QString CourtBox::caption() const {
    return captionLabel->text();
}

void CourtBox::showStatus(const CourtStatus& s, const CourtsSettings::AllLabelColours& colours) {
    if (hasStatus()) {
        setStatusTexts(s, colours);
        return;
    }
    setCaption(QString());
    setToolTip(QString());
    captionLabel->hide();
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    courtLabel = part(this, &colours[CourtsSettings::CourtLabel]);
    courtLabel->setToolTip(QStringLiteral("The court number."));
    onCourtLabel = part(this, &colours[CourtsSettings::OnCourtLabel]);
    onPlayersText = part(this, nullptr);
    nextLabel = part(this, &colours[CourtsSettings::NextLabel]);
    nextPlayersText = part(this, nullptr);
    setStatusTexts(s, colours);
    // Each match's players keep their room when hidden, so that the next
    // match stands at the same height in every box.
    auto room = [this](QLabel* players) {
        auto* area = new QWidget(this);
        auto* l = new QVBoxLayout(area);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(players);
        return area;
    };
    layout->addWidget(courtLabel);
    layout->addWidget(onCourtLabel);
    layout->addWidget(room(onPlayersText), 1);
    layout->addWidget(nextLabel);
    layout->addWidget(room(nextPlayersText), 1);
    fitLettering();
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

void CourtBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitLettering();
}

// The lettering grows with the box: four lines of players under each match
// and the court number above still fit.
void CourtBox::fitLettering() {
    const int px = std::clamp(std::min(height() / 15, width() / 13), 9, 30);
    setPixelSize(captionLabel, px * 3 / 2, true);
    setPixelSize(courtLabel, px * 3 / 2, true);
    setPixelSize(onCourtLabel, px, true);
    setPixelSize(onPlayersText, px, false);
    setPixelSize(nextLabel, px, true);
    setPixelSize(nextPlayersText, px, false);
}
