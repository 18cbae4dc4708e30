// What a story scene's scenario codes do to a fighter: the camera pan of codes 1 and 2 and the
// codes that every fighter answering them answers alike.
#include "battle/environment.h"
#include "fighter/battle_link.h"
#include "fighter/character_ex.h"

void CharacterEx::PinStoryCamera(bool enable, float offsetY) {
    constexpr float kStageMiddleX = 640.0f;
    ForceCameraX(enable, kStageMiddleX);
    ForceCameraY(enable, offsetY);
    ForceCameraZoom(enable, 1.0f);
}

namespace {

constexpr int16_t kPanStart = 640;
constexpr int16_t kPanStep = 5;
constexpr int16_t kPanHoldCalls = 60;

}  // namespace

void CharacterEx::StartCameraPan() {
    actionCounters[0] = kPanStart;
    actionCounters[1] = 0;
    PinStoryCamera(true, static_cast<float>(kPanStart));
    battle_link::SnapCamera();
}

bool CharacterEx::StepCameraPan() {
    int16_t& offset = actionCounters[0];
    int16_t& held = actionCounters[1];
    PinStoryCamera(true, static_cast<float>(offset));
    offset = static_cast<int16_t>(offset - kPanStep);
    if (offset <= 0) {
        offset = 0;
        ++held;
    }
    return held < kPanHoldCalls;
}

namespace {

constexpr int16_t kScenePose = 790;
constexpr int16_t kLyingDown = 139;
constexpr int16_t kDropIn = 795;
constexpr int16_t kSceneTurn = 796;
constexpr int16_t kScenarioProp = 999;
constexpr int32_t kSparkleFrames = 180;
// The code a story script sends once the prop of code 8 may go on. The props of several fighters
// rest after landing until their owner's story signal is 1, and no scene code of those fighters
// sets it: without this code their prop would rest on the stage for the rest of the battle.
constexpr int32_t kReleaseProp = 190;

}  // namespace

bool CharacterEx::HandleStorySceneCode(int32_t code, const StorySceneCodes& rules) {
    switch (code) {
        case 3:
            PinStoryCamera(false, 0.0f);
            return false;
        case 4:
            PinStoryCamera(true, 0.0f);
            return false;
        case 11:
            PinStoryCamera(true, 0.0f);
            battle_link::SnapCamera();
            return false;
        case 5:
            x = 0.0f;
            y = 0.0f;
            ClearMotion();
            SetAction(kActionStand);
            return false;
        case 6:
            SetAction(kScenePose);
            SetSequence(2);
            x = 480.0f;
            y = 800.0f;
            vx = 0.0f;
            vy = 0.0f;
            ay = 0.25f;
            return false;
        case 51:
            return rules.standWait51 && action != kActionStand;
        case 7:
            return action != kActionStand;
        case 8:
            SetAction(kLyingDown);
            SpawnObject(kScenarioProp, x, y, 1, 1, 0.0f, 0.0f, 0.0f);
            return false;
        case kReleaseProp:
            if (rules.propWaitsForSignal)
                storySignal = 1;
            return false;
        case 121:
            return rules.idleWait121 && action != kActionStoryIdle;
        case 102:
        case 106:
        case 111:
            return action != kActionStoryIdle;
        case 103:
            Environment::ShowWeather(rules.weather);
            ambientSparkle = 1;
            ambientSparkleDelay = 0;
            ambientSparkleTimer = kSparkleFrames;
            return false;
        case 105:
            // Down from above, 250 behind the opponent, facing it.
            y = 960.0f;
            if (const Character* opponent = Opponent()) {
                x = opponent->x + 250.0f * static_cast<float>(opponent->direction);
                direction = static_cast<int8_t>(-opponent->direction);
            }
            SetAction(kDropIn);
            return false;
        case 110:
            SetAction(kSceneTurn);
            return false;
        case 113:
            Environment::ShowWeather(rules.weather);
            return false;
        default:
            // A code the fighter does not know must never hold the script for good.
            return false;
    }
}

bool CharacterEx::LandFromScenarioDrop() {
    constexpr int32_t kLandSound = 30;
    if (sequenceIndex != 0)
        return false;
    vy -= 0.3f;
    if (!HasLanded())
        return false;
    PlaySE(kLandSound);
    SetSequence(1);
    y = GetFloorHeight();
    ClearMotion();
    return true;
}
