#include "windows/players/StartupPanel.h"

#include "shell/App.h"
#include "tournament/store/Rows.h"
#include "tournament/store/SettingsFields.h"
#include "ui/FormLayout.h"
#include "ui/OverlayPanel.h"
#include "ui/WidgetColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace FormLayout;

StartupPanel::StartupPanel(App& app, QWidget* parent, std::function<bool()> directorAtWork,
                           std::function<bool()> escapeForWindow)
    : QFrame(parent), app_(app), directorAtWork_(std::move(directorAtWork)),
      escapeForWindow_(std::move(escapeForWindow)) {
    setFrameShape(QFrame::Box);
    WidgetColours::setBackColour(this, 0x00FFFFC0);
    place(this, 7920, 2940, 5400, 2400);
    auto* title = new QLabel(QStringLiteral("Corvane"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    place(title, 0, 120, 5400, 480);
    loadingLabel = new QLabel(QStringLiteral("Loading Draws ........."), this);
    place(loadingLabel, 360, 720, 4000, 315);
    progressBar = new QProgressBar(this);
    place(progressBar, 360, 1140, 4680, 300);
    autoCloseBox = new QCheckBox(QStringLiteral("Automatically Hide After StartUp"), this);
    place(autoCloseBox, 360, 1620, 3500, 315);
    closeButton = button(this, QStringLiteral("CLOSE"), 4020, 1560, 1020, 420);
    // Given the keyboard by the panel, not by Tab, it shows it has it.
    WidgetColours::setBackColour(closeButton, 0x8000000F);

    progressTimer.setInterval(10);
    loadingLabelTimer.setInterval(2000);
    connect(closeButton, &QPushButton::clicked, this, &StartupPanel::onCloseClicked);
    closeButton->installEventFilter(this);
    // Escape closes the panel as CLOSE does, also before CLOSE is shown,
    // while the keyboard is anywhere in the window beneath. Tab passes over
    // what it covers.
    new OverlayPanel(this, {.holds = false, .cancel = [this] {
                                if (escapeForWindow_())
                                    return false;
                                closeNow();
                                return true;
                            }});
    connect(autoCloseBox, &QCheckBox::clicked, this, &StartupPanel::onAutoCloseClicked);
    connect(&progressTimer, &QTimer::timeout, this, &StartupPanel::advanceProgress);
    connect(&loadingLabelTimer, &QTimer::timeout, this, &StartupPanel::hideLoadingLabel);
    loadingLabelTimer.start();
}

void StartupPanel::start() {
    closeButton->hide();
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressTimer.setInterval(10);
    progressTimer.start();
    show();
    raise();
}

void StartupPanel::closeNow() {
    progressTimer.stop();
    progressBar->setValue(100);
    hide();
}

void StartupPanel::setAutoClose(bool on) {
    autoCloseBox->setChecked(on);
}

void StartupPanel::hideLoadingLabelSoon() {
    loadingLabelTimer.setInterval(200);
    loadingLabelTimer.start();
}

void StartupPanel::advanceProgress() {
    if (isHidden()) {
        progressTimer.stop();
        return;
    }
    progressBar->setValue(std::min(100, progressBar->value() + 5));
    if (progressBar->value() < 100)
        return;
    progressTimer.stop();
    if (autoCloseBox->isChecked()) {
        hide();
        return;
    }
    // The panel waits for CLOSE. Not at work yet, the director finds the
    // keyboard on it (Enter or Space closes it, as Escape does), and closing
    // gives it back; a director at work keeps it, and puts the panel away by
    // the mouse or Escape.
    closeButton->show();
    if (!directorAtWork_())
        OverlayPanel::of(this)->takeKeyboard(closeButton);
}

void StartupPanel::hideLoadingLabel() {
    loadingLabelTimer.stop();
    loadingLabel->hide();
}

void StartupPanel::onCloseClicked() {
    hide();
}

void StartupPanel::onAutoCloseClicked() {
    app_.guard(QStringLiteral("Player PC1 Click Routine."), [&] {
        app_.session.entryFees().set(Rows::Settings, EF::SplashAutoClose,
                                     autoCloseBox->isChecked() ? 1 : 0);
    });
}

bool StartupPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != closeButton || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool letter = !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
                        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!letter)
        return false;
    closeNow();
    // Where closing put the keyboard in the frame (asked of the frame, which
    // gets the letters whether or not the application counts it active).
    QWidget* back = window()->focusWidget();
    if (!back || back == closeButton || isAncestorOf(back))
        return true;
    QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), text, key->isAutoRepeat(),
                    ushort(key->count()));
    QApplication::sendEvent(back, &again);
    return true;
}
