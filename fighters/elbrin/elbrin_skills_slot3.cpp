// Elbrin's skills of the fourth move slot: the orbit ring 560 (B) / 561 (C) and in the air 562 /
// 563 (card 103: eight shards 825 round him and one in the middle), the rising scatter 565 / 566
// (card 107: pillars 826 raised one by one while the button is held) and in the air 567 / 568, the
// armoured leap 570 / 571 and in the air 572 / 573 (card 111: a leap inside a shell 827, from level
// 3 its armoured form, landing with a shock wave); and 599, the framework's row of paired balls 807
// and bullets 801 walking out from him (nothing of his starts it).
//
// Fields: actionCounters[0] the pillars raised (565, 566), the leap's re-arm count (570..573) or
// the pairs thrown (599); actionFlags[0] the held button.
#include <cmath>

#include "engine/util/math.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

constexpr int16_t kRingShard = 825;
constexpr int16_t kPillar = 826;
constexpr int16_t kLeapShell = 827;
constexpr int8_t kCardRing = 3;
constexpr int8_t kCardScatter = 7;
constexpr int8_t kCardLeap = 11;

// At frame 3 of sequence 0: the ring of eight and its centre.
void CastRing(Elbrin& f) {
    f.PaySkill();
    f.PlayCharacterSE(17);
    f.hitResult = 1;
    const bool cForm = f.action == 561 || f.action == 563;
    const float speed = cForm ? 25.0f : 18.0f;
    float angle = 0.0f;
    for (int i = 0; i < 8; ++i) {
        angle = 45.0f * static_cast<float>(i) + 22.5f;
        const float atX = f.x + static_cast<float>(f.direction) * CosDeg(-angle) * 75.0f;
        const float atY = f.y + 100.0f + SinDeg(-angle) * 75.0f;
        f.SpawnObject(kRingShard, atX, atY, f.direction, 1, angle, speed, 0.0f);
    }
    f.SpawnObject(kRingShard, f.x, f.y + 100.0f, f.direction, 1, angle, speed, 3.0f);
}

// 560..563
void UpdateOrbitRing(Elbrin& f) {
    const bool air = f.action >= 562;
    const bool cForm = f.action == 561 || f.action == 563;
    const int32_t hover = cForm ? 48 : 40;
    constexpr int16_t kLanding = 3;
    if (!air) {
        f.CheckGroundLost();
        if (f.sequenceIndex == 1 && f.sequenceElapsed >= hover) {
            f.NextSequence();
        }
        if (f.StepAnimationInto(kActionStand))
            return;
        // The card's level shortens the wind-up's frames 0..2; the ring still comes out on the
        // first tick of frame 3, however it was reached.
        const int8_t level = f.SkillLevel(kCardRing);
        if (f.sequenceIndex == 0 && f.frameIndex <= 2 && level >= 2) {
            const int16_t cut = level >= 4 ? 2 : 1;
            if (f.frameTimer >= f.frameDuration - cut)
                f.NextFrame();
        }
    } else {
        if (f.sequenceIndex == kLanding) {
            f.CheckGroundLost();
        } else {
            f.vy -= f.ay;
            if (f.sequenceIndex != 1 && f.HasLanded()) {
                f.y = f.GetFloorHeight();
                f.ClearMotion();
                f.SetSequence(kLanding);
            }
        }
        if (f.sequenceIndex == 1 && f.sequenceElapsed >= hover) {
            f.NextSequence();
            f.ay = 0.5f;
        }
        if (f.StepAnimationInto(kActionStand))
            return;
        if (f.SequenceBegins(kLanding)) {
            f.SetAction(kActionFall);
            return;
        }
    }
    if (f.FrameBegins(0, 3))
        CastRing(f);
}

