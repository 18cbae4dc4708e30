// The objects of Gessamy's 421 skills.
//
// 825, the gap she sinks into (0) and the one she comes out of along the floor (1, her lower body
// hidden under its mask) or from above (2, her mask the larger one).
//
// 826, the burrow's pillar: the top piece (0) that rides over her while she is under the floor,
// the pieces on the floor (1, 2, 6, 7) that stand at her, sparks (4) and the rising piece (5).
//
// 827, a mark's marker (0, 1) 228 above the mark it shows (P3: the mark's number 1..3), closing
// (2) once that mark is used; the recall's flash (3) on her.
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_ids.h"
#include "fighters/gessamy/gessamy_object.h"

using namespace gessamy_ids;

using shared_objects::DiceF;
using shared_objects::FadeOut;
using shared_objects::SetScale;

namespace {

constexpr int16_t kMaskOut = 990;
constexpr int16_t kMaskSink = 993;

}  // namespace

// ---- 825 ----

void GessamyObject::StartSinkGap() {
    // The switch reads sequenceIndex, so the chosen sequence has to be entered before it.
    shared_objects::EnterChosenSequence(*this);
    Gessamy* f = fighter;
    switch (sequenceIndex) {
        case 0:
            scaleX = 0.0f;
            // The opening step. UpdateSinkGap adds it to scaleX and then cuts it by a tenth, so
            // the gap opens fast and slows: 0.2, 0.38, 0.542 and so on, never past 2.0.
            objectValues[0] = 0.2f;
            break;
        case 1:
            scaleX = 0.0f;
            objectValues[0] = 0.1f;
            if (f != nullptr) {
                // The mask is hung on her, not on the gap, so ending the gap does not by itself
                // take it away; UpdateSinkGap has to delete it through f.
                PlaceMaskSprite(*f, kMaskSink, x, y, 2.0f, 2.0f);
                if (f->maskSprite)
                    f->maskSprite->direction = direction;
            }
            break;
        case 2:
            if (f != nullptr)
                PlaceMaskSprite(*f, kMaskOut, x, y, 4.0f, 2.0f);
            break;
        default:
            break;
    }
}

// Each sequence takes its cue from her action and frame rather than from its own animation. A path
// that ends the gap or changes its frame returns before Step.
void GessamyObject::UpdateSinkGap() {
    Gessamy* f = fighter;
    const bool sinking = OwnerIn(560, 563);
    switch (sequenceIndex) {
        case 0:
            if (objectCounters[0] == 0 && sinking) {
                FollowOwner(0, 100);
                // Her sequence 0 drives the width: it opens through her frame 4, narrows by a
                // fifth per update on frame 5, and the gap ends on frame 6.
                if (f->sequenceIndex == 0 && f->frameIndex < 5) {
                    scaleX += objectValues[0];
                    objectValues[0] *= 0.9f;
                } else if (f->sequenceIndex == 0 && f->frameIndex == 5) {
                    scaleX *= 0.8f;
                } else if (f->sequenceIndex == 0 && f->frameIndex == 6) {
                    shared_objects::End(*this);
                    return;
                }
            }
            // A latch: once she has left 560..563 the gap keeps closing where it stands, even if
            // she enters one of those actions again. From a width of 1.0 that takes 21 updates.
            if (!sinking)
                objectCounters[0] = 1;
            if (objectCounters[0] == 1) {
                scaleX *= 0.8f;
                if (scaleX <= 0.01f) {
                    shared_objects::End(*this);
                    return;
                }
            }
            break;
        case 1:
            scaleX += objectValues[0];
            objectValues[0] *= 0.9f;
            // The step falls from 0.1 to 0.01 or less after 22 updates, with the gap about 0.9
            // wide. Her mask goes at that moment, or sooner if she leaves 560 and 562, and the
            // fade starts.
            if (objectValues[0] <= 0.01f || !(OwnerIn(560, 560) || OwnerIn(562, 562))) {
                if (f != nullptr)
                    f->DeleteMaskSprite();
                if (!FadeOut(*this, 5))
                    return;
            }
            break;
        case 2:
            if (sequenceElapsed >= 10 && f != nullptr)
                f->DeleteMaskSprite();
            if (!(OwnerIn(561, 561) || OwnerIn(563, 563))) {
                if (f != nullptr)
                    f->DeleteMaskSprite();
                // The jump to the closing frames is made only from before frame 21; without this
                // test the gap would be set back to 21 on every update and never finish.
                if (frameIndex < 21) {
                    SetFrame(21);
                    return;
                }
            }
            break;
        default:
            break;
    }
    Step();
}

