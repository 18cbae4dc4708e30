#include "net/session_packets.h"

#include <vector>

#include "engine/util/compress.h"
#include "net/wire_bytes.h"

using wire_bytes::GetU16;
using wire_bytes::GetU32;
using wire_bytes::PutU16;
using wire_bytes::PutU32;

namespace {

constexpr size_t kInputHeader = 7;
constexpr size_t kReplayBodyHeader = 10;
constexpr size_t kReplayBodyBuffer = 256;

}  // namespace

static uint32_t WriteByteValue(uint8_t* out, size_t capacity, uint8_t type, uint8_t value) {
    if (capacity < 2)
        return 0;
    out[0] = type;
    out[1] = value;
    return 2;
}

static bool ReadByteValue(const uint8_t* data, size_t length, uint8_t& value) {
    if (length < 2)
        return false;
    value = data[1];
    return true;
}

uint32_t CDPP_SCENE::Serialize(uint8_t* out, size_t capacity) const {
    return WriteByteValue(out, capacity, DPP_SCENE, scene);
}
bool CDPP_SCENE::Parse(const uint8_t* data, size_t length) {
    return ReadByteValue(data, length, scene);
}

uint32_t CDPP_SCENE_ACK::Serialize(uint8_t* out, size_t capacity) const {
    return WriteByteValue(out, capacity, DPP_SCENE_ACK, scene);
}
bool CDPP_SCENE_ACK::Parse(const uint8_t* data, size_t length) {
    return ReadByteValue(data, length, scene);
}

uint32_t CDPP_DELAY::Serialize(uint8_t* out, size_t capacity) const {
    return WriteByteValue(out, capacity, DPP_DELAY, delay);
}
bool CDPP_DELAY::Parse(const uint8_t* data, size_t length) {
    return ReadByteValue(data, length, delay);
}

uint32_t CDPP_TypeOnly::Serialize(uint8_t* out, size_t capacity) const {
    if (capacity < 1)
        return 0;
    out[0] = type;
    return 1;
}

bool CDPP_TypeOnly::Parse(const uint8_t*, size_t length) {
    return length >= 1;
}

// The count byte is the low 8 bits of the number of words; the words follow only when there are
// fewer than 100 (the session never holds more), so an oversized packet goes out as its header,
// which a peer reads as carrying no words.
uint32_t CDPP_INPUT::Serialize(uint8_t* out, size_t capacity) const {
    const bool carried = words.size() <= kMaxWords;
    if (capacity < kInputHeader + (carried ? 2 * words.size() : 0))
        return 0;
    out[0] = DPP_INPUT;
    PutU32(out + 1, frame);
    out[5] = scene;
    out[6] = static_cast<uint8_t>(words.size());
    size_t at = kInputHeader;
    if (carried) {
        for (uint16_t word : words) {
            PutU16(out + at, word);
            at += 2;
        }
    }
    return static_cast<uint32_t>(at);
}

bool CDPP_INPUT::Parse(const uint8_t* data, size_t length) {
    if (length < kInputHeader)
        return false;
    frame = GetU32(data + 1);
    scene = data[5];
    words.clear();
    const size_t count = data[6];
    if (count == 0 || count > kMaxWords)
        return true;
    if (length < kInputHeader + 2 * count)
        return false;
    for (size_t i = 0; i < count; ++i)
        words.push_back(GetU16(data + kInputHeader + 2 * i));
    return true;
}

// Each count byte is the low 8 bits of its deck's size and every card is written.
uint32_t CDPP_ACK_INFO::Serialize(uint8_t* out, size_t capacity) const {
    // Mend: decks of more than 119 cards together (a deck holds 20) would run past the session's
    // 256-byte send buffer; such a packet is not written at all.
    if (capacity < kFixedBytes + 2 * (deck[0].size() + deck[1].size()))
        return 0;
    size_t at = 0;
    out[at++] = DPP_ACK_INFO;
    for (int side = 0; side < 2; ++side) {
        out[at++] = character[side];
        out[at++] = palette[side];
        out[at++] = deckSlot[side];
        out[at++] = static_cast<uint8_t>(deck[side].size());
        for (uint16_t card : deck[side]) {
            PutU16(out + at, card);
            at += 2;
        }
        out[at++] = keyOption[side];
    }
    out[at++] = stage;
    out[at++] = music;
    PutU32(out + at, seed);
    at += 4;
    out[at++] = matchId;
    return static_cast<uint32_t>(at);
}

