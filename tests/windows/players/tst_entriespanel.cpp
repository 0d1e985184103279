/*
 * Drives a player window over a fixture database and checks each step twice, in the widgets and in
 * the cells read back from the store. A test calls start to write events and players and load the
 * window, then show to bring up one player, and then acts through choose, pick, mouse clicks or
 * keys. A choice is written at once, while the redrawn slots and partner boxes are read after
 * followUpRecord, which the tests call by hand instead of waiting for it. Dialogs are answered by
 * the fixture, so an answer has to be queued before the action that asks. The fixture and the
 * window are the only state shared between the methods, and both are made afresh for each test and
 * each data row.
 */
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/reports/FeesList.h"
#include "tournament/reports/PlayerEntryLists.h"
#include "tournament/store/Fields.h"
#include "ui/DropCombo.h"
#include "ui/WidgetColours.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// The events entered of the player window, driven as a user does: the slot
// lists, the partner boxes and the Delete buttons, and the withdrawals that
// deleting a player or changing a sex brings; both partners' records are
// checked in the file each time.
class TestEntriesPanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void slotListsOfferTheAllowedEvents();
    void enteringAnEventStoresItAndTheFees();
    void choosingAPartnerWritesBothRecords();
    void namesakeIsChosenByNumber();
    void staleChoiceIsRefused();
    // Qt Test calls the slot ending in _data first to fill a table, then runs the slot of the same
    // name once for each row, with init and cleanup around every run. The two names must therefore
    // stay in step.
    void withdrawWithAndWithoutPartner_data();
    void withdrawWithAndWithoutPartner();
    void keyboardChangeDissolvesTheOldPartnership();
    void deletingAPlayerFreesThePartner();
    void changeOfSexLeavesMensEvents();
    void partnerListIsMadeWhenOpened_data();
    void partnerListIsMadeWhenOpened();
    void partnerListFollowsChangesWhileClosed();
    void aSecondEventOfAKindSaysThePartnerIsShared_data();
    void aSecondEventOfAKindSaysThePartnerIsShared();
    void leavingOneOfTwoSharedEventsKeepsThePartner();
    void anEventInTwoSlotsIsShadedAndChargedOnce();
    void playersInAMadeDrawAreJoinedInTheDrawsWindow_data();
    void playersInAMadeDrawAreJoinedInTheDrawsWindow();

private:
    // These are the event numbers as stored and as shown in the slot lists. They run from 1
    // without a gap, which the grade loop in start depends on. The enum is unscoped so that its
    // values can stand as plain ints in event lists and comparisons.
    enum : int {
        MensSingles = 1,
        WomensSingles = 2,
        MensDoubles = 3,
        Mixed = 4,
        MixedKnockout = 5,
        MensDoublesB = 6
    };
    // Four events (six with a second doubles and a second mixed event), and
    // players entered in them; the window on the first.
    void start(Fixture& fx, const std::vector<PlayerSpec>& players, bool twoOfAKind = false);
    // Opens a list of the shown window from the keyboard and takes the row
    // with this text, as a person does.
    void pick(DropCombo* list, const QString& text);
    // Shows the player with this number and runs the follow-up at once.
    void show(int number);
    // Gives the index of the first slot that shows this event, or -1 if none does. Callers use the
    // result as an array index, so ask only for an event the shown player is entered in, or check
    // for -1 first.
    int slotOf(int event) const;

    // The fixture outlives the window that works on it.
    std::unique_ptr<Fixture> fx_;
    // Declared after the fixture because members are destroyed in reverse order, so the window
    // goes first even without cleanup.
    std::unique_ptr<PlayerWindow> p_;
};

void TestEntriesPanel::init() {
    fx_ = std::make_unique<Fixture>();
}

// Qt Test runs this after a failed test too, so the window and database of one row never reach the
// next. The window is reset first because it still works on the fixture's application object.
void TestEntriesPanel::cleanup() {
    p_.reset();
    fx_.reset();
}

void TestEntriesPanel::start(Fixture& fx, const std::vector<PlayerSpec>& players, bool twoOfAKind) {
    // The third value is alike for events of one kind: 2 for both men's doubles, 4 for both mixed.
    // The fourth is 1 for a knock-out and 0 for a round robin, and the last is the fee, so events
    // 1 and 3 together cost 10 + 20 = 30.
    std::vector<EventSpec> events{{MensSingles, "Men's Singles", 0, 1, "10"},
                                  {WomensSingles, "Women's Singles", 1, 1, "10"},
                                  {MensDoubles, "Men's Doubles", 2, 1, "20"},
                                  {Mixed, "Mixed Doubles", 4, 0, "15"}};
    if (twoOfAKind) {
        events.push_back({MixedKnockout, "Mixed Knock-out", 4, 1, "15"});
        events.push_back({MensDoublesB, "Men's Doubles B", 2, 0, "20"});
    }
    // Events come before the players who enter them, and the window is loaded last, so that it
    // opens on a complete tournament.
    defineEvents(*fx.app, events);
    // The loop counter serves as the event number in the fees table: 1 to 4, or 1 to 6 with the
    // two extra events. An event given a number out of this sequence would be left without its
    // grade.
    for (int e = 1; e <= static_cast<int>(events.size()); ++e)
        fx.app->session.entryFees().set(e, EF::EventGrade, QStringLiteral("Open"));
    addPlayers(*fx.app, players);
    p_ = loadPlayerWindow(fx);
    QVERIFY(p_);
    // The tests decide which player is on show. The timer is stopped before any waiting check,
    // such as QTRY_VERIFY, runs the event loop and gives it a chance to fire.
    p_->startupPickTimer.stop();
}

