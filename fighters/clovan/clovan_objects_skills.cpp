// The objects of Clovan's skills:
//   810 the close strike that rides ahead of her lunge (500, 501) and freezes with her hit-stop.
//   811 the discharge (520, 521): 0 its flash, 1..3 its body in the three strengths.
//   815 the claws of 236B with card 104 (505: sequences 0 and 1, 506: 3 and 4), which ride along
//       her while the move runs and let go at its release frame; and the spark (sequence 2) that
//       many of her attacks scatter.
//   816 the falling ball of 525..528 (0, and 6 the short form): it bursts into debris (2, 5) with its
//       impact (1) on the floor, at the end of its lifetime or when she starts the move again; its
//       ring (3) sends waves (4).
//   820 the ground glow under her dash (510, 511).
//   821 the grab's sparks: 0 a burst of twelve sparks on a tilted ellipse (2) with its flash (1)
//       and, from card 109's level 4, a big ring (6); 3 her hand's glow in the hold, 4 her body's
//       glow, 5 a shrinking flash.
//
// Fields: objectCounters[0] the claws' re-arm count, objectCounters[1] their release;
// objectValues[0] the discharge flash's growth angle; objectValues[1] the spark's and the
// debris' spin.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

using shared_objects::Alpha;
using shared_objects::End;

constexpr int16_t kSparkSequence = 2;
constexpr int8_t kStrongClawsLevel = 3;

// The falling ball's lifetime by card 105's level (its short form lives half as long).
int32_t BallLifetime(int8_t level, bool shortForm) {
    const int32_t frames = level >= 4 ? 180 : level >= 3 ? 150 : level >= 2 ? 120 : 90;
    return shortForm ? frames / 2 : frames;
}

// The claws of each sequence: the move that holds them, whether they ride lower (506's), the
// first sequence they let go in, and whether card 104's level speeds their re-arm.
struct Claws {
    int16_t ownerAction;
    float up;
    bool late;  // released only from the owner's sequence 1, frame 7
    bool levelled;
};
constexpr Claws kClawRows[5] = {
    {505, 120.0f, false, true}, {505, 120.0f, true, true}, {0, 0.0f, false, false},
    {506, 195.0f, false, false}, {506, 195.0f, true, false},
};

}  // namespace

bool ClovanObject::StartSkillObject() {
    switch (action) {
        case kCloseStrike:
            skillIndex = 0;
            scaleX = 2.0f;
            scaleY = 0.75f;
            return true;
        case kDischargeBody:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0)
                freezeExempt = 1;
            return true;
        case kClaws:
            StartClawsOrSpark();
            return true;
        case kFallingBall:
            StartFallingBall();
            return true;
        case kGroundGlow:
            skillIndex = 8;
            shared_objects::EnterChosenSequence(*this);
            return true;
        case kGrabSparks:
            StartGrabSparks();
            return true;
        default:
            return false;
    }
}

void ClovanObject::StartClawsOrSpark() {
    skillIndex = kClawsCard;
    shared_objects::EnterChosenSequence(*this);
    const bool strong = OwnerSkillLevel(kClawsCard) >= kStrongClawsLevel;
    switch (sequenceIndex) {
        case 0:
        case 3:
            hitCounter = strong ? 5 : 4;
            break;
        case 1:
        case 4:
            hitCounter = strong ? 6 : 5;
            break;
        case kSparkSequence:
            rotationZ = P(0);
            objectValues[1] = shared_objects::Dice(100) <= 49 ? 1.0f : -1.0f;
            break;
        default:
            break;
    }
}

void ClovanObject::StartFallingBall() {
    skillIndex = kFallingBallCard;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 6:
            hitCounter = 1;
            CreateChild(kFallingBall, 0.0f, 0.0f, 3.0f);
            break;
        case 2:
        case 5:
            rotationZ = P(0);
            objectValues[1] = shared_objects::Dice(100) <= 49 ? 1.0f : -1.0f;
            break;
        case 3:
            rotationY = 70.0f;
            break;
        case 4:
            rotationY = 70.0f;
            rotationZ = P(0);
            vx = -4.0f;
            break;
        default:
            break;
    }
}

