#include "platform/Cell.h"
#include "shell/DatabaseSwitch.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/Schema.h"
#include "tournament/store/SettingsFields.h"
#include "ui/LossQuestion.h"
#include "ui/WidgetColours.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/setup/OptionsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

using namespace TestSupport;

// The player window's load: the working state it builds from the database,
// its repairs, the new-day question and the start-up panel.
class TestPlayerLoad : public QObject {
    Q_OBJECT
private slots:
    void emptyDatabase();
    void populatedDatabase();
    void theLoadReadsThePlayersAfterTheFirstFrame();
    void theLoadReadsTheFirstPlayersAlone();
    void aListedPlayerBeyondTheFirstIsFoundAtOnce();
    void everyPlayerReadLeavesTheListWhereTheDirectorScrolledIt();
    void repairsReachPlayersBeyondTheFirst();
    void repairsEmptyPlayerValues();
    void optionsAndListStyle_data();
    void optionsAndListStyle();
    void clubsAndGrades();
    void newDay_data();
    void newDay();
    void startUpPanel_data();
    void startUpPanel();
    void escapeClosesTheStartUpPanel_data();
    void escapeClosesTheStartUpPanel();
    void theStartUpPanelOnceHiddenStaysHidden_data();
    void theStartUpPanelOnceHiddenStaysHidden();
    void startUpPickShowsFirstPlayer();
    void setupWindowFollowsTheFirstFrame_data();
    void setupWindowFollowsTheFirstFrame();
};

void TestPlayerLoad::emptyDatabase() {
    Fixture fx;
    Table& ef = fx.app->session.entryFees();
    ef.set(0, EF::LastUseDate, QStringLiteral("1/01/2020"));
    ef.set(4, EF::OnCourtEvent, 2);
    ef.set(4, EF::OnCourtMinutes, 12);
    auto p = loadPlayerWindow(fx);
    QVERIFY(p);
    const auto shown = fx.dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("No Entries"));
    QCOMPARE(shown[0].text,
             QStringLiteral("There are no entries in the database, put at least one entry in\n"
                            "Press the \"Add New Entry\" button to enter the first entry, then,\n"
                            "Press \"Re Sort\" to update the players list"));
    QVERIFY(p->startup->isHidden());
    // No new-day question and the date of last use is left alone.
    QCOMPARE(fx.app->session.entryFees().text(0, EF::LastUseDate), QStringLiteral("1/01/2020"));
    // With no player no court holds a match.
    QVERIFY(fx.app->session.entryFees().isEmpty(4, EF::OnCourtEvent));
    QVERIFY(fx.app->session.entryFees().isEmpty(4, EF::OnCourtMinutes));
    QCOMPARE(p->fees->totalLabel->text(), QStringLiteral("Fees Total = $0.0"));
    for (QLineEdit* e : p->entries->eventNameEdits)
        QCOMPARE(e->text(), QStringLiteral("No Event"));
    // The loading state ends once the first frame is painted (the set-up
    // window made behind then ends its own load at once).
    QTRY_VERIFY_WITH_TIMEOUT(!fx.app->shared.loading, 1000);
}

