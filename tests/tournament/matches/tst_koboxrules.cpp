/*
 * Checks the decisions behind a press on a knock-out box with plain values, so no tournament,
 * table or window is set up. A box is named by one index, from which KoBracket works out the match
 * that feeds it and the box its winner goes to. KoBoxRules takes the texts and states of the
 * winner's box and the two entry boxes and decides what a press does, whether a result may be
 * entered and whether the match can be called. CallChoices then picks the menu items, and GameSet
 * words the rule. Most cases are data rows, each run through its test function separately.
 */
#include "tournament/draws/GameSet.h"
#include "tournament/matches/CallChoices.h"
#include "tournament/matches/KoBoxRules.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/Rows.h"

#include <QTest>

using KoBoxRules::BoxState;
using KoBoxRules::Button;
using KoBoxRules::Press;

// The rules of a press on a knock-out box, without a window: the match that
// feeds a box, the pointer dispatch, when the result panel opens and when a
// match can be called, the items of the call menu, and the game-set rule the
// call panel shows.
class TestKoBoxRules : public QObject {
    Q_OBJECT
private slots:
    void matchOfABox_data();
    void matchOfABox();
    void boxesNoMatchFeeds();
    void nextBoxOfABox_data();
    void nextBoxOfABox();
    void pointerDispatch_data();
    void pointerDispatch();
    void resultPanelOpening_data();
    void resultPanelOpening();
    void callableMatches_data();
    void callableMatches();
    void menuItemsByState_data();
    void menuItemsByState();
    void menuItemsOfACourtMark();
    void callPanelRuleText_data();
    void callPanelRuleText();
};

// QTest::addColumn and QFETCH carry values of these types as Qt meta types, which needs the
// declarations. They have to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(DrawStatus)
Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(KoBoxRules::Opening)
Q_DECLARE_METATYPE(KoBoxRules::MatchState)

namespace {
// A box shows an entry or a court mark. The status alone cannot tell them apart: an entry and a
// now mark can both be Playing, so the rules need the text as well.
const QString Entry = QStringLiteral("Al  Able");
const QString NextMark = QStringLiteral(">> Next on Court No. 5");
const QString NowMark = QStringLiteral(">> Now on Court No. 12");

// Builds a box for the rules. With the status left at Normal, only the text can influence the
// outcome.
BoxState box(const QString& text, DrawStatus status = DrawStatus::Normal) {
    return {text, status};
}
} // namespace

void TestKoBoxRules::matchOfABox_data() {
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("entryBase");
    QTest::addColumn<int>("winnerBase");
    QTest::newRow("round of 32 on line 14") << 314 << 614 << 615 << 29 << 35;
    QTest::newRow("round of 32 on line 8") << 308 << 608 << 609 << 29 << 35;
    // The first feeding box is on the winner's own line and the second lies below it. Their
    // distance doubles with each round: 1 line from the round of 64, 2 here (300 and 302), 4 for
    // 816 (116 and 120), and 32 for the champion (200 and 232).
    QTest::newRow("round of 16") << 100 << 300 << 302 << 35 << 41;
    QTest::newRow("round of 8 on line 16") << 816 << 116 << 120 << 41 << 47;
    QTest::newRow("semi-final on line 16") << 416 << 816 << 824 << 47 << 53;
    QTest::newRow("final, lower half") << 232 << 432 << 448 << 53 << 59;
    QTest::newRow("champion") << 0 << 200 << 232 << 59 << 65;
}

void TestKoBoxRules::matchOfABox() {
    QFETCH(int, winner);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, entryBase);
    QFETCH(int, winnerBase);
    const auto m = KoBracket::matchInto(winner);
    // Has to come before the reads below: it leaves the test when no match is found, and an empty
    // result must not be dereferenced.
    QVERIFY(m);
    QCOMPARE(m->winnerIndex(), winner);
    QCOMPARE(m->firstIndex(), first);
    QCOMPARE(m->secondIndex(), second);
    // Each round has its own group of fields, six after the one before: 29, 35, 41, 47, 53, 59 and
    // 65. The order is that of the rounds and not of the code numbers, as code 6 has base 29 and
    // code 3 has base 35.
    QCOMPARE(Rows::koGroupBase(m->code), entryBase);
    QCOMPARE(Rows::koGroupBase(m->winnerCode), winnerBase);
}

