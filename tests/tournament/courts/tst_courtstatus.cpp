/*
 * Checks the texts a court box shows for one row of the entry fees table, and the label colours,
 * tab names and bar width read from the same table. The tests store raw cells through ef(), call
 * CourtStatus or CourtsSettings on that table and compare what comes back. The settings tests also
 * look at the stored cells afterwards, because reading an empty setting writes its default back.
 * Each test gets its own tournament from init, so cells set by one cannot reach the next.
 */
#include "support/TournamentSupport.h"
#include "tournament/courts/CourtStatus.h"
#include "tournament/courts/CourtsSettings.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

// What a court box shows of its court's row, and the settings of the courts
// window that a load fills in.
class TestCourtStatus : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each test function, and around each data row of a
    // data-driven one.
    void init();
    void cleanup();

    void textsOfACourt_data();
    void textsOfACourt();
    void eventNamesForTheTips();
    void onCourtLineAsStored();
    void labelColours_data();
    void labelColours();
    void tabNamesAndBarWidthOfANewDatabase();

private:
    // Usable only between init and cleanup, as fx_ is null outside them.
    Table& ef() { return fx_->session.entryFees(); }
    std::unique_ptr<TournamentFixture> fx_;
};

void TestCourtStatus::init() {
    fx_ = std::make_unique<TournamentFixture>();
    defineEvents(fx_->session, {{3, "Mens Open Singles"}, {5, "Mixed Doubles B", 4}});
    // Event 40 is named by writing straight to row 40, which is where the name lookup finds it.
    ef().set(40, EF::EventName, QStringLiteral("Veterans Doubles"));
}

void TestCourtStatus::cleanup() {
    fx_.reset();
}

void TestCourtStatus::textsOfACourt_data() {
    // The stored fields of the row: court, event on court, minutes, start,
    // the four on-court sides, event next, the four next sides.
    QTest::addColumn<QStringList>("row");
    // Five texts in the order court, event on court, its players, event next, its players. The
    // tips leave out the court, so there are four of them.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("tips");
    const QString none;
    // The court number loses its leading zeros, so "004" shows as 4.
    QTest::newRow("free court") << QStringList{"004", "", "", "", "", "", "",
                                               "",    "", "", "", "", ""}
                                << QStringList{"Court    4", "No Event (ON)", "", "No Event (NEXT)",
                                               ""}
                                << QStringList{"", "", "", ""};
    // In the players' tip a missing partner keeps its separators: "Ames", two spaces, no partner,
    // then "  V  " gives four spaces before the V.
    QTest::newRow("singles on court, nothing next")
        << QStringList{"012", "3", "12", "10:05:00 AM", "Ames", "", "Bell", "", "", "", "", "", ""}
        << QStringList{"Court    12", "Event 3 ON 12 Min", "Ames\nBell", "No Event (NEXT)", ""}
        << QStringList{"Mens Open Singles", "Ames    V  Bell   Started 10:05:00 AM", "", ""};
    // Zero minutes is a value and shows as "0 Min", unlike an empty cell, which leaves a gap.
    QTest::newRow("doubles on court and next")
        << QStringList{"100", "5", "0",    "11:00:00 AM", "Ames", "Ayr", "Bell",
                       "Bow", "5", "Cole", "Cox",         "Dunn", "Day"}
        << QStringList{"Court    100", "Event 5 ON 0 Min", "Ames\nAyr\nBell\nBow",
                       "Event No 5 (NEXT)", "Cole\nCox\nDunn\nDay"}
        << QStringList{"Mixed Doubles B", "Ames  Ayr  V  Bell  Bow Started 11:00:00 AM",
                       "Mixed Doubles B", "Cole  Cox  V  Dunn  Day"};
    QTest::newRow("next only, on a free court")
        << QStringList{"007", "", "", "", "", "", "", "", "40", "Eyre", "", "Fox", ""}
        << QStringList{"Court    7", "No Event (ON)", "", "Event No 40 (NEXT)", "Eyre\nFox"}
        << QStringList{"", "", "Veterans Doubles", "Eyre    V  Fox  "};
    // The first side decides whether players show at all: with it empty, the stored "Ayr" and
    // "Bell" appear neither in the box nor in the tip.
    QTest::newRow("a partner without a first side shows no players")
        << QStringList{"002", "3", "", "", "", "Ayr", "Bell", "", "", "", "", "", ""}
        << QStringList{"Court    2", "Event 3 ON  Min", "", "No Event (NEXT)", ""}
        << QStringList{"Mens Open Singles", "", "", ""};
    // The number still shows when the event has no name, and only its tip is empty. The missing
    // start time leaves "Started " with its trailing space.
    QTest::newRow("an event no row holds")
        << QStringList{"009", "77", "4", "", "Ames", "", "", "", "", "", "", "", ""}
        << QStringList{"Court    9", "Event 77 ON 4 Min", "Ames", "No Event (NEXT)", ""}
        << QStringList{"", "Ames    V     Started ", "", ""};
}

