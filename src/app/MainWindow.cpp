#include "app/MainWindow.h"

#include "app/WindowFactories.h"
#include "platform/Units.h"
#include "shell/App.h"
#include "shell/Help.h"
#include "shell/Windows.h"
#include "tournament/courts/CourtClock.h"
#include "windows/players/PlayerWindow.h"

#include <QCoreApplication>

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The area that holds the main windows. Qt's own area switches its windows
// by Ctrl+Tab and Ctrl+Shift+Tab, past the navigation bar (which refuses to
// leave a player half added, and brings a window up with its arriving
// steps): here those keys go on to the control that has the keyboard, as
// any other key does, and only the bar changes the window in front.
class FrameArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The area watches the whole program's keys for its window cycling.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            return false;
        return QMdiArea::eventFilter(watched, event);
    }
};

} // namespace

MainWindow::MainWindow(App& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    registerWindows(app_.windows());
    setWindowTitle(QStringLiteral("Corvane"));
    mdi_ = new FrameArea(this);
    mdi_->setBackground(QBrush(Units::colourFromBgr(0x00FFFFFF)));
    setCentralWidget(mdi_);
    app_.windows().setMdiArea(mdi_);
    // A window the program cannot do without failed to load: the run ends.
    app_.windows().onFatal = [this] {
        courtClockTimer.stop();
        QCoreApplication::exit(1);
    };
    courtClockTimer.setInterval(60000);
    connect(&courtClockTimer, &QTimer::timeout, this, &MainWindow::onCourtClockTick);
}

MainWindow::~MainWindow() {
    app_.windows().onFatal = nullptr;
    app_.windows().setMdiArea(nullptr);
}

PlayerWindow* MainWindow::player() const {
    return static_cast<PlayerWindow*>(app_.windows().loaded(WinId::Player));
}

QMdiSubWindow* MainWindow::playerSubWindow() const {
    PlayerWindow* p = player();
    return p ? qobject_cast<QMdiSubWindow*>(p->parentWidget()) : nullptr;
}

bool MainWindow::fileExists(const QString& fileName) {
    QFileInfo info(fileName);
    return info.exists() && info.isFile();
}

bool MainWindow::start() {
    SharedState& shared = app_.shared;
    shared.currentWindowColour = 0x00C0FFFF;
    shared.noEventColour = 0x00F2FFFF;
    shared.panelColour = 0x00FDFEF1;
    QDir::setCurrent(app_.programFolder());
    shared.recordLoading = false;
    shared.loading = true;

    // At its size before the player window is shown maximised in it.
    resize(Units::twipsToPixels(20490), Units::twipsToPixels(10950));
    installHelp(app_);
    if (!app_.windows().show(WinId::Player, true))
        return false;

    courtClockTimer.start();
    const QString help = QDir(app_.programFolder()).filePath(QStringLiteral("the Corvane.chm"));
    helpFile = fileExists(help) ? help : QString();
    return true;
}

void MainWindow::onCourtClockTick() {
    if (!app_.session.isOpen())
        return;
    app_.quietly([&] { courtClockTick(app_.session.entryFees()); });
}

bool MainWindow::event(QEvent* event) {
    // Before the frame hands the keyboard back on its own (to the next
    // control it finds, in any window), the window in front takes it back.
    if (event->type() == QEvent::WindowActivate)
        app_.windows().frameActivated();
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A new player still without a surname is not left behind as a blank row.
    if (PlayerWindow* p = player())
        p->leaveWindow();
    // Nor a round-robin score half entered.
    if (DrawsWindowInterface* draws = app_.windows().drawsIfLoaded())
        draws->leaveWindow();
    QMainWindow::closeEvent(event);
}
