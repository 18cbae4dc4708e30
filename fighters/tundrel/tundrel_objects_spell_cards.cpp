// Tundrel's objects of the spell cards that throw and blast:
//   850 the rock of the rising burst (600): held in his hand while he hangs (0), drawing debris (1)
//       in from far away, which sticks to it; hurled at the opponent as he drops, it ends on the
//       floor or on a contact; its debris falls away once the rock is gone. It runs on while its
//       card freezes the opponent.
//   852 the flash of the giant stamp (602).
//   856 the orb blast (606): 0 the blast, which goes on hitting while it has hits left; 1 the orb
//       that homes on a point above the opponent for 300 frames, shedding motes (2); 3 sparks.
//
// Fields: 850 objectCounters[0] 0 held, 1 hurled, 2 let go (its debris: 1 once stuck to the rock),
// [1] its debris fell free, objectValues[0], [1] the debris' offset from the rock; 856 (motes)
// objectCounters[0] 1 once faded in.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

constexpr int16_t kRock = 850;
constexpr int16_t kOrbs = 856;
constexpr int32_t kClashLost = 5;
constexpr int16_t kRisingBurst = 600;
constexpr int32_t kVoiceHurl = 51;
constexpr int32_t kVoiceCrash = 52;

// Where the held rock rides in his hand, by his sequence and frame.
struct HandPoint {
    int16_t sequence;
    int16_t frame;
    float dx;
    float dy;
};
constexpr HandPoint kRisingBurstHand[] = {
    {2, 0, 44.0f, 127.0f}, {2, 1, 47.0f, 99.0f},  {2, 2, 20.0f, 60.0f}, {2, 3, -28.0f, 56.0f}, {2, 4, -54.0f, 100.0f},
    {2, 5, -43.0f, 141.0f}, {2, 6, -7.0f, 155.0f}, {3, 0, 41.0f, 127.0f}, {3, 1, 80.0f, 89.0f},
};

const HandPoint* FindHand(const Character& owner) {
    for (const HandPoint& point : kRisingBurstHand)
        if (point.sequence == owner.sequenceIndex && point.frame == owner.frameIndex)
            return &point;
    return nullptr;
}

}  // namespace

// ---- 850 ----

void TundrelObject::StartHurledRock() {
    freezeExempt = 1;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        hitCounter = 1;
    } else if (sequenceIndex == 1) {
        VelocityFromParams();
        const float scale = 1.0f + DiceF(10) * 0.1f;
        shared_objects::SetScale(*this, scale);
        rotationZ = DiceF(360);
    }
}

void TundrelObject::UpdateHeldRock() {
    Tundrel* owner = fighter;
    if (owner == nullptr || owner->action != kRisingBurst) {
        objectCounters[0] = 2;
        return;
    }
    if (const HandPoint* hand = FindHand(*owner)) {
        x = owner->x + hand->dx * static_cast<float>(direction);
        y = owner->y + hand->dy;
    }
    // The debris starts 960 away and flies in toward the rock.
    if (owner->sequenceIndex == 2 && owner->actionCounters[0] < 51 && sequenceElapsed % 3 == 0) {
        const float a = DiceF(360);
        const auto s = static_cast<float>(Dice(20) + 80);
        const float atX = x + static_cast<float>(direction) * CosDeg(180.0f - a) * 960.0f;
        const float atY = y + SinDeg(180.0f - a) * 960.0f;
        const float params[] = {a, s, 1.0f};
        CreateChildObject(kRock, atX, atY, direction, 255, params, 3);
    }
    if (owner->sequenceIndex == 3 && owner->frameIndex == 2) {
        freezeExempt = 0;
        objectCounters[0] = 1;
        PlayOwnerSound(kVoiceHurl);
        const Character* target = owner->target;
        const float toY = target != nullptr ? target->y - y + 100.0f : 0.0f;
        const float toX = target != nullptr ? (target->x - x) * static_cast<float>(direction) : 1.0f;
        P(0) = std::clamp(-Atan2Deg(toY, toX), -35.0f, 85.0f);
        P(1) = 50.0f;
        SetFrame(1);
    }
}

