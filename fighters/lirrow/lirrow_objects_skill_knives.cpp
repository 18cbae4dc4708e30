// The objects of Lirrow's skills that fly on their own: the spiral knives 810 (500-503), the
// bouncing volley knife 811 (520, 521), the fast knife 812 (540-543), the teleport's debris and
// sparks 813 (560-563), the knife ring 815 (505, 506) and the heavy bouncing knife 816 (525, 526).
// Each reads its owner's level of its own card (the skill index): more knives, hits or frames.
//
// A knife flies in frame 0 of its sequence and tumbles in frame 1 after a deflection (815: 2 and
// 3); glow children ride on it in later sequences. Work value 1 is the fade-out value of 811 and
// 816.
#include <algorithm>

#include "battle/battle_manager_base.h"
#include "battle/camera.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/lirrow/lirrow_ids.h"
#include "fighters/lirrow/lirrow_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;

namespace {

// She is still in her spiral, at most in its sequence 2 (hers, not the knife's: the held knives
// are in their sequences 0 and 1 anyway).
bool OwnerSpins(const Lirrow* owner) {
    return owner != nullptr && owner->action >= 500 && owner->action <= 503 && owner->sequenceIndex <= 2;
}

// Rides on a parent in its flying frame, taking its angle too: false (and dead) otherwise.
bool GlowOnParent(LirrowObject& o) {
    if (!o.FollowParentInFrame(LirrowObject::kFlying))
        return false;
    o.rotationZ = o.parent->rotationZ;
    return true;
}

}  // namespace

// ---- 810: the spiral knives ----

void LirrowObject::StartSpiralKnife() {
    rotationX = 0.0f;
    rotationY = 0.0f;
    skillIndex = 0;
    freezeExempt = 1;
}

void LirrowObject::UpdateSpiralKnife() {
    Lirrow* owner = fighter;
    if (owner == nullptr) {
        Die();
        return;
    }
    const float dir = static_cast<float>(direction);
    // 1. Held by her, one frame ahead.
    if (sequenceIndex <= 1) {
        if (OwnerSpins(owner)) {
            x = owner->x + dir * owner->vx;
            y = owner->y + owner->vy;
        } else if (!FadeBy(20)) {
            return;
        }
        rotationZ += 10.0f;
    }
    // 2. The orbit: an ellipse four times wider than high, behind her for half a turn.
    if (sequenceIndex == 2 || sequenceIndex == 3) {
        rotationZ -= sequenceIndex == 2 ? 40.0f : 20.0f;
        float& radius = objectValues[0];
        radius = std::min(radius + 15.0f, P(1));
        P(0) += 10.0f;
        if (P(0) > 360.0f)
            P(0) -= 360.0f;
        x = owner->x + dir * owner->vx + dir * radius * CosDeg(P(0));
        y = owner->y + 125.0f + owner->vy + radius * SinDeg(P(0)) * 0.25f;
        layer = P(0) >= 0.0f && P(0) <= 180.0f ? kLayerBehind : kLayerFront;
        if (OwnerSpins(owner))
            SetAlpha(*this, 255);
        else if (!FadeBy(20))
            return;
    }
    // 3.
    if (!Animate())
        return;
    if (sequenceIndex == 1 && shared_objects::SequenceJustBegun(*this))
        Die();
}

// ---- 811: the volley knife that bounces off the view twice ----

void LirrowObject::StartVolleyBouncer() {
    skillIndex = 1;
    hitCounter = 3;
    if (sequenceIndex == 0) {
        Aim();
        TurnToFlight();
        GlowChild(rotationZ, 3);
    }
}

