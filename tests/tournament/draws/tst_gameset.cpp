#include "support/TournamentSupport.h"
#include "tournament/draws/GameSet.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"

#include <QTest>

using namespace TestSupport;

// Games of a set by match format, a sheet's own number, and what typing into
// and leaving a games box do.
class TestGameSet : public QObject {
    Q_OBJECT
private slots:
    void defaultsAndCaptions_data();
    void defaultsAndCaptions();
    void storedNumbers_data();
    void storedNumbers();
    void typing_data();
    void typing();
    void leaving_data();
    void leaving();
    void storedInTheDraw();
};

void TestGameSet::defaultsAndCaptions_data() {
    QTest::addColumn<QVariant>("format");
    QTest::addColumn<int>("games"); // 0: none
    QTest::addColumn<QString>("koCaption");
    QTest::addColumn<QString>("rrCaption");
    QTest::newRow("6 game") << QVariant(0) << 6 << "Game Set"
                            << "Game Set";
    QTest::newRow("8 game") << QVariant(1) << 8 << "Game Set"
                            << "Game Set";
    QTest::newRow("10 game") << QVariant(2) << 10 << "Game Set"
                             << "Game Set";
    QTest::newRow("best of 3") << QVariant(3) << 6 << "Game Sets,\nBest of 3 Sets"
                               << "Game Sets, Best of 3 Sets";
    QTest::newRow("best of 5") << QVariant(QStringLiteral("4")) << 6 << "Game Sets,\nBest of 5 Sets"
                               << "Game Sets, Best of 5 Sets";
    QTest::newRow("6 best of games") << QVariant(5) << 6 << "Best of Games Set"
                                     << "Best of Games Set";
    QTest::newRow("7 best of games") << QVariant(6) << 7 << "Best of Games Set"
                                     << "Best of Games Set";
    QTest::newRow("8 best of games") << QVariant(7) << 8 << "Best of Games Set"
                                     << "Best of Games Set";
    QTest::newRow("9 best of games") << QVariant(8) << 9 << "Best of Games Set"
                                     << "Best of Games Set";
    QTest::newRow("10 best of games") << QVariant(9) << 10 << "Best of Games Set"
                                      << "Best of Games Set";
    QTest::newRow("beyond the list") << QVariant(10) << 0 << "Game Set"
                                     << "Game Set";
    QTest::newRow("negative") << QVariant(-1) << 0 << "Game Set"
                              << "Game Set";
    QTest::newRow("empty") << QVariant(QString()) << 0 << "Game Set"
                           << "Game Set";
    QTest::newRow("a fraction") << QVariant(2.5) << 0 << "Game Set"
                                << "Game Set";
}

void TestGameSet::defaultsAndCaptions() {
    QFETCH(QVariant, format);
    QFETCH(int, games);
    QFETCH(QString, koCaption);
    QFETCH(QString, rrCaption);
    QCOMPARE(GameSet::defaultGames(format).value_or(0), games);
    QCOMPARE(GameSet::koCaption(format), koCaption);
    QCOMPARE(GameSet::rrCaption(format), rrCaption);
    QCOMPARE(GameSet::gamesOf(QVariant(0), format).value_or(0), games);
}

void TestGameSet::storedNumbers_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("own"); // 0: the default applies
    QTest::addColumn<int>("games");
    QTest::newRow("0") << QVariant(0) << 0 << 8;
    QTest::newRow("empty") << QVariant(QString()) << 0 << 8;
    QTest::newRow("null") << QVariant() << 0 << 8;
    QTest::newRow("1") << QVariant(1) << 1 << 1;
    QTest::newRow("12") << QVariant(12) << 12 << 12;
    QTest::newRow("12 as text") << QVariant(QStringLiteral("12")) << 12 << 12;
    QTest::newRow("20") << QVariant(20) << 20 << 20;
    QTest::newRow("21") << QVariant(21) << 0 << 8;
    QTest::newRow("negative") << QVariant(-2) << 0 << 8;
    QTest::newRow("no number") << QVariant(QStringLiteral("x")) << 0 << 8;
}

void TestGameSet::storedNumbers() {
    QFETCH(QVariant, stored);
    QFETCH(int, own);
    QFETCH(int, games);
    QCOMPARE(GameSet::storedGames(stored).value_or(0), own);
    QCOMPARE(GameSet::gamesOf(stored, QVariant(1)).value_or(0), games);
}

