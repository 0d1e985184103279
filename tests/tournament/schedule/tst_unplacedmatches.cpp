#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/schedule/GridCells.h"
#include "tournament/schedule/UnplacedMatches.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

namespace {

// The round-robin codes of event 2's sheet 1 of five, in its order of play,
// less the match 1v2 that has been played; each named the other way round
// when asked.
QStringList sheetOneCodes(bool reversed = false) {
    QStringList out;
    for (const RrMatchOrder::Match& m : RrMatchOrder::matches(5)) {
        if (std::min(m.first, m.second) == 1 && std::max(m.first, m.second) == 2)
            continue;
        out << (reversed ? MatchCodes::text(MatchCodes::roundRobin(2, 1, m.second, m.first))
                         : MatchCodes::text(MatchCodes::roundRobin(2, 1, m.first, m.second)));
    }
    return out;
}

} // namespace

// The matches still to play of the draws that no schedule grid holds: what
// a knock-out and a round-robin draw have to play, and how many of them
// neither grid holds.
class TestUnplacedMatches : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theMatchesStillToPlay();
    void theMatchesNoGridHolds_data();
    void theMatchesNoGridHolds();
    void aLongListOfEventsIsSummed_data();
    void aLongListOfEventsIsSummed();
    void aLongLineBreaksBetweenEvents_data();
    void aLongLineBreaksBetweenEvents();

private:
    Table& events() { return fx_->session.events(); }
    std::unique_ptr<TournamentFixture> fx_;
};

// Event 1, a knock-out of four whose first semi-final has been played;
// event 2, a round robin of one sheet of five whose match 1v2 has been
// played; event 3, a knock-out without a draw.
void TestUnplacedMatches::init() {
    fx_ = std::make_unique<TournamentFixture>();
    defineEvents(*fx_, {{1, "Knock Out", 0, 1}, {2, "Round Robin", 0, 0}, {3, "No Draw", 0, 1}});
    QVERIFY(action(fx_->session, [&] {
        makeKoDraw(events(), 1, 4, 0, 4);
        for (int k = 0; k < 4; ++k)
            putKoBox(events(), 1, 4, 16 * k,
                     {QStringLiteral("Ko  Player%1").arg(k + 1), k + 1, QString(), 0});
        putKoBox(events(), 1, 2, 0, {QStringLiteral("Ko  Player1"), 1, QString(), 0, "6-1"});
        makeRrSheet(events(), 2, 1, 5, 0);
        for (int p = 1; p <= 5; ++p)
            putRrEntry(events(), 2, 1, p, {QStringLiteral("Rr  Player%1").arg(p), 10 + p});
        putRrResult(events(), 2, 1, 1, 2, "6", "2");
    }));
}

void TestUnplacedMatches::cleanup() {
    fx_.reset();
}

void TestUnplacedMatches::theMatchesStillToPlay() {
    const Table& fees = fx_->session.entryFees();
    const auto texts = [&](int event) {
        QStringList out;
        for (const MatchCodes::MatchCode& c : UnplacedMatches::toPlay(fees, events(), event))
            out << MatchCodes::text(c);
        return out;
    };
    QCOMPARE(texts(1), (QStringList{"E01-R5-M02", "E01-R6-M01"}));
    QCOMPARE(texts(2), sheetOneCodes());
    QVERIFY(texts(3).isEmpty());
}

void TestUnplacedMatches::theMatchesNoGridHolds_data() {
    QTest::addColumn<QStringList>("automatic"); // the codes in the automatic grid
    QTest::addColumn<QStringList>("manual");    // those in the manual grid
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("sheetOne"); // the count of event 2's sheet 1 alone
    const QStringList knockout = {"E01-R5-M02", "E01-R6-M01"};
    const QStringList robin = sheetOneCodes();
    QTest::newRow("nothing placed")
        << QStringList{} << QStringList{} << "Matches in no grid: 2 of event 1, 9 of event 2" << 9;
    QTest::newRow("every match placed, in one grid or the other")
        << knockout + robin.mid(0, 5) << robin.mid(5) << "" << 0;
    QTest::newRow("round-robin codes naming the positions the other way round")
        << knockout + sheetOneCodes(true) << QStringList{} << "" << 0;
    QTest::newRow("played marks, played matches and other events' matches")
        << QStringList{"E01-R5-M02 p", "E01-R6-M01", "E02-S1-1v2 p", "E12-S1-1v3"} + robin
        << QStringList{} << "" << 0;
    QTest::newRow("one missing of each event")
        << QStringList{"E01-R5-M02"} << robin.mid(1)
        << "Matches in no grid: 1 of event 1, 1 of event 2" << 1;
    QTest::newRow("a knock-out code in the place of a round-robin one")
        << QStringList{"E02-R5-M02", "E01-R6-M01"} + robin << QStringList{}
        << "Matches in no grid: 1 of event 1" << 0;
}

