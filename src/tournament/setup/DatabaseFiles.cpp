#include "tournament/setup/DatabaseFiles.h"

#include "platform/FilePaths.h"
#include "platform/FileProblems.h"
#include "tournament/courts/LayoutFile.h"
#include "tournament/store/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A name of its own beside `path`, for a file written before it is renamed
// into place or for the file it replaces, kept until the renaming is done.
QString besideName(const QString& path, const QString& kind) {
    const QFileInfo info(path);
    return info.absoluteDir().filePath(
        QStringLiteral(".%1.%2.%3")
            .arg(info.fileName(), kind, QUuid::createUuid().toString(QUuid::Id128)));
}

QString notSavedText(const QString& target, const QString& file, const QString& why) {
    const QString cause = FileProblems::writeCause(file, why);
    if (QFileInfo(file).fileName().startsWith(QLatin1Char('.')) || file == target)
        return QStringLiteral("The database could not be saved as \"%1\": %2.").arg(target, cause);
    return QStringLiteral("The database could not be saved as \"%1\": \"%2\": %3.")
        .arg(target, QFileInfo(file).fileName(), cause);
}

// Files written beside their targets, renamed into place together: every
// target that stands there is first moved aside, so that a failure puts
// every target back as it was.
struct Placing {
    QString temp;
    QString target;
};

void placeAll(const QString& savedAs, const std::vector<Placing>& files,
              const QStringList& alsoReplaced) {
    std::vector<std::pair<QString, QString>> movedAside; // target, where it went
    QStringList placed;
    auto undo = [&] {
        for (const QString& p : placed)
            QFile::remove(p);
        for (auto it = movedAside.rbegin(); it != movedAside.rend(); ++it)
            QFile::rename(it->second, it->first);
        for (const Placing& f : files)
            QFile::remove(f.temp);
    };
    QStringList targets = alsoReplaced;
    for (const Placing& f : files)
        targets.prepend(f.target);
    for (const QString& target : targets) {
        const QFileInfo info(target);
        if (!info.exists())
            continue;
        if (!info.isFile()) {
            undo();
            throw FileError(notSavedText(savedAs, target, QStringLiteral("a folder has its name")));
        }
        const QString aside = besideName(target, QStringLiteral("old"));
        QFile file(target);
        if (!file.rename(aside)) {
            const QString why = file.errorString();
            undo();
            throw FileError(notSavedText(savedAs, target, why));
        }
        movedAside.emplace_back(target, aside);
    }
    for (const Placing& f : files) {
        QFile file(f.temp);
        if (!file.rename(f.target)) {
            const QString why = file.errorString();
            undo();
            throw FileError(notSavedText(savedAs, f.target, why));
        }
        placed << f.target;
    }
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

void saveAs(Session& session, const QString& target, const QString& targetBaseName) {
    const QString path = QFileInfo(target).absoluteFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    std::vector<Placing> files;
    auto dropTemps = [&] {
        for (const Placing& f : files)
            QFile::remove(f.temp);
    };

    // The database: SQLite writes a consistent copy of the open file.
    const QString dbTemp = besideName(path, QStringLiteral("new"));
    try {
        session.db.exec(QStringLiteral("VACUUM INTO ?"), {dbTemp});
    } catch (const std::exception& e) {
        // A copy cut short may leave its journal beside it too.
        QFile::remove(dbTemp);
        QFile::remove(dbTemp + QStringLiteral("-journal"));
        throw FileError(notSavedText(path, dbTemp, QString::fromUtf8(e.what())));
    }
    files.push_back({dbTemp, path});

    // The layout files that exist, under the new name.
    const QStringList sources = layoutFiles(session.layoutDir, session.baseName);
    const QStringList targets = layoutFiles(folder, targetBaseName);
    for (int tab = 0; tab < sources.size(); ++tab) {
        if (!QFileInfo(sources[tab]).isFile())
            continue;
        const QString temp = besideName(targets[tab], QStringLiteral("new"));
        QFile source(sources[tab]);
        if (!source.copy(temp)) {
            const QString why = source.errorString();
            QFile::remove(temp);
            dropTemps();
            throw FileError(notSavedText(path, temp, why));
        }
        files.push_back({temp, targets[tab]});
    }

    // A journal left beside a replaced file would be played back into the
    // new one: it goes with the file it belonged to.
    placeAll(path, files, {path + QStringLiteral("-journal")});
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
