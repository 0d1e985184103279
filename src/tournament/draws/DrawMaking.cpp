/*
 * Turns an event's stored entries into a stored draw in two phases: first everything that can be
 * refused or worked out is settled by reading, then the tables are written. refusal and
 * repeatedSeedQuestion supply what the user has to be told beforehand, and makeDraw asks refusal
 * once more itself. It then pairs, orders and places the entries, clears the old draw and writes
 * the new one. The session's tables are the shared state, and the recount comes last because it
 * reads the draw just written.
 */
#include "tournament/draws/DrawMaking.h"

#include "platform/DbError.h"
#include "platform/RandomSource.h"
#include "tournament/draws/DrawClearing.h"
#include "tournament/draws/KoPlacement.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/KoSheetStatus.h"
#include "tournament/draws/Pairing.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/draws/ToPlayCounts.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"
#include "tournament/store/TournamentSettings.h"

namespace DrawMaking {

namespace {

// The same lower limit holds for each single sheet: DrawRecords::writeRoundRobinSheet throws below
// three entries.
constexpr int FewestRoundRobinEntries = 3;
// The most entries of a draw of either kind: a knock-out bracket's, and as
// many as a round robin's sheets have places.
static_assert(Rows::RrSheets * Rows::RrPositions == KoBracket::MostEntries);

const QString LineBreak = QStringLiteral("\r\n");

// The event's entries, in name order or in an order of rows.
std::vector<Pairing::PairedEntry> entriesOf(const Table& players, const std::vector<int>& rows,
                                            DrawRecords::EntryKind kind) {
    return Pairing::pairEntries(Pairing::candidatesOf(players, rows, kind), kind);
}

// The event's entries, a pair under its better-seeded member, and what their
// order reads of each.
struct EventEntries {
    // The two lists run in parallel: ordered[i] describes paired[i]. An index that comes back from
    // drawOrder or repeatedSeeds therefore picks the entry in either list, and neither may be
    // sorted or filtered alone.
    std::vector<Pairing::PairedEntry> paired;
    std::vector<EntryOrder::Entry> ordered;
};

EventEntries eventEntries(const Table& players, int event, DrawRecords::EntryKind kind) {
    EventEntries out;
    // The rows go in with the seeds first, since the pairing takes its candidates in the order
    // given and the better-seeded member is to lead the pair.
    out.paired = entriesOf(
        players, EntryOrder::seedsFirst(players, EntryOrder::enteredRows(players, event)), kind);
    for (const Pairing::PairedEntry& e : out.paired)
        out.ordered.push_back(EntryOrder::entryOf(players, e.player, e.partner));
    return out;
}

// The names of an entry's players, as the draw stores them.
QString namesOf(const Table& players, const Pairing::PairedEntry& entry) {
    QStringList names;
    // A row below 0 stands for an absent member, so a lone player gives one name without a
    // separator.
    for (int row : {entry.player, entry.partner})
        if (row >= 0)
            names << DrawRecords::memberOf(players, row).name;
    return names.join(QStringLiteral(" / "));
}

} // namespace

DrawRecords::EntryKind entryKindOf(const Table& entryFees, int event) {
    switch (EventCategories::kindOf(entryFees, event)) {
    case EventCategories::Kind::Singles:
        return DrawRecords::Singles;
    case EventCategories::Kind::Doubles:
        return DrawRecords::Doubles;
    // Whatever is neither singles nor doubles is drawn as mixed, so this function gives no sign of
    // an unexpected category.
    default:
        return DrawRecords::Mixed;
    }
}

// Leaves out the seeds-first sorting of eventEntries, because only the length of the list is used.
int entryCount(const Table& players, int event, DrawRecords::EntryKind kind) {
    return static_cast<int>(
        entriesOf(players, EntryOrder::enteredRows(players, event), kind).size());
}

bool hasDraw(const Table& entryFees, const Table& events, int event) {
    // Looks only at the block of the event's present type, so records left in the other block do
    // not count as a draw. The field tested is the one writeKnockout fills with the number of
    // entries and clearKnockout blanks.
    if (TournamentSettings(entryFees).eventIsKnockout(event))
        return !events.isEmpty(Rows::koBlockRow(event), EV::KoEntries);
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event))
        if (!events.isEmpty(sheet.firstRow(), EV::RrSheetUsed))
            return true;
    return false;
}

