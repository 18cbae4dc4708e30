// The strikers of Nimbel's B normals and their shots:
// - 800, bullet (sequences 0..6, frame 0 flying, frame 1 bursting) and sparkle (7 and above);
// - 801, field striker of crouching B: 5 home, 6 knocked away, 7 dash, 8 and 9 braking (the field
//   opens as 9 begins and lives while it lasts), 10 field (8 hits, one every 8 frames), 11 ray,
//   12 pulse;
// - 803, shooting striker of the other B normals: 0 and 7 launch (braking once near the opponent,
//   or after 60 or 6 frames), 1 pause, 2 shooting (8 shots 3 frames apart), 3 after the shots,
//   4 home, 5 knocked away, 6 its tether;
// - 804, shard of a shooting striker (0..6, frame 0 flying, frame 1 bursting) and its fragments
//   (7 and above).
//
// W0 counts the shots of 803 and the re-arm delay of the field, W1 says that 803 brakes; a
// fragment's fade step is its W0.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

constexpr int16_t kBullet = 800;
constexpr int16_t kShard = 804;
constexpr int16_t kLastShape = 6;  // sequences above are sparkles and fragments
constexpr int16_t kShots = 8;

// A sparkle or fragment turns at random about both axes of the screen.
void TiltAtRandom(NimbelObject& o) {
    o.rotationX = DiceF(90) - 45.0f;
    o.rotationY = DiceF(90) - 45.0f;
}

void StartBullet(NimbelObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    // The sequence has to be entered before the test below, which reads sequenceIndex to tell a
    // sparkle from a bullet.
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex > kLastShape)
        TiltAtRandom(o);
}

void StartFieldStriker(NimbelObject& o) {
    // A P2 below 2 leaves the sequence as it stands; from 2 up, P2 picks it, as the 10, 11 and 12
    // passed to the children below show.
    if (o.P(2) >= 2.0f)
        shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 7:
            // The tether is an 803 object in sequence 6, so its frames run through
            // UpdateShootingStriker, not through the 801 update.
            o.MakeChild(kShootingStriker, NimbelObject::kFront, 0.0f, 0.0f, 6.0f);
            break;
        case 10:
            o.hitCounter = 8;
            o.MakeChild(kFieldStriker, NimbelObject::kFront, 0.0f, 0.0f, 12.0f);
            // Four rays at 0, 90, 180 and 270 degrees. The angle travels in P1 here, not in P0 as
            // for bullets and shards, and case 11 reads it from there.
            for (int i = 0; i < 4; ++i)
                o.MakeChild(kFieldStriker, NimbelObject::kFront, 0.0f, 90.0f * static_cast<float>(i), 11.0f);
            break;
        case 11:
            o.rotationZ = o.P(1);
            o.scaleX = 1.0f;
            // A ray starts with no height; its update opens it by 0.3 a frame up to 3, which takes
            // 10 frames.
            o.scaleY = 0.0f;
            break;
        case 12:
            SetScale(o, 0.0f);
            break;
        default:
            break;
    }
}

void StartShootingStriker(NimbelObject& o) {
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 0 || o.sequenceIndex == 7) {
        o.vx = o.P(1);
        o.vy = 0.0f;
        // Only the launches 0 and 7 make a tether. The child enters sequence 6 and takes the other
        // branch, so it makes no further child.
        o.MakeChild(kShootingStriker, NimbelObject::kFront, 0.0f, 0.0f, 6.0f);
    } else if (o.sequenceIndex == 6) {
        o.StartTether();
    }
}

void StartShard(NimbelObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex > kLastShape) {
        // The random fade step is kept in W0 because UpdateShard hands it to FadeAtMost each
        // frame; the fragments of one burst can thus vanish at different times.
        o.objectCounters[0] = static_cast<int16_t>(Dice(15) + 5);
        SetScale(o, 0.1f * DiceF(15) + 0.5f);
    }
}

// The hue of a sparkle, bullet or shard: its base P3 plus `step` a frame.
void Hue(NimbelObject& o, int32_t step) {
    // Worked out afresh from P3 and the elapsed frames, so P3 keeps the base hue. With base 35 and
    // step 4, frame 10 gives 75.
    o.SetHueColor(o.PInt(3) + step * o.sequenceElapsed);
}

