// The objects of Hestra's spell cards: the hit effect 850 (600), the body effects 851 and 854 that
// ride with her (601, 604), the bursts and rings 852 (602) and 855 (605, with streaks), the dash
// streaks, volley marks and hits 853 (603), the slash lines and delayed hit 856 (606), the rush
// 857 (607), the five blades of the counter 858 with the throw's effects (608), and the loop effect
// and sparks 862 (612).
//
// Fields: objectValues[0] a ring's spin, a spark's or debris' spin; objectValues[1] a ring's
// growth, a blade's spin per frame; objectValues[2] a blade's closing speed; objectValues[3] a
// shard's or spark's fall; objectCounters[0] the rush's frames, the throw flash's fading;
// objectCounters[1] the rush's frames since a hit; objectCounters[2] 1 once a blade has passed
// Hestra's centre.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kClipMask = 991;

// A null fighter counts as not running the action, so callers that end an object on false also
// cover a lost owner, and may read fighter freely after a true.
bool OwnerRuns(const HestraObject& o, int16_t action) {
    return o.fighter != nullptr && o.fighter->action == action;
}

// Alpha, green and blue lose n (it turns red as it fades); false (and ended) at alpha n or less.
bool RedFade(HestraObject& o, int32_t n) {
    // The end test comes before the subtraction, so alpha never goes below zero. From alpha 255
    // with n = 25, ten calls leave 5 and the eleventh ends the object. The caller must then return
    // without stepping it.
    const int32_t alpha = Alpha(o);
    if (alpha <= n) {
        o.End();
        return false;
    }
    // Green and blue need to be at least n here. The later mask keeps a borrow out of the
    // neighbouring channels but does not hold the value at zero.
    const uint32_t green = ((o.colour >> 8) & 0xFFu) - static_cast<uint32_t>(n);
    const uint32_t blue = (o.colour & 0xFFu) - static_cast<uint32_t>(n);
    o.colour =
        static_cast<uint32_t>(alpha - n) << 24 | (o.colour & 0x00FF0000u) | (green & 0xFFu) << 8 | (blue & 0xFFu);
    return true;
}

// A ring of 602 or 605: spinning down to at least 0.1 degrees a frame, growing ever slower.
bool SpinRing(HestraObject& o) {
    // The turn uses this frame's spin before it is damped. The growth shrinks by a tenth a frame,
    // so its sum stays under ten times the start value: 0.4 adds 0.4, 0.36, 0.324 and so on, below
    // 4 in total.
    o.rotationZ += o.objectValues[0];
    o.objectValues[0] = std::max(o.objectValues[0] * 0.98f, 0.1f);
    SetScale(o, o.scaleX + o.objectValues[1]);
    o.objectValues[1] *= 0.9f;
    return o.AlphaFadeOut(5);
}

// Seeds the two values SpinRing reads and damps each frame, so a ring must pass through here
// before its first update.
void StartRingSpin(HestraObject& o, float growth) {
    o.objectValues[0] = DiceF(5) + 10.0f;
    o.objectValues[1] = DiceF(10) * 0.01f + growth;
}

// A blade of 608 on its flat ellipse round her.
void Orbit(HestraObject& o) {
    // P(0) is the angle in degrees and P(1) the radius. At radius 300, angle 0 puts the blade 300
    // ahead of her at her own height, and angle 90 puts it level with her x and 45 below. fighter
    // must not be null, which UpdateBlade checks first.
    const Hestra& f = *o.fighter;
    o.x = f.x + static_cast<float>(f.direction) * CosDeg(-o.P(0)) * o.P(1);
    o.y = f.y + SinDeg(-o.P(0)) * o.P(1) * 0.15f;
}

// In front of her (and facing as she does) on the near half, behind her on the far half.
void BladeSide(HestraObject& o) {
    // The sine is taken of the negated angle, so P(0) = 90 counts as far and 270 as near. Exactly
    // 0 falls to the far half.
    const bool far = SinDeg(-o.P(0)) <= 0.0f;
    o.direction = static_cast<int8_t>(far ? -o.fighter->direction : o.fighter->direction);
    o.layer = far ? kLayerFront : kLayerBehind;
}

