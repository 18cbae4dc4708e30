/*
 * Holds the current mode, the replay state, the match record and the owned network session, and
 * carries a match through its set-up. BeginGameMode resets the choices and starts loading; once
 * the players have chosen, SetupMatchForMode or SetupScenarioMatch turns the choices into decks,
 * controls and input bindings, and SaveMatchReplay can later write the recording. Match players
 * point at bindings inside the profiles or the session, so DeleteNetSession clears the session's
 * before freeing it. The rest loads the profiles with fallbacks and keeps their file names in the
 * settings.
 */
#include "game/game_mode.h"

#include <algorithm>
#include <new>

#include "engine/util/random.h"
#include "game/game_system.h"
#include "game/net_session.h"
#include "game/save/config.h"
#include "game/save/default_deck.h"
#include "game/save/profile.h"
#include "game/save/replay_store.h"
#include "game/system_input.h"

namespace {

int32_t gameMode = kModeStory;
int32_t replayState = kReplayOff;
MatchSettings matchSettingsInstance;
NetSession* netBaseInstance = nullptr;
GameModeHooks modeHooks;

constexpr const char* kDefaultProfileNames[2] = {"profile1p.pf", "profile2p.pf"};
constexpr uint8_t kNameLabelColours[2][3] = {{160, 160, 255}, {255, 128, 128}};

// characterId and deckSlot select the deck, so both must be final before this runs.
void TakeProfileDeck(MatchPlayer& player, int32_t profile) {
    GetPlayerProfile(profile)->GetDeck(&player.deck, player.characterId, player.deckSlot);
}

void BindProfileInput(MatchPlayer& player, int32_t profile, uint8_t device) {
    CProfile* owner = GetPlayerProfile(profile);
    owner->SetInputDevice(device);
    // Points into the profile object instead of copying, so later changes to that binding reach
    // the fighter; the two profiles are static, which keeps the pointer valid through the match.
    player.inputBinding = &owner->inputBinding;
}

// A player on character 6 without card 6 in the deck fights on stage 14, 16 or 34.
void ApplyStageRule(MatchSettings& match) {
    for (const MatchPlayer& player : match.players) {
        if (player.characterId != 6)
            continue;
        if (std::find(player.deck.begin(), player.deck.end(), uint16_t{6}) != player.deck.end())
            continue;
        // A stage already in the set is kept, so when both players meet the rule the second pass
        // leaves the first pick alone. From stage 0, a draw of 1 gives stage 16.
        if (match.stageId == 14 || match.stageId == 16 || match.stageId == 34)
            continue;
        constexpr uint8_t kStages[3] = {14, 16, 34};
        match.stageId = kStages[RandomInt(3)];
    }
}

// Tries the configured file, then the default one, and last resets the profile and writes it out
// under the default name. An empty configured name goes straight to the second step.
void LoadProfile(int32_t n, const std::string& configured) {
    CProfile* profile = GetPlayerProfile(n);
    if (!configured.empty() && profile->Load(configured))
        return;
    if (profile->Load(kDefaultProfileNames[n]))
        return;
    profile->SetDefaults();
    profile->Save(kDefaultProfileNames[n]);
}

void MakeNameLabels() {
    for (int32_t n = 0; n < 2; ++n)
        MakePlayerNameLabel(n);
}

}  // namespace

void MakePlayerNameLabel(int32_t n) {
    GetPlayerProfile(n)->MakeNameLabel(kNameLabelColours[n][0], kNameLabelColours[n][1], kNameLabelColours[n][2]);
}

int32_t GetGameMode() { return gameMode; }
int32_t GetReplayState() { return replayState; }
void SetReplayState(int32_t state) { replayState = state; }
MatchSettings* GetMatchSettings() { return &matchSettingsInstance; }
NetSession* CurrentNetSession() { return netBaseInstance; }
bool ProgressMayChange() { return replayState != kReplayPlayback && netBaseInstance == nullptr; }
void SetGameModeForTesting(int32_t mode) { gameMode = mode; }
void InstallGameModeHooks(const GameModeHooks& hooks) { modeHooks = hooks; }

