#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "ui/DropCombo.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/FeesPanel.h"
#include "windows/players/PlayerDetailsPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace TestSupport;

// The boxes of the player record after what a director does to it: the
// fees and counts after a change of sex or grade withdrew the player from
// events, the event lists wide enough for their names, namesakes in the
// partner lists, and dates typed as digits alone.
class TestRecordBoxes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void withdrawalBySexOrGradeShowsTheStoredFeesAndCounts_data();
    void withdrawalBySexOrGradeShowsTheStoredFeesAndCounts();
    void eventListsAreWideEnoughForTheirNames();
    void namesakesInAPartnerList();
    void digitsTypedFillTheDateMask_data();
    void digitsTypedFillTheDateMask();

private:
    enum : int { MensSingles = 1, WomensSingles = 2, MensDoubles = 3, Mixed = 4 };
    // Four events (fees 10, 10, 20 and 15; open, Men's Doubles for grade A),
    // the players, and the window shown on the first player.
    void start(Fixture& fx, const std::vector<PlayerSpec>& players);
    // Shows the player with this number and runs the follow-up at once.
    void show(int number);

    // The fixture outlives the window that works on it.
    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<PlayerWindow> p_;
};

void TestRecordBoxes::init() {
    fx_ = std::make_unique<Fixture>();
}

void TestRecordBoxes::cleanup() {
    p_.reset();
    fx_.reset();
}

void TestRecordBoxes::start(Fixture& fx, const std::vector<PlayerSpec>& players) {
    defineEvents(*fx.app, {{MensSingles, "Men's Singles", 0, 1, "10"},
                           {WomensSingles, "Women's Singles", 1, 1, "10"},
                           {MensDoubles, "Men's Doubles", 2, 1, "20", QString(), "A"},
                           {Mixed, "Mixed Doubles", 4, 0, "15"}});
    addPlayers(*fx.app, players);
    p_ = loadPlayerWindow(fx);
    QVERIFY(p_);
    p_->startupPickTimer.stop();
    p_->resize(1400, 800);
    p_->show();
    QVERIFY(QTest::qWaitForWindowExposed(p_.get()));
}

void TestRecordBoxes::show(int number) {
    p_->showAgain(number);
    p_->followUpRecord();
    QCOMPARE(p_->details->playerNumberText(), QString::number(number));
}

void TestRecordBoxes::withdrawalBySexOrGradeShowsTheStoredFeesAndCounts_data() {
    QTest::addColumn<bool>("bySex");
    QTest::addColumn<QString>("entries"); // the fees of the events kept
    QTest::addColumn<QString>("owing");
    QTest::addColumn<QString>("men");
    QTest::addColumn<QString>("women");
    // Men's singles and doubles go with a woman's sex; the open events with
    // grade A.
    QTest::newRow("sex") << true << "15.00"
                         << "12.50"
                         << "1"
                         << "2";
    QTest::newRow("grade") << false << "20.00"
                           << "17.50"
                           << "2"
                           << "1";
}

void TestRecordBoxes::withdrawalBySexOrGradeShowsTheStoredFeesAndCounts() {
    QFETCH(bool, bySex);
    QFETCH(QString, entries);
    QFETCH(QString, owing);
    QFETCH(QString, men);
    QFETCH(QString, women);
    Fixture& fx = *fx_;
    PlayerSpec able =
        entrant(1, "Able", "Al", "", 0, "Multiple", {MensSingles, MensDoubles, Mixed});
    able.more.insert(
        able.more.end(),
        {{PD::FeesEntries, 45}, {PD::FeesExtras, 2.5}, {PD::FeesPaid, 5}, {PD::FeesOwing, 42.5}});
    start(fx, {able, entrant(2, "Baker", "Bo", "", 0, "Multiple", {}),
               entrant(3, "Cole", "Cy", "", 1, "Multiple", {})});
    show(1);
    QCOMPARE(p_->fees->entriesEdit->text(), QStringLiteral("45.00"));
    QCOMPARE(p_->fees->owingEdit->text(), QStringLiteral("42.50"));
    QCOMPARE(p_->checkIn->menCountEdit->text(), QStringLiteral("2"));
    if (bySex) {
        choose(p_->details->sexCombo, 1);
    } else {
        DropCombo* grades = p_->details->gradeCombo;
        const int a = grades->findText(QStringLiteral("A"));
        QVERIFY(a >= 0);
        choose(grades, a);
    }
    p_->followUpRecord();
    // The boxes show what is stored now.
    QCOMPARE(storedPlayerCell(fx, 1, PD::FeesEntries).toDouble(), entries.toDouble());
    QCOMPARE(storedPlayerCell(fx, 1, PD::FeesOwing).toDouble(), owing.toDouble());
    QCOMPARE(p_->fees->entriesEdit->text(), entries);
    QCOMPARE(p_->fees->extrasEdit->text(), QStringLiteral("2.50"));
    QCOMPARE(p_->fees->paidEdit->text(), QStringLiteral("5.00"));
    QCOMPARE(p_->fees->owingEdit->text(), owing);
    QCOMPARE(p_->checkIn->menCountEdit->text(), men);
    QCOMPARE(p_->checkIn->womenCountEdit->text(), women);
    QCOMPARE(p_->checkIn->totalCountEdit->text(), QStringLiteral("3"));
    // Showing them stored nothing else.
    QCOMPARE(storedPlayerCell(fx, 1, PD::FeesExtras).toDouble(), 2.5);
    QCOMPARE(storedPlayerCell(fx, 1, PD::FeesPaid).toDouble(), 5.0);
}