// Here objectValues[0] is an opening angle, not a spin. The sine makes the radius grow fast and
// then settle: 30 degrees gives 150, 90 gives the full 300. The cap at 90 keeps the radius from
// shrinking again. Orbit has already run when this is called, so a new radius shows on the next
// frame.
void OpenRadius(HestraObject& o) {
    o.P(1) = SinDeg(o.objectValues[0]) * 300.0f;
    o.objectValues[0] = std::min(o.objectValues[0] + 1.5f, 90.0f);
}

// A shard or spark that drifts and falls ever faster, at most 3 a frame.
void Drift(HestraObject& o) {
    // The velocity is rebuilt from angle and speed on each call, so a fall added to vy alone would
    // be lost. It is gathered in objectValues[3] instead, which reaches -1 after ten calls. The
    // floor of -3 applies to the summed vy, thrown speed included.
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.objectValues[3] -= 0.1f;
    o.vy = std::max(o.vy + o.objectValues[3], -3.0f);
    o.Move();
}

}  // namespace

// Sets up the objects 850 to 855. sequenceIndex is tested only after EnterChosenSequence, because
// the extra set-up depends on the sequence chosen at creation.
void HestraObject::StartSpellObject() {
    switch (action) {
        case 850:
            SetScale(*this, 2.0f);
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            return;
        case 851:
        case 854:
            freezeExempt = 1;
            shared_objects::EnterChosenSequence(*this);
            return;
        case 852:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1)
                StartRingSpin(*this, 0.4f);
            return;
        case 853:
            freezeExempt = 1;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            // Of the sequences of 853, this one alone is given a hit here; the others are for
            // show.
            if (sequenceIndex == 2)
                hitCounter = 1;
            if (sequenceIndex == 3)
                scaleY = 3.0f;
            return;
        case 855:
            freezeExempt = 1;
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1)
                StartRingSpin(*this, 0.6f);
            // Sequence 2 is the streak of 855, which UpdateBurstOrRing sends out along P(0). Its
            // random size keeps the streaks from looking alike.
            if (sequenceIndex == 2) {
                scaleY = DiceF(10) * 0.1f + 1.0f;
                // Its start width: one draw, as wide as it is tall at most.
                scaleX = DiceF(50) * 0.01f + 0.75f;
            }
            return;
        default:
            return;
    }
}

void HestraObject::UpdateSpellObject() {
    switch (action) {
        case 850:
            if (hitResult == kHitClashOverrun) {
                End();
                return;
            }
            // Sequence 0 plays through once: the object ends when Step carries it on into sequence
            // 1.
            if (Step() && Entered(1))
                End();
            return;
        case 851:
        case 854:
            // Passing this test also proves that fighter is not null, which the hitStop read below
            // relies on.
            if (hitResult == kHitClashOverrun || !OwnerRuns(*this, action == 851 ? 601 : 604)) {
                End();
                return;
            }
            // The position is followed even while she is in hit stop; just the animation waits, so
            // the effect stays attached to her.
            FollowAhead();
            if (fighter->hitStop != 0)
                return;
            Step();
            return;
        case 852:
        case 855:
            UpdateBurstOrRing();
            return;
        case 853:
            UpdateStreak();
            return;
        default:
            return;
    }
}

// Shared by 852 and 855, which differ in the timing of the burst and in the streak that 855 alone
// has. A fade that returns false has ended the object, so those paths leave before Step.
void HestraObject::UpdateBurstOrRing() {
    const bool lasting = action == 855;
    switch (sequenceIndex) {
        case 0:
            Grow(0.4f);
            // The burst of 852 starts to fade at frame 5 by 25 a frame, that of 855 at frame 15 by
            // 20. The elapsed test comes first, so RedFade does not touch the colour before then.
            if (sequenceElapsed >= (lasting ? 15 : 5) && !RedFade(*this, lasting ? 20 : 25))
                return;
            break;
        case 1:
            if (!SpinRing(*this))
                return;
            break;
        case 2:
            if (!lasting)
                break;
            SetVelocityByAngle(P(0), 6.0f);
            scaleX += 0.05f;
            scaleY *= 0.99f;
            if (sequenceElapsed >= 10 && !AlphaFadeOut(5))
                return;
            Move();
            break;
        default:
            break;
    }
    Step();
}

