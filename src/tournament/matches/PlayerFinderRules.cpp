/*
 * Decides which players the finder lists, in what order, and what it shows for the one chosen. A
 * pass over the player table tests a row's entry slots against the event grid and the category
 * boxes, then works out the time since the last match from the recorded times, and finally sorts
 * by that time. For a chosen player the entry slots are matched with the round-robin sheets, and
 * the places found are turned into two caption lines. Listing also writes to the player table,
 * where empty finished flags are filled in.
 */
#include "tournament/matches/PlayerFinderRules.h"

#include "platform/Cell.h"
#include "platform/Dates.h"
#include "platform/Table.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/matches/MatchHistory.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <algorithm>
#include <array>

namespace PlayerFinderRules {

namespace {

bool isEventNumber(int e) {
    return e >= 1 && e <= Rows::MaxEvents;
}

// The category of an event row, 0 to 4.
int eventType(const Table& entryFees, int event) {
    return EventCategories::categoryOf(entryFees, event);
}

// What the finder asks of an event's row of EntryFees (ticked in the grid,
// its type), read at its first question and kept for a pass over every
// player.
class EventRows {
public:
    // The table is held by reference and an event's answers are kept after the first question, so
    // an object must not outlive the table, and a later change of a tick is not seen by it.
    explicit EventRows(const Table& entryFees) : entryFees_(entryFees) {}

    bool tickedInGrid(int event) { return of(event).ticked; }
    int type(int event) { return of(event).type; }

private:
    struct Known {
        bool read = false;
        bool ticked = false;
        int type = -1;
    };
    const Known& of(int event) {
        // Events count from 1 and the array from 0. There is no range check here, so the caller
        // tests the number with isEventNumber first.
        Known& k = known_[static_cast<size_t>(event - 1)];
        if (!k.read) {
            k.ticked =
                Cell::same(entryFees_.value(Rows::eventRow(event), EF::EventIndSelected), -1);
            // A ticked event lists the player whatever its category, so its type is not looked up
            // and stays -1. The type is therefore of use only after tickedInGrid has answered
            // false.
            k.type = k.ticked ? -1 : eventType(entryFees_, event);
            k.read = true;
        }
        return k;
    }
    const Table& entryFees_;
    std::array<Known, Rows::MaxEvents> known_{};
};

bool isListedBy(Table& players, int row, EventRows& events, const Categories& categories) {
    const bool available = players.holds(row, PD::CheckedIn, 1) &&
                           players.holds(row, PD::PlayerStatus, StoredCodes::FreePlayerStatus);
    const int sex = players.toInt(row, PD::PlayersSex);
    for (int slot = 1; slot <= 6; ++slot) {
        const int event = players.toInt(row, Rows::enteredEventField(slot));
        if (event == 0)
            continue;
        // The flag is filled in before availability is looked at, so it is also stored for players
        // who are not checked in or not free. Slots after the one that gets the player listed are
        // not reached.
        const int finished = Rows::eventFinishedField(slot);
        if (players.isEmpty(row, finished))
            players.set(row, finished, 0);
        if (!players.holds(row, finished, 0))
            continue;
        // An event number out of range has to be passed over here, before it is used as an index
        // by the event rows.
        if (!available || !isEventNumber(event))
            continue;
        if (events.tickedInGrid(event))
            return true;
        const int type = events.type(event);
        // The test for a type of 0 or more comes first, since a negative type would index outside
        // the category boxes.
        if (type >= 0 && categories[static_cast<size_t>(type)] && categoryAdmits(type, sex))
            return true;
    }
    return false;
}
} // namespace

bool categoryAdmits(int category, int sex) {
    switch (category) {
    case 0:
    case 2:
        return sex == 0;
    case 1:
    case 3:
        return sex == 1;
    case 4:
        return true;
    default:
        return false;
    }
}

std::optional<QTime> lastMatchTime(const Table& players, int row, const QTime& now,
                                   QString* unreadable) {
    std::optional<QTime> latest;
    // Has a meaning only once a time has been found; until then the missing latest decides the
    // comparison.
    int least = 0;
    for (int slot = 1; slot <= MatchHistory::Slots; ++slot) {
        const QVariant& v = players.value(row, Rows::matchTimeField(slot));
        if (Cell::isEmpty(v))
            continue;
        const QTime t = Dates::parseTime(Cell::text(v));
        if (!t.isValid()) {
            // Only the first unreadable text is kept, and a text the caller already had in the
            // string is not overwritten either.
            if (unreadable && unreadable->isEmpty())
                *unreadable = Cell::text(v);
            continue;
        }
        const int since = minutesBetween(t, now);
        // Seen at 00:30, a time of 23:30 is 60 minutes back and one of 22:00 is 150, so 23:30 is
        // kept although neither is earlier in the day than now. With equal minutes the lower slot
        // stays.
        if (!latest || since < least) {
            latest = t;
            least = since;
        }
    }
    return latest;
}

int minutesBetween(const QTime& last, const QTime& now) {
    constexpr int day = 24 * 60;
    const int a = last.hour() * 60 + last.minute();
    const int b = now.hour() * 60 + now.minute();
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. From 23:30 to 00:30 that is 30 - 1410 = -1380, then 60. The result lies between
    // 0 and 1439; seconds are dropped, and a match more than a day ago counts as if within the
    // last day.
    return ((b - a) % day + day) % day;
}

QString timeText(const std::optional<int>& minutesSince) {
    if (!minutesSince)
        return QStringLiteral("Not Played");
    // Both parts are padded to two digits, so 135 minutes read "02--15".
    return QStringLiteral("%1--%2")
        .arg(*minutesSince / 60, 2, 10, QLatin1Char('0'))
        .arg(*minutesSince % 60, 2, 10, QLatin1Char('0'));
}

QString timeText(const Row& row) {
    return row.unreadableTime.isEmpty() ? timeText(row.minutesSince) : QString();
}

bool isListed(Table& players, int row, const Table& entryFees, const Categories& categories) {
    EventRows events(entryFees);
    return isListedBy(players, row, events, categories);
}

std::vector<Row> listedPlayers(Table& players, const Table& entryFees, const Categories& categories,
                               const QTime& now) {
    std::vector<Row> rows;
    // One object serves the whole pass, so an event's row is read once however many players have
    // entered it.
    EventRows events(entryFees);
    const NamesakeMarks namesakes(players);
    for (int r = 0; r < players.rowCount(); ++r) {
        if (!isListedBy(players, r, events, categories))
            continue;
        Row row;
        row.surname = players.text(r, PD::PlayersSurnameName);
        row.given = players.text(r, PD::PlayersChristianName);
        if (row.given.isEmpty())
            row.given = players.text(r, PD::PlayersInitial);
        row.number = players.toInt(r, PD::PlayerNumber);
        row.club = players.text(r, PD::ClubBelongsTo);
        row.mark = namesakes.markOf(row.number);
        const auto last = lastMatchTime(players, r, now, &row.unreadableTime);
        // A time that cannot be read may be the latest: the rest is not known.
        if (last && row.unreadableTime.isEmpty())
            row.minutesSince = minutesBetween(*last, now);
        rows.push_back(row);
    }
    // The players are read in name order; a stable sort keeps it among equals.
    auto weight = [](const Row& r) {
        // Known times weigh 0 to 1439, so -1 puts unreadable rows behind them and the 1440 of a
        // player without a match comes ahead of them.
        if (!r.unreadableTime.isEmpty())
            return -1;
        return r.minutesSince ? *r.minutesSince : 24 * 60;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return weight(a) > weight(b); });
    return rows;
}

