#include "app/MainWindow.h"
#include "shell/DatabaseSwitch.h"
#include "support/FailingSync.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"
#include "ui/DropCombo.h"
#include "windows/players/EntriesPanel.h"
#include "windows/players/PlayerListModel.h"
#include "windows/players/PlayerSearchPanel.h"
#include "windows/players/PlayerWindow.h"

#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

using namespace TestSupport;

// What a person does on a shown window while the disk fails every reading of
// the file: the program goes on. A handler that needed the file tells the
// failure once in the "Application Error" box of its routine; a list that
// scrolls and a window that paints read what is in memory and need nothing
// of the file. These run on a plain application object, so an exception
// passing a handler would end the test.
class TestFailingReads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void partnerListOpenedWhileReadsFail_data();
    void partnerListOpenedWhileReadsFail();
    void listScrolledAndWindowPaintedWhileReadsFail();
    void anActionThatCouldNotReadIsToldAsSuch();

private:
    // The same file opened again by "Open a Database", its first player
    // shown: the players' fields beyond the lists' wait for their first use.
    // Every reading of the file fails from then on.
    void reopenWithReadsFailing();
    DropCombo* firstPartnerBox() const;

    std::unique_ptr<Fixture> fx_;
    std::unique_ptr<MainWindow> frame_;
};

namespace {
constexpr int Men = 40;

QString surnameOf(int n) {
    return QStringLiteral("Man%1").arg(n, 2, 10, QLatin1Char('0'));
}

void sendWheel(QWidget* to, int steps) {
    const QPoint at = to->rect().center();
    QWheelEvent wheel(at, to->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &wheel);
}
} // namespace

void TestFailingReads::initTestCase() {
    FailingSync::install();
}

void TestFailingReads::init() {
    fx_ = std::make_unique<Fixture>();
    App& app = *fx_->app;
    // Every man entered in one men's doubles event, none with a partner.
    defineEvents(app, {{1, "Men's Doubles", 2, 1, "20"}});
    std::vector<PlayerSpec> men;
    for (int n = 1; n <= Men; ++n)
        men.push_back(entrant(n, surnameOf(n), QStringLiteral("Al"), QString(), 0,
                              QStringLiteral("Multiple"), {1}));
    addPlayers(app, men);
    startFrame(*fx_, frame_);
}

void TestFailingReads::cleanup() {
    FailingSync::stopFailing();
    frame_.reset();
    fx_.reset();
}

void TestFailingReads::reopenWithReadsFailing() {
    App& app = *fx_->app;
    PlayerWindow* p = frame_->player();
    fx_->dialogs.files.push_back(fx_->dbPath());
    openOtherDatabase(app);
    // The shown player's entries are listed by the record's follow-up.
    QTRY_VERIFY(!p->recordFollowUpTimer.isActive());
    QCOMPARE(app.shared.shownPlayerNumber, 1);
    QVERIFY(app.session.players().readsFieldsFirst());
    QVERIFY(firstPartnerBox()->isVisible());
    QVERIFY(firstPartnerBox()->fillWaiting());
    fx_->dialogs.clear();
    FailingSync::failFrom(FailingSync::Call::Read, 1, true);
    // What SQLite holds of the file is forgotten: the next reading reaches it.
    app.session.db.releaseMemory();
}

DropCombo* TestFailingReads::firstPartnerBox() const {
    return frame_->player()->entries->partnerCombos[0];
}

void TestFailingReads::partnerListOpenedWhileReadsFail_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"arrow key", "wheel", "mouse", "typed surname"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// The partner list is filled when first used: its candidates need every
// player's partner fields, which the failing disk cannot give.
void TestFailingReads::partnerListOpenedWhileReadsFail() {
    QFETCH(QString, way);
    reopenWithReadsFailing();
    DropCombo* box = firstPartnerBox();
    box->setFocus();
    QVERIFY(box->hasFocus());
    if (way == QLatin1String("arrow key"))
        QTest::keyClick(box, Qt::Key_Down);
    else if (way == QLatin1String("wheel"))
        sendWheel(box, 1);
    else if (way == QLatin1String("mouse"))
        QTest::mouseClick(box, Qt::LeftButton);
    else
        QTest::keyClicks(box, QStringLiteral("m"));
    QCoreApplication::processEvents();
    QVERIFY(FailingSync::failedAny());
    // Nothing dropped down empty; the keyboard stays in the box.
    QVERIFY(!box->view()->isVisible());
    QVERIFY(box->hasFocus());

    // Told once, by the routine that lists the partners; nothing chosen.
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("\nPlayer CheckPartners Routine.")),
             qPrintable(shown[0].text));
    QVERIFY2(
        shown[0].text.contains(QStringLiteral("could not be read: the disk reported an error\n")),
        qPrintable(shown[0].text));
    QCOMPARE(box->count(), 0);
    QCOMPARE(box->boxText(), QStringLiteral("To Be Entered"));

    // Once the disk reads again, the list's next use lists every other man.
    FailingSync::stopFailing();
    QCOMPARE(storedPartners(*fx_, 1).doubles, 0);
    QTest::mouseClick(box, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(box->count(), Men);
    QCOMPARE(box->itemText(1), surnameOf(2));
    box->hidePopup();
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
    QCOMPARE(fx_->app->shared.shownPlayerNumber, 1);
}

// The search list shows the players' names, which stay in memory from the
// opening: scrolled and painted, it reads nothing of the file, and the
// whole window paints as it stands.
void TestFailingReads::listScrolledAndWindowPaintedWhileReadsFail() {
    reopenWithReadsFailing();
    PlayerSearchPanel* search = frame_->player()->search;
    QTableView* list =
        search->typeAheadView->isVisible() ? search->typeAheadView : search->tableList;
    QVERIFY(list->isVisible());
    QScrollBar* bar = list->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    sendWheel(list->viewport(), 3);
    QVERIFY(bar->value() > 0);
    const QImage shot = frame_->grab().toImage();
    QVERIFY(!shot.isNull());
    QCoreApplication::processEvents();

    QVERIFY(!FailingSync::failedAny());
    QCOMPARE(fx_->dialogs.messages().size(), size_t(0));
    const QModelIndex top = list->indexAt(QPoint(2, 2));
    QVERIFY(top.row() > 0);
    QCOMPARE(top.data().toString(), surnameOf(top.row() + 1));
    QCOMPARE(search->listModel->index(top.row(), 1).data().toString(), QStringLiteral("Al"));
}

// An action that wrote nothing before a reading failed has nothing to undo:
// it is told as the reading that failed, once, and the next action goes on
// as usual once the disk reads again.
void TestFailingReads::anActionThatCouldNotReadIsToldAsSuch() {
    reopenWithReadsFailing();
    EntriesPanel* entries = frame_->player()->entries;
    choose(entries->eventCombos[1], 1);
    QVERIFY(FailingSync::failedAny());
    const auto shown = fx_->dialogs.messages();
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, QStringLiteral("Application Error"));
    QCOMPARE(shown[0].text,
             QStringLiteral("The table PlayerData could not be read: the disk reported an error\n"
                            "Player EventNo SelChange Routine."));

    FailingSync::stopFailing();
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::EnteredEvent2).toInt(), 0);
    choose(entries->eventCombos[1], 1);
    QCOMPARE(fx_->dialogs.messages().size(), size_t(1));
    QCOMPARE(storedPlayerCell(*fx_, 1, PD::EnteredEvent2).toInt(), 1);
}

QTEST_MAIN(TestFailingReads)
#include "tst_failingreads.moc"
