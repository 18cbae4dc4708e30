/*
 * Runs its own CRC-32 loop over zlib's table, because each byte must be masked on its way in.
 */
#include "engine/util/hash_name.h"

#include <zlib.h>

#include <cstring>

uint32_t HashName(const void* bytes, size_t length) {
    if (bytes == nullptr)
        return 0;
    const z_crc_t* table = get_crc_table();
    const auto* data = static_cast<const unsigned char*>(bytes);
    uint32_t crc = 0xFFFFFFFFu;
    // The mask turns 'a' (0x61) into 'A' (0x41), but also makes '{' and '[' hash alike.
    for (size_t i = 0; i < length; ++i)
        crc = table[(crc ^ (data[i] & 0xDFu)) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

uint32_t HashString(const char* text) { return text ? HashName(text, std::strlen(text)) : 0; }
