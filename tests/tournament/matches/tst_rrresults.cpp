#include "platform/Cell.h"
#include "platform/Dates.h"
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/draws/RrScores.h"
#include "tournament/matches/PlayerFinderRules.h"
#include "tournament/matches/RrCalls.h"
#include "tournament/matches/RrEntryMoves.h"
#include "tournament/matches/RrResults.h"
#include "tournament/reports/FinishedReport.h"
#include "tournament/reports/TimesChoices.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;
using CourtCalls::Slot;
using RrCalls::RrMatch;

// Recording a round-robin result once both scores are stored (the finished
// flags, the release of a called match with the court's next match moving
// up, the players' histories), taking it back, a forfeit's finished flags
// as the idle list and the finished report read them, and moving entries between
// the positions of sheets on which play has not begun.
class TestRrResults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void recording_data();
    void recording();
    void finishedFlagsInEachPlayersOwnSlot();
    void aCourtNoRowHoldsAnyMore();
    void anUncalledMatchAsksFirst();
    void cancellingTakesTheResultBack();
    void aForfeitFinishesTheEntryAndTheOpponentsItLeavesDone_data();
    void aForfeitFinishesTheEntryAndTheOpponentsItLeavesDone();
    void aHalfScoredMatchCountsNowhere_data();
    void aHalfScoredMatchCountsNowhere();

    void swappingTenFields();
    void refusedMoves_data();
    void refusedMoves();

private:
    Table& events() { return fx_->session.events(); }
    Table& players() { return fx_->session.players(); }
    Table& courts() { return fx_->session.entryFees(); }
    QString status(int number) { return playerStatus(fx_->session, number); }
    QVariant cellOf(int number, int field) {
        return players().value(rowOfPlayer(fx_->session, number), field);
    }
    int line(int sheet, int position, int field) {
        return events().toInt(Rows::rrEntryRow(6, sheet, position), field);
    }
    // Both scores of a match stored, as the sheet's score entry stores them.
    void score(const RrMatch& m, int first, int second) {
        QVERIFY(action(fx_->session, [&] {
            RrScores::storeScore(events(), m.event, m.sheet, {m.first, m.second + 1},
                                 QString::number(first));
            RrScores::storeScore(events(), m.event, m.sheet, {m.second, m.first + 1},
                                 QString::number(second));
        }));
    }
    void record(const RrMatch& m, const QTime& at) {
        QVERIFY(action(fx_->session, [&] { RrResults::record(fx_->session, m, at); }));
    }
    // Whether the player is finished in event 6 as every reader of the flag
    // reads it: "F" when the flag of the entry slot holding the event is 1,
    // the idle list (event 6 ticked in the draws window's grid) leaves the
    // checked-in player out and the finished report says "6 - F"; "N" when
    // all three say he is not; otherwise what each reads.
    QString finishedAsRead(int number) {
        courts().set(Rows::eventRow(6), EF::EventIndSelected, -1);
        const auto idle = PlayerFinderRules::listedPlayers(players(), courts(), {}, now_);
        const ListContent report = FinishedReport::build(players(), TimesChoices::AllPlayers);
        const int slot = number == 32 || number == 34 ? 4 : 1;
        const int flag = cellOf(number, Rows::eventFinishedField(slot)).toInt();
        const bool listed =
            std::any_of(idle.begin(), idle.end(),
                        [&](const PlayerFinderRules::Row& r) { return r.number == number; });
        const QString surname = QStringLiteral("P%1").arg(number);
        const auto line = std::find_if(report.rows.begin(), report.rows.end(),
                                       [&](const QStringList& r) { return r[0] == surname; });
        const QString reported = line == report.rows.end() ? QString() : line->at(2 + slot);
        if (flag == 1 && !listed && reported == QLatin1String("6 - F"))
            return QStringLiteral("F");
        if (flag == 0 && listed && reported == QLatin1String("6 - N"))
            return QStringLiteral("N");
        return QStringLiteral("flag %1, %2 idle, reported \"%3\"")
            .arg(flag)
            .arg(listed ? QString() : QStringLiteral("not"))
            .arg(reported);
    }

    std::unique_ptr<TournamentFixture> fx_;
    const QTime now_{15, 5, 0};
};

