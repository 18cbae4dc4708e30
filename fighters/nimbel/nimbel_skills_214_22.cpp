// Nimbel's 214 skills and 22 skills. The 214 family sends strikers out: four diving strikers 820
// tossed up behind him (540..543), charging strikers 821 scattered round him one every 7 frames
// (545..548) or a fan of throwing strikers 822 rising behind him (550, 551). The 22 family works on
// the strikers he already has: 560 sends the placed ones after the opponent (they answer the move
// themselves), 568 gathers one more orbiting striker 830, 565 and 567 launch the newest orbiting
// striker and 566 and 569 turn every orbiting and placed striker into a beam (all through the
// release signal), and 570 fires the chaining striker 827 through the placed strikers. Each pays
// once: 200 spirit (regeneration held 120 frames, 45 for 568) and 50 of the card gauge.
//
// Fields: actionCounters[0] the scatter shots so far, actionCounters[1] the side of the last one
// (1 in front, -1 behind).
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_ids.h"

namespace {

constexpr int16_t kGatheringRegenerationDelay = 45;
constexpr int32_t kSkillCardGain = 50;

// The four diving strikers of one cast: start speeds and the wait before each one's spin.
struct DivingThrow {
    float vx;
    float vy;
    float wait;
};
constexpr DivingThrow kDivingB[4] = {{4.0f, 15.0f, 10.0f}, {-4.0f, 15.0f, 5.0f}, {8.0f, 14.0f, 15.0f},
                                     {-8.0f, 14.0f, 0.0f}};
constexpr DivingThrow kDivingC[4] = {{5.0f, 17.0f, 0.0f}, {10.0f, 17.0f, 5.0f}, {5.0f, 12.0f, 10.0f},
                                     {10.0f, 12.0f, 15.0f}};

// The fan of throwing strikers by the level of card 110: how many, and the angle between them.
struct Fan {
    int count;
    float step;
};
constexpr Fan kFans[5] = {{6, 15.0f}, {6, 15.0f}, {8, 10.0f}, {10, 9.0f}, {12, 8.0f}};
constexpr float kFanStart = -175.0f;

// Scatter shots of the second variant in the air: at most this many more after the first.
constexpr int16_t kAirScatterB = 6;
constexpr int16_t kAirScatterC = 10;

int32_t Level(const Nimbel& f, int card) {
    return f.skillLevels[card];
}

// The sequence has been running `ticks` frames (tested before the step).
bool HeldFor(const Nimbel& f, int16_t sequence, int32_t ticks) {
    return f.sequenceIndex == sequence && f.sequenceElapsed >= ticks;
}

// ---- 214 ----

// Frame 3 of sequence 0: the four diving strikers from the point 120 above him, behind him.
void TossDivingStrikers(Nimbel& f, bool c) {
    f.PlayCharacterSE(3);
    f.PaySkill(kSkillCardGain);
    f.hitResult = 1;
    for (const DivingThrow& t : c ? kDivingC : kDivingB)
        f.SpawnObject(kDivingStriker, f.x, f.y + 120.0f, f.direction, kBehind, t.vx, t.vy, 0.0f, t.wait);
}

// 540, 541.
void UpdateDivingGround(Nimbel& f) {
    f.CheckGroundLost();
    if (HeldFor(f, 2, 20)) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        TossDivingStrikers(f, f.action == 541);
    if (f.SequenceBegins(4))
        f.SetAction(kActionStand);
}

// 542, 543: the same in the air, falling in 3 and 7, landing into 8.
void UpdateDivingAir(Nimbel& f) {
    constexpr int16_t kLanding = 8;
    if (f.sequenceIndex == kLanding)
        f.CheckGroundLost();
    if (HeldFor(f, 2, 20)) {
        f.ay = 0.5f;
        f.NextSequence();
        return;
    }
    if (f.sequenceIndex == 3 || f.sequenceIndex == 7) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(kLanding);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        TossDivingStrikers(f, f.action == 543);
    if (f.SequenceBegins(4) || f.SequenceBegins(kLanding))
        f.SetAction(kActionFall);
}

// One charging striker at a random point round him, in front of or behind him (three draws in
// this order: the x offset, the height, the side).
void ScatterChargingStriker(Nimbel& f) {
    const float rx = static_cast<float>(static_cast<int32_t>(RandomU32() % 110u) - 60);
    const float ry = static_cast<float>(static_cast<int32_t>(RandomU32() % 170u) + 10);
    const int32_t side = static_cast<int32_t>(RandomInt(100));
    f.actionCounters[1] = side <= 50 ? 1 : -1;
    f.SpawnObject(kChargingStriker, f.AheadX(rx), f.y + ry, f.direction, f.actionCounters[1] > 0 ? kFront : kBehind,
                  rx, ry, 0.0f);
    ++f.actionCounters[0];
}

bool ScatterTick(const Nimbel& f, int32_t most) {
    return f.sequenceElapsed % 7 == 0 && f.actionCounters[0] <= most;
}

// 545: up to five strikers in sequences 1 and 2; sequence 2 is shorter at higher levels of card
// 106.
void UpdateChargingB(Nimbel& f) {
    const int32_t level = Level(f, kCard214Second);
    f.CheckGroundLost();
    if ((f.sequenceIndex == 1 || f.sequenceIndex == 2) && ScatterTick(f, 4))
        ScatterChargingStriker(f);
    if (HeldFor(f, 2, 43 - 3 * level)) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.PaySkill(kSkillCardGain);
    if (f.SequenceBegins(4))
        f.SetAction(kActionStand);
}

// 546: walking forward while up to L + 5 strikers scatter, for 50 + 4L frames.
void UpdateChargingC(Nimbel& f) {
    const int32_t level = Level(f, kCard214Second);
    f.CheckGroundLost();
    if (f.sequenceIndex == 1) {
        if (ScatterTick(f, level + 4))
            ScatterChargingStriker(f);
        if (f.sequenceElapsed >= 50 + 4 * level) {
            f.NextSequence();
            f.vx = 0.0f;
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = 5.0f;
        f.PaySkill(kSkillCardGain);
    }
}

// 547, 548: drifting down slowly while the strikers scatter, falling in 3, landing into 4.
void UpdateChargingAir(Nimbel& f) {
    constexpr int16_t kLanding = 4;
    const bool c = f.action == 548;
    const int16_t s = f.sequenceIndex;
    if (s == kLanding)
        f.CheckGroundLost();
    if ((s == 1 || s == 2) && ScatterTick(f, c ? kAirScatterC : kAirScatterB))
        ScatterChargingStriker(f);
    if (HeldFor(f, 2, c ? 50 : 20)) {
        f.NextSequence();
        return;
    }
    if (s <= 2)
        f.vy -= 0.1f;
    if (s == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.PaySkill(kSkillCardGain);
    if (f.SequenceBegins(kLanding))
        f.SetAction(kActionFall);
}

// 550, 551: the fan from behind him at frame 3 (two draws per striker: its speed, then its delay).
void UpdateThrowingFan(Nimbel& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, 3))
        return;
    f.PlayCharacterSE(3);
    f.PaySkill(kSkillCardGain);
    f.hitResult = 1;
    const int32_t level = Level(f, kCard214Third);
    const Fan& fan = kFans[level < 0 ? 0 : level > 4 ? 4 : level];
    const float extraSpeed = f.action == 551 ? 6.0f : 0.0f;
    for (int i = 0; i < fan.count; ++i) {
        const float speed = 12.0f + static_cast<float>(static_cast<int32_t>(RandomInt(12)));
        const float delay = static_cast<float>(static_cast<int32_t>(RandomInt(8)));
        f.SpawnObject(kThrowingStriker, f.x, f.y + 120.0f, f.direction, kBehind,
                      static_cast<float>(i) * fan.step + kFanStart, speed, 0.0f, delay, extraSpeed);
    }
}

// ---- 22 ----

// 560: the placed strikers answer sequence 1 themselves.
void UpdateSending(Nimbel& f) {
    f.CheckGroundLost();
    // Before the step: the frame after sequence 1 began.
    if (f.SequenceBegins(1))
        f.hitResult = 1;
    if (HeldFor(f, 1, 10) || HeldFor(f, 2, 10)) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(3);
        f.PaySkill(kSkillCardGain);
    }
}

