#pragma once

#include <QString>
#include <QtGlobal>

class DropCombo;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The windows keep the places of their designs, given in twips; these build
// their common controls at such places.
namespace FormLayout {

int tw(int twips);
void place(QWidget* w, int left, int top, int width, int height);

// A framed panel with its heading in bold red across the top.
QFrame* panel(QWidget* parent, const QString& heading, int left, int top, int width, int height,
              qint64 back);
// Gives a frame made elsewhere (a panel class of its own) the look and place
// of such a panel.
void dressAsPanel(QFrame* frame, const QString& heading, int left, int top, int width, int height,
                  qint64 back);
// A heading in bold red Arial.
QLabel* heading(QWidget* parent, const QString& text, int left, int top, int width, int height,
                qreal points);
// A blue caption one text line high.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width);
// The same caption, in blue or another stored colour (0x00BBGGRR), coloured
// by its palette instead of a style sheet: quicker to make, show and delete.
// Only for captions whose colours are not set again: a style sheet's colour
// stays over a palette set later, a palette's does not.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width,
                qint64 colour = 0xFF0000);
QLineEdit* edit(QWidget* parent, int left, int top, int width, const QString& tip = QString());
DropCombo* combo(QWidget* parent, int left, int top, int width, const QString& tip = QString());
QPushButton* button(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height, const QString& tip = QString());

} // namespace FormLayout
