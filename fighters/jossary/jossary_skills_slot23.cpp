// Jossary's skills of her third and fourth move slots and action 599: the ground wave 540, 541
// (820) and the twin wave 545, 546 (821), each with its charged form while the button stays held;
// the rising rush 550, 551 (822); the pulse 560, 561 (825); the held barrage 565, 566 (826); the
// spray 570, 571 from the ground and 572, 573 from the air (827); and the row of paired shots 599
// (807 and 801), which no input starts.
//
// Fields: actionFlags[0] the button still held; actionValues[0] the rush's speed or the spray's
// running index; actionCounters[0] the pulse's steps or the barrage's hits, actionCounters[1] the
// spray's shots, actionCounters[2] the last draw of 599.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/action_start_steps.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

using shared_objects::DiceF;

// ---- The waves 540, 541, 545, 546 ----

// The wave's k by the card's level: ground wave (card 102) plain / charged, twin wave (card 106).
float WaveKind(const Jossary& f, bool twin, bool charged) {
    // The twin wave's kind ignores the charge, which adds a second wave in Strike instead.
    if (twin) {
        const int8_t level = f.SkillLevel(6);
        return level >= 4 ? 3.0f : level == 3 ? 2.0f : 0.0f;
    }
    const int8_t level = f.SkillLevel(2);
    // Plain kinds are even and the charged one is the next odd number: level 2 gives 2 plain and 3
    // charged, level 4 gives 4 and 5.
    const float plain = level >= 4 ? 4.0f : level >= 1 ? 2.0f : 0.0f;
    return charged ? plain + 1.0f : plain;
}

// The blow itself, shared by plain and charged forms: it pays, turns her body off and sends out
// the wave. Nothing is paid before it, so an interrupted windup is free.
void Strike(Jossary& f, bool twin, bool charged) {
    f.PlayCharacterSE(twin ? 16 : 15);
    f.ShakeCamera(charged ? 7.0f : 5.0f);
    const float atX = f.AheadX(72.0f);
    f.SpawnEffect(kQuake, atX, f.y, f.direction, -1);
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(200, 120);
    f.hitResult = 1;
    const float kind = WaveKind(f, twin, charged);
    if (!twin) {
        f.SpawnObject(820, atX, f.y, f.direction, kBehind, 0.0f, 0.0f, kind);
        return;
    }
    // Only the twin wave travels at a speed given here; the ground wave is spawned with 0.
    const float speed = f.action == 545 ? 10.0f : 22.5f;
    f.SpawnObject(821, atX, f.y, f.direction, 1, 0.0f, speed, kind);
    // The charged twin wave sends its second half the other way from the same point, 72 ahead of
    // her.
    if (charged)
        f.SpawnObject(821, atX, f.y, static_cast<int8_t>(-f.direction), 1, 0.0f, speed, kind);
}

