// Gorbul's eruptions 910 of his dive: an eruption (1) throwing up thirteen pieces of debris, a rock
// burst (2, hitting) throwing up eleven, the debris (3) that falls, grows and fades, a rock (4,
// hitting) that bursts into four pieces of debris where it lands, hits or finds its owner hurt, and
// the mark (5) on the floor that follows him while he runs under it (720's sequences 5 and 6) and
// fades once he has gone on.
//
// Fields: the mark's objectCounters[0] its state (1: fading).
#include <algorithm>

#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kDive = 720;
constexpr float kDebrisLook = 3.0f;

using O = GorbulObject;

// `count` pieces of debris about (x, y): the angle, the speed, then the x offset drawn.
void ThrowDebris(O& o, int count, float from, uint32_t spread, float speedBase, uint32_t offset) {
    for (int i = 0; i < count; ++i) {
        const float angle = from - O::Roll(spread);
        const float speed = O::Roll(50) * 0.1f + speedBase;
        const float atX = o.x + O::Roll(offset) - static_cast<float>(offset / 2);
        o.Create(kEruption, atX, o.y, kLayerFront, angle, speed, kDebrisLook);
    }
}

bool RunRock(O& o) {
    const bool lands = o.vy < 0.0f && o.GetFloorHeight() >= o.y;
    if (o.OwnerHurt() || o.hitCounter <= 0 || lands) {
        for (int i = 0; i < 4; ++i) {
            const float angle = O::Roll(360);
            const float speed = O::Roll(60) * 0.1f + 2.0f;
            o.Create(kEruption, o.x, o.y, kLayerFront, angle, speed, kDebrisLook);
        }
        o.Die();
        return false;
    }
    o.vx *= 0.995f;
    o.vy -= 0.2f;
    return true;
}

bool RunMark(O& o) {
    const CharacterEx* owner = o.ownerFighter;
    if (o.objectCounters[0] == 0) {
        shared_objects::SetScale(o, std::min(o.scaleX + 0.05f, 1.0f));
        const bool runs =
            owner != nullptr && owner->action == kDive && (owner->sequenceIndex == 5 || owner->sequenceIndex == 6);
        if (runs) {
            o.direction = owner->direction;
            o.x = owner->x;
            o.y = o.GetFloorHeight();
        } else {
            o.objectCounters[0] = 1;
        }
        return true;
    }
    o.scaleX *= 0.99f;
    o.scaleY *= 0.98f;
    if (!o.FadeOut(15))
        return false;
    shared_objects::DarkenColour(o, 15, 15, 0);
    return true;
}

}  // namespace

void GorbulObject::StartEruption() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            ThrowDebris(*this, 13, -30.0f, 120, 3.0f, 300);
            return;
        case 2:
            hitCounter = 1;
            shared_objects::SetScale(*this, Roll(30) * 0.01f + 0.8f);
            ThrowDebris(*this, 11, -60.0f, 60, 10.0f, 60);
            return;
        case 3:
            rotationZ = Roll(360);
            shared_objects::SetScale(*this, Roll(125) * 0.01f + 0.75f);
            AlongAngle();
            return;
        case 4:
            hitCounter = 1;
            shared_objects::SetScale(*this, Roll(30) * 0.01f + 0.9f);
            AlongAngle();
            return;
        case 5:
            shared_objects::SetScale(*this, 0.5f);
            return;
        default:
            return;
    }
}

void GorbulObject::UpdateEruption() {
    bool goesOn = true;
    if (sequenceIndex == 3) {
        vy -= 0.2f;
        shared_objects::AddScale(*this, 0.01f);
        goesOn = FadeOut(6);
    } else if (sequenceIndex == 4) {
        goesOn = RunRock(*this);
    } else if (sequenceIndex == 5) {
        goesOn = RunMark(*this);
    }
    if (!goesOn)
        return;
    Move();
    if (!Step())
        return;
    const bool entered = shared_objects::SequenceJustBegun(*this) && (sequenceIndex == 2 || sequenceIndex == 3);
    if (entered)
        Die();
}
