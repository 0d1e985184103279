#include "tournament/setup/DatabaseFiles.h"

#include "platform/Database.h"
#include "platform/DurableFiles.h"
#include "platform/FilePaths.h"
#include "platform/FileProblems.h"
#include "platform/HeldMark.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/store/Schema.h"
#include "tournament/store/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace DatabaseFiles {

using FileProblems::SystemFailure;

namespace {

bool sameFolder(const QString& a, const QString& b) {
    const QString ca = QDir(a).canonicalPath(), cb = QDir(b).canonicalPath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir(a).absolutePath() == QDir(b).absolutePath();
}

// The names this program gives the files it writes beside a target before
// renaming them into place and the files it moves aside until the renaming
// is done: a dot, the name, the kind and the id of one saving. The kinds:
// "new", the database's copy (".Spring.mdb.new.<id>", SQLite's journal of an
// unfinished copy after it); "layout", a layout file's copy
// (".s0-Spring.slf.layout.<id>"); "old", a file moved aside
// (".s0-Spring.slf.old.<id>"); "saving", the mark the saving copy of the
// program holds from before its first file until after its last
// (".Spring.mdb.saving.<id>", HeldMark). An earlier build named the layout
// copies "new" too, put them in place before the database, and made no mark.
const QRegularExpression& besideNamePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(.+)\\.(new|old|layout|saving)\\.([0-9a-f]{32})(-journal)?$"));
    return pattern;
}

QString besideName(const QString& path, const QString& kind, const QString& id) {
    const QFileInfo info(path);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2.%3").arg(info.fileName(), kind, id));
}

// Why a file of a save could not be made or written, as a director reads
// it: each cause in one wording, decided by the system's number for it,
// whether the system or SQLite met it.
QString notSavedText(const QString& target, const QString& file, const SystemFailure& why) {
    const QString cause = FileProblems::writeCause(file, why);
    if (QFileInfo(file).fileName().startsWith(QLatin1Char('.')) || file == target)
        return QStringLiteral("The database could not be saved as \"%1\": %2.").arg(target, cause);
    return QStringLiteral("The database could not be saved as \"%1\": \"%2\": %3.")
        .arg(target, QFileInfo(file).fileName(), cause);
}

QString savedWithErrorText(const QString& target, const SystemFailure& why) {
    return QStringLiteral("The database was saved as \"%1\", but %2.\n"
                          "Check the disk, and save it again.")
        .arg(target, FileProblems::diskReported(FileProblems::writeCause(target, why)));
}

// A file written beside its target, to be renamed into place.
struct Placing {
    QString temp;
    QString target;
};

