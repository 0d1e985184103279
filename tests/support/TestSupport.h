#pragma once

#include "platform/Dialogs.h"
#include "shell/App.h"

class CourtsWindow;
class DrawsWindow;
class PlayerWindow;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class SetupWindow;

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// Shared fixtures: a program folder in a temporary directory holding a new
// tournament database, scripted dialogs, and builders for a few players and
// events.
namespace TestSupport {

struct Fixture {
    // Creates the folder and a new "Corv.mdb"; opens the session unless told not to.
    explicit Fixture(bool openSession = true);
    ~Fixture();

    QString folder() const { return dir.path(); }
    QString dbPath() const;
    // Closes and opens the session again, reading everything from the file.
    void reopen();

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<App> app;
};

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
std::vector<int> addPlayers(App& app, const std::vector<PlayerSpec>& players);

// Row of the player with this number in the name-ordered players, -1 if none.
int rowOfPlayer(App& app, int number);

// A player of the given number, sex and grade, entered in the events (slots
// from the first), with the doubles and mixed partner numbers given.
PlayerSpec entrant(int number, const QString& surname, const QString& given, const QString& initial,
                   int sex, const QString& grade, const QList<int>& events, int doubles = 0,
                   int mixed = 0);

// A cell of a player's record, read from the file by the player's number.
QVariant storedPlayerCell(const Fixture& fx, int number, int field);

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
PartnerFields storedPartners(const Fixture& fx, int number);
// How QCOMPARE shows them.
char* toString(const PartnerFields& p);

// From now on the file refuses every change of the column on the record of
// the player with this number, as a failing write would.
void refuseChanges(App& app, int number, const QString& column);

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

// Defines events in EntryFees and sets NumberOfEvents to the highest number.
void defineEvents(App& app, const std::vector<EventSpec>& events);

// Closes the fixture's session and loads a player window on its database, as
// start-up does; runs the work that follows the first record at once.
// Null when the load ended the program.
std::unique_ptr<PlayerWindow> loadPlayerWindow(Fixture& fx);

// Loads the player window through the program's window registry, as the
// frame does (the registry owns it and the set-up window it loads), and
// ends the set-up window's loading state at once. Null when the load ended
// the program.
PlayerWindow* loadWindows(Fixture& fx);

// The loaded player and set-up windows of the run; null when not loaded.
PlayerWindow* playerWindow(App& app);
SetupWindow* setupWindow(App& app);

// Loads the windows as loadWindows does, then the draws window through the
// registry, as the bar's button does. Null when a load failed.
DrawsWindow* loadDrawsWindow(Fixture& fx);
// The loaded draws window of the run; null when not loaded.
DrawsWindow* drawsWindow(App& app);

// A knock-out draw made for the event, without entries: its sheet-size code
// (6, 3, 1, 8, 4, 2; empty when 0) with its first round's row step, and the
// matches it has still to play until the draw is next coloured.
void makeKnockoutDraw(App& app, int event, int sizeCode, int toPlay);
// Round-robin sheets in use for the event: sheet s holds the entries given
// for it (player number and partner number, 0 for none, by position), and
// the event has `toPlay` matches still to play.
struct SheetEntry {
    int player;
    int partner = 0;
};
void makeRoundRobinSheets(App& app, int event, const std::vector<std::vector<SheetEntry>>& sheets,
                          int toPlay);

// A pane of a courts layout made for a test: a court box (court 1 to 100),
// a text box (court 0, with its text), or no box at all.
struct CourtPane {
    int court = 0;
    QString text = QString();
    qint64 colour = 0xC0FFC0;
    bool box = true;
};
// Lays the courts out as the courts window saves them: tab t (0 to 4) gets
// its panes in a grid, written into its layout file named after the open
// database, and the layout rows from row 0 get a box in each pane that has
// one, numbered 1, 2, ... in row order. Tabs not given get one empty pane.
void layOutCourts(App& app, const std::vector<std::vector<CourtPane>>& tabs);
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
void putOnCourt(App& app, int court, const CourtMatch& match);
void callNext(App& app, int court, const CourtMatch& match);
// The courts window loaded through the registry and shown, as the bar's
// button shows it; null when it did not load.
CourtsWindow* showCourtsWindow(App& app);
// The loaded courts window of the run; null when not loaded.
CourtsWindow* courtsWindow(App& app);

// Runs the set-up window's pending timers at once: the end of its loading
// state and the showing of the first event.
void finishSetupLoad(SetupWindow* setup);

// What a user does to the controls of a window: a choice in a drop-down
// list, typing into a box emptied quietly first (so only the typing runs the
// box's handler), a click on a box's tick; and the texts of a list.
void choose(QComboBox* list, int index);
void retype(QLineEdit* box, const QString& text);
// Retypes the box and presses Enter, as a user ends typing into a box that
// stores when its typing ends.
void enter(QLineEdit* box, const QString& text);
void tick(QAbstractButton* box);
QStringList items(const QComboBox* list);

// Reads one cell straight from the file, bypassing the in-memory tables.
QVariant fileCell(const QString& dbPath, const QString& table, const QString& keyColumn, qint64 key,
                  const QString& column);

// The bytes of a file, to show it was not changed.
QByteArray fileBytes(const QString& path);

} // namespace TestSupport