// ---- 826 ----

void GessamyObject::StartBurrowPillar() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            PlaceMaskSprite(*this, kMaskFloor, x, fighter != nullptr ? fighter->y : y, 10.0f, 2.0f);
            break;
        case 4:
            rotationX = 85.0f;
            rotationZ = DiceF(360);
            // Taking 10 off centres the draw near zero, so sparks can turn either way.
            objectValues[0] = DiceF(20) - 10.0f;
            break;
        case 5:
            PlaceMaskSprite(*this, kMaskFloor, x, y, 2.0f, 2.0f);
            break;
        default:
            break;
    }
}

// The pieces read her position anew on each update, and those that stop following stay where they
// were last put.
void GessamyObject::UpdateBurrowPillar() {
    Gessamy* f = fighter;
    const bool burrowing = OwnerIn(565, 566);
    switch (sequenceIndex) {
        case 0:
            if (f == nullptr || !OwnerIn(565, 569)) {
                shared_objects::End(*this);
                return;
            }
            // Only the spin pauses during her hit-stop; the position below is still updated.
            if (f->hitStop == 0)
                rotationZ += 20.0f;
            // Her velocity is added so that the piece sits where she is about to be, not one step
            // behind.
            x = f->x + static_cast<float>(direction) * f->vx;
            y = f->y + 130.0f + f->vy;
            // In these two phases the mask is held at floor level; in any other phase of 565..569
            // the piece fades.
            if ((f->action == 565 && f->sequenceIndex == 1) || (f->action == 566 && f->frameIndex == 0)) {
                if (maskSprite)
                    maskSprite->y = GetFloorHeight();
            } else if (!FadeOut(*this, 20)) {
                return;
            }
            break;
        case 1:
            if (burrowing) {
                x = f->x;
                y = GetFloorHeight();
            }
            break;
        case 2:
            if (f != nullptr) {
                x = f->x;
                y = GetFloorHeight();
            }
            if (!burrowing || f->sequenceIndex != 0) {
                NextSequence();
                return;
            }
            break;
        case 4:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            // Growth and spin both lose a twentieth per update, so the total growth stays under 20
            // times the starting P1.
            SetScale(*this, scaleX + P(1));
            P(1) *= 0.95f;
            if (!FadeOut(*this, 5))
                return;
            break;
        case 5:
            vy = -20.0f;
            if (f != nullptr)
                x = f->x;
            // Tested before the move, so the piece can overshoot: starting level with her, it is
            // 240 below after 12 updates and ends on the 13th.
            if (f != nullptr && y <= f->y - 230.0f) {
                shared_objects::End(*this);
                return;
            }
            y += vy;
            break;
        case 6:
        case 7:
            if (burrowing) {
                if (f->action == 566 && f->sequenceIndex == 1 && f->frameIndex == 0) {
                    SetSequence(8);
                    return;
                }
                x = f->x;
                y = GetFloorHeight();
            }
            // Only 7 is tied to her here; 6 stays in place once she stops burrowing and runs on by
            // its own animation.
            if (sequenceIndex == 7 && (!burrowing || f->sequenceIndex > 1)) {
                NextSequence();
                return;
            }
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // Step has just run, so a sequence that has only now begun was either restarted (4) or reached
    // from the one before (9); both mean the animation is over.
    if ((sequenceIndex == 4 || sequenceIndex == 9) && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}

// ---- 827 ----

void GessamyObject::StartMarker() {
    shared_objects::EnterChosenSequence(*this);
}

void GessamyObject::UpdateMarker() {
    Gessamy* f = fighter;
    if (f != nullptr && sequenceIndex <= 1) {
        const int32_t mark = shared_objects::ParamInt(*this, 3);
        // This has to come before the arrays are read, since mark - 1 is the index. With markCount
        // 2, markers 1 and 2 stay and marker 3 closes; from sequence 2 on the position is no
        // longer updated.
        if (f->markCount < mark || mark < 1 || mark > Gessamy::kMaxMarks) {
            SetSequence(2);
            return;
        }
        x = f->markX[mark - 1];
        y = f->markY[mark - 1] + 228.0f;
    }
    // The flash follows her only through her sequence 0, then stays behind until its animation
    // starts over and ends it.
    if (sequenceIndex == 3 && f != nullptr && (OwnerIn(571, 571) || OwnerIn(573, 573)) && f->sequenceIndex == 0) {
        x = f->x;
        y = f->y;
    }
    if (!Step())
        return;
    if (sequenceIndex == 3 && shared_objects::SequenceJustBegun(*this))
        shared_objects::End(*this);
}
