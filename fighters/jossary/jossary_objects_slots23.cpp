// The objects of Jossary's skills of her third and fourth move slots:
//   820  the expanding shapes of 540 and 541 (0..5; 4 and 5 throw a ring of seven pieces, 6);
//   821  the floor-running shape of 545 and 546 (0, 2, 3), its dust (1, rising behind a floor mask);
//   822  the particle source (0) and colour-cycling glow (1) held on her during the rush;
//   825  the shape of 560 and 561 held at her hand (0..2);
//   826  the barrage: pieces homing on her hand and her second point (0, 1), their trails (2, 5),
//        the homing shot whose hits grow with its power P3 (3) and its ring (4), the piece held in
//        front (6) counting its hits into her actionCounters[0], and its rings (7);
//   827  the falling shots of the spray (0..6), their particles (7..13) and a piece riding on her
//        (14).
// Work fields: objectValues[0] growth step or particle sequence counter, objectValues[1] a second
// spin; objectCounters[0] fading flag or hue, objectCounters[1] the hue of the shot's trail.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/jossary/jossary_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kMaskAction = 995;

}  // namespace

// ---- 820 ----

void JossaryObject::StartWaveShape() {
    EnterChosenSequence();
    skillIndex = 2;
    const int16_t s = sequenceIndex;
    // The ring is thrown once, at creation. Its pieces are of sequence 6, so they neither throw
    // rings of their own nor get the hit count and growth step set below.
    if (s == 4 || s == 5)
        ThrowWavePieces(s == 4 ? 15.0f : 22.5f);
    if (s <= 5) {
        objectValues[0] = 0.3f;
        hitCounter = 1;
    }
}

void JossaryObject::UpdateWaveShape() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    if (!RunWaveShape(sequenceIndex == 6))
        return;
    // Running on into another sequence ends the object, so a shape whose animation is over does
    // not turn into the next shape or a thrown piece.
    for (int16_t entered = 1; entered <= 6; ++entered)
        if (Begun(entered))
            shared_objects::End(*this);
}

bool JossaryObject::RunWaveShape(bool thrown) {
    if (!thrown) {
        const int16_t s = sequenceIndex;
        shared_objects::AddScale(*this, objectValues[0]);
        // The growth slows quickly, 0.3, 0.24, 0.192, but never stops, because the step is held at
        // 0.01 or more.
        objectValues[0] = std::max(0.01f, objectValues[0] * 0.8f);
        // The two smaller sequence numbers fade from frame 10 by 20, the others from frame 19 by
        // 10, so those stay visible longer.
        const bool fades = s <= 1 ? frameIndex > 9 : frameIndex > 18;
        if (fades && !shared_objects::FadeOut(*this, s <= 1 ? 20 : 10))
            return false;
    } else {
        // The thrown piece's own move (x by its speed, y by a tenth of it) stands in for the
        // common move: it takes the step alone after it.
        scaleX *= 0.95f;
        scaleY *= 0.9f;
        if (!shared_objects::FadeOut(*this, 20))
            return false;
        SetVelocityByAngle(P(0), P(1));
        // The speed never falls below 1, so a piece keeps drifting outwards until it has faded.
        // The new value counts from the next frame, since the velocity is already set.
        P(1) = std::max(1.0f, P(1) * 0.95f);
        x += static_cast<float>(direction) * vx;
        y += vy * 0.1f;
    }
    return Step();
}

// The ring of seven pieces (820 in its sequence 6) thrown out at that speed.
void JossaryObject::ThrowWavePieces(float speed) {
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 360.0f / 7.0f;
        // Chooses the layer by where the piece sits on the ring, as the test holds while the sine
        // of its angle is at least -0.5. With steps of about 51.4 degrees the first five pieces
        // get layer 1 (the fifth, at 205.7, just passes), and those at 257.1 and 308.6 get layer
        // 0.
        const uint8_t layer = 1.0f - 2.0f * SinDeg(-a) >= 0.0f ? 1 : 0;
        shared_objects::Spawn(*this, 820, x, y, direction, layer, a, speed, 6.0f);
    }
}

