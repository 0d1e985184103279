/*
 * Looks up players' status with CheckIn::isBusy, and puts player numbers into draw entries to see
 * what CheckIn::markDraws does to the marks beside them. In a mark, 4 stands for checked in and 2
 * for not. A knock-out entry keeps both marks in one text, the player's first and the partner's
 * second, while a round robin entry has a number field for each. All tests share the fixture made
 * in initTestCase and keep apart by using different player numbers. Results are read from the
 * table and, in most tests of the marks, from what was saved as well.
 */
#include "platform/Cell.h"
#include "support/TournamentSupport.h"
#include "tournament/players/CheckIn.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

// Whether a player is on court or called, and the availability marks that
// checking a player in or out leaves in every draw.
class TestCheckIn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void isBusy_data();
    void isBusy();

    void knockOutMarks_data();
    void knockOutMarks();
    void roundRobinMarks_data();
    void roundRobinMarks();
    void doublesPairInAndOut();
    void everyDrawOfThePlayer();

private:
    // Reads the cell from the database file and not through the Table, so a mark changed just in
    // memory would be noticed. The row is the Table's own row index, looked up in RowPos.
    QVariant eventsFileCell(int row, int field) const {
        return fileCell(fx_->dbPath(), QStringLiteral("Events"), QStringLiteral("RowPos"), row,
                        QStringLiteral("Field%1").arg(field));
    }
    // Shared by the rows: each row uses its own player number, so earlier
    // rows' entries are never marked again.
    std::unique_ptr<TournamentFixture> fx_;
};

// The fifth value is the number that isBusy looks for; 4 is left out to stand for an unknown
// player. The status is given as a number for one player and as text for the others, since both
// forms must read alike.
void TestCheckIn::initTestCase() {
    fx_ = std::make_unique<TournamentFixture>();
    addPlayers(fx_->session, {{"Idle", "A", "", 0, 1, {{PD::PlayerStatus, 400000}}},
                              {"OnCourt", "B", "", 0, 2, {{PD::PlayerStatus, "005003"}}},
                              {"Blank", "C", "", 0, 3, {{PD::PlayerStatus, ""}}},
                              {"Called", "D", "", 0, 5, {{PD::PlayerStatus, "100001"}}},
                              {"Zero", "E", "", 0, 6, {{PD::PlayerStatus, "0"}}},
                              {"Idle", "F", "", 0, 7, {{PD::PlayerStatus, "400000"}}}});
    // A row without a number but with a busy status belongs to nobody.
    Table& pd = fx_->session.players();
    // No player number is set in this row. If its empty cell were read as 0, asking for player 0
    // would find the busy status here.
    const int row = pd.appendRow();
    pd.set(row, PD::PlayersSurnameName, QStringLiteral("Nobody"));
    pd.set(row, PD::PlayerStatus, QStringLiteral("005001"));
}

void TestCheckIn::cleanupTestCase() {
    fx_.reset();
}

void TestCheckIn::isBusy_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("busy");
    QTest::newRow("available") << 1 << false;
    QTest::newRow("available, status as text") << 7 << false;
    QTest::newRow("on court") << 2 << true;
    // An empty status counts as available, but a status of 0, tested below, counts as busy, so the
    // two must not be treated as one.
    QTest::newRow("empty status") << 3 << false;
    QTest::newRow("called next") << 5 << true;
    QTest::newRow("status 0") << 6 << true;
    QTest::newRow("no such player") << 4 << false;
    QTest::newRow("number 0 matches no numberless row") << 0 << false;
}

void TestCheckIn::isBusy() {
    QFETCH(int, number);
    QFETCH(bool, busy);
    QCOMPARE(CheckIn::isBusy(fx_->session.players(), number), busy);
}

