#include "net/network_base.h"

#include <cstring>

#include "engine/util/utf8.h"
#include "frontend/system/id_maps.h"

CNetworkBase::CNetworkBase() {
    dataSetFlag = IsSiblingDataMissing() ? 1 : 0;
    replyBlock.SetDataSetFlag(dataSetFlag);
}

CNetworkBase::~CNetworkBase() {
    udp.Close();
}

void CNetworkBase::SetPlayerName(const char* name, bool spectators) {
    std::memset(replyBlock.hostName, 0, kNameBytes);
    if (name != nullptr) {
        const std::string_view cut = CutUtf8(std::string_view(name, strnlen(name, kNameBytes * 8)), kNameBytes - 1);
        std::memcpy(replyBlock.hostName, cut.data(), cut.size());
    }
    allowSpectators = spectators ? 1 : 0;
}
