#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "engine/app/critical_section.h"
#include "engine/gfx/font_desc.h"
#include "engine/gfx/sprite.h"
#include "engine/input/input_manager.h"
#include "game/match_settings.h"
#include "game/net_session.h"
#include "game/save/input_binding.h"
#include "net/join_records.h"
#include "net/network_udp.h"
#include "net/session_packets.h"

// The network session as the rest of the game sees it: the host's CNetworkServer, or the
// CNetworkClient of a fighting client or a spectator. It owns the transport, the two player
// names, the join decision, the lockstep input exchange and the match set-up exchange.

class CProfile;
class CReplayStore;

static_assert(NetSession::kPlayerNameBytes == JoinReplyBlock::kNameBytes, "the HUD reads names of the join reply's length");

class CNetworkBase : public NetSession {
public:
    static constexpr size_t kNameBytes = JoinReplyBlock::kNameBytes;

    CNetworkBase();
    virtual ~CNetworkBase();
    CNetworkBase(const CNetworkBase&) = delete;
    CNetworkBase& operator=(const CNetworkBase&) = delete;

    // Host only, before the transport opens: the host player's name (at most 31 bytes, cut on a
    // character boundary) and whether spectators may join.
    void SetPlayerName(const char* name, bool allowSpectators);
    // Binds the local input (whose produced word this side sends) and the players' bindings to
    // the session's player inputs once the connection is made, and starts the input exchange.
    void StartSession(CInputManager* localInput, CProfile* profile1P, CProfile* profile2P);
    // The two name labels: the host's name and the fighting client's, each rendered into a text
    // texture of its own (released with the session).
    void RenderNames();
    // The font of a name label of `length` bytes: longer names are drawn smaller.
    static FontDesc NameFont(size_t length, int player);
    // Closes the transport (tells the peers, stops its threads).
    void Close() override { udp.Close(); }

    // NetSession: a network mode begins, a network match binds its players, the names the HUD
    // shows.
    void BeginNetworkMode(CInputManager* localInput, CProfile* profile1P, CProfile* profile2P,
                          CReplayStore* replays) override;
    void BindMatchPlayers(MatchPlayer& p1, MatchPlayer& p2, CInputManagerEx* active) override;
    PlayerNameText PlayerName(int32_t side) const override;
    CSprite* PlayerNameLabel(int32_t side) override;
    const InputBinding* PlayerBinding(int32_t side) const override;
    CInputManager* PlayerInput(int32_t side) override;
    // Host: the fighting client went silent (it is dropped); client: the link is lost.
    virtual bool IsDisconnected() = 0;

    // --- Lockstep input exchange (game thread unless said otherwise) ---
    // Starts a new input stream: queues and packets emptied, frames restart at 1.
    virtual void Reset();
    // Makes or re-sends this side's input packet.
    virtual void SendInput() = 0;
    // Receive thread: the peer's input packet.
    virtual void OnInput(const CDPP_INPUT& packet) = 0;
    // True when one frame may be played now; each player's oldest queued word has then become
    // its input's supplied word.
    virtual bool PopInput() = 0;
    // True once both sides are in `scene` and enough input is queued to start.
    virtual bool SyncScene(uint8_t scene) = 0;
    // The peer's scene as known here: overwritten, or read as a signed byte (255 reads -1).
    virtual void SetScene(uint8_t scene);
    virtual int GetScene();
    virtual void UpdateDelay(int value) = 0;
    virtual int8_t GetDelay() = 0;
    // While this side makes and plays no frames (its result shows, the select screen's stream
    // closes), what the peer may still lack goes again: the host's unacknowledged frames, the
    // client's acknowledgement. True when something was sent.
    virtual bool ResendInput() = 0;

    // --- Match set-up and the end of the select screen's input stream ---
    // Stores this side's part of the selected match (game thread, once per match).
    virtual void SetLocalSettings(const MatchSettings& selected) = 0;
    // True once the select screen's input stream is closed on both sides (called every tick).
    virtual bool Terminate() = 0;
    // Asks the peer for its part (called every tick until GetMatchSettings succeeds).
    virtual void RequestMatchInfo() = 0;
    // Receive thread: answers the peer's request when this side's part is ready.
    virtual void SendMatchInfo() = 0;
    // Receive thread: takes the peer's part, once it has been checked.
    virtual void OnMatchInfo(const CDPP_ACK_INFO& packet) = 0;
    // True once the peer's part has arrived: `out` is the agreed match, a new match number begins
    // (a watcher takes the feeding node's number) and the relay log restarts.
    bool GetMatchSettings(MatchSettings& out);