void HestraObject::UpdateStreak() {
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    // The streak stretches while it thins by 0.1 a frame, and its height is its lifetime: from a
    // scale of 1 it lasts about ten frames at 100 units each. Ending at zero keeps the scale from
    // turning negative and flipping the sprite.
    if (sequenceIndex == 1) {
        SetVelocityByAngle(P(0), 100.0f);
        scaleX += 0.2f;
        scaleY -= 0.1f;
        if (scaleY <= 0.0f) {
            End();
            return;
        }
        Move();
    } else if (sequenceIndex == 3) {
        scaleX += 0.1f;
        scaleY *= 0.98f;
        if (sequenceElapsed >= 5 && !AlphaFade(10))
            return;
    }
    // The sequences follow one another in the data, so a streak, mark or hit that runs out would
    // go on as the next kind. Arrival in a following sequence therefore ends it.
    if (Step() && (Entered(1) || Entered(2) || Entered(3)))
        End();
}

void HestraObject::StartSlash() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            rotationZ = DiceF(360);
            SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            // The velocity is set once here. UpdateSlash then bends vx and vy directly, so unlike
            // in Drift it must not be rebuilt from P(0) and P(1).
            SetVelocityByAngle(P(0), P(1));
            objectValues[0] = 3.0f - DiceF(6);
            return;
        case 2:
            rotationZ = P(0);
            // For the slash line this is the height gained per frame, not a spin. Damped by 0.95
            // in UpdateSlash, it adds a little under 4 in total.
            objectValues[0] = 0.2f;
            scaleX = DiceF(15) * 0.1f + 0.5f;
            scaleY = DiceF(5) * 0.1f + 0.1f;
            PlaceMaskSprite(*this, kClipMask, x, y, 10.0f, 10.0f);
            return;
        case 4:
            hitCounter = 1;
            return;
        default:
            return;
    }
}

void HestraObject::UpdateSlash() {
    switch (sequenceIndex) {
        case 0: {
            Grow(0.2f);
            if (frameIndex >= 1 && !AlphaFade(15))
                return;
            // Step runs inside this case so that the test below sees the frame just entered. The
            // case then returns instead of breaking, or the shared Step at the end would advance
            // the animation twice.
            if (!Step())
                return;
            // Timer 0 on frame 1 is the moment that frame begins, so the six pieces of debris are
            // thrown then and not on each frame it is shown.
            if (frameIndex == 1 && frameTimer == 0)
                for (int i = 0; i < 6; ++i) {
                    const float angle = DiceF(360);
                    Create(856, x, y, kLayerFront, angle, DiceF(50) * 0.1f + 5.0f, 1.0f);
                }
            return;
        }
        case 1:
            vy -= 0.2f;
            vx *= 0.98f;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            Grow(0.001f);
            if (!AlphaFade(5))
                return;
            Move();
            break;
        case 2:
            // The line grows taller by ever smaller steps while its width loses a tenth a frame,
            // which draws it out into a thin streak before it fades.
            scaleY += objectValues[0];
            objectValues[0] *= 0.95f;
            scaleX *= 0.9f;
            if (sequenceElapsed >= 5 && !AlphaFade(15))
                return;
            break;
        case 4:
            Rearm();
            Grow(0.2f);
            if (!AlphaFade(10))
                return;
            break;
        case 5:
            // The delayed hit is dropped if she is gone or has no life left.
            if (fighter == nullptr || fighter->life < 1) {
                End();
                return;
            }
            // P(1) is the delay in frames: with 20 the hit comes when sequenceElapsed reaches 20.
            // The striking sequence 4 appears on the spot, the burst 0 at a random offset, and the
            // timer ends so that it fires once.
            if (static_cast<float>(sequenceElapsed) >= P(1)) {
                Create(856, x, y, kLayerFront, 0.0f, 0.0f, 4.0f);
                const float dy = DiceF(400);
                const float dx = 100.0f - DiceF(200);
                Create(856, x + dx, y + dy, kLayerFront, 0.0f, 0.0f, 0.0f);
                End();
                return;
            }
            break;
        default:
            break;
    }
    Step();
}

