#include "platform/ConcurrentQuickCheck.h"

#include <sqlite3.h>
#include <string>

namespace {

std::optional<QString> quickCheck(const std::string& path,
                                  const ConcurrentQuickCheck::MoreChecks& more) {
    sqlite3* db = nullptr;
    std::optional<QString> problem;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return problem;
    }
    sqlite3_busy_timeout(db, 3000);
    // The check reads every page once: a few pages of cache do, and spare
    // the start-up a copy of the whole file in memory.
    sqlite3_exec(db, "PRAGMA cache_size = 16", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
        problem = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const QString first =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            if (first != QLatin1String("ok"))
                problem = first.section(QLatin1Char('\n'), -1).trimmed();
        } else if (rc != SQLITE_DONE) {
            problem = QString::fromUtf8(sqlite3_errmsg(db));
        }
    }
    sqlite3_finalize(st);
    if (!problem && more)
        problem = more(db);
    sqlite3_close(db);
    return problem;
}

} // namespace

ConcurrentQuickCheck::ConcurrentQuickCheck(const QString& path, MoreChecks more)
    : outcome_(std::async(std::launch::async, quickCheck, path.toStdString(), std::move(more))) {}

ConcurrentQuickCheck::~ConcurrentQuickCheck() {
    if (outcome_.valid())
        outcome_.wait();
}

std::optional<QString> ConcurrentQuickCheck::problem() {
    if (!asked_) {
        asked_ = true;
        problem_ = outcome_.get();
    }
    return problem_;
}
