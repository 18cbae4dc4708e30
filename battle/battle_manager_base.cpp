/*
 * Drives one battle frame at a time for the derived battle managers and draws the result.
 * StartBattle links and resets the fighters, clears the shared battle state and enters the intro.
 * The frame routines then run input, fighters, collisions and views in a fixed order, with
 * UpdateCommon advancing the effects, the background and the frame counter. Most work goes through
 * global manager instances, which are checked for null so that a battle can run without them. The
 * fightSignal field carries the cue that turns the round call into the fight.
 */
#include "battle/battle_manager_base.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "battle/practice_controller.h"
#include "battle/state_digest.h"
#include "battle/stage/background_manager.h"
#include "battle/weather/weather_manager.h"
#include "engine/gfx/renderer.h"
#include "engine/input/input_manager.h"
#include "fighter/character.h"
#include "fighter/character_manager.h"
#include "game/game_mode.h"
#include "game/game_system.h"

CBattleManagerBase* CBattleManagerBaseInstance = nullptr;

namespace {

constexpr int32_t kPlayerSlots[2] = {0, 1};
constexpr int32_t kSpellBackgroundDarkening = -10;
constexpr int32_t kBlendAlpha = 1;
constexpr int32_t kFilterPoint = 1;
constexpr int32_t kFilterLinear = 2;

// Indices into the fighters' input counters: buttons A, B, C, D, 5, 6, and the buffered input's
// stick x, stick y, then the same six buttons.
constexpr int kButtonsClearedAtRoundCall[] = {0, 1, 2, 5};
// The buffered input starts with the two stick values, so button 5 is found at index 7.
constexpr int kBufferedButtonBase = 2;

}  // namespace

// The hit resolution's lists are made ahead for a crowded frame (both fighters' objects at a
// spell card's peak), so that a fight allocates none.
CBattleManagerBase::CBattleManagerBase() {
    constexpr size_t kListedObjectsAhead = 1024;
    for (int side = 0; side < 2; ++side) {
        attackers[side].reserve(kListedObjectsAhead);
        hurtables[side].reserve(kListedObjectsAhead);
        contacts[side].reserve(kListedObjectsAhead);
    }
    objectScratch.reserve(kListedObjectsAhead);
}

CBattleManagerBase::~CBattleManagerBase() = default;

void CBattleManagerBase::StartBattle() {
    CCharacterManager* characters = CCharacterManagerInstance;
    // A fighter's reset takes the battle's weather, which step 6 only clears later: it would start
    // the fight under the weather the previous battle (a practice match, another fighter's match)
    // left, which a replay of this battle never saw (weather 11 redraws both hands in the first
    // frame). A new battle's fighters start under none.
    BattleStateInstance.weather = kWeatherNone;
    // 1.
    for (int side = 0; side < 2; ++side)
        fighters[side] = characters != nullptr ? characters->GetCharacter(kPlayerSlots[side]) : nullptr;
    if (fighters[0] != nullptr && fighters[1] != nullptr) {
        // Both fighters are linked before either is reset, so a reset can already rely on the
        // opponent being set.
        fighters[0]->SetOpponent(fighters[1]);
        fighters[1]->SetOpponent(fighters[0]);
    }
    for (Character* fighter : fighters)
        if (fighter != nullptr)
            fighter->Reset();
    // 2.
    if (characters != nullptr)
        for (int32_t slot : kPlayerSlots)
            characters->Activate(slot);
    // 3.
    auto positionOf = [this](int side, bool wantY) -> float* {
        Character* fighter = fighters[side];
        if (fighter == nullptr)
            return nullptr;
        return wantY ? &fighter->y : &fighter->x;
    };
    // The camera gets the addresses of the coordinates, not their values, and null for a missing
    // fighter. The addresses belong to the current fighter objects, so a replaced fighter needs
    // this call again.
    CCameraInstance.Init(positionOf(0, false), positionOf(0, true), positionOf(1, false), positionOf(1, true));
    // 4 and 5.
    ResetBattleCounters();
    // 6.
    if (CInfoManagerBaseInstance != nullptr)
        CInfoManagerBaseInstance->Reset();
    if (CWeatherManagerInstance != nullptr)
        CWeatherManagerInstance->Reset();
    BattleStateInstance.weatherCounter = 0;
    SetWeather(kWeatherNone, true);
    // 7.
    if (CPracticeControllerInstance != nullptr)
        CPracticeControllerInstance->Init();
    // 8.
    menuResult = 0;
    // Comes last, so the intro begins with the counters, HUD and weather already reset.
    SetState(kBattleIntro);
}

