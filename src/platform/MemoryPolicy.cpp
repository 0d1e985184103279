#include "platform/MemoryPolicy.h"

// Any C library header tells which C library this is.
#include <cstdlib>

// The sanitizers replace the allocator: its settings mean nothing there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CORVANE_FOREIGN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define CORVANE_FOREIGN_ALLOCATOR 1
#endif
#endif

#if defined(__GLIBC__) && !defined(CORVANE_FOREIGN_ALLOCATOR)
#define CORVANE_GLIBC_ALLOCATOR 1
#include <malloc.h>
#include <sqlite3.h>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif
#include <cstdint>
#include <string>
#endif

namespace MemoryPolicy {

#if defined(CORVANE_GLIBC_ALLOCATOR)
namespace {

constexpr std::size_t megabyte = 1024 * 1024;
// Blocks from this size up are mapped apart, unless the heap's free end
// already holds them: the highest limit the allocator would learn by itself
// on a 64-bit system.
constexpr std::size_t mappedApart = 32 * megabyte;
// The heap gives back its free end once it passes this: twice the limit
// above, as the allocator itself keeps it, so that a freed block just under
// the limit stays for the next one.
constexpr std::size_t keptFree = 2 * mappedApart;
// What the heap keeps ahead of what it holds: under the size of a block
// mapped apart, so that the reserve alone never draws such a block into the
// heap.
constexpr std::size_t keptAhead = 14 * megabyte;

// Moves the heap's end `keptAhead` further in one step and asks for that
// stretch in 2 MB pages. Where anything is not as expected, nothing is
// asked: the heap then simply grows in small pages.
void reserveInLargePages() {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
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
    // The 2 MB pages that lie whole inside the stretch.
    constexpr std::uintptr_t large = 2 * megabyte;
    const std::uintptr_t first = (start + large - 1) & ~(large - 1);
    const std::uintptr_t last = end & ~(large - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

} // namespace
#endif

void apply() {
#if defined(CORVANE_GLIBC_ALLOCATOR)
    // MEASUREMENT ONLY (to be removed): CORVANE_MP_PARTS picks the parts.
    const char* partsEnv = std::getenv("CORVANE_MP_PARTS");
    const std::string parts = partsEnv ? partsEnv : "mmap,trim,pad,huge,memstatus";
    auto has = [&](const char* part) { return ("," + parts + ",").find(std::string(",") + part + ",") != std::string::npos; };
    // Takes effect only before SQLite's first use; later it is refused,
    // changing nothing.
    if (has("memstatus"))
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    if (has("mmap"))
        mallopt(M_MMAP_THRESHOLD, int(mappedApart));
    if (has("trim"))
        mallopt(M_TRIM_THRESHOLD, int(keptFree));
    if (has("pad"))
        mallopt(M_TOP_PAD, int(keptAhead));
    if (has("huge"))
        reserveInLargePages();
#endif
}

} // namespace MemoryPolicy
