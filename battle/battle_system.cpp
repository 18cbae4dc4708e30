#include "battle/battle_system.h"

#include <atomic>
#include <cstdio>
#include <memory>

#include "battle/battle_manager.h"
#include "battle/battle_manager_arcade.h"
#include "battle/battle_services.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager.h"
#include "battle/hud/info_manager_story.h"
#include "battle/practice_controller.h"
#include "battle/stage/background_manager.h"
#include "battle/state_digest.h"
#include "battle/weather/weather_manager.h"
#include "engine/gfx/renderer.h"
#include "engine/util/hash_name.h"
#include "engine/util/random.h"
#include "fighter/character_manager.h"
#include "fighter/character_pattern_loader.h"
#include "game/game_mode.h"
#include "game/match_settings.h"

std::map<uint32_t, uint16_t> BgmTitleMap;

namespace {

constexpr const char* kBattleEffectPattern = "data/effect/effect.pat";
// Battle effects made ahead: a crowded fight (sparks on every hit, weather orbs and their sparkles)
// holds some 350 at once, and a fight should create its effects without allocating.
constexpr uint32_t kBattleEffectCount = 512;
// The most battle effects live at once; more are dropped until some end. The busiest matches of
// the roster stay far below it.
constexpr uint32_t kBattleEffectLimit = 4096;
// The music numbers that have a title notice, in the order the map is filled; each notice id is
// the number + 900.
constexpr uint16_t kTitledMusic[] = {0,  1,  2,  3,  4,  5,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                     19, 20, 21, 22, 30, 31, 32, 33, 34, 35, 40, 41, 42, 43};
constexpr uint16_t kMusicTitleNoticeBase = 900;
constexpr int32_t kPreloadSlot = 2;
constexpr int32_t kAlphaBlendMode = 1;

// The long-lived objects, from InitBattleSystem to ShutdownBattleSystem; each is published through
// its global pointer while it exists.
std::unique_ptr<CCharacterManager> characterManager;
std::unique_ptr<CBackgroundManager> backgroundManager;
std::unique_ptr<CWeatherManager> weatherManager;
std::unique_ptr<CEffectManager<EffectObject>> battleEffects;
std::unique_ptr<CPracticeController> practiceController;

// The match's objects, from a Create function to DestroyBattle.
std::unique_ptr<CBattleManagerBase> battleManager;
std::unique_ptr<CInfoManagerBase> hud;
StoryBattles storyBattles;
std::atomic<BattleKind> currentKind{BattleKind::None};

// The published pointer goes null before its object is deleted, so nothing reaches a half-gone
// object through it.
template <typename T, typename Published>
void Retire(Published*& published, std::unique_ptr<T>& owner) {
    published = nullptr;
    owner.reset();
}

void FillBgmTitleMap() {
    BgmTitleMap.clear();
    for (uint16_t music : kTitledMusic) {
        char path[32];
        const int length = std::snprintf(path, sizeof path, "data/bgm/st%02d.ogg", music);
        BgmTitleMap[HashName(path, static_cast<size_t>(length))] = static_cast<uint16_t>(music + kMusicTitleNoticeBase);
    }
}

enum class HudKind { Versus, Story };

void CreateBattle(BattleKind kind, HudKind hudKind, bool withStorySession) {
    if (kind == BattleKind::Arcade)
        battleManager = std::make_unique<CBattleManagerArcade>();
    else if ((kind == BattleKind::Story || kind == BattleKind::Challenge) && storyBattles.makeManager != nullptr)
        battleManager.reset(storyBattles.makeManager());
    else
        battleManager = std::make_unique<CBattleManager>();
    CBattleManagerBaseInstance = battleManager.get();
    // The HUD loads and publishes itself as it is made.
    if (hudKind == HudKind::Story)
        hud = std::make_unique<CInfoManagerStory>();
    else
        hud = std::make_unique<CInfoManager>();
    if (withStorySession && storyBattles.beginSession != nullptr)
        storyBattles.beginSession();
    currentKind = kind;
}

}  // namespace

