// Clovan's skills of her first move slot (236 with B or C): the lunge 500 / 501 (card 100) that
// strikes up to 4 / 6 times behind its flash (810); the claws 505 / 506 (card 104) thrown low or
// high, on to their held sequence 1 while the button is held through frame 7; the dash 510 / 511
// (card 108) forward or back over its ground glow (820), which repeats itself from level 2 on a new
// 236 while the spirit lasts.
//
// Fields: actionCounters[0] the lunge's re-arm count; actionFlags[0] the held button.
#include <algorithm>

#include "fighter/action_start_steps.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

// 500, 501
void UpdateLunge(Clovan& f) {
    const bool strong = f.action == 501;
    // 1.
    if (f.sequenceIndex == 0 && f.frameIndex >= 8) {
        f.vx -= 0.75f;
        f.vx = std::max(f.vx, f.frameIndex <= 11 ? 1.0f : 0.0f);
        if (f.hitResult != 0) {
            ++f.actionCounters[0];
            if (f.hitCounter > 0 && f.actionCounters[0] >= 5) {
                f.actionCounters[0] = 0;
                f.hitResult = 0;
            }
        }
    }
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 3. From level 1 the lunge skips its frame 7.
    if (f.FrameBegins(0, 7) && f.SkillLevel(kLungeCard) >= 1)
        f.NextFrame();
    // 4.
    if (f.FrameBegins(9))
        f.SpawnObject(kCloseStrike, f.AheadX(130.0f), f.y + 125.0f, f.direction, kLayerFront, nullptr, 0);
    // 5.
    if (f.FrameBegins(8)) {
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 120);
        f.vx = strong ? 15.0f : 10.0f;
        f.PlayCharacterSE(10);
    }
    // 6. From level 3 its frame 13 is cut short.
    if (f.frameIndex == 13 && f.SkillLevel(kLungeCard) >= 3 && f.frameTimer == (strong ? 10 : 5))
        f.NextFrame();
}

// The claws with the spend and their spark ring.
void ThrowClaws(Clovan& f, float sequence) {
    const bool high = f.action == 506;
    f.SpawnObject(kClaws, f.AheadX(150.0f), f.y + (high ? 195.0f : 120.0f), f.direction, kLayerFront, 0.0f, 0.0f,
                  sequence);
    f.PaySkill();
    f.SpawnSparkRing(55.0f, 0.0f, 20.0f);
    f.PlayCharacterSE(19);
}

// 505, 506
void UpdateClawThrow(Clovan& f) {
    const bool high = f.action == 506;
    // 1.
    f.AttackButtonHeld(high ? kButtonC : kButtonB);
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    // 3.
    if (f.FrameBegins(0, 7) && f.actionFlags[0] == 1) {
        f.NextSequence();
        f.SpawnEffect(kHoldEffect, f.AheadX(-41.0f), f.y + 192.0f, f.direction, 1);
        return;
    }
    // 4., 5.
    if (f.FrameBegins(0, 10))
        ThrowClaws(f, high ? 3.0f : 0.0f);
    if (f.FrameBegins(1, 4))
        ThrowClaws(f, high ? 4.0f : 1.0f);
}

// 510, 511
void UpdateGlowDash(Clovan& f) {
    const bool back = f.action == 511;
    // 1.
    if (f.sequenceIndex == 2) {
        f.vx = back ? std::min(0.0f, f.vx + 0.75f) : std::max(0.0f, f.vx - 0.75f);
        if (f.spirit >= 200 && f.SkillLevel(kDashCard) >= 2) {
            if ((f.specialCommands & k236C) != 0) {
                f.SetAction(511);
                return;
            }
            if ((f.specialCommands & k236B) != 0) {
                f.SetAction(510);
                return;
            }
        }
    }
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 3.
    if (f.SequenceBegins(1)) {
        const int8_t level = f.SkillLevel(kDashCard);
        f.AddCardGaugeScaled(20);
        f.ConsumeSpirit(200, level >= 4 ? int16_t{45} : level == 3 ? int16_t{60} : int16_t{120});
        f.vx = back ? -20.0f : 20.0f;
        f.PlayCharacterSE(24);
        f.SpawnObject(kGroundGlow, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        f.SpawnSparkRing(55.0f, 0.0f, 25.0f);
    }
    // 4. Both forms brake out of a forward slide.
    if (f.SequenceBegins(2)) {
        f.PlayCharacterSE(17);
        f.vx = 10.0f;
    }
}

}  // namespace

void Clovan::StartSkill236() {
    ClearMotion();
    dashMomentum = 0;
    actionCounters[0] = 0;
    switch (action) {
        case 500:
        case 501:
            StartAttack(*this, action == 500 ? int8_t{4} : int8_t{6});
            return;
        default:  // 505, 506, 510, 511: the claws and the dash have the objects hit
            hitCounter = 0;
            hitResult = 1;
            actionFlags[0] = 1;
            return;
    }
}

void Clovan::UpdateSkill236() {
    const int16_t running = action;
    CheckGroundLost();
    switch (running) {
        case 500:
        case 501:
            UpdateLunge(*this);
            return;
        case 505:
        case 506:
            UpdateClawThrow(*this);
            return;
        case 510:
        case 511:
            UpdateGlowDash(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
