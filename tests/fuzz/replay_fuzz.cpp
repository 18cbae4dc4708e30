#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/save/replay_store.h"
#include "game/id_maps.h"

// The replay reader over arbitrary bytes, under both data sets (the first byte chooses).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    SetSiblingDataMissing(data[0] & 1);
    ReplayHeader header;
    std::vector<ReplayMatch> matches;
    if (!CReplayStore::Deserialise(std::span(data + 1, size - 1), header, matches, nullptr))
        return 0;
    if (matches.empty() || matches.size() != header.matchCount)
        __builtin_trap();
    return 0;
}
