#pragma once

#include <QString>
#include <functional>

class Database;
class Dialogs;

// Runs the body of a handler as one action: its writes share one transaction,
// and any error rolls them all back (the in-memory tables are reloaded) and is
// shown once in the "Application Error" box with the error's description and
// the routine's text, such as "Player Go Player Routine.". Nothing throws past
// a handler. Returns true when the body ran to its end; when the disk
// reported an error only once the action was saved, that is shown in the
// same box, and the result is still true.
namespace ErrorGuard {

bool run(Database* db, Dialogs& dialogs, const QString& routine, const std::function<void()>& body);

// Shows the "Application Error" box of a failure caught elsewhere.
void tell(Dialogs& dialogs, const QString& description, const QString& routine);

// For the procedures that ignore their errors: the action is still undone as
// a whole, but nothing is shown.
bool quiet(Database* db, const std::function<void()>& body);

// Runs the whole body of a handler that reads, asks, and then acts through
// guarded actions of its own (or only reads): any error ends the body and is
// shown as run() shows it, so nothing throws past the handler. Outside an
// action no transaction is opened, as the body itself writes nothing and no
// question waits inside one; inside an action the body runs in a savepoint,
// as run() runs it.
bool handler(Database* db, Dialogs& dialogs, const QString& routine,
             const std::function<void()>& body);
// As handler(), with nothing shown: for what the handler does once an
// action it ran has failed and been told.
bool quietHandler(Database* db, const std::function<void()>& body);

// The text of the box, for tests and for the few places that build it themselves.
QString text(const QString& description, const QString& routine);

} // namespace ErrorGuard
