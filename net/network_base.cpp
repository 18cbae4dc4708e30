#include "net/network_base.h"

#include <cstdio>
#include <cstring>

#include "battle/stage/background_manager.h"
#include "engine/gfx/text_renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/utf8.h"
#include "fighter/card_table.h"
#include "game/id_maps.h"
#include "game/save/default_deck.h"
#include "game/save/profile.h"

CNetworkBase::CNetworkBase() {
    for (int i = 0; i < 2; ++i) {
        bindings[i].manager = &players[i].input;
        inputs[i] = &players[i].input;
    }
    dataSetFlag = IsSiblingDataMissing() ? 1 : 0;
    replyBlock.SetDataSetFlag(dataSetFlag);
}

CNetworkBase::~CNetworkBase() {
    udp.Close();
    ReleaseNames();
}

FontDesc CNetworkBase::NameFont(size_t length, int player) {
    // The client's label shrinks one byte earlier than the host's.
    const size_t fits = player == 0 ? 16 : 15;
    const int shrink = length > fits ? static_cast<int>((length - fits) / 2) : 0;
    static constexpr uint8_t kBottom[2][3] = {{160, 160, 255}, {255, 128, 128}};
    FontDesc font;
    font.size = 14 - shrink;
    font.weight = 300;
    font.italic = 0;
    font.outline = 1;
    font.wrap = 0;
    font.topRed = font.topGreen = font.topBlue = 255;
    font.bottomRed = kBottom[player][0];
    font.bottomGreen = kBottom[player][1];
    font.bottomBlue = kBottom[player][2];
    font.limit = 100000;
    font.leftMargin = 0;
    font.topMargin = shrink / 2;
    font.characterSpacing = 0;
    font.lineSpacing = 2;
    return font;
}

void CNetworkBase::RenderNames() {
    ReleaseNames();
    static constexpr int32_t kSpriteHeights[2] = {16, 32};
    for (int player = 0; player < 2; ++player) {
        const std::string name = PlayerName(player).data();
        CTextRenderer renderer;
        renderer.SetFont(NameFont(name.size(), player));
        const std::string shown = EscapeMarkup(name);
        CTextureManagerInstance.CreateForText(nameTextures[player], shown.c_str(), &renderer, 128, 32, nullptr, nullptr);
        nameSprites[player].CreateNoOrigin(nameTextures[player], 0, 0, 128, kSpriteHeights[player]);
    }
}

void CNetworkBase::ReleaseNames() {
    for (ManagedHandle& texture : nameTextures) {
        if (texture != 0)
            CTextureManagerInstance.Release(texture);
        texture = 0;
    }
}

void CNetworkBase::SetPlayerName(const char* name, bool spectators) {
    CScopedLock session(sessionLock);
    std::memset(replyBlock.hostName, 0, kNameBytes);
    if (name != nullptr) {
        const std::string_view cut = CutUtf8(std::string_view(name, strnlen(name, kNameBytes * 8)), kNameBytes - 1);
        std::memcpy(replyBlock.hostName, cut.data(), cut.size());
    }
    allowSpectators = spectators ? 1 : 0;
}

void CNetworkBase::StartSession(CInputManager* input, CProfile* profile1P, CProfile*) {
    localInput = activeInput = dynamic_cast<CInputManagerEx*>(input);
    localProfile = profile1P;
    localBinding = profile1P != nullptr ? &profile1P->inputBinding : nullptr;
    {
        CScopedLock session(sessionLock);
        delay = baseDelay = 1;
        for (int i = 0; i < 2; ++i)
            bindings[i].manager = &players[i].input;
        hostScene.scene = kNoScene;
        clientScene.scene = kNoScene;
        inputPacket.scene = kNoScene;
        CScopedLock inputGuard(inputLock);
        matchId = 0;
        relayMatch = 0;
    }
    Reset();
    replayNextPos = kNoReplayPosition;
    catchUpFrames = 0;
    watchedMatchUnsaved = false;
    replayEnd = 0;
    RenderNames();
}

void CNetworkBase::BeginNetworkMode(CInputManager* input, CProfile* profile1P, CProfile* profile2P,
                                    CReplayStore* replays) {
    StartSession(input, profile1P, profile2P);
    replayLink = replays;
}

