#include "tournament/schedule/ScheduleCompile.h"

#include "tournament/schedule/ClashCheck.h"
#include "tournament/schedule/GridImage.h"
#include "tournament/schedule/ManualGrid.h"
#include "tournament/schedule/Placement.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/store/ClockText.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Session.h"

#include <algorithm>
#include <map>

namespace ScheduleCompile {

namespace {

using namespace ScheduleSettings;

constexpr int FiguresRecord = 5;
constexpr int DaysFigure = 17;
constexpr int FinishFigure = 18;
constexpr int TimePerCourtFigure = 19;

class Compiler {
public:
    Compiler(Session& session, const Settings& settings)
        : session_(session), settings_(settings),
          image_(session.schedule(), Rows::schAutoRow(0), Placement::LastRow + 1) {
        out_.lastFilledRow = settings.lastFilledRow;
    }

    // One placement pass: the grid sized (emptied on the first pass), the
    // list placed from the start row, the set-up recorded, the grid grown.
    void pass(const SchedulingList::List& list, int startRow, int gapRr, int gapKo) {
        const bool keep = !first_;
        first_ = false;
        GridSizing::Inputs in = settings_.sizing;
        in.list = list;
        const Table& events = session_.events();
        const GridSizing::Sizing sizing = GridSizing::size(events, in);
        image_.set(GridCourtsRecord, SC::GridCourts, sizing.courts);
        image_.set(GridRowsRecord, SC::GridRows, sizing.rows);
        image_.set(ExtraSlotsRecord, SC::ExtraSlots, 0);
        if (sizing.extra) {
            tell(QStringLiteral("Extra Added"),
                 QStringLiteral("Extra match time slots have been added to allow for matches to be "
                                "played\ndue to the number of courts available and allowing for "
                                "rest periods for players.\nThe number of days and finish times "
                                "have changed"));
            image_.set(ScheduleDaysRecord, SC::ScheduleDays, sizing.days);
            image_.set(ScheduleFinishRecord, SC::ScheduleFinish, sizing.finish);
            image_.set(ExtraSlotsRecord, SC::ExtraSlots, 1);
        }
        if (sizing.rows == 0 || sizing.courts == 0)
            tell(QStringLiteral("No Matches"), QStringLiteral("There are no matches to schedule"));
        image_.writeHeading();
        if (keep)
            image_.clearRowMarks();
        else
            image_.emptySlots();
        image_.label(labels(in, sizing.rows));
        out_.days = sizing.days;
        out_.lastFinish = sizing.lastSlotStart;
        out_.extraSlots = sizing.extra;
        advance(in.eventCount);

        Placement::Snapshot snap;
        snap.list = list;
        snap.eventCount = in.eventCount;
        snap.events = &events;
        snap.courts = sizing.courts;
        snap.rows = sizing.rows;
        snap.startRow = startRow;
        snap.gapRr = gapRr;
        snap.gapKo = gapKo;
        snap.oneCourt = settings_.oneCourt;
        snap.oneSheetPerCourt = settings_.oneSheetPerCourt;
        snap.taken = taken_;
        snap.known = known_;
        const Placement::Result result = Placement::place(snap);
        for (const Placement::PlacedMatch& m : result.placed) {
            image_.set(m.row, Rows::schCourtField(m.court), MatchCodes::text(m.code));
            image_.set(m.row, Rows::schPlayersField(m.court), MatchCodes::playersText(m.players));
            taken_.take(m.row, m.court);
            known_.add(m.row, m.players);
            lowestMatch_ = std::max(lowestMatch_, m.row);
        }
        out_.placed += static_cast<int>(result.placed.size());
        out_.leftOver.insert(out_.leftOver.end(), result.leftOver.begin(), result.leftOver.end());
        for (const Notice& n : result.notices)
            tell(n.title, n.text);
        advance(in.eventCount);

        recordSetUp(sizing, in.timePerCourt);

        int rows = sizing.rows;
        if (result.grew) {
            rows = result.gridRows;
            image_.set(GridRowsRecord, SC::GridRows, rows);
            const GridSizing::Sizing grown = GridSizing::grown(in, rows);
            image_.label(labels(in, rows));
            image_.set(ExtraSlotsRecord, SC::ExtraSlots, 0);
            out_.days = grown.days;
            out_.lastFinish = grown.lastSlotStart;
            out_.extraSlots = false;
            grew_ = true;
        }
        for (int r = 1; r <= rows && r < image_.records(); ++r)
            if (!image_.isEmpty(r, Rows::schCourtField(1)))
                out_.lastFilledRow = r;
    }

    // The lowest time slot holding a match on any court; 0 when none does.
    int lowestMatch() const { return lowestMatch_; }

    Outcome finish() {
        Table& sch = session_.schedule();
        image_.write(sch);
        if (grew_ && !ManualGrid::holdsMatches(sch)) {
            const GridSizing::Inputs& in = settings_.sizing;
            ManualGrid::setUp(sch, gridSizes(sch).manualRows, in.dayStart, in.dayFinish,
                              in.averageMinutes);
            out_.manualSetUp = true;
        }
        if (!out_.leftOver.empty())
            tell(leftOverNotice(out_.leftOver));
        const GridSizes sizes = gridSizes(sch);
        out_.playersPlacedTwice = ClashCheck::playersPlacedTwice(
            GridCells(sch, Rows::schAutoRow(0), sizes.autoRows, sizes.courts));
        if (out_.playersPlacedTwice > 0)
            tell(playersPlacedTwiceNotice(out_.playersPlacedTwice, settings_.separateMulti));
        return std::move(out_);
    }

private:
    static std::vector<QString> labels(const GridSizing::Inputs& in, int rows) {
        return ClockText::slotLabels(rows, in.dayStart, in.dayFinish, in.averageMinutes);
    }

