#pragma once

#include "ui/Dialogs.h"

#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

// How a box refuses what was typed into it: the value stored before the edit
// is never lost. It comes back into the box at once, so that the box never
// holds the refused text while the message is up; the message says why;
// then the keyboard is back in the box with the stored value selected, so
// that what is typed next replaces it.
namespace RefusedValue {

// The message of a refusal.
struct Refusal {
    QString title;
    QString text;
    Dialogs::Icon icon = Dialogs::Icon::None;
};

// Shows `stored` in the box again, tells the refusal, and leaves the
// keyboard in the box with the stored value selected.
void refuse(QLineEdit* box, const QString& stored, Dialogs& dialogs, const Refusal& refusal);

// Leaves the keyboard in the box with all its text selected.
void selectInBox(QLineEdit* box);

// A box whose value is stored when the user ends its editing (Enter, or
// leaving it): `check` looks at the typed text; without a refusal `store`
// gets the text, with one the box refuses it as above, showing `stored()`.
// A box whose text is `stored()` still, left without a change, stores and
// refuses nothing.
void storeOnLeave(QLineEdit* box, Dialogs& dialogs,
                  std::function<std::optional<Refusal>(const QString& typed)> check,
                  std::function<QString()> stored, std::function<void(const QString&)> store);

// Ends the typing in the box that has the keyboard within `window`, as
// leaving it would, when the user changed its text: a key that acts on what
// the window shows (a new record, a save) never loses a value still being
// typed into a box stored when its typing ends.
void finishTyping(const QWidget* window);

} // namespace RefusedValue
