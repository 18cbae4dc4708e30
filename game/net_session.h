#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class CInputManager;
class CInputManagerEx;
class CProfile;
class CReplayStore;
class CSprite;
struct InputBinding;
struct MatchPlayer;

// The current network session as the game-wide state and the battle see it. The netplay layer
// implements it (CNetworkBase) and makes a session current with SetNetSession; everything below
// the netplay layer reaches the session only through this interface.
class NetSession {
public:
    // The longest player name a session carries, in bytes.
    static constexpr size_t kPlayerNameBytes = 32;
    // A copy of a player's name, always zero-terminated.
    using PlayerNameText = std::array<char, kPlayerNameBytes + 1>;

    virtual ~NetSession() = default;

    // A network mode begins: binds this machine's input and both profiles to the session's
    // player inputs, starts the input exchange and keeps the replay store the session records
    // into.
    virtual void BeginNetworkMode(CInputManager* localInput, CProfile* profile1P, CProfile* profile2P,
                                  CReplayStore* replays) = 0;
    // A network match is set up: both fighters read the session's player inputs, and this
    // machine's player sends what activeInput produces.
    virtual void BindMatchPlayers(MatchPlayer& p1, MatchPlayer& p2, CInputManagerEx* activeInput) = 0;
    // The input manager of side 0 (the host) or 1 (the fighting client) that the session feeds
    // with both machines' words.
    virtual CInputManager* PlayerInput(int32_t side) = 0;
    // The binding BindMatchPlayers gives side 0 or 1.
    virtual const InputBinding* PlayerBinding(int32_t side) const = 0;
    // The name of side 0 (the host) or 1 (the fighting client), and its rendered label. The name is
    // a copy: the network threads change the session's own while a peer joins or leaves.
    virtual PlayerNameText PlayerName(int32_t side) const = 0;
    virtual CSprite* PlayerNameLabel(int32_t side) = 0;
    // Closes the transport (tells the peers, stops its threads).
    virtual void Close() = 0;
};

// The current session, null offline.
NetSession* CurrentNetSession();
// Makes a session current, deleting the earlier one first; the game owns it from here on.
void SetNetSession(NetSession* session);
// Closes and deletes the session, when there is one.
void DeleteNetSession();
