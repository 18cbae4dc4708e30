// Morwick's spell cards of weather and stance: the whirlwinds 604 (rings gathering at her while she
// declares, then a whirlwind; started under a weather it ends that weather with a great whirlwind
// and four streaks), the stance 606 (900 frames after the card without card gauge, flinching or
// guarding, taking three quarters of the damage: her frame holds it), the weather drain 607 and
// its air form 657 (a beam 857 while the weather gauge runs down by 5 a frame), the charge of
// blows 608 (858) and the stream of rising orbs 609 and its air form 659 (859).
//
// Fields: 604 actionCounters[0] 1 while the rings gather, [1] 1 when a weather was in effect as
// the card began, actionValues[0] the last ring's angle; 608 actionCounters[0] the blows looped.
#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;

namespace {

constexpr int32_t kStanceFrames = 900;

float Roll(uint32_t n) {
    return static_cast<float>(static_cast<int32_t>(RandomInt(n)));
}

// 604 at frame 6: the release 120 ahead of her, 90 up.
void ReleaseWhirlwinds(Morwick& f) {
    const float atX = f.AheadX(120.0f);
    const float atY = f.y + 90.0f;
    const auto whirl = [&f, atX, atY](float p0, float p1, float kind, uint8_t layer = kLayerFront) {
        f.SpawnObject(MorwickObject::kWhirlwind, atX, atY, f.direction, layer, p0, p1, kind);
    };
    if (f.actionCounters[1] != 0) {
        if (BattleStateInstance.weather != kWeatherNone)
            BattleStateInstance.weatherCounter = 0;
        whirl(0.0f, 60.0f, 6.0f);
        for (int i = 0; i < 4; ++i) {
            const float angle = Roll(360);
            const float speed = Roll(5) + 5.0f;
            whirl(angle, speed, 7.0f);
        }
    } else {
        whirl(0.0f, 40.0f, 0.0f);
    }
    whirl(0.0f, 0.0f, 1.0f);
    for (int32_t i = 0; i < 12; ++i) {
        const float angle = Roll(30) + static_cast<float>(30 * i);
        whirl(angle, 20.0f, 5.0f, angle >= 0.0f && angle <= 180.0f ? kLayerFront : kLayerBehind);
    }
    f.PlayCharacterSE(55);
}

// The layer of the stance's stone i (at 30 i degrees): behind where the sine of 30 i, taken in
// radians as the card takes it, is above 0 (stones 3, 4, 7 and 8). Replays depend on it.
constexpr uint8_t kStanceRingLayers[12] = {kLayerFront,  kLayerFront, kLayerFront, kLayerBehind,
                                           kLayerBehind, kLayerFront, kLayerFront, kLayerBehind,
                                           kLayerBehind, kLayerFront, kLayerFront, kLayerFront};

// 606 entering sequence 1: twelve stones round her, her aura and its two glows.
void RaiseStance(Morwick& f) {
    f.ShakeCamera(10.0f);
    f.PlayCharacterSE(57);
    for (int32_t i = 0; i < 12; ++i)
        f.SpawnObject(MorwickObject::kStanceAura, f.x, f.y, f.direction, kStanceRingLayers[i],
                      static_cast<float>(30 * i), 30.0f, 1.0f);
    f.SpawnObject(MorwickObject::kStanceAura, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    f.SpawnObject(MorwickObject::kStanceAura, f.x, f.y + 100.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 2.0f);
    f.SpawnObject(MorwickObject::kStanceAura, f.x, f.y + 100.0f, f.direction, kLayerFront, 0.0f, 0.0f, 3.0f);
}

// 657, 659: sequences 3 and 4 fall to the landing sequence 5.
void FallAfterAirCard(Morwick& f) {
    if (f.sequenceIndex != 3 && f.sequenceIndex != 4)
        return;
    f.vy -= f.ay;
    if (!f.HasLanded())
        return;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    f.SetSequence(5);
}

// 608: a blow of the charge; the one at frame 5 sounds before it appears, the others after.
void Blow(Morwick& f, float kind, int32_t sound, bool soundFirst = false) {
    if (soundFirst)
        f.PlayCharacterSE(sound);
    f.SpawnObject(MorwickObject::kChargeBlow, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, kind);
    if (!soundFirst)
        f.PlayCharacterSE(sound);
}

// 609, 659, sequence 1: an orb rising from the frame anchor and a spark, every second frame. The
// orb is made before the spark's words are drawn: its start draws its size in between.
void ReleaseOrb(Morwick& f) {
    const float atX = f.AnchorX();
    const float atY = f.AnchorY();
    const float angle = Roll(70) - 25.0f;
    const float speed = Roll(125) * 0.01f + 17.5f;
    f.SpawnObject(MorwickObject::kRisingOrb, atX, atY, f.direction, kLayerFront, angle, speed, 0.0f);
    const float sparkAngle = Roll(360);
    const float sparkSpeed = Roll(15) * 0.1f + 10.0f;
    f.SpawnObject(MorwickObject::kRisingOrb, atX, atY, f.direction, kLayerFront, sparkAngle, sparkSpeed, 1.0f);
}

}  // namespace

void Morwick::UpdateWhirlwinds() {
    if (CheckGroundLost())
        return;
    if (actionCounters[0] == 1) {
        actionValues[0] = Roll(360);
        SpawnObject(MorwickObject::kWhirlwind, x, y + 100.0f, direction, kLayerFront, actionValues[0] + 180.0f, 300.0f,
                    3.0f);
    }
    if (StepAnimationInto(kActionStand))
        return;
    if (SequenceBegins(1)) {
        SetAction(kActionStand);
        return;
    }
    if (FrameBegins(0, 3))
        actionCounters[0] = 1;
    if (FrameBegins(0, 4))
        actionCounters[0] = 0;
    if (FrameBegins(0, 6))
        ReleaseWhirlwinds(*this);
}

void Morwick::UpdateStanceCard() {
    if (CheckGroundLost() || StepAnimationInto(kActionStand))
        return;
    if (sequenceIndex == 1 && sequenceElapsed >= 36)
        NextSequence();
    if (sequenceIndex >= 1)
        stanceFrames = kStanceFrames;
    if (SequenceBegins(1))
        RaiseStance(*this);
}

void Morwick::UpdateWeatherDrain() {
    const bool air = action == 657;
    if (air)
        FallAfterAirCard(*this);
    if (StepAnimationInto(kActionStand))
        return;
    if (sequenceIndex == 1) {
        // 120 frames of draining, 600 at most.
        if (sequenceElapsed >= 120)
            NextSequence();
        else if (BattleStateInstance.weatherCounter >= 5)
            BattleStateInstance.weatherCounter = static_cast<int16_t>(BattleStateInstance.weatherCounter - 5);
    } else if (sequenceIndex == 2 && sequenceElapsed >= (air ? 40 : 60)) {
        NextSequence();
    }
    if (SequenceBegins(1)) {
        ShakeCamera(10.0f);
        PlayCharacterSE(56);
        SpawnObject(MorwickObject::kDrainBeam, AheadX(90.0f), y + 130.0f, direction, kLayerFront, 15.0f, 0.0f, 3.0f);
    }
    if (air && FrameBegins(3, 1))
        ay = 0.5f;
}

void Morwick::UpdateChargeOfBlows() {
    if (CheckGroundLost() || StepAnimationInto(kActionStand))
        return;
    // Each sequence's row is one state of a frame: the frame that moves on into sequence 2 slows
    // her by sequence 1's 0.5 only.
    if (sequenceIndex == 1) {
        SlowBy(0.5f);
        if (FrameBegins(1)) {
            hitResult = 0;
            hitCounter = 1;
        }
        if (FrameBegins(5))
            Blow(*this, 1.0f, 14, true);
        if (FrameBegins(6)) {
            hitResult = 0;
            hitCounter = 1;
        }
        if (FrameBegins(0)) {
            if (actionCounters[0] < 4) {
                Blow(*this, 0.0f, 14);
                ++actionCounters[0];
            } else {
                NextSequence();
                hitResult = 0;
                hitCounter = 1;
            }
        }
    } else if (sequenceIndex == 2) {
        if (FrameBegins(2)) {
            vx = 17.5f;
            Blow(*this, 2.0f, 17);
        }
        SlowBy(0.5f);
    }
}

void Morwick::UpdateStoneStream() {
    const bool air = action == 659;
    if (air)
        FallAfterAirCard(*this);
    if (StepAnimationInto(kActionStand))
        return;
    if (sequenceIndex == 1) {
        if (sequenceElapsed % 2 == 0 && sequenceElapsed < 91)
            ReleaseOrb(*this);
        if (sequenceElapsed >= 100)
            NextSequence();
    }
    if (SequenceBegins(1)) {
        ShakeCamera(3.0f);
        PlayCharacterSE(56);
    }
    if (SequenceBegins(2))
        NextSequence();
    if (air && FrameBegins(3, 1))
        ay = 0.5f;
}
