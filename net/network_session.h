#pragma once

#include "game/net_session.h"

class CNetworkBase;
class CNetworkClient;
class CNetworkServer;

// The current network session as the netplay layer and the scenes above it use it (the game-wide
// state keeps it as a NetSession, game/net_session.h): null offline.
CNetworkBase* GetNetSession();
// Make a host's or a client's session the current one (an earlier one is deleted first).
CNetworkServer* CreateNetServer();
CNetworkClient* CreateNetClient();