void CNetworkBase::BindMatchPlayers(MatchPlayer& p1, MatchPlayer& p2, CInputManagerEx* active) {
    activeInput = active;
    p1.inputBinding = &bindings[0];
    p2.inputBinding = &bindings[1];
}

NetSession::PlayerNameText CNetworkBase::PlayerName(int32_t side) const {
    PlayerNameText copy{};
    CScopedLock session(sessionLock);
    std::memcpy(copy.data(), side == 0 ? replyBlock.hostName : replyBlock.clientName, kNameBytes);
    return copy;
}

const InputBinding* CNetworkBase::PlayerBinding(int32_t side) const {
    return &bindings[side == 0 ? 0 : 1];
}

CInputManager* CNetworkBase::PlayerInput(int32_t side) {
    return inputs[side == 0 ? 0 : 1];
}

CSprite* CNetworkBase::PlayerNameLabel(int32_t side) {
    return &nameSprites[side == 0 ? 0 : 1];
}

void CNetworkBase::Reset() {
    CScopedLock session(sessionLock);
    CScopedLock input(inputLock);
    if (activeInput != nullptr)
        activeInput->ResetCounters();
    for (NetPlayerInput& player : players) {
        player.queue.clear();
        player.input.ResetCounters();
        player.input.suppliedWord = 0;
    }
    popStreak = waitTicks = 0;
    clientLastInput = 0;
    inputPacket.frame = 0;
    inputPacket.words.clear();
    peerTerminated = 0;
    peerInfoArrived = 0;
    localInfoReady = 0;
    hostInfoArrived = 0;
}

InputWord CNetworkBase::LocalWord() const {
    return activeInput != nullptr ? static_cast<InputWord>(activeInput->producedWord & kWordMask) : 0;
}

size_t CNetworkBase::QueuedFrames() {
    CScopedLock input(inputLock);
    return players[0].queue.size();
}

void CNetworkBase::ReleaseFrame() {
    CScopedLock input(inputLock);
    for (NetPlayerInput& player : players) {
        if (player.queue.empty())
            continue;
        player.input.suppliedWord = player.queue.front();
        player.queue.pop_front();
    }
}

void CNetworkBase::QueueFrame(InputWord player1, InputWord player2) {
    CScopedLock input(inputLock);
    players[0].queue.push_back(player1);
    players[1].queue.push_back(player2);
}

// Each send serialises into a send buffer of its own, of the session buffer's 256 bytes: the game
// thread and the receive thread both send, and one shared buffer would mix their packets.
void CNetworkBase::SendToServer(const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace) {
    uint8_t buffer[kSessionSendBuffer];
    const uint32_t length = packet.Serialize(buffer, sizeof buffer);
    if (length > 0)
        udp.SendToServer(buffer, length, lifetimeMs, replace);
}

void CNetworkBase::SendToPeer(uint32_t slot, const IPacket& packet, uint32_t lifetimeMs, ManagedHandle* replace) {
    uint8_t buffer[kSessionSendBuffer];
    const uint32_t length = packet.Serialize(buffer, sizeof buffer);
    if (length > 0)
        udp.SendToPeer(slot, buffer, length, lifetimeMs, replace);
}

// Mend: the peer's scene is set under the session lock, as the scene packets are read and written
// everywhere else, not bare. A watcher's receive thread sets it on a change of match while the
// game thread sets it when the loading scene takes the match and reads it from the scenes, and
// the receive dispatch writes it from the peer's scene packets: unguarded, two threads would write
// the byte with nothing to order them.
void CNetworkBase::SetScene(uint8_t scene) {
    CScopedLock session(sessionLock);
    PeerScene().scene = scene;
}

int CNetworkBase::GetScene() {
    CScopedLock session(sessionLock);
    return static_cast<int8_t>(PeerScene().scene);
}

bool CNetworkBase::DispatchStreamPacket(const uint8_t* packet, uint32_t length) {
    switch (packet[0]) {
        case DPP_SCENE: {
            CScopedLock session(sessionLock);
            if (PeerScene().Parse(packet, length) && OwnScene().scene == PeerScene().scene)
                SendToOtherSide(CDPP_SCENE_ACK(PeerScene().scene), kSceneLifetimeMs, nullptr);
            return true;
        }
        case DPP_SCENE_ACK: {
            CScopedLock session(sessionLock);
            PeerScene().Parse(packet, length);
            return true;
        }
        case DPP_INPUT: {
            CDPP_INPUT input;
            if (input.Parse(packet, length))
                OnInput(input);
            return true;
        }
        default:
            return false;
    }
}

