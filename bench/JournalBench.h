#pragma once

#include <QString>

// The journal settings measured against the condition the tournament file
// keeps: whenever no action runs, the file alone is a complete, current copy
// (directors copy it with the file manager). For each setting, one cell
// written and committed at a time, as an action does: the median commit and
// how many copies of the file alone, made right after a commit, lack it. Printed as
// "journal_<mode>_<sync>...: value". False when a setting could not be measured.
bool benchJournalModes(const QString& tournamentFile);
