// Figures of the program's hot paths on a large tournament. Each is printed as
// "name: value ms", the median of several runs.
#include "BoardBench.h"
#include "DatabaseFilesBench.h"
#include "DayBench.h"
#include "DrawsBench.h"
#include "JournalBench.h"
#include "LargeTournament.h"
#include "LateChangeBench.h"
#include "ListsBench.h"
#include "MatchCardBench.h"
#include "ScheduleGridBench.h"
#include "SchedulePrintBench.h"
#include "TimesBench.h"
#include "WindowSwitchBench.h"

#include "app/MainWindow.h"
#include "app/WindowFactories.h"
#include "platform/Cell.h"
#include "platform/Database.h"
#include "platform/Dates.h"
#include "platform/SqliteConnection.h"
#include "shell/App.h"
#include "shell/DatabaseSwitch.h"
#include "tournament/courts/CourtBoxTag.h"
#include "tournament/courts/CourtClock.h"
#include "tournament/courts/LayoutRows.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/KoSheetFill.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/KoSheetStatus.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrScores.h"
#include "tournament/draws/RrSheetFill.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/draws/ToPlayCounts.h"
#include "tournament/entries/EventEntries.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/KoResultCommit.h"
#include "tournament/matches/KoResultDeletion.h"
#include "tournament/matches/MatchHistory.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/KoSheetPrint.h"
#include "tournament/schedule/GridSizing.h"
#include "tournament/schedule/Placement.h"
#include "tournament/schedule/PlayedMarks.h"
#include "tournament/schedule/ScheduleCompile.h"
#include "tournament/schedule/ScheduleSettings.h"
#include "tournament/schedule/SchedulingList.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"
#include "windows/courts/CourtBox.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/HighlightListModel.h"
#include "windows/schedule/ScheduleGrid.h"
#include "windows/schedule/ScheduleGridModel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/setup/ClubPanel.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/SetupWindow.h"

#include "ui/DropCombo.h"
#include "ui/WidgetColours.h"
#include "windows/players/PlayerListModel.h"
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

