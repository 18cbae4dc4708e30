// The objects of Bellweth's other skills: the stones 815 (falling 0, flash 1, fragment 2, thrown up
// 3), the auras 820 (aura on a fighter 0, rings 1 and 2, sparks 3, the rising bubble 4 that hits
// and its small bubbles 5), the slowing column 821 (gathering light 0, opening column 1, standing
// column 2, its glow 3, burst 4), the weaving orb 825 (orb 0, sparks 1), the homing orb 827 (orb 0,
// sparks 1, explosions 2 and 3) and the spirit harvester 830 (orb 0, 4, 5; spirits 1; release burst
// 2; sparkles 3; the signal's flash 6 and ring 7).
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/bellweth/bellweth_ids.h"
#include "fighters/bellweth/bellweth_object.h"

using namespace bellweth_ids;
using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

constexpr int16_t kParticles = 817;

}  // namespace

// ---- 815 ----

void BellwethObject::StartStone() {
    skillIndex = 1;
    // These two draws come before the switch, so every kind of stone takes them, and a fragment
    // then replaces both below. The scale runs from 0.8 to about 1.2.
    SetScale(*this, 0.8f + DiceF(40) * 0.01f);
    rotationZ = static_cast<float>(RandomU32() % 360u);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 3:
            // Only the two whole stones, falling and thrown up, are given a hit here; the flash
            // and the fragments start without one.
            hitCounter = 1;
            Fly();
            break;
        case 2:
            Fly();
            // Set after Fly, so the fragment's rotation is random and has nothing to do with the
            // direction it flies in.
            rotationZ = DiceF(360);
            SetScale(*this, 1.25f);
            break;
        default:
            break;
    }
}

namespace {

// The stone breaks into fragments and leaves a remnant.
void BreakStone(BellwethObject& o) {
    o.Burst(kStone, 5.0f, 50, 2.0f);
    // The remnant gets the stone's velocity as its first two parameters. In these Emit calls the
    // last argument picks the sequence of the new object.
    o.EmitHere(kRemnant, o.vx, o.vy, 0.0f);
    End(o);
}

}  // namespace

// Runs one frame of a stone. A clash overrun comes first and removes the stone without fragments
// or remnant. The whole stones then test shattering, the owner's signal and their own reasons to
// break, in that order, and each of these returns early so that a stone that is gone is not moved.
void BellwethObject::UpdateStone() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (Shatter(0, 2, 5, kStone))
                return;
            if (ReactToOwnerSignal()) {
                End(*this);
                return;
            }
            // Positive vy is upward. The fall gains 0.5 a frame and is held at 4, so a stone that
            // starts from rest reaches full speed in 8 frames.
            vy = std::max(-4.0f, vy - 0.5f);
            // Both counts run before hitResult is tested, so whatever they change in it decides
            // the break in this same frame.
            CheckGuardedCount(10);
            CheckClashCount(4);
            if (hitResult != 0 || sequenceElapsed >= 120 || GetFloorHeight() >= y) {
                BreakStone(*this);
                return;
            }
            break;
        case 1:
            FadeStrict(15);
            break;
        case 2:
            RisingSparkStep();
            break;
        case 3:
            if (Shatter(0, 2, 5, kStone))
                return;
            if (ReactToOwnerSignal()) {
                End(*this);
                return;
            }
            // On the way up there is no limit on vy and no floor test, as the stone changes to the
            // falling sequence before it can come down.
            vy -= 0.5f;
            CheckGuardedCount(10);
            CheckClashCount(4);
            // The top of its flight: it falls from here.
            if (vy <= 0.0f) {
                // Returning here skips MoveWithin for this frame. A stone thrown up with vy 10
                // loses 0.5 a frame and arrives here on its 20th frame.
                SetSequence(0);
                return;
            }
            if (hitResult != 0 || sequenceElapsed >= 120) {
                BreakStone(*this);
                return;
            }
            break;
        default:
            break;
    }
    // The bounds leave a margin of 100 on either side of a stage that runs from 0 to 1280.
    MoveWithin(-100.0f, 1380.0f, -100.0f, 1360.0f);
}

