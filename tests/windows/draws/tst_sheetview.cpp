/*
 * Builds small tournaments in a database, opens the draws window on them and checks what the draw
 * sheets show, colour, count and lock. Every test makes a Fixture of its own, writes its events,
 * players and draws into the tables, loads the window through open() and picks an event through
 * show(). It then reads the boxes, labels and cells of the sheet, and in places the database file
 * itself. Where a test changes the tables after that, it chooses the event again or enters the
 * draws window once more before it looks at the sheet.
 */
#include "platform/Database.h"
#include "platform/Units.h"
#include "support/DrawFixtures.h"
#include "support/TestSupport.h"
#include "tournament/draws/GameSet.h"
#include "tournament/draws/KoSheetGeometry.h"
#include "tournament/draws/RrMatchOrder.h"
#include "tournament/store/Fields.h"
#include "tournament/store/KoBracket.h"
#include "tournament/store/MatchesToPlay.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/DropCombo.h"
#include "ui/FormLayout.h"
#include "ui/TextFit.h"
#include "ui/WidgetColours.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/EventChooserPanel.h"
#include "windows/draws/EventSummaryPanel.h"
#include "windows/draws/GameSetBoxes.h"
#include "windows/draws/KnockoutGameSetPanel.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/OrderOfPlayBoxes.h"
#include "windows/draws/RoundRobinGrid.h"
#include "windows/draws/RoundRobinSheetPanel.h"
#include "windows/players/CheckInPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <set>

using namespace TestSupport;
using namespace DrawFixtures;
using FormLayout::tw;

// Lets a DrawStatus stand in a column of the data tables and be read back with QFETCH, both of
// which carry their values through Qt's meta-type system.
Q_DECLARE_METATYPE(DrawStatus)

// The draw sheets in the draws window: the knock-out sheet of every size laid
// out, filled and coloured in its view, the round-robin sheets laid out,
// filled, coloured, counted and locked, all shown by choosing the event and
// followed when a player is checked in.
class TestSheetView : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order of their declaration and calls a _data slot
    // ahead of the test of the same name, which then runs once for each row. A renamed test has to
    // take its _data slot along, or QFETCH finds no table.
    void knockoutLayoutOfEverySize_data();
    void knockoutLayoutOfEverySize();
    void knockoutFillWithByesAndPairs_data();
    void knockoutFillWithByesAndPairs();
    void knockoutColourOfEachState_data();
    void knockoutColourOfEachState();
    void knockoutPairColours_data();
    void knockoutPairColours();
    void knockoutMatchesToPlay();
    void knockoutTextsFitTheirBoxes_data();
    void knockoutTextsFitTheirBoxes();
    void knockoutGameSetBox_data();
    void knockoutGameSetBox();
    void roundRobinSheetsLaidOutAndFilled();
    void roundRobinNamesFitTheirCells();
    void roundRobinOrderOfPlay_data();
    void roundRobinOrderOfPlay();
    void roundRobinFormats_data();
    void roundRobinFormats();
    void roundRobinColoursAndCounts();
    void sheetsUnderWayAreLocked();
    void playersAboveNineHundredNinetyNine();
    void checkInColoursTheDraw();
    void fixtureTournament();

private:
    // Loads the draws window with every event listed, and shows an event.
    DrawsWindow* open(Fixture& fx);
    // QVERIFY and QCOMPARE leave the function they stand in with a plain return, so a helper that
    // uses them has to return void. The two helpers that return a value report failure through it
    // instead: a null window or an invalid colour.
    void show(DrawsWindow* w, int event);
    // The colour the view painted inside a box.
    QColor paintedInside(DrawsWindow* w, int index);
};

namespace {

// A player's entry name: the given name, two blanks and the surname.
QString entryName(const PlayerSpec& p) {
    // The two blanks matter to the tests that compare box texts: Ann Able is stored and shown as
    // "Ann  Able", while some tooltips of the round robin write a name with one blank.
    return p.given + QStringLiteral("  ") + p.surname;
}

// Makes a player who is checked in and free unless told otherwise. The order of the two extra
// fields is relied on: fixtureTournament() reads more[0] as the check-in flag, so CheckedIn has to
// stay first and further fields go to the end.
PlayerSpec player(int number, const QString& surname, const QString& given, int checkedIn = 1,
                  const QVariant& status = 400000) {
    return {surname, given,  given.left(1),
            0,       number, {{PD::CheckedIn, checkedIn}, {PD::PlayerStatus, status}}};
}

// Without a partner the second name is empty and its number 0, which is how a box of singles is
// stored here. The partner is passed by pointer and read at once, so the address of a local is
// enough.
KoEntry koEntry(const PlayerSpec& p, const PlayerSpec* partner = nullptr,
                const QString& score = QString()) {
    return {entryName(p), p.number, partner ? entryName(*partner) : QString(),
            partner ? partner->number : 0, score};
}

// The knock-out round codes after a code, as far as the champion.
int secondCodeOf(int lines) {
    // The codes do not run in numeric order. From the largest sheet down the rounds are 6, 3, 1,
    // 8, 4, 2, and the champion's box is 0. A sheet of 16 therefore starts at code 1 and has 8 as
    // its second round.
    return KoBracket::nextRoundCode(KoBracket::firstRoundCodeOf(lines));
}

// The text a box shows of a pair: on one line in a low box, else on two.
QString pairText(const QString& a, const QString& b, bool oneLine) {
    // Takes the form from the caller, who measures a first-round box: at 225 twips high it has
    // room for one line, at 484 or 494 for two.
    return a + (oneLine ? QStringLiteral("  &  ") : QStringLiteral("\n")) + b;
}

} // namespace

// The option is set before the window is loaded, so that the first list of events already follows
// it. Without it an event whose matches are all played could be absent from the chooser and show()
// would not find it.
DrawsWindow* TestSheetView::open(Fixture& fx) {
    // Events without matches to play are listed too.
    fx.app->session.entryFees().set(Rows::optionRow(3), EF::OptionFlag, 1);
    DrawsWindow* w = loadDrawsWindow(fx);
    // A window that did not load is handed on as null, which each test checks before it goes on.
    // The fixed size keeps the viewport, and with it the scrolling checks, the same from test to
    // test.
    if (w)
        w->resize(1360, 700);
    return w;
}

// Chooses an event as a user would, through the chooser, and not by calling the sheet directly.
// Choosing the event already shown is used as well, to have a changed draw read again.
void TestSheetView::show(DrawsWindow* w, int event) {
    // The chooser is set by position and not by event number, so the place in listedEvents() has
    // to be the place in the chooser. With events 1 and 2 listed, event 2 is found at position 1.
    const std::vector<int> listed = w->chooserPanel->listedEvents();
    const auto it = std::find(listed.begin(), listed.end(), event);
    QVERIFY(it != listed.end());
    choose(w->chooserPanel->chooser, static_cast<int>(it - listed.begin()));
    QCOMPARE(w->shownEvent(), event);
}

// Renders just the box's rectangle into an image and reads one pixel near its top left corner,
// where the background is expected and not the edge or the text. grab() paints a widget that is
// not on the screen too, so the window need not be shown first.
QColor TestSheetView::paintedInside(DrawsWindow* w, int index) {
    const KnockoutSheetView::Box* b = w->drawArea->knockoutSheet->box(index);
    if (!b)
        return QColor();
    // The image starts at the box's own corner, so (2, 2) is counted from there and not from the
    // sheet's corner.
    const QImage image = w->drawArea->knockoutSheet->grab(b->rect).toImage();
    return QColor(image.pixel(2, 2));
}

// ---------------------------------------------------------------------------
// Knock-out sheets

void TestSheetView::knockoutLayoutOfEverySize_data() {
    // Gives each sheet size with an event type and a few places worked out by hand. The types from
    // 2 up are pairs; both kinds occur, since the partner buttons depend on it.
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("type"); // EventTypeCode
    // Boxes whose places the layout's worked figures give: index, left, top,
    // width and height in twips.
    QTest::addColumn<QList<QList<int>>>("places");
    QTest::newRow("64") << 64 << 0
                        << QList<QList<int>>{{600, 50, 200, 3732, 225},
                                             {663, 50, 200 + 238 * 63, 3732, 225},
                                             {200, 14460, 3655, 2232, 460},
                                             {232, 14460, 3655 + 238 * 32, 2232, 460},
                                             {0, 16742, 7375, 2232, 460}};
    // The two boxes of the final lie 5783 - 1975 = 3808 twips apart. That is 16 steps of 238, half
    // of this sheet's 32 first-round lines.
    QTest::newRow("32") << 32 << 2
                        << QList<QList<int>>{{300, 50, 300, 3732, 225},
                                             {200, 12178, 1975, 2232, 460},
                                             {232, 12178, 5783, 2232, 460},
                                             {0, 14510, 3875, 2232, 460}};
    QTest::newRow("16") << 16 << 4
                        << QList<QList<int>>{{100, 450, 400, 2232, 484},
                                             {400, 5014, 1201, 2232, 484},
                                             {448, 5014, 6601, 2232, 484},
                                             {200, 7296, 2149, 2232, 484},
                                             {0, 9678, 3985, 2232, 484}};
    QTest::newRow("8") << 8 << 1
                       << QList<QList<int>>{{800, 450, 1000, 2232, 494},
                                            {200, 5014, 2107, 2232, 494},
                                            {232, 5014, 4987, 2232, 494},
                                            {0, 7446, 3523, 2232, 494}};
    QTest::newRow("4") << 4 << 3
                       << QList<QList<int>>{{400, 450, 2500, 2232, 494},
                                            {200, 2732, 2860, 2232, 494},
                                            {232, 2732, 4300, 2232, 494},
                                            {0, 5214, 3597, 2232, 494}};
    // With two lines the first round is the final, so 200 and 232 are entry boxes and the
    // champion's box follows directly.
    QTest::newRow("2") << 2 << 0
                       << QList<QList<int>>{{200, 500, 3500, 2232, 494},
                                            {232, 500, 4220, 2232, 494},
                                            {0, 3082, 3856, 2232, 494}};
}

