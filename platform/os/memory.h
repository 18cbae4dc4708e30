#pragma once

#include <cstddef>

namespace platform {

// How the allocator keeps the game's memory. A match loads some megabytes of pictures, sounds and
// patterns on the loader threads and frees them on others; left to its defaults, the allocator
// keeps the freed space in an arena per thread, scattered among what lives on, and the program
// grows by tens of megabytes with every match played.

// Called once at start-up, before any thread starts: few arenas, shared by the threads, so that
// one match's freed space serves the next; and large blocks (pictures, sounds) in mappings of
// their own, given back when freed.
void SetUpAllocator();
// Gives the free pages of every arena back to the system: after a match's resources have gone.
void ReturnFreeMemory();
// The bytes the program holds in live blocks of the heap, large mapped ones included (under
// AddressSanitizer, its allocator's count): what the game keeps, whatever free space the
// allocator keeps beside it.
size_t HeapBytesInUse();

}  // namespace platform
