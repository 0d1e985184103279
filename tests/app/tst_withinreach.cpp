#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "shell/WindowStack.h"
#include "support/TestSupport.h"
#include "tournament/store/KoBracket.h"
#include "ui/ListPreview.h"
#include "windows/draws/DrawArea.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/KnockoutMatchBoxes.h"
#include "windows/draws/KnockoutSheetView.h"
#include "windows/draws/ResultPanel.h"
#include "windows/players/PlayerWindow.h"
#include "windows/schedule/AutoScheduleTab.h"
#include "windows/schedule/ManualSelectionDialog.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/EventsListPreview.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/SetupWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace TestSupport;

// Every control of every window the bar opens within reach on a frame
// smaller than the windows' design, as on a director's small screen: what
// the frame cannot show scrolls into sight, and the keyboard moving onto a
// control out of sight brings it there. The frame starts no larger than
// the screen.
class TestWithinReach : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyButtonIsScrolledIntoSightAndPressed_data();
    void everyButtonIsScrolledIntoSightAndPressed();
    void theKeyboardBringsWhatItReachesIntoSight_data();
    void theKeyboardBringsWhatItReachesIntoSight();
    void aFrameTooLargeForTheScreenStartsMaximised_data();
    void aFrameTooLargeForTheScreenStartsMaximised();
    void theFrameStartsNoLargerThanTheScreen();
    void theBarStaysInSightWhereverThePageScrolls_data();
    void theBarStaysInSightWhereverThePageScrolls();
    void aKnockoutResultLeavesThePageWhereItWas_data();
    void aKnockoutResultLeavesThePageWhereItWas();
    void aPreviewOpensWithItsButtonsInSight();
    void theSchedulePanelsOpenInSight_data();
    void theSchedulePanelsOpenInSight();
    void anOpeningNotMadeLeavesAWindowInFront_data();
    void anOpeningNotMadeLeavesAWindowInFront();

private:
    // The frame started at the small size (as the program starts it on the
    // tests' screen, maximised, when none is given), and the window brought
    // up as its bar button brings it, with an event shown in the draws
    // window; null when it did not come.
    QWidget* bringUp(WinId id, QSize size = SmallFrame);
    // The bar buttons of the window in front that are not wholly in sight
    // in the frame, or not pressed where they show.
    QStringList barButtonsOutOfSight(QWidget* window);
    // The window's page, which scrolls it.
    QScrollArea* pageOf(QWidget* window) const { return frame_->stack()->pageOf(window); }

    static inline const QSize SmallFrame{1000, 640};

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

namespace {

constexpr int MensSingles = 1;

// What of the widget shows inside the views that hold it, in the frame's
// coordinates.
QRect shownPart(const QWidget* w, const QWidget* frame) {
    QRect shown(w->mapTo(frame, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != frame; p = p->parentWidget())
        shown &= QRect(p->mapTo(frame, QPoint(0, 0)), p->size());
    return shown;
}

QString describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    QString text = w->property("text").toString();
    if (text.isEmpty())
        text = w->toolTip().left(30);
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

// Takes the presses (and their releases) that reach the widget, and counts
// them: the press proves the widget within reach, and sets nothing going.
class PressTaker : public QObject {
public:
    explicit PressTaker(QWidget* target) : target_(target) { target_->installEventFilter(this); }
    ~PressTaker() override { target_->removeEventFilter(this); }
    PressTaker(const PressTaker&) = delete;
    PressTaker& operator=(const PressTaker&) = delete;
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != target_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            ++presses;
            return true;
        case QEvent::MouseButtonRelease:
            return true;
        default:
            return false;
        }
    }

private:
    QWidget* target_;
};

} // namespace

// A men's singles knock-out of four with its draw, all checked in; two
// courts.
void TestWithinReach::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{MensSingles, "Mens Singles", 0, 1}});
    fourMenOnAKnockout(app, MensSingles);
    layOutCourts(app, {{{1}, {2}}});
}

void TestWithinReach::cleanup() {
    frame_.reset();
    fx_.reset();
}