void LirrowObject::UpdateVolleyBouncer() {
    if (hitResult == kHitClashOverrun || LeftCullBoxB()) {
        Die();
        return;
    }
    const bool knife = sequenceIndex <= 2;
    // 1.
    if (knife && frameIndex <= 1 && ShatterIfOwnerHurt(0, 0, 3)) {
        Die();
        return;
    }
    // 2.
    if (knife && frameIndex == kFlying) {
        if (IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitThroughArmour, kHitGrazed, kHitClashHeld})) {
            NextFrame();
            PlayDeflectSound();
            sequenceElapsed = 0;
            ReboundB(-0.5f);
            return;
        }
        if (hitCounter == 0) {
            if (!FadeOutValue())
                return;
        } else if (sequenceIndex <= 1) {
            const float along = static_cast<float>(direction) * vx;
            bool bounced = false;
            if ((along > 0.0f && x >= CCameraInstance.viewRight) || (along < 0.0f && x <= CCameraInstance.viewLeft)) {
                vx = -vx;
                bounced = true;
            } else if (vy > 0.0f && y >= CCameraInstance.viewTop) {
                vy = -vy;
                bounced = true;
            }
            if (bounced) {
                PlayDeflectSound();
                hitResult = 0;
                NextSequence();
                TurnToFlight();
            }
        }
    }
    // 3.
    if (knife && frameIndex == 1 && !BounceTumble())
        return;
    // 4.
    if (sequenceIndex == 3) {
        if (!GlowOnParent(*this))
            return;
        if (parent->hitCounter == 0 && !FadeBelow(20, 20))
            return;
    }
    // 5.
    Move();
    Animate();
}

// ---- 812: the fast knife of the fans ----

void LirrowObject::StartFastKnife() {
    skillIndex = 2;
    hitCounter = 1;
    rotationZ = P(0);
    if (sequenceIndex == 0)
        GlowChild(P(0), 1);
}

void LirrowObject::UpdateFastKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    // 1.
    if (sequenceIndex == 0 && sequenceElapsed == 0 && AtFlightStart())
        AttachTrail(kTrailPicture, 6.0f, 30, 2, 2);
    // 2.
    if (sequenceIndex == 0) {
        if (frameIndex != kFlying) {
            if (!TumbleSlowly())
                return;
        } else {
            if (ShatterIfOwnerHurt(0, 2, 2)) {
                Die();
                return;
            }
            Aim();
            CheckGuardedCount(10);
            if (IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitThroughArmour, kHitClashHeld})) {
                TurnBack(-0.25f);
                return;
            }
        }
    }
    // 3.
    if (sequenceIndex == 1 && !GlowOnParent(*this))
        return;
    // 4.
    MoveInBoxBAndAnimate();
}

// ---- 813: debris and sparks of the teleports ----

void LirrowObject::StartDebris() {
    objectValues[0] = 1.0f;
    skillIndex = 3;
    freezeExempt = 1;
    if (sequenceIndex <= 5) {
        rotationZ = DiceF(90) - 45.0f;
        for (int i = 0; i < 3; ++i)
            objectCounters[i] = static_cast<int16_t>(shared_objects::Dice(11));
        for (int i = 3; i < 5; ++i)
            objectCounters[i] = static_cast<int16_t>(shared_objects::Dice(5));
        vx = DiceF(9) - 4.0f;
        vy = -DiceF(10) * 0.1f;
    } else if (sequenceIndex == 6 || sequenceIndex == 7 || sequenceIndex == 9 || sequenceIndex == 10) {
        vx = P(0);
        vy = P(1);
    }
}