int sheetHolding(const Table& events, int event, int player, bool asPartner) {
    // 0 is the number of no player and could match a position that holds nobody, so it is not
    // searched for.
    if (!isEventNumber(event) || player == 0)
        return 0;
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        if (events.isEmpty(sheet.firstRow(), EV::RrSheetUsed))
            continue;
        for (int position = 1; position <= Rows::RrPositions; ++position) {
            const int row = sheet.entryRow(position);
            if (Cell::same(events.value(row, EV::RrPlayerNumber), player) ||
                (asPartner && Cell::same(events.value(row, EV::RrPartnerNumber), player)))
                return sheet.number;
        }
    }
    return 0;
}

std::vector<EntryPlace> entryPlaces(const Table& players, int row, const Table& entryFees,
                                    const Table& events, const Categories& categories) {
    std::vector<EntryPlace> out;
    const int sex = players.toInt(row, PD::PlayersSex);
    const int number = players.toInt(row, PD::PlayerNumber);
    // The category is the outer loop, so places come grouped by category: with a mixed event in
    // slot 1 and a men's singles in slot 2, slot 2 comes first.
    for (int category = 0; category < 5; ++category) {
        if (!categories[static_cast<size_t>(category)] || !categoryAdmits(category, sex))
            continue;
        for (int slot = 1; slot <= 6; ++slot) {
            const int event = players.toInt(row, Rows::enteredEventField(slot));
            if (!isEventNumber(event) || eventType(entryFees, event) != category)
                continue;
            // Pairs are found by either member.
            out.push_back({slot, event, sheetHolding(events, event, number, category >= 2)});
        }
    }
    return out;
}

// Events 3 and 12 give "Events----3---12": a piece is five characters wide with one digit or two.
QString eventsCaption(const std::vector<EntryPlace>& places) {
    QString text = QStringLiteral("Events");
    for (const EntryPlace& p : places)
        text += (p.event < 10 ? QStringLiteral("----") : QStringLiteral("---")) +
                QString::number(p.event);
    return text;
}

// The blank after "Sheet" makes the word as long as "Events", and the pieces are five wide too, so
// a sheet stands under its event: sheet 2 and then none give "Sheet ----2----N".
QString sheetsCaption(const std::vector<EntryPlace>& places) {
    QString text = QStringLiteral("Sheet ");
    for (const EntryPlace& p : places)
        text +=
            QStringLiteral("----") + (p.sheet > 0 ? QString::number(p.sheet) : QStringLiteral("N"));
    return text;
}

} // namespace PlayerFinderRules
