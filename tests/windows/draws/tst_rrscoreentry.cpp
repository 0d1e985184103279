#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/DrawFixtures.h"
#include "support/RrRefusals.h"
#include "support/TestSupport.h"
#include "tournament/draws/RrScores.h"
#include "tournament/draws/StatusColours.h"
#include "tournament/store/Fields.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/WidgetColours.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawSetupPanel.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinScoreEntry.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/draws/SheetButtons.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>

using namespace TestSupport;
using namespace DrawFixtures;

// Typing a round-robin match's two scores on a draws window shown in the
// program's frame, as a director does it: the second score ends the entry,
// so the next match's box opens; every score refused by the match format
// says why in a box shown once the typing ends, and leaves the cells, the
// totals and the file as they were.
class TestRrScoreEntry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void theSecondScoreEndsTheEntry_data();
    void theSecondScoreEndsTheEntry();
    void enterTakesTheKeyboardOnToTheMatchsOtherCell_data();
    void enterTakesTheKeyboardOnToTheMatchsOtherCell();
    void aRefusedScoreIsToldAndKeepsWhatWasStored_data();
    void aRefusedScoreIsToldAndKeepsWhatWasStored();
    void typingWhereNoScoreGoesIsTold_data();
    void typingWhereNoScoreGoesIsTold();
    void tabStopsOnlyWhereAScoreGoes_data();
    void tabStopsOnlyWhereAScoreGoes();
    void typingOverAStoredScoreReplacesIt_data();
    void typingOverAStoredScoreReplacesIt();
    void twoDigitsTypedOnArrivalStayTogether_data();
    void twoDigitsTypedOnArrivalStayTogether();
    void aResultIsTypedAlongTheRowByKeys_data();
    void aResultIsTypedAlongTheRowByKeys();
    void aHalfScoreKeepsTheDirectorOnItsSheet_data();
    void aHalfScoreKeepsTheDirectorOnItsSheet();
    void theOtherScoreIsTypedWhereTheRefusalLeavesTheKeyboard_data();
    void theOtherScoreIsTypedWhereTheRefusalLeavesTheKeyboard();
    void aHalfScoreGoesWithTheWindow();

private:
    App& app() { return *fx_->app; }
    Table& events() { return app().session.events(); }
    RoundRobinSheetPanel* sheet() { return w_->drawArea->sheet(1); }
    QLineEdit* cell(int p, int c) { return sheet()->grid->scoreCell(p, c); }
    RoundRobinScoreEntry* entry() { return w_->scoreEntry; }
    QString stored(int p, int field) {
        return events().text(Rows::rrEntryRow(w_->shownEvent(), 1, p), field);
    }
    // Event `format + 1` shown, its sheet holding these scores of "3 v 4"
    // and nothing else, its games in a set `gameSet` ("" the format's).
    void showScores(int format, const QString& a, const QString& b,
                    const QString& gameSet = QString());
    // What the sheet shows of "3 v 4": its two cells, the two totals and the
    // two count-backs.
    QStringList shown();
    QStringList titles() { return fx_->dialogs.titles(); }
    // What a person sees holding the keyboard: "p,c" for a score cell,
    // "header k" and "count back k" for the grid's captions, else the
    // control's text.
    QString described(QWidget* w);
    // The cells of games of the sheet that show its light grey.
    int greyCells();
    // Presses the key on the control that has the keyboard until the
    // keyboard is on `there`; false when it does not get there.
    static bool keyUntil(Qt::Key key, QWidget* there);

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<WindowStack> stack_;
    DrawsWindow* w_ = nullptr;
};

namespace {
constexpr qint64 Grey = 0xE0E0E0;
// The cell of position 3's games against position 4, and its mirror.
constexpr RrScores::ScoreCell A{3, 5};
constexpr RrScores::ScoreCell B{4, 4};
} // namespace

// Ten women's round-robin events, one for each round format (event f + 1 is
// played to format f), each one sheet of four entries, players 1 to 4
// checked in; the draws window in the program's frame, in front.
void TestRrScoreEntry::initTestCase() {
    fx_ = std::make_unique<Fixture>();
    std::vector<PlayerSpec> women;
    for (int n = 1; n <= 4; ++n)
        women.push_back({QStringLiteral("Woman%1").arg(n), "Ann", "A", 1, n, {{PD::CheckedIn, 1}}});
    addPlayers(app(), women);
    std::vector<EventSpec> specs;
    for (int f = 0; f <= 9; ++f)
        specs.push_back({.number = f + 1,
                         .name = QStringLiteral("Womens %1").arg(f),
                         .type = 1,
                         .koRr = 0,
                         .roundFormat = f});
    defineEvents(app(), specs);
    app().session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    {
        TransactionGuard tx(app().session.db);
        for (int e = 1; e <= 10; ++e) {
            makeRrSheet(events(), e, 1, 4, 0);
            for (int p = 1; p <= 4; ++p)
                putRrEntry(events(), e, 1, p, {QStringLiteral("Ann  Woman%1").arg(p), p});
        }
        tx.commit();
    }
    layOutCourts(app(), {{{1}, {2}}});
    stack_ = std::make_unique<WindowStack>();
    stack_->addWidget(new QWidget);
    stack_->resize(1400, 900);
    stack_->show();
    QVERIFY(QTest::qWaitForWindowActive(stack_.get()));
    app().windows().setStack(stack_.get());
    w_ = loadDrawsWindow(*fx_);
    QVERIFY(w_);
    QVERIFY(app().windows().show(WinId::Draws));
    QCOMPARE(stack_->currentWindow(), static_cast<QWidget*>(w_));
}

