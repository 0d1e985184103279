#include "platform/Dates.h"
#include "platform/PageDocument.h"
#include "support/CourtsAsStored.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/courts/LayoutStore.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "tournament/store/StoredCodes.h"
#include "ui/DropCombo.h"
#include "ui/WidgetColours.h"
#include "windows/courts/CourtBox.h"
#include "windows/courts/CourtsWindow.h"
#include "windows/draws/CallMenu.h"
#include "windows/draws/CallPanel.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/KnockoutGameSetPanel.h"
#include "windows/draws/KnockoutMatchBoxes.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/draws/PreviewFrame.h"
#include "windows/draws/ResultPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <map>
#include <set>

using namespace TestSupport;
using namespace DrawFixtures;

// The knock-out sheet's boxes driven with the mouse in the draws window:
// calling matches to courts now and next through the call menu and panel,
// taking calls back with the court's next match moving up, opening the
// result panel from each round, taking results back, dragging entries, and a
// sheet left on screen after its event became a round robin; results
// committed with UPDATE, the sheet's information panel and its printout.
class TestMatchBoxes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pressesWaitWhileLoadingOrCalling();
    void callingNowAndNextOntoFreeCourts_data();
    void callingNowAndNextOntoFreeCourts();
    void aCourtTakenMeanwhileIsRefused();
    void callPanelSideBySheet();
    void theCallPanelShowsEveryTextWhole_data();
    void theCallPanelShowsEveryTextWhole();
    void noFreeCourtAsksFirst_data();
    void noFreeCourtAsksFirst();
    void callingOnATournamentWhoseCourtsWereNeverLaidOut();
    void cancellingGivesTheBoxesTheirColoursBack();
    void deletingNextAndNowCalls();
    void cancelledDeletionChangesNothing();
    void resultPanelFromEachRound_data();
    void resultPanelFromEachRound();
    void resultPanelRefusals();
    void resultPanelWinnerBoxes();
    void deletingAResult();
    void doubleClickOnTheChampionDeletesTheFinal();
    void draggingEntries();
    void refusedDrags_data();
    void refusedDrags();
    void sheetOfAnEventNowRoundRobin();
    void playersAbove999();
    void eightCourtsSixteenEntries();
    void playingADrawThroughToItsChampion();
    void aFailedCommitLeavesEverythingAsItWas();
    void informationPanelShowsAndHides();
    void printingTheKnockoutSheet();
    void printingTheMatchCard();
    void aCardThatCannotBePrintedLeavesTheCall();

private:
    App& app() { return *fx_->app; }
    Table& events() { return app().session.events(); }
    Table& courts() { return app().session.entryFees(); }
    KnockoutSheetView* sheet() { return w_->drawArea->knockoutSheet; }
    KnockoutMatchBoxes* boxes() { return w_->matchBoxes; }
    QString status(int number) {
        return app().session.players().text(rowOfPlayer(app(), number), PD::PlayerStatus);
    }
    void show(int event);
    // A mouse click on a box of the sheet, as a person clicks it.
    void click(int index, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(int index);
    void drag(int from, int to);
    // The item the call menu's next raise chooses (null: closed without a
    // choice); what it offered is kept.
    void menuChooses(QAction* CallMenu::*item);
    QString boxText(int index) { return sheet()->box(index)->text; }
    QStringList courtItems();
    // Calls a match of event 1 to a court as the call panel does.
    void call(int winnerIndex, CourtCalls::Slot slot, int court);
    // Enters a result on the sheet as a person does: a click on the winner's
    // box, a click on the winner, the score typed, UPDATE.
    void enterResult(int winnerIndex, bool upperWins, const QString& score);

    std::unique_ptr<Fixture> fx_;
    DrawsWindow* w_ = nullptr;
    MenuAnswers menu_;
    CallOffer& offered_ = menu_.offered;
    int& raised_ = menu_.raised;
};

namespace {
PlayerSpec man(int number) {
    return {QStringLiteral("Man%1").arg(number), "Al", "A", 0, number, {{PD::CheckedIn, 1}}};
}
KoEntry entry(int number, const QString& score = QString()) {
    return {QStringLiteral("Al  Man%1").arg(number), number, QString(), 0, score};
}
QStringList titles(const ScriptedDialogs& d) {
    return d.titles();
}
} // namespace

// Event 1, a 16-entry draw: players 1 to 16 on the lines 0, 4, ... 60 of the
// round of 16, checked in and free. Event 2, a draw of two: players 1015 and
// 2020. Eight courts on the first tab.
void TestMatchBoxes::init() {
    fx_ = std::make_unique<Fixture>();
    std::vector<PlayerSpec> people;
    for (int n = 1; n <= 16; ++n)
        people.push_back(man(n));
    people.push_back(man(1015));
    people.push_back(man(2020));
    addPlayers(app(), people);
    defineEvents(app(),
                 {{1, "Mens Open", 0, 1}, {2, "Mens Plate", 0, 1}, {3, "Mens Singles", 0, 1}});
    courts().set(Rows::optionRow(3), EF::OptionFlag, 1);
    {
        TransactionGuard tx(app().session.db);
        makeKoDraw(events(), 1, 16, 0, 16);
        for (int k = 0; k < 16; ++k)
            putKoBox(events(), 1, 1, 4 * k, entry(k + 1));
        makeKoDraw(events(), 2, 2, 0, 2);
        putKoBox(events(), 2, 2, 0, entry(1015));
        putKoBox(events(), 2, 2, 32, entry(2020));
        tx.commit();
    }
    layOutCourts(app(), {{{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}}});
    w_ = loadDrawsWindow(*fx_);
    QVERIFY(w_);
    w_->resize(1360, 760);
    show(1);
    answerMenu(*boxes()->callMenu, menu_, &CallMenu::cancelAction);
}

void TestMatchBoxes::cleanup() {
    w_ = nullptr;
    fx_.reset();
    offered_ = {};
    raised_ = 0;
}

void TestMatchBoxes::show(int event) {
    showEvent(*w_, event);
}

void TestMatchBoxes::click(int index, Qt::MouseButton button) {
    QVERIFY(sheet()->box(index));
    QTest::mouseClick(sheet(), button, {}, sheet()->box(index)->rect.center());
}

