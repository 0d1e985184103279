#pragma once

#include <QString>
#include <functional>
#include <optional>

class Database;

// The transaction of one user action: the body's writes share one
// transaction (a savepoint inside an action already running), and any error
// rolls them all back, the in-memory tables reloaded. Nothing is thrown: the
// error's description comes back instead, for the caller to show.
namespace ActionTransaction {

// Runs the body in the action's transaction when the file is open, plainly
// otherwise. No value when the body ran to its end and its writes are in
// the file. When the file holds them but the disk reported an error as they
// were saved, `diskNotice` (when given) receives what to tell the user, and
// there is no value either.
std::optional<QString> run(Database* db, const std::function<void()>& body,
                           QString* diskNotice = nullptr);

} // namespace ActionTransaction
