#include "platform/MemoryPolicy.h"

// Any C library header tells which C library this is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace MemoryPolicy {

void apply() {
#if defined(__GLIBC__)
    constexpr int limit = 16 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, limit);
    mallopt(M_TRIM_THRESHOLD, limit);
#endif
}

} // namespace MemoryPolicy
