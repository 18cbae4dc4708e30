#pragma once

#include <cstddef>

// One-shot zlib compression of memory blocks. Both return the bytes written, or 0 when zlib
// could not start, the output did not fit or the data are not a complete, valid stream.
size_t CompressBuffer(const void* source, size_t sourceSize, void* destination, size_t capacity);
size_t DecompressBuffer(const void* source, size_t sourceSize, void* destination, size_t capacity);
