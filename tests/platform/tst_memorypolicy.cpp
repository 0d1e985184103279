#include "platform/MemoryPolicy.h"
#include "support/TournamentSupport.h"
#include "tournament/store/Fields.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

// The allocator's own account of its memory, with the GNU C library outside
// the sanitizers (which bring an allocator of their own).
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define CORVANE_TEST_GLIBC_ALLOCATOR 1
#include <malloc.h>
#endif

using namespace TestSupport;

// The program's memory policy changes nothing but speed: the program's work
// (a tournament made, filled, changed in one action, read again, and large
// lists built and dropped) comes out the same whether the policy is set as
// main() sets it, set twice, set only once the program is well under way, or
// not set at all. Each way runs in a program of its own, started as the
// program is, since the policy is set once for a whole run. Set, the policy
// keeps a large block (a picture of the whole board) on the heap and the
// freed memory with the program for the next one, up to its limits.
class TestMemoryPolicy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theWorkComesOutTheSame_data();
    void theWorkComesOutTheSame();
    void largeBlocksKeptUpToTheLimits();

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
        for (const std::size_t megabytes : {1, 8, 24, 31, 40, 70}) {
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

#if defined(CORVANE_TEST_GLIBC_ALLOCATOR)
// Where `megabytes` blocks asked for at once, each written whole, came from
// ("heap" or "mapped apart") and whether freeing them gave memory back to
// the system ("given back") or left it with the program ("kept").
QByteArray whereBlocksGo(int megabytes, int count) {
    const std::size_t size = std::size_t(megabytes) * 1024 * 1024;
    const struct mallinfo2 before = mallinfo2();
    std::vector<void*> blocks;
    for (int i = 0; i < count; ++i) {
        blocks.push_back(std::malloc(size));
        if (!blocks.back())
            return "refused";
        std::memset(blocks.back(), i + 1, size);
        held = blocks.back();
    }
    const struct mallinfo2 holding = mallinfo2();
    for (void* block : blocks)
        std::free(block);
    const struct mallinfo2 after = mallinfo2();
    const bool mapped = holding.hblkhd >= before.hblkhd + count * size;
    const bool givenBack = mapped ? after.hblkhd < holding.hblkhd : after.arena < holding.arena;
    return QByteArray::number(count) + " x " + QByteArray::number(megabytes) +
           " MB: " + (mapped ? "mapped apart" : "heap") + ", " +
           (givenBack ? "given back" : "kept") + '\n';
}
#endif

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

// With the policy set, a block under 32 MB comes from the heap and, freed,
// stays for the next one (a second such block finds it there), up to 64 MB
// kept free; a larger block is mapped apart and goes back when freed.
void TestMemoryPolicy::largeBlocksKeptUpToTheLimits() {
#if defined(CORVANE_TEST_GLIBC_ALLOCATOR)
    int exitCode = 0;
    const QByteArray out = runAlone(QStringLiteral("blocks"), QString(), &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(out, QByteArray("1 x 24 MB: heap, kept\n"
                             "1 x 24 MB: heap, kept\n"
                             "1 x 31 MB: heap, kept\n"
                             "1 x 40 MB: mapped apart, given back\n"
                             "3 x 24 MB: heap, given back\n"));
#else
    QSKIP("the allocator's settings are made with the GNU C library only");
#endif
}

int main(int argc, char* argv[]) {
    // Run with "--work HOW FOLDER": the work alone, its outcome on the
    // output, the policy set first as main() sets it ("start"), twice,
    // late, or not at all.
    // With "--work blocks": where large blocks go under the policy.
#if defined(CORVANE_TEST_GLIBC_ALLOCATOR)
    if (argc == 4 && QByteArray(argv[1]) == "--work" && QByteArray(argv[2]) == "blocks") {
        MemoryPolicy::apply();
        // One after another, each finding what the one before left.
        QByteArray out;
        for (const auto& [megabytes, count] : {std::pair{24, 1}, std::pair{24, 1}, std::pair{31, 1},
                                               std::pair{40, 1}, std::pair{24, 3}})
            out += whereBlocksGo(megabytes, count);
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        return 0;
    }
#endif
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