void TestPlayerLoad::populatedDatabase() {
    Fixture fx;
    addPlayers(*fx.app, {{"Cole", "Cy", "", 0}, {"Baker", "Bo", "", 1}, {"Able", "", "Z", 0}});
    defineEvents(*fx.app, {{1, "Open", 0, 1}, {2, "Ladies", 1, 0}});
    auto p = loadPlayerWindow(fx);
    QVERIFY(p);
    QVERIFY(fx.dialogs.messages().empty());
    SharedState& shared = fx.app->shared;
    const TournamentSettings& settings = fx.app->session.settings();
    QCOMPARE(settings.eventCount(), 2);
    QCOMPARE(settings.eventIsKnockout(1), true);
    QCOMPARE(settings.eventIsKnockout(2), false);
    QCOMPARE(settings.courtCount(), 10);
    // The first player in name order is shown; the record load ended the loading state.
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));
    QCOMPARE(shared.shownPlayerRow, 0);
    QVERIFY(!shared.loading);
    QVERIFY(!shared.recordLoading);
    QCOMPARE(p->search->listModel->rowCount(), 3);
    QCOMPARE(p->search->listModel->at(0).second, QStringLiteral("Z"));
    QCOMPARE(p->checkIn->menCountEdit->text(), QStringLiteral("2"));
    QCOMPARE(p->checkIn->womenCountEdit->text(), QStringLiteral("1"));
    QCOMPARE(p->checkIn->totalCountEdit->text(), QStringLiteral("3"));
    QCOMPARE(p->search->chosenFilter(), PlayerRecords::Filter::All);
    QCOMPARE(p->details->sexCombo->count(), 2);
    // The clearing panel is made when first asked for, as the load leaves
    // it, in front of the window's other panels.
    QVERIFY(!p->clearingIfMade());
    ClearingPanel* clearing = p->clearingPanel();
    QCOMPARE(p->clearingPanel(), clearing);
    QCOMPARE(clearing->parentWidget()->children().last(), clearing);
    QCOMPARE(p->clearingPanel()->explanations[ClearingPanel::ExitButton]->text(),
             QStringLiteral("Exits without doing anything."));
    QVERIFY(p->clearingPanel()->nowBox->isChecked() && p->clearingPanel()->nextBox->isChecked());
    QVERIFY(!p->saveButton->isEnabled());
    QVERIFY(p->clearingPanel()->isHidden());
    QVERIFY(p->startupPickTimer.isActive());
    QCOMPARE(p->startupPickTimer.interval(), 1000);
    QVERIFY(!p->autoCheckInTimer.isActive()); // timed check-in off
}

// The first frame shows the list and one record from the list's own reading
// of the first players: the players are read once the frame is shown, in
// one step, and the window then shows them as read.
void TestPlayerLoad::theLoadReadsThePlayersAfterTheFirstFrame() {
    Fixture fx;
    addPlayers(*fx.app, {{"Cole", "Cy"},
                         {"Baker", "Bo"},
                         {"Able", "Al"},
                         {"Dent", "Di"},
                         {"Eddy", "Ed"},
                         {"Ford", "Fi"},
                         {"Gale", "Gu"}});
    Table& players = fx.app->session.players();
    for (int row = 0; row < players.rowCount(); ++row)
        players.set(row, PD::PlayersTown,
                    QStringLiteral("Town of %1").arg(players.text(row, PD::PlayersSurnameName)));
    auto p = loadPlayerWindowToItsFirstFrame(fx);
    QVERIFY(p);
    QVERIFY(!players.isLoaded());
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));
    QCOMPARE(p->details->detailEdits[Detail::Town]->text(), QStringLiteral("Town of Able"));
    QCOMPARE(p->search->listModel->rowCount(), 7);
    QVERIFY(p->search->listModel->listsFirstPlayers());
    // As the window does once its first frame is painted.
    p->loadWindowsBehind();
    QVERIFY(players.isLoaded());
    QCOMPARE(players.rowCount(), 7);
    QVERIFY(!p->search->listModel->listsFirstPlayers());
    QCOMPARE(p->search->listModel->rowCount(), 7);
    QCOMPARE(p->search->listModel->index(6, 0).data().toString(), QStringLiteral("Gale"));
    p->onStartupPickTimeout();
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));
    QCOMPARE(p->details->detailEdits[Detail::Town]->text(), QStringLiteral("Town of Able"));
    QVERIFY(fx.dialogs.messages().empty());
}