// Puts the database's copy and its layout files in place. The database's
// copy is renamed over its target in one step: that is the saving's commit
// point. Before it, what stands at a layout file's target or is the
// target's journal (which would be played back into the new file) is moved
// aside, and the folder synced; a failure then puts every target back.
// After it, and the folder synced, the layout copies are renamed into
// place. So while the database's copy is still beside its target, nothing
// new stands at a target's name, and once it is in place nothing of the old
// one does but what was moved aside: what a saving cut short leaves is put
// right by the next clean-up (removeLeftovers), to the one side or the
// other, as the database's copy tells. The folder is synced before the call
// returns and before anything moved aside is removed.
void placeAll(const QString& savedAs, const Placing& database, const std::vector<Placing>& layouts,
              const QStringList& alsoReplaced, const QString& id) {
    const QString folder = QFileInfo(database.target).absolutePath();
    std::vector<std::pair<QString, QString>> movedAside; // target, where it went
    // Before the commit point: everything back as it was, the database's
    // copy removed last, once the rest is lasting, so that a clean-up after
    // a power cut meanwhile still sees a saving that did not commit.
    auto undo = [&] {
        for (auto it = movedAside.rbegin(); it != movedAside.rend(); ++it)
            QFile::rename(it->second, it->first);
        for (const Placing& f : layouts)
            QFile::remove(f.temp);
        DurableFiles::syncFolder(folder);
        QFile::remove(database.temp);
    };
    QStringList targets{database.target};
    for (const Placing& f : layouts)
        targets << f.target;
    targets << alsoReplaced;
    for (const QString& target : targets) {
        const QFileInfo info(target);
        if (info.exists() && !info.isFile()) {
            undo();
            throw FileError(
                notSavedText(savedAs, target, {0, QStringLiteral("a folder has its name")}));
        }
    }
    // The copies' names are lasting before anything at a target moves.
    if (SystemFailure why; !DurableFiles::syncFolder(folder, &why)) {
        undo();
        throw FileError(notSavedText(savedAs, database.temp, why));
    }
    for (const QString& target : targets.mid(1)) {
        if (!QFileInfo::exists(target))
            continue;
        const QString aside = besideName(target, QStringLiteral("old"), id);
        // Nothing stands at the name moved to: it is the save's own.
        if (SystemFailure why; !DurableFiles::replace(target, aside, &why)) {
            undo();
            throw FileError(notSavedText(savedAs, target, why));
        }
        movedAside.emplace_back(target, aside);
    }
    SystemFailure why;
    if (!DurableFiles::syncFolder(folder, &why) ||
        !DurableFiles::replace(database.temp, database.target, &why)) {
        undo();
        throw FileError(notSavedText(savedAs, database.target, why));
    }
    // Committed: the new database stands at its name. Its layout files
    // follow it, once that is lasting; one that cannot be put in place now
    // is put there by the next clean-up.
    std::optional<SystemFailure> failed;
    if (!DurableFiles::syncFolder(folder, &why))
        failed = why;
    for (const Placing& f : layouts)
        if (!DurableFiles::replace(f.temp, f.target, &why) && !failed)
            failed = why;
    if (!DurableFiles::syncFolder(folder, &why) && !failed)
        failed = why;
    // What was moved aside stays until every rename is on the disk; if the
    // folder cannot be synced it is left for the next clean-up to remove.
    if (failed)
        throw SavedWithDiskError(savedWithErrorText(savedAs, *failed));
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
    // The leftovers of each saving, by its id.
    struct Saving {
        QStringList copies;  // the database's copy and its SQLite journal
        QStringList layouts; // layout files' copies
        QStringList aside;   // files moved aside
        QString mark;        // the saving copy's mark
    };
    std::map<QString, Saving> savings;
    for (const QString& name : names) {
        // Every leftover's name begins with a dot: other files are passed
        // without the pattern, which is then never built on a clean folder.
        if (!name.startsWith(QLatin1Char('.')))
            continue;
        const QRegularExpressionMatch m = besideNamePattern().match(name);
        if (!m.hasMatch())
            continue;
        Saving& saving = savings[m.captured(3)];
        const QString kind = m.captured(2);
        if (kind == QLatin1String("new"))
            saving.copies << name;
        else if (!m.captured(4).isEmpty())
            continue;
        else if (kind == QLatin1String("layout"))
            saving.layouts << name;
        else if (kind == QLatin1String("saving"))
            saving.mark = name;
        else
            saving.aside << name;
    }
    const auto original = [](const QString& name) {
        return besideNamePattern().match(name).captured(1);
    };
    bool changed = false;
    for (const auto& [id, saving] : savings) {
        // A saving whose copy of the program still runs holds its mark: its
        // files are its own. Otherwise the mark is held here until the
        // saving's files are put right, and goes last.
        HeldMark mark;
        if (!saving.mark.isEmpty() && !mark.takeOver(dir.filePath(saving.mark)))
            continue;
        // The database's copy still beside its target: the saving never
        // reached its commit point. Every file it moved aside goes back, in
        // place of whatever stands at its name (an earlier build put layout
        // files in place before the database), but a journal, which goes
        // back only where nothing took its place; its copies go, the
        // database's last, once that is lasting.
        const bool committed =
            std::none_of(saving.copies.begin(), saving.copies.end(), [](const QString& name) {
                return !name.endsWith(QLatin1String("-journal"));
            });
        if (!committed) {
            for (const QString& name : saving.aside) {
                const QString back = original(name);
                const bool journal = back.endsWith(QLatin1String("-journal"));
                if (journal && dir.exists(back)) {
                    QFile::remove(dir.filePath(name));
                    continue;
                }
                if (!DurableFiles::replace(dir.filePath(name), dir.filePath(back)))
                    QFile::remove(dir.filePath(name));
            }
            for (const QString& name : saving.layouts)
                QFile::remove(dir.filePath(name));
            DurableFiles::syncFolder(folder);
            for (const QString& name : saving.copies)
                QFile::remove(dir.filePath(name));
        } else {
            // The new database stands at its name: its layout files follow
            // it, and what was moved aside of the old one goes, once that is
            // lasting.
            for (const QString& name : saving.layouts)
                if (!DurableFiles::replace(dir.filePath(name), dir.filePath(original(name))))
                    QFile::remove(dir.filePath(name));
            if (!saving.layouts.isEmpty())
                DurableFiles::syncFolder(folder);
            for (const QString& name : saving.aside + saving.copies)
                QFile::remove(dir.filePath(name));
        }
        changed = true;
    }
    if (changed)
        DurableFiles::syncFolder(folder);
}