QWidget* TestWithinReach::bringUp(WinId id, QSize size) {
    App& app = *fx_->app;
    if (size.isValid()) {
        startFrame(*fx_, frame_, size);
    } else {
        // As the program starts it: maximised on a screen smaller than its
        // design.
        app.session.close();
        frame_ = std::make_unique<MainWindow>(app);
        if (!frame_->start())
            return nullptr;
        frame_->show();
        if (!QTest::qWaitForWindowActive(frame_.get()))
            return nullptr;
        if (!QTest::qWaitFor([&app] { return app.windows().isLoaded(WinId::Draws); }))
            return nullptr;
        frame_->player()->startupPickTimer.stop();
        QCoreApplication::processEvents();
    }
    if (QTest::currentTestFailed())
        return nullptr;
    app.windows().enter(id, WinId::Player);
    QWidget* window = app.windows().loaded(id);
    if (!window || !window->isVisible())
        return nullptr;
    if (!QTest::qWaitFor([&app] { return !app.shared.loading; }))
        return nullptr;
    if (auto* schedule = qobject_cast<ScheduleWindow*>(window);
        schedule && schedule->finishTimer.isActive())
        schedule->finishStartUp();
    if (auto* draws = qobject_cast<DrawsWindow*>(window))
        showEvent(*draws, MensSingles);
    QCoreApplication::processEvents();
    return window;
}

void TestWithinReach::everyButtonIsScrolledIntoSightAndPressed_data() {
    QTest::addColumn<WinId>("window");
    QTest::newRow("player") << WinId::Player;
    QTest::newRow("lists") << WinId::Report;
    QTest::newRow("draws, a knock-out shown") << WinId::Draws;
    QTest::newRow("times") << WinId::Times;
    QTest::newRow("courts") << WinId::Courts;
    QTest::newRow("setup") << WinId::Setup;
    QTest::newRow("schedule") << WinId::PreShed;
}

