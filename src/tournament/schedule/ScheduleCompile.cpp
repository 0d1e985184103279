/*
 * Compiles the automatic schedule: Compiler::run sizes and empties the grid, has Placement::place
 * put the matches on it and settles the days and the last finish, all in a grid image rather than
 * in the schedule table. Compiler::finish then writes the image to the table and checks what
 * stands there. It must come second, because the manual grid and the clash check read the table,
 * not the image. Messages for the user gather in the outcome as notices. The free functions at the
 * end word two of those notices and tell whether a compile would clear matches.
 */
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

// Records of the CompiledFigures field. The twelve figures of the settings take records 5 to 16,
// so the days, the last finish and the time per court follow at 17, 18 and 19. A thirteenth figure
// would land on the record of the days and be overwritten by it.
constexpr int FiguresRecord = 5;
constexpr int DaysFigure = 17;
constexpr int FinishFigure = 18;
constexpr int TimePerCourtFigure = 19;

// Serves one compile: finish moves the outcome out, so neither step can be repeated on the same
// object. Session and settings are held by reference and must outlive it.
class Compiler {
public:
    Compiler(Session& session, const Settings& settings)
        : session_(session), settings_(settings),
          image_(session.schedule(), Rows::schAutoRow(0), Placement::LastRow + 1) {
        // The last filled row starts as the value shown before, and stays so when no slot has a
        // match on the first court.
        out_.lastFilledRow = settings.lastFilledRow;
    }

    // The grid sized and emptied, the list placed from the first slot, the
    // grid grown when matches reached its last slot, the days and the last
    // finish of the grid, and the set-up recorded.
    void run() {
        const GridSizing::Inputs& in = settings_.sizing;
        const Table& events = session_.events();
        const GridSizing::Sizing sizing = GridSizing::size(events, in);
        image_.set(GridCourtsRecord, SC::GridCourts, sizing.courts);
        image_.set(GridRowsRecord, SC::GridRows, sizing.rows);
        image_.set(ExtraSlotsRecord, SC::ExtraSlots, 0);
        // The run goes on after this message, so the slots are still emptied and written back.
        if (sizing.rows == 0 || sizing.courts == 0)
            tell(QStringLiteral("No Matches"), QStringLiteral("There are no matches to schedule"));
        image_.writeHeading();
        image_.emptySlots();
        image_.label(labels(in, sizing.rows));
        // Progress moves by the number of events twice, once after the sizing and once after the
        // placing: with 12 events the callback gets 12, then 24.
        advance(in.eventCount);

        Placement::Snapshot snap;
        snap.list = in.list;
        snap.eventCount = in.eventCount;
        snap.events = &events;
        snap.courts = sizing.courts;
        snap.rows = sizing.rows;
        snap.gapRr = settings_.gapRr;
        snap.gapKo = settings_.gapKo;
        snap.oneCourt = settings_.oneCourt;
        snap.oneSheetPerCourt = settings_.oneSheetPerCourt;
        snap.keepApart = settings_.separateMulti;
        snap.gapOfOne = settings_.gapOfOne;
        const Placement::Result result = Placement::place(snap);
        // The greatest slot number that got a match, which is the lowest on the grid; 0 when
        // nothing was placed.
        int lowest = 0;
        for (const Placement::PlacedMatch& m : result.placed) {
            image_.set(m.row, Rows::schCourtField(m.court), MatchCodes::text(m.code));
            image_.set(m.row, Rows::schPlayersField(m.court), MatchCodes::playersText(m.players));
            lowest = std::max(lowest, m.row);
        }
        out_.placed = static_cast<int>(result.placed.size());
        out_.leftOver = result.leftOver;
        for (const Notice& n : result.notices)
            tell(n.title, n.text);
        advance(in.eventCount);

        int rows = sizing.rows;
        // The placement may have needed more slots than the sizing gave. The row count and the
        // time labels are then set again for the larger grid, and finish learns of it through
        // grew_.
        if (result.grew) {
            rows = result.gridRows;
            image_.set(GridRowsRecord, SC::GridRows, rows);
            image_.label(labels(in, rows));
            grew_ = true;
        }
        // Only the first court counts here. With matches on court 1 in slots 1, 2 and 5 and one on
        // court 2 in slot 6, the result is 5.
        for (int r = 1; r <= rows && r < image_.records(); ++r)
            if (!image_.isEmpty(r, Rows::schCourtField(1)))
                out_.lastFilledRow = r;

        // The days and the last finish are the playing time's unless the
        // grid grew past what it gives: slots added for the draws, or a grid
        // grown by the placement. They are then the grid's, kept as the
        // sizing's own and told once. A grid full at its last slot has not
        // grown: the matches to play need the days the playing time gives,
        // or the grid's when those are more, and the box of the matches not
        // placed says the grid is full.
        const GridSizing::Days estimated = GridSizing::days(in, 0);
        out_.days = QString::number(estimated.days);
        out_.lastFinish = GridSizing::finishText(in, estimated);
        out_.extraSlots = sizing.extra || result.grew;
        if (sizing.extra) {
            out_.days = sizing.days;
            out_.lastFinish = sizing.finish;
        }
        // Full takes both: a match in the last possible slot and matches left without a cell. A
        // grid that ends exactly at its last slot with everything placed is not full.
        full_ = result.lowest >= Placement::LastRow && !result.leftOver.empty();
        if (lowest > 0) {
            const GridSizing::Days grid = GridSizing::ofGrid(in, lowest);
            // With extra slots the figures of the grid always win, even over those of the sizing
            // set just above. With a merely full grid they win only when they are later than the
            // estimate.
            if (out_.extraSlots || (full_ && GridSizing::later(grid, estimated))) {
                out_.days = QString::number(grid.days);
                out_.lastFinish = GridSizing::finishText(in, grid);
            }
        }
        if (out_.extraSlots) {
            tellExtraSlots();
            image_.set(ScheduleDaysRecord, SC::ScheduleDays, out_.days);
            image_.set(ScheduleFinishRecord, SC::ScheduleFinish, out_.lastFinish);
            image_.set(ExtraSlotsRecord, SC::ExtraSlots, 1);
        }
        // Comes last because it records out_.days and out_.lastFinish, which the steps above may
        // still replace.
        recordSetUp(in.timePerCourt);
    }