void saveAs(Session& session, const QString& target, const QString& targetBaseName) {
    const QString path = QFileInfo(target).absoluteFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    // What a saving cut short left in this folder goes first.
    removeLeftovers(folder);
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    // Held until the saving's last file is put right, so that a clean-up by
    // another copy of the program meanwhile leaves this saving's files
    // alone.
    HeldMark mark;
    if (SystemFailure why; !mark.make(besideName(path, QStringLiteral("saving"), id), &why))
        throw FileError(notSavedText(path, besideName(path, QStringLiteral("saving"), id), why));
    std::vector<Placing> layouts;

    // The database: SQLite writes a consistent copy of the open file, which
    // is synced to the disk before it is renamed into place.
    const Placing database{besideName(path, QStringLiteral("new"), id), path};
    // SQLite may leave the copy's journal beside it: a copy cut short, or
    // one whose journal a failing disk kept.
    const QString copyJournal = database.temp + QStringLiteral("-journal");
    try {
        session.db.exec(QStringLiteral("VACUUM INTO ?"), {database.temp});
    } catch (const std::exception& e) {
        QFile::remove(database.temp);
        QFile::remove(copyJournal);
        const Database::Failure& failure = session.db.lastFailure();
        throw FileError(
            notSavedText(path, database.temp,
                         {failure.systemError,
                          failure.code != 0 ? failure.words : QString::fromUtf8(e.what())}));
    }
    if (QFileInfo::exists(copyJournal)) {
        // A journal that still holds an action would be needed to put the
        // copy right: the copy is not kept. One whose action is over goes.
        if (Database::journalHoldsAnAction(database.temp)) {
            QFile::remove(database.temp);
            QFile::remove(copyJournal);
            throw FileError(notSavedText(path, database.temp, {EIO, QString()}));
        }
        QFile::remove(copyJournal);
    }
    if (SystemFailure why; !DurableFiles::syncFile(database.temp, &why)) {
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
        const QString temp = besideName(targets[tab], QStringLiteral("layout"), id);
        QFile source(sources[tab]);
        SystemFailure why;
        // The system's number for the copy's failure, as the copy left it.
        errno = 0;
        const bool copied = source.copy(temp);
        if (!copied)
            why = {errno, source.errorString()};
        if (!copied || !DurableFiles::syncFile(temp, &why)) {
            // The database's copy goes last, once the rest is lasting: the
            // clean-up tells a saving that did not commit by it.
            QFile::remove(temp);
            for (const Placing& f : layouts)
                QFile::remove(f.temp);
            DurableFiles::syncFolder(folder);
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

void createDefault(const QString& dbFile, const QDate& today, const QString& layoutDir,
                   const QString& baseName) {
    Schema::create(dbFile, today);
    // Without its layout files the tabs take the same plain layout, so a
    // failure to write them costs nothing; those written are made lasting.
    try {
        LayoutStore::createFiles(layoutDir, baseName);
    } catch (const std::exception&) {
    }
    DurableFiles::syncFolder(layoutDir);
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
        // The system's number for the removal's failure, as it left it.
        errno = 0;
        if (!file.remove()) {
            const int number = errno;
            failed << QStringLiteral("\"%1\": %2")
                          .arg(path, FileProblems::writeCause(path, file.errorString(), number));
        }
    }
    return failed;
}

void compact(Session& session) {
    try {
        session.db.exec(QStringLiteral("VACUUM"));
    } catch (const std::exception& e) {
        // One sentence: the file named, and the cause of the failure alone
        // (the statement's own text names the database again).
        const Database::Failure& failure = session.db.lastFailure();
        throw FileError(
            QStringLiteral("The database \"%1\" could not be compacted: %2.")
                .arg(session.dbFile,
                     failure.code != 0
                         ? session.db.causeOf(failure)
                         : FileProblems::writeCause(session.dbFile, QString::fromUtf8(e.what()))));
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
