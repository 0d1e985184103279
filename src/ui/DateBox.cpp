/*
 * Joins a line edit to two steps: typing is shaped into the date mask as it happens, and the
 * finished text is checked when editing ends. The shaping only helps; isAcceptable() alone decides
 * what may be stored, and RefusedValue carries out the storing or refusing.
 */
#include "ui/DateBox.h"

#include "platform/Dates.h"
#include "ui/Dialogs.h"
#include "ui/RefusedValue.h"

#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>

namespace DateBox {

bool isAcceptable(const QString& text) {
    const QString s = text.trimmed();
    if (s.isEmpty())
        return true;
    static const QRegularExpression dayMonthYear(
        QStringLiteral("^(\\d{1,2})[/\\-.](\\d{1,2})[/\\-.](\\d{4})$"));
    // The pattern checks only the form; QDate checks the calendar. 31/02/2000 matches but is
    // refused, and 1-2-2000 passes with its single digits.
    const QRegularExpressionMatch m = dayMonthYear.match(s);
    return m.hasMatch() &&
           QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid();
}

void storeOnLeave(QLineEdit* box, Dialogs& dialogs, std::function<QString()> stored,
                  std::function<void(const QString&)> store) {
    // Only typing is shaped; a date shown from the file stays as stored.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
        int cursor = box->cursorPosition();
        const QString filled = Dates::fillDateMask(typed, &cursor);
        if (filled == typed)
            return;
        // setText() does not emit textEdited, so this does not call itself again. It also moves
        // the cursor to the end, which is why the cursor is set afterwards.
        box->setText(filled);
        box->setCursorPosition(cursor);
    });
    RefusedValue::storeOnLeave(
        box, dialogs,
        [](const QString& typed) -> std::optional<RefusedValue::Refusal> {
            if (isAcceptable(typed))
                return std::nullopt;
            return RefusedValue::Refusal{
                QStringLiteral("Not a Date"),
                QStringLiteral("\"%1\" is not a date.\nType the date as day/month/year, "
                               "for example 15/03/2000.")
                    .arg(typed),
                Dialogs::Icon::Exclamation};
        },
        std::move(stored),
        [store = std::move(store)](const QString& typed) { store(typed.trimmed()); });
}

} // namespace DateBox