// Event 6, doubles: sheet 1 of three pairs 31/32, 33/34 and 35/36, sheet 2 of
// three pairs 41/42, 43/44, 1045/2046. Event 6 is held in slot 1 by most, in
// slot 4 by 32 and 34. Courts 1 and 2.
void TestRrResults::init() {
    fx_ = std::make_unique<TournamentFixture>();
    std::vector<PlayerSpec> people;
    for (int n : {31, 32, 33, 34, 35, 36, 41, 42, 43, 44, 1045, 2046}) {
        const int slot = n == 32 || n == 34 ? PD::EnteredEvent4 : PD::EnteredEvent1;
        people.push_back(
            {QStringLiteral("P%1").arg(n), "A", "", 0, n, {{PD::CheckedIn, 1}, {slot, 6}}});
    }
    addPlayers(fx_->session, people);
    layOutCourts(fx_->session, {{{1}, {2}}});
    TransactionGuard tx(fx_->session.db);
    makeRrSheet(events(), 6, 1, 3, 1);
    makeRrSheet(events(), 6, 2, 3, 1);
    const int sheets[2][3][2] = {{{31, 32}, {33, 34}, {35, 36}},
                                 {{41, 42}, {43, 44}, {1045, 2046}}};
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 3; ++p)
            putRrEntry(events(), 6, s + 1, p + 1,
                       {QStringLiteral("A  P%1").arg(sheets[s][p][0]), sheets[s][p][0], 4,
                        QStringLiteral("A  P%1").arg(sheets[s][p][1]), sheets[s][p][1], 4});
    tx.commit();
}

void TestRrResults::cleanup() {
    fx_.reset();
}

void TestRrResults::recording_data() {
    QTest::addColumn<QString>("state"); // of the match of positions 3 and 1 on sheet 1
    QTest::newRow("never called") << "";
    QTest::newRow("called next") << "next";
    QTest::newRow("playing") << "now";
}

// Match "1 v 3" of sheet 1, entered from position 3's row; sheet 2's "1 v 2"
// called next on the same court.
void TestRrResults::recording() {
    QFETCH(QString, state);
    const RrMatch m{6, 1, 1, 3};
    const RrMatch waiting{6, 2, 1, 2};
    putOnCourt(fx_->session, 2, {5, "others"});
    QVERIFY(action(fx_->session, [&] {
        if (state == QStringLiteral("next"))
            RrCalls::commit(fx_->session, {m, Slot::Next, 2}, QTime(14, 0));
        if (state == QStringLiteral("now")) {
            RrCalls::commit(fx_->session, {m, Slot::Now, 2}, QTime(14, 0));
            RrCalls::commit(fx_->session, {waiting, Slot::Next, 2}, QTime(14, 0));
        }
    }));
    QCOMPARE(RrResults::unscheduled(events(), m), state.isEmpty());
    score(m, 6, 3);
    record(m, now_);

    // Finished: position 1 and 3 have one match of two each.
    for (int n : {31, 35})
        QCOMPARE(cellOf(n, Rows::eventFinishedField(1)).toInt(), 0);
    // The histories of the four players.
    const QString key = QStringLiteral("6,31,32,35,36");
    for (int n : {31, 32, 35, 36}) {
        QCOMPARE(cellOf(n, PD::MatchPlayed1).toString(), key);
        QCOMPARE(cellOf(n, PD::MatchTime1).toString(), Dates::formatTime(now_));
        QCOMPARE(status(n), QStringLiteral("400000"));
    }
    QCOMPARE(cellOf(33, PD::MatchPlayed1).toString(), QString());
    for (int p : {1, 3}) {
        QCOMPARE(line(1, p, EV::RrPlayerState), int(StoredCodes::Available));
        QCOMPARE(line(1, p, EV::RrPartnerState), int(StoredCodes::Available));
        QCOMPARE(line(1, p, EV::RrCourtNow), 0);
        QCOMPARE(line(1, p, EV::RrCourtNext), 0);
    }
    const int row = Rows::courtRow(courts(), 2);
    if (state == QStringLiteral("now")) {
        // The court's next match went on.
        QCOMPARE(courts().text(row, EF::OnCourtLine1), QStringLiteral("A  P41"));
        QCOMPARE(courts().text(row, EF::OnCourtStartTime), Dates::formatTime(now_));
        QCOMPARE(line(2, 1, EV::RrPlayerState), int(StoredCodes::Playing));
        QCOMPARE(status(43), QStringLiteral("106002"));
    } else {
        QCOMPARE(courts().text(row, EF::OnCourtLine1), QStringLiteral("others"));
        QCOMPARE(courts().text(row, EF::NextCourtLine1), QString());
        QCOMPARE(status(43), QStringLiteral("400000"));
    }
    QVERIFY(!RrResults::unscheduled(events(), m));

    // Recorded again (a corrected score): one key each, its time kept,
    // nothing released twice.
    const QByteArray history = cellOf(31, PD::MatchTime1).toByteArray();
    score(m, 6, 4);
    record(m, QTime(16, 0));
    for (int n : {31, 35}) {
        QCOMPARE(cellOf(n, PD::MatchTime1).toByteArray(), history);
        QCOMPARE(cellOf(n, Rows::matchPlayedField(2)).toString(), QString());
    }
    if (state == QStringLiteral("now"))
        QCOMPARE(status(43), QStringLiteral("106002"));
}

