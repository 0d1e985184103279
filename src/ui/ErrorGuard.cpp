#include "ui/ErrorGuard.h"

#include "platform/ActionTransaction.h"
#include "platform/Database.h"
#include "ui/Dialogs.h"

#include <QScopeGuard>
#include <QThread>

namespace ErrorGuard {

namespace {
// Set once the program ends after a fault.
bool passingOver = false;

int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

// Failure boxes up: what fails beneath one (the timed work its own event
// loop lets run, a start-up step made again there) is the trouble it tells.
int failureBoxesUp = 0;

void show(Scope& scope, Dialogs& dialogs, const QString& description, const QString& routine) {
    if (!scope.mayTell() || passingOver || failureBoxesUp > 0)
        return;
    ++failureBoxesUp;
    const auto closed = qScopeGuard([] { --failureBoxesUp; });
    dialogs.message(QStringLiteral("Application Error"), text(description, routine),
                    Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}
} // namespace

Scope::State* Scope::open_ = nullptr;

Scope::Scope(Telling telling) {
    const int level = loopLevel();
    if (telling == Telling::Told && open_ && open_->loopLevel == level) {
        state_ = open_;
        enclosing_ = state_->innermost;
    } else {
        own_.loopLevel = level;
        own_.silent = telling == Telling::Silent;
        state_ = &own_;
        outer_ = open_;
        open_ = state_;
    }
    state_->innermost = this;
}

Scope::Scope(Steps& steps) : Scope(Telling::Told) {
    if (state_->steps)
        return;
    state_->steps = &steps;
    if (state_ != &own_)
        joinedSteps_ = &steps;
}

Scope::~Scope() {
    if (joinedSteps_)
        state_->steps = nullptr;
    state_->innermost = enclosing_;
    if (state_ == &own_)
        open_ = outer_;
}

void Scope::fail() {
    for (Scope* s = this; s; s = s->enclosing_)
        s->failed_ = true;
}

bool Scope::mayTell() {
    const bool may = !state_->told && !state_->silent && !(state_->steps && state_->steps->told);
    state_->told = true;
    if (state_->steps)
        state_->steps->told = true;
    return may;
}

void passOver(bool on) {
    passingOver = on;
}

QString text(const QString& description, const QString& routine) {
    return description + QLatin1Char('\n') + routine;
}

bool run(Database* db, Dialogs& dialogs, const QString& routine,
         const std::function<void()>& body) {
    Scope scope;
    if (passingOver)
        return false;
    QString diskNotice;
    std::optional<QString> error = ActionTransaction::run(db, body, &diskNotice);
    if (!error) {
        // The action is in the file: the handler goes on to show it.
        // Not a failure: told as the action's own outcome.
        if (!diskNotice.isEmpty() && !passingOver)
            dialogs.message(QStringLiteral("Application Error"), text(diskNotice, routine),
                            Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return true;
    }
    scope.fail();
    show(scope, dialogs, *error, routine);
    return false;
}

void tell(Dialogs& dialogs, const QString& description, const QString& routine) {
    Scope scope;
    show(scope, dialogs, description, routine);
}

bool quiet(Database* db, const std::function<void()>& body) {
    Scope scope;
    if (passingOver)
        return false;
    return !ActionTransaction::run(db, body).has_value();
}

namespace {
// The database whose transaction a handler's body takes part in: only one
// already running.
Database* runningAction(Database* db) {
    return db && db->transactionDepth() > 0 ? db : nullptr;
}
} // namespace

bool handler(Database* db, Dialogs& dialogs, const QString& routine,
             const std::function<void()>& body) {
    return run(runningAction(db), dialogs, routine, body);
}

bool quietHandler(Database* db, const std::function<void()>& body) {
    return quiet(runningAction(db), body);
}

} // namespace ErrorGuard