// Not to be confused with the window's own show(), which puts it on the screen. The closing
// comparison makes sure the details really moved to the wanted player before a test reads any
// slot.
void TestEntriesPanel::show(int number) {
    p_->showAgain(number);
    p_->followUpRecord();
    QCOMPARE(p_->details->playerNumberText(), QString::number(number));
}

// Works only for a row at or below the current one, since it steps with Down alone. With the
// current row at 0 and the text in row 2 it sends two Downs and then Return.
void TestEntriesPanel::pick(DropCombo* list, const QString& text) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F4);
    QTRY_VERIFY(list->view()->isVisible());
    // Looked up only after the list has opened: a partner box holds no rows until then, and an
    // earlier search would give -1.
    const int target = list->findText(text);
    QVERIFY(target >= 0);
    // With no current row the index gives -1, so one more Down is sent, and that first press
    // enters the list at its top row.
    for (int r = list->view()->currentIndex().row(); r < target; ++r)
        QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    // Waits for the popup to close, so that the caller finds the choice made and the keyboard free
    // for the next step.
    QTRY_VERIFY(!list->view()->isVisible());
}

// Reads the text on show in the slots and not the record, so after a stored change it is right
// only once the follow-up has redrawn them. An event standing in two slots gives the lower index.
int TestEntriesPanel::slotOf(int event) const {
    for (int s = 0; s < EntriesPanel::SlotCount; ++s)
        if (p_->entries->eventCombos[size_t(s)]->currentText() == QString::number(event))
            return s;
    return -1;
}

void TestEntriesPanel::slotListsOfferTheAllowedEvents() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {MensSingles}),
               entrant(2, "Baker", "Bea", "", 1, "Multiple", {})});
    show(1);
    // Able has sex 0 and is offered the men's events 1 and 3 and the mixed event 4. Baker, with
    // sex 1, gets 2 and 4 below. The 0 leads both lists and stands for an empty slot, named "No
    // Event".
    for (DropCombo* slot : p_->entries->eventCombos)
        QCOMPARE(items(slot), (QStringList{"0", "1", "3", "4"}));
    QCOMPARE(p_->entries->eventCombos[0]->currentText(), QStringLiteral("1"));
    QCOMPARE(p_->entries->eventNameEdits[0]->text(), QStringLiteral("Men's Singles"));
    // The window has not been put on the screen here, so isVisible() would be false for every
    // child. isVisibleTo() tells whether the button would be seen if the window were shown.
    QVERIFY(p_->entries->withdrawButtons[0]->isVisibleTo(p_.get()));
    QVERIFY(!p_->entries->withdrawButtons[1]->isVisibleTo(p_.get()));
    QCOMPARE(p_->entries->eventNameEdits[1]->text(), QStringLiteral("No Event"));
    show(2);
    QCOMPARE(items(p_->entries->eventCombos[0]), (QStringList{"0", "2", "4"}));
}

void TestEntriesPanel::enteringAnEventStoresItAndTheFees() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {MensSingles})});
    show(1);
    DropCombo* slot = p_->entries->eventCombos[1];
    // choose takes a row, not an event number: in the list 0, 1, 3, 4 event 3 is row 2. The lookup
    // keeps the test right if the list grows.
    choose(slot, slot->findText(QStringLiteral("3")));
    p_->followUpRecord();
    QCOMPARE(storedPlayerCell(fx, 1, PD::EnteredEvent2).toInt(), MensDoubles);
    // Men's Singles at 10 and Men's Doubles at 20 make 30. The number is checked in the file and,
    // formatted with two decimals, in the fee box.
    QCOMPARE(storedPlayerCell(fx, 1, PD::FeesEntries).toDouble(), 30.0);
    QCOMPARE(p_->fees->entriesEdit->text(), QStringLiteral("30.00"));
    QCOMPARE(p_->entries->eventNameEdits[1]->text(), QStringLiteral("Men's Doubles"));
    // A doubles event: the partner box shows, with nobody to choose.
    QVERIFY(p_->entries->partnerCombos[1]->isVisibleTo(p_.get()));
    QCOMPARE(p_->entries->partnerCombos[1]->boxText(), QStringLiteral("To Be Entered"));
}

void TestEntriesPanel::choosingAPartnerWritesBothRecords() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "A", 0, "Multiple", {MensDoubles, Mixed}),
               entrant(2, "Baker", "Bo", "B", 0, "Multiple", {MensDoubles}),
               entrant(3, "Cole", "Cy", "C", 1, "Multiple", {Mixed})});
    show(1);
    DropCombo* doubles = p_->entries->partnerCombos[size_t(slotOf(MensDoubles))];
    // Row 0 is always "To Be Entered" while the player has no partner, so the first candidate is
    // row 1. Baker is offered for the doubles and Cole for the mixed, since each is entered in
    // that event and has the sex it calls for.
    QCOMPARE(items(doubles), (QStringList{"To Be Entered", "Baker"}));
    choose(doubles, 1);
    // Compared before any follow-up, which shows that the choice itself writes both records. Each
    // record keeps the partner's name beside the number, so the two sides must be written
    // together.
    QCOMPARE(storedPartners(fx, 1), (PartnerFields{2, "Baker", "Bo", "B", 0}));
    QCOMPARE(storedPartners(fx, 2), (PartnerFields{1, "Able", "Al", "A", 0}));
    DropCombo* mixed = p_->entries->partnerCombos[size_t(slotOf(Mixed))];
    QCOMPARE(items(mixed), (QStringList{"To Be Entered", "Cole"}));
    choose(mixed, 1);
    p_->followUpRecord();
    QCOMPARE(storedPlayerCell(fx, 1, PD::MixedPartner).toInt(), 3);
    QCOMPARE(storedPlayerCell(fx, 3, PD::MixedPartner).toInt(), 1);
    // The boxes now show the partners alone, by name.
    doubles = p_->entries->partnerCombos[size_t(slotOf(MensDoubles))];
    QCOMPARE(doubles->boxText(), QStringLiteral("Bo   Baker"));
    QCOMPARE(items(doubles), QStringList{"Baker"});
    // And from the other side.
    show(2);
    QCOMPARE(p_->entries->partnerCombos[size_t(slotOf(MensDoubles))]->boxText(),
             QStringLiteral("Al   Able"));
}

