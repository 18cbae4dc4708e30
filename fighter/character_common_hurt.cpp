// One frame of the shared hurt, knock-down, guard and air-recovery actions. The knock-down
// chain: a hurt action that leaves the ground falls (71) or flies (70, 72..78, 88, 145, 149);
// its landing bounces into 97 (96), or into the hard landing 89 first under weather 18; 97 lies
// down and ends in 98 (99 when knocked out), and 98 gets up through 197, 198 or 199.
// A landing that starts another action ends the old action's frame only where the action says
// "otherwise step" (71, 73..78, 88, 145, 149, 158, 167); 70, 72, 89, 180 and 181 go on with their
// other rules and their step after the landing, so the new action takes its first step at once.
#include <algorithm>

#include "battle/battle_state.h"
#include "fighter/character_common_rules.h"
#include "game/match_settings.h"

namespace common_actions {

namespace {

using Variant = CharacterEx::HurtVariant;

constexpr Variant kShared{};

constexpr int32_t kWeatherLyingDrains = 15;
constexpr int32_t kWeatherHard = 18;
constexpr int16_t kFirstRevivalCard = 248;
constexpr int16_t kLyingLifeCost = 50;
constexpr int16_t kLyingWeatherCost = 10;

// A hit along the ground slides the fighter back and ends in standing or crouching.
struct GroundSlide {
    int16_t first;
    int16_t last;
    float friction;     // a backward slide slows by this much per frame
    float brake;        // a forward slide slows by this much per frame
    bool cornerPush;    // against the stage edge the attacker is pushed back
    int16_t endAction;  // 0 standing, 2 crouching
};

constexpr GroundSlide kGroundSlides[] = {
    {50, 52, 3.0f, 0.0f, true, kActionStand},       {54, 54, 0.0f, 0.0f, false, kActionStand},
    {55, 55, 0.0f, 1.5f, true, kActionStand},       {56, 58, 1.5f, 0.0f, true, kActionStand},
    {60, 60, 0.0f, 0.0f, false, kActionStand},      {61, 61, 0.0f, 1.5f, true, kActionStand},
    {62, 64, 1.5f, 0.0f, true, kActionCrouching},   {66, 66, 0.0f, 0.0f, false, kActionCrouching},
    {67, 67, 0.0f, 1.5f, true, kActionCrouching},   {140, 140, 0.6f, 0.0f, true, kActionStand},
    {143, 144, 0.6f, 0.0f, true, kActionStand},     {150, 153, 0.6f, 0.0f, true, kActionStand},
    {154, 157, 0.6f, 0.0f, true, kActionCrouching}, {159, 162, 0.6f, 0.0f, true, kActionStand},
    {163, 166, 0.6f, 0.0f, true, kActionCrouching},
};

const GroundSlide* FindGroundSlide(int16_t id) {
    for (const GroundSlide& slide : kGroundSlides)
        if (id >= slide.first && id <= slide.last)
            return &slide;
    return nullptr;
}

void UpdateGroundSlide(CharacterEx& f, const GroundSlide& slide) {
    if (f.CheckGroundLost())
        return;
    Friction(f, slide.friction);
    if (f.vx > 0.0f)
        f.vx = std::max(0.0f, f.vx - slide.brake);
    // 143 holds its middle sequence for 40 frames.
    if (f.action == 143 && RanFor(f, 1, 40)) {
        f.NextSequence();
        return;
    }
    if (slide.cornerPush)
        CornerPush(f);
    if (f.StepAnimation())
        f.SetAction(slide.endAction);
}

// 53, 59, 65: a hard hit along the ground; slammed into a stage edge the fighter rebounds once.
void UpdateWallRebound(CharacterEx& f) {
    if (f.CheckGroundLost())
        return;
    int16_t& rebounded = f.actionCounters[1];
    if (rebounded == 0)
        Friction(f, 1.5f);
    if (rebounded == 1 && f.vx > 0.0f)
        f.vx = std::max(0.0f, f.vx - 0.75f);
    if (f.GetWallSide() != 0 && f.vx < -8.0f) {
        f.vx = -f.vx;
        rebounded = 1;
        f.ShakeCamera(2.0f);
        f.PlaySE(kSoundLanding);
    }
    if (f.StepAnimation())
        f.SetAction(kActionStand);
}

// Weather 18 turns every bouncing landing into the hard landing.
void LandHurt(CharacterEx& f, float atY, float shake) {
    if (f.hardLanding)
        HardDown(f);
    else
        BounceDown(f, atY, shake);
}

// The height of the landings a fighter's own version may put on the floor instead of at 0.
float OrdinaryLandingY(const CharacterEx& f, const Variant& v) {
    return v.landOnFloor ? f.GetFloorHeight() : 0.0f;
}

// The animation step of a handler, with the fighter's own steps around it.
bool Step(CharacterEx& f, const Variant& v) {
    if (v.beforeStep)
        v.beforeStep(f);
    const bool ended = f.StepAnimation();
    if (v.afterStep)
        v.afterStep(f);
    return ended;
}

// A landing into the bounce 97 that puts the fighter upright again.
void LandUpright(CharacterEx& f, float atY, int16_t next) {
    LandingRecord(f);
    f.y = atY;
    f.SetAction(next);
    f.rotationZ = 0.0f;
    f.ShakeCamera(2.0f);
    f.ResetRenderState();
}

// 70: knocked out by a hit, the fighter flies and lands on its feet.
void UpdateKnockOutFlight(CharacterEx& f) {
    if (f.actionCounters[0] >= 1) {
        if (f.vx > 2.0f)
            f.vx = std::max(2.0f, f.vx - 0.5f);
    } else if (f.actionCounters[0] < 0) {
        if (f.vx < -2.0f)
            f.vx = std::min(-2.0f, f.vx + 0.5f);
    }
    f.vy -= f.ay;
    if (EaseOffWall(f, 1.0f) && f.hitByStrike)
        f.pushOpponentX = f.vx;
    if (f.HasLanded()) {
        Clear(f);
        f.y = 0.0f;
        f.SetAction(kActionStandAlt);
    }
    if (f.StepAnimation())
        f.SetAction(kActionFall);
}

// 71: the plain fall of a hurt fighter; it rises at double gravity.
void UpdateHurtFall(CharacterEx& f, const Variant& v) {
    if (f.sequenceIndex == 1 && f.vy < 2.0f) {
        f.NextSequence();
        return;
    }
    f.vy -= f.ay;
    if (f.vy > 0.0f)
        f.vy -= f.ay;
    if (f.HasLanded()) {
        LandHurt(f, f.GetFloorHeight(), 2.0f);
        return;
    }
    if (f.actionCounters[0] > 0)
        --f.actionCounters[0];
    if (EaseOffWall(f, 1.0f) && f.hitByStrike)
        f.pushOpponentX = f.actionCounters[0] * -2.0f;
    Step(f, v);
}

// 72: a heavy launch.
void UpdateHeavyLaunch(CharacterEx& f, const Variant& v) {
    if (f.sequenceIndex == 1 && f.vy < 2.0f)
        f.NextSequence();
    f.vy -= f.ay;
    if (f.HasLanded())
        LandHurt(f, OrdinaryLandingY(f, v), 2.0f);
    if (EaseOffWall(f, 1.0f) && f.hitByStrike)
        f.pushOpponentX = f.vx;
    Step(f, v);
}

// 73 and 88 after their landing test: a straight flight without gravity.
void UpdateStraightFlight(CharacterEx& f, const Variant& v) {
    Step(f, v);
    if (AtSequenceStart(f, 1) && f.vy != 0.0f) {
        f.SetSequence(f.vx == 0.0f ? 3 : 2);
        return;
    }
    if (f.actionCounters[0] > 0)
        --f.actionCounters[0];
    if (EaseOffWall(f, 2.5f) && f.hitByStrike)
        f.pushOpponentX = f.actionCounters[0] * -2.0f;
}

// 74 and 75 meet the stage edge: fast enough they slam into it (76) or bounce off it (78).
bool HitsWall(CharacterEx& f) {
    if (f.GetWallSide() == 0)
        return false;
    if (f.vx <= -25.0f || f.hardLanding) {
        if (f.weather == kWeatherHard)
            BattleStateInstance.weatherCounter = static_cast<int16_t>(BattleStateInstance.weatherCounter * 0.75f);
        f.SetAction(76);
        return true;
    }
    if (f.vx <= -15.0f) {
        f.SetAction(78);
        return true;
    }
    return false;
}

void UpdateWallLaunch(CharacterEx& f, const Variant& v) {
    if (f.sequenceIndex == 1 && f.vy < 2.0f)
        f.NextSequence();
    if (HitsWall(f))
        return;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        LandHurt(f, OrdinaryLandingY(f, v), 2.0f);
        return;
    }
    Step(f, v);
}

void UpdateWallSpike(CharacterEx& f, const Variant& v) {
    if (f.HasLanded()) {
        LandHurt(f, OrdinaryLandingY(f, v), 5.0f);
        return;
    }
    if (HitsWall(f))
        return;
    Step(f, v);
    if (AtSequenceStart(f, 1) && f.vy != 0.0f)
        f.SetSequence(f.vx == 0.0f ? 3 : 2);
}

// 76 and 78: off the stage edge, facing the other way.
void UpdateOffWall(CharacterEx& f, bool slam, const Variant& v) {
    if (slam && f.sequenceIndex >= 1)
        f.rotationZ -= 30.0f;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.PlaySE(kSoundLanding);
        if (slam) {
            LandUpright(f, 0.0f, 97);
        } else {
            LandingRecord(f);
            f.y = 0.0f;
            f.SetAction(97);
            f.ShakeCamera(2.0f);
        }
        return;
    }
    Step(f, v);
    if (AtSequenceStart(f, 1)) {
        f.vx = slam ? -3.0f : -5.0f;
        f.vy = slam ? 10.0f : 3.0f;
        f.ay = 0.5f;
        f.direction = static_cast<int8_t>(-f.direction);
    }
}

