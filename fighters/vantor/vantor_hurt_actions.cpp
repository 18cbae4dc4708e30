// Vantor's versions of the shared launches and flights 71..78, 88, 89, 145 and 149: the shared
// handlers with the follower brought out when the flight's second sequence begins and with
// landings on the floor height (76, 78 and 149 still land at 0); 77 lands its own way.
#include "battle/battle_state.h"
#include "fighter/character_common_rules.h"
#include "fighter/mask_and_follower.h"
#include "fighters/vantor/vantor.h"

namespace {

constexpr int16_t kFollowerObject = 951;
constexpr int32_t kWeatherHard = 18;
constexpr int16_t kActionHardLanding = 89;
constexpr int16_t kActionBounce = 97;

// The one follower: spawned when sequence 1 has begun and none is out; the object clears the
// flag again when it goes.
void BringOutFollower(CharacterEx& fighter) {
    auto& f = static_cast<Vantor&>(fighter);
    if (f.SequenceBegins(1))
        BringOutFollowerOnce(f, f.followerObjectActive, kFollowerObject, 1);
}

constexpr CharacterEx::HurtVariant kPlain{true, nullptr, nullptr};
constexpr CharacterEx::HurtVariant kFollowerBeforeStep{true, BringOutFollower, nullptr};
constexpr CharacterEx::HurtVariant kFollowerAfterStep{true, nullptr, BringOutFollower};

// 77, the spinning flight: a landing under weather 18's hard landings takes a quarter off the
// weather counter and shakes the camera twice as hard as the ordinary one.
void UpdateSpinFlight(Vantor& f) {
    f.rotationZ -= 30.0f;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        const bool hard = f.hardLanding != 0;
        if (hard && f.weather == kWeatherHard)
            BattleStateInstance.weatherCounter = static_cast<int16_t>(BattleStateInstance.weatherCounter * 0.75f);
        f.PlaySE(common_actions::kSoundLanding);
        common_actions::LandingRecord(f);
        f.y = f.GetFloorHeight();
        f.SetAction(hard ? kActionHardLanding : kActionBounce);
        f.rotationZ = 0.0f;
        f.ShakeCamera(hard ? 4.0f : 2.0f);
        f.ResetRenderState();
        return;
    }
    BringOutFollower(f);
    f.StepAnimation();
}

}  // namespace

void Vantor::UpdateHurtAction() {
    switch (action) {
        case 71:
        case 74:
        case 145:
            BringOutFollower(*this);
            UpdateHurtActionAs(kPlain);
            return;
        case 72:
            UpdateHurtActionAs(kPlain);
            return;
        case 89:
            // The hard landing's bounce spins about the body's pivot.
            pivotX = 0;
            pivotY = 85;
            downOffset[0] = pivotX;
            downOffset[1] = pivotY;
            UpdateHurtActionAs(kPlain);
            return;
        case 73:
        case 75:
        case 76:
        case 78:
        case 88:
            UpdateHurtActionAs(kFollowerAfterStep);
            return;
        case 77:
            UpdateSpinFlight(*this);
            return;
        case 149:
            UpdateHurtActionAs(kFollowerBeforeStep);
            return;
        default:
            UpdateFallback();
            return;
    }
}
