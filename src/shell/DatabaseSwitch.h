#pragma once

#include <QString>

class App;

// Switching the session to another tournament database file and back to the
// default one. Both close the windows that show the file's data, the
// schedule window among them (the all-events board and the manual selection
// stay), and build the others again from the file now open.

// Asks for a saved tournament file and opens it as the start-up opens one:
// the player window's first frame is filled from it, and the players are
// read whole once that frame is shown. A file that is not a tournament
// database is refused before anything is written into it, and the database
// open until then stays open; a read the disk refuses before the first
// frame is told as the opening tells one, and the file open before comes
// back.
void openOtherDatabase(App& app);

// Returns to "Corv.mdb" in the program's folder; the player window is loaded
// again in full, as at start-up.
void returnToDefaultDatabase(App& app);

// The name a file gives the courts layout files: its name without the
// ".mdb" ("Spring.mdb" gives "Spring").
QString baseNameOf(const QString& path);
