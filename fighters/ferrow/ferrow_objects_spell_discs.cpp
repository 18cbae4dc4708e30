// The objects of Ferrow's spell cards 600..605: the disc with four satellites 850 (0 the disc, 1 a
// satellite, 2 an afterimage), the bursting bullet 852 (0 the bullet, 1 its ring, 2 sparks, 3
// exhaust, 4 a flash, 5 a pop), the growing disc 853 (0 and 3 the disc, 1 its satellite, 2 an
// afterimage), the hand beam 854 (0 and 1 the beam, 2 its fading, 3 and 4 its glows) and the
// swelling blast 855. The discs, the bullet and the blast do not end on an outright lost clash.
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
using shared_objects::SetScale;

namespace {

// Result value shared by the discs and the blast, which both use a won clash to become ready to
// hit again.
constexpr int32_t kClashWon = 8;

// The four values are angle, speed, sequence and scale. StartCardDisc reads the last one back as
// P(3), so the order here must match it.
void Afterimage(FerrowObject& o, int16_t id, float scale) {
    const float values[] = {o.P(0), 1.0f, 2.0f, scale};
    o.CreateObject(id, o.x, o.y, o.direction, 1, values, 4);
}

// Frame 0 of a card disc: its box, its growth, and its hits: spent, it turns to frame 1; a won clash
// re-arms it at once, a lost one unarms it, a hit re-arms it after four frames. True when the frame
// ends here.
bool DiscFrame(FerrowObject& o) {
    // The box is built from the scale before this frame's growth. At scale 2 its corners are -70,
    // 150 and 70, -150, and P(0) is passed along as its angle.
    const float s = o.scaleX;
    o.SetExtraHitBox(static_cast<int32_t>(-35.0f * s), static_cast<int32_t>(75.0f * s), static_cast<int32_t>(35.0f * s),
                     static_cast<int32_t>(-75.0f * s), static_cast<int16_t>(o.P(0)), 0, 0);
    if (o.action == kDiscCard) {
        AddScale(o, 0.03f);
    } else {
        // The growing disc stops at 4.0, which takes 15 frames from a scale of 1.0; the other disc
        // has no limit here.
        o.scaleX = std::min(4.0f, o.scaleX + 0.2f);
        o.scaleY = o.scaleX;
    }
    o.CheckGuardedCount(0);
    if (o.hitResult == 0)
        return false;
    // Returning true makes UpdateCardDisc skip both the flight and the step, so frame 1 begins
    // untouched on the next update.
    if (o.hitCounter < 1) {
        o.NextFrame();
        return true;
    }
    // The counter is set to 4 so that the increment below passes the limit in this same frame.
    if (o.hitResult == kClashWon)
        o.objectCounters[0] = 4;
    // With hitCounter at 0, the next frame that still carries a result takes the spent branch
    // above and turns the disc to frame 1.
    if (o.hitResult == kHitClashLost)
        o.hitCounter = 0;
    // An ordinary hit counts 1, 2, 3, 4 over four frames, and the fourth clears hitResult. Until
    // then the old result stays and the count goes on.
    if (++o.objectCounters[0] > 3) {
        o.objectCounters[0] = 0;
        o.hitResult = 0;
    }
    return false;
}

// The disc's flight after its frame: frame 1 slows and fades it; the stage's edge ends it.
void FlyDisc(FerrowObject& o) {
    // Speed drops by 0.5 a frame but never under 0.5, so a fading disc keeps creeping forward.
    if (o.frameIndex == 1) {
        o.P(1) = std::max(0.5f, o.P(1) - 0.5f);
        if (!o.Fade(10, false, true, true))
            return;
    }
    if (!o.StayOnStage())
        return;
    // Aiming anew each frame is what lets the lower P(1) reach the movement.
    o.Aim();
    shared_objects::Move(o);
}

}  // namespace

// ---- 850, 853: the discs ----

void FerrowObject::StartCardDisc() {
    rotationY = 60.0f;
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    // The disc may hit five times. Its satellites start a quarter turn apart, at 0, 90, 180 and
    // 270, and are made as children because their update reads the disc's place, scale and frame
    // through parent.
    if (action == kDiscCard && s == 0) {
        hitCounter = 5;
        for (int i = 0; i < 4; ++i)
            ChildHere(kDiscCard, 90.0f * static_cast<float>(i), 0.0f, 1.0f);
    } else if (action == kGrowingDisc && (s == 0 || s == 3)) {
        // One hit only, and a single satellite that sits on the disc instead of circling it.
        hitCounter = 1;
        ChildHere(kGrowingDisc, 0.0f, 0.0f, 1.0f);
    } else if (s == 2) {
        SetScale(*this, P(3));
    }
}

