/*
 * Builds the lists from which a draw is changed after it is made: entries short of a member,
 * players who may fill the gap, whole pairs, their members and new round-robin entries. The tables
 * are read and never written. Candidate lists first gather the numbers already in the draw, or in
 * its whole pairs, as sets, then walk the players' table and test its rows against them. Knock-out
 * functions reach the boxes through koBoxes, round-robin ones go by sheet and position. Names get
 * their namesake marks on the way out, so an item's text is for showing and its number is what
 * identifies the player.
 */
#include "tournament/draws/LateChanges.h"

#include "platform/Table.h"
#include "tournament/draws/RrScores.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/entries/Partners.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace LateChanges {

using DrawRecords::EntryKind;
using DrawRecords::MissingMemberText;

namespace {

// Fills the partner's place in the texts of rrNewEntries; a gap in an entry already drawn shows
// MissingMemberText instead.
const QString ToBeEntered = QStringLiteral("To Be Entered");

QString nameAt(const Table& players, int row) {
    return DrawRecords::entryName(players.text(row, PD::PlayersChristianName),
                                  players.text(row, PD::PlayersInitial),
                                  players.text(row, PD::PlayersSurnameName));
}

// Every kind other than Mixed reads the doubles partner.
int partnerFieldOf(EntryKind kind) {
    return kind == DrawRecords::Mixed ? PD::MixedPartner : PD::DoublesPartner;
}

// Whether the player at `row` may fill the gap beside the entry's member
// `present`: without a partner of the kind, or naming `present`, and in no
// whole pair of the draw (he may stand alone in another entry, which gives
// way). Without a member given, the rule of a fresh gap: no partner of the
// kind and nowhere in the draw.
bool fillsGap(const Table& players, int row, int field, int present,
              const std::unordered_set<int>& inDraw, const std::unordered_set<int>& paired) {
    const int number = players.toInt(row, PD::PlayerNumber);
    const int names = players.toInt(row, field);
    if (present <= 0)
        return names == 0 && !inDraw.contains(number);
    // With `present` 12, a player naming nobody or naming 12 passes, even if he stands alone
    // elsewhere in the draw; one naming 30 does not, nor does 12 himself.
    return number != present && (names == 0 || names == present) && !paired.contains(number);
}

// The visitor gets the row of a box and the field base of its round. A return inside the visitor
// skips that one box; it does not end the walk.
template <typename Visit> void forEachKoBox(const Table&, int event, Visit visit) {
    for (const KoBox& box : koBoxes(event))
        visit(box.row, box.base);
}

// Any content in the field marks the sheet as used; the value itself is not looked at.
bool sheetInUse(const Table& events, int event, int sheet) {
    return !events.isEmpty(Rows::rrSheetRow(event, sheet), EV::RrSheetUsed);
}

} // namespace

// Covers all match rounds of the block, round by round and by line within a round, whether or not
// the draw fills them. An entry that has won two matches therefore turns up in three boxes, and
// callers that list entries must drop the repeats themselves.
std::vector<KoBox> koBoxes(int event) {
    std::vector<KoBox> boxes;
    const int top = Rows::koBlockRow(event);
    for (int code : KoBracket::MatchRoundCodes) {
        const int base = Rows::koGroupBase(code), step = KoBracket::rowStep(code);
        for (int line = 0; line < KoBracket::Lines; line += step)
            boxes.push_back({top + line, base});
    }
    return boxes;
}

// The shown event comes first, followed by the other events of its category that the given players
// are entered in, without repeats. With event 3 shown and a player entered in 3, 5 and 8, of which
// 5 shares the category and 8 does not, the result is 3, 5.
std::vector<int> categoryDraws(const Table& players, const Table& entryFees, int shownEvent,
                               const std::vector<int>& playerNumbers) {
    const int category = EventCategories::categoryOf(entryFees, shownEvent);
    std::vector<int> draws{shownEvent};
    const PlayerIndex index(players);
    for (int number : playerNumbers) {
        const int row = number > 0 ? index.rowOf(number) : -1;
        if (row < 0)
            continue;
        for (int slot = 1; slot <= 6; ++slot) {
            // The range is tested before the category is asked for, so an unused slot holding 0,
            // or a number above MaxEvents, never reaches categoryOf.
            const int e = players.toInt(row, Rows::enteredEventField(slot));
            if (e >= 1 && e <= Rows::MaxEvents &&
                EventCategories::categoryOf(entryFees, e) == category &&
                std::find(draws.begin(), draws.end(), e) == draws.end())
                draws.push_back(e);
        }
    }
    return draws;
}