// The button flag starts at 1 and is only ever cleared here, so the charge needs an unbroken hold
// up to frame 3; pressing again does not restore it.
void UpdateWave(Jossary& f) {
    const bool twin = f.action == 545 || f.action == 546;
    const bool usesC = f.action == 541 || f.action == 546;
    f.CheckGroundLost();
    // 1.
    if (f.buttons[usesC ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    // The plain form ends when its animation runs on into sequence 1. The charge also enters
    // sequence 1, but by NextSequence and a return below, so it does not pass this test as it
    // enters.
    if (f.StepAnimation() || f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    // 2.
    if (f.FrameBegins(0, 3) && f.actionFlags[0] != 0) {
        // Leaving sequence 0 at frame 3 means the plain blow at frame 4 is not reached, so a use
        // strikes and pays once.
        f.SpawnEffect(kChargeFlash, f.AheadX(-9.0f), f.y + 73.0f, f.direction, 1);
        f.NextSequence();
        return;
    }
    // 3, 4.
    if (f.FrameBegins(0, 4))
        Strike(f, twin, false);
    if (f.FrameBegins(1, 2))
        Strike(f, twin, true);
}

// ---- The rising rush 550, 551 ----

void UpdateRush(Jossary& f) {
    // Sequence 0 is the windup, 1 the launch, 2 the braked rush, 3 to 5 the way down, and 6 the
    // landing, which can interrupt any of 1 to 5.
    constexpr int16_t kLanding = 6;
    constexpr float kAngle = -25.0f;
    const int16_t sequence = f.sequenceIndex;
    // 1.
    if (sequence == 0 || sequence == kLanding) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(kLanding);
            return;
        }
    }
    // 2.
    if (sequence == 2) {
        // From 25, 550 loses 1.25 per update and meets the floor of 3 at the 18th; 551 loses 0.75
        // and still has 10 after 20. The velocity is rebuilt from this value each time, so gravity
        // cannot bend the rush.
        f.actionValues[0] = std::max(3.0f, f.actionValues[0] - (f.action == 550 ? 1.25f : 0.75f));
        f.SetVelocityByAngle(kAngle, f.actionValues[0]);
        if (f.sequenceElapsed >= 20) {
            // Gravity is given only now, so the rush keeps a straight line and turns into an arc
            // once it ends.
            f.ay = 0.5f;
            f.NextSequence();
            return;
        }
    }
    // 3.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 4.
    const int8_t level = f.SkillLevel(10);
    // Card 110's level shortens sequence 4: level 4 skips it as it begins, level 3 leaves it at
    // frame 2, and lower levels play it out.
    if ((level >= 4 && f.SequenceBegins(4)) || (level >= 3 && f.FrameBegins(4, 2))) {
        f.NextSequence();
        return;
    }
    // 5.
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(20);
        // The launch flies at the full starting speed; the loss per update begins with sequence 2.
        f.SetVelocityByAngle(kAngle, f.actionValues[0]);
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 120);
        f.SpawnEffect(kCardBurst, f.x, f.y, f.direction, -1);
    }
    // 6.
    if (f.SequenceBegins(2)) {
        f.SpawnObject(822, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(822, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 1.0f);
    }
}

// ---- The pulse 560, 561 ----

