#include <cstddef>
#include <cstdint>
#include <span>

#include "game/save/config.h"

// The settings reader over arbitrary bytes: refuses or reads, never reads past the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CConfig config;
    std::string error;
    if (config.Deserialise(std::span(data, size), &error)) {
        // What was read writes back as a file that reads again, and from then on stays the same.
        CConfig again, third;
        if (!again.Deserialise(config.Serialise(), nullptr) || !third.Deserialise(again.Serialise(), nullptr) ||
            third.Serialise() != again.Serialise())
            __builtin_trap();
    }
    return 0;
}
