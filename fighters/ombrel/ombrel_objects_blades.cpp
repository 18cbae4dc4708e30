// The aura of Ombrel's spell card 609 and the blades of 619.
// 859: 2 the aura on her that grows while she loops under it and swells as she dashes, with petals
// (1) rising about her; 0 a flash that rides with her through its one pass. The aura and the
// flashes go as soon as she leaves 609; a petal is never tied to her.
// 869: 2 and 4 the blades of the inner and outer ring, held on their ellipse round her by the turn
// of her rings (her actionValues[0]); they hit once the spin has settled (her actionCounters[3]),
// grow taller and re-arm faster with her spellUseLevel, and fade once she leaves 619's spin. 1 and
// 3 the blades' glows; 6 and 9 the shots of the waves, 7 and 10 their glows; 5 and 8 flashes.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_ids.h"
#include "fighters/ombrel/ombrel_object.h"
#include "fighters/ombrel/ombrel_object_steps.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::AsParam;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using shared_objects::Spawn;
using shared_objects::SpawnChild;

namespace {

enum : int16_t {
    kAuraFlash = 0,
    kAuraPetal = 1,
    kAuraBody = 2,
};

bool OwnerIn609(const OmbrelObject& o) {
    return o.ownerFighter != nullptr && o.ownerFighter->action == 609;
}

// A petal rising at a steep angle from the ground within `spread` of the aura.
void AuraPetal(OmbrelObject& o, uint32_t speedRange, float minSpeed, float spread) {
    const auto angle = -60.0f - DiceF(20);
    const auto speed = DiceF(speedRange) + minSpeed;
    const auto atX = o.x - spread + DiceF(static_cast<uint32_t>(2.0f * spread));
    Spawn(o, o.action, atX, o.y, o.direction, 1, angle, speed, AsParam(kAuraPetal));
}

// The aura: fading in and growing while she loops, swelling and scattering petals as she dashes
// (from the frame the dash begins), gone with her frame 7 or when she leaves the card. False when
// nothing more happens this frame.
bool UpdateAuraState(OmbrelObject& o) {
    int16_t& state = o.objectCounters[0];
    const Character* owner = o.ownerFighter;
    if (state == 0) {
        FadeInBy(o, 10);
        AddScale(o, 0.02f);
        if (!OwnerIn609(o)) {
            state = 2;
            return false;
        }
        o.x = owner->x;
        o.y = owner->y;
        if (owner->sequenceIndex == 2)
            state = 1;
        if (o.sequenceElapsed % 20 == 0)
            AuraPetal(o, 3, 2.0f, 200.0f);
    }
    if (state == 1) {
        if (o.sequenceElapsed % 2 == 0)
            AuraPetal(o, 7, 15.0f, 300.0f);
        o.scaleX = std::min(o.scaleX + 0.1f, 6.0f);
        o.scaleY = std::min(o.scaleY + 0.1f, 6.0f);
        if (!OwnerIn609(o)) {
            state = 2;
            return false;
        }
        o.x = owner->x;
        o.y = owner->y;
        if (owner->frameIndex >= 7)
            state = 2;
    }
    if (state == 2) {
        MultiplyScale(o, 0.99f);
        return shared_objects::FadeOut(o, 10);
    }
    return true;
}

float OwnerTurn(const OmbrelObject& o) {
    return o.fighter != nullptr ? o.fighter->actionValues[0] : 0.0f;
}

int32_t OwnerLevel(const OmbrelObject& o) {
    return o.fighter != nullptr ? o.fighter->spellUseLevel : 0;
}

// Where a blade stands on its ellipse round her at angle a, and how it leans.
void PlaceBlade(OmbrelObject& o, float a) {
    if (o.ownerFighter != nullptr) {
        o.x = o.ownerFighter->x + static_cast<float>(o.direction) * o.P(1) * CosDeg(a);
        o.y = o.ownerFighter->y + 0.15f * o.P(1) * SinDeg(a);
    }
    o.rotationZ = o.P(3) * CosDeg(a) - 90.0f;
}

uint8_t BladeLayer(float a) {
    return SinDeg(a) <= 0.0f ? uint8_t{1} : uint8_t{255};
}

// The blade: held on its ring while the card spins, armed once the spin settles, re-armed after a
// hit, fading once she leaves the spin. False when it ended.
bool UpdateBladeState(OmbrelObject& o) {
    int16_t& state = o.objectCounters[0];
    const float a = -o.P(0) - OwnerTurn(o);
    const int32_t level = OwnerLevel(o);
    if (state <= 1) {
        const Character* owner = o.ownerFighter;
        if (owner != nullptr && owner->action == 619 && owner->sequenceIndex <= 2) {
            PlaceBlade(o, a);
        } else {
            o.hitCounter = 0;
            state = 2;
        }
    }
    if (state == 0 && o.fighter != nullptr && o.fighter->actionCounters[3] != 0) {
        state = 1;
        o.hitCounter = 1;
    }
    if (state == 1) {
        o.scaleY = std::min(o.scaleY + 0.05f, 2.0f + 0.25f * static_cast<float>(level));
        o.CheckGuardedCount(0);
        o.CheckClashCount(0);
        if (o.hitResult != 0 && ++o.objectCounters[1] >= 30 - 4 * level) {
            o.objectCounters[1] = 0;
            o.hitCounter = 1;
            o.hitResult = 0;
        }
    }
    if (state == 2) {
        o.scaleY *= 0.94f;
        if (!shared_objects::FadeOut(o, 8))
            return false;
    }
    o.layer = BladeLayer(a);
    return true;
}

}  // namespace

