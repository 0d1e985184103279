#include "shell/App.h"

#include "platform/ReportPage.h"
#include "shell/StartupOpen.h"
#include "shell/Windows.h"
#include "ui/ErrorGuard.h"

#include <QDesktopServices>
#include <QUrl>

#include <QDir>
#include <QStandardPaths>

App::App(const QString& programFolder, Dialogs* dialogs) : programFolder_(programFolder) {
    QDir().mkpath(programFolder_);
    if (dialogs) {
        dialogs_ = dialogs;
    } else {
        ownDialogs_ = std::make_unique<QtDialogs>();
        dialogs_ = ownDialogs_.get();
    }
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // A printout saved as a PDF file is named after the run's time and
    // opened as any other file of the run.
    printing.now = [this] { return clock.now(); };
    printing.openFile = [this](const QUrl& url) { return openUrl(url); };
    // A file whose lock names another computer is taken over only when the
    // user says that computer is done with it.
    session.takeOverFrom = [this](const QString& file, const QString& computer) {
        return askTakeOver(*this, file, computer);
    };
    windows_ = std::make_unique<Windows>(*this);
}

App::~App() {
    // The windows go first, while they can still reach the registry.
    windows_->closeAll();
}

QString App::inProgramFolder(const QString& name) const {
    return QDir(programFolder_).filePath(name);
}

QString App::logoPath() const {
    return ReportPage::logoPath(programFolder_, session.settings().logoFile());
}

bool App::guard(const QString& routine, const std::function<void()>& body) {
    return ErrorGuard::run(&session.db, *dialogs_, routine, body);
}

bool App::quietly(const std::function<void()>& body) {
    return ErrorGuard::quiet(&session.db, body);
}

bool App::guardHandler(const QString& routine, const std::function<void()>& body) {
    return ErrorGuard::handler(&session.db, *dialogs_, routine, body);
}

bool App::quietHandler(const std::function<void()>& body) {
    return ErrorGuard::quietHandler(&session.db, body);
}

QString App::defaultProgramFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