// Two candidates of the same name: the one chosen is the one partnered.
void TestEntriesPanel::namesakeIsChosenByNumber() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {MensDoubles}),
               entrant(2, "Smith", "John", "", 0, "Multiple", {MensDoubles}),
               entrant(3, "Smith", "John", "", 0, "Multiple", {MensDoubles})});
    show(1);
    DropCombo* box = p_->entries->partnerCombos[size_t(slotOf(MensDoubles))];
    QCOMPARE(items(box), (QStringList{"To Be Entered", "Smith", "Smith"}));
    // The two rows read the same, so only the player number held under UserRole tells them apart.
    // Either order of the namesakes is accepted, and the number found here is what the rest of the
    // test goes by.
    const int second = box->itemData(2, Qt::UserRole).toInt();
    QVERIFY(second == 2 || second == 3);
    choose(box, 2);
    QCOMPARE(storedPlayerCell(fx, 1, PD::DoublesPartner).toInt(), second);
    QCOMPARE(storedPlayerCell(fx, second, PD::DoublesPartner).toInt(), 1);
    // The candidates are 2 and 3, which add up to 5, so this is the one not chosen: with second =
    // 3 it is player 2. He must be left without a partner.
    QCOMPARE(storedPlayerCell(fx, 5 - second, PD::DoublesPartner).toInt(), 0);
}

// A list that has gone stale: the candidate took another partner meanwhile.
void TestEntriesPanel::staleChoiceIsRefused() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {MensDoubles}),
               entrant(2, "Baker", "Bo", "", 0, "Multiple", {MensDoubles}),
               entrant(3, "Cole", "Cy", "", 0, "Multiple", {MensDoubles})});
    show(1);
    DropCombo* box = p_->entries->partnerCombos[size_t(slotOf(MensDoubles))];
    // The row is found while Baker is still free. The two writes below go straight to the table,
    // past the window, so the list keeps offering him when the row is chosen.
    const int baker = static_cast<int>(items(box).indexOf(QStringLiteral("Baker")));
    QVERIFY(baker > 0);
    Table& players = fx.app->session.players();
    players.set(rowOfPlayer(*fx.app, 2), PD::DoublesPartner, 3);
    players.set(rowOfPlayer(*fx.app, 3), PD::DoublesPartner, 2);
    // Taken after the two direct writes, so that the comparison at the end covers the refused
    // choice alone. Comparing the whole file also catches a write to a cell that the test does not
    // name.
    const QByteArray before = fileBytes(fx.dbPath());
    fx.dialogs.clear();
    choose(box, baker);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Not Possible")});
    QCOMPARE(storedPlayerCell(fx, 1, PD::DoublesPartner).toInt(), 0);
    QCOMPARE(storedPlayerCell(fx, 2, PD::DoublesPartner).toInt(), 3);
    QCOMPARE(fileBytes(fx.dbPath()), before);
}

void TestEntriesPanel::withdrawWithAndWithoutPartner_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("partnered");
    QTest::addColumn<bool>("confirm");
    // The casts are needed because a value in a row must have exactly the type of its column.
    // Streamed as it stands, the enum value would carry its own type and not int.
    QTest::newRow("singles") << int(MensSingles) << false << true;
    QTest::newRow("doubles with a partner") << int(MensDoubles) << true << true;
    QTest::newRow("mixed with a partner") << int(Mixed) << true << true;
    QTest::newRow("doubles, cancelled") << int(MensDoubles) << true << false;
}

void TestEntriesPanel::withdrawWithAndWithoutPartner() {
    QFETCH(int, event);
    QFETCH(bool, partnered);
    QFETCH(bool, confirm);
    Fixture& fx = *fx_;
    const bool mixed = event == Mixed;
    // The last two numbers are the doubles partner and the mixed partner, in that order, and
    // Baker's sex follows the kind of event. In the singles row the doubles numbers are stored as
    // well, which is why the partner cells are checked only where partnered is set.
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {event}, mixed ? 0 : 2, mixed ? 2 : 0),
               entrant(2, "Baker", "Bea", "", mixed ? 1 : 0, "Multiple", {event}, mixed ? 0 : 1,
                       mixed ? 1 : 0)});
    show(1);
    const int slot = slotOf(event);
    QVERIFY(slot >= 0);
    fx.dialogs.clear();
    // Queued before the click, because the question is put and answered while the click is being
    // handled.
    fx.dialogs.answers.push_back(confirm ? Dialogs::Answer::Ok : Dialogs::Answer::Cancel);
    QTest::mouseClick(p_->entries->withdrawButtons[size_t(slot)], Qt::LeftButton);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QVERIFY(fx.dialogs.messages()[0].text.startsWith(QStringLiteral("Are you sure,")));
    p_->followUpRecord();
    const int field = mixed ? PD::MixedPartner : PD::DoublesPartner;
    // Cancel must leave the entry and both halves of the partnership as they were, so the
    // partner's record is read as well as the player's.
    if (!confirm) {
        QCOMPARE(storedPlayerCell(fx, 1, PD::EnteredEvent1).toInt(), event);
        QCOMPARE(storedPlayerCell(fx, 1, field).toInt(), 2);
        QCOMPARE(storedPlayerCell(fx, 2, field).toInt(), 1);
        return;
    }
    QCOMPARE(storedPlayerCell(fx, 1, PD::EnteredEvent1).toInt(), 0);
    QCOMPARE(p_->entries->eventNameEdits[size_t(slot)]->text(), QStringLiteral("No Event"));
    QVERIFY(!p_->entries->withdrawButtons[size_t(slot)]->isVisibleTo(p_.get()));
    if (partnered) {
        QCOMPARE(storedPlayerCell(fx, 1, field).toInt(), 0);
        QCOMPARE(storedPlayerCell(fx, 2, field).toInt(), 0);
    }
    // The partner stays entered.
    QCOMPARE(storedPlayerCell(fx, 2, PD::EnteredEvent1).toInt(), event);
}