// The round codes do not follow the order of play: 6, 3, 1, 8, 4 and 2 are the first round to the
// final. In before and after, the first digit is the player's mark and the second the partner's,
// so "42" is a player in and a partner out.
void TestCheckIn::knockOutMarks_data() {
    QTest::addColumn<int>("roundCode");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("line");
    // "player", "partner", "partner of an empty entry", "someone else"
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("checkedIn");
    QTest::addColumn<QString>("after");

    QTest::newRow("first round player in") << 6 << 1 << 5 << "player"
                                           << "22" << true << "42";
    QTest::newRow("first round partner in") << 6 << 1 << 9 << "partner"
                                            << "22" << true << "24";
    QTest::newRow("second round on its step") << 3 << 2 << 6 << "player"
                                              << "22" << true << "42";
    QTest::newRow("second round off its step") << 3 << 2 << 7 << "player"
                                               << "22" << true << "22";
    QTest::newRow("third round on its step") << 1 << 3 << 12 << "partner"
                                             << "22" << true << "24";
    QTest::newRow("third round off its step") << 1 << 3 << 10 << "player"
                                              << "22" << true << "22";
    QTest::newRow("fourth round on its step") << 8 << 4 << 56 << "player"
                                              << "22" << true << "42";
    QTest::newRow("fourth round off its step") << 8 << 4 << 12 << "player"
                                               << "22" << true << "22";
    QTest::newRow("semi-final on its step") << 4 << 39 << 48 << "player"
                                            << "22" << true << "42";
    QTest::newRow("semi-final off its step") << 4 << 39 << 40 << "partner"
                                             << "22" << true << "22";
    QTest::newRow("final of the last event") << 2 << 40 << 32 << "partner"
                                             << "22" << true << "24";
    QTest::newRow("final off its step") << 2 << 40 << 16 << "player"
                                        << "22" << true << "22";
    QTest::newRow("player out keeps partner") << 6 << 6 << 0 << "player"
                                              << "44" << false << "24";
    QTest::newRow("partner out keeps player") << 6 << 6 << 63 << "partner"
                                              << "44" << false << "42";
    // Marking sets the state and does not switch it, so a second check-in leaves "42" as it is.
    QTest::newRow("checking in twice") << 1 << 7 << 4 << "player"
                                       << "42" << true << "42";
    // A blank player number makes the whole entry empty, so the partner's mark stays although the
    // partner's number matches.
    QTest::newRow("entry without player skipped") << 6 << 8 << 2 << "partner of an empty entry"
                                                  << "22" << true << "22";
    QTest::newRow("someone else's entry") << 6 << 8 << 3 << "someone else"
                                          << "22" << true << "22";
}

void TestCheckIn::knockOutMarks() {
    QFETCH(int, roundCode);
    QFETCH(int, event);
    QFETCH(int, line);
    QFETCH(QString, who);
    QFETCH(QString, before);
    QFETCH(bool, checkedIn);
    QFETCH(QString, after);
    Table& ev = fx_->session.events();
    // Static, so it goes on counting from row to row. markDraws goes through all draws, and a
    // number used again would also mark the entries of earlier rows. The fillers, 5000 and 6000
    // higher, stay clear of these numbers.
    static int lastNumber = 1000;
    const int number = ++lastNumber;
    // One table row serves all rounds of a line; the round picks the group of fields, through the
    // base added to each field.
    const int row = Rows::koLineRow(event, line);
    const int base = Rows::koGroupBase(roundCode);
    const int state = base + EV::KoEntryState;
    QVariant player = number + 5000;
    QVariant partner = number + 6000;
    if (who == QLatin1String("player"))
        player = number;
    else if (who == QLatin1String("partner"))
        partner = number;
    else if (who == QLatin1String("partner of an empty entry"))
        player = QStringLiteral(""), partner = number;
    ev.set(row, base + EV::KoPlayerNumber, player);
    ev.set(row, base + EV::KoPartnerNumber, partner);
    ev.set(row, state, before);

    CheckIn::markDraws(ev, number, checkedIn);
    QCOMPARE(ev.text(row, state), after);
    QCOMPARE(Cell::text(eventsFileCell(row, state)), after);
}

// Both marks start from the same value, so a change to the wrong one shows. Positions 1 to 8 are
// entries, and a sheet's entries count only if the sheet is flagged as used, by the number 1 or
// the text "1".
void TestCheckIn::roundRobinMarks_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("position"); // 9: the totals row
    QTest::addColumn<bool>("asPartner");
    QTest::addColumn<QVariant>("sheetUsed");
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("checkedIn");
    QTest::addColumn<int>("playerState");
    QTest::addColumn<int>("partnerState");

    QTest::newRow("player in") << 1 << 1 << 1 << false << QVariant(1) << 2 << true << 4 << 2;
    QTest::newRow("partner in, last position")
        << 2 << 3 << 8 << true << QVariant("1") << 2 << true << 2 << 4;
    QTest::newRow("player out") << 5 << 8 << 4 << false << QVariant(1) << 4 << false << 2 << 4;
    QTest::newRow("partner out") << 40 << 8 << 6 << true << QVariant(1) << 4 << false << 4 << 2;
    QTest::newRow("sheet not used") << 4 << 2 << 3 << false << QVariant("") << 2 << true << 2 << 2;
    QTest::newRow("totals row is no entry")
        << 6 << 1 << 9 << false << QVariant(1) << 2 << true << 2 << 2;
}