void UpdatePulse(Jossary& f) {
    // The pulse is driven by its own step counter, started by a frame of the animation but then
    // running independently of it.
    const bool longPulse = f.action == 561;
    const int8_t level = f.SkillLevel(3);
    f.CheckGroundLost();
    // 1. Every 7th step a shape at her hand: 560 three, 561 five.
    int16_t& step = f.actionCounters[0];
    // Zero means not started. The trigger below sets 1 after this block, so the first shape
    // appears in the following update.
    if (step != 0) {
        // Shapes come on steps 1, 8 and 15 for 560, and on 22 and 29 as well for 561. The counter
        // runs on past the last one without effect.
        if (step % 7 == 1 && (longPulse ? step < 30 : step <= 15)) {
            // 560 goes through kinds 0, 1 and 2 at levels 0, 2 and 4; 561 starts at kind 1 and
            // reaches 2 at level 2.
            const float kind = longPulse ? (level >= 2 ? 2.0f : 1.0f) : (level >= 4 ? 2.0f : level >= 2 ? 1.0f : 0.0f);
            f.PlayCharacterSE(17);
            f.SpawnObject(825, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.0f, kind);
        }
        ++step;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    // 2.
    if (f.sequenceIndex == 0 && level >= 1 && f.frameIndex == 0 && f.frameTimer >= 2)
        f.NextFrame();
    // 3.
    if (f.FrameBegins(0, longPulse ? 15 : 8)) {
        f.PaySkill();
        // step refers to actionCounters[0], so this starts the counter for later updates.
        step = 1;
        f.hitResult = 1;
    }
    // 4. 560's frame 15 is cut short by the card's level (level 0: 15 frames, going on from 10 and 5).
    if (!longPulse && f.sequenceIndex == 0 && f.frameIndex == 15) {
        const int16_t limit = level >= 3 ? 5 : level >= 1 ? 10 : 15;
        if (f.frameTimer >= limit)
            f.NextFrame();
    }
}

// ---- The held barrage 565, 566 ----

void UpdateBarrage(Jossary& f) {
    // Sequence 1 is the hold with its shapes out, and sequence 2 fires the closing shot, which is
    // also where the skill is paid for.
    const bool usesC = f.action == 566;
    f.CheckGroundLost();
    // 1.
    if (f.buttons[usesC ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    // 2.
    if (f.sequenceIndex == 1) {
        // The hold has a floor and a ceiling: 565 released at 10 still lasts until 20, and held on
        // it ends at 90. An early release is remembered, because the flag is not set again.
        const int32_t shortest = usesC ? 60 : 20;
        const int32_t longest = usesC ? 180 : 90;
        if (f.sequenceElapsed % 40 == 0)
            f.PlayCharacterSE(18);
        // The hold's end lets the frame go on into the animation step.
        if (f.sequenceElapsed >= shortest && (f.actionFlags[0] == 0 || f.sequenceElapsed >= longest))
            f.NextSequence();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    // 3.
    if (f.SequenceBegins(1)) {
        // Three shapes for the hold, told apart by their last argument: one at each of the frame's
        // two points and one at a fixed place, 110 ahead and 100 up.
        f.SpawnObject(826, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(826, f.AheadX(static_cast<float>(f.FramePointX(kFrameSecondPoint))),
                      f.y - static_cast<float>(f.FramePointY(kFrameSecondPoint)), f.direction, 1, 0.0f, 0.0f, 1.0f);
        f.SpawnObject(826, f.AheadX(110.0f), f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 6.0f);
    }
    // 4.
    if (f.FrameBegins(2, 2)) {
        f.AddCardGaugeScaled(50);
        f.hitResult = 1;
        f.PlayCharacterSE(19);
        // Must come before the spawn, which reads aimAngle; the aim is limited to 20 degrees
        // either way.
        f.AimAtOpponent(20.0f, -20.0f);
        f.ConsumeSpirit(200, 120);
        const float speed = f.SkillLevel(7) >= 3 ? 25.0f : 17.5f;
        // The closing shot also carries the count in actionCounters[0], which this function reads
        // but does not change.
        f.SpawnObject(826, f.EffectPointX(), f.EffectPointY(), f.direction, 1, f.aimAngle, speed, 3.0f,
                      static_cast<float>(f.actionCounters[0]));
    }
}

// ---- The spray 570..573 ----

int16_t SprayLimit(const Jossary& f) {
    const bool wide = f.action == 571 || f.action == 573;
    const int8_t level = f.SkillLevel(11);
    // Levels 2 and 3 give 14 and 16, between 12 at level 1 and below and 18 from level 4. The C
    // forms add 6, so level 3 on 571 or 573 gives 22.
    const int16_t base = level <= 1 ? 12 : level >= 4 ? 18 : static_cast<int16_t>(10 + 2 * level);
    return wide ? static_cast<int16_t>(base + 6) : base;
}

// Sequence 1 throws at most one shot per update. The ground forms spray upward; the air forms
// spray downward while she hangs almost still.
void UpdateSpray(Jossary& f) {
    constexpr int16_t kLanding = 3;
    const bool air = f.action >= 572;
    if (!air) {
        f.CheckGroundLost();
    } else if (f.sequenceIndex != kLanding) {
        // Landed, the frame goes on in the landing sequence.
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(kLanding);
        }
    } else {
        f.CheckGroundLost();
    }
    // The sequence is read afresh here, so an air spray that has just landed throws nothing more.
    if (f.sequenceIndex == 1) {
        int16_t& shots = f.actionCounters[1];
        // The count starts at 0 and is tested before it rises, so a limit of 12 lets 13 shots
        // through if the sequence lasts that long.
        if (shots <= SprayLimit(f)) {
            const float r1 = DiceF(air ? 100 : 60);
            const float r2 = DiceF(50);
            // Negative angles point up: a draw of 30 gives -90 on the ground, straight up, and 70
            // in the air, steeply down.
            const float a = air ? r1 + 40.0f : -r1 - 60.0f;
            const float s = r2 * 0.1f + 10.0f;
            const float dir = static_cast<float>(f.direction);
            // Each shot starts already thrown outward in its own direction, by 8 times its speed
            // across but only 4 times in height. At angle -90 and speed 12 that is 0 across and 48
            // above the effect point.
            const float atX = f.x + dir * (CosDeg(-a) * s * 8.0f + static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
            const float atY = f.EffectPointY() + SinDeg(-a) * s * 4.0f;
            f.SpawnObject(827, atX, atY, f.direction, 1, a, s, f.actionValues[0]);
            ++shots;
        }
        // The running index goes 0 to 6 and round again, and moves on even when the limit has
        // stopped the shots.
        f.actionValues[0] += 1.0f;
        if (f.actionValues[0] >= 7.0f)
            f.actionValues[0] -= 7.0f;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    // Sequence 3 reached by animation rather than by the floor: she is still in the air, so the
    // fall takes over.
    if (air && f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    // Until this frame ay is 0 from the start values, which is what keeps her hanging while she
    // sprays.
    if (air && f.FrameBegins(2, 5))
        f.ay = 0.5f;
    // Payment and the opening shape come as the spray begins; the shots follow from the next
    // update, since their block stands above the animation step.
    if (f.SequenceBegins(1)) {
        f.AddCardGaugeScaled(50);
        f.hitResult = 1;
        f.ConsumeSpirit(200, 120);
        f.PlayCharacterSE(2);
        f.SpawnObject(827, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 14.0f);
    }
}

}  // namespace

// Besides its two slots this takes ids that have no skill index, such as 599, for which the caller
// leaves skillIndex alone.
bool Jossary::StartSkillSlot23Values() {
    switch (action) {
        case 540:
        case 541:
        case 545:
        case 546:
            hitResult = 0;
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        case 550:
        case 551:
            // The rush's speed, which the update wears down; it has to be set anew for each use.
            actionValues[0] = 25.0f;
            hitResult = 0;
            ClearMotion();
            hitCounter = 1;
            return true;
        case 560:
        case 561:
        case 565:
        case 566:
            // This counter must be 0 at the start: a leftover value would make the pulse throw
            // shapes before its trigger frame.
            actionCounters[0] = 0;
            hitResult = 0;
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        case 570:
        case 571:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = 0;
            actionValues[0] = 0.0f;
            actionCounters[1] = 0;
            actionFlags[0] = 1;
            return true;
        case 567:
        case 568:
            // Start values only: nothing of hers starts them, and they play as the framework's.
            hitResult = 0;
            ClearActionCounters(*this, 0b1011);
            vx *= 0.2f;
            vy *= 0.2f;
            ay = 0.0f;
            return true;
        case 572:
        case 573:
            actionValues[0] = 0.0f;
            hitResult = 0;
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            // No gravity and a fifth of her speed: she drifts through the spray instead of falling
            // out of it.
            ay = 0.0f;
            actionFlags[0] = 1;
            vx *= 0.2f;
            vy *= 0.2f;
            return true;
        case 599:
            hitResult = 1;
            ClearMotion();
            ClearActionCounters(*this, 0b11011);
            return true;
        default:
            return false;
    }
}

void Jossary::UpdateSkillSlot23() {
    switch (action) {
        case 540:
        case 541:
        case 545:
        case 546:
            UpdateWave(*this);
            return;
        case 550:
        case 551:
            UpdateRush(*this);
            return;
        case 560:
        case 561:
            UpdatePulse(*this);
            return;
        case 565:
        case 566:
            UpdateBarrage(*this);
            return;
        case 570:
        case 571:
        case 572:
        case 573:
            UpdateSpray(*this);
            return;
        // 599 has index -1, and in C++ -1 % 4 is -1, which matches neither of the first two slots
        // and so leads here.
        case 599:
            UpdatePairedRow();
            return;
        default:
            UpdateFallback();
            return;
    }
}
