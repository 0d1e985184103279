/*
 * Checks the PlayerFinderRules functions, first the small ones and then the list built from them.
 * History times, stored as text in a player's match slots, become minutes before a given "now",
 * which order the rows of listedPlayers() and are shown by timeText(). Whether a player is in that
 * list depends on check-in, status, sex, finished flags and the events chosen by category box or
 * grid tick. The events and sheets of one player come from entryPlaces(), whose result the two
 * caption functions turn into text. Tests that need tables create a TournamentFixture of their
 * own, so they can run in any order.
 */
#include "support/TournamentSupport.h"
#include "tournament/matches/PlayerFinderRules.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;
using PlayerFinderRules::EntryPlace;

// The player finder's rules without a window: who is listed, the time since
// each one's last match (also across midnight), their order, and the events
// and sheets shown for the player chosen.
class TestPlayerFinder : public QObject {
    Q_OBJECT
private slots:
    void timeSinceLastMatch_data();
    void timeSinceLastMatch();
    void mostRecentMatchCounts_data();
    void mostRecentMatchCounts();
    void whoIsListed_data();
    void whoIsListed();
    void emptyFinishedFlagIsStoredAsZero();
    void orderFromAMatchHistory_data();
    void orderFromAMatchHistory();
    void unreadableTimeIsShownBlankAndLast();
    void namesakesAreMarked();
    void eachPlayerIsListedByTheirOwnEvents();
    void eventsAndSheetsOfAPlayer();
    void partnersAreFoundOnlyInPairs();
};

namespace {
// The boxes stand in the order of the event types: 0 men's singles, 1 women's singles, 2 men's
// doubles, 3 women's doubles, 4 mixed.
const EventFilters::Categories kAll{true, true, true, true, true};

// Takes times without seconds, such as "3:40 PM". Text in the stored form, "3:40:00 PM", does not
// fit the format and gives an invalid QTime.
QTime at(const char* text) {
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("h:mm AP"));
}

// One history field for a PlayerSpec. The time is text with seconds, such as "9:00:00 AM", unlike
// the argument of at().
std::pair<int, QVariant> matchAt(int slot, const char* time) {
    return {Rows::matchTimeField(slot), QString::fromLatin1(time)};
}

// The fields that let a player be listed: checked in, a free status, and an unfinished entry in
// slot 1. The event must still be chosen by its box or in the grid.
std::vector<std::pair<int, QVariant>> freeAndCheckedIn(int event) {
    return {{PD::CheckedIn, 1},
            {PD::PlayerStatus, 400000},
            {PD::EnteredEvent1, event},
            {Rows::eventFinishedField(1), 0}};
}

// A player free and checked in for event 1, with more fields (a history).
PlayerSpec listedIn1(const char* surname, std::vector<std::pair<int, QVariant>> more,
                     const char* given = "Given") {
    PlayerSpec p{surname, given};
    p.more = freeAndCheckedIn(1);
    // The extra fields go last so that they can override the ones above: Gray, in the ordering
    // test, is given CheckedIn 0 after the 1 and drops out of the list.
    p.more.insert(p.more.end(), more.begin(), more.end());
    return p;
}
} // namespace

void TestPlayerFinder::timeSinceLastMatch_data() {
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("text");
    // From 1:15 PM to 3:40 PM is 145 minutes, written as two-digit hours, two dashes and two-digit
    // minutes.
    QTest::newRow("afternoon") << "1:15 PM"
                               << "3:40 PM"
                               << "02--25";
    // The clock runs backwards here, so a day is added: 12:30 AM is minute 30, and 30 - 1410 +
    // 1440 gives 60.
    QTest::newRow("across midnight") << "11:30 PM"
                                     << "12:30 AM"
                                     << "01--00";
    // Equal times mean no wait at all, not a full day.
    QTest::newRow("just now") << "10:00 AM"
                              << "10:00 AM"
                              << "00--00";
    // 1420 minutes, close to the longest wait that can be told: a time of day without a date
    // cannot show more than a day.
    QTest::newRow("nearly a day") << "12:10 AM"
                                  << "11:50 PM"
                                  << "23--40";
    QTest::newRow("late evening to early morning") << "9:05 PM"
                                                   << "2:00 AM"
                                                   << "04--55";
}