// The last match of position 1 finishes it: 31 holds the event in slot 1,
// its partner 32 in slot 4; position 2 (33, and 34 in slot 4) still has a
// match to play.
void TestRrResults::finishedFlagsInEachPlayersOwnSlot() {
    score({6, 1, 1, 3}, 6, 2);
    record({6, 1, 1, 3}, now_);
    score({6, 1, 1, 2}, 6, 1);
    record({6, 1, 1, 2}, now_);
    QCOMPARE(cellOf(31, Rows::eventFinishedField(1)).toInt(), 1);
    QCOMPARE(cellOf(32, Rows::eventFinishedField(4)).toInt(), 1);
    QVERIFY(Cell::isEmpty(cellOf(32, Rows::eventFinishedField(1))) ||
            cellOf(32, Rows::eventFinishedField(1)).toInt() == 0);
    QCOMPARE(cellOf(33, Rows::eventFinishedField(1)).toInt(), 0);
    QCOMPARE(cellOf(34, Rows::eventFinishedField(4)).toInt(), 0);
    QCOMPARE(cellOf(35, Rows::eventFinishedField(1)).toInt(), 0);
    // A player who holds the event no longer keeps his flags.
    players().set(rowOfPlayer(fx_->session, 36), PD::EnteredEvent1, 0);
    players().set(rowOfPlayer(fx_->session, 36), Rows::eventFinishedField(1), 7);
    score({6, 1, 2, 3}, 6, 0);
    record({6, 1, 2, 3}, now_);
    QCOMPARE(cellOf(33, Rows::eventFinishedField(1)).toInt(), 1);
    QCOMPARE(cellOf(34, Rows::eventFinishedField(4)).toInt(), 1);
    QCOMPARE(cellOf(35, Rows::eventFinishedField(1)).toInt(), 1);
    QCOMPARE(cellOf(36, Rows::eventFinishedField(1)).toInt(), 7);
}

// The match's court was laid out again without it: the result is recorded
// and the players freed all the same.
void TestRrResults::aCourtNoRowHoldsAnyMore() {
    const RrMatch m{6, 2, 1, 2};
    QVERIFY(action(fx_->session, [&] {
        RrCalls::commit(fx_->session, {m, Slot::Now, 2}, QTime(14, 0));
    }));
    courts().set(Rows::courtRow(courts(), 2), EF::CourtNumber, QStringLiteral("000"));
    score(m, 2, 6);
    QCOMPARE(actionError(fx_->session, [&] { RrResults::record(fx_->session, m, now_); }),
             QString());
    for (int n : {41, 42, 43, 44}) {
        QCOMPARE(status(n), QStringLiteral("400000"));
        QCOMPARE(cellOf(n, PD::MatchPlayed1).toString(), QStringLiteral("6,41,42,43,44"));
    }
    QCOMPARE(line(2, 1, EV::RrCourtNow), 0);
}

