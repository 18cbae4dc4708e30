// The objects of Jossary's spell cards:
//   850, 851  a glow riding on her (0) and the drifting pieces it sheds (1); 851's particles (2..8);
//   852, 853  the charged shots of 602 and 603: charging at her hand (0), the shot (1), its two
//             flashes (2, 3), trail flashes (4) and, for 853, the rings it sheds while charging (5);
//   854, 855  growing and fading shapes (0..2) and a colour piece on an elliptical course (4);
//   856       the streaks of 606 (14), a fast shot (0..6) and its particles (7..13);
//   857       the rush's particle source (0) and glow (1) on her, its shapes (2..4) and colour piece (5);
//   858       the ring strike's pieces orbiting where they were made (0), hitting only at the sides of
//             their orbit, a burst (2) and particles (3..9);
//   859       the holding card's shapes over the held opponent (0, 1, 6), their ends (2, 3) and the
//             pieces of the blow (4, 5, 7);
//   861       the power-up card's columns (0..2).
// Work fields: objectValues[0], [1] growth steps, spins or the orbit's centre; objectCounters[0]
// the fade state (0 building up, 1 fading) or a running hue, objectCounters[1] a re-arm count.
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/jossary/jossary_object.h"

namespace {

using shared_objects::DiceF;

// Alpha and the chosen colour bytes raised by k, capped at 255.
void Brighten(JossaryObject& o, int32_t k, bool redAndGreen) {
    // The cap lets a k of 255 force full alpha from whatever value is there, which is how
    // BuildThenFade snaps to full.
    const int32_t alpha = std::min(255, shared_objects::Alpha(o) + k);
    uint32_t colour = (o.colour & 0x00FFFFFFu) | static_cast<uint32_t>(alpha) << 24;
    if (redAndGreen) {
        const uint32_t red = std::min<uint32_t>(255u, ((colour >> 16) & 0xFFu) + static_cast<uint32_t>(k));
        const uint32_t green = std::min<uint32_t>(255u, ((colour >> 8) & 0xFFu) + static_cast<uint32_t>(k));
        // The mask keeps the alpha just computed and the blue byte, so blue never changes here;
        // only red and green climb along with the alpha.
        colour = (colour & 0xFF0000FFu) | red << 16 | green << 8;
    }
    o.colour = colour;
}

// The flashes build up to full and then fade: k up while building, `fade` down after.
bool BuildThenFade(JossaryObject& o, int32_t up, int32_t fade, bool redAndGreen, int32_t full) {
    // State 0 climbs until the alpha has passed `full`, then one more call snaps it to 255 and
    // switches to state 1. With up 20 and full 235, an alpha of 0 reaches 240 after 12 calls and
    // the 13th snaps it. That call returns false although the object lives on, so false tells the
    // caller to skip the rest of the frame, not that the object is gone.
    if (o.objectCounters[0] == 0) {
        if (shared_objects::Alpha(o) > full) {
            Brighten(o, 255, redAndGreen);
            o.objectCounters[0] = 1;
            return false;  // the frame ends here
        }
        Brighten(o, up, redAndGreen);
        return true;
    }
    return redAndGreen ? o.FadeAndDarken(fade, fade, fade, 0) : shared_objects::FadeOut(o, fade);
}

}  // namespace

// ---- 850, 851 ----

void JossaryObject::StartCardGlow() {
    // The sequence has to be entered first, because sequenceIndex is read right after it to pick
    // the setup.
    EnterChosenSequence();
    const int16_t s = sequenceIndex;
    const bool wide = action == 851;
    if (s == 1) {
        rotationZ = DiceF(360);
        objectValues[1] = wide ? DiceF(11) - 5.0f : DiceF(9) - 4.0f;
        shared_objects::SetScale(*this, (wide ? 1.0f : 0.8f) + DiceF(5) * 0.1f);
    } else if (wide && s >= 2 && s <= 8) {
        // A particle's velocity is set only at its start. UpdateCardGlow then just lowers vy by
        // 0.15 a frame, which bends the path, whereas the pieces of sequence 1 have theirs
        // recomputed from P0 and P1 each frame.
        SetVelocityByAngle(P(0), P(1));
        rotationZ = DiceF(360);
        SetVelocityByAngle(P(0), P(1));
        shared_objects::SetScale(*this, 1.0f + DiceF(20) * 0.1f);
        objectValues[0] = 10.0f - DiceF(20);
    }
}

