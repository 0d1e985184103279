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

void apply() {
    // SQLite's own count of its memory takes a lock shared by every
    // connection at each allocation; nothing reads the count.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
#if defined(__GLIBC__)
    constexpr int limit = 16 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, limit);
    mallopt(M_TRIM_THRESHOLD, limit);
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