void LirrowObject::UpdateDebris() {
    const int16_t s = sequenceIndex;
    // 1. Random spin about all three axes.
    if (s <= 5) {
        vy -= 0.1f;
        Move();
        const auto spinZ = static_cast<float>(objectCounters[3]);
        const auto spinXY = static_cast<float>(objectCounters[4]);
        rotationZ += objectCounters[0] < 5 ? spinZ : -spinZ;
        rotationX += objectCounters[1] < 5 ? spinXY : -spinXY;
        rotationY += objectCounters[2] < 5 ? spinXY : -spinXY;
        if (!FadeBelow(8, 9))
            return;
    }
    // 2.
    if (s == 6 || s == 7) {
        vx *= 0.9f;
        Move();
        if (frameIndex >= 1 && !FadeBelow(10, 11))
            return;
    }
    // 3. A flash that swells ever more slowly.
    if (s == 8) {
        float& growth = objectValues[0];
        growth -= 0.2f;
        if (growth < 0.001f)
            growth = 0.01f;
        shared_objects::AddScale(*this, growth);
        if (sequenceElapsed >= 5 && !FadeBelow(10, 11))
            return;
    }
    // 4.
    if (s == 9 || s == 10) {
        vx *= 0.9f;
        Move();
        if (!FadeBelow(20, 21))
            return;
    }
    // 5.
    Animate();
}

// ---- 815: the knife ring ----

namespace {

// The ring: n - 1 more knives in the first knife's direction and n the other way round, n = 8 +
// the owner's level of card 104; every one of them hits as the first knife's group.
void BuildRing(LirrowObject& first) {
    const int n = first.OwnerLevel(4) + 8;
    // k x 360 / n in that order: at 11 knives a turn the angle is not a whole number.
    const auto angle = [n](int k) { return static_cast<float>(k) * 360.0f / static_cast<float>(n); };
    for (int k = 1; k < n; ++k) {
        const float p[4] = {angle(k), first.P(1), 0.0f, first.P(3)};
        first.CreateChildObject(first.action, first.x, first.y, first.direction, kLayerFront, p, 4);
    }
    const auto other = static_cast<int8_t>(-first.direction);
    for (int k = 0; k < n; ++k) {
        const float p[4] = {angle(k), first.P(1), 0.0f, first.P(3)};
        first.CreateChildObject(first.action, first.x, first.y, other, kLayerFront, p, 4);
    }
}

// A scattered ring knife flies off to either side.
void Scatter(LirrowObject& o) {
    o.vx = DiceF(16) - 8.0f;
    o.vy = 6.0f + DiceF(40) * 0.1f;
}

// Green and blue fade from sequence time 5; once green is gone the spark fades out. False (and
// dead) once faded.
bool FadeSpark(LirrowObject& o) {
    if (o.sequenceElapsed < 5)
        return true;
    if (o.Channel(LirrowObject::kGreen) >= 10) {
        o.DimChannel(LirrowObject::kGreen, 10);
        o.DimChannel(LirrowObject::kBlue, 10);
        return true;
    }
    o.DimChannel(LirrowObject::kGreen, 255);
    o.DimChannel(LirrowObject::kBlue, 255);
    return o.FadeBelow(10, 10);
}

void GrowSpark(LirrowObject& o) {
    o.scaleX += o.objectValues[0];
    o.objectValues[0] = std::max(0.02f, o.objectValues[0] - 0.1f);
}

}  // namespace

bool LirrowObject::UpdateSpark(Spark kind) {
    GrowSpark(*this);
    if (kind == Spark::kStreak) {
        scaleY = sequenceElapsed >= 4 ? scaleY * 0.9f : scaleY + 0.5f;
    } else {
        scaleY = scaleX;
        rotationZ += P(1);
        P(1) *= 0.95f;
    }
    return FadeSpark(*this);
}

void LirrowObject::StartRingKnife() {
    skillIndex = 4;
    rotationX = 0.0f;
    rotationY = 0.0f;
    objectCounters[0] = static_cast<int16_t>(TruncToInt(x));
    objectCounters[1] = static_cast<int16_t>(TruncToInt(y));
    const int8_t level = OwnerLevel(4);
    hitCounter = level >= 4 ? 6 : level >= 2 ? 5 : 4;
    hitResult = 0;
    rotationZ = P(0);
    if (sequenceIndex == 0) {
        if (P(0) == 0.0f && direction == 1)
            BuildRing(*this);
        // The ring's knives share one hit result; the glows of sequence 1, children too, are no
        // knives and stay out of it.
        if (parent != nullptr)
            JoinHitGroup(parent);
    }
    if (sequenceIndex == 2 || sequenceIndex == 3)
        objectValues[0] = 0.5f;
    else if (sequenceIndex == 4)
        objectValues[0] = 0.6f;
    else if (sequenceIndex == 5)
        rotationZ = P(0);
}

