// The auras Drummel's spell cards leave on him.
// The dash aura 861 (611): 0 the aura riding on him for up to 600 frames, turning into the
// attacking form 1 while he dashes or flies (20 hits in all); 3 its tilted rings, 4 sparks, 5
// outward motes, 6 the overlay that brightens while it attacks, 7 rings.
// The overdrive aura 866 (616): the same design, never hitting itself: awake (1) after 45 frames in
// which he is neither hurt nor guarding, it sends out a shock wave 9 (11 hits) with 14 burst shots
// 8 fifteen frames later and every 60 frames after that; 10 debris. It ends with the overdrive.
// The heat aura 864 (614): 4 the aura building his heat while he fights, throwing him into the
// card's finishing part after 600 such frames; 3 its glow ring, 0 the hitting flames over him and
// 10 the flames that do not hit, 2 inflowing sparks, 5 the floor glow.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// The dashes and flights of his basic movement.
bool Dashing(const Drummel& owner) {
    switch (owner.action) {
        case 200:
        case 202:
        case 211:
        case 212:
        case 214:
        case 217:
            return true;
        default:
            return false;
    }
}

bool HurtOrGuarding(const Drummel& owner) {
    return owner.action >= 50 && owner.action <= 199;
}

bool EitherKnockedOut(const Drummel& owner) {
    const Character* opponent = owner.Opponent();
    return owner.life < 1 || (opponent != nullptr && opponent->life < 1);
}

}  // namespace

bool DrummelObject::StartSpellAuraObject() {
    switch (action) {
        case kDashAura:
        case kOverdriveAura:
            StartAura();
            return true;
        case kHeatAura:
            StartHeatAura();
            return true;
        default:
            return false;
    }
}

bool DrummelObject::UpdateSpellAuraObject() {
    switch (action) {
        case kDashAura:
        case kOverdriveAura:
            UpdateAura();
            return true;
        case kHeatAura:
            UpdateHeatAura();
            return true;
        default:
            return false;
    }
}

float DrummelObject::AuraHeight() const {
    return action == kOverdriveAura ? 125.0f : 150.0f;
}

void DrummelObject::PlaceOnOwner() {
    x = fighter->x;
    y = fighter->y + AuraHeight();
}

// 861, 866
void DrummelObject::StartAura() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            CreateChild(action, x, y, 1, 0.0f, 0.0f, 6.0f);
            hitCounter = action == kDashAura ? 20 : 0;
            for (int i = 0; i < 3; ++i) {
                const float growth = 0.2f + 0.01f * Roll(30);
                Create(action, x, y, 1, 0.0f, growth, 7.0f);
            }
            CreateChild(action, x, y, 1, 45.0f, 0.0f, 3.0f);
            CreateChild(action, x, y, 1, -45.0f, 0.0f, 3.0f);
            break;
        case 3:
            shared_objects::SetScale(*this, 0.1f);
            rotationX = P(0);
            rotationY = 30.0f;
            break;
        case 4:
            shared_objects::SetScale(*this, 0.5f + 0.1f * Roll(5));
            break;
        case 5:
            rotationZ = P(0);
            break;
        case 7: {
            rotationZ = Roll(360);
            rotationY = Roll(120) - 60.0f;
            rotationX = Roll(120) - 60.0f;
            shared_objects::SetScale(*this, 0.5f + 0.1f * Roll(10));
            break;
        }
        case 8:
            rotationZ = Roll(360);
            break;
        case 9:
            hitCounter = 11;
            objectValues[0] = 0.5f;
            break;
        case 10: {
            rotationZ = Roll(360);
            shared_objects::SetScale(*this, 1.0f + 0.1f * Roll(10));
            objectValues[0] = Roll(15) - 7.0f;
            break;
        }
        default:
            break;
    }
}

