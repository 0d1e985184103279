#pragma once

#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "shell/SharedState.h"
#include "shell/Windows.h"
#include "tournament/store/Session.h"
#include "ui/Dialogs.h"
#include "ui/Printing.h"

#include <QString>
#include <functional>
#include <memory>

class QUrl;

// Everything one run of the program shares: the database session, the
// windows' shared state, the dialogs, the clock, the random source and the
// program's folder. The program makes one; each test makes its own.
class App {
public:
    // Uses the given dialogs (not owned) or, when null, the real ones.
    explicit App(const QString& programFolder, Dialogs* dialogs = nullptr);
    ~App();

    Session session;
    SharedState shared;
    Clock clock;
    RandomSource random;
    // Where printouts go: the printer, or PDF files (tests replace its
    // sending and point its folders into their own).
    Printing printing;

    Dialogs& dialogs() { return *dialogs_; }
    // The main windows of the run.
    Windows& windows() { return *windows_; }
    // Opens a page or file with the desktop's program for it (tests replace it).
    std::function<bool(const QUrl&)> openUrl;
    const QString& programFolder() const { return programFolder_; }
    // A path inside the program's folder.
    QString inProgramFolder(const QString& name) const;

    // The logo picture of every printout: the file of the program's folder
    // the settings name, when it is there; "" for none (ReportPage::logoPath).
    QString logoPath() const;

    // The default database file of the program's folder.
    QString defaultDbFile() const { return inProgramFolder(QStringLiteral("Corv.mdb")); }

    // Runs a handler body as one guarded action (see ErrorGuard).
    bool guard(const QString& routine, const std::function<void()>& body);
    bool quietly(const std::function<void()>& body);
    // Runs the whole body of a handler that reads, asks, and then acts
    // through guarded actions of its own (see ErrorGuard::handler): nothing
    // it throws passes the handler.
    bool guardHandler(const QString& routine, const std::function<void()>& body);
    // As guardHandler(), with nothing shown: what a handler does once an
    // action it ran has failed and been told.
    bool quietHandler(const std::function<void()>& body);

    // The program's folder for real runs: the application data folder.
    static QString defaultProgramFolder();

private:
    QString programFolder_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;
    // Last, so the windows go before the session they read.
    std::unique_ptr<Windows> windows_;
};
