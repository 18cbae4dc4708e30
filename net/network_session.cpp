/*
 * Replaces the game-wide session: each creator deletes the earlier one before it allocates the
 * next, and a failed allocation leaves the current session null and returns null.
 */
#include "net/network_session.h"

#include <new>

#include "game/net_session.h"
#include "net/network_client.h"
#include "net/network_server.h"

CNetworkBase* GetNetSession() {
    return static_cast<CNetworkBase*>(CurrentNetSession());
}

CNetworkServer* CreateNetServer() {
    DeleteNetSession();
    auto* server = new (std::nothrow) CNetworkServer();
    SetNetSession(server);
    return server;
}

CNetworkClient* CreateNetClient() {
    DeleteNetSession();
    auto* client = new (std::nothrow) CNetworkClient();
    SetNetSession(client);
    return client;
}