// Each branch changes the look first and moves last, and a false from FadeOut leaves before both
// the movement and the animation step. The glow of sequence 0 is the only one tied to her
// position; the others drift freely from where they were made.
void JossaryObject::UpdateCardGlow() {
    const int16_t s = sequenceIndex;
    const float dir = static_cast<float>(direction);
    if (s == 0) {
        if (fighter != nullptr) {
            x = fighter->x;
            y = fighter->y;
        }
        shared_objects::AddScale(*this, 0.035f);
    } else if (s == 1) {
        SetVelocityByAngle(P(0), P(1));
        // The speed drops after it has been used, so the first frame moves at the full P1. The
        // floor of 0.5 keeps the piece drifting until it has faded.
        P(1) = std::max(0.5f, P(1) - 0.5f);
        rotationZ += objectValues[1];
        objectValues[1] *= 0.99f;
        shared_objects::AddScale(*this, 0.02f);
        if (!shared_objects::FadeOut(*this, 5))
            return;
        x += dir * vx;
        // Only a quarter of the vertical speed is applied, so pieces thrown in all directions
        // spread wider than they are high.
        y += vy * 0.25f;
    } else if (action == 851 && s <= 8) {
        rotationZ += objectValues[0];
        vy -= 0.15f;
        shared_objects::MultiplyScale(*this, 0.99f);
        // From here both factors apply, so the particle shrinks to 0.99 * 0.95, about 0.94 of its
        // size, each frame while it fades.
        if (sequenceElapsed >= 15) {
            shared_objects::MultiplyScale(*this, 0.95f);
            if (!shared_objects::FadeOut(*this, 10))
                return;
        }
        x += dir * vx;
        y += vy;
    }
    if (!Step())
        return;
    // Sequence 1 belongs to the shed pieces, so a glow whose animation runs on into it ends
    // instead of turning into one.
    if (Begun(1))
        shared_objects::End(*this);
}

// ---- 852, 853 ----

void JossaryObject::StartChargedShot() {
    EnterChosenSequence();
    const bool second = action == 853;
    switch (sequenceIndex) {
        case 0:
            shared_objects::SetScale(*this, 0.05f);
            // 852 gets its 5 here, and the count stays with the object when NextSequence turns the
            // charge into the shot. 853 sets its own 10 in ChargeShot.
            if (!second)
                hitCounter = 5;
            // The exemption holds only while she is in sequence 1 of the card; ChargeShot clears
            // it as soon as she is in another.
            freezeExempt = 1;
            shared_objects::Spawn(*this, action, x, y, direction, 1, 0.0f, 0.0f, 2.0f);
            shared_objects::Spawn(*this, action, x, y, direction, 1, 0.0f, 0.0f, 3.0f);
            break;
        case 2:
        case 3:
            // Both masks clear the alpha, so BuildThenFade starts from 0. For 852 red and green go
            // too and only blue is left, so the flash brightens from blue as Brighten raises the
            // other two.
            colour &= second ? 0x00FFFFFFu : 0x000000FFu;
            shared_objects::SetScale(*this, sequenceIndex == 2 ? 4.0f : 3.0f);
            freezeExempt = 1;
            break;
        case 4:
            rotationZ = DiceF(360);
            rotationY = 75.0f - DiceF(150);
            rotationX = 75.0f - DiceF(150);
            break;
        case 5:
            if (second) {
                shared_objects::SetScale(*this, 1.75f);
                // It starts invisible because UpdateChargedShot builds the alpha up by 10 a frame
                // before fading it.
                shared_objects::SetAlpha(*this, 0);
                objectValues[0] = DiceF(5) - 2.0f;
                objectValues[1] = DiceF(5) - 2.0f;
                rotationZ = DiceF(360);
                rotationY = 20.0f - DiceF(40);
                rotationX = 20.0f - DiceF(40);
            }
            break;
        default:
            break;
    }
}