void TestCheckIn::roundRobinMarks() {
    QFETCH(int, event);
    QFETCH(int, sheet);
    QFETCH(int, position);
    QFETCH(bool, asPartner);
    QFETCH(QVariant, sheetUsed);
    QFETCH(int, before);
    QFETCH(bool, checkedIn);
    QFETCH(int, playerState);
    QFETCH(int, partnerState);
    Table& ev = fx_->session.events();
    // Made from the row's own place, so no two rows share a number: event 5, sheet 8, position 4
    // gives 20584. The other half of the pair gets the next number, 20585, which no row looks for.
    const int number = 20000 + 100 * event + 10 * sheet + position;
    const int row = Rows::rrEntryRow(event, sheet, position);
    ev.set(Rows::rrSheetRow(event, sheet), EV::RrSheetUsed, sheetUsed);
    ev.set(row, asPartner ? EV::RrPartnerNumber : EV::RrPlayerNumber, number);
    ev.set(row, asPartner ? EV::RrPlayerNumber : EV::RrPartnerNumber, number + 1);
    ev.set(row, EV::RrPlayerState, before);
    ev.set(row, EV::RrPartnerState, before);

    CheckIn::markDraws(ev, number, checkedIn);
    QCOMPARE(ev.toInt(row, EV::RrPlayerState), playerState);
    QCOMPARE(ev.toInt(row, EV::RrPartnerState), partnerState);
    QCOMPARE(Cell::toInt(eventsFileCell(row, EV::RrPlayerState)), playerState);
    QCOMPARE(Cell::toInt(eventsFileCell(row, EV::RrPartnerState)), partnerState);
}

// A pair checking in one after the other, then out: each keeps the other's mark.
void TestCheckIn::doublesPairInAndOut() {
    Table& ev = fx_->session.events();
    const int player = 30001, partner = 30002;
    const int base = Rows::koGroupBase(6);
    // The pair stands in a knock-out and a round robin draw of the same event, and each call below
    // must change both.
    const int ko = Rows::koLineRow(12, 3);
    ev.set(ko, base + EV::KoPlayerNumber, player);
    ev.set(ko, base + EV::KoPartnerNumber, partner);
    ev.set(ko, base + EV::KoEntryState, QStringLiteral("22"));
    const int rr = Rows::rrEntryRow(12, 2, 2);
    ev.set(Rows::rrSheetRow(12, 2), EV::RrSheetUsed, 1);
    ev.set(rr, EV::RrPlayerNumber, player);
    ev.set(rr, EV::RrPartnerNumber, partner);
    ev.set(rr, EV::RrPlayerState, 2);
    ev.set(rr, EV::RrPartnerState, 2);

    // Each step starts from the marks the step before left, so their order matters: "22" becomes
    // "24", "44", "42" and then "22" again.
    const struct {
        int number;
        bool in;
        QString ko;
        int rrPlayer;
        int rrPartner;
    } steps[] = {{partner, true, "24", 2, 4},
                 {player, true, "44", 4, 4},
                 {partner, false, "42", 4, 2},
                 {player, false, "22", 2, 2}};
    for (const auto& s : steps) {
        CheckIn::markDraws(ev, s.number, s.in);
        QCOMPARE(ev.text(ko, base + EV::KoEntryState), s.ko);
        QCOMPARE(ev.toInt(rr, EV::RrPlayerState), s.rrPlayer);
        QCOMPARE(ev.toInt(rr, EV::RrPartnerState), s.rrPartner);
    }
}

// One call marks the player's entries in all draws, knock-out and round robin.
void TestCheckIn::everyDrawOfThePlayer() {
    Table& ev = fx_->session.events();
    const int number = 31000;
    struct KoEntry {
        int code, event, line;
        bool partner;
    };
    // The lines must suit their rounds, or markDraws would pass them over: 16 is on the
    // semi-final's step, and 0 is on the step of every round.
    const KoEntry entries[] = {{6, 1, 0, false}, {4, 7, 16, true}, {2, 33, 0, false}};
    for (const KoEntry& e : entries) {
        const int base = Rows::koGroupBase(e.code);
        const int row = Rows::koLineRow(e.event, e.line);
        ev.set(row, base + EV::KoPlayerNumber, e.partner ? 31999 : number);
        ev.set(row, base + EV::KoPartnerNumber, e.partner ? number : 31998);
        ev.set(row, base + EV::KoEntryState, QStringLiteral("22"));
    }
    const int rr = Rows::rrEntryRow(3, 5, 7);
    ev.set(Rows::rrSheetRow(3, 5), EV::RrSheetUsed, 1);
    // The partner number is not set here, so only the player's mark is checked at the end.
    ev.set(rr, EV::RrPlayerNumber, number);
    ev.set(rr, EV::RrPlayerState, 2);

    CheckIn::markDraws(ev, number, true);
    // Reopening makes the checks below read what was saved. The table is fetched again afterwards,
    // because ev was taken from the session before it.
    fx_->reopen();
    const Table& again = fx_->session.events();
    for (const KoEntry& e : entries) {
        const int state = Rows::koGroupBase(e.code) + EV::KoEntryState;
        QCOMPARE(again.text(Rows::koLineRow(e.event, e.line), state),
                 e.partner ? QStringLiteral("24") : QStringLiteral("42"));
    }
    QCOMPARE(again.toInt(rr, EV::RrPlayerState), 4);
}

QTEST_GUILESS_MAIN(TestCheckIn)
#include "tst_checkin.moc"
