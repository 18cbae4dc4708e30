// The objects of Zaphine's special moves.
// 810, the burst's shots (500, 501, 510, 511): 0 a shot that slows and fades.
// 811, the rush's hit effects (505, 506): 0, 1, 2 one for each stage, riding along it.
// 815, the ring shot (520, 521): 0 a carrier that opens into a homing shot 1 and two flashes 2, 3.
// 817, the lances (530, 531): 0 a lance flying through guards, 2 its trail.
// 820, the rising claw's effect (540 in 0, 541 in 1).
// 821, the pillar (545, 546): 0, 3, 4 projectiles making a flash 1 every 10, 7 or 5 frames, 2 the
// glow at the spawn point.
// 825, the dive's effect (560, 561): 0 riding along the dive.
// 826, the stomp's pieces (565, 566): 0 flash, 1 and 3 debris, 2 a follower of the fall, 4 and 6
// ground waves with their trails 5 and 7.
// 827, the spinning shots (570, 571): 0 and 5 shots that slow in 1 and 6 once their hits are
// spent, 2 sparks, 3 a muzzle flash riding along her, 4 a glow.
// W0, W1 are objectCounters[0], [1]; F0..F4 objectValues[0..4].
#include <algorithm>
#include <cstdint>

#include "fighter/shared_object_conventions.h"
#include "fighters/zaphine/zaphine_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetScale;

namespace {

constexpr float kTopSpeed = 12.0f;

// The forms of one action sit in neighbouring sequences, so an animation that runs out slides into
// the next form. Callers ask this right after Step() and end the object there, before it can act
// as the wrong form.
bool SequenceEntered(const ZaphineObject& o, int16_t sequence) {
    return o.sequenceIndex == sequence && shared_objects::SequenceJustBegun(o);
}

}  // namespace

// ---- 810 ----

void ZaphineObject::UpdateBurstShot() {
    if (hitResult == kHitLost) {
        End();
        return;
    }
    if (sequenceIndex == 0) {
        P(1) *= 0.9f;
        Fly();
        // In the first 15 frames the left side is false and AlphaFade is not called. From frame 15
        // on it runs every frame, and a false result skips both the move and the step.
        if (sequenceElapsed >= 15 && !AlphaFade(10))
            return;
        x += static_cast<float>(direction) * vx;
        // Only 15 percent of vy reaches y, which flattens the path: a vy of 10 moves the shot by
        // 1.5.
        y += vy * 0.15f;
    }
    Step();
}

// ---- 811 ----

void ZaphineObject::UpdateRushEffect() {
    if (!OwnerRuns({505, 506})) {
        End();
        return;
    }
    // Her sequence 4 counts as stage 2 and any other stands for itself. An effect whose stage is
    // not the current one stops following and plays on where it was left.
    const int16_t phase = fighter->sequenceIndex == 4 ? 2 : fighter->sequenceIndex;
    if (phase == sequenceIndex)
        FollowOwner(0, 0);
    if (!Step())
        return;
    if (SequenceEntered(*this, 1) || SequenceEntered(*this, 2))
        End();
}

// ---- 815 ----

