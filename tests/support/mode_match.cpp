/*
 * Drives whole matches through the game system, with the keyboard state array as the only player
 * input. PlayLiveMatch and PlayPracticeWithWeather begin a mode, fill in the match settings, load
 * the battle on the loader thread, tick it and unload it; PlayBackReplay takes the same path from
 * a replay file, without touching the settings or the keys. Keyboard, profiles, settings, replay
 * store and battle state are global, so matches run one after another, with PrepareGameSystem
 * called before the first.
 */
#include "support/mode_match.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/battle_system.h"
#include "battle/practice_controller.h"
#include "engine/input/direct_input.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/save/config.h"
#include "game/save/profile.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "game/system_input.h"
#include "platform/os/rounding.h"
#include "support/recorded_match.h"

namespace test_support {

namespace {

// Player 2's keys on the shared keyboard, as the key configuration menu would set them: the
// numeric keypad's arrows and J K L U I O (none of them player 1's).
InputConfig SecondPlayerKeys() {
    InputConfig config = DefaultKeyboardConfig();
    config.up = 72;
    config.down = 80;
    config.left = 75;
    config.right = 77;
    // HoldKeys presses only the first six of these; the last two entries just fill the map.
    const int32_t buttons[8] = {36, 37, 38, 22, 23, 24, 25, 0};
    for (int i = 0; i < 8; ++i)
        config.buttons[i] = buttons[i];
    return config;
}

}  // namespace

void WaitForLoader() {
    // There is no timeout: a job that never goes back to idle hangs the run here.
    while (GetLoaderJob() != kJobIdle)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    JoinLoaderThread();
}

// HoldKeys only sets keys, so without this call before each tick the keys of earlier ticks would
// stay down.
void ReleaseAllKeys() {
    for (auto& key : CDirectInputInstance.keyState)
        key = 0;
}

// Adds to what is already held, so both players' words can be laid on the one keyboard in turn.
void HoldKeys(const InputConfig& keys, InputWord word) {
    auto& state = CDirectInputInstance.keyState;
    // DirectInput marks a pressed key by the high bit of its byte.
    constexpr uint8_t kDown = 0x80;
    if ((word & input_bits::Left) != 0)
        state[keys.left] = kDown;
    if ((word & input_bits::Right) != 0)
        state[keys.right] = kDown;
    if ((word & input_bits::Up) != 0)
        state[keys.up] = kDown;
    if ((word & input_bits::Down) != 0)
        state[keys.down] = kDown;
    // Buttons count from 1 in the word but from 0 in the key map: Button(6), the masher's card
    // button, presses keys.buttons[5].
    for (int button = 0; button < 6; ++button)
        if ((word & input_bits::Button(button + 1)) != 0)
            state[keys.buttons[button]] = kDown;
}

namespace {

// One tick of the game thread in a battle: the game system's input, then the battle scene's update.
int32_t BattleTick() {
    // Lives until the return, so the input update and the battle update both run under it.
    platform::ScopedRoundingUpward rounding;
    UpdateSystemInput();
    return UpdateCurrentBattle();
}

// The loading scene's job, then what the battle scene does when it is left.
void LoadBattle() {
    // An earlier job has to be finished and joined before the next one starts.
    WaitForLoader();
    StartLoaderJob(kJobLoadMatch);
    WaitForLoader();
}

// Playback and practice never set or clear keys themselves, so a key left down here would still be
// held in their ticks.
void LeaveBattle() {
    ReleaseAllKeys();
    PopMenusToMark();
    StartLoaderJob(kJobUnloadBattle);
    WaitForLoader();
}

std::set<std::filesystem::path> SavedReplays() {
    std::set<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(GetSaveFolder()) / CReplayStore::kFolder;
    std::error_code error;
    // The error_code overloads keep a missing save folder from throwing; the set is then simply
    // empty.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".rep")
            files.insert(it->path());
    return files;
}

}  // namespace

void PrepareGameSystem(int32_t difficulty) {
    InitSystemInput(0);
    ReleaseAllKeys();
    // The defaults come first, as they would otherwise overwrite the second player's key map set
    // below.
    for (int n = 0; n < 2; ++n)
        GetPlayerProfile(n)->SetDefaults();
    GetPlayerProfile(1)->keyboardConfig = SecondPlayerKeys();
    GetConfig()->difficulty = difficulty;
    // The title was left with the keyboard: 1P takes it.
    GetInputCluster()->sourceDevice = kDeviceKeyboard;
}

LiveMatch PlayLiveMatch(BattleHarness& harness, const ModeMatchSetup& setup) {
    LiveMatch live;
    WaitForLoader();
    BeginGameMode(setup.mode, kReplayRecording);
    MatchSettings& match = *GetMatchSettings();
    for (int side = 0; side < 2; ++side)
        match.players[side].characterId = setup.characterIds[side];
    if (setup.mode == kModeStory) {
        // The scenario select: the fighter, then the story's own set-up.
        SetupScenarioMatch();
    } else {
        match.stageId = setup.stage;
        match.stageRandom = 1;
        match.musicId = setup.stage;
        SetupMatchForMode();
    }
    LoadBattle();

    const bool twoPlayers = setup.mode == kModeVersusPlayers;
    // Each list holds exactly maxTicks words, so the tick index below stays in range.
    const std::vector<InputWord> words[2] = {MasherWords(setup.masherSeeds[0], setup.maxTicks),
                                             MasherWords(setup.masherSeeds[1], setup.maxTicks)};
    live.hashes.reserve(setup.maxTicks);
    for (uint32_t tick = 0; tick < setup.maxTicks; ++tick) {
        ReleaseAllKeys();
        HoldKeys(GetPlayerProfile(0)->keyboardConfig, static_cast<InputWord>(words[0][tick] | setup.heldThroughout));
        if (twoPlayers)
            HoldKeys(GetPlayerProfile(1)->keyboardConfig, words[1][tick]);
        const int32_t result = BattleTick();
        // Recorded before the result is looked at, so the tick that ends the battle is in the
        // lists too; PlayBackReplay leaves that tick out.
        live.hashes.push_back(harness.StateHash());
        live.frames.push_back(BattleStateInstance.frameCount);
        if (result != kBattleContinue)
            break;
        // With pauseAfterTicks 600 the loop stops at tick index 599, after 600 hashes. This comes
        // before the end menu check, so reachedEndMenu stays false even if both fall on the same
        // tick.
        if (setup.pauseAfterTicks != 0 && tick + 1 >= setup.pauseAfterTicks)
            break;
        if (harness.Manager()->state == kBattleFinished) {
            live.reachedEndMenu = true;
            break;
        }
    }
    // The new replay is found by comparing the folder before and after the save. If the save
    // overwrote a file already listed, replayPath would stay empty although saved is true.
    const std::set<std::filesystem::path> before = SavedReplays();
    live.saved = (live.reachedEndMenu || setup.pauseAfterTicks != 0) && SaveMatchReplay();
    if (live.saved) {
        for (const std::filesystem::path& file : SavedReplays())
            if (before.count(file) == 0)
                live.replayPath = file.string();
    }
    // Comes after the save, so the replay is written while the battle is still loaded.
    LeaveBattle();
    return live;
}

TickStates PlayBackReplay(BattleHarness& harness, const std::string& path, size_t maxTicks) {
    TickStates played;
    CReplayStore& store = *GetReplayStore();
    // Nothing has been begun yet, so a failed load can return without LeaveBattle.
    if (!store.Load(path))
        return played;
    // The title begins a loaded replay in the mode of its kind.
    const int32_t recorded = store.header.gameMode;
    WaitForLoader();
    // Modes other than story and challenge, such as versus computer, are played back as versus
    // players.
    BeginGameMode(recorded == kModeStory ? kModeStory : recorded == kModeChallenge ? kModeChallenge : kModeVersusPlayers,
                  kReplayPlayback);
    LoadBattle();
    for (size_t tick = 0; tick < maxTicks; ++tick) {
        if (BattleTick() != kBattleContinue)
            break;
        played.hashes.push_back(harness.StateHash());
        played.frames.push_back(BattleStateInstance.frameCount);
    }
    LeaveBattle();
    return played;
}

void PlayPracticeWithWeather(int32_t weather, uint32_t ticks) {
    WaitForLoader();
    BeginGameMode(kModePractice, kReplayOff);
    MatchSettings& match = *GetMatchSettings();
    match.players[0].characterId = 0;
    match.players[1].characterId = 15;
    SetupMatchForMode();
    // The weather is set after loading and shifted by one: weather -1 gives setting 0 (none),
    // weather 0 gives 1.
    LoadBattle();
    // The practice menu's weather row: 0 none, then the weathers from 0.
    CPracticeControllerInstance->weatherSetting = weather + 1;
    for (uint32_t tick = 0; tick < ticks; ++tick)
        if (BattleTick() != kBattleContinue)
            break;
    LeaveBattle();
}

}  // namespace test_support
