// Nimbel's 236 skills and 623 skills. The 236 family sends a hovering striker 810 (500, 501), a
// returning striker 811 (505..508) or a ring of circling strikers 812 (510..513); the 623 family
// throws burst strikers: a rising volley of 815 with a held version (520..523), a lobbed volley of
// 816 with a held version (525, 526) and the walking striker 817 (530, 531). B and C differ in what
// they launch and, for the held moves, in the button that holds them. Each pays at its launch:
// 200 spirit (regeneration held 120 frames) and the card gauge (30 for 500..508, 50 for the rest).
//
// Fields: actionFlags[0] the move's button still held; actionCounters[1] the shots of the 623
// volley.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_action_steps.h"
#include "fighters/nimbel/nimbel_ids.h"

using shared_objects::DiceF;

namespace {

constexpr int16_t kSkillCost = 200;
constexpr int16_t kSkillRegenerationDelay = 120;

// The C form of each pair of B and C moves.
bool IsC(const Nimbel& f) {
    constexpr int16_t kCForms[] = {501, 506, 508, 511, 513, 521, 523, 526, 531};
    for (const int16_t c : kCForms)
        if (f.action == c)
            return true;
    return false;
}

void LaunchStriker(Nimbel& f, int16_t object, float ahead, float up, float p0, float p1, float p2) {
    f.SpawnObject(object, f.AheadX(ahead), f.y + up, f.direction, kFront, p0, p1, p2);
}

// ---- 236 ----

// 500, 501, 505, 506: on the floor, the striker at its frame.
void UpdateGroundShot(Nimbel& f) {
    const bool returning = f.action >= 505;
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, returning ? 7 : 3))
        return;
    f.hitResult = 1;
    if (returning) {
        LaunchStriker(f, kReturningStriker, 8.0f, 100.0f, IsC(f) ? -45.0f : 0.0f, 25.0f, 0.0f);
        f.PlayCharacterSE(10);
    } else {
        LaunchStriker(f, kHoveringStriker, 8.0f, 100.0f, IsC(f) ? -5.0f : 20.0f, 30.0f, 0.0f);
        f.PlayCharacterSE(3);
    }
    f.PaySkill(30);
}

// 507, 508: a hop back, the returning striker, down into sequence 3.
void UpdateAirReturning(Nimbel& f) {
    constexpr int16_t kLanding = 3;
    if (f.sequenceIndex == kLanding) {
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
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 5)) {
        f.vx = -5.0f;
        f.vy = 5.0f;
        f.ay = 0.5f;
    }
    if (f.FrameBegins(0, 6)) {
        f.hitResult = 1;
        LaunchStriker(f, kReturningStriker, 17.0f, 104.0f, IsC(f) ? 45.0f : 0.0f, 25.0f, 0.0f);
        f.PlayCharacterSE(10);
        f.PaySkill(30);
    }
    if (f.SequenceBegins(kLanding))
        f.SetAction(kActionFall);
}

// The ring of circling strikers round the point 120 above him: 4, 5 from level 2 of card 108, 6
// at level 4; those on the far half of the ring are drawn behind him.
void ThrowRing(Nimbel& f) {
    const int32_t level = f.skillLevels[kCard236Third];
    const int count = level >= 4 ? 6 : level >= 2 ? 5 : 4;
    const float button = IsC(f) ? 1.0f : 0.0f;
    for (int i = 0; i < count; ++i) {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const uint8_t layer = SinDeg(-a) > 0.0f ? kBehind : kFront;
        f.SpawnObject(kCirclingStriker, f.x, f.y + 120.0f, f.direction, layer, a, 0.0f, 0.0f, button);
    }
    f.PlayCharacterSE(3);
    f.hitResult = 1;
    f.PaySkill(50);
}

void UpdateGroundRing(Nimbel& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        ThrowRing(f);
}

