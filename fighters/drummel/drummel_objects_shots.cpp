// Drummel's orbs: 800 (0 the ring-wrapped orb shot with its rings 2 and 3 and its burst 1; 4 the
// fan shot; 5 the orb held in his hand through the B shots, 6 the same orb firing its fan once he
// lets go; 7 a spark), 801 (0 the slow ring orb of the forward B shots with its ring 2 and the two
// satellites 4 and 5 that spiral out around it; 1 its burst), 802 (0 the heavy orb of the C shots
// with its launch flash 1, sparks 3, glints 4, halo 5 and, thrown held, eight satellites 6; 809 the
// same orb thrown down by his scene move 780, which bursts on the floor into a ground blast) and 803
// (1 the beam of the lobbing C shots with its origin glow 0 and far end 2, and the sparks 3 that
// other objects throw too).
#include <algorithm>
#include <initializer_list>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int32_t kVoiceGroundBlast = 11;
constexpr float kGroundBlastShake = 10.0f;
constexpr int16_t kOrbTrail = 992;
constexpr int16_t kSatelliteTrail = 991;
constexpr int32_t kVoiceFan = 0;
constexpr int32_t kShatterEffect = 201;

bool InChargedShot(int16_t action) {
    return action == 400 || action == 402 || action == 404 || action == 406;
}

}  // namespace

bool DrummelObject::StartShotObject() {
    switch (action) {
        case kOrb:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    hitCounter = 1;
                    CreateChild(kOrb, x, y, 1, 0.0f, 0.0f, 2.0f);
                    CreateChild(kOrb, x, y, 1, 0.0f, 0.0f, 3.0f);
                    break;
                case 2:
                case 3:
                    objectValues[0] = 0.1f;
                    rotationX = Roll(360);
                    rotationY = Roll(360);
                    break;
                case 4:
                    hitCounter = 1;
                    rotationZ = P(0);
                    shared_objects::SetScale(*this, 0.1f);
                    SetVelocityByAngle(P(0), P(1));
                    break;
                case 5:
                    AttachTrail(kOrbTrail, 20.0f, 10, 1, 2);
                    break;
                case 7:
                    shared_objects::SetScale(*this, Roll(20) * 0.1f + 0.5f);
                    break;
                default:
                    break;
            }
            return true;
        case kRingOrb:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    hitCounter = 1;
                    CreateChild(kRingOrb, x, y, 1, 0.0f, 0.0f, 2.0f);
                    CreateChild(kRingOrb, x, y, 1, 0.0f, 0.0f, 4.0f);
                    CreateChild(kRingOrb, x, y, 1, 0.0f, 0.0f, 5.0f);
                    break;
                case 2:
                    objectValues[0] = 0.1f;
                    break;
                case 3:
                    objectValues[0] = 0.1f;
                    rotationX = Roll(360);
                    rotationY = Roll(360);
                    break;
                case 4:
                case 5:
                    objectValues[0] = 150.0f;
                    objectValues[1] = sequenceIndex == 4 ? 45.0f : 135.0f;
                    hitCounter = 3;
                    objectCounters[0] = 0;
                    AttachTrail(kSatelliteTrail, 20.0f, 30, 2, 2);
                    break;
                default:
                    break;
            }
            return true;
        case kHeavyOrb:
        case kThrownHeavyOrb:
            StartHeavyOrb();
            return true;
        case kBeam:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1) {
                SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
                scaleX = 1.0f;
                scaleY = 0.75f;
                hitCounter = 10;
                CreateChild(kBeam, x, y, 1, 0.0f, 0.0f, 0.0f);
                CreateChild(kBeam, x, y, 1, 0.0f, 0.0f, 2.0f);
            } else if (sequenceIndex == 3) {
                const float sx = Roll(10) * 0.1f + 1.0f;
                const float sy = Roll(10) * 0.1f + 1.0f;
                scaleX = sx;
                scaleY = sy;
            }
            return true;
        default:
            return false;
    }
}

bool DrummelObject::UpdateShotObject() {
    switch (action) {
        case kOrb:
            UpdateOrb();
            return true;
        case kRingOrb:
            UpdateRingOrb();
            return true;
        case kHeavyOrb:
        case kThrownHeavyOrb:
            UpdateHeavyOrb();
            return true;
        case kBeam:
            UpdateBeam();
            return true;
        default:
            return false;
    }
}