void TundrelObject::UpdateRockDebris() {
    if (parentObject != nullptr && parentObject->alive != 0) {
        if (objectCounters[0] == 0) {
            const float dx = x - parentObject->x, dy = y - parentObject->y;
            if (dx * dx + dy * dy > 5625.0f) {
                x += vx * static_cast<float>(direction);
                y += vy;
                if (sequenceElapsed >= 60)
                    ThinBy(10, 0);
                return;
            }
            objectValues[0] = dx;
            objectValues[1] = dy;
            objectCounters[0] = 1;
        }
        x = parentObject->x + objectValues[0];
        y = parentObject->y + objectValues[1];
        return;
    }
    freezeExempt = 0;
    if (objectCounters[1] == 0) {
        objectCounters[1] = 1;
        vx = DiceF(200) * 0.1f - 10.0f;
        vy = DiceF(60) * 0.1f + 4.0f;
    }
    vy -= 0.2f;
    if (ThinBy(5, 0))
        shared_objects::Move(*this);
}

void TundrelObject::UpdateHurledRock() {
    if (hitResult == kClashLost) {
        End(*this);
        return;
    }
    // 1.
    if (sequenceIndex == 0 && objectCounters[0] == 0)
        UpdateHeldRock();
    // 2.
    if (sequenceIndex == 0 && objectCounters[0] == 1) {
        VelocityFromParams();
        x += vx * static_cast<float>(direction);
        y += vy;
        if (y <= GetFloorHeight() || hitCounter < 1) {
            ShakeCamera(10.0f);
            PlayOwnerSound(kVoiceCrash);
            End(*this);
            return;
        }
    } else if (sequenceIndex == 0 && objectCounters[0] == 2) {
        End(*this);
        return;
    }
    // 3.
    if (sequenceIndex == 1)
        UpdateRockDebris();
    // 4.
    if (!shared_objects::Ended(*this))
        shared_objects::StepEndOnWrap(*this);
}

// ---- 852 ----

void TundrelObject::StartFlash() {
    shared_objects::EnterChosenSequence(*this);
}

void TundrelObject::UpdateFlash() {
    if (hitResult == kClashLost) {
        End(*this);
        return;
    }
    if (sequenceIndex == 0) {
        shared_objects::AddScale(*this, 0.4f);
        if (!ThinBy(15, 0))
            return;
    }
    shared_objects::StepEndOnWrap(*this);
}

// ---- 856 ----

void TundrelObject::StartOrbs() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 5;
            break;
        case 1:
            hitCounter = 1;
            break;
        case 2: {
            const float scale = 0.5f + DiceF(15) * 0.1f;
            shared_objects::SetScale(*this, scale);
            rotationZ = DiceF(360);
            shared_objects::SetAlpha(*this, 0);
            break;
        }
        case 3: {
            const float scale = 0.8f + DiceF(20) * 0.01f;
            shared_objects::SetScale(*this, scale);
            rotationZ = DiceF(360);
            VelocityFromParams();
            break;
        }
        default:
            break;
    }
}

void TundrelObject::UpdateOrbs() {
    if (hitResult == kClashLost) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            CheckGuardedCount(0);
            hitResult = 0;
            shared_objects::AddScale(*this, 0.3f);
            if (ThinBy(10, 0))
                shared_objects::StepEndOnWrap(*this);
            return;
        case 1: {
            CheckClashCount(0);
            SteerTowardOpponent(0.0f, 360.0f, 100.0f);
            VelocityFromParams();
            if (sequenceElapsed > 299) {
                End(*this);
                return;
            }
            if (sequenceElapsed % 2 == 0) {
                const float a = DiceF(360);
                const float s = DiceF(60) * 0.1f + 0.5f;
                const auto r = static_cast<float>(Dice(50) + 25);
                shared_objects::Spawn(*this, kOrbs, x + static_cast<float>(direction) * CosDeg(-a) * r,
                                      y + SinDeg(-a) * r, direction, 1, a, s, 2.0f);
            }
            StandardStep();
            return;
        }
        case 2:
            VelocityFromParams();
            P(1) = std::max(0.0f, P(1) - 0.1f);
            if (objectCounters[0] == 0) {
                if (shared_objects::Alpha(*this) < 127) {
                    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) + 2);
                } else {
                    shared_objects::SetAlpha(*this, 128);
                    objectCounters[0] = 1;
                }
            } else if (!ThinBy(5, 0)) {
                return;
            }
            StandardStep();
            return;
        case 3:
            P(1) *= 0.9f;
            VelocityFromParams();
            if (!ThinBy(10, 0))
                return;
            x += vx * static_cast<float>(direction) * 0.25f;
            y += vy;
            shared_objects::StepEndOnWrap(*this);
            return;
        default:
            shared_objects::StepEndOnWrap(*this);
            return;
    }
}
