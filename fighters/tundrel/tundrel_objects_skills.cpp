// Tundrel's objects of the charged blow and the rising dive: the travelling shock wave 810 (0 and 4
// the wave, which leaves smoke rings 1 and 5 and flashes 2 behind it every fifth frame, 3 a smoke
// puff) and its twin of the triple rush 862 (no skill card scales it; its rings, flashes and puffs
// are 810s; 6 its dust, drifting as the quake's), the rock pillar 811 (0 and 3 a pillar that raises the next one 100 ahead at card 101's
// level 4, 4 the last pillar, 1 flying debris, 2 dust) and the quake's debris 820.
#include <algorithm>
#include <initializer_list>

#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kShockDust = 6;  // the dust of 862, the spell card's shock wave
constexpr int16_t kPillarClashes = 5;

// An object at x `atX`, level with this one.
void SpawnAt(TundrelObject& o, int16_t action, float atX, std::initializer_list<float> values) {
    // The values become the new object's P(0) onward: angle, speed, the sequence to enter and, for
    // a wave, its lifetime. The list's own size is passed as the count, so a shorter list is fine
    // when the chosen sequence doesn't read the later ones.
    o.CreateObject(action, atX, o.y, o.direction, 1, values.begin(), static_cast<int32_t>(values.size()));
}

// 810, sequences 0 and 4: the wave leaves its rings and flashes and lasts P3 frames.
void RunWave(TundrelObject& o) {
    if (o.ShatterIfOwnerHurt(1, 3, 5)) {
        shared_objects::End(o);
        return;
    }
    // The trail is laid before the lifetime is tested, so a wave with P(3) at 20 still leaves a
    // ring and a flash on frame 20, then ends.
    if (o.sequenceElapsed % 5 == 0) {
        // The trail is spawned as 810 even when the wave is 862, so its pieces start through the
        // 810 path whichever wave left them. Their lifetime of 0 is harmless, since just sequences
        // 0 and 4 read P(3).
        SpawnAt(o, kShockWave, o.x, {0.0f, 0.0f, o.sequenceIndex == 0 ? 1.0f : 5.0f, 0.0f});
        SpawnAt(o, kShockWave, o.x, {0.0f, 0.0f, 2.0f, 0.0f});
    }
    if (static_cast<float>(o.sequenceElapsed) >= o.P(3))
        shared_objects::End(o);
}

// 811, the pillars: guarded contacts re-arm them always, lost clashes five times.
void RearmPillar(TundrelObject& o) {
    o.CheckGuardedCount(0);
    // With the counter starting at 0, the fifth lost clash brings it to 5, and the sixth keeps its
    // result and gives no hit back.
    if (o.hitResult == kHitClashLost && o.objectCounters[0] < kPillarClashes) {
        ++o.objectCounters[0];
        // The result has to be cleared along with the count, or the same clash would be counted
        // again on the next frame and use up the allowance.
        o.hitResult = 0;
        ++o.hitCounter;
    }
}

}  // namespace

// ---- 810 ----

void TundrelObject::StartShockWave() {
    // 862 runs this same start but keeps the skill index it already has.
    if (action == kShockWave)
        skillIndex = 0;
    hitCounter = 1;
    rotationZ = P(0);
    VelocityFromParams();
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
        case 5:
            StartWavePiece(kWaveRing, kShockWave);
            break;
        case 2:
            StartWavePiece(kWaveFlash, kShockWave);
            break;
        case 3:
            StartWavePiece(kWavePuff, kShockWave);
            break;
        // Dust draws its own rotation, replacing the P(0) angle set above.
        case kShockDust:
            StartDust();
            break;
        default:
            break;
    }
}

void TundrelObject::UpdateShockWave() {
    if (hitResult == kHitClashOverrun) {
        shared_objects::End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case 4:
            RunWave(*this);
            break;
        case 1:
        case 5:
            UpdateWavePiece(kWaveRing);
            break;
        case 2:
            UpdateWavePiece(kWaveFlash);
            break;
        case 3:
            UpdateWavePiece(kWavePuff);
            break;
        case kShockDust:
            DriftDust();
            break;
        default:
            break;
    }
    // A wave may have ended itself in the switch, so that is tested before the stage bounds and
    // the step.
    if (!shared_objects::Ended(*this) && StayOnStage())
        StandardStep();
}

// ---- the wave's trail ----

void TundrelObject::StartWavePiece(WavePiece piece, int16_t puffs) {
    // Just the ring uses `puffs`, the action its four puffs are spawned as. Puffs spawn nothing
    // themselves, so the trail stops at wave, ring, puff.
    switch (piece) {
        case kWaveRing:
            for (int i = 0; i < 4; ++i) {
                const float angle = DiceF(360);
                const auto speed = static_cast<float>(Dice(8) + 4);
                SpawnAt(*this, puffs, x, {angle, speed, 3.0f});
            }
            return;
        case kWaveFlash: {
            const float turnX = DiceF(360);
            rotationX = turnX;
            rotationY = DiceF(360);
            return;
        }
        case kWavePuff: {
            // Spin per frame, either way round: a draw of 0 gives -5, 50 gives 0 and 80 gives 3.
            objectValues[0] = DiceF(100) * 0.1f - 5.0f;
            rotationZ = DiceF(360);
            const float scale = 1.0f + DiceF(10) * 0.1f;
            shared_objects::SetScale(*this, scale);
            return;
        }
    }
}