void HestraObject::StartRushBox() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        hitCounter = 1;
    } else if (sequenceIndex == 4) {
        rotationZ = DiceF(360);
        SetScale(*this, DiceF(100) * 0.01f + 0.5f);
        SetVelocityByAngle(P(0), P(1));
        objectValues[0] = 5.0f - DiceF(10);
    }
}

void HestraObject::UpdateRushBox() {
    const auto dir = static_cast<float>(direction);
    switch (sequenceIndex) {
        // Sequences 0 and 1 are the rush itself and 2 its tail. They share the contact handling,
        // while the rings, sparks and following belong to the rush.
        case 0:
        case 1:
        case 2: {
            const bool rushing = sequenceIndex <= 1;
            // The count is tested before it is raised, so the first ring comes on the very first
            // frame and the next ones 20 frames apart.
            if (rushing && objectCounters[0] % 20 == 0)
                Create(857, x + dir * 110.0f, y, kLayerFront, 0.0f, 0.0f, 3.0f);
            ++objectCounters[0];
            Rearm();
            CheckClashCount(0);
            // The count rises only on frames where a contact stands. On the fifth such frame the
            // result is cleared and one hit is given back, which makes the rush hit repeatedly.
            if (hitResult != 0 && ++objectCounters[1] >= 5) {
                objectCounters[1] = 0;
                hitCounter = 1;
                hitResult = 0;
            }
            if (!rushing)
                break;
            const float angle = DiceF(40) - 100.0f;
            const float speed = DiceF(25) + 5.0f;
            const float ahead = DiceF(150) + 25.0f;
            Create(857, x + dir * ahead, y + 50.0f, kLayerFront, angle, speed, 4.0f);
            // The box stays with her while she is in 607 before frame 10. After that it loses its
            // hit and plays the tail where it stands. OwnerRuns is asked first, so a null fighter
            // is never read.
            if (OwnerRuns(*this, 607) && fighter->frameIndex < 10) {
                FollowOwner(50, 0);
            } else {
                hitCounter = 0;
                SetSequence(2);
            }
            break;
        }
        case 3:
            Grow(0.2f);
            if (!AlphaFade(15))
                return;
            break;
        case 4:
            vy -= 0.4f;
            vx *= 0.99f;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            if (sequenceElapsed >= 60 && !AlphaFade(10))
                return;
            Move();
            break;
        default:
            break;
    }
    // The tail would run on into sequence 3, which is the separate ring, so the box ends there.
    if (Step() && Entered(3))
        End();
}

void HestraObject::StartBlade() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            // 15 degrees a frame is a full turn in 24 frames. The closing speed below is not used
            // until sequence 3.
            objectValues[1] = 15.0f;
            objectValues[2] = 45.0f;
            return;
        case 5:
            rotationX = DiceF(60) - 30.0f;
            rotationY = DiceF(60) - 30.0f;
            rotationZ = DiceF(360);
            // For a shard the three values are spins about z, x and y in that order, not the
            // opening angle, spin and closing speed they are for a blade.
            objectValues[0] = DiceF(11) - 5.0f;
            objectValues[1] = DiceF(11) - 5.0f;
            objectValues[2] = DiceF(11) - 5.0f;
            SetScale(*this, DiceF(15) * 0.1f + 1.0f);
            return;
        case 6:
        case 7:
            rotationZ = P(0);
            rotationX = 70.0f;
            return;
        case 8:
            scaleX = 3.0f;
            scaleY = 6.0f;
            return;
        case 9:
            rotationX = 70.0f;
            return;
        case 10:
            SetScale(*this, DiceF(125) * 0.01f + 0.75f);
            return;
        default:
            return;
    }
}

