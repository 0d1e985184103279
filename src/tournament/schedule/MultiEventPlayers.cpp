/*
 * Finds the players still in at least two of the selected events and gives each such event or
 * sheet an order number. list() goes through the players table once, writes codes ending in "00",
 * drops players with fewer than two, and hands the rows to number(), which fills in the order
 * numbers in place. The small readers at the end take a code apart by character position, so the
 * nine-character form built in list() and the positions they read must change together.
 */
#include "tournament/schedule/MultiEventPlayers.h"

#include "platform/Cell.h"
#include "platform/Table.h"
#include "tournament/entries/EventEntries.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <algorithm>
#include <set>

namespace MultiEventPlayers {

namespace {

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString nameOf(const Table& players, int row) {
    QString given = players.text(row, PD::PlayersChristianName);
    if (given.isEmpty())
        given = players.text(row, PD::PlayersInitial);
    return given + QStringLiteral("  ") + players.text(row, PD::PlayersSurnameName);
}

// The sheet in use of a round-robin event on which the player stands; 0
// when none.
int sheetOfPlayer(const Table& events, int event, int number) {
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        if (!Cell::same(events.value(sheet.firstRow(), EV::RrSheetUsed), 1))
            continue;
        for (int p = 1; p <= Rows::RrPositions; ++p) {
            const int row = sheet.entryRow(p);
            if (events.toInt(row, EV::RrPlayerNumber) == number ||
                events.toInt(row, EV::RrPartnerNumber) == number)
                return sheet.number;
        }
    }
    return 0;
}

bool rowHasOrder(const Row& row, int k) {
    for (const QString& c : row.codes)
        if (!c.isEmpty() && orderOf(c) == k)
            return true;
    return false;
}

// The event text is the seven characters from eventCode(), closing dash included, so it fits one
// event and sheet only.
bool rowHasEvent(const Row& row, const QString& event) {
    for (const QString& c : row.codes)
        if (c.startsWith(event))
            return true;
    return false;
}

} // namespace

QString eventCode(const QString& code) {
    return code.left(7);
}

int orderOf(const QString& code) {
    return code.right(2).toInt();
}

int eventOf(const QString& code) {
    return code.mid(2, 2).toInt();
}

int sheetOf(const QString& code) {
    return code.mid(5, 1).toInt();
}

bool isKnockout(const QString& code) {
    return code.startsWith(QLatin1Char('K'));
}

// Six characters reach up to the sheet and leave out the order number, so "R-12-3-00" and
// "R-12-3-02" agree. Two empty codes do not count as the same event.
bool sameEvent(const QString& a, const QString& b) {
    return !a.isEmpty() && a.left(6) == b.left(6);
}

Listing list(const Table& players, const Table& entryFees, const Table& events, int eventCount,
             const std::array<bool, 61>& selected, const SchedulingList::EventTable& eventTable) {
    Listing out;
    const int last = std::clamp(eventCount, 0, Rows::MaxEvents);
    const NamesakeMarks namesakes(players);
    for (int r = 0; r < players.rowCount(); ++r) {
        Row row;
        int count = 0;
        const int number = players.toInt(r, PD::PlayerNumber);
        // One code per event the player is still in, however many of his
        // slots, or rows of the table, name it.
        const auto open = EventEntries::openEvents(players, r);
        std::array<bool, Rows::MaxEvents + 1> coded{};
        // Here i is a row of the event table and v the event in that row; `selected` goes by the
        // row, `coded` by the event. The loop also stops at six codes, the size of Row::codes, so
        // later events are left out for that player.
        for (int i = 0; i < last && count < Codes; ++i) {
            const int v = eventTable[static_cast<size_t>(i)][SchedulingList::EventColumn];
            if (!selected[static_cast<size_t>(i)] || v < 1 || v > Rows::MaxEvents ||
                coded[static_cast<size_t>(v)] ||
                std::find(open.begin(), open.end(), v) == open.end())
                continue;
            coded[static_cast<size_t>(v)] = true;
            QString code;
            if (TournamentSettings(entryFees).eventIsKnockout(v)) {
                code = QStringLiteral("K-") + twoDigits(v) + QStringLiteral("-0");
            } else {
                const int sheet = sheetOfPlayer(events, v, number);
                // No sheet in use holds the player, so the event gives no code and does not count
                // towards the two he needs.
                if (sheet == 0)
                    continue;
                code =
                    QStringLiteral("R-") + twoDigits(v) + QLatin1Char('-') + QString::number(sheet);
            }
            row.codes[static_cast<size_t>(count++)] = code + QStringLiteral("-00");
        }
        // A player with a single code cannot clash with himself, so he is not listed and has no
        // say in the numbering.
        if (count >= 2) {
            row.name = namesakes.withMark(nameOf(players, r), number);
            row.number = number;
            out.rows.push_back(std::move(row));
        }
    }
    out.maxOrder = number(out.rows);
    return out;
}

// Goes greedily from the top row down: each unnumbered code takes the lowest number that is free
// in its own row and in the lower rows sharing the event, and that number is copied to those rows
// at once. Example with rows (K-05-0, R-12-3), (R-12-3, K-07-0), (K-05-0, K-07-0): the first row
// gets 1 and 2. For K-07-0 in the second row, 1 is held by K-05-0 in the third row and 2 by R-12-3
// in its own, so it gets 3.
int number(std::vector<Row>& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        // Starts with the numbers copied down from the rows above, which this row's other codes
        // must avoid.
        std::set<int> used;
        for (const QString& c : rows[r].codes)
            if (!c.isEmpty() && orderOf(c) != 0)
                used.insert(orderOf(c));
        for (QString& cell : rows[r].codes) {
            if (cell.isEmpty() || !cell.endsWith(QStringLiteral("00")))
                continue;
            const QString event = eventCode(cell);
            int k = 1;
            bool gaveUp = false;
            for (;;) {
                while (used.count(k)) {
                    if (++k > 9) {
                        // When the search passes 9 in this way the code keeps its "00", and
                        // number() goes on with the next one.
                        gaveUp = true;
                        break;
                    }
                }
                if (gaveUp)
                    break;
                bool taken = false;
                // A lower row with this event would receive k as well, so k is unusable if that
                // row already has it on another code.
                for (size_t below = r + 1; below < rows.size() && !taken; ++below)
                    taken = rowHasEvent(rows[below], event) && rowHasOrder(rows[below], k);
                if (taken) {
                    used.insert(k);
                    ++k;
                    continue;
                }
                const QString numbered = event + twoDigits(k);
                cell = numbered;
                // Every lower row with the event must carry the same number before its own turn
                // comes, since its `used` set is built from it.
                for (size_t below = r + 1; below < rows.size(); ++below)
                    for (QString& c : rows[below].codes)
                        if (c.startsWith(event))
                            c = numbered;
                used.insert(k);
                break;
            }
        }
    }
    int highest = 0;
    for (const Row& row : rows)
        for (const QString& c : row.codes)
            if (!c.isEmpty())
                highest = std::max(highest, orderOf(c));
    return highest;
}

std::vector<std::pair<int, int>> eventsAndSheets(const std::vector<Row>& rows) {
    std::vector<std::pair<int, int>> out;
    for (const Row& row : rows)
        for (const QString& c : row.codes) {
            if (c.isEmpty())
                continue;
            const std::pair<int, int> which{eventOf(c), isKnockout(c) ? 0 : sheetOf(c)};
            // A linear search instead of a set keeps the order in which the rows first name each
            // event.
            if (std::find(out.begin(), out.end(), which) == out.end())
                out.push_back(which);
        }
    return out;
}

} // namespace MultiEventPlayers
