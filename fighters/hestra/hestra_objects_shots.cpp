// The projectiles of Hestra's slot-0 skills: the orb 810 (sequences 0 to 3 by its size; the two
// largest loop and hit again every sixth frame; a reflected orb answers with shards, sequence 4,
// with their flash 5 and end 6), the ground wave 815 (0 and 1 the slow kind, 3 and 4 the strong
// one, 2 and 5 spent) and the boomerang 820 (0, and 1 with afterimages, sequence 2).
//
// Fields: objectCounters[0] the orb's life (frames of its loop) and the wave's frames since a hit;
// objectCounters[1] the frames since a contact of the orb and the boomerang; objectCounters[2]
// the reflections the orb has answered; objectCounters[0] of the boomerang 1 once it is spent.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_object.h"

using shared_objects::DiceF;

namespace {

enum OrbSequence : int16_t { kShard = 4, kShardFlash = 5, kShardEnd = 6 };
constexpr int16_t kOrbLoopFrame = 5;
constexpr int16_t kOrbSecondLoopFrame = 6;
constexpr int16_t kOrbVanishFrame = 7;

int32_t OwnerLevel(const HestraObject& o, int8_t card) {
    return o.fighter != nullptr ? o.fighter->skillLevels[card] : 0;
}

// The owner casts the orb anew: its older orb makes way.
bool NewCast(const HestraObject& o) {
    return o.fighter != nullptr && o.fighter->action == 500 && o.fighter->frameIndex == 0;
}

// The shards a reflected orb answers with, at most n + 1 reflections by the level of card 100.
int16_t ShardAnswers(int32_t level) {
    constexpr int16_t kAnswers[] = {3, 4, 6, 8, 10};
    return kAnswers[std::clamp(level, 0, 4)];
}

}  // namespace

void HestraObject::StartOrb() {
    skillIndex = kOrbCard;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex <= 3) {
        rotationY = -60.0f;
        rotationX = 30.0f * static_cast<float>(direction);
        hitCounter = 1;
        const int32_t level = OwnerLevel(*this, kOrbCard);
        objectCounters[0] = level >= 4 ? 80 : level >= 1 ? 50 : 30;
        vx = level >= 4 ? 4.0f : level >= 1 ? 3.0f : 2.0f;
        if (sequenceIndex >= 1)
            shared_objects::SetScale(*this, 1.0f + 0.1f * static_cast<float>(sequenceIndex));
        return;
    }
    rotationZ = P(0);
    if (sequenceIndex == kShard) {
        hitCounter = 1;
        Create(kOrb, x, y, 1, P(0), 0.0f, kShardFlash);
    }
}

// The loop frames of the small orb (sequences 0, 1): it fades out (the next frame) once its life
// is spent, its hit is gone or a new cast begins. True when it stopped for this frame.
bool HestraObject::OrbSmallLoop() {
    Rearm();
    if (frameIndex != kOrbLoopFrame)
        return false;
    --objectCounters[0];
    if (hitCounter == 0 || objectCounters[0] <= 0 || NewCast(*this)) {
        NextFrame();
        return true;
    }
    return false;
}

// The loop frames of the large orb (sequences 2, 3): frame 5 for its first 15 frames, then frame 6;
// a contact other than a lost clash leaves it its hit, and six frames later it may hit again.
bool HestraObject::OrbLargeLoop() {
    Rearm();
    if (frameIndex != kOrbLoopFrame && frameIndex != kOrbSecondLoopFrame)
        return false;
    --objectCounters[0];
    if (hitResult != 0) {
        hitCounter = hitResult == kHitClashLost ? 0 : 1;
        if (++objectCounters[1] >= 6) {
            objectCounters[1] = 0;
            hitResult = 0;
        }
    }
    if (hitCounter == 0 || objectCounters[0] <= 0 || NewCast(*this)) {
        if (frameIndex == kOrbLoopFrame)
            SetFrame(kOrbVanishFrame);
        else
            NextFrame();
        return true;
    }
    if (frameIndex == kOrbLoopFrame && sequenceElapsed >= 15) {
        NextFrame();
        return true;
    }
    return false;
}

// One shard for each reflection of the orb (two from the large one), one reflection a frame.
void HestraObject::OrbShards() {
    const int16_t answers = ShardAnswers(OwnerLevel(*this, kOrbCard));
    if (objectCounters[2] > answers || objectCounters[2] >= reflectCount)
        return;
    OwnerSound(0);
    const int count = sequenceIndex <= 1 ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        const float angle = DiceF(30) - 15.0f;
        const float speed = DiceF(5) + 7.5f;
        const float dy = 75.0f - DiceF(150);
        const float dx = DiceF(100) - 50.0f;
        Create(kOrb, x + dx, y + dy, 1, angle, speed, kShard);
    }
    ++objectCounters[2];
}