// Lays out one sheet size after the largest one has been shown, so that anything left over from
// the 64 lines would come to light. The boxes are checked twice: against the layout function and
// against the hand-worked places.
void TestSheetView::knockoutLayoutOfEverySize() {
    QFETCH(int, lines);
    QFETCH(int, type);
    QFETCH(QList<QList<int>>, places);
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{1, "Big Draw", 0, 1}, {2, "Under Test", type, 1}});
    // The last two arguments are the kind of entry and the number of entries; here each draw is
    // full, with no byes.
    makeKoDraw(app.session.events(), 1, 64, 0, 64);
    makeKoDraw(app.session.events(), 2, lines, type >= 2 ? 1 : 0, lines);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    // The 64-line sheet first, then this one in its place.
    show(w, 1);
    show(w, 2);
    QVERIFY(w->drawArea->knockoutViewShown());
    KnockoutSheetView* view = w->drawArea->knockoutSheet;
    QCOMPARE(view->lines(), lines);
    // Each round has half the boxes of the one before, down to the champion: 16 + 8 + 4 + 2 + 1 =
    // 31 for 16 lines. Labels go with the boxes after the first round, which leaves 15.
    QCOMPARE(int(view->boxes().size()), 2 * lines - 1);
    QCOMPARE(int(view->labels().size()), lines - 1);
    // Each box stands where the layout puts it, converted to pixels once.
    const KoSheetGeometry sheet = layoutKoSheet(lines, labelMetricsOf());
    // This loop shows that the view follows layoutKoSheet(), but a wrong figure in that function
    // would pass it. The worked places in the next loop are what pin the figures down.
    for (const KoBoxPlace& place : sheet.boxes) {
        QVERIFY(view->box(place.index));
        QCOMPARE(view->box(place.index)->rect, pixelRect(place.rect));
    }
    // Each place is the box index followed by left, top, width and height in twips.
    for (const QList<int>& p : places)
        QCOMPARE(view->box(p[0])->rect, pixelRect({p[1], p[2], p[3], p[4]}));
    // Nothing is left of the 64-line sheet's first round.
    if (lines < 64)
        QVERIFY(!view->box(663));
    // Each label stands above its box, with its caption.
    for (const KnockoutSheetView::Label& l : view->labels()) {
        // A strict comparison: the label's last row of pixels lies above the box's first, so the
        // two never share a row.
        QVERIFY(l.rect.bottom() < view->box(l.index)->rect.top());
        // No score has been stored in these draws, so the caption ends right after the colon.
        QVERIFY(l.caption.startsWith(QStringLiteral(" Score R")));
        QVERIFY(l.caption.endsWith(QStringLiteral(" : ")));
    }
    // The sheet scrolls in the view and is never smaller than it.
    QCOMPARE(view->minimumSize(),
             pixelRect({0, 0, sheet.virtualWidth, sheet.virtualHeight}).size());
    // The viewport gets its real size when the window is shown and its layout has run, so the
    // events are handled before anything is measured.
    w->show();
    QCoreApplication::processEvents();
    const QSize viewport = w->drawArea->knockoutView->viewport()->size();
    // The view fills the viewport when the sheet is small and outgrows it when the sheet is large.
    // The third check ties the two together: it is taller than the viewport exactly when its
    // minimum height is.
    QVERIFY(view->width() >= viewport.width());
    QVERIFY(view->height() >= viewport.height());
    QCOMPARE(view->height() > viewport.height(), view->minimumHeight() > viewport.height());
    // The game-set panel in the top right corner; the partner buttons for
    // pairs only.
    const KoSidePanels side = koSidePanels(sheet);
    // Left, top, width and height are each converted to pixels by themselves, so the expected
    // rectangle has to be built the same way to match after rounding.
    QCOMPARE(w->drawArea->gameSetPanel->geometry(),
             QRect(tw(side.gameSetPanel.left), tw(side.gameSetPanel.top),
                   tw(side.gameSetPanel.width), tw(side.gameSetPanel.height)));
    // isVisible() is true only when the window around the button is shown as well, so these checks
    // have to come after show().
    QCOMPARE(w->drawArea->addPartnerButton->isVisible(), type >= 2);
    QCOMPARE(w->drawArea->deletePartnerButton->isVisible(), type >= 2);
}

// Covers singles and pairs on low boxes of one line (32 and 64) and on high boxes of two lines.
// The sheets of two have no round to hold a bye and are filled without one.
void TestSheetView::knockoutFillWithByesAndPairs_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("kind"); // 0 singles, 1 doubles, 2 mixed
    QTest::newRow("64 singles") << 64 << 0;
    QTest::newRow("64 doubles") << 64 << 1;
    QTest::newRow("32 doubles") << 32 << 1;
    QTest::newRow("16 mixed") << 16 << 2;
    QTest::newRow("8 singles") << 8 << 0;
    QTest::newRow("4 doubles") << 4 << 1;
    QTest::newRow("2 singles") << 2 << 0;
    QTest::newRow("2 mixed") << 2 << 2;
}

// Fills a sheet, with one bye where there are at least four lines, and compares every first-round
// box, the bye's box and its label, and the count of matches to play with what was stored.
void TestSheetView::knockoutFillWithByesAndPairs() {
    QFETCH(int, lines);
    QFETCH(int, kind);
    Fixture fx;
    App& app = *fx.app;
    const bool pairs = kind != 0;
    // Turns the kind into an event type: doubles, kind 1, becomes type 3, mixed, kind 2, becomes
    // type 4, and singles stays 0.
    defineEvents(app, {{3, "Under Test", pairs ? 2 + kind : 0, 1}});
    // Players from 1001, partners from 2001: numbers of four digits.
    std::vector<PlayerSpec> entrants, partners;
    // One entrant and one partner are made for each line even in singles, where the partners are
    // in the player table but not in the draw. The two number ranges end at 1064 and 2064 at most
    // and do not meet.
    for (int k = 0; k < lines; ++k) {
        entrants.push_back(player(1001 + k, QStringLiteral("Surname%1").arg(k), "Pat"));
        partners.push_back(player(2001 + k, QStringLiteral("Partner%1").arg(k), "Lee"));
    }
    std::vector<PlayerSpec> all = entrants;
    all.insert(all.end(), partners.begin(), partners.end());
    addPlayers(app, all);
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        const int byes = lines >= 4 ? 1 : 0;
        makeKoDraw(events, 3, lines, kind, lines - byes);
        const int step = 64 / lines;
        // The first entry has a bye: it stands in the second round, its
        // first-round lines stay empty.
        if (byes)
            putKoBox(events, 3, secondCodeOf(lines), 0,
                     koEntry(entrants[0], pairs ? &partners[0] : nullptr, QStringLiteral("Bye")));
        for (int line = byes * 2 * step, k = byes; line < 64; line += step, ++k)
            putKoBox(events, 3, KoBracket::firstRoundCodeOf(lines), line,
                     koEntry(entrants[size_t(k)], pairs ? &partners[size_t(k)] : nullptr));
        // Committed before the window is opened, so that the window and the later look into the
        // file both find the whole draw.
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 3);
    KnockoutSheetView* view = w->drawArea->knockoutSheet;
    const int first = KoBracket::firstRoundCodeOf(lines);
    const int step = 64 / lines;
    // Whether a pair goes on one line is read from the height of the box, and the next check ties
    // that to the sheet size: 225 twips for 32 and 64 lines, 484 or more for the smaller ones.
    const bool oneLine = view->box(KoBracket::boxIndex(first, 0))->rect.height() <= tw(225);
    QCOMPARE(oneLine, lines >= 32);
    const int byes = lines >= 4 ? 1 : 0;
    for (int line = 0, k = 0; line < 64; line += step) {
        const KnockoutSheetView::Box* b = view->box(KoBracket::boxIndex(first, line));
        QVERIFY(b);
        // Both lines of the bye's match are expected empty: no text, no player number and the
        // tooltip of an empty box.
        if (line < byes * 2 * step) {
            QCOMPARE(b->text, QString());
            QCOMPARE(b->toolTip, QStringLiteral("No entry or not played yet."));
            QCOMPARE(b->player, 0);
            continue;
        }
        const size_t e = size_t(byes + k++);
        const QString name = entryName(entrants[e]);
        QCOMPARE(b->player, entrants[e].number);
        if (pairs) {
            const QString partner = entryName(partners[e]);
            QCOMPARE(b->text, pairText(name, partner, oneLine));
            // The filled tooltip always has the pair on one line, joined by an ampersand with
            // three blanks on either side, whatever form the box text takes.
            QCOMPARE(b->filledToolTip, name + QStringLiteral("   &   ") + partner);
            QCOMPARE(b->partner, partners[e].number);
            // Pairs are set in 8 points and singles in 10, on high boxes as on low ones.
            QCOMPARE(b->pointSize, 8);
        } else {
            QCOMPARE(b->text, name);
            QCOMPARE(b->filledToolTip, name);
            QCOMPARE(b->partner, 0);
            QCOMPARE(b->pointSize, 10);
        }
    }
    if (byes) {
        // The bye in the second round, with its label.
        const int index = KoBracket::boxIndex(secondCodeOf(lines), 0);
        const KnockoutSheetView::Box* b = view->box(index);
        QCOMPARE(b->player, entrants[0].number);
        // Only the beginning is compared, which holds for singles and for pairs, where the partner
        // follows the first name.
        QVERIFY(b->text.startsWith(entryName(entrants[0])));
        QCOMPARE(view->label(index)->caption, QStringLiteral(" Score R1 - M1 : Bye"));
        QCOMPARE(view->label(index)->toolTip, QStringLiteral("Score of the winner for this match"));
    }
    // The champion's label names the sheet's last round.
    int rounds = 0;
    // Counts how often the lines can be halved: 16, 8, 4, 2 gives four rounds, so the champion's
    // label reads R4, and R6 on 64 lines.
    for (int n = lines; n > 1; n /= 2)
        ++rounds;
    QCOMPARE(view->label(0)->caption, QStringLiteral(" Score R%1 - M1 : ").arg(rounds));
    // Matches to play: every box after the first round still empty, and the
    // final.
    const int toPlay = lines == 2 ? 1 : lines - 2;
    QCOMPARE(w->summaryPanel->matchesToPlayLabel->text(),
             QStringLiteral("Total Matches to Play = %1").arg(toPlay));
    // Read from the database file and not from the table in memory, so the count has to have been
    // written and not merely shown.
    QCOMPARE(fileCell(fx.dbPath(), "Events", "RowPos", Rows::koBlockRow(3), "Field77").toInt(),
             toPlay);
}

