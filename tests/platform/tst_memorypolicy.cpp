#include "platform/MemoryPolicy.h"

#include <QTest>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

// The program's memory policy: blocks of a few megabytes come from the heap
// and stay with the program once freed; very large ones are mapped apart and
// go back to the system. The heap grows in large pages. SQLite keeps no count
// of its memory.
class TestMemoryPolicy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aFewMegabytesAreKeptOnceFreed();
    void aVeryLargeBlockGoesBack();
    void sqliteKeepsNoCountOfItsMemory();
    void pagesReadiedKeepWhatTheyHold();
    void theHeapGrowsInLargePages();
    void aThreadsHeapIsReadiedAhead();
};

namespace {
constexpr size_t kMegabyte = 1024 * 1024;
// Where blocks are held, so that the compiler keeps their allocation.
void* volatile held = nullptr;

void* filled(size_t size) {
    void* block = std::malloc(size);
    if (block)
        std::memset(block, 1, size);
    held = block;
    return block;
}
} // namespace

void TestMemoryPolicy::initTestCase() {
#if !defined(__GLIBC__)
    QSKIP("The policy is set for the GNU C library only.");
#endif
    MemoryPolicy::apply();
}

void TestMemoryPolicy::aFewMegabytesAreKeptOnceFreed() {
#if defined(__GLIBC__)
    const struct mallinfo2 before = mallinfo2();
    void* block = filled(8 * kMegabyte);
    QVERIFY(block);
    const struct mallinfo2 holding = mallinfo2();
    // From the heap, not a mapping of its own.
    QCOMPARE(holding.hblkhd, before.hblkhd);
    QVERIFY(holding.arena >= before.arena + 8 * kMegabyte - before.fordblks);
    std::free(block);
    const struct mallinfo2 after = mallinfo2();
    // Nothing handed back: the next block of that size finds it ready.
    QCOMPARE(after.arena, holding.arena);
    QVERIFY(after.fordblks >= 8 * kMegabyte);
#endif
}

void TestMemoryPolicy::aVeryLargeBlockGoesBack() {
#if defined(__GLIBC__)
    const struct mallinfo2 before = mallinfo2();
    void* block = filled(24 * kMegabyte);
    QVERIFY(block);
    QVERIFY(mallinfo2().hblkhd >= before.hblkhd + 24 * kMegabyte);
    std::free(block);
    const struct mallinfo2 after = mallinfo2();
    QCOMPARE(after.hblkhd, before.hblkhd);
    QCOMPARE(after.arena, before.arena);
#endif
}

// Set before SQLite's first use, as the program sets it: a connection that
// allocates leaves the count at nothing.
void TestMemoryPolicy::sqliteKeepsNoCountOfItsMemory() {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(":memory:", &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db,
                          "CREATE TABLE t(a); INSERT INTO t VALUES (randomblob(200000)); "
                          "SELECT length(a) FROM t",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_memory_used(), sqlite3_int64(0));
    sqlite3_close(db);
}

// A block's pages asked for at once are all there afterwards, and what was
// written in it before is still there; a block that shares its first and
// last pages has only its own whole pages readied.
void TestMemoryPolicy::pagesReadiedKeepWhatTheyHold() {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    constexpr size_t pages = 16;
    auto* block = static_cast<unsigned char*>(
        mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    QVERIFY(block != MAP_FAILED);
    const auto resident = [&] {
        std::vector<unsigned char> in(pages);
        if (mincore(block, pages * page, in.data()) != 0)
            return -1;
        int count = 0;
        for (unsigned char c : in)
            count += c & 1;
        return count;
    };
    if (madvise(block + page, page, MADV_POPULATE_WRITE) != 0)
        QSKIP("This system cannot ready pages ahead.");
    // What two pages hold before: one written whole, one in part.
    std::memset(block + 3 * page, 0x5a, page);
    block[7 * page + 5] = 0x17;
    QCOMPARE(resident(), 3);
    // The block from the middle of its first page to the middle of its last.
    MemoryPolicy::readyPages(block + page / 2, pages * page - page);
    // Its whole pages, the second to the last but one; the two it shares are
    // left to their neighbours.
    QCOMPARE(resident(), int(pages) - 2);
    std::vector<unsigned char> expected(pages * page, 0);
    std::memset(expected.data() + 3 * page, 0x5a, page);
    expected[7 * page + 5] = 0x17;
    QVERIFY(std::memcmp(block, expected.data(), pages * page) == 0);
    munmap(block, pages * page);
#else
    QSKIP("Pages are readied on Linux only.");
#endif
}

#if defined(__linux__)
namespace {
// The flags of the mapping that holds `address`, from the system's list of
// this process's mappings; empty if none holds it.
QByteArray mappingFlags(const void* address) {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const auto at = reinterpret_cast<quintptr>(address);
    bool inside = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // A mapping's first line starts with its range, "from-to", in hex.
        const QByteArray first = line.left(line.indexOf(' '));
        const QList<QByteArray> range = first.split('-');
        bool fromOk = false, toOk = false;
        const quintptr from = range.size() == 2 ? range[0].toULongLong(&fromOk, 16) : 0;
        const quintptr to = range.size() == 2 ? range[1].toULongLong(&toOk, 16) : 0;
        if (fromOk && toOk)
            inside = from <= at && at < to;
        else if (inside && line.startsWith("VmFlags:"))
            return line.mid(8).trimmed();
    }
    return {};
}
} // namespace
#endif

