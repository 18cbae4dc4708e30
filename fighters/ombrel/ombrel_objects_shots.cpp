// The objects of Ombrel's skill slot 0.
// 810, the fan: 12 a carrier that splits into three aimed shots where it leaves the view, 0..3 the
// shots that speed up and burst, 4..7 their sparks, 8..11 their glows, 13 the carrier's trail.
// 811, the tethered shots: 12 a carrier that becomes a node (14) at the edge of the view, the node
// drops its shots (0..3) that drag tethers (8..11) back to it; the tethers hit, the shots do not.
// 4..7 sparks, 13 the carrier's trail.
// 812, the slow shots: 0 (510, 512) and 6 (511, 513, sinking ever faster) blast after 90 frames
// into 1, 4 or 5 (small, medium, large by the level of card 108); 2 and 3 sparks.
#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/object_tether.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_ids.h"
#include "fighters/ombrel/ombrel_object.h"
#include "fighters/ombrel/ombrel_object_steps.h"

using shared_objects::AddScale;
using shared_objects::AsParam;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;
using shared_objects::Spawn;
using shared_objects::SpawnChild;

namespace {

constexpr int16_t kNode = 14;
constexpr int16_t kBlastAfter = 90;

bool OutOfStage(const OmbrelObject& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > 1060.0f || o.y < -100.0f;
}

// The carriers' trail: every third frame a puff within 25 of it.
void CarrierTrail(OmbrelObject& o, int32_t layer) {
    if (o.sequenceElapsed % 3 != 0)
        return;
    const float atX = o.NearX(25);
    const float atY = o.NearY(25);
    Spawn(o, o.action, atX, atY, o.direction, layer, 0.0f, 0.0f, AsParam(kTrail));
}

bool TrailPuff(OmbrelObject& o) {
    return o.UpdateTrailPuff(-0.1f);
}

// A spark of the action flying off at a random angle and speed.
void RandomSpark(OmbrelObject& o, int16_t sequence) {
    const float angle = DiceF(360);
    const float speed = DiceF(50) * 0.1f + 5.0f;
    Spawn(o, o.action, o.x, o.y, o.direction, 1, angle, speed, AsParam(sequence));
}

}  // namespace

void OmbrelObject::StartFanShot() {
    skillIndex = 0;
    StartShotFamily(shared_objects::kLayerBehind);
}

void OmbrelObject::UpdateFanShot() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        if (BulletEnds(3, kShotLife, 3))
            return;
        P(1) += 0.2f;
        FlyTurned();
    } else if (s <= 7) {
        UpdateSpark();
    } else if (s <= 11) {
        UpdateGlow();
    } else if (s == kCarrier) {
        if (Shatter(0, 0, 4))
            return;
        CarrierTrail(*this, shared_objects::kLayerBehind);
        if (AtViewEdge()) {
            SplitAimed(P(3));
            return;
        }
        Fly();
    } else if (!TrailPuff(*this)) {
        return;
    }
    if (Ended(*this))
        return;
    Finish();
}

void OmbrelObject::StartTetherShot() {
    skillIndex = 4;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        SpawnChild(*this, kTetherShot, x, y, direction, 1, 0.0f, 0.0f, AsParam(s + 8));
    } else if (s <= 7) {
        StartSpark();
    } else if (s <= 11) {
        shared_objects::StartTether(*this);
    } else if (s == kTrail) {
        vy = 5.0f;
    } else if (s == kNode) {
        // 3 shots, then one more a level of card 104 from level 2 on.
        const int8_t level = fighter != nullptr ? fighter->skillLevels[4] : 0;
        const int16_t n = level >= 4 ? 6 : level == 3 ? 5 : level == 2 ? 4 : 3;
        for (int16_t i = 0; i < n; ++i)
            SpawnChild(*this, kTetherShot, x, y, direction, 1, 15.0f * static_cast<float>(i) - P(0), 20.0f,
                       AsParam(n <= 4 ? i : static_cast<int16_t>(i % 4)));
        objectCounters[4] = n;
    }
}