// *Shatter*: the owner hurt, the object bursts into a effects 200 and b effects 201 and dies. True
// when it died.
bool DrummelObject::Shatter(int16_t a, int16_t b) {
    if (!ShatterIfOwnerHurt(0, a, b))
        return false;
    Die();
    return true;
}

// A shot's end: its burst sound, the next sequence (the burst), at rest and at full size.
void DrummelObject::BurstIntoNextSequence() {
    fighter->PlayCharacterSE(kVoiceBurst);
    NextSequence();
    vx = 0.0f;
    vy = 0.0f;
    shared_objects::SetScale(*this, 1.0f);
}

// A shot's burst: shrinking, fading by 12 from its fourth frame. False when it ended.
bool DrummelObject::RunShotBurst() {
    shared_objects::MultiplyScale(*this, 0.98f);
    return sequenceElapsed < 4 || FadeOut(12);
}

// The rings 2 and 3 of a ring-wrapped shot (800, 911): turning opposite ways, 2 settling faster.
void DrummelObject::RunTurningOrbRing() {
    const float turn = sequenceIndex == 2 ? 1.0f : -1.0f;
    rotationX += 3.0f * turn;
    rotationY -= 7.0f * turn;
    RunOrbRing(sequenceIndex == 2 ? 0.94f : 0.96f);
}

// A ring around an orb: on the orb, swelling and fading over and over until the orb bursts.
void DrummelObject::RunOrbRing(float swellDecay) {
    if (parentObject == nullptr) {
        Die();
        return;
    }
    x = parentObject->x;
    y = parentObject->y;
    shared_objects::AddScale(*this, objectValues[0]);
    objectValues[0] *= swellDecay;
    if (shared_objects::Alpha(*this) < 8) {
        shared_objects::SetAlpha(*this, 255);
        shared_objects::SetScale(*this, 1.0f);
        objectValues[0] = 0.1f;
    } else {
        shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 8);
    }
    if (parentObject->sequenceIndex == 1) {
        Die();
        return;
    }
    Move();
    Step();
}