void LirrowObject::UpdateRingKnife() {
    Lirrow* owner = fighter;
    const int16_t s = sequenceIndex;
    if (s == 0) {
        const bool justEntered = frameTimer == 0;
        // 1.
        if (ShatterIfOwnerHurt(0, 0, 2)) {
            Die();
            return;
        }
        // 2.
        rotationZ -= 27.0f;
        // 3. Out to its radius and round the centre; retracting it comes back in.
        float& radius = objectValues[0];
        float& radialSpeed = P(1);
        if (frameIndex <= 1) {
            if (objectCounters[3] != 0) {
                radialSpeed -= 0.5f;
                radius = std::max(0.0f, radius + radialSpeed);
            } else {
                radius += radialSpeed;
                radialSpeed = std::max(1.0f, radialSpeed - 0.5f);
            }
            objectValues[1] += static_cast<float>(direction) * 3.0f;
            x = static_cast<float>(objectCounters[0]) + radius * CosDeg(objectValues[1] + P(0));
            y = static_cast<float>(objectCounters[1]) + radius * SinDeg(P(0) + objectValues[1]);
        }
        // 4.
        if (frameIndex == 1) {
            if (justEntered)
                shared_objects::SpawnChild(*this, action, x, y, direction, kLayerFront, 0.0f, 0.0f, 1.0f);
            // The first knife re-arms the whole ring every 5 frames.
            if (P(0) == 0.0f && direction == 1 && hitResult != 0 && ++objectCounters[4] >= 5) {
                objectCounters[4] = 0;
                hitResult = 0;
            }
            if (sequenceElapsed >= OwnerLevel(4) * 15 + TruncToInt(P(3)))
                objectCounters[3] = 1;
            const bool restarted = owner != nullptr && (owner->action == 505 || owner->action == 506) &&
                                   owner->sequenceIndex == 0 && owner->frameIndex == 0;
            if (hitCounter == 0 || (objectCounters[3] != 0 && radius == 0.0f) || restarted) {
                SetFrame(3);
                PlayDeflectSound();
                sequenceElapsed = 0;
                Scatter(*this);
                return;
            }
        }
        // 5.
        if (frameIndex == 2 || frameIndex == 3) {
            if (frameIndex == 2 && justEntered)
                Scatter(*this);
            vy -= 0.35f;
            rotationZ += 10.0f;
            Move();
            if (!FadeBelow(10, 11))
                return;
        }
    } else if (s == 1) {
        // The glow of a ring knife, shedding a sparkle each frame.
        rotationZ -= 30.0f;
        objectValues[0] += 15.0f;
        if (parent == nullptr) {
            Die();
            return;
        }
        shared_objects::Spawn(*this, action, x, y, direction, kLayerFront, rotationZ, 0.0f, 5.0f);
        if (!RideParent())
            return;
        if (parent->frameIndex != 1 || parent->alive == 0) {
            Die();
            return;
        }
    } else if (s >= 2 && s <= 4) {
        if (!UpdateSpark(s == 2 ? Spark::kStreak : Spark::kStar))
            return;
    } else if (s == 5) {
        rotationZ -= 30.0f;
        shared_objects::AddScale(*this, 0.25f);
        if (Alpha(*this) < 45) {
            Die();
            return;
        }
        SetAlpha(*this, Alpha(*this) - 45);
        DimChannel(kBlue, 45);
        DimChannel(kGreen, 45);
    }
    // 6.
    if (!Animate())
        return;
    if (sequenceIndex == 1 && shared_objects::SequenceJustBegun(*this))
        Die();
}

// ---- 816: the heavy knife that bounces off the four sides of the view ----