// The moment a blade passes her centre in the throw: it strikes the opponent once.
void HestraObject::BladeStrikes() {
    // Called only from sequence 3 of UpdateBlade, where the owner has already been checked for
    // null.
    Hestra& f = *fighter;
    // P(3) tells the blades apart; the sounds are left to the one numbered 0, so they do not pile
    // up as the others strike.
    if (TruncToInt(P(3)) == 0) {
        f.PlayCharacterSE(57);
        PlaySE(7);
    }
    SpawnEffect(7, x, y, direction, kLayerFront);
    // Weather 1, while the weather is not switched off for her, makes it harder.
    const bool strong = f.weather == 1 && f.weatherSuppress == 0;
    f.DamageOpponent(strong ? 1875 : 1500, 900, 1, true);
    if (Character* opponent = f.Opponent()) {
        opponent->hitStop = 60;
        opponent->knockbackX = 0.0f;
        opponent->knockbackY = 0.0f;
        opponent->SetAction(72);
    }
    const int8_t facing = f.direction;
    // The three values are P(0), P(1) and the sequence. P(1) is the growth per frame that
    // UpdateBlade reads in sequences 6 and 7.
    const float flash[] = {P(0), 0.5f, 6.0f};
    CreateObject(858, x, y + 50.0f, facing, layer, flash, 3);
    const float ring[] = {P(0), 0.75f, 7.0f};
    CreateObject(858, x, y + 50.0f, facing, layer, ring, 3);
    for (int i = 0; i < 6; ++i) {
        const float angle = -DiceF(120) - 30.0f;
        Create(858, x, y + 50.0f, layer, angle, DiceF(17) + 3.0f, 5.0f);
    }
}