// 0: charging at her hand until her card fires it.
void JossaryObject::ChargeShot() {
    // The object that charges is the one that later flies: NextSequence turns it into sequence 1.
    // If her action changes before that, it ends without firing. 853 can also hit while it is
    // still charging.
    const bool second = action == 853;
    rotationZ = DiceF(360);
    // 853 stops growing at 1.0, which it reaches from 0.05 after 48 frames. 852 has no cap here,
    // but its scale is set to 1.0 when it fires.
    if (second)
        shared_objects::SetScale(*this, std::min(1.0f, scaleX + 0.02f));
    else
        shared_objects::AddScale(*this, 0.01f);
    x = OwnerEffectX(false);
    y = OwnerEffectY();
    if (OwnerAction() != (second ? 603 : 602)) {
        shared_objects::End(*this);
        return;
    }
    const int16_t ownerSequence = fighter->sequenceIndex;
    if (ownerSequence != 1)
        freezeExempt = 0;
    if (!second) {
        if (ownerSequence == 2 && fighter->frameIndex > 0) {
            shared_objects::SetScale(*this, 1.0f);
            NextSequence();
            return;
        }
    } else {
        if (ownerSequence == 2 && fighter->opponentFreeze == 0) {
            // Refilled on every frame of this phase, so hits during the charge cannot use the
            // count up.
            hitCounter = 10;
            CheckGuardedCount(0);
            CheckClashCount(0);
            // A contact leaves hitResult set, and it is cleared on the eighth frame counted from
            // there, so the charge hits again at intervals and not on every frame.
            if (hitResult != 0 && ++objectCounters[1] >= 8) {
                objectCounters[1] = 0;
                hitResult = 0;
            }
            if (sequenceElapsed % 8 == 0) {
                const float ring[] = {0.0f, 0.0f, 5.0f};
                // Made as a child so that the ring has a parentObject to follow in sequence 5; the
                // third cell is the sequence it starts in.
                CreateChildObject(853, x, y, direction, 1, ring, 3);
            }
        }
        if (ownerSequence == 3 && fighter->frameIndex > 1) {
            // The flying shot starts with a full count and at normal size, whatever the charge did
            // before.
            hitCounter = 10;
            shared_objects::SetScale(*this, 1.0f);
            NextSequence();
            return;
        }
    }
    Step();
}

// objectCounters[0] splits the shot's life in two. At 0 it flies, pulses and hits; at 1 it is
// spent, stands still because the movement is inside the first branch, and only shrinks and fades.
// The charge returns early because ChargeShot takes its own animation step.
void JossaryObject::UpdateChargedShot() {
    const bool second = action == 853;
    const float dir = static_cast<float>(direction);
    switch (sequenceIndex) {
        case 0:
            ChargeShot();
            return;
        case 1:
            rotationZ = DiceF(360);
            if (objectCounters[0] == 0) {
                if (sequenceElapsed % 6 == 0)
                    shared_objects::Spawn(*this, action, x, y, direction, 1, 0.0f, 0.2f, 4.0f);
                // The size swings between 0.8 and 1.2, with a full cycle every 120 frames: at 30
                // frames it is 1.2, at 90 it is 0.8.
                shared_objects::SetScale(*this, 1.0f + 0.2f * SinDeg(3.0f * static_cast<float>(sequenceElapsed)));
                x += (second ? 27.5f : 20.0f) * dir;
                CheckGuardedCount(0);
                if (second) {
                    hitResult = 0;  // it may hit again on the next frame
                } else if (hitResult != 0 && ++objectCounters[1] > 2) {
                    // 852 is re-armed on the third frame counted after a contact, so its hits are
                    // spaced out, while 853 clears the result every frame.
                    objectCounters[1] = 0;
                    hitResult = 0;
                }
                if (hitCounter <= 0) {
                    objectCounters[0] = 1;
                    // The jump to 1.5 is cut to 1.35 in the same frame by the shrinking below.
                    shared_objects::SetScale(*this, 1.5f);
                }
            }
            // Spent, it shrinks and fades from that very frame.
            if (objectCounters[0] != 0) {
                shared_objects::MultiplyScale(*this, 0.9f);
                const bool alive = second ? shared_objects::FadeOut(*this, 15) : FadeAndDarken(15, 15, 15, 0);
                if (!alive)
                    return;
            }
            // The vertical limits are so large that only the sides count, and they lie well
            // outside those used for the shots of 856.
            if (!WithinArea(second ? -600.0f : -400.0f, second ? 1880.0f : 1680.0f, -1.0e9f, 1.0e9f))
                return;
            break;
        case 2:
        case 3:
            // The flashes stay at her hand and do not follow the shot once it has left.
            x = OwnerEffectX(false);
            y = OwnerEffectY();
            if (sequenceIndex == 2) {
                rotationZ += 4.0f;
                shared_objects::MultiplyScale(*this, 0.99f);
            } else {
                shared_objects::MultiplyScale(*this, 0.97f);
            }
            if (!BuildThenFade(*this, 20, sequenceIndex == 2 ? 20 : 10, !second, 235) || Ended(*this))
                return;
            break;
        case 4:
            // Growth starts at the 0.2 passed by the shot and loses 4 percent a frame, so the
            // steps add up to less than 5.0 in all.
            shared_objects::AddScale(*this, P(1));
            P(1) *= 0.96f;
            if (!(second ? shared_objects::FadeOut(*this, 10) : FadeAndDarken(10, 10, 10, 0)))
                return;
            break;
        case 5:
            // Without a parent the ring stays at its last place and finishes its fade there.
            if (parentObject != nullptr) {
                x = parentObject->x;
                y = parentObject->y;
            }
            rotationZ += 6.0f;
            rotationY += objectValues[0];
            rotationX += objectValues[1];
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!BuildThenFade(*this, 10, 15, false, 245) || Ended(*this))
                return;
            break;
        default:
            break;
    }
    Step();
}