// ---- 821 ----

void JossaryObject::StartFloorWave() {
    EnterChosenSequence();
    skillIndex = 6;
    if (sequenceIndex != 1) {
        hitCounter = 1;
        shared_objects::SetScale(*this, 0.25f);
        return;
    }
    y -= 20.0f;
    rotationZ = -45.0f;
    scaleX = 0.5f + DiceF(7) * 0.1f;
    scaleY = 0.5f + DiceF(7) * 0.1f;
    // The rising dust is not drawn below the floor.
    CreateMaskSprite(kMaskAction);
    // The mask may not have been made, in which case the dust goes without it. It is set at the
    // floor's height, not at the dust's own y, which was lowered by 20 above. UpdateFloorWave
    // moves neither the dust nor the mask, so placing it once is enough.
    if (maskSprite) {
        maskSprite->scaleX = 10.0f;
        maskSprite->scaleY = 10.0f;
        maskSprite->x = x;
        maskSprite->y = GetFloorHeight();
        maskSprite->direction = direction;
    }
}

void JossaryObject::UpdateFloorWave() {
    if (sequenceIndex == 1) {
        rotationZ -= 1.0f;
        scaleY *= 0.98f;
        scaleX *= 0.95f;
        if (!shared_objects::FadeOut(*this, 10))
            return;
    } else {
        // While the counter is 0 the wave runs: it grows from 0.25 to 1.25 in four updates, can be
        // shattered along with her and leaves dust. Once the counter is 1 none of this happens
        // again.
        if (objectCounters[0] == 0) {
            if (ShatterIfOwnerHurt(0, 4, 5)) {
                shared_objects::End(*this);
                return;
            }
            shared_objects::SetScale(*this, std::min(1.25f, scaleX + 0.25f));
            CheckGuardedCount(0);
            // Any difference from the floor's height counts, since the comparison is exact. Having
            // no hits left has the same effect, which is why CheckGuardedCount runs first.
            if (y != GetFloorHeight() || hitCounter <= 0)
                objectCounters[0] = 1;
            if (sequenceElapsed % 3 == 0)
                shared_objects::Spawn(*this, 821, x + DiceF(50) - 25.0f, y, direction, 1, 0.0f, 0.0f, 1.0f);
        }
        // Off the floor or spent, it slows, flattens and fades from that very frame.
        if (objectCounters[0] != 0) {
            P(1) *= 0.9f;
            hitCounter = 0;
            scaleY *= 0.9f;
            if (!shared_objects::FadeOut(*this, 30))
                return;
        }
        // The velocity is worked out after the slowing above, so the loss of speed shows in the
        // same frame. Only x is mirrored by the facing.
        SetVelocityByAngle(P(0), P(1));
        x += static_cast<float>(direction) * vx;
        y += vy;
    }
    if (!WithinArea(-200.0f, 1480.0f, -100.0f, 1000.0f))
        return;
    Step();
}

// ---- 822 ----

void JossaryObject::StartRushPiece() {
    EnterChosenSequence();
    skillIndex = 10;
}

void JossaryObject::UpdateRushPiece() {
    // fighter is read here only after OwnerRuns has passed, and RunRushPiece relies on that, as it
    // uses fighter without a test of its own.
    if (hitResult == 5 || !OwnerRuns(550, 551) || fighter->sequenceIndex != 2) {
        shared_objects::End(*this);
        return;
    }
    RunRushPiece(sequenceIndex == 0);
    Step();
}

