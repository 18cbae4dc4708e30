// Morwick's spell cards that seize or rise: the grab 601 (a caught opponent held while a chain of
// blasts (851) goes off on it, then thrown, stronger under weather 1, and its weather sealed for
// 1200 frames), the rising rush 602 (a ring of sparks, the aura 852 and a trail of smoke and shock
// rings as she climbs) and the rise and crash 605 (her boulder 855 carried up and smashed down with
// a ring of sparks on the floor).
//
// Fields: 605 actionCounters[0] the frames of contact before it may hit again.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;

namespace {

constexpr int16_t kHeldPose = 102;
constexpr int16_t kThrownPose = 74;
constexpr int32_t kThrowDamage = 2000;
constexpr int32_t kThrowDamageInWeather1 = 2500;
constexpr int16_t kWeatherSealFrames = 1200;

// 601, sequence 0 with the grab connected: the opponent is held and the blasts begin on it.
void Catch(Morwick& f, Character& opponent) {
    f.StartHold();
    opponent.SetAction(kHeldPose);
    opponent.ClearMotion();
    f.NextSequence();
    f.SpawnObject(MorwickObject::kBlastChain, opponent.x, opponent.y + 100.0f, 1, kLayerFront, 0.0f, 4.0f, 0.0f);
    f.PlayCharacterSE(51);
}

// 601 at frame 3 of sequence 1: the throw.
void Throw(Morwick& f, Character& opponent) {
    const bool weather1 = f.weatherSuppress == 0 && f.weather == 1;
    f.DamageOpponent(weather1 ? kThrowDamageInWeather1 : kThrowDamage, 800, 1, true);
    opponent.knockbackX = 24.0f;
    opponent.knockbackY = 15.0f;
    opponent.SetAction(kThrownPose);
    f.PlayCharacterSE(52);
    f.ShakeCamera(10.0f);
    opponent.weatherSuppress = kWeatherSealFrames;
    f.ReleaseHold();
}

// A frame of rising or falling: vy by gravity, and on landing the given sequence on the floor.
void LandInto(Morwick& f, int16_t sequence) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return;
    f.SetSequence(sequence);
    f.ClearMotion();
    f.y = f.GetFloorHeight();
}

// 602, 605 at frame 9: the launch upward with eighteen sparks ahead of her.
void Launch(Morwick& f) {
    const float angle = f.SparkRing(f.AheadX(100.0f), f.y, 18, 20, 25.0f, 3.0f);
    const bool rush = f.action == 602;
    f.vx = rush ? 15.0f : 7.0f;
    f.vy = 35.0f;
    f.ay = 0.5f;
    f.PlayCharacterSE(50);
    if (rush)
        f.SpawnObject(MorwickObject::kRisingAura, f.x, f.y, f.direction, kLayerBehind, angle, 25.0f, 4.0f);
}

// 602, sequence 1: smoke behind her every frame, a shock ring every second frame.
void TrailSmoke(Morwick& f) {
    const float atX = f.AheadX(45.0f);
    const float atY = f.y + 166.0f;
    const auto angle = static_cast<float>(static_cast<int32_t>(RandomInt(60)) + 80);
    const auto speed = static_cast<float>(static_cast<int32_t>(RandomInt(10)) + 5);
    f.SpawnObject(MorwickObject::kRisingAura, atX, atY, f.direction, kLayerFront, angle, speed, 2.0f);
    if (f.sequenceElapsed % 2 == 0)
        f.SpawnObject(MorwickObject::kRisingAura, atX, atY, f.direction, kLayerFront, angle, 0.5f, 3.0f);
}

void UpdateRisingRush(Morwick& f) {
    if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.SlowBy(0.25f);
        LandInto(f, 4);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.sequenceIndex == 1) {
        TrailSmoke(f);
        if (f.sequenceElapsed >= 20) {
            f.NextSequence();
            f.vy *= 0.25f;
        }
    }
}

// 605, sequence 3 reaching 150 over the floor: the crash, with eighteen sparks on the floor ahead.
void Crash(Morwick& f) {
    const float floor = f.GetFloorHeight();
    f.ClearMotion();
    f.ShakeCamera(20.0f);
    f.SetSequence(4);
    f.y = floor + 150.0f;
    f.SparkRing(f.AheadX(100.0f), floor, 18, 20, 25.0f, 1.0f);
    f.PlayCharacterSE(54);
}

void UpdateCrash(Morwick& f) {
    if (f.sequenceIndex <= 1 && f.hitResult != 0 && ++f.actionCounters[0] >= 6) {
        f.actionCounters[0] = 0;
        f.hitResult = 0;
    }
    // The fall, the crash and the landing run before the step, as in her jumps and her fall, so the
    // frame of the crash or the landing already counts in the sequence it enters.
    if (f.sequenceIndex == 3) {
        f.vy -= f.ay;
        if (f.GetFloorHeight() + 150.0f >= f.y)
            Crash(f);
    } else if (f.sequenceIndex == 4 || f.sequenceIndex == 5) {
        LandInto(f, 6);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 20) {
        f.NextSequence();
        f.vy = 0.0f;
        f.ay = 1.0f;
    } else if (f.sequenceIndex == 2 && f.sequenceElapsed >= 30) {
        f.NextSequence();
        f.vy = -50.0f;
        f.hitCounter = 1;
        f.PlayCharacterSE(53);
        f.SpawnObject(MorwickObject::kCrashBoulder, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(4, 5)) {
        f.vx = -5.0f;
        f.vy = 10.0f;
        f.ay = 0.5f;
    }
}

}  // namespace

void Morwick::UpdateCardGrab() {
    Character* opponent = Opponent();
    if (CheckGroundLost())
        return;
    if (sequenceIndex == 0 && hitResult == 1 && opponent != nullptr) {
        Catch(*this, *opponent);
        return;
    }
    if (StepAnimationInto(kActionStand))
        return;
    if (SequenceBegins(1)) {
        SetAction(kActionStand);
        return;
    }
    if (FrameBegins(0, 6))
        SparkRing(AheadX(110.0f), y, 12, 30, 20.0f, 3.0f);
    if (FrameBegins(1, 3) && opponent != nullptr)
        Throw(*this, *opponent);
}

void Morwick::UpdateRisingCard() {
    const int16_t landing = action == 602 ? 4 : 6;
    if ((sequenceIndex == 0 && frameIndex < 4) || sequenceIndex == landing) {
        if (CheckGroundLost())
            return;
    }
    if (action == 602)
        UpdateRisingRush(*this);
    else
        UpdateCrash(*this);
    if ((action == 602 || action == 605) && FrameBegins(0, 9))
        Launch(*this);
}
