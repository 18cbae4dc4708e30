// The objects of Lirrow's spell cards 600-606: the hovering knives 850 (600), the time overlays
// 851 (slow time) and 854 (time stop), the stream effects 852 (602) and 855 (605), the hovering
// volleys and homing shots 853 (603, 653) and the once-bouncing knives 856 (606, 656, and the glow
// of the story knife 900).
//
// The overlays are tied to her timers: they fade in while the timer runs and out once it has run
// down, keeping running through her own time stop.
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

constexpr int32_t kSoundBurstVolley = 13;
constexpr int32_t kSoundHoming = 57;

bool OwnerHurt(const Lirrow* owner) {
    return owner != nullptr && owner->action >= 50 && owner->action <= 149;
}

// The random turn of a stream effect: a flip half the time, then the rotations.
void TurnAtRandom(LirrowObject& o) {
    const float flip = DiceF(100) < 50.0f ? 180.0f : 0.0f;
    o.rotationX = 30.0f + DiceF(50) + flip;
    o.rotationZ = DiceF(60);
    o.rotationY = DiceF(90) - 25.0f;
}

// Green and blue down by n, wrapping in their byte.
void WrapGreenBlue(LirrowObject& o, int32_t n) {
    for (const int shift : {LirrowObject::kGreen, LirrowObject::kBlue}) {
        const auto value = static_cast<uint32_t>((o.Channel(shift) - n) & 0xFF);
        o.colour = (o.colour & ~(0xFFu << shift)) | (value << shift);
    }
}

// A copy of the object with four parameters, not linked to it.
void CreateFour(LirrowObject& o, int16_t action, int8_t facing, uint8_t layer, float p0, float p1, float p2, float p3) {
    const float params[] = {p0, p1, p2, p3};
    o.CreateObject(action, o.x, o.y, facing, layer, params, 4);
}

void ChildFour(LirrowObject& o, float p0, float p1, float p2, float p3) {
    const float params[] = {p0, p1, p2, p3};
    o.CreateChildObject(o.action, o.x, o.y, o.direction, kLayerBehind, params, 4);
}

// Rides on the parent with its speeds and angle while the parent flies: false (and dead) otherwise.
bool GlowWithSpeeds(LirrowObject& o) {
    if (!o.RideParent())
        return false;
    o.rotationZ = o.parent->rotationZ;
    if (o.parent->frameIndex != LirrowObject::kFlying || o.parent->alive == 0) {
        o.Die();
        return false;
    }
    return true;
}

// The two glows of a flying knife: 4 rides on it, 5 also stretches out behind it.
bool GlowPair(LirrowObject& o) {
    if (!GlowWithSpeeds(o))
        return false;
    if (o.sequenceIndex == 5) {
        o.scaleX += 0.1f;
        o.scaleY *= 0.95f;
    }
    return true;
}

}  // namespace

float LirrowObject::AngleToTarget() const {
    if (target == nullptr)
        return 0.0f;
    return -Atan2Deg(target->y + 100.0f - y, (target->x - x) * static_cast<float>(direction));
}

bool LirrowObject::FadeWithTimer(int16_t timer) {
    if (timer > 0 && objectCounters[0] == 0) {
        const int32_t next = Alpha(*this) + 25;
        SetAlpha(*this, next > 220 ? 255 : next);
        return true;
    }
    objectCounters[0] = 1;
    return FadeBelow(10, 11);
}

// ---- 850: the knife that brakes, hovers, then fires at the opponent ----

void LirrowObject::StartHoveringKnife() {
    hitCounter = 1;
    rotationZ = P(0);
}

void LirrowObject::UpdateHoveringKnife() {
    if (DiesOfClashOverrun())
        return;
    switch (sequenceIndex) {
        case 0:
            P(1) -= 2.0f;
            if (P(1) < 1.0f) {
                P(1) = 1.0f;
                NextSequence();
            }
            Aim();
            if (sequenceIndex != 1)
                break;
            // The hover begins in this same frame: its first spin comes at once.
            [[fallthrough]];
        case 1:
            rotationZ += 40.0f;
            Aim();
            if (static_cast<float>(sequenceElapsed) >= P(3)) {
                NextSequence();
                P(0) = AngleToTarget();
                rotationZ = P(0);
                ChildFour(*this, P(0), 0.0f, 4.0f, 0.0f);
                ChildFour(*this, P(0), 0.0f, 5.0f, 0.0f);
                P(1) = 35.0f;
                return;
            }
            break;
        case 2:
            P(1) += 0.2f;
            Aim();
            if (LeftBox(-400.0f, 1680.0f, -360.0f, 1300.0f))
                return;
            break;
        case 4:
        case 5:
            if (!GlowPair(*this))
                return;
            break;
        default:
            break;
    }
    Move();
    Animate();
}

// ---- 851, 854: the time overlays ----