namespace {
// 100 players "P000" to "P099", every fourth a woman, each with an entry fee
// of 10 and its amount owing. The 64th and 65th in name order share the
// name "P063 Al", from two clubs. Returns their numbers, in that order.
std::vector<int> addHundredPlayers(Fixture& fx) {
    std::vector<PlayerSpec> list;
    for (int i = 0; i < 100; ++i)
        list.push_back({QStringLiteral("P%1").arg(i == 64 ? 63 : i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("Al"),
                        QString(),
                        i % 4 == 0 ? 1 : 0,
                        0,
                        {{PD::ClubBelongsTo, i == 63   ? QStringLiteral("Riverside")
                                             : i == 64 ? QStringLiteral("Seaview")
                                                       : QStringLiteral("--------")},
                         {PD::FeesEntries, 10.0},
                         {PD::FeesOwing, 10.0}}});
    return addPlayers(*fx.app, list);
}
} // namespace

// The first frame shows the list's first players and one record: the load
// reads the first players in name order alone, into the list's own table,
// the players table not at all. The men and women counted and the
// namesakes' marks take in every player all the same; the list of every
// player follows the first frame.
void TestPlayerLoad::theLoadReadsTheFirstPlayersAlone() {
    Fixture fx;
    const std::vector<int> numbers = addHundredPlayers(fx);
    auto p = loadPlayerWindowToItsFirstFrame(fx);
    QVERIFY(p);
    const Table& players = fx.app->session.players();
    QVERIFY(!players.isLoaded());
    const PlayerListModel* list = p->search->listModel;
    QCOMPARE(list->rowCount(), 64);
    QCOMPARE(list->index(0, 0).data().toString(), QStringLiteral("P000"));
    QCOMPARE(list->index(63, 1).data().toString(), QStringLiteral("Al (Riverside)"));
    QCOMPARE(list->rowOfNumber(numbers[64]), -1);
    QVERIFY(!players.isLoaded());
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("P000"));
    QCOMPARE(p->checkIn->menCountEdit->text(), QStringLiteral("75"));
    QCOMPARE(p->checkIn->womenCountEdit->text(), QStringLiteral("25"));

    // As the window does once its first frame is painted.
    p->loadWindowsBehind();
    if (p->recordFollowUpTimer.isActive())
        p->followUpRecord();
    QVERIFY(players.isLoaded());
    QCOMPARE(players.rowCount(), 100);
    QCOMPARE(list->rowCount(), 100);
    QCOMPARE(list->index(99, 0).data().toString(), QStringLiteral("P099"));
    QCOMPARE(list->index(64, 1).data().toString(), QStringLiteral("Al (Seaview)"));
    QCOMPARE(list->numberAt(99), numbers.back());
    QCOMPARE(list->rowOfNumber(numbers[64]), 64);
    QCOMPARE(p->fees->totalLabel->text(), QStringLiteral("Fees Total = $ 1000.00"));
}

// A player beyond the first ones listed, asked for before the players are
// read (another window going to him), is found at once: the players are
// read first, in the one step the first frame leaves; the record, the list
// and the highlight agree.
void TestPlayerLoad::aListedPlayerBeyondTheFirstIsFoundAtOnce() {
    Fixture fx;
    const std::vector<int> numbers = addHundredPlayers(fx);
    auto p = loadPlayerWindowToItsFirstFrame(fx);
    QVERIFY(p);
    const PlayerListModel* list = p->search->listModel;
    QCOMPARE(list->rowOfNumber(numbers[90]), -1);
    p->showAgain(numbers[90]);
    QVERIFY(fx.app->session.players().isLoaded());
    QCOMPARE(list->rowOfNumber(numbers[90]), 90);
    QCOMPARE(list->numberAt(95), numbers[95]);
    QCOMPARE(list->index(90, 0).data().toString(), QStringLiteral("P090"));
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("P090"));
    QCOMPARE(fx.app->shared.shownPlayerNumber, numbers[90]);
    QCOMPARE(p->search->tableList->currentIndex().row(), 90);
}

// The director turns the wheel over the search list's scroll bar before
// the players the first frame did without are read (the wheel there reads
// nothing): once they are read behind the frame, the list lists them all
// and stays where he scrolled it, the shown player still highlighted.
void TestPlayerLoad::everyPlayerReadLeavesTheListWhereTheDirectorScrolledIt() {
    Fixture fx;
    addHundredPlayers(fx);
    auto p = loadPlayerWindowToItsFirstFrame(fx);
    QVERIFY(p);
    // Not painted: what follows the first frame waits for the test.
    p->setUpdatesEnabled(false);
    p->resize(p->minimumSize());
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    QVERIFY(p->playersWaiting());
    PlayerSearchPanel* search = p->search;
    QAbstractItemView* list = search->shownList() == search->tableList
                                  ? static_cast<QAbstractItemView*>(search->tableList)
                                  : search->typeAheadView;
    QScrollBar* bar = list->verticalScrollBar();
    QVERIFY(bar->isVisible() && bar->maximum() > 0);
    const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    const int scrolled = bar->value();
    QVERIFY(scrolled > 0);
    QVERIFY(p->playersWaiting());
    // As the window does once its first frame is painted.
    p->loadWindowsBehind();
    QVERIFY(!p->playersWaiting());
    QCOMPARE(search->listModel->rowCount(), 100);
    QCOMPARE(bar->value(), scrolled);
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("P000"));
    p->hide();
}

