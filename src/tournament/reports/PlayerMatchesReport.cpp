#include "tournament/reports/PlayerMatchesReport.h"

#include "platform/Rounding.h"
#include "platform/Table.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <algorithm>

namespace PlayerMatchesReport {

namespace {

constexpr int Slots = 6;
constexpr int Sheets = 8;
constexpr int Positions = 8;
// The knock-out round groups from the round of 64 (0) to the champion (6).
constexpr int KoGroups = 7;

int koNumberField(int group) {
    return 29 + 6 * group + EV::KoPlayerNumber;
}

void add(Counts& c, bool played, double share) {
    if (played) {
        ++c.played;
        c.playedShare += share;
    } else {
        ++c.toPlay;
        c.toPlayShare += share;
    }
}

void countRoundRobin(Counts& c, const Table& events, int event, int number, double share) {
    for (int s = 1; s <= Sheets; ++s) {
        const int top = Rows::rrSheetRow(event, s);
        if (events.isEmpty(top, EV::RrSheetUsed))
            continue;
        const int entries = std::clamp(events.toInt(top, EV::RrSheetEntries), 0, Positions);
        for (int r = 1; r <= Positions; ++r) {
            const int row = Rows::rrEntryRow(event, s, r);
            // As player and again as partner, should the number stand in both.
            for (int field : {EV::RrPlayerNumber, EV::RrPartnerNumber}) {
                if (!events.holds(row, field, number))
                    continue;
                c.listed = true;
                for (int j = 1; j <= entries; ++j)
                    if (j != r)
                        add(c, !events.isEmpty(row, Rows::rrGamesField(j)), share);
            }
        }
    }
}

void countKnockout(Counts& c, const Table& players, int playerRow, const Table& events, int event,
                   int number, double share) {
    int left = 0;
    bool seen = false;
    for (int g = 0; g < KoGroups; ++g) {
        const int field = koNumberField(g);
        const int step = 1 << g;
        for (int line = 0; line < 64; line += step) {
            const int row = Rows::koLineRow(event, line);
            if (!events.holds(row, field, number) &&
                !events.holds(row, field + EV::KoPartnerNumber - EV::KoPlayerNumber, number))
                continue;
            if (!seen) {
                seen = true;
                c.listed = true;
                left = (KoGroups - 1) - g;
            } else {
                add(c, true, share);
                --left;
            }
        }
    }
    for (int k = 1; k <= Slots; ++k)
        if (players.holds(playerRow, Rows::enteredEventField(k), event) &&
            players.holds(playerRow, Rows::eventFinishedField(k), 1)) {
            left = 0;
            add(c, true, share);
        }
    c.toPlay += left;
    c.toPlayShare += left * share;
}

} // namespace

Counts countPlayer(const Table& players, int row, const Table& entryFees, const Table& events,
                   int eventCount, const TimesChoices::Ticks& types) {
    Counts c;
    const int number = players.toInt(row, PD::PlayerNumber);
    if (number <= 0)
        return c;
    for (int k = 1; k <= Slots; ++k) {
        const int event = players.toInt(row, Rows::enteredEventField(k));
        if (event < 1 || event > eventCount || event > Rows::MaxEvents)
            continue;
        const QVariant& type = entryFees.value(Rows::eventRow(event), EF::EventType);
        if (!TimesChoices::typeTicked(types, type))
            continue;
        const double share = TimesChoices::typeBox(type) == 0 ? 0.5 : 0.25;
        if (entryFees.holds(Rows::eventRow(event), EF::EventKoRr, 0))
            countRoundRobin(c, events, event, number, share);
        else
            countKnockout(c, players, row, events, event, number, share);
    }
    return c;
}

ListContent build(const Table& players, const Table& entryFees, const Table& events, int eventCount,
                  const TimesChoices::Ticks& types, int sex) {
    ListContent list;
    list.format = QStringLiteral("+<3.5cm|+<3.5cm|+^3.0cm|+^3.0cm");
    list.headings = {QStringLiteral("Surname"), QStringLiteral("Given Name"),
                     QStringLiteral("Played Matches"), QStringLiteral("Matches to Play")};
    double played = 0;
    double toPlay = 0;
    for (int r = 0; r < players.rowCount(); ++r) {
        if (!TimesChoices::ofSex(players, r, sex))
            continue;
        const Counts c = countPlayer(players, r, entryFees, events, eventCount, types);
        // Every match counted adds to the totals, the player listed or not.
        played += c.playedShare;
        toPlay += c.toPlayShare;
        if (!c.listed)
            continue;
        list.rows.push_back({players.text(r, PD::PlayersSurnameName),
                             players.text(r, PD::PlayersChristianName), QString::number(c.played),
                             QString::number(c.toPlay)});
    }
    const QString types_ = TimesChoices::matchTypesText(types);
    auto whole = [](double v) { return QString::number(Rounding::halfEven(v), 'f', 0); };
    list.closingLines = {
        QString(),
        QStringLiteral("Total Matches Played for ") + types_ + QStringLiteral(" =  ") +
            whole(played),
        QStringLiteral("Total Matches to Play for ") + types_ + QStringLiteral(" = ") +
            whole(toPlay) + QStringLiteral("     (Excluding Round Robin Finals)"),
        QString(),
        QStringLiteral("If the event is knockout the number of matches to play includes all"),
        QStringLiteral("  matches including the final for all players in the event."),
        QString(),
        QStringLiteral("Total Number of Players for ") + types_ + QStringLiteral(" = ") +
            QString::number(list.rows.size())};
    return list;
}

} // namespace PlayerMatchesReport
