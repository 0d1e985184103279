#pragma once

#include "tournament/store/Session.h"

#include <QString>
#include <exception>

class App;

// Opening the tournament database at start-up. The default file "Corv.mdb" in
// the program's folder is created when it is missing; when it cannot be
// created the user is told why and asked where a database is. Returns false
// when the program must end; the user has then been told why, and that it
// ends. The players
// are read as `players` says (the player window reads them once its first
// frame is shown).
bool startupOpen(App& app, Session::Players players = Session::Players::Read);

// Puts right what a saving cut short left in the folder of a file about to
// be opened (DatabaseFiles::removeLeftovers), before anything reads the
// file: a journal it had moved aside is back beside its file, and the
// layout files are those of the database that stands there.
void putRightBeside(const QString& dbFile);

// The two ways start-up ends without a database.
void showNoDataBase(App& app);
// The line that tells, below why a file was refused at start-up, that the
// program ends.
QString programEndsText();
void showUnexpectedError(App& app, const QString& description);

// Asks the user whether the computer that the lock of a tournament file
// names still has the file open; true (the answer No) takes it over.
bool askTakeOver(App& app, const QString& file, const QString& computer);

// Tells the user why a file was refused when the refusal has a cause of its
// own (another copy holds it, it is damaged, the disk would not read it, it
// cannot be written), with `more` on a line of its own when not empty;
// false, showing nothing, for any other failure.
bool showRefusal(App& app, const std::exception& error, const QString& more = QString());
