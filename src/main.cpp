#include "shell/App.h"
#include "shell/Master.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvane"));
    QApplication::setOrganizationName(QString());

    App app(App::defaultProgramFolder());
    Master master(app);
    if (!master.MDIForm_Load())
        return 1;
    master.show();
    return QApplication::exec();
}