void DrummelObject::UpdateAura() {
    const bool overdrive = action == kOverdriveAura;
    switch (sequenceIndex) {
        case 0:
            if (!(overdrive ? RunSleepingOverdrive() : RunIdleDashAura()))
                return;
            break;
        case 1:
            if (!(overdrive ? RunShockCycle() : RunDashAttack()))
                return;
            break;
        case 3:
            PlaceOnOwner();
            if (scaleX < 2.0f)
                shared_objects::AddScale(*this, 0.02f);
            rotationZ -= overdrive ? 20.0f : 10.0f;
            rotationX += overdrive ? 4.5f : 2.25f;
            if (parentObject == nullptr) {
                Die();
                return;
            }
            if (parentObject->objectCounters[0] != 0 && !FadeRed(10))
                return;
            break;
        case 4:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.97f;
            if (Frames(*this) >= 15) {
                shared_objects::MultiplyScale(*this, 0.98f);
                if (!FadeRed(10))
                    return;
            }
            Move();
            break;
        case 5: {
            if (parentObject != nullptr) {
                objectValues[1] = parentObject->x;
                objectValues[2] = parentObject->y;
            }
            float& reach = objectValues[0];
            reach += 10.0f;
            scaleX += 0.05f;
            x = objectValues[1] + static_cast<float>(direction) * CosDeg(-P(0)) * reach;
            y = objectValues[2] + SinDeg(-P(0)) * reach;
            if (!FadeRed(10))
                return;
            break;
        }
        case 6:
            if (Frames(*this) % 4 == 0)
                rotationZ = Roll(360);
            if (parentObject == nullptr) {
                Die();
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            if (parentObject->sequenceIndex == 1)
                BrightenAlphaGreenBlue();
            else
                DimAlphaGreenBlue();
            break;
        case 7:
            shared_objects::AddScale(*this, P(1));
            P(1) *= 0.95f;
            if (!FadeRed(10))
                return;
            break;
        case 8:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.99f;
            shared_objects::AddScale(*this, 0.05f);
            Move();
            break;
        case 9:
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.95f;
            if (Frames(*this) >= 6 && !FadeRed(10))
                return;
            break;
        case 10:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.95f;
            objectValues[1] += 0.2f;
            vy += objectValues[1];
            shared_objects::AddScale(*this, 0.01f);
            if (!FadeRed(6))
                return;
            Move();
            break;
        default:
            break;
    }
    if (Step() && overdrive && Entered(9))
        Die();
}

// Back from the attacking form to the resting one; `ending` for good (harmless, fading).
void DrummelObject::RestAura(bool ending) {
    if (ending) {
        objectCounters[0] = 1;
        hitCounter = 0;
    }
    SetSequence(0);
    shared_objects::SetScale(*this, 1.0f);
}

// The outward mote every 5 frames, both auras.
void DrummelObject::SpawnAuraMote() {
    if (Frames(*this) % 5 == 0)
        CreateChild(action, x, y, kLayerBehind, Roll(360), 0.0f, 5.0f);
}

// 861 sequence 0. False when it ended or the frame ends here.
bool DrummelObject::RunIdleDashAura() {
    const Drummel& owner = *fighter;
    int16_t& ending = objectCounters[0];
    PlaceOnOwner();
    ++objectCounters[2];
    SpawnAuraMote();
    if (ending == 0) {
        shared_objects::SetScale(*this, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(Frames(*this))));
        if (Dashing(owner)) {
            NextSequence();
            shared_objects::SetScale(*this, 1.0f);
            hitResult = 0;
            return false;
        }
        const bool ownCardGoesOn = owner.action == 611 && owner.sequenceIndex >= 1;
        if ((owner.action >= 300 && !ownCardGoesOn) || EitherKnockedOut(owner) || hitCounter < 1 ||
            objectCounters[2] > 599) {
            ending = 1;
            hitCounter = 0;
        }
        return true;
    }
    shared_objects::MultiplyScale(*this, 0.98f);
    return FadeRed(5);
}

// 861 sequence 1. False when the frame ends here.
bool DrummelObject::RunDashAttack() {
    const Drummel& owner = *fighter;
    SpawnAuraMote();
    if (Frames(*this) % 4 == 0) {
        const float angle = Roll(360);
        const float speed = 10.0f + Roll(10);
        CreateChild(action, x, y, kLayerBehind, angle, speed, 4.0f);
    }
    if (Frames(*this) % 18 == 0)
        Create(action, x, y, 1, 0.0f, 0.4f, 7.0f);
    CheckGuardedCount(0);
    CheckClashCount(0);
    PlaceOnOwner();
    ++objectCounters[2];
    ReArmAfter(objectCounters[1], 9);
    if (!Dashing(owner)) {
        RestAura(false);
        return false;
    }
    if (EitherKnockedOut(owner) || hitCounter < 1 || objectCounters[2] > 599) {
        RestAura(true);
        return false;
    }
    return true;
}

