#include "platform/MemoryPolicy.h"

// Any C library header tells which C library this is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sqlite3.h>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif
#include <cstdint>

namespace MemoryPolicy {

namespace {

constexpr std::size_t megabyte = 1024 * 1024;
// Blocks from this size up are mapped apart.
constexpr std::size_t mappedApart = 16 * megabyte;
// What the heap keeps ahead of what it holds: under the size of a block
// mapped apart, so that such a block never fits in the heap's free end and
// is mapped apart, as it should.
constexpr std::size_t keptAhead = 14 * megabyte;

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
// Asks for the 2 MB pages that lie whole inside [start, end) to come as
// such, where the system has them, when first touched.
void inLargePages(std::uintptr_t start, std::uintptr_t end) {
    constexpr std::uintptr_t large = 2 * megabyte;
    const std::uintptr_t first = (start + large - 1) & ~(large - 1);
    const std::uintptr_t last = end & ~(large - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

// Moves the heap's end `keptAhead` further in one step and asks for that
// stretch in 2 MB pages.
void reserveInLargePages() {
    // A block larger than the heap's free end makes the heap grow, by the
    // block and the reserve; freed, it is the start of the free end.
    const std::size_t probeSize = mallinfo2().keepcost + 64 * 1024;
    if (probeSize >= mappedApart)
        return;
    void* probe = std::malloc(probeSize);
    if (!probe)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(probe);
    std::free(probe);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only where the heap grew where it stood, as it does unless the system
    // refused it.
    if (end <= start || end - start > probeSize + 2 * keptAhead)
        return;
    inLargePages(start, end);
}
#endif

} // namespace

void apply() {
    // SQLite's own count of its memory takes a lock shared by every
    // connection at each allocation; nothing reads the count.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(mappedApart));
    mallopt(M_TRIM_THRESHOLD, int(mappedApart));
    mallopt(M_TOP_PAD, int(keptAhead));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    reserveInLargePages();
#endif
#endif
}

void readyHeap(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes == 0 || bytes >= mappedApart)
        return;
    // A block of the thread's heap, given back once readied: what the
    // thread asks for next comes from it.
    void* block = std::malloc(bytes);
    if (!block)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    inLargePages(start, start + bytes);
    readyPages(block, bytes);
    std::free(block);
#else
    (void)bytes;
#endif
}

void returnFreed() {
#if defined(__GLIBC__)
    // The heap's reserve ahead stays: given back, the heap would grow again
    // in small pages.
    malloc_trim(keptAhead);
#endif
}

void readyPages(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // The whole pages inside the block: the pages it shares with its
    // neighbours are theirs too, and ready already or soon.
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    if (block && end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace MemoryPolicy
