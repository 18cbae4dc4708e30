// Tundrel's objects of the normal attacks: the bouncing rock 800 of the B throws (0 the rock as
// thrown, 1 burst smoke, 2 burst ring, 3 the rock flying straight, 4 flash, 5 flying chip, 6 and 7
// rings), the decelerating rock 801 of the C throws (0 the rock, 1 a piece of its ring, 3 the burst
// flash, 4 a trail puff; it ends as 2 begins), and the hand decoration 848 (0 and 3 following his
// forward A, 1, 2 and 4 fading swings, 5 and 6 following the chain's last hits and the low lunges).
#include <algorithm>

#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr float kBounceCap = 30.0f;
constexpr int32_t kSoundRockBreaks = 4;
constexpr int32_t kSoundRockBursts = 5;
constexpr uint8_t kARG = TundrelObject::kRed | TundrelObject::kGreen;

void SpawnHere(TundrelObject& o, int16_t action, float p0, float p1, float p2) {
    shared_objects::Spawn(o, action, o.x, o.y, o.direction, 1, p0, p1, p2);
}

// 800, sequence 0: bouncing on the floor; guarded contacts and the first two won clashes re-arm
// it, any other contact bursts it into smoke and a ring.
void BounceRock(TundrelObject& o) {
    if (o.ShatterIfOwnerHurt(0, 0, 5)) {
        shared_objects::End(o);
        return;
    }
    o.rotationZ += 5.0f;
    o.vy -= 1.5f;
    if (o.y + o.vy <= o.GetFloorHeight() && o.vy < 0.0f)
        o.vy = std::min(-o.vy, kBounceCap);
    o.CheckClashCount(3);
    o.CheckGuardedCount(0);
    if (o.hitResult != 0) {
        SpawnHere(o, kBouncingRock, 0.0f, 0.0f, 1.0f);
        SpawnHere(o, kBouncingRock, 0.0f, 0.0f, 2.0f);
        shared_objects::End(o);
    }
}

// 800, sequence 3: the straight rock breaks on any contact into a flash, six chips and a ring;
// each chip draws its angle, then its speed, and the ring flies as the last chip did.
void FlyRockStraight(TundrelObject& o) {
    if (o.ShatterIfOwnerHurt(0, 2, 3)) {
        shared_objects::End(o);
        return;
    }
    if (o.hitResult == 0)
        return;
    o.PlayOwnerSound(kSoundRockBreaks);
    SpawnHere(o, kBouncingRock, 0.0f, 0.0f, 4.0f);
    float angle = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 6; ++i) {
        angle = DiceF(360);
        speed = static_cast<float>(Dice(10) + 5);
        SpawnHere(o, kBouncingRock, angle, speed, 5.0f);
    }
    SpawnHere(o, kBouncingRock, angle, speed, 6.0f);
    shared_objects::End(o);
}

// 801, sequence 0: slowing to 2.5 with a puff behind every frame; at 30 frames it bursts into a
// ring of eighteen pieces and a flash.
void CarryBurstingRock(TundrelObject& o) {
    if (o.ShatterIfOwnerHurt(1, 3, 5)) {
        shared_objects::End(o);
        return;
    }
    if (o.vx > 2.5f)
        o.vx -= 1.0f;
    else
        o.vx = 2.5f;
    o.vy -= 0.6f;
    SpawnHere(o, kBurstingRock, DiceF(360), 10.0f, 4.0f);
    if (o.sequenceElapsed < 30)
        return;
    o.PlayOwnerSound(kSoundRockBursts);
    for (int a = 0; a < 360; a += 20)
        SpawnHere(o, kBurstingRock, static_cast<float>(a), 17.0f, 1.0f);
    SpawnHere(o, kBurstingRock, 340.0f, 17.0f, 3.0f);
    shared_objects::End(o);
}

// 801, sequence 1: a ring piece slows to 2; spent (its hit used or 60 frames old) it shrinks away.
void SpreadRingPiece(TundrelObject& o) {
    if (o.ShatterIfOwnerHurt(0, 1, 0)) {
        shared_objects::End(o);
        return;
    }
    if (o.P(1) > 2.0f)
        o.P(1) -= 1.0f;
    o.VelocityFromParams();
    if (o.hitCounter < 1 || o.sequenceElapsed > 59) {
        o.hitCounter = 0;
        shared_objects::MultiplyScale(o, 0.85f);
        if (o.scaleX <= 0.01f)
            shared_objects::End(o);
    }
}