    // --- Spectator relay ---
    // Fighting nodes, once per battle tick: the words the battle recorded join the relay log.
    void FlushReplayInput();
    // The match's end is the relay log's length now (kept once set).
    void MarkReplayEnd();
    // Watchers, every tick: every fourth call asks the feeding node for the words from
    // replayNextPos on.
    void RequestReplay();
    // Receive thread: a watcher below this node asks for words (or learns of a new match).
    void AnswerReplayRequest(uint32_t slot, const CDPP_REQ_REPLAY& request);
    // Watcher's receive thread: words of the feeding node's relay log.
    void OnReplay(const CDPP_REPLAY& packet);
    // Watcher, once its replay store is set up for the match: the store's input becomes the
    // relay log's words (those that came while it was being set up included).
    void RefillPlayback();
    // Watcher, leaving a watched match: the relay log saved as a replay when the settings say so.
    bool SaveNetReplay();
    // Watcher, its watched battle over: the match is saved (SaveNetReplay) as soon as the relay
    // log holds all of it. A match caught up on ends its battle 30 words before the end while the
    // feeding node's last answer may still be on its way; the save then waits for it.
    void EndWatchedMatch();
    // Watcher's loading scene, every tick until it takes the next match: the match whose battle
    // ended is saved once its last words have come or can no longer come (the feeding node has
    // begun its next match), or at once when `asItIs` (the watcher leaves). True while it waits.
    bool AwaitWatchedMatchSave(bool asItIs);
    // This node joined as a watcher.
    virtual bool IsWatcher() const { return false; }
    // Match information refused because it named something that does not exist.
    uint32_t RefusedMatchInfo() const { return refusedMatchInfo.load(); }

    static constexpr InputWord kWordMask = 0x3FF;
    static constexpr uint32_t kSceneLifetimeMs = 80;
    static constexpr uint32_t kInputLifetimeMs = 80;
    static constexpr uint32_t kTerminateLifetimeMs = 80;
    static constexpr uint32_t kHostRequestLifetimeMs = 32;
    static constexpr uint32_t kClientRequestLifetimeMs = 80;
    static constexpr uint8_t kNoScene = 255;
    static constexpr uint8_t kSelectScene = 3;
    static constexpr uint8_t kWatchedBattleScene = 5;
    static constexpr int8_t kMaxBaseDelay = 8;
    static constexpr uint32_t kReplayRequestLifetimeMs = 32;
    static constexpr uint32_t kReplayLifetimeMs = 160;
    static constexpr uint32_t kReplayRequestEvery = 4;
    static constexpr uint32_t kReplayWordsPerAnswer = 60;
    static constexpr uint32_t kNoReplayPosition = 0xFFFFFFFF;

    CInputManagerEx* inputs[2] = {nullptr, nullptr};
    CReplayStore* replayLink = nullptr;

    // Also guards the players' names in replyBlock: the join callbacks write them on the network
    // threads while the game thread draws and saves them.
    mutable CCriticalSection sessionLock;
    CDPP_SCENE hostScene;
    CDPP_SCENE clientScene;
    InputWord clientLastInput = 0;
    int8_t delay = 1;
    int8_t baseDelay = 1;
    // Client: frame-release smoothing (game thread only).
    uint8_t popStreak = 0;
    uint8_t waitTicks = 0;
    CDPP_INPUT inputPacket;
    uint8_t peerTerminated = 0;
    CCriticalSection inputLock;
    NetPlayerInput players[2];
    InputBinding bindings[2];
    InputBinding* localBinding = nullptr;
    CInputManagerEx* localInput = nullptr;
    CInputManagerEx* activeInput = nullptr;
    CProfile* localProfile = nullptr;

    MatchSettings settings;
    // The players' key options of the match being agreed (guarded by settingsLock, like
    // settings): the receive thread may write them while a loaded battle reads its bindings, so
    // they reach the bindings only through GetMatchSettings.
    uint8_t keyOptions[2] = {0, 0};
    // Also guards a watcher's change of match; where it nests, it is taken before the session and
    // input locks.
    CCriticalSection settingsLock;
    std::atomic<uint8_t> peerInfoArrived{0};
    std::atomic<uint8_t> localInfoReady{0};
    // Client: the host's part has arrived in this stream. Unlike peerInfoArrived it is not
    // consumed by GetMatchSettings, so a host request that comes late is still answered.
    std::atomic<uint8_t> hostInfoArrived{0};
    // The number of the current match: 0 before the first, then 1 to 255 (guarded by inputLock).
    uint8_t matchId = 0;
    std::atomic<uint32_t> refusedMatchInfo{0};

