// Drummel's story objects. The star shots 900 (710): 0 a spiral shot that curves by P3 degrees a
// frame and speeds up by 0.5, 5 its harmless trail, 1 a burst, 2 the orb in his hand, 3 its
// flash, 4 the great star of the closing burst (speeding up by 3 % a frame, bursting where it hits
// or after 180 frames). The ring shot 911 (720): 0 the shot slowing down until its P3 frames are
// flown, with its rings 2 and 3, 1 its burst. The orbiting blades 920 (730): 6 a blade gathering on
// the flat ring round his hand, 0 the same blade released (the ring widening and sinking to the
// floor, the blade hitting near the ring's ends), 1..3 the pillar it turns into on the floor, 4 and
// 7 flashes, 5 debris, 8 an aimed shot. The orbit formation 930 (740): 0 and 1 the lead orb, 2 its
// satellites, 5 the formation's core on the lead orb, 3 a flash, 4 debris, 6 a sparkle.
#include <algorithm>
#include <cmath>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int16_t kTrail = 992;
constexpr int32_t kVoicePillar = 116;

// Outside the story shots' box they end.
bool OffScreen(const DrummelObject& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > 1000.0f || o.y < -100.0f;
}

}  // namespace

bool DrummelObject::StartStoryObject() {
    switch (action) {
        case kStarShot:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = 1;
            } else if (sequenceIndex == 2) {
                shared_objects::SetScale(*this, 0.25f);
            } else if (sequenceIndex == 4) {
                hitCounter = 1;
                rotationZ = P(0);
                SetVelocityByAngle(P(0), P(1));
                AttachTrail(kTrail, 40.0f, 10, 1, 2);
            }
            return true;
        case kRingShot:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                CreateChild(kRingShot, x, y, 1, 0.0f, 0.0f, 2.0f);
                hitCounter = 1;
                CreateChild(kRingShot, x, y, 1, 0.0f, 0.0f, 3.0f);
            } else if (sequenceIndex == 2 || sequenceIndex == 3) {
                objectValues[0] = 0.1f;
                rotationX = Roll(360);
                rotationY = Roll(360);
            }
            return true;
        case kOrbitingBlade:
            StartBlade();
            return true;
        case kFormation:
            StartFormation();
            return true;
        default:
            return false;
    }
}

bool DrummelObject::UpdateStoryObject() {
    switch (action) {
        case kStarShot:
            UpdateStarShot();
            return true;
        case kRingShot:
            UpdateRingShot();
            return true;
        case kOrbitingBlade:
            UpdateBladeObject();
            return true;
        case kFormation:
            UpdateFormation();
            return true;
        default:
            return false;
    }
}

// ---- 900 ----

// The hand orb and its flash stay at his hand while the barrage runs through `first`..`last`.
bool DrummelObject::HeldAtHand(int16_t first, int16_t last) {
    const Drummel& owner = *fighter;
    if (owner.action != kStarBarrage || owner.sequenceIndex < first || owner.sequenceIndex > last)
        return false;
    direction = owner.direction;
    x = HandPointX(direction);
    y = HandPointY();
    return true;
}

// A spiral shot (and its trail, with `guards` false): it curves and speeds up; with its owner hurt
// it stops and fades.
bool DrummelObject::RunSpiralShot(bool guards) {
    int16_t& state = objectCounters[0];
    if (state == 0) {
        if (guards)
            CheckGuardedCount(0);
        // Only his being hurt stops a shot; one that has hit flies on, spent, along its curve.
        if (fighter->IsInHurtAction())
            state = 1;
        P(0) += P(3);
        P(1) += 0.5f;
        SetVelocityByAngle(P(0), P(1));
        return true;
    }
    vx = 0.0f;
    vy = 0.0f;
    shared_objects::MultiplyScale(*this, 0.9f);
    return FadeOut(20);
}