// 77: a spinning flight.
void UpdateSpinFlight(CharacterEx& f, const Variant& v) {
    f.rotationZ -= 30.0f;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        if (f.hardLanding) {
            LandUpright(f, f.GetFloorHeight(), 89);
            f.PlaySE(kSoundLanding);
        } else {
            f.PlaySE(kSoundLanding);
            LandUpright(f, f.GetFloorHeight(), 97);
        }
        return;
    }
    Step(f, v);
}

// 89: the hard landing bounces at a quarter of the landing speed.
void UpdateHardLanding(CharacterEx& f, const Variant& v) {
    if (f.sequenceIndex >= 1) {
        f.rotationZ -= 40.0f;
        f.vy -= f.ay;
        if (f.HasLanded()) {
            LandUpright(f, OrdinaryLandingY(f, v), 97);
            f.PlaySE(kSoundLanding);
        }
    }
    Step(f, v);
    if (AtSequenceStart(f, 1)) {
        f.vx = f.actionCounters[0] * 0.0025f;
        f.vy = -f.actionCounters[1] * 0.0025f;
        f.ay = 0.25f;
        f.pivotOffsetX = f.downOffset[0];
        f.pivotOffsetY = f.downOffset[1];
    }
}

// Lying down, the stick toward or away from the facing with a button held chooses how to get
// up: forward (1) or backward (2).
void ReadGetUpDirection(CharacterEx& f) {
    const bool button = f.buttons[0] != 0 || f.buttons[1] != 0 || f.buttons[2] != 0 || f.buttons[3] != 0;
    if (!button)
        return;
    const int32_t toward = f.stickX * f.direction;
    if (toward > 0)
        f.actionCounters[0] = 1;
    else if (toward < 0)
        f.actionCounters[0] = 2;
}

