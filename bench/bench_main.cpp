// Figures of the program's hot paths on a large tournament. Each is printed as
// "name: value ms", the median of several runs.
#include "LargeTournament.h"

#include "app/WindowFactories.h"
#include "draws/DrawsWindow.h"
#include "draws/EventChooserPanel.h"
#include "draws/PlayerFinderPanel.h"
#include "platform/Cell.h"
#include "players/PlayerWindow.h"
#include "setup/SetupWindow.h"
#include "shell/App.h"
#include "shell/DatabaseSwitch.h"
#include "shell/Fields.h"

#include "platform/DropCombo.h"
#include "players/PlayerListModel.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(int runs, const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        body();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* name, double ms) {
    std::printf("%s: %.2f ms\n", name, ms);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Corv.mdb"));
    makeLargeTournament(path);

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
    report("open_session", medianMs(7, [&] { app.session.open(); }));
    {
        Database check;
        check.open(path, true);
        report("integrity_check", medianMs(7, [&] { Session::checkIntegrity(check, path); }));
    }

    volatile int sink = 0;
    report("read_players", medianMs(9, [&] {
               Table& t = app.session.players();
               int n = 0;
               for (int r = 0; r < t.rowCount(); ++r)
                   for (int f = 0; f < t.columnCount(); ++f)
                       n += Cell::isEmpty(t.value(r, f)) ? 0 : 1;
               sink = n;
           }));

    int round = 0;
    report("writes_1000", medianMs(7, [&] {
               ++round;
               Table& ev = app.session.events();
               TransactionGuard tx(app.session.db);
               for (int i = 0; i < 1000; ++i)
                   ev.set(i * 2, EV::RrSheetGameSet, (i + round) % 20);
               tx.commit();
           }));
    (void)sink;

    // The player window on the large tournament.
    app.session.close();
    QTemporaryDir folder;
    auto* dialogs = new ScriptedDialogs;
    App windowApp(dir.path(), dialogs);
    registerWindows(windowApp.windows());
    std::unique_ptr<PlayerWindow> player;
    report("player_window_load", medianMs(5, [&] {
               player = std::make_unique<PlayerWindow>(windowApp);
               windowApp.windows().attach(WinId::Player, player.get());
               player->load();
           }));
    report("fill_player_list", medianMs(9, [&] { player->FillPlayerList(); }));
    int pick = 0;
    report("pick_player", medianMs(9, [&] {
               player->PlayerList_ItemClick((pick += 37) % 1000, 0);
               player->Timer1_Timer();
           }));
    int typed = 0;
    report("type_in_surname",
           medianMs(9, [&] { player->Pd[0]->setText(QStringLiteral("Renamed%1").arg(++typed)); }));
    // A figure is only worth its name if the action did its work.
    if (player->Pd[0]->text() != QStringLiteral("Renamed%1").arg(typed) ||
        player->listModel == nullptr || windowApp.session.players().rowCount() != 1000) {
        std::printf("error: the player window did not do its work\n");
        return 1;
    }

    // The set-up window on the large tournament.
    auto* setup = static_cast<SetupWindow*>(windowApp.windows().get(WinId::Setup));
    auto finish = [&] {
        setup->Timer1_Timer();
        setup->Timer2_Timer();
    };
    report("setup_window_load", medianMs(7, [&] {
               setup->Form_Load();
               finish();
           }));
    int shown = 0;
    report("select_event", medianMs(9, [&] {
               setup->EventSelect->setCurrentIndex((shown += 7) % setup->EventSelect->count());
               setup->EventSelect_SelChange();
           }));
    {
        const int row = setup->EventSelect->currentIndex() + 1;
        if (windowApp.g.loading ||
            setup->EntryName->text() != windowApp.session.entryFees().text(row, EF::EventName)) {
            std::printf("error: the event was not shown\n");
            return 1;
        }
    }
    int named = 0;
    report("type_event_grade", medianMs(9, [&] {
               setup->EventGrade->setText(QStringLiteral("Grade %1").arg(++named % 5));
           }));
    // Deleting a state that every player holds: the players are reset too.
    std::vector<double> deletes;
    for (int run = 0; run < 5; ++run) {
        setup->Command2_Click(2);
        setup->CST->setText(QStringLiteral("Province"));
        setup->Command11_Click(0);
        {
            Table& players = windowApp.session.players();
            TransactionGuard tx(windowApp.session.db);
            for (int r = 0; r < players.rowCount(); ++r)
                players.set(r, PD::PlayersState, QStringLiteral("Province"));
            tx.commit();
        }
        setup->Command2_Click(3);
        setup->CSL->setCurrentIndex(setup->CSL->findText(QStringLiteral("Province")));
        QElapsedTimer t;
        t.start();
        setup->Command11_Click(0);
        deletes.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(deletes.begin(), deletes.end());
    report("delete_state_held_by_all", deletes[deletes.size() / 2]);
    if (windowApp.session.players().text(0, PD::PlayersState) != QStringLiteral("--------")) {
        std::printf("error: the state was not taken from the players\n");
        return 1;
    }

    // The draws window on the large tournament: its load (made afresh each
    // run, as the bar makes it after a database switch) and the choosing of
    // an event.
    {
        DrawsWindow* draws = nullptr;
        report("draws_window_load", medianMs(7, [&] {
                   windowApp.windows().unload(WinId::Draws);
                   QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                   draws = static_cast<DrawsWindow*>(windowApp.windows().get(WinId::Draws));
               }));
        if (!draws || draws->chooserPanel->itemCount() != 40 || draws->shownEvent() != 1) {
            std::printf("error: the draws window did not load its events\n");
            return 1;
        }
        int item = 0;
        report("choose_event", medianMs(9, [&] {
                   item = (item + 7) % draws->chooserPanel->itemCount();
                   draws->chooserPanel->chooser->setCurrentIndex(item);
                   draws->showChosenEvent();
               }));
        if (draws->shownEvent() != draws->chooserPanel->eventOfItem(item)) {
            std::printf("error: the chosen event was not shown\n");
            return 1;
        }
        windowApp.windows().unload(WinId::Draws);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opening a copy of the tournament and returning to the default file.
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("Copy.mdb"));
    QFile::copy(path, copy);
    std::vector<double> changes, returns;
    for (int run = 0; run < 5; ++run) {
        dialogs->files.push_back(copy);
        QElapsedTimer t;
        t.start();
        openOtherDatabase(windowApp);
        changes.push_back(t.nsecsElapsed() / 1e6);
        if (windowApp.session.dbFile != QFileInfo(copy).absoluteFilePath()) {
            std::printf("error: the copy was not opened\n");
            return 1;
        }
        t.restart();
        returnToDefaultDatabase(windowApp);
        returns.push_back(t.nsecsElapsed() / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::sort(changes.begin(), changes.end());
    std::sort(returns.begin(), returns.end());
    report("open_other_database", changes[changes.size() / 2]);
    report("return_to_default_database", returns[returns.size() / 2]);
    if (windowApp.session.dbFile != path || !windowApp.windows().player()) {
        std::printf("error: the default file was not opened again\n");
        return 1;
    }
    return 0;
}