void SetNetSession(NetSession* session) {
    // Setting the same session again must not free it; a different one, or null, first releases
    // the old.
    if (session != netBaseInstance)
        DeleteNetSession();
    netBaseInstance = session;
}

void DeleteNetSession() {
    if (netBaseInstance == nullptr)
        return;
    // No player slot keeps an input of the session it outlives: it goes back to its own device.
    for (int32_t slot = 0; slot < 2; ++slot) {
        // Compared while the session still exists, since its inputs are gone after the delete; a
        // slot on some other input is left alone.
        if (GetPlayerInput(slot) != netBaseInstance->PlayerInput(slot))
            continue;
        if (GetPlayerDevice(slot) == kDeviceUnassigned)
            ClearPlayerInput(slot);
        else
            SetPlayerDevice(slot, GetPlayerDevice(slot));
    }
    // Nor does the match record keep a binding of it (the next set-up binds its players anew).
    for (int32_t side = 0; side < 2; ++side) {
        MatchPlayer& player = GetMatchSettings()->players[side];
        if (player.inputBinding == netBaseInstance->PlayerBinding(0) ||
            player.inputBinding == netBaseInstance->PlayerBinding(1))
            player.inputBinding = nullptr;
    }
    netBaseInstance->Close();
    delete netBaseInstance;
    netBaseInstance = nullptr;
}

void BeginGameMode(int32_t mode, int32_t newReplayState) {
    MatchSettings& match = matchSettingsInstance;
    match.stageRandom = 1;
    match.musicRandom = 1;
    replayState = newReplayState;
    match.players[0].characterId = 0;
    match.players[1].characterId = 15;
    match.stageId = 0;
    for (int i = 0; i < 2; ++i) {
        match.characterRandom[i] = 0;
        match.deckRandom[i] = 0;
        match.players[i].deckSlot = 0;
        match.players[i].palette = 0;
    }
    gameMode = mode;

    ClearPlayerInput(0);
    ClearPlayerInput(1);
    SetPlayerDevice(0, GetLastInputDevice());

    match.difficulty = GetConfig()->difficulty;

    if (netBaseInstance != nullptr && (mode == kModeNetHost || mode == kModeNetClient || mode == kModeNetSpectator)) {
        // Slot 0 still holds the local device's input here. The loop below replaces it with the
        // session's, so binding first would hand the session its own input.
        netBaseInstance->BeginNetworkMode(GetPlayerInput(0), GetPlayerProfile(0), GetPlayerProfile(1), GetReplayStore());
        // The fighting peers' players read the session's inputs; a watcher's slots stay as they were.
        if (mode != kModeNetSpectator) {
            for (int32_t slot = 0; slot < 2; ++slot)
                BindPlayerInput(slot, netBaseInstance->PlayerInput(slot));
        }
    }
    if (modeHooks.startBattleLoading != nullptr)
        modeHooks.startBattleLoading();
}