// Forwards to the shared helper, so that the update methods can call Ended without its namespace.
bool JossaryObject::Ended(const JossaryObject& o) {
    return shared_objects::Ended(o);
}

// ---- 854, 855: shapes and colour pieces ----

void JossaryObject::StartCardShape() {
    EnterChosenSequence();
    // The rotation takes the angle as it was given; for sequence 4 this must come before
    // StartColourPiece, which overwrites P0.
    rotationZ = P(0);
    if (sequenceIndex == 1) {
        objectValues[0] = 0.3f;
    } else if (sequenceIndex == 2) {
        objectValues[0] = 0.45f;
    } else if (sequenceIndex == 4) {
        if (action == 855)
            shared_objects::SetScale(*this, 2.0f);
        StartColourPiece(-45.0f);
    }
}

// Colour from hue 0 and P0, P1 replaced by the point's angle and radius on the flat ellipse.
void JossaryObject::StartColourPiece(float tilt) {
    SetHueColor(0);
    SetEllipsePoint(P(0), P(1), tilt, 1.0f, 0.25f);
    // The radius stored in P1 serves as the speed from now on, since UpdateColourPiece passes it
    // to SetVelocityByAngle. Pieces thrown together at different angles therefore spread out as a
    // tilted ellipse.
    P(0) = orbitAngle;
    P(1) = orbitRadius;
}

// The colour piece: its hue turning, slowing by `slowing`, fading once its speed is `fadeBelow` or
// less.
void JossaryObject::UpdateColourPiece(float fadeBelow, float shrink, float slowing, int32_t fade) {
    SetHueColor(objectCounters[0]);
    // Five degrees a frame take the hue once round in 72 frames.
    objectCounters[0] = static_cast<int16_t>(objectCounters[0] + 5);
    // The test sees the speed before this frame's slowing. A piece starting at 40 with slowing
    // 0.95 is down to about 19.5 after 14 frames, so with a limit of 20 it starts to fade on its
    // 15th.
    if (P(1) <= fadeBelow) {
        shared_objects::MultiplyScale(*this, shrink);
        if (!shared_objects::FadeOut(*this, fade))
            return;
    }
    P(1) *= slowing;
    SetVelocityByAngle(P(0), P(1));
    MoveAndStep();
}

void JossaryObject::UpdateCardShape() {
    switch (sequenceIndex) {
        case 0:
            shared_objects::MultiplyScale(*this, 0.99f);
            if (!shared_objects::FadeOut(*this, 6))
                return;
            break;
        case 1:
        case 2:
            shared_objects::AddScale(*this, objectValues[0]);
            // Growth is strong at first and eases off: 0.3, 0.24, 0.192 and so on, never below
            // 0.01, so the shape keeps widening slightly while it fades.
            objectValues[0] = std::max(0.01f, objectValues[0] * 0.8f);
            if (!shared_objects::FadeOut(*this, sequenceIndex == 1 ? 6 : 10))
                return;
            break;
        case 4:
            if (action == 854)
                UpdateColourPiece(5.0f, 0.98f, 0.92f, 10);
            else
                UpdateColourPiece(20.0f, 0.97f, 0.95f, 10);
            // UpdateColourPiece has already moved the piece and stepped its animation; going on to
            // the Step below would advance it twice in a frame.
            return;
        default:
            break;
    }
    Step();
}