std::optional<Refusal> refusal(const Session& session, int event,
                               const RrPlacement::SheetSizes& sheets) {
    const Table& fees = session.entryFees();
    const bool knockout = TournamentSettings(fees).eventIsKnockout(event);
    const int n = entryCount(session.players(), event, entryKindOf(fees, event));
    // Tested before the limits of either draw type, so that an event without entries gets its own
    // message and not the one about too few.
    if (n == 0)
        return Refusal{QStringLiteral("No Entries"),
                       QStringLiteral("There are no entries in this event.")};
    if (n > KoBracket::MostEntries)
        return Refusal{QStringLiteral("To Many Entries"),
                       QStringLiteral("There are to many entries in this event.") + LineBreak +
                           QStringLiteral("You cannot have more than 64 entries per event")};
    if (knockout) {
        if (n < KoBracket::FewestEntries)
            return Refusal{QStringLiteral("Not Enough Entries"),
                           QStringLiteral("There are not enough entries in this event.") +
                               LineBreak +
                               QStringLiteral("You must have more than 1 entry per event")};
        // koSheetFor gives nothing for a count that fits no sheet, and its result is used here
        // without a test. The checks for too many and too few entries must therefore stay above
        // this line.
        const int lines = DrawRecords::koSheetFor(n)->lines;
        // The line table is data from the database, so it is checked before makeDraw relies on it
        // to place entries. An empty text means no problem was found.
        const QString problem = KoPlacement::problemOf(KoPlacement::readLineTable(fees, lines));
        if (!problem.isEmpty())
            return Refusal{QStringLiteral("Not Possible"),
                           QStringLiteral("The knock-out line table of the sheet of %1 lines in "
                                          "this database is damaged.")
                                   .arg(lines) +
                               LineBreak + problem + LineBreak +
                               QStringLiteral("The draw of %1 entries cannot be made.").arg(n)};
        return std::nullopt;
    }
    if (n < FewestRoundRobinEntries)
        return Refusal{QStringLiteral("Not Enough Entries"),
                       QStringLiteral("There are not enough entries in this event.") + LineBreak +
                           QStringLiteral("You must have at least 3 entries in a round robin "
                                          "event")};
    // The places must equal the entries exactly. With 9 entries, 8 places end in the first message
    // below and 10 places in the second; 9 places let the draw go ahead.
    const int places = RrPlacement::placesOf(sheets);
    if (places < n)
        return Refusal{
            QStringLiteral("Entries"),
            QStringLiteral("Not enough entries have been placed in the sheets,") + LineBreak +
                QStringLiteral("Add entries to sheets until the number of entries") + LineBreak +
                QStringLiteral("match the total number of entries shown above")};
    if (places > n)
        return Refusal{
            QStringLiteral("Entries"),
            QStringLiteral("Too many entries have been placed in the sheets,") + LineBreak +
                QStringLiteral("Take entries from sheets until the number of entries") + LineBreak +
                QStringLiteral("match the total number of entries shown above")};
    return std::nullopt;
}

std::optional<Question> repeatedSeedQuestion(const Session& session, int event) {
    const Table& players = session.players();
    const EventEntries entries =
        eventEntries(players, event, entryKindOf(session.entryFees(), event));
    // Each inner list holds the indexes of the entries that share one seed. Any of them can supply
    // the seed's number for the text, and the first is taken.
    const std::vector<std::vector<int>> repeated = EntryOrder::repeatedSeeds(entries.ordered);
    if (repeated.empty())
        return std::nullopt;
    QString text = QStringLiteral("These entries hold the same seed:");
    for (const std::vector<int>& holders : repeated) {
        QStringList names;
        for (int i : holders)
            names << namesOf(players, entries.paired[static_cast<size_t>(i)]);
        text += LineBreak +
                QStringLiteral("Seed %1: ")
                    .arg(entries.ordered[static_cast<size_t>(holders.front())].seed) +
                names.join(QStringLiteral(", "));
    }
    text += LineBreak + QStringLiteral("Make the draw anyway?");
    return Question{QStringLiteral("Warning"), text};
}

