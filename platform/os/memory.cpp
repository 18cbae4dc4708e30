#include "platform/os/memory.h"

// Any C library header defines __GLIBC__ for the checks below.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
// The allocator's own starting threshold; left to itself it raises the threshold to the size of
// every mapped block freed, so that the pictures of the next match would land in the arenas.
constexpr int kLargeBlockBytes = 128 * 1024;
// Two arenas keep a match's program at its first match's size (some 175 MB) where one per thread
// let it climb by some 25 MB a match to near 240 MB; the loaders and the game thread rarely
// allocate at once, so sharing costs no waiting worth the name.
constexpr int kArenas = 2;
}  // namespace

void SetUpAllocator() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