// A free player has the code 400000. In the other codes the first digit is 0 for called next and 1
// for playing, then come event and court: "112007" is playing, event 12, court 7. Codes with
// leading noughts are kept as text, since a number would lose them.
void TestSheetView::knockoutColourOfEachState_data() {
    QTest::addColumn<QVariant>("status"); // the player's status code
    QTest::addColumn<int>("checkedIn");
    QTest::addColumn<bool>("known");   // the player has a record
    QTest::addColumn<QString>("mark"); // a court mark in the winner box
    QTest::addColumn<int>("box");
    QTest::addColumn<DrawStatus>("look");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("readOnly");
    const QString name = QStringLiteral("Ann  Able");
    QTest::newRow("free, checked in") << QVariant(400000) << 1 << true << "" << 800
                                      << DrawStatus::Available << "Player is available" << false;
    // The same free code as text instead of a number, to show that both forms are read alike. Here
    // the missing check-in alone decides the colour.
    QTest::newRow("free, not checked in")
        << QVariant(QStringLiteral("400000")) << 0 << true << "" << 800 << DrawStatus::Unavailable
        << "Player is unavailable" << false;
    QTest::newRow("called next") << QVariant(QStringLiteral("005003")) << 1 << true << "" << 800
                                 << DrawStatus::Next << name + " is Sheduled next, Event 5 Court 3"
                                 << true;
    // Not checked in and yet shown as playing: a call to a court goes before the check-in flag.
    QTest::newRow("playing") << QVariant(QStringLiteral("112007")) << 0 << true << "" << 800
                             << DrawStatus::Playing << name + " is ON, Event 12 Court 7" << true;
    // The player is left out of the player table, so status and check-in of this row are not used.
    // The box falls back to the normal look with the name as its tooltip, and stays open for
    // editing.
    QTest::newRow("no record") << QVariant(400000) << 1 << false << "" << 800 << DrawStatus::Normal
                               << name << false;
    QTest::newRow("an empty box") << QVariant(400000) << 1 << true << "" << 400
                                  << DrawStatus::Normal << "No entry or not played yet." << false;
    // A court mark is stored in the winner's box in place of a name. The box takes its colour from
    // the words of the mark, and it is locked until the mark has gone.
    QTest::newRow("match called next")
        << QVariant(400000) << 1 << true << ">> Next on Court No. 4" << 400 << DrawStatus::Next
        << "Sheduled or Playing Match" << true;
    QTest::newRow("match being played")
        << QVariant(400000) << 1 << true << ">> Now on Court No. 11" << 400 << DrawStatus::Playing
        << "Sheduled or Playing Match" << true;
}

// Puts two players into the first match of a sheet of eight and checks one box for its status,
// tooltip, lock, painted colour and the tooltip that comes up on hovering.
void TestSheetView::knockoutColourOfEachState() {
    QFETCH(QVariant, status);
    QFETCH(int, checkedIn);
    QFETCH(bool, known);
    QFETCH(QString, mark);
    QFETCH(int, box);
    QFETCH(DrawStatus, look);
    QFETCH(QString, toolTip);
    QFETCH(bool, readOnly);
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{4, "Singles", 0, 1}});
    const PlayerSpec ann = player(7, "Able", "Ann", checkedIn, status);
    const PlayerSpec bob = player(8, "Bond", "Bob");
    addPlayers(app, known ? std::vector<PlayerSpec>{ann, bob} : std::vector<PlayerSpec>{bob});
    Table& events = app.session.events();
    makeKoDraw(events, 4, 8, 0, 2);
    putKoBox(events, 4, 8, 0, koEntry(ann));
    putKoBox(events, 4, 8, 8, koEntry(bob));
    if (!mark.isEmpty())
        putKoBox(events, 4, 4, 0, {mark});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 4);
    const KnockoutSheetView::Box* b = w->drawArea->knockoutSheet->box(box);
    QVERIFY(b);
    QCOMPARE(b->status, look);
    QCOMPARE(b->toolTip, toolTip);
    QCOMPARE(b->readOnly, readOnly);
    // The box is painted in its status colour, and its text in the fore
    // colour.
    QCOMPARE(paintedInside(w, box).rgb(),
             Units::colourFromBgr(StatusColours::backColour(look)).rgb());
    // Hovering shows the tooltip.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    KnockoutSheetView* view = w->drawArea->knockoutSheet;
    // The help event is made by hand with the centre of the box in the view's own coordinates, so
    // the result does not depend on where the real mouse pointer is or on the hovering delay.
    QHelpEvent help(QEvent::ToolTip, b->rect.center(), view->mapToGlobal(b->rect.center()));
    QApplication::sendEvent(view, &help);
    QCOMPARE(QToolTip::text(), toolTip);
    // The tooltip belongs to the application and not to this window, so it is put away before the
    // next row starts.
    QToolTip::hideText();
}

// Gives a status and a check-in flag for each of the two players, and the look the pair gets from
// them. An available pair needs two partners who are both free and checked in.
void TestSheetView::knockoutPairColours_data() {
    QTest::addColumn<int>("partnerNumber");
    QTest::addColumn<QVariant>("firstStatus");
    QTest::addColumn<int>("firstIn");
    QTest::addColumn<QVariant>("partnerStatus");
    QTest::addColumn<int>("partnerIn");
    QTest::addColumn<DrawStatus>("look");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("readOnly");
    const QVariant free(400000);
    // Both players would be available, but the box names no partner: a pair with one player
    // missing counts as unavailable.
    QTest::newRow("no partner") << 0 << free << 1 << free << 1 << DrawStatus::Unavailable
                                << "One or Both Players are unavailable" << false;
    QTest::newRow("both available") << 22 << free << 1 << free << 1 << DrawStatus::Available
                                    << "Both Players are available" << false;
    QTest::newRow("first not checked in") << 22 << free << 0 << free << 1 << DrawStatus::Unavailable
                                          << "One or Both Players are unavailable" << false;
    QTest::newRow("partner not checked in")
        << 22 << free << 1 << free << 0 << DrawStatus::Unavailable
        << "One or Both Players are unavailable" << false;
    // The partner's finding stands; the first player's call still locks.
    QTest::newRow("first playing, partner free")
        << 22 << QVariant("103002") << 1 << free << 1 << DrawStatus::Unavailable
        << "One or Both Players are unavailable" << true;
    // The call of one partner is enough to colour and lock the whole pair, and the tooltip takes
    // event and court from that partner's code, here event 9 and court 14.
    QTest::newRow("partner called next")
        << 22 << free << 1 << QVariant("009014") << 1 << DrawStatus::Next
        << "At Least One Player is Sheduled next, Event 9 Court 14" << true;
}

// Stores one pair on a sheet of four and checks its box for the status, tooltip and lock that
// follow from the two players' records.
void TestSheetView::knockoutPairColours() {
    QFETCH(int, partnerNumber);
    QFETCH(QVariant, firstStatus);
    QFETCH(int, firstIn);
    QFETCH(QVariant, partnerStatus);
    QFETCH(int, partnerIn);
    QFETCH(DrawStatus, look);
    QFETCH(QString, toolTip);
    QFETCH(bool, readOnly);
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{5, "Doubles", 2, 1}});
    const PlayerSpec a = player(21, "Cole", "Cy", firstIn, firstStatus);
    const PlayerSpec b = player(22, "Dunn", "Di", partnerIn, partnerStatus);
    addPlayers(app, {a, b});
    Table& events = app.session.events();
    makeKoDraw(events, 5, 4, 1, 1);
    putKoBox(events, 5, 4, 16,
             {entryName(a), a.number, partnerNumber ? entryName(b) : QString(), partnerNumber});
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 5);
    const KnockoutSheetView::Box* box = w->drawArea->knockoutSheet->box(416);
    QCOMPARE(box->status, look);
    QCOMPARE(box->toolTip, toolTip);
    QCOMPARE(box->readOnly, readOnly);
    QCOMPARE(paintedInside(w, 416).rgb(),
             Units::colourFromBgr(StatusColours::backColour(look)).rgb());
}

