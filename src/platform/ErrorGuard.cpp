/*
 * Runs an action's body, inside a transaction when the database is open, and turns whatever it
 * throws into text. Both entry points share that one path. One then shows the text with the
 * routine's name in a dialog, the other only returns false.
 */
#include "platform/ErrorGuard.h"

#include "platform/Database.h"
#include "platform/Dialogs.h"

#include <exception>
#include <optional>

namespace ErrorGuard {

namespace {
// Runs body in the action's transaction; returns the error's description, if any.
std::optional<QString> attempt(Database* db, const std::function<void()>& body) {
    try {
        if (db && db->isOpen()) {
            TransactionGuard tx(*db);
            body();
            // Still inside the try, so an exception from the commit is reported like one from the
            // body.
            tx.commit();
        } else {
            body();
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        // DbError stores its text as UTF-8 through toStdString(), so it is decoded the same way
        // here.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
} // namespace

QString text(const QString& description, const QString& routine) {
    return description + QLatin1Char('\n') + routine;
}

bool run(Database* db, Dialogs& dialogs, const QString& routine,
         const std::function<void()>& body) {
    std::optional<QString> error = attempt(db, body);
    if (!error)
        return true;
    // By now the transaction guard has gone out of scope, so it does not wait on the user's
    // answer.
    dialogs.message(QStringLiteral("Application Error"), text(*error, routine),
                    Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
    return false;
}

bool quiet(Database* db, const std::function<void()>& body) {
    return !attempt(db, body).has_value();
}

} // namespace ErrorGuard