void DrummelObject::UpdateOrb() {
    // The bounds hold in every sequence, so this test ends a fan shot before its own wider bounds
    // (x -200..1480, y -300..1280) can: the step's order is followed over the wider figures.
    if (hitResult == 5 || x > 1380.0f || x < -100.0f || y > 1000.0f || y < -100.0f) {
        Die();
        return;
    }
    const auto f = static_cast<int32_t>(sequenceElapsed);
    switch (sequenceIndex) {
        case 0:
            if (Shatter(0, 4))
                return;
            shared_objects::SetScale(*this, 1.0f + 0.3f * SinDegI(6 * f));
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 1.03f;
            CheckGuardedCount(5);
            if (f > 180 || hitResult != 0) {
                BurstIntoNextSequence();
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
        case 4:
            RunFanShot();
            return;
        case 5:
        case 6:
            RunHeldOrb();
            return;
        case 7:
            P(1) = std::max(0.5f, P(1) * 0.92f);
            shared_objects::MultiplyScale(*this, 0.92f);
            SetVelocityByAngle(P(0), P(1));
            if (!FadeOut(10))
                return;
            break;
        default:
            break;
    }
    Move();
    Step();
}

// 800 sequence 4: a small shot that grows, trailing a thin box behind it; spent, it slows and
// fades, otherwise it throws sparks now and then.
void DrummelObject::RunFanShot() {
    if (Shatter(0, 4))
        return;
    if (scaleX < 1.0f)
        scaleX += 0.1f;
    scaleX = std::min(2.0f, scaleX + 0.025f);
    scaleY = scaleX;
    const float s = scaleX;
    SetExtraHitBox(TruncToInt(-60.0f * s), TruncToInt(10.0f * s), 0, TruncToInt(-10.0f * s), Trunc16(P(0)), 0, 0);
    CheckGuardedCount(5);
    if (hitCounter == 0) {
        if (objectCounters[0] == 0) {
            fighter->PlayCharacterSE(kVoiceBurst);
            objectCounters[0] = 1;
        }
        shared_objects::MultiplyScale(*this, 0.9f);
        P(1) *= 0.98f;
        SetVelocityByAngle(P(0), P(1));
        if (!FadeOut(10))
            return;
    } else if (shared_objects::Dice(100) <= 25) {
        const float angle = Roll(360);
        const float speed = Roll(7) + 3.0f;
        Create(kOrb, x, y, 1, angle, speed, 7.0f);
    }
    if (x > 1480.0f || x < -200.0f || y > 1280.0f || y < -300.0f) {
        Die();
        return;
    }
    Move();
    Step();
}

// 800 sequences 5 and 6: the orb in his hand follows it (in 5 half again as fast), and on his
// release fires its fan: five shots 10 degrees apart about his aim, or nine when he let go in his
// sequence 2; then, or once he leaves the shot, it shrinks away.
void DrummelObject::RunHeldOrb() {
    const Drummel& owner = *fighter;
    int16_t& shrinking = objectCounters[0];
    if (shrinking != 0) {
        vx = 0.0f;
        vy = 0.0f;
        shared_objects::MultiplyScale(*this, 0.9f);
        if (!FadeOut(20))
            return;
        Move();
        Step();
        return;
    }
    if (!InChargedShot(owner.action)) {
        shrinking = 1;
        DeleteTrail();
        return;
    }
    const bool firing = sequenceIndex == 6;
    const bool pastTheShot = firing ? owner.sequenceIndex == 3 : owner.sequenceIndex > 2;
    if (pastTheShot) {
        shrinking = 1;
    } else {
        direction = owner.direction;
        vx = 0.75f * (HandPointX(direction) - x) * static_cast<float>(direction);
        vy = 0.75f * (HandPointY() - y);
        if (!firing)
            Move();
    }
    if (!firing) {
        if (owner.releaseShot != 0) {
            objectCounters[1] = owner.sequenceIndex == 2 ? 1 : 0;
            NextSequence();
            return;
        }
        Move();
        Step();
        return;
    }
    const bool wide = objectCounters[1] == 1;
    float& fired = objectValues[0];
    const float last = wide ? 8.0f : 4.0f;
    if (sequenceElapsed % 2 == 0 && fired <= last) {
        fighter->PlayCharacterSE(kVoiceFan);
        Create(kOrb, x, y, 1, owner.aimAngle + 10.0f * fired - (wide ? 40.0f : 20.0f), 17.5f, 4.0f);
        fired += 1.0f;
    }
    if (fired >= last + 1.0f)
        shrinking = 1;
    Move();
    Step();
}

void DrummelObject::UpdateRingOrb() {
    const auto f = static_cast<int32_t>(sequenceElapsed);
    switch (sequenceIndex) {
        case 0: {
            if (Shatter(0, 4))
                return;
            shared_objects::SetScale(*this, 1.0f + 0.3f * SinDegI(6 * f));
            rotationZ = Roll(360);
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(2.0f, P(1) * 0.92f);
            CheckGuardedCount(15);
            CheckClashCount(5);
            const Drummel& owner = *fighter;
            // Only the first game frame of his move's first frame: the move started again, which
            // a later game frame of that frame does not tell.
            const bool restarted = (owner.action == 401 || owner.action == 405) && owner.sequenceIndex == 0 &&
                                   owner.frameIndex == 0 && owner.frameTimer == 0;
            if (f > 240 || hitResult != 0 || restarted) {
                BurstIntoNextSequence();
                return;
            }
            break;
        }
        case 1:
            shared_objects::MultiplyScale(*this, 0.9f);
            if (f >= 4 && !FadeOut(12))
                return;
            break;
        case 2:
            RunOrbRing(0.94f);
            return;
        case 3:
            rotationX -= 3.0f;
            rotationY += 7.0f;
            RunOrbRing(0.96f);
            return;
        case 4:
        case 5: {
            if (parentObject == nullptr || parentObject->sequenceIndex != 0) {
                Die();
                return;
            }
            if (hitResult != 0 && ++objectCounters[0] >= 30) {
                objectCounters[0] = 0;
                hitResult = 0;
            }
            const float angle = (sequenceIndex == 4 ? 6.0f : -6.0f) * static_cast<float>(f);
            EllipsePlace(150.0f - objectValues[0], angle, objectValues[1], parentObject->x, parentObject->y, 1.0f, 0.5f);
            objectValues[0] *= 0.95f;
            objectValues[1] += sequenceIndex == 4 ? 1.0f : -1.0f;
            break;
        }
        default:
            break;
    }
    Move();
    Step();
}

// 802 start: the orb sprays its first sparks, flashes, and takes its halo (and, thrown held, eight
// satellites).
void DrummelObject::StartHeavyOrb() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 6;
            for (int k = 0; k < 12; ++k) {
                const float angle = Roll(360);
                Create(action, x, y, 1, angle, P(0), 3.0f);
            }
            Create(action, x, y, 1, P(0), P(0), 1.0f);
            CreateChild(action, x, y, 1, P(0), P(0), 5.0f);
            if (P(3) != 0.0f)
                for (int k = 0; k < 8; ++k)
                    CreateChild(action, x, y, 1, P(0), 45.0f * static_cast<float>(k), 6.0f);
            break;
        case 1:
            objectValues[0] = 0.3f;
            break;
        case 3: {
            objectValues[0] = Roll(30) + 5.0f;
            shared_objects::SetScale(*this, Roll(40) * 0.1f + 1.0f);
            break;
        }
        case 4: {
            objectValues[0] = Roll(10) * 0.01f + 0.1f;
            shared_objects::SetScale(*this, Roll(5) * 0.1f + 0.2f);
            break;
        }
        case 6:
            AttachTrail(kOrbTrail, 60.0f, 15, 1, 2);
            if (parentObject != nullptr)
                JoinHitGroup(parentObject);
            break;
        default:
            break;
    }
}

