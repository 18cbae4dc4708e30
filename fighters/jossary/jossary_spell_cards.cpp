// Jossary's spell cards 600..609 and 611 (on the ground only; card 210 starts nothing): each
// declares its card (the opponent stopped for 40 frames, the card used from the hand with its name
// shown for 60, the weather's answer) and then runs its attack, mostly through her objects
// 850..861. The spell background stays up while the card's rule holds.
//
// Fields: actionCounters[0] the body's re-arm count (600, 601, 606) or the rush's contact (607),
// actionCounters[1] and [2] the rush's re-arm count and hits; actionValues[0..2] per card (601 the
// shed count, its angle and its last distance; 606 the pair count; 607 the rush's speed; 609 the
// shapes over the held opponent and their turn).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/action_start_steps.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

using shared_objects::DiceF;

constexpr int32_t kBlowFlash = 4;
// Action given to the opponent while held by 609; kThrownUp replaces it when the final blow
// releases them.
constexpr int16_t kHeldPose = 102;
constexpr int16_t kThrownUp = 77;

// Layer -1 when the angle points up (its sine 0 or more), else 1.
uint8_t LayerOfAngle(float angle) {
    // The angle need not be wrapped first, since the sine repeats: 90 and 450 both give the layer
    // behind, while 270 and -90 both give layer 1.
    return SinDeg(angle) >= 0.0f ? kBehind : uint8_t{1};
}

// A card with an own sound of its declaration plays it right after system sound 23.
void Declare(Jossary& f, float atX, float atY, int32_t ownSound = -1) {
    // The default -1 means no own sound. Sound number 0 would count as one, because the test is
    // for 0 or more.
    if (ownSound >= 0)
        f.DeclareSpellCardWithSound(atX, atY, ownSound);
    else
        f.DeclareSpellCardAt(atX, atY);
}

void DeclareAtHand(Jossary& f, int32_t ownSound = -1) {
    Declare(f, f.EffectPointX(), f.EffectPointY(), ownSound);
}

void Background(Jossary& f) {
    // Callers repeat this on every update of the sequences that show the background, rather than
    // once at the declaration.
    f.SetSpellBackground(kSpellPicture, 2);
}

// The body may hit again `every` updates after a contact.
void RearmEvery(Jossary& f, int16_t every) {
    // Updates without a contact leave the count as it is, so it measures time since the contact
    // and not the age of the sequence.
    if (f.hitResult == 0)
        return;
    // The update that first sees the contact counts as 1. With `every` at 6, the sixth such update
    // clears hitResult and grants one new hit. Both fields are needed: the cleared result ends
    // this count, and hitCounter supplies the hit.
    if (++f.actionCounters[0] >= every) {
        f.actionCounters[0] = 0;
        f.hitResult = 0;
        f.hitCounter = 1;
    }
}

// n objects at her hand, object i at angle i x step, on the layer of its angle (or all on layer 1).
void Ring(Jossary& f, int16_t object, int n, float step, float speed, float kind, bool allInFront = false) {
    // Callers pick n and step so that the product is 360 and the circle closes without a doubled
    // shape: 20 x 18 or 30 x 12.
    for (int i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i) * step;
        f.SpawnObject(object, f.EffectPointX(), f.EffectPointY(), f.direction,
                      allInFront ? uint8_t{1} : LayerOfAngle(angle), angle, speed, kind);
    }
}

// Eight 851 around (x, atY), turned by a fresh draw.
void EightPieces(Jossary& f, float atY) {
    // Drawn once, outside the loop, so the eight keep their even 45 degree spacing while the whole
    // figure turns. With a turn of 10 they lie at 32.5, 77.5 and so on up to 347.5.
    const float turn = DiceF(360);
    for (int i = 0; i < 8; ++i) {
        const float angle = 22.5f + 45.0f * static_cast<float>(i) + turn;
        f.SpawnObject(851, f.x, atY, f.direction, LayerOfAngle(angle), angle, 30.0f, 1.0f);
    }
}

// ---- 600: the ground rush ----