void InitBattleSystem() {
    InstallBattleServices();
    // 6.
    LoadCommonPattern();
    // 7. The character manager publishes itself when its threads run.
    characterManager = std::make_unique<CCharacterManager>();
    backgroundManager = std::make_unique<CBackgroundManager>();
    CBackgroundManagerInstance = backgroundManager.get();
    weatherManager = std::make_unique<CWeatherManager>();
    CWeatherManagerInstance = weatherManager.get();
    battleEffects = std::make_unique<CEffectManager<EffectObject>>();
    BattleEffectManager = battleEffects.get();
    practiceController = std::make_unique<CPracticeController>();
    CPracticeControllerInstance = practiceController.get();
    // 8.
    BattleEffectManager->LoadPattern(kBattleEffectPattern, kBattleEffectCount);
    BattleEffectManager->SetLimit(kBattleEffectLimit);
    // 9.
    CWeatherManagerInstance->Load();
    // 10.
    FillBgmTitleMap();
}

void ShutdownBattleSystem() {
    // 11.
    DestroyBattle();
    // 12.
    if (weatherManager)
        weatherManager->Unload();
    if (battleEffects)
        battleEffects->Unload();
    // 13.
    Retire(CPracticeControllerInstance, practiceController);
    Retire(BattleEffectManager, battleEffects);
    Retire(CWeatherManagerInstance, weatherManager);
    Retire(CBackgroundManagerInstance, backgroundManager);
    Retire(CCharacterManagerInstance, characterManager);
    // 14.
    UnloadCommonPattern();
}

void DestroyBattle() {
    Retire(CBattleManagerBaseInstance, battleManager);
    Retire(CInfoManagerBaseInstance, hud);
    if (storyBattles.endSession != nullptr)
        storyBattles.endSession();
    currentKind = BattleKind::None;
}

void CreateStoryBattle() { CreateBattle(BattleKind::Story, HudKind::Story, true); }
void CreateArcadeBattle() { CreateBattle(BattleKind::Arcade, HudKind::Versus, false); }
void CreateChallengeBattle() { CreateBattle(BattleKind::Challenge, HudKind::Story, false); }
void CreateVersusBattle() { CreateBattle(BattleKind::Versus, HudKind::Versus, false); }

void InitCurrentBattle(MatchSettings* settings) {
    // The match's draws start from its seed, so that a replay and both network peers draw alike.
    RandomDrawPermit permit;
    if (settings == nullptr)
        return;
    if (CBattleManagerBaseInstance == nullptr) {
        SeedRandom(settings->randomSeed);
        return;
    }
    CBattleManagerBaseInstance->Init(settings);
    state_digest::NoteMatchStart(*settings);
}

void PreloadNextOpponent() {
    MatchPlayer& opponent = GetMatchSettings()->players[1];
    if (storyBattles.readNextBattle != nullptr)
        storyBattles.readNextBattle(&opponent);
    if (CCharacterManagerInstance != nullptr)
        CCharacterManagerInstance->Create(kPreloadSlot, &opponent, false);
}

void UnloadBattle() {
    if (CBackgroundManagerInstance != nullptr)
        CBackgroundManagerInstance->Reset();
    if (CCharacterManagerInstance != nullptr)
        CCharacterManagerInstance->ReleaseAll();
    // The fighters are on their way to the deleter thread: nothing may reach them any more.
    CCameraInstance.Bind(nullptr, nullptr, nullptr, nullptr);
    if (CBattleManagerBaseInstance != nullptr) {
        CBattleManagerBaseInstance->fighters[0] = nullptr;
        CBattleManagerBaseInstance->fighters[1] = nullptr;
        CBattleManagerBaseInstance->ReleaseScenario();
    }
}

int32_t UpdateCurrentBattle() {
    if (CBattleManagerBaseInstance == nullptr)
        return kBattleToSelect;
    return CBattleManagerBaseInstance->Update();
}

void DrawCurrentBattle() {
    if (CBattleManagerBaseInstance == nullptr) {
        CRendererInstance.Clear();
        return;
    }
    CBattleManagerBaseInstance->Draw();
    // Objects draw with their own blend and leave it set; what is drawn after the battle (the
    // menus' curtain, the scene fade, the next scene) blends as alpha.
    CRendererInstance.SetBlendMode(kAlphaBlendMode);
}

BattleKind GetCurrentBattleKind() { return currentKind; }
bool HasStorySession() { return storyBattles.hasSession != nullptr && storyBattles.hasSession(); }

void InstallStoryBattles(const StoryBattles& story) { storyBattles = story; }
