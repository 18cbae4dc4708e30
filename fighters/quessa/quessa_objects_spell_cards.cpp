// The objects of Quessa's first spell cards: the hand lasers 850 (600), 851 (601) and 852 (602),
// the aimed laser with its afterimages 853 (603), the orbs circling her with their beams 854
// (604), the dash glow 855 (605), the charging giant 857 (607) and the backdrop 990 of the laser
// cards. Each handler runs its sequence's rules in their order, then its tail. Random draws in
// the order written.
//
// The lasers share one shape: a head in sequence 0 that sits at the hand and hits every third
// frame, leaving (into its end, sequence 1) when the card's firing sequence is over, and glows in
// the later sequences.
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/quessa/quessa_ids.h"
#include "fighters/quessa/quessa_object.h"

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

constexpr int16_t kLaserMask = 995;

// Laser heads hit once every third frame.
void HitEvery3(QuessaObject& o) {
    o.CheckGuardedCount(0);
    if (o.sequenceElapsed % 3 == 0) {
        o.hitCounter = 1;
        o.hitResult = 0;
    }
}

bool OwnerInSequence(const QuessaObject& o, int16_t action, int16_t sequence) {
    return o.ownerFighter != nullptr && o.ownerFighter->action == action && o.ownerFighter->sequenceIndex == sequence;
}

// The head leaves (into its end) once the card's firing sequence is over or after `lastFrame`.
void LeaveAfter(QuessaObject& o, bool firing, int32_t lastFrame) {
    if (!firing || o.sequenceElapsed >= lastFrame)
        o.NextSequence();
}

// The end of a laser: thinner and longer, gone after 40 frames; false when gone.
bool ThinOut(QuessaObject& o, float thin, float lengthen) {
    o.scaleY *= thin;
    o.scaleX += lengthen;
    if (o.sequenceElapsed >= 40) {
        o.Die();
        return false;
    }
    return true;
}

// A turn rate that decays by a tenth a frame but keeps a magnitude of at least 0.2 (0 stays 0).
void DecayTurn(float& turn) {
    turn *= 0.9f;
    if (turn > 0.0f && turn < 0.2f)
        turn = 0.2f;
    if (turn < 0.0f && turn > -0.2f)
        turn = -0.2f;
}

void AimAt(QuessaObject& o, float angle, float speed) {
    o.SetVelocityByAngle(angle, speed);
}

float OwnerValue0(const QuessaObject& o) {
    return o.ownerFighter != nullptr ? o.ownerFighter->actionValues[0] : 0.0f;
}

// The aimed laser rides with the moving fighter, a frame ahead of her.
void AtAimingHand(QuessaObject& o) {
    const CharacterEx* owner = o.ownerFighter;
    if (owner == nullptr)
        return;
    o.x = owner->x + (owner->vx + 30.0f) * static_cast<float>(o.direction);
    o.y = owner->y + 54.0f + owner->vy;
}

bool AimedFiring(const QuessaObject& o) {
    return OwnerInSequence(o, 603, 2) || OwnerInSequence(o, 603, 3);
}

}  // namespace

// ---- start values ----

