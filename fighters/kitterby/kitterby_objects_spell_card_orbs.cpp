// Kitterby's orbs of the spell cards 609, 657 and 659:
//   857  the hue orbs of 657 (0): they grow, are armed until they hit or 80 frames pass, then slow
//        and shrink away; their two companions (1, 2) and the glow on her (3) cycle their hue.
//   859  the homing orb of 609, 659 (0) with its ring (4): it closes in on its point, rests there
//        (1, 2) hitting three times, then hunts the opponent again while the card lasts, or bursts
//        into sparks (3) and a flash (7) once it is over; pulses (5) and the aura on her (6).
// Fields: 857 objectCounters[0] its stage (0 growing, 1 armed, 2 spent), [1] its frames alive;
// 859 objectCounters[0] the re-arm count (2) or closing flag (6), [1] the orb is disarmed (read by
// its ring), [2] her card has ended.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::DiceF;

constexpr uint32_t kPureRed = 0xFFFF0000u;

// Both cards share the orb, so a change from one to the other does not count as the card being
// over.
bool OwnerInHomingCard(KitterbyObject& o) {
    return o.OwnerIn(609) || o.OwnerIn(659);
}

// ---- 857 ----

constexpr KitterbyObject::HueOrbShape kHueOrbShape{0.2f, 1.5f, 80, false};

// ---- 859 ----

void BurstHomingOrb(KitterbyObject& o) {
    float angle = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 12; ++i) {
        angle = DiceF(360);
        speed = 18.0f + DiceF(15);
        o.Create(kHomingOrb, o.x, o.y + 100.0f, 1, angle, speed, 3.0f);
    }
    o.Create(kHomingOrb, o.x, o.y + 100.0f, 1, angle, speed, 7.0f);
    shared_objects::End(o);
}

// The rest: hitting in sequence 2, then a burst when the card is over, or a new hunt.
void Rest(KitterbyObject& o) {
    // The flag is set and not cleared again in this code, so an orb that once saw the card end
    // will burst even if she has started the card anew. It is also watched in sequence 1, before
    // the hits begin.
    if (!OwnerInHomingCard(o))
        o.objectCounters[2] = 1;
    if (o.sequenceIndex != 2)
        return;
    o.CheckGuardedCount(0);
    o.CheckClashCount(0);
    o.ReArm(o.objectCounters[0], 2);
    if (o.sequenceElapsed > 19) {
        // This stands after the re-arm so that it has the last word: from frame 20 the orb cannot
        // hit, and the counter tells its ring to shrink.
        o.hitCounter = 0;
        o.objectCounters[1] = 1;
    }
    // The rest lasts P(3) + 30 frames. P(3) is set to 0 before a new hunt, so with 20 the first
    // rest takes 50 frames and later ones 30.
    if (static_cast<float>(o.sequenceElapsed) < o.P(3) + 30.0f)
        return;
    // The null test comes first to protect the sequence read, and a false result guarantees an
    // owner for the sound below.
    const bool cardOver =
        o.ownerFighter == nullptr || o.ownerFighter->sequenceIndex > 3 || o.objectCounters[2] != 0;
    if (cardOver) {
        BurstHomingOrb(o);
        return;
    }
    o.ownerFighter->PlayCharacterSE(109);
    o.P(3) = 0.0f;
    o.SetSequence(0);
    // The opponent's place is taken once, not tracked, so moving away during the approach avoids
    // the orb's resting point. Without a target it returns to its old point.
    if (o.target != nullptr) {
        o.P(0) = o.target->x;
        o.P(1) = o.target->y + 100.0f;
    }
}

}  // namespace

// The stages are tested one after another rather than exclusively, so an orb can finish growing,
// arm and be spent within one frame. Passing false for mayStayArmed has that effect: it is spent
// as soon as it arms.
void KitterbyObject::RunHueOrb(const HueOrbShape& shape, bool mayStayArmed) {
    SetHueColor(6 * sequenceElapsed);
    // Age needs its own counter because sequenceElapsed is preset from P(3) to shift the hue and
    // so does not tell how long the orb has lived.
    ++objectCounters[1];
    int16_t& stage = objectCounters[0];
    if (stage == 0) {
        shared_objects::AddScale(*this, shape.growth);
        // Starting at 0.2 and growing by 0.2, the seventh step gives 1.6, which is cut to 1.5 and
        // arms the orb.
        if (scaleX > shape.limit) {
            shared_objects::SetScale(*this, shape.limit);
            hitCounter = 1;
            stage = 1;
        }
    }
    if (stage == 1) {
        if (shape.countsGuards)
            CheckGuardedCount(0);
        // The lifetime counts from creation, growth included, so with 80 an orb that took 7 frames
        // to grow is armed for about 73.
        if (hitResult != 0 || objectCounters[1] >= shape.lifetime || !mayStayArmed) {
            stage = 2;
            hitCounter = 0;
        }
    }
    if (stage == 2) {
        // Velocity is recomputed from the reduced P(1), which is what slows the orb. Shrinking by
        // 10% a frame from 1.5, it drops under 0.5 after 11 frames and only then fades.
        P(1) *= 0.95f;
        shared_objects::MultiplyScale(*this, 0.9f);
        Velocity();
        if (scaleX < 0.5f)
            Fade(15);
    }
}

