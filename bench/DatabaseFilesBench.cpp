/*
 * Times two database jobs, saving under another name and clearing all entries, and checks after
 * each that the work took effect. The saving runs on one session over a copy in a temporary
 * directory; the clearing runs on seven sessions made ready beforehand. medianMs does the timing,
 * and report gets each figure before its check, so a false return can follow a figure already
 * reported.
 */
#include "DatabaseFilesBench.h"

#include "platform/Database.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/setup/BulkClearing.h"
#include "tournament/setup/DatabaseFiles.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

bool benchDatabaseFiles(const QString& path,
                        const std::function<double(int, const std::function<void()>&)>& medianMs,
                        const std::function<void(const char*, double)>& report) {
    QTemporaryDir home, saved;
    const QString programFile = QDir(home.path()).filePath(QStringLiteral("Corv.mdb"));
    if (!QFile::copy(path, programFile))
        return false;
    LayoutStore::createFiles(home.path(), QStringLiteral("Corv"));

    Session s;
    s.dbFile = programFile;
    s.layoutDir = home.path();
    s.open();
    const QString target = QDir(saved.path()).filePath(QStringLiteral("Spring.mdb"));
    report("save_database_as",
           medianMs(7, [&] { DatabaseFiles::saveAs(s, target, QStringLiteral("Spring")); }));
    if (QFileInfo(target).size() == 0 ||
        !QFile::exists(QDir(saved.path()).filePath(QStringLiteral("s4-Spring.slf"))))
        return false;
    s.close();

    // Each run clears a fresh copy, so that every run writes every row.
    int run = 0;
    bool cleared = true;
    std::vector<std::unique_ptr<Session>> copies;
    for (int i = 0; i < 7; ++i) {
        const QString copy = QDir(saved.path()).filePath(QStringLiteral("Copy%1.mdb").arg(i));
        QFile::copy(path, copy);
        auto c = std::make_unique<Session>();
        c->dbFile = copy;
        // Opened and loaded outside the timed body, so the figure holds only the clearing, its
        // commit and the read back.
        c->open();
        c->events().load();
        copies.push_back(std::move(c));
    }
    report("clear_all_entries", medianMs(7, [&] {
               Session& c = *copies[static_cast<size_t>(run++ % copies.size())];
               TransactionGuard tx(c.db);
               BulkClearing::clearAllEntries(c);
               tx.commit();
               // Player rows must remain while the first player's first event reads 0. Once false,
               // cleared stays false for the runs that follow.
               cleared = cleared && c.players().rowCount() > 0 &&
                         c.players().toInt(0, PD::EnteredEvent1) == 0;
           }));
    return cleared;
}
