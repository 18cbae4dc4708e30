#pragma once

#include <cstdint>
#include <deque>

#include "game/id_maps.h"

struct InputBinding;

// The game modes. A mode lasts from BeginGameMode until the next one.
enum GameModeId : int32_t {
    kModeStory = 0,
    kModeArcade = 1,
    kModeVersusComputer = 2,
    kModeVersusPlayers = 3,
    kModeNetHost = 4,
    kModeNetClient = 5,
    kModeNetSpectator = 6,
    kModeChallenge = 7,
    kModePractice = 8,
};

// Whether the match is recorded into the replay store, played back from it, or neither. While a
// match is played back no progress data changes.
enum ReplayStateId : int32_t {
    kReplayOff = 0,
    kReplayRecording = 1,
    kReplayPlayback = 2,
};

// Control modes of a fighter whose player block has no input binding.
enum PlayerControl : uint8_t {
    kControlComputer = 1,
    kControlStoryComputer = 2,
    kControlPracticeDummy = 3,
};

constexpr int32_t kRandomCharacterId = 20;
// Palettes a fighter offers.
constexpr int kPaletteCount = 8;

// The fighter ids that exist: 0..19 on the select screen and 21, which it does not offer, and in a
// test program the one id it named for its own fighter (NameExtraCharacter), so that its replays
// and network matches hold.
inline bool IsFighterId(int32_t id) {
    return (id >= 0 && id < 20) || id == 21 || IsExtraCharacterId(id);
}

// One player block of the match record.
struct MatchPlayer {
    int32_t characterId = 0;
    uint8_t side = 0;        // 0 = 1P side, 1 = 2P side
    uint8_t palette = 0;
    uint8_t control = kControlComputer;
    uint8_t deckSlot = 0;    // which of the profile's four decks for this fighter
    std::deque<uint16_t> deck;
    // The slot whose input manager drives the fighter; null = the fighter follows `control`.
    InputBinding* inputBinding = nullptr;
};

// The match record: built by the front end, read by the battle, carried by replays and network
// packets.
struct MatchSettings {
    int32_t difficulty = 0;
    uint8_t stageId = 0;
    uint8_t musicId = 0;  // played as "data/bgm/st%02d.ogg"
    MatchPlayer players[2];
    uint32_t randomSeed = 0;
    uint8_t characterRandom[2] = {0, 0};
    uint8_t deckRandom[2] = {0, 0};
    uint8_t stageRandom = 0;
    uint8_t musicRandom = 0;
};
