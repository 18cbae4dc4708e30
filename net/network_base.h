#pragma once

#include <cstddef>

#include "engine/gfx/sprite.h"

// The network session as the front end sees it. Netplay is not built yet: this stand-in
// (network_base_standin.cpp) has no transport, and no session is ever created.

class CInputManager;
class CInputManagerEx;
class CProfile;
class CReplayStore;

class CNetworkBase {
public:
    virtual ~CNetworkBase() = default;

    // Binds the local input and the profile's input slot once the connection is made.
    void StartSession(CInputManager* localInput, CProfile* profile1P, CProfile* profile2P);
    // Closes the transport (tells the peers, stops its threads).
    void Close();

    CInputManagerEx* inputs[2] = {nullptr, nullptr};
    CReplayStore* replayLink = nullptr;

    // The players' names as the battle HUD shows them: side 0 the host's, side 1 the client's,
    // each zero-terminated, with the label sprites rendered from them.
    static constexpr size_t kNameBytes = 32;
    char hostName[kNameBytes] = {};
    char clientName[kNameBytes] = {};
    CSprite nameSprites[2];
};
