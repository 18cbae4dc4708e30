#pragma once

#include <cstdint>

#include "engine/app/critical_section.h"

// The process-wide reference on the socket library that every open transport holds. POSIX
// sockets need no start-up, so the count only records how many transports are open.
class CNetworkWinsock {
public:
    CNetworkWinsock() = default;
    virtual ~CNetworkWinsock() = default;

    static bool AcquireWinsock();
    static void ReleaseWinsock();
    // Reports a socket failure (with the last system error) in the log.
    static void ShowError(const char* text);
    static uint32_t StartupCount();

private:
    static CCriticalSection startupLock;
    static uint32_t startupCount;
};