// "Men's Singles" and "Men's Doubles" read whole in the open list, however
// narrow the box.
void TestRecordBoxes::eventListsAreWideEnoughForTheirNames() {
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "Multiple", {MensSingles})});
    show(1);
    DropCombo* slot = p_->entries->eventCombos[1];
    // The two-column list is made when it first drops down.
    QVERIFY(!qobject_cast<QTableView*>(slot->view()));
    slot->showPopup();
    auto* list = qobject_cast<QTableView*>(slot->view());
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QFontMetrics metrics(list->font());
    for (const char* name : {"Men's Singles", "Men's Doubles", "Mixed Doubles"})
        QVERIFY2(list->columnWidth(1) >= metrics.horizontalAdvance(QString::fromLatin1(name)),
                 name);
    QVERIFY(list->window()->width() > slot->width());
    slot->hidePopup();
}

// Two men of the same name may both partner a third: the partner list
// tells them apart by their clubs.
void TestRecordBoxes::namesakesInAPartnerList() {
    Fixture& fx = *fx_;
    PlayerSpec first = entrant(2, "Baker", "Bo", "", 0, "A", {MensDoubles});
    first.more.push_back({PD::ClubBelongsTo, QStringLiteral("Riverside")});
    PlayerSpec second = entrant(3, "Baker", "Bo", "", 0, "A", {MensDoubles});
    second.more.push_back({PD::ClubBelongsTo, QStringLiteral("Hilltop")});
    start(fx, {entrant(1, "Able", "Al", "", 0, "A", {MensDoubles}), first, second});
    show(1);
    DropCombo* partners = p_->entries->partnerCombos[0];
    QVERIFY(partners->isVisible());
    QCOMPARE(items(partners).size(), 3);
    QStringList shown;
    for (int r = 0; r < partners->count(); ++r)
        shown << partners->model()->index(r, 1).data().toString();
    QCOMPARE(shown, (QStringList{"", "Bo (Riverside)", "Bo (Hilltop)"}));
    // The one chosen is the one of that club.
    choose(partners, 2);
    QCOMPARE(storedPlayerCell(fx, 1, PD::DoublesPartner).toInt(), 3);
}

void TestRecordBoxes::digitsTypedFillTheDateMask_data() {
    QTest::addColumn<int>("box"); // 0 date of birth, 1 date paid
    QTest::newRow("date of birth") << 0;
    QTest::newRow("date paid") << 1;
}

void TestRecordBoxes::digitsTypedFillTheDateMask() {
    QFETCH(int, box);
    Fixture& fx = *fx_;
    start(fx, {entrant(1, "Able", "Al", "", 0, "A", {})});
    show(1);
    QLineEdit* date = box == 0 ? p_->details->dateOfBirthEdit : p_->fees->datePaidEdit;
    const int field = box == 0 ? PD::DateOfBirth : PD::FeesDatePaid;
    QCOMPARE(date->placeholderText(), QStringLiteral("__/__/____"));
    date->setFocus();
    QTest::keyClicks(date, QStringLiteral("2003"));
    QCOMPARE(date->text(), QStringLiteral("20/03"));
    QTest::keyClicks(date, QStringLiteral("2027"));
    QCOMPARE(date->text(), QStringLiteral("20/03/2027"));
    QTest::keyClick(date, Qt::Key_Return);
    QVERIFY(fx.dialogs.messages().empty());
    QCOMPARE(storedPlayerCell(fx, 1, field).toString(), QStringLiteral("20/03/2027"));
    // Typed with its slashes, or the short way, a date stays as typed.
    date->selectAll();
    QTest::keyClicks(date, QStringLiteral("1/3/2000"));
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(storedPlayerCell(fx, 1, field).toString(), QStringLiteral("1/3/2000"));
    date->clearFocus();
}

CORVANE_TEST_MAIN(TestRecordBoxes)
#include "tst_recordboxes.moc"
