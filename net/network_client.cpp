#include "net/network_client.h"

CNetworkClient::CNetworkClient() {
    udp.SetHandler(this);
}

CNetworkClient::~CNetworkClient() {
    udp.SetHandler(nullptr);
}

bool CNetworkClient::IsDisconnected() {
    const UdpLinkState state = udp.GetState();
    return state != Joined && state != Probing && state != Joining;
}

void CNetworkClient::OnJoinAccepted(int32_t code, const void* reply, uint16_t replyLength) {
    joinReplyCode = code;
    spectatorMode = code & join_codes::kWatcherBit;
    if (spectatorMode)
        udp.SetPeerLimit(kWatcherPeerLimit);
    allowSpectators = (code & join_codes::kSpectatorsBit) != 0 ? 1 : 0;
    // A short or missing block (an older accept repeated) leaves zeros, never stale bytes.
    replyBlock.AdoptReceived(reply, replyLength);
    dataSetFlag = replyBlock.DataSetFlag() != 0 ? 1 : 0;
}

void CNetworkClient::OnJoinRefused(int32_t code) {
    joinReplyCode = code;
}

int CNetworkClient::OnJoinRequest(uint32_t, int32_t* code, const uint8_t* payload, uint16_t payloadLength,
                                  const void** reply, uint16_t* replyLength) {
    using namespace join_codes;
    const bool fight = payload == nullptr || payloadLength < 1 || payload[0] != JoinPayload::kWatch;
    if (fight) {
        *code = allowSpectators ? kRefuseNothingToWatch : kRefuseNoSpectators;
        return kRefuse;
    }
    if (!allowSpectators) {
        *code = kRefuseNoSpectators;
        return kRefuse;
    }
    *code = kWatcher;
    *reply = &replyBlock;
    *replyLength = sizeof(JoinReplyBlock);
    return kAccept;
}