// The repairs reach every player: the record shown first is repaired before
// the first frame shows it; the players the frame does without, once read
// after it. The men and women counted follow a sex repaired.
void TestPlayerLoad::repairsReachPlayersBeyondTheFirst() {
    Fixture fx;
    const std::vector<int> numbers = addHundredPlayers(fx);
    Table& t = fx.app->session.players();
    // The first and the last player come from a file written elsewhere.
    const int first = rowOfPlayer(*fx.app, numbers.front());
    t.set(first, PD::PlayersGrade, QStringLiteral(""));
    t.set(first, PD::EnteredEvent2, QVariant());
    const int last = rowOfPlayer(*fx.app, numbers.back());
    t.set(last, PD::PlayersSex, QVariant());
    t.set(last, PD::PlayersGrade, QStringLiteral(""));
    t.set(last, PD::EnteredEvent4, QStringLiteral(""));
    t.set(last, PD::FeesOwing, QVariant());
    auto p = loadPlayerWindowToItsFirstFrame(fx);
    QVERIFY(p);
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("P000"));
    QCOMPARE(p->details->gradeCombo->currentText(), QStringLiteral("Multiple"));
    QCOMPARE(storedPlayerCell(fx, numbers.front(), PD::PlayersGrade).toString(),
             QStringLiteral("Multiple"));
    QVERIFY(Cell::same(storedPlayerCell(fx, numbers.front(), PD::EnteredEvent2), 0));
    // A player without a sex counts as the man the repair makes him, the
    // counts unchanged by it.
    QCOMPARE(p->checkIn->menCountEdit->text(), QStringLiteral("75"));
    QCOMPARE(p->checkIn->womenCountEdit->text(), QStringLiteral("25"));

    // As the window does once its first frame is painted.
    p->loadWindowsBehind();
    QCOMPARE(storedPlayerCell(fx, numbers.back(), PD::PlayersGrade).toString(),
             QStringLiteral("Multiple"));
    QCOMPARE(storedPlayerCell(fx, numbers.back(), PD::PlayersSex).toInt(), 0);
    QVERIFY(Cell::same(storedPlayerCell(fx, numbers.back(), PD::EnteredEvent4), 0));
    QCOMPARE(storedPlayerCell(fx, numbers.back(), PD::FeesOwing).toDouble(), 10.0);
    QCOMPARE(p->checkIn->menCountEdit->text(), QStringLiteral("75"));
    QCOMPARE(p->checkIn->womenCountEdit->text(), QStringLiteral("25"));
    QCOMPARE(p->search->listModel->index(99, 0).data().toString(), QStringLiteral("P099"));
    QVERIFY(fx.dialogs.messages().empty());
}

void TestPlayerLoad::repairsEmptyPlayerValues() {
    Fixture fx;
    addPlayers(*fx.app, {{"Smith", "Ann"}, {"Jones", "Bob"}});
    Table& t = fx.app->session.players();
    const int smith = rowOfPlayer(*fx.app, 1);
    t.set(smith, PD::EnteredEvent3, QVariant());
    t.set(smith, PD::PlayersGrade, QStringLiteral(""));
    t.set(smith, PD::PlayersSex, QVariant());
    const int jones = rowOfPlayer(*fx.app, 2);
    t.set(jones, PD::PlayersGrade, QStringLiteral("B Grade"));
    auto p = loadPlayerWindow(fx);
    QVERIFY(p);
    fx.reopen();
    const int row = rowOfPlayer(*fx.app, 1);
    Table& again = fx.app->session.players();
    QVERIFY(Cell::same(again.value(row, PD::EnteredEvent3), 0));
    QVERIFY(!again.isEmpty(row, PD::EnteredEvent3));
    QCOMPARE(again.text(row, PD::PlayersGrade), QStringLiteral("Multiple"));
    QVERIFY(Cell::same(again.value(row, PD::PlayersSex), 0));
    QCOMPARE(again.text(rowOfPlayer(*fx.app, 2), PD::PlayersGrade), QStringLiteral("B Grade"));
}