// 96 and 97: the bounce at half the landing speed, then lying (sequence 3).
void UpdateBounce(CharacterEx& f) {
    if (f.sequenceIndex == 3) {
        if (f.CheckGroundLost())
            return;
    } else {
        ReadGetUpDirection(f);
        if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.y = f.GetFloorHeight();
                Clear(f);
                f.SetSequence(3);
            }
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(f.knockedOut || f.stayDown ? 99 : 98);
        return;
    }
    if (AtSequenceStart(f, 1)) {
        f.vx = f.actionCounters[0] * 0.005f;
        f.vy = -f.actionCounters[1] * 0.005f;
        f.ay = 2.0f;
    }
}

// 98: lying; weather 15 drains the fighter while it lies.
void UpdateLying(CharacterEx& f) {
    if (f.CheckGroundLost())
        return;
    if (f.weather == kWeatherLyingDrains) {
        int16_t& counter = BattleStateInstance.weatherCounter;
        if (counter >= 11)
            counter = static_cast<int16_t>(counter - kLyingWeatherCost);
        if (f.life > 0)
            f.life = static_cast<int16_t>(std::max(1, f.life - kLyingLifeCost));
    } else {
        ReadGetUpDirection(f);
    }
    if (f.StepAnimation()) {
        const int16_t getUp = f.actionCounters[0];
        f.SetAction(199);
        if (getUp == 1)
            f.SetAction(197);
        else if (getUp == 2)
            f.SetAction(198);
    }
}