bool QuessaObject::StartSpellCardObject() {
    switch (action) {
        case 850:
            hitCounter = 1;
            scaleX = 3.0f;
            scaleY = 1.5f;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 2)
                SetScale(*this, 2.0f);
            return true;
        case 851:
            scaleX = 10.0f;
            scaleY = 0.0f;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 2)
                SetScale(*this, 2.0f);
            return true;
        case 852:
            scaleX = 4.0f;
            scaleY = 0.0f;
            rotationZ = -30.0f;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 2)
                SetScale(*this, 3.0f);
            if (sequenceIndex == 5) {
                SetScale(*this, 1.0f);
                rotationX = U32Mod(20) - 50.0f;
                rotationY = U32Mod(20) + 50.0f;
                rotationZ = U32Mod(360);
            }
            return true;
        case 853:
            scaleX = 4.0f;
            scaleY = 0.0f;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                case 4:
                    // The laser's head and its end are drawn through a stage-wide mask.
                    CreateMaskSprite(kLaserMask);
                    if (maskSprite) {
                        maskSprite->scaleX = 22.0f;
                        maskSprite->scaleY = 22.0f;
                        maskSprite->x = 640.0f;
                        maskSprite->y = 0.0f;
                        maskSprite->direction = direction;
                    }
                    break;
                case 2:
                    SetScale(*this, 3.0f);
                    break;
                case 5:
                    SetScale(*this, 1.0f);
                    rotationX = static_cast<float>(direction) * P(0);
                    rotationY = U32Mod(20) + 50.0f;
                    rotationZ = U32Mod(360);
                    break;
                case 10:
                    freezeExempt = 1;
                    objectValues[0] = 1.0f;
                    SetScale(*this, 0.0f);
                    rotationX = 75.0f;
                    break;
                case 11:
                    freezeExempt = 1;
                    SetScale(*this, P(1));
                    rotationX = 75.0f;
                    break;
                default:
                    break;
            }
            return true;
        case 854: {
            shared_objects::EnterChosenSequence(*this);
            const int16_t s = sequenceIndex;
            if (s <= 4) {
                const float beam[] = {0.0f, 0.0f, 7.0f};
                const float thinBeam[] = {0.0f, 0.0f, 9.0f};
                CreateChildObject(854, x + 50.0f * static_cast<float>(direction), y, direction, kFront, beam, 3);
                CreateChildObject(854, x + 50.0f * static_cast<float>(direction), y, direction, kFront, thinBeam, 3);
                objectValues[0] = 10.0f;
                objectValues[1] = 7.5f;
            } else if (s == 5) {
                rotationX = DiceF(100) - 50.0f;
                rotationY = DiceF(100) - 50.0f;
            } else if (s == 7) {
                SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
                scaleX = 1.0f;
                hitCounter = 1;
                const float rootFlare[] = {0.0f, 0.0f, 6.0f};
                const float tipFlare[] = {0.0f, 0.0f, 8.0f};
                CreateChildObject(854, x, y, direction, kFront, rootFlare, 3);
                CreateChildObject(854, x, y, direction, kFront, tipFlare, 3);
                objectValues[2] = 15.0f;
            } else if (s == 9) {
                SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
                scaleX = 1.0f;
                scaleY = 0.2f;
                objectValues[2] = 15.0f;
            }
            return true;
        }
        case 855:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            return true;
        case 856:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 6) {
                hitResult = 0;
                hitCounter = 1;
            }
            return true;
        case 857:
            freezeExempt = 1;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 4) {
                hitCounter = 1;
                hitResult = 0;
            }
            if (sequenceIndex == 5)
                rotationZ = U32Mod(360);
            return true;
        case 990:
            screenSpace = 0;
            return true;
        default:
            return false;
    }
}

// ---- 850: the hand laser of 600 ----

void QuessaObject::UpdateHandLaser() {
    const bool firing = OwnerInSequence(*this, 600, 1);
    switch (sequenceIndex) {
        case 0:
            HitEvery3(*this);
            PlaceAtOwner(25.0f, 87.0f);
            if (!firing || sequenceElapsed > 60)
                NextSequence();
            scaleY -= 0.01f;
            break;
        case 1:
            if (!ThinOut(*this, 0.8f, 0.2f))
                return;
            x += 30.0f * static_cast<float>(direction);
            break;
        case 2:
            PlaceAtOwner(25.0f, 87.0f);
            LeaveAfter(*this, firing && sequenceElapsed <= 60, 41);
            break;
        case 3:
            AddScale(*this, -0.01f);
            if (!Fade(11, 10))
                return;
            break;
        case 4:
            PlaceAtOwner(25.0f, 87.0f);
            scaleY += 0.1f;
            scaleX += 0.05f;
            if (!Fade(16, 15))
                return;
            break;
        default:
            break;
    }
    Animate();
}