void TestGameSet::typing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("box");  // "=" : as typed
    QTest::addColumn<int>("tieBreak"); // -1: unchanged
    // The format's default here is 6.
    QTest::newRow("1") << "1" << false << 1 << "=" << 0;
    QTest::newRow("12") << "12" << false << 12 << "=" << 11;
    QTest::newRow("20") << "20" << false << 20 << "=" << 19;
    QTest::newRow("0 shows the default") << "0" << false << 0 << "6" << 5;
    QTest::newRow("the default typed is stored") << "6" << false << 6 << "=" << 5;
    QTest::newRow("nothing") << "" << false << 0 << "=" << -1;
    // Refused: nothing stored here; the box brings back what was stored.
    QTest::newRow("letters") << "abc" << true << 0 << "=" << -1;
    QTest::newRow("a lone minus") << "-" << true << 0 << "=" << -1;
    QTest::newRow("an exponent is no number") << "1e1" << true << 0 << "=" << -1;
    QTest::newRow("a blank") << " " << true << 0 << "=" << -1;
    QTest::newRow("21") << "21" << true << 0 << "=" << -1;
    QTest::newRow("negative") << "-3" << true << 0 << "=" << -1;
    QTest::newRow("beyond 16 bits") << "99999" << true << 0 << "=" << -1;
    QTest::newRow("7.5 rounds to even") << "7.5" << false << 8 << "=" << 7;
    QTest::newRow("2.5 rounds to even") << "2.5" << false << 2 << "=" << 1;
    QTest::newRow("6.5 rounds to even") << "6.5" << false << 6 << "=" << 5;
    QTest::newRow("0.4 rounds to 0") << "0.4" << false << 0 << "6" << 5;
    QTest::newRow("blanks around") << " 9 " << false << 9 << "=" << 8;
}

void TestGameSet::typing() {
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(int, stored);
    QFETCH(QString, box);
    QFETCH(int, tieBreak);
    const GameSet::Typed t = GameSet::typed(text, 6);
    QCOMPARE(t.refused, refused);
    QCOMPARE(t.stored, stored);
    QCOMPARE(t.boxText.has_value(), box != QStringLiteral("="));
    if (t.boxText)
        QCOMPARE(*t.boxText, box);
    QCOMPARE(t.tieBreak.value_or(-1), tieBreak);
}

void TestGameSet::leaving_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changes");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("letters") << "abc" << true;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("20") << "20" << false;
    QTest::newRow("7.5") << "7.5" << false;
}

void TestGameSet::leaving() {
    QFETCH(QString, text);
    QFETCH(bool, changes);
    const auto shown = GameSet::leaving(text, 8);
    QCOMPARE(shown.has_value(), changes);
    if (shown) {
        QCOMPARE(shown->boxText, QStringLiteral("8"));
        QCOMPARE(shown->tieBreak, 7);
    }
    // Without a known default the box stays as it is.
    QVERIFY(!GameSet::leaving(text, std::nullopt));
}

void TestGameSet::storedInTheDraw() {
    TournamentFixture fx;
    Table& events = fx.session.events();
    GameSet::store(events, 3, 0, 12);
    GameSet::store(events, 2, 3, 7);
    GameSet::store(events, 2, 4, 0);
    auto fileValue = [&](int row, int field) {
        return fileCell(fx.dbPath(), QStringLiteral("Events"), QStringLiteral("RowPos"), row,
                        QStringLiteral("Field%1").arg(field))
            .toInt();
    };
    QCOMPARE(fileValue(Rows::koBlockRow(3), EV::KoGameSet), 12);
    QCOMPARE(fileValue(Rows::rrSheetRow(2, 3), EV::RrSheetGameSet), 7);
    QCOMPARE(fileValue(Rows::rrSheetRow(2, 4), EV::RrSheetGameSet), 0);
    QCOMPARE(events.toInt(Rows::rrSheetRow(2, 3), EV::RrSheetGameSet), 7);
    QCOMPARE(GameSet::stored(events, 3, 0), QVariant(12));
    QCOMPARE(GameSet::stored(events, 2, 3).toInt(), 7);
    // A write that fails throws for the caller's action to undo.
    QVERIFY_THROWS_EXCEPTION(DbError, GameSet::store(events, 46, 0, 1));
}

QTEST_GUILESS_MAIN(TestGameSet)
#include "tst_gameset.moc"