// A slot changed with the keyboard from the mixed event to a doubles event:
// the mixed partnership stored goes, read from the record.
void TestEntriesPanel::keyboardChangeDissolvesTheOldPartnership() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {Mixed}, 0, 2),
               entrant(2, "Baker", "Bea", "", 1, "Multiple", {Mixed}, 0, 1)});
    show(1);
    DropCombo* slot = p_->entries->eventCombos[0];
    // One Up moves a closed box by one row at once. In the list 0, 1, 3, 4 the mixed event is row
    // 3, so the key lands on row 2, event 3, with no stop in between. Another order of the list
    // would end on a different event.
    QCOMPARE(slot->currentText(), QStringLiteral("4"));
    slot->setFocus();
    QTest::keyClick(slot, Qt::Key_Up); // from "4" to "3"
    p_->followUpRecord();
    QCOMPARE(storedPlayerCell(fx, 1, PD::EnteredEvent1).toInt(), MensDoubles);
    QCOMPARE(storedPlayerCell(fx, 1, PD::MixedPartner).toInt(), 0);
    QCOMPARE(storedPlayerCell(fx, 2, PD::MixedPartner).toInt(), 0);
}

void TestEntriesPanel::deletingAPlayerFreesThePartner() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {MensDoubles, Mixed}, 2, 3),
               entrant(2, "Baker", "Bo", "", 0, "Multiple", {MensDoubles}, 1),
               entrant(3, "Cole", "Cy", "", 1, "Multiple", {Mixed}, 0, 1)});
    show(1);
    p_->deletePlayer();
    // The deleted player's record can still be read by its number. What shows the deletion is that
    // the surname is null.
    QVERIFY(storedPlayerCell(fx, 1, PD::PlayersSurnameName).isNull());
    // Doubles and mixed partners are kept in separate fields, so deleting one player may have to
    // free two others. Baker is compared with an empty set of fields, name included, and Cole by
    // the number.
    QCOMPARE(storedPartners(fx, 2), PartnerFields{});
    QCOMPARE(storedPlayerCell(fx, 3, PD::MixedPartner).toInt(), 0);
}

void TestEntriesPanel::changeOfSexLeavesMensEvents() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {MensSingles, MensDoubles, Mixed}, 2, 3),
               entrant(2, "Baker", "Bo", "", 0, "Multiple", {MensDoubles}, 1),
               entrant(3, "Cole", "Cy", "", 1, "Multiple", {Mixed}, 0, 1)});
    show(1);
    // Row 1 of the list is sex 1, as the stored cell shows below. Able then no longer fits events
    // 1 and 3, while the mixed event is open to both sexes.
    choose(p_->details->sexCombo, 1);
    p_->followUpRecord();
    QCOMPARE(storedPlayerCell(fx, 1, PD::PlayersSex).toInt(), 1);
    // All the slots are gathered, so the test does not depend on which slot the mixed event is
    // left in. Adding s to the first field works because the fields of the slots follow one
    // another.
    QList<int> entered;
    for (int s = 0; s < EntriesPanel::SlotCount; ++s)
        entered << storedPlayerCell(fx, 1, PD::EnteredEvent1 + s).toInt();
    QVERIFY(!entered.contains(MensSingles));
    QVERIFY(!entered.contains(MensDoubles));
    QCOMPARE(storedPartners(fx, 2), PartnerFields{});
    // Mixed stays entered, but two women are no mixed pair.
    QVERIFY(entered.contains(Mixed));
    QCOMPARE(storedPlayerCell(fx, 1, PD::MixedPartner).toInt(), 0);
    QCOMPARE(storedPlayerCell(fx, 3, PD::MixedPartner).toInt(), 0);
    QCOMPARE(items(p_->entries->eventCombos[0]), (QStringList{"0", "2", "4"}));
}

void TestEntriesPanel::partnerListIsMadeWhenOpened_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("a click on the box") << "click";
    QTest::newRow("F4") << "F4";
    QTest::newRow("Alt+Down") << "Alt+Down";
    QTest::newRow("Down on the closed box") << "Down";
}