    // The spectator relay: every word of the current match in recording order (player 1's, then
    // player 2's, of each frame), under inputLock; relayMatch is the match whose words it holds,
    // so that words of an older match are never relayed as the new one's.
    std::deque<uint16_t> relayLog;
    uint8_t relayMatch = 0;
    std::atomic<uint32_t> replayEnd{0};
    std::atomic<uint32_t> replayNextPos{kNoReplayPosition};
    // Watcher pacing (game thread only).
    uint32_t catchUpFrames = 0;
    // Watcher: the battle of the match the relay log holds has ended and the match is not saved
    // yet (game thread only).
    bool watchedMatchUnsaved = false;
    uint32_t replayRequestTicks = 0;

    // The players' names (host's, then the fighting client's, each zero-terminated) and the
    // host's data-set flag, as the accept of a join carries them. Written under sessionLock, and
    // after the transport opens only by the join and drop callbacks: the transport, which reads
    // the block a join callback hands it once the callback has returned, holds the handler lock
    // those run under.
    JoinReplyBlock replyBlock;
    ManagedHandle nameTextures[2] = {0, 0};
    CSprite nameSprites[2];
    // Host: a fighting client has been accepted.
    std::atomic<uint8_t> clientJoined{0};
    std::atomic<uint8_t> allowSpectators{0};
    // Client: the code of the last accept or refusal.
    std::atomic<int32_t> joinReplyCode{0};
    // The host's sibling-data-missing flag, shared by every node of the session.
    std::atomic<int32_t> dataSetFlag{0};
    CNetworkUDP udp;

protected:
    // The active input's produced word, masked to the bits a word carries.
    InputWord LocalWord() const;
    // Player 1's queued words (under inputLock).
    size_t QueuedFrames();
    // Both players' oldest words become their supplied words (under inputLock).
    void ReleaseFrame();
    // Under inputLock: the words of one frame join the players' queues.
    void QueueFrame(InputWord player1, InputWord player2);
    // A deck a peer may send: no more cards than a deck holds.
    static bool IsAcceptableDeck(const std::deque<uint16_t>& deck);
    // A deck of the fighter whose every card exists in its card table (or the common one). A
    // fighter whose table cannot be read here is not judged: the battle drops a card without a
    // record from the pile, alike on every peer.
    static bool DeckCardsExist(int32_t characterId, const std::deque<uint16_t>& deck);
    // A stage that exists and a music number that names a stage track ("st00" to "st99").
    static bool IsAcceptableStage(uint8_t stage, uint8_t music);
    static constexpr uint8_t kMusicIdLimit = 100;
    void ReleaseNames();
    void RefuseMatchInfo(const char* why);
    void SendToServer(const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace);
    void SendToPeer(uint32_t slot, const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace);

    // The two sides mirror each other: the host's own scene is hostScene and its peer the client
    // in slot 0; the client's own scene is clientScene and its peer its server.
    virtual CDPP_SCENE& OwnScene() = 0;
    virtual CDPP_SCENE& PeerScene() = 0;
    virtual void SendToOtherSide(const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace) = 0;
    // The scene and input packets of the peer; false for any other type.
    bool DispatchStreamPacket(const uint8_t* packet, uint32_t length);
    // A match the peer names: fighters, palettes, deck slots, decks, stage and music that exist.
    bool IsAcceptableMatchInfo(const CDPP_ACK_INFO& packet, bool checkBothDecks);
    // Watcher: the feeding node's match (a new one ends the watched battle).
    void OnWatchedMatchInfo(const CDPP_ACK_INFO& packet);
    // Watcher: whether one frame of the watched match may be played now.
    bool PopWatchedInput();
    // Watcher that joined again: the watched match ends and the next one is asked for afresh, as
    // by a new watcher (the node now feeding it numbers its matches on its own).
    void ForgetWatchedMatch();
    // The first two steps of SyncScene: true once both sides are in the scene (the input stream
    // then restarts once, the first time they meet there).
    bool MeetInScene(uint8_t scene);
};
