// The objects of Morwick's later spell cards:
//   855 the boulder of the rise and crash 605: 0 carried while she rises, 1 (the next sequence, from
//       her crash) smashed into 24 pieces 2..4 as she lands from it;
//   856 the stance 606: 0 her aura while the stance lasts, 1 the stones that fly off, 2 and 3 the
//       glows;
//   857 the drain 607, 657: 3 the beam ahead of her that hits every fourth frame of contact while
//       she drains, 5 its glow with flashes 6, 1 sparks;
//   858 the charge of blows 608: each blow stays on her through its sequence of her move;
//   859 the stream 609, 659: 0 orbs rising ever faster that burst on a contact, 1 sparks.
//
// Fields: objectCounters[0] the step, [1] the frames of contact; objectValues[1] a spin.
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_object.h"

using shared_objects::DiceF;

namespace {

using Tint = MorwickObject::Tint;

// Both callers' logic leans on the order here: RunDrainBeam reads ownerFighter right after this
// test passes, so a true result has to mean there is an owner.
bool OwnerInDrain(const MorwickObject& o) {
    return o.OwnerIn(607) || o.OwnerIn(657);
}

}  // namespace

// Sets an object up once, after its sequence has been chosen. P(0) and P(1) serve as angle and
// speed; the objects spawned below are handed angle, speed and sequence number in that order.
// Returns false for an action that is not handled here.
bool MorwickObject::StartLaterSpellCardObject() {
    switch (action) {
        case kCrashBoulder:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0)
                hitCounter = 1;
            else if (sequenceIndex >= 2 && sequenceIndex <= 4)
                StartDebris();
            return true;
        case kStanceAura:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1) {
                rotationZ = P(0);
                StartDebris();
            }
            return true;
        case kDrainBeam:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1) {
                // A roll of 5 gives a scale of 5 * 0.1 + 0.5 = 1.0.
                shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
                rotationZ = DiceF(360);
                objectValues[1] = Spin();
            } else if (sequenceIndex == 3) {
                rotationZ = P(0);
                hitCounter = 1;
                scaleY = 2.0f;
                // The glow must be a child: RunBeamGlow finds its beam through parentObject,
                // copying its place and angle and watching it close.
                shared_objects::SpawnChild(*this, kDrainBeam, x, y, direction, 1, P(0), 0.0f, 5.0f);
            } else if (sequenceIndex == 6) {
                rotationZ = P(0);
            }
            return true;
        case kChargeBlow:
            shared_objects::EnterChosenSequence(*this);
            return true;
        case kRisingOrb:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                shared_objects::SetScale(*this, DiceF(75) * 0.01f + 0.75f);
                // Set once only. UpdateRisingOrb adds to vy every frame, and working the velocity
                // out again from P(0) and P(1) would wipe out that gain.
                SetVelocityByAngle(P(0), P(1));
                hitCounter = 1;
            } else if (sequenceIndex == 1) {
                shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
                rotationZ = DiceF(360);
            }
            return true;
        default:
            return false;
    }
}

// Each action started above needs its case here as well, or its object would be set up but not run
// by this method.
bool MorwickObject::UpdateLaterSpellCardObject() {
    switch (action) {
        case kCrashBoulder:
            UpdateCrashBoulder();
            return true;
        case kStanceAura:
            UpdateStanceAura();
            return true;
        case kDrainBeam:
            UpdateDrainBeam();
            return true;
        case kChargeBlow:
            UpdateChargeBlow();
            return true;
        case kRisingOrb:
            UpdateRisingOrb();
            return true;
        default:
            return false;
    }
}

