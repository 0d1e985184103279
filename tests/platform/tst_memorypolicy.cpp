#include "platform/MemoryPolicy.h"
#include "support/TournamentSupport.h"
#include "tournament/store/Fields.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <numeric>
#include <vector>

using namespace TestSupport;

// The program's memory policy changes nothing but speed: the program's work
// (a tournament made, filled, changed in one action, read again, and large
// lists built and dropped) comes out the same whether the policy is set as
// main() sets it, set twice, set only once the program is well under way, or
// not set at all. Each way runs in a program of its own, started as the
// program is, since the policy is set once for a whole run.
class TestMemoryPolicy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theWorkComesOutTheSame_data();
    void theWorkComesOutTheSame();

private:
    QByteArray expected_;
};

namespace {

constexpr int kPlayers = 1500;

// Where blocks are held, so that the compiler keeps them.
void* volatile held = nullptr;

// Blocks from a small one to several times the allocator's limits, each
// written whole and read back; true when every one held what was written.
bool largeBlocksHold() {
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t megabytes : {1, 8, 15, 24, 40}) {
            std::vector<std::uint32_t> block(megabytes * 1024 * 1024 / sizeof(std::uint32_t));
            held = block.data();
            std::iota(block.begin(), block.end(), std::uint32_t(round));
            for (std::size_t i = 0; i < block.size(); i += 4099)
                if (block[i] != std::uint32_t(i + round))
                    return false;
        }
    }
    return true;
}

// The program's work on a new tournament in `folder`; what came out, a line
// each. `applyLate` sets the policy once the file is open and the heap has
// grown.
QByteArray work(const QString& folder, bool applyLate) {
    QByteArray out;
    Session session;
    createTournament(session, folder, QDate(2026, 12, 14));
    session.open();
    std::vector<PlayerSpec> players;
    players.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i)
        players.push_back({QStringLiteral("Surname%1").arg(i, 4, 10, QLatin1Char('0')),
                           QStringLiteral("Given%1").arg(i), QString(), i % 2});
    addPlayers(session, players);
    if (applyLate)
        MemoryPolicy::apply();

    // One action that writes every player's town.
    Table& t = session.players();
    const bool written = action(session, [&] {
        for (int r = 0; r < t.rowCount(); ++r)
            t.set(r, PD::PlayersTown,
                  QStringLiteral("Town of %1").arg(t.toInt(r, PD::PlayerNumber)));
    });
    out += "written " + QByteArray(written ? "yes" : "no") + '\n';

    // Read again from the file; the lists of every player built and dropped
    // a few times, as the windows build them.
    session.close();
    session.open();
    Table& read = session.players();
    out += "players " + QByteArray::number(read.rowCount()) + '\n';
    int towns = 0;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int round = 0; round < 3; ++round) {
        QStringList names;
        for (int r = 0; r < read.rowCount(); ++r) {
            const QString town = read.text(r, PD::PlayersTown);
            if (round == 0 &&
                town == QStringLiteral("Town of %1").arg(read.toInt(r, PD::PlayerNumber)))
                ++towns;
            names << read.text(r, PD::PlayersSurnameName) + QLatin1Char(',') +
                         read.text(r, PD::PlayersChristianName) + QLatin1Char(',') + town;
        }
        if (round == 0)
            digest.addData(names.join(QLatin1Char('\n')).toUtf8());
    }
    out += "towns " + QByteArray::number(towns) + '\n';
    out += "blocks " + QByteArray(largeBlocksHold() ? "hold" : "broken") + '\n';
    out += "digest " + digest.result().toHex() + '\n';
    session.close();
    return out;
}

// One run of the work in a program of its own, the policy set as `how` says.
QByteArray runAlone(const QString& how, const QString& folder, int* exitCode) {
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--work"), how, folder});
    if (!run.waitForFinished(300000)) {
        run.kill();
        run.waitForFinished();
        *exitCode = -1;
        return {};
    }
    *exitCode = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    return run.readAllStandardOutput();
}

} // namespace

// The outcome of the work in this program, which never sets the policy.
void TestMemoryPolicy::initTestCase() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    expected_ = work(folder.path(), false);
    QVERIFY2(expected_.startsWith("written yes\nplayers 1500\ntowns 1500\nblocks hold\ndigest "),
             expected_.constData());
}

void TestMemoryPolicy::theWorkComesOutTheSame_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("not set") << QStringLiteral("none");
    QTest::newRow("set at start, as main() does") << QStringLiteral("start");
    QTest::newRow("set twice") << QStringLiteral("twice");
    QTest::newRow("set once the program is under way") << QStringLiteral("late");
}

void TestMemoryPolicy::theWorkComesOutTheSame() {
    QFETCH(QString, how);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    int exitCode = 0;
    const QByteArray out = runAlone(how, folder.path(), &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(out, expected_);
}

int main(int argc, char* argv[]) {
    // Run with "--work HOW FOLDER": the work alone, its outcome on the
    // output, the policy set first as main() sets it ("start"), twice,
    // late, or not at all.
    if (argc == 4 && QByteArray(argv[1]) == "--work") {
        const QByteArray how = argv[2];
        if (how == "start" || how == "twice")
            MemoryPolicy::apply();
        if (how == "twice")
            MemoryPolicy::apply();
        QCoreApplication app(argc, argv);
        const QByteArray out = work(QString::fromLocal8Bit(argv[3]), how == "late");
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestMemoryPolicy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memorypolicy.moc"