// Every button shown and enabled, on every page of the window's tabs, is
// scrolled into sight by the views that hold it (the window's page among
// them), as they do for the keyboard, and then pressed where it shows,
// through the frame's window as the desktop delivers a click: the press
// lands on the button, inside the frame's small size. (The press is taken
// there, so that it opens, clears or leaves nothing: what each button does
// is its own window's tests'.) A button that lies under another part of its
// window is none of this walk's business (the tests of covers have it).
void TestWithinReach::everyButtonIsScrolledIntoSightAndPressed() {
    QFETCH(WinId, window);
    QWidget* w = bringUp(window);
    QVERIFY(w);
    const QRect reach(QPoint(0, 0), SmallFrame);
    QStringList faults;
    int pressed = 0;
    onEveryTabPage(w, [&](const QString& page) {
        const QList<QAbstractButton*> buttons = w->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons) {
            if (!b->isVisible() || !b->isEnabled())
                continue;
            const QRect inWindow(b->mapTo(w, QPoint(0, 0)), b->size());
            if (QWidget* seen = w->childAt(inWindow.center()); seen != b && !b->isAncestorOf(seen))
                continue;
            // Each view around the button, the innermost first.
            for (QWidget* p = b->parentWidget(); p; p = p->parentWidget())
                if (auto* view = qobject_cast<QScrollArea*>(p); view && view->widget())
                    view->ensureWidgetVisible(b);
            const QRect shown = shownPart(b, frame_.get());
            const QPoint at = shown.center();
            const QString where = page + QStringLiteral(": ") + describe(b);
            if (shown.isEmpty() || !reach.contains(at)) {
                faults << where + QStringLiteral(" out of reach at (%1, %2)")
                                      .arg(b->mapTo(frame_.get(), b->rect().center()).x())
                                      .arg(b->mapTo(frame_.get(), b->rect().center()).y());
                continue;
            }
            PressTaker taker(b);
            QTest::mouseClick(frame_->windowHandle(), Qt::LeftButton, {}, at);
            if (taker.presses == 0) {
                const QWidget* got = frame_->childAt(at);
                faults << where + QStringLiteral(" not pressed: the press went to ") +
                              describe(got);
                continue;
            }
            ++pressed;
        }
    });
    qInfo("%d pressed", pressed);
    QVERIFY(pressed > 0);
    const QString failure = toldFaults(faults, QStringLiteral("out of reach"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The frame kept the small size: nothing of it lay past the screen.
    QCOMPARE(frame_->size(), SmallFrame);
}

void TestWithinReach::theKeyboardBringsWhatItReachesIntoSight_data() {
    everyButtonIsScrolledIntoSightAndPressed_data();
}

// The keyboard's home on arrival, and every control Tab then reaches round
// the window and its bar, shows inside the frame's small size: the window's
// page scrolls to each as the keyboard moves onto it.
void TestWithinReach::theKeyboardBringsWhatItReachesIntoSight() {
    QFETCH(WinId, window);
    QWidget* w = bringUp(window);
    QVERIFY(w);
    const QRect reach(QPoint(0, 0), SmallFrame);
    QStringList faults;
    const NavBar* bar = NavBar::of(w);
    QVERIFY(bar);
    const auto inSight = [&](const QString& step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !(w->isAncestorOf(focus) || bar->isAncestorOf(focus)))
            return false;
        const QRect shown = shownPart(focus, frame_.get());
        if (shown.isEmpty() || !reach.contains(shown.center()))
            faults << step + QStringLiteral(": ") + describe(focus);
        return true;
    };
    QVERIFY(inSight(QStringLiteral("on arrival")));
    QSet<QWidget*> seen{QApplication::focusWidget()};
    for (int presses = 0; presses < 400; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        if (seen.contains(at))
            break;
        seen.insert(at);
        QVERIFY(inSight(QStringLiteral("by Tab")));
    }
    QVERIFY(seen.size() > 1);
    const QString failure = toldFaults(faults, QStringLiteral("out of sight"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestWithinReach::aFrameTooLargeForTheScreenStartsMaximised_data() {
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("maximised");
    // The design at 96 dots an inch is 1366 by 730 pixels, at 120 (text at
    // 125 %) 1708 by 913.
    QTest::newRow("1024 x 768") << QSize(1366, 730) << QSize(1024, 738) << true;
    QTest::newRow("1366 x 768, text at 125 %") << QSize(1708, 913) << QSize(1366, 738) << true;
    QTest::newRow("1366 x 768: no room for its border")
        << QSize(1366, 730) << QSize(1366, 768) << true;
    QTest::newRow("1440 x 770, a panel of 40 below: no room for its title")
        << QSize(1366, 730) << QSize(1440, 730) << true;
    QTest::newRow("1600 x 900") << QSize(1366, 730) << QSize(1600, 860) << false;
    QTest::newRow("1920 x 1080") << QSize(1366, 730) << QSize(1920, 1050) << false;
}

void TestWithinReach::aFrameTooLargeForTheScreenStartsMaximised() {
    QFETCH(QSize, design);
    QFETCH(QSize, room);
    QFETCH(bool, maximised);
    QCOMPARE(MainWindow::overflows(design, room), maximised);
}

// The tests' screen is smaller than the design: the frame starts maximised
// on it, inside the room the screen gives windows, and its windows scroll.
void TestWithinReach::theFrameStartsNoLargerThanTheScreen() {
    App& app = *fx_->app;
    app.session.close();
    frame_ = std::make_unique<MainWindow>(app);
    QVERIFY(frame_->start());
    const QRect room = frame_->screen()->availableGeometry();
    QVERIFY(MainWindow::overflows(MainWindow::designSize(), room.size()));
    QVERIFY(frame_->windowState() & Qt::WindowMaximized);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    QVERIFY(room.contains(frame_->frameGeometry()));
    QWidget* player = frame_->player();
    QVERIFY(player);
    QVERIFY(player->width() > frame_->width());
}

namespace {

// The bar of a window, wherever it stands.
NavBar* barOf(QWidget* window) {
    return NavBar::of(window);
}

// Whether the whole of the widget shows inside the views that hold it and
// inside the frame.
bool wholeInSight(const QWidget* w, const QWidget* frame) {
    const QRect whole(w->mapTo(frame, QPoint(0, 0)), w->size());
    return w->isVisible() && shownPart(w, frame) == whole && frame->rect().contains(whole);
}

enum class Scroll { Right, Bottom, Both };

} // namespace

QStringList TestWithinReach::barButtonsOutOfSight(QWidget* window) {
    QStringList faults;
    NavBar* bar = barOf(window);
    if (!bar)
        return {QStringLiteral("no bar")};
    for (QPushButton* b : bar->buttons) {
        if (!b->isEnabled())
            continue;
        if (!wholeInSight(b, frame_.get())) {
            const QRect shown = shownPart(b, frame_.get());
            faults << describe(b) + QStringLiteral(" shows %1 by %2 at (%3, %4)")
                                        .arg(shown.width())
                                        .arg(shown.height())
                                        .arg(shown.x())
                                        .arg(shown.y());
            continue;
        }
        const QPoint centre = b->mapTo(frame_.get(), b->rect().center());
        if (QWidget* top = frame_->childAt(centre); top != b && !b->isAncestorOf(top))
            faults << describe(b) + QStringLiteral(" under ") + describe(top);
    }
    return faults;
}

void TestWithinReach::theBarStaysInSightWhereverThePageScrolls_data() {
    QTest::addColumn<WinId>("window");
    QTest::addColumn<Scroll>("scroll");
    const std::pair<const char*, WinId> windows[] = {
        {"player", WinId::Player},   {"lists", WinId::Report},  {"draws", WinId::Draws},
        {"times", WinId::Times},     {"courts", WinId::Courts}, {"setup", WinId::Setup},
        {"schedule", WinId::PreShed}};
    const std::pair<const char*, Scroll> scrolls[] = {
        {"right", Scroll::Right}, {"bottom", Scroll::Bottom}, {"right and bottom", Scroll::Both}};
    for (const auto& [name, id] : windows)
        for (const auto& [where, scroll] : scrolls)
            QTest::addRow("%s, scrolled to its %s", name, where) << id << scroll;
}

// On a screen smaller than the windows' design, the frame started as the
// program starts it: whichever way the director scrolls a window's page,
// every button of its bar stays whole in sight and takes a press.
void TestWithinReach::theBarStaysInSightWhereverThePageScrolls() {
    QFETCH(WinId, window);
    QFETCH(Scroll, scroll);
    QWidget* w = bringUp(window, QSize());
    QVERIFY(w);
    QScrollArea* page = pageOf(w);
    QVERIFY(page);
    // The screen is smaller than the design: the page scrolls both ways.
    QVERIFY(page->horizontalScrollBar()->maximum() > 0);
    if (scroll != Scroll::Bottom)
        page->horizontalScrollBar()->setValue(page->horizontalScrollBar()->maximum());
    if (scroll != Scroll::Right)
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QString failure = toldFaults(barButtonsOutOfSight(w), QStringLiteral("out of sight"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestWithinReach::aKnockoutResultLeavesThePageWhereItWas_data() {
    QTest::addColumn<bool>("entered");
    QTest::newRow("entered by UPDATE & EXIT") << true;
    QTest::newRow("cancelled") << false;
}

// The draws page scrolled right as far as keeps the match's box in sight: a
// result entered by the mouse through the result panel, or the panel
// cancelled, leaves the page, and the sheet's view, scrolled where they were.
void TestWithinReach::aKnockoutResultLeavesThePageWhereItWas() {
    QFETCH(bool, entered);
    auto* w = qobject_cast<DrawsWindow*>(bringUp(WinId::Draws, QSize()));
    QVERIFY(w);
    KnockoutSheetView* sheet = w->drawArea->knockoutSheet;
    QVERIFY(sheet->isVisible());
    QScrollArea* page = pageOf(w);
    QVERIFY(page);
    for (int line : {0, 16}) {
        const int winner = KoBracket::matchOfBox(8, line)->winnerIndex();
        const QRect box(sheet->mapTo(w, sheet->box(winner)->rect.topLeft()),
                        sheet->box(winner)->rect.size());
        QScrollBar* across = page->horizontalScrollBar();
        across->setValue(std::min(across->maximum(), box.left()));
        QVERIFY(across->value() > 0);
        QCoreApplication::processEvents();
        QVERIFY(!shownPart(sheet, frame_.get()).isEmpty());
        const QPoint pageScroll(across->value(), page->verticalScrollBar()->value());
        QScrollArea* view = w->drawArea->knockoutView;
        const QPoint viewScroll(view->horizontalScrollBar()->value(),
                                view->verticalScrollBar()->value());

        fx_->dialogs.answers = {Dialogs::Answer::Ok};
        QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->box(winner)->rect.center());
        ResultPanel* panel = w->matchBoxes->resultPanel;
        QVERIFY(w->matchBoxes->resultPanelOpen());
        if (entered) {
            QTest::mouseClick(panel->firstEntryBox, Qt::LeftButton);
            QTest::keyClicks(panel->scoreBox, "6-4 6-3");
            QTest::mouseClick(panel->updateButton, Qt::LeftButton);
        } else {
            QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
        }
        QVERIFY(!w->matchBoxes->resultPanelOpen());
        QCoreApplication::processEvents();
        QCOMPARE(QPoint(across->value(), page->verticalScrollBar()->value()), pageScroll);
        QCOMPARE(QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()),
                 viewScroll);
        QCOMPARE(sheet->box(winner)->text.isEmpty(), !entered);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sheet));
    }
}

// "Display all Events & Print" pressed on the set-up page scrolled to its
// right (as far as keeps the button in sight): the preview opens with its
// buttons whole in sight, the keyboard on its first button.
void TestWithinReach::aPreviewOpensWithItsButtonsInSight() {
    auto* w = qobject_cast<SetupWindow*>(bringUp(WinId::Setup, QSize()));
    QVERIFY(w);
    QScrollArea* page = pageOf(w);
    QVERIFY(page);
    // Scrolled right as far as keeps the button in sight.
    QPushButton* display = w->eventsPanel->eventsListButton;
    QScrollBar* across = page->horizontalScrollBar();
    across->setValue(std::min(across->maximum(), display->mapTo(w, QPoint(0, 0)).x()));
    QVERIFY(across->value() > 0);
    QCoreApplication::processEvents();
    QVERIFY(wholeInSight(display, frame_.get()));
    QTest::mouseClick(display, Qt::LeftButton);
    EventsListPreview* preview = w->eventsListPreview;
    QVERIFY(preview->isVisible());
    QStringList faults;
    for (QPushButton* b : preview->findChildren<QPushButton*>())
        if (b->isVisible() && !wholeInSight(b, frame_.get()))
            faults << describe(b);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(preview->firstButton()));
    QCOMPARE(preview->firstButton(), preview->preview->pageWidthButton);
}

void TestWithinReach::theSchedulePanelsOpenInSight_data() {
    QTest::addColumn<bool>("print");
    QTest::newRow("PRINT on the automatic schedule, the page at its right") << true;
    QTest::newRow("the list of matches to place by hand, the page at its left") << false;
}

// The schedule's panels open in sight wherever the page stands: the print
// panel pressed from the automatic schedule's PRINT with the page scrolled
// to its right shows its top-left corner and its buttons; the list of
// matches to place by hand, shown as the manual schedule's tab is chosen
// with the page at its left, shows whole.
void TestWithinReach::theSchedulePanelsOpenInSight() {
    QFETCH(bool, print);
    auto* w = qobject_cast<ScheduleWindow*>(bringUp(WinId::PreShed, QSize()));
    QVERIFY(w);
    QScrollArea* page = pageOf(w);
    QVERIFY(page);
    QScrollBar* across = page->horizontalScrollBar();
    QTabBar* tabs = w->tabs->tabBar();
    QWidget* panel = nullptr;
    if (print) {
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(ScheduleWindow::AutoPage).center());
        across->setValue(across->maximum());
        QCoreApplication::processEvents();
        QVERIFY(across->value() > 0);
        QVERIFY(wholeInSight(w->autoTab->printButton, frame_.get()));
        QTest::mouseClick(w->autoTab->printButton, Qt::LeftButton);
        panel = w->printPanel();
    } else {
        across->setValue(0);
        QCoreApplication::processEvents();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(ScheduleWindow::ManualPage).center());
        panel = w->manualSelection();
        QCoreApplication::processEvents();
    }
    QVERIFY(panel && panel->isVisible());
    QStringList faults;
    const QPoint corner = panel->mapTo(frame_.get(), QPoint(0, 0));
    if (!frame_->rect().contains(corner) || shownPart(panel, frame_.get()).topLeft() != corner)
        faults << QStringLiteral("the top-left corner");
    for (QPushButton* b : panel->findChildren<QPushButton*>())
        if (b->isVisible() && !wholeInSight(b, frame_.get()))
            faults << describe(b);
    if (!print && !wholeInSight(panel, frame_.get()))
        faults << QStringLiteral("the list");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