// 565 (launch), 566 (full stock): the signal was raised at the start; 566 drops it on its second
// frame.
void UpdateReleaseGround(Nimbel& f) {
    const bool fullStock = f.action == 566;
    f.CheckGroundLost();
    if (fullStock && f.sequenceIndex == 0 && f.sequenceElapsed == 1)
        f.releaseSignal = 0;
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 12)
        f.NextSequence();
    if (f.sequenceIndex == 2 && f.sequenceElapsed > (fullStock ? 33 : 18))
        f.NextSequence();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(3);
        f.hitResult = 1;
        f.PaySkill(kSkillCardGain);
    }
}

// 567 (launch), 569 (full stock) in the air: the signal for one frame at frame 2, landing into 4.
void UpdateReleaseAir(Nimbel& f) {
    constexpr int16_t kLanding = 4;
    const bool fullStock = f.action == 569;
    if (f.sequenceIndex != kLanding) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kLanding);
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (fullStock && f.sequenceIndex == 0 && f.sequenceElapsed == 1)
        f.releaseSignal = 0;
    if (f.sequenceIndex == 1 && f.sequenceElapsed > (fullStock ? 24 : 20))
        f.NextSequence();
    if (f.sequenceIndex == 2 && f.sequenceElapsed > (fullStock ? 21 : 10))
        f.NextSequence();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 2))
        f.releaseSignal = 1;
    if (f.FrameBegins(0, 3))
        f.releaseSignal = 0;
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(3);
        f.hitResult = 1;
        f.PaySkill(kSkillCardGain);
    }
    if (f.FrameBegins(3, 2))
        f.ay = 0.5f;
}

