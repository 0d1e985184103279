#include "ui/AfterHandler.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>

// The message boxes of the dialogs a user sees: which button Enter presses,
// for a plain message and for a question before something is lost; and the
// scripted dialogs' record of it. The work posted before a box runs inside
// it, in the scripted dialogs as in a real box; work held by the start
// waits for its end.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void enterOnARealBox_data();
    void enterOnARealBox();
    void scriptedDialogsRecordWhatEnterAnswers_data();
    void scriptedDialogsRecordWhatEnterAnswers();
    void postedWorkRunsInsideTheBox_data();
    void postedWorkRunsInsideTheBox();
    void workGivenUnderAHoldWaitsForItsEnd_data();
    void workGivenUnderAHoldWaitsForItsEnd();
};

namespace {

using Answer = Dialogs::Answer;
using Buttons = Dialogs::Buttons;

// Presses Enter on the message box as soon as it is up, as a person would;
// counts the boxes it pressed it on.
void pressEnterWhenShown(int* pressed) {
    QTimer::singleShot(0, [pressed] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            pressEnterWhenShown(pressed);
            return;
        }
        ++*pressed;
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

void TestDialogs::enterOnARealBox_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<bool>("beforeLoss");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("message, OK") << Buttons::Ok << false << Answer::Ok;
    QTest::newRow("message, OK and Cancel") << Buttons::OkCancel << false << Answer::Ok;
    QTest::newRow("message, Yes and No") << Buttons::YesNo << false << Answer::Yes;
    QTest::newRow("before a loss, OK and Cancel") << Buttons::OkCancel << true << Answer::Cancel;
    QTest::newRow("before a loss, Yes and No") << Buttons::YesNo << true << Answer::No;
    QTest::newRow("before a loss, Yes, No and Cancel")
        << Buttons::YesNoCancel << true << Answer::Cancel;
    QTest::newRow("before a loss, OK alone") << Buttons::Ok << true << Answer::Ok;
}

void TestDialogs::enterOnARealBox() {
    QFETCH(Buttons, buttons);
    QFETCH(bool, beforeLoss);
    QFETCH(Answer, answer);
    QtDialogs real;
    // Called as the program calls them, through the interface.
    Dialogs& dialogs = real;
    int pressed = 0;
    pressEnterWhenShown(&pressed);
    const Answer got = beforeLoss ? dialogs.askBeforeLoss(QStringLiteral("Warning"),
                                                          QStringLiteral("Are you sure,"), buttons)
                                  : dialogs.message(QStringLiteral("Warning"),
                                                    QStringLiteral("Are you sure,"), buttons);
    QCOMPARE(got, answer);
    QCOMPARE(pressed, 1);
    QVERIFY(!dialogs.isOpen());
}

void TestDialogs::scriptedDialogsRecordWhatEnterAnswers_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<bool>("beforeLoss");
    QTest::addColumn<Answer>("enter");
    QTest::newRow("message") << Buttons::OkCancel << false << Answer::Ok;
    QTest::newRow("question Yes or No") << Buttons::YesNo << false << Answer::Yes;
    QTest::newRow("before a loss") << Buttons::OkCancel << true << Answer::Cancel;
    QTest::newRow("before a loss, Yes or No") << Buttons::YesNo << true << Answer::No;
}

void TestDialogs::scriptedDialogsRecordWhatEnterAnswers() {
    QFETCH(Buttons, buttons);
    QFETCH(bool, beforeLoss);
    QFETCH(Answer, enter);
    ScriptedDialogs dialogs;
    Dialogs& asked = dialogs;
    auto ask = [&] {
        return beforeLoss ? asked.askBeforeLoss(QStringLiteral("T"), QStringLiteral("Q"), buttons)
                          : asked.message(QStringLiteral("T"), QStringLiteral("Q"), buttons);
    };
    // Unscripted, the first button answers, as the tests have always had it.
    const Answer first = buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    QCOMPARE(ask(), first);
    QCOMPARE(dialogs.messages().back().enterAnswer, enter);
    // Told to press Enter, the default button answers.
    dialogs.answerAsEnter = true;
    QCOMPARE(ask(), enter);
    QCOMPARE(dialogs.messages().size(), size_t(2));
}

void TestDialogs::postedWorkRunsInsideTheBox_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("a real message box") << "real";
    for (const char* kind :
         {"message", "before a loss", "with an action", "open", "save", "input", "colour"})
        QTest::newRow(kind) << kind;
}

void TestDialogs::postedWorkRunsInsideTheBox() {
    QFETCH(QString, box);
    QtDialogs real;
    ScriptedDialogs scripted;
    Dialogs& dialogs = box == QLatin1String("real") ? static_cast<Dialogs&>(real) : scripted;
    bool ran = false;
    bool insideTheBox = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        insideTheBox = dialogs.isOpen();
    });
    int pressed = 0;
    const QString t = QStringLiteral("T");
    if (box == QLatin1String("real")) {
        pressEnterWhenShown(&pressed);
        dialogs.message(t, t, Buttons::Ok);
    } else if (box == QLatin1String("message")) {
        dialogs.message(t, t, Buttons::Ok);
    } else if (box == QLatin1String("before a loss")) {
        dialogs.askBeforeLoss(t, t, Buttons::YesNo);
    } else if (box == QLatin1String("with an action")) {
        dialogs.messageWithAction(t, t, QStringLiteral("Open"));
    } else if (box == QLatin1String("open")) {
        dialogs.openFile(t, QString(), QString(), QString());
    } else if (box == QLatin1String("save")) {
        dialogs.saveFile(t, QString(), QString(), QString());
    } else if (box == QLatin1String("input")) {
        dialogs.input(t, t, QString());
    } else {
        dialogs.colour(Qt::white);
    }
    QVERIFY(ran);
    QVERIFY(insideTheBox);
    QVERIFY(!dialogs.isOpen());
}

void TestDialogs::workGivenUnderAHoldWaitsForItsEnd_data() {
    QTest::addColumn<bool>("held");
    QTest::newRow("given outside any handler") << false;
    QTest::newRow("given under a hold") << true;
}

// Work given to wait for a handler's end, outside any handler (as the start
// runs, before the event loop), and a box shown after it: unheld, the work
// runs inside the box; held, once the hold has ended, at the event loop's
// next turn.
void TestDialogs::workGivenUnderAHoldWaitsForItsEnd() {
    QFETCH(bool, held);
    ScriptedDialogs dialogs;
    bool ran = false;
    bool insideTheBox = false;
    {
        std::optional<AfterHandler::Hold> hold;
        if (held)
            hold.emplace();
        AfterHandler::run([&] {
            ran = true;
            insideTheBox = dialogs.isOpen();
        });
        Dialogs& asked = dialogs;
        asked.askBeforeLoss(QStringLiteral("New Day"), QStringLiteral("This is a new day,"),
                            Buttons::YesNo);
        QCOMPARE(ran, !held);
    }
    QCOMPARE(ran, !held);
    QTRY_VERIFY(ran);
    QCOMPARE(insideTheBox, !held);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
