#include "platform/Dates.h"
#include "support/DrawFixtures.h"
#include "support/TournamentSupport.h"
#include "tournament/matches/CourtCalls.h"
#include "tournament/matches/KoBoxes.h"
#include "tournament/matches/KoResultCommit.h"
#include "tournament/matches/KoResultDeletion.h"
#include "tournament/matches/MatchHistory.h"
#include "tournament/matches/RrCalls.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"
#include "tournament/store/StoredCodes.h"

#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;
using Winner = KoResultCommit::Winner;

// Committing a knock-out result without a window: the winner goes on, the
// match's call is released with the court's next match moved up, the loser
// is out of the event, every player's history gains the match; all of it or
// nothing.
class TestKoResultCommit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void commitsAResult_data();
    void commitsAResult();
    void theFinalOfA64DrawMakesTheChampion();
    void theKeyWrittenIsTheOneTheDeletionRemoves();
    void theCourtComesFromTheMatchsOwnMark();
    void aResultEnteredAgain();
    void aBoxWithoutAnEntryIsRefusedBeforeAnyWrite();
    void aFailureHalfWayLeavesTheFileAsItWas();

private:
    Session& session() { return fx_->session; }
    Table& events() { return session().events(); }
    Table& courts() { return session().entryFees(); }
    QString status(int number) { return playerStatus(session(), number); }
    bool free(int number) {
        return StoredCodes::isFree(
            session().players().value(rowOfPlayer(session(), number), PD::PlayerStatus));
    }
    QVariant cell(int number, int field) {
        return session().players().value(rowOfPlayer(session(), number), field);
    }
    QString box(int event, int index) { return KoBoxes::text(events(), event, index); }
    // The 16 draw of event 2 played up to a round: "r16" (first round only),
    // "qf" (the quarter-finals filled, one by a bye), "sf" (the semi-finals
    // filled too).
    void playUpTo(const QString& round);
    void call(int event, int winnerIndex, CourtCalls::Slot slot, int court);
    QString key(int event, int winnerIndex) {
        return MatchHistory::koMatchKey(events(), event, *KoBracket::matchInto(winnerIndex));
    }

    std::unique_ptr<TournamentFixture> fx_;
    const QTime now_{15, 45, 0};
};

namespace {

// Players of event 2's draw by line of the round of 16 (line 60 empty: the
// player on line 56 has a bye); player 1008 stands above 999.
int numberOnLine(int line) {
    const int k = line / 4 + 1;
    return k == 8 ? 1008 : k;
}

KoEntry entry(int number, const QString& score = QString()) {
    return {QStringLiteral("Al  Man%1").arg(number), number, QString(), 0, score};
}

} // namespace

// Event 2: a 16-line singles draw. Event 3: a round-robin sheet of 4
// entries (players 21 to 24). Event 4: a 4-line draw (players 31 to 34).
// Event 5: a 64-line mixed draw at its final. Courts 1 to 4. Every player
// holds another event in slot 1 and his draw's event in slot 2; player 5
// has a full history, player 3 one with slots 1 and 3 used.
void TestKoResultCommit::init() {
    fx_ = std::make_unique<TournamentFixture>();
    std::vector<PlayerSpec> people;
    auto add = [&](int number, int event, int sex = 0) {
        people.push_back({QStringLiteral("Man%1").arg(number),
                          "Al",
                          "A",
                          sex,
                          number,
                          {{PD::EnteredEvent1, 9}, {PD::EnteredEvent2, event}}});
    };
    for (int line = 0; line < 60; line += 4)
        add(numberOnLine(line), 2);
    for (int n : {21, 22, 23, 24})
        add(n, 3);
    for (int n : {31, 32, 33, 34})
        add(n, 4);
    for (int n : {1001, 1003})
        add(n, 5, 1);
    add(1002, 5);
    addPlayers(session(), people);
    QVERIFY(action(session(), [&] {
        Table& players = session().players();
        for (int slot = 1; slot <= MatchHistory::Slots; ++slot)
            players.set(rowOfPlayer(session(), 5), Rows::matchPlayedField(slot),
                        QStringLiteral("9,5,0,%1,0").arg(slot));
        players.set(rowOfPlayer(session(), 3), Rows::matchPlayedField(1),
                    QStringLiteral("9,3,0,1,0"));
        players.set(rowOfPlayer(session(), 3), Rows::matchPlayedField(3),
                    QStringLiteral("9,3,0,2,0"));

        makeKoDraw(events(), 2, 16, 0, 15);
        for (int line = 0; line < 60; line += 4)
            putKoBox(events(), 2, 1, line, entry(numberOnLine(line)));
        makeRrSheet(events(), 3, 1, 4, 0);
        for (int p = 1; p <= 4; ++p)
            putRrEntry(events(), 3, 1, p, {QStringLiteral("Man%1").arg(20 + p), 20 + p});
        makeKoDraw(events(), 4, 4, 0, 4);
        for (int k = 0; k < 4; ++k)
            putKoBox(events(), 4, 4, 16 * k, entry(31 + k));
        // The final of event 5: a mixed pair missing its man against a pair
        // above 999.
        makeKoDraw(events(), 5, 64, 2, 64);
        putKoBox(events(), 5, 2, 0, {"Ann  Man1001", 1001, "", -1, "6-4"});
        putKoBox(events(), 5, 2, 32, {"Bea  Man1003", 1003, "Al  Man1002", 1002, "7-5"});
    }));
    layOutCourts(session(), {{{1}, {2}, {3}, {4}}});
}

