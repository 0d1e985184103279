#include "support/ScheduleFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/schedule/PlayedMarks.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using ScheduleFixtures::koDraw;
using ScheduleFixtures::rrSheet;

// Whether a scheduled match was played, and the played marks of a grid.
class TestPlayedMarks : public QObject {
    Q_OBJECT
private slots:
    void played_data();
    void played();
    void marksAddedRemovedAndWrittenOnce();
    void manualGridAndItsBounds();
};

void TestPlayedMarks::played_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("played");
    // Event 5: a knock-out draw of 16 (first round 3) with match 1 won and
    // the final's champion's partner set; event 7: a round-robin sheet 3 of
    // four with 1 v 2 played, and 3 v 4 entered only in the mirror cell.
    QTest::newRow("knock-out match won") << "E05-R3-M01" << true;
    QTest::newRow("knock-out match not won") << "E05-R3-M02" << false;
    QTest::newRow("the final by the champion's partner") << "E05-R6-M01" << true;
    QTest::newRow("round robin played") << "E07-S3-1v2" << true;
    QTest::newRow("round robin only in the mirror cell") << "E07-S3-3v4" << false;
    QTest::newRow("round robin not played") << "E07-S3-1v3" << false;
    QTest::newRow("an event beyond the draws") << "E55-R3-M01" << false;
}

void TestPlayedMarks::played() {
    QFETCH(QString, code);
    QFETCH(bool, played);
    TournamentFixture fx;
    koDraw(fx.session, 5, 3, {{3, 1}});
    fx.session.events().set(Rows::koBlockRow(5), 68, 42);
    rrSheet(fx.session, 7, 3, 4, {{1, 2}});
    fx.session.events().set(Rows::rrEntryRow(7, 3, 4), Rows::rrGamesField(3), 6);
    QCOMPARE(PlayedMarks::isPlayed(fx.session.events(), *MatchCodes::parse(code)), played);
}

void TestPlayedMarks::marksAddedRemovedAndWrittenOnce() {
    TournamentFixture fx;
    Session& s = fx.session;
    koDraw(s, 5, 3, {{3, 1}});
    rrSheet(s, 7, 3, 4, {{1, 2}});
    Table& sch = s.schedule();
    sch.set(2, 1, QStringLiteral("E05-R3-M01"));
    sch.set(2, 3, QStringLiteral("E05-R3-M02 p")); // its result was taken back
    sch.set(4, 2, QStringLiteral("E07-S3-1v2"));
    sch.set(4, 4, QStringLiteral("E07-S3-1v3"));
    const auto changes = PlayedMarks::update(sch, s.events(), 0, 10, 5);
    QCOMPARE(int(changes.size()), 3);
    QCOMPARE(sch.text(2, 1), QStringLiteral("E05-R3-M01 p"));
    QCOMPARE(sch.text(2, 3), QStringLiteral("E05-R3-M02"));
    QCOMPARE(sch.text(4, 2), QStringLiteral("E07-S3-1v2 p"));
    QCOMPARE(sch.text(4, 4), QStringLiteral("E07-S3-1v3"));
    QCOMPARE(changes[0].row, 2);
    QCOMPARE(changes[0].court, 1);
    QCOMPARE(changes[2].text, QStringLiteral("E07-S3-1v2 p"));
    // The second update writes nothing: the file stays as it is.
    const QByteArray file = fileBytes(fx.dbPath());
    QVERIFY(PlayedMarks::update(sch, s.events(), 0, 10, 5).empty());
    QCOMPARE(fileBytes(fx.dbPath()), file);
    // The result deleted: the mark goes at the next update.
    s.events().set(Rows::koLineRow(5, 0), ScheduleFixtures::koPlayerField(4), 0);
    QCOMPARE(int(PlayedMarks::update(sch, s.events(), 0, 10, 5).size()), 1);
    QCOMPARE(sch.text(2, 1), QStringLiteral("E05-R3-M01"));
}

void TestPlayedMarks::manualGridAndItsBounds() {
    TournamentFixture fx;
    Session& s = fx.session;
    koDraw(s, 5, 3, {{3, 1}});
    Table& sch = s.schedule();
    sch.set(Rows::schManualRow(1), 2, QStringLiteral("E05-R3-M01"));
    // Beyond the grid's courts and rows, and the heading row: untouched.
    sch.set(Rows::schManualRow(1), 6, QStringLiteral("E05-R3-M01"));
    sch.set(Rows::schManualRow(4), 1, QStringLiteral("E05-R3-M01"));
    sch.set(Rows::schManualRow(0), 1, QStringLiteral("E05-R3-M01"));
    const auto changes = PlayedMarks::update(sch, s.events(), Rows::schManualRow(0), 3, 5);
    QCOMPARE(int(changes.size()), 1);
    QCOMPARE(sch.text(Rows::schManualRow(1), 2), QStringLiteral("E05-R3-M01 p"));
    for (const auto& [r, c] : {std::pair{1, 6}, std::pair{4, 1}, std::pair{0, 1}})
        QCOMPARE(sch.text(Rows::schManualRow(r), c), QStringLiteral("E05-R3-M01"));
}

QTEST_GUILESS_MAIN(TestPlayedMarks)
#include "tst_playedmarks.moc"
