/*
 * Gets a tournament database open at start-up and tells the user in a message box when that fails.
 * startupOpen fills the session's file fields first, because the later open call is given only the
 * players option. It tries the default file, created if absent, and falls back to a file the user
 * picks only when that open reports the file as not found. Failures with a cause of their own go
 * through showRefusal, and what it does not recognise gets a more general box.
 */
#include "shell/StartupOpen.h"

#include "platform/FileProblems.h"
#include "shell/App.h"
#include "tournament/setup/DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>

QString programEndsText() {
    return QStringLiteral("This program will end");
}

void showNoDataBase(App& app) {
    app.dialogs().message(QStringLiteral("No DataBase"),
                          QStringLiteral("There must be a database for this Program,\n"
                                         "in the same directory as the program.\n"
                                         "This program will end"),
                          Dialogs::Buttons::Ok);
}

void showUnexpectedError(App& app, const QString& description) {
    app.dialogs().message(QString(), QStringLiteral("Unexpected Error: ") + description,
                          Dialogs::Buttons::Ok);
}

// Both names go in through one arg call, so a file name that itself contains "%2" is not filled in
// with the computer's name.
bool askTakeOver(App& app, const QString& file, const QString& computer) {
    const Dialogs::Answer answer = app.dialogs().message(
        QStringLiteral("File In Use"),
        QStringLiteral("The database file \"%1\" is marked as open on the computer \"%2\".\n"
                       "Is it still open on that computer?\n"
                       "Answer No only when the program on that computer has been closed or "
                       "that computer has stopped: this computer then takes the file over.")
            .arg(file, computer),
        Dialogs::Buttons::YesNo, Dialogs::Icon::Question);
    // The answer is inverted: Yes, still open there, gives false, and only an explicit No gives
    // true.
    return answer == Dialogs::Answer::No;
}

// The title is chosen by the error's type and the text is the error's own message. A false return
// leaves the caller to report the failure: startupOpen rethrows it for the default file and shows
// the No DataBase box for a chosen one.
bool showRefusal(App& app, const std::exception& error, const QString& more) {
    QString title;
    if (dynamic_cast<const FileInUseError*>(&error))
        title = QStringLiteral("File In Use");
    else if (dynamic_cast<const DamagedFileError*>(&error))
        title = QStringLiteral("Damaged Database");
    else if (dynamic_cast<const UnreadableFileError*>(&error))
        title = QStringLiteral("Disk Error");
    else if (dynamic_cast<const ReadOnlyFileError*>(&error))
        title = QStringLiteral("Read Only Database");
    else
        return false;
    QString text = QString::fromUtf8(error.what());
    if (!more.isEmpty())
        text += QStringLiteral("\n") + more;
    app.dialogs().message(title, text, Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
    return true;
}

void putRightBeside(const QString& dbFile) {
    DatabaseFiles::removeLeftovers(QFileInfo(dbFile).absolutePath());
}

namespace {

void useDefaultFile(App& app) {
    Session& s = app.session;
    s.dbFile = app.defaultDbFile();
    s.baseName = QStringLiteral("Corv");
    s.scheduleTable = QStringLiteral("sch");
    s.layoutDir = app.programFolder();
}

} // namespace

bool startupOpen(App& app, Session::Players players) {
    Session& s = app.session;
    try {
        useDefaultFile(app);
        // The program's folder, where copies are saved by default.
        putRightBeside(s.dbFile);
        // Creation runs only when nothing stands at the path, so an existing database is not
        // replaced. A failed creation does not return: the open below still runs, and its
        // not-found error leads to the file chooser.
        if (!QFile::exists(s.dbFile)) {
            try {
                // Its courts layout files come with it.
                DatabaseFiles::createDefault(s.dbFile, app.clock.today(), s.layoutDir, s.baseName);
            } catch (const std::exception& e) {
                // The real cause is told; then the user may point to a
                // database elsewhere.
                app.dialogs().message(
                    QStringLiteral("Database Not Created"),
                    QStringLiteral("The database file \"%1\" could not be created: %2.")
                        .arg(s.dbFile,
                             FileProblems::writeCause(s.dbFile, QString::fromUtf8(e.what()))),
                    Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
            }
        }
        // Handlers are tried in order, so the not-found one must stay ahead of the general one;
        // its empty body lets control go on to the chooser.
        try {
            s.open(players);
            return true;
        } catch (const FileNotFoundError&) {
        } catch (const std::exception& e) {
            // Without the file the program cannot go on: the box says so.
            if (showRefusal(app, e, programEndsText()))
                return false;
            // Leaves this inner try for the outer handler, which shows the unexpected-error box
            // and returns false.
            throw;
        }
        // The default database is missing and could not be made: ask for one.
        const QString chosen = app.dialogs().openFile(
            QStringLiteral("Unable to find the corv.mdb file location"), app.programFolder(),
            QStringLiteral("(*.mdb)"), QStringLiteral("corv.mdb"));
        if (chosen.isEmpty()) {
            showNoDataBase(app);
            return false;
        }
        s.dbFile = chosen;
        // The chosen file gets one attempt: any standard exception here, a missing file included,
        // ends in a box and false.
        try {
            putRightBeside(chosen);
            s.open(players);
            return true;
        } catch (const std::exception& e) {
            if (!showRefusal(app, e, programEndsText()))
                showNoDataBase(app);
            return false;
        }
    } catch (const std::exception& e) {
        showUnexpectedError(app, QString::fromUtf8(e.what()));
        return false;
    }
}