// The particle source (`emits`) or colour-cycling glow held on the owner.
void JossaryObject::RunRushPiece(bool emits) {
    x = fighter->x;
    y = fighter->y;
    if (emits) {
        const float angle = DiceF(360);
        const float speed = 10.0f + DiceF(4);
        // The y scatter is rolled before the x scatter, and each roll is stored first, so the
        // order of the random numbers does not hang on how the call's arguments are evaluated.
        const float d2 = DiceF(40) - 20.0f;
        const float d1 = DiceF(40) - 20.0f;
        shared_objects::Spawn(*this, 801, x + static_cast<float>(direction) * (120.0f + d1), y + 130.0f + d2, direction,
                              1, angle, speed, objectValues[0] + 7.0f);
        // The counter goes 0 to 6 and starts over, so the particles take sequences 7 to 13 in
        // turn: at 6 it spawns 13, becomes 7 and drops to 0.
        objectValues[0] += 1.0f;
        if (objectValues[0] > 6.0f)
            objectValues[0] -= 7.0f;
    } else {
        // At 20 a frame the hue comes round after 18 frames. The counter is not wrapped at 360, so
        // SetHueColor is given the running total.
        objectCounters[0] = static_cast<int16_t>(objectCounters[0] + 20);
        SetHueColor(objectCounters[0]);
    }
}

// ---- 825 ----

void JossaryObject::StartPulseShape() {
    EnterChosenSequence();
    skillIndex = 3;
    if (sequenceIndex <= 2)
        hitCounter = 1;
}

void JossaryObject::UpdatePulseShape() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    if (sequenceIndex <= 2) {
        CheckGuardedCount(0);
        CheckClashCount(1);
        // Her being hurt can shatter the shape only before its frame 7; from then on it plays to
        // its end.
        if (frameIndex < 7 && ShatterIfOwnerHurt(0, 2, 2)) {
            shared_objects::End(*this);
            return;
        }
        // When she leaves the move the shape is not ended: it stops following her for good and
        // plays on from its last position.
        if (objectCounters[0] == 0) {
            if (OwnerRuns(560, 561)) {
                x = OwnerEffectX(false);
                y = OwnerEffectY();
            } else {
                objectCounters[0] = 1;
            }
        }
    }
    if (!MoveAndStep())
        return;
    if (Begun(1) || Begun(2))
        shared_objects::End(*this);
}

// ---- 826 ----

void JossaryObject::StartBarragePiece() {
    EnterChosenSequence();
    skillIndex = 7;
    switch (sequenceIndex) {
        case 0:
        case 1:
            shared_objects::SetScale(*this, 0.0f);
            break;
        case 2:
            // The trails read P0 as a hue and P1 as a scale, not as angle and speed, so they must
            // not be sent through SetVelocityByAngle.
            SetHueColor(TruncToInt(P(0)));
            shared_objects::SetScale(*this, P(1));
            break;
        case 3: {
            const float power = P(3);
            // The hit count rises with the power in steps: 3 below a power of 2, 4 from 2, 5 from
            // 5 and 6 from 10.
            hitCounter =
                static_cast<int8_t>(3 + (power >= 2.0f ? 1 : 0) + (power >= 5.0f ? 1 : 0) + (power >= 10.0f ? 1 : 0));
            const float ring[] = {0.0f, 0.0f, 4.0f};
            // The ring is made as a child because it takes its position and hue from parentObject
            // on every update.
            CreateChildObject(826, x, y, direction, 1, ring, 3);
            break;
        }
        case 5:
            SetHueColor(TruncToInt(P(0)));
            break;
        case 6:
            hitCounter = 1;
            break;
        case 7:
            // These rings start invisible; their update first fades them in and then out.
            shared_objects::SetAlpha(*this, 0);
            shared_objects::SetScale(*this, 0.75f + DiceF(6) * 0.1f);
            objectValues[0] = DiceF(29) * 0.1f - 1.4f;
            objectValues[1] = DiceF(29) * 0.1f - 1.4f;
            rotationZ = DiceF(360);
            rotationY = 55.0f - DiceF(30);
            rotationX = 15.0f - DiceF(30) - 25.0f * static_cast<float>(direction);
            break;
        default:
            break;
    }
}

// The barrage's pieces at her stay while she holds it, until her strike (sequence 2, frame 2).
bool JossaryObject::BarrageHeld() const {
    // Only this one frame breaks the hold, but that suffices, because the pieces end at the first
    // false they get. A true result also means fighter can be used, and the callers rely on it.
    return OwnerRuns(565, 566) && !(fighter->sequenceIndex == 2 && fighter->frameIndex == 2);
}

