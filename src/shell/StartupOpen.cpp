#include "shell/StartupOpen.h"

#include "shell/App.h"
#include "shell/Schema.h"

#include <QFile>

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

bool startupOpen(App& app) {
    Session& s = app.session;
    try {
        s.dbFile = app.defaultDbFile();
        s.baseName = QStringLiteral("Corv");
        s.scheduleTable = QStringLiteral("sch");
        s.layoutDir = app.programFolder();
        if (!QFile::exists(s.dbFile)) {
            try {
                Schema::create(s.dbFile, app.clock.today());
            } catch (const std::exception&) {
                // Left to the open dialog below.
            }
        }
        try {
            s.open();
            return true;
        } catch (const FileNotFoundError&) {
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
        try {
            s.open();
            return true;
        } catch (const std::exception&) {
            showNoDataBase(app);
            return false;
        }
    } catch (const std::exception& e) {
        showUnexpectedError(app, QString::fromUtf8(e.what()));
        return false;
    }
}