// ---- 856 ----

void JossaryObject::StartStreak() {
    EnterChosenSequence();
    if (sequenceIndex >= 7 && sequenceIndex <= 13) {
        StartParticle();
        return;
    }
    rotationZ = P(0);
    if (sequenceIndex == 14) {
        rotationX = DiceF(90) - 45.0f;
        shared_objects::SetScale(*this, 0.75f + DiceF(50) * 0.01f);
        // P3 picks one of eight hues 45 degrees apart; 3 gives 135.
        SetHueColor(45 * TruncToInt(P(3)));
    }
}

// The particles are handed on first, so the hit test and the slowing below apply only to the shot
// and the streaks. A result of 5 removes the object without a burst, while any other non-zero
// result makes the shot burst.
void JossaryObject::UpdateStreak() {
    const int16_t s = sequenceIndex;
    if (s >= 7 && s <= 13) {
        UpdateParticle();
        return;
    }
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    // The speed is lowered before it is used, so the first frame is already slower than P1 was
    // given: 20 becomes 18.25, and it settles at 3 after 10 frames.
    P(1) = std::max(3.0f, P(1) - 1.75f);
    if (s == 14) {
        scaleX += 0.075f;
        // Height grows at half the rate of the width, so the streak stretches as it goes.
        scaleY += 0.0375f;
        SetVelocityByAngle(P(0), P(1));
        if (sequenceElapsed >= 6 && !shared_objects::FadeOut(*this, 10))
            return;
        MoveAndStep();
        return;
    }
    SetVelocityByAngle(P(0), P(1));
    if (sequenceElapsed % 4 == 0)
        ShedParticle(856);
    // This comes before the burst test, so a shot that leaves the area goes without throwing
    // particles.
    if (!WithinArea(-100.0f, 1380.0f, -100.0f, 1000.0f))
        return;
    if (sequenceElapsed > 7 || hitResult != 0) {
        Burst(856);
        return;
    }
    MoveAndStep();
}

// ---- 857 ----

// 26 particles 858 out of the object.
void JossaryObject::ThrowTwentySixParticles() {
    for (int i = 0; i < 26; ++i) {
        // Each value is drawn in its own statement because C++ leaves the order in which call
        // arguments are evaluated open; this keeps the order of the random draws fixed.
        const float angle = -30.0f - DiceF(120);
        const float speed = 10.0f + DiceF(20);
        // DiceF(7) spans 0 to 6, which gives sequences 3 to 9, the ones StartOrbitPiece sets up as
        // particles.
        const float sequence = 3.0f + DiceF(7);
        shared_objects::Spawn(*this, 858, x, y, direction, 1, angle, speed, sequence);
    }
}

void JossaryObject::StartRushShape() {
    EnterChosenSequence();
    const int16_t s = sequenceIndex;
    if (s == 2 || s == 4) {
        objectValues[0] = 20.0f;
        shared_objects::SetScale(*this, 0.25f);
        // Tilted 84 degrees, close to edge-on, so the shape appears as a flat ring.
        rotationX = 84.0f;
        if (s == 4)
            ThrowTwentySixParticles();
    } else if (s == 5) {
        shared_objects::SetScale(*this, 2.0f);
        StartColourPiece(-25.0f);
    }
}

