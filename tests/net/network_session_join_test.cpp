// The sessions' join decision and what a client takes from an accept, over loopback sockets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/id_maps.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/wire_bytes.h"
#include "net_test_support.h"

using namespace net_test;
using platform::NetAddress;

namespace {

// Builds the raw bytes of a join payload: kind at byte 0, name length at byte 1, name from byte 2.
// The whole name field is filled with 'n' and has no terminator, so a receiver can only learn
// where the name ends from nameLength. A length below the struct's size cuts the payload short:
// Payload(1, 5, 6) keeps two leading bytes and four of the five name bytes it announces.
std::vector<uint8_t> Payload(uint8_t kind, uint8_t nameLength, size_t length = sizeof(JoinPayload)) {
    JoinPayload payload;
    payload.kind = kind;
    payload.nameLength = nameLength;
    std::memset(payload.name, 'n', sizeof payload.name);
    std::vector<uint8_t> bytes(sizeof payload);
    std::memcpy(bytes.data(), &payload, sizeof payload);
    bytes.resize(length);
    return bytes;
}

NetAddress AddressOf(CNetworkBase& session) {
    return kLoopback.WithPort(session.udp.GetLocalPort());
}

struct Answer {
    bool accepted = false;
    // No case expects 99, so a join that got no answer, or one too short to parse, fails the
    // comparison of codes instead of passing for a real one.
    int32_t code = 99;
    std::vector<uint8_t> reply;
};

// Sends one join and sorts the answer by its type byte. An accept carries its code at bytes 5 to 8
// and the reply block from byte 13; a refusal carries its code at bytes 1 to 4. The size checks
// come first, so an empty datagram after a timeout is never indexed and leaves the defaults in
// place.
Answer Ask(RawPeer& joiner, const NetAddress& node, const std::vector<uint8_t>& payload) {
    joiner.Send(node, MakeJoin(TestIdentifier(1), payload));
    Answer answer;
    // Every join here is answered, by an accept or a refusal, from the node asked.
    const std::vector<uint8_t> datagram = joiner.ReceiveAnswerFrom(node, kMustComeMs);
    if (datagram.size() >= 13 && datagram[0] == UDP_JOIN_ACCEPT) {
        answer.accepted = true;
        // The code travels as an unsigned 32-bit value; the cast turns 0xFFFFFFFF back into the -1
        // that the cases expect.
        answer.code = static_cast<int32_t>(wire_bytes::GetU32(&datagram[5]));
        answer.reply.assign(datagram.begin() + 13, datagram.end());
    } else if (datagram.size() >= 5 && datagram[0] == UDP_JOIN_REFUSE) {
        answer.code = static_cast<int32_t>(wire_bytes::GetU32(&datagram[1]));
    }
    return answer;
}

}  // namespace

