// The objects of Quessa's normal attacks: the star shot 800 (400, 401, 402, 404, 406), the homing
// orb 801 (410, 414, 416), the lobbed flask 802 (412), the beam 803 (411, 415), the thrown shard
// 804 (307, 308) and the hand glows 848 (307, 308, 322, 408, 418). Each handler runs its
// sequence's rules in their order, then its tail. Random draws in the order written.
#include <algorithm>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/quessa/quessa_ids.h"
#include "fighters/quessa/quessa_object.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int32_t kOwnSoundStarBurst = 41;
constexpr int32_t kOwnSoundBurst = 3;

// A copy of the object in sequence `s` with the first parameters given.
void Copy(QuessaObject& o, float p0, float p1, float s) {
    const float params[] = {p0, p1, s};
    o.CreateObject(o.action, o.x, o.y, o.direction, 1, params, 3);
}

// Debris that flies out, slows and fades: Aim, speed lowered (not below a floor), Move, shrink.
void FlyDebris(QuessaObject& o, float slow, float slowest) {
    o.Aim();
    o.P(1) = std::max(slowest, o.P(1) - slow);
    o.Move();
    MultiplyScale(o, 0.97f);
}

// The pieces a beam or muzzle breaks into when its owner is hurt: one every 30 px from x, at most
// 40. Her beam's rules word the row's end two ways: pieces while 30 j has not passed the beam's
// length, yet a beam 256 long at scale 1 leaves ten of them, at 0 to 270. The ten are kept: the
// piece that first passes the length is laid too, and the row stops there.
void LayPieces(QuessaObject& o, float length) {
    for (int j = 0; j < 40; ++j) {
        const float along = 30.0f * static_cast<float>(j) * static_cast<float>(o.direction);
        o.SpawnEffect(kEffectPiece, o.x + along + DiceF(15), o.y, o.direction, 1);
        if (30.0f * static_cast<float>(j) > length)
            break;
    }
}

}  // namespace

// ---- 800: the star shot, its spinning stars, flash, debris and ring ----

void QuessaObject::UpdateStarShot() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    if (sequenceIndex == 0 && sequenceElapsed == 0 && frameTimer == 0 && frameIndex == 0) {
        hitCounter = 1;
        objectCounters[0] = 0;
    }
    ++objectCounters[0];
    Aim(P(1) + 0.2f * static_cast<float>(objectCounters[0]));
    if (CulledA())
        return;
    switch (sequenceIndex) {
        case 0:
        case 1:
            if (Shatter(0, 0, 4))
                return;
            rotationZ = P(0);
            SteerTowardOpponent(0.0f, P(3), 100.0f);
            if (frameTimer > 180 || hitResult != 0 || FloorReaches(y)) {
                PlayOwnerSound(kOwnSoundStarBurst);
                Die();
                float angle = 0.0f;
                for (int i = 0; i < 6; ++i) {
                    angle = DiceF(360);
                    Copy(*this, angle, 0.0f, 7.0f);
                }
                Copy(*this, angle, 0.0f, 8.0f);
                return;
            }
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            if (Shatter(0, 0, 3))
                return;
            rotationZ += 30.0f;
            if (sequenceElapsed == 10) {
                if (ownerFighter != nullptr)
                    ownerFighter->SpawnObject(800, x, y, direction, 1, 0.0f, 0.0f, 8.0f);
                for (int i = 0; i < 4; ++i)
                    Copy(*this, DiceF(360), 0.0f, 7.0f);
                Die();
                return;
            }
            break;
        case 6:
            if (sequenceElapsed <= 20) {
                SetScale(*this, 2.0f + 0.1f * static_cast<float>(sequenceElapsed % 2));
            } else {
                MultiplyScale(*this, 0.85f);
                if (!Fade(10, 10))
                    return;
            }
            break;
        case 7:
            FlyDebris(*this, 0.4f, 0.5f);
            if (!Fade(5, 5))
                return;
            TakeColour(5, 5, 0);
            break;
        case 8:
            AddScale(*this, 0.3f);
            if (!Fade(20, 20))
                return;
            TakeColour(20, 20, 0);
            break;
        default:
            break;
    }
    Move();
    Animate();
}

// ---- 801: the homing orb, its puffs, bursts, debris and rings ----