void FerrowObject::UpdateCardDisc() {
    const bool growing = action == kGrowingDisc;
    const int16_t s = sequenceIndex;
    // Sequence 3 is a disc only for the growing card.
    if (s == 0 || (growing && s == 3)) {
        if (frameIndex == 0 && DiscFrame(*this))
            return;
        FlyDisc(*this);
    } else if (s == 1) {
        rotationZ += growing ? 12.0f : 6.0f;
        // This must stay ahead of every use of parent below; a satellite whose disc is gone ends
        // with it.
        if (parent == nullptr) {
            End(*this);
            return;
        }
        if (growing) {
            x = parent->x;
            y = parent->y;
        } else {
            // The satellite spirals outward, turning 6 degrees a frame, with a path taller than it
            // is wide. Starting from angle 0 it is 30 above the disc at frame 15, and at frame 30
            // it has come round to 18 behind it.
            const float a = 6.0f * static_cast<float>(sequenceElapsed) + P(0);
            x = parent->x + static_cast<float>(direction) * CosDeg(a) * 0.6f * static_cast<float>(sequenceElapsed);
            y = parent->y + SinDeg(a) * 2.0f * static_cast<float>(sequenceElapsed);
        }
        SetScale(*this, parent->scaleX);
        // The disc's frame 1 is the signal to fade, so satellites go out along with it and leave
        // no more afterimages.
        if (parent->frameIndex == 1) {
            if (!Fade(10, false, true, true))
                return;
        } else if (sequenceElapsed % (growing ? 5 : 10) == 0) {
            Afterimage(*this, action, scaleX);
        }
    } else if (s == 2) {
        Aim();
        AddScale(*this, growing ? 0.02f : 0.1f);
        if (!Fade(10, false, true, true))
            return;
        shared_objects::Move(*this);
    }
    // FlyDisc can end the disc without telling this method, hence the check before stepping.
    if (!Ended(*this))
        Step();
}

// ---- 852: the bursting bullet ----

void FerrowObject::StartBurstBullet() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            rotationZ = P(0);
            return;
        case 1:
            SetScale(*this, 0.2f);
            return;
        case 2:
            StartSpark();
            return;
        case 3:
            StartPuff();
            return;
        case 4:
            StartFlash();
            return;
        case 5:
            StartPop();
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateBurstBullet() {
    switch (sequenceIndex) {
        case 0:
            rotationZ = P(0);
            // Exhaust leaves from behind the bullet, opposite its heading, with up to 7 degrees of
            // scatter.
            if (sequenceElapsed % 2 == 0) {
                const float spread = DiceF(14) - 7.0f;
                shared_objects::Spawn(*this, kBurstBullet, BehindX(), BehindY(), direction, 1, P(0) + 180.0f + spread,
                                      10.0f, 3.0f);
            }
            // Slowing before Aim makes the new speed count in this very frame.
            P(1) *= 0.95f;
            Aim();
            shared_objects::Move(*this);
            CheckGuardedCount(0);
            // P(3) is the fuse in frames. Nothing in this case reads hitResult, so a hit does not
            // bring the burst forward.
            if (static_cast<float>(sequenceElapsed) >= P(3)) {
                Owner().PlayCharacterSE(2);
                SpawnHere(kBurstBullet, 0.0f, 0.0f, 1.0f);
                for (int i = 0; i < 4; ++i) {
                    const float angle = DiceF(360);
                    const float speed = 15.0f + DiceF(50) * 0.1f;
                    SpawnHere(kBurstBullet, angle, speed, 2.0f);
                }
                End(*this);
                return;
            }
            break;
        case 1:
            if (frameIndex == 0) {
                // The ring starts at 0.2 and can hit only once it has reached full size.
                // Afterwards its scale alternates between 1.0 and 1.1, so this branch is not
                // entered again and hitCounter is not refilled.
                if (scaleX < 1.0f) {
                    AddScale(*this, 0.2f);
                    if (scaleX >= 1.0f) {
                        SetScale(*this, 1.0f);
                        hitCounter = 1;
                        objectCounters[1] = 1;
                    }
                }
                if (objectCounters[1] == 1)
                    SetScale(*this, 1.0f + 0.1f * static_cast<float>(sequenceElapsed % 2));
                CheckGuardedCount(0);
                CheckClashCount(3);
                // After 120 frames the ring turns to its next frame, where it shrinks by 0.1 a
                // frame until nothing is left.
                if (sequenceElapsed >= 120) {
                    NextFrame();
                    return;
                }
            } else {
                AddScale(*this, -0.1f);
                if (scaleX <= 0.0f) {
                    End(*this);
                    return;
                }
            }
            break;
        case 2:
            UpdateSpark();
            break;
        case 3:
            UpdatePuff(0.5f, 20);
            break;
        case 4:
            UpdateFlash();
            break;
        case 5:
            UpdatePop();
            break;
        default:
            break;
    }
    if (Ended(*this) || !StayOnStage())
        return;
    // Ends an object whose step carries it into sequence 1, so a bullet cannot run on into the
    // ring's frames. Rings are spawned in 1 and do not step into it.
    if (Step() && Entered(1))
        End(*this);
}

