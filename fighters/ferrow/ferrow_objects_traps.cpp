// The objects of Ferrow's skills of move slot 2: the traps 820 (invisibility) and 821 (clones): 0
// opening, 1 armed (holding her countdown at 3 while the opponent stands in it), 2 fading, 3 its
// pulses; and the aura 822 above her: 0 the aura, 1 sparks, 2 a pulse, 3 wisps.
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_ids.h"
#include "fighters/ferrow/ferrow_object.h"

using namespace ferrow_ids;
using shared_objects::AddScale;
using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;

// ---- 820, 821: the traps ----

void FerrowObject::StartTrap() {
    // The indices match kSkillFamilies: 2 for actions 540 and 541, 6 for 545 and 546 (slot 2 + 4 x
    // variant 1).
    skillIndex = action == kInvisibilityTrap ? 2 : 6;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 3)
        StartPulse(P(0) - 0.3f);
}

void FerrowObject::UpdateTrap() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    // A hit on her closes her traps.
    if (Owner().IsInHurtAction() && sequenceIndex <= 1) {
        // The test stops at sequence 1, so a fade already running isn't restarted on every frame
        // she stays hurt.
        SetSequence(2);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (UpdateTrapAppear())
                return;
            break;
        case 1:
            // False means HoldTrap has just entered the next sequence, so Step is left out for
            // that frame.
            if (!HoldTrap(action == kInvisibilityTrap ? Owner().trapInvisibleFrames : Owner().trapCloneFrames))
                return;
            break;
        case 2:
            if (!Fade(10, false, false, false))
                return;
            break;
        case 3:
            UpdatePulse();
            break;
        default:
            break;
    }
    if (!Ended(*this))
        Step();
}

// countdown refers to her own field for this kind of trap, so the 3 is written straight into her
// state.
bool FerrowObject::HoldTrap(int16_t& countdown) {
    if (target != nullptr) {
        const float dx = x - target->x;
        const float dy = y - target->y - 100.0f;
        // The reach grows with the trap and is compared squared, against a point 100 above the
        // opponent's y. At scale 1.5 it is 150: dx 90 and dy 120 give 22500, which is not below
        // 22500, so the edge itself counts as outside.
        const float reach = scaleX * 100.0f;
        if (dx * dx + dy * dy < reach * reach)
            countdown = 3;
    }
    // The pulse is a new object of the same action started in sequence 3; it gets this trap's
    // P(0), from which StartTrap sets up its pulse.
    if (sequenceElapsed % 15 == 0)
        SpawnHere(action, P(0), 0.0f, 3.0f);
    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 10);
    // P(1) is the armed time in frames: at 60, frame 59 still holds and frame 60 moves on.
    if (static_cast<float>(sequenceElapsed) < P(1))
        return true;
    NextSequence();
    return false;
}

// ---- 822: the aura ----

void FerrowObject::StartAura() {
    skillIndex = 10;
    rotationZ = DiceF(360);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 10;
            return;
        case 1:
            if (Dice(100) > 49)
                rotationY = 180.0f;
            shared_objects::SetScale(*this, 0.7f + DiceF(60) * 0.01f);
            return;
        case 2:
            StartPulse(P(0) - 0.3f);
            return;
        case 3:
            scaleX = 0.5f + DiceF(100) * 0.01f;
            scaleY = 0.5f + DiceF(50) * 0.01f;
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateAura() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            // The aura polls her state, so whatever takes her out of 550 or 551, or past sequence
            // 1, ends it here.
            if ((Owner().action != 550 && Owner().action != 551) || Owner().sequenceIndex > 1) {
                End(*this);
                return;
            }
            FollowOwner(0, 120);
            if (sequenceElapsed % 5 == 0)
                SpawnHere(kAura, 0.0f, 0.0f, 1.0f);
            ShedWisp();
            RearmAfter(3);
            break;
        case 1:
            rotationZ += 10.0f;
            AddScale(*this, 0.2f);
            if (!Fade(25, false, true, true))
                return;
            break;
        case 2:
            UpdatePulse();
            // UpdatePulse may have ended the object, which must then not be stepped.
            if (Ended(*this))
                return;
            break;
        case 3:
            // Without a parent the wisp stays where it is and still stretches and fades.
            if (parent != nullptr) {
                x = parent->x;
                y = parent->y;
            }
            rotationZ += 2.0f;
            scaleX += 0.1f;
            // Multiplying flattens it without reaching zero: ten frames leave about 60% of the
            // height, while the width has gained 1.0.
            scaleY *= 0.95f;
            if (!Fade(10, false, true, true))
                return;
            break;
        default:
            break;
    }
    Step();
}
