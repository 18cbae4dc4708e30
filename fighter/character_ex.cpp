// The extended character's reset, the shared scenario codes, command recognition and the small
// services the fighter classes call (spawning, spirit, frame parameters).
#include "fighter/character_ex.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "engine/util/random.h"
#include "fighter/character_object_manager.h"
#include "fighter/motion_commands.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/music_front.h"

namespace {

// ConsumeSpirit shifts an int16 cost right by at most this many places. Fifteen already brings the
// largest cost, 32767, to 0, and the cap keeps a long chain from asking for a shift of 32 or more,
// which is undefined for an int32.
constexpr int32_t kMaxChainShift = 15;
constexpr float kSharedShadowHeight = -6.0f;

constexpr int16_t kScenarioEntrance = 700;
constexpr int16_t kScenarioKnockedOut = 99;
constexpr int16_t kScenarioLeap = 790;
constexpr int16_t kScenarioLeapToStart = 799;
constexpr float kStageRightEnd = 1280.0f;
constexpr float kStageCentreX = 640.0f;
// The same spots where the entrance leaps land: 799 at 480 and 796 at 800. A fighter placed by
// code 204 or 205 therefore stands where a leap would have left it, so change them together.
constexpr float kLeftStartX = 480.0f;
constexpr float kRightStartX = 800.0f;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int32_t kSparkleFrames = 120;
constexpr uint8_t kSwitchingStage = 6;

// The screen fades of codes 160..168.
struct ScenarioFade {
    // toColour picks the direction: true fades the screen into the colour, false fades it back out
    // of the colour, each over the given number of frames.
    int32_t code;
    bool toColour;
    uint32_t colour;
    int32_t frames;
};
constexpr ScenarioFade kScenarioFades[] = {
    {160, true, kBlack, 60},   {161, false, kBlack, 60}, {162, true, kWhite, 60},
    {163, false, kWhite, 180}, {164, true, kBlack, 15},  {165, false, kBlack, 15},
    {166, true, kWhite, 15},   {167, false, kWhite, 15}, {168, true, kWhite, 180},
};

// The stage that codes 180, 181 and 182 change the switching stage to.
constexpr int32_t kStageChanges[] = {5, 10, 0};

}  // namespace

float SqrtF(float value) {
    return std::sqrt(value);
}

// The signed result lets a caller subtract from it and go below zero instead of wrapping round as
// an unsigned value would.
int32_t RandomSigned(uint32_t n) {
    return static_cast<int32_t>(RandomInt(n));
}

void CharacterEx::Reset() {
    // The base reset runs first because the end of this method sets fields of the Character record
    // itself, and those values must be the ones that stand.
    Character::Reset();
    std::fill(std::begin(actionCounters), std::end(actionCounters), int16_t{0});
    std::fill(std::begin(actionValues), std::end(actionValues), 0.0f);
    aimAngle = 0.0f;
    std::fill(std::begin(actionFlags), std::end(actionFlags), uint8_t{0});
    recoveryMarkShown = 0;
    cardGaugeBlock = 0;
    std::fill(std::begin(skillSlotUsed), std::end(skillSlotUsed), uint8_t{0});
    swayPhase = 0.0f;
    hardLanding = 0;
    ambientSparkle = 0;
    opponentInSpellCard = 0;
    ambientSparkleDelay = 0;
    ambientSparkleTimer = 0;
    std::fill(std::begin(fighterCounters), std::end(fighterCounters), int16_t{0});
    returnToStand = 0;
    speedUpLevel = 0;
    cardDashHeld = 0;
    slideBack = 0.0f;
    pushGuardUsed = 0;
    defenceUpLevel = 0.0f;
    attackUpLevel = 0.0f;
    spiritRegenTimer = 0.0f;
    timeStopTimer = 0;
    redTintTimer = 0;
    invincibleUses = 0;
    invincibleTimer = 0;
    std::fill(std::begin(storyWalkSpeeds), std::end(storyWalkSpeeds), 0.0f);
    std::fill(std::begin(storyJump), std::end(storyJump), 0.0f);
    fighterFlag = 0;
    gaugeState = 0;
    stayDown = 0;
    gaugeMode = 0;
    gaugeValue = 0;
    gaugeMax = 0;
    counterDisplayValue = 0;
    std::fill(std::begin(downOffset), std::end(downOffset), int16_t{0});
    weather11Once = 0;
    weather13Guard = 0;
    weather14Active = 0;
    weather14Amount = 0;
    holdingOpponent = 0;
    tintPhase = 0.0f;
    guardEffectShown = 0;
    objectSignal = 0;
    storySignal = 0;
    scenarioObjectLanded = 0;
    scenarioAirFlag = 0;
    storyEngaged = 0;
    storyCardPhase = 0;
    storyOpeningTimer = 0;
    storyOpeningLength = 0;
    storyCountdownFrames = 0;
    storyMoveFrames = 0.0f;
    cpuCycleCount = 0;
    // Fields of the Character record that belong to this layer.
    moveSpeedFactor = 1.0f;
    recoveryInvulnerable = 0;
    swayDistance = 0;
    weather11Notice = 0;
    markTimer = 0;
    weatherSuppress = 0;
    weatherDrain = 0;
    floorExempt = 0;
    skillChainCount = 0;
}

