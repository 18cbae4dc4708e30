// The extended character's reset, scenario codes, command recognition and the small services the
// fighter classes call (spawning, spirit, frame parameters).
#include "fighter/character_ex.h"

#include <algorithm>
#include <cmath>

#include "engine/util/random.h"
#include "fighter/character_object_manager.h"
#include "fighter/motion_commands.h"

namespace {

constexpr int32_t kMaxChainShift = 15;
constexpr float kSharedShadowHeight = -6.0f;

}  // namespace

float SqrtF(float value) { return std::sqrt(value); }

int32_t RandomSigned(uint32_t n) { return static_cast<int32_t>(RandomInt(n)); }

void CharacterEx::Reset() {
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
    floorModified = 0;
    for (auto& segment : floorSegments)
        std::fill(std::begin(segment), std::end(segment), 0.0f);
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
    CharacterEx::Reset();
}

void CharacterEx::PreUpdate() {}

bool CharacterEx::HandleScenarioCommand(int32_t code) { return HandleCharacterScenarioCommand(code); }

void CharacterEx::RecognizeCommands() {
    movementCommands = 0;
    specialCommands = 0;
    for (const MotionCommand& command : kMotionCommands) {
        const int8_t result = MatchCommand(command.pattern, command.length, command.window);
        if (result == 0)
            continue;
        if (command.special)
            specialCommands |= command.bits << (result - 1);
        else
            movementCommands |= command.bits;
    }
}

CharacterObjectExBase* CharacterEx::SpawnObject(int16_t newAction, float atX, float atY, int8_t facing, uint8_t layer,
                                                const float* values, int32_t count) {
    if (!objects)
        return nullptr;
    return objects->CreateObject(nullptr, this, newAction, atX, atY, facing, layer, values, count);
}

void CharacterEx::ConsumeSpirit(int16_t amount, int16_t delay) {
    int32_t cost = amount;
    if (action >= kActionFirstSkill && action <= 599 && skillChainCount > 0)
        cost >>= std::min(skillChainCount - 1, kMaxChainShift);
    spirit = static_cast<int16_t>(std::max(0, spirit - cost));
    spiritDelay = std::max(spiritDelay, delay);
}

int32_t CharacterEx::FramePointX(FramePointIndex point) const {
    const CharacterFrameData* frame = CurrentFrameData();
    return frame != nullptr ? frame->frameParams[2 * point] : 0;
}

int32_t CharacterEx::FramePointY(FramePointIndex point) const {
    const CharacterFrameData* frame = CurrentFrameData();
    return frame != nullptr ? frame->frameParams[2 * point + 1] : 0;
}

int16_t CharacterEx::FrameValue(FrameValueIndex index) const {
    const CharacterFrameData* frame = CurrentFrameData();
    return frame != nullptr ? frame->frameShortParams[index] : int16_t{0};
}

CharacterEx* CharacterEx::OpponentEx() const { return dynamic_cast<CharacterEx*>(target); }