void TestRrScoreEntry::init() {
    fx_->dialogs.clear();
}

void TestRrScoreEntry::cleanupTestCase() {
    app().windows().setStack(nullptr);
    app().windows().unload(WinId::Draws);
    app().windows().unload(WinId::Setup);
    app().windows().unload(WinId::Player);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w_ = nullptr;
    fx_.reset();
    stack_.reset();
}

void TestRrScoreEntry::showScores(int format, const QString& a, const QString& b,
                                  const QString& gameSet) {
    const int event = format + 1;
    // The keyboard goes to the event list, as the director chooses the
    // event: what a cell was left holding is taken first.
    w_->chooserPanel->chooser->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w_->chooserPanel->chooser));
    {
        TransactionGuard tx(app().session.db);
        for (int p = 1; p <= 4; ++p)
            for (int q = 1; q <= 4; ++q)
                events().set(Rows::rrEntryRow(event, 1, p), Rows::rrGamesField(q), QString());
        events().set(Rows::rrEntryRow(event, 1, A.position), Rows::rrGamesField(4), a);
        events().set(Rows::rrEntryRow(event, 1, B.position), Rows::rrGamesField(3), b);
        RrScores::storeTotals(events(), event, 1);
        events().set(Rows::rrSheetRow(event, 1), EV::RrSheetGameSet, gameSet.toInt());
        tx.commit();
    }
    entry()->forget();
    showEvent(*w_, event);
    w_->refreshRoundRobinDraw();
    QCOMPARE(cell(A.position, A.column)->text(), a);
    QCOMPARE(cell(B.position, B.column)->text(), b);
}

QStringList TestRrScoreEntry::shown() {
    return {cell(A.position, A.column)->text(),
            cell(B.position, B.column)->text(),
            cell(3, 10)->text(),
            cell(4, 10)->text(),
            sheet()->grid->countBackCell(4)->text(),
            sheet()->grid->countBackCell(5)->text()};
}

// ---------------------------------------------------------------------------

void TestRrScoreEntry::theSecondScoreEndsTheEntry_data() {
    QTest::addColumn<bool>("otherCellFirst");
    QTest::addColumn<bool>("firstByEnter");  // else ended by the click on the other cell
    QTest::addColumn<QString>("secondEnds"); // "Enter", "Tab", or the next box's press
    QTest::newRow("the box's cell first; Enter, Enter") << false << true << "Enter";
    QTest::newRow("the box's cell first; Enter, Tab") << false << true << "Tab";
    QTest::newRow("the box's cell first; typed alone") << false << false << "box";
    QTest::newRow("the other cell first; Enter, Enter") << true << true << "Enter";
    QTest::newRow("the other cell first; Enter, Tab") << true << true << "Tab";
    QTest::newRow("the other cell first; typed alone") << true << false << "box";
}

// "8 Game Set": "3 v 4" pressed, 8 typed into one of its cells, the other
// clicked and 2 typed. The result is recorded and the entry is over: the
// next match's box ("1 v 3") then opens that match, whatever the window's
// frame does with the keyboard on the press.
void TestRrScoreEntry::theSecondScoreEndsTheEntry() {
    QFETCH(bool, otherCellFirst);
    QFETCH(bool, firstByEnter);
    QFETCH(QString, secondEnds);
    showScores(1, QString(), QString());
    QCOMPARE(sheet()->orderOfPlay->box(2)->text(), QStringLiteral("3 v 4"));
    QTest::mouseClick(sheet()->orderOfPlay->box(2), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), cell(A.position, A.column));
    QVERIFY(entry()->pending());
    QLineEdit* first = cell(A.position, A.column);
    QLineEdit* second = cell(B.position, B.column);
    if (otherCellFirst) {
        std::swap(first, second);
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), first);
    }
    QTest::keyClicks(first, QStringLiteral("8"));
    if (firstByEnter)
        QTest::keyClick(first, Qt::Key_Return);
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), second);
    QVERIFY(entry()->pending());
    QCOMPARE(stored(otherCellFirst ? B.position : A.position,
                    Rows::rrGamesField(otherCellFirst ? 3 : 4)),
             QStringLiteral("8"));
    QTest::keyClicks(second, QStringLiteral("2"));
    if (secondEnds == QLatin1String("box")) {
        // Left for the next match's box: the press ends the typing.
        QTest::mouseClick(sheet()->orderOfPlay->box(3), Qt::LeftButton);
    } else {
        const bool tab = secondEnds == QLatin1String("Tab");
        QTest::keyClick(second, tab ? Qt::Key_Tab : Qt::Key_Return);
        QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));
        QCOMPARE(WidgetColours::backColour(first), StatusColours::NormalBack);
        QCOMPARE(WidgetColours::backColour(second), StatusColours::NormalBack);
        if (tab && otherCellFirst) {
            // Tab went on to the next cell where a score goes, "4 v 1",
            // and chose its match; left empty, its entry stops.
            QCOMPARE(QApplication::focusWidget(), cell(4, 2));
            QVERIFY(entry()->pending());
            QCOMPARE(entry()->chosen()->cell, (RrScores::ScoreCell{4, 2}));
            entry()->onStopTick();
        } else if (tab) {
            // After the last row, out of the grid.
            QCOMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(sheet()->orderOfPlay->box(1)));
        }
        QVERIFY(!entry()->pending());
        QTest::mouseClick(sheet()->orderOfPlay->box(3), Qt::LeftButton);
    }

    // Nothing was refused; the match is recorded: stored, counted and
    // coloured.
    QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));
    QCOMPARE(first->text(), QStringLiteral("8"));
    QCOMPARE(second->text(), QStringLiteral("2"));
    QVERIFY(RrScores::played(events(), 2, 1, 3, 4));
    QCOMPARE(sheet()->toPlayLabel->text(), QStringLiteral("Matches to Play = 5"));
    QCOMPARE(WidgetColours::backColour(sheet()->orderOfPlay->box(2)), StatusColours::Played);
    QCOMPARE(WidgetColours::backColour(first), StatusColours::NormalBack);
    QCOMPARE(WidgetColours::backColour(second), StatusColours::NormalBack);

    // The next match's box opened its entry.
    QCOMPARE(sheet()->orderOfPlay->box(3)->text(), QStringLiteral("1 v 3"));
    QCOMPARE(QApplication::focusWidget(), cell(1, 4));
    QVERIFY(entry()->pending());
    QCOMPARE(entry()->chosen()->cell, (RrScores::ScoreCell{1, 4}));
    QCOMPARE(WidgetColours::backColour(cell(1, 4)), Grey);
    // Its score goes in as the first did.
    QTest::keyClicks(cell(1, 4), QStringLiteral("8"));
    QTest::keyClick(cell(1, 4), Qt::Key_Return);
    QCOMPARE(stored(1, Rows::rrGamesField(3)), QStringLiteral("8"));
    QVERIFY(titles().isEmpty());
}

