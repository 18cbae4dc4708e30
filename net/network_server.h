#pragma once

#include "net/network_base.h"

// The host's session: it accepts one fighting client into peer slot 0 and, when it allows them,
// spectators into the other slots once the fighter is there.
class CNetworkServer : public CNetworkBase, public INetworkUDPEventProc {
public:
    CNetworkServer();
    ~CNetworkServer() override;

    bool IsDisconnected() override;

    int OnJoinRequest(uint32_t slot, int32_t* code, const uint8_t* payload, uint16_t payloadLength, const void** reply,
                      uint16_t* replyLength) override;
};