// The sizes where room is short: low boxes on 32 and 64 lines, and singles in the larger 10-point
// type. The pairs on 64 lines have to get two names onto one line.
void TestSheetView::knockoutTextsFitTheirBoxes_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("kind");
    QTest::newRow("16 singles") << 16 << 0;
    QTest::newRow("32 singles") << 32 << 0;
    QTest::newRow("64 singles") << 64 << 0;
    QTest::newRow("64 doubles") << 64 << 1;
}

// The long texts of a sheet on the screen: namesakes with their marks, a
// court mark with a number of three digits, the longest score of three
// sets. Each fits its box, made smaller as far as the floor and cut
// nowhere; no score label reaches past its box's right edge onto the next
// round's box, and none covers a box.
void TestSheetView::knockoutTextsFitTheirBoxes() {
    QFETCH(int, lines);
    QFETCH(int, kind);
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{3, "Under Test", kind == 0 ? 0 : 3, 1}});
    std::vector<PlayerSpec> people;
    for (int k = 0; k < lines; ++k) {
        PlayerSpec p = player(1 + k, QStringLiteral("Smith"), QStringLiteral("John"));
        // The entrants all share one name and differ by their club. The draw is stored with the
        // plain name, and the club in brackets is expected in the box: "John  Smith (Hillcrest)"
        // for the first.
        p.more.push_back({PD::ClubBelongsTo,
                          k == 0 ? QStringLiteral("Hillcrest") : QStringLiteral("Riverside")});
        people.push_back(p);
        // Firsts and partners take turns in the list, so the entry for line k is found at 2 * k
        // and its partner at 2 * k + 1. With at most 64 lines the numbers end at 64 and 164 and
        // stay apart.
        people.push_back(player(101 + k, QStringLiteral("Lee"), QStringLiteral("Anna")));
    }
    addPlayers(app, people);
    const QString score = QStringLiteral("6-7(5) 6-4 7-6(3)");
    const int first = KoBracket::firstRoundCodeOf(lines);
    const int second = secondCodeOf(lines);
    const int third = KoBracket::nextRoundCode(second);
    const int step = 64 / lines;
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeKoDraw(events, 3, lines, kind, lines);
        for (int line = 0, k = 0; line < 64; line += step, ++k)
            putKoBox(events, 3, first, line,
                     koEntry(people[size_t(2 * k)], kind ? &people[size_t(2 * k + 1)] : nullptr));
        // The first three rounds each get a long text: the names in the first, a score and a court
        // mark in the second, the mark with three digits in the third. Second-round lines lie 2 *
        // step apart, so on 64 lines the mark stands in box 302.
        putKoBox(events, 3, second, 0, koEntry(people[0], kind ? &people[1] : nullptr, score));
        putKoBox(events, 3, second, 2 * step, {QStringLiteral(">> Now on Court No. 12")});
        putKoBox(events, 3, third, 0, {QStringLiteral(">> Next on Court No. 100")});
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 3);
    w->show();
    KnockoutSheetView* view = w->drawArea->knockoutSheet;
    // The names carry their marks, the court marks and the score are whole.
    const QString firstText = view->box(KoBracket::boxIndex(first, 0))->text;
    // Compared from the start only, because in doubles the partner follows on the same line.
    QVERIFY2(firstText.startsWith(QStringLiteral("John  Smith (Hillcrest)")),
             qPrintable(firstText));
    QCOMPARE(view->box(KoBracket::boxIndex(second, 2 * step))->text,
             QStringLiteral(">> Now on Court No. 12"));
    QCOMPARE(view->box(KoBracket::boxIndex(third, 0))->text,
             QStringLiteral(">> Next on Court No. 100"));
    QVERIFY(view->label(KoBracket::boxIndex(second, 0))->caption.endsWith(score));
    // Counts the boxes whose text was made smaller, to prove further down that the shrinking
    // really came into play and the texts did not simply fit.
    int shrunk = 0;
    for (const KnockoutSheetView::Box& b : view->boxes()) {
        if (b.text.isEmpty())
            continue;
        // Three things have to hold together: nothing is cut off, the type is not below the floor
        // and the fitted width stays within the box. Empty boxes have no text to fit and are
        // passed over.
        QVERIFY2(!b.fitted.cut, qPrintable(b.text));
        QVERIFY(b.fitted.points >= TextFit::FloorPoints);
        QVERIFY(b.fitted.size.width() <= b.rect.width());
        shrunk += b.fitted.shrunk ? 1 : 0;
    }
    // In singles' 10 points the court mark of three digits does not fit a
    // box at its own size.
    QVERIFY(kind != 0 || shrunk >= 1);
    // A label is held to the width of its own box and then compared with every box of the sheet,
    // since a long score could otherwise run into a neighbour in any round.
    for (const KnockoutSheetView::Label& l : view->labels()) {
        const KnockoutSheetView::Box* under = view->box(l.index);
        QVERIFY2(!l.fitted.cut, qPrintable(l.caption));
        QVERIFY(l.fitted.points >= TextFit::FloorPoints);
        QVERIFY(l.rect.left() >= under->rect.left());
        QVERIFY2(l.rect.right() <= under->rect.right(), qPrintable(l.caption));
        for (const KnockoutSheetView::Box& b : view->boxes())
            QVERIFY2(!l.rect.intersects(b.rect), qPrintable(l.caption));
    }
    // The sheet paints.
    QVERIFY(!view->grab().isNull());
}

// Follows the count of matches to play through a draw of 16: fresh, after the first round, with a
// match called and with the champion known.
void TestSheetView::knockoutMatchesToPlay() {
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{6, "Sixteen", 0, 1}});
    std::vector<PlayerSpec> sixteen;
    for (int k = 0; k < 16; ++k)
        sixteen.push_back(player(31 + k, QStringLiteral("Player%1").arg(k), "Al"));
    addPlayers(app, sixteen);
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeKoDraw(events, 6, 16, 0, 16);
        for (int k = 0; k < 16; ++k)
            putKoBox(events, 6, 1, 4 * k, koEntry(sixteen[size_t(k)]));
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 6);
    // Checks one count in three places: the label on the summary panel, the stored value in the
    // events table and the cell in the database file. They have to agree after every change.
    auto counted = [&](int toPlay) {
        QCOMPARE(w->summaryPanel->matchesToPlayLabel->text(),
                 QStringLiteral("Total Matches to Play = %1").arg(toPlay));
        QCOMPARE(storedToPlay(app.session.events(), 6, true), toPlay);
        QCOMPARE(fileCell(fx.dbPath(), "Events", "RowPos", Rows::koBlockRow(6), "Field77").toInt(),
                 toPlay);
    };
    // A fresh draw of 16: 8 + 4 + 2 winner boxes and the final.
    counted(15);
    // The first round played: 7 left; the bar's draws button counts again.
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        for (int k = 0; k < 8; ++k)
            putKoBox(events, 6, 8, 8 * k, koEntry(sixteen[size_t(2 * k)], nullptr, "6-2"));
        tx.commit();
    }
    // Coming back to the draws window from the player window has the sheet read and counted again,
    // without the event being chosen anew.
    app.windows().enter(WinId::Draws, WinId::Player);
    counted(7);
    // A called match still counts.
    putKoBox(app.session.events(), 6, 4, 0, {QStringLiteral(">> Now on Court No. 2")});
    app.windows().enter(WinId::Draws, WinId::Player);
    counted(7);
    QCOMPARE(w->drawArea->knockoutSheet->box(400)->status, DrawStatus::Playing);
    // The champion known: nothing left, and the champion's box played.
    Table& events = app.session.events();
    // The champion is kept in fields of the event's block row and not in a round's box. The rounds
    // between are still without winners here, so it is the champion alone that brings the count
    // down to 0.
    events.set(Rows::koBlockRow(6), EV::KoChampionName, entryName(sixteen[0]));
    events.set(Rows::koBlockRow(6), EV::KoChampionNumber, sixteen[0].number);
    events.set(Rows::koBlockRow(6), EV::KoFinalScore, QStringLiteral("6-4 6-4"));
    show(w, 6);
    counted(0);
    const KnockoutSheetView::Box* champion = w->drawArea->knockoutSheet->box(0);
    QCOMPARE(champion->status, DrawStatus::Played);
    QCOMPARE(champion->text, entryName(sixteen[0]));
    QCOMPARE(paintedInside(w, 0).rgb(), Units::colourFromBgr(StatusColours::Played).rgb());
    QCOMPARE(w->drawArea->knockoutSheet->label(0)->caption,
             QStringLiteral(" Score R4 - M1 : 6-4 6-4"));
}

// Each row gives the stored number of games, what the box shows for it, what is typed and what box
// and file hold afterwards. The tie break is always one game below the set: 12 games give 11.
void TestSheetView::knockoutGameSetBox_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("tieBreak");
    QTest::addColumn<int>("storedAfter");
    QTest::newRow("12 typed") << 1 << QVariant(0) << "8"
                              << "Game Set"
                              << "12"
                              << "12"
                              << "11" << 12;
    // A stored 9 is shown as it is. Typing 0 gives up the event's own number: 0 is stored and the
    // box shows the default of this format, 6.
    QTest::newRow("0 shows the default") << 3 << QVariant(9) << "9"
                                         << "Game Sets,\nBest of 3 Sets"
                                         << "0"
                                         << "6"
                                         << "5" << 0;
    // Refused: the value stored before the typing stays, and the box shows
    // what it gives (here the default).
    QTest::newRow("21 refused") << 7 << QVariant(QString()) << "8"
                                << "Best of Games Set"
                                << "21"
                                << "8"
                                << "7" << 0;
    // The stored 25 is not shown as a number of games; the box gives the default 6 instead. The
    // letter is refused, and the 25 stays in the file as it was.
    QTest::newRow("a letter") << 0 << QVariant(25) << "6"
                              << "Game Set"
                              << "x"
                              << "6"
                              << "5" << 25;
}

