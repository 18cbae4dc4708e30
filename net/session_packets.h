#pragma once

// The session packets that travel inside UDP_TO_CLIENT and UDP_TO_SERVER datagrams. Each packet
// begins with its own type byte; integers are little-endian and unaligned. Serialize checks the
// room it is given and Parse the length it is given. Mend: a packet that does not fit is not
// written rather than written past the buffer, and one whose counts run past its end is not read
// rather than read past the datagram.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/util/handle_manager.h"

enum SessionPacketType : uint8_t {
    DPP_SCENE = 1,
    DPP_SCENE_ACK = 2,
    DPP_INPUT = 3,
    DPP_ACK_INFO = 4,
    DPP_REQ_INFO = 5,
    DPP_DELAY = 7,
    DPP_TERMINATE = 8,
    DPP_REPLAY = 9,
    // Read by a client as DPP_REPLAY; never sent.
    DPP_REPLAY_OLD = 10,
    DPP_REQ_REPLAY = 11,
};

// The room every outgoing session packet is serialised into.
constexpr size_t kSessionSendBuffer = 256;

class IPacket {
public:
    // The datagram that last queued this object's bytes (0: none), passed as the transport's
    // replace handle so that a newer copy supersedes one still waiting.
    ManagedHandle handle = 0;

    // Writes the packet into `out`; returns its length, or 0 when it does not fit `capacity`.
    virtual uint32_t Serialize(uint8_t* out, size_t capacity) const = 0;
    // Fills the object from a received packet (`data` at its type byte); false when the packet
    // is shorter than its fields and counts say, which leaves the object unspecified.
    virtual bool Parse(const uint8_t* data, size_t length) = 0;

protected:
    ~IPacket() = default;
};

// CDPP_SCENE, CDPP_SCENE_ACK and CDPP_DELAY: a type byte and one value byte, written and read by
// one shared routine.
class CDPP_SCENE : public IPacket {
public:
    uint32_t Serialize(uint8_t* out, size_t capacity) const override;
    bool Parse(const uint8_t* data, size_t length) override;
    // 3 select, 5 battle, 255 none.
    uint8_t scene = 255;
};

class CDPP_SCENE_ACK : public IPacket {
public:
    explicit CDPP_SCENE_ACK(uint8_t sceneId = 255) : scene(sceneId) {}
    uint32_t Serialize(uint8_t* out, size_t capacity) const override;
    bool Parse(const uint8_t* data, size_t length) override;
    uint8_t scene;
};

class CDPP_DELAY : public IPacket {
public:
    explicit CDPP_DELAY(uint8_t delayValue = 0) : delay(delayValue) {}
    uint32_t Serialize(uint8_t* out, size_t capacity) const override;
    bool Parse(const uint8_t* data, size_t length) override;
    uint8_t delay;
};

// CDPP_REQ_INFO and CDPP_TERMINATE: the type byte alone.
class CDPP_TypeOnly : public IPacket {
public:
    uint32_t Serialize(uint8_t* out, size_t capacity) const override;
    bool Parse(const uint8_t* data, size_t length) override;

protected:
    explicit CDPP_TypeOnly(uint8_t packetType) : type(packetType) {}
    uint8_t type;
};

class CDPP_REQ_INFO : public CDPP_TypeOnly {
public:
    CDPP_REQ_INFO() : CDPP_TypeOnly(DPP_REQ_INFO) {}
};

class CDPP_TERMINATE : public CDPP_TypeOnly {
public:
    CDPP_TERMINATE() : CDPP_TypeOnly(DPP_TERMINATE) {}
};

class CDPP_INPUT : public IPacket {
public:
    // Counts of 1 to 99 carry words; 0 and 100 or more carry none.
    static constexpr size_t kMaxWords = 99;

    uint32_t Serialize(uint8_t* out, size_t capacity) const override;
    bool Parse(const uint8_t* data, size_t length) override;

    uint32_t frame = 0;
    uint8_t scene = 255;
    std::deque<uint16_t> words;
};

class CDPP_ACK_INFO : public IPacket {
public:
    static constexpr size_t kFixedBytes = 18;

    uint32_t Serialize(uint8_t* out, size_t capacity) const override;
    bool Parse(const uint8_t* data, size_t length) override;

    uint8_t character[2] = {0, 0};
    uint8_t palette[2] = {0, 0};
    uint8_t deckSlot[2] = {0, 0};
    std::deque<uint16_t> deck[2];
    uint8_t keyOption[2] = {0, 0};
    uint8_t stage = 0;
    uint8_t music = 0;
    uint32_t seed = 0;
    uint8_t matchId = 0;
};

class CDPP_REPLAY : public IPacket {
public:
    // Words one packet carries at most; a body claiming more is read as position 0, end 0 and
    // no words.
    static constexpr size_t kMaxWords = 100;
    static constexpr size_t kMaxCompressed = 254;

    uint32_t Serialize(uint8_t* out, size_t capacity) const override;
    // False also when the body does not inflate or is shorter than its count says.
    bool Parse(const uint8_t* data, size_t length) override;

    uint32_t position = 0;
    uint32_t end = 0;
    uint8_t matchId = 0;
    std::deque<uint16_t> words;
};

class CDPP_REQ_REPLAY : public IPacket {
public:
    uint32_t Serialize(uint8_t* out, size_t capacity) const override;
    bool Parse(const uint8_t* data, size_t length) override;

    uint32_t position = 0;
    uint8_t matchId = 0;
};