// ---- 854: the beam held at the hand ----

void FerrowObject::StartHandBeam() {
    hitCounter = 99;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        ChildHere(kHandBeam, 0.0f, 0.0f, 3.0f);
        // For this glow P(1) is a growth step, not a speed: UpdateHandBeam adds it to the scale
        // and lowers it by 3% a frame.
        ChildHere(kHandBeam, P(0), 0.2f, 4.0f);
    } else if (sequenceIndex == 3) {
        SetScale(*this, 2.0f);
    } else if (sequenceIndex == 4) {
        SetScale(*this, 0.5f);
    }
}

void FerrowObject::UpdateHandBeam() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const Ferrow& f = Owner();
    const int16_t s = sequenceIndex;
    // The beam and its first glow stay at the hand only during action 604; once she leaves it they
    // remain where they last were.
    if (s <= 3 && f.action == 604) {
        x = f.x + 20.0f * static_cast<float>(direction);
        y = f.y + 145.0f;
    }
    if (s <= 1) {
        rotationZ += P(1);
        // Her leaving 604, or going past its sequence 1, cuts the beam short into its fading.
        if (f.action != 604 || f.sequenceIndex > 1) {
            SetSequence(2);
            return;
        }
        CheckGuardedCount(0);
        RearmAfter(3);
        // The same test serves 0 and 1: it moves the beam from 0 to 1, and from 1 into the fading
        // 2.
        if (sequenceElapsed > 89 || hitCounter < 1) {
            NextSequence();
            return;
        }
    } else if (s == 3) {
        if (parent == nullptr || parent->sequenceIndex == 2) {
            End(*this);
            return;
        }
    } else if (s == 4) {
        AddScale(*this, P(1));
        P(1) *= 0.97f;
        // Read before objectCounters[0] can be set below, so the fade begins one frame after the
        // release.
        const bool fading = objectCounters[0] == 1;
        if (!fading) {
            if (f.action == 604) {
                x = f.x + 35.0f * static_cast<float>(direction);
                y = f.y + 160.0f;
            }
            if (f.action != 604 || f.sequenceIndex > 1)
                objectCounters[0] = 1;
        } else if (!Fade(25, false, false, false)) {
            return;
        }
    }
    // The fading 2 would run on into 3, a glow, so the beam ends there instead.
    if (Step() && Entered(3))
        End(*this);
}

// ---- 855: the swelling blast ----

void FerrowObject::StartSwellingBlast() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
}

void FerrowObject::UpdateSwellingBlast() {
    if (sequenceIndex <= 1) {
        AddScale(*this, 0.8f);
        // Growth goes on while it fades, since the scale is raised before this test.
        if (frameIndex >= 2 && !Fade(30, false, true, true))
            return;
        // The blast travels with her during 605 and stays where it is when she does anything else.
        if (Owner().action == 605) {
            x = Owner().x;
            y = Owner().y + 130.0f;
        }
        CheckGuardedCount(0);
        // It survives two won clashes, each giving it one more hit.
        if (hitResult == kClashWon && objectCounters[0] < 2) {
            // Clearing hitResult keeps one win from being counted again on the next frame. A third
            // win is left standing, with no extra hit.
            ++objectCounters[0];
            ++hitCounter;
            hitResult = 0;
        }
    }
    if (Step() && Entered(1))
        End(*this);
}