void Shrink(NimbelObject& o) {
    o.scaleX *= 0.85f;
    o.scaleY = o.scaleX;
}

// P1 loses 2 a frame down to 0.5.
void SlowDown(NimbelObject& o) {
    // A shard fired at 30 goes 28, 26 and so on to 2, then stays at 0.5 from the 15th call. The
    // floor keeps the speed from turning negative and sending it backwards.
    o.P(1) = std::max(o.P(1) - 2.0f, 0.5f);
}

}  // namespace

// The start functions read P0 to P3, so these must be set before this call. Every action other
// than 800, 801 and 803 is started as a shard.
void NimbelObject::StartShootingObject() {
    switch (action) {
        case kBullet:
            StartBullet(*this);
            return;
        case kFieldStriker:
            StartFieldStriker(*this);
            return;
        case kShootingStriker:
            StartShootingStriker(*this);
            return;
        default:
            StartShard(*this);
            return;
    }
}

// ---- 800 ----

void NimbelObject::UpdateBullet() {
    if (Overrun())
        return;
    if (sequenceIndex > kLastShape) {
        Hue(*this, 4);
        shared_objects::AddScale(*this, 0.02f);
        if (FadeAtMost(10))
            Animate();
        return;
    }
    if (frameIndex == 0) {
        Hue(*this, 4);
        // Tested before the hit and the move, so a bullet ended by its owner's hurt neither makes
        // the sparkle below nor moves again.
        if (ShatterIfOwnerHurt(0, 0, 4)) {
            Die();
            return;
        }
        if (hitResult != 0) {
            if (hitResult == 4)
                hitCounter = 0;
            // Going to frame 1 closes this branch, so one hit makes one sparkle even if hitResult
            // stays set. The sparkle's base hue is the bullet's current one: base 35 after 10
            // frames gives 75, and the colour runs on without a jump.
            NextFrame();
            Make(kBullet, x, y, direction, kFront, 0.0f, 0.0f, 7.0f, P(3) + 4.0f * static_cast<float>(sequenceElapsed));
            return;
        }
        if (LeftArea())
            return;
        SpeedsFrom(P(0), P(1));
        DirectionalMove();
    } else if (frameIndex == 1) {
        // The burst no longer calls Hue, so it keeps the colour of its last flying frame while it
        // shrinks and fades.
        Shrink(*this);
        if (!FadeAtMost(20))
            return;
    }
    Animate();
}

// ---- 801 ----