void LirrowObject::StartTimeOverlay() {
    freezeExempt = 1;
    SetAlpha(*this, 0);
}

void LirrowObject::UpdateSlowTimeOverlay() {
    rotationZ += 0.25f;
    FadeWithTimer(fighter != nullptr ? fighter->slowTimeTimer : 0);
}

void LirrowObject::UpdateTimeStopOverlay() {
    FadeWithTimer(fighter != nullptr ? fighter->ownTimeStopTimer : 0);
}

// ---- 852: the growing effect of the knife stream 602 ----

void LirrowObject::StartStreamEffect() {
    shared_objects::SetScale(*this, 1.0f + DiceF(7) * 0.1f);
    TurnAtRandom(*this);
    if (sequenceIndex == 0)
        vx = DiceF(12);
    if (sequenceIndex == 1) {
        hitCounter = 1;
        SetVelocityByAngle(DiceF(90) - 45.0f, 20.0f);
    }
}

void LirrowObject::UpdateStreamEffect() {
    if (sequenceIndex == 0) {
        scaleX += 0.1f;
        scaleY += 0.02f;
    } else if (sequenceIndex == 1) {
        const bool cardGoesOn = fighter != nullptr && !OwnerHurt(fighter) && fighter->action == 602;
        if (!cardGoesOn || sequenceElapsed >= 15) {
            Die();
            return;
        }
    }
    Move();
    Animate();
}

// ---- 853: the hovering volleys of 603 and 653 ----

void LirrowObject::StartTripleSeed() {
    hitCounter = 1;
    rotationZ = P(0);
    if (sequenceIndex == 1) {
        ChildFour(*this, P(0), 0.0f, 4.0f, 0.0f);
        ChildFour(*this, P(0), 0.0f, 5.0f, 0.0f);
    }
}

