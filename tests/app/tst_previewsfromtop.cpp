#include "app/MainWindow.h"
#include "shell/NavBar.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "ui/ListPreview.h"
#include "ui/PagePreview.h"
#include "windows/draws/DrawsWindow.h"
#include "windows/draws/PlayerFinderPanel.h"
#include "windows/draws/PreviewFrame.h"
#include "windows/players/PlayerWindow.h"
#include "windows/reports/ReportWindow.h"
#include "windows/schedule/PrintPanel.h"
#include "windows/schedule/ScheduleWindow.h"
#include "windows/schedule/SetupTab.h"
#include "windows/setup/DatabasePanel.h"
#include "windows/setup/EventsListPreview.h"
#include "windows/setup/EventsPanel.h"
#include "windows/setup/LabelsPreview.h"
#include "windows/setup/SetupWindow.h"
#include "windows/times/TimesWindow.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace TestSupport;

// Every preview of the program opens at the top of its first page, and a
// report shown in place of another starts there again, wherever the
// director had scrolled the one before: a page taller than the preview is
// never first seen from its middle.
class TestPreviewsFromTop : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aPreviewOpensAtTheTopOfItsFirstPage_data();
    void aPreviewOpensAtTheTopOfItsFirstPage();
    void aPageChosenInTheBoxIsShownFromItsTop();

private:
    // Opens the preview as the director does, from the player window: the
    // preview's pages, null when it did not open.
    void open(const QString& preview, QPrintPreviewWidget*& view);
    // Shows another report in the preview opened (another choice of the
    // same window, or the same built again).
    void showAnother(const QString& preview);
    // A press of the window's button on the player window's bar: the window
    // shown, null when it did not load.
    void press(WinId id, ChildWindow*& window);

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

namespace {

QGraphicsView* pagesOf(QPrintPreviewWidget* preview) {
    return preview ? preview->findChild<QGraphicsView*>() : nullptr;
}

// Where the top of the first page stands in the view, in the view's pixels
// (negative: above the view, scrolled past).
int firstPageTop(QGraphicsView* pages) {
    qreal top = 0;
    bool any = false;
    for (const QGraphicsItem* item : pages->scene()->items())
        if (!item->parentItem() && (!any || item->sceneBoundingRect().top() < top)) {
            top = item->sceneBoundingRect().top();
            any = true;
        }
    return any ? pages->mapFromScene(QPointF(0, top)).y() : -1;
}

} // namespace

void TestPreviewsFromTop::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    defineEvents(app, {{1, "Mens Singles", 0, 1, "20"}, {2, "Womens Singles", 1, 0, "20"}});
    std::vector<PlayerSpec> players;
    for (int n = 1; n <= 240; ++n)
        players.push_back(entrant(n, QStringLiteral("Player%1").arg(n, 2, 10, QLatin1Char('0')),
                                  QStringLiteral("Al"), QString(), n % 2,
                                  QStringLiteral("Multiple"), {n % 2 == 0 ? 1 : 2}));
    addPlayers(app, players);
    // Some on the mailing list, for its labels.
    for (int n = 1; n <= 30; ++n)
        app.session.players().set(rowOfPlayer(app, n), PD::MailingList, 1);
    startFrame(*fx_, frame_);
}

void TestPreviewsFromTop::cleanup() {
    frame_.reset();
    fx_.reset();
}

void TestPreviewsFromTop::press(WinId id, ChildWindow*& window) {
    QTest::mouseClick(frame_->player()->navBar->button(id), Qt::LeftButton);
    window = fx_->app->windows().loaded(id);
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
}

void TestPreviewsFromTop::open(const QString& preview, QPrintPreviewWidget*& view) {
    view = nullptr;
    ChildWindow* window = nullptr;
    if (preview == QLatin1String("times")) {
        press(WinId::Times, window);
        auto* w = qobject_cast<TimesWindow*>(window);
        QVERIFY(w);
        // The first report is built once the window shows.
        QTRY_VERIFY(!w->preview->document().isEmpty());
        view = w->preview->page->view;
        return;
    }
    if (preview == QLatin1String("lists")) {
        press(WinId::Report, window);
        auto* w = qobject_cast<ReportWindow*>(window);
        QVERIFY(w);
        choose(w->feesList, 0);
        view = w->preview->page->view;
        return;
    }
    if (preview == QLatin1String("draws")) {
        press(WinId::Draws, window);
        auto* w = qobject_cast<DrawsWindow*>(window);
        QVERIFY(w);
        QTest::mouseClick(w->finderPanel->previewButton, Qt::LeftButton);
        view = w->previewFrame->preview;
        return;
    }
    if (preview == QLatin1String("statistics")) {
        press(WinId::PreShed, window);
        auto* w = qobject_cast<ScheduleWindow*>(window);
        QVERIFY(w);
        QTRY_VERIFY(w->setup->statisticsButton->isVisible());
        QTest::mouseClick(w->setup->statisticsButton, Qt::LeftButton);
        view = w->printPanel()->preview()->view;
        return;
    }
    press(WinId::Setup, window);
    auto* w = qobject_cast<SetupWindow*>(window);
    QVERIFY(w);
    const bool labels = preview == QLatin1String("labels");
    w->tabs->setCurrentWidget(labels ? static_cast<QWidget*>(w->databasePanel) : w->eventsPanel);
    QTest::mouseClick(labels ? w->databasePanel->previewLabelsButton
                             : w->eventsPanel->eventsListButton,
                      Qt::LeftButton);
    PrintPreview* pane = labels ? static_cast<PrintPreview*>(w->labelsPreview)
                                : static_cast<PrintPreview*>(w->eventsListPreview);
    view = pane->preview->page->view;
}

