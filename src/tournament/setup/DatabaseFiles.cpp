#include "tournament/setup/DatabaseFiles.h"

#include "platform/Database.h"
#include "platform/DurableFiles.h"
#include "platform/FilePaths.h"
#include "platform/FileProblems.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/store/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <utility>
#include <vector>

namespace DatabaseFiles {

namespace {

bool sameFolder(const QString& a, const QString& b) {
    const QString ca = QDir(a).canonicalPath(), cb = QDir(b).canonicalPath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir(a).absolutePath() == QDir(b).absolutePath();
}

// The names this program gives the files it writes beside a target before
// renaming them into place (".Spring.mdb.new.<id>", SQLite's journal of an
// unfinished copy after it) and the files it moves aside until the renaming
// is done (".s0-Spring.slf.old.<id>"): a dot, the name, the kind and the id
// of one saving.
const QRegularExpression& besideNamePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(.+)\\.(new|old)\\.([0-9a-f]{32})(-journal)?$"));
    return pattern;
}

QString besideName(const QString& path, const QString& kind, const QString& id) {
    const QFileInfo info(path);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2.%3").arg(info.fileName(), kind, id));
}

QString notSavedText(const QString& target, const QString& file, const QString& why) {
    const QString cause = FileProblems::writeCause(file, why);
    if (QFileInfo(file).fileName().startsWith(QLatin1Char('.')) || file == target)
        return QStringLiteral("The database could not be saved as \"%1\": %2.").arg(target, cause);
    return QStringLiteral("The database could not be saved as \"%1\": \"%2\": %3.")
        .arg(target, QFileInfo(file).fileName(), cause);
}

// A file written beside its target, to be renamed into place.
struct Placing {
    QString temp;
    QString target;
};

// Puts the database's copy and its layout files in place. The database file
// is renamed over its target in one step, last: at every moment its name
// holds the old file or the whole new one. Before it, what must go without
// a replacement (the target's journal, which would be played back into the
// new file) and every layout file that stands at a target are moved aside,
// and the new layout files renamed into place; so a failure before the
// database is in place puts every target back as it was. The folder is
// synced before the call returns and before anything moved aside is
// removed: once it returns, the new files are there after a power cut.
void placeAll(const QString& savedAs, const Placing& database, const std::vector<Placing>& layouts,
              const QStringList& alsoReplaced, const QString& id) {
    std::vector<std::pair<QString, QString>> movedAside; // target, where it went
    QStringList placed;
    auto undo = [&] {
        for (const QString& p : placed)
            QFile::remove(p);
        for (auto it = movedAside.rbegin(); it != movedAside.rend(); ++it)
            QFile::rename(it->second, it->first);
        QFile::remove(database.temp);
        for (const Placing& f : layouts)
            QFile::remove(f.temp);
    };
    QStringList targets{database.target};
    for (const Placing& f : layouts)
        targets << f.target;
    targets << alsoReplaced;
    for (const QString& target : targets) {
        const QFileInfo info(target);
        if (info.exists() && !info.isFile()) {
            undo();
            throw FileError(notSavedText(savedAs, target, QStringLiteral("a folder has its name")));
        }
    }
    for (const QString& target : targets.mid(1)) {
        if (!QFileInfo::exists(target))
            continue;
        const QString aside = besideName(target, QStringLiteral("old"), id);
        QFile file(target);
        if (!file.rename(aside)) {
            const QString why = file.errorString();
            undo();
            throw FileError(notSavedText(savedAs, target, why));
        }
        movedAside.emplace_back(target, aside);
    }
    for (const Placing& f : layouts) {
        QFile file(f.temp);
        if (!file.rename(f.target)) {
            const QString why = file.errorString();
            undo();
            throw FileError(notSavedText(savedAs, f.target, why));
        }
        placed << f.target;
    }
    QString why;
    if (!DurableFiles::replace(database.temp, database.target, &why)) {
        undo();
        throw FileError(notSavedText(savedAs, database.target, why));
    }
    // Every file is in place. What was moved aside stays until the renames
    // are on the disk; if the folder cannot be synced it is left for the
    // next saving to remove.
    if (!DurableFiles::syncFolder(QFileInfo(database.target).absolutePath(), &why))
        throw SavedWithDiskError(QStringLiteral("The database was saved as \"%1\", but the disk "
                                                "reported an error: %2.\nCheck the disk, and "
                                                "save it again.")
                                     .arg(savedAs, why));
    for (const auto& aside : movedAside)
        QFile::remove(aside.second);
}

} // namespace

QStringList reservedNames() {
    return {QStringLiteral("Corv.mdb"), QStringLiteral("Corv1.mdb"), QStringLiteral("sched.mdb"),
            QStringLiteral("schedd.mdb")};
}

bool isDefaultOpen(const Session& session, const QString& defaultFile) {
    return FilePaths::same(session.dbFile, defaultFile);
}

std::optional<Refusal> saveRefusal(const Session& session, const QString& defaultFile) {
    if (isDefaultOpen(session, defaultFile))
        return std::nullopt;
    return Refusal{QStringLiteral("Not a Valid File"),
                   QStringLiteral("You cannot save this database file to another file.\n"
                                  "Only the database file with the name \"Corv.mdb\" can be "
                                  "saved to another file name.")};
}