// ---- 820, and the story exchange's aura 930 (sequences 0..3 alike) ----

void BellwethObject::StartAura() {
    skillIndex = 2;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            // Starts invisible because RideAura fades it in from here.
            shared_objects::SetAlpha(*this, 0);
            break;
        case 1:
            for (int i = 0; i < 12; ++i) {
                // Angle and speed go into locals to fix the order of the two random draws; C++
                // leaves the order in which arguments are evaluated open.
                const float angle = DiceF(360);
                const float speed = DiceF(30) + 10.0f;
                // Spawns under its own action number instead of a constant, so that aura 820 and
                // story aura 930 each get sparks of their own kind.
                EmitHere(action, angle, speed, 3.0f);
            }
            break;
        case 3:
            SetScale(*this, 0.5f + DiceF(15) * 0.1f);
            break;
        case 4:
            hitCounter = 1;
            break;
        case 5:
            vy = 4.0f;
            break;
        default:
            break;
    }
}

namespace {

// The aura rides on its fighter (P1 0: the owner, 1: the opponent) while the exchange of places
// runs, then widens and fades.
void RideAura(BellwethObject& o) {
    o.rotationZ += 2.0f;
    shared_objects::FadeIn(o, 20);
    // objectCounters[0] is the aura's state: below 2 it rides, at 2 it disperses. It is never set
    // back, so an aura that has let go does not take hold again.
    if (o.objectCounters[0] < 2) {
        AddScale(o, 0.005f);
        const Bellweth* owner = o.fighter;
        // 820 follows while the exchange of places 540..544 (or the story's 731) runs, 930 while the
        // story exchange 732 does; either stops once the exchange has happened.
        const bool exchangeRuns =
            owner != nullptr &&
            (o.action == kStoryAura ? owner->action == 732
                                    : (owner->action >= 540 && owner->action <= 544) || owner->action == 731);
        // The order of the test matters: without an owner exchangeRuns is false, and the short
        // circuit keeps owner from being read.
        const bool exchangeOver = !exchangeRuns || owner->actionCounters[4] == 1;
        if (exchangeOver) {
            o.objectCounters[0] = 2;
            // The return leaves the widening to the next frame. The aura stays where it last was
            // from now on.
            return;
        }
        // Without an opponent the carrier may be null, and the aura then keeps its place. The
        // point 100 above the fighter's position is the same one that homing orbs and spirits aim
        // at.
        const Character* carrier = o.P(1) == 0.0f ? static_cast<const Character*>(owner) : o.target;
        if (carrier != nullptr) {
            o.x = carrier->x;
            o.y = carrier->y + 100.0f;
        }
    }
    if (o.objectCounters[0] == 2) {
        AddScale(o, 0.05f);
        o.Fade(10);
    }
}

// The rising bubble trails small bubbles behind it and bursts on a contact or after 30 frames.
void RiseBubble(BellwethObject& o) {
    // A small bubble comes on every frame count divisible by ten. This stands before the break
    // test, so the bubble also leaves one on the frame in which it bursts at 30.
    if (o.sequenceElapsed % 10 == 0) {
        const float atY = o.y + DiceF(50) - 25.0f;
        const float atX = o.x + DiceF(50) - 25.0f;
        o.Emit(kAura, atX, atY, shared_objects::kLayerBehind, 0.0f, 0.0f, 5.0f);
    }
    if (o.Shatter(0, 1, 1, kStone))
        return;
    if (o.ReactToOwnerSignal()) {
        End(o);
        return;
    }
    // The rise quickens only slightly: 0.05 a frame adds 1.5 to vy over the 30 frames.
    o.vy += 0.05f;
    if (o.hitResult != 0 || o.sequenceElapsed >= 30) {
        o.Burst(kStone, 5.0f, 50, 2.0f);
        End(o);
        return;
    }
    shared_objects::Move(o);
}

}  // namespace

