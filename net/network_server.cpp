#include "net/network_server.h"

#include <algorithm>
#include <cstring>

namespace {

// The request's kind and name, or false for a payload too short to say what it asks.
bool ReadJoinPayload(const uint8_t* payload, uint16_t length, JoinPayload& out) {
    if (payload == nullptr || length < 2)
        return false;
    out = JoinPayload{};
    std::memcpy(&out, payload, std::min<size_t>(length, sizeof out));
    return true;
}

}  // namespace

CNetworkServer::CNetworkServer() {
    udp.SetHandler(this);
}

CNetworkServer::~CNetworkServer() {
    udp.SetHandler(nullptr);
}

bool CNetworkServer::IsDisconnected() {
    if (!udp.IsPeerDead(0))
        return false;
    udp.DropPeer(0);
    return true;
}

int CNetworkServer::OnJoinRequest(uint32_t slot, int32_t* code, const uint8_t* payload, uint16_t payloadLength,
                                  const void** reply, uint16_t* replyLength) {
    using namespace join_codes;
    JoinPayload request;
    const bool readable = ReadJoinPayload(payload, payloadLength, request);
    if (slot == 0) {
        if (clientJoined || !readable) {
            *code = kRefuseInvalid;
            return kRefuse;
        }
        if (request.kind == JoinPayload::kWatch) {
            *code = allowSpectators ? kRefuseNothingToWatch : kRefuseNoSpectators;
            return kRefuse;
        }
        // The name must lie within the payload that came.
        if (request.nameLength < 1 || request.nameLength > kNameBytes - 1 || 2u + request.nameLength > payloadLength) {
            *code = kRefuseInvalid;
            return kRefuse;
        }
        std::memset(replyBlock.clientName, 0, kNameBytes);
        std::memcpy(replyBlock.clientName, request.name, request.nameLength);
        clientJoined = 1;
        *code = allowSpectators ? kFighterWithSpectators : kFighter;
    } else {
        if (!readable || request.kind != JoinPayload::kWatch) {
            *code = kRefuseInvalid;
            return kRefuse;
        }
        if (!allowSpectators) {
            *code = kRefuseNoSpectators;
            return kRefuse;
        }
        if (!clientJoined) {
            *code = kRefuseNothingToWatch;
            return kRefuse;
        }
        *code = kWatcher;
    }
    replyBlock.SetDataSetFlag(dataSetFlag);
    *reply = &replyBlock;
    *replyLength = sizeof(JoinReplyBlock);
    return kAccept;
}