void LirrowObject::UpdateTripleSeed() {
    if (DiesOfClashOverrun())
        return;
    const auto elapsed = static_cast<float>(sequenceElapsed);
    switch (sequenceIndex) {
        case 0:
            rotationZ += 40.0f;
            P(1) = std::max(0.5f, P(1) - 1.0f);
            Aim();
            if (elapsed >= P(3)) {
                Die();
                if (owner != nullptr)
                    owner->PlayCharacterSE(kSoundBurstVolley);
                for (const float a : {P(0) + 15.0f, P(0), P(0) - 15.0f})
                    CreateFour(*this, action, direction, kLayerFront, a, 30.0f, 1.0f, 90.0f);
                CreateFour(*this, action, direction, kLayerFront, P(0) - 15.0f, 30.0f, 6.0f, 90.0f);
                CreateFour(*this, action, direction, kLayerFront, P(0) - 15.0f, 30.0f, 7.0f, 90.0f);
                // Gone, the seed skips its last move and animation step: nothing reads them.
                return;
            }
            break;
        case 1:
            Aim();
            if (elapsed >= P(3)) {
                NextSequence();
                P(0) = AngleToTarget();
                P(1) = 80.0f;
                rotationZ = P(0);
                return;
            }
            break;
        case 2:
            Aim();
            if (sequenceElapsed >= 180) {
                Die();
                return;
            }
            break;
        case 4:
        case 5:
            if (!GlowPair(*this))
                return;
            break;
        case 6:
            shared_objects::AddScale(*this, -0.01f);
            if (!FadeBelow(20, 21))
                return;
            WrapGreenBlue(*this, 20);
            break;
        case 7:
            shared_objects::AddScale(*this, 0.2f);
            if (!FadeBelow(30, 31))
                return;
            WrapGreenBlue(*this, 30);
            break;
        case 8:
            rotationZ += 33.0f;
            Aim();
            if (sequenceElapsed >= 30) {
                rotationZ = P(0);
                P(1) = 30.0f;
                NextSequence();
                if (owner != nullptr)
                    owner->PlayCharacterSE(kSoundBurstVolley);
                // The bursts of this seed and of its shot start turned along the knife (its rotation z),
                // the one angle every peer has at hand.
                CreateFour(*this, action, direction, kLayerFront, rotationZ, 30.0f, 7.0f, 90.0f);
                ChildFour(*this, rotationZ, 30.0f, 11.0f, 90.0f);
                return;
            }
            break;
        case 9:
            scaleX += 0.025f;
            if (shared_objects::SequenceJustBegun(*this))
                AttachTrailFrame(990, 1, 5.0f, 20, 1, 2);
            Aim();
            if (sequenceElapsed >= 10) {
                if (owner != nullptr)
                    owner->PlayCharacterSE(kSoundHoming);
                NextSequence();
                SteerTowardOpponent(0.0f, 180.0f, 100.0f);
                rotationZ = P(0);
                hitResult = 0;
                hitCounter = 1;
                CreateFour(*this, action, direction, kLayerFront, rotationZ, 30.0f, 6.0f, 90.0f);
                CreateFour(*this, action, direction, kLayerFront, rotationZ, 30.0f, 7.0f, 90.0f);
                return;
            }
            break;
        case 10:
            scaleX += 0.025f;
            P(1) += 2.0f;
            Aim();
            if (sequenceElapsed >= 120 && LeftBox(-300.0f, 1580.0f, -500.0f, 1000.0f))
                return;
            break;
        case 11:
            if (!RideParent())
                return;
            rotationZ = parent->rotationZ;
            if (parent->sequenceIndex != 9 || parent->alive == 0) {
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

// ---- 855: the stretched slashes of 605 ----

void LirrowObject::StartSlashEffect() {
    if (sequenceIndex == 0) {
        vx = DiceF(12);
        shared_objects::SetScale(*this, 1.7f + DiceF(9) * 0.1f);
        TurnAtRandom(*this);
    } else if (sequenceIndex == 1) {
        scaleY = 2.0f;
        P(1) = 60.0f;
        P(0) = DiceF(40) - 20.0f;
        rotationZ = P(0);
    } else if (sequenceIndex == 2) {
        hitCounter = 1;
        SetVelocityByAngle(DiceF(80) - 40.0f, 60.0f);
    }
}

void LirrowObject::UpdateSlashEffect() {
    if (sequenceIndex == 0) {
        scaleX += 0.5f;
        scaleY += 0.02f;
    } else if (sequenceIndex == 1) {
        scaleX += 0.5f;
        scaleY *= 0.98f;
        P(1) += 1.0f;
        Aim();
        if (sequenceElapsed >= 120 || scaleY <= 0.1f) {
            Die();
            return;
        }
    } else if (sequenceIndex == 2) {
        const bool cardGoesOn = fighter != nullptr && !OwnerHurt(fighter) && fighter->action == 605;
        if (!cardGoesOn || sequenceElapsed >= 40) {
            Die();
            return;
        }
    }
    Move();
    if (!Animate())
        return;
    if (sequenceIndex == 1 && shared_objects::SequenceJustBegun(*this))
        Die();
}

// ---- 856: the knife that bounces once off the view or the ground line ----

void LirrowObject::StartOnceBouncer() {
    hitCounter = 1;
    if (sequenceIndex == 0) {
        Aim();
        TurnToFlight();
        GlowChildOf(856, rotationZ, 3);
    }
}

// One edge a frame, a side before the top or the ground line: a knife in a corner turns off the side.
LirrowObject::ViewEdge LirrowObject::TouchedEdge() const {
    const float along = static_cast<float>(direction) * vx;
    if (along > 0.0f && x >= CCameraInstance.viewRight)
        return ViewEdge::kRight;
    if (along < 0.0f && x <= CCameraInstance.viewLeft)
        return ViewEdge::kLeft;
    if (vy > 0.0f && y >= CCameraInstance.viewTop)
        return ViewEdge::kTop;
    if (vy < 0.0f && y <= 0.0f)
        return ViewEdge::kGround;
    return ViewEdge::kNone;
}

void LirrowObject::TurnAtEdge(ViewEdge edge) {
    if (edge == ViewEdge::kRight || edge == ViewEdge::kLeft)
        vx = -vx;
    else if (edge != ViewEdge::kNone)
        vy = -vy;
}

void LirrowObject::UpdateOnceBouncer() {
    if (hitResult == kHitClashOverrun || LeftCullBoxB()) {
        Die();
        return;
    }
    const bool knife = sequenceIndex <= 2;
    // 1.
    if (knife && frameIndex == kFlying) {
        if (IsOneOf(hitResult, {kHitGuarded, kHitClashLost, kHitThroughArmour, kHitGrazed, kHitClashHeld})) {
            TurnBack(-0.5f);
            return;
        }
        if (hitCounter == 0) {
            if (!FadeOutValue())
                return;
        } else if (const ViewEdge edge = sequenceIndex == 0 ? TouchedEdge() : ViewEdge::kNone;
                   edge != ViewEdge::kNone) {
            TurnAtEdge(edge);
            PlayDeflectSound();
            hitResult = 0;
            NextSequence();
            TurnToFlight();
        }
    }
    // 2.
    if (knife && frameIndex == 1 && !BounceTumble())
        return;
    // 3.
    if (sequenceIndex == 3 || sequenceIndex == 4) {
        if (parent == nullptr) {
            Die();
            return;
        }
        if (sequenceIndex == 3 && parent->sequenceIndex != 0)
            SetSequence(4);
        if (!FollowParentInFrame(kFlying))
            return;
        rotationZ = parent->rotationZ;
        if (parent->hitCounter == 0 && !FadeBelow(20, 20))
            return;
    }
    // 4.
    Move();
    Animate();
}