// Shows the game-set panel of one of two knock-out events, types into it and checks the boxes, the
// file and that the other event keeps its value.
void TestSheetView::knockoutGameSetBox() {
    QFETCH(int, format);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QString, tieBreak);
    QFETCH(int, storedAfter);
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{1, "Other", 0, 1}, {2, "Games", 0, 1, "0", "", "Open", format}});
    makeKoDraw(app.session.events(), 1, 4, 0, 4);
    makeKoDraw(app.session.events(), 2, 4, 0, 4);
    app.session.events().set(Rows::koBlockRow(2), EV::KoGameSet, stored);
    // Kept from before the typing, so that the other event's value can be compared with itself
    // afterwards, whatever makeKoDraw() stored.
    const QVariant otherEvent = app.session.events().value(Rows::koBlockRow(1), EV::KoGameSet);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 2);
    KnockoutGameSetPanel* panel = w->drawArea->gameSetPanel;
    GameSetBoxes* g = panel->gameSet;
    QCOMPARE(panel->eventTitle->text(), QStringLiteral("Event No. 2"));
    QCOMPARE(panel->eventName->text(), QStringLiteral("Games"));
    QCOMPARE(g->gameSetBox->text(), shown);
    QCOMPARE(g->tieBreakBox->text(), QString::number(shown.toInt() - 1));
    QCOMPARE(g->gameSetCaption->text(), caption);
    QCOMPARE(g->tieBreakCaption->text(), QStringLiteral("Tie Break @ "));
    QCOMPARE(g->allCaption->text(), QStringLiteral("ALL"));
    retype(g->gameSetBox, typed);
    QCOMPARE(g->gameSetBox->text(), box);
    QCOMPARE(g->tieBreakBox->text(), tieBreak);
    QCOMPARE(fileCell(fx.dbPath(), "Events", "RowPos", Rows::koBlockRow(2), "Field84").toInt(),
             storedAfter);
    // The other event's draw is not touched.
    QCOMPARE(app.session.events().value(Rows::koBlockRow(1), EV::KoGameSet), otherEvent);
    // Leaving a box without a number of its own shows the default again.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(g->gameSetBox, &out);
    // A stored 0 stands for the default of the format, worked out here by GameSet so that the test
    // does not repeat its figures. In the other rows the box has to keep what it showed after the
    // typing.
    if (storedAfter == 0) {
        const int games = GameSet::defaultGames(format).value_or(0);
        QCOMPARE(g->gameSetBox->text(), QString::number(games));
        QCOMPARE(g->tieBreakBox->text(), QString::number(games - 1));
    } else {
        QCOMPARE(g->gameSetBox->text(), box);
    }
    // An error caught inside the program would show up as a dialog with this title and might leave
    // the checks above untouched.
    QVERIFY(!fx.dialogs.titles().contains(QStringLiteral("Application Error")));
}

// ---------------------------------------------------------------------------
// Round-robin sheets

// A long pair's names, with a namesake's mark, fit their cell: in a
// smaller font, broken between words; a short name keeps the sheet's font.
void TestSheetView::roundRobinNamesFitTheirCells() {
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{7, "Doubles RR", 3, 0}});
    const QString longPair = QStringLiteral(
        "Alexandra  Montgomery-Smythe (Hillcrest)\nChristopher  Fitzgerald-Brown (No. 123)");
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        // The arguments after the event are the sheet, the number of entries and the kind, where 1
        // is a pair. In the entries below, each name is followed by the player's number and a
        // state, and 4 is available.
        makeRrSheet(events, 7, 1, 3, 1);
        putRrEntry(events, 7, 1, 1,
                   {QStringLiteral("Alexandra  Montgomery-Smythe (Hillcrest)"), 51, 4,
                    QStringLiteral("Christopher  Fitzgerald-Brown (No. 123)"), 61, 4});
        putRrEntry(events, 7, 1, 2,
                   {QStringLiteral("Ann  A"), 52, 4, QStringLiteral("Bea  B"), 62, 4});
        putRrEntry(events, 7, 1, 3,
                   {QStringLiteral("Cy  C"), 53, 4, QStringLiteral("Di  D"), 63, 4});
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 7);
    w->show();
    const RoundRobinGrid* grid = w->drawArea->sheet(1)->grid;
    QLabel* cell = grid->nameCell(1);
    // The whole name stays the sheet's: the call panel reads it.
    QCOMPARE(grid->name(1), longPair);
    QCOMPARE(w->drawArea->sheet(1)->entryName(1), longPair);
    // The short name's cell serves as the measure for the sheet's own font, so the test names no
    // point size of its own.
    const QFont own = grid->nameCell(2)->font();
    // QFontInfo tells the size of the font really used, which can differ a little from the size
    // asked for. That is why the comparison with the floor allows half a point.
    QVERIFY(QFontInfo(cell->font()).pointSizeF() < QFontInfo(own).pointSizeF());
    QVERIFY(QFontInfo(cell->font()).pointSizeF() >= TextFit::FloorPoints - 0.5);
    // Too long for one line even at the floor, it is broken between words,
    // every word whole, and all its lines stand in the cell.
    const QStringList lines = cell->text().split(QLatin1Char('\n'));
    // Two names alone would give two lines, so more than two means that at least one name was
    // broken.
    QVERIFY(lines.size() > 2);
    // simplified() makes every run of blanks into one, so the double blank in a name and the new
    // line breaks do not count. What is compared is the words, whole and in order.
    QCOMPARE(lines.join(QLatin1Char(' ')).simplified(),
             QString(longPair).replace('\n', ' ').simplified());
    const QFontMetrics metrics(cell->font());
    // A label's margin is taken off on both sides, here from the width and below from the height,
    // to get the room left for the text.
    const int room = cell->contentsRect().width() - 2 * cell->margin();
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
    QVERIFY(lines.size() * metrics.lineSpacing() <=
            cell->contentsRect().height() - 2 * cell->margin());
    QCOMPARE(grid->nameCell(2)->text(), QStringLiteral("Ann  A\nBea  B"));
    QCOMPARE(grid->nameCell(3)->font(), own);
}

// Shows two round robins one after the other in the same panels and checks which sheets appear,
// where they stand and what their cells hold.
void TestSheetView::roundRobinSheetsLaidOutAndFilled() {
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{6, "Pairs RR", 2, 0}, {7, "Doubles RR", 3, 0}});
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeRrSheet(events, 6, 1, 3, 0);
        for (int p = 1; p <= 3; ++p)
            putRrEntry(events, 6, 1, p, {QStringLiteral("Solo  %1").arg(p), 40 + p});
        // Event 7: sheets 2 and 5 in use, of pairs.
        makeRrSheet(events, 7, 2, 3, 1);
        makeRrSheet(events, 7, 5, 8, 1);
        for (int p = 1; p <= 3; ++p)
            putRrEntry(events, 7, 2, p,
                       {QStringLiteral("Ann  A%1").arg(p), 50 + p, 4,
                        QStringLiteral("Bea  B%1").arg(p), 60 + p, 4});
        putRrEntry(events, 7, 5, 1,
                   {QStringLiteral("Cy  C"), 70, 4, QStringLiteral("Di  D"), 71, 4});
        // A result is given as the two positions and the games of each. Position 1 has 6 against 2
        // and position 2 has 3 against 1.
        putRrResult(events, 7, 2, 1, 2, 6, 3);
        // The totals are stored as values of their own, and the sheet is expected to show them: 6
        // in the total column of position 1 and 9 in the count-back row under column 2, which
        // belongs to position 1.
        events.set(Rows::rrEntryRow(7, 2, 1), EV::RrGamesTotal, 6);
        events.set(Rows::rrTotalsRow(7, 2), Rows::rrGamesField(1), 9);
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 6);
    QCOMPARE(w->drawArea->shownSheets(), std::vector<int>{1});
    QCOMPARE(w->drawArea->sheet(1)->grid->nameCell(1)->text(), QStringLiteral("Solo  1"));
    show(w, 7);
    QCOMPARE(w->drawArea->shownSheets(), (std::vector<int>{2, 5}));
    // Sheets in use stand side by side from the left, 2850 twips apart.
    QCOMPARE(w->drawArea->sheet(2)->x(), tw(0));
    QCOMPARE(w->drawArea->sheet(5)->x(), tw(2850));
    // isHidden() asks whether this widget itself was hidden. isVisible() would be false for all of
    // them, since the window is not on the screen in this test.
    QVERIFY(w->drawArea->sheet(1)->isHidden());
    // Sheet 1 of the event before is emptied.
    QCOMPARE(w->drawArea->sheet(1)->grid->nameCell(1)->text(), QString());
    RoundRobinSheetPanel* s = w->drawArea->sheet(2);
    QCOMPARE(s->titleLabel->text(), QStringLiteral("Event 7  Sheet 2"));
    QCOMPARE(s->eventNameLabel->text(), QStringLiteral("Event Doubles RR"));
    RoundRobinGrid* g = s->grid;
    QCOMPARE(g->headerCell(1)->text(), QStringLiteral("Names Sheet 2"));
    // Column 1 holds the names or the position's number, so opponent p stands in column p + 1. The
    // header of column 5 is therefore 4, and after eight opponents column 10 is the total.
    QCOMPARE(g->headerCell(5)->text(), QStringLiteral("4"));
    QCOMPARE(g->headerCell(10)->text(), QStringLiteral("Total"));
    QCOMPARE(g->countBackCell(1)->text(), QStringLiteral("Count Back"));
    QCOMPARE(g->countBackCell(2)->text(), QStringLiteral("9"));
    QCOMPARE(g->countBackCell(10)->text(), QStringLiteral("Total"));
    // A pair on two lines; an empty position stays empty.
    QCOMPARE(g->nameCell(1)->text(), QStringLiteral("Ann  A1\nBea  B1"));
    QCOMPARE(g->nameCell(4)->text(), QString());
    // Scores, totals, the positions' numbers and the cells of a position
    // against itself.
    QCOMPARE(g->scoreCell(1, 3)->text(), QStringLiteral("6"));
    QCOMPARE(g->scoreCell(2, 2)->text(), QStringLiteral("3"));
    QCOMPARE(g->scoreCell(1, 10)->text(), QStringLiteral("6"));
    QCOMPARE(g->scoreCell(1, 4)->text(), QString());
    // The diagonal is coloured and locked for all eight positions, although this sheet has three
    // entries. The totals cannot be typed into either.
    for (int p = 1; p <= 8; ++p) {
        QCOMPARE(g->scoreCell(p, 1)->text(), QString::number(p));
        QCOMPARE(WidgetColours::backColour(g->scoreCell(p, p + 1)), RrSheet::DiagonalColour);
        QVERIFY(g->scoreCell(p, p + 1)->isReadOnly());
        QVERIFY(g->scoreCell(p, 10)->isReadOnly());
    }
    QCOMPARE(w->drawArea->sheet(5)->grid->nameCell(1)->text(), QStringLiteral("Cy  C\nDi  D"));
    QVERIFY(!fx.dialogs.titles().contains(QStringLiteral("Application Error")));
}

