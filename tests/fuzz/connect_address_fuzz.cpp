// The connect menu's address texts: an address list file split into its lines, each line and any
// clipboard text searched and split into host and port, and the result checked, as the menu does.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "net/connect_address.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::deque<std::string> history;
    for (const std::string& line : SplitAddressList(text)) {
        const JoinTarget target = SplitAddressEntry(line);
        if (CheckJoinTarget(target) == nullptr)
            AddToHistory(history, target);
    }
    if (const auto found = FindClipboardAddress(text))
        CheckJoinTarget(SplitAddressEntry(*found));
    return 0;
}