QString pairText(const QString& first, const QString& second) {
    return first + QStringLiteral(" & ") + second;
}

// 4 items give 4 rows and 25 give 10; a negative count gives 0.
int dropDownRows(int items) {
    return std::clamp(items, 0, 10);
}

namespace {

// The members of an event's draw: of every entry, or with `pairedOnly` of
// the entries whose two members are both present.
std::unordered_set<int> koMembersOf(const Table& events, int event, bool pairedOnly) {
    std::unordered_set<int> in;
    forEachKoBox(events, event, [&](int row, int base) {
        const int player = events.toInt(row, base + EV::KoPlayerNumber);
        const int partner = events.toInt(row, base + EV::KoPartnerNumber);
        if (pairedOnly && (player <= 0 || partner <= 0))
            return;
        // Numbers of 0 or less stand for no player and stay out of the set; otherwise a gap would
        // count as a member.
        for (int n : {player, partner})
            if (n > 0)
                in.insert(n);
    });
    return in;
}

// Takes in all the event's sheets in use, not just the one on show, so a player drawn on sheet 2
// also counts as drawn when sheet 1 is changed. Rows of a sheet not in use are passed over,
// whatever they hold.
std::unordered_set<int> rrMembersOf(const Table& events, int event, bool pairedOnly) {
    std::unordered_set<int> in;
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        if (!sheetInUse(events, event, sheet.number))
            continue;
        for (int p = 1; p <= Rows::RrPositions; ++p) {
            const int row = sheet.entryRow(p);
            const int player = events.toInt(row, EV::RrPlayerNumber);
            const int partner = events.toInt(row, EV::RrPartnerNumber);
            if (pairedOnly && (player <= 0 || partner <= 0))
                continue;
            for (int n : {player, partner})
                if (n > 0)
                    in.insert(n);
        }
    }
    return in;
}

} // namespace

std::unordered_set<int> koNumbersInDraw(const Table& events, int event) {
    return koMembersOf(events, event, false);
}

std::unordered_set<int> rrNumbersInDraw(const Table& events, int event) {
    return rrMembersOf(events, event, false);
}

// One whole pair is enough: a player who stands alone in one box and beside a partner in another
// is in this set.
std::unordered_set<int> koPairedNumbers(const Table& events, int event) {
    return koMembersOf(events, event, true);
}

std::unordered_set<int> rrPairedNumbers(const Table& events, int event) {
    return rrMembersOf(events, event, true);
}

// ---------------------------------------------------------------------------
// Knock-out

std::vector<Item> koLoneEntries(const Table& events, int event, const NamesakeMarks& namesakes) {
    std::vector<Item> items;
    std::unordered_set<int> listed;
    forEachKoBox(events, event, [&](int row, int base) {
        const QString first = events.text(row, base + EV::KoEntryName);
        const QString second = events.text(row, base + EV::KoPartnerName);
        // The text is made before it is known whether the entry has a gap. The number stays 0 for
        // a whole entry, and that keeps it off the list below.
        Item item{
            pairText(namesakes.withMark(first, events.toInt(row, base + EV::KoPlayerNumber)),
                     namesakes.withMark(second, events.toInt(row, base + EV::KoPartnerNumber))),
            0};
        // The gap is recognised by the text in the name field, not by the number, and the item
        // carries the number of the member who is there. koLoneBoxes goes by the numbers instead.
        if (first == MissingMemberText) {
            item.number = events.toInt(row, base + EV::KoPartnerNumber);
            item.lacksFirst = true;
        } else if (second == MissingMemberText) {
            item.number = events.toInt(row, base + EV::KoPlayerNumber);
        }
        // An entry carried into later rounds is listed once, from the first box where it is found.
        if (item.number > 0 && listed.insert(item.number).second)
            items.push_back(item);
    });
    return items;
}

namespace {
// A list of players, each under his own name with its namesake mark.
std::vector<Item> withNamesakeMarks(const Table& players, std::vector<Item> items) {
    // The items must arrive with plain names and their players' numbers, because the mark is
    // looked up from both and the text is replaced by the result.
    const NamesakeMarks marks(players);
    for (Item& item : items)
        item.text = marks.withMark(item.text, item.number);
    return items;
}
} // namespace

