/*
 * Checks a database file on a thread started by the constructor, through a read-only connection
 * that the thread opens and closes itself. The thread touches no member of the object: its
 * findings come back through the future, and the first question about them waits there and keeps
 * them for later ones.
 */
#include "platform/ConcurrentQuickCheck.h"

#include "platform/FileHeader.h"

#include <sqlite3.h>
#include <string>

namespace {

ConcurrentQuickCheck::Outcome quickCheck(const std::string& path,
                                         const ConcurrentQuickCheck::MoreChecks& more) {
    sqlite3* db = nullptr;
    ConcurrentQuickCheck::Outcome outcome;
    std::optional<QString>& problem = outcome.problem;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        // A failed open usually still leaves a handle, which holds the message and has to be
        // closed; closing null does nothing.
        sqlite3_close(db);
        return outcome;
    }
    sqlite3_busy_timeout(db, 3000);
    // The check reads every page once: a few pages of cache do, and spare
    // the start-up a copy of the whole file in memory.
    sqlite3_exec(db, "PRAGMA cache_size = 16", nullptr, nullptr, nullptr);
    // Every check runs under one read lock, taken by the first.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
        problem = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            // A sound file gives the single row "ok". Otherwise the first row describes the
            // damage, and its last line is kept: "a\nb" gives "b".
            const QString first =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            if (first != QLatin1String("ok"))
                problem = first.section(QLatin1Char('\n'), -1).trimmed();
        } else if (rc != SQLITE_DONE) {
            problem = QString::fromUtf8(sqlite3_errmsg(db));
        }
    }
    sqlite3_finalize(st);
    outcome.header = FileHeader::of(db);
    // The further checks run only on pages found sound, and before COMMIT, so they see the state
    // just checked.
    if (!problem && more)
        problem = more(db);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return outcome;
}

} // namespace

ConcurrentQuickCheck::ConcurrentQuickCheck(const QString& path, MoreChecks more)
    : outcome_(std::async(std::launch::async, quickCheck, path.toStdString(), std::move(more))) {}

ConcurrentQuickCheck::~ConcurrentQuickCheck() {
    // Once outcome() has taken the result the future is no longer valid, and there is nothing to
    // wait for.
    if (outcome_.valid())
        outcome_.wait();
}

const ConcurrentQuickCheck::Outcome& ConcurrentQuickCheck::outcome() {
    // A future hands over its result only once, so problem() and header() both read the kept copy.
    if (!asked_) {
        asked_ = true;
        result_ = outcome_.get();
    }
    return result_;
}

std::optional<QString> ConcurrentQuickCheck::problem() {
    return outcome().problem;
}

QByteArray ConcurrentQuickCheck::header() {
    return outcome().header;
}