// ---- 851: the sweeping laser of 601 ----

void QuessaObject::UpdateSweepingLaser() {
    const bool firing = OwnerInSequence(*this, 601, 1);
    switch (sequenceIndex) {
        case 0:
            CheckGuardedCount(0);
            scaleY = SinDeg(objectValues[0]);
            rotationZ += P(1);
            DecayTurn(P(1));
            // "While f0 < 90: f0 += 9 (the laser opens over 10 frames). Then hits every 3 frames" is
            // read as one or the other in a frame: the laser is re-armed only once it has opened,
            // never on a frame it is still opening.
            if (objectValues[0] < 90.0f)
                objectValues[0] += 9.0f;
            else
                HitEvery3(*this);
            PlaceAtOwner(25.0f, 87.0f);
            LeaveAfter(*this, firing, 90);
            scaleY -= 0.01f;
            break;
        case 1:
            rotationZ += P(1);
            DecayTurn(P(1));
            if (!ThinOut(*this, 0.8f, 0.2f))
                return;
            // The end slides along the laser: aimed along it, it also moves, as the other lasers' ends
            // do (aiming alone would leave it standing).
            AimAt(*this, rotationZ, 30.0f);
            Move();
            break;
        case 2:
            PlaceAtOwner(25.0f, 87.0f);
            LeaveAfter(*this, firing, 90);
            break;
        case 3:
            AddScale(*this, -0.01f);
            if (!Fade(11, 10))
                return;
            break;
        default:
            break;
    }
    Animate();
}

// ---- 852: the thick laser of 602 and its sparks ----

void QuessaObject::UpdateThickLaser() {
    const bool firing = OwnerInSequence(*this, 602, 1);
    switch (sequenceIndex) {
        case 0:
            CheckGuardedCount(0);
            // "While scale y < 1.5: scale y += 0.25; then hits every 3 frames" is read as one or
            // the other in a frame, as the sweeping laser's opening: re-armed only once it has grown.
            if (scaleY < 1.5f)
                scaleY += 0.25f;
            else
                HitEvery3(*this);
            PlaceAtOwner(25.0f, 150.0f);
            LeaveAfter(*this, firing, 91);
            scaleY += 0.001f;
            break;
        case 1:
            if (!ThinOut(*this, 0.75f, 0.2f))
                return;
            AimAt(*this, -30.0f, 10.0f);
            Move();
            break;
        case 2:
            PlaceAtOwner(25.0f, 150.0f);
            LeaveAfter(*this, firing, 71);
            break;
        case 3:
            AddScale(*this, -0.01f);
            if (!Fade(11, 10))
                return;
            break;
        case 4:
            PlaceAtOwner(25.0f, 150.0f);
            AddScale(*this, 0.15f);
            if (!Fade(21, 20))
                return;
            break;
        case 5:
            AimAt(*this, -30.0f, 60.0f);
            Move();
            rotationZ += 30.0f;
            AddScale(*this, 0.4f);
            if (!Fade(21, 20))
                return;
            break;
        default:
            break;
    }
    Animate();
}

// ---- 853: the aimed laser of 603 and its afterimages ----