void TestRrScoreEntry::enterTakesTheKeyboardOnToTheMatchsOtherCell_data() {
    QTest::addColumn<bool>("autoResult");
    QTest::addColumn<bool>("intoB");
    QTest::addColumn<QStringList>("typed"); // each followed by Enter
    QTest::addColumn<QString>("a");         // position 3's games against 4, recorded
    QTest::addColumn<QString>("b");         // position 4's games against 3
    QTest::newRow("8, Enter, 5, Enter") << false << false << QStringList{"8", "5"} << "8"
                                        << "5";
    QTest::newRow("the other cell first: 5, Enter, 8, Enter")
        << false << true << QStringList{"5", "8"} << "8"
        << "5";
    QTest::newRow("auto result: 5, Enter, the 8 filled in")
        << true << false << QStringList{"5"} << "5"
        << "8";
}

// "8 Game Set", "3 v 4" pressed: a score typed into one of its cells and
// Enter takes it and moves the keyboard on to the match's other cell, so
// that the next score typed is that one (never "85" in the same cell); the
// second Enter records the result, and the keyboard stays. Where the first
// score completes the match (auto result), the keyboard stays where it is.
void TestRrScoreEntry::enterTakesTheKeyboardOnToTheMatchsOtherCell() {
    QFETCH(bool, autoResult);
    QFETCH(bool, intoB);
    QFETCH(QStringList, typed);
    QFETCH(QString, a);
    QFETCH(QString, b);
    Table& ef = app().session.entryFees();
    ef.set(Rows::optionRow(5), EF::OptionFlag, autoResult ? 1 : 0);
    const auto noAutoResult = qScopeGuard([&ef] { ef.set(Rows::optionRow(5), EF::OptionFlag, 0); });
    showScores(1, QString(), QString());
    QLineEdit* first = cell(intoB ? B.position : A.position, intoB ? B.column : A.column);
    QLineEdit* other = cell(intoB ? A.position : B.position, intoB ? A.column : B.column);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClicks(first, typed[0]);
    QTest::keyClick(first, Qt::Key_Return);
    if (typed.size() > 1) {
        QCOMPARE(QApplication::focusWidget(), other);
        QVERIFY(entry()->pending());
        QTest::keyClicks(QApplication::focusWidget(), typed[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), other);
    } else {
        QCOMPARE(QApplication::focusWidget(), first);
    }
    QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));
    QCOMPARE(stored(A.position, Rows::rrGamesField(B.position)), a);
    QCOMPARE(stored(B.position, Rows::rrGamesField(A.position)), b);
    QVERIFY(RrScores::played(events(), 2, 1, A.position, B.position));
    QVERIFY(!entry()->pending());
}