    void tell(const QString& title, const QString& text) { tell(Notice{title, text}); }
    void tell(const Notice& n) {
        for (const Notice& told : out_.notices)
            if (told.title == n.title && told.text == n.text)
                return;
        out_.notices.push_back(n);
    }

    void advance(int rows) {
        progress_ += std::max(rows, 0);
        if (settings_.progress)
            settings_.progress(progress_);
    }

    void recordSetUp(const GridSizing::Sizing& sizing, int timePerCourt) {
        for (int k = 0; k < 5; ++k)
            image_.set(k, SC::CompiledTypes, settings_.categories[static_cast<size_t>(k)]);
        for (int k = 0; k < static_cast<int>(settings_.figures.size()); ++k)
            image_.set(FiguresRecord + k, SC::CompiledFigures,
                       settings_.figures[static_cast<size_t>(k)]);
        image_.set(DaysFigure, SC::CompiledFigures, sizing.days);
        image_.set(FinishFigure, SC::CompiledFigures, sizing.lastSlotStart);
        image_.set(TimePerCourtFigure, SC::CompiledFigures, timePerCourt);
    }

    Session& session_;
    const Settings& settings_;
    GridImage image_;
    // What the grid holds: the first pass empties it, and every pass adds
    // the matches it placed.
    Placement::Cells taken_;
    SlotPlayers known_;
    int lowestMatch_ = 0;
    Outcome out_;
    bool first_ = true;
    bool grew_ = false;
    int progress_ = 0;
};

} // namespace

Outcome compile(Session& session, const Settings& settings) {
    Compiler c(session, settings);
    c.pass(settings.sizing.list, 1, settings.gapRr, settings.gapKo);
    return c.finish();
}

Outcome compileInBands(Session& session, const Settings& settings, const CompileBands::Plan& plan) {
    Compiler c(session, settings);
    const int bandGapRr = settings.bandGapsOfOne ? 1 : settings.gapRr;
    const int bandGapKo = settings.bandGapsOfOne ? 1 : settings.gapKo;
    // Each band begins two slots below the lowest match of the bands
    // before, on whichever court it stands, leaving one slot free: no band
    // shares a slot with another.
    int startRow = 1;
    for (const CompileBands::Band& band : plan.bands) {
        for (const SchedulingList::List& list : band.passes)
            c.pass(list, startRow, bandGapRr, bandGapKo);
        if (c.lowestMatch() > 0)
            startRow = c.lowestMatch() + 2;
    }
    c.pass(plan.rest, 1, settings.gapRr, settings.gapKo);
    return c.finish();
}

Notice leftOverNotice(const std::vector<MatchCodes::MatchCode>& leftOver) {
    std::map<int, QStringList> byEvent;
    for (const MatchCodes::MatchCode& code : leftOver)
        byEvent[code.event] << MatchCodes::text(code);
    // An item, "Event 10: 112", is glued by blanks a line never breaks at:
    // the box wraps its long lines between the items, never inside one.
    const QChar glue(0x00A0);
    auto eventName = [glue](int event) {
        return QStringLiteral("Event") + glue +
               QStringLiteral("%1").arg(event, 2, 10, QLatin1Char('0'));
    };
    const QString colon = QStringLiteral(":") + glue;
    // The box tells how many of each event, a few events a line, and keeps
    // the codes for its details, where a list of any length scrolls.
    QString text =
        QStringLiteral("These matches found no free court and time slot in the "
                       "schedule and have not been placed: %1 %2 of %3 %4.")
            .arg(leftOver.size())
            .arg(leftOver.size() == 1 ? QStringLiteral("match") : QStringLiteral("matches"))
            .arg(byEvent.size())
            .arg(byEvent.size() == 1 ? QStringLiteral("event") : QStringLiteral("events"));
    QStringList counts;
    QStringList details;
    for (const auto& [event, codes] : byEvent) {
        counts << eventName(event) + colon + QString::number(codes.size());
        details << eventName(event) + colon + codes.join(QStringLiteral(", "));
    }
    for (qsizetype i = 0; i < counts.size(); i += LeftOverEventsPerLine)
        text +=
            QLatin1Char('\n') + counts.mid(i, LeftOverEventsPerLine).join(QStringLiteral(",   "));
    text += QStringLiteral("\nThe details list every match not placed.");
    return {QStringLiteral("Matches Not Placed"), text, Notice::Buttons::Ok,
            details.join(QLatin1Char('\n'))};
}

Notice playersPlacedTwiceNotice(int players, bool separateMulti) {
    const QString who = players == 1 ? QStringLiteral("1 player has")
                                     : QStringLiteral("%1 players have").arg(players);
    // With the option ticked there is nothing more to tick: what is left is
    // to move the matches by hand.
    const QString advice =
        separateMulti
            ? QStringLiteral("\nDrag one of each such player's matches to a free time slot.")
            : QStringLiteral("\nTick \"Separate Players in more than 1 event\" and compile again "
                             "to keep the events of players in more than one event apart.");
    return {QStringLiteral("Players Placed Twice"),
            who +
                QStringLiteral(" been placed in two matches at the same time; their matches "
                               "show in red.") +
                advice,
            Notice::Buttons::Ok};
}

} // namespace ScheduleCompile