void TestKoBoxRules::boxesNoMatchFeeds() {
    // The round of 64, and indexes that name no box.
    for (int index : {600, 663, 301, 102, 404, 233, 5, -1, 700, 364})
        QVERIFY2(!KoBracket::matchInto(index), qPrintable(QString::number(index)));
    // On a sheet of 16 lines the round of 16 is the first round: its boxes
    // are fed by no match of the sheet; the quarter-finals are.
    QVERIFY(!KoBracket::roundOnSheet(KoBracket::matchInto(100)->code, 1));
    // The code asked about is the entries' round, not the winner's. Box 800 is fed from round code
    // 1, which is the first round of the 16-line sheet.
    QVERIFY(KoBracket::roundOnSheet(KoBracket::matchInto(800)->code, 1));
    // On a sheet of 2 lines only the champion's box is fed.
    QVERIFY(!KoBracket::roundOnSheet(KoBracket::matchInto(232)->code, 2));
    // The champion's box is fed from code 2, the first round of this sheet, while box 232 would
    // need code 4, which the sheet does not have.
    QVERIFY(KoBracket::roundOnSheet(KoBracket::matchInto(0)->code, 2));
    // boxOnSheet() asks about the box itself and not about the match feeding it. Box 432 belongs
    // to round code 4, so it is on a 64-line sheet (code 6) but not on a 2-line one.
    QVERIFY(KoBracket::boxOnSheet(0, 2));
    QVERIFY(!KoBracket::boxOnSheet(432, 2));
    QVERIFY(KoBracket::boxOnSheet(432, 6));
}

void TestKoBoxRules::nextBoxOfABox_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("next"); // -1: none
    QTest::newRow("round of 64, odd line") << 615 << 314;
    QTest::newRow("round of 32") << 306 << 104;
    QTest::newRow("round of 16") << 112 << 808;
    QTest::newRow("quarter-final") << 856 << 448;
    QTest::newRow("semi-final") << 448 << 232;
    QTest::newRow("final, lower box") << 232 << 0;
    QTest::newRow("champion") << 0 << -1;
}

void TestKoBoxRules::nextBoxOfABox() {
    QFETCH(int, index);
    QFETCH(int, next);
    // The champion's box leads nowhere and gives an empty result. -1 can stand for it because no
    // box has that index.
    QCOMPARE(KoBracket::nextBox(index).value_or(-1), next);
}

// The pointer dispatch: the button, the kind of the event shown and what the
// box shows.
void TestKoBoxRules::pointerDispatch_data() {
    QTest::addColumn<Button>("button");
    QTest::addColumn<bool>("knockout");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DrawStatus>("status");
    QTest::addColumn<Press>("press");
    const QString none;
    QTest::newRow("left, empty box")
        << Button::Left << true << none << DrawStatus::Normal << Press::Result;
    QTest::newRow("left, entry") << Button::Left << true << Entry << DrawStatus::Available
                                 << Press::Result;
    // A left press asks for the result whatever the box shows, even a match only called next.
    // Whether the panel then opens is left to resultOpening().
    QTest::newRow("left, next mark")
        << Button::Left << true << NextMark << DrawStatus::Next << Press::Result;
    QTest::newRow("right, empty box")
        << Button::Right << true << none << DrawStatus::Normal << Press::Call;
    // The status is Playing here and in the now-mark row below, but the text is an entry, so the
    // press calls a match instead of offering to delete one. The text decides.
    QTest::newRow("right, entry playing")
        << Button::Right << true << Entry << DrawStatus::Playing << Press::Call;
    QTest::newRow("right, next mark")
        << Button::Right << true << NextMark << DrawStatus::Next << Press::Deletion;
    QTest::newRow("right, now mark")
        << Button::Right << true << NowMark << DrawStatus::Playing << Press::Deletion;
    QTest::newRow("middle acts as right, empty")
        << Button::Middle << true << none << DrawStatus::Normal << Press::Call;
    QTest::newRow("middle acts as right, mark")
        << Button::Middle << true << NowMark << DrawStatus::Playing << Press::Deletion;
    // For a round-robin event the box's text and status play no part: a right press opens the menu
    // on an entry and on a mark alike.
    QTest::newRow("round robin now, right")
        << Button::Right << false << Entry << DrawStatus::Available << Press::RoundRobinMenu;
    QTest::newRow("round robin now, right on a mark")
        << Button::Right << false << NextMark << DrawStatus::Next << Press::RoundRobinMenu;
    QTest::newRow("round robin now, left")
        << Button::Left << false << Entry << DrawStatus::Available << Press::Nothing;
    // The middle button stands in for the right one on knock-out sheets only; here it does
    // nothing.
    QTest::newRow("round robin now, middle")
        << Button::Middle << false << none << DrawStatus::Normal << Press::Nothing;
}

