// Gorbul's own hurt actions: he is heavy, so every hard landing shakes the camera and throws a
// ring of debris. The slides 50..67 throw him back and up and land into the landing 10; the air
// hurts 70..88 land into the bounce 96, which drops him into lying down 99 (where a knocked-out
// fighter stays); the boss break 149 falls slowly into the same bounce; the recovery 199 gets him
// up in place.
//
// Fields: actionValues[0] and [1] keep the speeds of the landing that the bounce 96 answers.
#include <algorithm>

#include "fighters/gorbul/gorbul.h"
#include "game/match_settings.h"

namespace {

constexpr int kDebrisPieces = 15;
constexpr int16_t kBounce = 96;
constexpr int16_t kLyingDown = 99;
constexpr int16_t kRecovery = 199;
constexpr int16_t kFirstRevivalCard = 248;
constexpr int16_t kGetUpInvulnerable = 3;
constexpr int32_t kLandingVoice = 0;

// A backward slide slows to -1 and glides on at that speed.
void SlowSlide(Gorbul& f) {
    f.vx = std::min(f.vx + 0.1f, -1.0f);
}

void HoldInvulnerable(Gorbul& f) {
    f.strikeInvulnerable = kGetUpInvulnerable;
    f.projectileInvulnerable = kGetUpInvulnerable;
}

// 50..67.
void UpdateHurtSlide(Gorbul& f) {
    f.vy -= 0.35f;
    SlowSlide(f);
    f.shadow = 1;
    if (f.HasLanded()) {
        f.LandHeavily(2.0f);
        f.SetAction(kActionStandAlt);
        return;
    }
    f.StepAnimationInto(kActionStand);
}

// 70..88.
void UpdateAirHurt(Gorbul& f) {
    f.vy -= 0.3f;
    SlowSlide(f);
    f.shadow = 1;
    if (f.HasLanded()) {
        f.LandHard();
        f.SetAction(kBounce);
        return;
    }
    f.StepAnimationInto(kRecovery);
}

// 96: a fifth of the landing's speed back up, then down onto his back.
void UpdateBounce(Gorbul& f) {
    if (f.sequenceIndex != 1) {
        if (f.CheckGroundLost() || f.StepAnimationInto(kActionStand))
            return;
        if (f.SequenceBegins(1)) {
            f.vx = f.actionValues[0] * 0.2f;
            f.vy = -f.actionValues[1] * 0.2f;
            f.ay = 0.2f;
        }
        return;
    }
    f.vy -= 0.2f;
    f.vx = std::min(f.vx + 0.1f, 0.0f);
    if (f.HasLanded()) {
        f.y = f.GetFloorHeight();
        f.PlayCharacterSE(kLandingVoice);
        f.ClearMotion();
        f.ShakeCamera(2.0f);
        f.SetAction(kLyingDown);
        f.NextSequence();
        return;
    }
    f.StepAnimation();
}

// 99: a fighter that is not out of the round gets up as sequence 2 begins; a story boss with a
// revival card at the head of its hand gets up with full life.
void UpdateLyingDown(Gorbul& f) {
    if (f.CheckGroundLost())
        return;
    if (f.sequenceIndex == 3) {
        f.shadow = 0;
        const uint32_t alpha = f.colour >> 24;
        const uint32_t faded = alpha <= 3 ? 0 : alpha - 3;
        f.colour = (f.colour & 0x00FFFFFFu) | faded << 24;
    }
    if (f.life <= 0)
        HoldInvulnerable(f);
    f.StepAnimation();
    if (!f.SequenceBegins(2))
        return;
    if (f.defeated == 0 && f.stayDown == 0) {
        if (f.controlMode == kControlStoryComputer && !f.hand.empty() && f.hand.front().id >= kFirstRevivalCard) {
            f.RestoreLife();
            f.fighterFlag = 0;
        }
        HoldInvulnerable(f);
        f.SetAction(kRecovery);
        f.knockedOut = 0;
        f.readyForNextRound = 1;
    }
    f.stayDown = 0;
}

// 149: the boss breaks: up under full gravity, down under a quarter of it.
void UpdateBreakFall(Gorbul& f) {
    f.vy -= f.vy > 0.0f ? f.ay : f.ay * 0.25f;
    if (f.HasLanded()) {
        f.LandHard();
        f.SetAction(kBounce);
        f.rotationZ = 0.0f;
        f.ShakeCamera(2.0f);
        f.ResetRenderState();
        return;
    }
    f.StepAnimation();
}

// 199.
void UpdateRecovery(Gorbul& f) {
    if (f.CheckGroundLost())
        return;
    if (f.life <= 0)
        HoldInvulnerable(f);
    if (!f.StepAnimation())
        return;
    HoldInvulnerable(f);
    f.SetAction(kActionStand);
    f.FaceOpponent();
}

}  // namespace

void Gorbul::ThrowDebrisRing() {
    RingBurst(kDebrisPieces, 24, 20, 10.0f);
}

void Gorbul::LandHard() {
    y = GetFloorHeight();
    PlayCharacterSE(kLandingVoice);
    actionValues[0] = vx;
    actionValues[1] = vy;
    ClearMotion();
    ShakeCamera(10.0f);
    ThrowDebrisRing();
}

void Gorbul::LandHeavily(float shake) {
    PlayCharacterSE(kLandingVoice);
    ClearMotion();
    y = GetFloorHeight();
    ShakeCamera(shake);
    ThrowDebrisRing();
}

void Gorbul::UpdateHurtAction() {
    if (action >= 50 && action <= 67) {
        UpdateHurtSlide(*this);
        return;
    }
    if (action >= 70 && action <= 88) {
        UpdateAirHurt(*this);
        return;
    }
    switch (action) {
        case kBounce:
            UpdateBounce(*this);
            return;
        case kLyingDown:
            UpdateLyingDown(*this);
            return;
        case 149:
            UpdateBreakFall(*this);
            return;
        case kRecovery:
            UpdateRecovery(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