// Showing a player shows the partner box closed, with its list not yet made;
// the user's first use of the list makes it, and a choice from it joins the
// pair.
void TestEntriesPanel::partnerListIsMadeWhenOpened() {
    QFETCH(QString, way);
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "A", 0, "Multiple", {MensDoubles}),
               entrant(2, "Baker", "Bo", "B", 0, "Multiple", {MensDoubles}),
               entrant(3, "Cole", "Cy", "C", 0, "Multiple", {MensDoubles})});
    // This test needs the window really on the screen and active, since it checks isVisible(),
    // opens popups and follows the keyboard focus.
    p_->show();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    show(1);
    DropCombo* box = p_->entries->partnerCombos[size_t(slotOf(MensDoubles))];
    QVERIFY(box->isVisible());
    QCOMPARE(box->boxText(), QStringLiteral("To Be Entered"));
    // Showing the player fills in only the text of the box. The rows must not exist yet, or the
    // test would prove nothing about when they are made.
    QCOMPARE(box->count(), 0);

    if (way == "click") {
        QTest::mouseClick(box, Qt::LeftButton);
    } else {
        box->setFocus();
        // Two of the ways share the Down key and differ by the modifier alone: with Alt it opens
        // the list, without it the closed box steps on.
        QTest::keyClick(box, way == "F4" ? Qt::Key_F4 : Qt::Key_Down,
                        way == "Alt+Down" ? Qt::AltModifier : Qt::NoModifier);
    }
    QCOMPARE(box->count(), 3);
    QStringList names;
    // The list has two columns, the surname in the first and the first name in the second. Joined
    // with a bar they give "Baker|Bo", and "To Be Entered|" for the row that stands for nobody.
    for (int r = 0; r < box->count(); ++r)
        names << box->itemText(r) + QLatin1Char('|') + box->model()->index(r, 1).data().toString();
    QCOMPARE(names, (QStringList{"To Be Entered|", "Baker|Bo", "Cole|Cy"}));
    if (way == "Down") {
        // The closed box steps to the first candidate, who is chosen.
        QVERIFY(!box->view()->isVisible());
    } else {
        QTRY_VERIFY(box->view()->isVisible());
        // As many rows are visible as the list holds, so three candidates' rows, counting "To Be
        // Entered", appear without scrolling.
        QCOMPARE(box->maxVisibleItems(), 3);
        // The list opens on "To Be Entered", row 0, so one Down reaches Baker in row 1. All four
        // ways thus end in the same pair and share the checks that follow.
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
    }
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(storedPlayerCell(fx, 1, PD::DoublesPartner).toInt(), 2);
    QCOMPARE(storedPlayerCell(fx, 2, PD::DoublesPartner).toInt(), 1);
    p_->followUpRecord();
    box = p_->entries->partnerCombos[size_t(slotOf(MensDoubles))];
    QCOMPARE(box->boxText(), QStringLiteral("Bo   Baker"));
}

// The list shows what the records hold when it opens, however they changed
// since the player was shown.
void TestEntriesPanel::partnerListFollowsChangesWhileClosed() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {MensDoubles}),
               entrant(2, "Baker", "Bo", "", 0, "Multiple", {MensDoubles}),
               entrant(3, "Cole", "Cy", "", 0, "Multiple", {MensSingles})});
    p_->show();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    show(1);
    DropCombo* box = p_->entries->partnerCombos[size_t(slotOf(MensDoubles))];
    // Captures the box by reference because the variable is set again after the second player is
    // shown; a copy would go on opening the first player's box. Escape closes the list without a
    // choice, so that reading it changes no record.
    auto openedItems = [&box] {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F4);
        QStringList out;
        for (int r = 0; r < box->count(); ++r)
            out << box->itemText(r);
        QTest::keyClick(box->view(), Qt::Key_Escape);
        return out;
    };
    QCOMPARE(openedItems(), (QStringList{"To Be Entered", "Baker"}));
    // Cole enters the doubles elsewhere while the list is closed.
    QVERIFY(fx.app->guard(QStringLiteral("Test"), [&] {
        fx.app->session.players().set(rowOfPlayer(*fx.app, 3), PD::EnteredEvent2, MensDoubles);
    }));
    QCOMPARE(openedItems(), (QStringList{"To Be Entered", "Baker", "Cole"}));
    // Another player shown: the list is his.
    show(2);
    box = p_->entries->partnerCombos[size_t(slotOf(MensDoubles))];
    // Showing another player throws the rows away. Without this the box would still offer Able's
    // candidates, Baker himself among them.
    QCOMPARE(box->count(), 0);
    QCOMPARE(openedItems(), (QStringList{"To Be Entered", "Able", "Cole"}));
}

void TestEntriesPanel::aSecondEventOfAKindSaysThePartnerIsShared_data() {
    // The kind is the wording expected in the message: for the men's events it is plain "doubles".
    // The numbers also tell the test which partner field to read.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("kind");
    QTest::newRow("mixed doubles") << int(Mixed) << int(MixedKnockout) << "mixed doubles";
    QTest::newRow("men's doubles") << int(MensDoubles) << int(MensDoublesB) << "doubles";
}