void TestRrScoreEntry::aRefusedScoreIsToldAndKeepsWhatWasStored_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("gameSet");
    QTest::addColumn<QString>("a"); // position 3's games against 4, stored
    QTest::addColumn<QString>("b"); // position 4's games against 3, stored
    QTest::addColumn<bool>("intoB");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString& same = RrRefusals::Same;
    const QString& higher = RrRefusals::Higher;
    const QString& oneIsN = RrRefusals::OneIsN;
    const QString& sumHigher = RrRefusals::SumHigher;
    const QString& sumNotN = RrRefusals::SumNotN;
    const QString& noNumber = RrRefusals::NoNumber;
    const QString none;

    QTest::newRow("6 Game Set: 6 against 6") << 0 << none << "6" << none << true << "6" << same;
    QTest::newRow("6 Game Set: 7") << 0 << none << none << none << false << "7" << higher;
    QTest::newRow("6 Game Set: 3 against a stored 8")
        << 0 << none << "8" << none << true << "3" << higher;
    QTest::newRow("6 Game Set: 3 against 4") << 0 << none << "4" << none << true << "3" << oneIsN;
    QTest::newRow("6 Game Set: a letter") << 0 << none << none << "2" << false << "x" << noNumber;
    QTest::newRow("6 Game Set, the sheet's 4 games: 5")
        << 0 << "4" << none << none << false << "5" << higher;
    QTest::newRow("8 Game Set: 8 against 8") << 1 << none << "8" << none << true << "8" << same;
    QTest::newRow("8 Game Set: 9") << 1 << none << none << none << true << "9" << higher;
    QTest::newRow("8 Game Set: 6 against 5") << 1 << none << none << "5" << false << "6" << oneIsN;
    QTest::newRow("8 Game Set: a recorded 8-2 typed over to 8-8") << 1 << none << "8"
                                                                  << "2" << true << "8" << same;
    QTest::newRow("8 Game Set: a minus over a recorded 2") << 1 << none << "8"
                                                           << "2" << true << "-2" << noNumber;
    QTest::newRow("10 Game Set: 11") << 2 << none << none << none << false << "11" << higher;
    QTest::newRow("10 Game Set: 10 against 10")
        << 2 << none << none << "10" << false << "10" << same;
    QTest::newRow("10 Game Set: 7 against 9") << 2 << none << "9" << none << true << "7" << oneIsN;
    QTest::newRow("Best of 3, 6 Game Sets: a minus")
        << 3 << none << none << none << false << "-1" << noNumber;
    QTest::newRow("Best of 5, 6 Game Sets: a letter after a digit")
        << 4 << none << "12" << none << true << "1a" << noNumber;
    QTest::newRow("6 Best of Games Set: 3 against 4")
        << 5 << none << "4" << none << true << "3" << sumHigher;
    QTest::newRow("6 Best of Games Set: 7") << 5 << none << none << none << false << "7" << higher;
    QTest::newRow("6 Best of Games Set: 2 against 3")
        << 5 << none << none << "3" << false << "2" << sumNotN;
    QTest::newRow("7 Best of Games Set: 4 against 4")
        << 6 << none << "4" << none << true << "4" << sumHigher;
    QTest::newRow("7 Best of Games Set: 8") << 6 << none << none << none << true << "8" << higher;
    QTest::newRow("7 Best of Games Set: 3 against 3")
        << 6 << none << none << "3" << false << "3" << sumNotN;
    QTest::newRow("8 Best of Games Set: 8 against 8")
        << 7 << none << "8" << none << true << "8" << sumHigher;
    QTest::newRow("8 Best of Games Set: 9") << 7 << none << none << none << false << "9" << higher;
    QTest::newRow("8 Best of Games Set: 4 against 3")
        << 7 << none << "3" << none << true << "4" << sumNotN;
    QTest::newRow("9 Best of Games Set: 5 against 5")
        << 8 << none << none << "5" << false << "5" << sumHigher;
    QTest::newRow("9 Best of Games Set: 10") << 8 << none << none << none << true << "10" << higher;
    QTest::newRow("9 Best of Games Set: 4 against 4")
        << 8 << none << "4" << none << true << "4" << sumNotN;
    QTest::newRow("10 Best of Games Set: 11")
        << 9 << none << none << none << false << "11" << higher;
    QTest::newRow("10 Best of Games Set: 6 against 5")
        << 9 << none << "5" << none << true << "6" << sumHigher;
    QTest::newRow("10 Best of Games Set: 5 against 4")
        << 9 << none << none << "4" << false << "5" << sumNotN;
}

// The score is typed over what the cell holds and the typing ended with
// Enter: the box comes then (not while the digits are typed, so that the
// Enter never answers it unread), in the format's words; the cells, totals,
// count-backs and file keep what they held, the refused cell keeps the
// keyboard with its value selected, and an entry left open stays open.
void TestRrScoreEntry::aRefusedScoreIsToldAndKeepsWhatWasStored() {
    QFETCH(int, format);
    QFETCH(QString, gameSet);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, intoB);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    showScores(format, a, b, gameSet);
    const QStringList before = shown();
    const RrScores::ScoreCell into = intoB ? B : A;
    QLineEdit* box = cell(into.position, into.column);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    const bool open = a.isEmpty() || b.isEmpty();
    QCOMPARE(entry()->pending(), open);
    // The value the cell holds is selected, and typing replaces it.
    QCoreApplication::processEvents();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), typed);
    QVERIFY(titles().isEmpty());
    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(titles(), QStringList{"Not Allowed"});
    QCOMPARE(fx_->dialogs.messages()[0].text, message);
    QCOMPARE(fx_->dialogs.messages()[0].icon, Dialogs::Icon::Information);
    QCOMPARE(shown(), before);
    QCOMPARE(stored(A.position, Rows::rrGamesField(4)), a);
    QCOMPARE(stored(B.position, Rows::rrGamesField(3)), b);
    const RrScores::Totals totals = RrScores::totalsOf(events(), format + 1, 1);
    QCOMPARE(totals.rows[2], before[2]);
    QCOMPARE(totals.rows[3], before[3]);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), intoB ? b : a);
    QCOMPARE(entry()->pending(), open);
    // The box's Enter took nothing more.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(titles().size(), 1);
}

void TestRrScoreEntry::typingWhereNoScoreGoesIsTold_data() {
    QTest::addColumn<int>("position"); // 0: the count-back row
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    QTest::newRow("a total") << 3 << 10
                             << "You cannot type a total, it is added up from the scores in its "
                                "row.";
    QTest::newRow("a count back") << 0 << 4
                                  << "You cannot type a count back, it is added up from the "
                                     "scores in its column.";
    QTest::newRow("an entry against itself")
        << 3 << 4 << "You cannot have a score for an entry against itself.";
    QTest::newRow("against a position without an entry")
        << 3 << 7 << "You cannot have a score for a match without two entries.";
    QTest::newRow("a position without an entry")
        << 6 << 3 << "You cannot have a score for a match without two entries.";
}