void makeDraw(Session& session, RandomSource& random, int event, const EntryOrder::Options& options,
              const RrPlacement::SheetSizes& sheets) {
    // Repeated here so that the rules hold even when the caller did not ask first. It stands ahead
    // of every write, so a refused draw changes no table.
    if (const std::optional<Refusal> refused = refusal(session, event, sheets))
        throw DbError(refused->text);
    Table& players = session.players();
    Table& fees = session.entryFees();
    Table& events = session.events();
    const DrawRecords::EntryKind kind = entryKindOf(fees, event);
    const bool knockout = TournamentSettings(fees).eventIsKnockout(event);

    const EventEntries found = eventEntries(players, event, kind);
    const int n = static_cast<int>(found.paired.size());
    KoPlacement::LineTable table;
    std::vector<EntryOrder::Place> places;
    // Only a knock-out draw reads the line table; for a round robin it stays empty and the places
    // come from the sheet sizes.
    if (knockout) {
        table = KoPlacement::readLineTable(fees, DrawRecords::koSheetFor(n)->lines);
        places = KoPlacement::orderPlaces(table, n);
    } else {
        places = RrPlacement::orderPlaces(sheets);
    }
    std::vector<DrawRecords::Entry> entries;
    // drawOrder returns indexes into found, not entries. It is given the places because where each
    // one lands on the sheet influences the choice, so places has to be worked out before this
    // loop.
    for (int i : EntryOrder::drawOrder(found.ordered, options, places, random))
        entries.push_back(
            Pairing::drawEntryOf(players, found.paired[static_cast<size_t>(i)], kind));

    // Every place is known before the first write.
    std::vector<DrawRecords::KoBox> boxes;
    RrPlacement::Dealt dealt;
    if (knockout)
        boxes = KoPlacement::place(table, entries);
    else
        dealt = RrPlacement::deal(sheets, entries);

    // Clearing has to come before writing, as the write functions touch just the boxes and
    // positions the new draw uses. If a draw of 20 entries gave way to one of 10, the old names
    // would otherwise remain in the rest. Both blocks are cleared, which also covers an event
    // whose draw type has changed.
    resetFinishedFlags(players, event);
    DrawClearing::clearDraw(players, fees, events, event);
    if (knockout) {
        DrawRecords::writeKnockout(events, event, kind, boxes);
    } else {
        // Sheets are numbered from 1 and dealt is indexed from 0. Sheets without entries are
        // passed over, since writeRoundRobinSheet would throw for them, and so keep the blank
        // settings the clearing gave them.
        for (int s = 1; s <= Rows::RrSheets; ++s)
            if (!dealt[static_cast<size_t>(s - 1)].empty())
                DrawRecords::writeRoundRobinSheet(events, event, s, kind,
                                                  dealt[static_cast<size_t>(s - 1)]);
    }
    recountToPlay(session, event);
}

void clearDraw(Session& session, int event) {
    // This blanks the round-robin sheets but leaves their counts of matches to play, which is why
    // the separate step below follows.
    DrawClearing::clearDraw(session.players(), session.entryFees(), session.events(), event);
    // No count of either draw type is left to describe the draw gone.
    DrawRecords::clearToPlay(session.events(), event);
}

void resetFinishedFlags(Table& players, int event) {
    for (int r = 0; r < players.rowCount(); ++r)
        if (const int slot = EntryOrder::slotHolding(players, r, event))
            players.set(r, Rows::eventFinishedField(slot), 0);
}

void recountToPlay(Session& session, int event) {
    Table& events = session.events();
    // Built anew from the players table at each call, so the status functions look players up in
    // the rows as they stand now.
    const PlayerIndex index(session.players());
    // Just the counts of the event's present type are stored; those of the other type are left as
    // they are.
    if (session.settings().eventIsKnockout(event))
        storeKnockoutToPlay(events, event,
                            koSheetStatus(events, index, event, KoSheetGeometry{}).toPlay);
    else
        storeRoundRobinToPlay(events, event, rrEventStatus(events, index, event));
}

} // namespace DrawMaking