void TestPlayerLoad::optionsAndListStyle_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("shown"); // which list shows
    QTest::newRow("empty") << QVariant() << 0 << "type-ahead";
    QTest::newRow("not a number") << QVariant("two") << 0 << "type-ahead";
    QTest::newRow("too high") << QVariant(4) << 0 << "type-ahead";
    QTest::newRow("negative") << QVariant(-1) << 0 << "type-ahead";
    QTest::newRow("drop-down") << QVariant(1) << 1 << "drop-down";
    QTest::newRow("list style 1") << QVariant(2) << 2 << "table";
    QTest::newRow("list style 2") << QVariant("3") << 3 << "type-ahead";
}

void TestPlayerLoad::optionsAndListStyle() {
    QFETCH(QVariant, stored);
    QFETCH(int, style);
    QFETCH(QString, shown);
    Fixture fx;
    addPlayers(*fx.app, {{"Smith", "Ann"}});
    Table& ef = fx.app->session.entryFees();
    ef.set(Rows::ListStyleRow, EF::PlayerListStyle, stored);
    ef.set(Rows::optionRow(2), EF::OptionFlag, 1); // timed check-in on
    ef.set(Rows::optionRow(7), EF::OptionFlag, 1); // help in the browser
    ef.set(Rows::optionRow(16), EF::OptionFlag, QVariant());
    auto p = loadPlayerWindow(fx);
    QVERIFY(p);
    Table& loaded = fx.app->session.entryFees();
    QCOMPARE(fx.app->session.settings().listStyle(), style);
    QCOMPARE(loaded.toInt(Rows::ListStyleRow, EF::PlayerListStyle), style);
    QWidget* expected = shown == "type-ahead" ? p->search->typeAheadList
                        : shown == "table"    ? static_cast<QWidget*>(p->search->tableList)
                                              : static_cast<QWidget*>(p->search->dropDownList);
    QCOMPARE(p->search->shownList(), expected);
    int visible = 0;
    for (QWidget* w : {p->search->typeAheadList, static_cast<QWidget*>(p->search->tableList),
                       static_cast<QWidget*>(p->search->dropDownList)})
        visible += w->isHidden() ? 0 : 1;
    QCOMPARE(visible, 1);
    // The other lists are filled all the same.
    QCOMPARE(p->search->dropDownList->count(), 1);
    QCOMPARE(fx.app->session.settings().allowed(2), true);
    QCOMPARE(fx.app->session.settings().allowed(3), false);
    QCOMPARE(fx.app->session.settings().helpInBrowser(), 1);
    QVERIFY(p->autoCheckInTimer.isActive());
    QVERIFY(Cell::same(loaded.value(Rows::optionRow(16), EF::OptionFlag), 0));
}

void TestPlayerLoad::clubsAndGrades() {
    Fixture fx;
    addPlayers(*fx.app, {{"Smith", "Ann", "", 0, 0, {{PD::ClubBelongsTo, "Riverside"}}}});
    Table& ef = fx.app->session.entryFees();
    ef.set(0, EF::ClubListName, QStringLiteral("Lost"));
    ef.set(2, EF::ClubListName, QStringLiteral("Riverside"));
    ef.set(5, EF::ClubListName, QStringLiteral("Hilltop"));
    defineEvents(*fx.app, {{1, "A", 0, 1, "0", "", "Open"},
                           {2, "B", 0, 1, "0", "", "B Grade"},
                           {3, "C", 0, 1, "0", "", "Open"},
                           {4, "D", 0, 1, "0", "", "open"},
                           {5, "E", 0, 1, "0", "", ""}});
    ef.set(10, EF::StateListName, QStringLiteral("NSW"));
    auto p = loadPlayerWindow(fx);
    QVERIFY(p);
    QStringList clubs;
    for (int i = 0; i < p->details->clubCombo->count(); ++i)
        clubs << p->details->clubCombo->itemText(i);
    QCOMPARE(clubs, (QStringList{"--------", "Riverside", "Hilltop"}));
    QCOMPARE(fx.app->session.settings().clubNames().value(1), QStringLiteral("Riverside"));
    QCOMPARE(fx.app->session.settings().clubNames().value(2), QStringLiteral("Hilltop"));
    QCOMPARE(fx.app->session.entryFees().text(0, EF::ClubListName), QStringLiteral("--------"));
    QCOMPARE(p->details->clubCombo->currentText(), QStringLiteral("Riverside"));
    QStringList grades;
    for (int i = 0; i < p->details->gradeCombo->count(); ++i)
        grades << p->details->gradeCombo->itemText(i);
    QCOMPARE(grades, (QStringList{"Multiple", "Open", "B Grade", "open"}));
    QCOMPARE(p->details->stateCombo->count(), 2);
    QCOMPARE(p->details->stateCombo->itemText(1), QStringLiteral("NSW"));
    QCOMPARE(p->details->gradeCombo->maxVisibleItems(), 4);
}

