/*
 * Checks the marks that tell players of one name apart, first as a plain rule over lists written
 * in the test, then over the players stored in a tournament. The data-driven test parses each list
 * into persons and hands them to Namesakes::marks; the record test builds a Person from the cells
 * visitRows delivers. The last test joins the two: it takes the rule's result over the loaded
 * players as its reference and compares NamesakeMarks with it by player number, with the table
 * cleared and with it loaded. The tests that need a database build their own fixture, so none
 * depends on another.
 */
#include "support/TournamentSupport.h"
#include "tournament/players/NamesakeMarks.h"
#include "tournament/players/Namesakes.h"
#include "tournament/store/Fields.h"

#include <QHash>
#include <QTest>
#include <optional>

using namespace TestSupport;
using Namesakes::Person;

// What tells listed players of the same name apart: their club, or their
// number where the club does not.
class TestNamesakes : public QObject {
    Q_OBJECT
private slots:
    void marks_data();
    void marks();
    void personOfARecord();
    void marksOfEveryPlayerWhateverIsRead();
};

namespace {
// A list written as one text: "surname given club number" per person,
// persons separated by ";", "-" for an empty club.
std::vector<Person> listOf(const QString& text) {
    // The parts are read by index without a size check, so a person needs all four, parted by
    // single blanks. "Cole Cat - 9" gives an empty club and number 9; a doubled blank would add an
    // empty part and shift the rest.
    std::vector<Person> out;
    for (const QString& p : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = p.trimmed().split(QLatin1Char(' '));
        // Just the single "-" becomes an empty club. The longer "--------" passes through as text,
        // so the rule itself has to treat it as no club.
        out.push_back({f[0], f[1], f[2] == QLatin1String("-") ? QString() : f[2], f[3].toInt()});
    }
    return out;
}
} // namespace

// Marks are expected one per person in list order, with "" for a person who needs none.
void TestNamesakes::marks_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("no namesakes") << "Able Ann Riverside 1; Bond Bob Riverside 2"
                                  << QStringList{"", ""};
    QTest::newRow("different clubs") << "Bond Bob Riverside 4; Bond Bob Hilltop 7; Cole Cat - 9"
                                     << QStringList{"(Riverside)", "(Hilltop)", ""};
    QTest::newRow("the same club")
        << "Bond Bob Riverside 4; Bond Bob Riverside 7" << QStringList{"(No. 4)", "(No. 7)"};
    // The first club is an empty string and the second the eight dashes; both count as no club, so
    // numbers 4 and 7 have to serve.
    QTest::newRow("no club at all")
        << "Bond Bob - 4; Bond Bob -------- 7" << QStringList{"(No. 4)", "(No. 7)"};
    QTest::newRow("one with a club")
        << "Bond Bob Riverside 4; Bond Bob -------- 7" << QStringList{"(Riverside)", "(No. 7)"};
    // The choice is made per person, not per name: 4 and 7 share Riverside and fall back to
    // numbers, while Hilltop alone is enough for 8.
    QTest::newRow("three, two of one club")
        << "Bond Bob Riverside 4; Bond Bob Riverside 7; Bond Bob Hilltop 8"
        << QStringList{"(No. 4)", "(No. 7)", "(Hilltop)"};
    QTest::newRow("case does not tell names apart")
        << "Bond Bob Riverside 4; BOND bob Hilltop 7" << QStringList{"(Riverside)", "(Hilltop)"};
    QTest::newRow("case does not tell letters beyond ASCII apart")
        << QStringLiteral("Ørsted Åsa Riverside 4; ØRSTED åSA Hilltop 7")
        << QStringList{"(Riverside)", "(Hilltop)"};
    // Ignoring case must not go as far as dropping accents: "Bönd" and "Bond" are two names.
    QTest::newRow("a letter beyond ASCII tells names apart")
        << QStringLiteral("Bond Bob Riverside 4; Bönd Bob Hilltop 7") << QStringList{"", ""};
    QTest::newRow("same surname, other given name")
        << "Bond Bob Riverside 4; Bond Bea Riverside 7" << QStringList{"", ""};
}

void TestNamesakes::marks() {
    QFETCH(QString, list);
    QFETCH(QStringList, marks);
    const std::vector<QString> got = Namesakes::marks(listOf(list));
    QCOMPARE(QStringList(got.begin(), got.end()), marks);
}

void TestNamesakes::personOfARecord() {
    TournamentFixture fx;
    const std::vector<int> n =
        addPlayers(fx.session, {{QStringLiteral("Young"),
                                 QString(),
                                 QStringLiteral("Y"),
                                 0,
                                 0,
                                 {{PD::ClubBelongsTo, QStringLiteral("Riverside")}}}});
    std::optional<Person> p;
    // Cells are addressed by their place in PersonFields, not by PD field number. Place 4 holds
    // the player number, so reordering that list breaks this match.
    fx.session.players().visitRows(Namesakes::PersonFields, [&](const Table::RowCells& cells) {
        if (cells.toInt(4) == n[0])
            p = Namesakes::personOf(cells);
    });
    // p stays empty when no visited row had the number, so this check has to precede the reads
    // through p.
    QVERIFY(p);
    QCOMPARE(p->surname, QStringLiteral("Young"));
    QCOMPARE(p->given, QStringLiteral("Y")); // the initial stands for a missing given name
    QCOMPARE(p->club, QStringLiteral("Riverside"));
    QCOMPARE(p->number, n[0]);
    // An empty mark leaves the name as it is, without a trailing blank.
    QCOMPARE(Namesakes::withMark(QStringLiteral("Y"), QString()), QStringLiteral("Y"));
    QCOMPARE(Namesakes::withMark(QStringLiteral("Y"), QStringLiteral("(No. 3)")),
             QStringLiteral("Y (No. 3)"));
}