void TestPlayerFinder::timeSinceLastMatch() {
    QFETCH(QString, last);
    QFETCH(QString, now);
    QFETCH(QString, text);
    const int minutes = PlayerFinderRules::minutesBetween(at(last.toLatin1().constData()),
                                                          at(now.toLatin1().constData()));
    QCOMPARE(PlayerFinderRules::timeText(minutes), text);
    // No minutes at all is a different case from 0 minutes, which reads "00--00".
    QCOMPARE(PlayerFinderRules::timeText(std::nullopt), QStringLiteral("Not Played"));
}

void TestPlayerFinder::mostRecentMatchCounts_data() {
    QTest::addColumn<QStringList>("times"); // "slot=time" of the history
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("last"); // "" when nothing counts
    QTest::addColumn<QString>("unreadable");
    // At 4:00 PM the match in slot 1 lies 60 minutes back and the one in slot 5 lies 360, so the
    // lower slot counts.
    QTest::newRow("a freed lower slot used again holds the latest")
        << QStringList{"1=3:00:00 PM", "5=10:00:00 AM"} << "4:00 PM"
        << "3:00 PM"
        << "";
    QTest::newRow("the highest slot holds the latest")
        << QStringList{"2=10:00:00 AM", "5=3:00:00 PM"} << "4:00 PM"
        << "3:00 PM"
        << "";
    // At 12:45 AM the waits are 30 and 75 minutes. Comparing the clock times alone would wrongly
    // pick 11:30 PM.
    QTest::newRow("across midnight") << QStringList{"1=12:15:00 AM", "2=11:30:00 PM"} << "12:45 AM"
                                     << "12:15 AM"
                                     << "";
    // Seen from 10:00 AM, 11:00 PM is 11 hours back and 9:00 AM one hour.
    QTest::newRow("a time later than now was yesterday")
        << QStringList{"1=9:00:00 AM", "2=11:00:00 PM"} << "10:00 AM"
        << "9:00 AM"
        << "";
    // The unreadable text does not hide the readable time; it is handed back separately, through
    // the last argument of lastMatchTime().
    QTest::newRow("an unreadable time is passed over")
        << QStringList{"1=soon", "3=1:00:00 PM"} << "2:00 PM"
        << "1:00 PM"
        << "soon";
    QTest::newRow("nothing recorded") << QStringList{} << "2:00 PM"
                                      << ""
                                      << "";
}

// Any slot may hold the most recent match, since a slot freed by a deleted
// result is used again: the time least long before now counts.
void TestPlayerFinder::mostRecentMatchCounts() {
    QFETCH(QStringList, times);
    QFETCH(QString, now);
    QFETCH(QString, last);
    QFETCH(QString, unreadable);
    TournamentFixture fx;
    std::vector<std::pair<int, QVariant>> history;
    // Splits at the first equals sign: "5=3:00:00 PM" gives slot 5 and the time "3:00:00 PM".
    for (const QString& s : times)
        history.push_back({Rows::matchTimeField(s.section('=', 0, 0).toInt()), s.section('=', 1)});
    // The 0 leaves the number to addPlayers(), and the only player of a new fixture becomes number
    // 1, as looked up below.
    addPlayers(fx.session, {{"Able", "Ann", "", 1, 0, history}});
    QString seen;
    const auto found = PlayerFinderRules::lastMatchTime(
        fx.session.players(), rowOfPlayer(fx.session, 1), at(now.toLatin1().constData()), &seen);
    if (last.isEmpty())
        QVERIFY(!found);
    else
        QCOMPARE(found, std::optional<QTime>(at(last.toLatin1().constData())));
    QCOMPARE(seen, unreadable);
}

