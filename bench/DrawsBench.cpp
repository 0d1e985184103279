#include "DrawsBench.h"

#include "BoardBench.h"
#include "LargeTournament.h"

#include "app/WindowFactories.h"
#include "shell/App.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/draws/RrScores.h"
#include "tournament/matches/MatchHistory.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "ui/Dialogs.h"
#include "ui/DropCombo.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

int benchDrawsWindow(App& app, int players,
                     double (*medianMs)(int runs, const std::function<void()>& body),
                     void (*report)(const char* name, double ms), int rounds) {
    // Its load (made afresh each run, as the bar makes it after a database
    // switch) and the choosing of an event.
    DrawsWindow* draws = nullptr;
    for (int round = 0; round < rounds; ++round) {
        report("draws_window_load", medianMs(7, [&] {
                   app.windows().unload(WinId::Draws);
                   QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                   draws = static_cast<DrawsWindow*>(app.windows().get(WinId::Draws));
               }));
        if (!draws || draws->chooserPanel->itemCount() != eventsFor(players) ||
            draws->shownEvent() != 1) {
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
    }

    // The all-events board of every listed event.
    if (benchAllEventsBoard(app) != 0)
        return 1;

    // Typing the second score of a round-robin match in the draws window,
    // on an event of eight sheets of eight: the check, the sheet and its
    // totals stored, the result recorded (finished flags, histories),
    // each committed to the file, and the sheets shown, coloured and
    // painted again. The first score of each match is typed untimed.
    {
        const int event = FullRoundRobinEvents[0];
        for (int i = 0; i < draws->chooserPanel->itemCount(); ++i)
            if (draws->chooserPanel->eventOfItem(i) == event)
                draws->chooserPanel->chooser->setCurrentIndex(i);
        draws->showChosenEvent();
        Session& s = app.session;
        const QVariant format = s.entryFees().value(Rows::eventRow(event), EF::EventRoundFormat);
        const int code = GameSet::formatCode(format);
        RoundRobinScoreEntry* entry = draws->scoreEntry;
        std::vector<double> times;
        for (int run = 0; run < 15; ++run) {
            const int sheet = 1 + run % 8;
            const RrMatchOrder::Match m = RrMatchOrder::match(8, 1 + run / 8);
            RoundRobinGrid* grid = draws->drawArea->sheet(sheet)->grid;
            // A score each way that the sheet's format and games allow.
            const int games =
                RrScores::gamesFor(
                    draws->drawArea->sheet(sheet)->gameSet->gameSetBox->text(),
                    s.events().value(Rows::rrSheetRow(event, sheet), EV::RrSheetGameSet), format)
                    .value_or(6);
            const QString first = QStringLiteral("0");
            const QString second = (code >= 0 && code <= 2) || (code >= 5 && code <= 9)
                                       ? QString::number(games)
                                       : QStringLiteral("2");
            grid->scoreCell(m.first, m.second + 1)->setText(first);
            entry->onScoreTyped(sheet, m.first, m.second + 1);
            QCoreApplication::processEvents();
            // Timed as every figure is (processor time under
            // CORVANE_BENCH_CPU).
            times.push_back(medianMs(1, [&] {
                grid->scoreCell(m.second, m.first + 1)->setText(second);
                entry->onScoreTyped(sheet, m.second, m.first + 1);
                QCoreApplication::processEvents();
            }));
            const int player =
                s.events().toInt(Rows::rrEntryRow(event, sheet, m.first), EV::RrPlayerNumber);
            const QString key =
                MatchHistory::rrMatchKey(s.events(), event, sheet, m.first, m.second);
            const int row = PlayerIndex(s.players()).rowOf(player);
            bool kept = false;
            for (int slot = 1; slot <= MatchHistory::Slots && row >= 0; ++slot)
                kept = kept || s.players().text(row, Rows::matchPlayedField(slot)) == key;
            if (!kept || !RrScores::played(s.events(), event, sheet, m.first, m.second) ||
                grid->scoreCell(m.second, 10)->text().isEmpty() || entry->pending()) {
                std::printf("error: the round-robin result was not recorded\n");
                return 1;
            }
        }
        std::sort(times.begin(), times.end());
        report("record_rr_result", times[times.size() / 2]);
    }
    app.windows().unload(WinId::Draws);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

int benchDrawsAlone(int players, int rounds,
                    double (*medianMs)(int runs, const std::function<void()>& body),
                    void (*report)(const char* name, double ms)) {
    QTemporaryDir dir;
    makeLargeTournament(QDir(dir.path()).filePath(QStringLiteral("Corv.mdb")), players);
    auto* dialogs = new ScriptedDialogs;
    App app(dir.path(), dialogs);
    registerWindows(app.windows());
    // As the program starts: the player window loaded, then what it leaves
    // for after its first frame (the players read, the windows behind).
    auto player = std::make_unique<PlayerWindow>(app);
    app.windows().attach(WinId::Player, player.get());
    player->load();
    player->loadWindowsBehind();
    return benchDrawsWindow(app, players, medianMs, report, rounds);
}
