#pragma once

#include <cstdint>
#include <string>

#include "engine/app/critical_section.h"

// The process-wide reference on the socket library that every open transport holds. POSIX
// sockets need no start-up, so the count only records how many transports are open.
class CNetworkWinsock {
public:
    CNetworkWinsock() = default;
    virtual ~CNetworkWinsock() = default;

    static bool AcquireWinsock();
    static void ReleaseWinsock();
    // A message box about a socket failure: the text, under a caption that names the last system
    // error ("Winsock-Error:%05d %s").
    static void ShowError(const char* text);
    static std::string ErrorCaption(int error, const char* text);
    static uint32_t StartupCount();

private:
    static CCriticalSection startupLock;
    static uint32_t startupCount;
};