void TestKoResultCommit::cleanup() {
    fx_.reset();
}

void TestKoResultCommit::playUpTo(const QString& round) {
    QVERIFY(action(session(), [&] {
        if (round == "r16")
            return;
        // Quarter-finals: the upper player of each match won; the player on
        // line 56 came through by a bye.
        for (int line = 0; line < 56; line += 8)
            putKoBox(events(), 2, 8, line, entry(numberOnLine(line), QStringLiteral("6-2")));
        putKoBox(events(), 2, 8, 56, entry(numberOnLine(56), QStringLiteral("Bye")));
        if (round == "qf")
            return;
        for (int line = 0; line < 64; line += 16)
            putKoBox(events(), 2, 4, line, entry(numberOnLine(line), QStringLiteral("6-3")));
    }));
}

void TestKoResultCommit::call(int event, int winnerIndex, CourtCalls::Slot slot, int court) {
    const CourtCalls::KoCall c{event, *KoBracket::matchInto(winnerIndex), slot, court};
    QCOMPARE(CourtCalls::refusal(session(), c).has_value(), false);
    QVERIFY(action(session(), [&] { CourtCalls::commit(session(), c, QTime(14, 0)); }));
}

void TestKoResultCommit::commitsAResult_data() {
    QTest::addColumn<QString>("round");
    QTest::addColumn<int>("winnerIndex");
    QTest::addColumn<bool>("upperWins");
    QTest::addColumn<QString>("court"); // none, next, playing, ko next, rr next
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("loser");

    // Round of 16: lines 0 and 4 into box 800; and the match of player 1008.
    QTest::newRow("r16 on no court") << "r16" << 800 << true << "none" << 1 << 2;
    QTest::newRow("r16 called next") << "r16" << 800 << false << "next" << 2 << 1;
    QTest::newRow("r16 playing") << "r16" << 824 << true << "playing" << 7 << 1008;
    QTest::newRow("r16 playing, ko next") << "r16" << 800 << true << "ko next" << 1 << 2;
    QTest::newRow("r16 playing, rr next") << "r16" << 808 << false << "rr next" << 4 << 3;
    // Quarter-finals: 848 against 856, who came by a bye, into box 448.
    QTest::newRow("qf with a bye, no court") << "qf" << 448 << false << "none" << 15 << 13;
    QTest::newRow("qf playing, ko next") << "qf" << 400 << true << "ko next" << 1 << 3;
    QTest::newRow("qf called next") << "qf" << 432 << false << "next" << 11 << 9;
    // Semi-finals: 400 against 416 into the final's box 200.
    QTest::newRow("sf playing, rr next") << "sf" << 200 << true << "rr next" << 1 << 5;
    QTest::newRow("sf playing") << "sf" << 232 << false << "playing" << 13 << 9;
}