// Whether to ask follows the stored state of the scored match.
void TestRrResults::anUncalledMatchAsksFirst() {
    const RrMatch m{6, 2, 1, 3};
    QVERIFY(RrResults::unscheduled(events(), m));
    QVERIFY(action(fx_->session, [&] {
        RrCalls::commit(fx_->session, {{6, 2, 2, 3}, Slot::Now, 1}, now_);
    }));
    // Another match of the same positions' sheet being called changes nothing.
    QVERIFY(RrResults::unscheduled(events(), m));
    QVERIFY(!RrResults::unscheduled(events(), {6, 2, 3, 2}));
    score(m, 6, 2);
    QVERIFY(!RrResults::unscheduled(events(), m));
}

void TestRrResults::cancellingTakesTheResultBack() {
    const RrMatch m{6, 1, 1, 2};
    score({6, 1, 1, 3}, 6, 2);
    record({6, 1, 1, 3}, now_);
    score(m, 6, 4);
    record(m, now_);
    QCOMPARE(cellOf(31, Rows::eventFinishedField(1)).toInt(), 1);
    // A stray copy of the key on another player goes too.
    players().set(rowOfPlayer(fx_->session, 44), Rows::matchPlayedField(3),
                  QStringLiteral("6,31,32,33,34"));
    QVERIFY(action(fx_->session, [&] { RrResults::cancel(fx_->session, m); }));
    QCOMPARE(RrScores::scoreOf(events(), 6, 1, {1, 3}), QString());
    QCOMPARE(RrScores::scoreOf(events(), 6, 1, {2, 2}), QString());
    QCOMPARE(events().text(Rows::rrEntryRow(6, 1, 1), EV::RrGamesTotal), QStringLiteral("6"));
    QCOMPARE(events().text(Rows::rrEntryRow(6, 1, 2), EV::RrGamesTotal), QString());
    QCOMPARE(events().text(Rows::rrTotalsRow(6, 1), Rows::rrGamesField(1)), QStringLiteral("2"));
    for (int n : {31, 33, 35})
        QCOMPARE(cellOf(n, Rows::eventFinishedField(1)).toInt(), 0);
    QCOMPARE(cellOf(32, Rows::eventFinishedField(4)).toInt(), 0);
    for (int n : {31, 32, 33, 34})
        for (int slot = 1; slot <= 15; ++slot)
            QVERIFY(cellOf(n, Rows::matchPlayedField(slot)).toString() !=
                    QStringLiteral("6,31,32,33,34"));
    QCOMPARE(cellOf(44, Rows::matchPlayedField(3)).toString(), QString());
    QCOMPARE(cellOf(44, Rows::matchTimeField(3)).toString(), QString());
    // The other match's key stays.
    QCOMPARE(cellOf(31, PD::MatchPlayed1).toString(), QStringLiteral("6,31,32,35,36"));
}

// Position 1 of sheet 1 and position 3 of sheet 2: the entries move, the
// scores and the sheets' settings stay.
void TestRrResults::aForfeitFinishesTheEntryAndTheOpponentsItLeavesDone_data() {
    QTest::addColumn<QStringList>("played"); // matches of sheet 1 scored before
    QTest::addColumn<QVariant>("games");     // of a set, given to the opponents
    QTest::addColumn<QString>("finished");   // positions 1 to 3 afterwards
    QTest::newRow("one match played, the others still to play")
        << QStringList{"1v2"} << QVariant(6) << "FNN";
    QTest::newRow("the forfeited match was the opponents' last")
        << QStringList{"1v2", "2v3"} << QVariant(6) << "FFF";
    // Half a score is no result: the match the forfeit could not give
    // stays to play for both entries.
    QTest::newRow("no games of a set known: the opponents' cells stay empty")
        << QStringList{"1v2", "2v3"} << QVariant() << "NFN";
}

