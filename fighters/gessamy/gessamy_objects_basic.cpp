// Gessamy's objects of her basic actions: the gates 981 of the relocations 197..199. Sequences 0..2
// are the gate she goes into (it stays at her feet until her frame 9), 3..5 the one she comes out
// of (at her, 228 up, from her frame 10 to 22), 6 the far gate that spins away, grows and fades.
// A gate whose owner has left the relocations (an action below 50, or 200..700) ends.
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_object.h"

namespace {

constexpr float kExitHeight = 228.0f;

bool Relocating(const Gessamy& owner) {
    return owner.action >= 197 && owner.action <= 199;
}

}  // namespace

void GessamyObject::StartGate() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 6) {
        rotationX = 85.0f;
        rotationZ = shared_objects::DiceF(360);
        objectValues[0] = shared_objects::DiceF(20) - 10.0f;
    }
}

void GessamyObject::UpdateGate() {
    Gessamy* owner = ownerFighter != nullptr ? static_cast<Gessamy*>(ownerFighter) : nullptr;
    if (owner == nullptr || owner->action < 50 || (owner->action >= 200 && owner->action <= 700)) {
        shared_objects::End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    const int16_t ownerFrame = owner->frameIndex;
    if (s == 0 || s == 1) {
        if (Relocating(*owner) && ownerFrame < 9) {
            x = owner->x;
            y = owner->y;
        }
        if (s == 1 && Relocating(*owner) && ownerFrame > 8) {
            NextSequence();
            return;
        }
    } else if (s == 3 || s == 4) {
        if (Relocating(*owner) && ownerFrame >= 10 && ownerFrame <= 22) {
            x = owner->x;
            y = owner->y + kExitHeight;
        }
        if (s == 4 && Relocating(*owner) && ownerFrame > 21) {
            NextSequence();
            return;
        }
    } else if (s == 6) {
        rotationZ += objectValues[0];
        objectValues[0] *= 0.95f;
        shared_objects::SetScale(*this, scaleX + P(1));
        P(1) *= 0.95f;
        if (!shared_objects::FadeOut(*this, 5))
            return;
    }
    // A gate whose chain runs out (the far gate's sequence 6) ends with it.
    if (!Step())
        return;
    if (shared_objects::SequenceJustBegun(*this) && (sequenceIndex == 3 || sequenceIndex == 6) && sequenceIndex != s)
        shared_objects::End(*this);
}