void OmbrelObject::StartSpellAura() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kAuraFlash:
            SetScale(*this, DiceF(40) * 0.01f + 0.8f);
            break;
        case kAuraPetal:
            objectValues[0] = DiceF(7) * 0.1f + 0.3f;
            Fly();
            rotationZ = DiceF(360);
            SetAlpha(*this, 0);
            SetScale(*this, DiceF(25) * 0.1f + 0.5f);
            Fly();
            break;
        case kAuraBody:
            SetAlpha(*this, 0);
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdateSpellAura() {
    int16_t& state = objectCounters[0];
    switch (sequenceIndex) {
        case kAuraFlash:
            if (state == 0) {
                if (!OwnerIn609(*this)) {
                    state = 1;
                    return;
                }
                x = ownerFighter->x;
                y = ownerFighter->y;
            }
            break;
        case kAuraPetal:
            vy += 0.1f;
            vx += objectValues[0];
            objectValues[0] *= 0.98f;
            if (sequenceElapsed < 15)
                FadeInBy(*this, 20);
            else if (!shared_objects::FadeOut(*this, 4))
                return;
            break;
        case kAuraBody:
            if (!UpdateAuraState(*this))
                return;
            break;
        default:
            break;
    }
    shared_objects::Move(*this);
    const bool frozen = sequenceIndex == kAuraFlash && ownerFighter != nullptr && ownerFighter->hitStop != 0;
    if (frozen)
        return;
    if (StepAnimation()) {
        End(*this);
        return;
    }
    if (sequenceIndex == kAuraPetal && sequenceElapsed == 0 && frameTimer == 0 && frameIndex == 0)
        End(*this);
}

void OmbrelObject::StartBlade() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    switch (s) {
        case 1:
        case 3:
            SetScale(*this, 0.1f);
            break;
        case 2:
        case 4: {
            scaleX = 5.0f;
            scaleY = 0.1f;
            const float turn = OwnerTurn(*this);
            const float a = -P(0) - turn;
            PlaceBlade(*this, a);
            layer = SinDeg(turn - P(0)) <= 0.0f ? uint8_t{1} : uint8_t{255};
            rotationZ = P(3) * CosDeg(turn - P(0)) - 90.0f;
            SpawnChild(*this, action, x, y, direction, layer, 0.0f, 0.0f, AsParam(s - 1));
            break;
        }
        case 6:
        case 9:
            SetScale(*this, 0.75f);
            hitCounter = 1;
            SpawnChild(*this, action, x, y, direction, shared_objects::kLayerBehind, P(0), 0.0f, AsParam(s + 1));
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdateBlade() {
    int16_t& state = objectCounters[0];
    const auto e = static_cast<float>(sequenceElapsed);
    switch (sequenceIndex) {
        case 1:
        case 3:
            if (state == 0) {
                scaleX = scaleY = std::min(scaleX + 0.1f, 1.0f);
                if (parent == nullptr) {
                    End(*this);
                    return;
                }
                x = parent->x;
                y = parent->y;
                layer = parent->layer;
                if (parent->objectCounters[0] == 2)
                    state = 1;
            }
            if (state != 0) {
                MultiplyScale(*this, 0.98f);
                if (!shared_objects::FadeOut(*this, 10))
                    return;
            }
            break;
        case 2:
        case 4:
            if (!UpdateBladeState(*this))
                return;
            break;
        case 5:
        case 8:
            MultiplyScale(*this, 0.92f);
            if (!shared_objects::FadeOut(*this, 30))
                return;
            break;
        case 6:
        case 9:
            if (hitResult != 0 || sequenceElapsed >= 120) {
                for (int i = 0; i < 4; ++i) {
                    const auto angle = DiceF(360);
                    const auto speed = DiceF(50) * 0.1f + 5.0f;
                    Spawn(*this, kBullet, x, y, direction, 1, angle, speed, AsParam(sequenceIndex - 2));
                }
                End(*this);
                return;
            }
            if (scaleX < 1.0f)
                scaleX = scaleY = std::min(scaleX + 0.02f, 1.0f);
            else
                AddScale(*this, 0.01f);
            P(1) += 0.25f;
            FlyTurned();
            break;
        case 7:
        case 10:
            vx = 0.0f;
            vy = 0.0f;
            SetAlpha(*this, 112 + TruncToInt(80.0f * CosDeg(6.0f * e)));
            if (parent == nullptr) {
                End(*this);
                return;
            }
            x = parent->x + static_cast<float>(direction) * parent->vx;
            y = parent->y + parent->vy;
            SetScale(*this, 1.0f + 0.5f * SinDeg(6.0f * e));
            break;
        default:
            break;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}