void TestPlayerLoad::newDay_data() {
    QTest::addColumn<QString>("lastUse");
    QTest::addColumn<int>("answer"); // 0 no question expected, 1 Yes, 2 No
    QTest::addColumn<QString>("after");
    QTest::newRow("earlier, yes") << "13/12/2026" << 1 << "14/12/2026";
    QTest::newRow("earlier, no") << "1/12/2026" << 2 << "1/12/2026";
    QTest::newRow("today") << "14/12/2026" << 0 << "14/12/2026";
    QTest::newRow("later (clock set back)") << "20/12/2026" << 0 << "14/12/2026";
    QTest::newRow("empty") << "" << 0 << "14/12/2026";
}

void TestPlayerLoad::newDay() {
    QFETCH(QString, lastUse);
    QFETCH(int, answer);
    QFETCH(QString, after);
    Fixture fx;
    addPlayers(*fx.app, {{"Smith",
                          "Ann",
                          "",
                          0,
                          0,
                          {{PD::CheckedIn, 1},
                           {PD::TimeAvailable, "2:00:00 PM"},
                           {PD::MatchTime1, "9:00:00 AM"}}}});
    fx.app->session.entryFees().set(0, EF::LastUseDate, lastUse);
    if (answer == 2)
        fx.dialogs.answers.push_back(Dialogs::Answer::No);
    auto p = loadPlayerWindow(fx);
    QVERIFY(p);
    const QStringList titles = fx.dialogs.titles();
    QCOMPARE(titles.contains(QStringLiteral("New Day")), answer != 0);
    if (answer != 0) {
        const auto m = fx.dialogs.messages().front();
        QCOMPARE(m.buttons, Dialogs::Buttons::YesNo);
        QCOMPARE(m.text,
                 QStringLiteral("This is a new day,\nDo you want to reset all players matches "
                                "played times to none and unshedule any matches on or next\n"
                                "And reset all players checked in to not checked in and time "
                                "available to 11:00:00 AM\n") +
                     LossQuestion::fileLine(fx.dbPath()));
    }
    fx.reopen();
    QCOMPARE(fx.app->session.entryFees().text(0, EF::LastUseDate), after);
    Table& t = fx.app->session.players();
    const bool reset = answer == 1;
    QCOMPARE(t.toInt(0, PD::CheckedIn), reset ? 0 : 1);
    QCOMPARE(t.text(0, PD::TimeAvailable),
             reset ? QStringLiteral("11:00:00 AM") : QStringLiteral("2:00:00 PM"));
    QCOMPARE(t.isEmpty(0, PD::MatchTime1), reset);
}

void TestPlayerLoad::startUpPanel_data() {
    QTest::addColumn<int>("autoClose");
    QTest::newRow("hides itself") << 1;
    QTest::newRow("waits for CLOSE") << 0;
}