// Sheet 1's pair 31/32 at position 1 has played and forfeits the rest. The
// players are checked in and free, and event 6 is ticked in the draws
// window's grid: the idle list shows every player with an unfinished entry.
void TestRrResults::aForfeitFinishesTheEntryAndTheOpponentsItLeavesDone() {
    QFETCH(QStringList, played);
    QFETCH(QVariant, games);
    QFETCH(QString, finished);
    for (const QString& m : played) {
        const RrMatch match{6, 1, m.left(1).toInt(), m.right(1).toInt()};
        score(match, 6, 2);
        record(match, now_);
    }
    const std::optional<int> set =
        games.isNull() ? std::nullopt : std::optional<int>(games.toInt());
    QVERIFY(action(fx_->session, [&] { RrResults::forfeit(fx_->session, 6, 1, 1, set); }));
    fx_->reopen();

    QCOMPARE(events().text(Rows::rrEntryRow(6, 1, 1), Rows::rrGamesField(3)), QStringLiteral("0"));
    QCOMPARE(events().text(Rows::rrEntryRow(6, 1, 3), Rows::rrGamesField(1)),
             games.isNull() ? QString() : QStringLiteral("6"));
    // Each pair's players.
    const int pairs[3][2] = {{31, 32}, {33, 34}, {35, 36}};
    for (int p = 0; p < 3; ++p)
        for (int number : pairs[p])
            QCOMPARE(finishedAsRead(number), QString(finished[p]));
}

void TestRrResults::aHalfScoredMatchCountsNowhere_data() {
    QTest::addColumn<bool>("first");  // position 1's cell of "1 v 3" holds 6
    QTest::addColumn<bool>("second"); // position 3's cell holds 4
    QTest::newRow("position 1's cell alone") << true << false;
    QTest::newRow("position 3's cell alone") << false << true;
    QTest::newRow("both cells: played") << true << true;
}

// Sheet 1: "1 v 2" played 6-2, then one cell or both of "1 v 3", and the
// sheet's finished flags settled as a late change settles them. Half a
// score is no result: position 1 is not finished, the totals and the
// count-back leave it out, and the idle list and the finished report keep
// the players of both entries in the event.
void TestRrResults::aHalfScoredMatchCountsNowhere() {
    QFETCH(bool, first);
    QFETCH(bool, second);
    const RrMatch played{6, 1, 1, 2};
    score(played, 6, 2);
    record(played, now_);
    QVERIFY(action(fx_->session, [&] {
        if (first)
            RrScores::storeScore(events(), 6, 1, {1, 4}, QStringLiteral("6"));
        if (second)
            RrScores::storeScore(events(), 6, 1, {3, 2}, QStringLiteral("4"));
        RrResults::settleFinished(fx_->session, 6, 1);
    }));
    fx_->reopen();
    const bool whole = first && second;
    QCOMPARE(RrScores::played(events(), 6, 1, 1, 3), whole);
    QCOMPARE(RrScores::finished(events(), 6, 1, 1), whole);
    QVERIFY(!RrScores::finished(events(), 6, 1, 3));
    const auto total = [&](int p) {
        return events().text(Rows::rrEntryRow(6, 1, p), EV::RrGamesTotal);
    };
    const auto countBack = [&](int p) {
        return events().text(Rows::rrTotalsRow(6, 1), Rows::rrGamesField(p));
    };
    QCOMPARE(total(1), whole ? QStringLiteral("12") : QStringLiteral("6"));
    QCOMPARE(total(3), whole ? QStringLiteral("4") : QString());
    QCOMPARE(countBack(1), whole ? QStringLiteral("6") : QStringLiteral("2"));
    QCOMPARE(countBack(3), whole ? QStringLiteral("6") : QString());
    const RrScores::Totals worked = RrScores::totalsOf(events(), 6, 1);
    QCOMPARE(worked.rows[0], total(1));
    QCOMPARE(worked.countBack[2], countBack(3));

    for (int number : {31, 32})
        QCOMPARE(finishedAsRead(number), whole ? QStringLiteral("F") : QStringLiteral("N"));
}

