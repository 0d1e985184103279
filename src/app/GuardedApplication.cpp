#include "app/GuardedApplication.h"

#include "shell/App.h"
#include "shell/DirectorInput.h"
#include "shell/HandlerOrigin.h"
#include "shell/InputGate.h"
#include "ui/AfterHandler.h"
#include "ui/Dialogs.h"
#include "ui/ErrorGuard.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GuardedApplication::guardRun(App* app) {
    app_ = app;
    ending_ = false;
    ErrorGuard::passOver(false);
}

QString GuardedApplication::routine() {
    return QStringLiteral("Corvane Routine.");
}

QString GuardedApplication::closingText() {
    return QStringLiteral("The program must close. Every change saved until now is kept; the "
                          "change under way was undone.");
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    // The guards one event runs (a click, a key, a timer's step), one after
    // another or one inside another, tell its failure once.
    const ErrorGuard::Scope scope;
    // What the program does by itself asks whether the director has begun
    // something since it was set going.
    DirectorInput::note(*event);
    // Where the keyboard is shows from a window's first frame (the frame, a
    // question's default button): the style draws the ring only in a window
    // marked as worked by keys, which Qt marks at its first Tab.
    if (event->type() == QEvent::Show && receiver->isWidgetType())
        if (auto* w = static_cast<QWidget*>(receiver); w->isWindow())
            w->setAttribute(Qt::WA_KeyboardFocusChange);
    try {
        bool delivered = false;
        {
            const AfterHandler::Delivery delivery;
            const HandlerOrigin::Delivery origin(receiver);
            // What may reach a control is decided before any filter sees it.
            delivered = InputGate::rules(*event)
                            ? InputGate::pass(receiver, event,
                                              [this](QObject* to, QEvent* e) {
                                                  return QApplication::notify(to, e);
                                              })
                            : QApplication::notify(receiver, event);
        }
        // What waited for the handler's end, once no handler runs.
        AfterHandler::runWaiting();
        return delivered;
    } catch (const std::exception& e) {
        fault(QString::fromUtf8(e.what()));
    } catch (...) {
        fault(QStringLiteral("Unknown error"));
    }
    return false;
}

void GuardedApplication::fault(const QString& description) {
    qCritical("%s\n%s", qPrintable(description), qPrintable(routine()));
    if (failTest_) {
        failTest_(description);
        return;
    }
    // A fault while the program ends (in the box's own events): logged alone.
    if (ending_)
        return;
    ending_ = true;
    // Nothing of the program runs any more: no guarded step, no other box.
    ErrorGuard::passOver(true);
    if (!app_) {
        end();
        return;
    }
    // The action under way is undone, and the file closed as at the end of
    // a run: every action committed before is in it.
    try {
        app_->session.db.rollBackPlainTransaction();
        app_->session.close();
    } catch (const std::exception& e) {
        qCritical("%s", e.what());
    }
    app_->dialogs().message(
        QStringLiteral("Application Error"),
        ErrorGuard::text(description + QLatin1Char('\n') + closingText(), routine()),
        Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
    end();
}

void GuardedApplication::end() {
    if (end_) {
        end_();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}