// 866 sequence 0: asleep until 45 frames pass in which he is neither hurt nor guarding. False when
// it ended or the frame ends here.
bool DrummelObject::RunSleepingOverdrive() {
    const Drummel& owner = *fighter;
    int16_t& ending = objectCounters[0];
    int16_t& calm = objectCounters[4];
    // Asleep it rides on him too, at its own height, as every form of the aura does.
    PlaceOnOwner();
    ++objectCounters[2];
    SpawnAuraMote();
    if (ending == 0) {
        shared_objects::SetScale(*this, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(Frames(*this))));
        if (!HurtOrGuarding(owner))
            ++calm;
        if (calm > 44) {
            NextSequence();
            shared_objects::SetScale(*this, 1.0f);
            calm = 0;
            return false;
        }
        if (owner.overdriveFrames < 1) {
            ending = 1;
            shared_objects::SetScale(*this, 1.0f);
            return false;
        }
        return true;
    }
    shared_objects::MultiplyScale(*this, 0.98f);
    return FadeRed(5);
}

// 866 sequence 1: a shock wave 15 frames after waking and every 60 frames after that; hurt or
// guarding, it sleeps again. False when the frame ends here.
bool DrummelObject::RunShockCycle() {
    const Drummel& owner = *fighter;
    int16_t& cycle = objectCounters[4];
    SpawnAuraMote();
    if (Frames(*this) % 6 == 0) {
        const float angle = Roll(360);
        const float speed = 5.0f + Roll(5);
        CreateChild(action, x, y, kLayerBehind, angle, speed, 10.0f);
    }
    if (Frames(*this) % 4 == 0) {
        const float angle = Roll(360);
        const float speed = 10.0f + Roll(10);
        CreateChild(action, x, y, kLayerBehind, angle, speed, 4.0f);
    }
    if (HurtOrGuarding(owner)) {
        cycle = 0;
        RestAura(false);
        return false;
    }
    CheckGuardedCount(0);
    CheckClashCount(0);
    PlaceOnOwner();
    if (++cycle == 15)
        SendShockWave();
    if (cycle == 60)
        cycle = 0;
    if (owner.overdriveFrames < 1) {
        RestAura(true);
        return false;
    }
    return true;
}

// The shock wave and its fourteen burst shots, fanned 20 degrees apart from one random start.
void DrummelObject::SendShockWave() {
    Create(action, x, y, 1, 0.0f, 0.0f, 9.0f);
    const float start = Roll(360);
    const float look = Roll(360);
    for (int i = 0; i < 14; ++i) {
        const float angle = 20.0f * static_cast<float>(i) + start;
        const float words[] = {angle, 2.0f * static_cast<float>(i) + 10.0f, 8.0f, look};
        CreateObject(action, x, y, direction, SinDeg(angle) >= 0.0f ? uint8_t{3} : uint8_t{1}, words, 4);
    }
}

// 864
void DrummelObject::StartHeatAura() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 4:
            freezeExempt = 1;
            shared_objects::SetScale(*this, 1.0f);
            break;
        case 3:
            rotationZ = Roll(360);
            freezeExempt = 1;
            shared_objects::SetScale(*this, P(1));
            break;
        case 0:
            objectValues[1] = 3.0f;
            CreateChild(kHeatAura, x, GetFloorHeight(), 1, 0.0f, 1.0f, 5.0f);
            hitCounter = 0;
            freezeExempt = 1;
            break;
        case 10:
            freezeExempt = 1;
            objectValues[1] = 3.0f;
            break;
        case 2:
            freezeExempt = 1;
            shared_objects::SetScale(*this, 1.0f + 0.01f * Roll(100));
            break;
        case 5:
            SetAlphaGreenBlue(255);
            objectValues[0] = 0.2f;
            break;
        default:
            break;
    }
}