// In an accept, 16 says that spectators are allowed and the 1 added to it marks a watcher: 16 for
// the fighter, 17 for a watcher, 0 for a fighter where nobody may watch. In a refusal, -1 answers
// a malformed or second fighter, 0 a watcher where none are allowed, and 1 a watcher who came
// before there was a fight. As 0 occurs in both, accepted has to be checked beside the code.
TEST(NetworkSessionJoin, TheHostAcceptsOneFighterAndThenOnlyWatchers) {
    struct Case {
        const char* name;
        bool spectators;
        bool fighterFirst;  // a fighter named "Zed" joined before
        std::vector<uint8_t> payload;
        bool accepted;
        int32_t code;
    };
    // A name of 31 bytes is the longest accepted, since with its terminator it fills the 32 bytes
    // a name has in the reply block.
    const Case cases[] = {
        {"name length 0", true, false, Payload(1, 0), false, -1},
        {"name length 1", true, false, Payload(1, 1), true, 16},
        {"name length 31", false, false, Payload(1, 31), true, 0},
        {"name length 32", true, false, Payload(1, 32), false, -1},
        {"name length 200", true, false, Payload(1, 200), false, -1},
        {"name past the payload", true, false, Payload(1, 5, 6), false, -1},
        {"payload of one byte", true, false, Payload(1, 1, 1), false, -1},
        {"watch before a fighter", true, false, Payload(0, 0), false, 1},
        {"watch without spectators", false, false, Payload(0, 0), false, 0},
        {"a second fighter", true, true, Payload(1, 3), false, -1},
        {"watch after the fighter", true, true, Payload(0, 0), true, 17},
        {"watch after the fighter without spectators", false, true, Payload(0, 0), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own host, as a fighter accepted in one case would otherwise turn away
        // the fighter of the next.
        CNetworkServer host;
        host.SetPlayerName("Host player", c.spectators);
        ASSERT_TRUE(OpenOnLoopback(host));
        RawPeer fighter(kLoopback);
        if (c.fighterFirst) {
            // The first fighter is called "Zed" and not a run of 'n', so that the block sent to a
            // later joiner shows whose name it holds.
            std::vector<uint8_t> zed = Payload(1, 3);
            std::memcpy(zed.data() + 2, "Zed", 3);
            ASSERT_TRUE(Ask(fighter, AddressOf(host), zed).accepted);
        }
        RawPeer joiner(kLoopback);
        const Answer answer = Ask(joiner, AddressOf(host), c.payload);
        EXPECT_EQ(answer.accepted, c.accepted);
        EXPECT_EQ(answer.code, c.code);
        if (!answer.accepted)
            continue;
        ASSERT_EQ(answer.reply.size(), sizeof(JoinReplyBlock));
        JoinReplyBlock block;
        block.AdoptReceived(answer.reply.data(), answer.reply.size());
        EXPECT_STREQ(block.hostName, "Host player");
        // The block names the fighter, not whoever asked: a watcher after Zed reads "Zed", while a
        // fighter reads its own name, as many 'n' as its payload's length byte says.
        const std::string expectedClient = c.fighterFirst ? "Zed" : std::string(c.payload[1], 'n');
        EXPECT_EQ(std::string(block.clientName), expectedClient);
        EXPECT_EQ(host.clientJoined.load(), 1);
    }
}

// A client that is already fighting can itself be asked to join. It refuses a fighter with its
// spectator setting as the code, 1 or 0, where the host answers -1; a watcher gets 17 or a refusal
// with 0.
TEST(NetworkSessionJoin, AFightingClientTakesOnlyWatchersAndOnlyWhenSpectatorsAreAllowed) {
    struct Case {
        const char* name;
        bool spectators;
        uint8_t kind;
        bool accepted;
        int32_t code;
    };
    const Case cases[] = {
        {"fight, spectators allowed", true, 1, false, 1},
        {"fight, no spectators", false, 1, false, 0},
        {"watch, spectators allowed", true, 0, true, 17},
        {"watch, no spectators", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNetworkClient client;
        // The setting and both names are written straight into the client, in place of the accept
        // from a host that would normally bring them.
        client.allowSpectators = c.spectators ? 1 : 0;
        std::strcpy(client.replyBlock.hostName, "H");
        std::strcpy(client.replyBlock.clientName, "C");
        ASSERT_TRUE(OpenOnLoopback(client));
        RawPeer joiner(kLoopback);
        const Answer answer = Ask(joiner, AddressOf(client), Payload(c.kind, c.kind ? 4 : 0));
        EXPECT_EQ(answer.accepted, c.accepted);
        EXPECT_EQ(answer.code, c.code);
        if (answer.accepted) {
            ASSERT_EQ(answer.reply.size(), sizeof(JoinReplyBlock));
            EXPECT_EQ(answer.reply[0], 'H');
            EXPECT_EQ(answer.reply[32], 'C');
        }
    }
}

// Follows the names along a chain: the fighter joins the host, then the watcher joins the fighter,
// and the watcher must still receive "Bram", which only the fighter's own join supplied.
TEST(NetworkSessionJoin, AClientTakesItsRoleAndTheNamesFromTheAccept) {
    CNetworkServer host;
    host.SetPlayerName("Aurelie", true);
    ASSERT_TRUE(OpenOnLoopback(host));
    CNetworkClient fighter;
    ASSERT_TRUE(OpenOnLoopback(fighter));
    std::vector<uint8_t> payload = Payload(1, 4);
    std::memcpy(payload.data() + 2, "Bram", 4);
    ASSERT_TRUE(fighter.udp.Connect("127.0.0.1", host.udp.GetLocalPort(), payload.data(),
                                    static_cast<uint16_t>(payload.size())));
    // Connect only starts the join. The checks below read the fields once without waiting, so they
    // rely on the accept's contents being stored by the time the state reads Joined.
    ASSERT_TRUE(WaitUntil([&] { return fighter.udp.GetState() == Joined; }, kMustComeMs));
    EXPECT_EQ(fighter.joinReplyCode.load(), 16);
    EXPECT_EQ(fighter.spectatorMode.load(), 0);
    EXPECT_EQ(fighter.allowSpectators.load(), 1);
    EXPECT_STREQ(fighter.replyBlock.hostName, "Aurelie");
    EXPECT_STREQ(fighter.replyBlock.clientName, "Bram");
    EXPECT_FALSE(fighter.IsDisconnected());
    EXPECT_FALSE(host.IsDisconnected());

    CNetworkClient watcher;
    ASSERT_TRUE(OpenOnLoopback(watcher));
    const std::vector<uint8_t> watch = Payload(0, 0);
    // The watcher connects to the fighter's port, not the host's, so this accept is built from
    // what the fighter took from its own.
    ASSERT_TRUE(watcher.udp.Connect("127.0.0.1", fighter.udp.GetLocalPort(), watch.data(),
                                    static_cast<uint16_t>(watch.size())));
    ASSERT_TRUE(WaitUntil([&] { return watcher.udp.GetState() == Joined; }, kMustComeMs));
    EXPECT_EQ(watcher.joinReplyCode.load(), 17);
    EXPECT_EQ(watcher.spectatorMode.load(), 1);
    EXPECT_EQ(watcher.udp.GetPeerLimit(), CNetworkClient::kWatcherPeerLimit);
    EXPECT_STREQ(watcher.replyBlock.clientName, "Bram");

    // A refusal leaves its code for the connect menu.
    CNetworkClient late;
    ASSERT_TRUE(OpenOnLoopback(late));
    // This is the payload that was accepted for the fighter, so the refusal can only come from the
    // place being taken.
    ASSERT_TRUE(
        late.udp.Connect("127.0.0.1", host.udp.GetLocalPort(), payload.data(), static_cast<uint16_t>(payload.size())));
    ASSERT_TRUE(WaitUntil([&] { return late.udp.GetState() == Refused; }, kMustComeMs));
    EXPECT_EQ(late.joinReplyCode.load(), -1);
    EXPECT_TRUE(late.IsDisconnected());
}

// Feeds reply blocks straight to OnJoinAccepted, without a socket. The block is 68 bytes: host
// name at 0, client name at 32, flag at 64. Missing bytes must read as zero, bytes past 68 are
// ignored, and a name that fills its 32 bytes is cut to 31 to leave room for the terminator.
TEST(NetworkSessionJoin, AShortOrLongReplyBlockIsZeroFilledAndTerminated) {
    struct Case {
        std::vector<uint8_t> reply;
        std::string hostName, clientName;
        int32_t flag;
    };
    std::vector<uint8_t> full(68, 'x');
    full[64] = 1;
    full[65] = full[66] = full[67] = 0;
    // Here the flag's four bytes are all 'y', yet 1 is expected: a flag other than zero is stored
    // as 1, not as received.
    std::vector<uint8_t> longer(200, 'y');
    const Case cases[] = {
        {{}, "", "", 0},
        {{'a', 'b', 'c'}, "abc", "", 0},
        {full, std::string(31, 'x'), std::string(31, 'x'), 1},
        {longer, std::string(31, 'y'), std::string(31, 'y'), 1},
    };
    for (const Case& c : cases) {
        CNetworkClient client;
        // A name left from before must not survive a shorter reply; the first two cases would show
        // "stale" if the block were only overwritten as far as the reply reaches.
        std::strcpy(client.replyBlock.clientName, "stale");
        client.OnJoinAccepted(16, c.reply.data(), static_cast<uint16_t>(c.reply.size()));
        EXPECT_EQ(std::string(client.replyBlock.hostName), c.hostName);
        EXPECT_EQ(std::string(client.replyBlock.clientName), c.clientName);
        EXPECT_EQ(client.dataSetFlag.load(), c.flag);
    }
}

// Long names are drawn smaller and lower so that they fit their label; the client's shrinks one
// byte earlier than the host's.
TEST(NetworkSessionJoin, NameLabelsShrinkWithTheNamesLength) {
    struct Case {
        size_t length;
        int player;
        int32_t size;
        int32_t topMargin;
    };
    // The rows fit size = 14 - (length - 16) / 2 for the host and 14 - (length - 15) / 2 for the
    // client, in whole numbers and never above 14, with a top margin of (14 - size) / 2. At length
    // 31 the host gets 14 - 7 = 7 and margin 3, the client 14 - 8 = 6 and margin 4.
    const Case cases[] = {
        {0, 0, 14, 0}, {16, 0, 14, 0}, {17, 0, 14, 0}, {18, 0, 13, 0}, {20, 0, 12, 1},
        {31, 0, 7, 3}, {15, 1, 14, 0}, {17, 1, 13, 0}, {20, 1, 12, 1}, {31, 1, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + ", player " + std::to_string(c.player));
        const FontDesc font = CNetworkBase::NameFont(c.length, c.player);
        EXPECT_EQ(font.size, c.size);
        EXPECT_EQ(font.topMargin, c.topMargin);
        EXPECT_EQ(font.weight, 300);
        EXPECT_EQ(font.outline, 1);
        EXPECT_EQ(font.lineSpacing, 2);
    }
    EXPECT_EQ(CNetworkBase::NameFont(4, 0).bottomBlue, 255) << "the host's name fades to blue";
    EXPECT_EQ(CNetworkBase::NameFont(4, 1).bottomRed, 255) << "the client's to red";
    EXPECT_EQ(CNetworkBase::NameFont(4, 1).bottomBlue, 128);
}

// A join laid out byte by byte as the protocol gives it (type, the 16-byte identifier, local port,
// peer limit, reserved, payload length, reserved, the 40-byte payload): 65 bytes in all.
std::vector<uint8_t> ProtocolJoin(const std::vector<uint8_t>& identifier, const char* name) {
    std::vector<uint8_t> join = {0x05};
    join.insert(join.end(), identifier.begin(), identifier.end());
    // These eight bytes end the header, so the payload starts at 1 + 16 + 8 = 25. The payload
    // length, 40, is stored low byte first and has to match the vector below.
    join.insert(join.end(), {0x30, 0x2A, 0x01, 0x00, 40, 0x00, 0x00, 0x00});
    std::vector<uint8_t> payload(40, 0);
    payload[0] = 1;  // to fight
    payload[1] = static_cast<uint8_t>(std::strlen(name));
    // Nothing checks the name here: it must be at most 38 characters to stay inside the 40 bytes.
    // The rest of the payload stays zero.
    std::memcpy(payload.data() + 2, name, std::strlen(name));
    join.insert(join.end(), payload.begin(), payload.end());
    return join;
}

// Both identifiers are spelled out instead of computed, so that a change in what the handshake
// functions produce fails the test below rather than changing both sides alike.
const std::vector<uint8_t> kFullDataIdentifier = {0x9e, 0x1c, 0x7b, 0x3a, 0xa6, 0xf4, 0x20, 0x5d,
                                                  0x13, 0x0b, 0x9c, 0x7e, 0xf5, 0xa2, 0xd8, 0x61};
const std::vector<uint8_t> kReducedDataIdentifier = {0x71, 0x8a, 0x4e, 0x2f, 0xd2, 0xb6, 0x93, 0x0c,
                                                     0xc4, 0xe7, 0xa1, 0x58, 0x3b, 0xd9, 0xf0, 0x16};

TEST(NetworkSessionJoin, AJoinLaidOutByteByByteWithTheProtocolIdentifiersIsAccepted) {
    udp_wire::Identifier own{}, reduced{};
    MakeHandshakeId(own.data());
    MakeHandshakeIdNoSibling(reduced.data());
    EXPECT_EQ(std::vector<uint8_t>(own.begin(), own.end()), kFullDataIdentifier);
    EXPECT_EQ(std::vector<uint8_t>(reduced.begin(), reduced.end()), kReducedDataIdentifier);

    struct Case {
        const char* name;
        std::vector<uint8_t> identifier;
        bool hostHasReducedData;
        bool answered;
    };
    // A host always takes its own identifier, and the reduced one only once it is set as the
    // alternate. A mismatch is met with silence, not with a refusal.
    const Case cases[] = {
        {"full data set at a full host", kFullDataIdentifier, false, true},
        {"reduced data set at a full host", kReducedDataIdentifier, false, false},
        {"reduced data set at a reduced host", kReducedDataIdentifier, true, true},
        {"full data set at a reduced host", kFullDataIdentifier, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNetworkServer host;
        host.SetPlayerName("Host", false);
        host.udp.SetBindHost(kLoopback);
        host.udp.Drops().SetLogging(false);
        ASSERT_TRUE(host.udp.Open(own, 0));
        if (c.hostHasReducedData)
            host.udp.SetAlternateIdentifier(reduced);
        host.udp.SetPeerLimit(1);
        RawPeer joiner(kLoopback);
        const std::vector<uint8_t> join = ProtocolJoin(c.identifier, "P2");
        ASSERT_EQ(join.size(), 65u);
        joiner.Send(AddressOf(host), join);
        // An answer that must come may take up to kMustComeMs; for one that must not, 300 ms of
        // silence is taken as proof, which keeps the test short.
        const std::vector<uint8_t> answer = joiner.ReceiveAnswerFrom(AddressOf(host), c.answered ? kMustComeMs : 300);
        if (!c.answered) {
            EXPECT_TRUE(answer.empty());
            continue;
        }
        ASSERT_EQ(answer.size(), 13u + 68u);
        EXPECT_EQ(answer[0], UDP_JOIN_ACCEPT);
        EXPECT_EQ(wire_bytes::GetU32(&answer[5]), 0u) << "a fighter at a host without spectators";
        EXPECT_STREQ(reinterpret_cast<const char*>(&answer[13]), "Host");
        EXPECT_STREQ(reinterpret_cast<const char*>(&answer[13 + 32]), "P2");
        // Polled rather than read once, so the test does not depend on the flag being set before
        // the accept arrives.
        EXPECT_TRUE(WaitUntil([&] { return host.clientJoined.load() != 0; }, kMustComeMs));
    }
}

// No answer to a join is more than 5/4 of its length: the player's 65-byte join draws its 81-byte
// accept (again when repeated) or a 69-byte redirect, a shorter join no accept at all.
TEST(NetworkSessionJoin, NoAnswerToAJoinExceedsFiveQuartersOfIt) {
    udp_wire::Identifier own{};
    MakeHandshakeId(own.data());
    CNetworkServer host;
    host.SetPlayerName("Host", true);
    host.udp.SetBindHost(kLoopback);
    host.udp.Drops().SetLogging(false);
    ASSERT_TRUE(host.udp.Open(own, 0));
    // With room for one peer, the fighter alone fills the host, which is what makes the second
    // join below end in a redirect.
    host.udp.SetPeerLimit(1);
    const std::vector<uint8_t> join = ProtocolJoin(kFullDataIdentifier, "P2");

    std::vector<std::pair<size_t, size_t>> exchanges;  // request length, answer length
    // The answer to the join, past the keep-alives a joined peer also gets. An answer that must
    // come is waited for, however long a loaded machine takes (a late one would otherwise be read
    // as the answer to the next join); one that must not is looked for a while.
    const auto ask = [&](RawPeer& peer, const std::vector<uint8_t>& request, bool answered) {
        peer.Send(AddressOf(host), request);
        std::vector<uint8_t> answer;
        if (answered) {
            // The count keeps a steady run of keep-alives from holding the loop forever; an empty
            // datagram means the wait ran out.
            for (int datagrams = 0; answer.empty() && datagrams < 1000; ++datagrams) {
                const std::vector<uint8_t> datagram = peer.ReceiveFrom(AddressOf(host), kMustComeMs);
                if (datagram.empty())
                    break;
                // Tells answers from other traffic by a range of type values, so it depends on the
                // answer types staying numbered together from UDP_JOIN_ACCEPT to UDP_REDIRECT.
                if (datagram[0] >= UDP_JOIN_ACCEPT && datagram[0] <= UDP_REDIRECT)
                    answer = datagram;
            }
        } else {
            for (const std::vector<uint8_t>& datagram : peer.Drain(300)) {
                if (answer.empty() && datagram[0] >= UDP_JOIN_ACCEPT && datagram[0] <= UDP_REDIRECT)
                    answer = datagram;
            }
        }
        // Silence is recorded too, as an answer of length 0, so every request sent through here
        // reaches the bound check at the end.
        exchanges.emplace_back(request.size(), answer.size());
        return answer;
    };
    RawPeer shortPeer(kLoopback);
    // Cuts the join after its header (25), after the kind and name length (27), and one byte short
    // (64). Five quarters of 64 is 80, too little for the 81-byte accept, while 65 allows 81.25.
    for (size_t length : {25u, 27u, 64u})
        EXPECT_TRUE(ask(shortPeer, std::vector<uint8_t>(join.begin(), join.begin() + length), false).empty()) << length;

    RawPeer fighter(kLoopback);
    EXPECT_EQ(ask(fighter, join, true).size(), 81u);
    EXPECT_EQ(ask(fighter, join, true).size(), 81u) << "a repeated accept carries the block again";
    // Having joined does not lift the rule: the same fighter gets no accept for a join that is one
    // byte short.
    EXPECT_TRUE(ask(fighter, std::vector<uint8_t>(join.begin(), join.begin() + 64), false).empty());
    // The fighter takes part (an input packet of the host's stream) and reports room: a second
    // join is redirected.
    fighter.Send(AddressOf(host), {UDP_TO_SERVER, DPP_INPUT, 0, 0, 0, 0, 255, 1, 0, 0});
    fighter.Send(AddressOf(host), MakeKeepAlive(1));
    ASSERT_TRUE(WaitUntil([&] { return host.udp.GetPeerCount() == 1; }, kMustComeMs));
    RawPeer second(kLoopback);
    std::vector<uint8_t> redirect;
    // Asks again until a redirect comes, since the host may not yet have handled the fighter's
    // report of room. Each try looks for about 300 ms and passes false, so that an unanswered one
    // ends soon and the join is repeated.
    ASSERT_TRUE(WaitUntil(
        [&] {
            redirect = ask(second, join, false);
            return !redirect.empty();
        },
        kMustComeMs));
    EXPECT_EQ(redirect[0], UDP_REDIRECT);
    // The pairs hold the request first, but AnswerWithinBound takes the answer first.
    for (const auto& [request, answer] : exchanges)
        EXPECT_TRUE(udp_wire::AnswerWithinBound(answer, request)) << request << " -> " << answer;
}