void TestKoBoxRules::pointerDispatch() {
    QFETCH(Button, button);
    QFETCH(bool, knockout);
    QFETCH(QString, text);
    QFETCH(DrawStatus, status);
    QFETCH(Press, press);
    QCOMPARE(KoBoxRules::pressed(button, knockout, box(text, status)), press);
}

// A left press on a winner's box of a 64-line sheet (first round code 6),
// unless the row says otherwise.
void TestKoBoxRules::resultPanelOpening_data() {
    QTest::addColumn<int>("sheetCode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<DrawStatus>("winnerStatus");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<KoBoxRules::Opening>("opening");
    QTest::addColumn<KoBoxRules::MatchState>("state");
    using O = KoBoxRules::Opening;
    using S = KoBoxRules::MatchState;
    const QString none;
    const DrawStatus normal = DrawStatus::Normal;
    // Both entries are known and the winner's box is empty, so a result may be entered, but only
    // after a question, since the match is not on court.
    QTest::newRow("round of 32, not on court")
        << 6 << 300 << none << normal << Entry << Entry << O::AskNotPlaying << S::NotOnCourt;
    QTest::newRow("round of 16") << 6 << 104 << none << normal << Entry << Entry << O::AskNotPlaying
                                 << S::NotOnCourt;
    QTest::newRow("quarter-final")
        << 6 << 808 << none << normal << Entry << Entry << O::AskNotPlaying << S::NotOnCourt;
    QTest::newRow("semi-final") << 6 << 432 << none << normal << Entry << Entry << O::AskNotPlaying
                                << S::NotOnCourt;
    QTest::newRow("final") << 6 << 232 << none << normal << Entry << Entry << O::AskNotPlaying
                           << S::NotOnCourt;
    QTest::newRow("champion") << 6 << 0 << none << normal << Entry << Entry << O::AskNotPlaying
                              << S::NotOnCourt;
    // The now mark proves that the match is on court, so the panel opens without a question and
    // the state is Playing.
    QTest::newRow("playing now: no question")
        << 6 << 300 << NowMark << DrawStatus::Playing << Entry << Entry << O::Open << S::Playing;
    QTest::newRow("called next: refused by its state")
        << 6 << 300 << NextMark << DrawStatus::Next << Entry << Entry << O::Refused
        << S::NotOnCourt;
    QTest::newRow("first round of 64")
        << 6 << 614 << none << normal << Entry << Entry << O::Refused << S::NotOnCourt;
    // Box 104 can take a result on the 64-line sheet above. Here the round of 16 is the first
    // round, its boxes hold the draw itself, and no match leads into them.
    QTest::newRow("first round of a 16 sheet")
        << 1 << 104 << none << normal << Entry << Entry << O::Refused << S::NotOnCourt;
    QTest::newRow("final of a 2 sheet")
        << 2 << 232 << none << normal << Entry << Entry << O::Refused << S::NotOnCourt;
    // On a 2-line sheet the final is the only match, and it is entered through the champion's box.
    QTest::newRow("champion of a 2 sheet")
        << 2 << 0 << none << normal << Entry << Entry << O::AskNotPlaying << S::NotOnCourt;
    QTest::newRow("winner available") << 6 << 300 << Entry << DrawStatus::Available << Entry
                                      << Entry << O::Refused << S::NotOnCourt;
    QTest::newRow("winner unavailable") << 6 << 300 << Entry << DrawStatus::Unavailable << Entry
                                        << Entry << O::Refused << S::NotOnCourt;
    // Status Playing again, but with an entry as text: the winner is already on court in the next
    // match. That must not be taken for this match being played, so the state is NotOnCourt.
    QTest::newRow("winner plays its next match") << 6 << 300 << Entry << DrawStatus::Playing
                                                 << Entry << Entry << O::Refused << S::NotOnCourt;
    // The champion's box leads to no further box, so no later match has been built on this result.
    QTest::newRow("champion known: the final can be entered again")
        << 6 << 0 << Entry << DrawStatus::Played << Entry << Entry << O::AskNotPlaying
        << S::NotOnCourt;
    QTest::newRow("first entry missing")
        << 6 << 300 << none << normal << none << Entry << O::Refused << S::NotOnCourt;
    QTest::newRow("second entry missing")
        << 6 << 300 << none << normal << Entry << none << O::Refused << S::NotOnCourt;
    // The entry box is not empty, but it shows the mark of the match that will fill it, so the
    // player is not known yet. A check for empty text alone would let this through.
    QTest::newRow("an entry's match is called")
        << 6 << 100 << none << normal << NextMark << Entry << O::Refused << S::NotOnCourt;
}

void TestKoBoxRules::resultPanelOpening() {
    QFETCH(int, sheetCode);
    QFETCH(int, index);
    QFETCH(QString, winner);
    QFETCH(DrawStatus, winnerStatus);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(KoBoxRules::Opening, opening);
    QFETCH(KoBoxRules::MatchState, state);
    // Both entry boxes are passed as Available in each row, so a refusal because of an entry can
    // come only from its text.
    const auto o = KoBoxRules::resultOpening(sheetCode, index, box(winner, winnerStatus),
                                             box(first, DrawStatus::Available),
                                             box(second, DrawStatus::Available));
    QCOMPARE(o.opening, opening);
    QCOMPARE(o.state, state);
}

void TestKoBoxRules::callableMatches_data() {
    QTest::addColumn<int>("sheetCode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("first");
    QTest::addColumn<DrawStatus>("firstStatus");
    QTest::addColumn<QString>("second");
    QTest::addColumn<DrawStatus>("secondStatus");
    QTest::addColumn<bool>("callable");
    const QString none;
    const DrawStatus a = DrawStatus::Available;
    QTest::newRow("round of 32") << 6 << 308 << none << Entry << a << Entry << a << true;
    // A match is named by the box its winner goes to, so the final is index 0, and 232 would mean
    // a semi-final.
    QTest::newRow("final of a 64 sheet") << 6 << 0 << none << Entry << a << Entry << a << true;
    QTest::newRow("champion of a 2 sheet") << 2 << 0 << none << Entry << a << Entry << a << true;
    QTest::newRow("first round") << 6 << 608 << none << Entry << a << Entry << a << false;
    QTest::newRow("final boxes of a 2 sheet")
        << 2 << 232 << none << Entry << a << Entry << a << false;
    QTest::newRow("winner known") << 6 << 308 << Entry << Entry << a << Entry << a << false;
    // The winner's box is passed with status Normal in these rows, so its text, a known winner or
    // a mark, is what stops the call.
    QTest::newRow("already called") << 6 << 308 << NextMark << Entry << a << Entry << a << false;
    QTest::newRow("an entry missing")
        << 6 << 308 << none << none << DrawStatus::Normal << Entry << a << false;
    // Both players have to be Available. One who is unavailable, called next or playing blocks the
    // match, whether in the first or the second box.
    QTest::newRow("an entry unavailable")
        << 6 << 308 << none << Entry << DrawStatus::Unavailable << Entry << a << false;
    QTest::newRow("an entry called next")
        << 6 << 308 << none << Entry << a << Entry << DrawStatus::Next << false;
    QTest::newRow("an entry playing")
        << 6 << 308 << none << Entry << DrawStatus::Playing << Entry << a << false;
}

void TestKoBoxRules::callableMatches() {
    QFETCH(int, sheetCode);
    QFETCH(int, index);
    QFETCH(QString, winner);
    QFETCH(QString, first);
    QFETCH(DrawStatus, firstStatus);
    QFETCH(QString, second);
    QFETCH(DrawStatus, secondStatus);
    QFETCH(bool, callable);
    QCOMPARE(KoBoxRules::callable(sheetCode, index, box(winner), box(first, firstStatus),
                                  box(second, secondStatus)),
             callable);
}

// The items are written as five digits, 1 for offered: 11001 offers next, now and cancel, and
// 00101 offers delete next and cancel.
void TestKoBoxRules::menuItemsByState_data() {
    QTest::addColumn<DrawStatus>("shown");
    QTest::addColumn<DrawStatus>("freeToCall");
    QTest::addColumn<QString>("items"); // next, now, delete next, delete now, cancel
    // The status meaning free to call depends on the sheet: Normal for a knock-out box still
    // without a winner, Available for a round-robin match.
    const DrawStatus ko = DrawStatus::Normal, rr = DrawStatus::Available;
    QTest::newRow("called next") << DrawStatus::Next << ko << "00101";
    QTest::newRow("playing") << DrawStatus::Playing << ko << "00011";
    QTest::newRow("played") << DrawStatus::Played << ko << "00001";
    QTest::newRow("unavailable") << DrawStatus::Unavailable << ko << "00001";
    QTest::newRow("knock-out box free to call") << DrawStatus::Normal << ko << "11001";
    // Available is not the free status of a knock-out sheet and matches no other case either, so
    // nothing is held back and all five items are offered. The last row is the same case for round
    // robin.
    QTest::newRow("available on a knock-out sheet") << DrawStatus::Available << ko << "11111";
    QTest::newRow("round-robin match free to call") << DrawStatus::Available << rr << "11001";
    QTest::newRow("normal on a round-robin sheet") << DrawStatus::Normal << rr << "11111";
}

void TestKoBoxRules::menuItemsByState() {
    QFETCH(DrawStatus, shown);
    QFETCH(DrawStatus, freeToCall);
    QFETCH(QString, items);
    const CallOffer o = CallChoices::byStatus(shown, freeToCall);
    // A bool becomes 0 or 1 here, so the joined text can be compared with the row and a failure
    // shows which item differs.
    const QString got = QString::number(o.next) + QString::number(o.now) +
                        QString::number(o.deleteNext) + QString::number(o.deleteNow) +
                        QString::number(o.cancel);
    QCOMPARE(got, items);
    QCOMPARE(CallChoices::offers(o, CallChoice::Next), o.next);
    QCOMPARE(CallChoices::offers(o, CallChoice::DeleteNow), o.deleteNow);
    // Choosing nothing has to be accepted whatever the state, even when cancel is the sole item on
    // offer.
    QVERIFY(CallChoices::offers(o, CallChoice::None));
}

void TestKoBoxRules::menuItemsOfACourtMark() {
    // True stands for a next mark and false for a now mark: each offers the deletion of its own
    // call and cancel. The extra parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    QCOMPARE(CallChoices::forMark(true), (CallOffer{false, false, true, false, true}));
    QCOMPARE(CallChoices::forMark(false), (CallOffer{false, false, false, true, true}));
}

void TestKoBoxRules::callPanelRuleText_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tieBreak");
    QTest::addColumn<QString>("text");
    // Two spaces separate the games from the caption, and two more go before the tie-break number,
    // on top of the one that ends the prefix.
    QTest::newRow("6 game set") << 0 << "6"
                                << "Game Set"
                                << "5"
                                << "6  Game Set\nTie Break @   5  ALL";
    // For sets the spacing is tighter, with one space after the games and none added before the
    // tie-break number. The line break inside the caption becomes a space, which leaves the text
    // with two lines.
    QTest::newRow("best of 3 sets") << 3 << "6"
                                    << "Game Sets,\nBest of 3 Sets"
                                    << "5"
                                    << "6 Game Sets, Best of 3 Sets\nTie Break @ 5  ALL";
    // This format has no tie-break line, although a tie-break value of 7 is passed in.
    QTest::newRow("best of games") << 7 << "8"
                                   << "Best of Games Set"
                                   << "7"
                                   << "8  Best of Games Set";
}

void TestKoBoxRules::callPanelRuleText() {
    QFETCH(int, format);
    QFETCH(QString, games);
    QFETCH(QString, caption);
    QFETCH(QString, tieBreak);
    QFETCH(QString, text);
    // The prefix is passed with its trailing space, which counts towards the spacing expected in
    // the rows above.
    QCOMPARE(
        GameSet::callRuleText(format, games, caption, QStringLiteral("Tie Break @ "), tieBreak),
        text);
}

// The private slots run as tests in the order they are declared, and those with a _data function
// run once for each of its rows.
QTEST_MAIN(TestKoBoxRules)
#include "tst_koboxrules.moc"
