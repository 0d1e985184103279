#include "app/GuardedApplication.h"
#include "app/MainWindow.h"
#include "shell/App.h"

#include <QScopeGuard>
#include <exception>

int main(int argc, char* argv[]) {
    GuardedApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvane"));
    QApplication::setOrganizationName(QString());

    try {
        App app(App::defaultProgramFolder());
        // A fault past every handler ends the run cleanly: the file closed,
        // the action under way undone, the user told.
        qapp.guardRun(&app);
        const auto unguarded = qScopeGuard([&qapp] { qapp.guardRun(nullptr); });
        MainWindow frame(app);
        if (!frame.start())
            return 1;
        frame.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        // Outside any event (the start, the end): logged, and the program
        // ends cleanly.
        qCritical("%s", e.what());
        return 1;
    } catch (...) {
        qCritical("Unknown error");
        return 1;
    }
}