// 99: knocked out. It fades away in sequence 3; at the start of sequence 2 a fighter that is
// not out of the match gets up (a story opponent with a revival card in hand with full life).
void UpdateKnockedOut(CharacterEx& f) {
    if (f.CheckGroundLost())
        return;
    if (f.sequenceIndex == 3) {
        f.shadow = 0;
        const uint32_t alpha = f.colour >> 24;
        // "Alpha - 3 per frame (0 once below 4)": an alpha below 4 becomes 0 instead of losing
        // 3, so from 255 the fighter shows 6 and then 3 before it is gone.
        const uint32_t faded = alpha < 4 ? 0 : alpha - 3;
        f.colour = (f.colour & 0x00FFFFFFu) | faded << 24;
    }
    f.StepAnimation();
    // The get-up test follows the step, as "at the start of a sequence" reads in every row that
    // names its step: the fighter gets up in the frame its sequence 2 begins.
    if (!AtSequenceStart(f, 2))
        return;
    if (!f.defeated && !f.stayDown) {
        if (f.controlMode == kControlStoryComputer && !f.hand.empty() && f.hand.front().id >= kFirstRevivalCard) {
            f.RestoreLife();
            f.ClearStorySwitch();
        }
        f.SetAction(199);
        f.knockedOut = 0;
        f.readyForNextRound = 1;
    }
    f.stayDown = 0;
}

// 145: launched upward; it ends held in its last sequence.
void UpdateUpwardLaunch(CharacterEx& f, const Variant& v) {
    if (f.sequenceIndex == 1 && f.vy < 2.0f)
        f.NextSequence();
    f.vy -= f.ay;
    if (f.HasLanded()) {
        BounceDown(f, OrdinaryLandingY(f, v), 2.0f);
        return;
    }
    if (Step(f, v))
        f.SetSequence(5);
}

// 149: a spinning launch that falls slowly.
void UpdateSlowFall(CharacterEx& f, const Variant& v) {
    f.rotationZ -= 30.0f;
    f.vy -= f.vy > 0.0f ? f.ay : f.ay * 0.25f;
    if (f.HasLanded()) {
        f.PlaySE(kSoundLanding);
        LandUpright(f, 0.0f, 97);
        return;
    }
    Step(f, v);
}

// 158, 167 (air guards) and 180, 181 (air recoveries) land on their feet.
bool LandOnFeet(CharacterEx& f) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.SetAction(kActionStandAlt);
    f.y = 0.0f;
    Clear(f);
    return true;
}

void UpdateAirGuard(CharacterEx& f) {
    if (LandOnFeet(f))
        return;
    if (f.actionCounters[0] > 0)
        --f.actionCounters[0];
    if (EaseOffWall(f, 1.0f) && f.hitByStrike)
        f.pushOpponentX = f.actionCounters[0] * -2.0f;
    if (f.StepAnimation())
        f.SetAction(kActionFall);
}

void UpdateAirRecovery(CharacterEx& f) {
    LandOnFeet(f);
    f.StepAnimation();
    if (AtSequenceStart(f, 1) && f.floorExempt)
        f.SetAction(kActionFall);
}