// The cells of games that take no score say why a digit typed there goes
// nowhere; keys that type nothing say nothing.
void TestRrScoreEntry::typingWhereNoScoreGoesIsTold() {
    QFETCH(int, position);
    QFETCH(int, column);
    QFETCH(QString, message);
    showScores(1, QStringLiteral("8"), QStringLiteral("2"));
    QLineEdit* box = position == 0 ? sheet()->grid->countBackCell(column) : cell(position, column);
    const QString before = box->text();
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(titles().isEmpty());
    QTest::keyClicks(box, QStringLiteral("5"));
    QCOMPARE(titles(), QStringList{"Not Allowed"});
    QCOMPARE(fx_->dialogs.messages()[0].text, message);
    QCOMPARE(fx_->dialogs.messages()[0].icon, Dialogs::Icon::Information);
    QCOMPARE(box->text(), before);
    QCOMPARE(stored(3, Rows::rrGamesField(4)), QStringLiteral("8"));
    QCOMPARE(stored(3, EV::RrGamesTotal), QStringLiteral("8"));
}

QString TestRrScoreEntry::described(QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    for (int p = 1; p <= Rows::RrPositions; ++p)
        for (int c = 1; c <= RrSheet::Columns; ++c)
            if (cell(p, c) == w)
                return QStringLiteral("%1,%2").arg(p).arg(c);
    for (int k = 1; k <= RrSheet::Columns; ++k) {
        if (sheet()->grid->headerCell(k) == w)
            return QStringLiteral("header %1").arg(k);
        if (sheet()->grid->countBackCell(k) == w)
            return QStringLiteral("count back %1").arg(k);
    }
    return w->property("text").toString();
}

int TestRrScoreEntry::greyCells() {
    int grey = 0;
    for (int p = 1; p <= Rows::RrPositions; ++p)
        for (int c = 2; c <= RrSheet::Columns; ++c)
            grey += WidgetColours::backColour(cell(p, c)) == Grey ? 1 : 0;
    return grey;
}

bool TestRrScoreEntry::keyUntil(Qt::Key key, QWidget* there) {
    for (int presses = 0; presses < 200; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        if (focus == there)
            return true;
        QTest::keyClick(focus, key);
    }
    return QApplication::focusWidget() == there;
}

void TestRrScoreEntry::tabStopsOnlyWhereAScoreGoes_data() {
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("a"); // "3 v 4" stored
    QTest::addColumn<QString>("b");
    QTest::newRow("Tab, nothing recorded") << true << QString() << QString();
    QTest::newRow("Shift+Tab, nothing recorded") << false << QString() << QString();
    QTest::newRow("Tab, 3 v 4 recorded") << true << "8"
                                         << "2";
}

// A sheet of four entries: Tab from the sheet's last button (Shift+Tab from
// its first order-of-play box) stops on each cell where a score of two
// entries goes, row by row, and on nothing else of the grid (its captions,
// the positions' numbers, the totals, the count-back, an entry against
// itself, the positions without an entry), then goes on out of the grid.
// Each cell reached chooses its match as a click does, the match left is
// let go, and no box is met on the way.
void TestRrScoreEntry::tabStopsOnlyWhereAScoreGoes() {
    QFETCH(bool, forward);
    QFETCH(QString, a);
    QFETCH(QString, b);
    showScores(1, a, b);
    const Qt::Key key = forward ? Qt::Key_Tab : Qt::Key_Backtab;
    QWidget* lastButton = sheet()->buttons->printSheetButton;
    QWidget* firstBox = sheet()->orderOfPlay->box(1);
    QWidget* from = forward ? lastButton : firstBox;
    QWidget* to = forward ? firstBox : lastButton;
    // From the event list, round the window's controls to the sheet.
    QVERIFY(keyUntil(key, from));
    QVERIFY(titles().isEmpty());

    QStringList expected;
    for (int p = 1; p <= 4; ++p)
        for (int c = 2; c <= 5; ++c)
            if (c != p + 1)
                expected << QStringLiteral("%1,%2").arg(p).arg(c);
    if (!forward)
        std::reverse(expected.begin(), expected.end());
    QStringList reached, chosen, boxes;
    QList<int> grey, expectedGrey;
    QList<bool> open, expectedOpen;
    for (int presses = 0; presses < 40; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QWidget* now = QApplication::focusWidget();
        boxes << titles();
        fx_->dialogs.clear();
        if (now == to)
            break;
        reached << described(now);
        chosen << (entry()->chosen() ? QStringLiteral("%1,%2")
                                           .arg(entry()->chosen()->cell.position)
                                           .arg(entry()->chosen()->cell.column)
                                     : QString());
        grey << greyCells();
        const bool recorded = !a.isEmpty() && (reached.back() == QLatin1String("3,5") ||
                                               reached.back() == QLatin1String("4,4"));
        expectedGrey << (recorded ? 0 : 2);
        open << entry()->pending();
        expectedOpen << !recorded;
    }
    QCOMPARE(reached.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    QCOMPARE(boxes, QStringList());
    QCOMPARE(chosen, expected);
    QCOMPARE(grey, expectedGrey);
    QCOMPARE(open, expectedOpen);
    QCOMPARE(QApplication::focusWidget(), to);
}

void TestRrScoreEntry::typingOverAStoredScoreReplacesIt_data() {
    QTest::addColumn<Qt::Key>("arrival"); // Tab or Shift+Tab back, else the key on the match's box
    QTest::addColumn<bool>("recordedByEnter"); // else by the key that goes away
    QTest::newRow("Enter, then Tab away and Shift+Tab back") << Qt::Key_Backtab << true;
    QTest::newRow("Enter, then Shift+Tab away and Tab back") << Qt::Key_Tab << true;
    QTest::newRow("Tab away and Shift+Tab back") << Qt::Key_Backtab << false;
    QTest::newRow("Shift+Tab away and Tab back") << Qt::Key_Tab << false;
    QTest::newRow("Enter, then Enter on the match's order-of-play box") << Qt::Key_Return << true;
    QTest::newRow("Enter, then Space on the match's order-of-play box") << Qt::Key_Space << true;
}

// "8 Game Set", "3 v 4" recorded 8-5 by keys ("8 Enter 5"); the keyboard
// arriving at the 5 again, by Tab, Shift+Tab or a key on the match's
// order-of-play box, finds it selected at once, so that the 6 typed next,
// however quickly, replaces it (never "56", refused), and 8-6 is recorded.
void TestRrScoreEntry::typingOverAStoredScoreReplacesIt() {
    QFETCH(Qt::Key, arrival);
    QFETCH(bool, recordedByEnter);
    showScores(1, QString(), QString());
    // The match's box gives the keyboard to position 3's games against 4:
    // there the 5 goes, the 8 into the other cell.
    const bool byBox = arrival != Qt::Key_Tab && arrival != Qt::Key_Backtab;
    QLineEdit* eight = cell(byBox ? B.position : A.position, byBox ? B.column : A.column);
    QLineEdit* five = cell(byBox ? A.position : B.position, byBox ? A.column : B.column);
    QTest::mouseClick(eight, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), eight);
    QTest::keyClicks(eight, QStringLiteral("8"));
    QTest::keyClick(eight, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), five);
    QTest::keyClicks(five, QStringLiteral("5"));
    if (recordedByEnter)
        QTest::keyClick(five, Qt::Key_Return);
    if (byBox) {
        QVERIFY(keyUntil(Qt::Key_Tab, sheet()->orderOfPlay->box(2)));
        QCOMPARE(sheet()->orderOfPlay->box(2)->text(), QStringLiteral("3 v 4"));
        QTest::keyClick(sheet()->orderOfPlay->box(2), arrival);
    } else {
        QTest::keyClick(five, arrival == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != five);
        QTest::keyClick(QApplication::focusWidget(), arrival);
    }
    // The 6 typed before anything else runs, as keys typed in a row come.
    QCOMPARE(QApplication::focusWidget(), five);
    QVERIFY(RrScores::played(events(), 2, 1, A.position, B.position));
    QCOMPARE(five->text(), QStringLiteral("5"));
    QCOMPARE(five->selectedText(), QStringLiteral("5"));
    QTest::keyClicks(five, QStringLiteral("6"));
    QCOMPARE(five->text(), QStringLiteral("6"));
    QTest::keyClick(five, Qt::Key_Return);
    waitForTheHandlersEnd();
    QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));
    QCOMPARE(eight->text(), QStringLiteral("8"));
    QCOMPARE(five->text(), QStringLiteral("6"));
    QCOMPARE(stored(byBox ? B.position : A.position,
                    Rows::rrGamesField(byBox ? A.position : B.position)),
             QStringLiteral("8"));
    QCOMPARE(stored(byBox ? A.position : B.position,
                    Rows::rrGamesField(byBox ? B.position : A.position)),
             QStringLiteral("6"));
    QVERIFY(RrScores::played(events(), 2, 1, A.position, B.position));
}

