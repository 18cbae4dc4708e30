/*
 * Reads and writes the join reply's flag through the wire helpers, and takes in a received reply
 * as raw bytes, cut or zero-filled to the block's size.
 */
#include "net/join_records.h"

#include <algorithm>
#include <cstring>

#include "net/wire_bytes.h"

int32_t JoinReplyBlock::DataSetFlag() const {
    return static_cast<int32_t>(wire_bytes::GetU32(dataSetFlag));
}

void JoinReplyBlock::SetDataSetFlag(int32_t flag) {
    wire_bytes::PutU32(dataSetFlag, static_cast<uint32_t>(flag));
}

void JoinReplyBlock::AdoptReceived(const void* reply, size_t length) {
    auto* bytes = reinterpret_cast<uint8_t*>(this);
    std::memset(bytes, 0, sizeof(JoinReplyBlock));
    if (reply != nullptr)
        std::memcpy(bytes, reply, std::min(length, sizeof(JoinReplyBlock)));
    // A received name may fill its whole array, so the last byte is forced to end it.
    hostName[kNameBytes - 1] = '\0';
    clientName[kNameBytes - 1] = '\0';
}