void UpdateGroundRush(Jossary& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex <= 1)
        Background(f);
    // True means the card has ended and she is already in the stand action, so nothing below may
    // run for the old card. The other updates leave at this point for the same reason.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4))
        Declare(f, f.AheadX(-13.0f), f.y + 74.0f);
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(100);
        // vx counts along her facing, so a positive value moves her forward whichever way she
        // looks; it holds until sequence 2 brakes it.
        f.vx = 3.0f;
    }
    // Read as one state a frame: the rush's last frame ends with its switch, its spawns and its
    // re-arming being sequence 1's, and sequence 2's braking starts on the next frame.
    if (f.sequenceIndex == 1) {
        // The length is set by this count: 60 is still a full update of the rush, and 61 switches
        // without spawning.
        if (f.sequenceElapsed > 60) {
            f.NextSequence();
            return;
        }
        // The cast is required because negating an int8_t yields an int. These trailing shapes
        // face backwards and come on multiples of 16, the last at 48.
        if (f.sequenceElapsed % 16 == 0)
            f.SpawnObject(850, f.x, f.y, static_cast<int8_t>(-f.direction), 1, 0.0f, 0.0f, 0.0f);
        if (f.sequenceElapsed % 25 == 0)
            for (int i = 0; i < 8; ++i) {
                const float angle = 22.5f + 45.0f * static_cast<float>(i);
                f.SpawnObject(850, f.x, f.y, f.direction, LayerOfAngle(angle), angle, 15.0f, 1.0f);
            }
        // Lets the body strike repeatedly during the rush, at the earliest on the sixth update
        // after a contact.
        RearmEvery(f, 6);
    } else if (f.sequenceIndex == 2) {
        f.SlowBy(0.1f);
    }
}

// ---- 601: the rising barrage ----

void ShedPair(Jossary& f) {
    const float v = f.actionValues[1];
    const float dir = static_cast<float>(f.direction);
    const float kind = f.actionValues[0] + 2.0f;
    const float d1 = DiceF(200) + 100.0f;
    f.actionValues[2] = d1;
    // The vertical part is cut to a quarter, which flattens the circle into an ellipse. With v at
    // -30 and d1 at 200, the shape starts about 173 ahead and 150 + 0.5 x 200 x 0.25 = 175 up.
    f.SpawnObject(851, f.x + dir * CosDeg(-v) * d1, f.y + 150.0f + SinDeg(-v) * d1 * 0.25f, f.direction,
                  LayerOfAngle(v), v, 3.0f, kind);
    const float d2 = DiceF(250) + 200.0f;
    f.actionValues[2] = d2;
    f.SpawnObject(851, f.x + dir * CosDeg(v) * d2, f.y + 150.0f + SinDeg(v) * d2 * 0.25f, f.direction, LayerOfAngle(-v),
                  -v, 3.0f, kind);
    // The next pair starts 30 degrees further round. The angle is never wrapped here; sine and
    // cosine accept it as it is, and StartSpellCardValues zeroes it for the next use.
    f.actionValues[1] -= 30.0f;
    f.actionValues[0] += 1.0f;
    // Keeps the count in 0..6, so `kind` runs 2..8 and then starts again at 2.
    if (f.actionValues[0] > 6.0f)
        f.actionValues[0] -= 7.0f;
}

void UpdateRisingBarrage(Jossary& f) {
    constexpr int16_t kLanding = 5;
    // Taken before landing and the animation step can change the sequence. The checks up to the
    // step use this value; what follows rereads the sequence as `now`.
    const int16_t sequence = f.sequenceIndex;
    if (sequence == kLanding)
        f.CheckGroundLost();
    if (sequence <= 2)
        Background(f);
    // Landed, the frame goes on in the landing sequence.
    if (sequence == 3 || sequence == 4) {
        // Gravity is applied by hand before the landing test. She enters sequence 3 with vy at 2
        // and ay at 0.2, so she rises for about ten more updates before falling.
        f.vy -= f.ay;
        if (f.HasLanded()) {
            // Put exactly on the floor before motion is cleared, so the landing sequence, which
            // checks for lost ground, starts from a grounded position.
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kLanding);
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4))
        Declare(f, f.AheadX(-13.0f), f.y + 74.0f);
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(101);
        f.vy = 12.5f;
    }
    const int16_t now = f.sequenceIndex;
    // Placed at floor height rather than at f.y, because she is already climbing and the burst
    // belongs to the ground she left.
    if (now == 1 && f.sequenceElapsed % 6 == 0)
        EightPieces(f, f.GetFloorHeight());
    if (now != 1 && now != 2)
        return;
    // Tested before the shedding below, so the update that ends the barrage adds no more shapes
    // and leaves vy as it was for the fall to take over.
    if (now == 2 && f.sequenceElapsed > 120) {
        f.ay = 0.2f;
        f.NextSequence();
        return;
    }
    if (f.sequenceElapsed % 2 == 0)
        ShedPair(f);
    if (f.sequenceElapsed % 16 == 0)
        f.SpawnObject(851, f.x, f.y, static_cast<int8_t>(-f.direction), 1, 0.0f, 0.0f, 0.0f);
    RearmEvery(f, 4);
    // From 12.5 the climb loses 0.5 an update and reaches its lower limit of 2 after 21 updates;
    // from there she keeps rising slowly until the barrage ends.
    f.vy = std::max(2.0f, f.vy - 0.5f);
}