// Able, partnered with Baker in the first event of a kind, enters a second
// one that Baker has not entered: he is told the partner is shared; the new
// slot shows no partner and offers Cole, entered in it; choosing Cole, which
// ends the pair of the first event, is asked first.
void TestEntriesPanel::aSecondEventOfAKindSaysThePartnerIsShared() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, kind);
    Fixture& fx = *fx_;
    const bool mixed = first == Mixed;
    // Baker and Cole have the same sex, the one that makes either a possible partner for Able. A
    // player has one partner field for each kind of event, which is why a second event of the kind
    // cannot have a partner of its own.
    const int partnerSex = mixed ? 1 : 0, field = mixed ? PD::MixedPartner : PD::DoublesPartner;
    start(fx,
          {entrant(1, "Able", "Al", "", 0, "Multiple", {first}, mixed ? 0 : 2, mixed ? 2 : 0),
           entrant(2, "Baker", "Bea", "", partnerSex, "Multiple", {first}, mixed ? 0 : 1,
                   mixed ? 1 : 0),
           entrant(3, "Cole", "Cy", "", partnerSex, "Multiple", {second})},
          true);
    p_->show();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    show(1);
    fx.dialogs.clear();
    DropCombo* slot = p_->entries->eventCombos[1];
    pick(slot, QString::number(second));
    // The entry is stored although a warning comes up. The message has only an OK button, so it
    // informs and cannot undo the choice.
    QCOMPARE(storedPlayerCell(fx, 1, PD::EnteredEvent2).toInt(), second);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx.dialogs.messages()[0].buttons, Dialogs::Buttons::Ok);
    const QString events = QStringLiteral("events %1 and %2").arg(first).arg(second);
    // Splitting the text makes a failed comparison name the line that differs. For the mixed row
    // the first line ends in "mixed doubles events 4 and 5."
    QCOMPARE(fx.dialogs.messages()[0].text.split(QLatin1Char('\n')),
             (QStringList{
                 QStringLiteral("This player is now entered in %1 %2.").arg(kind, events),
                 QStringLiteral("A player has only one %1 partner, the same in every %1 event.")
                     .arg(kind),
                 QStringLiteral("Bea Baker, the partner, is not entered in event %1,").arg(second),
                 "so this player has no partner in it until Bea Baker is entered.",
                 "Choosing another partner in it ends the partnership with Bea Baker in every "
                 "event."}));
    // The keyboard stays where the director works.
    QTRY_VERIFY(slot->hasFocus());
    p_->followUpRecord();
    // The partner shows beside the event both play, not beside the other.
    QCOMPARE(p_->entries->partnerCombos[size_t(slotOf(first))]->boxText(),
             QStringLiteral("Bea   Baker"));
    DropCombo* box = p_->entries->partnerCombos[size_t(slotOf(second))];
    QCOMPARE(box->boxText(), QStringLiteral("To Be Entered"));
    QCOMPARE(items(box), (QStringList{"To Be Entered", "Cole"}));

    // Cole chosen there: Cancel, the default, keeps the pair.
    fx.dialogs.clear();
    // The fixture now answers as the Enter key would, with the default button. A careless Enter
    // must keep the old pair, so the default is checked to be Cancel and the three stored numbers
    // to be unchanged.
    fx.dialogs.answerAsEnter = true;
    pick(box, QStringLiteral("Cole"));
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx.dialogs.messages()[0].enterAnswer, Dialogs::Answer::Cancel);
    QVERIFY(fx.dialogs.messages()[0].text.contains(
        QStringLiteral("choosing Cy Cole ends the partnership with Bea Baker in event %1.")
            .arg(first)));
    QCOMPARE(storedPlayerCell(fx, 1, field).toInt(), 2);
    QCOMPARE(storedPlayerCell(fx, 2, field).toInt(), 1);
    QCOMPARE(storedPlayerCell(fx, 3, field).toInt(), 0);
    // The box had moved to Cole on the screen. The follow-up puts it back to what is stored, and
    // the next pick starts again from row 0.
    p_->followUpRecord();
    box = p_->entries->partnerCombos[size_t(slotOf(second))];
    QCOMPARE(box->boxText(), QStringLiteral("To Be Entered"));

    // OK: Cole is the partner, in both events, and Baker is free.
    fx.dialogs.answers.push_back(Dialogs::Answer::Ok);
    pick(box, QStringLiteral("Cole"));
    QCOMPARE(storedPlayerCell(fx, 1, field).toInt(), 3);
    QCOMPARE(storedPlayerCell(fx, 3, field).toInt(), 1);
    QCOMPARE(storedPlayerCell(fx, 2, field).toInt(), 0);
    p_->followUpRecord();
    QCOMPARE(p_->entries->partnerCombos[size_t(slotOf(second))]->boxText(),
             QStringLiteral("Cy   Cole"));
    // Able's one mixed or doubles partner is now Cole, but Cole is entered in the second event
    // only. A box names the partner just where both play, so the first event goes back to nobody.
    QCOMPARE(p_->entries->partnerCombos[size_t(slotOf(first))]->boxText(),
             QStringLiteral("To Be Entered"));
}

// Able and Baker partner each other in both mixed events: leaving one keeps
// the pair for the other; leaving that one too lets it go.
void TestEntriesPanel::leavingOneOfTwoSharedEventsKeepsThePartner() {
    Fixture& fx = *fx_;
    start(fx,
          {entrant(1, "Able", "Al", "", 0, "Multiple", {Mixed, MixedKnockout}, 0, 2),
           entrant(2, "Baker", "Bea", "", 1, "Multiple", {Mixed, MixedKnockout}, 0, 1)},
          true);
    show(1);
    fx.dialogs.answers.push_back(Dialogs::Answer::Ok);
    // Both events rest on the same stored partner number. After the knock-out is left the two
    // still share event 4, so the number must stay. Only the second withdrawal, which leaves no
    // shared event, may clear it.
    QTest::mouseClick(p_->entries->withdrawButtons[size_t(slotOf(MixedKnockout))], Qt::LeftButton);
    p_->followUpRecord();
    QCOMPARE(storedPlayerCell(fx, 1, PD::EnteredEvent2).toInt(), 0);
    QCOMPARE(storedPlayerCell(fx, 1, PD::MixedPartner).toInt(), 2);
    QCOMPARE(storedPlayerCell(fx, 2, PD::MixedPartner).toInt(), 1);
    QCOMPARE(p_->entries->partnerCombos[size_t(slotOf(Mixed))]->boxText(),
             QStringLiteral("Bea   Baker"));
    fx.dialogs.answers.push_back(Dialogs::Answer::Ok);
    QTest::mouseClick(p_->entries->withdrawButtons[size_t(slotOf(Mixed))], Qt::LeftButton);
    p_->followUpRecord();
    QCOMPARE(storedPlayerCell(fx, 1, PD::MixedPartner).toInt(), 0);
    QCOMPARE(storedPlayerCell(fx, 2, PD::MixedPartner).toInt(), 0);
}