// 565, 566: pillars raised one by one through the hold of sequence 1.
void UpdateRisingScatter(Elbrin& f) {
    f.CheckGroundLost();
    const bool cForm = f.action == 566;
    const bool held = f.AttackButtonHeld(cForm ? kButtonC : kButtonB);
    const int32_t t = f.sequenceElapsed;
    if (f.sequenceIndex == 1) {
        if ((t >= 15 && !held) || t >= 60) {
            f.NextSequence();
            return;
        }
        const int8_t level = f.SkillLevel(kCardScatter);
        const int32_t limit = cForm ? 2 * level + 7 : level + 5;
        if (t % (cForm ? 4 : 6) == 0 && f.actionCounters[0] < limit) {
            const auto n = static_cast<float>(f.actionCounters[0]);
            const auto ft = static_cast<float>(t);
            const float sway = SinDeg(47.0f * ft);
            const float d = cForm ? 60.0f * n + 10.0f * sway : 20.0f * n + 20.0f * sway;
            const float bob = SinDeg(23.0f * ft);
            const uint8_t layer = bob >= 0.0f ? uint8_t{255} : uint8_t{1};
            const float angle = -60.0f - 15.0f * SinDeg(17.0f * ft);
            f.SpawnObject(kPillar, f.AheadX(d), f.y + 15.0f * bob - 120.0f, f.direction, layer, angle, 20.0f, 6.0f);
            f.PlayCharacterSE(0);
            ++f.actionCounters[0];
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.SpawnObject(kPillar, f.x, f.y, f.direction, 255, 0.0f, 0.0f, 4.0f);
        f.hitResult = 1;
    }
    if (f.FrameBegins(2, 4))
        f.PlayCharacterSE(6);
}

// 567, 568
void UpdateAirScatter(Elbrin& f) {
    constexpr int16_t kLanding = 5;
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    f.vy -= f.ay;
    if (f.sequenceIndex < kLanding && f.HasLanded()) {
        f.SetSequence(kLanding);
        f.airActionCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
    }
    const bool cForm = f.action == 568;
    bool held = f.actionFlags[0] != 0;
    if (f.sequenceIndex <= 1)
        held = f.AttackButtonHeld(cForm ? kButtonC : kButtonB);
    // A frame's event is "tested after the step unless stated otherwise"; this move states it
    // otherwise: its list gives "Sequence 2 frame 2: SE 29; ..." as its first step and "Step" as
    // its second, so frame 2 is found here, before the animation step, on the tick after the step
    // that entered it.
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(29);
        f.hitResult = 1;
        f.PaySkill(60);
        const float sequence = f.SkillLevel(kCardScatter) > 3 ? 6.0f : 0.0f;
        f.SpawnObject(kPillar, f.AheadX(48.0f), f.y + 104.0f, f.direction, 1, 0.0f, 0.0f, sequence);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.SpawnObject(kPillar, f.AheadX(-48.0f), f.y + 104.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
    if (f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 10 && (!held || f.sequenceElapsed > 25)) {
        f.NextSequence();
        return;
    }
    if (f.sequenceIndex == 3 && f.sequenceElapsed > 40) {
        f.NextSequence();
        return;
    }
    if (f.FrameBegins(4, 5))
        f.ay = 0.6f;
}

// 570..573: the leap (sequence 1, or 3 armoured from level 3), the landing 2 with its shock wave.
void UpdateArmouredLeap(Elbrin& f) {
    constexpr int16_t kLanding = 2;
    const bool strong = f.SkillLevel(kCardLeap) >= 3;
    if (f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        // "While the attack has connected" reads the hit result as its field has it ("0 = not
        // connected yet"): any result counts, a catch's 3 as well, as in his other moves that
        // re-arm a body attack (the move starter's gate alone leaves 3 out).
        if (f.hitResult != 0 && ++f.actionCounters[0] > 9) {
            f.actionCounters[0] = 0;
            f.hitResult = 0;
            f.hitCounter = 1;
        }
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kLanding);
            f.SpawnObject(kLeapShell, f.x, f.y, f.direction, 1, 0.0f, 0.0f, strong ? 12.0f : 9.0f);
            f.hitResult = 0;
            f.hitCounter = 1;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        const bool cForm = f.action == 571 || f.action == 573;
        f.vx = cForm ? 12.5f : 17.5f;
        f.vy = cForm ? 25.0f : 10.0f;
        f.ay = cForm ? 1.0f : 0.75f;
        f.SpawnObject(kLeapShell, f.x, f.y, f.direction, 1, 0.0f, 0.0f, strong ? 10.0f : 7.0f);
        if (strong)
            f.SetSequence(3);
    }
    if ((f.sequenceIndex == 1 || f.sequenceIndex == 3) && f.sequenceElapsed % 10 == 0)
        f.PlayCharacterSE(105);
    if (f.FrameBegins(kLanding, 1)) {
        f.PlayCharacterSE(106);
        f.hitResult = 0;
        f.hitCounter = 1;
    }
}

}  // namespace

void Elbrin::StartSkillSlot3() {
    switch (action) {
        case 560:
        case 561:
            ClearMotion();
            actionFlags[0] = 1;
            return;
        case 562:
        case 563:
            ay = 0.0f;
            vx *= 0.1f;
            vy *= 0.1f;
            return;
        case 565:
        case 566:
            ClearMotion();
            actionCounters[0] = 0;
            actionFlags[0] = 1;
            return;
        case 567:
        case 568:
            actionCounters[0] = actionCounters[1] = actionCounters[3] = 0;
            actionFlags[0] = 1;
            ay = 0.0f;
            vx *= 0.2f;
            vy *= 0.2f;
            return;
        case kActionRowOfPairs:
            hitResult = 1;
            ClearMotion();
            actionCounters[0] = actionCounters[1] = actionCounters[3] = actionCounters[4] = 0;
            return;
        default:
            actionCounters[0] = 0;
            ClearMotion();
            hitCounter = 1;
            return;
    }
}

void Elbrin::UpdateSkillSlot3() {
    if (action >= 560 && action <= 563)
        UpdateOrbitRing(*this);
    else if (action == 565 || action == 566)
        UpdateRisingScatter(*this);
    else if (action == 567 || action == 568)
        UpdateAirScatter(*this);
    else if (action >= 570 && action <= 573)
        UpdateArmouredLeap(*this);
    else if (action == kActionRowOfPairs)
        UpdatePairedRow();
    else
        UpdateFallback();
}