// Covers each sheet size from 3 to 8 entries, and 9, for which there is no order of play: no
// matches are counted and no box is shown.
void TestSheetView::roundRobinOrderOfPlay_data() {
    QTest::addColumn<int>("entries");
    for (int n = 3; n <= 8; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << n;
    QTest::newRow("no sheet size") << 9;
}

// Checks the order of play by its rules and not just against RrMatchOrder: each pair meets once,
// and nobody appears twice within a round.
void TestSheetView::roundRobinOrderOfPlay() {
    QFETCH(int, entries);
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{2, "RR", 0, 0}});
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeRrSheet(events, 2, 1, entries, 0);
        // A sheet has eight positions, so even in the row of nine entries no more than eight are
        // written.
        for (int p = 1; p <= std::min(entries, 8); ++p)
            putRrEntry(events, 2, 1, p, {QStringLiteral("P%1").arg(p), p});
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 2);
    RoundRobinSheetPanel* s = w->drawArea->sheet(1);
    // Everybody meets everybody once: 5 entries give 5 * 4 / 2 = 10 matches, and 8 give 28.
    const int matches = entries <= 8 ? entries * (entries - 1) / 2 : 0;
    QCOMPARE(s->toPlayLabel->text(), QStringLiteral("Matches to Play = %1").arg(matches));
    // The boxes show the one order of play: every pair once, and in rounds
    // of n / 2 matches (n odd: (n - 1) / 2) nobody plays twice.
    std::set<std::pair<int, int>> pairs;
    // Whole-number division drops the one who sits out: 5 entries play 2 matches a round, 8 play
    // 4.
    const int perRound = entries / 2;
    std::set<int> inRound;
    for (int k = 1; k <= OrderOfPlayBoxes::Count; ++k) {
        QLineEdit* box = s->orderOfPlay->box(k);
        QCOMPARE(!box->isHidden(), k <= matches);
        if (k > matches)
            continue;
        QCOMPARE(box->text(), RrMatchOrder::text(RrMatchOrder::match(entries, k)));
        // The text starts with one position and ends with the other. One character is enough for
        // each because positions do not go above 8.
        const int a = box->text().left(1).toInt();
        const int b = box->text().right(1).toInt();
        QVERIFY(a >= 1 && a <= entries && b >= 1 && b <= entries && a != b);
        // The smaller position goes first, so 2 v 5 and 5 v 2 count as the same pair. insert()
        // reports false for a pair that is already there, which fails the test.
        QVERIFY(pairs.insert({std::min(a, b), std::max(a, b)}).second);
        // A new round starts at every perRound-th match: with 5 entries at matches 1, 3, 5, 7 and
        // 9.
        if ((k - 1) % perRound == 0)
            inRound.clear();
        QVERIFY(inRound.insert(a).second);
        QVERIFY(inRound.insert(b).second);
    }
    QCOMPARE(int(pairs.size()), matches);
}

// Gives the format of the event and the number stored on the sheet, with the boxes and captions
// they lead to. Neither 0 nor a missing value is a number of its own, so the default of the format
// is shown.
void TestSheetView::roundRobinFormats_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tieBreakCaption");
    QTest::addColumn<bool>("tieBreak");
    QTest::newRow("6 game set") << 0 << QVariant(0) << "6"
                                << "Game Set"
                                << "Tie Break @" << true;
    QTest::newRow("best of 3 sets") << 3 << QVariant() << "6"
                                    << "Game Sets, Best of 3 Sets"
                                    << "Tie Break @" << true;
    QTest::newRow("best of 8 games") << 7 << QVariant(0) << "8"
                                     << "Best of Games Set"
                                     << "No Tie Break" << false;
    QTest::newRow("the sheet's own 12") << 1 << QVariant(12) << "12"
                                        << "Game Set"
                                        << "Tie Break @" << true;
}

// Checks the game-set boxes of a round-robin sheet. The number of games is stored in the row of
// the sheet here, not in one row for the whole event.
void TestSheetView::roundRobinFormats() {
    QFETCH(int, format);
    QFETCH(QVariant, stored);
    QFETCH(QString, games);
    QFETCH(QString, caption);
    QFETCH(QString, tieBreakCaption);
    QFETCH(bool, tieBreak);
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{3, "RR", 1, 0, "0", "", "Open", format}});
    makeRrSheet(app.session.events(), 3, 1, 3, 0);
    app.session.events().set(Rows::rrSheetRow(3, 1), EV::RrSheetGameSet, stored);
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 3);
    GameSetBoxes* g = w->drawArea->sheet(1)->gameSet;
    QCOMPARE(g->gameSetBox->text(), games);
    QCOMPARE(g->gameSetCaption->text(), caption);
    QCOMPARE(g->tieBreakCaption->text(), tieBreakCaption);
    // Without a tie break both its box and the caption behind it are hidden, while the caption in
    // front stays and says so.
    QCOMPARE(!g->tieBreakBox->isHidden(), tieBreak);
    QCOMPARE(!g->allCaption->isHidden(), tieBreak);
    if (tieBreak)
        QCOMPARE(g->tieBreakBox->text(), QString::number(games.toInt() - 1));
    // The captions stand beside their boxes.
    QVERIFY(g->gameSetCaption->x() > g->gameSetBox->geometry().right());
    if (tieBreak)
        QVERIFY(g->tieBreakCaption->geometry().right() < g->tieBreakBox->x());
}