void OmbrelObject::UpdateTetherShot() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    int16_t& state = objectCounters[0];
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        if (Shatter(0, 1, 4))
            return;
        if (state == 0) {
            if (GetFloorHeight() >= y) {
                state = 1;
                P(1) = 0.0f;
            }
            if (sequenceElapsed % 5 == 0)
                RandomSpark(*this, static_cast<int16_t>(s + 4));
            if (OutOfStage(*this)) {
                state = 1;
                P(1) = 0.0f;
            }
            Fly();
        }
        if (state != 0) {
            if (objectCounters[1] == 0) {
                objectCounters[1] = 1;
                if (parent != nullptr)
                    ++parent->objectCounters[1];
                for (int i = 0; i < 8; ++i)
                    RandomSpark(*this, static_cast<int16_t>(s + 4));
            }
            vx = 0.0f;
            vy = 0.0f;
            MultiplyScale(*this, 0.95f);
            if (scaleX <= 0.3f && !FadeFrom(12, 0))
                return;
        }
    } else if (s <= 7) {
        UpdateSpark();
    } else if (s <= 11) {
        if (!shared_objects::RideTether(*this))
            return;
    } else if (s == kCarrier) {
        if (OwnerHurt()) {
            Shards(4);
            End(*this);
            return;
        }
        CarrierTrail(*this, 1);
        if (AtViewEdge()) {
            End(*this);
            if (fighter != nullptr)
                fighter->PlayCharacterSE(15);
            Spawn(*this, kTetherShot, x, y, direction, 1, P(0), 0.0f, AsParam(kNode));
            return;
        }
        Fly();
    } else if (s == kTrail) {
        if (!TrailPuff(*this))
            return;
    } else if (s == kNode) {
        if (state == 0 && (OwnerHurt() || objectCounters[4] <= objectCounters[1]))
            state = 1;
        if (state > 0) {
            ++state;
            MultiplyScale(*this, 0.98f);
            if (state >= 15 && !FadeFrom(10, 0))
                return;
        }
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartStreamShot() {
    skillIndex = 8;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
        case 4:
        case 5:
            hitCounter = 1;
            break;
        case 2:
            StartSpark();
            break;
        case 3:
            SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

// The shot ends in its blast, sized by the level of card 108, and four sparks.
void OmbrelObject::Blast() {
    const int8_t level = fighter != nullptr ? fighter->skillLevels[8] : 0;
    const int16_t blast = level >= 3 ? 5 : level == 2 ? 4 : 1;
    Spawn(*this, kStreamShot, x, y, direction, 1, 0.0f, 0.0f, AsParam(blast));
    for (int i = 0; i < 2; ++i)
        RandomSpark(*this, 2);
    for (int i = 0; i < 2; ++i) {
        const float angle = DiceF(360);
        const float speed = DiceF(150) * 0.1f + 5.0f;
        Spawn(*this, kStreamShot, x, y, direction, 1, angle, speed, 3.0f);
    }
    End(*this);
}

void OmbrelObject::UpdateStreamShot() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    // The blasts: the hit is spent after a few frames, then they shrink and fade.
    struct BlastRow {
        int16_t sequence;
        int16_t hitFrames;
        int16_t fadeFrom;
    };
    static constexpr BlastRow kBlasts[] = {{1, 2, 10}, {4, 3, 30}, {5, 5, 30}};
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 6) {
        if (Shatter(0, 1, 0))
            return;
        P(1) *= 0.97f;
        Fly();
        if (s == 0) {
            vy *= 0.25f;
        } else {
            vy *= 0.75f;
            objectValues[0] -= 0.035f;
            vy += objectValues[0];
        }
        if (sequenceElapsed >= kBlastAfter) {
            Blast();
            return;
        }
    } else if (s == 2) {
        UpdateSpark();
    } else if (s == 3) {
        P(1) *= 0.9f;
        Fly();
        AddScale(*this, -0.01f);
        if (!FadeFrom(10, 15))
            return;
    } else {
        for (const BlastRow& row : kBlasts) {
            if (row.sequence != s)
                continue;
            CheckGuardedCount(0);
            const bool spent = sequenceElapsed >= row.hitFrames;
            if (spent)
                hitCounter = 0;
            if (spent || s == 1)
                MultiplyScale(*this, 0.8f);
            if (!FadeFrom(6, row.fadeFrom))
                return;
        }
    }
    if (Ended(*this))
        return;
    Finish();
}