std::vector<Item> koPartnerCandidates(const Table& players, const Table& events, int event,
                                      int category, int sex, int present) {
    using namespace EventCategories;
    // The values are those of the players' sex field: 0 in men's doubles, 1 in women's. In mixed
    // doubles `sex` is the sex wanted of the candidate, and any value but 0 or 1 offers both.
    // Another category leaves no pass, so the list comes back empty.
    std::vector<int> passes;
    if (category == MensDoubles)
        passes = {0};
    else if (category == WomensDoubles)
        passes = {1};
    else if (category == MixedDoubles)
        passes = sex == 0 || sex == 1 ? std::vector<int>{sex} : std::vector<int>{0, 1};
    const int field = category == MixedDoubles ? PD::MixedPartner : PD::DoublesPartner;
    const std::unordered_set<int> inDraw = koNumbersInDraw(events, event);
    const std::unordered_set<int> paired = koPairedNumbers(events, event);
    std::vector<Item> items;
    // The pass is the outer loop, so with two passes the players of sex 0 all come before those of
    // sex 1, in table order within each group.
    for (int pass : passes)
        for (int r = 0; r < players.rowCount(); ++r) {
            const int number = players.toInt(r, PD::PlayerNumber);
            if (!players.holds(r, PD::PlayersSex, pass) || !Partners::isEntered(players, r, event))
                continue;
            if (fillsGap(players, r, field, present, inDraw, paired))
                items.push_back({nameAt(players, r), number});
        }
    return withNamesakeMarks(players, std::move(items));
}

std::vector<KoBox> koLoneBoxes(const Table& events, int event, int number) {
    std::vector<KoBox> boxes;
    // Without this, 0 would match both fields of an empty box and return it as a lone entry.
    if (number <= 0)
        return boxes;
    forEachKoBox(events, event, [&](int row, int base) {
        const int player = events.toInt(row, base + EV::KoPlayerNumber);
        const int partner = events.toInt(row, base + EV::KoPartnerNumber);
        // The member may stand on either side, and all rounds are searched, so an entry that has
        // advanced gives all its boxes and a change can reach each of them.
        if ((player == number && partner <= 0) || (partner == number && player <= 0))
            boxes.push_back({row, base});
    });
    return boxes;
}

std::vector<Item> koPairedEntries(const Table& events, int event, const NamesakeMarks& namesakes) {
    std::vector<Item> items;
    std::unordered_set<int> listed;
    forEachKoBox(events, event, [&](int row, int base) {
        const int player = events.toInt(row, base + EV::KoPlayerNumber);
        const int partner = events.toInt(row, base + EV::KoPartnerNumber);
        // The insert must stay last in the test. If it ran for lone boxes too, a box with player 5
        // alone would mark him as listed and hide a whole pair of his in a later box.
        if (player <= 0 || partner <= 0 || !listed.insert(player).second)
            return;
        items.push_back(
            {pairText(namesakes.withMark(events.text(row, base + EV::KoEntryName), player),
                      namesakes.withMark(events.text(row, base + EV::KoPartnerName), partner)),
             player, 0, false, partner});
    });
    return items;
}

// Names come from the players' records, not from the draw, and a number that is 0 or less or has
// no row is left out. The list can thus hold two, one or no items, so its position does not tell
// which member an item is.
std::vector<Item> koMembers(const Table& players, int player, int partner) {
    const PlayerIndex index(players);
    std::vector<Item> items;
    for (int number : {player, partner})
        if (const int row = number > 0 ? index.rowOf(number) : -1; row >= 0)
            items.push_back({nameAt(players, row), number});
    return withNamesakeMarks(players, std::move(items));
}

// ---------------------------------------------------------------------------
// Round robin

std::vector<Item> rrSinglesCandidates(const Table& players, const Table& events, int event) {
    // Gathered over all the event's sheets in use, so nobody already standing on another sheet is
    // offered.
    const std::unordered_set<int> inDraw = rrNumbersInDraw(events, event);
    std::vector<Item> items;
    for (int r = 0; r < players.rowCount(); ++r) {
        const int number = players.toInt(r, PD::PlayerNumber);
        if (Partners::isEntered(players, r, event) && !inDraw.contains(number))
            items.push_back({nameAt(players, r), number});
    }
    return withNamesakeMarks(players, std::move(items));
}

