#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/board/BoardContent.h"
#include "tournament/draws/DrawMaking.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/entries/EventCategories.h"
#include "tournament/players/PlayerIndex.h"
#include "tournament/reports/TimesChoices.h"
#include "tournament/schedule/ClashCheck.h"
#include "tournament/schedule/MatchDetails.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// Every part of the program that tells singles from pairs takes an event for
// the same kind, whatever its row holds as its category: the draw maker, the
// knock-out sheet's partner buttons, the schedule's clash check, the
// all-events board, the schedule's match details and the times reports.
class TestEventKinds : public QObject {
    Q_OBJECT
private slots:
    void oneKindEverywhere_data();
    void oneKindEverywhere();
};

namespace {
constexpr int Event = 3;
constexpr int Ann = 7, Bob = 12;

enum class Kind { Singles, Doubles, Mixed };
} // namespace

Q_DECLARE_METATYPE(Kind)

void TestEventKinds::oneKindEverywhere_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("mens singles") << QVariant(0) << Kind::Singles;
    QTest::newRow("womens singles") << QVariant(1) << Kind::Singles;
    QTest::newRow("mens doubles") << QVariant(2) << Kind::Doubles;
    QTest::newRow("womens doubles") << QVariant(3) << Kind::Doubles;
    QTest::newRow("mixed doubles") << QVariant(4) << Kind::Mixed;
    QTest::newRow("kept as text") << QVariant(QStringLiteral("3")) << Kind::Doubles;
    // An empty category is a new event's, men's singles.
    QTest::newRow("empty") << QVariant(QString()) << Kind::Singles;
    // Any other value is drawn as mixed doubles, and so read everywhere.
    QTest::newRow("5") << QVariant(5) << Kind::Mixed;
    QTest::newRow("9") << QVariant(9) << Kind::Mixed;
    QTest::newRow("-1") << QVariant(-1) << Kind::Mixed;
    QTest::newRow("not whole") << QVariant(1.5) << Kind::Mixed;
    QTest::newRow("text") << QVariant(QStringLiteral("Mixed")) << Kind::Mixed;
}

void TestEventKinds::oneKindEverywhere() {
    QFETCH(QVariant, stored);
    QFETCH(Kind, kind);
    const bool pairs = kind != Kind::Singles;
    TournamentFixture fx;
    Session& s = fx.session;
    addPlayers(s, {{"Smith", "Ann", {}, 1, Ann}, {"Jones", "Bob", {}, 0, Bob}});
    defineEvents(fx, {{Event, "The event"}});
    {
        // A knock-out draw whose first box holds Ann alone, checked in.
        Table& ev = s.events();
        TransactionGuard tx(s.db);
        makeKoDraw(ev, Event, 2, 0, 2);
        putKoBox(ev, Event, 2, 0, {"Smith, A", Ann});
        s.entryFees().set(Rows::eventRow(Event), EF::EventType, stored);
        s.players().set(PlayerIndex(s.players()).rowOf(Ann), PD::CheckedIn, 1);
        tx.commit();
    }
    const Table& fees = s.entryFees();

    // The draw maker.
    const DrawRecords::EntryKind drawn = DrawMaking::entryKindOf(fees, Event);
    QCOMPARE(drawn, kind == Kind::Singles   ? DrawRecords::Singles
                    : kind == Kind::Doubles ? DrawRecords::Doubles
                                            : DrawRecords::Mixed);
    // The knock-out sheet: its partner buttons.
    QCOMPARE(partnerButtonsShown(fees, Event), pairs);
    // The schedule's clash check.
    QCOMPARE(ClashCheck::isDoubles(fees, Event), pairs);
    // The board: a singles box whose player is checked in is available; a
    // pair without its second member is not.
    const BoardContent board = BoardBuild::build(fees, s.events(), s.players(), {Event}, {});
    QVERIFY(!board.failure);
    const BoardPanel* panel = board.panelOf(Event);
    QVERIFY(panel);
    QStringList looks;
    for (const BoardKoBox& box : panel->koBoxes)
        if (!box.toolTip.isEmpty())
            looks << box.toolTip;
    QCOMPARE(looks, QStringList{pairs ? QStringLiteral("One or both players are not available.")
                                      : QStringLiteral("Ann Smith is available.")});
    // The schedule's match details: two names, or two pairs.
    const PlayerIndex index(s.players());
    const QString details = MatchDetails::text(fees, index, QStringLiteral("E03-R6-M01"),
                                               QStringLiteral("007 000 v 012 000"));
    QCOMPARE(details.contains(QStringLiteral("  &  ")), pairs);
    // The times reports: the match-type box that takes the event.
    QCOMPARE(TimesChoices::typeBox(fees, Event), int(kind));
}

QTEST_GUILESS_MAIN(TestEventKinds)
#include "tst_eventkinds.moc"