void TestPlayerFinder::whoIsListed_data() {
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("checkedIn");
    // Kept as text because the leading zeros count: "001005" as a number would be 1005.
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("eventType");
    QTest::addColumn<bool>("tickedInGrid");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<bool>("listed");

    QTest::newRow("free man, men's singles")
        << 0 << 1 << "400000" << 0 << 0 << false << "10000" << true;
    QTest::newRow("not checked in") << 0 << 0 << "400000" << 0 << 0 << false << "10000" << false;
    QTest::newRow("scheduled next") << 0 << 1 << "001005" << 0 << 0 << false << "10000" << false;
    QTest::newRow("playing") << 0 << 1 << "101005" << 0 << 0 << false << "10000" << false;
    QTest::newRow("finished in the event")
        << 0 << 1 << "400000" << 1 << 0 << false << "10000" << false;
    QTest::newRow("category box unticked")
        << 0 << 1 << "400000" << 0 << 0 << false << "01111" << false;
    // No category box is ticked, yet the player is listed: a tick in the grid chooses the event by
    // itself.
    QTest::newRow("ticked in the grid") << 0 << 1 << "400000" << 0 << 0 << true << "00000" << true;
    // The box is ticked and the event matches, but her sex does not fit a men's event. The women's
    // singles row at the end tests the opposite case.
    QTest::newRow("woman in men's doubles box")
        << 1 << 1 << "400000" << 0 << 2 << false << "00100" << false;
    QTest::newRow("woman in women's doubles")
        << 1 << 1 << "400000" << 0 << 3 << false << "00010" << true;
    QTest::newRow("man in mixed") << 0 << 1 << "400000" << 0 << 4 << false << "00001" << true;
    QTest::newRow("woman in mixed") << 1 << 1 << "400000" << 0 << 4 << false << "00001" << true;
    QTest::newRow("man in women's singles box")
        << 0 << 1 << "400000" << 0 << 1 << false << "01000" << false;
}

void TestPlayerFinder::whoIsListed() {
    QFETCH(int, sex);
    QFETCH(int, checkedIn);
    QFETCH(QString, status);
    QFETCH(int, finished);
    QFETCH(int, eventType);
    QFETCH(bool, tickedInGrid);
    QFETCH(QString, boxes);
    QFETCH(bool, listed);
    TournamentFixture fx;
    defineEvents(fx.session, {{1, QStringLiteral("Event"), eventType}});
    // A ticked event is stored as -1 and an unticked one as 0.
    fx.session.entryFees().set(1, EF::EventIndSelected, tickedInGrid ? -1 : 0);
    addPlayers(fx.session, {{"Able",
                             "Ann",
                             "",
                             sex,
                             0,
                             {{PD::CheckedIn, checkedIn},
                              {PD::PlayerStatus, status},
                              {PD::EnteredEvent1, 1},
                              {Rows::eventFinishedField(1), finished}}}});
    // Character k of the text is the box of event type k, so "00010" ticks women's doubles.
    EventFilters::Categories c{};
    for (int k = 0; k < 5; ++k)
        c[static_cast<size_t>(k)] = boxes[k] == QLatin1Char('1');
    QCOMPARE(PlayerFinderRules::isListed(fx.session.players(), 0, fx.session.entryFees(), c),
             listed);
}

void TestPlayerFinder::emptyFinishedFlagIsStoredAsZero() {
    TournamentFixture fx;
    defineEvents(fx.session, {{1, QStringLiteral("Event"), 0}});
    // Neither a status nor a finished flag is given, so the player starts with the flag empty.
    addPlayers(fx.session,
               {{"Able", "Ann", "", 0, 0, {{PD::CheckedIn, 1}, {PD::EnteredEvent1, 1}}}});
    Table& players = fx.session.players();
    QVERIFY(players.isEmpty(0, Rows::eventFinishedField(1)));
    // isListed() does more than answer: an empty flag counts as not finished and is written back
    // as 0. The emptiness check above therefore has to come first.
    QVERIFY(PlayerFinderRules::isListed(players, 0, fx.session.entryFees(), kAll));
    QCOMPARE(
        fileCell(fx.dbPath(), "PlayerData", "PlayerNumber", 1, QStringLiteral("EventFinished1"))
            .toInt(),
        0);
    // toInt() gives 0 for an empty cell too, so this second check is what proves that a 0 was
    // written.
    QVERIFY(
        !fileCell(fx.dbPath(), "PlayerData", "PlayerNumber", 1, QStringLiteral("EventFinished1"))
             .toString()
             .isEmpty());
}