// Alpha down by k, and the colour bytes of `channels` (shifts 16 red, 8 green, 0 blue) with it,
// 8-bit, wrapping; the object ends once alpha is below k.
bool DrummelObject::FadeChannels(int32_t k, std::initializer_list<int> channels) {
    const int32_t alpha = shared_objects::Alpha(*this);
    if (alpha < k) {
        Die();
        return false;
    }
    uint32_t rgb = colour & 0x00FFFFFFu;
    for (const int shift : channels) {
        const uint32_t byte = ((rgb >> shift) - static_cast<uint32_t>(k)) & 0xFFu;
        rgb = (rgb & ~(0xFFu << shift)) | byte << shift;
    }
    colour = static_cast<uint32_t>(alpha - k) << 24 | rgb;
    return true;
}

bool DrummelObject::FadeRed(int32_t k) {
    return FadeChannels(k, {8, 0});
}

bool DrummelObject::FadeBlue(int32_t k) {
    return FadeChannels(k, {16, 8});
}

void DrummelObject::UpdateHeavyOrb() {
    if (hitResult == 5) {
        Die();
        return;
    }
    const auto f = static_cast<int32_t>(sequenceElapsed);
    const bool thrown = action == kThrownHeavyOrb;
    switch (sequenceIndex) {
        case 0: {
            if (Shatter(4, 5))
                return;
            P(1) = std::min(30.0f, P(1) + 1.0f);
            SetVelocityByAngle(P(0), P(1));
            CheckGuardedCount(0);
            // The thrown orb slows down after a lost clash and keeps its hits; the other one after
            // a won clash, and a lost one spends it.
            if (hitResult == 4 && !thrown)
                hitCounter = 0;
            int16_t& rearm = objectCounters[0];
            if (hitResult == (thrown ? 4 : 8) && rearm == 0)
                P(1) = 2.0f;
            if (hitResult != 0) {
                if (rearm >= 3) {
                    rearm = 0;
                    hitResult = 0;
                }
                ++rearm;
            }
            if (hitCounter <= 0) {
                if (shared_objects::Alpha(*this) >= 7)
                    FadeRed(7);
                scaleX += 0.05f;
                scaleY *= 0.94f;
            } else {
                if (f % 4 == 0) {
                    const float angle = Roll(360);
                    Create(action, x, y, 1, angle, P(0), 3.0f);
                }
                if (f % 10 == 0) {
                    const float up = Roll(200);
                    const float across = Roll(200);
                    Create(action, x + across - 100.0f, y + up - 100.0f, 1, 0.0f, 0.0f, 4.0f);
                }
            }
            if (thrown) {
                if (GetFloorHeight() >= y) {
                    fighter->PlayCharacterSE(kVoiceGroundBlast);
                    ShakeCamera(kGroundBlastShake);
                    RaisePillar();
                    Die();
                    return;
                }
            } else if (x > 1880.0f || x < -600.0f) {
                Die();
                return;
            }
            Move();
            Step();
            return;
        }
        case 1:
            Step();
            return;
        case 2:
        case 4:
            if (sequenceIndex == 2) {
                shared_objects::AddScale(*this, objectValues[0]);
                objectValues[0] = std::max(0.005f, objectValues[0] * 0.9f);
            } else {
                objectValues[0] = std::max(0.005f, objectValues[0] * 0.9f);
                shared_objects::AddScale(*this, objectValues[0]);
            }
            if (f >= (sequenceIndex == 2 ? 10 : 5) && !FadeRed(10))
                return;
            Step();
            return;
        case 3: {
            SetVelocityByAngle(P(0), objectValues[0]);
            objectValues[0] = std::max(0.25f, objectValues[0] * 0.9f);
            shared_objects::MultiplyScale(*this, 0.995f);
            if (f >= 5 && !FadeRed(10))
                return;
            x += static_cast<float>(direction) * vx * (0.75f + 0.25f * CosDeg(90.0f - P(1)));
            y += vy - (0.75f + 0.25f * SinDeg(90.0f - P(1)));
            Step();
            return;
        }
        case 5:
            if (parentObject == nullptr) {
                Die();
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            if (parentObject->hitCounter <= 0) {
                if (!FadeOut(40))
                    return;
                shared_objects::MultiplyScale(*this, 0.85f);
            } else {
                shared_objects::SetAlpha(*this, TruncToInt(200.0f + 55.0f * SinDeg(15.0f * static_cast<float>(f))));
            }
            Step();
            return;
        case 6: {
            if (Shatter(0, 1))
                return;
            if (parentObject == nullptr) {
                Die();
                return;
            }
            objectValues[0] += 5.0f;
            const float angle = P(1) - 6.0f * static_cast<float>(f);
            EllipsePlace(objectValues[0] + 100.0f, angle, P(0), parentObject->x, parentObject->y, 0.25f, 1.0f);
            layer = CosDeg(angle) < 0.0f ? uint8_t{1} : kLayerBehind;
            shared_objects::SetScale(*this, 1.0f - 0.25f * CosDeg(angle));
            if (parentObject->hitCounter <= 0) {
                Die();
                return;
            }
            Move();
            Step();
            return;
        }
        default:
            Step();
            return;
    }
}

// Where the beam starts while its owner's move fires, by that move; false outside its window.
bool DrummelObject::BeamOrigin(float& atX, float& atY) const {
    struct Window {
        int16_t action;
        int16_t firstSequenceEnd;
        int16_t thirdSequenceEnd;
        float ahead, up;
    };
    static constexpr Window kWindows[] = {
        {411, 17, 12, 137.0f, 136.0f},
        {415, 17, 12, 137.0f, 149.0f},
        {412, 14, 9, 106.0f, 161.0f},
        {416, 17, 12, 65.0f, 43.0f},
    };
    const Drummel& owner = *fighter;
    for (const Window& w : kWindows) {
        if (w.action != owner.action)
            continue;
        const bool firing = (owner.sequenceIndex == 0 && owner.frameIndex < w.firstSequenceEnd) ||
                            (owner.sequenceIndex == 2 && owner.frameIndex < w.thirdSequenceEnd);
        if (!firing)
            return false;
        atX = owner.x + static_cast<float>(direction) * w.ahead;
        atY = owner.y + w.up;
        return true;
    }
    return false;
}

// Effects 201 along a beam `length` long that its owner's hurt breaks.
void DrummelObject::BreakBeam(float length) {
    for (int k = 0; k < 40 && 30.0f * static_cast<float>(k) < length; ++k) {
        const float jitter = Roll(15);
        SpawnEffect(kShatterEffect, x + static_cast<float>(direction) * 30.0f * static_cast<float>(k) + jitter, y,
                    direction, 1);
    }
    Die();
}

// A beam's far end: F1 along the parent's heading, throwing sparks until the parent fades.
void DrummelObject::RunBeamEnd(int16_t sparkAction) {
    rotationZ = Roll(360);
    if (parentObject == nullptr) {
        Die();
        return;
    }
    const auto& parent = static_cast<const DrummelObject&>(*parentObject);
    x = parent.x + static_cast<float>(parent.direction) * parent.objectValues[1] * CosDeg(-parent.rotationZ);
    y = parent.y + parent.objectValues[1] * SinDeg(-parent.rotationZ);
    if (parent.objectCounters[0] != 0) {
        scaleY *= 0.8f;
        scaleX = scaleY;
        if (scaleY < 0.01f) {
            Die();
            return;
        }
    } else {
        const float a1 = Roll(360);
        const float s1 = Roll(15) + 10.0f;
        Create(sparkAction, x, y, 1, a1, s1, 3.0f);
        const float a2 = Roll(360);
        const float s2 = Roll(15) + 15.0f;
        Create(sparkAction, x, y, 1, a2, s2, 3.0f);
    }
    Step();
}

// A beam's origin glow: on the parent, sparking, shrinking away once the parent fades.
void DrummelObject::RunBeamOrigin(int16_t a, int16_t b, bool sparks) {
    rotationZ = Roll(360);
    if (Shatter(a, b))
        return;
    if (parentObject != nullptr) {
        x = parentObject->x;
        y = parentObject->y;
    }
    if (parentObject == nullptr || static_cast<const DrummelObject&>(*parentObject).objectCounters[0] != 0) {
        shared_objects::MultiplyScale(*this, 0.85f);
        if (scaleX < 0.01f) {
            Die();
            return;
        }
    } else if (sparks) {
        const float angle = Roll(360);
        const float speed = Roll(15) + 10.0f;
        Create(kBeam, x, y, 1, angle, speed, 3.0f);
    }
    Step();
}

// A beam spark: flying out, stretching and fading red.
void DrummelObject::RunBeamSpark() {
    SetVelocityByAngle(P(0), P(1));
    P(1) *= 0.9f;
    scaleX *= 1.02f;
    scaleY *= 0.925f;
    if (!FadeRed(7))
        return;
    Move();
    Step();
}

void DrummelObject::FinishBeamFrame() {
    if (objectCounters[0] != 0) {
        hitCounter = 0;
        scaleY *= 0.85f;
        if (scaleY <= 0.01f) {
            Die();
            return;
        }
    }
    if (!Step())
        return;
    SetSpriteRect(objectValues[0], 0.0f, objectValues[1], 256.0f);
}

void DrummelObject::UpdateBeam() {
    switch (sequenceIndex) {
        case 0:
            RunBeamOrigin(1, 4, true);
            return;
        case 1: {
            int16_t& fading = objectCounters[0];
            objectValues[0] -= 20.0f;
            objectValues[1] += 35.0f;
            if (fading == 0) {
                SetExtraHitBox(0, TruncToInt(60.0f * scaleY), TruncToInt(objectValues[1]), TruncToInt(-60.0f * scaleY),
                               Trunc16(P(0)), 0, 0);
                CheckGuardedCount(0);
                if (hitResult == 4)
                    hitCounter = 0;
                ReArmOnReaching(objectCounters[1], 3);
                if (hitCounter <= 0) {
                    fading = 1;
                    return;
                }
                // A hit on him breaks the beam; tested before his move's window, which a hurt
                // action is always outside of.
                if (fighter->IsInHurtAction()) {
                    BreakBeam(256.0f * scaleX);
                    return;
                }
                float atX = 0.0f, atY = 0.0f;
                if (!BeamOrigin(atX, atY)) {
                    fading = 1;
                    return;
                }
                x = atX;
                y = atY;
            }
            FinishBeamFrame();
            return;
        }
        case 2:
            RunBeamEnd(kBeam);
            return;
        case 3:
            RunBeamSpark();
            return;
        default:
            Step();
            return;
    }
}