// 568: one more orbiting striker at frame 8, its slot the raised count.
void UpdateGathering(Nimbel& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(8)) {
        f.PlayCharacterSE(3);
        f.PaySkill(kSkillCardGain, kGatheringRegenerationDelay);
        f.hitResult = 1;
        f.AddOrbiting();
        f.SpawnObject(kOrbitingStriker, f.x, f.y + 120.0f, f.direction, kBehind, 0.0f, 0.0f,
                      static_cast<float>(f.orbitCount));
    }
    if (f.SequenceBegins(4))
        f.SetAction(kActionStand);
}

// 570: the chaining striker aimed at the newest placed striker (straight ahead without one), and a
// burst at its start.
void UpdateChaining(Nimbel& f) {
    f.CheckGroundLost();
    if (HeldFor(f, 2, 18)) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(13);
        f.PaySkill(kSkillCardGain);
        f.hitResult = 1;
        const float d = static_cast<float>(f.direction);
        const float startX = f.AheadX(13.0f);
        const float startY = f.y + 115.0f;
        float angle = 0.0f;
        const int16_t newest = f.NewestPlacedEntry();
        // The differences are taken term by term from his position, as the aim was tuned: folding
        // the offsets into the start point first rounds differently.
        if (newest >= 0)
            angle = -Atan2Deg(f.placedY[newest] - f.y - 115.0f, (f.placedX[newest] - f.x - 13.0f * d) * d);
        const float look = Level(f, kCard22Third) >= 4 ? 3.0f : 0.0f;
        f.SpawnObject(kChainingStriker, startX, startY, f.direction, kBehind, angle, 30.0f, look);
        f.SpawnObject(kChainingStriker, startX, startY, f.direction, kBehind, 0.0f, 0.0f, 2.0f);
    }
    if (f.SequenceBegins(4))
        f.SetAction(kActionStand);
}

}  // namespace

bool Nimbel::StartSkill214And22() {
    switch (action) {
        case 540:
        case 541:
            hitResult = 1;
            ClearMotion();
            return true;
        case 542:
        case 543:
            ay = 0.0f;
            vx *= 0.2f;
            vy *= 0.2f;
            hitResult = 1;
            return true;
        case 545:
        case 546:
        case 568:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            return true;
        case 547:
        case 548:
            hitResult = 0;
            vx *= 0.25f;
            vy *= 0.25f;
            ay = 0.5f;
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            return true;
        case 550:
        case 551:
        case 560:
        case 570:
            hitResult = 0;
            ClearMotion();
            return true;
        case 565:
        case 566:
            hitResult = 0;
            ClearMotion();
            releaseSignal = 1;
            return true;
        case 567:
        case 569:
            hitResult = 0;
            vx *= 0.1f;
            vy *= 0.1f;
            ay = 0.0f;
            releaseSignal = 0;
            return true;
        default:
            return false;
    }
}

void Nimbel::UpdateSkill214And22() {
    switch (action) {
        case 540:
        case 541:
            UpdateDivingGround(*this);
            return;
        case 542:
        case 543:
            UpdateDivingAir(*this);
            return;
        case 545:
            UpdateChargingB(*this);
            return;
        case 546:
            UpdateChargingC(*this);
            return;
        case 547:
        case 548:
            UpdateChargingAir(*this);
            return;
        case 550:
        case 551:
            UpdateThrowingFan(*this);
            return;
        case 560:
            UpdateSending(*this);
            return;
        case 565:
        case 566:
            UpdateReleaseGround(*this);
            return;
        case 567:
        case 569:
            UpdateReleaseAir(*this);
            return;
        case 568:
            UpdateGathering(*this);
            return;
        case 570:
            UpdateChaining(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
