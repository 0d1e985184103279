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
//
// One thing the user does (a click, a key, a window's load) tells its
// failure once: the guards run while it lasts share a Scope, and once a box
// has been shown for it no other failure box is. A load (a handler too)
// that must stop at its first failure asks its Scope whether a step failed.
namespace ErrorGuard {

bool run(Database* db, Dialogs& dialogs, const QString& routine, const std::function<void()>& body);

// Shows the "Application Error" box of a failure caught elsewhere (that
// does not stop what runs: the caller goes on), unless a box was shown for
// the scope it comes in already.
void tell(Dialogs& dialogs, const QString& description, const QString& routine);

// For the procedures that ignore their errors: the action is still undone as
// a whole, but nothing is shown, and its failure is no failure of the scope
// (those of told guards inside it are).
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

// The failures of one thing the user does. The program's application object
// opens one for each event it delivers, and a guard outside any opens one for
// itself; code that runs several guarded steps outside any event (a window's
// load called by the program) opens one around them. A scope opened
// while another is open joins it (their failures told once together),
// unless it is Silent or comes inside a box (a nested event loop: what the
// user does there is another thing). Beneath a failure box no other failure
// box comes: what fails while it is up (the timers its event loop lets run)
// is the trouble it tells; its scopes still fail.
// One thing the program does in steps run apart, each in an event of its
// own (the start: the first frame, then the work behind it, the windows made
// behind): the scopes opened for its steps tell one failure between them.
struct Steps {
    bool told = false;
};

class Scope {
public:
    enum class Telling {
        // Joins the scope open, or opens one whose first failure is told.
        Told,
        // Opens a scope of its own whose failures are told by no one: for
        // showing again what a failure already told left (a window read
        // again).
        Silent,
    };
    explicit Scope(Telling telling = Telling::Told);
    // A scope of one of the steps: opened, or joining the scope open, as a
    // told one; no failure box comes for it once one came for any of the
    // steps.
    explicit Scope(Steps& steps);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Whether a guarded step failed since this scope was opened (told or
    // not): a load stops there.
    bool failed() const { return failed_; }
    // A guarded step failed: in this scope and in those it joined.
    void fail();
    // Whether a box may tell a failure of the scope: none was shown for it
    // yet, and it is not silent. Asked once a box is to be shown: the next
    // one may not.
    bool mayTell();

private:
    // What joined scopes share.
    struct State {
        int loopLevel = 0;
        bool silent = false;
        bool told = false;
        Scope* innermost = nullptr;
        Steps* steps = nullptr;
    };
    // The state of the innermost scope open.
    static State* open_;
    State own_;
    State* state_ = nullptr;
    State* outer_ = nullptr;
    // The scope this one joined.
    Scope* enclosing_ = nullptr;
    // The steps this scope gave the state it joined, taken back as it ends.
    Steps* joinedSteps_ = nullptr;
    bool failed_ = false;
};

// While set (the program ending after a fault), every guarded body is
// passed over and nothing is shown.
void passOver(bool on);

} // namespace ErrorGuard
