#include "app/GuardedApplication.h"
#include "platform/DbError.h"
#include "ui/Dialogs.h"
#include "ui/ErrorGuard.h"

#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

// The program's application object as the last guard: an error that gets
// past a handler (a fault, as every handler guards its own body) is told in
// the "Application Error" box once the event is done with, and the program
// goes on handling events. The test runs on that application object.
class TestGuardedApplication : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void anErrorPastAHandlerIsToldAndTheProgramGoesOn_data();
    void anErrorPastAHandlerIsToldAndTheProgramGoesOn();
    void errorsWhileOneWaitsAreLoggedAlone();
    void withoutDialogsAnErrorIsLoggedAlone();

private:
    ScriptedDialogs dialogs_;
};

namespace {

const QString Failure = QStringLiteral("The table PlayerData could not be read: disk I/O error");

// A window whose handlers fail as the test says, beside a button that works.
class FailingWindow : public QWidget {
public:
    FailingWindow() {
        auto* layout = new QVBoxLayout(this);
        failing = new QPushButton(QStringLiteral("Fails"), this);
        working = new QPushButton(QStringLiteral("Works"), this);
        layout->addWidget(failing);
        layout->addWidget(working);
        QObject::connect(failing, &QPushButton::clicked, failing, [] { throw DbError(Failure); });
        QObject::connect(working, &QPushButton::clicked, working, [this] { ++worked; });
        resize(200, 120);
    }
    QPushButton* failing = nullptr;
    QPushButton* working = nullptr;
    int worked = 0;
    bool paintFails = false;
    bool keyFails = false;
    int painted = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++painted;
        if (paintFails)
            throw DbError(Failure);
        QWidget::paintEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (keyFails)
            throw DbError(Failure);
        QWidget::keyPressEvent(event);
    }
};

} // namespace

void TestGuardedApplication::init() {
    dialogs_.clear();
    auto* app = qobject_cast<GuardedApplication*>(QCoreApplication::instance());
    QVERIFY(app);
    app->tellThrough(&dialogs_);
}

void TestGuardedApplication::cleanup() {
    static_cast<GuardedApplication*>(QCoreApplication::instance())->tellThrough(nullptr);
}

void TestGuardedApplication::anErrorPastAHandlerIsToldAndTheProgramGoesOn_data() {
    QTest::addColumn<QString>("handler");
    for (const char* h : {"click", "key", "paint", "timer"})
        QTest::newRow(h) << QString::fromLatin1(h);
}

void TestGuardedApplication::anErrorPastAHandlerIsToldAndTheProgramGoesOn() {
    QFETCH(QString, handler);
    FailingWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(Failure + QLatin1Char('\n') + GuardedApplication::routine()));
    if (handler == QLatin1String("click")) {
        QTest::mouseClick(window.failing, Qt::LeftButton);
    } else if (handler == QLatin1String("key")) {
        window.keyFails = true;
        QTest::keyClick(&window, Qt::Key_A);
        window.keyFails = false;
    } else if (handler == QLatin1String("paint")) {
        window.paintFails = true;
        window.repaint();
        window.paintFails = false;
    } else {
        QTimer::singleShot(0, &window, [] { throw DbError(Failure); });
    }
    // Told once the event is done with, as the guard of a handler tells it.
    QTRY_COMPARE(dialogs_.messages().size(), size_t(1));
    const ScriptedDialogs::Shown shown = dialogs_.messages().front();
    QCOMPARE(shown.title, QStringLiteral("Application Error"));
    QCOMPARE(shown.text, ErrorGuard::text(Failure, GuardedApplication::routine()));
    QCOMPARE(shown.icon, Dialogs::Icon::Exclamation);

    // The program goes on: the next events are handled, the window paints.
    QTest::mouseClick(window.working, Qt::LeftButton);
    QCOMPARE(window.worked, 1);
    const int painted = window.painted;
    window.repaint();
    QVERIFY(window.painted > painted);
    QCoreApplication::processEvents();
    QCOMPARE(dialogs_.messages().size(), size_t(1));
}

// A paint that keeps failing raises one box, not one per paint; the next
// fault after the box is told again.
void TestGuardedApplication::errorsWhileOneWaitsAreLoggedAlone() {
    FailingWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray logged =
        (Failure + QLatin1Char('\n') + GuardedApplication::routine()).toUtf8();
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtCriticalMsg, logged.constData());
    window.paintFails = true;
    window.repaint();
    window.repaint();
    window.paintFails = false;
    QTest::mouseClick(window.failing, Qt::LeftButton);
    QTRY_COMPARE(dialogs_.messages().size(), size_t(1));
    QCoreApplication::processEvents();
    QCOMPARE(dialogs_.messages().size(), size_t(1));
    QTest::mouseClick(window.failing, Qt::LeftButton);
    QTRY_COMPARE(dialogs_.messages().size(), size_t(2));
}

void TestGuardedApplication::withoutDialogsAnErrorIsLoggedAlone() {
    static_cast<GuardedApplication*>(QCoreApplication::instance())->tellThrough(nullptr);
    FailingWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(Failure + QLatin1Char('\n') + GuardedApplication::routine()));
    QTest::mouseClick(window.failing, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(dialogs_.messages().size(), size_t(0));
    QTest::mouseClick(window.working, Qt::LeftButton);
    QCOMPARE(window.worked, 1);
}

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    TestGuardedApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guardedapplication.moc"