void TestPlayerFinder::orderFromAMatchHistory_data() {
    QTest::addColumn<QString>("now");
    QTest::addColumn<QStringList>("expected"); // "surname time"
    // Those who have not played come first, then the longest wait. Able's later match, 11:30 AM,
    // counts and not the one at 9:00, and Bond stands before Cole at equal waits.
    QTest::newRow("midday") << "12:00 PM"
                            << QStringList{"Dent Not Played", "Bond 03--00", "Cole 03--00",
                                           "Egan 01--15",     "Able 00--30", "Fry 00--00"};
    // The same history half an hour after midnight: the 9:00 AM matches are now 15 hours 30
    // minutes old, and noon is 12 hours 30 minutes back. The order is unchanged.
    QTest::newRow("after midnight")
        << "12:30 AM" << QStringList{"Dent Not Played", "Bond 15--30", "Cole 15--30",
                                     "Egan 13--45",     "Able 13--00", "Fry 12--30"};
}

void TestPlayerFinder::orderFromAMatchHistory() {
    QFETCH(QString, now);
    QFETCH(QStringList, expected);
    TournamentFixture fx;
    // A mixed event takes either sex, so the players' sex plays no part in who is listed.
    defineEvents(fx.session, {{1, QStringLiteral("Mixed"), 4}});
    addPlayers(fx.session,
               {listedIn1("Able", {matchAt(1, "9:00:00 AM"), matchAt(3, "11:30:00 AM")}),
                listedIn1("Bond", {matchAt(1, "9:00:00 AM")}),
                listedIn1("Cole", {matchAt(15, "9:00:00 AM")}), listedIn1("Dent", {}),
                listedIn1("Egan", {matchAt(2, "10:45:00 AM")}),
                listedIn1("Fry", {matchAt(1, "12:00:00 PM")}),
                listedIn1("Gray", {{PD::CheckedIn, 0}})});
    const auto rows = PlayerFinderRules::listedPlayers(fx.session.players(), fx.session.entryFees(),
                                                       kAll, at(now.toLatin1().constData()));
    QStringList got;
    for (const PlayerFinderRules::Row& r : rows)
        got << r.surname + QLatin1Char(' ') + PlayerFinderRules::timeText(r.minutesSince);
    QCOMPARE(got, expected);
    // Each row is a player by number.
    for (const PlayerFinderRules::Row& r : rows)
        QCOMPARE(
            fx.session.players().text(rowOfPlayer(fx.session, r.number), PD::PlayersSurnameName),
            r.surname);
}

// A recorded time that is no time of day may be the latest: the time since
// the last match is not known, shown blank, and the player comes last.
void TestPlayerFinder::unreadableTimeIsShownBlankAndLast() {
    TournamentFixture fx;
    defineEvents(fx.session, {{1, QStringLiteral("Mixed"), 4}});
    addPlayers(fx.session, {listedIn1("Able", {matchAt(1, "9:00:00 AM"), matchAt(2, "half past")}),
                            listedIn1("Bond", {matchAt(1, "11:00:00 AM")}),
                            listedIn1("Cole", {matchAt(3, "??")}), listedIn1("Dent", {})});
    const auto rows = PlayerFinderRules::listedPlayers(fx.session.players(), fx.session.entryFees(),
                                                       kAll, at("12:00 PM"));
    QStringList got;
    // timeText() is given the whole row here, not the minutes: without minutes, the unreadable
    // text tells a blank time from "Not Played".
    for (const PlayerFinderRules::Row& r : rows)
        got << r.surname + QLatin1Char('=') + PlayerFinderRules::timeText(r) + QLatin1Char('=') +
                   r.unreadableTime;
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro. Able is blank in spite of his readable 9:00 AM, because "half past" may have
    // been later.
    QCOMPARE(got, (QStringList{"Dent=Not Played=", "Bond=01--00=", "Able==half past", "Cole==??"}));
    QVERIFY(!rows[2].minutesSince);
}