// A case that breaks goes on to the shared MoveAndStep at the end; one that returns has ended its
// piece or leaves out the step for this frame.
void JossaryObject::UpdateBarragePiece() {
    switch (sequenceIndex) {
        case 0:
        case 1: {
            if (!BarrageHeld()) {
                shared_objects::End(*this);
                return;
            }
            const auto ownerDir = static_cast<float>(fighter->direction);
            const FramePointIndex point = sequenceIndex == 0 ? kFrameSpawnPoint : kFrameSecondPoint;
            const float targetX = fighter->x + ownerDir * static_cast<float>(fighter->FramePointX(point));
            const float targetY = fighter->y - static_cast<float>(fighter->FramePointY(point));
            objectCounters[0] = static_cast<int16_t>(objectCounters[0] + 6);
            SetHueColor(objectCounters[0]);
            shared_objects::SetScale(*this, std::min(1.0f, scaleX + 0.06f));
            // The hue and current scale are handed on as the trail's P0 and P1, so each trail
            // starts as a copy of the piece's look at that moment.
            shared_objects::Spawn(*this, 826, x, y, direction, 1, static_cast<float>(objectCounters[0]), scaleX, 2.0f);
            // A quarter of the remaining distance is covered each frame, so from 100 away it moves
            // 25, then 18.75. The x part is multiplied by the direction because vx counts along
            // the facing, and the move's mirroring then cancels out.
            vx = static_cast<float>(direction) * (targetX - x) * 0.25f;
            vy = (targetY - y) * 0.25f;
            break;
        }
        case 2:
        case 5:
            shared_objects::MultiplyScale(*this, sequenceIndex == 2 ? 0.98f : 0.96f);
            if (!shared_objects::FadeOut(*this, 15))
                return;
            break;
        case 3: {
            if (ShatterIfOwnerHurt(0, 2, 2)) {
                shared_objects::End(*this);
                return;
            }
            CheckGuardedCount(0);
            if (hitResult != 0) {
                // A result of 4 uses up all hits, so the shot ends further down in this same
                // update.
                if (hitResult == 4)
                    hitCounter = 0;
                // The first result is kept for one more update and then cleared. The counter is
                // not reset, so later results are cleared by the update that finds them.
                if (++objectCounters[0] > 1)
                    hitResult = 0;
            }
            objectCounters[1] = static_cast<int16_t>(objectCounters[1] + 6);
            if (sequenceElapsed % 2 == 0)
                shared_objects::Spawn(*this, 826, x, y, direction, 1, static_cast<float>(objectCounters[1]), 0.0f,
                                      5.0f);
            if (hitCounter <= 0) {
                shared_objects::End(*this);
                return;
            }
            // Steering comes before the velocity is set, so that a new angle counts in this frame.
            SteerTowardOpponent(0.0f, P(3) + 1.0f, 100.0f);
            SetVelocityByAngle(P(0), P(1));
            if (!WithinArea(-200.0f, 1480.0f, -1.0e9f, 1.0e9f))
                return;
            const float level = fighter != nullptr ? static_cast<float>(fighter->SkillLevel(7)) : 0.0f;
            // The lifetime grows with both power and skill level: a power of 2 at level 3 gives 15
            // + 6 * 2 * 3 = 51 frames. Without a fighter the level is 0 and 15 frames remain.
            if (static_cast<float>(sequenceElapsed) > 15.0f + 6.0f * P(3) * level) {
                shared_objects::End(*this);
                return;
            }
            break;
        }
        case 4:
            if (parentObject == nullptr) {
                shared_objects::End(*this);
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            SetHueColor(parentObject->objectCounters[1]);
            break;
        case 6:
            if (!BarrageHeld()) {
                shared_objects::End(*this);
                return;
            }
            x = fighter->x + 110.0f * static_cast<float>(fighter->direction);
            y = fighter->y + 100.0f;
            // A counted hit is cleared and the piece armed again at once, so it can hit on for as
            // long as she holds it. Her counter stops at 8, and a result of 5 is not counted.
            if (hitResult != 0 && hitResult != 5) {
                hitResult = 0;
                hitCounter = 1;
                fighter->actionCounters[0] = std::min<int16_t>(8, static_cast<int16_t>(fighter->actionCounters[0] + 1));
            }
            if (sequenceElapsed % 5 == 0) {
                const float ring[] = {0.0f, 0.0f, 7.0f};
                CreateChildObject(826, x, y, direction, 1, ring, 3);
            }
            break;
        case 7:
            // Unlike the shot's ring (4), this one does not end when it has no parent; it finishes
            // its fade where it is.
            if (parentObject != nullptr) {
                x = parentObject->x;
                y = parentObject->y;
            }
            rotationZ -= 4.0f;
            shared_objects::MultiplyScale(*this, 0.98f);
            if (objectCounters[0] == 0) {
                // From 0 the alpha climbs by 10 to 250 in 25 updates; the next one sets it to 255,
                // switches to fading out and skips that frame's move and step.
                if (shared_objects::Alpha(*this) > 245) {
                    shared_objects::SetAlpha(*this, 255);
                    objectCounters[0] = 1;
                    return;
                }
                shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) + 10);
            } else if (!shared_objects::FadeOut(*this, 15)) {
                return;
            }
            break;
        default:
            break;
    }
    MoveAndStep();
}