// Colours a sheet of five from two sources, the states stored in the draw and the players' own
// records, then checks the counts and what changes when the calls are taken back.
void TestSheetView::roundRobinColoursAndCounts() {
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{4, "Singles RR", 0, 0}, {9, "Elsewhere", 0, 1}});
    // Position 5's player is called next on court 12 in event 9.
    addPlayers(app, {player(81, "Eve", "Ed"), player(85, "Fox", "Flo", 1, "009012")});
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeRrSheet(events, 4, 2, 5, 0);
        // State 4 is available and 2 is not. Position 5 is stored as available too, so its colour
        // can come only from the call in the player's record.
        putRrEntry(events, 4, 2, 1, {"A", 81, 4});
        putRrEntry(events, 4, 2, 2, {"B", 82, 2});
        putRrEntry(events, 4, 2, 3, {"C", 83, 4});
        putRrEntry(events, 4, 2, 4, {"D", 84, 4});
        putRrEntry(events, 4, 2, 5, {"E", 85, 4});
        // Four matches played (1 v 2, 3 v 4, 5 v 1, 2 v 3); 4 v 5 half entered.
        putRrResult(events, 4, 2, 1, 2, 6, 2);
        putRrResult(events, 4, 2, 3, 4, 6, 0);
        putRrResult(events, 4, 2, 5, 1, 1, 6);
        putRrResult(events, 4, 2, 2, 3, 6, 4);
        // Only the games of 4 against 5 are written, and not those of 5 against 4, so the match
        // has half a result and must not count as played.
        events.set(Rows::rrEntryRow(4, 2, 4), Rows::rrGamesField(5), 3);
        // Positions 3 and 4 are called next to court 6.
        for (const auto& [p, other] : {std::pair{3, 4}, std::pair{4, 3}}) {
            const int row = Rows::rrEntryRow(4, 2, p);
            // A call to a court is stored as state 0 with the court and the opponent, and it is
            // written for both positions of the match.
            events.set(row, EV::RrPlayerState, 0);
            events.set(row, EV::RrCourtNext, 6);
            events.set(row, EV::RrOpponentNext, other);
        }
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 4);
    RoundRobinSheetPanel* s = w->drawArea->sheet(2);
    // Column 1 of the grid holds the number of the position and carries the colour and tooltip of
    // its player.
    auto position = [&](int p) { return s->grid->scoreCell(p, 1); };
    QCOMPARE(WidgetColours::backColour(position(1)), StatusColours::Available);
    QCOMPARE(position(1)->toolTip(), QStringLiteral("Player is available"));
    QCOMPARE(WidgetColours::backColour(position(2)), StatusColours::Unavailable);
    QCOMPARE(WidgetColours::backColour(position(3)), StatusColours::Next);
    QCOMPARE(position(3)->toolTip(), QStringLiteral("Player is next on Court No 6"));
    QCOMPARE(WidgetColours::backColour(position(5)), StatusColours::Next);
    QCOMPARE(position(5)->toolTip(), QStringLiteral("Flo Fox is sheduled next, Event 9 Court 12"));
    // The positions beyond the sheet's entries keep the normal colour.
    QCOMPARE(WidgetColours::backColour(position(6)), StatusColours::NormalBack);
    // Finds the box of a match by its two positions on a sheet of five. The checks name the
    // positions in either order, such as 1 v 3 and 4 v 1.
    auto match = [&](int a, int b) {
        return s->orderOfPlay->box(RrMatchOrder::matchNumber(5, a, b));
    };
    // Played matches are grey with the text in the background colour.
    for (const auto& [a, b] : {std::pair{1, 2}, {3, 4}, {5, 1}, {2, 3}}) {
        QCOMPARE(WidgetColours::backColour(match(a, b)), StatusColours::Played);
        QCOMPARE(WidgetColours::foreColour(match(a, b)), StatusColours::NormalBack);
    }
    // A half-entered result is still to play; 1 v 3: both available.
    QCOMPARE(WidgetColours::backColour(match(4, 5)), StatusColours::Unavailable);
    // Position 1 is free, but 3 is called to court 6, so their match has to wait. 4 v 1 waits for
    // the same call, and 5 v 2 waits for both sides.
    QCOMPARE(WidgetColours::backColour(match(1, 3)), StatusColours::Unavailable);
    QCOMPARE(WidgetColours::backColour(match(4, 1)), StatusColours::Unavailable);
    QCOMPARE(WidgetColours::backColour(match(5, 2)), StatusColours::Unavailable);
    // Counts: 10 matches, 4 played.
    QCOMPARE(s->toPlayLabel->text(), QStringLiteral("Matches to Play = 6"));
    QCOMPARE(w->summaryPanel->matchesToPlayLabel->text(),
             QStringLiteral("Total Matches to Play = 6"));
    // The last argument tells the two kinds of draw apart: false for a round robin, true for a
    // knock-out, as in knockoutMatchesToPlay().
    QCOMPARE(storedToPlay(app.session.events(), 4, false), 6);
    // Sheet 2 is the one sheet in use, so both fields in its row hold 6, while the unused sheet 1
    // has 0 stored.
    QCOMPARE(fileCell(fx.dbPath(), "Events", "RowPos", Rows::rrSheetRow(4, 2), "Field22").toInt(),
             6);
    QCOMPARE(fileCell(fx.dbPath(), "Events", "RowPos", Rows::rrSheetRow(4, 2), "Field23").toInt(),
             6);
    QCOMPARE(fileCell(fx.dbPath(), "Events", "RowPos", Rows::rrSheetRow(4, 1), "Field22").toInt(),
             0);
    // Flo free again and the call of 3 v 4 gone: 4 v 1 becomes available,
    // 5 v 2 still waits on position 2.
    Table& events = app.session.events();
    app.session.players().set(rowOfPlayer(app, 85), PD::PlayerStatus, 400000);
    // State and court are put back, and the opponent is left as it was: with no court the
    // positions count as available again.
    for (int p : {3, 4}) {
        events.set(Rows::rrEntryRow(4, 2, p), EV::RrPlayerState, 4);
        events.set(Rows::rrEntryRow(4, 2, p), EV::RrCourtNext, 0);
    }
    app.windows().enter(WinId::Draws, WinId::Courts);
    QCOMPARE(WidgetColours::backColour(position(5)), StatusColours::Available);
    QCOMPARE(WidgetColours::backColour(match(4, 1)), StatusColours::Available);
    QCOMPARE(match(4, 1)->toolTip(), QStringLiteral("All players are available"));
    QCOMPARE(WidgetColours::backColour(match(5, 2)), StatusColours::Unavailable);
    // Played does not depend on the players: position 2 is still unavailable, and the match keeps
    // the colour of its result.
    QCOMPARE(WidgetColours::backColour(match(1, 2)), StatusColours::Played);
}

// Follows the lock on the names of two sheets through a call, its withdrawal and a result, and
// through a change to another event. Each sheet is locked by its own matches only.
void TestSheetView::sheetsUnderWayAreLocked() {
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{8, "Locks", 0, 0}, {9, "Knock-out", 0, 1}});
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        for (int sheet : {1, 3}) {
            makeRrSheet(events, 8, sheet, 3, 0);
            for (int p = 1; p <= 3; ++p)
                putRrEntry(events, 8, sheet, p, {QStringLiteral("P%1").arg(p), 10 * sheet + p});
        }
        makeKoDraw(events, 9, 2, 0, 2);
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 8);
    // Both pointers are used to the end, over several refreshes and changes of event, so the test
    // relies on the panels being filled again and not replaced.
    RoundRobinSheetPanel* one = w->drawArea->sheet(1);
    RoundRobinSheetPanel* three = w->drawArea->sheet(3);
    // No match called, playing or played: the names are free.
    QVERIFY(!one->namesLocked());
    QVERIFY(!three->namesLocked());
    // Sheet 2 is not in use, so no panel has been made for it. Asking with sheetIfMade() keeps the
    // question itself from calling for one.
    QVERIFY(!w->drawArea->sheetIfMade(2));
    Table& events = app.session.events();
    // Enters the draws window as if from the player window, which brings colours and locks into
    // line with the tables.
    auto recolour = [&] { app.windows().enter(WinId::Draws, WinId::Player); };
    // Sheet 1's first match called next: its names lock, sheet 3's stay free.
    for (const auto& [p, other] : {std::pair{1, 2}, std::pair{2, 1}}) {
        const int row = Rows::rrEntryRow(8, 1, p);
        events.set(row, EV::RrPlayerState, 0);
        events.set(row, EV::RrCourtNext, 4);
        events.set(row, EV::RrOpponentNext, other);
    }
    recolour();
    QVERIFY(one->namesLocked());
    QVERIFY(!three->namesLocked());
    // The call deleted, both available again: free.
    for (int p : {1, 2}) {
        events.set(Rows::rrEntryRow(8, 1, p), EV::RrPlayerState, 4);
        events.set(Rows::rrEntryRow(8, 1, p), EV::RrCourtNext, 0);
    }
    recolour();
    QVERIFY(!one->namesLocked());
    // One played match locks sheet 3 while the result stands.
    putRrResult(events, 8, 3, 2, 3, 6, 1);
    recolour();
    QVERIFY(three->namesLocked());
    QVERIFY(!one->namesLocked());
    // Showing a knock-out event changes no sheet's lock.
    show(w, 9);
    QVERIFY(three->namesLocked());
    QVERIFY(!one->namesLocked());
    // Shown again, the lock follows the stored draw.
    show(w, 8);
    QVERIFY(three->namesLocked());
}

// ---------------------------------------------------------------------------
// Players, check-in and the fixture tournament

void TestSheetView::playersAboveNineHundredNinetyNine() {
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{1, "Big Numbers", 2, 1}, {2, "Big RR", 0, 0}, {3, "Elsewhere", 0, 1}});
    const PlayerSpec a = player(1234, "Kay", "Kim");
    const PlayerSpec b = player(2750, "Lowe", "Lu");
    const PlayerSpec c = player(1001, "Moss", "Max", 1, "003012");
    addPlayers(app, {a, b, c, player(999, "Nash", "Ned")});
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeKoDraw(events, 1, 2, 1, 2);
        putKoBox(events, 1, 2, 0, koEntry(a, &b));
        putKoBox(events, 1, 2, 32, {"Ned  Nash", 999, entryName(c), c.number});
        makeRrSheet(events, 2, 1, 3, 0);
        putRrEntry(events, 2, 1, 1, {entryName(c), c.number, 4});
        putRrEntry(events, 2, 1, 2, {entryName(a), a.number, 4});
        putRrEntry(events, 2, 1, 3, {"Ned  Nash", 999, 4});
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 1);
    KnockoutSheetView* view = w->drawArea->knockoutSheet;
    const KnockoutSheetView::Box* top = view->box(200);
    QCOMPARE(top->player, 1234);
    QCOMPARE(top->partner, 2750);
    QCOMPARE(top->status, DrawStatus::Available);
    QCOMPARE(top->toolTip, QStringLiteral("Both Players are available"));
    // Partner 1001 is called in event 3: the pair shows it.
    const KnockoutSheetView::Box* bottom = view->box(232);
    QCOMPARE(bottom->player, 999);
    QCOMPARE(bottom->partner, 1001);
    QCOMPARE(bottom->status, DrawStatus::Next);
    QCOMPARE(bottom->toolTip,
             QStringLiteral("At Least One Player is Sheduled next, Event 3 Court 12"));
    show(w, 2);
    // The same player 1001 stands here as position 1 with state 4, available. The call in the
    // player's record is what turns the cell to called next.
    RoundRobinGrid* g = w->drawArea->sheet(1)->grid;
    QCOMPARE(g->nameCell(1)->text(), QStringLiteral("Max  Moss"));
    QCOMPARE(WidgetColours::backColour(g->scoreCell(1, 1)), StatusColours::Next);
    QCOMPARE(g->scoreCell(1, 1)->toolTip(),
             QStringLiteral("Max Moss is sheduled next, Event 3 Court 12"));
    QCOMPARE(WidgetColours::backColour(g->scoreCell(2, 1)), StatusColours::Available);
    QCOMPARE(WidgetColours::backColour(g->scoreCell(3, 1)), StatusColours::Available);
    // 2 v 3: both available; 1 v 2 and 1 v 3 wait on player 1001.
    OrderOfPlayBoxes* order = w->drawArea->sheet(1)->orderOfPlay;
    QCOMPARE(WidgetColours::backColour(order->box(RrMatchOrder::matchNumber(3, 2, 3))),
             StatusColours::Available);
    QCOMPARE(WidgetColours::backColour(order->box(RrMatchOrder::matchNumber(3, 1, 2))),
             StatusColours::Unavailable);
}