void ZaphineObject::UpdateRingShot() {
    if (hitResult == kHitLost) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 0: {
            if (Shatter(0, 1, 2))
                return;
            // The scale closes in on 1 as F0 shrinks. An F0 of 1 gives 0, then 0.15, then about
            // 0.28.
            SetScale(*this, 1.0f - objectValues[0]);
            objectValues[0] *= 0.85f;
            // Two turns are added up: F2 advances by a steady F3 each frame, while F1 is an extra
            // angle that dies away by 5 percent a frame.
            rotationZ = objectValues[2] + objectValues[1];
            objectValues[1] *= 0.95f;
            objectValues[2] += objectValues[3];
            // P(3) is the carrier's life in frames. All three pieces start at its place, and the
            // third value of the list picks their form.
            if (static_cast<float>(sequenceElapsed) >= P(3)) {
                // The carrier opens: the homing shot and its two flashes.
                if (fighter != nullptr)
                    fighter->PlayCharacterSE(1);
                for (const float form : {1.0f, 2.0f, 3.0f})
                    Spawn(815, x, y, direction, 1, {0.0f, 15.0f, form});
                End();
                return;
            }
            Fly();
            P(1) *= 0.95f;
            vx += objectValues[4];
            objectValues[4] *= 0.95f;
            // Only a quarter of vx is applied but all of vy, so the carrier drifts far less
            // sideways than its velocity says.
            x += static_cast<float>(direction) * vx * 0.25f;
            y += vy;
            break;
        }
        case 1: {
            if (Shatter(0, 1, 2))
                return;
            CheckGuardedCount(10);
            CheckClashCount(3);
            // A contact holds the shot at low speed. On its third frame the result is cleared so
            // the shot can hit again, or the shot ends if no hits are left.
            if (hitResult != 0) {
                // A lost clash spends all remaining hits, so one of the two checks below ends the
                // shot in this same frame.
                if (hitResult == kClashLost)
                    hitCounter = 0;
                P(1) = 2.0f;
                ++objectCounters[0];
                if (objectCounters[0] >= 3) {
                    if (hitCounter <= 0) {
                        End();
                        return;
                    }
                    hitResult = 0;
                    objectCounters[0] = 0;
                }
            }
            if (hitCounter <= 0) {
                End();
                return;
            }
            P(1) += 0.5f;
            // Steering waits for speed 6. A contact leaves P(1) at 2.5, so the shot flies on
            // unsteered until the seventh frame after it. The cap follows the gain: the 15 it is
            // spawned with is cut to 12 in the first update.
            if (P(1) >= 6.0f)
                SteerTowardOpponent(0.0f, 0.5f, 100.0f);
            P(1) = std::min(P(1), kTopSpeed);
            Fly();
            rotationZ = P(0);
            Move();
            break;
        }
        case 2:
            Grow(objectValues[0]);
            objectValues[0] *= 0.9f;
            if (!Fade(5))
                return;
            break;
        default:
            if (!Fade(5))
                return;
            Grow(objectValues[0]);
            rotationZ -= objectValues[1];
            objectValues[1] *= 0.9f;
            objectValues[0] *= 0.9f;
            break;
    }
    if (LeftStage())
        return;
    Step();
}

// ---- 817 ----

void ZaphineObject::UpdateLance() {
    if (hitResult == kHitLost || x > 1480.0f || x < -200.0f || y > 1160.0f || y < -400.0f) {
        End();
        return;
    }
    if (sequenceIndex == 0) {
        if (Shatter(0, 1, 4))
            return;
        // A guard adds a hit and clears the contact: a count of 0 becomes 1, which keeps the lance
        // out of the fading branch below.
        if (hitResult == kGuarded) {
            ++hitCounter;
            hitResult = 0;
        }
        // A spent lance lays no more trail but keeps flying while it fades. Otherwise a trail
        // piece is left every second frame at the lance's own angle.
        if (hitCounter <= 0) {
            if (!Fade(15))
                return;
        } else if (sequenceElapsed % 2 == 0) {
            Spawn(817, x, y, direction, 1, {rotationZ, 0.0f, 2.0f});
        }
        Fly();
        Move();
    } else if (sequenceIndex == 2) {
        // The trail stretches while it thins: after 10 frames scaleX has gained 0.5 and scaleY is
        // down to about 60 percent.
        scaleX += 0.05f;
        scaleY *= 0.95f;
        if (!Fade(15))
            return;
    }
    Step();
}

// ---- 820 ----

