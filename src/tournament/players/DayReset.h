#pragma once

class QDate;
class Session;

// The new-day reset: nobody checked in, everybody available from 11:00:00 AM,
// no court with a match on it or called next, no court marks in the draws,
// every entry shown as not checked in, and every match history empty. Entries,
// draws, names, scores and results stay. Writes today's date as the date of
// last use first. Throws on a failed write; the caller's action guards it.
void resetForNewDay(Session& session, const QDate& today);