// Ticks and unticks a player in the player window and checks that the draw follows, and that a
// player called to a court cannot be checked out.
void TestSheetView::checkInColoursTheDraw() {
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{1, "Singles", 0, 1}});
    const PlayerSpec a = player(1200, "Able", "Ann", 0);
    const PlayerSpec b = player(1201, "Bond", "Bob", 1);
    addPlayers(app, {a, b});
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeKoDraw(events, 1, 2, 0, 2);
        putKoBox(events, 1, 2, 0, koEntry(a));
        putKoBox(events, 1, 2, 32, koEntry(b));
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    show(w, 1);
    KnockoutSheetView* view = w->drawArea->knockoutSheet;
    QCOMPARE(view->box(200)->status, DrawStatus::Unavailable);
    PlayerWindow* p = playerWindow(app);
    QVERIFY(p);
    // Loads Ann into the player window, so that the check-in box ticked below is hers.
    p->showAgain(1200);
    QVERIFY(!p->checkIn->checkInBox->isChecked());
    // Ticking the box checks Ann in: her box is available when the draws
    // window is next brought up.
    const auto backToTheDraws = [&] { app.windows().enter(WinId::Draws, WinId::Player); };
    tick(p->checkIn->checkInBox);
    // The tick is stored in the player table at once; the draws window picks it up from there when
    // it is entered.
    QCOMPARE(app.session.players().toInt(rowOfPlayer(app, 1200), PD::CheckedIn), 1);
    backToTheDraws();
    QCOMPARE(view->box(200)->status, DrawStatus::Available);
    QCOMPARE(view->box(200)->toolTip, QStringLiteral("Player is available"));
    // Unticking: unavailable again.
    tick(p->checkIn->checkInBox);
    backToTheDraws();
    QCOMPARE(view->box(200)->status, DrawStatus::Unavailable);
    // Ann called to a court elsewhere: the refused check-out leaves her
    // checked in, and the draw shows her call.
    app.session.players().set(rowOfPlayer(app, 1200), PD::CheckedIn, 1);
    p->showAgain(1200);
    // Written after the player window has loaded Ann, when her stored status was still free. The
    // refusal has to follow the status as it stands at the moment of the tick.
    app.session.players().set(rowOfPlayer(app, 1200), PD::PlayerStatus, "002005");
    // Emptied so that the list compared below holds nothing but the one refusal.
    fx.dialogs.clear();
    tick(p->checkIn->checkInBox);
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("Playing/Sheduled")});
    QVERIFY(p->checkIn->checkInBox->isChecked());
    backToTheDraws();
    QCOMPARE(view->box(200)->status, DrawStatus::Next);
}

// The tournament the sheets are checked on as a whole: a draw of 64 under
// way, a draw of 13 pairs on a sheet of 16 with three byes, and a round robin
// of three sheets.
void TestSheetView::fixtureTournament() {
    Fixture fx;
    App& app = *fx.app;
    defineEvents(app, {{1, "Mens Open", 0, 1}, {2, "Mixed B", 4, 1}, {3, "Mens RR", 0, 0}});
    std::vector<PlayerSpec> people;
    for (int k = 0; k < 64; ++k)
        people.push_back(player(1 + k, QStringLiteral("Man%1").arg(k), "Al", k % 5 ? 1 : 0,
                                k == 32 ? QVariant("001003") : QVariant(400000)));
    // These follow at index 64 and make thirteen pairs, two by two. Every fourth one is not
    // checked in, so the first pair, Mix0 and Mix1, is unavailable and the second is available.
    for (int k = 0; k < 26; ++k)
        people.push_back(player(1000 + k, QStringLiteral("Mix%1").arg(k), "Jo", k % 4 ? 1 : 0));
    addPlayers(app, people);
    {
        Table& events = app.session.events();
        TransactionGuard tx(app.session.db);
        makeKoDraw(events, 1, 64, 0, 64);
        for (int line = 0; line < 64; ++line)
            putKoBox(events, 1, 6, line, koEntry(people[size_t(line)]));
        // The upper half has played its first round, with the upper player of each match winning.
        // That fills 16 of the 32 boxes on even lines from 0 to 30.
        for (int line = 0; line < 32; line += 2)
            putKoBox(events, 1, 3, line, koEntry(people[size_t(line)], nullptr, "6-3 6-4"));
        putKoBox(events, 1, 3, 32, {QStringLiteral(">> Next on Court No. 3")});
        // Thirteen pairs: three byes into the round of 8 on lines 0, 24, 56.
        makeKoDraw(events, 2, 16, 2, 13);
        int pair = 0;
        // Hands out the next pair from index 64 on. The two are returned by value, so &f below
        // points to a copy that lives until the end of the loop body and past the call of
        // koEntry().
        auto next = [&] {
            const PlayerSpec& m = people[size_t(64 + 2 * pair)];
            const PlayerSpec& f = people[size_t(64 + 2 * pair + 1)];
            ++pair;
            return std::pair{m, f};
        };
        for (int line : {0, 24, 56}) {
            const auto [m, f] = next();
            putKoBox(events, 2, 8, line, koEntry(m, &f, "Bye"));
        }
        for (int line = 0; line < 64; line += 4) {
            // The two first-round lines of each bye stay empty. Ten of the sixteen lines are left,
            // which with the three byes makes the thirteen pairs of the draw.
            if (line == 0 || line == 4 || line == 24 || line == 28 || line == 56 || line == 60)
                continue;
            const auto [m, f] = next();
            putKoBox(events, 2, 1, line, koEntry(m, &f));
        }
        for (int sheet = 1; sheet <= 3; ++sheet) {
            const int entries = sheet == 3 ? 5 : 4;
            makeRrSheet(events, 3, sheet, entries, 0);
            for (int p = 1; p <= entries; ++p) {
                // Sheet 1 takes the people at index 11 to 14, sheet 2 those at 21 to 24 and sheet
                // 3 those at 31 to 35.
                const PlayerSpec& who = people[size_t(10 * sheet + p)];
                // more[0] is the check-in flag that player() puts first: checked in becomes state
                // 4, available, and otherwise 2.
                putRrEntry(events, 3, sheet, p,
                           {entryName(who), who.number, who.more[0].second.toInt() ? 4 : 2});
            }
        }
        putRrResult(events, 3, 1, 1, 2, 8, 5);
        tx.commit();
    }
    DrawsWindow* w = open(fx);
    QVERIFY(w);
    KnockoutSheetView* view = w->drawArea->knockoutSheet;

    show(w, 1);
    QCOMPARE(view->lines(), 64);
    QCOMPARE(view->box(600)->status, DrawStatus::Unavailable); // player 1, not checked in
    QCOMPARE(view->box(601)->status, DrawStatus::Available);
    QCOMPARE(view->box(632)->status, DrawStatus::Next); // player 33, called
    QCOMPARE(view->box(332)->status, DrawStatus::Next); // the court mark
    QCOMPARE(view->label(300)->caption, QStringLiteral(" Score R1 - M1 : 6-3 6-4"));
    // 16 round-of-32 boxes open, 16 + 8 + 4 + 2 later ones, and the final.
    QCOMPARE(w->summaryPanel->matchesToPlayLabel->text(),
             QStringLiteral("Total Matches to Play = 47"));

    show(w, 2);
    QCOMPARE(view->lines(), 16);
    QCOMPARE(view->box(800)->text, QStringLiteral("Jo  Mix0\nJo  Mix1"));
    QCOMPARE(view->label(800)->caption, QStringLiteral(" Score R1 - M1 : Bye"));
    QCOMPARE(view->box(100)->status, DrawStatus::Normal);      // a bye's empty line
    QCOMPARE(view->box(800)->status, DrawStatus::Unavailable); // Mix0 not checked in
    QCOMPARE(view->box(824)->status, DrawStatus::Available);
    // 5 round-of-8 boxes open, 4 + 2, and the final.
    QCOMPARE(w->summaryPanel->matchesToPlayLabel->text(),
             QStringLiteral("Total Matches to Play = 12"));

    show(w, 3);
    QCOMPARE(w->drawArea->shownSheets(), (std::vector<int>{1, 2, 3}));
    RoundRobinSheetPanel* one = w->drawArea->sheet(1);
    QCOMPARE(WidgetColours::backColour(one->grid->scoreCell(1, 1)), StatusColours::Available);
    QCOMPARE(WidgetColours::backColour(one->orderOfPlay->box(1)), StatusColours::Played);
    // Four entries have 6 matches and one is played, which leaves 5. With 6 on sheet 2 and 10 on
    // the five entries of sheet 3 the event comes to 21.
    QCOMPARE(one->toPlayLabel->text(), QStringLiteral("Matches to Play = 5"));
    // The one result locks sheet 1 and leaves sheet 2, which has none, open.
    QVERIFY(one->namesLocked());
    QVERIFY(!w->drawArea->sheet(2)->namesLocked());
    QCOMPARE(w->summaryPanel->matchesToPlayLabel->text(),
             QStringLiteral("Total Matches to Play = 21"));
    QVERIFY(!fx.dialogs.titles().contains(QStringLiteral("Application Error")));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included at the end, after the class.
CORVANE_TEST_MAIN(TestSheetView)
#include "tst_sheetview.moc"