void NimbelObject::UpdateFieldStriker() {
    constexpr int16_t kHome = 5;
    constexpr int16_t kKnockedAway = 6;
    constexpr int16_t kFieldOpen = 9;
    constexpr int16_t kCrouchingB = 402;
    const int16_t s = sequenceIndex;
    // The branches below read sequenceIndex again, so a striker hurt on its way home begins its
    // fall in this same frame.
    if (s == kHome && OwnerHurt())
        SetSequence(kKnockedAway);
    if (sequenceIndex == kHome) {
        FlyHome();
        if (Dead())
            return;
    } else if (sequenceIndex == kKnockedAway) {
        KnockedAwayFall(20);
        if (Dead())
            return;
    } else {
        // The limit on s keeps the recall to the striker itself: the field, rays and pulse (10 to
        // 12) have their own endings, tied to their parent.
        if ((OwnerHurt() || life <= -500) && s <= kFieldOpen) {
            SetSequence(kKnockedAway);
            return;
        }
        if (OwnerAction() != kCrouchingB && s <= kFieldOpen) {
            HeadHome();
            // The switch below has no case for 5, so the flight home itself begins with the next
            // frame's FlyHome.
            SetSequence(kHome);
        }
        switch (sequenceIndex) {
            case 7:
                if (sequenceElapsed == 0) {
                    vx = 27.5f;
                    vy = 0.0f;
                }
                // Frames 0 to 3 move at 27.5; frame 4 only changes the sequence and leaves the
                // speed for the braking to use up.
                if (sequenceElapsed >= 4) {
                    NextSequence();
                    return;
                }
                DirectionalMove();
                break;
            case 8:
            case kFieldOpen:
                // From 27.5 the speed falls to 23.5, 19.5, 15.5, 11.5, 7.5 and then 4, where it
                // stays: the striker goes on drifting while its field is open.
                vx = std::max(vx - 4.0f, 4.0f);
                if (sequenceIndex == kFieldOpen && sequenceElapsed == 0)
                    Make(kFieldStriker, AheadXOf(45.0f), y + 5.0f, direction, kFront, 0.0f, 0.0f, 10.0f, 0.0f, true);
                if (sequenceIndex == kFieldOpen && sequenceElapsed >= 40) {
                    // Leaving sequence 9 is also the signal that closes the field, which watches
                    // its parent's sequence in case 10.
                    HeadHome();
                    SetSequence(kHome);
                }
                DirectionalMove();
                break;
            case 10:
                if (parent == nullptr) {
                    Die();
                    return;
                }
                if (parent->sequenceIndex == kFieldOpen) {
                    if (hitResult != 0) {
                        // W0 counts only frames with a hit result standing: seven frames raise it
                        // from 0 to 7, and the eighth clears both it and the result so that the
                        // field can hit again.
                        if (objectCounters[0] == 7) {
                            objectCounters[0] = 0;
                            hitResult = 0;
                        } else {
                            ++objectCounters[0];
                        }
                    }
                    // The same offset at which the field was made, 45 ahead and 5 up, so it
                    // doesn't jump when it starts to follow the striker.
                    x = parent->x + 45.0f * static_cast<float>(direction);
                    y = parent->y + 5.0f;
                } else {
                    // Zero stops further hits and also tells the rays to fold, since they stay
                    // open only while their parent's hitCounter is above 0. From scale 1 the field
                    // takes 29 frames to shrink away, a full ray from 3 only 14.
                    hitCounter = 0;
                    MultiplyScale(*this, 0.85f);
                    if (scaleX <= 0.01f) {
                        Die();
                        return;
                    }
                }
                break;
            case 11:
                // All four rays turn by the same step, a full circle in 24 frames, so they keep
                // their right angles.
                rotationZ += 15.0f;
                if (parent == nullptr) {
                    Die();
                    return;
                }
                x = parent->x;
                y = parent->y;
                if (parent->hitCounter > 0) {
                    scaleY = std::min(scaleY + 0.3f, 3.0f);
                } else {
                    scaleY *= 0.65f;
                    if (scaleY <= 0.01f) {
                        Die();
                        return;
                    }
                }
                break;
            case 12:
                if (parent == nullptr) {
                    Die();
                    return;
                }
                x = parent->x;
                y = parent->y;
                // The pulse swells along a sine: size 3 at frame 10 (30 degrees) and its peak of 6
                // at frame 30 (90 degrees).
                SetScale(*this, 6.0f * SinDegI(3 * sequenceElapsed));
                if (!FadeBelow(9))
                    return;
                break;
            default:
                break;
        }
    }
    // When the animation itself runs on into sequence 5, no recall above has prepared the flight,
    // so HeadHome is called here.
    if (Animate() && Entered(kHome))
        HeadHome();
}

// ---- 803 ----