void CBattleManagerBase::ResetBattleCounters() {
    // The wall holders start free in every battle, so a fresh process and a used one agree.
    if (BattleEffectManager != nullptr)
        BattleEffectManager->Clear();
    ResetHitBounds();
    ResetWallHolders();
    menuResult = 0;
    BattleStateInstance.frameCount = 0;
    stateFrame = 0;
    fightSignal = 0;
    std::fill(std::begin(BattleStateInstance.floorHeights), std::end(BattleStateInstance.floorHeights), 0.0f);
}

void CBattleManagerBase::RunRoundCallFrame() {
    UpdateInput();
    // Must stand between reading the input and updating the fighters, or they would act on attack
    // buttons during the round call. Hits are not resolved in this frame either.
    ClearButtonInput();
    UpdateFighters();
    PushApart();
    PostUpdateFighters();
    UpdateViews();
    // Checked after UpdateViews, which clears the signal; set any earlier in the frame, it would
    // be lost. From kFightCallFrame on the fight starts even if nothing else raised the signal.
    if (stateFrame >= kFightCallFrame)
        fightSignal = 1;
    if (fightSignal != 0)
        SetState(kBattleFight);
}

// Both fighters move before hits are resolved, so neither side's hits are tested against an
// opponent that has yet to move. The round-end check comes last, after UpdateCommon has counted
// the frame and passed on its state, so a knock-out frame is still recorded as a fight frame.
void CBattleManagerBase::RunFightFrame() {
    UpdateInput();
    UpdateFighters();
    ResolveHits();
    PushApart();
    PostUpdateFighters();
    UpdateViews();
    CheckRoundEnd();
}

int32_t CBattleManagerBase::ReplaySpeedFrames(const CInputManagerCluster& keys) {
    struct SpeedKey {
        int button;
        int32_t frames;
    };
    constexpr SpeedKey kSpeedKeys[] = {{2, 2}, {3, 4}, {4, 8}, {5, 16}};
    constexpr int kPauseButton = 0;
    // Pause gives 0 frames, but a held speed key overrides it.
    int32_t frames = keys.buttons[kPauseButton] != 0 ? 0 : 1;
    // The table runs from slow to fast and the last held key wins: buttons 3 and 5 together give
    // 16 frames, not 4 or 20.
    for (const SpeedKey& key : kSpeedKeys)
        if (keys.buttons[key.button] != 0)
            frames = key.frames;
    return frames;
}

void CBattleManagerBase::UpdateFighters() {
    if (CCharacterManagerInstance != nullptr)
        CCharacterManagerInstance->Update();
}

void CBattleManagerBase::PostUpdateFighters() {
    if (CCharacterManagerInstance != nullptr)
        CCharacterManagerInstance->PostUpdate();
}

void CBattleManagerBase::UpdateViews() {
    UpdateCommon();
    // Drops a signal raised earlier in this frame. One raised by the HUD update below survives,
    // and RunRoundCallFrame acts on it in the same frame.
    fightSignal = 0;
    if (CInfoManagerBaseInstance != nullptr)
        CInfoManagerBaseInstance->Update();
    // The target is computed after the fighters have moved and been pushed apart, so the camera
    // follows this frame's positions.
    CCameraInstance.ComputeTarget();
    CCameraInstance.Update();
}

