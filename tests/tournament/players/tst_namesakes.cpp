#include "support/TournamentSupport.h"
#include "tournament/players/Namesakes.h"
#include "tournament/store/Fields.h"

#include <QTest>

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
};

namespace {
// A list written as one text: "surname given club number" per person,
// persons separated by ";", "-" for an empty club.
std::vector<Person> listOf(const QString& text) {
    std::vector<Person> out;
    for (const QString& p : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = p.trimmed().split(QLatin1Char(' '));
        out.push_back({f[0], f[1], f[2] == QLatin1String("-") ? QString() : f[2], f[3].toInt()});
    }
    return out;
}
} // namespace

void TestNamesakes::marks_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("no namesakes") << "Able Ann Riverside 1; Bond Bob Riverside 2"
                                  << QStringList{"", ""};
    QTest::newRow("different clubs") << "Bond Bob Riverside 4; Bond Bob Hilltop 7; Cole Cat - 9"
                                     << QStringList{"(Riverside)", "(Hilltop)", ""};
    QTest::newRow("the same club")
        << "Bond Bob Riverside 4; Bond Bob Riverside 7" << QStringList{"(No. 4)", "(No. 7)"};
    QTest::newRow("no club at all")
        << "Bond Bob - 4; Bond Bob -------- 7" << QStringList{"(No. 4)", "(No. 7)"};
    QTest::newRow("one with a club")
        << "Bond Bob Riverside 4; Bond Bob -------- 7" << QStringList{"(Riverside)", "(No. 7)"};
    QTest::newRow("three, two of one club")
        << "Bond Bob Riverside 4; Bond Bob Riverside 7; Bond Bob Hilltop 8"
        << QStringList{"(No. 4)", "(No. 7)", "(Hilltop)"};
    QTest::newRow("case does not tell names apart")
        << "Bond Bob Riverside 4; BOND bob Hilltop 7" << QStringList{"(Riverside)", "(Hilltop)"};
    QTest::newRow("case does not tell letters beyond ASCII apart")
        << QStringLiteral("Ørsted Åsa Riverside 4; ØRSTED åSA Hilltop 7")
        << QStringList{"(Riverside)", "(Hilltop)"};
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
    const Person p = Namesakes::personOf(fx.session.players(), rowOfPlayer(fx.session, n[0]));
    QCOMPARE(p.surname, QStringLiteral("Young"));
    QCOMPARE(p.given, QStringLiteral("Y")); // the initial stands for a missing given name
    QCOMPARE(p.club, QStringLiteral("Riverside"));
    QCOMPARE(p.number, n[0]);
    QCOMPARE(Namesakes::withMark(QStringLiteral("Y"), QString()), QStringLiteral("Y"));
    QCOMPARE(Namesakes::withMark(QStringLiteral("Y"), QStringLiteral("(No. 3)")),
             QStringLiteral("Y (No. 3)"));
}

QTEST_GUILESS_MAIN(TestNamesakes)
#include "tst_namesakes.moc"
