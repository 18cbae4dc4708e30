// The objects of Ferrow's skills of move slot 1: the hand flame 815 (0 hers, 4 the stronger one, 2
// and 6 their fading, 3 the glow), the sweeping beam 816 (0 the beam at her hand, 1 the impact at
// the opponent, 2 sparks, 3 the hand's glow, 4 a swaying beam) and the tilted disc 817 (0 thrown, 1
// charged, 2 an afterimage, 3 an armed afterimage).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_ids.h"
#include "fighters/ferrow/ferrow_object.h"

using namespace ferrow_ids;
using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;

namespace {

// The hand the flame and the beam are held at while she runs their skill: (ahead, above).
bool AtTheHand(FerrowObject& o, float ahead, float above) {
    // Multiplying by direction mirrors the offset: with direction -1, an ahead of 50 puts the
    // object 50 to the left of her x. The height is not mirrored.
    o.x = o.Owner().x + ahead * static_cast<float>(o.direction);
    o.y = o.Owner().y + above;
    return true;
}

// A test with a side effect: when it returns true the object has also been moved to her hand. When
// it returns false the object keeps the position it had, so callers can let it fade where it was
// last held.
bool OwnerBeamAtHand(FerrowObject& o, bool beamSequences) {
    const Ferrow& f = o.Owner();
    if (f.action < 525 || f.action > 528)
        return false;
    // The beams accept her sequences 0 and 1, while the hand's glow accepts sequence 2 alone. The
    // two callers' conditions therefore never hold on the same frame.
    if (beamSequences ? f.sequenceIndex > 1 : f.sequenceIndex != 2)
        return false;
    // Actions 527 and 528 hold the hand 30 higher than 525 and 526.
    return AtTheHand(o, 50.0f, f.action >= 527 ? 140.0f : 110.0f);
}

}  // namespace

// ---- 815: the hand flame ----

void FerrowObject::StartFlame() {
    skillIndex = 1;
    hitCounter = 10;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    // The glow made here has sequence 3, which fails this test, so a glow does not create a glow
    // of its own. It is made as a child because UpdateFlame reads its parent to decide when it
    // must go.
    if (sequenceIndex == 0 || sequenceIndex == 4) {
        scaleX = 4.0f;
        scaleY = 3.0f;
        ChildHere(kFlame, 0.0f, 0.0f, 3.0f);
    }
}

void FerrowObject::UpdateFlame() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    // The flame is pinned to her hand again on each update of actions 520 and 521, with one offset
    // for each. In other actions it stays at its last position, which is where the fading plays.
    if (s < 8) {
        if (Owner().action == 520)
            AtTheHand(*this, 60.0f, 108.0f);
        else if (Owner().action == 521)
            AtTheHand(*this, 20.0f, 145.0f);
    }
    if (s == 0 || s == 1 || s == 4 || s == 5) {
        if (Owner().IsInHurtAction()) {
            // A hit on her scatters the flame in a row of sparks.
            for (int k = 0; k < 40; ++k) {
                // The sparks start at the flame and stand 30 apart in the direction she faces, so
                // the last one, k = 39, is 1170 away before its random spread.
                const float spread = DiceF(15);
                SpawnEffect(kShardEffect, x + static_cast<float>(direction * 30 * k) + spread, y, direction, 1);
            }
            End(*this);
            return;
        }
        // P(1) is the turn added per update, so the creator chooses how fast the flame spins and
        // which way.
        rotationZ += P(1);
        if (Owner().action != 520 && Owner().action != 521) {
            // Leaving the skill sends 0 and 1 to fading 2, and 4 and 5 to fading 6. The glow's
            // check below looks for those same two numbers in its parent, so they must be changed
            // together.
            SetSequence(s <= 1 ? 2 : 6);
            return;
        }
        CheckGuardedCount(0);
        // A lost clash uses up the remaining hits, and the test below then moves the flame on in
        // this same update instead of rearming it again.
        if (hitResult == kHitClashLost)
            hitCounter = 0;
        RearmAfter(3);
        // The flame moves on when its 10 hits are used up or after 30 frames of the sequence,
        // whichever comes first.
        if (sequenceElapsed >= 30 || hitCounter <= 0) {
            NextSequence();
            return;
        }
    } else if (s == 3 && (parent == nullptr || parent->sequenceIndex == 2 || parent->sequenceIndex == 6)) {
        // The glow has no timer here. It ends as soon as its flame is gone or has begun to fade,
        // and the null test must come first because the parent's sequence is read after it.
        End(*this);
        return;
    }
    if (Step() && Entered(3))
        End(*this);
}

