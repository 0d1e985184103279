/*
 * Checks, pixel for pixel, that text and rules coloured through the palette look like the same
 * widgets coloured the older way, mostly by style sheet, and that an area fills what is left of
 * its window. A data row picks a pair of builders, one for the way under test and one for the
 * expected look; painted() runs each on a fresh window of the same size and colour, and the two
 * grabs are compared. The area test needs no painting: it works out the expected geometry from the
 * window's size and the design's numbers.
 */
#include "ui/FormLayout.h"
#include "ui/WidgetColours.h"
#include "windows/schedule/ScheduleGridTab.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

using namespace FormLayout;

namespace {

// How a widget is made on a panel: the way under test, or the style-sheet
// way whose pixels it must give.
using Make = std::function<QWidget*(QWidget* panel)>;

QLabel* sheetLabel(QWidget* panel, const QString& text, const QString& sheet) {
    auto* l = new QLabel(text, panel);
    l->setStyleSheet(sheet);
    return l;
}

// The expected look of label(): the tests pass label() the same left, top and width but no height,
// so the 315 here is what its text position is held to.
QLabel* sheetCaption(QWidget* panel, const QString& text) {
    QLabel* l = sheetLabel(panel, text, QStringLiteral("color: #0000ff;"));
    place(l, 240, 540, 2500, 315);
    return l;
}

// The expected look of heading(); place, size and the 12 points must stay equal to the arguments
// given to heading() in the test, or the images differ for a reason other than colour.
QLabel* sheetHeading(QWidget* panel, const QString& text) {
    auto* h = new QLabel(text, panel);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    h->setFont(font);
    h->setStyleSheet(QStringLiteral("color: #ff0000;"));
    place(h, 0, 60, 4000, 360);
    return h;
}

// The widget made on a coloured panel of a shown window, painted, with the
// panel around it.
QImage painted(const Make& make, bool enabled) {
    // The window lives on the stack and owns the panel and what is made on it, so each call starts
    // afresh and only the image outlives it.
    QWidget window;
    window.resize(400, 120);
    auto* panel = new QFrame(&window);
    panel->setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(panel, 0x00FDFEF1);
    panel->setGeometry(0, 0, 400, 120);
    QWidget* made = make(panel);
    // Disabling the made widget disables its children too, which is how the label inside a whole
    // tab gets its disabled state.
    made->setEnabled(enabled);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    return window.grab().toImage();
}

} // namespace

class TestFormLayout : public QObject {
    Q_OBJECT
private slots:
    void colouredTextLooksAsWithAStyleSheet_data();
    void colouredTextLooksAsWithAStyleSheet();
    void anAreaTakesTheRestOfItsWindow_data();
    void anAreaTakesTheRestOfItsWindow();
};

void TestFormLayout::colouredTextLooksAsWithAStyleSheet_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enabled");
    // The colour the text shows in.
    QTest::addColumn<QColor>("colour");
    const QColor blue(0, 0, 0xff), red(0xff, 0, 0), green(0, 0x80, 0);
    // The place in this list is the case number in the test's switch, the last entry falling to
    // its default: a kind added or moved here must be added or moved there too.
    const std::pair<const char*, QColor> kinds[] = {{"caption", blue},
                                                    {"heading", red},
                                                    {"caption given a red style sheet later", red},
                                                    {"bold title", red},
                                                    {"underlined title", red},
                                                    {"line", blue},
                                                    {"rule", blue},
                                                    {"player's events on white", green}};
    for (int k = 0; k < int(std::size(kinds)); ++k) {
        // Both states expect the same colour, so text that turns grey when disabled fails.
        QTest::addRow("%s, enabled", kinds[k].first) << k << true << kinds[k].second;
        QTest::addRow("%s, disabled", kinds[k].first) << k << false << kinds[k].second;
    }
}