void LirrowObject::StartHeavyKnife() {
    objectValues[1] = 255.0f;
    skillIndex = 5;
    if (sequenceIndex == 4) {
        const bool held = P(3) == 1.0f;
        const int8_t level = OwnerLevel(5);
        hitCounter = static_cast<int8_t>((level >= 4 ? 5 : level >= 3 ? 4 : 3) + (held ? 2 : 0));
        Aim();
        TurnToFlight();
        GlowChild(rotationZ, 3);
    } else if (sequenceIndex == 8) {
        rotationZ = P(0);
    }
}

namespace {

// Off a side of the view: the speed it reverses, or false.
bool BounceOffView(LirrowObject& o) {
    const CCamera& view = CCameraInstance;
    const float along = static_cast<float>(o.direction) * o.vx;
    if ((along > 0.0f && o.x >= view.viewRight) || (along < 0.0f && o.x <= view.viewLeft)) {
        o.vx = -o.vx;
        return true;
    }
    if ((o.vy > 0.0f && o.y >= view.viewTop) || (o.vy < 0.0f && o.y <= view.viewBottom)) {
        o.vy = -o.vy;
        return true;
    }
    return false;
}

}  // namespace

void LirrowObject::UpdateHeavyKnife() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    const int16_t s = sequenceIndex;
    // 1. The glows.
    if (s == 3 || s == 7) {
        if (!RideParent())
            return;
        rotationZ = parent->rotationZ;
        if (parent->hitCounter == 0 && !FadeBelow(20, 20))
            return;
        if (parent->frameIndex != kFlying || parent->alive == 0) {
            Die();
            return;
        }
        if (s == 3 && parent->sequenceIndex == 6) {
            SetSequence(7);
            return;
        }
    }
    // 2.
    const bool knife = s >= 4 && s <= 6;
    if (knife && frameIndex <= 1 && ShatterIfOwnerHurt(1, 3, 5)) {
        Die();
        return;
    }
    if (knife && frameIndex == kFlying) {
        if (CheckGuardedCount(15))
            hitCounter = 0;
        if (hitResult == kHitClashLost || hitResult == kHitGrazed)
            hitCounter = 0;
        else if (hitResult != 0)
            hitResult = 0;  // it hits again next frame
        if (hitCounter == 0) {
            NextFrame();
            PlayDeflectSound();
            DeleteTrail();
            sequenceElapsed = 0;
            ReboundB(-0.25f);
            return;
        }
        if (x < -100.0f || x > 1380.0f || y < -600.0f || y > 900.0f) {
            if (!FadeOutValue())
                return;
        } else if ((s == 4 || s == 5) && BounceOffView(*this)) {
            PlayDeflectSound();
            NextSequence();
            TurnToFlight();
            if (sequenceIndex == 6) {
                // The second bounce: twice as fast, and it turns toward the opponent.
                AttachTrail(kTrailPicture, 6.0f, 20, 2, 2);
                vx *= 2.0f;
                vy *= 2.0f;
                objectValues[1] = vy;
                P(0) = rotationZ;
                P(1) = 30.0f;
                SteerTowardOpponent(0.0f, 30.0f, 100.0f);
                Aim();
                rotationZ = P(0);
            }
            hitResult = 0;
            return;
        }
        if (s == 6 && sequenceElapsed % 3 == 0)
            shared_objects::Spawn(*this, action, x, y, direction, kLayerFront, rotationZ, 0.3f, 8.0f);
    }
    // 3.
    if (knife && frameIndex == 1 && !BounceTumble())
        return;
    // 4. An afterimage.
    if (s == 8) {
        shared_objects::AddScale(*this, P(1));
        P(1) *= 0.95f;
        if (Alpha(*this) < 9) {
            Die();
            return;
        }
        SetAlpha(*this, Alpha(*this) - 8);
        DimChannel(kGreen, 8);
        DimChannel(kRed, 8);
    }
    // 5.
    Move();
    Animate();
}