void TestRrScoreEntry::twoDigitsTypedOnArrivalStayTogether_data() {
    QTest::addColumn<QString>("arrival");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Shift+Tab") << "Shift+Tab";
    QTest::newRow("a click on the cell") << "click";
    QTest::newRow("Enter on the match's order-of-play box") << "box";
}

// "10 Game Set", "3 v 4" not played: the keyboard arrives at position 3's
// cell, and "10" is typed, the program running between the two keys as it
// does between any two: the 0 follows the 1 (the value was selected as the
// keyboard came, not after the first digit), and 10 is stored.
void TestRrScoreEntry::twoDigitsTypedOnArrivalStayTogether() {
    QFETCH(QString, arrival);
    showScores(2, QString(), QString());
    QLineEdit* a = cell(A.position, A.column);
    if (arrival == QLatin1String("Tab")) {
        QVERIFY(keyUntil(Qt::Key_Tab, a));
    } else if (arrival == QLatin1String("Shift+Tab")) {
        QVERIFY(keyUntil(Qt::Key_Backtab, a));
    } else if (arrival == QLatin1String("click")) {
        QTest::mouseClick(a, Qt::LeftButton);
    } else {
        QVERIFY(keyUntil(Qt::Key_Tab, sheet()->orderOfPlay->box(2)));
        QTest::keyClick(sheet()->orderOfPlay->box(2), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), a);
    QTest::keyClicks(a, QStringLiteral("1"));
    QCoreApplication::processEvents();
    QTest::keyClicks(a, QStringLiteral("0"));
    QCOMPARE(a->text(), QStringLiteral("10"));
    QTest::keyClick(a, Qt::Key_Return);
    QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));
    QCOMPARE(stored(A.position, Rows::rrGamesField(B.position)), QStringLiteral("10"));
    QCOMPARE(QApplication::focusWidget(), cell(B.position, B.column));
    entry()->forget();
}

void TestRrScoreEntry::aResultIsTypedAlongTheRowByKeys_data() {
    QTest::addColumn<bool>("boxCellFirst"); // else the other cell first
    QTest::newRow("3's games first, Tab on to 4's") << true;
    QTest::newRow("4's games first, Shift+Tab back to 3's") << false;
}