// ---- 602, 603: the charged strikes ----

void UpdateChargedStrike(Jossary& f) {
    // Both cards share the same flow and differ in the object, the declaration sound and the frame
    // of the strike sound.
    const bool second = f.action == 603;
    f.CheckGroundLost();
    Background(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        // The declaration and the object come on the same update, so both take their place from
        // the same hand position.
        DeclareAtHand(f, second ? 104 : 102);
        f.SpawnObject(second ? 853 : 852, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if (!second && f.FrameBegins(2, 1))
        f.PlayCharacterSE(103);
    if (second && f.FrameBegins(3, 2))
        f.PlayCharacterSE(105);
}

// ---- 604: the twin strike ----

void UpdateTwinStrike(Jossary& f) {
    f.CheckGroundLost();
    Background(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(4))
        DeclareAtHand(f);
    if (f.FrameBegins(6)) {
        f.PlayCharacterSE(106);
        // The two objects share place, angle and speed; the last value, 0 or 1, is what tells them
        // apart.
        f.SpawnObject(854, f.EffectPointX(), f.EffectPointY(), f.direction, 1, -45.0f, 0.0f, 0.0f);
        f.SpawnObject(854, f.EffectPointX(), f.EffectPointY(), f.direction, 1, -45.0f, 0.0f, 1.0f);
    }
}

// ---- 605: the three-stage combination ----

void ThreeShapes(Jossary& f, float angle) {
    // Three shapes at one point and angle, told apart by their kind alone. The second and third
    // stages use this with different angles.
    for (const float kind : {0.0f, 1.0f, 2.0f})
        f.SpawnObject(855, f.EffectPointX(), f.EffectPointY(), f.direction, 1, angle, 0.0f, kind);
}

void UpdateCombination(Jossary& f) {
    f.CheckGroundLost();
    Background(f);
    // 1.
    if (f.sequenceIndex == 1 && f.frameIndex == 8 && f.frameTimer == 0)
        f.vx = 0.0f;
    // 2. The first strike connected: on into the second stage at once. Read as coming before the
    // animation step and ending the frame, so the second stage starts from its first tick; taken
    // after the step it would leave it in the same place.
    if (f.sequenceIndex == 0 && f.hitResult == 1) {
        // Moving on also re-arms the body: without the cleared result and the new hit, the second
        // stage could not score a contact of its own, which the third stage depends on.
        f.NextSequence();
        f.hitCounter = 1;
        f.hitResult = 0;
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        DeclareAtHand(f);
    if (f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(106);
        f.SpawnObject(855, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(855, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.0f, 1.0f);
        f.SpawnEffect(kQuake, f.AheadX(75.0f), f.y, f.direction, -1);
        f.ShakeCamera(10.0f);
    }
    // 3.
    if (f.SequenceBegins(1) && f.hitResult != 1) {
        // A first strike that connects leaves sequence 0 early, above. Coming here through the
        // animation step without a contact means it missed, and the combination stops.
        f.SetAction(kActionStand);
        return;
    }
    // 4.
    if (f.FrameBegins(1, 8)) {
        // A lunge of a single update: on the next one, step 1 runs before the animation moves on,
        // still finds frame 8 at timer 0 and sets vx back to 0.
        f.vx = 100.0f;
        f.PlayCharacterSE(106);
        ThreeShapes(f, -60.0f);
        f.SpawnEffect(kQuake, f.AheadX(100.0f), f.y, f.direction, -1);
        f.ShakeCamera(10.0f);
    }
    // 5.
    if (f.SequenceBegins(2)) {
        // Looser than the first gate, which asks for hitResult 1: here every nonzero result lets
        // the third stage follow.
        if (f.hitResult == 0) {
            f.SetAction(kActionStand);
            return;
        }
        f.hitCounter = 1;
        f.hitResult = 0;
    }
    // 6.
    if (f.FrameBegins(2, 6)) {
        // The finish layers three sets: the three shapes at -45, a full circle of 20 from the hand
        // at speed 65, and eight pieces from her feet.
        f.PlayCharacterSE(107);
        ThreeShapes(f, -45.0f);
        Ring(f, 855, 20, 18.0f, 65.0f, 4.0f);
        EightPieces(f, f.y);
    }
}

// ---- 606: the held barrage ----

void ThrowStreak(Jossary& f, float angle, float kind) {
    // The streak starts on a circle of radius 20 around a point 40 ahead and 115 up. Angle 0
    // starts it 60 ahead at height 115; angle 90 starts it 40 ahead at height 95, as the sign is
    // turned for the position.
    const float dir = static_cast<float>(f.direction);
    const float cells[] = {angle, 15.0f, 14.0f, kind};
    f.SpawnObject(856, f.x + dir * (CosDeg(-angle) * 20.0f + 40.0f), f.y + 115.0f + SinDeg(-angle) * 20.0f, f.direction,
                  1, cells, 4);
}

void UpdateHeldBarrage(Jossary& f) {
    f.CheckGroundLost();
    Background(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2))
        DeclareAtHand(f);
    if (f.sequenceIndex != 1)
        return;
    if (f.sequenceElapsed % 20 == 0)
        f.SpawnEffect(kCardBurst, f.x, f.y, f.direction, -1);
    // Turns the stick into forward or backward relative to her facing: looking left (-1) with the
    // stick left (-1) gives 1, hence forward at 2.
    const int32_t along = f.direction * f.stickX;
    f.vx = along >= 1 ? 2.0f : along < 0 ? -2.0f : 0.0f;
    RearmEvery(f, 6);
    // Throws one pair at the start of every animation frame in this sequence, so the rate follows
    // the animation's timing and not sequenceElapsed.
    if (f.frameTimer == 0) {
        f.PlayCharacterSE(108);
        // The pair opens and closes like scissors: pair 0 has a wave of 0, pair 1 about 19
        // degrees, pair 2 about 34.5. The second streak takes the negated wave.
        const float wave = SinDeg(f.actionValues[0] * 25.0f) * 45.0f;
        const auto kind = static_cast<float>(static_cast<int32_t>(f.actionValues[0]) % 7);
        // Separate draws, each shifted by -9 below, scatter the two streaks independently around
        // their mirrored angles. Draws of 9 and 9 would leave the wave exact.
        const float r1 = DiceF(18);
        const float r2 = DiceF(18);
        ThrowStreak(f, wave + r1 - 9.0f, kind);
        ThrowStreak(f, r2 - wave - 9.0f, kind);
        f.actionValues[0] += 1.0f;
    }
    // The walking speed must be cleared here, because the stick is no longer read after sequence 1
    // and she would keep sliding.
    if (f.sequenceElapsed >= 90) {
        f.NextSequence();
        f.vx = 0.0f;
    }
}

// ---- 607: the rising multi-hit rush ----

constexpr float kRushAngle = -25.0f;

void DropOut(Jossary& f, int16_t sequence) {
    // Keeps part of the rush's speed and hands her over to gravity, which the sequences in the air
    // subtract from vy at the top of the update.
    f.vx *= 0.25f;
    f.vy *= 0.5f;
    f.ay = 0.5f;
    f.SetSequence(sequence);
}

void ShedRushShape(Jossary& f) {
    const float angle = DiceF(360);
    f.SpawnObject(855, f.EffectPointX(), f.EffectPointY(), f.direction, LayerOfAngle(angle), angle, 10.0f, 4.0f);
}

void UpdateRisingRush(Jossary& f) {
    constexpr int16_t kLanding = 5;
    // Holds the sequence from before a landing. The braking in step 1 tests this copy, while the
    // later steps read the current sequence.
    const int16_t sequence = f.sequenceIndex;
    if (sequence == 0 || sequence == kLanding) {
        f.CheckGroundLost();
    } else {
        // Landed, the frame goes on in the landing sequence.
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(kLanding);
        }
    }
    Background(f);
    // 1.
    if (sequence == 0 && (f.frameIndex == 5 || f.frameIndex == 6) && f.frameTimer == 0)
        f.vx = 0.0f;
    if (f.StepAnimationInto(kActionStand))
        return;
    // 2.
    if (f.FrameBegins(0, 2))
        DeclareAtHand(f);
    // Two separate lunges, one on each frame; step 1 zeroes vx on the update after each, before
    // the animation step.
    if (f.FrameBegins(0, 5) || f.FrameBegins(0, 6))
        f.vx = 48.0f;
    if (f.FrameBegins(0, 6)) {
        f.ShakeCamera(10.0f);
        f.PlayCharacterSE(111);
        f.SpawnObject(857, f.EffectPointX(), f.EffectPointY(), f.direction, kBehind, 0.0f, 0.5f, 2.0f);
        f.SpawnObject(857, f.EffectPointX(), f.EffectPointY(), f.direction, kBehind, 0.0f, 0.5f, 4.0f);
    }
    // 3.
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(112);
        f.actionValues[0] = 30.0f;
        // The attack is started a second time, so the rush does not inherit the contact or spent
        // hits of the opening strike.
        StartAttack(f);
        f.SpawnObject(857, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(857, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 1.0f);
    }
    // 4.
    if (f.sequenceIndex == 1) {
        // Set afresh on every update, so gravity taken from vy above does not build up during the
        // rush.
        f.SetVelocityByAngle(kRushAngle, f.actionValues[0]);
        // The first contact turns the fast rush into a slow grind: speed drops from 30 to 1.5 and
        // 16 hits are allowed. The new speed takes effect on the next update, as the velocity was
        // set just above.
        if (f.hitResult != 0 && f.actionCounters[0] == 0) {
            f.actionCounters[0] = 1;
            f.actionValues[0] = 1.5f;
            f.hitCounter = 16;
        }
        if (f.actionCounters[0] == 1) {
            if (f.hitResult != 0) {
                // This counter serves two waits: 4 updates with a contact re-arm the body, 10
                // without one end the rush. It is cleared on re-arming but not on a new contact,
                // so 3 empty updates followed by a hit re-arm at once.
                if (++f.actionCounters[1] >= 4) {
                    f.hitResult = 0;
                    ++f.actionCounters[2];
                    f.actionCounters[1] = 0;
                    // With the hits used up, one last hit is granted, the circle bursts and
                    // sequence 2 gets its starting speed of 40. The shape shed below still comes
                    // on this update.
                    if (f.hitCounter < 1) {
                        f.hitCounter = 1;
                        f.NextSequence();
                        Ring(f, 855, 30, 12.0f, 40.0f, 4.0f);
                        f.actionValues[0] = 40.0f;
                    }
                }
            } else if (++f.actionCounters[1] >= 10) {
                // The grind lost its opponent: hitCounter goes to 0, so sequence 2 is entered
                // without a further hit.
                DropOut(f, 2);
                f.hitCounter = 0;
                f.actionValues[0] = 40.0f;
                return;
            }
        } else if (f.sequenceElapsed >= 20) {
            // No contact within 20 updates: skips sequence 2 and goes straight to the fall.
            DropOut(f, 3);
            return;
        }
        ShedRushShape(f);
        return;
    }
    // 5.
    if (f.sequenceIndex == 2) {
        ShedRushShape(f);
        // From 40 the speed falls by 1 an update. The 29th sets a velocity of 11; the 30th reaches
        // 10, halves that velocity and lets gravity take over.
        f.actionValues[0] -= 1.0f;
        if (f.actionValues[0] <= 10.0f) {
            f.vx *= 0.5f;
            f.vy *= 0.5f;
            f.ay = 0.5f;
            f.NextSequence();
        } else {
            f.SetVelocityByAngle(kRushAngle, f.actionValues[0]);
        }
    }
}

// ---- 608: the ring strike ----

void UpdateRingStrike(Jossary& f) {
    f.CheckGroundLost();
    Background(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3))
        DeclareAtHand(f, 102);
    if (f.FrameBegins(6)) {
        f.PlayCharacterSE(109);
        f.ShakeCamera(10.0f);
        Ring(f, 858, 30, 12.0f, 100.0f, 0.0f, true);
        // 348 is 29 x 12, the angle of the ring's last object, so this one flies along with it and
        // differs in its kind.
        f.SpawnObject(858, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 348.0f, 100.0f, 2.0f);
    }
}

// ---- 609: the holding card ----

bool OpponentAheadWithin(const Jossary& f, float reach) {
    if (f.target == nullptr)
        return false;
    // Multiplying by the facing makes positive mean in front. Facing left at 300 with the opponent
    // at 150 gives 150, within a reach of 200; an opponent at the very same x does not count.
    const float ahead = (f.target->x - f.x) * static_cast<float>(f.direction);
    return ahead > 0.0f && ahead <= reach;
}

void CatchOpponent(Jossary& f) {
    f.SpawnObject(859, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.5f, 3.0f);
    for (int i = 0; i < 20; ++i)
        f.SpawnObject(859, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 18.0f * static_cast<float>(i), 30.0f,
                      4.0f);
    // The caller must have checked the target, since it is dereferenced here without a test.
    Character& opponent = *f.target;
    opponent.airRecoveryDelay = 6000;
    opponent.ClearMotion();
    opponent.SetAction(kHeldPose);
    f.StartHold();
    f.PlayCharacterSE(113);
    // Comes last and enters sequence 3, where the hold is counted from its start.
    f.NextSequence();
}

void StrikeHeldOpponent(Jossary& f) {
    Character& opponent = *f.target;
    // Under weather 1 the damage is a quarter higher: 4500 x 1.25 = 5625.
    f.DamageOpponent(f.weather == 1 ? 5625 : 4500, 750, 1, true);
    opponent.comboLimit = 100;
    opponent.knockbackX = 0.0f;
    // With no sideways part, the opponent is thrown straight up.
    opponent.knockbackY = 25.0f;
    opponent.airRecoveryDelay = 6000;
    f.ReleaseHold();
    opponent.SetAction(kThrownUp);
    const float atX = opponent.x;
    const float atY = opponent.y + 100.0f;
    f.SpawnEffect(kBlowFlash, atX, atY, f.direction, 1);
    // Leaving sequence 3 here keeps the blow from being dealt twice.
    f.NextSequence();
    f.ShakeCamera(20.0f);
    f.PlayCharacterSE(115);
    f.SpawnObject(859, atX, atY, f.direction, 1, 0.0f, 0.2f, 5.0f);
    for (int i = 0; i < 25; ++i) {
        const float angle = DiceF(360);
        const float speed = DiceF(40) + 12.5f;
        f.SpawnObject(859, atX, atY, f.direction, 1, angle, speed, 7.0f);
    }
}

void UpdateHoldingCard(Jossary& f) {
    f.CheckGroundLost();
    Background(f);
    // Sequence 3 is the hold. Arriving there through the animation step means sequence 2 ran out
    // without a catch, so the card ends; a catch enters it further down, past this test.
    if (f.StepAnimation() || f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 4))
        DeclareAtHand(f);
    if (f.SequenceBegins(1))
        f.vx = 17.5f;
    switch (f.sequenceIndex) {
        case 1:
            // The dash ends after 30 updates or as soon as the opponent is no more than 200 ahead,
            // whichever comes first.
            if (f.sequenceElapsed >= 30 || OpponentAheadWithin(f, 200.0f))
                f.NextSequence();
            return;
        case 2:
            if (f.FrameBegins(2, 3))
                f.SpawnEffect(kCardBurst, f.x, f.y, f.direction, -1);
            // Only a plain hit catches: a strike through armour (a story opponent's card) misses.
            if (f.hitResult == 1 && f.target != nullptr)
                CatchOpponent(f);
            else
                f.SlowBy(0.75f);
            return;
        case 3: {
            // Without a target the hold does nothing and simply waits for the animation to end.
            if (f.target == nullptr)
                return;
            const float atX = f.target->x;
            const float atY = f.target->y + 100.0f;
            const int32_t held = f.sequenceElapsed;
            if (held == 30) {
                f.PlayCharacterSE(114);
                const float cells[] = {0.0f, 0.0f, 6.0f, 0.0f};
                f.SpawnObject(859, atX, atY, f.direction, 1, cells, 4);
            }
            // Adds a shape at 15, 30 and so on up to 105, seven in all; the count in
            // actionValues[0] then stops it.
            if (held >= 15 && held % 15 == 0 && f.actionValues[0] < 7.0f) {
                // Spaces the seven evenly over a full turn: 0, about 51.4, about 102.9, up to
                // about 308.6.
                const float a = f.actionValues[0] * 360.0f / 7.0f;
                const float cells[] = {a, 0.0f, 0.0f, a};
                f.SpawnObject(859, atX, atY, f.direction, 1, cells, 4);
                f.actionValues[0] += 1.0f;
            }
            if (held < 180) {
                // The turn advances by half a unit an update until the blow, while the rest of the
                // dash speed is braked away.
                f.actionValues[1] += 0.5f;
                f.SlowBy(0.5f);
            }
            if (held == 180)
                StrikeHeldOpponent(f);
            return;
        }
        default:
            return;
    }
}