void ZaphineObject::UpdateRisingEffect() {
    // The effect belongs to one version of the move: sequence 1 needs action 541, any other needs
    // 540. This test must stay first, because fighter is read below without a null check of its
    // own.
    if (!OwnerRuns({static_cast<int16_t>(sequenceIndex == 1 ? 541 : 540)})) {
        End();
        return;
    }
    if (fighter->sequenceIndex <= 3)
        FollowOwner(0, 0);
    else if (!Fade(20, true))
        return;
    // Her hit stop holds the animation only. Following and fading above have already run for this
    // frame.
    if (fighter->hitStop != 0)
        return;
    Step();
}

// ---- 821 ----

void ZaphineObject::UpdatePillar() {
    if (hitResult == kHitLost) {
        End();
        return;
    }
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 3 || s == 4) {
        // The interval is tested against sequenceElapsed, and 0 divides evenly, so a pillar with
        // hits left flashes at frame 0 too, then for form 3 at 7, 14 and so on.
        const int32_t flashEvery = s == 0 ? 10 : s == 3 ? 7 : 5;
        if (Shatter(0, 3, 5))
            return;
        CheckGuardedCount(0);
        CheckClashCount(5);
        // Any clash, won or lost, spends all hits and sends the pillar into its fade below.
        if (hitResult == kClashLost || hitResult == kClashWon)
            hitCounter = 0;
        if (hitResult != 0) {
            ++objectCounters[0];
            // The contact is cleared on its third frame only while hits remain; a spent pillar
            // keeps its result and cannot be armed again here.
            if (objectCounters[0] >= 3 && hitCounter > 0) {
                hitResult = 0;
                objectCounters[0] = 0;
            }
        }
        if (hitCounter <= 0) {
            P(1) *= 0.97f;
            scaleY *= 0.92f;
            if (!Fade(10))
                return;
        } else if (sequenceElapsed % flashEvery == 0) {
            Spawn(821, x, y, direction, 1, {rotationZ, 0.0f, 1.0f});
        }
        Fly();
        rotationZ = P(0);
    } else if (s == 1) {
        Grow(0.15f);
        if (sequenceElapsed >= 10 && !Fade(10))
            return;
    } else if (s == 2) {
        // In this form P(1) is the growth rate, not a speed. It drops by a fifth each frame, so
        // the glow opens quickly and then settles.
        Grow(P(1));
        P(1) *= 0.8f;
        if (!Fade(10))
            return;
    }
    if (LeftStage())
        return;
    Move();
    Step();
}

// ---- 825 ----

void ZaphineObject::UpdateDiveEffect() {
    // Only sequence 0 is tied to her dive. Once the animation has moved past it, the effect plays
    // out alone where it is.
    if (sequenceIndex == 0) {
        if (!OwnerRuns({560, 561}) || fighter->sequenceIndex != 4) {
            End();
            return;
        }
        FollowOwner(0, 0);
    }
    Step();
}

// ---- 826 ----

void ZaphineObject::UpdateStompPiece() {
    if (LeftStage())
        return;
    if (hitResult == kHitLost) {
        End();
        return;
    }
    const int16_t s = sequenceIndex;
    switch (s) {
        case 0:
        case 1:
        case 3:
            if (!UpdateDebris(s))
                return;
            break;
        case 2:
            if (!OwnerRuns({565, 566}) || fighter->sequenceIndex != 3) {
                End();
                return;
            }
            // It is put one frame of her velocity ahead of her: at x 500 with vx 12 and direction
            // 1 it goes to 512.
            x = fighter->x + static_cast<float>(direction) * fighter->vx;
            y = fighter->y + fighter->vy;
            break;
        case 4:
        case 6: {
            // A ground wave: it ends off the floor's band or with its hits spent, but still moves,
            // lays its trail and takes its animation step in that frame.
            if (hitResult == kGuarded) {
                ++hitCounter;
                hitResult = 0;
            }
            const float floor = GetFloorHeight();
            if (y > floor + 10.0f || y < floor - 10.0f || hitCounter <= 0)
                End();
            Fly();
            // The wave brakes by 3 a frame but never below 0.5, so it keeps creeping: 7, 4, 1,
            // 0.5.
            P(1) = std::max(0.5f, P(1) - 3.0f);
            Move();
            const float trailX = x + DiceF(40) - 20.0f;
            // The trail's form is the wave's own number plus one, dropped within about 20 to
            // either side of it.
            Spawn(826, trailX, y, direction, 1, {0.0f, 0.0f, s == 4 ? 5.0f : 7.0f});
            break;
        }
        default:
            if (!UpdateDebris(kDebrisTrail))
                return;
            break;
    }
    if (!Step())
        return;
    // A wave whose animation runs on from 4 into 5, or from 6 into 7, ends here instead of turning
    // into its own trail.
    if (SequenceEntered(*this, 5) || SequenceEntered(*this, 7))
        End();
}