// The same event picked in a second slot, on the shown window: both slots
// are shaded as a repeat, and the event is charged once, in the fee boxes,
// in the file, in the fees list and in the entries list.
void TestEntriesPanel::anEventInTwoSlotsIsShadedAndChargedOnce() {
    Fixture& fx = *fx_;
    PlayerSpec able = entrant(1, "Able", "Al", "", 0, "Multiple", {MensSingles, MensDoubles});
    // The record starts with the fees of its two events, 10 + 20 = 30, so a later 30 means that
    // the repeated event added nothing. Charged twice, the doubles would bring it to 50.
    able.more.push_back({PD::FeesEntries, 30});
    able.more.push_back({PD::FeesOwing, 30});
    start(fx, {able});
    p_->show();
    p_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    show(1);
    pick(p_->entries->eventCombos[2], QString::number(MensDoubles));
    p_->followUpRecord();
    QCOMPARE(storedPlayerCell(fx, 1, PD::EnteredEvent3).toInt(), MensDoubles);
    const std::array<QLineEdit*, EntriesPanel::SlotCount>& names = p_->entries->eventNameEdits;
    QCOMPARE(names[2]->text(), QStringLiteral("Men's Doubles"));
    // Slots count from 0, so these are the second and third, which both hold event 3. The first
    // holds event 1 and must keep its usual colour, or shading every slot would pass too.
    for (int s : {1, 2})
        QCOMPARE(WidgetColours::backColour(names[size_t(s)]),
                 fx.app->shared.eventNameHighlightColour);
    QVERIFY(WidgetColours::backColour(names[0]) != fx.app->shared.eventNameHighlightColour);
    QCOMPARE(p_->fees->entriesEdit->text(), QStringLiteral("30.00"));
    QCOMPARE(storedPlayerCell(fx, 1, PD::FeesEntries).toDouble(), 30.0);
    // The fees worked out again from the boxes: an extra of 5.
    QTest::mouseClick(p_->fees->extrasEdit, Qt::LeftButton);
    // Selecting the old text first makes the typed 5 replace it. The fees owing become 30 + 5 = 35
    // and are stored while typing, without leaving the box or running the follow-up.
    p_->fees->extrasEdit->selectAll();
    QTest::keyClicks(p_->fees->extrasEdit, QStringLiteral("5"));
    QCOMPARE(p_->fees->entriesEdit->text(), QStringLiteral("30.00"));
    QCOMPARE(p_->fees->owingEdit->text(), QStringLiteral("35.00"));
    QCOMPARE(storedPlayerCell(fx, 1, PD::FeesOwing).toDouble(), 35.0);

    const Session& s = fx.app->session;
    const ListContent fees = FeesList::build(s.players(), true);
    QVERIFY(!fees.rows.empty());
    QCOMPARE(fees.rows.front().value(0), QStringLiteral("Able"));
    QCOMPARE(fees.rows.front().value(2), QStringLiteral("$ 30.00"));
    const ListContent entries = PlayerEntryLists::playersEntries(
        s.players(), s.entryFees(), s.settings().eventCount(), SexChoice::All);
    QCOMPARE(entries.rows.size(), size_t(1));
    // The first three columns are skipped. Event 3 appears once though it fills two slots, and the
    // row ends in 2, as many as there are different events.
    QCOMPARE(entries.rows.front().mid(3), (QStringList{"1", "3", "", "", "", "", "2"}));
    QVERIFY(fx.dialogs.titles().isEmpty());
}

void TestEntriesPanel::playersInAMadeDrawAreJoinedInTheDrawsWindow_data() {
    // A list of words that the test searches for, so "rr both, ko both" builds two draws in one
    // row and an empty text builds none.
    QTest::addColumn<QString>("draw"); // what the file holds of the draws
    QTest::addColumn<int>("event");    // whose partner box the choice is made in
    QTest::addColumn<int>("shown");    // the player shown, and the one chosen
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("firstLine"); // of the box; "" none, the pair joined
    QTest::newRow("no draw made") << "" << int(Mixed) << 1 << 2 << "";
    QTest::newRow("a round robin holding both apart")
        << "rr both" << int(Mixed) << 1 << 2
        << "Fred Johnson and Eve Taylor are in the draw of event 4.";
    QTest::newRow("a round robin holding the player alone")
        << "rr Fred" << int(Mixed) << 1 << 2 << "Fred Johnson is in the draw of event 4.";
    QTest::newRow("a round robin holding the partner alone, from her side")
        << "rr Fred" << int(Mixed) << 2 << 1 << "Fred Johnson is in the draw of event 4.";
    QTest::newRow("a knock-out holding both apart")
        << "ko both" << int(MixedKnockout) << 1 << 2
        << "Fred Johnson and Eve Taylor are in the draw of event 5.";
    // What counts is the kind of event, not the event whose box is used: the choice is made in
    // event 5, and the message names event 4, whose draw holds the players. The player shown is
    // named first, here Eve Taylor.
    QTest::newRow("the other mixed event's draw holds them")
        << "rr both" << int(MixedKnockout) << 2 << 1
        << "Eve Taylor and Fred Johnson are in the draw of event 4.";
    QTest::newRow("both mixed draws hold them")
        << "rr both, ko both" << int(Mixed) << 1 << 2
        << "Fred Johnson and Eve Taylor are in the draws of events 4 and 5.";
    QTest::newRow("a doubles round robin holding both apart")
        << "rr doubles" << int(MensDoublesB) << 3 << 4
        << "Al Adams and Bo Brown are in the draw of event 6.";
}