// With CORVANE_BENCH_CPU set, the figures are the processor time of the run
// (steadier on a busy machine, but blind to waits for the disk).
double nowMs() {
    static const bool cpu = qEnvironmentVariableIsSet("CORVANE_BENCH_CPU");
    timespec ts{};
    clock_gettime(cpu ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double medianMs(int runs, const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = nowMs();
        body();
        times.push_back(nowMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// As medianMs, with a step before each run that is not timed.
double medianMsAfter(int runs, const std::function<void()>& before,
                     const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        before();
        const double start = nowMs();
        body();
        times.push_back(nowMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A tab switch as a click on the tab makes it: the page shown and painted.
// Every tab is shown once first, untimed, so that pages made on first use
// are there; then each switch to the next tab is timed, round the tabs twice.
double tabSwitchMs(QTabWidget* tabs) {
    const int start = tabs->currentIndex();
    for (int i = 1; i <= tabs->count(); ++i) {
        tabs->setCurrentIndex((start + i) % tabs->count());
        QCoreApplication::processEvents();
    }
    std::vector<double> times;
    for (int i = 1; i <= 2 * tabs->count(); ++i) {
        const double t = nowMs();
        tabs->setCurrentIndex((start + i) % tabs->count());
        QCoreApplication::processEvents();
        times.push_back(nowMs() - t);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* name, double ms) {
    std::printf("%s: %.2f ms\n", name, ms);
    std::fflush(stdout);
}

void reportRatio(const char* name, double ratio) {
    std::printf("%s: %.2f x\n", name, ratio);
    std::fflush(stdout);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Resident memory of this process, in megabytes.
double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The processor time this process has spent, in milliseconds.
double processorMs() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6;
}

// Prints "frame <resident MB> <processor ms>" once the first frame of
// `window` has been painted; then, with `settled` given, "idle <processor
// ms>" once `settled` holds and the event loop is about to wait for
// something to do. The run ends after the last line.
void reportFirstFrame(QWidget* window, std::function<bool()> settled = {}) {
    struct FirstPaint : QObject {
        QWidget* window;
        std::function<bool()> settled;
        bool seen = false;
        FirstPaint(QWidget* w, std::function<bool()> s) : window(w), settled(std::move(s)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* w = qobject_cast<QWidget*>(watched);
            if (!seen && event->type() == QEvent::Paint && w && w->window() == window) {
                seen = true;
                // After the whole frame has been painted and flushed.
                QTimer::singleShot(0, [this] {
                    std::printf("frame %.1f %.2f\n", residentMb(), processorMs());
                    std::fflush(stdout);
                    if (settled)
                        reportIdle();
                    else
                        QCoreApplication::exit(0);
                });
            }
            return false;
        }
        void reportIdle() {
            QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
            connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this, loop] {
                if (!settled())
                    return;
                disconnect(loop, nullptr, this, nullptr);
                std::printf("idle %.2f\n", processorMs());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
    };
    qApp->installEventFilter(new FirstPaint(window, std::move(settled)));
}

// The program's own start-up, as its main() runs it, up to the first frame,
// then on until what the start-up leaves for after the frame is done: every
// player read and repaired, the set-up and draws windows made behind, the
// first record's follow-up.
int startProgram() {
    QApplication::setApplicationName(QStringLiteral("corvane"));
    QApplication::setOrganizationName(QString());
    App app(App::defaultProgramFolder());
    MainWindow frame(app);
    if (!frame.start())
        return 1;
    // At its design, as on a screen that holds it, the floors' size: the
    // offscreen screen is smaller, where the frame would start maximised.
    frame.setWindowState(Qt::WindowNoState);
    frame.resize(MainWindow::designSize());
    reportFirstFrame(&frame, [&] {
        const PlayerWindow* player = frame.player();
        return player && !player->recordFollowUpTimer.isActive() && app.windows().setupIfLoaded() &&
               app.windows().loaded(WinId::Draws) && app.session.players().isLoaded();
    });
    frame.show();
    return QApplication::exec();
}

// The floors: a minimal Qt program that opens the same file with SQLite,
// counts its players and shows a main window holding a stack of windows;
// with `text`, the stack shows one window with a label and a line edit
// (the first text drawn pays for the fonts).
int startMinimal(const QString& file, bool text) {
    {
        const SqliteConnection db(file.toUtf8(), SQLITE_OPEN_READWRITE);
        if (!db.isOpen() || sqlite3_exec(db.get(), "SELECT COUNT(*) FROM PlayerData", nullptr,
                                         nullptr, nullptr) != SQLITE_OK)
            return 1;
    }
    QMainWindow frame;
    auto* area = new QStackedWidget(&frame);
    frame.setCentralWidget(area);
    if (text) {
        auto* child = new QWidget;
        auto* row = new QHBoxLayout(child);
        row->addWidget(new QLabel(QStringLiteral("Surname"), child));
        row->addWidget(new QLineEdit(QStringLiteral("Anderson"), child));
        area->addWidget(child);
    }
    frame.resize(1366, 730);
    reportFirstFrame(&frame);
    frame.show();
    return QApplication::exec();
}

// What a launch of the program or a floor measured: the time from the
// launch to the first frame, the resident memory then, and, for the
// program, the time to its idle loop. With CORVANE_BENCH_CPU set, the times
// are the processor time the started program spent up to those points.
struct Launch {
    double frameMs = 0;
    double residentMb = 0;
    double idleMs = 0;
};

// Launches this program in one of the start-up modes; nothing when it did
// not show its first frame (or, with `idle`, did not settle) in 30 s.
std::optional<Launch> launch(const QStringList& args, const QProcessEnvironment& env, bool idle) {
    QProcess child;
    child.setProcessEnvironment(env);
    QElapsedTimer launched;
    launched.start();
    child.start(QCoreApplication::applicationFilePath(), args);
    QByteArray out;
    std::optional<Launch> result;
    Launch figures;
    bool framed = false;
    while (child.waitForReadyRead(30000)) {
        out += child.readAllStandardOutput();
        while (out.contains('\n')) {
            const qsizetype end = out.indexOf('\n');
            const QList<QByteArray> words = out.left(end).trimmed().split(' ');
            out.remove(0, end + 1);
            const double ms = launched.nsecsElapsed() / 1e6;
            const bool cpu = qEnvironmentVariableIsSet("CORVANE_BENCH_CPU");
            if (words.value(0) == "frame" && !framed) {
                framed = true;
                figures.frameMs = cpu ? words.value(2).toDouble() : ms;
                figures.residentMb = words.value(1).toDouble();
                if (!idle)
                    result = figures;
            } else if (words.value(0) == "idle" && framed && idle) {
                figures.idleMs = cpu ? words.value(1).toDouble() : ms;
                result = figures;
            }
        }
        if (result)
            break;
    }
    if (!result)
        child.kill();
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
    }
    return result;
}

// Dates the tournament for today, as the day before a launch: a launch after
// midnight does not stop on the "New Day" question.
void dateForToday(const QString& file) {
    Database db;
    db.open(file);
    db.exec(QStringLiteral("UPDATE \"EntryFees\" SET %1 = ? WHERE %2 = ?")
                .arg(Database::quoted(Schema::entryFeesColumns()[EF::LastUseDate].name),
                     Schema::entryFeesKey()),
            {Dates::format(QDate::currentDate()), Rows::Settings});
}

// 1,000 cells written in one transaction through raw SQLite, with the
// session's settings, into a copy of the file.
double rawWrites(const QString& file, const QString& journalMode, const QString& lockingMode,
                 int round) {
    sqlite3* h = nullptr;
    // The system's own way to the file, as a program of SQLite alone has it.
    if (sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, "unix") != SQLITE_OK)
        throw std::runtime_error("the copy could not be opened");
    const QByteArray settings =
        QStringLiteral("PRAGMA locking_mode = %1; PRAGMA journal_mode = %2; "
                       "PRAGMA synchronous = FULL")
            .arg(lockingMode, journalMode)
            .toUtf8();
    sqlite3_exec(h, settings.constData(), nullptr, nullptr, nullptr);
    const QByteArray sql =
        QStringLiteral("UPDATE \"Events\" SET \"Field%1\" = ? WHERE \"RowPos\" = ?")
            .arg(EV::RrSheetGameSet)
            .toUtf8();
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(h, sql.constData(), -1, &update, nullptr);
    double t = nowMs();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < 1000; ++i) {
        sqlite3_bind_int(update, 1, (i + round) % 20);
        sqlite3_bind_int(update, 2, i * 2);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = nowMs() - t;
    sqlite3_finalize(update);
    sqlite3_close(h);
    return ms;
}

int runScale(int players);

} // namespace

// With no argument, every figure at each of the three sizes, each size in
// a run of its own; "--players N" runs one size; "--make FILE N" writes the
// tournament of N players into FILE; "--day FILE" times the day's actions on FILE;
// "--draws N [ROUNDS]" times the draws window's figures alone.
int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 2 && args[1] == QLatin1String("--startup-program"))
        return startProgram();
    if (args.size() == 3 && args[1] == QLatin1String("--startup-minimal"))
        return startMinimal(args[2], false);
    if (args.size() == 3 && args[1] == QLatin1String("--startup-text"))
        return startMinimal(args[2], true);
    if (args.size() == 3 && args[1] == QLatin1String("--players"))
        return runScale(args[2].toInt());
    // The day's actions alone on a tournament file, for comparing builds
    // run by turns.
    if (args.size() == 3 && args[1] == QLatin1String("--day")) {
        const DayFigures day = measureTheDay(args[2]);
        std::printf("check_all_in: %.2f ms\nnew_day_reset: %.2f ms\n", day.checkAllIn,
                    day.newDayReset);
        return day.ok ? 0 : 1;
    }
    // The bar's presses alone on a tournament file, for comparing builds run
    // by turns.
    if (args.size() == 3 && args[1] == QLatin1String("--window-switch"))
        return benchWindowSwitch(args[2]);
    // The draws window's figures alone on the generated tournament of N
    // players (ROUNDS times, for profiling), for comparing builds run by
    // turns.
    if ((args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("--draws"))
        return benchDrawsAlone(args[2].toInt(), args.size() == 4 ? args[3].toInt() : 1, medianMs,
                               report);
    // Writes the generated tournament of a size into a file, for profiling.
    if (args.size() == 4 && args[1] == QLatin1String("--make")) {
        makeLargeTournament(args[2], args[3].toInt());
        return 0;
    }
    int failed = 0;
    for (int players : {250, 1000, 4000}) {
        std::printf("scale: %d players, %d events\n", players, eventsFor(players));
        std::fflush(stdout);
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--players"), QString::number(players)});
        run.waitForFinished(-1);
        failed += run.exitCode() != 0 || run.exitStatus() != QProcess::NormalExit;
    }
    return failed ? 1 : 0;
}

namespace {

int runScale(int players) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Corv.mdb"));
    makeLargeTournament(path, players);
    // The copies the figures below work on are made from this one: the file
    // the session holds is opened by nothing but its SQLite connection
    // (closing another descriptor of it would drop SQLite's locks on it).
    const QString pristine = QDir(dir.path()).filePath(QStringLiteral("Tournament.mdb"));
    QFile::copy(path, pristine);

    // Launch to the first frame, against the floor, interleaved.
    {
        QTemporaryDir data;
        QDir(data.path()).mkpath(QStringLiteral("corvane"));
        const QString programFile = QDir(data.path()).filePath(QStringLiteral("corvane/Corv.mdb"));
        QFile::copy(path, programFile);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")));
        std::vector<double> program, idle, floor, textFloor, programMb, floorMb;
        for (int run = 0; run < 7; ++run) {
            dateForToday(programFile);
            const auto p = launch({QStringLiteral("--startup-program")}, env, true);
            const auto m = launch({QStringLiteral("--startup-minimal"), programFile}, env, false);
            const auto t = launch({QStringLiteral("--startup-text"), programFile}, env, false);
            if (!p || !m || !t) {
                std::printf("error: a start-up run did not show its first frame or did not "
                            "settle\n");
                return 1;
            }
            program.push_back(p->frameMs);
            idle.push_back(p->idleMs);
            programMb.push_back(p->residentMb);
            floor.push_back(m->frameMs);
            floorMb.push_back(m->residentMb);
            textFloor.push_back(t->frameMs);
        }
        report("startup", median(program));
        report("startup_idle", median(idle));
        report("startup_minimal_window", median(floor));
        report("startup_text_window", median(textFloor));
        reportRatio("startup_ratio", median(program) / median(textFloor));
        std::printf("resident_first_frame: %.1f MB\n", median(programMb));
        std::printf("resident_minimal_window: %.1f MB\n", median(floorMb));
        reportRatio("resident_ratio", median(programMb) / median(floorMb));
    }

    App app(dir.path());
    app.session.dbFile = path;

    // The parts of the opening, when asked for.
    if (qEnvironmentVariableIsSet("CORVANE_BENCH_DETAIL")) {
        report("check_file", medianMs(7, [&] { Session::checkTournamentFile(path); }));
        app.session.open();
        report("load_events", medianMs(7, [&] { app.session.events().load(); }));
        report("load_schedule", medianMs(7, [&] { app.session.schedule().load(); }));
        report("load_players", medianMs(7, [&] { app.session.players().load(); }));
        report("load_entryfees", medianMs(7, [&] { app.session.entryFees().load(); }));
    }
    // As the program opens a file: the player window reads the players whole
    // once its first frame is shown.
    report("open_session", medianMs(7, [&] { app.session.open(Session::Players::LeftUnread); }));
    app.session.players().load();
    benchLists(app, medianMs, report);
    if (!benchDatabaseFiles(pristine, medianMs, report)) {
        std::printf("error: saving or clearing the database failed\n");
        return 1;
    }
    {
        const DayFigures day = measureTheDay(pristine);
        if (!day.ok) {
            std::printf("error: an action of the day failed\n");
            return 1;
        }
        report("check_all_in", day.checkAllIn);
        report("new_day_reset", day.newDayReset);
    }
    report("integrity_check", medianMs(7, [&] { Session::checkIntegrity(app.session.db, path); }));

    volatile int sink = 0;
    report("read_players", medianMs(9, [&] {
               Table& t = app.session.players();
               int n = 0;
               for (int r = 0; r < t.rowCount(); ++r)
                   for (int f = 0; f < t.columnCount(); ++f)
                       n += Cell::isEmpty(t.value(r, f)) ? 0 : 1;
               sink = n;
           }));

    // What the player window's follow-up asks of the entry rules for a player
    // whose doubles and mixed slots have no partner yet: the events offered,
    // the six slots and the candidates of both partner lists.
    {
        const Table& players = app.session.players();
        const Table& fees = app.session.entryFees();
        std::vector<int> open;
        // The generated players' second and third slots hold their doubles
        // and mixed events (0 where the events had no room).
        for (int r = 0; r < players.rowCount(); ++r)
            if (players.toInt(r, PD::DoublesPartner) == 0 &&
                players.toInt(r, PD::MixedPartner) == 0 &&
                players.toInt(r, PD::EnteredEvent1 + 1) != 0 &&
                players.toInt(r, PD::EnteredEvent1 + 2) != 0)
                open.push_back(r);
        if (open.empty()) {
            std::printf("error: every player has partners\n");
            return 1;
        }
        size_t next = 0;
        size_t listed = 0;
        report("entries_follow_up", medianMs(15, [&] {
                   const EventEntries::EntriesView view =
                       EventEntries::entriesView(players, fees, 40, open[next++ % open.size()]);
                   listed = 0;
                   for (const EventEntries::SlotView& slot : view.slotViews)
                       listed += slot.partner.items.size();
               }));
        // Two "To Be Entered" rows and at least one candidate.
        if (listed < 3) {
            std::printf("error: the partner lists were not built\n");
            return 1;
        }
    }

    // The write path against raw SQLite with the same settings, on a copy
    // of the file, interleaved.
    {
        const QString rawCopy = QDir(dir.path()).filePath(QStringLiteral("Raw.mdb"));
        QFile::copy(pristine, rawCopy);
        const auto mode = [&](const QString& pragma, const QString& otherwise) {
            const auto rows = app.session.db.rows(pragma);
            return rows.empty() ? otherwise : rows.front().value(0).toString();
        };
        const QString journalMode =
            mode(QStringLiteral("PRAGMA journal_mode"), QStringLiteral("delete"));
        const QString lockingMode =
            mode(QStringLiteral("PRAGMA locking_mode"), QStringLiteral("normal"));
        std::vector<double> table, raw;
        for (int round = 1; round <= 7; ++round) {
            double t = nowMs();
            Table& ev = app.session.events();
            TransactionGuard tx(app.session.db);
            for (int i = 0; i < 1000; ++i)
                ev.set(i * 2, EV::RrSheetGameSet, (i + round) % 20);
            tx.commit();
            table.push_back(nowMs() - t);
            raw.push_back(rawWrites(rawCopy, journalMode, lockingMode, round));
        }
        report("writes_1000", median(table));
        report("writes_1000_raw_sqlite", median(raw));
        reportRatio("writes_ratio", median(table) / median(raw));
    }
    if (!benchJournalModes(pristine)) {
        std::printf("error: a journal setting could not be measured\n");
        return 1;
    }
    (void)sink;

    // Filling and colouring the 64-line sheet of a draw under way, as the
    // draws window does when the event is shown again: the sheet is laid out
    // once; each run reads the draw, fills and colours the sheet, stores the
    // matches to play and paints the whole sheet (the view paints only what
    // shows).
    {
        DrawArea area(
            app, [] { return 1; }, nullptr);
        area.resize(1400, 600);
        area.show();
        area.layOutKnockoutSheet(layoutKoSheet(64, labelMetricsOf()), false);
        area.showKnockoutView();
        KnockoutSheetView* view = area.knockoutSheet;
        QImage canvas(view->size(), QImage::Format_ARGB32_Premultiplied);
        KoSheetStatus status;
        report("fill_ko64", medianMs(15, [&] {
                   Session& s = app.session;
                   area.showKnockoutContent(
                       fillKoSheet(s.events(), s.entryFees(), 1, view->geometry()));
                   status =
                       koSheetStatus(s.events(), PlayerIndex(s.players()), 1, view->geometry());
                   area.showKnockoutStatus(status);
                   TransactionGuard tx(s.db);
                   storeKnockoutToPlay(s.events(), 1, status.toPlay);
                   tx.commit();
                   view->render(&canvas);
                   if (qEnvironmentVariableIsSet("RR_EVENTS"))
                       QCoreApplication::processEvents();
               }));
        // 8 of the round of 32's matches are decided, then 8 + 4 + 2 matches
        // and the final are still to play; the called matches show.
        if (status.toPlay != 8 + 8 + 4 + 2 + 1 || view->boxes().size() != 127 ||
            view->box(100)->text.isEmpty() || view->box(132)->status != DrawStatus::Next ||
            view->box(136)->status != DrawStatus::Playing ||
            app.session.events().toInt(0, EV::KoToPlay) != status.toPlay) {
            std::printf("error: the knock-out sheet was not filled and coloured\n");
            return 1;
        }
    }

    // Joining a partner to a knock-out entry and removing a round-robin
    // entry, each a written action.
    if (!benchLateChanges(app))
        return 1;

    // Making a seeded draw of 64 entries, written to the file, as the set-up
    // panel's Make Draw does: the checks, then clearing the draw made before
    // and placing the new one in one action.
    {
        const int event = FullDrawEvent;
        bool made = true;
        report(
            "make_draw64", medianMs(9, [&] {
                made = app.guard(QStringLiteral("Draws Command2 Click Routine."), [&] {
                    if (DrawMaking::refusal(app.session, event, {}))
                        throw std::runtime_error("refused");
                    DrawMaking::makeDraw(app.session, app.random, event, {true, true, false}, {});
                }) && made;
            }));
        const Table& ev = app.session.events();
        const int top = Rows::koBlockRow(event);
        if (!made || ev.text(top, EV::KoEntries) != QStringLiteral("64") ||
            ev.toInt(top, EV::KoToPlay) != 63 || ev.toInt(top + 63, 29 + EV::KoPlayerNumber) == 0) {
            std::printf("error: the draw of 64 entries was not made\n");
            return 1;
        }
        // Its entrants come from several clubs, none so large that two of
        // them must meet in the first round.
        const PlayerIndex index(app.session.players());
        for (int line = 0; line < KoBracket::Lines; line += 2) {
            auto club = [&](int l) {
                const int row = index.rowOf(ev.toInt(top + l, 29 + EV::KoPlayerNumber));
                return row < 0 ? QString() : app.session.players().text(row, PD::ClubBelongsTo);
            };
            if (club(line) != QStringLiteral("--------") && club(line) == club(line + 1)) {
                std::printf("error: two players of one club meet in the first round\n");
                return 1;
            }
        }
    }

    // Loading, filling and colouring the 8 round-robin sheets of 8 entries
    // of an event, as the draws window does when the event is shown in place
    // of another of 8 such sheets: the sheets are laid out, filled, placed,
    // coloured, counted and locked, the matches to play stored, and the area
    // laid out and painted as the event loop does after the handler. The
    // entries of the one event are available, those of the other
    // unavailable, so every name, position and match changes at each run.
    {
        {
            Table& events = app.session.events();
            TransactionGuard tx(app.session.db);
            for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(FullRoundRobinEvents[0]))
                for (int p = 1; p <= Rows::RrPositions; ++p)
                    events.set(sheet.entryRow(p), EV::RrPlayerState, StoredCodes::Available);
            for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(FullRoundRobinEvents[1]))
                for (int p = 1; p <= Rows::RrPositions; ++p)
                    events.set(sheet.entryRow(p), EV::RrPlayerState, StoredCodes::Unavailable);
            tx.commit();
        }
        int event = FullRoundRobinEvents[0];
        DrawArea area(
            app, [&event] { return event; }, nullptr);
        area.resize(1400, 600);
        area.show();
        RrEventStatus status;
        auto loadEvent = [&] {
            event = event == FullRoundRobinEvents[0] ? FullRoundRobinEvents[1]
                                                     : FullRoundRobinEvents[0];
            Session& s = app.session;
            area.showRoundRobinDraw(
                event, QStringLiteral("Event %1").arg(event),
                s.entryFees().value(Rows::eventRow(event), EF::EventRoundFormat),
                fillRrSheets(s.events(), s.entryFees(), event));
            status = rrEventStatus(s.events(), PlayerIndex(s.players()), event);
            area.showRoundRobinStatus(status);
            TransactionGuard tx(s.db);
            storeRoundRobinToPlay(s.events(), event, status);
            tx.commit();
            QCoreApplication::processEvents();
        };
        loadEvent(); // the sheets are made on first use
        report("fill_rr8", medianMs(15, loadEvent));
        const Table& events = app.session.events();
        if (event != FullRoundRobinEvents[0] || status.toPlay != 8 * 28 ||
            area.shownSheets().size() != 8 ||
            area.sheet(8)->grid->nameCell(8)->text() !=
                events.text(Rows::rrEntryRow(event, 8, 8), EV::RrPlayerName) ||
            area.sheet(8)->orderOfPlay->box(28)->isHidden() ||
            WidgetColours::backColour(area.sheet(8)->grid->scoreCell(8, 1)) !=
                StatusColours::Available ||
            area.sheet(8)->toPlayLabel->text() != QStringLiteral("Matches to Play = 28")) {
            std::printf("error: the round-robin sheets were not filled and coloured\n");
            return 1;
        }
    }

    // The player window on the large tournament.
    app.session.close();
    QTemporaryDir folder;
    auto* dialogs = new ScriptedDialogs;
    App windowApp(dir.path(), dialogs);
    registerWindows(windowApp.windows());
    std::unique_ptr<PlayerWindow> player;
    // As the program starts: the window made before and its file go
    // untimed, as the other windows' figures drop theirs; the load opens the
    // file and fills the first frame.
    auto dropPlayerWindow = [&] {
        player.reset();
        windowApp.session.close();
    };
    report("player_window_load", medianMsAfter(5, dropPlayerWindow, [&] {
               player = std::make_unique<PlayerWindow>(windowApp);
               windowApp.windows().attach(WinId::Player, player.get());
               player->load();
           }));
    // The first frame needs the list's first players and one record: the
    // players are read once it is shown.
    if (windowApp.session.players().isLoaded()) {
        std::printf("error: the player window's load read every player\n");
        return 1;
    }
    // As once the first frame is shown.
    player->loadWindowsBehind();
    if (!windowApp.session.players().isLoaded()) {
        std::printf("error: the players were not read after the first frame\n");
        return 1;
    }
    report("fill_player_list", medianMs(9, [&] { player->search->fillSearchLists(); }));
    int pick = 0;
    report("pick_player", medianMs(9, [&] {
               player->search->onTypeAheadClicked((pick += 37) % players, false);
               player->followUpRecord();
           }));
    int typed = 0;
    report("type_in_surname", medianMs(9, [&] {
               player->details->detailEdits[Detail::Surname]->setText(
                   QStringLiteral("Renamed%1").arg(++typed));
           }));
    // A figure is only worth its name if the action did its work: the list
    // too shows the name typed.
    const PlayerListModel* listed = player->search->listModel;
    if (player->details->detailEdits[Detail::Surname]->text() !=
            QStringLiteral("Renamed%1").arg(typed) ||
        listed == nullptr || windowApp.session.players().rowCount() != players ||
        listed->data(listed->index(listed->rowOfNumber(windowApp.shared.shownPlayerNumber), 0))
                .toString() != QStringLiteral("Renamed%1").arg(typed)) {
        std::printf("error: the player window did not do its work\n");
        return 1;
    }

    // The set-up window on the large tournament.
    auto* setup = static_cast<SetupWindow*>(windowApp.windows().get(WinId::Setup));
    // The fill chooses and shows the first event itself.
    report("setup_window_load", medianMs(7, [&] { setup->fillFromDatabase(); }));
    int shown = 0;
    report("select_event", medianMs(9, [&] {
               setup->eventsPanel->eventSelector->setCurrentIndex(
                   (shown += 7) % setup->eventsPanel->eventSelector->count());
               setup->eventsPanel->showChosenEvent();
           }));
    {
        const int row = setup->eventsPanel->eventSelector->currentIndex() + 1;
        if (setup->loading() || setup->eventsPanel->eventNameEdit->text() !=
                                    windowApp.session.entryFees().text(row, EF::EventName)) {
            std::printf("error: the event was not shown\n");
            return 1;
        }
    }
    int named = 0;
    report("type_event_grade", medianMs(9, [&] {
               setup->eventsPanel->eventGradeEdit->setText(
                   QStringLiteral("Grade %1").arg(++named % 5));
           }));
    // Deleting a state that every player holds: the players are reset too.
    std::vector<double> deletes;
    for (int run = 0; run < 5; ++run) {
        setup->clubPanel->openNameEntry(ClubPanel::NameListChange::AddState);
        setup->clubPanel->newNameEdit->setText(QStringLiteral("Province"));
        setup->clubPanel->onNameEntryOk();
        {
            Table& players = windowApp.session.players();
            TransactionGuard tx(windowApp.session.db);
            for (int r = 0; r < players.rowCount(); ++r)
                players.set(r, PD::PlayersState, QStringLiteral("Province"));
            tx.commit();
        }
        setup->clubPanel->openNameEntry(ClubPanel::NameListChange::DeleteState);
        setup->clubPanel->nameToDeleteList->setCurrentIndex(
            setup->clubPanel->nameToDeleteList->findText(QStringLiteral("Province")));
        double t = nowMs();
        setup->clubPanel->onNameEntryOk();
        deletes.push_back(nowMs() - t);
    }
    std::sort(deletes.begin(), deletes.end());
    report("delete_state_held_by_all", deletes[deletes.size() / 2]);
    if (windowApp.session.players().text(0, PD::PlayersState) != QStringLiteral("--------")) {
        std::printf("error: the state was not taken from the players\n");
        return 1;
    }
    // The set-up window shown, as the bar shows it: its tabs switched, and
    // the whole window painted again, as when a box over it goes.
    setup->resize(1600, 900);
    setup->show();
    QCoreApplication::processEvents();
    report("setup_tab_switch", tabSwitchMs(setup->tabs));
    report("setup_window_repaint", medianMs(15, [&] { setup->repaint(); }));
    setup->hide();

    if (benchDrawsWindow(windowApp, players, medianMs, report) != 0)
        return 1;

    // The courts window with 100 courts over its five tabs, half of them
    // with a match on court and one called next: its load (made afresh each
    // run, as the first press of the bar makes it: the window of the run
    // before is deleted outside the timing, as no press of the bar deletes
    // one before building it), one refresh, and its coming back at a later
    // press.
    {
        Session& s = windowApp.session;
        std::array<PaneTree, LayoutRows::Tabs> trees;
        std::vector<LayoutRows::Box> boxes;
        int court = 0;
        for (size_t t = 0; t < trees.size(); ++t) {
            trees[t] = PaneTree::grid(20);
            for (const QString& pane : trees[t].namesInOrder()) {
                trees[t].setBox(pane, ++court);
                boxes.push_back(
                    {court, int(t), pane,
                     CourtBoxTag::make(QStringLiteral("OLD"), CourtBoxTag::threeDigits(court),
                                       QStringLiteral("Blank")),
                     0xC0FFC0});
            }
        }
        LayoutStore::save(s, {&trees[0], &trees[1], &trees[2], &trees[3], &trees[4]}, {}, boxes,
                          {});
        {
            TransactionGuard tx(s.db);
            Table& ef = s.entryFees();
            for (int r = 0; r < 100; r += 2) {
                ef.set(r, EF::OnCourtEvent, QString::number(r % 40 + 1));
                ef.set(r, EF::OnCourtLine1, QStringLiteral("Player %1").arg(r));
                ef.set(r, EF::OnCourtLine2, QStringLiteral("Player %1").arg(r + 1));
                ef.set(r, EF::OnCourtMinutes, r);
                ef.set(r, EF::NextCourtEvent, QString::number(r % 40 + 1));
                ef.set(r, EF::NextCourtLine1, QStringLiteral("Player %1").arg(r + 200));
            }
            tx.commit();
        }
        CourtsWindow* courts = nullptr;
        auto dropWindow = [&] {
            windowApp.windows().unload(WinId::Courts);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        auto buildWindow = [&] {
            courts = static_cast<CourtsWindow*>(windowApp.windows().get(WinId::Courts));
            // Shown and laid out, as the bar shows it.
            courts->resize(1600, 900);
            courts->show();
            QCoreApplication::processEvents();
        };
        report("courts_window_load", medianMsAfter(7, dropWindow, buildWindow));
        if (!courts || courts->paneCount() != 100 || !courts->box(100) ||
            courts->box(99)->onCourtLabel->text() != QStringLiteral("Event 19 ON 98 Min") ||
            !dialogs->messages().empty()) {
            std::printf("error: the courts window did not build its board\n");
            return 1;
        }
        report("courts_tab_switch", tabSwitchMs(courts->tabs));
        // The whole window painted again, as when a box over it goes.
        report("courts_window_repaint", medianMs(15, [&] { courts->repaint(); }));
        // A minute of the frame's court clock, then the refresh that shows it.
        {
            TransactionGuard tx(s.db);
            courtClockTick(s.entryFees());
            tx.commit();
        }
        report("courts_refresh", medianMs(15, [&] { courts->onRefreshTimeout(); }));
        if (courts->box(1)->onCourtLabel->text() != QStringLiteral("Event 1 ON 1 Min")) {
            std::printf("error: the refresh did not show the minutes\n");
            return 1;
        }
        // Left by the bar and shown again by it: the window is kept while its
        // layout stands, its boxes brought up to date.
        report("courts_window_return", medianMs(7, [&] {
                   windowApp.windows().park(WinId::Courts);
                   windowApp.windows().enter(WinId::Courts, WinId::Player);
                   QCoreApplication::processEvents();
               }));
        if (windowApp.windows().loaded(WinId::Courts) != courts || !courts->isVisible() ||
            courts->box(1)->onCourtLabel->text() != QStringLiteral("Event 1 ON 1 Min")) {
            std::printf("error: the courts window was not kept\n");
            return 1;
        }
        windowApp.windows().unload(WinId::Courts);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The times window's reports, with these 100 courts laid out.
        if (!benchTimes(windowApp, medianMs, report))
            return 1;
    }

    // The schedule window on a schedule of 300 time slots on 20 courts: its
    // first showing (made afresh each run, as after a database switch), and
    // a category ticked or unticked, with the estimate, the scheduling list
    // and the highlight lists that follow.
    {
        Session& s = windowApp.session;
        {
            TransactionGuard tx(s.db);
            Table& sch = s.schedule();
            sch.set(ScheduleSettings::GridCourtsRecord, SC::GridCourts, 20);
            sch.set(ScheduleSettings::GridRowsRecord, SC::GridRows, 300);
            for (int r = 1; r <= 300; ++r) {
                sch.set(Rows::schAutoRow(r), 0, QStringLiteral("Day %1").arg(r));
                for (int c = 1; c <= 20; ++c) {
                    sch.set(Rows::schAutoRow(r), Rows::schCourtField(c),
                            QStringLiteral("E%1-R1-M%2")
                                .arg(1 + (r * 20 + c) % 40, 2, 10, QLatin1Char('0'))
                                .arg(c, 2, 10, QLatin1Char('0')));
                    sch.set(Rows::schAutoRow(r), Rows::schPlayersField(c),
                            QStringLiteral("%1,%2,000,000,0").arg(r).arg(c));
                }
            }
            tx.commit();
        }
        ScheduleWindow* schedule = nullptr;
        // The window made before goes untimed: its deletion is the database
        // switch's, not the bar's. The bar's press shows the window made
        // afresh and runs what it runs on arrival.
        auto dropSchedule = [&] {
            windowApp.windows().unload(WinId::PreShed);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        report("schedule_window_load", medianMsAfter(7, dropSchedule, [&] {
                   schedule = static_cast<ScheduleWindow*>(windowApp.windows().get(WinId::PreShed));
                   schedule->resize(1600, 900);
                   schedule->show();
                   schedule->arrived(WinId::Player);
                   QCoreApplication::processEvents();
               }));
        if (!schedule || schedule->autoTab->grid->cells()->gridRows() != 301 ||
            schedule->autoTab->grid->cells()->text(300, 20).isEmpty() ||
            schedule->highlightItems->items().size() != 2 || !dialogs->messages().empty()) {
            std::printf("error: the schedule window did not load its grids\n");
            return 1;
        }
        report("schedule_tab_switch", tabSwitchMs(schedule->tabs));
        if (!dialogs->messages().empty()) {
            std::printf("error: a tab of the schedule window told a message\n");
            return 1;
        }
        // The whole window painted again, as when a box over it goes.
        report("schedule_window_repaint", medianMs(15, [&] { schedule->repaint(); }));
        // Every code the grid shows carries its played mark as the draws
        // have it, in the grid and in the file.
        for (int r = 1; r <= 300; ++r)
            for (int c = 1; c <= 20; ++c) {
                const QString shown = schedule->autoTab->grid->cells()->text(r, c);
                const QString stored =
                    s.schedule().text(Rows::schAutoRow(r), Rows::schCourtField(c));
                if (PlayedMarks::markedText(s.events(), shown) != shown ||
                    PlayedMarks::markedText(s.events(), stored) != stored) {
                    std::printf("error: the schedule window did not mark the played matches\n");
                    return 1;
                }
            }
        int ticks = 0;
        QCheckBox* mensSingles = schedule->setup->categoryBoxes[0];
        report("choose_category", medianMs(9, [&] {
                   ++ticks;
                   mensSingles->click();
               }));
        if (mensSingles->isChecked() != (ticks % 2 == 1) || !dialogs->messages().empty() ||
            (mensSingles->isChecked() &&
             (schedule->setup->estimate().total == 0 ||
              schedule->setup->schedulingList()[0][SchedulingList::EventColumn] == 0 ||
              schedule->highlightItems->items().size() < 100))) {
            std::printf("error: the category was not chosen\n");
            return 1;
        }
        windowApp.windows().unload(WinId::PreShed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The compile of the automatic schedule: all 40 events on 100 courts.
    // compile_placement is the placement alone on an empty grid;
    // compile_full is the COMPILE button after its question: the sizing, the
    // placement and the writes in one action, then both grids shown. Each is
    // checked to have placed every match.
    {
        Session& s = windowApp.session;
        {
            TransactionGuard tx(s.db);
            s.entryFees().set(Rows::Settings, EF::NumberOfCourts, 100);
            tx.commit();
        }
        auto* schedule = static_cast<ScheduleWindow*>(windowApp.windows().get(WinId::PreShed));
        schedule->resize(1600, 900);
        schedule->show();
        QCoreApplication::processEvents();
        for (QCheckBox* box : schedule->setup->categoryBoxes)
            if (box->checkState() != Qt::Checked)
                box->click();
        schedule->setup->courtsList->setCurrentIndex(99);
        schedule->setup->onCourtsChosen();
        schedule->tabs->setCurrentIndex(ScheduleWindow::AutoPage);
        QCoreApplication::processEvents();
        const SchedulingList::List list = schedule->setup->schedulingList();
        // The matches due, counted from the draws.
        const Table& ev = s.events();
        int due = 0;
        for (const auto& row : list) {
            const int e = row[SchedulingList::EventColumn];
            if (e == 0)
                continue;
            if (row[SchedulingList::DrawTypeColumn] != 0) {
                due += static_cast<int>(Placement::knockoutMatches(ev, e).size());
                continue;
            }
            for (const Rows::EventSheet& sheet : Rows::rrSheetsOf(e)) {
                const int top = sheet.firstRow();
                if (!SchedulingList::codeHasSheet(row[SchedulingList::SheetsColumn],
                                                  sheet.number) ||
                    !Cell::same(ev.value(top, EV::RrSheetUsed), 1) ||
                    ev.toInt(top, EV::RrSheetToPlay) <= 0)
                    continue;
                for (const auto& m : RrMatchOrder::matches(ev.toInt(top, EV::RrSheetEntries)))
                    if (ev.isEmpty(sheet.entryRow(m.first), Rows::rrGamesField(m.second)))
                        ++due;
            }
        }
        const ScheduleCompile::Settings settings = [&] {
            ScheduleCompile::Settings c;
            const Estimate::Result& est = schedule->setup->estimate();
            c.sizing.list = list;
            c.sizing.eventCount = windowApp.session.settings().eventCount();
            c.sizing.courts = schedule->setup->courtsToUse();
            c.sizing.timePerCourt = est.timePerCourt;
            c.sizing.matchMinutes = est.matchMinutes;
            c.sizing.averageMinutes = est.averageMinutes;
            c.sizing.dayStart = 540;
            c.sizing.dayFinish = 1080;
            return c;
        }();
        const GridSizing::Sizing sizing = GridSizing::size(ev, settings.sizing);
        Placement::Result placed;
        report("compile_placement", medianMs(9, [&] {
                   Placement::Snapshot snap;
                   snap.list = list;
                   snap.eventCount = windowApp.session.settings().eventCount();
                   snap.events = &ev;
                   snap.courts = sizing.courts;
                   snap.rows = sizing.rows;
                   placed = Placement::place(snap);
               }));
        if (due == 0 || int(placed.placed.size()) != due || !placed.leftOver.empty()) {
            std::printf("error: the placement left matches unplaced (%d of %d placed)\n",
                        int(placed.placed.size()), due);
            return 1;
        }
        // Each run changes the knock-out rest gap first (untimed), so that
        // every compile writes a schedule other than the one before.
        std::vector<double> compiles;
        for (int run = 0; run < 7; ++run) {
            schedule->autoTab->koGapBox->click();
            dialogs->clear();
            QElapsedTimer t;
            t.start();
            schedule->onCompileClicked();
            compiles.push_back(t.nsecsElapsed() / 1e6);
        }
        std::sort(compiles.begin(), compiles.end());
        report("compile_full", compiles[compiles.size() / 2]);
        int cells = 0;
        const Table& sch = s.schedule();
        for (int r = 1; r <= 300; ++r)
            for (int c = 1; c <= 100; ++c)
                if (!sch.isEmpty(r, Rows::schCourtField(c)))
                    ++cells;
        if (cells != due || dialogs->titles().contains(QStringLiteral("Matches Not Placed")) ||
            dialogs->titles().contains(QStringLiteral("Application Error")) ||
            schedule->autoTab->grid->cells()->gridColumns() != 101) {
            std::printf("error: the compile did not place every match (%d of %d)\n", cells, due);
            return 1;
        }
        if (benchScheduleGrids(windowApp, *schedule, *dialogs, medianMs, report) != 0)
            return 1;
        if (benchSchedulePrintouts(s, medianMs, report) != 0)
            return 1;
        // compile_separate: the compile with "Separate Players in more than 1
        // event" ticked, from COMPILE to "Close and Compile" having placed
        // the list with every player kept apart; checked to place no player
        // twice in a slot.
        schedule->autoTab->separateBox->click();
        std::vector<double> separated;
        for (int run = 0; run < 5; ++run) {
            schedule->autoTab->koGapBox->click();
            dialogs->clear();
            QElapsedTimer t;
            t.start();
            schedule->onCompileClicked();
            schedule->onCloseAndCompileClicked();
            separated.push_back(t.nsecsElapsed() / 1e6);
        }
        std::sort(separated.begin(), separated.end());
        report("compile_separate", separated[separated.size() / 2]);
        if (dialogs->titles().contains(QStringLiteral("Players Placed Twice")) ||
            dialogs->titles().contains(QStringLiteral("Matches Not Placed")) ||
            dialogs->titles().contains(QStringLiteral("Application Error")) ||
            schedule->multiEventListShown()) {
            std::printf("error: the compile of separated players failed\n");
            return 1;
        }
        windowApp.windows().unload(WinId::PreShed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Calling a knock-out match of the 64 draw to a free court, next and now
    // in turn, as the call panel's button does: the checks and the writes in
    // one action committed to the file, then the courts window (loaded
    // before) unloaded. Each call is taken back, untimed, before the next.
    {
        const int event = FullDrawEvent;
        Session& s = windowApp.session;
        std::optional<CourtCalls::KoCall> call;
        for (int line = 0; line < KoBracket::Lines && !call; line += 2) {
            const auto match = KoBracket::matchInto(300 + line);
            CourtCalls::KoCall c{event, *match, CourtCalls::Slot::Next, 0};
            const auto courts = CourtCalls::freeCourts(s.entryFees(), s.courtsQuery(), c.slot);
            if (courts.empty())
                break;
            c.court = courts.front();
            if (!CourtCalls::refusal(s, c))
                call = c;
        }
        if (!call) {
            std::printf("error: no match of the draw of 64 could be called\n");
            return 1;
        }
        std::vector<double> times;
        bool made = true;
        for (int run = 0; run < 9; ++run) {
            CourtCalls::KoCall c = *call;
            c.slot = run % 2 ? CourtCalls::Slot::Now : CourtCalls::Slot::Next;
            c.court = CourtCalls::freeCourts(s.entryFees(), s.courtsQuery(), c.slot).front();
            windowApp.windows().get(WinId::Courts);
            double t = nowMs();
            made = windowApp.guard(QStringLiteral("Draws Shed Click Routine."), [&] {
                if (CourtCalls::refusal(s, c))
                    throw std::runtime_error("refused");
                CourtCalls::commit(s, c, QTime(10, 0));
            }) && made;
            windowApp.windows().unload(WinId::Courts);
            times.push_back(nowMs() - t);
            const int row = Rows::koLineRow(event, c.match.firstLine);
            if (!made || !s.events()
                              .text(row, Rows::koGroupBase(c.match.winnerCode) + EV::KoEntryName)
                              .startsWith(QStringLiteral(">>"))) {
                std::printf("error: the match was not called\n");
                return 1;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            windowApp.guard(QStringLiteral("Draws Kot MouseDown Routine."),
                            [&] { CourtCalls::takeBack(s, event, c.match, QTime(10, 5)); });
        }
        std::sort(times.begin(), times.end());
        report("call_match", times[times.size() / 2]);
    }

    // Committing a knock-out result of the 64 draw, as the result panel's
    // UPDATE does: the match playing on a court with another match called
    // next there, the commit (winner, release, the next match moved up,
    // loser out, histories) in one action committed to the file, then the
    // courts window (loaded before) unloaded. Each run is undone, untimed.
    {
        const int event = FullDrawEvent;
        Session& s = windowApp.session;
        // A court free for a match now and one next, and two matches of the
        // round of 64 that can be called to it.
        int court = 0;
        const auto freeNext =
            CourtCalls::freeCourts(s.entryFees(), s.courtsQuery(), CourtCalls::Slot::Next);
        for (int c : CourtCalls::freeCourts(s.entryFees(), s.courtsQuery(), CourtCalls::Slot::Now))
            if (!court && std::find(freeNext.begin(), freeNext.end(), c) != freeNext.end())
                court = c;
        std::vector<KoBracket::Match> open;
        for (int line = 0; line < KoBracket::Lines && open.size() < 2 && court; line += 2) {
            const auto match = KoBracket::matchInto(300 + line);
            if (!CourtCalls::refusal(s, {event, *match, CourtCalls::Slot::Now, court}))
                open.push_back(*match);
        }
        std::vector<double> times;
        for (int run = 0; run < 9 && open.size() == 2; ++run) {
            bool ready = windowApp.guard(QStringLiteral("bench"), [&] {
                CourtCalls::KoCall now{event, open[0], CourtCalls::Slot::Now, court};
                CourtCalls::KoCall next{event, open[1], CourtCalls::Slot::Next, court};
                if (CourtCalls::refusal(s, now) || CourtCalls::refusal(s, next))
                    throw std::runtime_error("refused");
                CourtCalls::commit(s, now, QTime(10, 0));
                CourtCalls::commit(s, next, QTime(10, 0));
            });
            windowApp.windows().get(WinId::Courts);
            QElapsedTimer t;
            t.start();
            ready = ready && windowApp.guard(QStringLiteral("Draws KoPrint Click Routine."), [&] {
                KoResultCommit::commit(s, event, open[0], KoResultCommit::Winner::First,
                                       QStringLiteral("6-4 6-4"), QTime(11, 0));
            });
            windowApp.windows().unload(WinId::Courts);
            times.push_back(t.nsecsElapsed() / 1e6);
            const int row = Rows::koLineRow(event, open[0].firstLine);
            const int next = Rows::koLineRow(event, open[1].firstLine);
            if (!ready ||
                s.events()
                    .text(row, Rows::koGroupBase(open[0].winnerCode) + EV::KoEntryName)
                    .startsWith(">>") ||
                !s.events()
                     .text(next, Rows::koGroupBase(open[1].winnerCode) + EV::KoEntryName)
                     .startsWith(QStringLiteral(">> Now"))) {
                std::printf("error: the result was not committed\n");
                return 1;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            windowApp.guard(QStringLiteral("bench"), [&] {
                KoResultDeletion::remove(s.events(), s.players(), event, open[0].winnerIndex());
                CourtCalls::takeBack(s, event, open[1], QTime(11, 5));
            });
        }
        if (times.empty()) {
            std::printf("error: no two matches of the draw of 64 could be played\n");
            return 1;
        }
        std::sort(times.begin(), times.end());
        report("commit_ko_result", times[times.size() / 2]);
    }

    // The page document of the 64-line sheet of a draw under way, as "Print
    // Sheet" builds it: the sheet read as the window fills it, then composed
    // on its two pages.
    {
        const Session& s = windowApp.session;
        const KoSheetGeometry geometry = layoutKoSheet(64, labelMetricsOf());
        PageDocument doc;
        report("print_ko64", medianMs(15, [&] {
                   KoSheetPrint::Sheet sheet = KoSheetPrint::fromContent(
                       geometry, fillKoSheet(s.events(), s.entryFees(), FullDrawEvent, geometry),
                       s.entryFees().value(Rows::eventRow(FullDrawEvent), EF::EventRoundFormat));
                   sheet.clubName = s.settings().clubName();
                   doc = KoSheetPrint::compose(sheet);
               }));
        if (doc.pageCount() != 2 || doc.page(0).boxes.size() != 63 ||
            doc.page(1).boxes.size() != 63) {
            std::printf("error: the sheet of 64 was not composed\n");
            return 1;
        }
    }

    if (benchMatchCards(windowApp.session, FullDrawEvent, medianMs, report) != 0)
        return 1;

    if (benchWindowSwitch(pristine) != 0)
        return 1;

    // Opening a copy of the tournament and returning to the default file.
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("Copy.mdb"));
    windowApp.session.db.exec(QStringLiteral("VACUUM INTO ?"), {copy});
    std::vector<double> changes, returns;
    for (int run = 0; run < 5; ++run) {
        dialogs->files.push_back(copy);
        double t = nowMs();
        openOtherDatabase(windowApp);
        changes.push_back(nowMs() - t);
        if (windowApp.session.dbFile != QFileInfo(copy).absoluteFilePath()) {
            std::printf("error: the copy was not opened\n");
            return 1;
        }
        t = nowMs();
        returnToDefaultDatabase(windowApp);
        returns.push_back(nowMs() - t);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::sort(changes.begin(), changes.end());
    std::sort(returns.begin(), returns.end());
    report("open_other_database", changes[changes.size() / 2]);
    report("return_to_default_database", returns[returns.size() / 2]);
    // What the program keeps after a day's windows and five switches there
    // and back: memory it no longer uses should have gone back.
    std::printf("resident_after_switches: %.1f MB\n", residentMb());
    std::fflush(stdout);
    if (windowApp.session.dbFile != path || !windowApp.windows().player()) {
        std::printf("error: the default file was not opened again\n");
        return 1;
    }
    return 0;
}

} // namespace