void MorwickObject::UpdateCrashBoulder() {
    switch (sequenceIndex) {
        case 0:
        case 1:
            // This test has to stay ahead of the reads of ownerFighter below. If she is knocked
            // out of 605 at any point, the boulder vanishes without breaking up.
            if (!OwnerIn(605)) {
                shared_objects::End(*this);
                return;
            }
            FollowOwner(0, 0);
            // Her sequence 4 moves the boulder on, and the return leaves the new sequence
            // unstepped this frame. The shattering below can therefore come on a later update at
            // the earliest, and it also waits for her frame 3.
            if (sequenceIndex == 0 && ownerFighter->sequenceIndex == 4) {
                NextSequence();
                return;
            }
            if (sequenceIndex == 1 && ownerFighter->sequenceIndex == 4 && ownerFighter->frameIndex > 2) {
                ShakeCamera(10.0f);
                // 6 + 8 + 10 pieces make up the 24, each batch in its own sequence, 2, 3 or 4,
                // which StartLaterSpellCardObject sets up as debris.
                ScatterDebris(kCrashBoulder, 6, 2.0f, 12);
                ScatterDebris(kCrashBoulder, 8, 3.0f, 12);
                ScatterDebris(kCrashBoulder, 10, 4.0f, 12);
                shared_objects::End(*this);
                return;
            }
            break;
        case 2:
        case 3:
        case 4:
            rotationZ += objectValues[1];
            vy -= 0.2f;
            // For the first 30 frames the left side is false, so Fade isn't called at all; after
            // that, a false from it skips the move and step.
            if (sequenceElapsed >= 30 && !Fade(15, false))
                return;
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    Step();
}

void MorwickObject::UpdateStanceAura() {
    switch (sequenceIndex) {
        case 0:
            // The null test has to come first, since stanceFrames is read through the same
            // pointer.
            if (Owner() == nullptr || Owner()->stanceFrames < 1) {
                shared_objects::End(*this);
                return;
            }
            x = ownerFighter->x;
            y = ownerFighter->y;
            break;
        case 1:
            if (!UpdateDust())
                return;
            break;
        case 2:
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!Fade(10, false, Tint::kToRed))
                return;
            break;
        case 3:
            shared_objects::AddScale(*this, 0.2f);
            if (!Fade(6, false, Tint::kToRed))
                return;
            break;
        default:
            break;
    }
    Step();
}

// 857, 3 and 4: the beam while she drains, then closing. True when the frame it finds her drain
// over ends without the move and step.
bool MorwickObject::RunDrainBeam() {
    // Goes from 0 to 1 and never back. The glow reads this same counter through its parentObject,
    // so it is also the signal that makes the glow close.
    int16_t& closing = objectCounters[0];
    if (closing == 0) {
        rotationZ = P(0);
        // Placed in front of her by facing: with her x at 640 and direction -1 the beam stands at
        // 550. Without an owner it keeps its place, and the test below closes it.
        x = ownerFighter != nullptr ? ownerFighter->x + 90.0f * static_cast<float>(direction) : x;
        y = ownerFighter != nullptr ? ownerFighter->y + 130.0f : y;
        if (!OwnerInDrain(*this) || ownerFighter->sequenceIndex > 1) {
            closing = 1;
            return true;
        }
        if (sequenceElapsed % 2 == 0) {
            // Spreads the sparks around the beam's angle: a roll of 0 gives P(0) + 30, a roll of
            // 45 gives P(0) - 15.
            const float angle = P(0) + 30.0f - DiceF(60);
            const float speed = DiceF(40) + 30.0f;
            CreateAt(kDrainBeam, x, y, angle, speed, 1.0f);
        }
        CheckGuardedCount(0);
        CheckClashCount(0);
        // The beam starts with a hitCounter of 1, so it needs rearming to hit again during a long
        // contact.
        RearmWithHitAfterContact(4);
        return false;
    }
    // A closing beam must not hit. Fade's result can be ignored because UpdateDrainBeam checks
    // Ended before it moves and steps.
    hitCounter = 0;
    scaleY *= 0.97f;
    Fade(10, false, Tint::kToRed);
    return false;
}

// A beam's glow (857, 5; 940, 11): it rides on its beam sending out flashes, and closes with it.
// True when the frame it sees its beam close ends without the move and step.
bool MorwickObject::RunBeamGlow(int16_t flashSequence, float shrink) {
    int16_t& closing = objectCounters[0];
    const auto* beam = static_cast<const MorwickObject*>(parentObject);
    if (beam == nullptr) {
        // With no beam to follow, the glow starts to fade in this same frame, whereas a beam seen
        // closing delays the fade to the next.
        closing = 1;
    } else {
        // It rides on its beam for as long as the beam is there, closing included.
        P(0) = beam->params[0];
        // Only an open beam gives flashes, on frames 10, 20 and so on. Using action rather than a
        // fixed number lets the glows of both 857 and 940 share this method.
        if (beam->objectCounters[0] == 0 && sequenceElapsed % 10 == 0)
            CreateAt(action, x, y, P(0), 0.0f, static_cast<float>(flashSequence));
        x = beam->x;
        y = beam->y;
        // The closing == 0 half makes this true once; without it the glow would return here each
        // frame and not reach its fade while the beam lasts.
        if (beam->objectCounters[0] == 1 && closing == 0) {
            closing = 1;
            return true;
        }
    }
    if (closing == 0)
        return false;
    shared_objects::MultiplyScale(*this, shrink);
    Fade(10, false, Tint::kToRed);
    return false;
}

