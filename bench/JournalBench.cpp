#include "JournalBench.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>
#include <vector>

namespace {

// Elapsed time, not processor time, so waiting for the disk counts; the monotonic clock does not
// jump when the system time is set.
double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Whether a copy of the file alone holds `value` in the player's address.
bool copyHolds(const QString& file, const QString& copy, int rowid, int value) {
    // QFile::copy does not overwrite, so a copy left from before would make it fail.
    QFile::remove(copy);
    if (!QFile::copy(file, copy))
        return false;
    sqlite3* h = nullptr;
    bool holds = false;
    if (sqlite3_open_v2(copy.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(h, "SELECT PlayersAddress2 FROM PlayerData WHERE rowid = ?", -1, &q,
                           nullptr);
        sqlite3_bind_int(q, 1, rowid);
        holds = sqlite3_step(q) == SQLITE_ROW && sqlite3_column_int(q, 0) == value;
        sqlite3_finalize(q);
    }
    // Needed after a failed open too, since SQLite usually hands out a handle even then; closing
    // null does nothing.
    sqlite3_close(h);
    // Opening a copy in wal mode can make side files of its own; left behind, they could be taken
    // for the next copy's.
    for (const char* side : {"", "-wal", "-shm", "-journal"})
        QFile::remove(copy + QString::fromLatin1(side));
    return holds;
}

struct Setting {
    const char* mode;
    const char* sync;
    // A checkpoint after each commit, so the file alone holds it.
    const char* checkpoint;
};

} // namespace

bool benchJournalModes(const QString& tournamentFile) {
    const QString dir = QFileInfo(tournamentFile).absolutePath();
    const QString file = QDir(dir).filePath(QStringLiteral("Journal.mdb"));
    const QString copy = QDir(dir).filePath(QStringLiteral("Journal copy.mdb"));
    const Setting settings[] = {{"delete", "full", nullptr},   {"delete", "normal", nullptr},
                                {"truncate", "full", nullptr}, {"persist", "full", nullptr},
                                {"wal", "full", nullptr},      {"wal", "normal", nullptr},
                                {"wal", "full", "FULL"},       {"wal", "normal", "FULL"}};
    constexpr int Commits = 15;
    bool ok = true;
    for (const Setting& s : settings) {
        for (const char* side : {"", "-wal", "-shm", "-journal"})
            QFile::remove(file + QString::fromLatin1(side));
        QFile::copy(tournamentFile, file);
        sqlite3* h = nullptr;
        if (sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(h);
            ok = false;
            continue;
        }
        const QByteArray pragmas =
            QStringLiteral("PRAGMA journal_mode = %1; PRAGMA synchronous = %2")
                .arg(QString::fromLatin1(s.mode), QString::fromLatin1(s.sync))
                .toUtf8();
        sqlite3_exec(h, pragmas.constData(), nullptr, nullptr, nullptr);
        const QByteArray checkpoint = s.checkpoint ? QStringLiteral("PRAGMA wal_checkpoint(%1)")
                                                         .arg(QString::fromLatin1(s.checkpoint))
                                                         .toUtf8()
                                                   : QByteArray();
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(h, "UPDATE PlayerData SET PlayersAddress2 = ? WHERE rowid = ?", -1,
                           &update, nullptr);
        std::vector<double> times;
        int missing = 0;
        // A first commit makes the side files the setting keeps.
        sqlite3_exec(h, "BEGIN; UPDATE PlayerData SET PlayersAddress2 = 0 WHERE rowid = 1; COMMIT",
                     nullptr, nullptr, nullptr);
        for (int i = 1; i <= Commits; ++i) {
            // Rows 2 to 16 get 1001 to 1015: a new row and value each time, so an earlier commit
            // cannot pass for this one.
            const int rowid = 1 + i % 20;
            const double t = nowMs();
            sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_bind_int(update, 1, 1000 + i);
            sqlite3_bind_int(update, 2, rowid);
            const bool written = sqlite3_step(update) == SQLITE_DONE;
            // A stepped statement must be reset before its parameters can be bound again in the
            // next round.
            sqlite3_reset(update);
            const bool committed =
                sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
            // The checkpoint counts in the time, as part of what a commit costs under that
            // setting.
            if (!checkpoint.isEmpty())
                sqlite3_exec(h, checkpoint.constData(), nullptr, nullptr, nullptr);
            times.push_back(nowMs() - t);
            ok = ok && written && committed;
            if (!copyHolds(file, copy, rowid, 1000 + i))
                ++missing;
        }
        // The statement goes first: sqlite3_close refuses to close while one is not finalized.
        sqlite3_finalize(update);
        sqlite3_close(h);
        std::sort(times.begin(), times.end());
        const QByteArray name = QStringLiteral("journal_%1_%2%3")
                                    .arg(QString::fromLatin1(s.mode), QString::fromLatin1(s.sync),
                                         s.checkpoint ? QStringLiteral("_checkpoint") : QString())
                                    .toUtf8();
        // Of 15 sorted times, index 7 is the eighth, the middle one.
        std::printf("%s: %.2f ms\n", name.constData(), times[times.size() / 2]);
        std::printf("%s_copies_lacking_the_commit: %d of %d\n", name.constData(), missing, Commits);
        std::fflush(stdout);
    }
    for (const char* side : {"", "-wal", "-shm", "-journal"}) {
        QFile::remove(file + QString::fromLatin1(side));
        QFile::remove(copy + QString::fromLatin1(side));
    }
    return ok;
}
