#pragma once

#include <QString>

class App;

// Opening the tournament database at start-up. The default file "Corv.mdb" in
// the program's folder is created when it is missing; only when it cannot be
// created is the user asked where a database is. Returns false when the
// program must end; the user has then been told why.
bool startupOpen(App& app);

// The two ways start-up ends without a database.
void showNoDataBase(App& app);
void showUnexpectedError(App& app, const QString& description);