void DrummelObject::UpdateStarShot() {
    if (hitResult == 5 || OffScreen(*this)) {
        Die();
        return;
    }
    const Drummel& owner = *fighter;
    const auto f = static_cast<int32_t>(sequenceElapsed);
    int16_t& state = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
        case 5:
            if (!RunSpiralShot(sequenceIndex == 0))
                return;
            break;
        case 1:
            if (!RunShotBurst())
                return;
            break;
        case 2:
            // Cascading: the state a step sets runs its own steps in the same frame.
            if (state == 0) {
                if (owner.action != kStarBarrage)
                    state = 2;
                else if (HeldAtHand(2, 99))
                    state = 1;
                else
                    HeldAtHand(0, 1);
            }
            if (state == 1) {
                shared_objects::SetScale(*this, std::min(1.0f, scaleX + 0.1f));
                if (!HeldAtHand(2, 3))
                    state = 2;
            }
            if (state == 2) {
                shared_objects::MultiplyScale(*this, 0.95f);
                if (!FadeOut(20))
                    return;
            }
            break;
        case 3:
            if (state == 0) {
                shared_objects::AddScale(*this, P(1));
                P(1) *= 0.9f;
                if (!HeldAtHand(2, 3))
                    state = 1;
            } else {
                shared_objects::AddScale(*this, 0.05f);
                if (!FadeOut(20))
                    return;
            }
            break;
        case 4:
            if (owner.IsInHurtAction()) {
                Die();
                return;
            }
            shared_objects::SetScale(*this, 1.0f + 0.3f * SinDegI(6 * f));
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 1.03f;
            if (f > 180 || hitResult != 0) {
                fighter->PlayCharacterSE(kVoiceBurst);
                SetSequence(1);
                vx = 0.0f;
                vy = 0.0f;
                shared_objects::SetScale(*this, 1.0f);
                return;
            }
            break;
        default:
            break;
    }
    Move();
    Step();
}

// ---- 911 ----

void DrummelObject::UpdateRingShot() {
    if (hitResult == 5 || OffScreen(*this)) {
        Die();
        return;
    }
    const auto f = static_cast<int32_t>(sequenceElapsed);
    switch (sequenceIndex) {
        case 0:
            if (fighter->IsInHurtAction()) {
                Die();
                return;
            }
            shared_objects::SetScale(*this, 1.0f + 0.3f * SinDegI(6 * f));
            P(1) *= 0.98f;
            SetVelocityByAngle(P(0), P(1));
            if (f > TruncToInt(P(3)) || hitResult != 0) {
                NextSequence();
                vx = 0.0f;
                vy = 0.0f;
                shared_objects::SetScale(*this, 1.0f);
                return;
            }
            break;
        case 1:
            if (!RunShotBurst())
                return;
            break;
        case 2:
        case 3:
            RunTurningOrbRing();
            return;
        default:
            break;
    }
    Move();
    Step();
}

// ---- 920 ----

namespace {

struct BladeRise {
    int16_t pillarFrames;
    float widening;
};
constexpr BladeRise kBladeRises[4] = {{0, 0.5f}, {20, 0.5f}, {40, 0.75f}, {60, 1.0f}};

uint8_t LayerBySin(float s) {
    return s > 0.0f ? DrummelObject::kLayerBehind : uint8_t{1};
}

}  // namespace

void DrummelObject::StartBlade() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
        case 8:
            hitCounter = 1;
            break;
        case 5: {
            const float size = Roll(75);
            shared_objects::SetScale(*this, 0.75f + 0.01f * size);
            rotationZ = Roll(360);
            objectValues[0] = 5.0f - Roll(11);
            break;
        }
        case 6: {
            rotationZ = Roll(360);
            const BladeRise& rise = AtDifficulty(kBladeRises);
            objectCounters[2] = rise.pillarFrames;
            objectValues[3] = rise.widening;
            break;
        }
        default:
            break;
    }
}

// A blade or shot whose owner was hurt: at rest, harmless, shrinking and fading. False when it
// ended.
bool DrummelObject::WitherBlade() {
    vx = 0.0f;
    vy = 0.0f;
    hitCounter = 0;
    shared_objects::MultiplyScale(*this, 0.97f);
    return FadeOut(10);
}

// 920 sequence 0 reaching the floor: the pillar, a flash, eight pieces of debris, the sound; the
// blade ends.
void DrummelObject::RaiseBladePillar() {
    const auto held = static_cast<float>(objectCounters[2]);
    Create(kOrbitingBlade, x, y, LayerBySin(SinDeg(P(0))), held, 0.0f, 1.0f);
    Create(kOrbitingBlade, x, y, kLayerBehind, held, 0.0f, 4.0f);
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i) + Roll(30);
        const float speed = 12.0f + 0.1f * Roll(40);
        Create(kOrbitingBlade, x, y, LayerBySin(SinDeg(-a)), a, speed, 5.0f);
    }
    fighter->PlayCharacterSE(kVoicePillar);
    Die();
}

// A flash: growing by a shrinking step, fading to red.
bool DrummelObject::RunFlash(int32_t fade) {
    shared_objects::AddScale(*this, P(1));
    P(1) -= 0.05f;
    if (P(1) <= 0.025f)
        P(1) = 0.025f;
    return FadeRed(fade);
}

