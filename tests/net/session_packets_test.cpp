/*
 * Pins the byte layout of the session packets and how far their parsers trust the counts and
 * lengths inside a packet. Serialized turns a packet object into exactly the bytes it writes, and
 * the tests compare these with literal bytes or hand them, whole, cut or altered, to Parse.
 * ReplayWithBody wraps a hand-made body in a valid compressed stream, so that a wrong body can be
 * told from a damaged stream. Numbers wider than a byte are little-endian throughout.
 */
#include "net/session_packets.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/util/compress.h"

namespace {

// Serialize returns the number of bytes written, and the vector is cut to it. A packet that does
// not fit the capacity returns 0, so an empty vector here means nothing was written.
std::vector<uint8_t> Serialized(const IPacket& packet, size_t capacity = kSessionSendBuffer) {
    std::vector<uint8_t> out(capacity);
    out.resize(packet.Serialize(out.data(), out.size()));
    return out;
}

// Layout is type byte, compressed length, stream. The length has one byte, and the room of 254
// keeps it within that byte and the packet within 256. The body itself is not checked, which lets
// a test state a false word count.
std::vector<uint8_t> ReplayWithBody(const std::vector<uint8_t>& body) {
    std::vector<uint8_t> packet(256);
    packet[0] = DPP_REPLAY;
    const size_t compressed = CompressBuffer(body.data(), body.size(), packet.data() + 2, 254);
    packet[1] = static_cast<uint8_t>(compressed);
    packet.resize(2 + compressed);
    return packet;
}

}  // namespace

TEST(SessionPackets, SerialiseToTheirGoldenBytes) {
    // Type, 4-byte frame, scene, word count, then 2 bytes a word: 7 + 2 * 2 = 11 bytes. The words
    // 0x0011 and 0x0200 have different halves, so a swapped byte order would show.
    CDPP_INPUT input;
    input.frame = 7;
    input.scene = 5;
    input.words = {0x0011, 0x0200};
    EXPECT_EQ(Serialized(input),
              (std::vector<uint8_t>{0x03, 0x07, 0x00, 0x00, 0x00, 0x05, 0x02, 0x11, 0x00, 0x00, 0x02}));

    CDPP_REQ_REPLAY request;
    request.position = 0xFFFFFFFF;
    request.matchId = 0;
    EXPECT_EQ(Serialized(request), (std::vector<uint8_t>{0x0B, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}));

    CDPP_SCENE scene;
    scene.scene = 3;
    EXPECT_EQ(Serialized(scene), (std::vector<uint8_t>{0x01, 0x03}));
    EXPECT_EQ(Serialized(CDPP_SCENE_ACK(5)), (std::vector<uint8_t>{0x02, 0x05}));
    EXPECT_EQ(Serialized(CDPP_DELAY(4)), (std::vector<uint8_t>{0x07, 0x04}));
    EXPECT_EQ(Serialized(CDPP_REQ_INFO()), (std::vector<uint8_t>{0x05}));
    EXPECT_EQ(Serialized(CDPP_TERMINATE()), (std::vector<uint8_t>{0x08}));

    // After the type byte come two player blocks of character, palette, deck slot, card count,
    // cards and key option, then stage, music, 4-byte seed and match id. With empty decks that is
    // 1 + 2 * 5 + 1 + 1 + 4 + 1 = 18 bytes, and a card adds 2, so 20 cards give 58.
    CDPP_ACK_INFO info;
    EXPECT_EQ(Serialized(info).size(), 18u) << "empty decks";
    info.character[0] = 1;
    info.palette[1] = 2;
    info.deckSlot[0] = 3;
    info.keyOption[1] = 1;
    info.stage = 7;
    info.music = 8;
    info.seed = 0x01020304;
    info.matchId = 9;
    info.deck[0] = {0x0102};
    EXPECT_EQ(Serialized(info),
              (std::vector<uint8_t>{0x04, 1, 0, 3, 1, 0x02, 0x01, 0, 0, 2, 0, 0, 1, 7, 8, 0x04, 0x03, 0x02, 0x01, 9}));
    info.deck[0].assign(20, 100);
    EXPECT_EQ(Serialized(info).size(), 58u) << "decks of 20 and 0 cards";
}