void TestPlayerFinder::namesakesAreMarked() {
    TournamentFixture fx;
    defineEvents(fx.session, {{1, QStringLiteral("Mixed"), 4}});
    // Namesakes need the same surname and given name; the club decides how they are told apart.
    auto player = [](const char* surname, const char* given, const char* club) {
        return listedIn1(surname, {{PD::ClubBelongsTo, QString::fromLatin1(club)}}, given);
    };
    const std::vector<int> n = addPlayers(
        fx.session, {player("Bond", "Bob", "Riverside"), player("Bond", "Bob", "Hilltop"),
                     player("Cole", "Cat", "Riverside"), player("Cole", "Cat", "Riverside"),
                     player("Dent", "Dan", "Riverside")});
    const auto rows = PlayerFinderRules::listedPlayers(fx.session.players(), fx.session.entryFees(),
                                                       kAll, at("12:00 PM"));
    QMap<int, QString> marks;
    for (const PlayerFinderRules::Row& r : rows)
        marks[r.number] = r.mark;
    // Different clubs are enough to separate the two Bonds. The two Coles share their club as
    // well, so their numbers are shown, and Dent, who has no namesake, gets no mark.
    QCOMPARE(marks[n[0]], QStringLiteral("(Riverside)"));
    QCOMPARE(marks[n[1]], QStringLiteral("(Hilltop)"));
    QCOMPARE(marks[n[2]], QStringLiteral("(No. %1)").arg(n[2]));
    QCOMPARE(marks[n[3]], QStringLiteral("(No. %1)").arg(n[3]));
    QCOMPARE(marks[n[4]], QString());
}

// One pass over the players, each in events of their own: an event ticked
// in the grid, events of a category box ticked or not, a player listed
// through the second of their entries.
void TestPlayerFinder::eachPlayerIsListedByTheirOwnEvents() {
    TournamentFixture fx;
    defineEvents(fx.session, {{1, QStringLiteral("Grid"), 1},
                              {2, QStringLiteral("Women"), 1},
                              {3, QStringLiteral("Men"), 0}});
    // Event 1 is women's singles, whose box stays unticked below, so it can be chosen by this tick
    // alone.
    fx.session.entryFees().set(Rows::eventRow(1), EF::EventIndSelected, -1);
    auto entered = [](const char* surname, int sex, std::vector<int> events) {
        std::vector<std::pair<int, QVariant>> more{{PD::CheckedIn, 1}, {PD::PlayerStatus, 400000}};
        for (size_t k = 0; k < events.size(); ++k) {
            // Entry slots count from 1 while the vector counts from 0. The event and its finished
            // flag must go to the same slot.
            const int slot = static_cast<int>(k) + 1;
            more.emplace_back(Rows::enteredEventField(slot), events[k]);
            more.emplace_back(Rows::eventFinishedField(slot), 0);
        }
        return PlayerSpec{
            QString::fromLatin1(surname), QStringLiteral("Given"), QString(), sex, 0, more};
    };
    // Able is listed although he is a man in a women's event, because the grid tick passes over
    // sex. Bond's event is not chosen, and Dunn does not fit men's singles. Eddy and Ford come in
    // through their second entry, so a first entry that fails must not end the search.
    const std::vector<int> n =
        addPlayers(fx.session, {entered("Able", 0, {1}), entered("Bond", 1, {2}),
                                entered("Cole", 0, {3}), entered("Dunn", 1, {3}),
                                entered("Eddy", 1, {2, 1}), entered("Ford", 0, {2, 3})});
    // Only the men's singles box ticked.
    const EventFilters::Categories menOnly{true, false, false, false, false};
    const auto rows = PlayerFinderRules::listedPlayers(fx.session.players(), fx.session.entryFees(),
                                                       menOnly, at("12:00 PM"));
    QList<int> listed;
    for (const PlayerFinderRules::Row& r : rows)
        listed << r.number;
    // Nobody has played, so the waits say nothing about order; sorting leaves just the question of
    // who is listed.
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, (QList<int>{n[0], n[2], n[4], n[5]}));
}

