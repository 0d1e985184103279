/*
 * Pins the exact wording of the list headings, both the title and the label, so double spaces and
 * line breaks count. Event headings are built from the stored events, so their test defines three
 * in a fixture first; the players and fees headings come from their arguments alone and need no
 * session.
 */
#include "support/TournamentSupport.h"
#include "tournament/reports/ListTitles.h"

#include <QTest>

using namespace TestSupport;

// The title line of each list and the window's label for it.
class TestListTitles : public QObject {
    Q_OBJECT
private slots:
    void eventTitles_data();
    void eventTitles();
    void playersTitles_data();
    void playersTitles();
    void feesTitleNamesTheChoice();
};

void TestListTitles::eventTitles_data() {
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::newRow("singles") << 1 << "Event Number 1 - Boys"
                             << "1  Boys";
    // The note on the dashes is expected for events 2 and 3 but not for event 1. It shows six
    // dashes here, against eight in the players titles.
    QTest::newRow("doubles") << 2
                             << "Event Number 2 - Pairs (The \"------\" Means \"To Be Entered\")"
                             << "2  Pairs";
    // An empty name keeps the separators around it, so the label still ends in two spaces.
    QTest::newRow("no name") << 3 << "Event Number 3 -  (The \"------\" Means \"To Be Entered\")"
                             << "3  ";
}

void TestListTitles::eventTitles() {
    QFETCH(int, event);
    QFETCH(QString, title);
    QFETCH(QString, label);
    TournamentFixture fx;
    defineEvents(fx, {{1, "Boys", 0}, {2, "Pairs", 3}, {3, "", 4}});
    const ListTitles::Heading h = ListTitles::event(fx.session.entryFees(), event);
    QCOMPARE(h.title, title);
    QCOMPARE(h.label, label);
}

void TestListTitles::playersTitles_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::newRow("entered, all") << 0 << 0 << "Players in Events Entered  (Men and Women)"
                                  << "Players in Events Entered\nMen and Women";
    QTest::newRow("singles, women") << 1 << 2 << "Players in Singles  (Women Only)"
                                    << "Players in Singles\nWomen Only";
    QTest::newRow("doubles, men")
        << 2 << 1
        << "Players & Partners in Doubles  (Men Only), \"--------\" means \"To Be Entered\")"
        << "Players and Partners in Doubles\nMen Only";
    // The mixed list names no sex, even though 2 (women) is passed.
    QTest::newRow("mixed, women")
        << 3 << 2 << "Players & Partners in Mixed  (\"--------\" means \"To Be Entered\")"
        << "Players and Partners\nMixed Doubles";
    // With list -1 the title is empty, but the label still reads "None".
    QTest::newRow("nothing chosen") << -1 << 0 << ""
                                    << "None";
}

void TestListTitles::playersTitles() {
    QFETCH(int, list);
    QFETCH(int, sex);
    QFETCH(QString, title);
    QFETCH(QString, label);
    // The rows hold the sex as a number: 0 for both, 1 for men, 2 for women.
    const ListTitles::Heading h = ListTitles::players(list, static_cast<SexChoice>(sex));
    QCOMPARE(h.title, title);
    QCOMPARE(h.label, label);
}

void TestListTitles::feesTitleNamesTheChoice() {
    QCOMPARE(ListTitles::fees(true).title, QStringLiteral("Players Fees  (All Balances)"));
    QCOMPARE(ListTitles::fees(false).title, QStringLiteral("Players Fees  (Monies Still Owed)"));
    // The label puts the choice on a second line, where the title has it in brackets.
    QCOMPARE(ListTitles::fees(false).label, QStringLiteral("Players Fees\nMonies Still Owed"));
}

QTEST_GUILESS_MAIN(TestListTitles)
#include "tst_listtitles.moc"