// "6 Game Set", "3 v 4" reached by Tab along the rows. The first score
// typed, the key that moves on in the order the director goes takes it
// and passes over the other matches' cells to the match's other score;
// the keyboard goes out of the grid from there and back to it, and the
// second score typed records the result. No box is met on the way.
void TestRrScoreEntry::aResultIsTypedAlongTheRowByKeys() {
    QFETCH(bool, boxCellFirst);
    showScores(0, QString(), QString());
    const Qt::Key on = boxCellFirst ? Qt::Key_Tab : Qt::Key_Backtab;
    const Qt::Key back = boxCellFirst ? Qt::Key_Backtab : Qt::Key_Tab;
    QLineEdit* first = boxCellFirst ? cell(A.position, A.column) : cell(B.position, B.column);
    QLineEdit* second = boxCellFirst ? cell(B.position, B.column) : cell(A.position, A.column);
    const QString firstScore = boxCellFirst ? QStringLiteral("6") : QStringLiteral("2");
    const QString secondScore = boxCellFirst ? QStringLiteral("2") : QStringLiteral("6");
    // Out of the grid, the way the director goes: the first order-of-play
    // box after the last row, the sheet's last button before the first.
    QWidget* out = boxCellFirst ? static_cast<QWidget*>(sheet()->orderOfPlay->box(1))
                                : sheet()->buttons->printSheetButton;

    QVERIFY(keyUntil(Qt::Key_Tab, first));
    QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));
    QVERIFY(entry()->pending());
    QCoreApplication::processEvents();
    QTest::keyClicks(first, firstScore);
    QTest::keyClick(first, on);
    QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(first->text(), firstScore);
    QCOMPARE(stored(boxCellFirst ? A.position : B.position,
                    Rows::rrGamesField(boxCellFirst ? B.position : A.position)),
             firstScore);
    QVERIFY(entry()->pending());

    // Out of the grid and back: the keyboard is on the score still to type.
    QTest::keyClick(second, on);
    QCOMPARE(QApplication::focusWidget(), out);
    QVERIFY(entry()->pending());
    QTest::keyClick(out, back);
    QCOMPARE(QApplication::focusWidget(), second);
    QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));

    QCoreApplication::processEvents();
    QTest::keyClicks(second, secondScore);
    QTest::keyClick(second, on);
    QVERIFY2(titles().isEmpty(), qPrintable(titles().join(QLatin1Char(','))));
    QCOMPARE(stored(A.position, Rows::rrGamesField(B.position)), QStringLiteral("6"));
    QCOMPARE(stored(B.position, Rows::rrGamesField(A.position)), QStringLiteral("2"));
    QVERIFY(RrScores::played(events(), 1, 1, 3, 4));
    QCOMPARE(sheet()->toPlayLabel->text(), QStringLiteral("Matches to Play = 5"));
    QCOMPARE(WidgetColours::backColour(first), StatusColours::NormalBack);
    QCOMPARE(WidgetColours::backColour(second), StatusColours::NormalBack);
    // The keyboard went on: out of the grid after the last row, or back to
    // the cell before, "3 v 2", whose match it chooses.
    if (boxCellFirst) {
        QCOMPARE(QApplication::focusWidget(), out);
        QVERIFY(!entry()->pending());
    } else {
        QCOMPARE(QApplication::focusWidget(), cell(3, 3));
        QVERIFY(entry()->pending());
        QCOMPARE(entry()->chosen()->cell, (RrScores::ScoreCell{3, 3}));
    }
}

void TestRrScoreEntry::aHalfScoreKeepsTheDirectorOnItsSheet_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("the bar's Player & Entry") << "bar";
    QTest::newRow("the sheet's Add Player/Entry") << "add";
    QTest::newRow("the sheet's Delete Player/Entry") << "delete";
    QTest::newRow("the sheet's Show Sheet") << "show";
    QTest::newRow("Setup Draw") << "setup";
    QTest::newRow("All Events") << "board";
    QTest::newRow("the event list dropped down") << "list";
    QTest::newRow("the next event of the list by key") << "key";
    QTest::newRow("a category ticked") << "category";
}