void QuessaObject::UpdateAimedLaser() {
    switch (sequenceIndex) {
        case 0:
            CheckGuardedCount(0);
            // It "grows scale y as 852 then hits every 3 frames": as the thick laser, re-armed only
            // once it has grown.
            if (scaleY < 1.5f)
                scaleY += 0.25f;
            else
                HitEvery3(*this);
            AtAimingHand(*this);
            LeaveAfter(*this, AimedFiring(*this), 91);
            rotationZ = OwnerValue0(*this);
            break;
        case 1:
            scaleY *= 0.75f;
            scaleX += 0.1f;
            if (sequenceElapsed >= 40) {
                Die();
                return;
            }
            AimAt(*this, rotationZ, 10.0f);
            Move();
            break;
        case 2:
            AtAimingHand(*this);
            LeaveAfter(*this, AimedFiring(*this), 71);
            rotationZ = OwnerValue0(*this);
            break;
        case 3:
            AddScale(*this, -0.01f);
            if (!Fade(11, 10))
                return;
            break;
        case 4:
            AtAimingHand(*this);
            AddScale(*this, 0.15f);
            if (!Fade(21, 20))
                return;
            break;
        case 5:
            rotationZ += 30.0f;
            AddScale(*this, 0.4f);
            if (!Fade(21, 20))
                return;
            break;
        case 10: {
            rotationZ += 2.0f;
            if (OwnerAction() != 603) {
                Die();
                return;
            }
            // The emitter rides with her while the card runs, as the card that makes it says ("in
            // its sequence 10 the object follows the fighter while the action is 603"); the
            // emitter's own rule names no place, and left where it was made, the afterimages would
            // not trail her flight.
            PlaceAtOwner(0.0f, 0.0f);
            if (ownerFighter->sequenceIndex == 0) {
                SetScale(*this, 1.0f - objectValues[0]);
                objectValues[0] *= 0.8f;
                const float afterimage[] = {rotationZ, scaleX, 11.0f};
                CreateObject(853, x, y, direction, kFront, afterimage, 3);
            } else if (!FadeWithRedGreen(6, 5)) {
                return;
            }
            break;
        }
        case 11:
            AddScale(*this, 0.05f);
            if (!FadeWithRedGreen(51, 50))
                return;
            break;
        default:
            break;
    }
    Animate();
}

// ---- 854: the orbs circling her and their beams ----

namespace {

bool OwnerCirclesOrbs(const QuessaObject& o) {
    return o.ownerFighter != nullptr && o.ownerFighter->action == 604;
}

}  // namespace

bool QuessaObject::UpdateCirclingOrb() {
    if (objectCounters[0] != 0) {
        vy -= 0.15f;
        if (!Fade(6, 6))
            return false;
        y += vy;
        return true;
    }
    if (sequenceElapsed % 30 == 0) {
        const float ring[] = {0.0f, 0.0f, 5.0f};
        CreateChildObject(854, x, y, direction, kFront, ring, 3);
    }
    P(0) += objectValues[1];
    objectValues[1] = std::max(3.0f, objectValues[1] - 0.1f);
    P(1) += objectValues[0];
    objectValues[0] = std::max(0.25f, objectValues[0] - 0.5f);
    if (OwnerCirclesOrbs(*this)) {
        // Placed on the frame she reaches sequence 4 as well; released after.
        const CharacterEx& owner = *ownerFighter;
        const float pointX = static_cast<float>(owner.FramePointX(kFrameSpawnPoint));
        const float pointY = static_cast<float>(owner.FramePointY(kFrameSpawnPoint));
        x = owner.x + static_cast<float>(direction) * (0.5f * P(1) * CosDeg(-P(0)) + pointX);
        y = owner.y - pointY + P(1) * SinDeg(-P(0));
        if (owner.sequenceIndex >= 4)
            objectCounters[0] = 1;
    } else {
        objectCounters[0] = 1;
    }
    // The far half of the ellipse is drawn behind the fighters.
    layer = CosDeg(-P(0)) > 0.0f ? kBehind : kFront;
    return true;
}