// 512, 513: drifting down, the ring as sequence 1 begins, falling from sequence 3 and landing
// only there, into sequence 4.
void UpdateAirRing(Nimbel& f) {
    constexpr int16_t kLanding = 4;
    if (f.sequenceIndex != kLanding) {
        f.vy -= f.ay;
        if (f.sequenceIndex == 3 && f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kLanding);
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        ThrowRing(f);
    if (f.SequenceBegins(3))
        f.ay = 0.5f;
    if (f.SequenceBegins(kLanding))
        f.SetAction(kActionFall);
}

// ---- 623 ----

// Burst strikers of the rising volley: by the level of card 101, the short volley throws 3, 4 or
// 5 and the held one a striker more, each at its own random angle.
void ThrowRisingVolley(Nimbel& f, bool held) {
    const int32_t level = f.skillLevels[kCard623];
    const int16_t base = held ? 4 : 3;
    if (level == 0)
        f.actionCounters[1] = base;
    else if (level >= 1 && level <= 2)
        f.actionCounters[1] = static_cast<int16_t>(base + 1);
    else if (level >= 3 && level <= 4)
        f.actionCounters[1] = static_cast<int16_t>(base + 2);
    f.hitResult = 1;
    f.AddCardGaugeScaled(50);
    const bool c = IsC(f);
    for (int i = 0; i < f.actionCounters[1]; ++i) {
        const float a = held ? (c ? DiceF(45) - 10.0f : 30.0f + DiceF(45))
                             : (c ? DiceF(45) - 30.0f : 20.0f + DiceF(45));
        LaunchStriker(f, kThrownBurst, 14.0f, 111.0f, a, 15.0f, 0.0f);
    }
    f.PlayCharacterSE(5);
    f.ConsumeSpirit(kSkillCost, kSkillRegenerationDelay);
}

// 520..523: 0 the wind-up (held at its frame 3 into 4), 1..3 the hop and the volley, 4..7 the held
// version's, 8 the landing.
void UpdateRisingVolley(Nimbel& f) {
    constexpr int16_t kLanding = 8;
    const bool ground = f.action <= 521;
    const int16_t s = f.sequenceIndex;
    if (s == kLanding || (ground && (s == 0 || s == 4)))
        f.CheckGroundLost();
    if (f.buttons[IsC(f) ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (s == 1 || s == 2 || s == 3 || s == 5 || s == 6 || s == 7) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kLanding);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3) && f.actionFlags[0] == 1) {
        f.SetSequence(4);
        f.SpawnEffect(kHoldFlash, f.AheadX(-4.0f), f.y + 116.0f, f.direction, -1);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.vx = -7.5f;
        f.vy = 12.5f;
        f.ay = 0.7f;
    }
    if (f.SequenceBegins(5)) {
        f.vx = -6.0f;
        f.vy = 17.5f;
        f.ay = 0.7f;
    }
    if (f.SequenceBegins(2))
        ThrowRisingVolley(f, false);
    if (f.SequenceBegins(6))
        ThrowRisingVolley(f, true);
}

// The lobbed volley of 525 and 526 in front of him: 4 strikers, 5 from level 3 of card 105, 6 at
// level 4; one more each in 526's held volley; 525's held volley is always 5.
void ThrowLobbedVolley(Nimbel& f, bool held) {
    const int32_t level = f.skillLevels[kCard623Second];
    const bool c = IsC(f);
    int count = level >= 4 ? 6 : level >= 3 ? 5 : 4;
    if (held)
        count = c ? count + 1 : 5;
    // A tenth of each draw (not a whole division), as the lobbed striker's own table gives it.
    for (int i = 0; i < count; ++i) {
        const float p0 = c ? 9.0f + 0.1f * DiceF(60) : 2.0f + 0.1f * DiceF(80);
        const float p1 = 21.0f + 0.1f * DiceF(70);
        LaunchStriker(f, kLobbedBurst, 124.0f, 100.0f, p0, p1, 0.0f);
    }
    f.PlayCharacterSE(3);
    f.hitResult = 1;
    f.PaySkill(50);
}

// 525, 526: sequence 0 (held at its frame 8 into 1, at most 16 frames), 2 the held volley.
void UpdateLobbedVolley(Nimbel& f) {
    f.CheckGroundLost();
    if (f.buttons[IsC(f) ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 15) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 8) && f.actionFlags[0] == 1) {
        f.NextSequence();
        f.SpawnEffect(kHoldFlash, f.AheadX(-33.0f), f.y + 112.0f, f.direction, -1);
        return;
    }
    if (f.FrameBegins(0, 10))
        ThrowLobbedVolley(f, false);
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(2, 2))
        ThrowLobbedVolley(f, true);
}

// 530, 531: the walking striker at frame 3.
void UpdateWalkingBurst(Nimbel& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, 3))
        return;
    f.SpawnObject(kWalkingBurst, f.x, f.y + 100.0f, f.direction, kFront, 3.0f, 5.0f, IsC(f) ? 9.0f : 0.0f);
    f.PlayCharacterSE(40);
    f.hitResult = 1;
    f.PaySkill(50);
}

}  // namespace

bool Nimbel::StartSkill236And623() {
    switch (action) {
        case 500:
        case 501:
        case 505:
        case 506:
            hitResult = 1;
            ClearMotion();
            return true;
        case 507:
        case 508:
            ay = 0.0f;
            vx *= 0.25f;
            vy *= 0.25f;
            hitResult = 1;
            return true;
        case 510:
        case 511:
        case 530:
        case 531:
            hitResult = 0;
            ClearMotion();
            return true;
        case 512:
        case 513:
            hitResult = 0;
            vx *= 0.1f;
            vy *= 0.1f;
            ay = 0.025f;
            return true;
        case 520:
        case 521:
        case 522:
        case 523:
            hitResult = 0;
            ClearMotion();
            actionCounters[1] = 0;
            actionFlags[0] = 1;
            return true;
        case 525:
        case 526:
            hitResult = 0;
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        default:
            return false;
    }
}

void Nimbel::UpdateSkill236And623() {
    switch (action) {
        case 500:
        case 501:
        case 505:
        case 506:
            UpdateGroundShot(*this);
            return;
        case 507:
        case 508:
            UpdateAirReturning(*this);
            return;
        case 510:
        case 511:
            UpdateGroundRing(*this);
            return;
        case 512:
        case 513:
            UpdateAirRing(*this);
            return;
        case 520:
        case 521:
        case 522:
        case 523:
            UpdateRisingVolley(*this);
            return;
        case 525:
        case 526:
            UpdateLobbedVolley(*this);
            return;
        case 530:
        case 531:
            UpdateWalkingBurst(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