void TundrelObject::UpdateWavePiece(WavePiece piece) {
    switch (piece) {
        case kWaveRing:
            shared_objects::AddScale(*this, -0.05f);
            FadeBy(20, kABG);
            return;
        case kWaveFlash:
            shared_objects::AddScale(*this, 0.4f);
            FadeBy(15, kABG);
            return;
        case kWavePuff:
            // The slowdown is kept in P(1), because the velocity is rebuilt from the parameters
            // each frame: a speed of 10 becomes 9.5, then 9.025.
            P(1) *= 0.95f;
            objectValues[0] *= 0.995f;
            rotationZ += objectValues[0];
            shared_objects::AddScale(*this, 0.01f);
            if (FadeBy(10, kABG))
                VelocityFromParams();
            return;
    }
}

// ---- 811 ----

void TundrelObject::StartPillar() {
    // The same slot as kPillarCard in UpdatePillar, where the card's level decides whether the
    // next pillar rises.
    skillIndex = 1;
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 3:
        case 4:
            VelocityFromParams();
            break;
        case 1: {
            rotationZ = DiceF(360);
            const float scale = 1.0f + DiceF(10) * 0.05f;
            shared_objects::SetScale(*this, scale);
            break;
        }
        case 2:
            rotationX = 80.0f;
            break;
        default:
            break;
    }
}

void TundrelObject::UpdatePillar() {
    constexpr int8_t kPillarCard = 1;
    if (hitResult == kHitClashOverrun) {
        shared_objects::End(*this);
        return;
    }
    const int16_t sequence = sequenceIndex;
    switch (sequence) {
        case 0:
        case 3:
        case 4:
            if (hitResult == kHitGrazed || hitResult == kHitClashLost)
                RearmPillar(*this);
            // The chain is 0, then 3, then 4, which raises nothing, so one first pillar leads to
            // at most two more. The test is for exactly frame 6, so that each pillar raises its
            // successor once.
            if (sequence != 4 && sequenceElapsed == 6 && ownerFighter != nullptr &&
                ownerFighter->skillLevels[kPillarCard] == 4)
                SpawnAt(*this, kPillar, x + 100.0f * static_cast<float>(direction),
                        {0.0f, 0.0f, sequence == 0 ? 3.0f : 4.0f});
            break;
        case 1:
            P(1) *= 0.9f;
            VelocityFromParams();
            if (!ThinBy(10, 0))
                return;
            // Debris is moved by hand so that its rise can be damped: a vy of 8 lifts it by 2,
            // while vy itself stays as computed.
            x += vx * static_cast<float>(direction);
            y += vy * 0.25f;
            break;
        case 2:
            shared_objects::AddScale(*this, 0.4f);
            if (!FadeBy(30, kABG))
                return;
            break;
        default:
            break;
    }
    if (!shared_objects::StepEndOnWrap(*this))
        return;
    // A pillar is over when its animation runs on into the following sequence: 0 into 1, 3 into 4,
    // 4 into 5. Comparing with the sequence held before the step spares debris and last pillars,
    // which begin in 1 and 4 themselves.
    const bool ends = sequenceIndex == 1 || sequenceIndex == 4 || sequenceIndex == 5;
    if (ends && sequenceIndex != sequence && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}

// ---- 820: the quake's debris (no hits): 0 a flat ring, 1 dust, 2 a flash, 3 a pebble ----

void TundrelObject::StartQuakeDebris() {
    // P(1) means different things by sequence: the starting scale of the ring, the growth per
    // frame of the flash, and the speed of dust and pebbles.
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            shared_objects::SetScale(*this, P(1));
            break;
        case 1:
            StartDust();
            break;
        case 3: {
            // Width and height are drawn apart, so pebbles come out uneven: draws of 0 and 5 give
            // 0.5 by 1.0.
            scaleX = DiceF(10) * 0.1f + 0.5f;
            scaleY = DiceF(10) * 0.1f + 0.5f;
            rotationZ = DiceF(360);
            VelocityFromParams();
            break;
        }
        default:
            break;
    }
}

// Shared by 820's dust and 862's sequence 6. It sets no velocity, as DriftDust rebuilds that from
// P(0) and P(1) every frame.
void TundrelObject::StartDust() {
    rotationZ = DiceF(360);
    const float scale = 1.0f + DiceF(10) * 0.1f;
    shared_objects::SetScale(*this, scale);
    objectValues[0] = 5.0f - DiceF(100) * 0.1f;
}