void TestPreviewsFromTop::showAnother(const QString& preview) {
    App& app = *fx_->app;
    if (preview == QLatin1String("times")) {
        auto* w = qobject_cast<TimesWindow*>(app.windows().loaded(WinId::Times));
        QTest::mouseClick(w->reportButtons[1], Qt::LeftButton);
    } else if (preview == QLatin1String("lists")) {
        auto* w = qobject_cast<ReportWindow*>(app.windows().loaded(WinId::Report));
        choose(w->feesList, 1);
    } else if (preview == QLatin1String("draws")) {
        auto* w = qobject_cast<DrawsWindow*>(app.windows().loaded(WinId::Draws));
        // Closed, and opened again.
        QTest::mouseClick(w->finderPanel->previewButton, Qt::LeftButton);
        QTest::mouseClick(w->finderPanel->previewButton, Qt::LeftButton);
    } else if (preview == QLatin1String("statistics")) {
        // Its button lies under the open panel: closed, and opened again.
        auto* w = qobject_cast<ScheduleWindow*>(app.windows().loaded(WinId::PreShed));
        QTest::mouseClick(w->printPanel()->cancelButton, Qt::LeftButton);
        QTest::mouseClick(w->setup->statisticsButton, Qt::LeftButton);
    } else {
        // The same.
        auto* w = qobject_cast<SetupWindow*>(app.windows().loaded(WinId::Setup));
        const bool labels = preview == QLatin1String("labels");
        PrintPreview* pane = labels ? static_cast<PrintPreview*>(w->labelsPreview)
                                    : static_cast<PrintPreview*>(w->eventsListPreview);
        QTest::mouseClick(pane->cancelAndCloseButton, Qt::LeftButton);
        QTest::mouseClick(labels ? w->databasePanel->previewLabelsButton
                                 : w->eventsPanel->eventsListButton,
                          Qt::LeftButton);
    }
}

void TestPreviewsFromTop::aPreviewOpensAtTheTopOfItsFirstPage_data() {
    QTest::addColumn<QString>("preview");
    QTest::newRow("times and match reports") << "times";
    QTest::newRow("player and event reports") << "lists";
    QTest::newRow("the draws window's preview of the players found") << "draws";
    QTest::newRow("the schedule's event statistics") << "statistics";
    QTest::newRow("the set-up's events list") << "events";
    QTest::newRow("the set-up's mailing labels") << "labels";
}

void TestPreviewsFromTop::aPreviewOpensAtTheTopOfItsFirstPage() {
    QFETCH(QString, preview);
    QPrintPreviewWidget* view = nullptr;
    open(preview, view);
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    QGraphicsView* pages = pagesOf(view);
    QVERIFY(pages);
    QScrollBar* down = pages->verticalScrollBar();
    // At the page's width the page is taller than the preview: it scrolls.
    QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
    QVERIFY(down->maximum() > down->minimum());
    QTRY_COMPARE(down->value(), down->minimum());
    QVERIFY(firstPageTop(pages) >= 0);
    QCOMPARE(view->currentPage(), 1);

    // Scrolled down by the director, then another report shown.
    pages->setFocus();
    QTest::keyClick(pages, Qt::Key_PageDown);
    QVERIFY(down->value() > down->minimum());
    showAnother(preview);
    QTRY_VERIFY(view->isVisible());
    QTRY_COMPARE(down->value(), down->minimum());
    QVERIFY(firstPageTop(pages) >= 0);
    QCOMPARE(view->currentPage(), 1);
}

// The page chosen in the box of the preview's bar is shown from its top,
// not from its middle; the whole page at the whole page's zoom.
void TestPreviewsFromTop::aPageChosenInTheBoxIsShownFromItsTop() {
    ChildWindow* window = nullptr;
    press(WinId::Report, window);
    auto* w = qobject_cast<ReportWindow*>(window);
    QVERIFY(w);
    // Every player with the events entered: more than one page.
    choose(w->playersList, 0);
    QVERIFY(w->preview->document().pageCount() > 1);
    PagePreview* page = w->preview->page;
    QGraphicsView* pages = pagesOf(page->view);
    QTRY_COMPARE(pages->verticalScrollBar()->value(), pages->verticalScrollBar()->minimum());
    page->pageBox->setFocus();
    QTest::keyClick(page->pageBox, Qt::Key_Up);
    QCOMPARE(page->pageBox->value(), 2);
    QTRY_COMPARE(page->view->currentPage(), 2);
    // The second page's top edge stands near the view's top.
    std::vector<qreal> tops;
    for (const QGraphicsItem* item : pages->scene()->items())
        if (!item->parentItem())
            tops.push_back(item->sceneBoundingRect().top());
    std::sort(tops.begin(), tops.end());
    QVERIFY(tops.size() > 1);
    const int second = pages->mapFromScene(QPointF(0, tops[1])).y();
    QVERIFY2(second >= 0 && second < pages->viewport()->height() / 10,
             qPrintable(QString::number(second)));
}

CORVANE_TEST_MAIN(TestPreviewsFromTop)
#include "tst_previewsfromtop.moc"