void MorwickObject::UpdateDrainBeam() {
    switch (sequenceIndex) {
        case 1:
            rotationZ += objectValues[1];
            objectValues[1] *= 0.99f;
            // The velocity is rebuilt from the angle and the shrinking speed: a spark at 40 moves
            // at 40 this frame and 39.2 the next.
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.98f;
            if (sequenceElapsed >= 15 && !Fade(10, false))
                return;
            if (!WithinBounds(-100.0f, 1380.0f, -280.0f, 1080.0f))
                return;
            break;
        case 3:
        case 4:
            if (RunDrainBeam())
                return;
            break;
        case 5:
            if (RunBeamGlow(6, 0.98f))
                return;
            break;
        case 6:
            shared_objects::AddScale(*this, 0.4f);
            Fade(10, false, Tint::kToRed);
            break;
        default:
            break;
    }
    // Several branches above drop Fade's result, so an object that has ended is caught here.
    if (!shared_objects::Ended(*this))
        MoveAndStep();
}

void MorwickObject::UpdateChargeBlow() {
    // A blow in sequence 2 sticks to her during her own sequence 2, the others during her sequence
    // 1. Once she leaves it, the blow plays on where it last was.
    const int16_t ownerSequence = sequenceIndex == 2 ? 2 : 1;
    if (OwnerIn(608) && ownerFighter->sequenceIndex == ownerSequence) {
        x = ownerFighter->x;
        y = ownerFighter->y;
    }
    if (!Step())
        return;
    // Checked after Step, so it sees a sequence the step has just entered: a blow begun in 0 ends
    // on reaching 1. Checked before it, a blow created in 1 or 2 could end on its first frame.
    if ((sequenceIndex == 1 || sequenceIndex == 2) && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}

void MorwickObject::UpdateRisingOrb() {
    if (sequenceIndex == 0) {
        int16_t& spent = objectCounters[0];
        if (spent == 0) {
            // Added each frame, so the climb speeds up: 30 frames add 3.0 to vy.
            vy += 0.1f;
            if (sequenceElapsed % 4 == 0) {
                const float angle = DiceF(360);
                const float speed = DiceF(5);
                CreateAt(kRisingOrb, x, y, angle, speed, 1.0f);
            }
            if (hitResult == 1) {
                SpawnEffect(200, x, y, direction, 1);
                SpawnEffect(201, x, y, direction, 1);
                SpawnEffect(201, x, y, direction, 1);
            } else if (hitResult == 2) {
                SpawnEffect(201, x, y, direction, 1);
            }
            // Either result spends the orb. The return holds it in place for this frame; from the
            // next it swells and fades while still drifting at the speed it had.
            if (hitResult != 0) {
                for (int i = 0; i < 2; ++i) {
                    const float angle = DiceF(360);
                    const float speed = DiceF(15);
                    CreateAt(kRisingOrb, x, y, angle, speed, 1.0f);
                }
                spent = 1;
                return;
            }
        } else {
            shared_objects::AddScale(*this, 0.05f);
            if (!Fade(20, false))
                return;
        }
    } else if (sequenceIndex == 1) {
        if (!Fade(10, false))
            return;
        shared_objects::AddScale(*this, 0.01f);
        // The speed drops before it is used, so a spark made at 10 first moves at 9.9.
        P(1) *= 0.99f;
        SetVelocityByAngle(P(0), P(1));
    }
    shared_objects::Move(*this);
    if (WithinBounds(-100.0f, 1380.0f, -400.0f, 1000.0f))
        Step();
}
