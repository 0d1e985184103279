#include "ui/RefusedValue.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace RefusedValue {

void selectInBox(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void refuse(QLineEdit* box, const QString& stored, Dialogs& dialogs, const Refusal& refusal) {
    box->setText(stored);
    // The box may go while its message is up (its window closed by the
    // message's owner): nothing is selected then.
    const QPointer<QLineEdit> alive(box);
    dialogs.message(refusal.title, refusal.text, Dialogs::Buttons::Ok, refusal.icon);
    if (alive)
        selectInBox(alive);
}

void storeOnLeave(QLineEdit* box, Dialogs& dialogs,
                  std::function<std::optional<Refusal>(const QString& typed)> check,
                  std::function<QString()> stored, std::function<void(const QString&)> store) {
    QObject::connect(box, &QLineEdit::editingFinished, box,
                     [box, &dialogs, check = std::move(check), stored = std::move(stored),
                      store = std::move(store)] {
                         // A box left as it was shown (passed through by Tab,
                         // say) writes nothing: no empty text where the file
                         // holds no value, nor the same value again.
                         const QString held = stored();
                         if (box->text() == held)
                             return;
                         if (const std::optional<Refusal> refusal = check(box->text()))
                             refuse(box, held, dialogs, *refusal);
                         else
                             store(box->text());
                     });
}

void finishTyping(const QWidget* window) {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!box || !window->isAncestorOf(box) || !box->isModified())
        return;
    box->setModified(false);
    emit box->editingFinished();
}

} // namespace RefusedValue