// Each sequence changes its own scale, alpha and speed, and several of these steps can end the
// object. That is why StepEnd at the bottom is guarded by Ended.
void BellwethObject::UpdateAura() {
    switch (sequenceIndex) {
        case 0:
            RideAura(*this);
            break;
        case 1:
            // The ring grows evenly during its first animation frame. After that it goes flat,
            // wider by 0.02 and 5 percent lower each frame, while it fades.
            if (frameIndex == 0) {
                AddScale(*this, 0.2f);
            } else {
                scaleX += 0.02f;
                scaleY *= 0.95f;
                Fade(10);
            }
            break;
        case 2:
            AddScale(*this, 0.3f);
            FadeStrict(10);
            break;
        case 3:
            // Fly turns the angle in P(0) and the speed in P(1) into a velocity, so slowing the
            // spark means shrinking P(1), which takes effect at the next Fly.
            Fly();
            P(1) *= 0.9f;
            MultiplyScale(*this, 0.99f);
            if (FadeStrict(10))
                shared_objects::Move(*this);
            break;
        case 4:
            RiseBubble(*this);
            break;
        case 5:
            if (Fade(13)) {
                MultiplyScale(*this, 0.94f);
                vy -= 0.1f;
                shared_objects::Move(*this);
            }
            break;
        default:
            break;
    }
    if (!Ended(*this))
        StepEnd();
}

// ---- 821 ----

void BellwethObject::StartColumn() {
    skillIndex = 6;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            hitCounter = 1;
            // The part of the width still missing. UpdateColumn shrinks it from 1 towards 0 as the
            // column opens.
            objectValues[0] = 1.0f;
            break;
        case 2:
        case 3:
            // P(0) is the full width, handed on from the gathering light through the opening
            // column to these two.
            scaleX = P(0);
            break;
        case 4:
            objectValues[0] = 0.35f;
            break;
        default:
            break;
    }
}

namespace {

// The standing column and its glow scroll their texture; they stand (level + 6) x 30 frames, or
// until the owner raises a new one, and then fade. The column slows the opponent within it.
void StandColumn(BellwethObject& o, float scroll, float pull, bool slows) {
    o.objectValues[0] += scroll;
    // Nothing is added while the column stands at full width. In the fade scaleX drops below P(0)
    // and the scroll speeds up: at a width of 1 shrunk to 0.98, a pull of 10 adds 0.2 a frame.
    o.objectValues[0] += (o.P(0) - o.scaleX) * pull;
    o.SetSpriteTextureOffset(o.objectValues[0], 0.0f);
    // At level 0 the column stands 180 frames, at level 4 300. The counter latches the decision,
    // so the fade goes on even when the owner's start is no longer reported.
    if (o.sequenceElapsed >= (o.OwnerLevel(6) + 6) * 30 || o.OwnerStarts(545) || o.OwnerStarts(546))
        o.objectCounters[0] = 1;
    if (o.objectCounters[0] == 1) {
        if (o.Fade(5))
            o.scaleX *= 0.98f;
        // A fading column returns here and so no longer slows anyone.
        return;
    }
    // The reach follows the drawn width, 50 to each side for a scale of 1, or 100 for a scale of
    // 2. The factor is written on every frame the opponent is inside, not once on entering.
    if (slows && o.target != nullptr && AbsF(o.target->x - o.x) <= o.scaleX * 50.0f)
        o.target->speedFactorX = 0.2f;
}

}  // namespace