void TestPlayerFinder::eventsAndSheetsOfAPlayer() {
    TournamentFixture fx;
    defineEvents(fx.session, {{3, QStringLiteral("Mens Singles RR"), 0, 0},
                              {12, QStringLiteral("Mens Doubles KO"), 2, 1}});
    // The entries stand in slots 2 and 4, with the higher event number first, so that slot order
    // and event order differ.
    const std::vector<int> n = addPlayers(
        fx.session, {{"Able", "Abe", "", 0, 0, {{PD::EnteredEvent2, 12}, {PD::EnteredEvent4, 3}}},
                     {"Other", "Olly"}});
    // His entry stands on sheet 2 of event 3; sheet 1 holds somebody else.
    makeRoundRobinSheets(fx.session, 3, {{{n[1]}}, {{n[1]}, {n[0]}}}, 6);
    const auto places =
        PlayerFinderRules::entryPlaces(fx.session.players(), rowOfPlayer(fx.session, n[0]),
                                       fx.session.entryFees(), fx.session.events(), kAll);
    // Each column is five wide and filled with dashes: "----3" and "---12". The heading "Sheet "
    // ends in a space to be as long as "Events", which keeps the sheet under its event. The
    // knock-out event shows N in place of a sheet number.
    QCOMPARE(PlayerFinderRules::eventsCaption(places), QStringLiteral("Events----3---12"));
    QCOMPARE(PlayerFinderRules::sheetsCaption(places), QStringLiteral("Sheet ----2----N"));
    // The places are in order of event number, so event 3 is first, and it keeps the entry slot it
    // came from.
    QCOMPARE(places.front().slot, 4);

    // A category box unticked adds nothing for its events.
    EventFilters::Categories noSingles = kAll;
    noSingles[0] = false;
    const auto fewer =
        PlayerFinderRules::entryPlaces(fx.session.players(), rowOfPlayer(fx.session, n[0]),
                                       fx.session.entryFees(), fx.session.events(), noSingles);
    QCOMPARE(PlayerFinderRules::eventsCaption(fewer), QStringLiteral("Events---12"));
    // Without places the heading remains, with its trailing space.
    QCOMPARE(PlayerFinderRules::sheetsCaption({}), QStringLiteral("Sheet "));
}

void TestPlayerFinder::partnersAreFoundOnlyInPairs() {
    TournamentFixture fx;
    // A reference to the live table, so the change to sheet 3 below is seen through it.
    const Table& ev = fx.session.events();
    // Sheet 1 holds the pair 10 and 11, sheet 2 is empty and sheet 3 holds 12 and 13.
    makeRoundRobinSheets(fx.session, 5, {{{10, 11}}, {}, {{12, 13}}}, 3);
    // The last argument says whether partners are searched too. Player 11 is the second of his
    // pair, so he is found on sheet 1 with it and not without it, where 0 means no sheet.
    QCOMPARE(PlayerFinderRules::sheetHolding(ev, 5, 11, true), 1);
    QCOMPARE(PlayerFinderRules::sheetHolding(ev, 5, 11, false), 0);
    // Player 12 is the first of the pair and needs no partner search; the empty sheet 2 does not
    // end the search before sheet 3.
    QCOMPARE(PlayerFinderRules::sheetHolding(ev, 5, 12, false), 3);
    // A sheet not in use is not searched.
    fx.session.events().set(Rows::rrSheetRow(5, 3), EV::RrSheetUsed, QString());
    QCOMPARE(PlayerFinderRules::sheetHolding(ev, 5, 12, false), 0);
}

// Starts a QCoreApplication without any GUI, which is enough because the rules need no window.
QTEST_GUILESS_MAIN(TestPlayerFinder)
#include "tst_playerfinder.moc"