// ---- 816: the sweeping beam ----

void FerrowObject::StartSweepBeam() {
    skillIndex = 5;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    // The chosen sequence has to be entered before this test, which sorts the held beams with one
    // hit and a scaleX of 35 from the impact with seven hits.
    if (sequenceIndex == 0 || sequenceIndex == 4) {
        hitCounter = 1;
        scaleX = 35.0f;
    } else if (sequenceIndex == 1) {
        hitCounter = 7;
    }
}

void FerrowObject::UpdateSweepBeam() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (frameIndex == 0) {
                // Any result is cleared and the one hit given back, so the beam does not run out
                // of hits while it is held.
                if (hitResult != 0) {
                    hitResult = 0;
                    hitCounter = 1;
                }
                if (!OwnerBeamAtHand(*this, true)) {
                    // Once she stops holding the beam it leaves frame 0. Later updates take the
                    // fading branch and no longer read her position or angle.
                    NextFrame();
                    return;
                }
                // P(1) serves as a flag here: any nonzero value mirrors the sweep. In sequence 4
                // the same value is a factor.
                rotationZ = P(1) != 0.0f ? -Owner().sweepAngle : Owner().sweepAngle;
                // The thickness pulses over 36 frames: 0.6 at the start, 1.1 at frame 9 (sine of
                // 90) and 0.1 at frame 27 (sine of 270). It stays above zero, so the beam does not
                // flip.
                scaleY = 0.6f + 0.5f * SinDeg(10.0f * static_cast<float>(sequenceElapsed));
            } else if (!Fade(10, false, true, true)) {
                return;
            }
            break;
        case 1:
            shared_objects::SetScale(*this, 1.0f);
            RearmAfter(2);
            if (sequenceElapsed % 5 == 0)
                SpawnHere(kBeam, DiceF(360), 0.0f, 2.0f);
            // The impact is bound to the skill as well as to its own limits: it ends when its
            // seven hits are used, after 30 frames, or as soon as she leaves actions 525 to 528.
            if (hitCounter <= 0 || sequenceElapsed >= 30 || Owner().action < 525 || Owner().action > 528) {
                End(*this);
                return;
            }
            break;
        case 2:
            rotationZ += 20.0f;
            AddScale(*this, 0.1f);
            if (!Fade(20, false, true, true))
                return;
            break;
        case 3:
            if (!OwnerBeamAtHand(*this, false)) {
                End(*this);
                return;
            }
            break;
        case 4:
            // P(1) scales her sweep angle and its sign picks the first side. The sine peaks at
            // frame 30 and is back at zero at frame 60. Away from her hand the beam keeps its last
            // angle while it goes on fading.
            if (OwnerBeamAtHand(*this, true))
                rotationZ = P(1) * Owner().sweepAngle * SinDeg(3.0f * static_cast<float>(sequenceElapsed));
            if (!Fade(10, false, true, true))
                return;
            break;
        default:
            break;
    }
    Step();
}

// ---- 817: the tilted disc ----

void FerrowObject::StartDisc() {
    rotationY = 60.0f;
    skillIndex = 9;
    // P(0) is the heading, and the tilt takes its sign from direction so that it mirrors with her
    // facing.
    rotationX = static_cast<float>(direction) * P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            return;
        case 1:
            hitCounter = 3;
            return;
        case 2:
            // P(3) holds the scale the disc had when DiscAfterimage made this copy, so the copy
            // starts at the disc's size of that moment.
            shared_objects::SetScale(*this, P(3));
            return;
        case 3:
            hitCounter = 1;
            shared_objects::SetScale(*this, P(3));
            return;
        default:
            return;
    }
}

