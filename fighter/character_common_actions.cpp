// The shared actions of every fighter: their start values, the per-frame dispatch, and the
// movement starts. The per-frame work lives by family in character_common_hurt.cpp,
// character_common_cards.cpp and character_common_story.cpp.
#include <algorithm>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "fighter/character_common_rules.h"

namespace common_actions {

namespace {

constexpr int32_t kWeatherHard = 18;
constexpr int32_t kEffectLanding = 58;
constexpr int32_t kEffectDust = 201;
constexpr int32_t kEffectWallHitA = 38;
constexpr int32_t kEffectWallHitB = 59;
constexpr int32_t kEffectAirRecovery = 61;
constexpr int32_t kEffectEscape = 69;
constexpr int32_t kDustCount = 5;

// Movement-command bits of the high jumps.
constexpr uint32_t kCommandHighJumpUp = 0x4;
constexpr uint32_t kCommandHighJumpBack = 0x8;
constexpr uint32_t kCommandHighJumpForward = 0x10;
constexpr int kButtonD = 3;

}  // namespace

bool AtSequenceStart(const CharacterEx& f, int16_t n) {
    return f.sequenceIndex == n && f.sequenceElapsed == 0 && f.frameTimer == 0 && f.frameIndex == 0;
}

bool RanFor(const CharacterEx& f, int16_t n, int32_t frames) {
    return f.sequenceIndex == n && f.sequenceElapsed >= frames;
}

// Speeds are relative to the facing, so a negative vx is a slide backward. It is brought toward 0
// and stops there: -0.5 with an amount of 1 gives 0, not 0.5. Forward speed is not touched.
void Friction(CharacterEx& f, float amount) {
    if (f.vx < 0.0f)
        f.vx = std::min(0.0f, f.vx + amount);
}

// At a wall ApplyMovement refuses the backward slide, so three quarters of it goes to the opponent
// instead: vx -20 pushes the opponent back with -15 in its own facing. A fighter reached only by a
// projectile passes nothing on.
void CornerPush(CharacterEx& f) {
    if (f.GetWallSide() != 0 && f.hitByStrike)
        f.pushOpponentX = f.vx * 0.75f;
}

namespace {

// A speed in whole units times 100, within the counter's range.
int16_t Hundredths(float speed) {
    // The limit of 327 keeps the result at 32700 or less, inside 16 bits. The fraction is cut
    // before the multiplication, so -14.5 is recorded as -1400, not -1450.
    const float whole = std::clamp(speed, -327.0f, 327.0f);
    return static_cast<int16_t>(static_cast<int32_t>(whole) * 100);
}

}  // namespace

void LandingRecord(CharacterEx& f) {
    // The landing speeds have to be stored before ClearMotion wipes them.
    f.actionCounters[0] = Hundredths(f.vx);
    f.actionCounters[1] = Hundredths(f.vy);
    f.ClearMotion();
}

void BounceDown(CharacterEx& f, float atY, float shake) {
    // Recorded before the action changes; the start values of 97 leave these counters alone, so
    // the landing speeds are still there while it runs.
    LandingRecord(f);
    f.y = atY;
    f.SetAction(97);
    f.ShakeCamera(shake);
    f.PlaySE(kSoundLanding);
}

void HardDown(CharacterEx& f) {
    // Each hard landing under this weather cuts its counter to three quarters, for example 400 to
    // 300.
    if (f.weather == kWeatherHard)
        BattleStateInstance.weatherCounter = static_cast<int16_t>(BattleStateInstance.weatherCounter * 0.75f);
    LandingRecord(f);
    f.y = f.GetFloorHeight();
    f.SetAction(89);
    f.ShakeCamera(5.0f);
    f.PlaySE(kSoundLanding);
}

void SpawnEffectAbove(CharacterEx& f, int32_t id) {
    f.SpawnEffect(id, f.x, f.y + 100.0f, f.direction, kEffectLayerFront);
}

// True as long as there was backward speed to reduce: -3 with an amount of 2 gives -1, then 0,
// both true, and the next call returns false. A fighter away from the walls is left alone.
bool EaseOffWall(CharacterEx& f, float amount) {
    if (f.GetWallSide() == 0 || f.vx >= 0.0f)
        return false;
    f.vx = std::min(0.0f, f.vx + amount);
    return true;
}

void Clear(CharacterEx& f) {
    f.ClearMotion();
}

namespace {

// Ground hurt actions 50..67: the speed each starts with (53, 59 and 65 also forget a wall
// rebound).
constexpr float kGroundHurtSpeeds[18] = {-15.0f, -20.0f, -25.0f, -25.0f, 0.0f,   -20.0f, -10.0f, -15.0f, -20.0f,
                                         -25.0f, 0.0f,   -20.0f, -10.0f, -15.0f, -20.0f, -25.0f, 0.0f,   -20.0f};
// Guard actions 150..157 and 159..166: the push-back of each strength, standing then crouching.
constexpr float kGuardSpeeds[4] = {-6.0f, -10.0f, -13.0f, -14.5f};

// Both flags are read by ApplyMovement: the first turns on walls and the x limits, the second puts
// a fighter that reaches the floor exactly on it.
void Stage(CharacterEx& f) {
    f.clampToStage = 1;
    f.snapToFloor = 1;
}

void PoseOffset(CharacterEx& f) {
    f.pivotOffsetX = f.downOffset[0];
    f.pivotOffsetY = f.downOffset[1];
}

void ClearCounters(CharacterEx& f, int count) {
    for (int i = 0; i < count; ++i)
        f.actionCounters[i] = 0;
}

// With dashMomentum set, the speed of a dash carries over into the stand, crouch or jump that
// follows; without it the fighter stops first.
void ClearUnlessDashing(CharacterEx& f) {
    if (!f.dashMomentum)
        Clear(f);
}

// A fighter hit along the ground slides back with this speed.
void StartGroundHurt(CharacterEx& f, float speedX) {
    f.vx = speedX;
    f.vy = 0.0f;
    // The hit's own knockback is dropped, because a ground slide takes its speed from the table
    // alone.
    f.knockbackX = 0.0f;
    f.knockbackY = 0.0f;
    Stage(f);
    f.rotationZ = 0.0f;
}

// A fighter launched by a hit flies with the hit's speeds.
void StartLaunch(CharacterEx& f, float gravity) {
    // Knockback is given as a distance away from the front, while vx is relative to the facing,
    // hence the sign: 12 becomes -12, which moves a fighter facing right to the left.
    f.vx = -f.knockbackX;
    f.vy = f.knockbackY;
    f.ay = gravity;
    Stage(f);
    f.rotationZ = 0.0f;
}

void SpawnDust(CharacterEx& f, bool atFeet) {
    for (int i = 0; i < kDustCount; ++i) {
        if (atFeet)
            f.SpawnEffect(kEffectDust, f.x, f.y, f.direction, kEffectLayerFront);
        else
            SpawnEffectAbove(f, kEffectDust);
    }
}

void SpawnWallHitEffects(CharacterEx& f) {
    // The fighter has its back to the edge, so the effects go 50 units behind it: x - 50 when
    // facing right, x + 50 when facing left.
    const float wallX = f.x - 50.0f * f.direction;
    f.SpawnEffect(kEffectWallHitA, wallX, f.y + 100.0f, f.direction, kEffectLayerFront);
    f.SpawnEffect(kEffectWallHitB, wallX, f.y + 100.0f, f.direction, kEffectLayerFront);
}

// 76: slammed into the stage edge, the fighter sticks to it for a moment.
void StartWallSlam(CharacterEx& f) {
    Stage(f);
    CharacterEx::AdvanceWeatherForecast();
    SpawnDust(f, false);
    // Added to rather than cleared, so the count carries over from the action before.
    ++f.actionCounters[0];
    PoseOffset(f);
    // ProcessInput and ApplyMovement both return while this is not 0, which makes the fighter
    // stick to the edge. The wall bounce sets no hit stop.
    f.hitStop = 5;
    SpawnWallHitEffects(f);
    f.vx = 0.0f;
    f.vy = 0.0f;
    f.ay = 0.0f;
    f.ShakeCamera(2.0f);
    f.PlaySE(kSoundLanding);
    f.rotationZ = 0.0f;
}

// 78: thrown against the stage edge, the fighter bounces off it.
void StartWallBounce(CharacterEx& f) {
    Stage(f);
    CharacterEx::AdvanceWeatherForecast();
    SpawnDust(f, true);
    ++f.actionCounters[0];
    f.vx = 0.0f;
    f.vy = 0.0f;
    f.ay = 0.0f;
    f.ShakeCamera(4.0f);
    f.PlaySE(kSoundLanding);
    SpawnWallHitEffects(f);
    f.rotationZ = 0.0f;
}

// 6, 7 and 8: a jump becomes the high jump of the same direction when the command or button
// D with the stick up asks for it.
void StartJump(CharacterEx& f, uint32_t command, int forwardSign, int16_t highJump) {
    // forwardSign is 0 for the upward jump, 1 for forward and -1 for back. Facing left with stickX
    // 4 and forwardSign -1 gives 4 * -1 * -1 = 4, so the stick matches a back jump. This test
    // guards only the button D route; the command bit is enough by itself.
    const bool stickMatches = forwardSign == 0 ? f.stickX == 0 : f.stickX * f.direction * forwardSign > 0;
    if ((f.movementCommands & command) != 0 || (f.buttons[kButtonD] != 0 && f.stickY < 0 && stickMatches)) {
        // Returns before touching the speeds, because actions 208 to 210 have start values of
        // their own.
        f.SetAction(highJump);
        return;
    }
    // A jump out of a dash keeps its speed and loses only the vertical acceleration.
    if (f.dashMomentum)
        f.ay = 0.0f;
    else
        Clear(f);
}

// Returns true when the action belongs to this group, whatever it had to set. OnCommonActionStart
// relies on that to stop looking, so a new case must return true as well.
bool StartMovementAction(CharacterEx& f) {
    switch (f.action) {
        case kActionStand:
        case kActionCrouchDown:
        case kActionCrouching:
        case kActionStandUp:
            ClearUnlessDashing(f);
            return true;
        case kActionJumpUp:
            StartJump(f, kCommandHighJumpUp, 0, 208);
            return true;
        case kActionJumpForward:
            StartJump(f, kCommandHighJumpForward, 1, 209);
            return true;
        case kActionJumpBack:
            StartJump(f, kCommandHighJumpBack, -1, 210);
            return true;
        case kActionStandAlt:
            f.PlaySE(kSoundLand);
            Clear(f);
            return true;
        case 200:
            // Only 200 and 223 raise this flag here. It is what later lets ClearUnlessDashing and
            // StartJump keep the speed.
            f.dashMomentum = 1;
            Clear(f);
            std::fill_n(f.actionValues, 3, 0.0f);
            ClearCounters(f, 3);
            return true;
        case 201:
        case 202:
        case 203:
            Clear(f);
            ClearCounters(f, 3);
            return true;
        case 208:
        case 209:
        case 210:
        case 211:
        case 212:
            ClearUnlessDashing(f);
            // Needed for the dashing fighter, whose Clear is skipped; otherwise the old vertical
            // acceleration would carry into the action.
            f.ay = 0.0f;
            return true;
        case 220:
        case 221:
        case 222:
            Clear(f);
            SpawnEffectAbove(f, kEffectEscape);
            return true;
        case 223:
            f.dashMomentum = 1;
            Clear(f);
            SpawnEffectAbove(f, kEffectEscape);
            ClearCounters(f, 3);
            return true;
        case 224:
        case 225:
        case 226:
            Clear(f);
            SpawnEffectAbove(f, kEffectEscape);
            ClearCounters(f, 3);
            return true;
        default:
            return false;
    }
}

bool StartHurtAction(CharacterEx& f) {
    const int16_t id = f.action;
    if (id >= 50 && id <= 67) {
        if (id == 53 || id == 59 || id == 65)
            ClearCounters(f, 2);
        // The table starts at action 50, so 57 reads entry 7, -15. Extending the id range means
        // extending the table.
        StartGroundHurt(f, kGroundHurtSpeeds[id - 50]);
        return true;
    }
    switch (id) {
        case 70:
            Stage(f);
            f.actionCounters[0] = 0;
            f.vx = -f.knockbackX;
            f.vy = f.knockbackY;
            f.ay = 0.8f;
            // Keeps the side of the launch as a sign, so it can still be read after vx has
            // changed: knockbackX 6 gives vx -6 and a counter of -1.
            f.actionCounters[0] = f.vx > 0.0f ? 1 : f.vx < 0.0f ? -1 : 0;
            f.rotationZ = 0.0f;
            return true;
        case 71:
            StartLaunch(f, 0.5f);
            f.actionCounters[0] = 7;
            return true;
        case 72:
            StartLaunch(f, 1.3f);
            return true;
        case 73:
        case 88:
            StartLaunch(f, 0.8f);
            f.actionCounters[0] = 7;
            return true;
        case 74:
        case 75:
            StartLaunch(f, 0.8f);
            return true;
        case 76:
            StartWallSlam(f);
            return true;
        case 77:
            StartLaunch(f, 0.8f);
            PoseOffset(f);
            return true;
        case 78:
            StartWallBounce(f);
            return true;
        case 89:
            Stage(f);
            CharacterEx::AdvanceWeatherForecast();
            f.SpawnEffect(kEffectLanding, f.x, f.y, f.direction, kEffectLayerBack);
            SpawnDust(f, false);
            f.rotationZ = 0.0f;
            return true;
        case 97:
            CharacterEx::AdvanceWeatherForecast();
            f.SpawnEffect(kEffectLanding, f.x, f.y, f.direction, kEffectLayerBack);
            SpawnDust(f, true);
            f.rotationZ = 0.0f;
            // Checked last, so the forecast, landing effect and dust of 97 happen before a fighter
            // with gaugeValue above 0 moves on to 96.
            if (f.gaugeValue > 0)
                f.SetAction(96);
            return true;
        case 98:
            Clear(f);
            // HandleBasicMovement resets this only after the fighter is back in control, so the
            // down actions give the air actions back themselves.
            f.airActionCount = 0;
            f.actionCounters[0] = 0;
            return true;
        case 99:
            Clear(f);
            std::fill_n(f.actionValues, 5, 0.0f);
            f.airActionCount = 0;
            ClearCounters(f, 5);
            return true;
        case 112:
        case 113:
        case 197:
        case 198:
        case 199:
            Clear(f);
            return true;
        case 115:
            PoseOffset(f);
            f.rotationZ = 0.0f;
            return true;
        case 140:
        case 143:
        case 144:
            f.vx = id == 140 ? -11.0f : -12.0f;
            f.actionCounters[0] = 0;
            f.vy = 0.0f;
            Stage(f);
            f.rotationZ = 0.0f;
            return true;
        case 145:
            f.vx = -10.0f;
            f.vy = 14.0f;
            f.ay = 0.5f;
            Stage(f);
            f.rotationZ = 0.0f;
            return true;
        case 149:
            Stage(f);
            PoseOffset(f);
            f.vx = -3.0f;
            f.vy = 17.5f;
            f.ay = 0.5f;
            return true;
        case kActionAirRecoveryForward:
        case kActionAirRecoveryBack:
            Clear(f);
            // TryAirRecovery turns the fighter toward the opponent before it sets the action, so 8
            // moves it closer and -8 away. Clear comes first, since it would wipe these speeds.
            f.vx = id == kActionAirRecoveryForward ? 8.0f : -8.0f;
            f.vy = 12.5f;
            f.ay = 0.75f;
            SpawnEffectAbove(f, kEffectAirRecovery);
            f.rotationZ = 0.0f;
            return true;
        default:
            return false;
    }
}

bool StartGuardAction(CharacterEx& f) {
    const int16_t id = f.action;
    if ((id >= 150 && id <= 157) || (id >= 159 && id <= 166)) {
        const bool pushGuardable = id <= 157;
        // Each range holds two runs of four strengths, and the remainder picks the strength: 155
        // gives 5 % 4 = 1, a push-back of -10; 163 gives 4 % 4 = 0, -6. Standing and crouching
        // guards of one strength slide equally far.
        f.vx = kGuardSpeeds[(id - (pushGuardable ? 150 : 159)) % 4];
        f.vy = 0.0f;
        f.hitResult = 0;
        // Only the lower range gives the push guard back. Actions 159 to 166 leave the flag as it
        // was, so a use is still remembered there.
        if (pushGuardable)
            f.pushGuardUsed = 0;
        f.actionCounters[0] = 0;
        return true;
    }
    if (id == 158 || id == 167) {
        f.vx = -6.0f;
        // Both air guards drift back at the same speed, but 158 rises faster, 12 against 8, and
        // alone renews the push guard.
        f.vy = id == 158 ? 12.0f : 8.0f;
        f.ay = 0.75f;
        f.actionCounters[0] = 7;
        if (id == 158)
            f.pushGuardUsed = 0;
        return true;
    }
    return false;
}

bool StartStoryAction(CharacterEx& f) {
    switch (f.action) {
        case 700:
            Clear(f);
            f.ay = 0.0f;
            f.hitResult = 1;
            return true;
        case 701:
        case 702:
        case 703:
            Clear(f);
            f.ay = 0.0f;
            return true;
        case 704:
            // A fall already under way keeps its acceleration; only a fighter without one gets
            // 0.5, so it does not hang in the air.
            if (f.ay == 0.0f)
                f.ay = 0.5f;
            return true;
        case 705:
        case 706:
            Clear(f);
            // Set after Clear, which zeroes vx. Action 705 takes the first walk speed and 706 the
            // second.
            f.vx = f.storyWalkSpeeds[f.action - 705];
            return true;
        case 709:
            f.PlaySE(kSoundLand);
            Clear(f);
            return true;
        case 789:
            f.actionCounters[4] = 0;
            Clear(f);
            return true;
        case 790:
            f.actionCounters[0] = 0;
            Clear(f);
            return true;
        case 795:
            f.actionCounters[0] = 0;
            return true;
        case 796:
        case 799:
            f.actionValues[0] = 0.0f;
            Clear(f);
            return true;
        default:
            return false;
    }
}

// The ids a fighter hands to UpdateCommonAction.
bool InSharedRange(int16_t id) {
    // Movement actions below the first hurt action are left out although they have start values
    // here. UpdateCommonAction ignores them, and UpdateFallback sends them to FinishUncodedAction.
    return (id >= kActionFirstHurt && id <= 226) || (id >= 690 && id <= 799);
}

}  // namespace

}  // namespace common_actions

using namespace common_actions;

void CharacterEx::OnCommonActionStart() {
    // The || chain stops at the first group that claims the action, and its result is not used. An
    // action that no group claims keeps the speeds and counters it arrived with.
    StartMovementAction(*this) || StartHurtAction(*this) || StartGuardAction(*this) || StartSystemCardAction(*this) ||
        StartStoryAction(*this);
}

void CharacterEx::UpdateCommonAction() {
    if (!InSharedRange(action))
        return;
    // Runs at most one group's work per call: each returns true for an action it has handled,
    // which also keeps FinishUncodedAction from ending that action.
    if (UpdateHurtAction(*this) || UpdateGuardAction(*this) || UpdateSystemCardAction(*this) ||
        UpdateStoryAction(*this))
        return;
    // A shared id without behaviour of its own plays through instead of freezing on its first
    // frame.
    FinishUncodedAction();
}

// For actions a fighter has no code for. The range is tested here as well because
// UpdateCommonAction does nothing outside it, and such an action would then not be finished.
void CharacterEx::UpdateFallback() {
    if (InSharedRange(action))
        UpdateCommonAction();
    else
        FinishUncodedAction();
}
