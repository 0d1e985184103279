#pragma once

class QTime;
class Table;

// Clears the day's check-ins and match histories while the matches on the
// courts and those called next stay where they are: every player checked
// out, available from 11:00:00 AM, with an empty match history; the entries
// in the draws marked not checked in. The players of a match playing or
// called next stay checked in (with the check-in time they had; `now` when
// they had none), and their entries keep their marks: a round-robin row by
// its state (0 or 1), a knock-out box by a state digit 0 or 1 or by the
// status code of its player or partner naming the box's event.
void clearAllCheckIns(Table& players, Table& events, const QTime& now);
