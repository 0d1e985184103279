#include "platform/MemoryPolicy.h"

// Any C library header tells which C library this is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sqlite3.h>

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

} // namespace MemoryPolicy