// The heap's memory ahead comes in 2 MB pages, and giving freed memory back
// keeps that reserve: the heap does not shrink to what it holds, to grow again
// in small pages.
void TestMemoryPolicy::theHeapGrowsInLargePages() {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    if (!QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage")))
        QSKIP("This system has no large pages.");
    const auto largePages = [](const void* address) {
        return mappingFlags(address).split(' ').contains("hg");
    };
    // A block the size of a start-up's new heap lies in the reserve: its end,
    // at least, is past the reserve's first whole large page.
    auto* block = static_cast<char*>(filled(4 * kMegabyte));
    QVERIFY(block);
    QVERIFY(!mappingFlags(block + 4 * kMegabyte - 1).isEmpty());
    QVERIFY(largePages(block + 4 * kMegabyte - 1));
    std::free(block);

    MemoryPolicy::returnFreed();
    block = static_cast<char*>(filled(4 * kMegabyte));
    QVERIFY(block);
    QVERIFY(largePages(block + 4 * kMegabyte - 1));
    // The heap still reaches well past what it holds.
    const auto end = reinterpret_cast<quintptr>(sbrk(0));
    QVERIFY(end >= reinterpret_cast<quintptr>(block) + 4 * kMegabyte + 8 * kMegabyte);
    std::free(block);
#else
    QSKIP("The heap's large pages are set for the GNU C library on Linux only.");
#endif
}

// What a thread asks for after readying its heap is in memory before the
// thread first writes it.
void TestMemoryPolicy::aThreadsHeapIsReadiedAhead() {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // The pages of a block in memory, and all its pages.
    const auto residentPages = [page](const char* block, size_t bytes) {
        const uintptr_t from = reinterpret_cast<uintptr_t>(block) & ~(page - 1);
        const size_t pages = (reinterpret_cast<uintptr_t>(block) + bytes - from + page - 1) / page;
        std::vector<unsigned char> in(pages);
        size_t count = 0;
        if (mincore(reinterpret_cast<void*>(from), pages * page, in.data()) == 0)
            for (unsigned char c : in)
                count += c & 1;
        return std::pair<size_t, size_t>(count, pages);
    };
    // A thread's own heap, new with the thread: a block of it is not in
    // memory until written, unless readied.
    for (const bool readied : {false, true}) {
        std::pair<size_t, size_t> resident{0, 0};
        std::thread([&] {
            constexpr size_t bytes = 3 * kMegabyte;
            if (readied)
                MemoryPolicy::readyHeap(bytes + kMegabyte);
            auto* block = static_cast<char*>(std::malloc(bytes));
            held = block;
            if (!block)
                return;
            // Not the first and last pages, which the heap's own marks share.
            resident = residentPages(block + page, bytes - 2 * page);
            std::free(block);
        }).join();
        QVERIFY(resident.second > 0);
        if (readied)
            QCOMPARE(resident.first, resident.second);
        else if (resident.first > resident.second / 2)
            QSKIP("This system has this thread's heap in memory already.");
    }
#else
    QSKIP("A thread's heap is readied on Linux only.");
#endif
}

QTEST_MAIN(TestMemoryPolicy)
#include "tst_memorypolicy.moc"
