#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of a name with bit 5 of every byte cleared: letters hash without case, while '/'
// and '\\' hash apart. Archives and several tables key on it. A null pointer gives 0.
uint32_t HashName(const void* bytes, size_t length);
// HashName of a zero-terminated string.
uint32_t HashString(const char* text);
