// The objects of Ferrow's skills of move slot 3: the gunner puppet 825 (0 standing and 1 its fan of
// shots, 2 thrown and 3 its fan in the air, 4..7 its aimed shots; 8 its bullet, 9 its homing bolt,
// 10 the bolt's ring), the beams 826 around her (1..3 a beam going out, holding and coming back; 5
// a flash, also the teleport's) and the teleport's ring pieces 827. L is the owner's level of the
// puppet's card, copied into objectCounters[4] as the puppet starts.
#include <algorithm>
#include <span>

#include "engine/util/math.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_ids.h"
#include "fighters/ferrow/ferrow_object.h"

using namespace ferrow_ids;
using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;

namespace {

// The fan's shots: the frames of sequences 1 and 3 that fire, and where the fan stops early by L
// (0, 1, then 2 and 3; level 4 fires them all).
constexpr int16_t kFanFrames[] = {2, 5, 8, 11, 14, 17, 20};
constexpr int16_t kFanStop[3] = {12, 15, 18};

}  // namespace

// ---- 825: the gunner puppet ----

void FerrowObject::StartPuppet() {
    skillIndex = 3;
    rotationZ = P(0);
    ay = 0.0f;
    objectCounters[4] = Owner().skillLevels[3];
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 2:
            vx = -4.0f;
            vy = 13.5f;
            ay = 0.45f;
            return;
        case 8:
            hitCounter = 1;
            ChildHere(Ferrow::kBullet, rotationZ, 0.0f, 3.0f, shared_objects::kLayerBehind);
            return;
        case 9:
            hitCounter = 1;
            return;
        case 10:
            shared_objects::SetScale(*this, 0.2f);
            return;
        default:
            return;
    }
}

namespace {

// A shot of the fan from the puppet's muzzle at (56, dy): its bullet and the bullet's muzzle burst.
void FanShot(FerrowObject& o, float angle, float dy) {
    o.objectValues[2] = angle;
    const float atX = o.x + 56.0f * static_cast<float>(o.direction);
    shared_objects::Spawn(o, kPuppet, atX, o.y + dy, o.direction, 1, angle, 25.0f, 8.0f);
    shared_objects::Spawn(o, Ferrow::kBullet, atX, o.y + dy, o.direction, 1, angle, 25.0f, 1.0f);
}

// An aimed shot at (dx, dy): the homing bolt and its muzzle flash.
void AimedShot(FerrowObject& o, float lo, float hi, float dx, float dy) {
    float angle = 0.0f;
    if (o.target != nullptr)
        angle = -Atan2Deg(o.target->y - o.y, (o.target->x - o.x) * static_cast<float>(o.direction));
    angle = std::clamp(angle, lo, hi);
    const float atX = o.x + dx * static_cast<float>(o.direction);
    shared_objects::Spawn(o, kPuppet, atX, o.y + dy, o.direction, 1, angle, 5.0f, 9.0f);
    shared_objects::Spawn(o, Ferrow::kBolt, atX, o.y + dy, o.direction, 1, angle, 5.0f, 4.0f);
    o.Owner().PlayCharacterSE(3);
}

// The fan of sequence 1 (standing) or 3 (in the air); true when it stopped early.
bool Fan(FerrowObject& o, bool air) {
    const int16_t offset = air ? 2 : 0;
    const int16_t level = o.objectCounters[4];
    for (const int16_t frame : kFanFrames) {
        if (!o.FrameBegins(static_cast<int16_t>(frame + offset)))
            continue;
        const float spread = DiceF(9) - 4.0f;
        FanShot(o, air ? 30.0f + spread : spread, air ? 100.0f : 106.0f);
    }
    if (level >= 4)
        return false;
    const int16_t stop = static_cast<int16_t>(kFanStop[std::clamp<int16_t>(level, 0, 2)] + offset);
    if (!o.FrameBegins(stop))
        return false;
    o.SetFrame(static_cast<int16_t>(air ? 23 : 21));
    return true;
}

}  // namespace

bool FerrowObject::FrameBegins(int16_t frame) const {
    return frameIndex == frame && frameTimer == 0;
}

