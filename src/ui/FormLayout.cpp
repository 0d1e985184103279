/*
 * Builds a form's frames, labels, edits, lists and buttons at positions given in twips, which are
 * turned into pixels here. The makers create the widget as a child of the parent given, which then
 * owns it, and set its bounds through place(). None of them calls show(), so a control added to a
 * parent already on screen stays hidden until the caller shows it.
 */
#include "ui/FormLayout.h"

#include "platform/Units.h"
#include "tournament/draws/TwipRect.h"
#include "ui/DropCombo.h"
#include "ui/WidgetColours.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

namespace FormLayout {

int tw(int twips) {
    return Units::twipsToPixels(twips);
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

void place(QWidget* w, const TwipRect& r) {
    place(w, r.left, r.top, r.width, r.height);
}

// Measures the parent once, as it is now, so it must be called again after a resize. Without a
// parent the widget keeps its bounds.
void fillRest(QWidget* w, int left, int top, int minWidth, int minHeight) {
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return;
    // A few pixels in from the edges, as the frame's own border.
    constexpr int Edge = 4;
    // The minimum wins over the edge: in a parent 800 pixels wide, a left of 100 gives 696, but a
    // minimum of 750 pixels runs past the parent's right side.
    w->setGeometry(tw(left), tw(top), std::max(parent->width() - tw(left) - Edge, tw(minWidth)),
                   std::max(parent->height() - tw(top) - Edge, tw(minHeight)));
}

QFrame* panel(QWidget* parent, const QString& heading, int left, int top, int width, int height,
              qint64 back) {
    auto* f = new QFrame(parent);
    dressAsPanel(f, heading, left, top, width, height, back);
    return f;
}

// Each call adds another heading label, so a frame is dressed once.
void dressAsPanel(QFrame* frame, const QString& heading, int left, int top, int width, int height,
                  qint64 back) {
    frame->setFrameShape(QFrame::Box);
    // Mouse moves reach the frame with no button held as well.
    frame->setMouseTracking(true);
    WidgetColours::setBackColour(frame, back);
    place(frame, left, top, width, height);
    // The namespace is spelled out because the parameter hides the function of the same name.
    FormLayout::heading(frame, heading, 0, 60, width, 360, 12)->setAlignment(Qt::AlignCenter);
}

void colourText(QWidget* w, const QColor& colour) {
    // Only the text's colour is the widget's own; the rest follows its parent.
    QPalette palette;
    palette.setColor(QPalette::WindowText, colour);
    // Replaces any palette set on the widget before.
    w->setPalette(palette);
}

// The bounds are in twips, but the font size is in points.
QLabel* heading(QWidget* parent, const QString& text, int left, int top, int width, int height,
                qreal points) {
    auto* h = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    h->setFont(font);
    colourText(h, QColor(0xff, 0, 0));
    place(h, left, top, width, height);
    return h;
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = new QLabel(text, parent);
    colourText(l, QColor(0, 0, 0xff));
    place(l, left, top, width, 315);
    return l;
}

QLineEdit* edit(QWidget* parent, int left, int top, int width, const QString& tip) {
    auto* e = new QLineEdit(parent);
    place(e, left, top, width, 315);
    if (!tip.isEmpty())
        e->setToolTip(tip);
    return e;
}

DropCombo* combo(QWidget* parent, int left, int top, int width, const QString& tip) {
    auto* c = new DropCombo(parent);
    place(c, left, top, width, 315);
    if (!tip.isEmpty())
        c->setToolTip(tip);
    return c;
}

QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height, const QString& tip) {
    auto* b = new QPushButton(caption, parent);
    place(b, left, top, width, height);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

} // namespace FormLayout