void NimbelObject::UpdateShootingStriker() {
    constexpr int16_t kHome = 4;
    constexpr int16_t kKnockedAway = 5;
    constexpr int16_t kTether = 6;
    const int16_t owner = OwnerAction();
    const bool inB = owner >= 400 && owner <= 409;
    // The hurt test comes first: once the striker is in 5, the recall below, limited to 0 to 3,
    // can't send it home instead.
    if (OwnerHurt() && sequenceIndex <= kHome)
        SetSequence(kKnockedAway);
    if (!inB && sequenceIndex <= 3) {
        HeadHome();
        SetSequence(kHome);
    }
    // Nimbel landing out of an air B calls everything home, the tether too; one already flying
    // home starts its flight again each frame he lands.
    if (inB && OwnerSequence() >= 8) {
        HeadHome();
        SetSequence(kHome);
    }
    switch (sequenceIndex) {
        case 0:
        case 7: {
            const int32_t patience = sequenceIndex == 0 ? 60 : 6;
            // Without a target only the patience counts. W1 is never cleared here, so braking goes
            // on even if the opponent moves out of the 300 range again.
            if (sequenceElapsed > patience || (target != nullptr && AbsF(target->x - x) < 300.0f))
                ++objectCounters[1];
            if (objectCounters[1] > 0) {
                // From a speed of 10 this gives 6, 2 and then -2, which is set to 0; the sequence
                // changes on that frame without a move.
                vx -= 4.0f;
                if (vx < 0.0f) {
                    vx = 0.0f;
                    NextSequence();
                    return;
                }
            }
            DirectionalMove();
            break;
        }
        case 2:
            // Shots fall on frames 0, 3, 6 and so on to 21; the sequence then waits until frame
            // 30.
            if (sequenceElapsed % 3 == 0 && objectCounters[0] < kShots) {
                OwnerSound(0);
                ++objectCounters[0];
                const float a = DiceF(60) - 30.0f;
                // W0 has already been raised, so the hues run from 35 for the first shot to 280
                // for the eighth.
                const float hue = 35.0f * static_cast<float>(objectCounters[0]);
                Make(kShard, AheadXOf(20.0f), y + 5.0f, direction, kFront, a, 30.0f, 0.0f, hue);
                // Sequence 7 makes this a sparkle at the muzzle. It shares the shard's angle and
                // hue, but its update never calls DirectionalMove, so the speed of 30 goes unused.
                Make(kBullet, AheadXOf(20.0f), y + 5.0f, direction, kFront, a, 30.0f, 7.0f, hue);
                OwnerSound(0);
            }
            if (sequenceElapsed >= 30)
                NextSequence();
            break;
        case kHome:
            FlyHome();
            // FlyHome may end the striker, so this is tested before Animate works on it.
            if (Dead())
                return;
            break;
        case kKnockedAway:
            KnockedAwayFall(20);
            if (Dead())
                return;
            break;
        case kTether:
            if (Tether(kKnockedAway))
                return;
            break;
        default:
            break;
    }
    if (Animate() && Entered(kHome))
        HeadHome();
}

// ---- 804 ----

void NimbelObject::UpdateShard() {
    if (Overrun())
        return;
    if (sequenceIndex > kLastShape) {
        Hue(*this, 8);
        // Slowing comes before SpeedsFrom, which turns P0 and the reduced P1 into this frame's
        // speed.
        SlowDown(*this);
        SpeedsFrom(P(0), P(1));
        DirectionalMove();
        MultiplyScale(*this, 0.85f);
        if (FadeAtMost(objectCounters[0]))
            Animate();
        return;
    }
    if (frameIndex == 0) {
        Hue(*this, 8);
        SlowDown(*this);
        if (ShatterIfOwnerHurt(0, 0, 3)) {
            Die();
            return;
        }
        // A shard that lives 30 frames bursts without fragments. This precedes the hit test, so a
        // hit seen on that frame makes none either.
        if (sequenceElapsed >= 30) {
            NextFrame();
            return;
        }
        if (hitResult != 0) {
            NextFrame();
            // The burst almost stands still: SlowDown in frame 1 holds this 0.5.
            P(1) = 0.5f;
            // Each shard shape has its own fragment seven sequences up: 0 gives 7, 2 gives 9, 6
            // gives 13. All lie above kLastShape, whose branch ignores hits, so fragments don't
            // split again.
            const float fragment = static_cast<float>(sequenceIndex + 7);
            const float hue = P(3) + 8.0f * static_cast<float>(sequenceElapsed);
            for (int i = 0; i < 4; ++i) {
                const float angle = DiceF(360);
                const float speed = DiceF(30) + 10.0f;
                Make(kShard, x, y, direction, kFront, angle, speed, fragment, hue);
            }
            return;
        }
        if (LeftArea())
            return;
        SpeedsFrom(P(0), P(1));
        DirectionalMove();
    } else if (frameIndex == 1) {
        SlowDown(*this);
        SpeedsFrom(P(0), P(1));
        DirectionalMove();
        MultiplyScale(*this, 0.85f);
        if (!FadeAtMost(20))
            return;
    }
    Animate();
}