// Sequences 0 and 1 live only as long as her rush and follow her position every frame. The others
// run on their own: they grow by P1, which eases down to a floor, and fade after a fixed number of
// frames.
void JossaryObject::UpdateRushShape() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 1) {
        // Her sequence is read only once OwnerRuns has confirmed one of the two actions.
        const bool rushing = (OwnerRuns(607, 607) || OwnerRuns(657, 657)) && fighter->sequenceIndex <= 2;
        if (!rushing) {
            shared_objects::End(*this);
            return;
        }
        x = fighter->x;
        y = fighter->y;
        if (s == 0) {
            const float angle = DiceF(360);
            const float speed = 10.0f + DiceF(4);
            const float d2 = DiceF(40) - 20.0f;
            const float d1 = DiceF(40) - 20.0f;
            // The particles appear around a point 120 in front of her and 130 from her y, each
            // offset by up to about 20 either way. The last value walks through sequences 7 to 13
            // in turn: a counter of 6 gives 13, and it then goes back to 0.
            shared_objects::Spawn(*this, 801, x + static_cast<float>(direction) * (120.0f + d1), y + 130.0f + d2,
                                  direction, 1, angle, speed, objectValues[0] + 7.0f);
            objectValues[0] += 1.0f;
            if (objectValues[0] > 6.0f)
                objectValues[0] -= 7.0f;
        } else {
            objectCounters[0] = static_cast<int16_t>(objectCounters[0] + 20);
            SetHueColor(objectCounters[0]);
        }
    } else if (s == 2 || s == 3) {
        shared_objects::AddScale(*this, P(1));
        P(1) = std::max(0.02f, P(1) * 0.95f);
        // The fade is not called at all before frame 25, so the shape keeps its alpha until then.
        if (sequenceElapsed >= 25 && !shared_objects::FadeOut(*this, 15))
            return;
    } else if (s == 4) {
        rotationZ += objectValues[0];
        objectValues[0] *= 0.98f;
        shared_objects::AddScale(*this, P(1));
        P(1) = std::max(0.03f, P(1) * 0.96f);
        if (sequenceElapsed >= 20 && !shared_objects::FadeOut(*this, 5))
            return;
    } else if (s == 5) {
        UpdateColourPiece(20.0f, 0.97f, 0.95f, 10);
        return;
    }
    Step();
}

// ---- 858 ----

void JossaryObject::StartOrbitPiece() {
    EnterChosenSequence();
    const int16_t s = sequenceIndex;
    if (s == 0) {
        // The centre must be saved before PlaceOnOrbit, which overwrites x and y with the place on
        // the orbit.
        objectValues[0] = x;
        objectValues[1] = y;
        shared_objects::SetScale(*this, 0.05f);
        PlaceOnOrbit();
    } else if (s == 2) {
        ThrowTwentySixParticles();
        // The burst has no orbit, so the same two fields hold its spin and its growth step
        // instead.
        objectValues[0] = 20.0f;
        objectValues[1] = 0.5f;
        shared_objects::SetScale(*this, 0.25f);
        rotationX = 84.0f;
    } else if (s >= 3 && s <= 9) {
        StartParticle();
    } else if (s == 14) {
        rotationZ = P(0);
        rotationX = DiceF(90) - 45.0f;
        shared_objects::SetScale(*this, 0.75f + DiceF(50) * 0.01f);
        SetHueColor(45 * TruncToInt(P(3)));
    }
}

// On the flat ellipse around the centre, in front on its near half.
void JossaryObject::PlaceOnOrbit() {
    x = objectValues[0] + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
    // The height is 0.075 of the width, so at radius 200 the piece swings 200 to the sides but
    // only 15 vertically.
    y = objectValues[1] + SinDeg(-P(0)) * P(1) * 0.075f;
    // For angles between 0 and 180 the sine of the negated angle is below zero and the layer is 1;
    // otherwise it is -1, stored as 255 in the unsigned byte.
    layer = SinDeg(-P(0)) < 0.0f ? uint8_t{1} : static_cast<uint8_t>(-1);
}

