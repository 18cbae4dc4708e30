#pragma once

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
};
