/*
 * Runs one action's body and turns whatever it throws into a text for the caller, with or without
 * an open file.
 */
#include "platform/ActionTransaction.h"

#include "platform/Database.h"

#include <exception>

namespace ActionTransaction {

namespace {

// What a failure is told as: and, while its undoing is pending, that too.
QString failureText(Database* db, const QString& description) {
    // Asked after the guard has gone: unwinding destroys it before a handler runs.
    if (db && db->undoPending())
        return description + QLatin1Char('\n') + Database::undoPendingText();
    return description;
}

} // namespace

std::optional<QString> run(Database* db, const std::function<void()>& body, QString* diskNotice) {
    try {
        if (db && db->isOpen()) {
            // A throw from the body skips the commit, so the guard ends uncommitted.
            TransactionGuard tx(*db);
            body();
            tx.commit();
        } else {
            body();
        }
        return std::nullopt;
    } catch (const SavedWithDiskError& e) {
        // Caught ahead of the general handlers, so that saved work is not told as a failure.
        if (diskNotice)
            *diskNotice = e.description();
        return std::nullopt;
    } catch (const std::exception& e) {
        return failureText(db, QString::fromUtf8(e.what()));
    } catch (...) {
        return failureText(db, QStringLiteral("Unknown error"));
    }
}

} // namespace ActionTransaction
