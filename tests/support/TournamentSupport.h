#pragma once

#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "tournament/draws/KoPlacement.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Session.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// Shared fixtures of the window-free tests: a new tournament database in a
// temporary folder with its session, a clock and a random source, and
// builders for players, events, draws and courts written straight into the
// tables. The window tests build on them (TestSupport.h).
namespace TestSupport {

// A tournament of its own: the folder, a new "Corv.mdb", the session on it,
// the clock set to 10:00 AM on 14/12/2026, and the program-wide counts the
// rules keep.
struct TournamentFixture {
    // Creates the folder and the file; opens the session unless told not to.
    explicit TournamentFixture(bool openSession = true);
    ~TournamentFixture();

    QString folder() const { return dir.path(); }
    QString dbPath() const;
    // Closes and opens the session again, reading everything from the file.
    void reopen();

    QTemporaryDir dir;
    Session session;
    Clock clock;
    RandomSource random;
    MatchesToPlay matchesToPlay{};
    // The number of events defineEvents gave the file.
    int eventCount = 0;
};

// The path of the "Corv.mdb" of a test's folder.
QString dbPathIn(const QString& folder);
// Makes a new tournament file there with its courts layout files, and points
// the session at it (and its layout files at the folder), as start-up would.
void createTournament(Session& session, const QString& folder, const QDate& today);

// Runs the body as one user action does: its writes in one transaction, all
// of them undone when it throws. True when it ran to its end.
bool action(Session& session, const std::function<void()>& body);
// The same, giving the description of the error that undid it ("" when
// none).
QString actionError(Session& session, const std::function<void()>& body);

struct PlayerSpec {
    QString surname;
    QString given;
    QString initial = QString();
    int sex = 0;
    int number = 0; // 0: the next number
    std::vector<std::pair<int, QVariant>> more = {};
};

// Adds players straight into PlayerData with the new-player values, then
// reads the players again in name order. Returns their numbers.
std::vector<int> addPlayers(Session& session, const std::vector<PlayerSpec>& players);

// Row of the player with this number in the name-ordered players, -1 if none.
int rowOfPlayer(const Session& session, int number);
// The status code of the player with this number, as the tables hold it;
// and a new one written for the player.
QString playerStatus(const Session& session, int number);
void setPlayerStatus(Session& session, int number, const QString& code);

// A player of the given number, sex and grade, entered in the events (slots
// from the first), with the doubles and mixed partner numbers given.
PlayerSpec entrant(int number, const QString& surname, const QString& given, const QString& initial,
                   int sex, const QString& grade, const QList<int>& events, int doubles = 0,
                   int mixed = 0);

// A cell of a player's record, read from the file by the player's number.
QVariant storedPlayerCell(const QString& dbPath, int number, int field);

// The doubles partner number and names and the mixed partner number of a
// player as the file holds them; the defaults are "no partner".
struct PartnerFields {
    int doubles = 0;
    QString surname = QStringLiteral("To Be Entered");
    QString given = QStringLiteral("To Be Entered");
    QString initial;
    int mixed = 0;
    bool operator==(const PartnerFields&) const = default;
};
PartnerFields storedPartners(const QString& dbPath, int number);
// How QCOMPARE shows them.
char* toString(const PartnerFields& p);

// From now on the file refuses every change of the column on the record of
// the player with this number, as a failing write would.
void refuseChanges(Session& session, int number, const QString& column);

struct EventSpec {
    int number;
    QString name;
    int type = 0; // EventTypeCode
    int koRr = 1; // DrawTypeCode
    QString fee = QStringLiteral("0");
    QString ageDate = QString();
    QString grade = QStringLiteral("Open");
    int roundFormat = 1; // MatchFormatCode of the rounds (a new event's default)
    int finalFormat = 1; // MatchFormatCode of the final
};

// Defines events in EntryFees and sets NumberOfEvents to the highest number,
// which it returns.
int defineEvents(Session& session, const std::vector<EventSpec>& events);
// The same, keeping the number of events in the fixture.
void defineEvents(TournamentFixture& fx, const std::vector<EventSpec>& events);
// The rows of a `_data()` table of stored draw types: the columns "drawType"
// (the stored value) and "knockout" (whether the program takes the event as
// a knock-out: any value but 0, an empty one too).
void drawTypeRows();

// The knock-out line table of a sheet as a new file carries it.
KoPlacement::LineTable newFileLineTable(int sheetLines);

// A knock-out draw made for the event, without entries: its sheet-size code
// (6, 3, 1, 8, 4, 2; empty when 0) with its first round's row step, and the
// matches it has still to play until the draw is next coloured.
void makeKnockoutDraw(Session& session, int event, int sizeCode, int toPlay);
// Round-robin sheets in use for the event: sheet s holds the entries given
// for it (player number and partner number, 0 for none, by position), and
// the event has `toPlay` matches still to play.
struct SheetEntry {
    int player;
    int partner = 0;
};
void makeRoundRobinSheets(Session& session, int event,
                          const std::vector<std::vector<SheetEntry>>& sheets, int toPlay);

// A pane of a courts layout made for a test: a court box (court 1 to 100),
// a text box (court 0, with its text), or no box at all.
struct CourtPane {
    int court = 0;
    QString text = QString();
    qint64 colour = 0xC0FFC0;
    bool box = true;
};
// Lays the courts out anew as the courts window saves them: tab t (0 to 4)
// gets its panes in a grid, written into its layout file named after the
// open database, and each pane that has a box gets one, numbered 1, 2, ...
// in the order of the tabs and panes, kept by the rows from row 0 in that
// order. Tabs not given get one empty pane. What was laid out before goes,
// with the courts' matches.
void layOutCourts(Session& session, const std::vector<std::vector<CourtPane>>& tabs);
// A match on a court's row, now or called next.
struct CourtMatch {
    int event = 1;
    QString side1;
    QString partner1 = QString();
    QString side2 = QString();
    QString partner2 = QString();
    QString started = QStringLiteral("10:30:00 AM");
    int minutes = 0;
};
void putOnCourt(Session& session, int court, const CourtMatch& match);
void callNext(Session& session, int court, const CourtMatch& match);

// Lets another connection change the session's file, as a file changed
// behind the program's back: an open session keeps its file locked, and
// lets the lock go here for as long as it stays open.
void letAnotherConnectionWrite(Session& session);
// The name of a file for a connection that only reads it, without taking
// its lock (an open session keeps its file locked).
QString readingName(const QString& dbPath);

// Every row a query gives, read straight from the file by a connection that
// only reads it (readingName), each value as a table holds it.
std::vector<QVariantList> fileRows(const QString& dbPath, const QString& sql,
                                   const QVariantList& params = {});
// Reads one cell straight from the file, bypassing the in-memory tables.
QVariant fileCell(const QString& dbPath, const QString& table, const QString& keyColumn, qint64 key,
                  const QString& column);

// The bytes of a file, to show it was not changed.
QByteArray fileBytes(const QString& path);

// Every cell of every table the file holds, each with its value and its
// type as SQLite keeps it (typeof()), read straight from the file
// (readingName): what a test compares to show that nothing was written, not
// even the same number as text.
struct FileCells {
    struct Table {
        QStringList columns;
        // Each row, by its rowid: the rowid, then each column's type and value.
        std::vector<QVariantList> rows;
    };
    std::map<QString, Table> tables;
};
FileCells fileCells(const QString& dbPath);
// Where the file's cells differ from those read before, by value or by
// type: how many cells differ and the first of them described ("Events row
// 72 Field26: 8 (integer), not 0 (integer)"); "" when none does.
QString firstDifference(const FileCells& before, const FileCells& after);

// Every row of a table, value by value.
std::vector<std::vector<QVariant>> rowsOf(const Table& table);
// Where a table (read again from the file, say) differs from the rows in a
// value, its type or whether it has one: the first such cell described, ""
// when none does.
QString firstDifference(const Table& table, const std::vector<std::vector<QVariant>>& rows);

} // namespace TestSupport