// ---- 611: the power-up card ----

void UpdatePowerUpCard(Jossary& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex <= 4)
        Background(f);
    // Refilled on every update from sequence 3 on, so the full 480 is still there when the card
    // ends. It stands before the animation step so that the last update refills it too.
    if (f.sequenceIndex >= 3)
        f.powerUpTimer = 480;
    if (f.StepAnimationInto(kActionStand))
        return;
    // The value passed grows with time, so later objects get more: 20 at update 10, 40 at update
    // 20.
    if (f.sequenceIndex == 2 && f.sequenceElapsed % 10 == 0)
        f.SpawnObject(861, f.x, f.y, f.direction, 1, 0.0f, 2.0f * static_cast<float>(f.sequenceElapsed), 1.0f);
    if (f.SequenceBegins(2))
        DeclareAtHand(f);
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(110);
        f.SpawnEffect(kCardBurst, f.x, f.y, f.direction, -1);
        f.hitResult = 1;
        f.SpawnObject(861, f.x, f.y, f.direction, kBehind, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(861, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 2.0f);
        f.forcedCounterHits = 256;
        // Needed although it is refilled above: on the update that steps into sequence 3, that
        // test still saw sequence 2.
        f.powerUpTimer = 480;
        f.tintPhase = 0.0f;
    }
}

}  // namespace