void CharacterEx::ResetWithShadowOffset() {
    shadowHeight = kSharedShadowHeight;
    // The qualified name runs exactly this layer's reset, even on a fighter class that overrides
    // Reset, so such an override can call this method without recursing.
    CharacterEx::Reset();
}

// The scenario "Action" codes every fighter shares; the fighter's own come after them.
bool CharacterEx::HandleScenarioCommand(int32_t code) {
    // A code found in the fade table returns here and never reaches the switch. The shared codes
    // that act at once return false; only 200 and 202 can return true, which they do until the
    // state they test for is reached.
    for (const ScenarioFade& fade : kScenarioFades) {
        if (fade.code != code)
            continue;
        if (fade.toColour)
            FadeScreenToColour(fade.colour, fade.frames);
        else
            FadeScreenFromColour(fade.colour, fade.frames);
        return false;
    }
    switch (code) {
        case 100:
            x = kStageRightEnd;
            SetAction(kScenarioEntrance);
            return false;
        case 150:
            ForceCameraX(true, kStageCentreX);
            ForceCameraY(true, static_cast<float>(actionCounters[0]));
            ForceCameraZoom(true, 1.0f);
            SetAction(kScenarioLeapToStart);
            return false;
        // In action 790 the fighter rises and then stays up until actionCounters[0] is 1. This
        // code only starts the rise; the drop needs that separate signal.
        case 151:
            SetAction(kScenarioLeap);
            return false;
        // Action 789 reads this flag. It changes to the stand when its animation is at the first
        // tick of frame 0, then clears the flag, so the change can come some frames after the
        // code.
        case 152:
            returnToStand = 1;
            return false;
        case 153:
            Environment::ShowWeather(kWeatherNone);
            return false;
        case 154:
            stayDown = 1;
            return false;
        case 170:
            ambientSparkle = 1;
            ambientSparkleDelay = 0;
            ambientSparkleTimer = kSparkleFrames;
            return false;
        case 171:
            ambientSparkle = 0;
            return false;
        case 180:
        case 181:
        case 182:
            // The background offset is cleared on any stage, while the stage and the music change
            // only on the switching stage. Code 181, for example, takes entry 181 - 180 = 1, which
            // is stage 10.
            Environment::SetBackgroundOffset(0.0f, 0.0f);
            if (BattleStateInstance.stageId == kSwitchingStage) {
                Environment::ChangeStage(kStageChanges[code - 180], 0);
                PlayBgm("data/bgm/st05.ogg");
            }
            return false;
        case 200:
            // True until the knocked-out action 99 is in sequence 2. Code 205 puts the fighter
            // straight into that state, and 201 moves it on to sequence 3.
            return !(action == kScenarioKnockedOut && sequenceIndex == 2);
        case 201:
            SetActionSequence(kScenarioKnockedOut, 3);
            return false;
        case 202:
            return action != kActionStand && action != kScenarioEntrance;
        case 203:
        case 206:
            // Both codes do the same clean-up and differ only in the action they end in, the stand
            // for 203 and 700 for 206. Stage clamping and floor snapping are switched back on in
            // case an earlier scene turned them off.
            SetAction(code == 203 ? int16_t{kActionStand} : kScenarioEntrance);
            std::fill(std::begin(fighterCounters), std::end(fighterCounters), int16_t{0});
            ClearStorySwitch();
            clampToStage = 1;
            snapToFloor = 1;
            return false;
        case 204:
        case 205:
            x = code == 204 ? kLeftStartX : kRightStartX;
            y = GetFloorHeight();
            ClearMotion();
            if (code == 204)
                SetAction(kActionStand);
            else
                SetActionSequence(kScenarioKnockedOut, 2);
            direction = code == 204 ? 1 : -1;
            return false;
        case 210:
            knockedOut = 0;
            ClearStorySwitch();
            readyForNextRound = 1;
            return false;
        default:
            // Reached only by codes not handled above, so a fighter cannot give a shared code a
            // meaning of its own.
            return HandleCharacterScenarioCommand(code);
    }
}