// Owner in `ownerAction` at `ownerSequence` with its frame at most 7.
bool OwnerSwings(const TundrelObject& o, int16_t ownerAction, int16_t ownerSequence) {
    const CharacterEx* owner = o.ownerFighter;
    return owner != nullptr && owner->action == ownerAction && owner->sequenceIndex == ownerSequence &&
           owner->frameIndex <= 7;
}
bool OwnerIn(const TundrelObject& o, int16_t a, int16_t b) {
    return o.ownerFighter != nullptr && (o.ownerFighter->action == a || o.ownerFighter->action == b);
}

}  // namespace

// ---- 800 ----

void TundrelObject::StartBouncingRock() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            vx = P(0);
            vy = P(1);
            break;
        case 3:
            VelocityFromParams();
            break;
        case 5: {
            const float scale = 1.0f + DiceF(10) * 0.1f;
            shared_objects::SetScale(*this, scale);
            rotationZ = DiceF(360);
            objectValues[0] = DiceF(40) * 0.1f - 2.0f;
            break;
        }
        default:
            break;
    }
}

void TundrelObject::UpdateBouncingRock() {
    if (hitResult == kHitClashOverrun) {
        shared_objects::End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            BounceRock(*this);
            break;
        case 1:
            shared_objects::AddScale(*this, -0.01f);
            FadeBy(8, kARG);
            break;
        case 2:
            shared_objects::AddScale(*this, 0.06f);
            FadeBy(12, kARG);
            break;
        case 3:
            FlyRockStraight(*this);
            break;
        case 4:
            shared_objects::MultiplyScale(*this, 0.95f);
            FadeBy(15, kABG);
            break;
        case 5:
            shared_objects::AddScale(*this, 0.01f);
            rotationZ += objectValues[0];
            P(1) = std::max(P(1) - 0.5f, 1.0f);
            VelocityFromParams();
            FadeBy(8, kABG);
            break;
        case 6:
        case 7:
            shared_objects::AddScale(*this, 0.15f);
            FadeBy(sequenceIndex == 6 ? 20 : 15, kABG);
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this) && StayOnStage())
        StandardStep();
}

// ---- 801 ----

void TundrelObject::StartBurstingRock() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        vx = P(0);
        vy = P(1);
    } else if (sequenceIndex == 1 || sequenceIndex == 4) {
        VelocityFromParams();
    }
}

void TundrelObject::UpdateBurstingRock() {
    if (hitResult == kHitClashOverrun) {
        shared_objects::End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            CarryBurstingRock(*this);
            break;
        case 1:
            SpreadRingPiece(*this);
            break;
        case 3:
            shared_objects::AddScale(*this, 0.3f);
            FadeBy(20, kABG);
            break;
        case 4:
            P(1) *= 0.95f;
            VelocityFromParams();
            FadeBy(20, kABG);
            break;
        default:
            break;
    }
    if (shared_objects::Ended(*this) || !StandardStep())
        return;
    if (sequenceIndex == 2 && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}

// ---- 848 ----

void TundrelObject::StartHand() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 2)
        rotationZ = P(0);
}

void TundrelObject::UpdateHand() {
    constexpr int16_t kLastFollowedFrame = 16;
    constexpr uint8_t kAGB = kGreen | kBlue;
    const int16_t sequence = sequenceIndex;
    switch (sequence) {
        case 0:
        case 3:
            if (frameIndex < kLastFollowedFrame) {
                FollowOwner(0, 0);
                if (!OwnerSwings(*this, 302, sequence == 0 ? 0 : 1)) {
                    SetFrame(kLastFollowedFrame);
                    return;
                }
            }
            break;
        case 1:
            shared_objects::MultiplyScale(*this, 0.95f);
            if (sequenceElapsed >= 12 && !ThinBy(12, kAGB))
                return;
            break;
        case 2:
            shared_objects::AddScale(*this, 0.1f);
            if (sequenceElapsed >= 12 && !ThinBy(12, kAGB))
                return;
            break;
        case 4:
            shared_objects::MultiplyScale(*this, 0.9f);
            if (!ThinBy(15, kAGB))
                return;
            break;
        case 5:
        case 6:
            FollowOwner(0, 0);
            if (sequence == 5 ? !OwnerIn(*this, 321, 322) : !OwnerIn(*this, 304, 418)) {
                shared_objects::End(*this);
                return;
            }
            break;
        default:
            break;
    }
    if (!shared_objects::StepEndOnWrap(*this))
        return;
    // It never shows a second sequence.
    if (sequenceIndex != sequence || shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}