namespace {

// The disc's box, tilted with it: (-w, 50s, w, -50s).
void DiscBox(FerrowObject& o, float halfWidth) {
    const float s = o.scaleX;
    // The casts drop the fraction: at a scale of 1.25 the 62.5 becomes 62 and -62. The caller
    // scales halfWidth itself, since only the charged disc widens its box.
    o.SetExtraHitBox(static_cast<int32_t>(-halfWidth), static_cast<int32_t>(50.0f * s), static_cast<int32_t>(halfWidth),
                     static_cast<int32_t>(-50.0f * s), static_cast<int16_t>(o.P(0)), 0, 0);
}

void DiscAfterimage(FerrowObject& o) {
    // The values are heading, speed, sequence and scale. Only level 4 exactly picks the armed
    // afterimage 3; other levels get the plain 2.
    const float values[] = {o.P(0), 1.0f, o.Owner().skillLevels[9] == 4 ? 3.0f : 2.0f, o.scaleX};
    o.CreateObject(kDisc, o.x, o.y, o.direction, 1, values, 4);
}

// Frame 1 of the disc and its afterimages: slowing and fading.
bool SlowAndFade(FerrowObject& o) {
    // The speed loses 0.5 per call but stops at 0.5, so 2.0 becomes 1.5, 1.0, 0.5 and then holds.
    // The caller must run Aim afterwards for the new speed to reach Move.
    o.P(1) = std::max(0.5f, o.P(1) - 0.5f);
    return o.Fade(10, false, true, true);
}

}  // namespace

void FerrowObject::UpdateDisc() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 1 || s == 3) {
        rotationZ += 6.0f;
        if (frameIndex == 0) {
            if (Shatter(0, s == 3 ? 0 : 3, s == 3 ? 0 : 8))
                return;
            // The box is set before the scale grows, so it matches the size the disc had at the
            // start of this update.
            DiscBox(*this, s == 1 ? 20.0f * scaleX : 20.0f);
            AddScale(*this, s == 1 ? 0.05f : 0.03f);
            // Both counts include frame 0, so a disc leaves its first afterimage at once.
            if ((s == 0 && sequenceElapsed % 10 == 0) || (s == 1 && sequenceElapsed % 5 == 0))
                DiscAfterimage(*this);
            CheckGuardedCount(0);
            if (s == 0) {
                CheckClashCount(3);
                if (hitResult != 0)
                    NextFrame();
            } else if (s == 1) {
                if (hitResult != 0) {
                    if (hitCounter < 1)
                        NextFrame();
                    else if (++objectCounters[0] > 6) {
                        // A charged disc with hits left waits until its seventh update with a
                        // result, then clears the result so that it can hit again. With no hits
                        // left it goes to the fading frame instead.
                        objectCounters[0] = 0;
                        hitResult = 0;
                    }
                }
            } else if (hitResult != 0 || sequenceElapsed > 29) {
                // The armed afterimage fades after one result or at 30 frames. Zeroing the hits
                // keeps it from striking while it fades.
                NextFrame();
                hitCounter = 0;
            }
        } else {
            if (s == 3)
                AddScale(*this, 0.03f);
            if (!SlowAndFade(*this))
                return;
        }
        if (s == 1) {
            // The charged disc has its own wider limits in place of StayOnStage, so it is removed
            // only once it is well past these bounds.
            if (x > 1580.0f || x < -300.0f || y > 1060.0f || y < -600.0f) {
                End(*this);
                return;
            }
        } else if (!StayOnStage(s == 0 ? -600.0f : -100.0f)) {
            return;
        }
        // Aim comes after the fading branch because that branch may have lowered P(1). Moving
        // first would use the old speed.
        Aim();
        shared_objects::Move(*this);
    } else if (s == 2) {
        Aim();
        AddScale(*this, 0.1f);
        if (!Fade(10, false, true, true))
            return;
        shared_objects::Move(*this);
    }
    Step();
}