void HestraObject::UpdateBlade() {
    const int16_t s = sequenceIndex;
    // The blades, and the flash until it is let go, read fighter below and end as soon as she
    // leaves 608. The shards, rings and sparks do not read it and may outlive the card.
    const bool bound = s <= 3 || (s == 6 && objectCounters[0] == 0);
    if (bound && (fighter == nullptr || fighter->action != 608)) {
        End();
        return;
    }
    switch (s) {
        case 0:
            if (fighter->actionCounters[1] == 1) {
                NextSequence();
                return;
            }
            if (RandomInt(6) == 0) {
                const float angle = DiceF(360);
                const float speed = DiceF(30) * 0.1f;
                const float dy = 50.0f + DiceF(100);
                const float dx = 75.0f - DiceF(150);
                Create(858, x + dx, y + dy, layer, angle, speed, 10.0f);
            }
            // The order matters: the angle is advanced, then the blade is placed and its side
            // chosen from that same angle. The radius is opened last, for the next frame.
            P(0) += objectValues[1];
            Orbit(*this);
            BladeSide(*this);
            OpenRadius(*this);
            break;
        case 1:
        case 2:
            if (fighter->actionCounters[1] == 2) {
                // Turns the blade towards her: with a positive cosine it stands ahead of her and
                // so faces against her direction. BladeSide is not called in sequence 3, so this
                // facing holds while the blade closes in.
                direction = static_cast<int8_t>(CosDeg(-P(0)) > 0.0f ? -fighter->direction : fighter->direction);
                // The return below skips the Entered(3) test at the end, which would otherwise be
                // asked on the frame of this change.
                SetSequence(3);
                return;
            }
            P(0) += objectValues[1];
            // The spin dies away: 15, 12, 9.6 and so on, so the blade turns less than 75 degrees
            // more from a full 15.
            objectValues[1] *= 0.8f;
            Orbit(*this);
            BladeSide(*this);
            OpenRadius(*this);
            break;
        case 3: {
            // The radius runs through zero into negative values, which carries the blade straight
            // across her to the other side. From 300 at 45 a frame it reads 30 after six frames
            // and -15 on the seventh, when it strikes. Past the centre it slows by a tenth a
            // frame.
            P(1) -= objectValues[2];
            if (P(1) < 0.0f) {
                objectValues[2] *= 0.9f;
                if (objectCounters[2] == 0) {
                    // This flip serves the effects made in BladeStrikes, which take over layer;
                    // the blade's own layer is set anew below on the same frame.
                    layer = static_cast<uint8_t>(-static_cast<int8_t>(layer));
                    objectCounters[2] = 1;
                    BladeStrikes();
                }
            }
            Orbit(*this);
            const bool near = SinDeg(-P(0)) > 0.0f;
            // A negative radius swaps the halves, so the layer depends on both the angle and the
            // sign of P(1).
            layer = (near && P(1) > 0.0f) || (!near && P(1) <= 0.0f) ? kLayerBehind : kLayerFront;
            break;
        }
        case 5:
            rotationZ += objectValues[0];
            rotationX += objectValues[1];
            rotationY += objectValues[2];
            for (int i = 0; i < 3; ++i)
                objectValues[i] *= 0.95f;
            if (!AlphaFade(5))
                return;
            P(1) *= 0.97f;
            Drift(*this);
            break;
        case 6:
            // Let go as her card reaches its sequence 4, the flash opens and fades from that very
            // frame.
            if (objectCounters[0] == 0) {
                SetScale(*this, scaleX + P(1));
                // The flash opens by 0.5, 0.45 and so on down to nothing, at most 2.75 in all,
                // then holds its size until it is let go.
                P(1) = std::max(P(1) - 0.05f, 0.0f);
                if (fighter->sequenceIndex == 4)
                    objectCounters[0] = 1;
            }
            if (objectCounters[0] == 1) {
                scaleX += 0.1f;
                scaleY += 0.1f;
                if (!AlphaFade(10))
                    return;
            }
            break;
        case 7:
            SetScale(*this, scaleX + P(1));
            P(1) = std::max(P(1) - 0.025f, 0.0f);
            if (!AlphaFade(10))
                return;
            break;
        case 8:
            scaleY *= 0.97f;
            scaleX += P(1);
            P(1) *= 0.95f;
            if (!AlphaFade(8))
                return;
            break;
        case 9:
            SetScale(*this, scaleX + P(1));
            // The floor of 0.02 keeps the ring growing slowly until it has faded out.
            P(1) = std::max(P(1) * 0.95f, 0.02f);
            if (!AlphaFade(5))
                return;
            break;
        case 10:
            shared_objects::MultiplyScale(*this, 0.995f);
            if (!AlphaFade(5))
                return;
            P(1) *= 0.97f;
            Drift(*this);
            break;
        default:
            break;
    }
    if (Step() && Entered(3))
        End();
}

void HestraObject::StartChargeSpark() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 2) {
        objectValues[0] = DiceF(9) - 4.0f;
        rotationZ = DiceF(360);
        SetScale(*this, DiceF(50) * 0.01f + 0.75f);
    }
}

void HestraObject::UpdateChargeSpark() {
    skillIndex = 1;
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    // The loop effect ends with her action 612, while sparks already thrown drift on and fade by
    // themselves.
    if (sequenceIndex == 1 && !OwnerRuns(*this, 612)) {
        End();
        return;
    }
    if (sequenceIndex == 2) {
        Grow(0.02f);
        objectValues[0] *= 0.99f;
        rotationZ += objectValues[0];
        P(1) *= 0.98f;
        // The rise is gathered here because the velocity is rebuilt each frame; after 20 frames it
        // adds 1 to vy. The thrown vy is cut to 15 percent, so sparks spread mostly sideways
        // before they climb.
        objectValues[1] += 0.05f;
        SetVelocityByAngle(P(0), P(1));
        vy = vy * 0.15f + objectValues[1];
        if (!AlphaFade(5))
            return;
        Move();
    }
    if (Step() && (Entered(1) || Entered(2)))
        End();
}
