#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/matches/KoEntryMoves.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// Moving knock-out entries without a window: which entries may change
// places, and what the exchange writes.
class TestKoEntryMoves : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void whichEntriesMove_data();
    void whichEntriesMove();
    void aFirstRoundEntryTakesTheBye();
    void twoFirstRoundEntriesOfA32Draw();

private:
    // Dereferences the fixture, so it is valid only between init() and cleanup().
    Table& events() { return fx_->session.events(); }
    QString name(int code, int line) {
        return events().text(Rows::koLineRow(2, line), Rows::koGroupBase(code) + EV::KoEntryName);
    }

    std::unique_ptr<TournamentFixture> fx_;
};

// Lets DrawStatus be held in a QVariant, as the test data columns do.
Q_DECLARE_METATYPE(DrawStatus)

namespace {
// A singles entry: the partner's name is empty and his number 0. The two spaces in the name
// matter, because the tests compare the whole text.
KoEntry man(int number, const QString& score = QString()) {
    return {QStringLiteral("Al  Man%1").arg(number), number, QString(), 0, score};
}
} // namespace

// Event 2, a 32-line draw: the first round (code 3) holds player L + 1 on
// each line L but lines 4 and 6, whose entry (player 50) has a bye into the
// round of 16 (104). In the round of 16, 100 holds the winner of 300 v 302,
// 108 is called next, 112 and 116 and 120 hold winners; 816 holds the winner
// of 116 v 120.
void TestKoEntryMoves::init() {
    fx_ = std::make_unique<TournamentFixture>();
    Table& ev = events();
    TransactionGuard tx(fx_->session.db);
    makeKoDraw(ev, 2, 32, 0, 31);
    for (int line = 0; line < 64; line += 2)
        if (line != 4 && line != 6)
            putKoBox(ev, 2, 3, line, man(line + 1));
    putKoBox(ev, 2, 1, 0, man(1, "6-1"));
    putKoBox(ev, 2, 1, 4, man(50, "Bye"));
    // The court mark stands where a name would, with no player number.
    putKoBox(ev, 2, 1, 8, {">> Next on Court No. 1"});
    putKoBox(ev, 2, 1, 12, man(13, "6-2"));
    putKoBox(ev, 2, 1, 16, man(17, "6-3"));
    putKoBox(ev, 2, 1, 20, man(21, "6-4"));
    putKoBox(ev, 2, 8, 16, man(17, "7-5"));
    // Set directly, as man() passes no state. It marks the entry of box 324, so a test can see
    // whether the state travels with the player.
    ev.set(Rows::koLineRow(2, 24), 35 + EV::KoEntryState, QStringLiteral("42"));
    tx.commit();
}

void TestKoEntryMoves::cleanup() {
    fx_.reset();
}

void TestKoEntryMoves::whichEntriesMove_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<DrawStatus>("fromShown");
    QTest::addColumn<DrawStatus>("toShown");
    QTest::addColumn<bool>("movable");
    const DrawStatus a = DrawStatus::Available;
    QTest::newRow("two first-round entries") << 324 << 344 << a << a << true;
    QTest::newRow("a first-round entry onto a bye") << 324 << 104 << a << a << true;
    QTest::newRow("a bye onto a first-round entry")
        << 104 << 344 << a << DrawStatus::Unavailable << true;
    QTest::newRow("onto itself") << 324 << 324 << a << a << false;
    QTest::newRow("onto an empty box") << 324 << 304 << a << DrawStatus::Normal << false;
    QTest::newRow("from an empty box") << 304 << 324 << DrawStatus::Normal << a << false;
    QTest::newRow("onto the champion's box") << 324 << 0 << a << DrawStatus::Normal << false;
    // The same pair is movable in the first row; here the shown status alone makes the difference.
    QTest::newRow("onto a box playing") << 324 << 344 << a << DrawStatus::Playing << false;
    QTest::newRow("onto a box called next") << 324 << 344 << a << DrawStatus::Next << false;
    QTest::newRow("onto a box played") << 324 << 344 << a << DrawStatus::Played << false;
    QTest::newRow("from a box playing") << 324 << 344 << DrawStatus::Playing << a << false;
    QTest::newRow("from a box called next") << 324 << 344 << DrawStatus::Next << a << false;
    QTest::newRow("from a box played") << 324 << 344 << DrawStatus::Played << a << false;
    // From here on both boxes are shown as available, so the refusal must come from the stored
    // draw or the box number: 300 and 302 already have their winner in 100.
    QTest::newRow("an entry whose match was played") << 300 << 324 << a << a << false;
    QTest::newRow("onto an entry whose match was played") << 324 << 302 << a << a << false;
    QTest::newRow("an entry whose match is called") << 308 << 324 << a << a << false;
    // Box 112 holds the score 6-2 where 104 holds "Bye", which is what sets it apart from the
    // movable second-round entry.
    QTest::newRow("a second-round entry that won its match") << 112 << 324 << a << a << false;
    QTest::newRow("a third-round entry") << 816 << 324 << a << a << false;
    QTest::newRow("a box the sheet does not have") << 600 << 324 << a << a << false;
}

void TestKoEntryMoves::whichEntriesMove() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(DrawStatus, fromShown);
    QFETCH(DrawStatus, toShown);
    QFETCH(bool, movable);
    QCOMPARE(KoEntryMoves::movable(events(), 2, from, to, fromShown, toShown), movable);
}

// The bye stays with its box: the first-round entry has it now, and the
// former bye entry plays in the first round.
void TestKoEntryMoves::aFirstRoundEntryTakesTheBye() {
    KoEntryMoves::swap(events(), 2, 324, 104);
    QCOMPARE(name(1, 4), QStringLiteral("Al  Man25"));
    QCOMPARE(events().toInt(Rows::koLineRow(2, 4), 41 + EV::KoPlayerNumber), 25);
    // The state set on box 324 in init() has moved along with player 25.
    QCOMPARE(events().text(Rows::koLineRow(2, 4), 41 + EV::KoEntryState), QStringLiteral("42"));
    QCOMPARE(events().text(Rows::koLineRow(2, 4), 41 + EV::KoMatchScore), QStringLiteral("Bye"));
    QCOMPARE(name(3, 24), QStringLiteral("Al  Man50"));
    QCOMPARE(events().toInt(Rows::koLineRow(2, 24), 35 + EV::KoPlayerNumber), 50);
    QCOMPARE(events().text(Rows::koLineRow(2, 24), 35 + EV::KoMatchScore), QString());
}

void TestKoEntryMoves::twoFirstRoundEntriesOfA32Draw() {
    KoEntryMoves::swap(events(), 2, 302, 320);
    // Written to the file: fields 35 to 39 of rows 2 and 20 change places.
    QCOMPARE(
        fileCell(fx_->dbPath(), "Events", "RowPos", Rows::koLineRow(2, 20), "Field35").toString(),
        QStringLiteral("Al  Man3"));
    QCOMPARE(name(3, 2), QStringLiteral("Al  Man21"));
    // Field 36 is the player number in this group, one after the name in 35.
    QCOMPARE(events().toInt(Rows::koLineRow(2, 2), 36), 21);
    QCOMPARE(events().toInt(Rows::koLineRow(2, 20), 36), 3);
}

// The moc include below is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestKoEntryMoves)
#include "tst_koentrymoves.moc"
