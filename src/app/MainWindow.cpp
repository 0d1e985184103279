#include "app/MainWindow.h"

#include "app/WindowFactories.h"
#include "platform/Units.h"
#include "shell/App.h"
#include "shell/Help.h"
#include "shell/WindowStack.h"
#include "shell/Windows.h"
#include "tournament/courts/CourtClock.h"
#include "ui/AfterHandler.h"
#include "windows/players/PlayerWindow.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

MainWindow::MainWindow(App& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    registerWindows(app_.windows());
    setWindowTitle(QStringLiteral("Corvane"));
    // One window in front at a time, all of the frame, changed by the bar
    // alone: the stack has no keys or frames of its own. Its first page is
    // the frame's own white background, shown while no window is in front.
    stack_ = new WindowStack(this);
    auto* background = new QWidget(stack_);
    background->setAutoFillBackground(true);
    QPalette white = background->palette();
    white.setColor(QPalette::Window, Units::colourFromBgr(0x00FFFFFF));
    background->setPalette(white);
    stack_->addWidget(background);
    setCentralWidget(stack_);
    app_.windows().setStack(stack_);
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
    app_.windows().setStack(nullptr);
}

PlayerWindow* MainWindow::player() const {
    return static_cast<PlayerWindow*>(app_.windows().loaded(WinId::Player));
}

bool MainWindow::fileExists(const QString& fileName) {
    QFileInfo info(fileName);
    return info.exists() && info.isFile();
}

QSize MainWindow::designSize() {
    return {Units::twipsToPixels(20490), Units::twipsToPixels(10950)};
}

bool MainWindow::overflows(const QSize& frame, const QSize& room) {
    // The desktop's frame is known only once the window shows: the style's
    // own title bar and border stand for it.
    const QStyle* style = QApplication::style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
    return frame.width() + 2 * border > room.width() ||
           frame.height() + title + 2 * border > room.height();
}

bool MainWindow::start() {
    // The start runs before the event loop: what it gives to wait for a
    // handler's end (the windows told of the file opened) waits until it has
    // ended, not run inside a box it shows ("New Day") on half-built windows.
    const AfterHandler::Hold starting;
    SharedState& shared = app_.shared;
    shared.currentWindowColour = 0x00C0FFFF;
    shared.noEventColour = 0x00F2FFFF;
    shared.panelColour = 0x00FDFEF1;
    QDir::setCurrent(app_.programFolder());
    shared.recordLoading = false;

    // At its size before the player window is shown maximised in it; no
    // larger than the screen, maximised where that size does not fit.
    const QSize room = screen()->availableGeometry().size();
    if (overflows(designSize(), room)) {
        resize(designSize().boundedTo(room));
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        resize(designSize());
    }
    installHelp(app_);
    if (!app_.windows().show(WinId::Player))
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

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shown again (restored from the task bar), the keyboard is where the
    // director left it.
    if (shownBefore_)
        return;
    shownBefore_ = true;
    if (ChildWindow* front = app_.windows().inFront())
        front->takeKeyboardHome();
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
