#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/RrSheetStatus.h"
#include "tournament/draws/SheetLocks.h"
#include "tournament/players/PlayerIndex.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// The names of a round-robin sheet lock once play on it has started.
class TestSheetLocks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lockedOnceUnderWay_data();
    void lockedOnceUnderWay();
    void aDeletedCallFreesTheNames();
    void sheetsNotInUseAreLeftAlone();

private:
    std::array<std::optional<bool>, 8> locks(int event) {
        Session& session = fx_->session;
        return sheetLocks(rrEventStatus(session.events(), PlayerIndex(session.players()), event));
    }
    // Positions 1 and 2 of sheet 1 called next, playing, or back to available.
    void setCall(int state);
    std::unique_ptr<TournamentFixture> fx_;
};

enum : int { Rr = 1, Ko = 2 };

void TestSheetLocks::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
    defineEvents(fx_->session, {{Rr, "RR", 0, 0}, {Ko, "KO", 0, 1}});
    Table& ev = fx_->session.events();
    TransactionGuard tx(fx_->session.db);
    makeRrSheet(ev, Rr, 1, 3, 0);
    makeRrSheet(ev, Rr, 2, 4, 0);
    makeRrSheet(ev, Rr, 4, 11, 0);
    for (int s : {1, 2})
        for (int p = 1; p <= 4; ++p)
            putRrEntry(ev, Rr, s, p, {QStringLiteral("P%1").arg(p), 10 * s + p, 4});
    makeKoDraw(ev, Ko, 8, 0, 8);
    tx.commit();
}

void TestSheetLocks::cleanupTestCase() {
    fx_.reset();
}

void TestSheetLocks::setCall(int state) {
    Table& ev = fx_->session.events();
    const bool next = state == 0;
    for (int p : {1, 2}) {
        const int row = Rows::rrEntryRow(Rr, 1, p);
        ev.set(row, EV::RrPlayerState, state);
        ev.set(row, EV::RrCourtNext, next ? 3 : 0);
        ev.set(row, EV::RrOpponentNext, next ? 3 - p : 0);
        ev.set(row, EV::RrCourtNow, state == 1 ? 4 : 0);
        ev.set(row, EV::RrOpponentNow, state == 1 ? 3 - p : 0);
    }
}

void TestSheetLocks::lockedOnceUnderWay_data() {
    QTest::addColumn<int>("state");  // of positions 1 and 2 of sheet 1
    QTest::addColumn<int>("scores"); // score cells of "1 v 2" filled
    QTest::addColumn<bool>("locked");
    QTest::newRow("nothing started") << 4 << 0 << false;
    QTest::newRow("a match called next") << 0 << 0 << true;
    QTest::newRow("a match being played") << 1 << 0 << true;
    QTest::newRow("a match played") << 4 << 2 << true;
    QTest::newRow("half a score") << 4 << 1 << false;
    QTest::newRow("players unavailable") << 2 << 0 << false;
}

void TestSheetLocks::lockedOnceUnderWay() {
    QFETCH(int, state);
    QFETCH(int, scores);
    QFETCH(bool, locked);
    Table& ev = fx_->session.events();
    setCall(state);
    ev.set(Rows::rrEntryRow(Rr, 1, 1), Rows::rrGamesField(2),
           scores >= 1 ? QVariant(6) : QVariant(QString()));
    ev.set(Rows::rrEntryRow(Rr, 1, 2), Rows::rrGamesField(1),
           scores >= 2 ? QVariant(3) : QVariant(QString()));
    const auto l = locks(Rr);
    QCOMPARE(l[0], std::optional<bool>(locked));
    // The other sheet in use stays free.
    QCOMPARE(l[1], std::optional<bool>(false));
    setCall(4);
    ev.set(Rows::rrEntryRow(Rr, 1, 1), Rows::rrGamesField(2), QString());
    ev.set(Rows::rrEntryRow(Rr, 1, 2), Rows::rrGamesField(1), QString());
}

void TestSheetLocks::aDeletedCallFreesTheNames() {
    setCall(0);
    QCOMPARE(locks(Rr)[0], std::optional<bool>(true));
    // The call deleted and both players available again.
    setCall(4);
    QCOMPARE(locks(Rr)[0], std::optional<bool>(false));
    // Deleted while one of them is unavailable: nothing has started either.
    setCall(0);
    setCall(2);
    QCOMPARE(locks(Rr)[0], std::optional<bool>(false));
    setCall(4);
}

void TestSheetLocks::sheetsNotInUseAreLeftAlone() {
    const auto l = locks(Rr);
    QVERIFY(!l[2]);
    for (size_t s = 4; s < 8; ++s)
        QVERIFY(!l[s]);
    // In use with a count that is no sheet size: no match, so free.
    QCOMPARE(l[3], std::optional<bool>(false));
    // A knock-out event has no round-robin sheet in use.
    for (const auto& lock : locks(Ko))
        QVERIFY(!lock);
}

QTEST_GUILESS_MAIN(TestSheetLocks)
#include "tst_sheetlocks.moc"