void BellwethObject::UpdateColumn() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            // The light shrinks by a tenth each frame and is at about 7 percent of its size when
            // the column opens on frame 25.
            MultiplyScale(*this, 0.9f);
            if (sequenceElapsed == 25) {
                EmitHere(kColumn, P(0), 0.0f, 1.0f);
                for (int i = 0; i < 8; ++i) {
                    const float angle = 60.0f * static_cast<float>(i) + 30.0f + DiceF(30);
                    Emit(kParticles, x, y, angle > 180.0f || angle < 0.0f ? shared_objects::kLayerBehind : 1, angle,
                         10.0f, 2.0f);
                }
            }
            if (sequenceElapsed >= 25)
                Fade(10);
            break;
        case 1:
            CheckGuardedCount(0);
            // Stands after CheckGuardedCount, so from frame 4 on the column has no hit left,
            // whatever that check did to the counter.
            if (sequenceElapsed >= 4)
                hitCounter = 0;
            // The exact comparison works because the value is set to 0 outright below, once it is
            // small enough. From then on the opening column just fades under the standing one.
            if (objectValues[0] == 0.0f) {
                Fade(10);
                break;
            }
            // The width is 0 on the first frame, then 0.25, 0.44 and so on of P(0). After 17 steps
            // the missing part is below 0.01, and the column and its glow take over at full width.
            scaleX = (1.0f - objectValues[0]) * P(0);
            objectValues[0] *= 0.75f;
            if (objectValues[0] <= 0.01f) {
                objectValues[0] = 0.0f;
                EmitHere(kColumn, P(0), 0.0f, 2.0f);
                EmitHere(kColumn, P(0), 0.0f, 3.0f);
            }
            break;
        case 2:
            StandColumn(*this, 2.0f, 10.0f, true);
            break;
        case 3:
            StandColumn(*this, 8.0f, 30.0f, false);
            break;
        case 4:
            // The growth step shrinks by 15 percent a frame, so from 0.35 the burst gains at most
            // about 2.3 in scale.
            AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.85f;
            FadeStrict(5);
            break;
        default:
            break;
    }
    if (!Ended(*this))
        StepEnd();
}

// ---- 825 ----

void BellwethObject::StartWeavingOrb() {
    skillIndex = 3;
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    if (!StartFlyingOrb(994, true) && sequenceIndex == 3)
        rotationZ = P(0);
}

void BellwethObject::UpdateWeavingOrb() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    if (sequenceIndex == 0) {
        // The orb breaks into its sparks (sequence 1), as it does on a contact.
        if (Shatter(0, 3, 5, kWeavingOrb, 1.0f))
            return;
        if (ReactToOwnerSignal()) {
            End(*this);
            return;
        }
        // The orb pulses between 0.8 and 1.2 with a period of 120 frames: largest at frame 30,
        // smallest at frame 90.
        SetScale(*this, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(sequenceElapsed)));
        Weave(false);
        CheckGuardedCount(9);
        bool ownerStartsAgain = false;
        // Starting any of the actions 560 to 564 breaks the orbs still in flight, just as a
        // contact does.
        for (int16_t volley = 560; volley <= 564; ++volley)
            ownerStartsAgain = ownerStartsAgain || OwnerStarts(volley);
        if (hitResult != 0 || ownerStartsAgain) {
            Burst(kWeavingOrb, 5.0f, 50, 1.0f);
            EmitHere(kRemnant, vx, vy, 0.0f);
            End(*this);
            return;
        }
    } else if (sequenceIndex == 1) {
        RisingSparkStep();
    }
    MoveWithin(-200.0f, 1480.0f, -600.0f, 1860.0f);
}

// ---- 827 ----

void BellwethObject::StartHomingOrb() {
    skillIndex = 7;
    shared_objects::EnterChosenSequence(*this);
    if (!StartFlyingOrb(993, false) && (sequenceIndex == 2 || sequenceIndex == 3))
        hitCounter = 1;
}

namespace {}  // namespace

