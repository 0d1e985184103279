/*
 * Moves the running session to a tournament database the user picks, or back to the default one.
 * On both paths windows are unloaded and the player window is left while the old file is still the
 * session's, then the session is closed and its file fields are replaced before data is read
 * again. A picked file keeps the player window and refills it, while the return to the default
 * unloads that window and loads it anew.
 */
#include "shell/DbSwitch.h"

#include "players/Player.h"
#include "shell/App.h"
#include "shell/StartupOpen.h"
#include "shell/Windows.h"

#include <QFileInfo>

namespace {

void showNotValid(App& app, const QString& openFile) {
    app.dialogs().message(QStringLiteral("Not a Valid File"),
                          QStringLiteral("This is not a valid tournament database file\r\n"
                                         "The current data base file (%1) will be re opened.")
                              .arg(QFileInfo(openFile).fileName()),
                          Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

struct SessionFile {
    QString dbFile, baseName, layoutDir;
};

SessionFile current(const Session& s) {
    return {s.DbFile, s.DbBaseName, s.LayoutDir};
}

// The fields must be set between the close and OpenSession, which is given no path. If OpenSession
// throws, they already name the new file, so a caller that wants to go back needs a copy taken
// beforehand.
void openFile(Session& s, const SessionFile& f) {
    s.close();
    s.DbFile = f.dbFile;
    s.DbBaseName = f.baseName;
    s.LayoutDir = f.layoutDir;
    s.SchTable = QStringLiteral("sch");
    s.OpenSession();
}

} // namespace

// Only the last suffix goes, in any letter case: "Cup.2.MDB" gives "Cup.2", and "Cup.2.dat" also
// gives "Cup.2" through completeBaseName.
QString baseNameOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        return name.left(name.size() - 4);
    return QFileInfo(path).completeBaseName();
}

void DbChange(App& app) {
    Windows& windows = app.windows();
    for (WinId id : {WinId::Courts, WinId::Report, WinId::Setup, WinId::Times, WinId::Draws})
        windows.unload(id);

    const QString chosen =
        app.dialogs().openFile(QStringLiteral("Select the data base file to open"),
                               app.programFolder(), QStringLiteral("(*.mdb)"), QString());
    if (chosen.isEmpty())
        return;

    Session& s = app.session;
    // Copied by value before openFile overwrites the session's fields; both the messages and the
    // way back rely on it.
    const SessionFile before = current(s);
    Player* player = windows.player();
    // A new player still without a surname is not left behind as a blank row.
    if (player)
        player->leaveWindow();
    try {
        // Checked while the session is still on its old file, so a refusal has nothing to restore
        // and only shows the player window again.
        Session::checkTournamentFile(chosen);
    } catch (const std::exception&) {
        showNotValid(app, before.dbFile);
        if (player)
            windows.showWidget(player, true);
        return;
    }

    const QFileInfo info(chosen);
    try {
        openFile(s, {info.absoluteFilePath(), baseNameOf(chosen), info.absolutePath()});
    } catch (const std::exception&) {
        // It could not be read after all: the file open before comes back.
        showNotValid(app, before.dbFile);
        try {
            openFile(s, before);
        } catch (const std::exception& e) {
            showUnexpectedError(app, QString::fromUtf8(e.what()));
            if (windows.onFatal)
                windows.onFatal();
            return;
        }
    }

    // Reached after a successful opening and after the fallback alike, so the refill reads
    // whichever file is open by now.
    if (player) {
        player->rebuildFromDatabase();
        app.g.Loading = 0;
        windows.showWidget(player, true);
    } else {
        app.g.Loading = 0;
    }
}

void DbNormal(App& app) {
    Windows& windows = app.windows();
    if (Player* player = windows.player())
        player->leaveWindow();
    for (WinId id :
         {WinId::Courts, WinId::Draws, WinId::Report, WinId::Times, WinId::Setup, WinId::Player})
        windows.unload(id);
    Session& s = app.session;
    // Closed only after the windows are gone; the three fields must be in place before loadPlayer,
    // as no OpenSession is called here.
    s.close();
    s.DbFile = app.defaultDbFile();
    s.DbBaseName = QStringLiteral("Corv");
    s.LayoutDir = app.programFolder();
    if (!windows.loadPlayer()) {
        if (windows.onFatal)
            windows.onFatal();
        return;
    }
    app.g.Loading = 0;
    windows.unload(WinId::Courts);
    if (Player* player = windows.player())
        player->hideSplash();
}
