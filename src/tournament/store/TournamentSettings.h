#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QVariant;
class Table;

// The tournament's settings as the program uses them, read from the settings
// table each time one is asked for: a setting written anywhere (the set-up
// window, an action undone and its tables read again, another file opened) is
// seen at once, and there is no copy to bring up to date. How each stored
// setting reads is said here and nowhere else; where two uses read one field
// by different rules, each rule has its own reader. With no file open every
// setting reads as an empty cell does, and there are no events.
//
// The session keeps one view on its settings table (Session::settings()); a
// rule handed the table alone makes its own, `TournamentSettings(entryFees)`,
// which costs nothing.
//
// Besides this view only the code that writes these fields names them (the
// set-up window and the defaults it writes, the opening's repairs, a new
// file's layout, the club list's editing, the start-up panel's box): their
// ordinals are in SettingsFields.h, which no other code includes.
// scripts/check-settings-reads, run by `make test`, holds all other code to
// these readers.
class TournamentSettings {
public:
    // The number of courts when none is stored.
    static constexpr int DefaultCourts = 10;

    // The boxes of the set-up window's "DEFAULTS AND ALLOWANCES", by the row
    // of the option flag each is stored in.
    enum Option : int {
        PartnerChangesWhilePlaying = 0, // stored and shown only
        RefreshKnockoutOnCancel = 1,
        TimedCheckIn = 2,
        ShowEventsWithoutMatches = 3,
        OrderCheckOnMoves = 4, // the schedule grids check moved knock-out matches
        AutoRoundRobinScore = 5,
        WarnResultNotCalled = 6,
        HelpInBrowserOption = 7,
        OneGapForMultiEventPlayers = 8,
        NewPlayerPrompt = 9,
    };

    // `entryFees` is a settings table: the session's lives as long as the
    // session and only changes its rows.
    explicit TournamentSettings(const Table& entryFees);

    // The number of events, the bound of every walk over the events: kept
    // within 0 to 40; an empty or unreadable number is 1.
    int eventCount() const;
    // The events the set-up window's event selector lists: the number its
    // "Maximum No. of Events" box shows, rounded, when it is one from 1 to 40;
    // anything else lists none, so that no event row is written.
    int eventsInSetupSelector() const;

    // The number of courts for scheduling and for the courts laid out when
    // none are: DefaultCourts when no number is stored (what the set-up
    // window then shows and writes), the stored number rounded otherwise.
    int courtCount() const;
    // The number of courts as stored, rounded: the divisor of the times
    // report's per-court line, which is left out when there is none (an
    // empty cell or one holding no number).
    std::optional<int> storedCourtCount() const;

    // The club's name, the heading of printed pages, and the tournament's.
    QString clubName() const;
    QString competitionName() const;
    // The file name of the logo picture of the printouts ("" for none).
    QString logoFile() const;
    // Whether the player window's start-up panel closes by itself: only a
    // stored 1 says so.
    bool splashClosesItself() const;

    // Whether option box `option` (0 to 19) is ticked: any number but 0 is
    // (the set-up window ticks the box for it); an empty or unreadable flag,
    // or one outside the rows of the options, is not.
    bool allowed(int option) const;
    // The help option as stored: 1 the browser, 0 the standard help, any
    // other value no help at all.
    int helpInBrowser() const;
    // The player search list's style, 0 to 3; any other value reads as 0.
    int listStyle() const;
    // The club list: the names of rows 0 to 40 that are not empty, in row
    // order.
    QStringList clubNames() const;

    // Whether event `event` (1 to 40) is drawn as a knock-out: any draw type
    // but 0, an empty one too; 0 is a round robin. Every use of the draw
    // type reads it so: the draws, the schedule, the reports, the board.
    bool eventIsKnockout(int event) const;

    // The number event `event` (1 to 40) goes by, as stored: the first column
    // of the lists, reports and choosers that name events ("" when there is
    // no such row).
    QString eventNumber(int event) const;
    // The same number read as a whole number (0 when it is none): the
    // schedule's list of the events to schedule.
    int eventNumberAsWhole(int event) const;
    // The first event (1 to 40) whose stored number is `number`, as a number
    // or as text; 0 for none. A court's row names its event so.
    int eventByNumber(const QVariant& number) const;

    // A number that changes whenever a stored setting may have changed (the
    // change stamp of every field these readers read): what a view worked
    // out from the settings still holds while it is the same. Throws DbError
    // as Table::changeStamp does.
    quint64 changeStamp() const;

private:
    // The cell, or null when the table holds no such row (no file open).
    const QVariant* cell(int row, int field) const;
    // The rows of the table: none when no file is open (the table not read
    // since it was cleared), every setting then answering as one not
    // stored; a table waiting for its first use is read.
    int rows() const;

    const Table& entryFees_;
};