void TestMatchBoxes::doubleClick(int index) {
    QVERIFY(sheet()->box(index));
    // As a person double-clicks: press, release, the double-click in place of
    // the second press, release.
    const QPoint at = sheet()->box(index)->rect.center();
    QTest::mousePress(sheet(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(sheet(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(sheet(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(sheet(), Qt::LeftButton, {}, at);
}

void TestMatchBoxes::drag(int from, int to) {
    const QPoint a = sheet()->box(from)->rect.center();
    const QPoint b = sheet()->box(to)->rect.center();
    QTest::mousePress(sheet(), Qt::LeftButton, {}, a);
    QTest::mouseMove(sheet(), (a + b) / 2);
    QTest::mouseMove(sheet(), b);
    QTest::mouseRelease(sheet(), Qt::LeftButton, {}, b);
}

void TestMatchBoxes::menuChooses(QAction* CallMenu::*item) {
    answerMenu(*boxes()->callMenu, menu_, item);
}

QStringList TestMatchBoxes::courtItems() {
    return items(boxes()->callPanel->courtList);
}

// ---------------------------------------------------------------------------

void TestMatchBoxes::pressesWaitWhileLoadingOrCalling() {
    {
        const auto filling = w_->loadingWhileFilling();
        click(800, Qt::RightButton);
        QCOMPARE(raised_, 0);
    }
    menuChooses(&CallMenu::nextAction);
    click(800, Qt::RightButton);
    QCOMPARE(raised_, 1);
    QVERIFY(boxes()->callPanelOpen());
    // While the panel is open no press on a box does anything.
    click(808, Qt::RightButton);
    click(808);
    QCOMPARE(raised_, 1);
    QVERIFY(fx_->dialogs.messages().empty());
}

void TestMatchBoxes::callingNowAndNextOntoFreeCourts_data() {
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("printCard");
    QTest::newRow("next, match only") << true << false;
    QTest::newRow("now, match only") << false << false;
    QTest::newRow("next, with the card") << true << true;
    QTest::newRow("now, with the card") << false << true;
}

void TestMatchBoxes::callingNowAndNextOntoFreeCourts() {
    QFETCH(bool, next);
    QFETCH(bool, printCard);
    // Court 2 has a match called next, court 5 one on court.
    callNext(app(), 2, {2, "x", "", "y"});
    putOnCourt(app(), 5, {2, "x", "", "y"});
    QVERIFY(showCourtsWindow(app()));
    menuChooses(next ? &CallMenu::nextAction : &CallMenu::nowAction);
    click(808, Qt::RightButton);
    QCOMPARE(offered_, (CallOffer{true, true, false, false, true}));
    QCOMPARE(sheet()->selection(), (std::set<int>{808, 108, 112}));
    CallPanel* panel = boxes()->callPanel;
    QVERIFY(!panel->isHidden());
    QCOMPARE(panel->heading->text(),
             next ? QStringLiteral("SHEDULE NEXT") : QStringLiteral("SHEDULE NOW"));
    QCOMPARE(panel->eventTitle->text(), w_->drawArea->gameSetPanel->eventTitle->text());
    QCOMPARE(panel->eventName->text(), QStringLiteral("Mens Open"));
    QCOMPARE(panel->firstEntry->text(), QStringLiteral("Al  Man3"));
    QCOMPARE(panel->secondEntry->text(), QStringLiteral("Al  Man4"));
    QCOMPARE(panel->ruleText->text(), QStringLiteral("8  Game Set\nTie Break @   7  ALL"));
    const QStringList free =
        next ? QStringList{"Court No  1", "Court No  3", "Court No  4", "Court No  5",
                           "Court No  6", "Court No  7", "Court No  8"}
             : QStringList{"Court No  1", "Court No  2", "Court No  3", "Court No  4",
                           "Court No  6", "Court No  7", "Court No  8"};
    QCOMPARE(courtItems(), free);
    QCOMPARE(panel->chosenCourt(), 1);
    choose(panel->courtList, panel->courtList->findText(QStringLiteral("Court No  3")));
    QCOMPARE(panel->chosenCourt(), 3);
    QTest::mouseClick(printCard ? panel->printAndCallButton : panel->callButton, Qt::LeftButton);

    QVERIFY(titles(fx_->dialogs).isEmpty());
    QVERIFY(panel->isHidden());
    QVERIFY(sheet()->selection().empty());
    QCOMPARE(courtsNotAsStored(app()), QStringList());
    // "Shedule Match Only" prints nothing; the card names the court chosen.
    QCOMPARE(fx_->printed.size(), size_t(printCard ? 1 : 0));
    if (printCard)
        QVERIFY(fx_->printed[0].find(
            (next ? QStringLiteral("NEXT ON   ") : QStringLiteral("NOW ON   ")) +
            QStringLiteral("Court No  3")));
    const QString code = next ? QStringLiteral("001003") : QStringLiteral("101003");
    QCOMPARE(storedPlayerCell(*fx_, 3, PD::PlayerStatus).toString(), code);
    QCOMPARE(storedPlayerCell(*fx_, 4, PD::PlayerStatus).toString(), code);
    const int row = Rows::courtRow(courts(), 3);
    QCOMPARE(courts().text(row, next ? EF::NextCourtLine1 : EF::OnCourtLine1),
             QStringLiteral("Al  Man3"));
    QCOMPARE(courts().text(row, next ? EF::NextCourtLine2 : EF::OnCourtLine2),
             QStringLiteral("Al  Man4"));
    const QString mark =
        next ? QStringLiteral(">> Next on Court No. 3") : QStringLiteral(">> Now on Court No. 3");
    QCOMPARE(events().text(Rows::koLineRow(1, 8), 47), mark);
    QCOMPARE(boxText(808), mark);
    QCOMPARE(sheet()->box(808)->status, next ? DrawStatus::Next : DrawStatus::Playing);
    QCOMPARE(sheet()->box(108)->status, next ? DrawStatus::Next : DrawStatus::Playing);
    // The courts window shows the call when shown again.
    CourtsWindow* c = showCourtsWindow(app());
    QVERIFY(c);
    QCOMPARE((next ? c->box(3)->nextPlayersText : c->box(3)->onPlayersText)->text(),
             QStringLiteral("Al  Man3\nAl  Man4"));
}

void TestMatchBoxes::theCallPanelShowsEveryTextWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a short name") << "Mens Open";
    QTest::newRow("a long name") << "Mens Singles Open Reserve RF";
    QTest::newRow("a longer name") << "Mens Singles Open Reserve Division RF Round";
}

// The call panel shows the event's name and every other text whole, each
// line inside its box, as the draw's own panels show the name (the event's
// summary above the draw, the knock-out sheet's game set): a long name is
// made smaller, or broken where its box is high enough, never cut.
void TestMatchBoxes::theCallPanelShowsEveryTextWhole() {
    QFETCH(QString, name);
    courts().set(Rows::eventRow(1), EF::EventName, name);
    // The window reads the name again, as on arrival.
    w_->refresh();
    show(2);
    show(1);
    menuChooses(&CallMenu::nowAction);
    click(808, Qt::RightButton);
    CallPanel* panel = boxes()->callPanel;
    QVERIFY(!panel->isHidden());
    QCOMPARE(panel->eventName->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')), name);
    QStringList cut;
    QList<QLabel*> labels = panel->findChildren<QLabel*>();
    labels << w_->summaryPanel->eventCaption << w_->drawArea->gameSetPanel->eventTitle
           << w_->drawArea->gameSetPanel->eventName;
    QVERIFY2(w_->summaryPanel->eventCaption->text().simplified().endsWith(name),
             qPrintable(w_->summaryPanel->eventCaption->text()));
    QCOMPARE(w_->drawArea->gameSetPanel->eventName->text().simplified(), name);
    for (QLabel* l : labels) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const QFontMetrics metrics(l->font());
        const QStringList lines = l->text().split(QLatin1Char('\n'));
        bool fits = metrics.lineSpacing() * lines.size() <= l->contentsRect().height() + 2;
        for (const QString& line : lines)
            fits = fits && metrics.horizontalAdvance(line) <= l->contentsRect().width();
        if (!fits)
            cut << l->text();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void TestMatchBoxes::aCourtTakenMeanwhileIsRefused() {
    menuChooses(&CallMenu::nextAction);
    click(800, Qt::RightButton);
    QCOMPARE(boxes()->callPanel->chosenCourt(), 1);
    callNext(app(), 1, {2, "x", "", "y"});
    const QByteArray before = fileBytes(fx_->dbPath());
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    QCOMPARE(titles(fx_->dialogs), QStringList{"Not Possible"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Court No 1 already has a match called next.\r\nChoose another court "
                            "or press Cancel."));
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QVERIFY(boxes()->callPanelOpen());
    // Another court then takes it.
    choose(boxes()->callPanel->courtList, 1);
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    QCOMPARE(boxText(800), QStringLiteral(">> Next on Court No. 2"));
    // A player called meanwhile to another match is refused too.
    menuChooses(&CallMenu::nowAction);
    click(816, Qt::RightButton);
    app().session.players().set(rowOfPlayer(app(), 5), PD::PlayerStatus, QStringLiteral("001004"));
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.messages().back().text,
             QStringLiteral("Al  Man5 is already called next to Court No 4."));
    QCOMPARE(status(6), QStringLiteral("400000"));
}

void TestMatchBoxes::noFreeCourtAsksFirst_data() {
    QTest::addColumn<bool>("goOn");
    QTest::newRow("OK leaves the panel open") << true;
    QTest::newRow("Cancel closes it") << false;
}

void TestMatchBoxes::noFreeCourtAsksFirst() {
    QFETCH(bool, goOn);
    for (int court = 1; court <= 8; ++court)
        callNext(app(), court, {2, "x", "", "y"});
    fx_->dialogs.answers = {goOn ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel};
    menuChooses(&CallMenu::nextAction);
    click(800, Qt::RightButton);
    QCOMPARE(titles(fx_->dialogs), QStringList{"No Courts"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Their are no courts available,\r\nPress OK to continue to shedule the "
                            "match or\r\nPress Cancel to exit without sheduleing the match.\r\n"
                            "\r\nThe courts are laid out in \"Courts Layout\": press \"Set Court "
                            "Layout\", right click an empty pane and choose \"Fill Box with Court "
                            "Number or Other\"."));
    QCOMPARE(boxes()->callPanelOpen(), goOn);
    if (goOn) {
        QVERIFY(courtItems().isEmpty());
        QVERIFY(!boxes()->callPanel->callButton->isEnabled());
        QVERIFY(!boxes()->callPanel->printAndCallButton->isEnabled());
        QVERIFY(boxes()->callPanel->cancelButton->isEnabled());
        QTest::mouseClick(boxes()->callPanel->cancelButton, Qt::LeftButton);
    }
    QVERIFY(!boxes()->callPanelOpen());
    QVERIFY(sheet()->selection().empty());
    QCOMPARE(boxText(800), QString());
}

// A new tournament whose courts nobody has laid out, with eight courts set
// in Setup: the first call finds a court for each, laid out on the first tab
// of the courts window, and goes to court 1 at once.
void TestMatchBoxes::callingOnATournamentWhoseCourtsWereNeverLaidOut() {
    Session& s = app().session;
    {
        TransactionGuard tx(s.db);
        Table& ef = courts();
        for (int r = 0; r < ef.rowCount(); ++r)
            for (int f : {EF::PaneTab, EF::PaneName, EF::PaneUsed, EF::CourtNumber,
                          EF::CourtBoxIndex, EF::CourtBoxBackColor, EF::CourtBoxText})
                if (!ef.isEmpty(r, f))
                    ef.set(r, f, QString());
        ef.set(Rows::Settings, EF::NumberOfCourts, QStringLiteral("8"));
        tx.commit();
    }
    LayoutStore::createFiles(s.layoutDir, s.baseName);
    menuChooses(&CallMenu::nowAction);
    click(808, Qt::RightButton);
    QVERIFY(titles(fx_->dialogs).isEmpty());
    CallPanel* panel = boxes()->callPanel;
    QVERIFY(!panel->isHidden());
    QCOMPARE(courtItems(),
             (QStringList{"Court No  1", "Court No  2", "Court No  3", "Court No  4", "Court No  5",
                          "Court No  6", "Court No  7", "Court No  8"}));
    QCOMPARE(panel->chosenCourt(), 1);
    QTest::mouseClick(panel->callButton, Qt::LeftButton);
    QVERIFY(titles(fx_->dialogs).isEmpty());
    QCOMPARE(storedPlayerCell(*fx_, 3, PD::PlayerStatus).toString(), QStringLiteral("101001"));
    QCOMPARE(courts().text(Rows::courtRow(courts(), 1), EF::OnCourtLine1),
             QStringLiteral("Al  Man3"));
    // The courts window shows the eight courts, the match on court 1.
    CourtsWindow* c = showCourtsWindow(app());
    QVERIFY(c);
    for (int court = 1; court <= 8; ++court) {
        QVERIFY(c->box(court));
        QCOMPARE(c->box(court)->courtLabel->text(), QStringLiteral("Court    %1").arg(court));
    }
    QCOMPARE(c->box(1)->onPlayersText->text(), QStringLiteral("Al  Man3\nAl  Man4"));
    QVERIFY(titles(fx_->dialogs).isEmpty());
}

void TestMatchBoxes::cancellingGivesTheBoxesTheirColoursBack() {
    // Both events shown once: their matches to play are stored.
    show(2);
    show(1);
    QVERIFY(showCourtsWindow(app()));
    const QByteArray before = fileBytes(fx_->dbPath());
    // Cancel in the menu, the menu closed without a choice, and a deletion
    // chosen on a box that has no call.
    for (QAction* CallMenu::*item :
         {&CallMenu::cancelAction, static_cast<QAction * CallMenu::*>(nullptr)}) {
        menuChooses(item);
        click(800, Qt::RightButton);
        QVERIFY(sheet()->selection().empty());
        QVERIFY(!boxes()->callPanelOpen());
    }
    // The panel's cancel.
    QVERIFY(courtsWindow(app()));
    menuChooses(&CallMenu::nowAction);
    click(800, Qt::RightButton);
    QVERIFY(!sheet()->selection().empty());
    QTest::mouseClick(boxes()->callPanel->cancelButton, Qt::LeftButton);
    QVERIFY(sheet()->selection().empty());
    QVERIFY(!boxes()->callPanelOpen());
    QCOMPARE(courtsNotAsStored(app()), QStringList());
    QCOMPARE(sheet()->box(100)->status, DrawStatus::Available);
    QCOMPARE(sheet()->box(800)->status, DrawStatus::Normal);
    // Another event chosen while the panel is open gives the call up too.
    click(800, Qt::RightButton);
    show(2);
    QVERIFY(!boxes()->callPanelOpen());
    QVERIFY(sheet()->selection().empty());
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QVERIFY(titles(fx_->dialogs).isEmpty());
}

void TestMatchBoxes::deletingNextAndNowCalls() {
    // 800 playing now on court 4, 808 called next there.
    menuChooses(&CallMenu::nowAction);
    click(800, Qt::RightButton);
    choose(boxes()->callPanel->courtList, 3);
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    menuChooses(&CallMenu::nextAction);
    click(808, Qt::RightButton);
    choose(boxes()->callPanel->courtList, 3);
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    QCOMPARE(boxText(800), QStringLiteral(">> Now on Court No. 4"));
    QCOMPARE(boxText(808), QStringLiteral(">> Next on Court No. 4"));

    // The now call: only its deletion and Cancel are offered.
    QVERIFY(showCourtsWindow(app()));
    app().clock.set(QDateTime(QDate(2026, 12, 14), QTime(11, 25)));
    menuChooses(&CallMenu::deleteNowAction);
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    click(800, Qt::RightButton);
    QCOMPARE(offered_, (CallOffer{false, false, false, true, true}));
    QCOMPARE(titles(fx_->dialogs), QStringList{"Warning"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Are you sure,\r\nThis will delete the sheduled now on match\r\nPress "
                            "\"OK\" to delete the match or \"Cancel\" to exit without deleting "
                            "the match."));
    QCOMPARE(courtsNotAsStored(app()), QStringList());
    QCOMPARE(boxText(800), QString());
    QCOMPARE(status(1), QStringLiteral("400000"));
    QCOMPARE(status(2), QStringLiteral("400000"));
    // The next match moved up: on court from now, its players playing.
    QCOMPARE(boxText(808), QStringLiteral(">> Now on Court No. 4"));
    QCOMPARE(sheet()->box(808)->status, DrawStatus::Playing);
    QCOMPARE(status(3), QStringLiteral("101004"));
    const int row = Rows::courtRow(courts(), 4);
    QCOMPARE(courts().text(row, EF::OnCourtLine1), QStringLiteral("Al  Man3"));
    QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(QTime(11, 25)));
    QVERIFY(courts().isEmpty(row, EF::NextCourtLine1));

    // A next call: only its deletion is offered.
    menuChooses(&CallMenu::nextAction);
    click(816, Qt::RightButton);
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    menuChooses(&CallMenu::deleteNextAction);
    click(816, Qt::RightButton);
    QCOMPARE(offered_, (CallOffer{false, false, true, false, true}));
    QCOMPARE(fx_->dialogs.messages().back().text,
             QStringLiteral("Are you sure,\r\nThis will delete the sheduled next on match\r\nPress "
                            "\"OK\" to delete the match or \"Cancel\" to exit without deleting "
                            "the match."));
    QCOMPARE(boxText(816), QString());
    QCOMPARE(status(5), QStringLiteral("400000"));
    QVERIFY(courts().isEmpty(Rows::courtRow(courts(), 1), EF::NextCourtLine1));
    QCOMPARE(boxText(808), QStringLiteral(">> Now on Court No. 4"));
}

void TestMatchBoxes::cancelledDeletionChangesNothing() {
    menuChooses(&CallMenu::nextAction);
    click(800, Qt::RightButton);
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    QVERIFY(showCourtsWindow(app()));
    const QByteArray before = fileBytes(fx_->dbPath());
    // Cancel to the question: the courts window stays loaded.
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    menuChooses(&CallMenu::deleteNextAction);
    click(800, Qt::RightButton);
    QVERIFY(courtsWindow(app()));
    // Cancel in the menu: nothing deleted, the sheet shown again.
    menuChooses(&CallMenu::cancelAction);
    click(800, Qt::RightButton);
    QCOMPARE(courtsNotAsStored(app()), QStringList());
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(boxText(800), QStringLiteral(">> Next on Court No. 1"));
}

void TestMatchBoxes::resultPanelFromEachRound_data() {
    QTest::addColumn<int>("winner");
    QTest::newRow("round of 32") << 300;
    QTest::newRow("round of 16") << 104;
    QTest::newRow("quarter-final") << 808;
    QTest::newRow("semi-final") << 416;
    QTest::newRow("final") << 232;
    QTest::newRow("champion") << 0;
}

// A left click on the empty winner's box of a match on a 64-line sheet
// whose two entries are there.
void TestMatchBoxes::resultPanelFromEachRound() {
    QFETCH(int, winner);
    const auto m = KoBracket::matchInto(winner);
    {
        TransactionGuard tx(app().session.db);
        makeKoDraw(events(), 2, 64, 0, 64);
        putKoBox(events(), 2, 2, 0, {});
        putKoBox(events(), 2, 2, 32, {});
        putKoBox(events(), 2, m->code, m->firstLine, entry(1015));
        putKoBox(events(), 2, m->code, m->secondLine, entry(2020));
        tx.commit();
    }
    w_->drawArea->forgetKnockoutLayout();
    show(1);
    show(2);
    QCOMPARE(sheet()->lines(), 64);
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    click(winner);
    QCOMPARE(titles(fx_->dialogs), QStringList{"Not Playing"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("This Match was not playing on any court,\r\nPress OK to continue to "
                            "enter a result or forfeit.\r\nPress Cancel to exit without entering "
                            "the match result."));
    ResultPanel* panel = boxes()->resultPanel;
    QVERIFY(boxes()->resultPanelOpen());
    QCOMPARE(panel->firstEntryBox->text(), QStringLiteral("Al  Man1015"));
    QCOMPARE(panel->secondEntryBox->text(), QStringLiteral("Al  Man2020"));
    QCOMPARE(panel->score(), QString());
    QCOMPARE(panel->winner(), ResultPanel::Winner::None);
    // Inside the window, beside the box; the rest of the window waits.
    QVERIFY(w_->rect().contains(panel->geometry().topLeft()));
    QVERIFY(!w_->chooserPanel->isEnabled());
    QVERIFY(!w_->summaryPanel->isEnabled());
    QVERIFY(!w_->finderPanel->isEnabled());
    QVERIFY(!w_->drawArea->knockoutView->isEnabled());
    QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
    QVERIFY(!boxes()->resultPanelOpen());
    QVERIFY(w_->chooserPanel->isEnabled());
    QVERIFY(w_->drawArea->knockoutView->isEnabled());
}

void TestMatchBoxes::resultPanelRefusals() {
    // A first-round box, a box that holds a winner already, a box whose
    // entries are not both there: nothing, and no question.
    putKoBox(events(), 1, 8, 0, entry(1, "6-1"));
    show(2);
    show(1);
    for (int index : {100, 800, 400, 0})
        click(index);
    QVERIFY(titles(fx_->dialogs).isEmpty());
    QVERIFY(!boxes()->resultPanelOpen());
    // A match playing now opens without a question.
    menuChooses(&CallMenu::nowAction);
    click(808, Qt::RightButton);
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    click(808);
    QVERIFY(titles(fx_->dialogs).isEmpty());
    QVERIFY(boxes()->resultPanelOpen());
    QCOMPARE(boxes()->resultPanel->firstEntryBox->text(), QStringLiteral("Al  Man3"));
    QTest::mouseClick(boxes()->resultPanel->cancelButton, Qt::LeftButton);
    // The question answered with Cancel, with the option to lay the sheet out
    // again ticked.
    app().session.entryFees().set(Rows::optionRow(1), EF::OptionFlag, 1);
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    click(816);
    QVERIFY(!boxes()->resultPanelOpen());
    QCOMPARE(w_->drawArea->laidOutKnockoutEvent(), 1);
    QCOMPARE(titles(fx_->dialogs), QStringList{"Not Playing"});
}

void TestMatchBoxes::resultPanelWinnerBoxes() {
    click(800);
    ResultPanel* panel = boxes()->resultPanel;
    QVERIFY(boxes()->resultPanelOpen());
    // Enter in the score box with no winner marked.
    panel->scoreBox->setFocus();
    QTest::keyClick(panel->scoreBox, Qt::Key_Return);
    QCOMPARE(titles(fx_->dialogs), (QStringList{"Not Playing", "No Winner"}));
    QCOMPARE(fx_->dialogs.messages()[1].text,
             QStringLiteral("You must select the winner or winners of the match or cancel."));
    QCOMPARE(fx_->dialogs.messages()[1].icon, Dialogs::Icon::Information);
    QVERIFY(boxes()->resultPanelOpen());
    // A right click marks a winner as a left click does; the mark moves.
    QTest::mouseClick(panel->secondEntryBox, Qt::RightButton);
    QCOMPARE(panel->winner(), ResultPanel::Winner::Second);
    QTest::mouseClick(panel->firstEntryBox, Qt::LeftButton);
    QCOMPARE(panel->winner(), ResultPanel::Winner::First);
    QCOMPARE(WidgetColours::backColour(panel->firstEntryBox), StatusColours::Available);
    QCOMPARE(WidgetColours::backColour(panel->secondEntryBox), StatusColours::NormalBack);
    QTest::keyClicks(panel->scoreBox, "6-4 6-3");
    QCOMPARE(panel->score(), QStringLiteral("6-4 6-3"));
    QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
    // The next opening starts afresh.
    click(800);
    QCOMPARE(panel->winner(), ResultPanel::Winner::None);
    QCOMPARE(WidgetColours::backColour(panel->firstEntryBox), StatusColours::NormalBack);
    QCOMPARE(panel->score(), QString());
}

void TestMatchBoxes::deletingAResult() {
    {
        TransactionGuard tx(app().session.db);
        putKoBox(events(), 1, 8, 8, entry(3, "6-2 6-2"));
        Table& players = app().session.players();
        for (int n : {3, 4}) {
            players.set(rowOfPlayer(app(), n), PD::EnteredEvent1, 1);
            players.set(rowOfPlayer(app(), n), Rows::eventFinishedField(1), n == 4 ? 1 : 0);
            players.set(rowOfPlayer(app(), n), Rows::matchPlayedField(1),
                        QStringLiteral("1,3,0,4,0"));
        }
        tx.commit();
    }
    show(2);
    show(1);
    QCOMPARE(boxText(808), QStringLiteral("Al  Man3"));
    // Refused while a match is being called.
    menuChooses(&CallMenu::nextAction);
    click(800, Qt::RightButton);
    doubleClick(808);
    QVERIFY(titles(fx_->dialogs).isEmpty());
    QTest::mouseClick(boxes()->callPanel->cancelButton, Qt::LeftButton);
    // Cancel to the question changes nothing.
    const QByteArray before = fileBytes(fx_->dbPath());
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    doubleClick(808);
    QCOMPARE(titles(fx_->dialogs), QStringList{"Warning"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("Are you sure,\r\nThis will delete the match\r\nPress \"OK\" to delete "
                            "the match or \"Cancel\" to exit without deleting the match."));
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    // OK takes it back.
    doubleClick(808);
    QCOMPARE(boxText(808), QString());
    QCOMPARE(storedPlayerCell(*fx_, 4, Rows::eventFinishedField(1)).toInt(), 0);
    for (int n : {3, 4})
        QCOMPARE(storedPlayerCell(*fx_, n, PD::MatchPlayed1).toString(), QString());
    // A box of the first round, or an empty one, takes no double-click: on
    // the empty one only its press asks about the match's result, as a
    // single press does.
    doubleClick(108);
    QCOMPARE(titles(fx_->dialogs), (QStringList{"Warning", "Warning"}));
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    doubleClick(808);
    QCOMPARE(titles(fx_->dialogs), (QStringList{"Warning", "Warning", "Not Playing"}));
    QVERIFY(!boxes()->resultPanelOpen());
}

// The final of event 2 played: the champion's box holds the winner and
// shows the event played. Its first press would ask about entering the
// result again; the double-click takes the final's result back instead.
void TestMatchBoxes::doubleClickOnTheChampionDeletesTheFinal() {
    const QString key = QStringLiteral("2,1015,0,2020,0");
    auto playTheFinal = [&] {
        TransactionGuard tx(app().session.db);
        putKoBox(events(), 2, 0, 0, entry(1015, "6-3 6-4"));
        Table& players = app().session.players();
        for (int n : {1015, 2020}) {
            const int row = rowOfPlayer(app(), n);
            players.set(row, PD::EnteredEvent1, 2);
            players.set(row, Rows::eventFinishedField(1), n == 2020 ? 1 : 0);
            players.set(row, Rows::matchTimeField(1), QStringLiteral("9:30:00 AM"));
            players.set(row, Rows::matchPlayedField(1), key);
        }
        tx.commit();
    };
    playTheFinal();
    show(2);
    QCOMPARE(boxText(0), QStringLiteral("Al  Man1015"));
    QCOMPARE(sheet()->box(0)->status, DrawStatus::Played);
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    doubleClick(0);
    QCOMPARE(titles(fx_->dialogs), QStringList{"Warning"});
    QVERIFY(!boxes()->resultPanelOpen());
    QCOMPARE(boxText(0), QString());
    const int top = Rows::koBlockRow(2);
    QVERIFY(events().isEmpty(top, EV::KoChampionName));
    QVERIFY(events().isEmpty(top, EV::KoFinalScore));
    QCOMPARE(events().toInt(top, EV::KoEntries), 2);
    for (int n : {1015, 2020}) {
        QCOMPARE(storedPlayerCell(*fx_, n, Rows::matchPlayedField(1)).toString(), QString());
        QCOMPARE(storedPlayerCell(*fx_, n, Rows::eventFinishedField(1)).toInt(), 0);
    }
    // Nothing waits to open after the double-click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QCOMPARE(titles(fx_->dialogs), QStringList{"Warning"});
    QVERIFY(!boxes()->resultPanelOpen());

    // A single click on the champion's box still asks about entering the
    // final's result again, once the double-click time has passed.
    playTheFinal();
    show(1);
    show(2);
    fx_->dialogs.clear();
    fx_->dialogs.answers = {Dialogs::Answer::Cancel};
    click(0);
    QVERIFY(titles(fx_->dialogs).isEmpty());
    QTRY_COMPARE(titles(fx_->dialogs), QStringList{"Not Playing"});
    QVERIFY(!boxes()->resultPanelOpen());
    QCOMPARE(boxText(0), QStringLiteral("Al  Man1015"));
}

void TestMatchBoxes::draggingEntries() {
    drag(100, 104);
    QCOMPARE(boxText(100), QStringLiteral("Al  Man2"));
    QCOMPARE(boxText(104), QStringLiteral("Al  Man1"));
    QCOMPARE(sheet()->box(100)->player, 2);
    QCOMPARE(events().toInt(Rows::koLineRow(1, 0), 42), 2);
    QCOMPARE(events().toInt(Rows::koLineRow(1, 4), 42), 1);
    QVERIFY(titles(fx_->dialogs).isEmpty());
    // A short move is a click, not a drag.
    QTest::mousePress(sheet(), Qt::LeftButton, {}, sheet()->box(100)->rect.center());
    QTest::mouseRelease(sheet(), Qt::LeftButton, {}, sheet()->box(100)->rect.center());
    QCOMPARE(boxText(100), QStringLiteral("Al  Man2"));
}

void TestMatchBoxes::refusedDrags_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("onto itself") << 100 << 100;
    QTest::newRow("from an empty box") << 400 << 100;
    QTest::newRow("onto an empty box") << 100 << 800;
    QTest::newRow("onto the champion's box") << 100 << 0;
    QTest::newRow("an entry whose match is called") << 108 << 100;
    QTest::newRow("onto an entry called next") << 100 << 112;
    QTest::newRow("an entry whose match was played") << 116 << 100;
    QTest::newRow("a winner") << 816 << 100;
    QTest::newRow("while a match is being called") << 124 << 128;
}

void TestMatchBoxes::refusedDrags() {
    QFETCH(int, from);
    QFETCH(int, to);
    putKoBox(events(), 1, 8, 16, entry(5, "6-0"));
    menuChooses(&CallMenu::nextAction);
    click(808, Qt::RightButton);
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    if (QTest::currentDataTag() == QByteArray("while a match is being called"))
        click(800, Qt::RightButton);
    else
        show(1);
    const QByteArray before = fileBytes(fx_->dbPath());
    const QString a = boxText(from), b = boxText(to);
    drag(from, to);
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(boxText(from), a);
    QCOMPARE(boxText(to), b);
    QVERIFY(titles(fx_->dialogs).isEmpty());
}

// The event's draw type was changed to round robin with its knock-out sheet
// on screen: a right click raises the menu by the box's state, and no choice
// acts; other buttons do nothing.
void TestMatchBoxes::sheetOfAnEventNowRoundRobin() {
    app().session.entryFees().set(Rows::eventRow(1), EF::EventKoRr, 0);
    const QByteArray before = fileBytes(fx_->dbPath());
    for (QAction* CallMenu::*item : {&CallMenu::nextAction, &CallMenu::nowAction,
                                     &CallMenu::deleteNextAction, &CallMenu::cancelAction}) {
        menuChooses(item);
        click(800, Qt::RightButton);
    }
    QCOMPARE(raised_, 4);
    QCOMPARE(offered_, (CallOffer{true, true, false, false, true}));
    click(100, Qt::RightButton);
    QCOMPARE(offered_, (CallOffer{true, true, true, true, true}));
    click(800);
    click(800, Qt::MiddleButton);
    doubleClick(100);
    drag(100, 104);
    QCOMPARE(raised_, 5);
    QVERIFY(!boxes()->callPanelOpen());
    QVERIFY(!boxes()->resultPanelOpen());
    QVERIFY(titles(fx_->dialogs).isEmpty());
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(sheet()->box(800)->status, DrawStatus::Normal);
}

void TestMatchBoxes::playersAbove999() {
    show(2);
    QCOMPARE(sheet()->lines(), 2);
    // The middle button acts as the right one.
    menuChooses(&CallMenu::nowAction);
    click(0, Qt::MiddleButton);
    QCOMPARE(boxes()->callPanel->firstEntry->text(), QStringLiteral("Al  Man1015"));
    choose(boxes()->callPanel->courtList, 7);
    QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    QCOMPARE(status(1015), QStringLiteral("102008"));
    QCOMPARE(status(2020), QStringLiteral("102008"));
    QCOMPARE(boxText(0), QStringLiteral(">> Now on Court No. 8"));
    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    menuChooses(&CallMenu::deleteNowAction);
    click(0, Qt::RightButton);
    QCOMPARE(status(1015), QStringLiteral("400000"));
    QCOMPARE(status(2020), QStringLiteral("400000"));
    QCOMPARE(boxText(0), QString());
}

// A person lays out 8 courts, makes a 16-entry draw with the set-up panel,
// calls four first-round matches now and four next, sees them on the courts
// window, deletes one call and watches the next match move up.
void TestMatchBoxes::eightCourtsSixteenEntries() {
    std::vector<PlayerSpec> people;
    for (int n = 101; n <= 116; ++n) {
        PlayerSpec p = entrant(n, QStringLiteral("Player%1").arg(n), "Pat", "", 0, "Multiple", {3});
        p.more.push_back({PD::CheckedIn, 1});
        people.push_back(p);
    }
    addPlayers(app(), people);
    show(3);
    QTest::mouseClick(w_->summaryPanel->setupDrawButton, Qt::LeftButton);
    QTest::mouseClick(w_->setupPanel->makeDrawButton, Qt::LeftButton);
    QCOMPARE(sheet()->lines(), 16);

    const int winners[] = {800, 808, 816, 824, 832, 840, 848, 856};
    for (int k = 0; k < 8; ++k) {
        menuChooses(k < 4 ? &CallMenu::nowAction : &CallMenu::nextAction);
        click(winners[k], Qt::RightButton);
        QVERIFY(boxes()->callPanelOpen());
        QCOMPARE(boxes()->callPanel->chosenCourt(), k % 4 + 1);
        QTest::mouseClick(boxes()->callPanel->callButton, Qt::LeftButton);
    }
    QVERIFY(titles(fx_->dialogs).isEmpty());
    CourtsWindow* c = showCourtsWindow(app());
    QVERIFY(c);
    for (int k = 0; k < 4; ++k) {
        const auto first = KoBracket::matchInto(winners[k]);
        const auto next = KoBracket::matchInto(winners[k + 4]);
        QCOMPARE(c->box(k + 1)->onPlayersText->text(),
                 boxText(first->firstIndex()) + "\n" + boxText(first->secondIndex()));
        QCOMPARE(c->box(k + 1)->nextPlayersText->text(),
                 boxText(next->firstIndex()) + "\n" + boxText(next->secondIndex()));
    }
    const QString movingUp = c->box(2)->nextPlayersText->text();

    fx_->dialogs.answers = {Dialogs::Answer::Ok};
    menuChooses(&CallMenu::deleteNowAction);
    click(808, Qt::RightButton);
    QCOMPARE(boxText(808), QString());
    QCOMPARE(boxText(840), QStringLiteral(">> Now on Court No. 2"));
    c = showCourtsWindow(app());
    QCOMPARE(c->box(2)->onPlayersText->text(), movingUp);
    QCOMPARE(c->box(2)->nextPlayersText->text(), QString());
    QCOMPARE(c->box(1)->nextPlayersText->text().isEmpty(), false);
}

void TestMatchBoxes::call(int winnerIndex, CourtCalls::Slot slot, int court) {
    const CourtCalls::KoCall c{1, *KoBracket::matchInto(winnerIndex), slot, court};
    QVERIFY(!CourtCalls::refusal(app().session, c));
    QVERIFY(app().guard(QStringLiteral("test"),
                        [&] { CourtCalls::commit(app().session, c, app().clock.time()); }));
    w_->showChosenEvent();
}

void TestMatchBoxes::enterResult(int winnerIndex, bool upperWins, const QString& score) {
    click(winnerIndex);
    QVERIFY(boxes()->resultPanelOpen());
    ResultPanel* panel = boxes()->resultPanel;
    QTest::mouseClick(upperWins ? panel->firstEntryBox : panel->secondEntryBox, Qt::LeftButton);
    QTest::keyClicks(panel->scoreBox, score);
    QTest::mouseClick(panel->updateButton, Qt::LeftButton);
}

// Four of the courts, each with a match playing and one waiting: as each
// result goes in, its court takes its next match, and the draw goes on to
// its champion.
void TestMatchBoxes::playingADrawThroughToItsChampion() {
    // The players hold the event in their first entry slot.
    QVERIFY(app().guard(QStringLiteral("test"), [&] {
        for (int n = 1; n <= 16; ++n)
            app().session.players().set(rowOfPlayer(app(), n), PD::EnteredEvent1, 1);
    }));
    // The winner boxes of each round, in the order they are played.
    const std::vector<std::vector<int>> rounds = {
        {800, 808, 816, 824, 832, 840, 848, 856}, {400, 416, 432, 448}, {200, 232}, {0}};
    int played = 0;
    for (const std::vector<int>& round : rounds) {
        std::vector<int> waiting = round;
        // Each court holds the match on it now and the one called next.
        std::map<int, int> now, next;
        auto fill = [&] {
            for (int court = 1; court <= 4 && !waiting.empty(); ++court)
                if (!now.count(court)) {
                    call(waiting.front(), CourtCalls::Slot::Now, court);
                    now[court] = waiting.front();
                    waiting.erase(waiting.begin());
                }
            for (int court = 1; court <= 4 && !waiting.empty(); ++court)
                if (!next.count(court)) {
                    call(waiting.front(), CourtCalls::Slot::Next, court);
                    next[court] = waiting.front();
                    waiting.erase(waiting.begin());
                }
        };
        fill();
        while (!now.empty()) {
            const auto [court, box] = *now.begin();
            QCOMPARE(boxText(box), QStringLiteral(">> Now on Court No. %1").arg(court));
            if (played == 0)
                QVERIFY(showCourtsWindow(app()));
            enterResult(box, played % 2 == 0, QStringLiteral("6-%1").arg(played % 5));
            ++played;
            QVERIFY(!boxes()->resultPanelOpen());
            // The winner stands in the box; the courts window, shown
            // again, shows the courts as the result left them.
            QVERIFY(boxText(box).startsWith(QStringLiteral("Al  Man")));
            QCOMPARE(courtsNotAsStored(app()), QStringList());
            const int row = court - 1;
            now.erase(court);
            if (next.count(court)) {
                // The court's next match plays now, from now.
                QCOMPARE(boxText(next[court]), QStringLiteral(">> Now on Court No. %1").arg(court));
                QCOMPARE(courts().text(row, EF::OnCourtEvent), QStringLiteral("1"));
                QCOMPARE(courts().toInt(row, EF::OnCourtMinutes), 0);
                QCOMPARE(courts().text(row, EF::NextCourtLine1), QString());
                now[court] = next[court];
                next.erase(court);
            } else {
                QCOMPARE(courts().text(row, EF::OnCourtLine1), QString());
            }
            fill();
        }
    }
    QCOMPARE(played, 15);
    const QString champion = boxText(0);
    QVERIFY(champion.startsWith(QStringLiteral("Al  Man")));
    const int championNumber = champion.mid(7).toInt();
    // Fifteen losers out of the event, the champion not; every player free;
    // the champion's history holds four matches.
    const Table& players = app().session.players();
    int out = 0;
    for (int n = 1; n <= 16; ++n) {
        const int r = rowOfPlayer(app(), n);
        out += players.toInt(r, Rows::eventFinishedField(1));
        QVERIFY(StoredCodes::isFree(players.value(r, PD::PlayerStatus)));
    }
    QCOMPARE(out, 15);
    const int r = rowOfPlayer(app(), championNumber);
    QCOMPARE(players.toInt(r, Rows::eventFinishedField(1)), 0);
    for (int slot = 1; slot <= 4; ++slot)
        QVERIFY(!players.text(r, Rows::matchPlayedField(slot)).isEmpty());
    QCOMPARE(players.text(r, Rows::matchPlayedField(5)), QString());
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(courts().text(row, EF::OnCourtLine1), QString());
        QCOMPARE(courts().text(row, EF::NextCourtLine1), QString());
    }
    QVERIFY(titles(fx_->dialogs).isEmpty());
}

void TestMatchBoxes::aFailedCommitLeavesEverythingAsItWas() {
    call(800, CourtCalls::Slot::Now, 1);
    call(808, CourtCalls::Slot::Next, 1);
    app().session.players().set(rowOfPlayer(app(), 2), PD::EnteredEvent1, 1);
    refuseChanges(app(), 2, QStringLiteral("EventFinished1"));
    const QByteArray before = fileBytes(fx_->dbPath());
    enterResult(800, true, QStringLiteral("6-4"));
    QCOMPARE(titles(fx_->dialogs), QStringList{"Application Error"});
    QVERIFY(
        fx_->dialogs.messages()[0].text.endsWith(QStringLiteral("Draws KoPrint Click Routine.")));
    // The panel stays open with what was typed; nothing changed.
    QVERIFY(boxes()->resultPanelOpen());
    QCOMPARE(boxes()->resultPanel->score(), QStringLiteral("6-4"));
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(events().text(Rows::koLineRow(1, 0), Rows::koGroupBase(8) + EV::KoEntryName),
             QStringLiteral(">> Now on Court No. 1"));
    QCOMPARE(courts().text(0, EF::NextCourtEvent), QStringLiteral("1"));
    QTest::mouseClick(boxes()->resultPanel->cancelButton, Qt::LeftButton);
    QCOMPARE(boxText(800), QStringLiteral(">> Now on Court No. 1"));
    QCOMPARE(boxText(808), QStringLiteral(">> Next on Court No. 1"));
}

// The call panel opens to the left of the boxes near the sheet's right
// edge: the champion's on a sheet of 16 lines, with the final's on one of
// 32, and the semi-finals' too on one of 64; beside every other box, and
// every box of a smaller sheet, to the right.
void TestMatchBoxes::callPanelSideBySheet() {
    const std::map<int, std::set<int>> left = {{6, {0, 2, 4}}, {3, {0, 2}}, {1, {0}}};
    for (int sheet : KoBracket::MatchRoundCodes)
        for (int winner : KoBracket::BoxRoundCodes) {
            const auto it = left.find(sheet);
            const bool expected = it != left.end() && it->second.count(winner) > 0;
            QVERIFY2(
                CallPanel::opensLeft(sheet, winner) == expected,
                qPrintable(QStringLiteral("sheet %1, winner's box %2").arg(sheet).arg(winner)));
        }
}

void TestMatchBoxes::informationPanelShowsAndHides() {
    DrawArea* area = w_->drawArea;
    QPushButton* show = area->showInformationButton;
    QVERIFY(show->isEnabled());
    QVERIFY(area->knockoutInformation->isHidden());
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(!area->knockoutInformation->isHidden());
    QCOMPARE(show->text(), QStringLiteral("Hide Information"));
    QCOMPARE(show->toolTip(), QStringLiteral("Left click to hide the information on this event."));
    bool found = false;
    for (QLabel* l : area->knockoutInformation->findChildren<QLabel*>())
        found |= l->text() == QStringLiteral("To Delete a Match Result");
    QVERIFY(found);
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(area->knockoutInformation->isHidden());
    QCOMPARE(show->text(), QStringLiteral("Show Information"));
    QCOMPARE(show->toolTip(), QStringLiteral("Left click to display information on this event."));
    QTest::mouseClick(show, Qt::LeftButton);
    QTest::mouseClick(area->hideInformationButton, Qt::LeftButton);
    QVERIFY(area->knockoutInformation->isHidden());
    QCOMPARE(show->text(), QStringLiteral("Show Information"));
}

void TestMatchBoxes::printingTheKnockoutSheet() {
    courts().set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside Tennis Club"));
    call(800, CourtCalls::Slot::Now, 2);
    QPushButton* print = w_->drawArea->printSheetButton;
    QVERIFY(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(fx_->printed.size(), size_t(1));
    const PageDocument& doc = fx_->printed[0];
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(doc.find(QStringLiteral("Riverside Tennis Club")));
    QVERIFY(doc.find(QStringLiteral("Event No. 1   Mens Open")));
    // The boxes read as the sheet shows them, in their columns (the text a
    // little in from the frame).
    QCOMPARE(doc.find(boxText(100))->cm.topLeft(), QPointF(3.98, 3.375));
    QCOMPARE(doc.find(boxText(160))->cm.topLeft(), QPointF(3.98, 3.375 + 15 * 1.5));
    QCOMPARE(doc.find(QStringLiteral(">> Now on Court No. 2"))->cm.topLeft(), QPointF(7.08, 4.125));
    QVERIFY(titles(fx_->dialogs).isEmpty());

    // No printer: told once, nothing printed.
    app().printing.sendPages = [](const PageDocument&) {
        throw std::runtime_error("No printer is installed.");
    };
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(titles(fx_->dialogs), QStringList{"Application Error"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("No printer is installed.\nDraws KoPrint Click Routine."));
}

// "Shedule Match, Print Match Card and Exit" with the idle players' preview
// open: the call is made, then its card printed on its own, with the match
// marked and the court named; the preview keeps its list.
void TestMatchBoxes::printingTheMatchCard() {
    courts().set(Rows::Settings, EF::ClubName, QStringLiteral("Riverside Tennis Club"));
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    QTest::mouseClick(w_->finderPanel->previewButton, Qt::LeftButton);
    QVERIFY(w_->previewFrame->isVisible());
    const int listPages = w_->previewFrame->document().pageCount();
    QVERIFY(w_->previewFrame->document().find(QStringLiteral("Surname")));

    menuChooses(&CallMenu::nowAction);
    click(816, Qt::RightButton);
    CallPanel* panel = boxes()->callPanel;
    QVERIFY(!panel->isHidden());
    choose(panel->courtList, panel->courtList->findText(QStringLiteral("Court No  6")));
    QTest::mouseClick(panel->printAndCallButton, Qt::LeftButton);

    QVERIFY(titles(fx_->dialogs).isEmpty());
    QCOMPARE(status(5), QStringLiteral("101006"));
    QCOMPARE(fx_->printed.size(), size_t(1));
    const PageDocument& card = fx_->printed[0];
    QCOMPARE(card.pageCount(), 1);
    QVERIFY(card.find(QStringLiteral("Riverside Tennis Club")));
    QVERIFY(card.find(QStringLiteral("Event No. 1,  Complete Draw,  Mens Open")));
    QVERIFY(card.find(QStringLiteral("Match >>  Al  Man5     V     Al  Man6")));
    QVERIFY(card.find(QStringLiteral("NOW ON   Court No  6")));
    QVERIFY(card.find(QStringLiteral(">> Now on Court No. 6")));
    int shaded = 0;
    for (const PageBox& b : card.page(0).boxes)
        shaded += b.fill == 0xD2D2D2;
    QCOMPARE(shaded, 3);
    // The preview still shows the list.
    QVERIFY(w_->previewFrame->isVisible());
    QCOMPARE(w_->previewFrame->document().pageCount(), listPages);
    QVERIFY(w_->previewFrame->document().find(QStringLiteral("Surname")));
    QVERIFY(!w_->previewFrame->document().find(QStringLiteral("NOW ON   Court No  6")));
}

// No printer: the call stands and the failure is told once.
void TestMatchBoxes::aCardThatCannotBePrintedLeavesTheCall() {
    app().printing.sendPages = [](const PageDocument&) {
        throw std::runtime_error("No printer is installed.");
    };
    menuChooses(&CallMenu::nextAction);
    click(808, Qt::RightButton);
    CallPanel* panel = boxes()->callPanel;
    choose(panel->courtList, panel->courtList->findText(QStringLiteral("Court No  2")));
    QTest::mouseClick(panel->printAndCallButton, Qt::LeftButton);
    QCOMPARE(titles(fx_->dialogs), QStringList{"Application Error"});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("No printer is installed.\nDraws Shed Click Routine."));
    QVERIFY(panel->isHidden());
    QCOMPARE(storedPlayerCell(*fx_, 3, PD::PlayerStatus).toString(), QStringLiteral("001002"));
    QCOMPARE(events().text(Rows::koLineRow(1, 8), 47), QStringLiteral(">> Next on Court No. 2"));
    QCOMPARE(boxText(808), QStringLiteral(">> Next on Court No. 2"));
}

CORVANE_TEST_MAIN(TestMatchBoxes)
#include "tst_matchboxes.moc"