void TestCourtStatus::textsOfACourt() {
    QFETCH(QStringList, row);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, tips);
    // Row 60 is none of the event numbers in the data (3, 5, 40, 77), so the court's cells stay
    // apart from the events' names.
    const int r = 60;
    // Same order as the values of a data row. The loop below runs over the data row's length, so a
    // data row may hold at most these 13 values.
    const int fields[] = {EF::CourtNumber,      EF::OnCourtEvent,      EF::OnCourtMinutes,
                          EF::OnCourtStartTime, EF::OnCourtLine1,      EF::OnCourtPartner1,
                          EF::OnCourtLine2,     EF::OnCourtPartner2,   EF::NextCourtEvent,
                          EF::NextCourtLine1,   EF::NextCourtPartner1, EF::NextCourtLine2,
                          EF::NextCourtPartner2};
    // Empty texts are stored as null values, so the cells count as never filled.
    for (int i = 0; i < row.size(); ++i)
        ef().set(r, fields[i], row[i].isEmpty() ? QVariant() : QVariant(row[i]));
    const CourtStatus s = CourtStatus::ofRow(ef(), r);
    QCOMPARE(QStringList({s.court, s.onCourt, s.onPlayers, s.next, s.nextPlayers}), shown);
    QCOMPARE(QStringList({s.onCourtTip, s.onPlayersTip, s.nextTip, s.nextPlayersTip}), tips);
}

// The event number may come as a number or as text, and a number without a name gives an empty
// string, not an error.
void TestCourtStatus::eventNamesForTheTips() {
    QCOMPARE(CourtStatus::eventName(ef(), QVariant(40)), QStringLiteral("Veterans Doubles"));
    QCOMPARE(CourtStatus::eventName(ef(), QVariant(QStringLiteral("3"))),
             QStringLiteral("Mens Open Singles"));
    QCOMPARE(CourtStatus::eventName(ef(), QVariant(41)), QString());
}

// The line is built from the cells alone, so event 8 needs no name. Cleared minutes leave two
// spaces before "Min".
void TestCourtStatus::onCourtLineAsStored() {
    ef().set(70, EF::OnCourtEvent, QStringLiteral("8"));
    ef().set(70, EF::OnCourtMinutes, 7);
    QCOMPARE(CourtStatus::onCourtLine(ef(), 70), QStringLiteral("Event 8 ON 7 Min"));
    ef().set(70, EF::OnCourtMinutes, QVariant());
    QCOMPARE(CourtStatus::onCourtLine(ef(), 70), QStringLiteral("Event 8 ON  Min"));
}