// Shared by the pieces of 826 and 901. It returns the result of the fade, and on false the callers
// leave at once without taking an animation step.
bool ZaphineObject::UpdateDebris(int16_t form) {
    switch (form) {
        case 0:
            Grow(0.2f);
            return Fade(15);
        case 1:
            Fly();
            P(1) = std::max(0.5f, P(1) - 0.5f);
            x += static_cast<float>(direction) * vx;
            y += vy * 0.25f;
            rotationZ += objectValues[1];
            Grow(0.02f);
            return AlphaFade(5, true);
        case 3:
            rotationZ += 5.0f;
            Grow(0.05f);
            return AlphaFade(10, true);
        default:
            scaleX += 0.05f;
            scaleY *= 0.98f;
            return Fade(10, true);
    }
}

// ---- 827 ----

void ZaphineObject::UpdateSpinningShot() {
    if (LeftStage())
        return;
    if (hitResult == kHitLost) {
        End();
        return;
    }
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 5) {
        if (Shatter(0, 4, 5))
            return;
        Rearm();
        if (hitResult != 0) {
            // The contact is cleared on its sixth frame. Until then P(1) is put back to 2 each
            // frame and leaves at 2.75, and from there it needs 23 free frames to reach 20 again.
            ++objectCounters[1];
            if (objectCounters[1] >= 6) {
                objectCounters[1] = 0;
                hitResult = 0;
            }
            P(1) = 2.0f;
        }
        P(1) = std::min(20.0f, P(1) + 0.75f);
        Fly();
        if (hitCounter <= 0) {
            // The change of sequence leaves without moving or stepping, so the new sequence's own
            // code first runs in the next frame.
            NextSequence();
            return;
        }
        rotationZ += 15.0f;
    } else if (s == 1) {
        P(1) *= 0.9f;
        Fly();
        rotationZ += 15.0f;
    } else if (s == 3) {
        // The flash lasts only through frame 10 of her firing sequence. The null test comes first
        // because everything after it reads fighter.
        const bool shooting = fighter != nullptr && fighter->action >= 570 && fighter->action <= 574 &&
                              fighter->sequenceIndex == 1 && fighter->frameIndex <= 10;
        if (!shooting) {
            End();
            return;
        }
        // The spawn point is mirrored by the direction for x and subtracted for y, as the frame's
        // y counts the other way from the world's.
        x = fighter->x + static_cast<float>(direction) * static_cast<float>(fighter->FramePointX(kFrameSpawnPoint));
        y = fighter->y - static_cast<float>(fighter->FramePointY(kFrameSpawnPoint));
    } else if (s == 4) {
        Grow(P(1));
        // The growth rate falls by 0.1 a frame but stays at 0.025 or more: 0.3, 0.2, 0.1, 0.025.
        P(1) = std::max(0.025f, P(1) - 0.1f);
        if (!Fade(8))
            return;
    }
    Move();
    if (!Step())
        return;
    if (SequenceEntered(*this, 2) || SequenceEntered(*this, 3))
        End();
}