void QuessaObject::UpdateHomingOrb() {
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 1) {
        if (hitResult == kHitClashOverrun || Shatter(0, 3, 5)) {
            Die();
            return;
        }
        P(1) += 0.5f;
        SteerTowardOpponent(0.0f, 0.25f, 100.0f);
        Aim();
        rotationZ += 10.0f;
        SetScale(*this, 1.0f + 0.5f * SinDeg(10.0f * static_cast<float>(sequenceElapsed)));
        if (sequenceElapsed % (s == 0 ? 7 : 4) == 0)
            Copy(*this, P(0), 0.0f, 2.0f);
        if (CulledA())
            return;
        CheckGuardedCount(0);
        if (sequenceElapsed > 180 || hitResult != 0 || FloorReaches(y)) {
            PlayOwnerSound(kOwnSoundBurst);
            Die();
            Copy(*this, 0.0f, 0.0f, s == 0 ? 3.0f : 4.0f);
            float angle = 0.0f;
            float speed = 0.0f;
            for (int i = 0; i < 12; ++i) {
                angle = DiceF(360);
                speed = DiceF(s == 0 ? 10 : 15) + 5.0f;
                Copy(*this, angle, speed, 5.0f);
            }
            Copy(*this, angle, speed, s == 0 ? 6.0f : 7.0f);
            return;
        }
        Move();
    } else if (s == 2) {
        AddScale(*this, 0.1f);
        if (!Fade(21, 20))
            return;
        TakeColour(20, 0, 20);
    } else if (s == 3 || s == 4) {
        if (frameIndex >= 1) {
            MultiplyScale(*this, 0.85f);
            if (!Fade(10, 10))
                return;
            if (Green() >= 20)
                TakeColour(20, 20, 0);
        } else {
            CheckGuardedCount(0);
            if (hitResult != 0) {
                if (hitResult == kHitClashLost)
                    hitCounter = 0;
                RearmEvery(s == 3 ? 6 : 11, 2);
            }
            SetScale(*this, 1.0f + 0.1f * static_cast<float>(sequenceElapsed % 2));
            // Spent, the small burst moves on and ends its frame; the big one goes on to animate.
            if (hitCounter <= 0) {
                if (s == 3) {
                    NextFrame();
                    return;
                }
                frameTimer = 0;
                SetFrame(1);
            }
        }
    } else if (s == 5) {
        FlyDebris(*this, 0.4f, 0.5f);
        if (!Fade(5, 5))
            return;
        TakeColour(5, 5, 0);
    } else if (s == 6 || s == 7) {
        AddScale(*this, 0.3f);
        if (!Fade(20, 20))
            return;
    }
    Animate();
}

// ---- 802: the lobbed flask, its blast, debris and ring ----

void QuessaObject::UpdateFlask() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (Shatter(0, 4, 5))
                return;
            rotationZ += 12.0f;
            vy -= 0.85f;
            if (x < -100.0f || x > 1380.0f) {
                Die();
                return;
            }
            if (hitResult != 0 || FloorReaches(y)) {
                Die();
                PlayOwnerSound(kOwnSoundBurst);
                if (ownerFighter == nullptr)
                    return;
                CharacterEx& owner = *ownerFighter;
                owner.SpawnObject(802, x, y, direction, 1, 0.0f, 0.0f, 1.0f);
                float angle = 0.0f;
                for (const float piece : {2.0f, 3.0f}) {
                    for (int i = 0; i < 8; ++i) {
                        angle = static_cast<float>(RandomU32() % 360);
                        owner.SpawnObject(802, x, y, direction, 1, angle, 0.0f, piece);
                    }
                }
                owner.SpawnObject(802, x, y, direction, 1, angle, 0.0f, 4.0f);
                return;
            }
            break;
        case 1:
            if (frameIndex == 0) {
                RearmGuarded();
                RearmEvery(6, 2);
                SetScale(*this, 1.0f + 0.1f * static_cast<float>(sequenceElapsed % 2));
                if (hitCounter <= 0) {
                    frameTimer = 0;
                    SetFrame(1);
                }
            }
            // A blast spent this frame starts shrinking in it.
            if (frameIndex >= 1) {
                MultiplyScale(*this, 0.85f);
                if (Alpha(*this) < 10) {
                    Die();
                    return;
                }
                if (sequenceElapsed >= 11)
                    SetAlpha(*this, Alpha(*this) - 10);
            }
            break;
        case 2:
        case 3: {
            const bool fine = sequenceIndex == 2;
            Aim();
            P(1) = fine ? std::max(0.25f, P(1) - 0.75f) : std::max(0.5f, P(1) - 0.25f);
            objectValues[0] *= 0.995f;
            rotationZ += objectValues[0];
            MultiplyScale(*this, fine ? 1.005f : 0.97f);
            if (!Fade(5, 5))
                return;
            if (Red() >= 10)
                TakeColour(10, 10, 0);
            break;
        }
        case 4:
            AddScale(*this, 0.5f);
            if (!Fade(25, 25))
                return;
            break;
        default:
            break;
    }
    Move();
    Animate();
}

