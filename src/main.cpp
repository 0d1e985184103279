#include "app/MainWindow.h"
#include "shell/App.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvane"));
    QApplication::setOrganizationName(QString());

    App app(App::defaultProgramFolder());
    MainWindow frame(app);
    if (!frame.start())
        return 1;
    frame.show();
    return QApplication::exec();
}
