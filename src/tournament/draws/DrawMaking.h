#pragma once

#include "tournament/draws/DrawRecords.h"
#include "tournament/draws/EntryOrder.h"
#include "tournament/draws/RrPlacement.h"

#include <QString>
#include <optional>

class RandomSource;
class Session;
class Table;

// Making an event's draw from its entries, and clearing it, without a
// window: what the draw set-up panel's buttons do once the user has chosen.
// The checks come first and write nothing; making and clearing are plain
// steps that throw on failure, meant to run inside the one action of the
// button that asks for them, so that a failure leaves the stored draw as it
// was.
namespace DrawMaking {

// The kind of entry of an event, as EventCategories reads its category.
DrawRecords::EntryKind entryKindOf(const Table& entryFees, int event);

// The number of entries of the event: its entered players, each once, or
// its pairs and lone players in doubles and mixed doubles.
int entryCount(const Table& players, int event, DrawRecords::EntryKind kind);

// Whether the event has a draw: a round-robin event any sheet in use, a
// knock-out event a number of entries in its block.
bool hasDraw(const Table& entryFees, const Table& events, int event);

// A draw that cannot be made, told in a message box with the OK button.
struct Refusal {
    QString title;
    QString text;
};

// Why the event's draw cannot be made with these sheets (a round robin's
// places of each sheet; a knock-out draw ignores them): no entries, more
// than 64, fewer than the draw needs, places that differ from the entries,
// or a knock-out line table that would not place them soundly. None when it
// can be made.
std::optional<Refusal> refusal(const Session& session, int event,
                               const RrPlacement::SheetSizes& sheets);

// A question put to the user before a draw is made.
struct Question {
    QString title;
    QString text;
};

// When two or more entries of the event hold the same seed, the question
// that names them and asks whether to make the draw anyway; none otherwise.
std::optional<Question> repeatedSeedQuestion(const Session& session, int event);

// Makes the event's draw: forms its entries (a pair with its better-seeded
// member first), chooses their order by the options, the random source and
// where each place of the order lands (EntryOrder::drawOrder), places them,
// and only then resets the entered players' finished flags for the event,
// clears its old draw (players, courts, both blocks) and writes the new one;
// finally counts its matches to play again. Throws when the draw is refused
// or a write fails. The old draw's matches in the schedules are the caller's
// (LateChangeActions::makeDraw).
void makeDraw(Session& session, RandomSource& random, int event, const EntryOrder::Options& options,
              const RrPlacement::SheetSizes& sheets);

// Clears the event's draw (DrawClearing::clearDraw) and its matches still
// to play: both stored counts of the event are 0. Its matches in the
// schedules are the caller's (LateChangeActions::clearDraw).
void clearDraw(Session& session, int event);

// The finished flag of the first entry slot holding the event, of every
// player, set back to 0.
void resetFinishedFlags(Table& players, int event);

// The event's matches still to play, counted from its stored draw and
// stored where the counts are read (storedToPlay).
void recountToPlay(Session& session, int event);

} // namespace DrawMaking
