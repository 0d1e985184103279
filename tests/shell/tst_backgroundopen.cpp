#include "shell/StartupOpen.h"
#include "support/FileFixtures.h"
#include "support/TestSupport.h"
#include "tournament/store/Fields.h"

#include <QSqlDriver>
#include <QTest>
#include <QThread>

using namespace FileFixtures;
using namespace TestSupport;

namespace {

enum class Case {
    Plain,
    HeldByAnotherCopy,
    AnotherComputerStillThere,
    AnotherComputerDone,
    Damaged,
    MissingRows,
    NotADatabase,
    CutShortAction,
};

// What one start-up's opening left: its outcome, the messages shown and the
// session.
struct Outcome {
    bool opened = false;
    QStringList messages;
    bool sessionOpen = false;
    int players = -1;
    QString firstSurname;
    QVariant stored;
};

} // namespace

Q_DECLARE_METATYPE(Case)

// The default file read on a thread of its own while the first window is
// built: every file opens, and every refusal is told, exactly as when the
// file is opened on the window's own thread.
class TestBackgroundOpen : public QObject {
    Q_OBJECT
private slots:
    void opensAsTheWindowsOwnThreadDoes_data();
    void opensAsTheWindowsOwnThreadDoes();
    void missingDefaultIsStillCreated();
    void openedSessionServesTheWindowsThread();
};

namespace {

// Prepares the fixture's default file for the case; holds what must stay
// alive while the file is opened.
std::unique_ptr<OtherCopy> prepare(Fixture& fx, Case c) {
    addPlayers(*fx.app, {{"Smith", "Ann"}, {"Jones", "Bob"}});
    fx.app->session.close();
    switch (c) {
    case Case::Plain:
        break;
    case Case::HeldByAnotherCopy: {
        auto other = std::make_unique<OtherCopy>(fx.dbPath());
        if (!other->holding())
            return nullptr;
        return other;
    }
    case Case::AnotherComputerStillThere:
    case Case::AnotherComputerDone:
        lockAsAnotherComputer(fx.dbPath(), "RECEPTION-PC");
        fx.dialogs.answers.push_back(c == Case::AnotherComputerStillThere ? Dialogs::Answer::Yes
                                                                          : Dialogs::Answer::No);
        break;
    case Case::Damaged:
        breakRootPage(fx.dbPath(), QStringLiteral("Events"));
        break;
    case Case::MissingRows: {
        Database db;
        db.open(fx.dbPath());
        db.exec("DELETE FROM Events WHERE RowPos >= 2000");
        break;
    }
    case Case::NotADatabase: {
        QFile f(fx.dbPath());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write("not a database");
        break;
    }
    case Case::CutShortAction:
        if (!cutShortAnAction(fx.dbPath()))
            qWarning("the action was not cut short");
        break;
    }
    return nullptr;
}

Outcome startUp(Case c, bool inBackground) {
    Fixture fx;
    std::unique_ptr<OtherCopy> other = prepare(fx, c);
    const QByteArray before = fileBytes(fx.dbPath());
    if (inBackground)
        beginStartupOpen(*fx.app);
    Outcome o;
    o.opened = startupOpen(*fx.app);
    // Each run has a folder of its own; the messages are compared without it.
    for (const ScriptedDialogs::Shown& s : fx.dialogs.messages())
        o.messages << QString(s.title + QLatin1Char('|') + s.text + QLatin1Char('|') +
                              QString::number(static_cast<int>(s.buttons)) + QLatin1Char('|') +
                              QString::number(static_cast<int>(s.icon)))
                          .replace(fx.folder(), QStringLiteral("FOLDER"));
    Session& s = fx.app->session;
    o.sessionOpen = s.isOpen();
    if (o.sessionOpen) {
        o.players = s.players().rowCount();
        o.firstSurname = s.players().text(0, PD::PlayersSurnameName);
        o.stored = fileCell(fx.dbPath(), "EntryFees", "RowPos", 0, "Field9");
    } else if (c != Case::HeldByAnotherCopy) {
        // A refused file is left as it was.
        if (fileBytes(fx.dbPath()) != before)
            o.messages << QStringLiteral("the refused file was changed");
    }
    return o;
}

} // namespace

