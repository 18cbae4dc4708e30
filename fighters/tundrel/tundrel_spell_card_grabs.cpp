// Tundrel's spell cards that catch the opponent and take it over until they let go:
//   601 / 604 the long grab (cards 201, 204): the reach of sequence 2 catches; he stays within the
//       stage's width from the wall, the opponent is dragged in from 510 ahead through sequence 3
//       (his glow 851 or 854) and let go at its frame 6, losing a spirit orb (601) or drained of
//       spirit for 600 frames (604); an opponent with no life left is thrown away.
//   603 the leaping throw (card 203): the leap (1, 2) catches, he rises with the opponent (3) under
//       a pinned camera, spins it at the top (4) while the crushing rock 853 gathers, and hurls it
//       down (5), falling back (6) into his landing; a leap that catches nothing lands into 7.
//   608 the triple slam (card 208): the catch of sequence 0 (only an opponent on its floor), three
//       leaps (3, 6, 9) each ending in a slam (5, 8, 11) under a pinned camera, and the hop away
//       (12, 13); a miss runs out in sequence 1.
// Each hold is marked while it lasts: a card left any other way lets the opponent fall and the
// camera go (the framework's hold).
//
// Fields: 603 actionCounters[0] the frames spun at the top; 608 hitCounter the catch armed only
// for an opponent on its floor.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int32_t kVoiceDrag = 55;
constexpr int32_t kVoiceLeap = 50;
constexpr int32_t kVoiceHit = 5;
constexpr int32_t kSlamEffect = 3;
constexpr int16_t kDrainFrames = 600;

// The drag of sequence 3: how far ahead the opponent is on the first tick of each frame.
constexpr float kDragReach[] = {0.0f, 0.0f, 470.0f, 450.0f, 400.0f, 330.0f};

constexpr Tundrel::Ring kSlamDebris{811, 10, 0, 36, 20, 30, 8, 1.0f};
constexpr Tundrel::Ring kSlamSmoke{kSmoke, 10, 0, 36, 20, 45, 8, 0.0f};

// The damage of 608's slams: a quarter more under weather 1, unless his weather is held off.
int32_t SlamDamage(const Tundrel& f, int32_t damage) {
    constexpr uint8_t kWeatherStrong = 1;
    return f.weather == kWeatherStrong && f.weatherSuppress == 0 ? damage + damage / 4 : damage;
}

// 601 and 604, 6: the opponent let go.
void LetGoAfterDrag(Tundrel& f, Character& o) {
    if (f.action == 601)
        o.UseSpiritOrbs(1);
    else
        f.spiritDrainFrames = kDrainFrames;
    f.ReleaseHold();
    if (o.life >= 1) {
        o.SetAction(kReeling);
        o.direction = f.direction;
        return;
    }
    o.knockbackX = -5.0f;
    o.knockbackY = 12.0f;
    o.SetAction(kThrownAway);
    o.direction = static_cast<int8_t>(-f.direction);
}

}  // namespace

void Tundrel::UpdateLongGrab() {
    const bool drains = action == 604;
    Character* o = Opponent();
    // 1.
    KeepSpellBackground();
    if (sequenceIndex <= 2)
        CheckGroundLost();
    // 2. He stays far enough from the wall to drag the opponent in from 510 ahead.
    if (sequenceIndex == 2 && hitResult == 1 && o != nullptr) {
        x = direction == 1 ? std::min(x, 750.0f) : std::max(x, 550.0f);
        NextSequence();
        if (!drains)
            o->SetAction(kHeldFar);
        o->x = AheadX(510.0f);
        o->y = y;
        o->ClearMotion();
        if (drains)
            o->SetAction(kHeldFar);
        StartHold();
        return;
    }
    // 3.
    if (StepAnimationInto(kActionStand))
        return;
    if (SequenceBegins(3)) {
        SetAction(kActionStand);
        return;
    }
    // 4.
    if (FrameBegins(0, 4))
        DeclareSpellCard(AheadX(50.0f), y + 160.0f);
    if (sequenceIndex != 3 || o == nullptr)
        return;
    // 5.
    if (FrameBegins(3, 2)) {
        ShakeCamera(5.0f);
        o->x = AheadX(kDragReach[2]);
        SpawnObject(drains ? kDrainGlow : kGlow, x, y, direction, 1, 0.0f, 0.0f, 0.0f);
        PlayCharacterSE(kVoiceDrag);
    }
    if (drains && frameIndex == 2 && sequenceElapsed % 4 == 0)
        SpawnObject(kDrainGlow, o->x, o->y + 100.0f, direction, 1, 0.0f, 0.0f, 1.0f);
    for (int16_t frame = 3; frame <= 5; ++frame)
        if (FrameBegins(3, frame))
            o->x = AheadX(kDragReach[frame]);
    // 6.
    if (FrameBegins(3, 6))
        LetGoAfterDrag(*this, *o);
}