bool QuessaObject::UpdateOrbBeam(bool hits) {
    objectValues[0] -= 20.0f;
    objectValues[1] += objectValues[2];
    if (objectCounters[0] != 0) {
        objectValues[2] *= 0.8f;
        hitCounter = 0;
        scaleY *= 0.85f;
        if (scaleY <= 0.01f) {
            Die();
            return false;
        }
        return true;
    }
    if (parent == nullptr) {
        Die();
        return false;
    }
    const QuessaObject& orb = *parent;
    layer = orb.layer;
    const float orbAngle = shared_objects::ParamCell(*parent, 0);
    P(0) = rotationZ = SinDeg(orbAngle) * OwnerValue0(*this);
    x = orb.x + 50.0f * static_cast<float>(direction) * CosDeg(-P(0));
    y = orb.y + 50.0f * SinDeg(-P(0));
    scaleY = hits ? 1.0f - 0.25f * CosDeg(-orbAngle) : 0.25f - 0.1f * CosDeg(-orbAngle);
    if (orb.objectCounters[0] == 1)
        objectCounters[0] = 1;
    objectValues[2] += 3.0f;
    if (!hits)
        return true;
    SetExtraHitBox(0, TruncToInt(35.0f * scaleY), TruncToInt(objectValues[1]), TruncToInt(-35.0f * scaleY),
                   static_cast<int16_t>(TruncToInt(P(0))), 0, 0);
    CheckGuardedCount(0);
    if (hitResult != 0 && ++objectCounters[1] >= 19) {
        hitCounter = 1;
        hitResult = 0;
        objectCounters[1] = 0;
    }
    return true;
}

void QuessaObject::UpdateOrbCircle() {
    bool animates = true;
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            animates = UpdateCirclingOrb();
            break;
        case 5:
            AddScale(*this, 0.025f);
            if (!FadeWithRedGreen(5, 5))
                return;
            if (parent == nullptr) {
                Die();
                return;
            }
            x = parent->x;
            y = parent->y;
            break;
        case 6:
            rotationZ = DiceF(360);
            if (parent != nullptr) {
                layer = parent->layer;
                x = parent->x;
                y = parent->y;
            }
            // A flare whose beam has gone shrinks away too, as the beam's own root flare does;
            // it would otherwise stay on screen after the card.
            if (parent == nullptr || parent->objectCounters[0] != 0) {
                MultiplyScale(*this, 0.85f);
                if (scaleX < 0.01f) {
                    Die();
                    return;
                }
            }
            break;
        case 7:
            animates = UpdateOrbBeam(true);
            break;
        case 8:
            animates = UpdateTipFlare();
            break;
        case 9:
            animates = UpdateOrbBeam(false);
            break;
        default:
            break;
    }
    if (!animates || !Animate())
        return;
    if (sequenceIndex == 7 || sequenceIndex == 9)
        SetSpriteRect(objectValues[0], 0.0f, objectValues[1], 256.0f);
}

// ---- 855: the glow of the dash 605 ----

void QuessaObject::UpdateDashGlow() {
    if (!OwnerInSequence(*this, 605, 1)) {
        Die();
        return;
    }
    if (sequenceIndex == 0)
        PlaceAtOwner(0.0f, 0.0f);
    else
        PlaceAtOwner(61.0f, 232.0f);
    if (ownerFighter->hitStop != 0)
        return;
    Animate();
}

// ---- 857: the charging giant of 607 ----

// ---- 856: the circling orbs ----

namespace {

// At its parent while the parent has not begun to shrink (its frame 2).
bool OnGrowingParent(QuessaObject& o) {
    if (o.parent == nullptr || o.parent->frameIndex >= 2)
        return false;
    o.x = o.parent->x;
    o.y = o.parent->y;
    return true;
}

}  // namespace