std::optional<Refusal> targetRefusal(const Session& session, const QString& programFolder,
                                     const QString& target) {
    const QFileInfo info(target);
    auto refuse = [](const QString& name) {
        return Refusal{QStringLiteral("Not a Valid File"),
                       QStringLiteral("You cannot save this database file to this name.\n"
                                      "Use a different name than \"%1\".")
                           .arg(name)};
    };
    if (sameFolder(info.absolutePath(), programFolder))
        for (const QString& name : reservedNames())
            if (info.fileName().compare(name, Qt::CaseInsensitive) == 0)
                return refuse(name);
    if (FilePaths::same(target, session.dbFile))
        return refuse(QFileInfo(session.dbFile).fileName());
    try {
        session.checkNotInUse(target);
    } catch (const FileInUseError& e) {
        return Refusal{QStringLiteral("File In Use"), QString::fromUtf8(e.what())};
    }
    return std::nullopt;
}

QString withExtension(const QString& chosen) {
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    return chosen + QStringLiteral(".mdb");
}

QStringList layoutFiles(const QString& folder, const QString& baseName) {
    QStringList files;
    for (int tab = 0; tab < 5; ++tab)
        files << LayoutFile::path(folder, tab, baseName);
    return files;
}

void removeLeftovers(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList unfinished;
    // Moved aside by a saving that was cut short: put back where nothing
    // took its place. The journal of a target goes back only while that
    // target was not yet replaced (the saving's copy is still beside it),
    // as it would be played back into the new file.
    for (const QString& name : names) {
        const QRegularExpressionMatch m = besideNamePattern().match(name);
        if (!m.hasMatch())
            continue;
        if (m.captured(2) == QLatin1String("new")) {
            unfinished << name;
            continue;
        }
        if (!m.captured(4).isEmpty())
            continue;
        const QString original = m.captured(1);
        const QString id = m.captured(3);
        bool putBack = !dir.exists(original);
        if (putBack && original.endsWith(QLatin1String("-journal"))) {
            const QString database = original.chopped(int(qstrlen("-journal")));
            putBack = dir.exists(QStringLiteral(".%1.new.%2").arg(database, id));
        }
        if (!putBack || !QFile::rename(dir.filePath(name), dir.filePath(original)))
            QFile::remove(dir.filePath(name));
    }
    for (const QString& name : unfinished)
        QFile::remove(dir.filePath(name));
}

void saveAs(Session& session, const QString& target, const QString& targetBaseName) {
    const QString path = QFileInfo(target).absoluteFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    // What a saving cut short left in this folder goes first.
    removeLeftovers(folder);
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    std::vector<Placing> layouts;
    auto dropTemps = [&] {
        for (const Placing& f : layouts)
            QFile::remove(f.temp);
    };

    // The database: SQLite writes a consistent copy of the open file, which
    // is synced to the disk before it is renamed into place.
    const Placing database{besideName(path, QStringLiteral("new"), id), path};
    try {
        session.db.exec(QStringLiteral("VACUUM INTO ?"), {database.temp});
    } catch (const std::exception& e) {
        // A copy cut short may leave its journal beside it too.
        QFile::remove(database.temp);
        QFile::remove(database.temp + QStringLiteral("-journal"));
        throw FileError(notSavedText(path, database.temp, QString::fromUtf8(e.what())));
    }
    if (QString why; !DurableFiles::syncFile(database.temp, &why)) {
        QFile::remove(database.temp);
        throw FileError(notSavedText(path, database.temp, why));
    }

    // The layout files that exist, under the new name; a layout file of the
    // target's name that the open database lacks goes, so that the copy has
    // exactly the open database's layout files.
    const QStringList sources = layoutFiles(session.layoutDir, session.baseName);
    const QStringList targets = layoutFiles(folder, targetBaseName);
    QStringList alsoReplaced;
    for (int tab = 0; tab < sources.size(); ++tab) {
        if (!QFileInfo(sources[tab]).isFile()) {
            alsoReplaced << targets[tab];
            continue;
        }
        const QString temp = besideName(targets[tab], QStringLiteral("new"), id);
        QFile source(sources[tab]);
        QString why;
        const bool copied = source.copy(temp);
        if (!copied)
            why = source.errorString();
        if (!copied || !DurableFiles::syncFile(temp, &why)) {
            QFile::remove(temp);
            dropTemps();
            QFile::remove(database.temp);
            throw FileError(notSavedText(path, temp, why));
        }
        layouts.push_back({temp, targets[tab]});
    }

    // A journal left beside a replaced file would be played back into the
    // new one: it goes with the file it belonged to.
    alsoReplaced.prepend(path + QStringLiteral("-journal"));
    placeAll(path, database, layouts, alsoReplaced, id);
}

std::optional<Refusal> deleteRefusal(const Session& session, const QString& defaultFile) {
    if (!isDefaultOpen(session, defaultFile))
        return std::nullopt;
    return Refusal{QStringLiteral("Not Possible"),
                   QStringLiteral("You cannot delete this database")};
}

QStringList deleteFiles(const QString& dbFile, const QString& layoutDir, const QString& baseName) {
    QStringList failed;
    QStringList files{dbFile};
    files << layoutFiles(layoutDir, baseName);
    for (const QString& path : files) {
        if (!QFileInfo::exists(path))
            continue;
        QFile file(path);
        if (!file.remove())
            failed << QStringLiteral("\"%1\": %2")
                          .arg(path, FileProblems::writeCause(path, file.errorString()));
    }
    return failed;
}

void compact(Session& session) {
    try {
        session.db.exec(QStringLiteral("VACUUM"));
    } catch (const std::exception& e) {
        throw FileError(QStringLiteral("The database \"%1\" could not be compacted: %2.")
                            .arg(session.dbFile, FileProblems::writeCause(
                                                     session.dbFile, QString::fromUtf8(e.what()))));
    }
    Session::checkIntegrity(session.db, session.dbFile);
    // Compacting may number the players' rows anew.
    session.entryFees().load();
    session.players().load();
    if (session.events().isLoaded())
        session.events().load();
    if (session.schedule().isLoaded())
        session.schedule().load();
}

} // namespace DatabaseFiles