void TestRrResults::swappingTenFields() {
    // One score of a match is no match played.
    events().set(Rows::rrEntryRow(6, 1, 1), Rows::rrGamesField(2), QStringLiteral("6"));
    events().set(Rows::rrEntryRow(6, 2, 3), EV::RrPlayerState, 2);
    QVERIFY(RrEntryMoves::movable(events(), players(), 6, {1, 1}, {2, 3}));
    QVERIFY(RrEntryMoves::movable(events(), players(), 6, {2, 3}, {1, 1}));
    QVERIFY(RrEntryMoves::movable(events(), players(), 6, {1, 1}, {1, 3}));
    QVERIFY(action(fx_->session, [&] { RrEntryMoves::swap(events(), 6, {1, 1}, {2, 3}); }));
    QCOMPARE(line(1, 1, EV::RrPlayerNumber), 1045);
    QCOMPARE(line(1, 1, EV::RrPartnerNumber), 2046);
    QCOMPARE(events().text(Rows::rrEntryRow(6, 1, 1), EV::RrPartnerName),
             QStringLiteral("A  P2046"));
    QCOMPARE(line(1, 1, EV::RrPlayerState), 2);
    QCOMPARE(line(2, 3, EV::RrPlayerNumber), 31);
    QCOMPARE(line(2, 3, EV::RrPlayerState), 4);
    QCOMPARE(events().text(Rows::rrEntryRow(6, 2, 3), EV::RrPlayerName), QStringLiteral("A  P31"));
    QCOMPARE(events().text(Rows::rrEntryRow(6, 1, 1), Rows::rrGamesField(2)), QStringLiteral("6"));
    QCOMPARE(events().text(Rows::rrEntryRow(6, 2, 3), Rows::rrGamesField(2)), QString());
    // The settings on line 1 stay.
    QCOMPARE(events().text(Rows::rrSheetRow(6, 1), EV::RrSheetUsed), QStringLiteral("1"));
    QCOMPARE(line(1, 1, EV::RrSheetEntries), 3);
    QCOMPARE(line(1, 1, EV::RrSheetKind), 1);
}

void TestRrResults::refusedMoves_data() {
    QTest::addColumn<int>("fromSheet");
    QTest::addColumn<int>("fromPosition");
    QTest::addColumn<int>("toSheet");
    QTest::addColumn<int>("toPosition");
    QTest::addColumn<QString>("before"); // what happens to the draw first
    QTest::newRow("a position onto itself") << 1 << 2 << 1 << 2 << "";
    QTest::newRow("onto an empty position") << 1 << 2 << 1 << 4 << "";
    QTest::newRow("from an empty position") << 2 << 5 << 1 << 1 << "";
    QTest::newRow("onto a sheet not in use") << 1 << 2 << 3 << 1 << "";
    QTest::newRow("a sheet with a match played") << 1 << 2 << 2 << 1 << "played";
    QTest::newRow("a sheet with a match called") << 1 << 1 << 2 << 2 << "called";
    QTest::newRow("a sheet with a match playing") << 2 << 3 << 1 << 3 << "playing";
    QTest::newRow("the same sheet, played") << 1 << 1 << 1 << 2 << "played";
}

void TestRrResults::refusedMoves() {
    QFETCH(int, fromSheet);
    QFETCH(int, fromPosition);
    QFETCH(int, toSheet);
    QFETCH(int, toPosition);
    QFETCH(QString, before);
    if (before == QStringLiteral("played"))
        putRrResult(events(), 6, 1, 1, 3, 6, 2);
    if (before == QStringLiteral("called") || before == QStringLiteral("playing"))
        QVERIFY(action(fx_->session, [&] {
            RrCalls::commit(
                fx_->session,
                {{6, 1, 2, 3}, before == QStringLiteral("called") ? Slot::Next : Slot::Now, 1},
                now_);
        }));
    QVERIFY(!RrEntryMoves::movable(events(), players(), 6, {fromSheet, fromPosition},
                                   {toSheet, toPosition}));
}

QTEST_GUILESS_MAIN(TestRrResults)
#include "tst_rrresults.moc"
