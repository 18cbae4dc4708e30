// Tundrel's story vortices:
//   900 the drawing vortex (710): 0 the vortex at his middle, which grows to full size, then fires
//       shots that start 60 frames of flight away and fly back through it (2, fading as 3), puffs
//       (1) and pulls the opponent in, hitting every 15 frames; let go when he is beaten or leaves
//       its action, it shrinks away.
//   901 the scattering vortex (711): as 900, turning the other way, firing its shots outward from
//       itself (they fly until they hit or leave the stage), its puffs swelling, pushing the
//       opponent away.
// The harder the battle, the faster they fire. Their shots stop as soon as he is beaten.
//
// Fields: objectCounters[0] 1 once the vortex is let go (or the shot slows down), [1] the frames
// since the vortex's last hit; objectValues[0] the pull (the push).
#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

// The sequences: the swirl at his middle, its puffs and its shots.
constexpr int16_t kSwirl = 0;
constexpr int16_t kPuff = 1;
constexpr int16_t kVortexShot = 2;
constexpr float kMiddle = 100.0f;

// What tells the two vortices apart.
struct Kind {
    int16_t call;  // the story action that holds it
    float spin;
    int32_t fireEvery[4];  // by the battle's difficulty
    float pullBy;
    float mostPull;
    bool pushesAway;
    float puffGrowth;
};
constexpr Kind kDrawing{710, TundrelObject::kSpin, {20, 10, 4, 2}, 0.05f, 8.0f, false, -0.1f};
constexpr Kind kScatteringKind{711, -TundrelObject::kSpin, {12, 7, 3, 1}, 0.25f, 5.0f, true, 0.1f};

const Kind& VortexKindOf(const TundrelObject& o) {
    return o.action == kScatteringVortex ? kScatteringKind : kDrawing;
}

void AtHisMiddle(TundrelObject& o) {
    if (o.ownerFighter == nullptr)
        return;
    o.x = o.ownerFighter->x;
    o.y = o.ownerFighter->y + kMiddle;
}

// A shot of the drawing vortex starts 60 frames of its flight away and flies back through it.
void FireInward(TundrelObject& o) {
    const int32_t angle = Dice(360);
    const auto speed = static_cast<float>(Dice(15) + 20);
    const float reach = speed * 60.0f;
    const auto back = static_cast<float>(180 - angle);
    shared_objects::Spawn(o, o.action, o.x + static_cast<float>(o.direction) * reach * CosDeg(back),
                          o.y + reach * SinDeg(back), o.direction, 1, static_cast<float>(angle), speed, kVortexShot);
}

void FireOutward(TundrelObject& o) {
    const float angle = DiceF(360);
    const auto speed = static_cast<float>(Dice(25) + 15);
    shared_objects::Spawn(o, o.action, o.x, o.y, o.direction, 1, angle, speed, kVortexShot);
}

// A hit, then another once 15 frames have passed.
void HitEvery15(TundrelObject& o) {
    o.CheckGuardedCount(0);
    if (o.hitResult == 0 || ++o.objectCounters[1] <= 14)
        return;
    o.objectCounters[1] = 0;
    o.hitResult = 0;
    o.hitCounter = 1;
}

// Sequence 0; false when it ended.
bool RunVortex(TundrelObject& o, const Kind& kind) {
    o.rotationZ += kind.spin;
    const CharacterEx* owner = o.ownerFighter;
    if (owner == nullptr || owner->life < 1 || owner->action != kind.call || owner->sequenceIndex > 1)
        o.objectCounters[0] = 1;
    if (o.objectCounters[0] == 1) {
        shared_objects::AddScale(o, -0.1f);
        if (o.scaleX > 0.0f)
            return true;
        End(o);
        return false;
    }
    AtHisMiddle(o);
    if (o.scaleX < 1.0f) {
        shared_objects::AddScale(o, 0.1f);
        if (o.scaleX >= 1.0f) {
            shared_objects::SetScale(o, 1.0f);
            o.hitCounter = 1;
        }
    }
    if (o.scaleX >= 1.0f && o.sequenceElapsed % AtDifficulty(kind.fireEvery) == 0) {
        if (o.action == kScatteringVortex)
            FireOutward(o);
        else
            FireInward(o);
    }
    HitEvery15(o);
    if (o.sequenceElapsed % 10 == 0)
        shared_objects::Spawn(o, o.action, o.x, o.y, o.direction, 1, 0.0f, 0.0f, kPuff);
    o.PullOpponent(kind.pullBy, kind.mostPull, kind.pushesAway);
    return true;
}

}  // namespace

void TundrelObject::StartStoryVortex() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kSwirl:
            shared_objects::SetScale(*this, 0.0f);
            rotationZ = DiceF(360);
            break;
        case kPuff:
            rotationZ = DiceF(360);
            break;
        case kVortexShot:
            hitCounter = 1;
            VelocityFromParams();
            break;
        default:
            break;
    }
}

void TundrelObject::UpdateStoryVortex() {
    const Kind& kind = VortexKindOf(*this);
    switch (sequenceIndex) {
        case kSwirl:
            if (!RunVortex(*this, kind))
                return;
            break;
        case kPuff:
            AtHisMiddle(*this);
            rotationZ += kind.spin;
            shared_objects::AddScale(*this, kind.puffGrowth);
            if (!FadeBy(20, 0))
                return;
            break;
        case kVortexShot:
            if (action == kScatteringVortex) {
                if (hitResult != 0 || OwnerDown()) {
                    NextSequence();
                    vx = vy = 0.0f;
                    return;
                }
                if (!StayOnStage())
                    return;
                break;
            }
            if (sequenceElapsed > 59 || hitResult != 0 || OwnerDown()) {
                NextSequence();
                vx = vy = 0.0f;
                return;
            }
            // It slows "from then on": already in the frame his call moves past its sequence 1.
            if (ownerFighter != nullptr && ownerFighter->action == kind.call && ownerFighter->sequenceIndex > 1)
                objectCounters[0] = 1;
            if (objectCounters[0] == 1) {
                P(1) *= 0.98f;
                VelocityFromParams();
                if (P(1) <= 0.1f) {
                    NextSequence();
                    vx = vy = 0.0f;
                    return;
                }
            }
            break;
        default:
            shared_objects::MultiplyScale(*this, 0.95f);
            if (!ThinBy(10, 0))
                return;
            break;
    }
    StandardStep();
}