// Poses 100..115 are set and moved by the opponent's holds and throws. A holder that lets go
// other than by its own release (it was hit, knocked out, or its move ended) leaves the fighter
// free to fall, back under the stage's rules and with the camera let go.
bool HoldReleased(const CharacterEx& f) {
    const Character* holder = f.target;
    return holder == nullptr || holder->action < kActionFirstAttack || holder->action >= kActionFirstObject ||
           holder->life <= 0;
}

void UpdateHeldPose(CharacterEx& f) {
    if (HoldReleased(f)) {
        f.FallFromHold();
        return;
    }
    if (f.action == 115)
        f.rotationZ -= 30.0f;
    f.StepAnimation();
}

// The launches, flights and hard landing a fighter may run in its own version.
bool UpdateLaunchAction(CharacterEx& f, const Variant& v) {
    const int16_t id = f.action;
    switch (id) {
        case 71:
            UpdateHurtFall(f, v);
            return true;
        case 72:
            UpdateHeavyLaunch(f, v);
            return true;
        case 73:
            if (f.HasLanded())
                LandHurt(f, OrdinaryLandingY(f, v), 5.0f);
            else
                UpdateStraightFlight(f, v);
            return true;
        case 74:
            UpdateWallLaunch(f, v);
            return true;
        case 75:
            UpdateWallSpike(f, v);
            return true;
        case 76:
        case 78:
            UpdateOffWall(f, id == 76, v);
            return true;
        case 77:
            UpdateSpinFlight(f, v);
            return true;
        case 88:
            if (f.HasLanded()) {
                LandingRecord(f);
                f.y = f.GetFloorHeight();
                f.SetAction(89);
                f.ShakeCamera(5.0f);
                f.PlaySE(kSoundLanding);
            } else {
                UpdateStraightFlight(f, v);
            }
            return true;
        case 89:
            UpdateHardLanding(f, v);
            return true;
        case 145:
            UpdateUpwardLaunch(f, v);
            return true;
        case 149:
            UpdateSlowFall(f, v);
            return true;
        default:
            return false;
    }
}

}  // namespace

bool UpdateHurtAction(CharacterEx& f) {
    const int16_t id = f.action;
    if (id == 53 || id == 59 || id == 65) {
        UpdateWallRebound(f);
        return true;
    }
    if (id < 150) {
        if (const GroundSlide* slide = FindGroundSlide(id)) {
            UpdateGroundSlide(f, *slide);
            return true;
        }
    }
    if (id >= 100 && id <= 115) {
        UpdateHeldPose(f);
        return true;
    }
    if (UpdateLaunchAction(f, kShared))
        return true;
    switch (id) {
        case 70:
            UpdateKnockOutFlight(f);
            return true;
        case 96:
        case 97:
            UpdateBounce(f);
            return true;
        case 98:
            UpdateLying(f);
            return true;
        case 99:
            UpdateKnockedOut(f);
            return true;
        case kActionAirRecoveryForward:
        case kActionAirRecoveryBack:
            UpdateAirRecovery(f);
            return true;
        default:
            return false;
    }
}

bool UpdateGuardAction(CharacterEx& f) {
    const int16_t id = f.action;
    if (id < kActionFirstGuard || id > kActionLastGuard)
        return false;
    if (id == 158 || id == 167)
        UpdateAirGuard(f);
    else
        UpdateGroundSlide(f, *FindGroundSlide(id));
    return true;
}

}  // namespace common_actions

void CharacterEx::FallFromHold() {
    ForceCameraX(false, 0.0f);
    ForceCameraY(false, 0.0f);
    ForceCameraZoom(false, 1.0f);
    clampToStage = 1;
    snapToFloor = 1;
    shadow = 1;
    ResetRenderState();
    knockbackX = 0.0f;
    knockbackY = 0.0f;
    // A hold may have kept it in a long hit-stop; the fall starts now.
    hitStop = 0;
    SetAction(71);
}

bool CharacterEx::UpdateHurtActionAs(const HurtVariant& variant) {
    return common_actions::UpdateLaunchAction(*this, variant);
}
