/*
 * Keeps a copy of the built-in help page in the program's folder and shows that copy through the
 * application's openUrl hook. Both functions build the path from the same constant, so the page
 * installed is the page opened.
 */
#include "shell/Help.h"

#include "shell/App.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {
const QString kPage = QStringLiteral("html5/corvane.htm");
const QString kShipped = QStringLiteral(":/help/corvane.htm");
} // namespace

void openHelp(App& app) {
    if (app.session.settings().helpInBrowser() != 0 && app.session.settings().helpInBrowser() != 1)
        return;
    const QString page = app.inProgramFolder(kPage);
    if (!QFileInfo(page).isFile()) {
        app.dialogs().message(QStringLiteral("No Help"),
                              QStringLiteral("The help page \"%1\" is not in the program's folder.")
                                  .arg(QDir::toNativeSeparators(page)),
                              Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return;
    }
    // An unset hook counts as a failed opening and gives the same message.
    if (!app.openUrl || !app.openUrl(QUrl::fromLocalFile(page)))
        app.dialogs().message(QStringLiteral("No Help"),
                              QStringLiteral("The help page \"%1\" could not be opened: no web "
                                             "browser answered.")
                                  .arg(QDir::toNativeSeparators(page)),
                              Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

void installHelp(App& app) {
    QFile shipped(kShipped);
    if (!shipped.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = shipped.readAll();
    const QString page = app.inProgramFolder(kPage);
    QFile existing(page);
    // Compared byte for byte, so an identical page is not written again; a missing or unreadable
    // one falls through to the writing.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return;
    existing.close();
    if (!QDir().mkpath(QFileInfo(page).absolutePath()))
        return;
    // QSaveFile replaces the page only on commit, so a short write leaves the earlier page whole.
    QSaveFile out(page);
    if (out.open(QIODevice::WriteOnly) && out.write(content) == content.size())
        out.commit();
}