void TestCourtStatus::labelColours_data() {
    // The fore and back colour stored in rows 0 to 2 before (-1: empty), and
    // the colours in use after.
    QTest::addColumn<QList<qint64>>("stored");
    QTest::addColumn<QList<qint64>>("used");
    // No colour is negative, so -1 can mark an empty cell. The values are 64 bits wide because
    // 0x80000001 does not fit a signed 32-bit integer.
    const qint64 e = -1;
    QTest::newRow("a new database: the design colours")
        << QList<qint64>{e, e, e, e, e, e}
        << QList<qint64>{0x80000001, 0xFFFFFF, 0x80000001, 0xFFFFFF, 0xFF0000, 0xFFFFFF};
    // Full pairs are kept as stored, even where one colour differs from the design, as in row 2.
    QTest::newRow("red text for the next matches")
        << QList<qint64>{0x80000001, 0xFFFFFF, 0x80000001, 0xFFFFFF, 0xFF, 0xFFFFFF}
        << QList<qint64>{0x80000001, 0xFFFFFF, 0x80000001, 0xFFFFFF, 0xFF, 0xFFFFFF};
    // Row 1 has a fore colour but no back colour, so its 0x123456 is dropped and both design
    // colours are used. The 0x000000 in row 0 is a stored colour, not an empty cell.
    QTest::newRow("one colour of a row: the row's design colours")
        << QList<qint64>{0x00FF00, 0x000000, 0x123456, e, 0x0000FF, 0x808080}
        << QList<qint64>{0x00FF00, 0x000000, 0x80000001, 0xFFFFFF, 0x0000FF, 0x808080};
}

void TestCourtStatus::labelColours() {
    QFETCH(QList<qint64>, stored);
    QFETCH(QList<qint64>, used);
    // Row k has its fore colour at 2k and its back colour at 2k + 1, so row 2 uses entries 4 and
    // 5.
    for (int k = 0; k < 3; ++k) {
        const qint64 fore = stored[2 * k], back = stored[2 * k + 1];
        ef().set(k, EF::LabelForeColor, fore < 0 ? QVariant() : QVariant(fore));
        ef().set(k, EF::LabelBackColor, back < 0 ? QVariant() : QVariant(back));
    }
    // This call also writes the design colours into incomplete rows, so it must come before the
    // file is read below.
    const CourtsSettings::AllLabelColours c = CourtsSettings::labelColours(ef());
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(c[size_t(k)].fore, used[2 * k]);
        QCOMPARE(c[size_t(k)].back, used[2 * k + 1]);
        // What is used is what the file holds.
        QCOMPARE(qint64(fileCell(fx_->dbPath(), "EntryFees", "RowPos", k, "Field50").toDouble()),
                 used[2 * k]);
        QCOMPARE(qint64(fileCell(fx_->dbPath(), "EntryFees", "RowPos", k, "Field51").toDouble()),
                 used[2 * k + 1]);
    }
}

// Empties the cells first, so that the defaults must come from the load and not from what the
// fixture stored.
void TestCourtStatus::tabNamesAndBarWidthOfANewDatabase() {
    for (int t = 0; t < 5; ++t)
        ef().set(t, EF::CourtTabName, QVariant());
    ef().set(2, EF::CourtTabName, QStringLiteral("Blank"));
    ef().set(Rows::Settings, EF::SplitterBarWidth, QVariant());
    const auto names = CourtsSettings::tabNames(ef());
    QCOMPARE(names[0], QStringLiteral("Not Set"));
    QCOMPARE(names[2], QStringLiteral("Blank"));
    // The load stored the default name too, here seen in a tab other than the one checked above.
    QCOMPARE(ef().text(4, EF::CourtTabName), QStringLiteral("Not Set"));
    QCOMPARE(CourtsSettings::barWidth(ef()), 5);
    // Holds only after the barWidth call above, which fills the empty cell with 5.
    QCOMPARE(ef().toInt(Rows::Settings, EF::SplitterBarWidth), 5);
    CourtsSettings::storeBarWidth(ef(), 12);
    QCOMPARE(CourtsSettings::barWidth(ef()), 12);
}

// The include after this line brings in the meta-object code for Q_OBJECT, needed here because the
// class is declared in a source file.
QTEST_MAIN(TestCourtStatus)
#include "tst_courtstatus.moc"