// Derived managers extend this through the virtual call in UpdateViews. The darkening request is
// made before the background updates, so it can act in the same frame. The practice controller is
// left out for the network host and client.
void CBattleManagerBase::UpdateCommon() {
    // 1.
    for (const Character* fighter : fighters)
        if (fighter != nullptr && fighter->spellBackgroundTimer != 0 && CBackgroundManagerInstance != nullptr)
            CBackgroundManagerInstance->darkenRequest = kSpellBackgroundDarkening;
    // 2.
    const int32_t mode = GetGameMode();
    if (mode != kModeNetHost && mode != kModeNetClient && CPracticeControllerInstance != nullptr)
        CPracticeControllerInstance->ApplyFrame();
    // 3.
    if (BattleEffectManager != nullptr)
        BattleEffectManager->Update();
    if (CBackgroundManagerInstance != nullptr)
        CBackgroundManagerInstance->Update();
    // 4.
    ++BattleStateInstance.frameCount;
    state_digest::NoteFrameEnd(state);
}

// Clears the held, buffered and released values of buttons A, B, C and 6 together; a value left in
// one of the three arrays could still trigger an action. The stick, button D, button 5 and the
// movement commands stay as they were read.
void CBattleManagerBase::ClearButtonInput() {
    for (Character* fighter : fighters) {
        if (fighter == nullptr)
            continue;
        for (int button : kButtonsClearedAtRoundCall) {
            fighter->buttons[button] = 0;
            fighter->bufferedInput[kBufferedButtonBase + button] = 0;
            fighter->releasedButtons[button] = 0;
        }
        fighter->specialCommands = 0;
    }
}

// Also clears the stick and the movement commands, so no input read this frame reaches the
// fighters.
void CBattleManagerBase::ClearAllInput() {
    for (Character* fighter : fighters) {
        if (fighter == nullptr)
            continue;
        fighter->stickX = 0;
        fighter->stickY = 0;
        std::fill(std::begin(fighter->buttons), std::end(fighter->buttons), 0);
        std::fill(std::begin(fighter->bufferedInput), std::end(fighter->bufferedInput), 0);
        std::fill(std::begin(fighter->releasedButtons), std::end(fighter->releasedButtons), 0);
        fighter->specialCommands = 0;
        fighter->movementCommands = 0;
    }
}

// The HUD is drawn after the battle and the frame rate after the HUD, so each covers what came
// before.
void CBattleManagerBase::Draw() {
    CRendererInstance.Clear();
    DrawBattle();
    if (CInfoManagerBaseInstance != nullptr)
        CInfoManagerBaseInstance->Draw();
    DrawFrameRateInfo();
}

// Draws from back to front, so the order of the calls is the depth order. Object layers -2 and -1
// go behind the fighters, layers 1, 2 and 3 in front of them and of the front scenery. Moving a
// call changes what covers what.
void CBattleManagerBase::DrawBattle() {
    CBackgroundManager* background = CBackgroundManagerInstance;
    CCharacterManager* characters = CCharacterManagerInstance;
    IEffectManager* effects = BattleEffectManager;
    // 1.
    if (background != nullptr)
        background->DrawBack();
    // 2.
    CRendererInstance.SetBlendMode(kBlendAlpha);
    // Linear filtering applies to the shadows; the point filter is set again right after them for
    // the layers that follow.
    CRendererInstance.SetFilterMode(kFilterLinear);
    if (characters != nullptr)
        characters->DrawShadows();
    CRendererInstance.SetFilterMode(kFilterPoint);
    // 3.
    if (background != nullptr)
        background->DrawMiddle();
    // 4.
    if (characters != nullptr)
        characters->DrawObjects(static_cast<uint8_t>(-2));
    // 5.
    if (characters != nullptr) {
        characters->DrawCutIns();
        characters->DrawAfterimages();
    }
    // 6.
    if (effects != nullptr)
        effects->Draw(-1);
    if (characters != nullptr)
        characters->DrawObjects(static_cast<uint8_t>(-1));
    // 7.
    if (characters != nullptr)
        characters->DrawCharacters();
    // 8.
    if (background != nullptr)
        background->DrawFront();
    // 9.
    if (characters != nullptr) {
        characters->DrawObjects(1);
        characters->DrawObjects(2);
    }
    if (effects != nullptr)
        effects->Draw(1);
    if (characters != nullptr)
        characters->DrawObjects(3);
}

// Lets code without access to the manager raise or clear the cue; without a running manager the
// call does nothing.
void SetFightSignal(int32_t value) {
    if (CBattleManagerBaseInstance != nullptr)
        CBattleManagerBaseInstance->fightSignal = value;
}
