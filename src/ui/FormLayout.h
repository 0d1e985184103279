#pragma once

#include <QString>
#include <QtGlobal>

class DropCombo;
class QColor;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct TwipRect;

// The windows keep the places of their designs, given in twips; these build
// their common controls at such places.
namespace FormLayout {

int tw(int twips);
void place(QWidget* w, int left, int top, int width, int height);
void place(QWidget* w, const TwipRect& r);
// Places a widget at (left, top) of its parent and stretches it to the
// parent's right and bottom edges, never smaller than its design size: an
// area that takes the room a maximised window gives it. Called again
// whenever the parent is resized.
void fillRest(QWidget* w, int left, int top, int minWidth, int minHeight);

// A framed panel with its heading in bold red across the top.
QFrame* panel(QWidget* parent, const QString& heading, int left, int top, int width, int height,
              qint64 back);
// Gives a frame made elsewhere (a panel class of its own) the look and place
// of such a panel.
void dressAsPanel(QFrame* frame, const QString& heading, int left, int top, int width, int height,
                  qint64 back);
// Colours the text of a label (or the line of a line frame) in every state.
// Through the palette rather than a style sheet: the same pixels, without
// the style sheet's cost when the widget is made and each time it paints. A
// palette colour set later, or a style sheet's colour, takes its place.
void colourText(QWidget* w, const QColor& colour);
// A heading in bold red Arial.
QLabel* heading(QWidget* parent, const QString& text, int left, int top, int width, int height,
                qreal points);
// A blue caption one text line high.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width);
QLineEdit* edit(QWidget* parent, int left, int top, int width, const QString& tip = QString());
DropCombo* combo(QWidget* parent, int left, int top, int width, const QString& tip = QString());
QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height, const QString& tip = QString());

} // namespace FormLayout