// ---- 803: the beam of 411 and 415: muzzle, body and flares ----

namespace {

// Where the hand of the beam's move is, while the move still casts it.
bool FollowCastingHand(QuessaObject& o) {
    const CharacterEx* owner = o.ownerFighter;
    if (owner == nullptr || owner->sequenceIndex >= 5 || (owner->action != 411 && owner->action != 415))
        return false;
    const bool air = owner->action == 415;
    o.x = owner->x + (air ? 48.0f : 44.0f) * static_cast<float>(owner->direction);
    o.y = owner->y + (air ? 104.0f : 85.0f);
    return true;
}

constexpr QuessaObject::BeamShape kBeam803{0, false, 2, false, FollowCastingHand};

}  // namespace

bool QuessaObject::OwnerHurt() const {
    return ownerFighter != nullptr && ownerFighter->IsInHurtAction();
}

void QuessaObject::BreakIntoPieces() {
    for (int j = 0; j < 40; ++j)
        SpawnEffect(kEffectPiece, x + 30.0f * static_cast<float>(j * direction) + DiceF(15), y, direction, 1);
    Die();
}

bool QuessaObject::UpdateMuzzleEnd() {
    hitCounter = 0;
    scaleY *= 0.8f;
    scaleX += 0.1f;
    if (sequenceElapsed >= 40) {
        Die();
        return false;
    }
    return true;
}

bool QuessaObject::UpdateRootFlare() {
    rotationZ = DiceF(360);
    if (Shatter(0, 0, 0))
        return false;
    if (parent != nullptr) {
        x = parent->x;
        y = parent->y;
    }
    if (parent == nullptr || parent->objectCounters[0] != 0) {
        MultiplyScale(*this, 0.85f);
        if (scaleX < 0.01f) {
            Die();
            return false;
        }
    }
    return true;
}

bool QuessaObject::UpdateBeamBody(const BeamShape& shape) {
    float& growth = shape.growthInParam ? P(shape.growthIndex) : objectValues[shape.growthIndex];
    objectValues[0] -= 20.0f;
    objectValues[1] += growth;
    if (objectCounters[0] == 0) {
        growth += 3.0f;
        SetExtraHitBox(shape.boxStart, TruncToInt(35.0f * scaleY), TruncToInt(objectValues[1]),
                       TruncToInt(-35.0f * scaleY), static_cast<int16_t>(TruncToInt(P(0))), 0, 0);
        CheckGuardedCount(0);
        RearmEvery(3, 1);
        if (CheckClashCount(2)) {
            hitCounter = 0;
            if (shape.clashStops)
                objectCounters[0] = 1;
        }
        // A hurt owner has left the move, so a hurt test made only while the beam still follows
        // the hand could never break it up; the test comes first, as the muzzle's does, and a
        // beam whose owner is hit bursts into fragments along its length.
        if (OwnerHurt()) {
            LayPieces(*this, 256.0f * scaleX);
            Die();
            return false;
        }
        // The beam stops growing and following, keeping its length, once the move ends.
        if (hitCounter < 1 || !shape.followHand(*this)) {
            objectCounters[0] = 1;
            return false;
        }
    } else {
        growth *= 0.8f;
        hitCounter = 0;
        scaleY *= 0.85f;
        if (scaleY <= 0.01f) {
            Die();
            return false;
        }
    }
    return true;
}