// Fred Johnson and Eve Taylor, entered in both mixed events (4 a round
// robin, 5 a knock-out), each without a partner; Al Adams and Bo Brown in
// the second men's doubles (6, a round robin). Once a draw of the kind holds
// either of the two chosen, the partner box writes nothing: the director is
// told to join them in the draws window, where the draw changes with them.
// Before any draw the pair is joined as always.
void TestEntriesPanel::playersInAMadeDrawAreJoinedInTheDrawsWindow() {
    QFETCH(QString, draw);
    QFETCH(int, event);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(QString, firstLine);
    Fixture& fx = *fx_;
    start(fx,
          {entrant(1, "Johnson", "Fred", "", 0, "Multiple", {Mixed, MixedKnockout}),
           entrant(2, "Taylor", "Eve", "", 1, "Multiple", {Mixed, MixedKnockout}),
           entrant(3, "Adams", "Al", "", 0, "Multiple", {MensDoublesB}),
           entrant(4, "Brown", "Bo", "", 0, "Multiple", {MensDoublesB}),
           entrant(5, "Cole", "Cy", "", 0, "Multiple", {Mixed, MixedKnockout, MensDoublesB})},
          true);
    {
        Table& ev = fx.app->session.events();
        // The draws are written in one transaction that is committed and closed at the end of this
        // block, before the window is shown and any choice is made.
        TransactionGuard tx(fx.app->session.db);
        if (draw.contains(QLatin1String("rr both")) || draw.contains(QLatin1String("rr Fred"))) {
            // Fred stands in the first half of entry 1 and Eve in the second half of entry 3, each
            // beside a dashed name: two entries, not yet one pair. For "rr Fred" the third entry
            // is left out, so Eve is in no draw.
            makeRrSheet(ev, Mixed, 1, 3, 2);
            putRrEntry(ev, Mixed, 1, 1, {"Fred Johnson", 1, 2, "----------", 0});
            putRrEntry(ev, Mixed, 1, 2, {"Cy Cole", 5, 2, "----------", 0});
            if (draw.contains(QLatin1String("rr both")))
                putRrEntry(ev, Mixed, 1, 3, {"----------", -1, 2, "Eve Taylor", 2});
        }
        if (draw.contains(QLatin1String("ko both"))) {
            makeKoDraw(ev, MixedKnockout, 4, 2, 3);
            // The names in the knock-out boxes have two spaces between first name and surname,
            // those on the round robin sheets one. The message is expected with one space in
            // either case.
            putKoBox(ev, MixedKnockout, 4, 0, {"Fred  Johnson", 1, "----------", 0});
            putKoBox(ev, MixedKnockout, 4, 16, {"----------", -1, "Eve  Taylor", 2});
        }
        if (draw.contains(QLatin1String("rr doubles"))) {
            makeRrSheet(ev, MensDoublesB, 1, 3, 1);
            putRrEntry(ev, MensDoublesB, 1, 1, {"Al Adams", 3, 2, "----------", 0});
            putRrEntry(ev, MensDoublesB, 1, 2, {"Bo Brown", 4, 2, "----------", 0});
            putRrEntry(ev, MensDoublesB, 1, 3, {"Cy Cole", 5, 2, "----------", 0});
        }
        tx.commit();
    }
    // Both 4 and 5 are mixed events here, so the test is against the one doubles event used and
    // not against Mixed alone.
    const bool mixed = event != MensDoublesB;
    const int field = mixed ? PD::MixedPartner : PD::DoublesPartner;
    p_->show();
    QVERIFY(QTest::qWaitForWindowActive(p_.get()));
    show(shown);
    fx.dialogs.clear();
    // Read after the player is shown and just before the pick, so that a difference at the end can
    // come only from the choice.
    const QByteArray before = fileBytes(fx.dbPath());
    DropCombo* box = p_->entries->partnerCombos[size_t(slotOf(event))];
    // The rows of a partner list carry the surname as their text, so that is what pick has to look
    // for.
    const QString chosenName =
        fx.app->session.players().text(rowOfPlayer(*fx.app, chosen), PD::PlayersSurnameName);
    pick(box, chosenName);
    if (firstLine.isEmpty()) {
        QVERIFY(fx.dialogs.titles().isEmpty());
        QCOMPARE(storedPlayerCell(fx, shown, field).toInt(), chosen);
        QCOMPARE(storedPlayerCell(fx, chosen, field).toInt(), shown);
        return;
    }
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Warning")});
    QCOMPARE(fx.dialogs.messages()[0].buttons, Dialogs::Buttons::Ok);
    // The lines of this message are parted by a carriage return and a newline, unlike the warning
    // about a shared partner, which uses a newline alone.
    QCOMPARE(fx.dialogs.messages()[0].text.split(QStringLiteral("\r\n")),
             (QStringList{firstLine,
                          "You must join the partners in the draws window, so that the draw "
                          "changes with them.",
                          "Use \"Add Partner\" on a knockout sheet, or \"Add Player/Entry\" on a "
                          "round robin sheet."}));
    QCOMPARE(fileBytes(fx.dbPath()), before);
    QCOMPARE(storedPlayerCell(fx, shown, field).toInt(), 0);
    QCOMPARE(storedPlayerCell(fx, chosen, field).toInt(), 0);
    // The box shows what is stored; the keyboard stays on it.
    p_->followUpRecord();
    box = p_->entries->partnerCombos[size_t(slotOf(event))];
    QCOMPARE(box->boxText(), QStringLiteral("To Be Entered"));
    QTRY_VERIFY(box->hasFocus());
}

// Supplies the main function that runs the class. The moc output is included after it because a
// class with Q_OBJECT is defined in this source file and not in a header.
CORVANE_TEST_MAIN(TestEntriesPanel)
#include "tst_entriespanel.moc"