// "8 Game Set": 8 typed for position 3 against 4, the other score not yet.
// Every way off the sheet is refused the same way: "No Score" told once,
// the draws window, its event and the half score stay, and the keyboard is
// back in the cell of the score still to type (the empty one of the match);
// "Cancel Result Entry" then takes the half score away.
void TestRrScoreEntry::aHalfScoreKeepsTheDirectorOnItsSheet() {
    QFETCH(QString, way);
    showScores(1, QString(), QString());
    QTest::mouseClick(sheet()->orderOfPlay->box(2), Qt::LeftButton);
    QLineEdit* typed = cell(A.position, A.column);
    QCOMPARE(QApplication::focusWidget(), typed);
    QTest::keyClicks(typed, QStringLiteral("8"));
    QTest::keyClick(typed, Qt::Key_Return);
    QCOMPARE(stored(A.position, Rows::rrGamesField(B.position)), QStringLiteral("8"));
    QVERIFY(entry()->pending());
    QVERIFY(titles().isEmpty());

    DropCombo* chooser = w_->chooserPanel->chooser;
    const bool ticked = w_->chooserPanel->categoryBoxes[0]->isChecked();
    if (way == QLatin1String("bar")) {
        QTest::mouseClick(w_->bar->button(WinId::Player), Qt::LeftButton);
    } else if (way == QLatin1String("add")) {
        QTest::mouseClick(sheet()->buttons->addEntryButton, Qt::LeftButton);
    } else if (way == QLatin1String("delete")) {
        QTest::mouseClick(sheet()->buttons->deleteEntryButton, Qt::LeftButton);
    } else if (way == QLatin1String("show")) {
        QTest::mouseClick(sheet()->buttons->showButton, Qt::LeftButton);
    } else if (way == QLatin1String("setup")) {
        QTest::mouseClick(w_->summaryPanel->setupDrawButton, Qt::LeftButton);
    } else if (way == QLatin1String("board")) {
        QTest::mouseClick(w_->summaryPanel->allEventsButton, Qt::LeftButton);
    } else if (way == QLatin1String("list")) {
        QTest::mouseClick(chooser, Qt::LeftButton);
    } else if (way == QLatin1String("key")) {
        chooser->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chooser, Qt::Key_Down);
    } else {
        tick(w_->chooserPanel->categoryBoxes[0]);
    }

    QCOMPARE(titles(), QStringList{QStringLiteral("No Score")});
    QCOMPARE(fx_->dialogs.messages()[0].text,
             QStringLiteral("You have not put the complete score in for the match."));
    QCOMPARE(stack_->currentWindow(), static_cast<QWidget*>(w_));
    QVERIFY(!chooser->view()->isVisible());
    QCOMPARE(w_->shownEvent(), 2);
    QCOMPARE(w_->chooserPanel->chosenEvent(), 2);
    QCOMPARE(w_->chooserPanel->categoryBoxes[0]->isChecked(), ticked);
    QVERIFY(w_->setupPanel->isHidden());
    QCOMPARE(sheet()->buttons->showButton->text(), QStringLiteral("Show Sheet"));
    QVERIFY(entry()->pending());
    // The same match, chosen through either of its cells.
    QVERIFY(entry()->chosen()->cell == A || entry()->chosen()->cell == B);
    QCOMPARE(stored(A.position, Rows::rrGamesField(B.position)), QStringLiteral("8"));
    QCOMPARE(typed->text(), QStringLiteral("8"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cell(B.position, B.column)));

    // The sheet's own way out of the entry.
    fx_->dialogs.clear();
    QTest::mouseClick(sheet()->buttons->cancelResultButton, Qt::LeftButton);
    QVERIFY(titles().isEmpty());
    QVERIFY(!entry()->pending());
    QCOMPARE(stored(A.position, Rows::rrGamesField(B.position)), QString());
    QCOMPARE(typed->text(), QString());
}

void TestRrScoreEntry::theOtherScoreIsTypedWhereTheRefusalLeavesTheKeyboard_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("the event list reached by Shift+Tab, Down") << "list";
    QTest::newRow("the bar's Player & Entry reached by Tab, Space") << "bar";
    QTest::newRow("the event list clicked") << "click";
}

// 8 typed for position 3 against 4 and taken by Enter; the director tries
// to leave by keys (or the mouse) and is refused: "No Score", the keyboard
// in the empty cell of 4 against 3, wherever he tried, so the 5 he types
// next is that score: the result 8-5 recorded, nothing refused.
void TestRrScoreEntry::theOtherScoreIsTypedWhereTheRefusalLeavesTheKeyboard() {
    QFETCH(QString, way);
    showScores(1, QString(), QString());
    QTest::mouseClick(sheet()->orderOfPlay->box(2), Qt::LeftButton);
    QLineEdit* typed = cell(A.position, A.column);
    QLineEdit* other = cell(B.position, B.column);
    QCOMPARE(QApplication::focusWidget(), typed);
    QTest::keyClicks(typed, QStringLiteral("8"));
    QTest::keyClick(typed, Qt::Key_Return);
    QCOMPARE(stored(A.position, Rows::rrGamesField(B.position)), QStringLiteral("8"));
    QVERIFY(entry()->pending());
    DropCombo* chooser = w_->chooserPanel->chooser;
    if (way == QLatin1String("list")) {
        QVERIFY(keyUntil(Qt::Key_Backtab, chooser));
        QTest::keyClick(chooser, Qt::Key_Down);
    } else if (way == QLatin1String("bar")) {
        QPushButton* player = w_->bar->button(WinId::Player);
        QVERIFY(keyUntil(Qt::Key_Tab, player));
        QTest::keyClick(player, Qt::Key_Space);
    } else {
        QTest::mouseClick(chooser, Qt::LeftButton);
    }
    QCOMPARE(titles(), QStringList{QStringLiteral("No Score")});
    QCOMPARE(w_->shownEvent(), 2);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(other));
    QCOMPARE(other->text(), QString());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(titles(), QStringList{QStringLiteral("No Score")});
    QCOMPARE(stored(A.position, Rows::rrGamesField(B.position)), QStringLiteral("8"));
    QCOMPARE(stored(B.position, Rows::rrGamesField(A.position)), QStringLiteral("5"));
    QVERIFY(RrScores::played(events(), 2, 1, A.position, B.position));
    QVERIFY(!entry()->pending());
}

// Where the director does leave the window with half a score typed (the end
// of the run), the half score goes with its entry, as "Cancel Result Entry"
// takes it: the file keeps no score the sheet never took whole. (The last
// test: the window stays unloaded.)
void TestRrScoreEntry::aHalfScoreGoesWithTheWindow() {
    showScores(1, QString(), QString());
    QTest::mouseClick(sheet()->orderOfPlay->box(2), Qt::LeftButton);
    QLineEdit* typed = cell(A.position, A.column);
    QTest::keyClicks(typed, QStringLiteral("8"));
    QTest::keyClick(typed, Qt::Key_Return);
    QCOMPARE(stored(A.position, Rows::rrGamesField(B.position)), QStringLiteral("8"));
    QVERIFY(entry()->pending());
    app().windows().unload(WinId::Draws);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w_ = nullptr;
    QCOMPARE(events().text(Rows::rrEntryRow(2, 1, A.position), Rows::rrGamesField(B.position)),
             QString());
    QVERIFY(titles().isEmpty());
}

CORVANE_TEST_MAIN(TestRrScoreEntry)
#include "tst_rrscoreentry.moc"
