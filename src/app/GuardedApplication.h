#pragma once

#include <QApplication>
#include <QString>

class Dialogs;

// The program's application object: every event is delivered under a last
// guard. Each handler guards its own body (the window's error guard); an
// error that still gets past one is a fault of the program, and does not
// end it: the error is logged and, once the event that raised it is done
// with, told in the "Application Error" box, and the program goes on. An
// error that comes while one is waiting to be told, or is being told, is
// logged alone, so that a failing paint cannot raise box after box.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    // Where the errors are told from now on; null (as at first): logged only.
    void tellThrough(Dialogs* dialogs) { dialogs_ = dialogs; }

    bool notify(QObject* receiver, QEvent* event) override;

    // The routine the box names.
    static QString routine();

private:
    void escaped(const QString& description);

    Dialogs* dialogs_ = nullptr;
    bool telling_ = false;
};
