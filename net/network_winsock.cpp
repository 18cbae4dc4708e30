/*
 * Counts the users of the socket layer under startupLock and shows socket failures in a message
 * box.
 */
#include "net/network_winsock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/os/message_box.h"

CCriticalSection CNetworkWinsock::startupLock;
uint32_t CNetworkWinsock::startupCount = 0;

bool CNetworkWinsock::AcquireWinsock() {
    CScopedLock guard(startupLock);
    ++startupCount;
    return true;
}

void CNetworkWinsock::ReleaseWinsock() {
    CScopedLock guard(startupLock);
    if (startupCount > 0)
        --startupCount;
}

std::string CNetworkWinsock::ErrorCaption(int error, const char* text) {
    char caption[128];
    // Error 98 with text "bind" gives "Winsock-Error:00098 bind"; snprintf cuts a caption longer
    // than 127 characters.
    std::snprintf(caption, sizeof caption, "Winsock-Error:%05d %s", error, text);
    return caption;
}

void CNetworkWinsock::ShowError(const char* text) {
    // Read first, because the calls below may change errno.
    const int error = errno;
    std::fprintf(stderr, "[net] %s\n", std::strerror(error));
    platform::ShowMessageBox(text, ErrorCaption(error, text));
}

uint32_t CNetworkWinsock::StartupCount() {
    CScopedLock guard(startupLock);
    return startupCount;
}