// ---- 827 ----

void JossaryObject::StartSprayShot() {
    StartFallingShot();
    skillIndex = 11;
}

// The falling shots (0..6) turned and launched at P0 and P1, and their particles (7..13).
void JossaryObject::StartFallingShot() {
    EnterChosenSequence();
    if (sequenceIndex < 7) {
        hitCounter = 1;
        rotationZ = P(0);
        // The velocity is set once, at launch. FlyFallingShot changes vx and vy from frame to
        // frame, and setting them from the angle again would wipe out the fall.
        SetVelocityByAngle(P(0), P(1));
        shared_objects::SetScale(*this, 0.8f + DiceF(40) * 0.01f);
    } else if (sequenceIndex < 14) {
        StartParticle();
    }
}

void JossaryObject::UpdateSprayShot() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s < 7) {
        if (ShatterIfOwnerHurt(0, 0, 2)) {
            shared_objects::End(*this);
            return;
        }
        // The values are the slowing, the fall and the last frame of flight; burstsWithOwner is
        // left at its default.
        FlyFallingShot(827, {0.98f, 0.25f, 89});
        return;
    }
    if (s < 14) {
        UpdateParticle();
        return;
    }
    if (objectCounters[0] == 0) {
        // Not on her move's very first game frame: the move started again under the piece.
        const bool rides = OwnerRuns(570, 573) && fighter->sequenceIndex <= 1 &&
                           !(fighter->sequenceIndex == 0 && fighter->sequenceElapsed == 0);
        if (rides) {
            x = fighter->x;
            y = fighter->y;
        } else {
            objectCounters[0] = 1;
        }
    }
    // Not an else, so the fade begins in the same frame in which the piece lets go of her.
    if (objectCounters[0] == 1 && !shared_objects::FadeOut(*this, 12))
        return;
    Step();
}

void JossaryObject::FlyFallingShot(int16_t particles, const FallingShotFlight& flight) {
    vx *= flight.slowing;
    vy -= flight.fall;
    // The shot is turned along its path each frame. The sign is flipped because y grows upwards:
    // with vx 3 and vy -3 the angle is -45 and the rotation 45.
    rotationZ = -Atan2Deg(vy, vx);
    if (Dice(100) < 8)
        ShedParticle(particles);
    // Tested before the burst, so a shot that leaves the area goes without throwing particles.
    if (!WithinArea(-100.0f, 1380.0f, -200.0f, 1000.0f))
        return;
    // Frame 89 is still flown and frame 90 bursts, as the test is for being past the last frame.
    // fighter is read only when burstsWithOwner is set, so a flight that sets it needs an owner.
    if (hitResult != 0 || sequenceElapsed > flight.lastFrame || (flight.burstsWithOwner && fighter->IsInHurtAction())) {
        Burst(particles);
        return;
    }
    MoveAndStep();
}