bool CNetworkBase::MeetInScene(uint8_t scene) {
    CScopedLock session(sessionLock);
    OwnScene().scene = scene;
    if (PeerScene().scene != scene) {
        SendToOtherSide(OwnScene(), kSceneLifetimeMs, &OwnScene().handle);
        return false;
    }
    if (inputPacket.scene != scene) {
        Reset();
        inputPacket.scene = scene;
    }
    return true;
}

bool CNetworkBase::IsAcceptableDeck(const std::deque<uint16_t>& deck) {
    return deck.size() <= static_cast<size_t>(kDeckCards);
}

bool CNetworkBase::DeckCardsExist(int32_t characterId, const std::deque<uint16_t>& deck) {
    if (deck.empty())
        return true;
    CardTable table;
    if (!table.LoadCharacterCards(characterId, false, false))
        return true;
    for (uint16_t id : deck)
        if (table.FindCard(id) == nullptr)
            return false;
    return true;
}

bool CNetworkBase::IsAcceptableStage(uint8_t stage, uint8_t music) {
    return IsStageId(stage) && music < kMusicIdLimit;
}

void CNetworkBase::RefuseMatchInfo(const char* why) {
    refusedMatchInfo.fetch_add(1);
    std::fprintf(stderr, "[net] refused the peer's match information: %s\n", why);
}

bool CNetworkBase::GetMatchSettings(MatchSettings& out) {
    if (!peerInfoArrived.load())
        return false;
    const bool watcher = IsWatcher();
    {
        CScopedLock input(inputLock);
        // A watcher keeps the number of the match its feeding node named.
        if (!watcher)
            matchId = static_cast<uint8_t>(matchId == 255 ? 1 : matchId + 1);
        relayLog.clear();
        relayMatch = matchId;
        // The host restarts its relay positions too: its old match's end would otherwise stand
        // for the new match (it feeds no watcher today, but nothing of one match may outlive it).
        replayNextPos = 0;
        replayEnd = 0;
    }
    {
        CScopedLock guard(settingsLock);
        for (int i = 0; i < 2; ++i) {
            MatchPlayer& player = out.players[i];
            const MatchPlayer& agreed = settings.players[i];
            player.characterId = agreed.characterId;
            player.side = static_cast<uint8_t>(i);
            player.palette = agreed.palette;
            player.control = agreed.control;
            player.deckSlot = agreed.deckSlot;
            player.deck = agreed.deck;
            player.inputBinding = &bindings[i];
            bindings[i].comboMode = keyOptions[i];
        }
        out.stageId = settings.stageId;
        out.musicId = settings.musicId;
        out.randomSeed = settings.randomSeed;
        peerInfoArrived = 0;
    }
    if (watcher)
        SetScene(kWatchedBattleScene);
    return true;
}

// Mend: a peer's match set-up that names a fighter, palette, deck slot, stage or music that does
// not exist, or a deck of more cards than a deck holds or of cards its fighter does not have, is
// refused and logged rather than taken: the match would index its tables with them.
bool CNetworkBase::IsAcceptableMatchInfo(const CDPP_ACK_INFO& packet, bool checkBothDecks) {
    for (int i = 0; i < 2; ++i) {
        if (!IsFighterId(packet.character[i]) || packet.palette[i] >= kPaletteCount ||
            packet.deckSlot[i] >= CProfile::kDeckSlots) {
            RefuseMatchInfo("it names a fighter, palette or deck slot that does not exist");
            return false;
        }
    }
    for (int i = 0; i < (checkBothDecks ? 2 : 1); ++i) {
        if (!IsAcceptableDeck(packet.deck[i])) {
            RefuseMatchInfo("a deck holds more cards than a deck may");
            return false;
        }
        if (!DeckCardsExist(packet.character[i], packet.deck[i])) {
            RefuseMatchInfo("a deck holds a card its fighter does not have");
            return false;
        }
    }
    if (!IsAcceptableStage(packet.stage, packet.music)) {
        RefuseMatchInfo("it names a stage or music that does not exist");
        return false;
    }
    return true;
}