void BellwethObject::UpdateHomingOrb() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int32_t level = OwnerLevel(7);
    switch (sequenceIndex) {
        case 0: {
            if (OwnerSignals()) {
                // The signal is tested before the time limit, so an orb signalled on its last
                // frame still explodes. Level 2 already gets the explosion of sequence 3, but the
                // longer Flash value of 40 needs level 3.
                EmitHere(kHomingOrb, 0.0f, 1.0f, level >= 2 ? 3.0f : 2.0f);
                EmitHere(kRemnant, 0.0f, 0.4f, 2.0f);
                End(*this);
                return;
            }
            SetScale(*this, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(sequenceElapsed)));
            ChaseOpponent();
            // The orb lives 360 frames at level 0 and 600 at level 4, or until the owner starts
            // 565 or 566.
            if (sequenceElapsed >= (level + 6) * 60 || OwnerStarts(565) || OwnerStarts(566)) {
                Burst(kHomingOrb, 5.0f, 50, 1.0f);
                EmitHere(kRemnant, vx, vy, 0.0f);
                End(*this);
                return;
            }
            const bool someoneDown =
                (target != nullptr && target->life < 1) || (fighter != nullptr && fighter->life < 1);
            // When either fighter is out of life the orb goes at once, with its sparks but without
            // a remnant.
            if (someoneDown) {
                Burst(kHomingOrb, 5.0f, 50, 1.0f);
                End(*this);
                return;
            }
            shared_objects::Move(*this);
            break;
        }
        case 1:
            RisingSparkStep();
            break;
        case 2:
            Flash(15);
            break;
        case 3:
            Flash(level > 2 ? 40 : 25);
            break;
        default:
            break;
    }
    // An orb that has ended is not asked about the stage, and one off the wide stage does not
    // reach StandardEnd.
    if (!Ended(*this) && OnWideStage())
        StandardEnd();
}

// ---- 830 ----

void BellwethObject::StartHarvester() {
    skillIndex = 11;
    shared_objects::EnterChosenSequence(*this);
    const int32_t level = OwnerLevel(11);
    switch (sequenceIndex) {
        case 0:
        case 4:
        case 5:
        case 6:
            hitCounter = 1;
            break;
        case 1:
            Fly();
            SetScale(*this, 1.55f);
            break;
        case 2: {
            // The release: (level + 1) x 3 spirits, (level + 1) for a grab.
            const int32_t spirits = P(1) == 1.0f ? level + 1 : (level + 1) * 3;
            for (int32_t i = 0; i < spirits; ++i) {
                const float angle = DiceF(360);
                const float speed = DiceF(8) + 6.0f;
                EmitHere(kHarvester, angle, speed, 1.0f);
            }
            break;
        }
        case 3:
            Fly();
            SetScale(*this, 1.5f);
            break;
        default:
            break;
    }
}

namespace {

// The harvesting orb releases spirits at the opponent on its first hit or grab.
void Harvest(BellwethObject& o) {
    if (o.Shatter(0, 4, 5))
        return;
    // hitResult can stay set over several frames, so the counter makes sure that one orb releases
    // a single burst. Result 2 is the grab and is passed on as P(1).
    if (o.objectCounters[0] == 0 && (o.hitResult == 1 || o.hitResult == 2) && o.target != nullptr) {
        o.Emit(kHarvester, o.target->x, o.target->y + 100.0f, 1, 0.0f, o.hitResult == 2 ? 1.0f : 0.0f, 2.0f);
        o.objectCounters[0] = 1;
    }
    o.CheckGuardedCount(0);
}

}  // namespace

void BellwethObject::UpdateHarvester() {
    switch (sequenceIndex) {
        case 0:
        case 4:
        case 5:
            Harvest(*this);
            break;
        case 1:
            // Each spirit heals 15 and lasts 210 frames plus 60 for each level. The last value
            // makes it listen to the owner's signal.
            RunHealingSpirit({0.96f, 0.5f, 1.0f, 15, OwnerLevel(11) * 60 + 210, true});
            break;
        case 2:
            MultiplyScale(*this, 0.97f);
            Fade(15);
            break;
        case 3:
            MultiplyScale(*this, 0.99f);
            Fly();
            P(1) *= 0.97f;
            Fade(10);
            break;
        case 6:
            // The signal's flash hits until its 30th frame, without re-arming after a guard.
            if (sequenceElapsed >= 30) {
                hitCounter = 0;
                MultiplyScale(*this, 0.95f);
                Fade(10);
            }
            break;
        case 7:
            Widen();
            break;
        default:
            break;
    }
    if (Ended(*this))
        return;
    // Moves all the sequences alike, which is why a stopped spirit has to have its velocity
    // cleared.
    shared_objects::Move(*this);
    StandardEnd({1, 2, 4, 6});
}

