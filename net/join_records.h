#pragma once

#include <cstddef>
#include <cstdint>

// The payload of a join request and the reply block of its accept, as they lie on the wire.

struct JoinPayload {
    static constexpr uint8_t kWatch = 0;
    static constexpr uint8_t kFight = 1;

    // 1 join to fight, 0 join to watch.
    uint8_t kind = kWatch;
    // 1..31 for a fight request, 0 for a watch request.
    uint8_t nameLength = 0;
    // The joining player's display name, zero-terminated (fight requests only).
    char name[32] = {};
    uint8_t reserved[6] = {};
};
static_assert(sizeof(JoinPayload) == 40);

struct JoinReplyBlock {
    static constexpr size_t kNameBytes = 32;

    char hostName[kNameBytes] = {};
    char clientName[kNameBytes] = {};
    // i32, little-endian: 1 when the host runs without the sibling data set.
    uint8_t dataSetFlag[4] = {};

    int32_t DataSetFlag() const;
    void SetDataSetFlag(int32_t flag);
    // Takes a received block: at most its 68 bytes, the rest zero, both names terminated.
    void AdoptReceived(const void* reply, size_t length);
};
static_assert(sizeof(JoinReplyBlock) == 68);

// Accept and refusal codes of a join. Bit 0 of an accept marks a watcher, bit 4 that spectators
// are allowed.
namespace join_codes {
constexpr int32_t kFighter = 0;
constexpr int32_t kFighterWithSpectators = 16;
constexpr int32_t kWatcher = 17;
constexpr int32_t kRefuseNoSpectators = 0;
constexpr int32_t kRefuseNothingToWatch = 1;
constexpr int32_t kRefuseInvalid = -1;
constexpr int32_t kWatcherBit = 0x01;
constexpr int32_t kSpectatorsBit = 0x10;
}  // namespace join_codes
