#include "support/battle_harness.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "battle/battle_manager.h"
#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/battle_system.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "battle/weather/weather_manager.h"
#include "engine/io/package_registry.h"
#include "engine/io/resource_loaders.h"
#include "engine/sound/bgm_manager.h"
#include "engine/util/random.h"
#include "fighter/character_manager.h"
#include "fighter/character_object_manager.h"
#include "fighter/character_pattern_loader.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/id_maps.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/os/rounding.h"
#include "script/story_session.h"
#include "battle/state_hash.h"

namespace {

constexpr const char* kArchives[] = {"varnoa.dat", "varnob.dat", "varnoc.dat"};
// Held, button 3 runs the story's text on.
constexpr int kSceneSkipButton = 2;

// The data set is mounted and the common pattern loaded once per test program, as the game does
// once per run.
void PrepareData() {
    static std::once_flag once;
    std::call_once(once, [] {
        UsePackagedData = true;
        const std::string folder = BattleHarness::DataFolder();
        for (const char* archive : kArchives)
            MountPackage(folder + "/" + archive);
        LoadCommonPattern();
    });
}

}  // namespace

std::string BattleHarness::DataFolder() {
    // A test program built in a folder of its own (the gcc build of the goldens) is pointed at the
    // data set of the build it belongs to.
    if (const char* folder = std::getenv("SKYVAULT_TEST_DATA"); folder != nullptr && *folder != '\0')
        return folder;
    return platform::ExecutableDir() + "/../bin";
}

void BattleHarness::MountDataSet() { PrepareData(); }

bool BattleHarness::DataAvailable() {
    for (const char* archive : kArchives)
        if (!platform::FileExists(DataFolder() + "/" + archive))
            return false;
    return true;
}

BattleHarness::BattleHarness() {
    // Its story's stages and music are those of a roster fighter's (stage 5, track 5).
    NameExtraCharacter(kFighterClassId, kFighterFolder, 5, 5);
    PrepareData();
    std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
    for (size_t side = 0; side < inputs_.size(); ++side) {
        inputs_[side].useSupplied = 1;
        bindings_[side].manager = &inputs_[side];
        bindings_[side].comboMode = 0;
    }
}

BattleHarness::~BattleHarness() {
    // Menus a match opened (pause, end of match) go with it, as when the battle scene is left.
    PopMenusToMark();
    // The camera reads the fighters' positions through pointers: unbind before they go.
    CCameraInstance.Bind(nullptr, nullptr, nullptr, nullptr);
    if (battleSystemRunning_) {
        ShutdownBattleSystem();
        // The plain harnesses of the same program read the common pattern the data preparation
        // loaded: give it back.
        LoadCommonPattern();
    }
    if (classOverridden_)
        OverrideCharacterClass(kFighterClassId, nullptr);
    // The harness runs the music service without its threads, which would free the tracks a match
    // faded out or left queued: free them here, or every match would leave an open archive file
    // and its decoder behind.
    CBgmManagerInstance.Stop();
}

void BattleHarness::StartBattleSystem() {
    if (battleSystemRunning_)
        return;
    // The battle system loads the common pattern itself.
    UnloadCommonPattern();
    InitBattleSystem();
    battleSystemRunning_ = true;
}

void BattleHarness::PrepareMatch(int32_t mode, uint32_t seed, CharacterMaker maker) {
    SetGameModeForTesting(mode);
    SetReplayState(kReplayOff);
    OverrideCharacterClass(kFighterClassId, maker);
    classOverridden_ = true;
    MatchSettings& match = *GetMatchSettings();
    match = MatchSettings{};
    match.difficulty = 3;
    match.randomSeed = seed;
    for (uint8_t side = 0; side < 2; ++side) {
        MatchPlayer& player = match.players[side];
        player.characterId = kFighterClassId;
        player.side = side;
        player.palette = side;
        player.control = 0;
        player.inputBinding = &bindings_[side];
    }
    framesRun_ = 0;
    sceneKeys_ = CInputManager{};
    sceneKeys_.buttons[kSceneSkipButton] = 1;
}

void BattleHarness::BeginMatch(int32_t mode, uint32_t seed, CharacterMaker maker) {
    StartBattleSystem();
    PrepareMatch(mode, seed, maker);
    LoadMatch();
}

void BattleHarness::LoadMatch() {
    CreateBattleManagerForMode();
    platform::ScopedRoundingUpward rounding;
    InitCurrentBattle(GetMatchSettings());
    UseSceneKeys();
}

void BattleHarness::UseSceneKeys() {
    // The game gives them player 1's keys and every device's.
    if (CStorySessionInstance != nullptr)
        CStorySessionInstance->scenario.Init(&sceneKeys_);
    if (auto* versus = dynamic_cast<CBattleManager*>(Manager()))
        versus->winQuote.Init(&sceneKeys_);
}