void DrummelObject::UpdateHeatAura() {
    const Drummel& owner = *fighter;
    const bool inCard = owner.action == 614;
    switch (sequenceIndex) {
        case 4:
            if (!RunHeat())
                return;
            break;
        case 3: {
            if (Frames(*this) % 8 == 0)
                rotationZ = Roll(360);
            int16_t& fading = objectCounters[0];
            if ((inCard && owner.sequenceIndex == 4) || !inCard)
                fading = 1;
            if (fading == 0) {
                shared_objects::AddScale(*this, 0.05f);
            } else {
                shared_objects::AddScale(*this, 0.1f);
                if (!FadeBlue(20))
                    return;
            }
            break;
        }
        case 0:
        case 10:
            if (!RunHeatFlame(sequenceIndex == 0))
                return;
            break;
        case 2:
            if (!RunInflowingSpark())
                return;
            break;
        case 5: {
            int16_t& fading = objectCounters[0];
            if (fading == 0) {
                BrightenAlphaGreenBlue();
                if (parentObject != nullptr) {
                    x = parentObject->x;
                    y = GetFloorHeight();
                    if (parentObject->objectCounters[0] == 2)
                        fading = 1;
                } else {
                    fading = 1;
                }
            } else {
                shared_objects::MultiplyScale(*this, 0.98f);
                if (!FadeRed(15))
                    return;
            }
            break;
        }
        default:
            break;
    }
    if (Step() && Entered(10))
        Die();
}

// 864 sequence 4: the heat rises by one for every two frames in which he is neither hurt nor
// guarding; after 600 such frames, at the first moment he stands, moves or attacks within the
// stage, it throws him into the card's finish and stays where it is. False when it ended or the
// frame ends here.
bool DrummelObject::RunHeat() {
    Drummel& owner = *fighter;
    if (EitherKnockedOut(owner)) {
        owner.heatGlow = 0;
        Die();
        return false;
    }
    if (owner.action == 614 && owner.sequenceIndex >= 2) {
        Die();
        return false;
    }
    if (Frames(*this) % 6 == 0) {
        const float angle = Roll(360);
        const float reach = (50.0f + Roll(75)) * scaleX;
        CreateChild(kHeatAura, x, y, 1, angle, reach, 2.0f);
    }
    int16_t& counted = objectCounters[0];
    int16_t& thrown = objectCounters[1];
    if (thrown == 0) {
        x = owner.x;
        y = owner.y + 100.0f;
        if (!HurtOrGuarding(owner)) {
            ++counted;
            if (counted % 2 == 0)
                owner.heatGlow = std::min(owner.heatGlow + 1, 255);
        }
        const bool free = owner.action < 11 ||
                          (owner.action >= 200 && owner.action <= 599 && owner.action != 510 && owner.action != 511);
        if (free && counted > 599 && owner.clampToStage == 1) {
            owner.SetActionSequence(614, 1);
            owner.rotationZ = 0.0f;
            thrown = 1;
            freezeExempt = 1;
            return false;
        }
    }
    if (Frames(*this) % 8 == 0)
        rotationZ = Roll(360);
    shared_objects::SetScale(*this, 1.0f + 0.01f * static_cast<float>(counted));
    return true;
}

// 864 sequences 0 (hitting, with sparks) and 10: the flames over him while the card runs up to its
// sequence 4. False when it ended.
bool DrummelObject::RunHeatFlame(bool hitting) {
    const Drummel& owner = *fighter;
    int16_t& state = objectCounters[0];
    float& size = objectValues[1];
    x = owner.x;
    y = owner.y + 115.0f;
    shared_objects::SetScale(*this, (0.95f + 0.01f * Roll(10)) * size);
    const int16_t was = state;
    if (was == 0) {
        size += 0.075f;
        if (size > 1.0f) {
            size = 1.0f;
            state = 1;
            if (hitting)
                hitCounter = 99;
        }
    } else if (was == 1) {
        size += 0.02f;
        if (hitting)
            SetSquareHitBox(200.0f);
        if (owner.action != 614 || owner.sequenceIndex >= 5) {
            state = 2;
            hitCounter = 0;
        }
    } else {
        size *= 0.99f;
        hitCounter = 0;
        if (!FadeBlue(6))
            return false;
    }
    if (hitting && state < 2) {
        CheckGuardedCount(0);
        CheckClashCount(0);
        ReArmAfter(objectCounters[1], 4);
        if (Frames(*this) % 2 == 0) {
            const float angle = Roll(360);
            const float reach = 5.0f + Roll(5) * scaleX;
            CreateChild(kHeatAura, x, y, 1, angle, reach, 2.0f);
        }
    }
    return true;
}