void TestKoResultCommit::commitsAResult() {
    QFETCH(QString, round);
    QFETCH(int, winnerIndex);
    QFETCH(bool, upperWins);
    QFETCH(QString, court);
    QFETCH(int, winner);
    QFETCH(int, loser);
    playUpTo(round);
    const KoBracket::Match match = *KoBracket::matchInto(winnerIndex);
    const int courtRow = 0; // court 1

    // What stands on court 1 besides the match.
    if (court == "next") {
        call(4, 232, CourtCalls::Slot::Now, 1); // event 4's other semi-final plays there
        call(2, winnerIndex, CourtCalls::Slot::Next, 1);
    } else if (court != "none") {
        call(2, winnerIndex, CourtCalls::Slot::Now, 1);
        if (court == "ko next")
            call(4, 200, CourtCalls::Slot::Next, 1);
        if (court == "rr next") {
            const RrCalls::RrCall rr{{3, 1, 1, 2}, CourtCalls::Slot::Next, 1};
            QVERIFY(!RrCalls::refusal(session(), rr));
            QVERIFY(action(session(), [&] { RrCalls::commit(session(), rr, QTime(14, 0)); }));
        }
    }
    const QString matchKey = key(2, winnerIndex);
    const QVariant startedBefore = courts().value(courtRow, EF::OnCourtStartTime);

    QVERIFY(action(session(), [&] {
        KoResultCommit::commit(session(), 2, match, upperWins ? Winner::First : Winner::Second,
                               QStringLiteral("6-4 7-5"), now_);
    }));
    fx_->reopen(); // everything below is read back from the file

    // The winner in the winner's box, with the score, over the court mark.
    const int row = Rows::koLineRow(2, match.firstLine);
    QCOMPARE(box(2, winnerIndex), QStringLiteral("Al  Man%1").arg(winner));
    QCOMPARE(events().toInt(row, Rows::koGroupBase(match.winnerCode) + EV::KoPlayerNumber), winner);
    QCOMPARE(events().text(row, Rows::koGroupBase(match.winnerCode) + EV::KoMatchScore),
             QStringLiteral("6-4 7-5"));
    const int from = Rows::koLineRow(2, upperWins ? match.firstLine : match.secondLine);
    QCOMPARE(events().value(row, Rows::koGroupBase(match.winnerCode) + EV::KoEntryState),
             events().value(from, Rows::koGroupBase(match.code) + EV::KoEntryState));
    // The loser is out of the event, in his slot that holds it; the winner is not.
    QCOMPARE(cell(loser, Rows::eventFinishedField(2)).toInt(), 1);
    QCOMPARE(cell(winner, Rows::eventFinishedField(2)).toInt(), 0);
    QCOMPARE(cell(loser, Rows::eventFinishedField(1)).toInt(), 0);
    // Both players' histories hold the match once, in the lowest free slot;
    // a full history is left as it was.
    for (int n : {winner, loser}) {
        if (n == 5) {
            QCOMPARE(cell(n, Rows::matchPlayedField(15)).toString(), QStringLiteral("9,5,0,15,0"));
            continue;
        }
        const int slot = n == 3 ? 2 : 1;
        QCOMPARE(cell(n, Rows::matchPlayedField(slot)).toString(), matchKey);
        QCOMPARE(cell(n, Rows::matchTimeField(slot)).toString(), Dates::formatTime(now_));
    }
    QCOMPARE(matchKey, upperWins ? QStringLiteral("2,%1,0,%2,0").arg(winner).arg(loser)
                                 : QStringLiteral("2,%1,0,%2,0").arg(loser).arg(winner));

    // The court.
    QVERIFY(free(winner) && free(loser));
    if (court == "none") {
        QCOMPARE(courts().text(courtRow, EF::OnCourtLine1), QString());
        QCOMPARE(courts().text(courtRow, EF::NextCourtLine1), QString());
    } else if (court == "next") {
        // The next half emptied; the match playing there plays on.
        QCOMPARE(courts().text(courtRow, EF::NextCourtEvent), QString());
        QCOMPARE(courts().text(courtRow, EF::NextCourtLine1), QString());
        QCOMPARE(courts().text(courtRow, EF::OnCourtEvent), QStringLiteral("4"));
        QCOMPARE(status(33), QStringLiteral("104001"));
        QCOMPARE(box(4, 232), QStringLiteral(">> Now on Court No. 1"));
    } else if (court == "playing") {
        for (int f : {EF::OnCourtEvent, EF::OnCourtLine1, EF::OnCourtPartner1, EF::OnCourtLine2,
                      EF::OnCourtPartner2})
            QCOMPARE(courts().text(courtRow, f), QString());
        QCOMPARE(courts().value(courtRow, EF::OnCourtStartTime), startedBefore);
    } else if (court == "ko next") {
        // Event 4's semi-final plays now, from now.
        QCOMPARE(box(4, 200), QStringLiteral(">> Now on Court No. 1"));
        QCOMPARE(status(31), QStringLiteral("104001"));
        QCOMPARE(status(32), QStringLiteral("104001"));
        QCOMPARE(courts().text(courtRow, EF::OnCourtEvent), QStringLiteral("4"));
        QCOMPARE(courts().text(courtRow, EF::OnCourtLine1), QStringLiteral("Al  Man31"));
        QCOMPARE(courts().text(courtRow, EF::OnCourtStartTime), Dates::formatTime(now_));
        QCOMPARE(courts().toInt(courtRow, EF::OnCourtMinutes), 0);
        QCOMPARE(courts().text(courtRow, EF::NextCourtLine1), QString());
    } else if (court == "rr next") {
        for (int p : {1, 2}) {
            const int rr = Rows::rrEntryRow(3, 1, p);
            QCOMPARE(events().toInt(rr, EV::RrCourtNow), 1);
            QCOMPARE(events().toInt(rr, EV::RrCourtNext), 0);
            QCOMPARE(events().toInt(rr, EV::RrPlayerState), int(StoredCodes::Playing));
        }
        QCOMPARE(status(21), QStringLiteral("103001"));
        QCOMPARE(status(22), QStringLiteral("103001"));
        QCOMPARE(courts().text(courtRow, EF::OnCourtEvent), QStringLiteral("3"));
        QCOMPARE(courts().text(courtRow, EF::OnCourtStartTime), Dates::formatTime(now_));
    }
    // The other courts are untouched.
    for (int r = 1; r < 4; ++r)
        QCOMPARE(courts().text(r, EF::OnCourtLine1), QString());
}