bool QuessaObject::UpdateTipFlare() {
    rotationZ = DiceF(360);
    if (parent == nullptr) {
        Die();
        return false;
    }
    x = parent->x + parent->objectValues[1] * CosDeg(-parent->rotationZ) * static_cast<float>(parent->direction);
    y = parent->y + parent->objectValues[1] * SinDeg(-parent->rotationZ);
    if (parent->objectCounters[0] != 0) {
        MultiplyScale(*this, 0.8f);
        if (scaleX <= 0.01f) {
            Die();
            return false;
        }
    }
    return true;
}

void QuessaObject::UpdateBeam() {
    bool animates = true;
    switch (sequenceIndex) {
        case 0:
        case 1:
            if (objectCounters[0] % 3 == 0)
                hitResult = 0;
            if (OwnerHurt()) {
                BreakIntoPieces();
                return;
            }
            if (!FollowCastingHand(*this))
                SetSequence(2);
            ++objectCounters[0];
            break;
        case 2:
            animates = UpdateMuzzleEnd();
            break;
        case 3:
            animates = UpdateRootFlare();
            break;
        case 4:
            animates = UpdateBeamBody(kBeam803);
            break;
        case 5:
            animates = UpdateTipFlare();
            break;
        default:
            break;
    }
    if (!animates || !Animate())
        return;
    if (sequenceIndex == 4)
        SetSpriteRect(objectValues[0], 0.0f, objectValues[1], 256.0f);
}

// ---- 804: the thrown shard and its burst ----

void QuessaObject::UpdateShard() {
    if (sequenceIndex == 0) {
        Aim();
        Move();
        SetScale(*this, 0.7f + 0.01f * DiceF(60));
        RearmGuarded();
        if (hitResult != 0 || FloorReaches(y + vy)) {
            NextSequence();
            SetScale(*this, 2.0f);
            return;
        }
    } else {
        ++objectCounters[0];
        MultiplyScale(*this, 0.85f);
        if (!Fade(10, 10))
            return;
    }
    if (CulledA())
        return;
    Move();
    Animate();
}

// ---- 848: the glows on Quessa's hands and their sparks ----

namespace {

// The hand a flash rides, by P1: the owner's move, the frame from which it shows, the offset.
struct HandPoint {
    int16_t action;
    bool fromSequence;  // from sequence 1 on instead of from frame 5 on
    float dx;
    float dy;
};
constexpr HandPoint kHandPoints[] = {
    {307, false, 67.0f, 110.0f},
    {308, false, 30.0f, 30.0f},
    {408, true, 106.0f, 103.0f},
};

}  // namespace

void QuessaObject::UpdateHandGlow() {
    const CharacterEx* owner = ownerFighter;
    switch (sequenceIndex) {
        case 0: {
            const int16_t ownerAction = OwnerAction();
            if (owner != nullptr) {
                x = owner->x;
                y = owner->y;
            }
            if (ownerAction != 322 && ownerAction != 418 && ownerAction != 696) {
                Die();
                return;
            }
            break;
        }
        case 1: {
            const int32_t variant = TruncToInt(P(1));
            if (owner != nullptr && variant >= 0 && variant < 3) {
                const HandPoint& hand = kHandPoints[variant];
                const bool showing = hand.fromSequence ? owner->sequenceIndex >= 1 : owner->frameIndex >= 5;
                if (owner->action == hand.action && showing) {
                    x = owner->x + hand.dx * static_cast<float>(owner->direction);
                    y = owner->y + hand.dy;
                }
            }
            break;
        }
        case 2:
            Aim();
            P(1) = std::max(0.5f, P(1) - 0.5f);
            Move(0.25f);
            rotationZ += objectValues[1];
            AddScale(*this, 0.02f);
            if (!Fade(6, 5))
                return;
            Move(0.25f);
            break;
        default:
            break;
    }
    if (owner != nullptr && owner->hitStop != 0)
        return;
    if (!Animate())
        return;
    if (Entered(1) || Entered(2)) {
        Die();
        return;
    }
    if (sequenceIndex == 1 && frameIndex == 3 && frameTimer == 0) {
        const float angle = DiceF(360);
        const float speed = 1.0f + 0.1f * DiceF(10);
        Copy(*this, angle, speed, 2.0f);
    }
}