TEST(SessionPackets, InputCarriesWordsOnlyForCountsOneTo99WithinItsLength) {
    // The packet gets 100 words behind a count of 99: the extra word is ignored and the last one
    // read is 98. With the count raised to 100 the words are all present, so it is the count and
    // not the length that leaves the list empty.
    std::vector<uint8_t> packet = {DPP_INPUT, 1, 0, 0, 0, 5, 99};
    for (int i = 0; i < 100; ++i) {
        packet.push_back(static_cast<uint8_t>(i));
        packet.push_back(0);
    }
    CDPP_INPUT input;
    ASSERT_TRUE(input.Parse(packet.data(), packet.size()));
    EXPECT_EQ(input.words.size(), 99u);
    EXPECT_EQ(input.words.back(), 98);

    packet[6] = 100;
    ASSERT_TRUE(input.Parse(packet.data(), packet.size()));
    EXPECT_TRUE(input.words.empty()) << "a count of 100 carries nothing, whatever follows";

    packet[6] = 3;
    EXPECT_FALSE(input.Parse(packet.data(), 7 + 5)) << "three words claimed, two and a half present";
    // Six bytes end just before the count byte, so the fixed header is incomplete.
    EXPECT_FALSE(input.Parse(packet.data(), 6));
}

// A packet holding more words or cards than its count byte can say goes out with the low 8 bits
// of the number as its count; what a peer then reads of it.
TEST(SessionPackets, OversizedPacketsCarryTheLowBitsOfTheirCount) {
    CDPP_INPUT input;
    input.frame = 9;
    input.scene = 5;
    // The three sizes give count bytes 100, 0 and 300 - 256 = 44. The last claims 88 bytes that
    // are not there, so Parse may refuse it; the test accepts a refusal or an empty list, but no
    // words.
    for (const size_t words : {size_t{100}, size_t{256}, size_t{300}}) {
        SCOPED_TRACE(words);
        input.words.assign(words, 1);
        const std::vector<uint8_t> bytes = Serialized(input);
        EXPECT_EQ(bytes, (std::vector<uint8_t>{0x03, 9, 0, 0, 0, 5, static_cast<uint8_t>(words)}))
            << "the header alone, the count byte the number's low 8 bits";
        CDPP_INPUT read;
        if (read.Parse(bytes.data(), bytes.size()))
            EXPECT_TRUE(read.words.empty()) << "a peer reads no words";
    }

    CDPP_ACK_INFO info;
    info.deck[0].assign(256, 0x0102);
    info.matchId = 6;
    // 18 + 512 = 530 bytes need more than the default capacity, hence the 1024. Byte 4 is the
    // first deck's count, after type, character, palette and slot.
    std::vector<uint8_t> bytes = Serialized(info, 1024);
    ASSERT_EQ(bytes.size(), 18u + 2 * 256) << "every card is written";
    EXPECT_EQ(bytes[4], 0) << "256 cards count as 0";
    EXPECT_EQ(bytes.back(), 6);
    EXPECT_EQ(Serialized(info).size(), 0u) << "not written past the session's 256-byte buffer";

    CDPP_REPLAY replay;
    replay.position = 400;
    replay.end = 500;
    replay.matchId = 2;
    for (const size_t words : {size_t{101}, size_t{300}}) {
        SCOPED_TRACE(words);
        replay.words.assign(words, 0);
        bytes = Serialized(replay);
        ASSERT_GT(bytes.size(), 2u) << "written, its body compressed";
        // The uncompressed body is position, end, match id and count, 4 + 4 + 1 + 1 = 10 bytes,
        // then the words. For 300 words that is 610 bytes with a count byte of 44.
        std::vector<uint8_t> body(10 + 2 * words);
        ASSERT_EQ(DecompressBuffer(bytes.data() + 2, bytes[1], body.data(), body.size()), body.size());
        EXPECT_EQ(body[9], static_cast<uint8_t>(words)) << "the body's count byte";
        CDPP_REPLAY read;
        if (read.Parse(bytes.data(), bytes.size())) {
            EXPECT_EQ(read.position, 0u) << "a peer reads nothing of it";
            EXPECT_EQ(read.end, 0u);
            EXPECT_TRUE(read.words.empty());
        }
    }
}

