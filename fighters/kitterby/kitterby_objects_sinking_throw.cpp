// Kitterby's bubbles 858 of the sinking throw 608:
//   0  the catching bubble: it swells with a wide flat extra hit box along its angle; a clean hit
//      while she is in sequence 1 of the card is the catch (her catch flag set); once it has hit
//      or her card has moved on it is harmless and fades. Its shell (4) rides on it.
//   1  a spray bubble drifting out and fading.
//   2  a bubble beside the held opponent, gone when the throw comes or the card is broken off.
//   5  a bubble rising at the opponent, fading once the hold is over.
//   6  the pool under the opponent while it is held.
// Fields: objectCounters[0] the done flag; objectValues[3] the catching bubble's growth step.
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"
#include "fighters/kitterby/kitterby_object_steps.h"

namespace {

constexpr int16_t kSinkingThrow = 608;
// The bubbles beside the opponent go with the throw (her sequence 4), not with what follows it.
constexpr int16_t kLastSequence = 0x7FFF;

// The owner is in the card at a sequence of `first`..`last`.
bool OwnerInCardAt(KitterbyObject& o, int16_t first, int16_t last) {
    const Kitterby* owner = o.Owner();
    return owner != nullptr && owner->action == kSinkingThrow && owner->sequenceIndex >= first &&
           owner->sequenceIndex <= last;
}

void RunCatchingBubble(KitterbyObject& o) {
    if (o.objectCounters[0] != 0) {
        o.hitCounter = 0;
        o.Fade(5);
        return;
    }
    // Fully shown, the bubble is still armed: only its hit or the card moving on makes it done.
    FadeInBy(o, 10);
    shared_objects::AddScale(o, o.objectValues[3] + 0.04f);
    o.objectValues[3] *= 0.92f;
    const int32_t reach = TruncToInt(100.0f * o.scaleX);
    o.SetExtraHitBox(-reach, 20, reach, -20, static_cast<int16_t>(TruncToInt(o.P(0))), 0, 0);
    o.CheckGuardedCount(0);
    if (o.hitResult == 1 && OwnerInCardAt(o, 1, 1)) {
        o.objectCounters[0] = 1;
        o.Owner()->actionCounters[0] = 1;
    }
    if (!OwnerInCardAt(o, 1, 1)) {
        o.objectCounters[0] = 1;
        o.hitCounter = 0;
    }
}

}  // namespace

bool KitterbyObject::StartSinkingThrowObject() {
    if (action != kBubble)
        return false;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        objectValues[3] = 0.16f;
        CreateChild(kBubble, x, y, 1, 0.0f, 0.0f, 4.0f);
        hitCounter = 1;
        hitResult = 0;
        shared_objects::SetAlpha(*this, 0);
    } else if (sequenceIndex == 2) {
        shared_objects::SetScale(*this, P(1));
    } else if (sequenceIndex == 6) {
        shared_objects::SetAlpha(*this, 0);
    }
    return true;
}

bool KitterbyObject::UpdateSinkingThrowObject() {
    if (action != kBubble)
        return false;
    UpdateThrowBubble();
    return true;
}

void KitterbyObject::UpdateThrowBubble() {
    switch (sequenceIndex) {
        case 0:
            RunCatchingBubble(*this);
            break;
        case 1:
            if (!Fade(6))
                return;
            shared_objects::AddScale(*this, 0.005f);
            Velocity();
            P(1) *= 0.98f;
            vy *= 0.15f;
            break;
        case 2:
        case 3:
            if (!OwnerInCardAt(*this, 0, 3) && !OwnerInCardAt(*this, 5, kLastSequence)) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 4:
            if (objectCounters[0] != 0) {
                if (!Fade(5))
                    return;
            } else if (parentObject == nullptr) {
                objectCounters[0] = 1;
            } else {
                x = parentObject->x;
                y = parentObject->y;
                scaleX = parentObject->scaleX;
                scaleY = parentObject->scaleY;
            }
            break;
        case 5:
            shared_objects::AddScale(*this, P(1));
            P(1) *= 0.97f;
            if (objectCounters[0] != 0) {
                if (!Fade(5))
                    return;
            } else if (!OwnerInCardAt(*this, 0, 3)) {
                objectCounters[0] = 1;
            }
            break;
        case 6:
            FadeInBy(*this, 10);
            if (!OwnerInCardAt(*this, 0, 3)) {
                shared_objects::End(*this);
                return;
            }
            if (target != nullptr)
                x = target->x;
            y = GetFloorHeight();
            break;
        default:
            break;
    }
    if (shared_objects::Ended(*this))
        return;
    shared_objects::Move(*this);
    if (Step() && Begun(6))
        shared_objects::End(*this);
}