void QuessaObject::UpdateCirclingOrbs() {
    const int16_t s = sequenceIndex;
    if (s <= 5) {
        // One frame's rules a frame: the frame the orb moves on to runs its rules from the next.
        if (frameIndex == 0) {
            objectValues[0] += P(1);
            P(1) = std::max(0.2f, P(1) - 0.5f);
            if (static_cast<float>(sequenceElapsed) == P(3)) {
                NextFrame();
                PlayOwnerSound(25);
                MakeChild(kFront, 0.0f, 0.0f, 6.0f);
            }
        } else if (frameIndex == 1) {
            SetScale(*this, 1.0f + 0.1f * static_cast<float>(frameTimer % 3));
            if (frameTimer % 5 == 0)
                MakeChild(kFront, 0.0f, 0.0f, 8.0f);
            if (frameTimer == 60)
                NextFrame();
        } else {
            MultiplyScale(*this, 0.85f);
            if (scaleX <= 0.05f) {
                Die();
                return;
            }
        }
        if (ownerFighter != nullptr) {
            const float angle = 3.0f * static_cast<float>(sequenceElapsed) + P(0);
            x = ownerFighter->x + static_cast<float>(direction) * objectValues[0] * CosDeg(angle);
            y = ownerFighter->y + 100.0f + objectValues[0] * SinDeg(angle);
        }
    } else if (s == 6 || s == 7) {
        OnGrowingParent(*this);
        if (s == 7 && sequenceElapsed >= 6) {
            hitCounter = 0;
            hitResult = 0;
            scaleY *= 0.85f;
            if (scaleY <= 0.05f) {
                Die();
                return;
            }
        }
    } else if (s == 8) {
        OnGrowingParent(*this);
        AddScale(*this, 0.3f);
        if (!Fade(20, 20))
            return;
    }
    Animate();
}

void QuessaObject::UpdateGiant() {
    CharacterEx* owner = ownerFighter;
    switch (sequenceIndex) {
        case 1:
        case 2:
            vx = -30.0f;
            vy = 9.99f;
            // Nothing else ends the giant that rises off: once out of sight above the stage it
            // goes, rather than fly on for ever.
            if (x < -100.0f || x > 1380.0f || y < -100.0f || y > 1060.0f) {
                Die();
                return;
            }
            break;
        case 3:
            vx = 80.0f;
            vy = 0.0f;
            if (owner == nullptr)
                break;
            if (y <= 150.0f)
                owner->SpawnEffect(kEffectDust, x, 0.0f, direction, 1);
            if (sequenceElapsed % 2 == 0) {
                const float angle = DiceF(80) - 40.0f;
                const float speed = DiceF(15) + 10.0f;
                owner->SpawnObject(857, x - 83.0f * static_cast<float>(direction), y + 77.0f, direction, kFront, angle,
                                   speed, 5.0f);
            }
            // The giant carries her along while she waits behind it.
            if (OwnerInSequence(*this, 607, 2) && (owner->x - x) * static_cast<float>(direction) < 0.0f)
                owner->vx = 80.0f;
            if (x > 2000.0f || x < -720.0f) {
                // Only the card that waits for it hears of it: the counter is another move's after.
                if (owner->action == 607)
                    owner->actionCounters[0] = 1;
                Die();
                return;
            }
            break;
        case 4:
            vx = 80.0f;
            vy = 0.0f;
            // It goes once she leaves the card's sequence 2: leaving the card counts as leaving it.
            if (!OwnerInSequence(*this, 607, 2)) {
                Die();
                return;
            }
            break;
        case 5:
            P(1) = std::max(1.0f, P(1) - 0.5f);
            Aim();
            rotationZ += 12.0f;
            AddScale(*this, 0.01f);
            if (!Fade(11, 10))
                return;
            if (x < -100.0f || x > 1380.0f || y < -100.0f || y > 1060.0f) {
                Die();
                return;
            }
            break;
        default:
            break;
    }
    Move();
    Animate();
}

// ---- 990: the backdrop of the laser cards ----

void QuessaObject::UpdateBackdrop() {
    const int16_t ownerAction = OwnerAction();
    const int16_t s = ownerFighter != nullptr ? ownerFighter->sequenceIndex : int16_t{-1};
    const bool lasting = ((ownerAction == 600 || ownerAction == 601 || ownerAction == 602) && s == 1) ||
                         (ownerAction == 619 && (s == 4 || s == 5)) ||
                         ((ownerAction == 731 || ownerAction == 733) && (s == 1 || s == 2));
    if (!lasting) {
        Die();
        return;
    }
    PlaceAtOwner(-82.0f, 132.0f);
    Animate();
}