// Sequence 0 spirals outwards, one degree and 1.5 of radius a frame, and goes on doing so while it
// fades. Its place comes from PlaceOnOrbit, so it needs no velocity, unlike the particles, which
// call Move themselves.
void JossaryObject::UpdateOrbitPiece() {
    const int16_t s = sequenceIndex;
    if (s == 0) {
        P(0) += 1.0f;
        P(1) += 1.5f;
        PlaceOnOrbit();
        SetHueColor(TruncToInt(P(0)) + sequenceElapsed);
        if (objectCounters[0] == 0) {
            shared_objects::SetScale(*this, std::min(1.0f, scaleX + 0.05f));
            const bool gone = (fighter != nullptr && fighter->life <= 0) || (target != nullptr && target->life <= 0);
            // The piece lets go when its radius reaches 600 or when either fighter has no life
            // left; from then on it cannot hit. Starting at a radius of 150 it would take 300
            // frames to get there.
            if (P(1) >= 600.0f || gone) {
                objectCounters[0] = 1;
                hitCounter = 0;
            }
        }
        if (objectCounters[0] == 0) {
            // It hits only at the sides of its orbit.
            if (std::fabs(SinDeg(P(0))) <= 0.05f) {
                hitCounter = 1;
                CheckGuardedCount(0);
            } else {
                // Cleared only away from the sides, so a contact stays recorded for the rest of
                // that pass and the piece is ready again at the next side.
                hitResult = 0;
                hitCounter = 0;
            }
        } else {
            hitCounter = 0;
            scaleX *= 0.96f;
            scaleY *= 0.95f;
            if (!shared_objects::FadeOut(*this, 5))
                return;
        }
    } else if (s == 2) {
        shared_objects::AddScale(*this, objectValues[1]);
        // Growth falls from 0.5 by 0.05 a frame to its floor of 0.01, so nearly all of the
        // widening happens in the first ten frames.
        objectValues[1] = std::max(0.01f, objectValues[1] - 0.05f);
        rotationZ += objectValues[0];
        objectValues[0] *= 0.85f;
        if (!shared_objects::FadeOut(*this, 3))
            return;
    } else if (s >= 3 && s <= 9) {
        rotationZ += objectValues[0];
        shared_objects::MultiplyScale(*this, 0.99f);
        // A positive vy is lost quickly and a negative one builds up slowly: 1.5 goes to 0.75, 0,
        // then -0.05, so the particle stops climbing and then drifts.
        vy -= vy > 0.0f ? 0.75f : 0.05f;
        vx *= 0.98f;
        if (sequenceElapsed >= 6) {
            shared_objects::MultiplyScale(*this, 0.99f);
            if (!shared_objects::FadeOut(*this, 2))
                return;
        }
        shared_objects::Move(*this);
    }
    Step();
}

// ---- 859 ----

void JossaryObject::StartHoldShape() {
    EnterChosenSequence();
    switch (sequenceIndex) {
        case 0:
            // P3 is used twice: as the hue here and as the angle added to her actionValues[1] in
            // UpdateHoldShape, so shapes with different values differ in both colour and rotation.
            SetHueColor(TruncToInt(P(3)));
            shared_objects::SetScale(*this, 1.75f + DiceF(50) * 0.01f);
            break;
        case 4:
            shared_objects::SetScale(*this, 2.0f);
            StartColourPiece(90.0f);
            break;
        case 6:
            shared_objects::SetAlpha(*this, 0);
            shared_objects::SetScale(*this, 0.25f);
            break;
        case 7:
            shared_objects::SetScale(*this, 0.5f + DiceF(30) * 0.1f);
            SetHueColor(0);
            break;
        default:
            break;
    }
}

// Sequences 0 and 1 share one rule: follow the target while action 609 runs, and change to the
// ending shape of sequence 2 once she leaves its sequence 3. If 609 itself stops, they vanish
// without that ending. The other cases run on their own, except 6, which also depends on 609.
void JossaryObject::UpdateHoldShape() {
    switch (sequenceIndex) {
        case 0:
        case 1:
            if (objectCounters[0] == 0) {
                if (target != nullptr) {
                    x = target->x;
                    y = target->y + 100.0f;
                }
                if (!OwnerRuns(609, 609)) {
                    shared_objects::End(*this);
                    return;
                }
                // Adding the same value of hers to every shape turns them together and keeps their
                // spacing.
                rotationZ = P(3) + fighter->actionValues[1];
                if (fighter->sequenceIndex != 3) {
                    SetSequence(2);
                    objectCounters[0] = 1;
                }
            }
            break;
        case 2:
            shared_objects::AddScale(*this, 0.2f);
            break;
        case 3:
            shared_objects::AddScale(*this, P(1));
            P(1) = std::max(0.01f, P(1) * 0.8f);
            if (!shared_objects::FadeOut(*this, 10))
                return;
            break;
        case 4:
            shared_objects::AddScale(*this, 0.01f);
            SetHueColor(objectCounters[0]);
            objectCounters[0] = static_cast<int16_t>(objectCounters[0] + 5);
            // This matches UpdateColourPiece with a slight extra growth, but it uses Move alone
            // because the common Step below advances the animation.
            if (P(1) <= 20.0f) {
                shared_objects::MultiplyScale(*this, 0.97f);
                if (!shared_objects::FadeOut(*this, 10))
                    return;
            }
            P(1) *= 0.95f;
            SetVelocityByAngle(P(0), P(1));
            shared_objects::Move(*this);
            break;
        case 5:
            shared_objects::AddScale(*this, P(1));
            P(1) *= 0.97f;
            if (!shared_objects::FadeOut(*this, 3))
                return;
            break;
        case 6:
            shared_objects::SetAlpha(*this, std::min(255, shared_objects::Alpha(*this) + 5));
            shared_objects::AddScale(*this, 0.0025f);
            // It has no ending shape: it goes at once when the hold is over, however far its alpha
            // has risen.
            if (!OwnerRuns(609, 609) || fighter->sequenceIndex != 3) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 7: {
            shared_objects::MultiplyScale(*this, 0.995f);
            SetHueColor(objectCounters[0]);
            objectCounters[0] = static_cast<int16_t>(objectCounters[0] + 5);
            if (P(1) <= 20.0f) {
                shared_objects::MultiplyScale(*this, 0.97f);
                const int32_t alpha = shared_objects::Alpha(*this);
                if (alpha == 0) {
                    shared_objects::End(*this);
                    return;
                }
                // The alpha falls by just 1 a frame, so a fully opaque piece takes 255 frames to
                // reach 0 and ends on the next one. By then its size has dropped by about 3.5
                // percent a frame.
                shared_objects::SetAlpha(*this, alpha - 1);
            }
            P(1) *= 0.93f;
            SetVelocityByAngle(P(0), P(1));
            shared_objects::Move(*this);
            break;
        }
        default:
            break;
    }
    if (!Step())
        return;
    // The ending shape of sequence 2 is finished when its animation runs on into 3, which is a
    // separate shape of its own.
    if (Begun(3))
        shared_objects::End(*this);
}

