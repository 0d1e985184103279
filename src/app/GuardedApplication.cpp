#include "app/GuardedApplication.h"

#include "ui/ErrorGuard.h"

#include <QTimer>
#include <exception>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

QString GuardedApplication::routine() {
    return QStringLiteral("Corvane Routine.");
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        escaped(QString::fromUtf8(e.what()));
    } catch (...) {
        escaped(QStringLiteral("Unknown error"));
    }
    return false;
}

void GuardedApplication::escaped(const QString& description) {
    qCritical("%s\n%s", qPrintable(description), qPrintable(routine()));
    if (!dialogs_ || telling_)
        return;
    telling_ = true;
    // Told after the event: a box of its own inside a paint, say, would run
    // the windows' events there.
    QTimer::singleShot(0, this, [this, description] {
        if (dialogs_)
            ErrorGuard::tell(*dialogs_, description, routine());
        telling_ = false;
    });
}