// Debris: turning, slowing along its angle, sinking ever faster, fading to red.
bool DrummelObject::RunDebris(bool grows) {
    float& spin = objectValues[0];
    rotationZ += spin;
    spin *= 0.95f;
    P(1) = std::max(0.5f, P(1) * 0.9f);
    SetVelocityByAngle(P(0), P(1));
    if (grows) {
        vy *= 0.15f;
        shared_objects::AddScale(*this, 0.01f);
    } else {
        shared_objects::MultiplyScale(*this, 0.98f);
    }
    if (!FadeRed(6))
        return false;
    spin += 0.25f;
    vy += spin;
    return true;
}

void DrummelObject::UpdateBladeObject() {
    const Drummel& owner = *fighter;
    int16_t& state = objectCounters[0];
    switch (sequenceIndex) {
        case 6:
        case 0: {
            if (owner.IsInHurtAction())
                state = 2;
            if (state == 2) {
                if (!WitherBlade())
                    return;
                break;
            }
            float& centreX = objectValues[0];
            float& centreY = objectValues[1];
            if (sequenceIndex == 6) {
                objectValues[2] = std::min(90.0f, objectValues[2] + 1.5f);
                P(1) = 300.0f * SinDeg(objectValues[2]);
                P(0) += 0.5f;
                centreX = HandPointX(direction);
                centreY = HandPointY();
                layer = SinDeg(P(0)) <= 0.0f ? uint8_t{1} : kLayerBehind;
                EllipsePlace(P(1), P(0), 0.0f, centreX, centreY, 1.0f, 0.1f);
                shared_objects::SetScale(*this, 1.0f + 0.25f * SinDeg(P(0)));
                if (owner.sequenceIndex == 3) {
                    state = 1;
                    Create(kOrbitingBlade, x, y, 1, 0.0f, 0.5f, 7.0f);
                    SetSequence(0);
                    return;
                }
                break;
            }
            P(1) += objectValues[3];
            centreY -= 1.0f;
            P(0) += 0.5f;
            layer = SinDeg(P(0)) <= 0.0f ? uint8_t{1} : kLayerBehind;
            if (centreY <= 0.0f) {
                RaiseBladePillar();
                return;
            }
            CheckGuardedCount(0);
            CheckClashCount(0);
            // It hits once a pass, near either end of the ring.
            int16_t& armed = objectCounters[1];
            if (std::fabs(SinDeg(P(0))) >= 0.2f) {
                hitCounter = 0;
                armed = 0;
            } else if (armed == 0) {
                armed = 1;
                hitCounter = 1;
            }
            EllipsePlace(P(1), P(0), 0.0f, centreX, centreY, 1.0f, 0.1f);
            shared_objects::SetScale(*this, 1.0f + 0.25f * SinDeg(-P(0)));
            break;
        }
        case 1:
        case 2:
        case 3:
            CheckGuardedCount(0);
            CheckClashCount(0);
            if (sequenceIndex == 2 && sequenceElapsed >= TruncToInt(P(0))) {
                NextSequence();
                return;
            }
            break;
        case 4:
        case 7:
            if (!RunFlash(15))
                return;
            break;
        case 5:
            if (!RunDebris(true))
                return;
            break;
        case 8:
            if (owner.IsInHurtAction())
                state = 2;
            if (state == 2) {
                if (!WitherBlade())
                    return;
            } else {
                SetVelocityByAngle(P(0), P(1));
                CheckGuardedCount(0);
                CheckClashCount(0);
                const int16_t before = hitResult;
                ReArmAfter(objectCounters[1], 19);
                if (before != 0 && hitResult == 0)
                    hitCounter = 1;
            }
            if (x > 1580.0f || x < -300.0f || y < -600.0f || y > 1280.0f) {
                Die();
                return;
            }
            break;
        default:
            break;
    }
    Move();
    if (!Step())
        return;
    if (Entered(4))
        Die();
}

// ---- 930 ----

namespace {

constexpr int32_t kSatellites[4] = {3, 5, 7, 9};

}  // namespace

void DrummelObject::StartFormation() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0: {
            const int32_t n = AtDifficulty(kSatellites);
            const float step = 360.0f / static_cast<float>(n + 1);
            for (int32_t i = 1; i <= n; ++i) {
                const float satellite[4] = {P(0) + step * static_cast<float>(i), 0.0f, 2.0f, P(3)};
                CreateChildObject(kFormation, x, y, direction, 1, satellite, 4);
            }
            const float core[4] = {P(0) + step * static_cast<float>(n), 0.0f, 5.0f, P(3)};
            CreateChildObject(kFormation, x, y, direction, 1, core, 4);
            objectValues[0] = x;
            objectValues[1] = y;
            colour = (colour & 0xFFFF0000u) | 0x8080u;
            shared_objects::SetScale(*this, 0.1f);
            break;
        }
        case 2:
            objectValues[0] = x;
            objectValues[1] = y;
            shared_objects::SetScale(*this, 0.1f);
            break;
        case 4: {
            const float size = Roll(125);
            shared_objects::SetScale(*this, 0.75f + 0.01f * size);
            rotationZ = Roll(360);
            objectValues[0] = 5.0f - Roll(11);
            break;
        }
        case 6: {
            const float size = Roll(75);
            shared_objects::SetScale(*this, 0.75f + 0.01f * size);
            rotationZ = Roll(360);
            break;
        }
        default:
            break;
    }
}

