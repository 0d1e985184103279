#pragma once

#include <QApplication>
#include <QString>
#include <functional>

class App;

// The program's application object: every event is delivered under a last
// guard, and in one ErrorGuard::Scope, so that the guards it runs tell its
// failure once. Each handler guards its own body (the window's error
// guard); an error that still gets past one is a fault of the program,
// caught only after it went through Qt's own code, whose clean-up did not
// run: nothing of the program may go on after it. The last guard logs the fault, rolls
// back the action under way and closes the file, tells in one box that the
// program must close and that every saved action is kept, and ends the
// program. A test build has the running test fail instead (failTestsBy).
// Each event is counted as delivered (AfterHandler::Delivery) while it is,
// and once none is, what waits for the handler's end runs. What of the
// director's input may reach a control is decided before any filter sees it
// (InputGate). Every window shows where the keyboard is from its first
// frame.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    // The run whose faults the last guard ends from now on: they are told
    // through its dialogs, and its file's action under way is rolled back
    // and the file closed, its lock let go. Null (as at first): a fault is
    // logged, and the program ends.
    void guardRun(App* app);
    // How the program ends once the file is closed and the fault told: at
    // first, the process ends at once with a failure status, as nothing of
    // the program may run after a fault.
    void endThrough(std::function<void()> end) { end_ = std::move(end); }

    // A test build: a fault is handed to `failTest` (which fails the running
    // test), and the program goes on; null: the program's own ending.
    void failTestsBy(std::function<void(const QString& description)> failTest) {
        failTest_ = std::move(failTest);
    }

    bool notify(QObject* receiver, QEvent* event) override;

    // The routine the box names.
    static QString routine();
    // What the box tells of a fault, below its description.
    static QString closingText();

private:
    void fault(const QString& description);
    void end();

    App* app_ = nullptr;
    std::function<void()> end_;
    std::function<void(const QString&)> failTest_;
    bool ending_ = false;
};