void HestraObject::UpdateOrb() {
    skillIndex = kOrbCard;
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (sequenceIndex <= 1 ? OrbSmallLoop() : OrbLargeLoop())
                return;
            OrbShards();
            if (Shatter(0, 0, 0))
                return;
            rotationZ += 30.0f;
            break;
        case kShard:
            if (Shatter(0, 0, 3))
                return;
            if (hitResult != 0 || sequenceElapsed > 59) {
                SetSequence(kShardEnd);
                vx = 0.0f;
                vy = 0.0f;
                hitCounter = 0;
            }
            if (OffStage())
                return;
            Fly();
            break;
        case kShardFlash:
            Grow(0.15f);
            if (!Fade(10))
                return;
            break;
        case kShardEnd:
            Grow(-0.01f);
            if (!Fade(15))
                return;
            break;
        default:
            break;
    }
    vx = std::max(vx * 0.95f, 0.1f);
    x += static_cast<float>(direction) * vx;
    if (!Step())
        return;
    for (int16_t s : {1, 2, 3, 4})
        if (Entered(s)) {
            End();
            return;
        }
}

void HestraObject::StartWave() {
    skillIndex = kWaveCard;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0 || sequenceIndex == 3) {
        hitCounter = sequenceIndex == 3 && OwnerLevel(*this, kWaveCard) >= 4 ? 2 : 1;
        pivotOffsetX = 40.0f;
        pivotOffsetY = 90.0f;
    }
    vx = P(0);
    vy = P(1);
}

void HestraObject::UpdateWave() {
    skillIndex = kWaveCard;
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    const int16_t s = sequenceIndex;
    const bool strong = s == 3 || s == 4;
    if (s <= 1 || strong) {
        const int16_t spent = strong ? 5 : 2;
        shared_objects::SetScale(*this, SinDeg(static_cast<float>(sequenceElapsed) * 10.0f) * 0.05f + 1.0f);
        if (Shatter(0, 3, 5))
            return;
        if (CheckGuardedCount(10) || sequenceElapsed >= TruncToInt(P(3)) || hitCounter <= 0) {
            hitCounter = 0;
            SetSequence(spent);
            return;
        }
        if (sequenceElapsed % 8 == 0 && y <= 100.0f)
            SpawnEffect(129, x, GetFloorHeight() - 20.0f, direction, -1);
        if (hitResult != 0 && hitCounter > 0) {
            if (hitResult == kHitClashLost)
                hitCounter = 0;
            if (++objectCounters[0] > 6) {
                objectCounters[0] = 0;
                hitResult = 0;
            }
        }
        vx = std::max(vx, 5.0f);
        if (!strong && hitCounter < 1)
            SetSequence(2);
    } else if (s == 2 || s == 5) {
        vx = std::max(vx - 0.2f, 0.0f);
    }
    if (x > 1500.0f || x < -300.0f) {
        End();
        return;
    }
    Move();
    if (Step() && Entered(3))
        End();
}

void HestraObject::StartBoomerang() {
    skillIndex = kBoomerangCard;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex <= 1) {
        hitCounter = 2;
        rotationZ = DiceF(360);
        rotationX = CosDeg(-P(0)) * 45.0f;
        rotationY = SinDeg(-P(0)) * 45.0f;
    } else if (sequenceIndex == 2) {
        rotationZ = DiceF(360);
        rotationX = P(0);
        rotationY = P(1);
    }
}

void HestraObject::UpdateBoomerang() {
    skillIndex = kBoomerangCard;
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    if (sequenceIndex <= 1) {
        if (objectCounters[0] == 0) {
            rotationZ += 3.0f;
            if (Shatter(0, 1, 3))
                return;
            if (sequenceIndex == 1 && sequenceElapsed % 3 == 0)
                Create(kBoomerang, x, y, 1, rotationX, rotationY, 2.0f);
            CheckGuardedCount(2);
            if (hitResult != 0) {
                if (hitResult == kHitClashLost)
                    hitCounter = 0;
                if (++objectCounters[1] > 3) {
                    hitResult = 0;
                    objectCounters[1] = 0;
                }
            }
            if (hitCounter == 0 || sequenceElapsed > 38) {
                objectCounters[0] = 1;
                hitCounter = 0;
            }
            // From 20 through 0 to -20: out and back past its start.
            P(1) = std::max(P(1) - 1.0f, -20.0f);
            SetVelocityByAngle(P(0), P(1));
        } else {
            vx = 0.0f;
            vy = 0.0f;
            Grow(0.1f);
            if (!AlphaFade(20))
                return;
        }
    } else if (sequenceIndex == 2) {
        Grow(0.05f);
    }
    Move();
    if (Step() && (Entered(1) || Entered(2)))
        End();
}
