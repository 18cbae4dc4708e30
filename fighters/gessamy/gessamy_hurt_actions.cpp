// Gessamy's versions of the shared launches and flights 71..78, 88, 89 and 145: the shared
// handlers where hers do the same, with her follower (object 999, drawn behind her) brought out as
// the flight's second sequence begins; the bounce 89 brings it out at its start, in front of her.
// Where hers differ they are written here: a rising flight that turns into its fall stops its frame
// there (71, 72, 74, 145), her knock-down landings that do not bounce shake the camera lightly, she
// is turned off a wall before the follower comes out (76, 78), lands from it on the floor, and
// spins about her body (85 above her feet) when slammed, spinning or bouncing.
#include "battle/battle_state.h"
#include "fighter/character_common_rules.h"
#include "fighter/mask_and_follower.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr int16_t kFollower = 999;
constexpr float kBodyPivotY = 85.0f;
constexpr int32_t kWeatherHard = 18;
constexpr int32_t kEffectDust = 201;
constexpr int32_t kEffectLanding = 58;
constexpr int32_t kEffectWallHitA = 38;
constexpr int32_t kEffectWallHitB = 59;

void BringOutFollowerAtEntryOf1(Gessamy& f) {
    if (f.SequenceBegins(1))
        BringOutFollowerOnce(f, f.followerAlive, kFollower, kLayerBehind);
}

void BringOutFollower(CharacterEx& fighter) {
    BringOutFollowerAtEntryOf1(static_cast<Gessamy&>(fighter));
}

constexpr CharacterEx::HurtVariant kPlain{true, nullptr, nullptr};
constexpr CharacterEx::HurtVariant kFollowerAfterStep{true, nullptr, BringOutFollower};

void PivotAtBody(Gessamy& f) {
    f.downOffset[0] = 0;
    f.downOffset[1] = static_cast<int16_t>(kBodyPivotY);
    f.pivotOffsetX = 0.0f;
    f.pivotOffsetY = kBodyPivotY;
}

// Risen past its top, the flight turns into its falling sequence and that is its frame.
bool TurnsIntoFall(Gessamy& f) {
    if (f.sequenceIndex != 1 || f.vy >= 2.0f)
        return false;
    f.NextSequence();
    return true;
}

// The knock-down landing: a bouncing one (weather 18) into the hard landing 89, else into 97 with a
// light shake.
void KnockDownLanding(Gessamy& f) {
    if (f.hardLanding)
        common_actions::HardDown(f);
    else
        common_actions::BounceDown(f, f.GetFloorHeight(), 2.0f);
}

void CutWeatherCounter(const Gessamy& f) {
    if (f.weather == kWeatherHard)
        BattleStateInstance.weatherCounter = static_cast<int16_t>(BattleStateInstance.weatherCounter * 0.75f);
}

// 76 and 78: off the wall, turned the other way before her follower comes out.
void UpdateOffWall(Gessamy& f, bool slam) {
    if (slam && f.sequenceIndex >= 1)
        f.rotationZ -= 30.0f;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.PlaySE(common_actions::kSoundLanding);
        common_actions::LandingRecord(f);
        f.y = f.GetFloorHeight();
        f.SetAction(97);
        if (slam)
            f.rotationZ = 0.0f;
        f.ShakeCamera(2.0f);
        if (slam)
            f.ResetRenderState();
        return;
    }
    f.StepAnimation();
    if (f.SequenceBegins(1)) {
        f.direction = static_cast<int8_t>(-f.direction);
        f.vx = slam ? -3.0f : -5.0f;
        f.vy = slam ? 10.0f : 3.0f;
        f.ay = 0.5f;
        BringOutFollowerOnce(f, f.followerAlive, kFollower, kLayerBehind);
    }
}

// 77: the spinning flight; a bouncing landing cuts the weather counter under weather 18.
void UpdateSpinFlight(Gessamy& f) {
    f.rotationZ -= 30.0f;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        const bool bounce = f.hardLanding != 0;
        if (bounce)
            CutWeatherCounter(f);
        else
            f.PlaySE(common_actions::kSoundLanding);
        common_actions::LandingRecord(f);
        f.y = f.GetFloorHeight();
        f.SetAction(bounce ? 89 : 97);
        f.rotationZ = 0.0f;
        f.ShakeCamera(2.0f);
        f.ResetRenderState();
        if (bounce)
            f.PlaySE(common_actions::kSoundLanding);
        return;
    }
    BringOutFollowerAtEntryOf1(f);
    f.StepAnimation();
}

void SpawnDustAbove(Gessamy& f) {
    for (int i = 0; i < 5; ++i)
        common_actions::SpawnEffectAbove(f, kEffectDust);
}

void SpawnWallHit(Gessamy& f) {
    const float wallX = f.x - 50.0f * f.direction;
    f.SpawnEffect(kEffectWallHitA, wallX, f.y + 100.0f, f.direction, common_actions::kEffectLayerFront);
    f.SpawnEffect(kEffectWallHitB, wallX, f.y + 100.0f, f.direction, common_actions::kEffectLayerFront);
}

}  // namespace

bool Gessamy::StartHurtValues() {
    switch (action) {
        case 76:
            // The shared slam, spun about her body and shaken harder.
            OnCommonActionStart();
            PivotAtBody(*this);
            ShakeCamera(6.0f);
            return true;
        case 77:
            OnCommonActionStart();
            PivotAtBody(*this);
            return true;
        case 78:
            clampToStage = 1;
            snapToFloor = 1;
            AdvanceWeatherForecast();
            SpawnDustAbove(*this);
            ++actionCounters[0];
            vx = 0.0f;
            vy = 0.0f;
            ay = 0.0f;
            ShakeCamera(4.0f);
            PlaySE(common_actions::kSoundLanding);
            SpawnWallHit(*this);
            rotationZ = 0.0f;
            return true;
        case 89:
            clampToStage = 1;
            snapToFloor = 1;
            AdvanceWeatherForecast();
            SpawnDustAbove(*this);
            BringOutFollowerOnce(*this, followerAlive, kFollower, kLayerFront);
            SpawnEffect(kEffectLanding, x, 0.0f, direction, common_actions::kEffectLayerBack);
            rotationZ = 0.0f;
            return true;
        case 145:
            OnCommonActionStart();
            actionCounters[0] = 7;
            return true;
        default:
            return false;
    }
}

void Gessamy::UpdateHurtAction() {
    switch (action) {
        case 71:
        case 74:
        case 145:
            BringOutFollowerAtEntryOf1(*this);
            if (TurnsIntoFall(*this))
                return;
            UpdateHurtActionAs(kPlain);
            return;
        case 72:
            if (TurnsIntoFall(*this))
                return;
            BringOutFollowerAtEntryOf1(*this);
            UpdateHurtActionAs(kPlain);
            return;
        case 73:
        case 75:
            if (HasLanded()) {
                KnockDownLanding(*this);
                return;
            }
            UpdateHurtActionAs(kFollowerAfterStep);
            return;
        case 88:
            UpdateHurtActionAs(kFollowerAfterStep);
            return;
        case 76:
        case 78:
            UpdateOffWall(*this, action == 76);
            return;
        case 77:
            UpdateSpinFlight(*this);
            return;
        case 89:
            UpdateHurtActionAs(kPlain);
            // The bounce spins about her body.
            if (action == 89 && SequenceBegins(1))
                PivotAtBody(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