// Goes through the players entered in the event but not yet drawn, and makes one item for a pair
// or for a player without a partner. The item's number is that of the player whose row made it;
// for a lone woman in mixed doubles that is the name written second.
std::vector<Item> rrNewEntries(const Table& players, const Table& events, int event,
                               EntryKind kind) {
    const std::unordered_set<int> inDraw = rrNumbersInDraw(events, event);
    const PlayerIndex index(players);
    const int field = partnerFieldOf(kind);
    const NamesakeMarks namesakes(players);
    auto nameOf = [&](int row) {
        return namesakes.withMark(nameAt(players, row), players.toInt(row, PD::PlayerNumber));
    };
    std::vector<Item> items;
    // Holds both members of a listed pair. If 4 and 7 name each other and 4 comes first in the
    // table, the row of 4 lists the pair and the row of 7 is skipped.
    std::unordered_set<int> listed;
    for (int r = 0; r < players.rowCount(); ++r) {
        const int number = players.toInt(r, PD::PlayerNumber);
        if (!Partners::isEntered(players, r, event) || inDraw.contains(number) ||
            listed.contains(number))
            continue;
        int partner = players.toInt(r, field);
        const bool woman = players.holds(r, PD::PlayersSex, 1);
        // A partner not entered in this event partners the player elsewhere.
        if (const int partnerRow = partner > 0 ? index.rowOf(partner) : -1;
            partnerRow >= 0 && !Partners::isEntered(players, partnerRow, event))
            partner = 0;
        // Has to come before the mixed test below, which skips women: a woman without a partner
        // has no man's row to list her and would be lost.
        if (partner == 0) {
            items.push_back({kind == DrawRecords::Mixed && woman ? pairText(ToBeEntered, nameOf(r))
                                                                 : pairText(nameOf(r), ToBeEntered),
                             number});
            continue;
        }
        // A mixed pair is listed from the man's side.
        if (kind == DrawRecords::Mixed && woman)
            continue;
        const int partnerRow = index.rowOf(partner);
        // A partner who has no record or is already in the draw keeps the player off this list
        // altogether; he is not offered alone.
        if (partnerRow < 0 || inDraw.contains(partner))
            continue;
        listed.insert(number);
        listed.insert(partner);
        items.push_back({pairText(nameOf(r), nameOf(partnerRow)), number});
    }
    return items;
}

std::vector<Item> rrLoneEntries(const Table& events, int event, int sheet,
                                const NamesakeMarks& namesakes) {
    std::vector<Item> items;
    for (int p = 1; p <= Rows::RrPositions; ++p) {
        const int row = Rows::rrEntryRow(event, sheet, p);
        if (events.text(row, EV::RrPlayerName).isEmpty())
            continue;
        const int player = events.toInt(row, EV::RrPlayerNumber);
        const int partner = events.toInt(row, EV::RrPartnerNumber);
        // The two sides mark a gap differently: -1 in the player's number when the first member is
        // missing, 0 in the partner's number when the second is. With player -1 and partner 7 the
        // item gets number 7 and is flagged as lacking its first member.
        if (player == -1 && partner > 0)
            items.push_back(
                {pairText(MissingMemberText,
                          namesakes.withMark(events.text(row, EV::RrPartnerName), partner)),
                 partner, p, true});
        else if (partner == 0 && player > 0)
            items.push_back(
                {pairText(namesakes.withMark(events.text(row, EV::RrPlayerName), player),
                          MissingMemberText),
                 player, p});
    }
    return items;
}

std::vector<Item> rrPartnerCandidates(const Table& players, const Table& events, int event,
                                      EntryKind kind, int memberSex, int present) {
    const std::unordered_set<int> inDraw = rrNumbersInDraw(events, event);
    const std::unordered_set<int> paired = rrPairedNumbers(events, event);
    const int field = partnerFieldOf(kind);
    std::vector<Item> items;
    for (int r = 0; r < players.rowCount(); ++r) {
        const int number = players.toInt(r, PD::PlayerNumber);
        if (!Partners::isEntered(players, r, event))
            continue;
        // `memberSex` is the sex of the member already there, and players of that sex are dropped.
        // koPartnerCandidates works the other way round and takes the sex of the candidate wanted.
        if (kind == DrawRecords::Mixed && players.holds(r, PD::PlayersSex, memberSex))
            continue;
        if (fillsGap(players, r, field, present, inDraw, paired))
            items.push_back({nameAt(players, r), number});
    }
    return withNamesakeMarks(players, std::move(items));
}

std::optional<RrPlace> rrLonePlace(const Table& events, int event, int number) {
    // Gaps are stored as 0 or -1, so such a number would match the empty side of an entry rather
    // than a player.
    if (number <= 0)
        return std::nullopt;
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        if (!sheetInUse(events, event, sheet.number))
            continue;
        for (int p = 1; p <= Rows::RrPositions; ++p) {
            const int row = sheet.entryRow(p);
            if (events.text(row, EV::RrPlayerName).isEmpty())
                continue;
            const int player = events.toInt(row, EV::RrPlayerNumber);
            const int partner = events.toInt(row, EV::RrPartnerNumber);
            // The first place found ends the search, in the order of the sheets and then of the
            // positions.
            if ((player == number && partner <= 0) || (partner == number && player <= 0))
                return RrPlace{sheet.number, p};
        }
    }
    return std::nullopt;
}

