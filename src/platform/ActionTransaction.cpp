#include "platform/ActionTransaction.h"

#include "platform/Database.h"

#include <exception>

namespace ActionTransaction {

std::optional<QString> run(Database* db, const std::function<void()>& body, QString* diskNotice) {
    try {
        if (db && db->isOpen()) {
            TransactionGuard tx(*db);
            body();
            tx.commit();
        } else {
            body();
        }
        return std::nullopt;
    } catch (const SavedWithDiskError& e) {
        if (diskNotice)
            *diskNotice = e.description();
        return std::nullopt;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace ActionTransaction
