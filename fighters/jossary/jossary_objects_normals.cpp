// The objects of Jossary's normal attacks and the pieces several moves drop.
//
// 848, the piece: sequence 0 a mark on her that stays while she runs 322, 418 or 696; sequence 1
// a piece riding beside her (its speeds are its offset) while she runs 308; sequence 2 a free
// particle that flies out along P0 at P1, slowing, turning (objectValues[1] its spin sign),
// growing and fading. Its animation does not step while she is in hit-stop.
#include "fighter/shared_object_conventions.h"
#include "fighters/jossary/jossary_object.h"

namespace {

constexpr int16_t kMark = 0;
constexpr int16_t kRiding = 1;
constexpr int16_t kParticle = 2;
constexpr float kParticleSlowing = 0.94f;
constexpr float kParticleGrowth = 0.02f;
constexpr int32_t kParticleFadeFrom = 5;
constexpr int32_t kParticleFade = 5;

}  // namespace

void JossaryObject::StartPiece() {
    EnterChosenSequence();
    rotationZ = P(0);
    if (sequenceIndex == kParticle)
        objectValues[1] = shared_objects::Dice(100) <= 49 ? 1.0f : -1.0f;
}

void JossaryObject::UpdatePiece() {
    const int16_t owner = OwnerAction();
    const float dir = static_cast<float>(direction);
    switch (sequenceIndex) {
        case kMark:
            if (fighter != nullptr) {
                x = fighter->x;
                y = fighter->y;
            }
            if (owner != 322 && owner != 418 && owner != 696) {
                shared_objects::End(*this);
                return;
            }
            break;
        case kRiding:
            if (owner != 308 || fighter == nullptr) {
                shared_objects::End(*this);
                return;
            }
            x = fighter->x + dir * vx;
            y = fighter->y + vy;
            break;
        case kParticle:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= kParticleSlowing;
            x += dir * vx;
            rotationZ += objectValues[1];
            shared_objects::AddScale(*this, kParticleGrowth);
            if (sequenceElapsed >= kParticleFadeFrom) {
                const int32_t alpha = shared_objects::Alpha(*this);
                if (alpha < kParticleFade + 1) {
                    shared_objects::End(*this);
                    return;
                }
                shared_objects::SetAlpha(*this, alpha - kParticleFade);
            }
            x += dir * vx;
            y += vy * 0.15f;
            break;
        default:
            break;
    }
    // Her hit-stop holds the animation step only; the entered test after it still runs.
    if (!OwnerInHitStop() && !Step())
        return;
    if (Begun(kRiding) || Begun(kParticle))
        shared_objects::End(*this);
}