// Resets what the previous action left behind, before the card's first update. False means the
// action is none of these cards and nothing was touched.
bool Jossary::StartSpellCardValues() {
    switch (action) {
        case 600:
        case 604:
        case 605:
            StartAttack(*this);
            actionCounters[0] = 0;
            ClearMotion();
            return true;
        case 601:
            // All three are zeroed because the barrage reads its count and angle from the first
            // pair on, without setting them itself.
            actionValues[0] = actionValues[1] = actionValues[2] = 0.0f;
            StartAttack(*this);
            actionCounters[0] = 0;
            ClearMotion();
            return true;
        case 602:
        case 603:
        case 608:
        case 611:
            // These four do not start an attack for the body; they just clear an old contact.
            hitResult = 0;
            ClearMotion();
            return true;
        case 606:
        case 607:
            // The mask covers counters 0, 1 and 2. The rush needs all three at zero, as a leftover
            // 1 in the first would read as a contact already made.
            ClearActionCounters(*this, 0b111);
            StartAttack(*this);
            actionValues[0] = 0.0f;
            ClearMotion();
            return true;
        case 609:
            StartAttack(*this);
            ClearMotion();
            // The count must restart at 0, or a second use of the card would find seven shapes
            // already counted and add none.
            actionValues[0] = 0.0f;
            actionValues[1] = 0.0f;
            return true;
        default:
            return false;
    }
}

void Jossary::UpdateSpellCard() {
    switch (action) {
        case 600:
            UpdateGroundRush(*this);
            return;
        case 601:
            UpdateRisingBarrage(*this);
            return;
        case 602:
        case 603:
            UpdateChargedStrike(*this);
            return;
        case 604:
            UpdateTwinStrike(*this);
            return;
        case 605:
            UpdateCombination(*this);
            return;
        case 606:
            UpdateHeldBarrage(*this);
            return;
        case 607:
            UpdateRisingRush(*this);
            return;
        case 608:
            UpdateRingStrike(*this);
            return;
        case 609:
            UpdateHoldingCard(*this);
            return;
        case 611:
            UpdatePowerUpCard(*this);
            return;
        default:
            // Reached for action numbers without a card here, so they still get an update.
            UpdateFallback();
            return;
    }
}