std::vector<Item> rrEntries(const Table& events, int event, int sheet, bool pairs,
                            const NamesakeMarks& namesakes) {
    std::vector<Item> items;
    for (int p = 1; p <= Rows::RrPositions; ++p) {
        const int row = Rows::rrEntryRow(event, sheet, p);
        const int player = events.toInt(row, EV::RrPlayerNumber);
        const QString name = namesakes.withMark(events.text(row, EV::RrPlayerName), player);
        if (name.isEmpty())
            continue;
        // Entries with a gap are listed too. One lacking its first member carries -1 as its number
        // as well as the flag, so its number cannot be used to look up a player.
        items.push_back(
            {pairs ? pairText(name, namesakes.withMark(events.text(row, EV::RrPartnerName),
                                                       events.toInt(row, EV::RrPartnerNumber)))
                   : name,
             player, p, player == -1});
    }
    return items;
}

std::vector<Item> rrPairedEntries(const Table& events, int event, int sheet,
                                  const NamesakeMarks& namesakes) {
    std::vector<Item> items;
    for (int p = 1; p <= Rows::RrPositions; ++p) {
        const int row = Rows::rrEntryRow(event, sheet, p);
        const QString name = events.text(row, EV::RrPlayerName);
        const int player = events.toInt(row, EV::RrPlayerNumber);
        const int partner = events.toInt(row, EV::RrPartnerNumber);
        // The counterpart of rrLoneEntries: an entry with either gap value, -1 for the player or 0
        // for the partner, is left out. Both numbers go into the item, so either member can be
        // picked from it.
        if (!name.isEmpty() && partner != 0 && player != -1)
            items.push_back(
                {pairText(namesakes.withMark(name, player),
                          namesakes.withMark(events.text(row, EV::RrPartnerName), partner)),
                 player, p, false, partner});
    }
    return items;
}

// Gives two items, the first member and then the partner, even when one of them is missing and has
// no valid number. Names are those stored on the sheet, unlike koMembers, which reads the players'
// records.
std::vector<Item> rrMembers(const Table& events, int event, int sheet, int position,
                            const NamesakeMarks& namesakes) {
    const int row = Rows::rrEntryRow(event, sheet, position);
    const int player = events.toInt(row, EV::RrPlayerNumber);
    const int partner = events.toInt(row, EV::RrPartnerNumber);
    return {{namesakes.withMark(events.text(row, EV::RrPlayerName), player), player, position},
            {namesakes.withMark(events.text(row, EV::RrPartnerName), partner), partner, position}};
}

// One played match against any other position is enough. For position 3 the opponents tried are 1,
// 2, 4 and on up to RrPositions; its own position is no match and is skipped.
bool hasPlayed(const Table& events, int event, int sheet, int position) {
    for (int other = 1; other <= Rows::RrPositions; ++other) {
        if (other == position)
            continue;
        if (RrScores::played(events, event, sheet, position, other))
            return true;
    }
    return false;
}

bool sheetHasCall(const Table& events, const Table& players, int event, int sheet) {
    const RrEventStatus status = rrEventStatus(events, PlayerIndex(players), event);
    // Sheets are numbered from 1 but stored from 0, so sheet 2 is sheets[1]. The number is not
    // checked here and must be a sheet of the event. The status is worked out afresh for the whole
    // event at every call.
    for (const CellLook& m : status.sheets[static_cast<size_t>(sheet - 1)].matches)
        if (m.status == DrawStatus::Next || m.status == DrawStatus::Playing)
            return true;
    return false;
}

// Counts positions with a text in the player's name field, so an entry short of a member still
// counts as one.
int entriesOn(const Table& events, int event, int sheet) {
    int n = 0;
    for (int p = 1; p <= Rows::RrPositions; ++p)
        if (!events.text(Rows::rrEntryRow(event, sheet, p), EV::RrPlayerName).isEmpty())
            ++n;
    return n;
}

// Supplies the title and the three-line text and tests nothing; its wording fits the two states,
// next and playing, that sheetHasCall looks for.
Refusal sheetCalledRefusal() {
    const QString br = QStringLiteral("\r\n");
    return {QStringLiteral("Warning"),
            QStringLiteral("A match is sheduled next or is playing.") + br +
                QStringLiteral("You must first unshedule all matches to delete a player.") + br +
                QStringLiteral("Right Click on a match to unshedule a match.")};
}

} // namespace LateChanges