// The codes placed one a time slot on court 1 of each grid; the events 1 to
// 3 chosen.
void TestUnplacedMatches::theMatchesNoGridHolds() {
    QFETCH(QStringList, automatic);
    QFETCH(QStringList, manual);
    QFETCH(QString, line);
    QFETCH(int, sheetOne);
    Table& sch = fx_->session.schedule();
    QVERIFY(action(fx_->session, [&] {
        for (int k = 0; k < automatic.size(); ++k)
            sch.set(Rows::schAutoRow(k + 1), Rows::schCourtField(1), automatic[k]);
        for (int k = 0; k < manual.size(); ++k)
            sch.set(Rows::schManualRow(k + 1), Rows::schCourtField(1), manual[k]);
    }));
    const GridCells automaticGrid(sch, Rows::schAutoRow(0), 20, 2);
    const GridCells manualGrid(sch, Rows::schManualRow(0), 20, 2);
    const std::vector<const GridCells*> grids = {&automaticGrid, &manualGrid};
    const Table& fees = fx_->session.entryFees();
    QCOMPARE(UnplacedMatches::line(UnplacedMatches::byEvent(grids, fees, events(), {1, 2, 3})),
             line);
    QCOMPARE(UnplacedMatches::count(grids, fees, events(), 2, 1), sheetOne);
    QCOMPARE(UnplacedMatches::count(grids, fees, events(), 2, 2), 0);
}

void TestUnplacedMatches::aLongListOfEventsIsSummed_data() {
    QTest::addColumn<int>("events"); // events 1, 2, ... each missing as many as its number
    QTest::addColumn<QString>("line");
    QTest::newRow("none") << 0 << "";
    QTest::newRow("six, each named")
        << 6
        << "Matches in no grid: 1 of event 1, 2 of event 2, 3 of event 3, 4 of event 4, "
           "5 of event 5, 6 of event 6";
    QTest::newRow("seven, each named")
        << 7
        << "Matches in no grid: 1 of event 1, 2 of event 2, 3 of event 3, 4 of event 4, "
           "5 of event 5, 6 of event 6, 7 of event 7";
    QTest::newRow("forty, the last thirty-four summed")
        << 40
        << "Matches in no grid: 1 of event 1, 2 of event 2, 3 of event 3, 4 of event 4, "
           "5 of event 5, 6 of event 6, and 799 of 34 other events";
}

void TestUnplacedMatches::aLongListOfEventsIsSummed() {
    QFETCH(int, events);
    QFETCH(QString, line);
    std::vector<UnplacedMatches::EventCount> counts;
    for (int e = 1; e <= events; ++e)
        counts.push_back({e, e});
    QCOMPARE(UnplacedMatches::line(counts), line);
}

void TestUnplacedMatches::aLongLineBreaksBetweenEvents_data() {
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("width"); // the characters a line may have
    QTest::addColumn<QString>("text");
    QTest::newRow("one event, narrower than its line")
        << 1 << 10 << "Matches in no grid: 1 of event 1";
    QTest::newRow("wide enough for all") << 7 << 200
                                         << "Matches in no grid: 1 of event 1, 2 of event 2, 3 of "
                                            "event 3, 4 of event 4, 5 of event 5, 6 of event 6, 7 "
                                            "of event 7";
    QTest::newRow("forty events in lines of 34")
        << 40 << 34
        << "Matches in no grid: 1 of event 1,\n2 of event 2, 3 of event 3,\n4 of event 4, 5 of "
           "event 5,\n6 of event 6,\nand 799 of 34 other events";
    QTest::newRow("an event to a line") << 3 << 12
                                        << "Matches in no grid: 1 of event 1,\n2 of event 2,\n3 "
                                           "of event 3";
}

// Broken into lines as wide as the box lets them be, always between two
// events, each line but the last ending with the comma.
void TestUnplacedMatches::aLongLineBreaksBetweenEvents() {
    QFETCH(int, events);
    QFETCH(int, width);
    QFETCH(QString, text);
    std::vector<UnplacedMatches::EventCount> counts;
    for (int e = 1; e <= events; ++e)
        counts.push_back({e, e});
    QCOMPARE(UnplacedMatches::line(counts, [width](const QString& l) { return l.size() <= width; }),
             text);
}

QTEST_GUILESS_MAIN(TestUnplacedMatches)
#include "tst_unplacedmatches.moc"