void TestPlayerLoad::startUpPanel() {
    QFETCH(int, autoClose);
    Fixture fx;
    addPlayers(*fx.app, {{"Smith", "Ann"}});
    fx.app->session.entryFees().set(0, EF::SplashAutoClose, autoClose);
    auto p = loadPlayerWindow(fx);
    QVERIFY(p);
    QCOMPARE(p->startup->autoCloseBox->isChecked(), autoClose == 1);
    QVERIFY(!p->startup->isHidden());
    QVERIFY(p->startup->closeButton->isHidden());
    for (int i = 0; i < 19; ++i)
        p->startup->advanceProgress();
    QCOMPARE(p->startup->progressBar->value(), 95);
    QVERIFY(!p->startup->isHidden());
    p->startup->advanceProgress();
    QCOMPARE(p->startup->progressBar->value(), 100);
    QVERIFY(!p->startup->progressTimer.isActive());
    QCOMPARE(p->startup->isHidden(), autoClose == 1);
    QCOMPARE(p->startup->closeButton->isHidden(), autoClose == 1);
    if (autoClose == 0) {
        QTest::mouseClick(p->startup->closeButton, Qt::LeftButton);
        QVERIFY(p->startup->isHidden());
    }
    // The tick is stored for the next start.
    p->startup->autoCloseBox->click();
    QCOMPARE(fx.app->session.entryFees().toInt(0, EF::SplashAutoClose), autoClose == 1 ? 0 : 1);
    p->startup->hideLoadingLabel();
    QVERIFY(p->startup->loadingLabel->isHidden());
}

void TestPlayerLoad::escapeClosesTheStartUpPanel_data() {
    QTest::addColumn<int>("steps");
    QTest::newRow("while its bar fills") << 5;
    QTest::newRow("waiting for CLOSE") << 20;
}

// Escape, pressed where the keyboard is in the player window, closes the
// start-up panel as CLOSE does; the bar filling on does not bring it back,
// and what the window shows beneath stays as it was.
void TestPlayerLoad::escapeClosesTheStartUpPanel() {
    QFETCH(int, steps);
    Fixture fx;
    addPlayers(*fx.app, {{"Smith", "Ann"}});
    fx.app->session.entryFees().set(0, EF::SplashAutoClose, 0);
    auto p = loadPlayerWindow(fx);
    QVERIFY(p);
    p->show();
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.get()));
    for (int i = 0; i < steps; ++i)
        p->startup->advanceProgress();
    QVERIFY(p->startup->isVisible());
    QCOMPARE(p->startup->closeButton->isHidden(), steps < 20);
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus && p->isAncestorOf(focus) ? focus : p.get();
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(p->startup->isHidden());
    QVERIFY(!p->startup->progressTimer.isActive());
    p->startup->advanceProgress();
    QVERIFY(p->startup->isHidden());
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Smith"));
}

void TestPlayerLoad::theStartUpPanelOnceHiddenStaysHidden_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a file without players at start-up") << "empty file";
    QTest::newRow("another file without players opened") << "empty file opened";
    QTest::newRow("closed by Escape while its bar fills") << "escape";
}

// Once hidden, the start-up panel stays hidden while its bar fills on: it
// never comes back over the window's controls.
void TestPlayerLoad::theStartUpPanelOnceHiddenStaysHidden() {
    QFETCH(QString, how);
    Fixture fx;
    fx.app->session.entryFees().set(0, EF::SplashAutoClose, 0);
    if (how != QLatin1String("empty file"))
        addPlayers(*fx.app, {{"Smith", "Ann"}});
    PlayerWindow* p = loadWindows(fx);
    QVERIFY(p);
    p->startup->progressTimer.stop();
    p->show();
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p));
    if (how == QLatin1String("empty file opened")) {
        p->startup->advanceProgress();
        QVERIFY(p->startup->isVisible());
        const QString other = QDir(fx.folder()).filePath(QStringLiteral("Empty.mdb"));
        Schema::create(other, QDate(2026, 12, 1));
        fx.dialogs.files.push_back(other);
        openOtherDatabase(*fx.app);
        QCOMPARE(fx.app->session.dbFile, other);
    } else if (how == QLatin1String("escape")) {
        p->startup->advanceProgress();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QVERIFY(p->startup->isHidden());
    for (int tick = 0; tick < 20; ++tick) {
        p->startup->advanceProgress();
        QVERIFY(p->startup->isHidden());
    }
}

void TestPlayerLoad::startUpPickShowsFirstPlayer() {
    Fixture fx;
    addPlayers(*fx.app, {{"Baker", "Bo"}, {"Able", "Al"}});
    fx.app->session.entryFees().set(Rows::ListStyleRow, EF::PlayerListStyle, 1);
    auto p = loadPlayerWindow(fx);
    QVERIFY(p);
    p->onStartupPickTimeout();
    QVERIFY(!p->startupPickTimer.isActive());
    QCOMPARE(p->details->detailEdits[Detail::Surname]->text(), QStringLiteral("Able"));
    QCOMPARE(fx.app->shared.shownPlayerRow, 0);
    QCOMPARE(p->search->dropDownList->currentIndex(), 0);
    QCOMPARE(p->search->dropDownList->boxText(), QStringLiteral("Al  Able"));
    QVERIFY(!p->saveButton->isEnabled());
}

