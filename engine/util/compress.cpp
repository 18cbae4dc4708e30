/*
 * Packs and unpacks whole memory blocks with zlib in a single call each, with no loop to refill
 * input or output. Both functions check the sizes, point a stream at the caller's buffers, run it
 * once and release zlib's state before judging the result.
 */
#include "engine/util/compress.h"

#include <zlib.h>

#include <climits>

size_t CompressBuffer(const void* source, size_t sourceSize, void* destination, size_t capacity) {
    // zlib counts bytes in uInt, so a larger size would be cut short by the casts below.
    if (sourceSize > UINT_MAX || capacity > UINT_MAX)
        return 0;
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        return 0;
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(source));
    stream.avail_in = static_cast<uInt>(sourceSize);
    stream.next_out = static_cast<Bytef*>(destination);
    stream.avail_out = static_cast<uInt>(capacity);
    int result = deflate(&stream, Z_FINISH);
    // With a capacity of 100 and 30 bytes left over, 70 were written.
    size_t written = capacity - stream.avail_out;
    bool ended = deflateEnd(&stream) == Z_OK;
    // Only a finished stream is a success: Z_OK here means the output ran out of room.
    return (result == Z_STREAM_END && ended) ? written : 0;
}

size_t DecompressBuffer(const void* source, size_t sourceSize, void* destination, size_t capacity) {
    if (sourceSize > UINT_MAX || capacity > UINT_MAX)
        return 0;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return 0;
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(source));
    stream.avail_in = static_cast<uInt>(sourceSize);
    stream.next_out = static_cast<Bytef*>(destination);
    stream.avail_out = static_cast<uInt>(capacity);
    // Z_STREAM_END is reported at the stream's own end mark, so input bytes after it are ignored.
    int result = inflate(&stream, Z_NO_FLUSH);
    size_t written = capacity - stream.avail_out;
    bool ended = inflateEnd(&stream) == Z_OK;
    // A truncated stream is a failure, not a short success.
    return (result == Z_STREAM_END && ended) ? written : 0;
}
