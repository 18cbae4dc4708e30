#include "net/network_winsock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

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

void CNetworkWinsock::ShowError(const char* text) {
    const int error = errno;
    std::fprintf(stderr, "[net] Socket error %05d %s (%s)\n", error, text, std::strerror(error));
}

uint32_t CNetworkWinsock::StartupCount() {
    CScopedLock guard(startupLock);
    return startupCount;
}