void TestKoResultCommit::theFinalOfA64DrawMakesTheChampion() {
    call(5, 0, CourtCalls::Slot::Now, 3);
    QCOMPARE(status(1001), QStringLiteral("105003"));
    QVERIFY(action(session(), [&] {
        KoResultCommit::commit(session(), 5, *KoBracket::matchInto(0), Winner::Second,
                               QStringLiteral("6-1 6-0"), now_);
    }));
    fx_->reopen();
    const int top = Rows::koBlockRow(5);
    QCOMPARE(events().text(top, EV::KoChampionName), QStringLiteral("Bea  Man1003"));
    QCOMPARE(events().toInt(top, EV::KoChampionNumber), 1003);
    QCOMPARE(events().text(top, EV::KoChampionPartnerName), QStringLiteral("Al  Man1002"));
    QCOMPARE(events().toInt(top, EV::KoChampionPartnerNumber), 1002);
    QCOMPARE(events().text(top, EV::KoFinalScore), QStringLiteral("6-1 6-0"));
    // A pair above 999 and one missing its man are freed, out and keyed.
    for (int n : {1001, 1002, 1003})
        QVERIFY(free(n));
    QCOMPARE(cell(1001, Rows::eventFinishedField(2)).toInt(), 1);
    QCOMPARE(cell(1003, Rows::eventFinishedField(2)).toInt(), 0);
    for (int n : {1001, 1002, 1003})
        QCOMPARE(cell(n, Rows::matchPlayedField(1)).toString(),
                 QStringLiteral("5,1001,-1,1003,1002"));
    QCOMPARE(courts().text(2, EF::OnCourtLine1), QString());
}

void TestKoResultCommit::theKeyWrittenIsTheOneTheDeletionRemoves() {
    QVERIFY(action(session(), [&] {
        KoResultCommit::commit(session(), 5, *KoBracket::matchInto(0), Winner::First, QString(),
                               now_);
    }));
    QCOMPARE(events().text(Rows::koBlockRow(5), EV::KoChampionName),
             QStringLiteral("Ann  Man1001"));
    QCOMPARE(events().text(Rows::koBlockRow(5), EV::KoFinalScore), QString());
    QVERIFY(KoResultDeletion::deletable(events(), 5, 0));
    QVERIFY(
        action(session(), [&] { KoResultDeletion::remove(events(), session().players(), 5, 0); }));
    fx_->reopen();
    for (int n : {1001, 1002, 1003}) {
        QCOMPARE(cell(n, Rows::matchPlayedField(1)).toString(), QString());
        QCOMPARE(cell(n, Rows::eventFinishedField(2)).toInt(), 0);
    }
}

// The court is the one the winner's box's mark names: it is freed even when
// the players' codes were changed elsewhere, and a player playing elsewhere
// stays on his court.
void TestKoResultCommit::theCourtComesFromTheMatchsOwnMark() {
    call(2, 800, CourtCalls::Slot::Now, 2);
    call(4, 200, CourtCalls::Slot::Next, 2);
    setPlayerStatus(session(), 1, QStringLiteral("400000"));
    setPlayerStatus(session(), 2, QStringLiteral("107004"));
    QVERIFY(action(session(), [&] {
        KoResultCommit::commit(session(), 2, *KoBracket::matchInto(800), Winner::First, QString(),
                               now_);
    }));
    QCOMPARE(status(2), QStringLiteral("107004"));
    QCOMPARE(courts().text(1, EF::OnCourtEvent), QStringLiteral("4"));
    QCOMPARE(box(4, 200), QStringLiteral(">> Now on Court No. 2"));
    QCOMPARE(box(2, 800), QStringLiteral("Al  Man1"));
}