// Text coloured through the palette shows exactly the pixels the same text
// showed coloured through a style sheet, as made before, in each state.
void TestFormLayout::colouredTextLooksAsWithAStyleSheet() {
    QFETCH(int, kind);
    QFETCH(bool, enabled);
    QFETCH(QColor, colour);
    const QString text = QStringLiteral("Surname Given Name 0123");
    const QString red = QStringLiteral("color: #ff0000;");
    // The builders capture the test's locals by reference, which holds because painted() runs them
    // before the test returns.
    Make made, before;
    switch (kind) {
    case 0:
        made = [&](QWidget* p) { return label(p, text, 240, 540, 2500); };
        before = [&](QWidget* p) { return sheetCaption(p, text); };
        break;
    case 1:
        made = [&](QWidget* p) { return heading(p, text, 0, 60, 4000, 360, 12); };
        before = [&](QWidget* p) { return sheetHeading(p, text); };
        break;
    case 2:
        made = [&](QWidget* p) {
            QLabel* l = label(p, text, 240, 540, 2500);
            // The palette has already made this label blue; the sheet set afterwards must win over
            // it.
            l->setStyleSheet(red);
            return l;
        };
        before = [&](QWidget* p) {
            QLabel* l = sheetCaption(p, text);
            l->setStyleSheet(red);
            return l;
        };
        break;
    case 3:
        made = [&](QWidget* p) {
            auto* l = new QLabel(text, p);
            // Here the colour is set before the font, in the next case after it, so neither order
            // may lose the other's setting.
            colourText(l, QColor(0xff, 0, 0));
            QFont bold;
            bold.setBold(true);
            l->setFont(bold);
            place(l, 0, 60, 4800, 315);
            return l;
        };
        before = [&](QWidget* p) {
            QLabel* l = sheetLabel(p, text, QStringLiteral("color: #ff0000; font-weight: bold;"));
            place(l, 0, 60, 4800, 315);
            return l;
        };
        break;
    case 4:
        made = [&](QWidget* p) {
            auto* l = new QLabel(text, p);
            QFont font(QStringLiteral("Arial"), 12);
            font.setUnderline(true);
            l->setFont(font);
            colourText(l, QColor(0xff, 0, 0));
            place(l, 240, 120, 4695, 315);
            return l;
        };
        before = [&](QWidget* p) {
            auto* l = new QLabel(text, p);
            QFont font(QStringLiteral("Arial"), 12);
            font.setUnderline(true);
            l->setFont(font);
            l->setStyleSheet(QStringLiteral("color: #ff0000; text-decoration: underline;"));
            place(l, 240, 120, 4695, 315);
            return l;
        };
        break;
    case 5:
        made = [&](QWidget* p) {
            auto* line = new QFrame(p);
            line->setFrameShape(QFrame::HLine);
            colourText(line, QColor(0, 0, 0xff));
            place(line, 0, 480, 5000, 30);
            return line;
        };
        before = [&](QWidget* p) {
            auto* line = new QFrame(p);
            line->setFrameShape(QFrame::HLine);
            line->setStyleSheet(QStringLiteral("color: #0000ff;"));
            place(line, 0, 480, 5000, 30);
            return line;
        };
        break;
    case 6:
        // A rule across a panel, its back colour given through the palette.
        made = [&](QWidget* p) {
            auto* rule = new QFrame(p);
            // The number holds blue in its high byte and red in its low one: 0x00FF0000 has to
            // match the sheet's #0000ff.
            WidgetColours::setBackColour(rule, 0x00FF0000);
            place(rule, 0, 600, 5000, 15);
            return rule;
        };
        before = [&](QWidget* p) {
            auto* rule = new QFrame(p);
            rule->setStyleSheet(QStringLiteral("background: #0000ff;"));
            place(rule, 0, 600, 5000, 15);
            return rule;
        };
        break;
    default: {
        // The schedule grid's caption of a player's events: green on white,
        // the colours it is given, not a caption's blue.
        made = [&](QWidget* p) {
            auto* tab = new ScheduleGridTab(p);
            tab->setGeometry(0, 0, 400, 120);
            tab->playerEventsLabel->setText(text);
            tab->playerEventsLabel->move(0, 0);
            // Leaves the label alone on the tab, as the plain widget it is compared with holds
            // nothing else.
            for (QWidget* w : tab->findChildren<QWidget*>())
                if (w != tab->playerEventsLabel)
                    w->hide();
            return tab;
        };
        before = [&](QWidget* p) {
            auto* tab = new QWidget(p);
            tab->setGeometry(0, 0, 400, 120);
            auto* l = new QLabel(text, tab);
            place(l, 0, 0, 3900, 315);
            WidgetColours::setColours(l, 0xFFFFFF, 0x008000);
            return tab;
        };
        break;
    }
    }
    const QImage shown = painted(made, enabled);
    const QImage expected = painted(before, enabled);
    // Two null images compare equal, so without this check a window that never showed would pass.
    QVERIFY(!expected.isNull());
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown, expected);
    // The text is there, in its colour.
    bool coloured = false;
    // Equal images could both be blank or both in a wrong colour. One pixel of exactly the
    // expected colour is enough, since smoothed edges blend with the background; the search stops
    // at the first.
    for (int y = 0; y < shown.height() && !coloured; ++y)
        for (int x = 0; x < shown.width() && !coloured; ++x)
            coloured = shown.pixelColor(x, y) == colour;
    QVERIFY(coloured);
}

void TestFormLayout::anAreaTakesTheRestOfItsWindow_data() {
    QTest::addColumn<QSize>("window");
    QTest::newRow("a wide screen") << QSize(1920, 1000);
    QTest::newRow("smaller than the design") << QSize(600, 300);
}

// An area placed at its design's corner reaches the window's right and
// bottom edges, a few pixels in, and is never smaller than its design.
void TestFormLayout::anAreaTakesTheRestOfItsWindow() {
    QFETCH(QSize, window);
    QWidget parent;
    parent.resize(window);
    auto* area = new QWidget(&parent);
    // The parent is never shown, so the geometry must be right as soon as the call returns, from
    // the size the parent was given above.
    fillRest(area, 120, 540, 13000, 6000);
    const QRect r = area->geometry();
    QCOMPARE(r.topLeft(), QPoint(tw(120), tw(540)));
    // At 1920 wide the area gets 1916 less its left offset; in the 600 by 300 window what remains
    // is less than the design, and the design's size is kept even though it runs past the edge.
    QCOMPARE(r.width(), std::max(window.width() - tw(120) - 4, tw(13000)));
    QCOMPARE(r.height(), std::max(window.height() - tw(540) - 4, tw(6000)));
}

QTEST_MAIN(TestFormLayout)
#include "tst_formlayout.moc"
