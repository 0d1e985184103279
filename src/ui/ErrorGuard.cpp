#include "ui/ErrorGuard.h"

#include "platform/ActionTransaction.h"
#include "platform/Database.h"
#include "ui/Dialogs.h"

namespace ErrorGuard {

QString text(const QString& description, const QString& routine) {
    return description + QLatin1Char('\n') + routine;
}

bool run(Database* db, Dialogs& dialogs, const QString& routine,
         const std::function<void()>& body) {
    QString diskNotice;
    std::optional<QString> error = ActionTransaction::run(db, body, &diskNotice);
    if (!error) {
        // The action is in the file: the handler goes on to show it.
        if (!diskNotice.isEmpty())
            tell(dialogs, diskNotice, routine);
        return true;
    }
    tell(dialogs, *error, routine);
    return false;
}

void tell(Dialogs& dialogs, const QString& description, const QString& routine) {
    dialogs.message(QStringLiteral("Application Error"), text(description, routine),
                    Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

bool quiet(Database* db, const std::function<void()>& body) {
    return !ActionTransaction::run(db, body).has_value();
}

namespace {
// The database whose transaction a handler's body takes part in: only one
// already running.
Database* runningAction(Database* db) {
    return db && db->transactionDepth() > 0 ? db : nullptr;
}
} // namespace

bool handler(Database* db, Dialogs& dialogs, const QString& routine,
             const std::function<void()>& body) {
    return run(runningAction(db), dialogs, routine, body);
}

bool quietHandler(Database* db, const std::function<void()>& body) {
    return quiet(runningAction(db), body);
}

} // namespace ErrorGuard
