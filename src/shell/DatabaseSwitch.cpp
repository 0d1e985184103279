#include "shell/DatabaseSwitch.h"

#include "platform/FilePaths.h"
#include "shell/App.h"
#include "shell/StartupOpen.h"
#include "shell/Windows.h"

#include <QFileInfo>

namespace {

QString reopenedText(const QString& openFile) {
    return QStringLiteral("The current data base file (%1) will be re opened.")
        .arg(QFileInfo(openFile).fileName());
}

QString stayingOpenText(const QString& openFile) {
    return QStringLiteral("The data base file in use (%1) stays open.")
        .arg(QFileInfo(openFile).fileName());
}

// A file that could not be opened as a tournament database, with the
// reason the opening gave.
void showNotValid(App& app, const QString& reason, const QString& openFile) {
    app.dialogs().message(QStringLiteral("Not a Valid File"),
                          QStringLiteral("This is not a valid tournament database file\r\n") +
                              reason + QStringLiteral("\r\n") + reopenedText(openFile),
                          Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

// A refused file: told with its own cause where it has one (in use,
// damaged, read-only), else as not a tournament file, and why.
void showRefused(App& app, const std::exception& error, const QString& openFile) {
    if (!showRefusal(app, error, reopenedText(openFile)))
        showNotValid(app, QString::fromUtf8(error.what()), openFile);
}

struct SessionFile {
    QString dbFile, baseName, layoutDir;
};

SessionFile current(const Session& s) {
    return {s.dbFile, s.baseName, s.layoutDir};
}

// `checked`: the file has just passed Session::checkTournamentFile.
void openFile(Session& s, const SessionFile& f, Session::Players players, bool checked = false) {
    s.close();
    s.dbFile = f.dbFile;
    s.baseName = f.baseName;
    s.layoutDir = f.layoutDir;
    s.scheduleTable = QStringLiteral("sch");
    if (checked)
        s.openChecked(players);
    else
        s.open(players);
}

// The player window filled again from the file now open, up to its first
// frame: the players are read whole once that frame is shown, as at
// start-up. A read the disk refuses meanwhile is the opening's, thrown as
// the opening throws one.
void fillFirstFrame(App& app, PlayerWindowInterface* player) {
    if (!player)
        return;
    try {
        player->rebuildFromDatabase();
    } catch (const std::exception&) {
        if (app.session.db.diskRefusedARead())
            throw UnreadableFileError(Session::unreadableFileText(app.session.dbFile));
        throw;
    }
}

} // namespace

QString baseNameOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        return name.left(name.size() - 4);
    return QFileInfo(path).completeBaseName();
}

namespace {

// The opening itself, once the other windows are closed; false when the
// program cannot go on (no file could be opened again).
bool openChosenFile(App& app) {
    Windows& windows = app.windows();
    const QString chosen =
        app.dialogs().openFile(QStringLiteral("Select the data base file to open"),
                               app.programFolder(), QStringLiteral("(*.mdb)"), QString());
    if (chosen.isEmpty())
        return true;

    Session& s = app.session;
    const SessionFile before = current(s);
    PlayerWindowInterface* player = windows.player();
    // A new player still without a surname is not left behind as a blank row.
    if (player)
        player->leaveWindow();
    // The file open now, chosen again, is opened again, checked as any
    // opening checks it: a check of its own beside the session would wait
    // for the session's lock on it.
    const bool openNow = s.isOpen() && FilePaths::same(chosen, s.db.path());
    try {
        s.checkNotInUse(chosen);
        putRightBeside(chosen);
        // Another computer's lock is asked about as the opening asks.
        if (!openNow)
            Session::checkTournamentFile(chosen, [&](const QString& computer) {
                return s.takeOverFrom && s.takeOverFrom(chosen, computer);
            });
    } catch (const std::exception& e) {
        showRefused(app, e, before.dbFile);
        return true;
    }

    // Opened as the start-up opens the file: the player window reads the
    // players once its first frame is shown (without it, they are read now).
    const Session::Players players = player ? Session::Players::LeftUnread : Session::Players::Read;
    const QFileInfo info(chosen);
    bool opened = false;
    try {
        openFile(s, {info.absoluteFilePath(), baseNameOf(chosen), info.absolutePath()}, players,
                 !openNow);
        opened = true;
        fillFirstFrame(app, player);
    } catch (const std::exception& e) {
        // A failure of the filling goes on to the caller's guard, as any
        // failure of a click does, but for a read the disk refused: that
        // one is the opening's.
        if (opened && !dynamic_cast<const UnreadableFileError*>(&e))
            throw;
        // It could not be opened after all: the file open before comes back.
        showRefused(app, e, before.dbFile);
        try {
            openFile(s, before, players);
        } catch (const std::exception& e) {
            showUnexpectedError(app, QString::fromUtf8(e.what()));
            if (windows.onFatal)
                windows.onFatal();
            return false;
        }
        fillFirstFrame(app, player);
    }
    return true;
}

} // namespace

void openOtherDatabase(App& app) {
    Windows& windows = app.windows();
    // The schedule window goes too, so that nothing chosen in one file is
    // compiled into another.
    for (WinId id : {WinId::Board, WinId::Courts, WinId::Report, WinId::Setup, WinId::Times,
                     WinId::Draws, WinId::PreShed})
        windows.unload(id);
    // The player window stands in front behind the file dialog, and however
    // the opening ends (a file opened, the dialog cancelled, a file refused,
    // a failure told) it is in front on the file open then, the keyboard
    // where typing looks a player up, not in a record: the frame is never
    // left without a window.
    const auto playerBack = [&windows] {
        if (windows.player() && windows.show(WinId::Player))
            windows.giveKeyboardHome(WinId::Player);
    };
    playerBack();
    try {
        if (!openChosenFile(app))
            return;
    } catch (...) {
        playerBack();
        throw;
    }
    playerBack();
}

void returnToDefaultDatabase(App& app) {
    Windows& windows = app.windows();
    Session& s = app.session;
    // Another copy of the program holding the default file is found before
    // anything is let go: the director stays on the file he has.
    try {
        s.checkNotInUse(app.defaultDbFile());
    } catch (const std::exception& e) {
        showRefusal(app, e, stayingOpenText(s.dbFile));
        return;
    }
    if (PlayerWindowInterface* player = windows.player())
        player->leaveWindow();
    for (WinId id : {WinId::Board, WinId::Courts, WinId::Draws, WinId::Report, WinId::Times,
                     WinId::Setup, WinId::PreShed, WinId::Player})
        windows.unload(id);
    s.close();
    s.dbFile = app.defaultDbFile();
    s.baseName = QStringLiteral("Corv");
    s.layoutDir = app.programFolder();
    if (!windows.show(WinId::Player)) {
        if (windows.onFatal)
            windows.onFatal();
        return;
    }
    windows.unload(WinId::Courts);
    if (PlayerWindowInterface* player = windows.player())
        player->hideSplash();
    windows.giveKeyboardHome(WinId::Player);
}
