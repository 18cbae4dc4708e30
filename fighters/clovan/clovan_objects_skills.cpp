// The objects of Clovan's skills:
//   815 the claws of 236B with card 104 (505: sequences 0 and 1, 506: 3 and 4), which ride along
//       her while the move runs and let go at its release frame; and the spark (sequence 2) that
//       many of her attacks scatter.
//
// Fields: objectCounters[0] the claws' re-arm count, objectCounters[1] their release;
// objectValues[1] the spark's spin.
#include <algorithm>

#include "fighter/shared_object_conventions.h"
#include "fighters/clovan/clovan_object.h"

namespace {

using shared_objects::Alpha;
using shared_objects::End;

constexpr int16_t kClaws = 815;
constexpr int16_t kSparkSequence = 2;
constexpr int8_t kClawsCardIndex = 4;  // skill card 104
constexpr int8_t kStrongClawsLevel = 3;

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
    if (action != kClaws)
        return false;
    skillIndex = kClawsCardIndex;
    shared_objects::EnterChosenSequence(*this);
    const bool strong = OwnerSkillLevel(kClawsCardIndex) >= kStrongClawsLevel;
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
    return true;
}

bool ClovanObject::UpdateSkillObject() {
    if (action != kClaws)
        return false;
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
        const bool fast = row.levelled && OwnerSkillLevel(kClawsCardIndex) >= kStrongClawsLevel;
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