int32_t BattleHarness::Tick() {
    // Far more than any build takes on a loaded machine; a build that never ends fails the test
    // on its own checks instead of hanging it.
    constexpr int kBuildPolls = 300000;
    for (int poll = 0; !buildsHeld_ && CCharacterManagerInstance != nullptr && CCharacterManagerInstance->IsBuilding() &&
                       poll < kBuildPolls;
         ++poll)
        platform::SleepMs(1);
    platform::ScopedRoundingUpward rounding;
    for (int side = 0; side < 2; ++side)
        SetScriptedWord(side);
    const int32_t result = UpdateCurrentBattle();
    ++framesRun_;
    return result;
}

void BattleHarness::HoldBuilds(bool hold) {
    buildsHeld_ = hold;
    if (CCharacterManagerInstance != nullptr)
        CCharacterManagerInstance->HoldBuildsForTesting(hold);
}

CBattleManagerBase* BattleHarness::Manager() const {
    return CBattleManagerBaseInstance;
}

Character& BattleHarness::Fighter(int side) {
    if (fighters_[static_cast<size_t>(side)] == nullptr && Manager() != nullptr)
        return *Manager()->fighters[side];
    return *fighters_[static_cast<size_t>(side)];
}

void BattleHarness::Install(int side, std::unique_ptr<Character> fighter) {
    const size_t slot = static_cast<size_t>(side);
    patternLoaded_[slot] = fighter->LoadResources();
    fighters_[slot] = std::move(fighter);
}

void BattleHarness::StartBattle(uint32_t seed) {
    platform::ScopedRoundingUpward rounding;
    SeedRandom(seed);
    // The battle start of the battle manager: no weather, an empty gauge, a flat floor.
    BattleState& state = BattleStateInstance;
    state.weather = kWeatherNone;
    state.forecastWeather = kWeatherNone;
    state.shownWeather = kWeatherNone;
    state.weatherCounter = 0;
    state.frameCount = 0;
    std::memset(state.floorHeights, 0, sizeof state.floorHeights);
    Character& p1 = Fighter(0);
    Character& p2 = Fighter(1);
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
    p1.Reset();
    p2.Reset();
    CCameraInstance.Init(&p1.x, &p1.y, &p2.x, &p2.y);
    framesRun_ = 0;
}

void BattleHarness::ResolveHitsWith(CBattleManagerBase* manager) {
    hitResolver_ = manager;
    if (manager != nullptr)
        for (int side = 0; side < 2; ++side)
            manager->fighters[side] = fighters_[static_cast<size_t>(side)].get();
}

void BattleHarness::SetInputScript(int side, std::vector<InputWord> words) {
    scripts_[static_cast<size_t>(side)] = std::move(words);
}

void BattleHarness::SetLiveInput(int side, std::function<InputWord()> source) {
    liveInputs_[static_cast<size_t>(side)] = std::move(source);
}

// The side's input manager plays the scripted word of this frame (the replay's way in).
void BattleHarness::SetScriptedWord(int side) {
    const size_t slot = static_cast<size_t>(side);
    if (liveInputs_[slot]) {
        inputs_[slot].suppliedWord = liveInputs_[slot]();
        return;
    }
    const std::vector<InputWord>& script = scripts_[slot];
    inputs_[slot].suppliedWord = framesRun_ < script.size() ? script[framesRun_] : InputWord{0};
}

void BattleHarness::Step() {
    platform::ScopedRoundingUpward rounding;
    // Input.
    for (int side = 0; side < 2; ++side) {
        SetScriptedWord(side);
        Fighter(side).SampleInput();
    }
    // The character manager's update passes, each over both fighters before the next.
    for (auto& fighter : fighters_)
        fighter->PreUpdate();
    for (auto& fighter : fighters_)
        if (fighter->objects)
            fighter->objects->PreUpdate();
    for (auto& fighter : fighters_)
        fighter->Update();
    if (afterFighterUpdates)
        afterFighterUpdates();
    for (auto& fighter : fighters_)
        fighter->ProcessInput();
    for (auto& fighter : fighters_)
        if (fighter->objects)
            fighter->objects->Update();
    // Hit resolution, or at least the boxes of the frame as the hit detection reads them.
    if (hitResolver_ != nullptr) {
        hitResolver_->ResolveHits();
    } else {
        for (auto& fighter : fighters_)
            fighter->UpdateCollisionBoxes();
    }
    // Post-update: movement, then the two bookkeeping passes.
    for (auto& fighter : fighters_)
        fighter->ApplyMovement();
    for (auto& fighter : fighters_)
        fighter->UpdateFrameStatus();
    for (auto& fighter : fighters_)
        fighter->UpdateTimers();
    // Common per-frame work and the camera.
    ++BattleStateInstance.frameCount;
    CCameraInstance.ComputeTarget();
    CCameraInstance.Update();
    ++framesRun_;
}

void BattleHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Step();
}

uint64_t BattleHarness::StateHash() const {
    StateHasher hasher;
    for (const auto& fighter : fighters_)
        if (fighter != nullptr)
            HashCharacter(hasher, *fighter);
    if (battleSystemRunning_) {
        HashRunningBattle(hasher);
    } else {
        HashBattleState(hasher, BattleStateInstance);
        HashCamera(hasher, CCameraInstance);
        HashRandomState(hasher);
    }
    return hasher.Value();
}