void FerrowObject::UpdatePuppet() {
    if (!StayOnStage())
        return;
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    const int16_t level = objectCounters[4];
    if (s <= 7) {
        // Calling a new puppet sends this one away.
        if ((Owner().action == 560 || Owner().action == 561) && Owner().sequenceIndex == 0 && Owner().frameIndex == 0)
            objectCounters[0] = 1;
        if (objectCounters[0] != 0) {
            if (!Fade(10, false, false, false) || s <= 3)
                return;
        } else {
            if (Shatter(0, 3, 5))
                return;
            if ((s == 1 && frameIndex >= 18) || (s == 3 && frameIndex >= 20)) {
                if (!Fade(10, false, false, false))
                    return;
            }
            if ((s == 5 || s == 7) && (level == 3 || (level == 4 && objectCounters[1] >= 1)))
                objectCounters[0] = 1;
            if (s == 2 || s == 3 || s == 6 || s == 7)
                vy -= ay;
            shared_objects::Move(*this);
        }
    } else if (s == 8) {
        if (!FlyBullet(false))
            return;
    } else if (s == 9) {
        if (Shatter(0, 3, 5))
            return;
        P(1) += 0.25f;
        SteerTowardOpponent(0.0f, 0.2f, 100.0f);
        rotationZ = P(0);
        Aim();
        if (sequenceElapsed % 4 == 0)
            SpawnHere(Ferrow::kBolt, rotationZ, 0.0f, 3.0f);
        shared_objects::Move(*this);
        CheckGuardedCount(0);
        if (hitResult != 0 || sequenceElapsed >= 180) {
            Owner().PlayCharacterSE(4);
            SpawnHere(kPuppet, 0.0f, 0.0f, 10.0f);
            for (const float debris : {5.0f, 5.0f, 6.0f, 6.0f})
                SpawnHere(Ferrow::kBolt, 0.0f, 0.0f, debris);
            End(*this);
            return;
        }
    } else if (s == 10) {
        // Its ring keeps its hits after a lost clash and is armed again six frames on, as after a
        // hit.
        UpdateRing(4, false);
        if (Ended(*this))
            return;
    }
    if (!Step())
        return;
    if (Entered(2)) {
        End(*this);
        return;
    }
    if (Entered(3)) {
        vx *= 0.2f;
        vy *= 0.2f;
        ay = 0.05f;
    }
    switch (sequenceIndex) {
        case 1:
        case 3:
            Fan(*this, sequenceIndex == 3);
            return;
        case 4:
            if (FrameBegins(4))
                AimedShot(*this, -10.0f, 10.0f, 72.0f, 95.0f);
            return;
        case 6:
            if (FrameBegins(4))
                AimedShot(*this, 20.0f, 50.0f, 64.0f, 105.0f);
            return;
        case 5:
        case 7:
            // At level 4 a second aimed shot.
            if (level == 4 && sequenceElapsed > 3 && objectCounters[1] == 0) {
                SetSequence(static_cast<int16_t>(sequenceIndex - 1));
                ++objectCounters[1];
            }
            return;
        default:
            return;
    }
}

// ---- 826: the beams around her ----

namespace {

// The partners of a beam set (P3): their angle and absolute facing.
struct Partner {
    float angle;
    int8_t facing;
};
constexpr Partner kSetOne[] = {{0.0f, -1}};
constexpr Partner kSetTwo[] = {{45.0f, -1}, {-45.0f, 1}, {-45.0f, -1}};
constexpr Partner kSetThree[] = {{0.0f, -1}, {-45.0f, 1}, {-45.0f, -1}, {45.0f, 1}, {45.0f, -1}};

}  // namespace

void FerrowObject::StartRadialBeam() {
    ay = 0.0f;
    skillIndex = 7;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        hitCounter = 1;
        const int32_t set = shared_objects::ParamInt(*this, 3);
        std::span<const Partner> partners;
        if (set == 1)
            partners = kSetOne;
        else if (set == 2)
            partners = kSetTwo;
        else if (set == 3)
            partners = kSetThree;
        for (const Partner& p : partners) {
            const float values[] = {p.angle, 0.0f, 1.0f, 0.0f};
            CreateChildObject(kBeams, x, y, p.facing, 1, values, 4);
        }
        // One set of beams lands one shared hit.
        if (parent != nullptr)
            JoinHitGroup(parent);
    }
    if (sequenceIndex < 5) {
        pivotOffsetX = 0.0f;
        pivotOffsetY = 80.0f;
    } else if (sequenceIndex == 5) {
        objectValues[0] = 0.71f;
    }
    rotationZ = -P(0) * static_cast<float>(direction);
}

void FerrowObject::UpdateRadialBeam() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        if (Shatter(0, 1, 2))
            return;
        const Ferrow& f = Owner();
        const float reach = f.actionValues[0];
        x = f.x + static_cast<float>(direction) * reach * CosDeg(P(0));
        y = f.y + static_cast<float>(direction) * reach * SinDeg(P(0));
        if (f.action < 565 || f.action > 568) {
            End(*this);
            return;
        }
        if (s == 1 && f.actionCounters[0] == 1) {
            NextSequence();
        } else if (s == 2 && f.actionCounters[0] > 19) {
            NextSequence();
            hitResult = 0;
            hitCounter = 1;
        } else if (s == 3 && reach == 0.0f) {
            End(*this);
            return;
        }
    } else if (s == 5) {
        objectValues[0] = std::max(0.01f, objectValues[0] - 0.1f);
        AddScale(*this, objectValues[0]);
        if (!Fade(10, false, true, true))
            return;
    }
    Step();
}

// ---- 827: the teleport's ring pieces ----

void FerrowObject::UpdateRingPiece() {
    const int16_t s = sequenceIndex;
    if (s == 1 || s == 2) {
        if (objectCounters[0] == 0) {
            const Ferrow& f = Owner();
            if (f.action < 570 || f.action > 574 || f.sequenceIndex != 1) {
                objectCounters[0] = 1;
            } else {
                const float reach = f.actionValues[0];
                x = std::clamp(f.x + static_cast<float>(direction) * CosDeg(-P(0)) * reach, 41.0f, 1239.0f);
                y = std::max(f.y + SinDeg(-P(0)) * reach * 0.5f, GetFloorHeight());
            }
        }
        if (objectCounters[0] == 1 && !Fade(20, false, false, false))
            return;
    }
    Step();
}
