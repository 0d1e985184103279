#include "ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The message boxes of the dialogs a user sees: which button Enter presses,
// for a plain message and for a question before something is lost; and the
// scripted dialogs' record of it.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void enterOnARealBox_data();
    void enterOnARealBox();
    void scriptedDialogsRecordWhatEnterAnswers_data();
    void scriptedDialogsRecordWhatEnterAnswers();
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

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