// Returns whether the dust is still going. UpdateQuakeDebris uses that to skip the step, while
// UpdateShockWave ignores it and asks Ended instead.
bool TundrelObject::DriftDust() {
    shared_objects::AddScale(*this, 0.01f);
    P(1) *= 0.98f;
    VelocityFromParams();
    // This must follow VelocityFromParams, which would overwrite it. As vy is rebuilt each frame,
    // the flattening doesn't build up.
    vy *= 0.15f;
    rotationZ += objectValues[0];
    objectValues[0] *= 0.98f;
    return ThinBy(5, 0);
}

void TundrelObject::UpdateQuakeDebris() {
    if (hitResult == kHitClashOverrun) {
        shared_objects::End(*this);
        return;
    }
    bool going = true;
    switch (sequenceIndex) {
        case 0:
            scaleY *= 0.98f;
            scaleX += 0.1f;
            going = FadeBy(20, 0);
            break;
        case 1:
            going = DriftDust();
            break;
        case 2:
            shared_objects::AddScale(*this, P(1));
            // The growth slows by 8% a frame but never drops under 0.01: a P(1) of 0.5 adds 0.5,
            // then 0.46.
            P(1) = std::max(P(1) * 0.92f, 0.01f);
            going = ThinBy(5, 0);
            break;
        case 3:
            vy -= 0.75f;
            // A pebble falling at 10 rebounds at 7.5. Testing for a falling vy keeps one that is
            // still under the floor but already rising from being turned down again.
            if (y < GetFloorHeight() && vy < 0.0f)
                vy *= -0.75f;
            going = ThinBy(10, 0);
            break;
        default:
            break;
    }
    if (going && StayOnStage())
        StandardStep();
}

// ---- 816: the cloud (0), which pops on a contact or after 45 frames, its puffs (1), wisps (2)
// and ring (3) ----

void TundrelObject::StartCloud() {
    skillIndex = 5;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            VelocityFromParams();
            break;
        case 1:
            vy = 5.0f;
            break;
        case 2: {
            rotationZ = DiceF(360);
            const float scale = 1.0f + DiceF(10) * 0.05f;
            shared_objects::SetScale(*this, scale);
            break;
        }
        case 3:
            rotationX = 80.0f;
            break;
        default:
            break;
    }
}

// 816, sequence 0; false when nothing more runs this frame.
bool TundrelObject::DriftCloud() {
    // For the cloud, objectCounters[0] is a state flag: once it holds this value, the cloud
    // shrinks and thins instead of shedding puffs.
    constexpr int16_t kPopped = 1;
    if (ShatterIfOwnerHurt(0, 0, 3)) {
        shared_objects::End(*this);
        return false;
    }
    CheckGuardedCount(5);
    CheckClashCount(3);
    if (objectCounters[0] != kPopped) {
        // This comes after the guard and clash checks, so a contact whose result they clear
        // doesn't pop the cloud.
        if (hitResult != 0 || sequenceElapsed > 44) {
            objectCounters[0] = kPopped;
            shared_objects::SetScale(*this, 3.0f);
            // The popping frame neither moves nor steps the cloud. Shrinking starts on the next
            // one, from 3.0 to 2.7, then 2.43.
            return false;
        }
        if (sequenceElapsed % 10 == 0) {
            const auto dy = static_cast<float>(Dice(50) - 25);
            const auto dx = static_cast<float>(Dice(50) - 25);
            shared_objects::Spawn(*this, kCloudPuffAction, x + dx, y + dy, direction, shared_objects::kLayerBehind,
                                  0.0f, 0.0f, 1.0f);
        }
    } else {
        shared_objects::MultiplyScale(*this, 0.9f);
        if (!ThinBy(15, 0))
            return false;
    }
    VelocityFromParams();
    // This frame's velocity was taken before the slowdown. The floor also lifts slow clouds: a
    // P(1) of 0.3 becomes 0.5.
    P(1) = std::max(P(1) * 0.96f, 0.5f);
    x += vx * static_cast<float>(direction);
    y += vy;
    return true;
}

void TundrelObject::UpdateCloud() {
    if (hitResult == kHitClashOverrun) {
        shared_objects::End(*this);
        return;
    }
    bool going = true;
    switch (sequenceIndex) {
        case 0:
            going = DriftCloud();
            break;
        case 1:
            going = ThinBy(13, 0);
            shared_objects::MultiplyScale(*this, 0.94f);
            // Starting from 5, a puff first moves at 4.9 and would take 50 frames to stop rising.
            vy -= 0.1f;
            shared_objects::Move(*this);
            break;
        case 2:
            P(1) *= 0.9f;
            VelocityFromParams();
            going = ThinBy(10, 0);
            x += vx * static_cast<float>(direction);
            y += vy * 0.25f;
            break;
        case 3:
            shared_objects::AddScale(*this, 0.4f);
            going = FadeBy(20, kABG);
            break;
        default:
            break;
    }
    if (going && StayOnStage())
        shared_objects::StepEndOnWrap(*this);
}