void SetupMatchForMode() {
    MatchSettings& match = matchSettingsInstance;
    MatchPlayer& p1 = match.players[0];
    MatchPlayer& p2 = match.players[1];
    p1.side = 0;
    p1.control = kControlComputer;
    p2.side = 1;
    // The control value counts only while inputBinding is null, so a bound player carries the
    // computer value without effect.
    p2.control = gameMode == kModePractice ? kControlPracticeDummy : kControlComputer;

    switch (gameMode) {
    case kModeArcade:
        TakeProfileDeck(p1, 0);
        BindProfileInput(p1, 0, GetPlayerDevice(0));
        p2.inputBinding = nullptr;
        break;
    case kModeVersusComputer:
        TakeProfileDeck(p1, 0);
        LoadDefaultDeck(p2.deck, p2.characterId);
        BindProfileInput(p1, 0, GetPlayerDevice(0));
        p2.inputBinding = nullptr;
        break;
    case kModeVersusPlayers: {
        TakeProfileDeck(p1, 0);
        TakeProfileDeck(p2, 1);
        BindProfileInput(p1, 0, GetPlayerDevice(0));
        // Two players sharing the keyboard each read it through their own profile's key map.
        uint8_t device2 = GetPlayerDevice(1);
        // Only the local value changes: with slot 0 on the keyboard and slot 1 unassigned, the 2P
        // profile gets the keyboard, but slot 1 itself is not assigned here.
        if (GetPlayerDevice(0) == kDeviceKeyboard && device2 == kDeviceUnassigned)
            device2 = kDeviceKeyboard;
        BindProfileInput(p2, 1, device2);
        break;
    }
    case kModeNetHost:
    case kModeNetClient:
        if (gameMode == kModeNetHost)
            TakeProfileDeck(p1, 0);
        // The session's two player inputs drive both fighters; this machine's player sends what
        // the 1P profile's device produces.
        GetPlayerProfile(0)->SetInputDevice(GetPlayerDevice(0));
        if (netBaseInstance != nullptr)
            netBaseInstance->BindMatchPlayers(p1, p2, &GetPlayerProfile(0)->inputManager);
        break;
    case kModePractice:
        TakeProfileDeck(p1, 0);
        // The dummy also draws on the 1P profile, but with its own character and slot: with p2 on
        // character 15 and slot 0, it gets that profile's deck 0 for character 15.
        GetPlayerProfile(0)->GetDeck(&p2.deck, p2.characterId, p2.deckSlot);
        BindProfileInput(p1, 0, GetPlayerDevice(0));
        p2.inputBinding = nullptr;
        break;
    // Story, challenge and spectator modes keep the decks and bindings already in the record; they
    // still get the seed, difficulty and stage rule below.
    default:
        break;
    }

    match.randomSeed = RandomU32();
    match.difficulty = GetConfig()->difficulty;
    ApplyStageRule(match);
}

// Unlike SetupMatchForMode, this leaves p2's deck and the difficulty as they stand and skips the
// stage rule; stage and music are set to 0.
void SetupScenarioMatch() {
    MatchSettings& match = matchSettingsInstance;
    MatchPlayer& p1 = match.players[0];
    MatchPlayer& p2 = match.players[1];
    p1.side = 0;
    p1.palette = 0;
    p1.control = kControlComputer;
    TakeProfileDeck(p1, 0);
    BindProfileInput(p1, 0, GetPlayerDevice(0));
    p2.side = 1;
    p2.palette = 0;
    p2.control = kControlStoryComputer;
    p2.inputBinding = nullptr;
    match.randomSeed = RandomU32();
    match.stageId = 0;
    match.musicId = 0;
}

bool SaveMatchReplay() {
    if (replayState != kReplayRecording)
        return false;
    // The players' names: the session's in network play (the peer names its own), else the
    // profiles'.
    std::string names[2];
    for (int32_t n = 0; n < 2; ++n) {
        if (netBaseInstance != nullptr) {
            names[n] = netBaseInstance->PlayerName(n).data();
        } else {
            names[n] = GetPlayerProfile(n)->displayName;
        }
    }
    CReplayStore* store = GetReplayStore();
    return store->Save(store->MakeFileName(names[0].c_str(), names[1].c_str()));
}

void LoadConfigAndProfiles() {
    // The settings come first because they name the two profile files; the labels wait until both
    // profiles are loaded.
    GetConfig()->Load();
    LoadProfile(0, GetConfig()->profileFile1P);
    LoadProfile(1, GetConfig()->profileFile2P);
    MakeNameLabels();
}

void ReloadPlayerProfiles() {
    for (int32_t n = 0; n < 2; ++n)
        LoadProfile(n, GetPlayerProfile(n)->fileName);
    MakeNameLabels();
}

void CreateDefaultProfiles() {
    for (const char* name : kDefaultProfileNames) {
        // A throwaway profile does the check, so the two live profiles keep their contents.
        CProfile scratch;
        if (!scratch.Load(name)) {
            scratch.SetDefaults();
            scratch.Save(name);
        }
    }
}

bool SaveConfigWithProfiles() {
    CConfig* config = GetConfig();
    // The names must be in the settings before the save, because the next LoadConfigAndProfiles
    // picks the profiles by them.
    config->profileFile1P = GetPlayerProfile(0)->fileName;
    config->profileFile2P = GetPlayerProfile(1)->fileName;
    return config->Save();
}
