#pragma once

#include "app/GuardedApplication.h"
#include "platform/PageDocument.h"
#include "shell/App.h"
#include "support/TournamentSupport.h"
#include "tournament/matches/CallChoices.h"
#include "ui/Dialogs.h"

class CallMenu;
class CourtsWindow;
class PagePreview;
class MainWindow;
class QAction;
class DrawsWindow;
class PlayerWindow;
class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QLineEdit;
class ScheduleWindow;
class SetupWindow;
class WindowStack;

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

// Shared fixtures of the window tests: a program folder in a temporary
// directory holding a new tournament database, a run of the program on it
// with scripted dialogs, the builders of the window-free fixtures on that
// run, the loading of its windows, and what a user does to their controls.
namespace TestSupport {

struct Fixture {
    // Creates the folder and a new "Corv.mdb"; opens the session unless told not to.
    explicit Fixture(bool openSession = true);
    ~Fixture();

    QString folder() const { return dir.path(); }
    QString dbPath() const;
    // Closes and opens the session again, reading everything from the file.
    void reopen();
    // The program quits and starts again on the same file: the run and its
    // windows go, a new run opens the file (its windows not loaded yet),
    // the same dialogs recording its boxes.
    void restart();

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<App> app;
    // The documents the run sent to the printer, in order: no test prints on
    // a real printer. The run has a printer unless a test takes it away;
    // PDF files then go into the temporary folder's "Printouts" folder (and
    // its "Home" folder when that cannot be written).
    std::vector<PageDocument> printed;
    // What the run opened with the desktop's programs (help pages, PDF
    // files): nothing is opened for real.
    std::vector<QUrl> opened;
    // The folder PDF files go to.
    QString pdfFolder() const;

private:
    // A run of the program on the folder, as the tests have it.
    void makeApp();
};

// The program's frame started on the fixture's tournament as the program
// starts it (of the size given, else its designed size, as on a screen that
// holds it, not maximised), shown and active, with its
// start-up work done: the draws window made behind, the start-up pick's
// timer stopped, the set-up window's loading ended. A failed check leaves
// the test failed and the frame as far as it got.
void startFrame(Fixture& fx, std::unique_ptr<MainWindow>& frame, QSize size = {});
// Whether the window fills its page of the frame's stack, and the page the
// stack, the window at least at its designed size (its minimum) as the page
// lays it out; false when the stack holds no such window.
bool fillsItsPage(const WindowStack& stack, const QWidget* window);
// The same on a copy of a tournament file made beforehand (the generated
// large tournament), in a fixture of its own.
void startFrameOnCopy(const QString& file, std::unique_ptr<Fixture>& fx,
                      std::unique_ptr<MainWindow>& frame);

// The builders of the window-free fixtures, on the session of a run.
std::vector<int> addPlayers(App& app, const std::vector<PlayerSpec>& players);
// Players "Player001", "Player002" ... numbered from 1, each with the values
// given, all checked in but the one numbered `late`, whose time available
// (9:00:00 AM, as every player's) has come when the fixture's day starts; and
// the timed check-in allowed.
void addPlayersOneLate(App& app, int count, int late,
                       const std::vector<std::pair<int, QVariant>>& values = {});
int rowOfPlayer(App& app, int number);
QVariant storedPlayerCell(const Fixture& fx, int number, int field);
PartnerFields storedPartners(const Fixture& fx, int number);
void refuseChanges(App& app, int number, const QString& column);
void defineEvents(App& app, const std::vector<EventSpec>& events);
void makeKnockoutDraw(App& app, int event, int sizeCode, int toPlay);
void makeRoundRobinSheets(App& app, int event, const std::vector<std::vector<SheetEntry>>& sheets,
                          int toPlay);
void layOutCourts(App& app, const std::vector<std::vector<CourtPane>>& tabs);
// Four men, players 1 to 4 ("Al Man1" to "Al Man4"), entered in the event
// (defined before) and checked in, on the first round of its knock-out draw
// of eight lines: three matches to play.
void fourMenOnAKnockout(App& app, int event);
void putOnCourt(App& app, int court, const CourtMatch& match);
void callNext(App& app, int court, const CourtMatch& match);

// Closes the fixture's session and loads a player window on its database, as
// start-up does; runs the work that follows the first frame and the first
// record at once. Null when the load ended the program.
std::unique_ptr<PlayerWindow> loadPlayerWindow(Fixture& fx);
// The same up to the first frame: what follows it is left undone.
std::unique_ptr<PlayerWindow> loadPlayerWindowToItsFirstFrame(Fixture& fx);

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

// The courts window loaded through the registry and shown, as the bar's
// button shows it; null when it did not load.
CourtsWindow* showCourtsWindow(App& app);
// The loaded courts window of the run; null when not loaded.
CourtsWindow* courtsWindow(App& app);

// Shows an event of the draws window by choosing it in the event list, as a
// person does; the event must be listed.
void showEvent(DrawsWindow& window, int event);

// A call menu answered by script: each raise keeps what the menu offered,
// counts the raise and chooses the item (null: closed without a choice).
struct MenuAnswers {
    CallOffer offered;
    int raised = 0;
};
void answerMenu(CallMenu& menu, MenuAnswers& answers, QAction* CallMenu::*item);

// The schedule window loaded through the registry and shown, as the bar's
// button shows it, with the timer that ends its start-up run at once; null
// when it did not load.
ScheduleWindow* showScheduleWindow(App& app);
// The loaded schedule window of the run; null when not loaded.
ScheduleWindow* scheduleWindow(App& app);
// The schedule window brought up by a click on the bar button given, its
// start-up run ended and its set-up tab clicked to the front; null when it
// did not load.
ScheduleWindow* scheduleOnItsSetupTab(App& app, QAbstractButton* barButton);

// What a window shows, a line for each control in sight (in the order the
// controls were made): a caption's, a box's or a button's text, a tick, a
// list's items and choice, the cells of a list or table (their text, tick
// and colour), the boxes of a knock-out sheet (text and state), and each
// control's colours and whether it can be worked. Two descriptions of a
// window compare line by line. With `hiddenToo`, every control the window
// holds, on every page of its tabs and in its closed panels too.
QStringList shownContents(QWidget* window, bool hiddenToo = false);

// Runs `handler` as the handler of an event the program delivers to
// `receiver` (through the application object, as a click or a key is): the
// work it sets going for the handler's end runs once it has ended.
void asDeliveredTo(QObject* receiver, const std::function<void()>& handler);

// What a user does to the controls of a window: a choice in a drop-down
// list, typing into a box emptied quietly first (so only the typing runs the
// box's handler), a click on a box's tick; and the texts of a list. A list
// filled when it is used is filled first, as opening it would; the choice
// is delivered to the list as the program delivers a person's.
void choose(QComboBox* list, int index);
void retype(QLineEdit* box, const QString& text);
// Retypes the box and presses Enter, as a user ends typing into a box that
// stores when its typing ends.
void enter(QLineEdit* box, const QString& text);
void tick(QAbstractButton* box);
QStringList items(QComboBox* list);
// Runs `visit` on the window as it stands ("as brought up"), then on each
// other page of its shown tab widgets, each chosen by a press on its tab
// ("page \"name\"").
void onEveryTabPage(QWidget* window, const std::function<void(const QString& page)>& visit);

// Tells every fault of a walk (each once), the list being longer than a
// failure's message; returns the failure's message ("3 faults, the first:
// ..."), empty when there is none.
QString toldFaults(QStringList faults, const QString& what = QStringLiteral("faults"));

// The message boxes shown, each as its title and text, one after another:
// what a check of how many came up prints when it fails.
QString boxesShown(const ScriptedDialogs& dialogs);
// How the first line of a box telling a reading the disk refused ends
// ("... could not be read: the disk reported an error"), worded where the
// program words it.
QString refusedReadEnding(const Database& db);
// The rows a dropped-down list shows whole.
int shownRows(QAbstractItemView* view);
// The place of a preview's pages: their vertical scroll value; -1 before
// they are made.
int previewPlace(const PagePreview& preview);
// A shown preview brought to the page given as the director brings it there:
// by the up arrow of its page box, or scrolled to by Page Down on the pages
// (until the page box reads it). The place of the pages afterwards; -1 when
// the page was not reached.
int turnToPage(PagePreview& preview, int page, bool scrolled);
// Runs the program's events until what waits for the handler running now
// to end (AfterHandler) has run: the windows told of a change of the file.
void waitForTheHandlersEnd();

// Has a fault that gets past every handler fail the running test, as the
// program's last guard would close the program.
void failTestsAtTheLastGuard(GuardedApplication& app);

} // namespace TestSupport

// The main of a test program of the windows: the tests run on the program's
// own application object, whose last guard fails the running test where the
// program would close (a fault got past every handler), and the tests go on.
#define CORVANE_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char* argv[]) {                                                             \
        GuardedApplication app(argc, argv);                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestSupport::failTestsAtTheLastGuard(app);                                                 \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