void BellwethObject::ChaseOpponent() {
    if (target == nullptr)
        return;
    // vx counts along the facing, so the distance is turned the same way: negative means the
    // opponent is ahead. Facing left at 700 with the opponent at 400 gives -300, and vx grows.
    const float along = static_cast<float>(direction) * (x - target->x);
    // The orb steers by 0.2 a frame up to 6, which takes 30 frames from rest. Its speed is not cut
    // on arrival, so it overshoots and swings back.
    if (along < 0.0f)
        vx = std::min(6.0f, vx + 0.2f);
    else if (along > 0.0f)
        vx = std::max(-6.0f, vx - 0.2f);
    const float above = y - target->y - 100.0f;
    if (above > 0.0f)
        vy = std::max(-6.0f, vy - 0.2f);
    else if (above < 0.0f)
        vy = std::min(6.0f, vy + 0.2f);
}

// Shared by the spirits of 830 and 857, with their differences in the parameter. While
// objectCounters[0] is 0 the spirit drifts, is drawn in or is collected; once stop has set it, the
// spirit can no longer heal and only shrinks and fades.
void BellwethObject::RunHealingSpirit(const HealingSpirit& spirit) {
    const auto stop = [this] {
        objectCounters[0] = 1;
        vx = 0.0f;
        vy = 0.0f;
    };
    if (objectCounters[0] != 0) {
        MultiplyScale(*this, 0.98f);
        Fade(10);
        return;
    }
    Bellweth* owner = fighter;
    if (owner == nullptr)
        return;
    if (OwnerHurt()) {
        stop();
        return;
    }
    if (spirit.listens && ReactToOwnerSignal()) {
        End(*this);
        return;
    }
    // During these sequences of action 412 the owner draws spirits in: their speed climbs by 0.25
    // a frame up to 10 and they aim at her anew each frame.
    if (owner->action == 412 && owner->sequenceIndex <= 1) {
        P(1) = std::min(10.0f, P(1) + 0.25f);
        // Angles are negated because negative ones point up: straight below the aim point Atan2Deg
        // gives 90, and P(0) becomes -90.
        P(0) = -Atan2Deg(owner->y + 100.0f - y, static_cast<float>(direction) * (owner->x - x));
        objectValues[1] = 0.0f;
        Fly();
    } else {
        P(1) = std::max(spirit.slowest, P(1) * spirit.drift);
        Fly();
        objectValues[1] = std::min(spirit.riseLimit, objectValues[1] + 0.01f);
        // Added after Fly, which writes vy afresh each frame. The rise gains 0.01 a frame up to
        // its limit and starts over whenever the spirit has been drawn in.
        vy += objectValues[1];
    }
    const float dx = owner->x - x;
    const float dy = owner->y + 100.0f - y;
    // Compares squares to spare a root: the reach is 100. It applies to a drifting spirit too, so
    // she can collect one by coming near.
    if (dx * dx + dy * dy <= 10000.0f) {
        owner->PlayCharacterSE(22);
        for (int i = 0; i < 6; ++i) {
            const float angle = DiceF(360);
            const float speed = DiceF(8) + 4.0f;
            EmitHere(action, angle, speed, 3.0f);
        }
        // A fighter without life is not revived. The sum is formed and capped in 32 bits before it
        // is narrowed, so it cannot overflow: 9990 plus 15 with a maximum of 10000 gives 10000.
        if (owner->life > 0)
            owner->life = static_cast<int16_t>(std::min<int32_t>(owner->life + spirit.heal, owner->maxLife));
        End(*this);
        return;
    }
    // Tested last, so a spirit within reach on its final frame still heals.
    if (sequenceElapsed >= spirit.lifetime)
        stop();
}
