#include <cstddef>
#include <cstdint>
#include <span>

#include "game/save/profile.h"

// The profile reader over arbitrary bytes: refuses or reads, never reads past the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CProfile profile;
    if (profile.Deserialise(std::span(data, size), nullptr)) {
        // A profile read writes back as a file that reads again, and from then on stays the same.
        static CProfile again;
        if (!again.Deserialise(profile.Serialise(), nullptr) || again.Serialise() != profile.Serialise())
            __builtin_trap();
    }
    return 0;
}