void CharacterEx::RecognizeCommands() {
    const bool facingLeft = direction <= 0;
    // A remembered result for the same window and facing replaces the whole pattern scan. The
    // window passed has to be at least as long as the longest one in kMotionCommands, or a reused
    // result could differ from a fresh scan. A direction of 0 counts as facing left.
    if (const CommandHistory::Recognized* steady = commandHistory.SteadyMatch(kLongestCommandWindow, facingLeft)) {
        movementCommands = steady->movement;
        specialCommands = steady->special;
        return;
    }
    CommandHistory::Recognized found;
    for (const MotionCommand& command : kMotionCommands) {
        const int8_t result = MatchCommand(command.pattern, command.length, command.window);
        if (result == 0)
            continue;
        // For a special command the match result also selects the bit: 1 keeps command.bits and 2
        // moves them one place up, so bits 4 with result 2 set 8. Movement commands only need a
        // nonzero result. Matches are combined, so several commands can be recognised in one
        // frame.
        if (command.special)
            found.special |= command.bits << (result - 1);
        else
            found.movement |= command.bits;
    }
    movementCommands = found.movement;
    specialCommands = found.special;
    commandHistory.RememberMatch(kLongestCommandWindow, facingLeft, found);
}

CharacterObjectExBase* CharacterEx::SpawnObject(int16_t newAction, float atX, float atY, int8_t facing, uint8_t layer,
                                                const float* values, int32_t count) {
    // Without an object manager nothing is spawned and the result is null, so callers must test it
    // before use.
    if (!objects)
        return nullptr;
    return objects->CreateObject(nullptr, this, newAction, atX, atY, facing, layer, values, count);
}

void CharacterEx::ConsumeSpirit(int16_t amount, int16_t delay) {
    int32_t cost = amount;
    // Within the skill actions each further skill of a chain halves the cost: 200 stays 200 for
    // the first, then becomes 100 and 50. Other actions pay the full amount.
    if (action >= kActionFirstSkill && action <= 599 && skillChainCount > 0)
        cost >>= std::min(skillChainCount - 1, kMaxChainShift);
    // Spirit stops at 0 when the cost is more than what is left. The delay only ever grows here,
    // so a cheap action cannot shorten a longer wait already running.
    spirit = static_cast<int16_t>(std::max(0, spirit - cost));
    spiritDelay = std::max(spiritDelay, delay);
}

int32_t CharacterEx::FramePointX(FramePointIndex point) const {
    const CharacterFrameData* frame = CurrentFrameData();
    // Points are stored as x, y pairs, so point 1 uses entries 2 and 3. The raw frame value is
    // returned, with neither position nor facing applied, and 0 when there is no current frame.
    return frame != nullptr ? frame->frameParams[2 * point] : 0;
}

float CharacterEx::BoxPointX() const {
    const CharacterFrameData* frame = CurrentFrameData();
    const CharacterBox* box = frame != nullptr ? frame->extraBox.get() : nullptr;
    return AheadX(box != nullptr ? static_cast<float>(box->left) : 0.0f);
}

float CharacterEx::BoxPointY() const {
    const CharacterFrameData* frame = CurrentFrameData();
    const CharacterBox* box = frame != nullptr ? frame->extraBox.get() : nullptr;
    // World y grows upward while box coordinates grow downward, hence the subtraction: y 100 with
    // top -80 gives 180. With no frame or no box the result is the fighter's own y.
    return y - (box != nullptr ? static_cast<float>(box->top) : 0.0f);
}

int32_t CharacterEx::FramePointY(FramePointIndex point) const {
    const CharacterFrameData* frame = CurrentFrameData();
    return frame != nullptr ? frame->frameParams[2 * point + 1] : 0;
}

int16_t CharacterEx::FrameValue(FrameValueIndex index) const {
    const CharacterFrameData* frame = CurrentFrameData();
    // A missing frame gives 0, which a caller cannot tell from a stored 0.
    return frame != nullptr ? frame->frameShortParams[index] : int16_t{0};
}

CharacterEx* CharacterEx::OpponentEx() const {
    // Null when there is no target, so callers check the result before reading the opponent.
    return target != nullptr ? target->AsCharacterEx() : nullptr;
}