void Tundrel::UpdateLeapingThrow() {
    Character* o = Opponent();
    // 1.
    KeepSpellBackground();
    if (sequenceIndex == 0 || sequenceIndex == 7)
        CheckGroundLost();
    switch (sequenceIndex) {
        // 2.
        case 1:
        case 2:
            vy -= ay;
            if (HasLanded()) {
                SetSequence(7);
                y = GetFloorHeight();
                vy = 0.0f;
                ay = 0.0f;
                return;
            }
            if (sequenceIndex == 2 && (hitResult == 1 || hitResult == 7) && o != nullptr) {
                ClearMotion();
                NextSequence();
                o->ClearMotion();
                HoldOpponentAt(*o, 45.0f, 120.0f, o->rotationZ, kHeldHigh);
                StartHold();
                return;
            }
            break;
        // 3.
        case 3:
            vy = std::max(1.0f, vy - ay);
            PinCameraOnHim();
            if (o != nullptr)
                HoldOpponentAt(*o, 45.0f, 120.0f, o->rotationZ, -1);
            break;
        // 4.
        case 4:
            PinCameraOnHim();
            if (actionCounters[0] >= 120) {
                NextSequence();
                return;
            }
            ++actionCounters[0];
            if (o != nullptr)
                o->direction = direction;
            break;
        // 5.
        case 5:
            if (frameIndex >= 4) {
                vy -= ay;
                if (HasLanded()) {
                    SetSequence(7);
                    y = GetFloorHeight();
                    ClearMotion();
                    return;
                }
            }
            break;
        // 6.
        case 6:
            vy -= ay;
            if (HasLanded()) {
                SetAction(kActionStandAlt);
                y = GetFloorHeight();
                ClearMotion();
                return;
            }
            break;
        // 7.
        case 7:
            vx = std::max(0.0f, vx - 0.75f);
            break;
        default:
            break;
    }
    // 8.
    if (StepAnimationInto(kActionStand))
        return;
    // 9.
    if (FrameBegins(0, 3))
        DeclareSpellCard(x, y + 100.0f);
    // 10.
    if (FrameBegins(3, 2)) {
        vy = 12.5f;
        ay = 0.5f;
    }
    // 13.
    if (SequenceBegins(1)) {
        vx = 10.0f;
        vy = 10.0f;
        ay = 0.6f;
    }
    if (SequenceBegins(4)) {
        PlayCharacterSE(kVoiceLeap);
        SpawnObject(kCrushingRock, AheadX(20.0f), y + 50.0f, direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if (o == nullptr)
        return;
    // 11.
    if (sequenceIndex == 4) {
        const SpinHold& spin = kThrowSpin[std::clamp<int16_t>(frameIndex, 0, 6)];
        HoldOpponentAt(*o, spin.dx, spin.dy, spin.rotation, -1, false);
    }
    // 12.
    if (FrameBegins(5, 2)) {
        ForceCameraX(false, x);
        ForceCameraY(false, y);
        o->direction = static_cast<int8_t>(-direction);
        o->knockbackX = 36.0f;
        o->knockbackY = -18.0f;
        ReleaseHold();
        o->SetAction(kHurled);
        vy = 6.0f;
        vx = -6.0f;
        ay = 0.75f;
        PlayCharacterSE(kVoiceThrowSlam);
    }
    if (FrameBegins(5, 4))
        ay = 0.5f;
    if (sequenceIndex == 5 && frameIndex == 0) {
        HoldOpponentAt(*o, 21.0f, 140.0f, 180.0f, -1, false);
    } else if (sequenceIndex == 5 && frameIndex == 1) {
        HoldOpponentAt(*o, 85.0f, 85.0f, 120.0f, -1, false);
        o->direction = static_cast<int8_t>(-direction);
    }
}

namespace {

// 608, sequences 5 and 8: the slam, frame by frame (frame 2 below).
struct SlamHold {
    float dx;
    float dy;
    float rotation;
    int16_t pose;  // -1: the frame holds nothing
};
constexpr SlamHold kSlamHolds[6] = {{10.0f, 120.0f, 0.0f, kHeldSlammed}, {55.0f, 117.0f, -45.0f, kHeldSlammed},
                                    {83.0f, 0.0f, 0.0f, -1},             {0.0f, 0.0f, 0.0f, -1},
                                    {60.0f, 55.0f, 0.0f, kHeldLow},      {48.0f, 120.0f, 0.0f, kHeldLow}};

// 608, 7: a slam's frame 2 keeps the opponent down on the floor ahead of him; its first tick
// deals the slam's damage.
void SlamDown(Tundrel& f, Character& o) {
    const bool firstTick = f.FrameBegins(f.sequenceIndex, 2);
    o.x = f.x + (f.vx + 83.0f) * static_cast<float>(f.direction);
    o.y = f.y + f.vy;
    o.rotationZ = 0.0f;
    o.hitStop = 20;
    // The slammed pose starts once a slam, on its first tick: started again on every tick of the
    // frame, its landing would raise its dust and move the weather forecast on once a tick.
    if (firstTick) {
        o.SetAction(kSlammed);
        o.SetSequence(3);
    }
    o.ClearMotion();
    if (!firstTick)
        return;
    const bool second = f.sequenceIndex == 8;
    f.DamageOpponent(SlamDamage(f, second ? 1000 : 500), 980, 1, true);
    f.SpawnEffect(kSlamEffect, f.AheadX(95.0f), f.y + 10.0f, f.direction, 1);
    f.PlayCharacterSE(kVoiceHit);
    if (second)
        f.ThrowRing(kSlamDebris, 95.0f, 0.0f);
}

// 608, 10: the last slam throws the opponent down for good, under a cloud of smoke.
void FinalSlam(Tundrel& f, Character& o) {
    o.direction = static_cast<int8_t>(-f.direction);
    o.vx = o.vy = 0.0f;
    o.SetAction(kSlammedDown);
    f.PlayCharacterSE(kVoiceThrowSlam);
    f.ShakeCamera(20.0f);
    f.PlayCharacterSE(kVoiceLanding);
    o.x = f.AheadX(60.0f);
    o.y = o.GetFloorHeight();
    f.DamageOpponent(SlamDamage(f, 5500), 980, 1, true);
    f.SpawnEffect(kFinalSlamEffect, f.AheadX(37.0f), f.y + 10.0f, f.direction, 1);
    o.rotationZ = 0.0f;
    o.hitStop = 44;
    f.ThrowRing(kSlamSmoke, 37.0f, 0.0f);
    float angle = 0.0f, speed = 0.0f;
    for (int i = 0; i < 5; ++i) {
        angle = static_cast<float>(-36 * i - RandomSigned(20));
        speed = static_cast<float>(RandomSigned(25) + 60);
        f.SpawnObject(kSmoke, f.AheadX(37.0f), f.y, f.direction, 1, angle, speed, 3.0f);
    }
    f.SpawnObject(kSmoke, f.AheadX(37.0f), f.y, f.direction, 1, angle, speed, 1.0f);
    f.SpawnObject(kSmoke, f.AheadX(37.0f), f.y, f.direction, 255, angle, speed, 2.0f);
}

// 608, 2: before the step; true when the frame's code ends here.
bool TripleSlamBeforeStep(Tundrel& f, Character* o) {
    const int16_t s = f.sequenceIndex;
    if (s == 0) {
        if ((f.hitResult != 1 && f.hitResult != 7) || o == nullptr)
            return false;
        f.ClearMotion();
        f.SetSequence(2);
        o->ClearMotion();
        f.HoldOpponentAt(*o, 70.0f, 0.0f, 0.0f, kHeld);
        f.StartHold();
        return true;
    }
    if (s < 3 || s == 5 || s == 8 || s == 11)
        return false;
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    if (s >= 12) {
        f.y = f.GetFloorHeight();
        f.SetAction(kActionStandAlt);
        f.ClearMotion();
        return true;
    }
    if (s <= 7) {
        if (o != nullptr)
            o->direction = static_cast<int8_t>(-f.direction);
        f.ClearMotion();
        f.SetSequence(s <= 4 ? 5 : 8);
        f.ShakeCamera(10.0f);
        f.y = f.GetFloorHeight();
        if (o != nullptr)
            f.HoldOpponentAt(*o, 10.0f, 120.0f, 0.0f, kHeldSlammed);
        return true;
    }
    f.ClearMotion();
    f.SetSequence(11);
    f.y = f.GetFloorHeight();
    if (o != nullptr)
        f.HoldOpponentAt(*o, 21.0f, 140.0f, 180.0f, kHeldHigh);
    return true;
}

// 608, 6 to 10: the opponent held through the leaps and slams.
void HoldThroughSlams(Tundrel& f, Character& o) {
    const int16_t s = f.sequenceIndex;
    const int16_t frame = f.frameIndex;
    switch (s) {
        case 2:
            if (frame == 0)
                f.HoldOpponentAt(o, 70.0f, 0.0f, 0.0f, kHeld);
            else if (frame == 1)
                f.HoldOpponentAt(o, 48.0f, 120.0f, 0.0f, kHeldHigh);
            return;
        case 3:
        case 6:
            if (frame == 0)
                f.HoldOpponentAt(o, -25.0f, 143.0f, 0.0f, kHeldHigh);
            else if (frame == 1)
                f.HoldOpponentAt(o, -35.0f, 140.0f, 0.0f, kHeldHigh);
            return;
        case 4:
        case 7:
            if (frame == 0) {
                o.x = f.x + (f.vx - 30.0f) * static_cast<float>(f.direction);
                o.y = f.y + 110.0f + f.vy;
                o.rotationZ = 0.0f;
                o.SetAction(kHeldHigh);
            }
            return;
        case 5:
        case 8:
            if (frame == 2) {
                SlamDown(f, o);
            } else if (frame >= 0 && frame < 6 && kSlamHolds[frame].pose >= 0) {
                const SlamHold& hold = kSlamHolds[frame];
                f.HoldOpponentAt(o, hold.dx, hold.dy, hold.rotation, hold.pose);
            }
            return;
        case 9:
            o.direction = f.direction;
            f.HoldOpponentAt(o, 45.0f, 120.0f, 0.0f, kHeldHigh);
            return;
        case 10: {
            const Tundrel::SpinHold& spin = Tundrel::kThrowSpin[std::clamp<int16_t>(frame, 0, 6)];
            f.HoldOpponentAt(o, spin.dx, spin.dy, spin.rotation, -1);
            return;
        }
        case 11:
            if (f.FrameBegins(11, 2)) {
                FinalSlam(f, o);
            } else if (frame == 0) {
                f.HoldOpponentAt(o, 21.0f, 140.0f, 180.0f, kHeldHigh);
            } else if (frame == 1) {
                f.HoldOpponentAt(o, 85.0f, 85.0f, 120.0f, kHeldHigh);
                o.direction = static_cast<int8_t>(-f.direction);
            }
            return;
        default:
            return;
    }
}

}  // namespace

void Tundrel::UpdateTripleSlam() {
    Character* o = Opponent();
    // 1.
    KeepSpellBackground();
    if (sequenceIndex <= 1)
        CheckGroundLost();
    if (sequenceIndex >= 3 && sequenceIndex <= 11)
        PinCameraOnHim();
    // 2.
    if (TripleSlamBeforeStep(*this, o))
        return;
    // 3.
    if (StepAnimationInto(kActionStand))
        return;
    // 4. The miss ran out.
    if (SequenceBegins(2)) {
        SetAction(kActionStand);
        return;
    }
    if (SequenceBegins(12)) {
        vx = -10.0f;
        vy = 12.5f;
        ay = 0.5f;
    }
    // 5. Only an opponent standing on its floor can be caught.
    if (FrameBegins(0, 3))
        DeclareSpellCard(x, y + 100.0f);
    if (FrameBegins(0, 7))
        hitCounter = o != nullptr && o->y == o->GetFloorHeight() ? 1 : 0;
    // 6..10. The hold of a leap's first frame still carries the speeds he had before it.
    if (o != nullptr)
        HoldThroughSlams(*this, *o);
    // 11.
    if (SequenceBegins(3)) {
        vx = 2.0f;
        vy = 11.0f;
        ay = 0.75f;
    } else if (SequenceBegins(6)) {
        vx = 2.0f;
        vy = 25.0f;
        ay = 1.25f;
    } else if (SequenceBegins(9)) {
        vx = 2.0f;
        vy = 60.0f;
        ay = 1.75f;
    } else if (SequenceBegins(12)) {
        ForceCameraX(false, x);
        ForceCameraY(false, y);
        if (o != nullptr)
            o->hitStop = 0;
        ReleaseHold();
    }
}