TEST(SessionPackets, AckInfoIsReadOnlyWithinItsLengthAndWrittenOnlyWhereItFits) {
    CDPP_ACK_INFO info;
    info.deck[0].assign(20, 7);
    info.deck[1].assign(20, 9);
    info.seed = 77;
    info.matchId = 4;
    const std::vector<uint8_t> bytes = Serialized(info);
    ASSERT_EQ(bytes.size(), 98u);
    CDPP_ACK_INFO read;
    ASSERT_TRUE(read.Parse(bytes.data(), bytes.size()));
    EXPECT_EQ(read.deck[0], info.deck[0]);
    EXPECT_EQ(read.deck[1], info.deck[1]);
    EXPECT_EQ(read.seed, 77u);
    EXPECT_EQ(read.matchId, 4);
    // Each proper prefix, from 0 to 97 bytes, must be refused, including those that end inside a
    // deck or just before the match id.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(read.Parse(bytes.data(), length)) << length;

    // Two decks of 120 cards do not fit the 256-byte send buffer.
    info.deck[0].assign(120, 1);
    // 18 + 2 * 240 = 498 bytes.
    info.deck[1].assign(120, 1);
    EXPECT_EQ(Serialized(info).size(), 0u);
}

TEST(SessionPackets, ReplayRoundTripsAndRefusesBodiesThatDoNotHoldWhatTheySay) {
    CDPP_REPLAY replay;
    replay.position = 130;
    replay.end = 0;
    replay.matchId = 3;
    for (uint16_t i = 0; i < 60; ++i)
        replay.words.push_back(static_cast<uint16_t>(i * 37 & 0x3FF));
    const std::vector<uint8_t> bytes = Serialized(replay);
    ASSERT_GT(bytes.size(), 2u);
    ASSERT_LE(bytes.size(), 256u);
    CDPP_REPLAY read;
    ASSERT_TRUE(read.Parse(bytes.data(), bytes.size()));
    EXPECT_EQ(read.position, 130u);
    EXPECT_EQ(read.matchId, 3);
    EXPECT_EQ(read.words, replay.words);

    // A body counting 101 words reads as position 0, end 0 and none.
    std::vector<uint8_t> body = {5, 0, 0, 0, 6, 0, 0, 0, 1, 101};
    body.resize(10 + 202, 0);
    // The same object still holds position 130 and 60 words from the parse above, so the zeros
    // show that Parse resets its fields. Both temporary packets live until the whole expression
    // ends, which keeps the pointer valid during the call.
    ASSERT_TRUE(read.Parse(ReplayWithBody(body).data(), ReplayWithBody(body).size()));
    EXPECT_EQ(read.position, 0u);
    EXPECT_EQ(read.end, 0u);
    EXPECT_TRUE(read.words.empty());

    struct Bad {
        const char* name;
        std::vector<uint8_t> packet;
    };
    std::vector<uint8_t> corrupt = bytes;
    // Byte 4 is the third byte of the stream; type and length stay right, so only decompression
    // can notice the damage.
    corrupt[4] ^= 0xFF;
    // Ten words need a body of 30 bytes, and this one has 12.
    std::vector<uint8_t> shortBody = {5, 0, 0, 0, 6, 0, 0, 0, 1, 10, 1, 0};
    std::vector<uint8_t> pastEnd = bytes;
    // The stream is two bytes shorter than the packet, so this length claims two bytes too many.
    pastEnd[1] = static_cast<uint8_t>(bytes.size());
    const Bad cases[] = {
        {"corrupt stream", corrupt},
        {"truncated stream", std::vector<uint8_t>(bytes.begin(), bytes.end() - 3)},
        {"compressed length past the end", pastEnd},
        {"body shorter than its count", ReplayWithBody(shortBody)},
        {"no stream", {DPP_REPLAY, 0}},
        {"type byte alone", {DPP_REPLAY}},
    };
    for (const Bad& bad : cases)
        EXPECT_FALSE(read.Parse(bad.packet.data(), bad.packet.size())) << bad.name;
}
