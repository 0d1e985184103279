/*
 * Rewrites the match codes and player texts of the schedule tables after a draw has changed, and
 * works out who may still reach a knock-out match. Each follow-up builds a Change, a function over
 * one place's code and players, and one walk carries it through the shown table and the other
 * schedules. Changes that read players again take them from the events table while they run, so
 * the draws must be changed first and that table must outlive the Change. KnockoutReach stands
 * apart: it reads one draw when constructed and answers from its own boxes.
 */
#include "tournament/schedule/ScheduledMatches.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/schedule/GridImage.h"
#include "tournament/schedule/Placement.h"
#include "tournament/schedule/SavedSchedules.h"
#include "tournament/schedule/SelectionList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

#include <QStringList>
#include <algorithm>

namespace ScheduledMatches {

namespace {

using MatchCodes::MatchCode;

// Runs the change over one place of an image; sets what changed.
void changePlace(GridImage& image, int record, int codeField, int playersField,
                 const Change& change) {
    const QVariant& code = image.value(record, codeField);
    const QVariant& players = image.value(record, playersField);
    // A place with only one of its two fields filled still goes to the change.
    if (Cell::isEmpty(code) && Cell::isEmpty(players))
        return;
    // The change works on copies, so the stored values stay available for the comparison and only
    // a field that differs is set in the image.
    QVariant newCode = code, newPlayers = players;
    change(newCode, newPlayers);
    if (newCode != code)
        image.set(record, codeField, newCode);
    if (newPlayers != players)
        image.set(record, playersField, newPlayers);
}

// A change of the places whose code names a match that `picked` chooses:
// the code and the players it is given.
Change changeOf(const std::function<bool(const MatchCode&)>& picked,
                const std::function<void(MatchCode& code, QString& players)>& rewrite) {
    // Both functions are captured by value because the Change is run after this call has returned.
    // A code that does not parse is left as stored.
    return [picked, rewrite](QVariant& code, QVariant& players) {
        std::optional<MatchCode> c = MatchCodes::parse(Cell::text(code));
        if (!c || !picked(*c))
            return;
        QString text = Cell::text(players);
        rewrite(*c, text);
        // A knock-out match is always kept, whatever its players. A round-robin match needs both
        // positions above 0, so a rewrite has its place emptied by setting either one to 0.
        if (c->kind == MatchCode::Knockout || (c->first > 0 && c->second > 0)) {
            code = MatchCodes::text(*c);
            players = text;
        } else {
            // The match is gone, with its players.
            code = QStringLiteral("");
            players = QStringLiteral("");
        }
    };
}

} // namespace

void change(Table& sch, const Change& change) {
    // The manual grid's length is the distance to the list's title record, so its image stops just
    // short of the list.
    const struct {
        int first;
        int records;
    } grids[] = {{Rows::schAutoRow(0), Placement::LastRow + 1},
                 {Rows::schManualRow(0), SelectionList::TitleRecord - Rows::schManualRow(0)}};
    for (const auto& g : grids) {
        GridImage grid(sch, g.first, g.records);
        // Starting at 1 leaves out time slot 0 and court 0, which are not match places.
        for (int r = 1; r < grid.records(); ++r)
            for (int c = 1; c <= Placement::MaxCourts; ++c)
                changePlace(grid, r, Rows::schCourtField(c), Rows::schPlayersField(c), change);
        grid.write(sch);
    }
    GridImage list(sch, SelectionList::TitleRecord,
                   SelectionList::LastRecord - SelectionList::TitleRecord + 1);
    // A code in column j has its players at j + PlayersOffset in the same record; record 0 is the
    // title row.
    for (int r = 1; r < list.records(); ++r)
        for (int j = 0; j < SelectionList::Columns; ++j)
            changePlace(list, r, j, j + SelectionList::PlayersOffset, change);
    list.write(sch);
}

void changeEverySchedule(Session& s, const Change& change) {
    ScheduledMatches::change(s.schedule(), change);
    const Table& shown = s.schedule();
    QStringList others = SavedSchedules::list(s.db);
    others.prepend(QStringLiteral("sch"));
    for (const QString& name : others) {
        // The shown table was changed above. A second run would not be harmless: after the removal
        // of entry 2, position 5 becomes 4, and a repeat would make it 3.
        if (name.compare(s.scheduleTable, Qt::CaseInsensitive) == 0)
            continue;
        // The other schedules are opened with the key, columns and order of the shown one, so they
        // must share its layout.
        Table other(s.db, name, shown.key(), shown.columns(), shown.order());
        other.load();
        ScheduledMatches::change(other, change);
    }
}

// An event, sheet, position or match outside its range gives empty sides instead of a read from a
// wrong row.
MatchCodes::Players playersOf(const Table& events, const MatchCode& code) {
    if (code.event < 1 || code.event > Rows::MaxEvents)
        return {};
    const auto side = [&](int row, int playerField, int partnerField) {
        return MatchCodes::Side{events.toInt(row, playerField), events.toInt(row, partnerField)};
    };
    if (code.kind == MatchCode::RoundRobin) {
        const auto entry = [&](int position) {
            if (code.sheet < 1 || code.sheet > 8 || position < 1 || position > 8)
                return MatchCodes::Side{};
            return side(Rows::rrEntryRow(code.event, code.sheet, position), EV::RrPlayerNumber,
                        EV::RrPartnerNumber);
        };
        return {entry(code.first), entry(code.second)};
    }
    const std::optional<KoBracket::Match> m = KoBracket::match(code.round, code.match);
    if (!m)
        return {};
    // The round selects the group of columns and the line selects the row, so both boxes of a
    // match are read from the same columns.
    const int base = Rows::koGroupBase(m->code);
    const auto box = [&](int line) {
        return side(Rows::koLineRow(code.event, line), base + EV::KoPlayerNumber,
                    base + EV::KoPartnerNumber);
    };
    return {box(m->firstLine), box(m->secondLine)};
}

// Each change sees the code and players as the one before it left them, so the order of the list
// matters. Emptiness is tested once, before the first change runs.
void changeEverySchedule(Session& s, const std::vector<Change>& changes) {
    changeEverySchedule(s, [&changes](QVariant& code, QVariant& players) {
        for (const Change& change : changes)
            change(code, players);
    });
}

namespace {

size_t boxAt(int round, int line) {
    return static_cast<size_t>((round - 1) * KoBracket::Lines + line);
}

} // namespace

// Filling goes upwards because an empty box copies from the round before it. If the feeding boxes
// hold 5 and 9, the empty box gets both numbers, and an empty box one round later inherits them in
// turn. An event out of range leaves the boxes empty, so mayPlay then returns no one.
KnockoutReach::KnockoutReach(const Table& events, int event)
    : boxes_(static_cast<size_t>(KoBracket::FinalRound * KoBracket::Lines)) {
    if (event < 1 || event > Rows::MaxEvents)
        return;
    // Round after round from the round of 64: a box holding a player stands
    // for him (and his partner); an empty box for those who may still win
    // the match that feeds it. The draw's first round, and a bye's line
    // before it, hold no one.
    for (int round = 1; round <= KoBracket::FinalRound; ++round) {
        const int code = KoBracket::codeOf(round);
        const int base = Rows::koGroupBase(code);
        for (int line = 0; line < KoBracket::Lines; line += KoBracket::rowStep(code)) {
            std::vector<int>& box = boxes_[boxAt(round, line)];
            const int row = Rows::koLineRow(event, line);
            const int player = events.toInt(row, base + EV::KoPlayerNumber);
            if (player != 0) {
                // Any number but 0 settles the box, so its feeder is not followed. Only positive
                // numbers are kept, which leaves out a missing partner.
                for (int n : {player, events.toInt(row, base + EV::KoPartnerNumber)})
                    if (n > 0)
                        box.push_back(n);
                continue;
            }
            if (round == 1)
                continue;
            if (const std::optional<KoBracket::Match> feeder =
                    KoBracket::matchInto(KoBracket::boxIndex(code, line))) {
                for (int feederLine : {feeder->firstLine, feeder->secondLine}) {
                    const std::vector<int>& from = boxes_[boxAt(round - 1, feederLine)];
                    box.insert(box.end(), from.begin(), from.end());
                }
            }
        }
    }
}

// Gives the first side's players before the second's, without removing repeats; a round and number
// that name no match give an empty list.
std::vector<int> KnockoutReach::mayPlay(int round, int number) const {
    std::vector<int> out;
    const std::optional<KoBracket::Match> m = KoBracket::match(round, number);
    if (!m)
        return out;
    for (int line : {m->firstLine, m->secondLine}) {
        const std::vector<int>& box = boxes_[boxAt(round, line)];
        out.insert(out.end(), box.begin(), box.end());
    }
    return out;
}

namespace {

// Each match of a round-robin sheet whose entries have taken the positions
// `moved` gives them (0 for an entry gone: its matches are taken out) is
// named for those positions as the order of play of the sheet's size as it
// stands pairs them, played mark kept, with its players read again.
Change sheetFollowed(const Table& events, int event, int sheet, std::function<int(int)> moved) {
    // The sheet's size is read once, when the Change is built, while the players are read at each
    // match. Building it before the draw has changed would pair by the old size.
    const int entries = events.toInt(Rows::rrSheetRow(event, sheet), EV::RrSheetEntries);
    const Table* draws = &events;
    return changeOf(
        [event, sheet](const MatchCode& c) {
            return c.kind == MatchCode::RoundRobin && c.event == event && c.sheet == sheet;
        },
        [draws, entries, moved](MatchCode& c, QString& players) {
            c.first = moved(c.first);
            c.second = moved(c.second);
            // Leaving with a 0 position makes changeOf empty the place.
            if (c.first == 0 || c.second == 0)
                return;
            // The pair as the order of play of the sheet's size names it.
            if (const int k = RrMatchOrder::matchNumber(entries, c.first, c.second)) {
                const RrMatchOrder::Match m = RrMatchOrder::match(entries, k);
                c.first = m.first;
                c.second = m.second;
            }
            players = MatchCodes::playersText(playersOf(*draws, c));
        });
}

} // namespace

// With entry 2 removed, position 1 stays, 2 becomes 0 and 3 becomes 2, so 1v3 turns into the pair
// 1 and 2 while 2v3 is taken out.
Change removedEntry(const Table& events, int event, int sheet, int removed) {
    return sheetFollowed(events, event, sheet, [removed](int p) {
        return p < removed ? p : p > removed ? p - 1 : 0;
    });
}

// Positions map to themselves here; what may change is which of the two is named first, and the
// players' order with it.
Change addedEntry(const Table& events, int event, int sheet) {
    return sheetFollowed(events, event, sheet, [](int p) { return p; });
}

// The event numbers are copied into the Change, so the caller's list may go away, but the events
// table is held by pointer.
Change playersReadAgain(const Table& events, const std::vector<int>& changed) {
    const Table* draws = &events;
    return changeOf(
        [changed](const MatchCode& c) {
            return std::find(changed.begin(), changed.end(), c.event) != changed.end();
        },
        [draws](MatchCode& c, QString& players) {
            players = MatchCodes::playersText(playersOf(*draws, c));
        });
}

// Empties the place directly because changeOf would keep a knock-out code. It reads no draws, so
// it does not depend on when the new draw is made.
Change eventTakenOut(int event) {
    return [event](QVariant& code, QVariant& players) {
        const std::optional<MatchCode> c = MatchCodes::parse(Cell::text(code));
        if (!c || c->event != event)
            return;
        code = QStringLiteral("");
        players = QStringLiteral("");
    };
}

// The sheet must already be without the entry, while `removed` is the position it held before.
void followRemovedEntry(Session& s, int event, int sheet, int removed) {
    changeEverySchedule(s, removedEntry(s.events(), event, sheet, removed));
}

void followAddedEntry(Session& s, int event, int sheet) {
    changeEverySchedule(s, addedEntry(s.events(), event, sheet));
}

void readPlayersAgain(Session& s, const std::vector<int>& changed) {
    changeEverySchedule(s, playersReadAgain(s.events(), changed));
}

void takeOutEvent(Session& s, int event) {
    changeEverySchedule(s, eventTakenOut(event));
}

} // namespace ScheduledMatches