// ---- 861 ----

void JossaryObject::StartCardColumn() {
    EnterChosenSequence();
    freezeExempt = 1;
    if (sequenceIndex == 0 || sequenceIndex == 2) {
        // This clears the alpha, so the column starts invisible and builds up in UpdateCardColumn,
        // which also replaces the remaining red with a running hue.
        colour &= 0x00FF0000u;
    } else if (sequenceIndex == 1) {
        // It starts wide and flat; the update then narrows it by 5 percent a frame while the
        // height grows by a shrinking step, drawing it out into a column.
        scaleX = 2.0f;
        scaleY = 0.2f;
        objectValues[0] = 0.25f;
    }
}

void JossaryObject::UpdateCardColumn() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    // Read before the hue is set and written back after it, so the fade continues from last
    // frame's value whatever SetHueColor does to that byte.
    const int32_t alpha = shared_objects::Alpha(*this);
    // Two degrees a frame make a full turn in 180 frames; P1 shifts the hue of sequence 1 so that
    // its columns can differ in colour.
    SetHueColor((s == 1 ? TruncToInt(P(1)) : 0) + 2 * sequenceElapsed);
    shared_objects::SetAlpha(*this, alpha);
    if (s == 0 || s == 2) {
        if (objectCounters[0] == 0) {
            shared_objects::SetAlpha(*this, std::min(255, alpha + (s == 0 ? 20 : 10)));
            FollowPowerUp(611, 611, 4);
        }
        // Let go, it dims and shrinks from that very frame.
        if (objectCounters[0] != 0) {
            // The alpha is read again because the branch above may have raised it in this frame.
            // In sequence 0 an alpha of 100 becomes 120 and then 110 on the frame it lets go.
            const int32_t shown = shared_objects::Alpha(*this);
            // The guard keeps the alpha from going below zero: 255 stops at 5 after 25 frames.
            // Fading does not end the column; that is left to its animation.
            if (shown > 9)
                shared_objects::SetAlpha(*this, shown - 10);
            shared_objects::MultiplyScale(*this, s == 0 ? 0.99f : 0.98f);
        }
    } else if (s == 1) {
        // Unlike the other two, this column dims from its first frame, whether or not it has been
        // let go.
        FollowPowerUp(611, 611, 4);
        if (alpha > 9)
            shared_objects::SetAlpha(*this, alpha - 10);
        scaleX *= 0.95f;
        scaleY += objectValues[0];
        objectValues[0] = std::max(0.01f, objectValues[0] * 0.9f);
    }
    if (!MoveAndStep())
        return;
    if (Begun(2))
        shared_objects::End(*this);
}