CORVANE_TEST_MAIN(TestPlayerLoad)
#include "tst_playerload.moc"

void TestPlayerLoad::setupWindowFollowsTheFirstFrame_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("madeAtLoad");
    QTest::newRow("every setting kept") << 0 << int(EF::NumberOfCourts) << QVariant(12) << false;
    QTest::newRow("courts empty") << 0 << int(EF::NumberOfCourts) << QVariant() << true;
    QTest::newRow("events beyond 40") << 0 << int(EF::NumberOfEvents) << QVariant(41) << true;
    QTest::newRow("splash unreadable") << 0 << int(EF::SplashAutoClose) << QVariant("x") << true;
    QTest::newRow("state list lost its none")
        << 0 << int(EF::StateListName) << QVariant("Tasmania") << true;
    QTest::newRow("country list empty at the top")
        << 0 << int(EF::CountryListName) << QVariant() << true;
    // A setting only the set-up window shows waits for it.
    QTest::newRow("days empty") << int(Rows::NumberOfDaysRow) << int(EF::NumberOfDays) << QVariant()
                                << false;
}

// Nobody sees the set-up window at start-up: it is made once the player
// window's first frame is painted, unless its load would give a setting the
// player window shows its default; the player window then reads the default.
void TestPlayerLoad::setupWindowFollowsTheFirstFrame() {
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(bool, madeAtLoad);
    Fixture fx;
    addPlayers(*fx.app, {{"Smith", "Ann"}});
    Table& ef = fx.app->session.entryFees();
    ef.set(Rows::ListStyleRow, EF::PlayerListStyle, 2);
    ef.set(row, field, stored);
    auto p = loadPlayerWindowToItsFirstFrame(fx);
    QVERIFY(p);
    QCOMPARE(setupWindow(*fx.app) != nullptr, madeAtLoad);
    const Table& loaded = fx.app->session.entryFees();
    if (madeAtLoad) {
        // What the player window read is what the set-up window wrote.
        QCOMPARE(fx.app->session.settings().courtCount(), loaded.toInt(0, EF::NumberOfCourts));
        QCOMPARE(fx.app->session.settings().eventCount(), loaded.toInt(0, EF::NumberOfEvents));
        QVERIFY(fx.app->session.settings().eventCount() >= 1 &&
                fx.app->session.settings().eventCount() <= 40);
        QCOMPARE(loaded.text(0, EF::StateListName), QStringLiteral("--------"));
        QCOMPARE(loaded.text(0, EF::CountryListName), QStringLiteral("--------"));
    } else if (stored.isNull()) {
        // The set-up window has not given it its default yet.
        QVERIFY(loaded.isEmpty(row, field));
    } else {
        QVERIFY(Cell::same(loaded.value(row, field), stored));
    }
    QCOMPARE(p->startup->autoCloseBox->isChecked(),
             Cell::same(loaded.value(0, EF::SplashAutoClose), 1));

    p->loadWindowsBehind();
    if (p->recordFollowUpTimer.isActive())
        p->followUpRecord();
    SetupWindow* setup = setupWindow(*fx.app);
    QVERIFY(setup);
    QVERIFY(Cell::isNumber(loaded.value(Rows::NumberOfDaysRow, EF::NumberOfDays)));
    QVERIFY(setup->optionsPanel->listStyleButtons[2]->isChecked());
    QCOMPARE(fx.app->session.settings().courtCount(), loaded.toInt(0, EF::NumberOfCourts));
    // Its load is over at once: what is typed in the player window counts.
    QVERIFY(!fx.app->shared.loading);
    QTest::keyClicks(p->details->detailEdits[Detail::Surname], QStringLiteral("s"));
    QCOMPARE(fx.app->session.players().text(0, PD::PlayersSurnameName), QStringLiteral("Smiths"));
}
