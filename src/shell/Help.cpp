#include "shell/Help.h"

#include "shell/App.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void DisHelp(App& app) {
    QString file;
    if (app.g.HelpInBrowser == 1)
        file = app.inProgramFolder(QStringLiteral("html5/corvane.htm"));
    else if (app.g.HelpInBrowser == 0)
        file = app.inProgramFolder(QStringLiteral("corvane.chm"));
    else
        return;
    if (!QFileInfo(file).isFile()) {
        app.dialogs().message(QStringLiteral("No Help"),
                              QStringLiteral("The help file \"%1\" is not in the program's folder.")
                                  .arg(QDir::toNativeSeparators(file)),
                              Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