// The burst: its flash, then twelve sparks 30 degrees apart on a tilted ellipse (the tilt drawn
// once, then two draws per spark), and from card 109's level 4 the big ring.
void ClovanObject::StartGrabSparks() {
    skillIndex = kGrabCard;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0: {
            Create(kGrabSparks, 0.0f, 0.0f, 1.0f);
            const float tilt = shared_objects::DiceF(360);
            for (int i = 0; i < 12; ++i) {
                const float angle = shared_objects::DiceF(20) + 30.0f * static_cast<float>(i);
                const float speed = shared_objects::DiceF(10) + 17.5f;
                const float values[] = {angle, speed, 2.0f, tilt};
                CreateObject(kGrabSparks, x, y, direction, kLayerFront, values, 4);
            }
            if (OwnerSkillLevel(kGrabCard) >= 4)
                Create(kGrabSparks, 0.0f, 0.0f, 6.0f);
            break;
        }
        case 1:
            rotationZ = shared_objects::DiceF(360);
            break;
        case 2:
            SetEllipsePoint(P(0), P(1), P(3), 1.0f, 0.25f);
            P(0) = orbitAngle;
            P(1) = orbitRadius;
            break;
        case 4:
            shared_objects::SetScale(*this, 2.0f);
            break;
        case 5:
            shared_objects::SetScale(*this, shared_objects::DiceF(15) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

bool ClovanObject::UpdateSkillObject() {
    switch (action) {
        case kCloseStrike:
            UpdateCloseStrike(500, 501, 13);
            return true;
        case kDischargeBody:
            UpdateDischargeBody();
            return true;
        case kFallingBall:
            UpdateFallingBall();
            return true;
        case kGroundGlow:
            UpdateGroundGlow();
            return true;
        case kGrabSparks:
            UpdateGrabSparks();
            return true;
        case kClaws:
            break;
        default:
            return false;
    }
    if (sequenceIndex == kSparkSequence)
        UpdateSpark();
    else if (sequenceIndex >= 0 && sequenceIndex <= 4)
        UpdateClaws();
    if (shared_objects::Ended(*this))
        return true;
    if (Step() && (Begun(2) || Begun(3)))
        End(*this);
    return true;
}

// 810 and 851: it freezes with her hit-stop, and lets go as she reaches the release frame of her
// lunge (first..last).
void ClovanObject::UpdateCloseStrike(int16_t first, int16_t last, int16_t releaseFrame) {
    if (!OwnerInRange(first, last)) {
        End(*this);
        return;
    }
    FollowOwner(130, 125);
    if (sequenceIndex == 1 && ownerFighter->frameIndex >= releaseFrame) {
        SetSequence(2);
        return;
    }
    if (sequenceIndex <= 1 && ownerFighter->hitStop > 0)
        return;
    Step();
}

// 811: the flash grows along a sine and fades; the body rides with her while the discharge runs.
void ClovanObject::UpdateDischargeBody() {
    if (sequenceIndex == 0) {
        objectValues[0] = std::min(90.0f, objectValues[0] + 3.0f);
        shared_objects::SetScale(*this, 2.0f * SinDeg(objectValues[0]));
        // A plain fade: the flash keeps its colour.
        if (sequenceElapsed >= 5 && !shared_objects::FadeOut(*this, 15))
            return;
    } else if (sequenceIndex <= 3) {
        if (!OwnerIn(520) && !OwnerIn(521)) {
            End(*this);
            return;
        }
        FollowOwner(0, 0);
    }
    // The step waits while she is in hit-stop; the end test does not (a body made straight into
    // sequence 2 or 3 in such a frame still stands at its start).
    const bool held = ownerFighter != nullptr && ownerFighter->hitStop != 0;
    if (!held && !Step())
        return;
    if (Begun(2) || Begun(3) || Begun(4))
        End(*this);
}

// 816, sequences 0 and 6: the ball falls; on the floor, at the end of its lifetime or when she starts
// the move again it bursts into debris and its impact.
void ClovanObject::UpdateFallingBall() {
    switch (sequenceIndex) {
        case 0:
        case 6: {
            if (OwnerHurtEnds(0, 3, 5))
                return;
            if (GetFloorHeight() > y) {
                SetSequence(1);
                return;
            }
            rotationZ += 38.0f;
            const int32_t lifetime = BallLifetime(OwnerSkillLevel(kFallingBallCard), sequenceIndex == 6);
            const bool restarted = OwnerRestarted(525, 528);
            if (sequenceElapsed >= lifetime || restarted) {
                ScatterDebris(y);
                SetSequence(1);
                return;
            }
            const float floor = GetFloorHeight();
            if (sequenceElapsed % 20 == 0 && y - floor <= 200.0f)
                ScatterDebris(floor);
            P(1) = std::max(1.5f, P(1) - 0.5f);
            SetVelocityByAngle(P(0), P(1));
            shared_objects::Move(*this);
            Step();
            return;
        }
        case 1:
            RunImpact();
            return;
        case 2:
        case 5:
            RunDebris(sequenceIndex == 5);
            return;
        case 3: {
            const bool falling =
                parentObject != nullptr && (parentObject->sequenceIndex == 0 || parentObject->sequenceIndex == 6);
            RunFollowingRing(falling, rotationZ - 25.0f);
            return;
        }
        case 4:
            RunRingWave();
            return;
        default:
            Step();
            return;
    }
}

// 820: it grows under her while her dash runs.
void ClovanObject::UpdateGroundGlow() {
    if (sequenceIndex == 0) {
        shared_objects::AddScale(*this, 0.05f);
        if (OwnerIn(510) || OwnerIn(511)) {
            x = ownerFighter->x;
            y = ownerFighter->GetFloorHeight();
        }
    }
    if (Step() && Begun(1))
        End(*this);
}

// 821
void ClovanObject::UpdateGrabSparks() {
    const CharacterEx* owner = ownerFighter;
    switch (sequenceIndex) {
        case 1:
            shared_objects::AddScale(*this, 0.1f);
            if (sequenceElapsed % 4 == 0)
                rotationZ = shared_objects::DiceF(360);
            if (!FadeBlue(20))
                return;
            break;
        case 2:
            P(1) *= 0.92f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed > 9) {
                if (sequenceElapsed % 4 == 0)
                    rotationZ = shared_objects::DiceF(360);
                if (!FadeBlue(20))
                    return;
            }
            break;
        case 3:
            if (!(OwnerIn(530) || OwnerIn(531)) || owner->sequenceIndex != 2) {
                End(*this);
                return;
            }
            x = OwnerHoldX();
            y = OwnerHoldY() - 75.0f;
            break;
        case 4:
            if (!OwnerInRange(530, 534)) {
                End(*this);
                return;
            }
            x = owner->x;
            y = owner->y + 100.0f;
            if (!FadeBlue(20))
                return;
            break;
        case 5:
            shared_objects::MultiplyScale(*this, 0.85f);
            if (sequenceElapsed >= 6) {
                End(*this);
                return;
            }
            break;
        case 6:
            shared_objects::AddScale(*this, 0.3f);
            if (!FadeBlue(20))
                return;
            break;
        default:
            break;
    }
    if (MoveAndStep() && Begun(1))
        End(*this);
}

void ClovanObject::UpdateClaws() {
    const Claws& row = kClawRows[sequenceIndex];
    if (OwnerHurtEnds(0, 3, 5))
        return;
    if (!OwnerIn(row.ownerAction)) {
        End(*this);
        return;
    }
    const CharacterEx& owner = *ownerFighter;
    const bool atLateFrame = owner.sequenceIndex == 1 && owner.frameIndex >= 7;
    const bool released = atLateFrame || (!row.late && owner.sequenceIndex == 0 && owner.frameIndex >= 13);
    if (released) {
        objectCounters[1] = 1;
        hitCounter = 0;
    } else {
        FollowOwner(150, static_cast<int32_t>(row.up));
        CheckGuardedCount(0);
        const bool fast = row.levelled && OwnerSkillLevel(kClawsCard) >= kStrongClawsLevel;
        ReArm(0, fast ? 5 : 6, false);
    }
    if (objectCounters[1] == 1) {
        shared_objects::MultiplyScale(*this, 0.85f);
        FadeBlue(20);
    }
}

void ClovanObject::UpdateSpark() {
    SetVelocityByAngle(P(0), P(1));
    P(1) = std::max(0.5f, P(1) - 0.5f);
    rotationZ += objectValues[1];
    shared_objects::AddScale(*this, 0.02f);
    if (Alpha(*this) <= 5) {
        End(*this);
        return;
    }
    shared_objects::SetAlpha(*this, Alpha(*this) - 5);
    x += vx * static_cast<float>(direction);
    y += vy * 0.15f;
}
