#include "platform/os/memory.h"

// Any C library header defines __GLIBC__ for the checks below.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKYVAULT_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SKYVAULT_ADDRESS_SANITIZER 1
#endif
#if defined(SKYVAULT_ADDRESS_SANITIZER)
#include <sanitizer/allocator_interface.h>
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
// Setting the mapping threshold also fixes the threshold above which free memory at the top of the
// heap goes back to the system at once (128 KB): a screen whose frame builds a few hundred kilobytes
// of draw lists then gave its heap back and took it again every frame, each time flushing the
// address space on every core (half the program's time on the records screen). Memory comes back
// after each match instead (ReturnFreeMemory).
constexpr int kTrimBytes = 64 * 1024 * 1024;
}  // namespace

void SetUpAllocator() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimBytes);
#endif
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

size_t HeapBytesInUse() {
#if defined(SKYVAULT_ADDRESS_SANITIZER)
    // The sanitizer's allocator serves every block; the C library's arenas hold next to nothing.
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

}  // namespace platform