// A result entered again over its winner: the same winner takes the new
// score, another winner is in and the first out of the event; but once the
// winner has gone on, another winner is refused before anything is written.
void TestKoResultCommit::aResultEnteredAgain() {
    const KoBracket::Match first = *KoBracket::matchInto(800);
    auto commit = [&](Winner w, const QString& score) {
        return actionError(session(),
                           [&] { KoResultCommit::commit(session(), 2, first, w, score, now_); });
    };
    QCOMPARE(commit(Winner::First, QStringLiteral("6-1")), QString());
    QCOMPARE(commit(Winner::First, QStringLiteral("6-2")), QString());
    const int row = Rows::koLineRow(2, 0);
    QCOMPARE(events().text(row, Rows::koGroupBase(first.winnerCode) + EV::KoMatchScore),
             QStringLiteral("6-2"));
    QCOMPARE(cell(1, Rows::matchPlayedField(2)).toString(), QString()); // recorded once
    QCOMPARE(commit(Winner::Second, QStringLiteral("7-5")), QString());
    QCOMPARE(box(2, 800), QStringLiteral("Al  Man2"));
    QCOMPARE(cell(2, Rows::eventFinishedField(2)).toInt(), 0);
    QCOMPARE(cell(1, Rows::eventFinishedField(2)).toInt(), 1);

    // Player 2 goes on into the quarter-final's winner box.
    QVERIFY(action(session(), [&] {
        putKoBox(events(), 2, 8, 8, entry(3, QStringLiteral("6-0")));
        putKoBox(events(), 2, 4, 0, entry(2, QStringLiteral("6-3")));
    }));
    const auto refused = KoResultCommit::refusal(events(), 2, first, Winner::First);
    QVERIFY(refused);
    QCOMPARE(refused->title, QStringLiteral("Not Allowed"));
    QVERIFY(!KoResultCommit::refusal(events(), 2, first, Winner::Second));
    const QByteArray before = fileBytes(fx_->dbPath());
    QCOMPARE(commit(Winner::First, QStringLiteral("6-0")), refused->text);
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(box(2, 800), QStringLiteral("Al  Man2"));
}

void TestKoResultCommit::aBoxWithoutAnEntryIsRefusedBeforeAnyWrite() {
    // Box 856 came by a bye: the match of lines 56 and 60 has no lower entry.
    const QByteArray before = fileBytes(fx_->dbPath());
    const QString error = actionError(session(), [&] {
        KoResultCommit::commit(session(), 2, *KoBracket::matchInto(856), Winner::Second, QString(),
                               now_);
    });
    QCOMPARE(error, QStringLiteral("The winner's box holds no entry."));
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    QCOMPARE(box(2, 856), QString());
}

void TestKoResultCommit::aFailureHalfWayLeavesTheFileAsItWas() {
    call(2, 800, CourtCalls::Slot::Now, 1);
    call(4, 200, CourtCalls::Slot::Next, 1);
    // The loser's finished flag cannot be written: the commit fails after
    // the court, the promotion and the winner were written.
    refuseChanges(session(), 2, QStringLiteral("EventFinished2"));
    const QByteArray before = fileBytes(fx_->dbPath());
    const QString error = actionError(session(), [&] {
        KoResultCommit::commit(session(), 2, *KoBracket::matchInto(800), Winner::First, QString(),
                               now_);
    });
    QVERIFY(error.contains(QStringLiteral("Player 2 is locked")));
    QCOMPARE(fileBytes(fx_->dbPath()), before);
    // The tables read the file again.
    QCOMPARE(box(2, 800), QStringLiteral(">> Now on Court No. 1"));
    QCOMPARE(box(4, 200), QStringLiteral(">> Next on Court No. 1"));
    QCOMPARE(status(1), QStringLiteral("102001"));
    QCOMPARE(courts().text(0, EF::OnCourtEvent), QStringLiteral("2"));
    QCOMPARE(cell(1, Rows::matchPlayedField(1)).toString(), QString());
}

QTEST_GUILESS_MAIN(TestKoResultCommit)
#include "tst_koresultcommit.moc"