// On the formation's circle about its start point (F0, F1) at angle P0 and radius P1.
void DrummelObject::PlaceOnFormationCircle() {
    x = objectValues[0] + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
    y = objectValues[1] + SinDeg(-P(0)) * P(1);
}

// An orb of the formation ended: once, a flash and twelve pieces of debris; then it shrinks, at
// rest and harmless, fading to red. False when it ended.
bool DrummelObject::BurstFormationOrb() {
    if (objectCounters[1] == 0) {
        objectCounters[1] = 1;
        Create(kFormation, x, y, 1, 0.0f, 0.2f, 3.0f);
        for (int i = 0; i < 12; ++i) {
            const float angle = Roll(360);
            const float speed = 7.5f + Roll(15);
            Create(kFormation, x, y, 1, angle, speed, 4.0f);
        }
    }
    return FadeFormationOrb();
}

bool DrummelObject::FadeFormationOrb() {
    shared_objects::MultiplyScale(*this, 0.98f);
    vx = 0.0f;
    vy = 0.0f;
    hitCounter = 0;
    return FadeRed(10);
}

// Opening: out at 10 a frame while it grows in; true once its scale passes 1.0. The float sum of
// 0.1 and eighteen steps of 0.05 lies just above 1.0, so it passes on its 18th frame; counted
// exactly it would land on 1.0 there and pass only on the 19th. The orb goes by the scale it holds.
bool DrummelObject::OpenFormationOrb() {
    P(1) += 10.0f;
    P(0) += P(3);
    PlaceOnFormationCircle();
    shared_objects::AddScale(*this, 0.05f);
    if (scaleX <= 1.0f)
        return false;
    shared_objects::SetScale(*this, 1.0f);
    hitCounter = 1;
    return true;
}

void DrummelObject::UpdateFormation() {
    const Drummel& owner = *fighter;
    int16_t& state = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
            if (owner.IsInHurtAction())
                state = 2;
            if (state == 2) {
                if (!FadeFormationOrb())
                    return;
                break;
            }
            if (OpenFormationOrb()) {
                NextSequence();
                return;
            }
            break;
        case 1:
            if (owner.IsInHurtAction())
                state = 2;
            if (state == 2) {
                if (!BurstFormationOrb())
                    return;
                break;
            }
            P(1) += 1.0f;
            P(0) += P(3);
            PlaceOnFormationCircle();
            CheckGuardedCount(5);
            if (life < 0 || P(1) >= 960.0f || hitCounter < 1) {
                state = 2;
                return;
            }
            break;
        case 2: {
            // Cascading: the state a step sets runs its own steps in the same frame.
            if (owner.IsInHurtAction() || parentObject == nullptr || parentObject->objectCounters[0] == 2)
                state = 2;
            if (state == 0 && OpenFormationOrb()) {
                state = 1;
                hitCounter = 1;
            }
            if (state == 1) {
                CheckGuardedCount(10);
                if (hitCounter < 1)
                    state = 2;
                P(1) += 1.0f;
                P(0) += P(3);
                PlaceOnFormationCircle();
                if (RandomInt(10) == 0) {
                    const float up = Roll(200);
                    const float across = Roll(200);
                    Create(kFormation, x + 100.0f - across, y + 100.0f - up, 1, 0.0f, 0.0f, 6.0f);
                }
            }
            if (state == 2 && !BurstFormationOrb())
                return;
            break;
        }
        case 3:
            if (!RunFlash(15))
                return;
            break;
        case 4:
            if (!RunDebris(false))
                return;
            break;
        case 5:
            rotationZ += 2.0f;
            if (parentObject == nullptr) {
                Die();
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            if (parentObject->objectCounters[0] == 2) {
                Die();
                return;
            }
            break;
        case 6:
            shared_objects::MultiplyScale(*this, 0.95f);
            if (!FadeRed(15))
                return;
            break;
        default:
            break;
    }
    Move();
    if (!Step())
        return;
    if (Entered(4))
        Die();
}