    Outcome finish() {
        Table& sch = session_.schedule();
        image_.write(sch);
        // The manual grid is set up afresh only after growth and only while it holds no match, so
        // matches placed there by hand are kept. Its row count is read from the table just
        // written.
        if (grew_ && !ManualGrid::holdsMatches(sch)) {
            const GridSizing::Inputs& in = settings_.sizing;
            ManualGrid::setUp(sch, gridSizes(sch).manualRows, in.dayStart, in.dayFinish,
                              in.averageMinutes);
            out_.manualSetUp = true;
        }
        // The days are handed over only when the grid is full; an empty text leaves that sentence
        // out of the message.
        if (!out_.leftOver.empty())
            tell(leftOverNotice(out_.leftOver, full_ ? out_.days : QString()));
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

    void tellExtraSlots() {
        tell(QStringLiteral("Extra Added"),
             QStringLiteral("Extra match time slots have been added to allow for matches to be "
                            "played\ndue to the number of courts available and allowing for "
                            "rest periods for players.\nThe number of days and finish times "
                            "have changed"));
    }

    void tell(const QString& title, const QString& text) { tell(Notice{title, text}); }
    // Adds a notice unless one with the same title and text is there already. Buttons and details
    // are not compared, so a second notice that differs only in those is dropped.
    void tell(const Notice& n) {
        for (const Notice& told : out_.notices)
            if (told.title == n.title && told.text == n.text)
                return;
        out_.notices.push_back(n);
    }

    // A negative count adds nothing, so the reported progress never runs backwards. The callback
    // is optional, and calling an empty std::function would throw.
    void advance(int rows) {
        progress_ += std::max(rows, 0);
        if (settings_.progress)
            settings_.progress(progress_);
    }

    // Puts the five category states in records 0 to 4 of their own field and the figures in
    // records 5 to 19 of another.
    void recordSetUp(int timePerCourt) {
        for (int k = 0; k < 5; ++k)
            image_.set(k, SC::CompiledTypes, settings_.categories[static_cast<size_t>(k)]);
        for (int k = 0; k < static_cast<int>(settings_.figures.size()); ++k)
            image_.set(FiguresRecord + k, SC::CompiledFigures,
                       settings_.figures[static_cast<size_t>(k)]);
        image_.set(DaysFigure, SC::CompiledFigures, out_.days);
        image_.set(FinishFigure, SC::CompiledFigures, out_.lastFinish);
        image_.set(TimePerCourtFigure, SC::CompiledFigures, timePerCourt);
    }

    Session& session_;
    const Settings& settings_;
    GridImage image_;
    Outcome out_;
    bool grew_ = false;
    bool full_ = false;
    int progress_ = 0;
};

} // namespace

Outcome compile(Session& session, const Settings& settings) {
    Compiler c(session, settings);
    c.run();
    return c.finish();
}

// Groups the codes by event in a std::map, so events come out in ascending number while the codes
// of one event keep the order of the list. The list should not be empty: the text would then speak
// of 0 matches of 0 events.
Notice leftOverNotice(const std::vector<MatchCodes::MatchCode>& leftOver, const QString& fullDays) {
    std::map<int, QStringList> byEvent;
    for (const MatchCodes::MatchCode& code : leftOver)
        byEvent[code.event] << MatchCodes::text(code);
    // An item, "Event 10: 112", is glued by blanks a line never breaks at:
    // the box wraps its long lines between the items, never inside one.
    const QChar glue(0x00A0);
    // Pads the number to two digits, so event 3 reads "Event 03".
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
    // Twelve events make lines of five, five and two; mid() stops at the end of the list by
    // itself.
    for (qsizetype i = 0; i < counts.size(); i += LeftOverEventsPerLine)
        text +=
            QLatin1Char('\n') + counts.mid(i, LeftOverEventsPerLine).join(QStringLiteral(",   "));
    if (!fullDays.isEmpty())
        text += QStringLiteral("\nAll %1 time slots of the schedule are taken: the matches to play "
                               "need %2%3days.")
                    .arg(Placement::LastRow)
                    .arg(fullDays)
                    .arg(glue);
    text += QStringLiteral("\nThe details list every match not placed.");
    return {QStringLiteral("Matches Not Placed"), text, Notice::Buttons::Ok,
            details.join(QLatin1Char('\n'))};
}

// Expects at least one player, since the wording has no case for none; finish asks for it only
// when the count is above 0.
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

// Looks at every possible court, not just those the grid currently uses, and stops at the first
// cell that is not empty. Slots count from 1, as row 0 is not a time slot.
bool replacesMatches(const Table& sch) {
    const int last = std::min(Placement::LastRow, sch.rowCount() - 1);
    for (int r = 1; r <= last; ++r)
        for (int c = 1; c <= Placement::MaxCourts; ++c)
            if (!sch.isEmpty(Rows::schAutoRow(r), Rows::schCourtField(c)))
                return true;
    return false;
}

} // namespace ScheduleCompile