void TestWithinReach::anOpeningNotMadeLeavesAWindowInFront_data() {
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("the file dialog cancelled") << true;
    QTest::newRow("a file that is no tournament's") << false;
}

// "Open a Database" that opens nothing, cancelled or refused, leaves the
// player window in front on the file open before, its bar in sight and the
// keyboard in it.
void TestWithinReach::anOpeningNotMadeLeavesAWindowInFront() {
    QFETCH(bool, cancelled);
    auto* w = qobject_cast<SetupWindow*>(bringUp(WinId::Setup, QSize()));
    QVERIFY(w);
    App& app = *fx_->app;
    const QString open = app.session.dbFile;
    fx_->dialogs.clear();
    if (!cancelled) {
        const QString notes = QDir(fx_->folder()).filePath(QStringLiteral("Notes.mdb"));
        QFile f(notes);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("results, written by hand\n");
        f.close();
        fx_->dialogs.files.push_back(notes);
    }
    w->tabs->setCurrentIndex(w->tabs->count() - 1);
    QTest::mouseClick(w->databasePanel->openDatabaseButton, Qt::LeftButton);
    QCOMPARE(fx_->dialogs.titles(), cancelled ? QStringList() : QStringList{"Not a Valid File"});
    QCOMPARE(app.session.dbFile, open);
    QVERIFY(app.session.isOpen());
    QWidget* front = frame_->stack()->currentWindow();
    QCOMPARE(front, static_cast<QWidget*>(frame_->player()));
    QVERIFY(front->isVisible());
    const QString failure = toldFaults(barButtonsOutOfSight(front), QStringLiteral("out of sight"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(QApplication::focusWidget());
    QVERIFY(front->isAncestorOf(QApplication::focusWidget()));
}

CORVANE_TEST_MAIN(TestWithinReach)
#include "tst_withinreach.moc"