void TestBackgroundOpen::opensAsTheWindowsOwnThreadDoes_data() {
    QTest::addColumn<Case>("which");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a sound file") << Case::Plain << true;
    QTest::newRow("held by another copy") << Case::HeldByAnotherCopy << false;
    QTest::newRow("another computer still has it") << Case::AnotherComputerStillThere << false;
    QTest::newRow("another computer is done with it") << Case::AnotherComputerDone << true;
    QTest::newRow("damaged") << Case::Damaged << false;
    QTest::newRow("missing rows") << Case::MissingRows << false;
    QTest::newRow("not a database") << Case::NotADatabase << false;
    QTest::newRow("an action cut short") << Case::CutShortAction << true;
}

void TestBackgroundOpen::opensAsTheWindowsOwnThreadDoes() {
    QFETCH(Case, which);
    QFETCH(bool, opens);
    const Outcome here = startUp(which, false);
    const Outcome behind = startUp(which, true);
    QCOMPARE(here.opened, opens);
    QCOMPARE(behind.opened, here.opened);
    QCOMPARE(behind.messages, here.messages);
    QCOMPARE(behind.sessionOpen, here.sessionOpen);
    QCOMPARE(behind.players, here.players);
    QCOMPARE(behind.firstSurname, here.firstSurname);
    QCOMPARE(behind.stored, here.stored);
    if (opens) {
        QCOMPARE(behind.players, 2);
        QCOMPARE(behind.firstSurname, QStringLiteral("Jones"));
        // The cut-short action's writes are undone before the file is read.
        QVERIFY(behind.stored != QVariant(QStringLiteral("cut short")));
    } else {
        QVERIFY(!behind.messages.isEmpty());
    }
}

// No file to read yet: nothing is begun, and the file is made as before.
void TestBackgroundOpen::missingDefaultIsStillCreated() {
    Fixture fx(false);
    QFile::remove(fx.dbPath());
    beginStartupOpen(*fx.app);
    QVERIFY(!fx.app->startupOpening);
    QVERIFY(startupOpen(*fx.app));
    QVERIFY(QFile::exists(fx.dbPath()));
    QCOMPARE(fx.app->session.dbFile, fx.dbPath());
    QVERIFY(fx.dialogs.shown.empty());
}

// The session opened behind is the window thread's from then on: its
// actions write, a failed action is undone and the tables read again, and
// a later opening asks the user about another computer's lock as before.
void TestBackgroundOpen::openedSessionServesTheWindowsThread() {
    Fixture fx;
    const std::vector<int> numbers = addPlayers(*fx.app, {{"Smith", "Ann"}});
    fx.app->session.close();
    beginStartupOpen(*fx.app);
    QVERIFY(fx.app->startupOpening);
    QVERIFY(startupOpen(*fx.app));
    QVERIFY(!fx.app->startupOpening);
    Session& s = fx.app->session;
    QCOMPARE(s.db.connection().driver()->thread(), QThread::currentThread());

    QVERIFY(fx.app->guard(QStringLiteral("test"), [&] {
        s.players().set(0, PD::PlayersSurnameName, QStringLiteral("Smythe"));
    }));
    QCOMPARE(storedPlayerCell(fx, numbers[0], PD::PlayersSurnameName).toString(),
             QStringLiteral("Smythe"));
    QVERIFY(!fx.app->guard(QStringLiteral("test"), [&] {
        s.players().set(0, PD::PlayersSurnameName, QStringLiteral("Lost"));
        throw DbError(QStringLiteral("refused"));
    }));
    QCOMPARE(s.players().text(0, PD::PlayersSurnameName), QStringLiteral("Smythe"));
    fx.dialogs.clear();

    s.close();
    lockAsAnotherComputer(fx.dbPath(), "RECEPTION-PC");
    fx.dialogs.answers.push_back(Dialogs::Answer::No);
    s.open();
    QCOMPARE(fx.dialogs.titles(), QStringList{QStringLiteral("File In Use")});
    QVERIFY(s.isOpen());
}

int main(int argc, char* argv[]) {
    return holdFileOrRun<TestBackgroundOpen>(argc, argv);
}

#include "tst_backgroundopen.moc"
