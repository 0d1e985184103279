#include "tournament/reports/PlayerMatchesReport.h"

#include "platform/Rounding.h"
#include "platform/Table.h"
#include "tournament/draws/RrScores.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/TournamentSettings.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

namespace PlayerMatchesReport {

namespace {

struct Counts {
    int played = 0;
    int toPlay = 0;
    bool listed = false;
    // The match's share of each count, summed: 0.5 in singles, 0.25 in doubles.
    double playedShare = 0;
    double toPlayShare = 0;
};

constexpr int Slots = Rows::EventSlots;
// The knock-out round groups from the round of 64 (0) to the champion (6).
constexpr int KoGroups = KoBracket::ChampionRound;

int koNumberField(int group) {
    return Rows::koGroupBase(KoBracket::codeOf(group + 1)) + EV::KoPlayerNumber;
}

// Where each player number stands in the draws of one event, read once for
// the whole report.
struct EventDraw {
    bool knockout = false;
    // Round robin: the matches of each place the number holds, as player
    // or as partner, played and still to play.
    struct RrPlaces {
        int played = 0;
        int toPlay = 0;
    };
    std::unordered_map<int, RrPlaces> rr;
    // Knock-out: the first round group that holds the number and on how
    // many lines it stands, that group's included.
    struct KoPlaces {
        int firstGroup = 0;
        int lines = 0;
    };
    std::unordered_map<int, KoPlaces> ko;
};

EventDraw readRoundRobin(const Table& events, int event) {
    EventDraw d;
    for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(event)) {
        const int top = sheet.firstRow();
        if (events.isEmpty(top, EV::RrSheetUsed))
            continue;
        const int entries = std::clamp(events.toInt(top, EV::RrSheetEntries), 0, Rows::RrPositions);
        for (int r = 1; r <= Rows::RrPositions; ++r) {
            const int row = sheet.entryRow(r);
            int played = 0;
            int toPlay = 0;
            for (int j = 1; j <= entries; ++j)
                if (j != r)
                    ++(RrScores::played(events, event, sheet.number, r, j) ? played : toPlay);
            // As player and again as partner, should the number stand in both.
            for (int field : {EV::RrPlayerNumber, EV::RrPartnerNumber}) {
                const int number = events.toInt(row, field);
                if (number <= 0)
                    continue;
                EventDraw::RrPlaces& p = d.rr[number];
                p.played += played;
                p.toPlay += toPlay;
            }
        }
    }
    return d;
}

EventDraw readKnockout(const Table& events, int event) {
    EventDraw d;
    d.knockout = true;
    for (int g = 0; g < KoGroups; ++g) {
        const int field = koNumberField(g);
        const int step = KoBracket::rowStep(KoBracket::codeOf(g + 1));
        for (int line = 0; line < KoBracket::Lines; line += step) {
            const int row = Rows::koLineRow(event, line);
            const int player = events.toInt(row, field);
            const int partner = events.toInt(row, field + EV::KoPartnerNumber - EV::KoPlayerNumber);
            auto record = [&](int number) {
                auto it = d.ko.try_emplace(number, EventDraw::KoPlaces{g, 0}).first;
                ++it->second.lines;
            };
            if (player > 0)
                record(player);
            if (partner > 0 && partner != player)
                record(partner);
        }
    }
    return d;
}

void add(Counts& c, int played, int toPlay, double share) {
    c.played += played;
    c.toPlay += toPlay;
    c.playedShare += played * share;
    c.toPlayShare += toPlay * share;
}

// The draws of the events of the ticked types, read when first needed.
class Draws {
public:
    Draws(const Table& entryFees, const Table& events, int eventCount,
          const TimesChoices::Ticks& types)
        : entryFees_(entryFees), events_(events),
          eventCount_(std::min(eventCount, Rows::MaxEvents)), types_(types) {}

    // The event's draw; null when the event is no event of a ticked type.
    const EventDraw* of(int event) {
        if (event < 1 || event > eventCount_)
            return nullptr;
        auto& slot = draws_[static_cast<size_t>(event - 1)];
        if (!slot) {
            if (!TimesChoices::typeTicked(types_, entryFees_, event))
                return nullptr;
            slot = std::make_unique<EventDraw>(TournamentSettings(entryFees_).eventIsKnockout(event)
                                                   ? readKnockout(events_, event)
                                                   : readRoundRobin(events_, event));
        }
        return slot.get();
    }
    double share(int event) const {
        return TimesChoices::typeBox(entryFees_, event) == 0 ? 0.5 : 0.25;
    }

private:
    const Table& entryFees_;
    const Table& events_;
    int eventCount_;
    TimesChoices::Ticks types_;
    std::array<std::unique_ptr<EventDraw>, Rows::MaxEvents> draws_;
};

Counts countPlayer(const Table& players, int row, Draws& draws) {
    Counts c;
    const int number = players.toInt(row, PD::PlayerNumber);
    if (number <= 0)
        return c;
    for (int k = 1; k <= Slots; ++k) {
        const int event = players.toInt(row, Rows::enteredEventField(k));
        const EventDraw* d = draws.of(event);
        if (!d)
            continue;
        const double share = draws.share(event);
        if (!d->knockout) {
            if (auto it = d->rr.find(number); it != d->rr.end()) {
                c.listed = true;
                add(c, it->second.played, it->second.toPlay, share);
            }
            continue;
        }
        // From the first round that holds the player every later line is a
        // match won; the player out of the event lost one more and has none
        // left, any other plays every round up to the final.
        int left = 0;
        if (auto it = d->ko.find(number); it != d->ko.end()) {
            c.listed = true;
            left = (KoGroups - 1) - it->second.firstGroup - (it->second.lines - 1);
            add(c, it->second.lines - 1, 0, share);
        }
        for (int slot = 1; slot <= Slots; ++slot)
            if (players.holds(row, Rows::enteredEventField(slot), event) &&
                players.holds(row, Rows::eventFinishedField(slot), 1)) {
                left = 0;
                add(c, 1, 0, share);
            }
        add(c, 0, left, share);
    }
    return c;
}

} // namespace

ListContent build(const Table& players, const Table& entryFees, const Table& events, int eventCount,
                  const TimesChoices::Ticks& types, int sex) {
    ListContent list;
    list.format = QStringLiteral("+<3.5cm|+<3.5cm|+^3.0cm|+^3.0cm");
    list.headings = {QStringLiteral("Surname"), QStringLiteral("Given Name"),
                     QStringLiteral("Played Matches"), QStringLiteral("Matches to Play")};
    Draws draws(entryFees, events, eventCount, types);
    double played = 0;
    double toPlay = 0;
    const NamesakeMarks namesakes(players);
    for (int r = 0; r < players.rowCount(); ++r) {
        if (!TimesChoices::ofSex(players, r, sex))
            continue;
        const Counts c = countPlayer(players, r, draws);
        // Every match counted adds to the totals, the player listed or not.
        played += c.playedShare;
        toPlay += c.toPlayShare;
        if (!c.listed)
            continue;
        list.rows.push_back({players.text(r, PD::PlayersSurnameName),
                             namesakes.cellWithMark(players.text(r, PD::PlayersChristianName),
                                                    players.toInt(r, PD::PlayerNumber)),
                             QString::number(c.played), QString::number(c.toPlay)});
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
