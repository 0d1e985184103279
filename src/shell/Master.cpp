/*
 * Sets up the frame and its MDI area, runs the start-up steps and ticks the court clock while a
 * session is open. The constructor hands the area to the app's windows before start-up loads the
 * player window. It also prepares the timer, which starts only once that load has succeeded.
 */
#include "shell/Master.h"

#include "platform/Units.h"
#include "players/Player.h"
#include "shell/App.h"
#include "shell/CourtClock.h"
#include "shell/Help.h"
#include "shell/Windows.h"

#include <QCoreApplication>

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

Master::Master(App& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setWindowTitle(QStringLiteral("Corvane"));
    mdi_ = new QMdiArea(this);
    mdi_->setBackground(QBrush(Units::colourFromBgr(0x00FFFFFF)));
    setCentralWidget(mdi_);
    app_.windows().setMdiArea(mdi_);
    // A window the program cannot do without failed to load: the run ends.
    app_.windows().onFatal = [this] {
        Timer1.stop();
        QCoreApplication::exit(1);
    };
    Timer1.setInterval(60000);
    connect(&Timer1, &QTimer::timeout, this, &Master::Timer1_Timer);
}

Master::~Master() {
    // The handler captures this frame and the area is its child, so both are withdrawn here,
    // before either is destroyed.
    app_.windows().onFatal = nullptr;
    app_.windows().setMdiArea(nullptr);
}

Player* Master::player() const {
    return app_.windows().player();
}

QMdiSubWindow* Master::playerSubWindow() const {
    Player* p = player();
    // Null while there is no player window, or when its direct parent is not an MDI subwindow.
    return p ? qobject_cast<QMdiSubWindow*>(p->parentWidget()) : nullptr;
}

bool Master::FileExists(const QString& fileName) {
    QFileInfo info(fileName);
    return info.exists() && info.isFile();
}

bool Master::MDIForm_Load() {
    Globals& g = app_.g;
    g.NavCurrentColour = 0x00C0FFFF;
    g.NoEventColour = 0x00F2FFFF;
    g.PanelBackColour = 0x00FDFEF1;
    // From here on relative file names resolve against the program's folder, wherever the program
    // was started from.
    QDir::setCurrent(app_.programFolder());
    g.PlayerLoading = 0;
    g.Loading = -1;

    installHelp(app_);
    if (!app_.windows().loadPlayer())
        return false;

    Timer1.start();
    resize(Units::twipsToPixels(20490), Units::twipsToPixels(10950));
    const QString help = QDir(app_.programFolder()).filePath(QStringLiteral("the Corvane.chm"));
    helpFile = FileExists(help) ? help : QString();
    return true;
}

void Master::Timer1_Timer() {
    if (!app_.session.isOpen())
        return;
    app_.quietly([&] { courtClockTick(app_.session.entryFees()); });
}

void Master::closeEvent(QCloseEvent* event) {
    // A new player still without a surname is not left behind as a blank row.
    if (Player* p = player())
        p->leaveWindow();
    QMainWindow::closeEvent(event);
}