// The tournament's marks are the rule's over every player, whether the
// players are read (from memory) or not yet (from the file, as before the
// start-up's whole reading): names told alike by case, blanks, letters beyond
// ASCII or an initial for the given name, and namesakes far down the list.
void TestNamesakes::marksOfEveryPlayerWhateverIsRead() {
    TournamentFixture fx;
    const QString none = QStringLiteral("--------");
    std::vector<PlayerSpec> list = {
        {"Smith", "Ann", "", 0, 0, {{PD::ClubBelongsTo, QStringLiteral("Riverside")}}},
        {"smith", "ANN", "", 1, 0, {{PD::ClubBelongsTo, QStringLiteral("Seaview")}}},
        {" Smith ", "Ann\t", "", 1, 0, {{PD::ClubBelongsTo, none}}},
        {QStringLiteral("\u00c9mile"), "Zola", "", 0, 0, {}},
        {QStringLiteral("\u00e9MILE"), "zola", "", 0, 0, {}},
        {QStringLiteral("\u00d8rsted"), QStringLiteral("\u00c5sa"), "", 1, 0, {}},
        {"Ng", "", "T", 0, 0, {{PD::ClubBelongsTo, QStringLiteral("Hilltop")}}},
        {"NG", "t", "", 0, 0, {{PD::ClubBelongsTo, QStringLiteral("Hilltop")}}},
        {"Bond", "Bob", "", 0, 0, {}},
        {"Bond", "Bea", "", 1, 0, {}}};
    // Gives Filler00 to Filler79, all different surnames, so none of them should be marked.
    for (int i = 0; i < 80; ++i)
        list.push_back({QStringLiteral("Filler%1").arg(i, 2, 10, QLatin1Char('0')), "Al"});
    // Last in name order, far beyond the first players read.
    list.push_back({"Zed", "Al", "", 0, 0, {{PD::ClubBelongsTo, QStringLiteral("Riverside")}}});
    list.push_back({"ZED", "al", "", 0, 0, {{PD::ClubBelongsTo, QStringLiteral("Riverside")}}});
    // The numbers come back in the order of the list, so numbers[0] is the first Smith and
    // numbers.back() the second Zed.
    const std::vector<int> numbers = addPlayers(fx.session, list);
    // The rule over every player, as read whole.
    std::vector<Person> people;
    fx.session.players().load();
    fx.session.players().visitRows(Namesakes::PersonFields, [&](const Table::RowCells& cells) {
        people.push_back(Namesakes::personOf(cells));
    });
    QCOMPARE(people.size(), list.size());
    const std::vector<QString> expected = Namesakes::marks(people);
    // Keyed by number because the order in which rows are visited need not be the order of the
    // list.
    QHash<int, QString> markOf;
    for (size_t i = 0; i < people.size(); ++i)
        markOf.insert(people[i].number, expected[i]);
    // Values stated by hand keep the reference honest, since a rule that marked nobody would
    // otherwise agree with itself. Index 2 is the Smith whose club is dashes, and index 8 is Bob
    // Bond, whose surname is shared but not his given name.
    QCOMPARE(markOf.value(numbers[0]), QStringLiteral("(Riverside)"));
    QCOMPARE(markOf.value(numbers[2]), QStringLiteral("(No. %1)").arg(numbers[2]));
    QCOMPARE(markOf.value(numbers[3]), QStringLiteral("(No. %1)").arg(numbers[3]));
    QCOMPARE(markOf.value(numbers[6]), QStringLiteral("(No. %1)").arg(numbers[6]));
    QCOMPARE(markOf.value(numbers[8]), QString());
    QCOMPARE(markOf.value(numbers.back()), QStringLiteral("(No. %1)").arg(numbers.back()));

    // Each round reopens first: that leaves the players loaded, and clear() then produces the
    // state in which they are not.
    for (const bool whole : {false, true}) {
        fx.reopen();
        if (!whole)
            fx.session.players().clear();
        QCOMPARE(fx.session.players().isLoaded(), whole);
        const NamesakeMarks marks(fx.session.players());
        for (int n : numbers)
            QCOMPARE(marks.markOf(n), markOf.value(n));
        // Worked out without reading the players in.
        QCOMPARE(fx.session.players().isLoaded(), whole);
    }
}

QTEST_GUILESS_MAIN(TestNamesakes)
#include "tst_namesakes.moc"