bool CDPP_ACK_INFO::Parse(const uint8_t* data, size_t length) {
    size_t at = 1;
    for (int side = 0; side < 2; ++side) {
        if (length < at + 4)
            return false;
        character[side] = data[at];
        palette[side] = data[at + 1];
        deckSlot[side] = data[at + 2];
        const size_t count = data[at + 3];
        at += 4;
        if (length < at + 2 * count + 1)
            return false;
        deck[side].clear();
        for (size_t i = 0; i < count; ++i)
            deck[side].push_back(GetU16(data + at + 2 * i));
        at += 2 * count;
        keyOption[side] = data[at++];
    }
    if (length < at + 7)
        return false;
    stage = data[at];
    music = data[at + 1];
    seed = GetU32(data + at + 2);
    matchId = data[at + 6];
    return true;
}

// The body's count byte is the low 8 bits of the number of words and every word is written. A
// body of more than 100 words is read by a peer as position 0, end 0 and no words, or does not
// inflate into the peer's 256-byte body at all (beyond 123 words), so it is ignored however its
// count wraps. Answers carry at most 60; only a larger body is built on the heap.
uint32_t CDPP_REPLAY::Serialize(uint8_t* out, size_t capacity) const {
    if (capacity < 2)
        return 0;
    uint8_t small[kReplayBodyHeader + 2 * kMaxWords];
    std::vector<uint8_t> large;
    uint8_t* body = small;
    if (words.size() > kMaxWords) {
        large.resize(kReplayBodyHeader + 2 * words.size());
        body = large.data();
    }
    PutU32(body, position);
    PutU32(body + 4, end);
    body[8] = matchId;
    body[9] = static_cast<uint8_t>(words.size());
    size_t bodyLength = kReplayBodyHeader;
    for (uint16_t word : words) {
        PutU16(body + bodyLength, word);
        bodyLength += 2;
    }
    out[0] = DPP_REPLAY;
    const size_t room = capacity - 2 < kMaxCompressed ? capacity - 2 : kMaxCompressed;
    const size_t compressed = CompressBuffer(body, bodyLength, out + 2, room);
    out[1] = static_cast<uint8_t>(compressed);
    return static_cast<uint32_t>(2 + compressed);
}

bool CDPP_REPLAY::Parse(const uint8_t* data, size_t length) {
    if (length < 2)
        return false;
    const size_t compressed = data[1];
    if (compressed == 0 || length < 2 + compressed)
        return false;
    uint8_t body[kReplayBodyBuffer];
    const size_t bodyLength = DecompressBuffer(data + 2, compressed, body, sizeof body);
    if (bodyLength < kReplayBodyHeader)
        return false;
    const size_t count = body[9];
    words.clear();
    if (count > kMaxWords) {
        position = 0;
        end = 0;
        matchId = body[8];
        return true;
    }
    if (bodyLength < kReplayBodyHeader + 2 * count)
        return false;
    position = GetU32(body);
    end = GetU32(body + 4);
    matchId = body[8];
    for (size_t i = 0; i < count; ++i)
        words.push_back(GetU16(body + kReplayBodyHeader + 2 * i));
    return true;
}

uint32_t CDPP_REQ_REPLAY::Serialize(uint8_t* out, size_t capacity) const {
    if (capacity < 6)
        return 0;
    out[0] = DPP_REQ_REPLAY;
    PutU32(out + 1, position);
    out[5] = matchId;
    return 6;
}

bool CDPP_REQ_REPLAY::Parse(const uint8_t* data, size_t length) {
    if (length < 6)
        return false;
    position = GetU32(data + 1);
    matchId = data[5];
    return true;
}