bool KitterbyObject::StartOrbCardObject() {
    switch (action) {
        case kHueOrb: {
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                shared_objects::SetScale(*this, 0.2f);
                Velocity();
                // One angle is drawn for both companions so that they line up with each other.
                const float a = DiceF(360);
                Create(kHueOrb, x, y, 1, a, 0.0f, 1.0f, P(3));
                Create(kHueOrb, x, y, 1, a, 0.0f, 2.0f, P(3));
                // The hue is 6 times this count, so a P(3) of 10 starts the orb at hue 60 and orbs
                // with different values differ in colour.
                sequenceElapsed = TruncToInt(P(3));
            } else if (sequenceIndex == 1 || sequenceIndex == 3) {
                SetHueColor(TruncToInt(P(3)));
            }
            return true;
        }
        case kHomingOrb:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                CreateChild(kHomingOrb, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 4.0f);
                hitCounter = 1;
                // The orb can hit while it approaches, yet this marks it as disarmed for its ring,
                // which stays small until the rest begins.
                objectCounters[1] = 1;
                filterMode = 3;
                filterColour = kPureRed;
            } else if (sequenceIndex == 3) {
                rotationZ = DiceF(360);
                shared_objects::SetScale(*this, 0.75f + 0.01f * DiceF(125));
            } else if (sequenceIndex == 5) {
                P(1) = 0.25f;
            } else if (sequenceIndex == 6) {
                freezeExempt = 1;
                shared_objects::SetScale(*this, 0.5f);
            }
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateOrbCardObject() {
    switch (action) {
        case kHueOrb:
            UpdateHueOrb();
            return true;
        case kHomingOrb:
            UpdateHomingOrb();
            return true;
        default:
            return false;
    }
}

void KitterbyObject::UpdateHueOrb() {
    switch (sequenceIndex) {
        case 0:
            RunHueOrb(kHueOrbShape, true);
            break;
        case 1:
        case 2:
            shared_objects::MultiplyScale(*this, 0.95f);
            FadeBelow(20, 21);
            break;
        default: {
            const Kitterby* owner = Owner();
            // The glow follows her hand only during sequence 1 of 657; afterwards it goes on
            // growing and fading where it was.
            if (owner != nullptr && owner->action == 657 && owner->sequenceIndex == 1) {
                x = owner->HandX();
                y = owner->HandY();
            }
            shared_objects::AddScale(*this, 0.05f);
            if (FadeBelow(6, 7))
                SetHueColor(6 * sequenceElapsed);
            break;
        }
    }
    if (shared_objects::Ended(*this))
        return;
    shared_objects::Move(*this);
    Step();
}

void KitterbyObject::UpdateHomingOrb() {
    if (Struck())
        return;
    switch (sequenceIndex) {
        case 0: {
            // Being hurt cancels the orb only while it hunts; a resting orb does not make this
            // test.
            if (ownerFighter == nullptr || ownerFighter->IsInHurtAction()) {
                shared_objects::End(*this);
                return;
            }
            const float angle = DiceF(360);
            const float speed = 2.0f + DiceF(8);
            const float atY = y - 30.0f + DiceF(60);
            const float atX = x - 30.0f + DiceF(60);
            Create(kHomingOrb, atX, atY, shared_objects::kLayerBehind, angle, speed, 3.0f);
            if (!OwnerInHomingCard(*this))
                objectCounters[2] = 1;
            rotationZ += 33.0f;
            // Each frame closes 30% of the remaining gap. After ten frames about 2.8% is left, so
            // an orb 500 units away ends some 14 units from its point.
            x += (P(0) - x) * 0.3f;
            y += (P(1) - y) * 0.3f;
            if (sequenceElapsed > 9) {
                rotationZ = 0.0f;
                hitCounter = 3;
                objectCounters[0] = 0;
                NextSequence();
                return;
            }
            break;
        }
        case 1:
        case 2:
            Rest(*this);
            break;
        case 3:
            P(1) *= 0.95f;
            shared_objects::AddScale(*this, -0.005f);
            if (!FadeGreenBlue(5))
                return;
            Velocity();
            shared_objects::Move(*this);
            break;
        case 4:
            if (sequenceElapsed % 4 == 0)
                rotationZ = DiceF(360);
            if (parentObject == nullptr) {
                shared_objects::End(*this);
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            // The ring reads its parent's disarmed flag: size 2 while the orb is hitting, 0.75
            // otherwise.
            shared_objects::SetScale(*this, parentObject->objectCounters[1] == 0 ? 2.0f : 0.75f);
            break;
        case 5:
            shared_objects::AddScale(*this, P(1));
            // The growth drops from 0.25 by 0.05 a frame but not below 0.01, so the pulse keeps
            // widening slowly while it fades.
            P(1) = std::max(0.01f, P(1) - 0.05f);
            FadeGreenBlue(5);
            break;
        case 6:
            if (objectCounters[0] != 0) {
                shared_objects::AddScale(*this, 0.1f);
                FadeGreenBlue(35);
                break;
            }
            shared_objects::AddScale(*this, P(1));
            P(1) = std::max(0.025f, P(1) - 0.05f);
            // This test must come before the reads of ownerFighter and Owner() below, which have
            // no null test of their own.
            if (!OwnerInHomingCard(*this)) {
                shared_objects::End(*this);
                return;
            }
            if (ownerFighter->sequenceIndex == 2 && ownerFighter->frameIndex == 1) {
                objectCounters[0] = 1;
                return;
            }
            x = ownerFighter->x;
            y = Owner()->HandY();
            break;
        default:
            shared_objects::MultiplyScale(*this, 0.9f);
            FadeGreenBlue(35);
            break;
    }
    if (shared_objects::Ended(*this))
        return;
    // The hitting part of the rest is set up here, on the frame Step brings in sequence 2: three
    // hits, a cleared result, a pulse, a fresh re-arm count and the flag that enlarges the ring.
    if (Step() && Begun(2)) {
        hitCounter = 3;
        hitResult = 0;
        Create(kHomingOrb, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 5.0f);
        objectCounters[0] = 0;
        objectCounters[1] = 0;
    }
}
