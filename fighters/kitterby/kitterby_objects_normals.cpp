// Kitterby's shots of her B and C normals, each one projectile with its pieces in other sequences:
//   800  the wobbling orb (0) that bursts after 180 frames or its hit into a flash (2) and three
//        fragments (1).
//   801  the bouncing disc (0): P3 bounces off the floor and the screen's edges, each with a splash
//        (2); afterimages (1); spent by its limits (4 x bounces + 6 guards, 4 x (bounces + 1)
//        clashes) it spins out (3).
//   805  the ground wave (0) that erupts (2, or 3 from the held C) under the opponent; the burst (1).
//   806  the shards that circle her (0, 1) until she lets them go, breaking into fragments (2, 3).
//   807  the swelling bomb (0) that pops (1) with its trail puffs (2); 3 a plain glow.
//   808  the drop (0) that splashes into droplets (1).
//   809  the ball (0, or 1 and 2 the small ones) that bursts into fragments (5, 6) and flashes
//        (7..9).
#include <algorithm>
#include <cmath>

#include "battle/camera.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kOrbTrail = 991;

using Pair = KitterbyObject::FadePair;

void Move(KitterbyObject& o) {
    shared_objects::Move(o);
}

}  // namespace

// Every branch enters the chosen sequence first, because the set-up after it is picked by
// sequenceIndex. The parameters mean what the creator put in them, so each case here must agree
// with the Create calls in the update methods below. It returns false for an action that is none
// of the seven.
bool KitterbyObject::StartNormalObject() {
    switch (action) {
        case kOrb:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = 1;
                // The starting phase, in degrees, of the sine that UpdateOrb swings the heading
                // by. Being random, it keeps two orbs made together from wobbling in step.
                objectValues[1] = DiceF(360);
                AttachTrail(kOrbTrail, 20.0f, 10, 1, 2);
            } else if (sequenceIndex == 1) {
                Velocity();
                rotationZ = DiceF(360);
                shared_objects::SetScale(*this, 0.8f + 0.1f * DiceF(4));
            }
            return true;
        case kDisc:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = 4;
                const int32_t bounces = shared_objects::ParamInt(*this, 3);
                // Both limits are worked out once, here, because BounceOffStage counts P(3) down
                // later. With 2 bounces they are 4 x 2 + 6 = 14 and 4 x 3 = 12, and they stay so
                // after the disc has bounced.
                objectCounters[1] = static_cast<int16_t>(4 * bounces + 6);
                objectCounters[2] = static_cast<int16_t>(4 * (bounces + 1));
                Velocity();
            } else if (sequenceIndex == 1 || sequenceIndex == 2) {
                // P(0) is a tilt here, not a heading: an afterimage gets the disc's own rotationZ
                // at that moment, a splash gets 0 from the floor and 90 from an edge.
                rotationZ = P(0);
            }
            return true;
        case kGroundWave:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1) {
                hitCounter = 1;
                Splash(7, -70.0f, 20.0f, 8, 100.0f);
            } else if (sequenceIndex == 2 || sequenceIndex == 3) {
                hitCounter = 1;
            }
            return true;
        case kShard:
            shared_objects::EnterChosenSequence(*this);
            StartShard(sequenceIndex <= 1);
            return true;
        case kBomb:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                // The bomb starts at a quarter of its size and is not armed here: UpdateBomb sets
                // hitCounter once it is fully swollen.
                shared_objects::SetScale(*this, 0.25f);
                Velocity();
            } else if (sequenceIndex == 2) {
                Velocity();
                // The fourth parameter is the puff's size, which is why UpdateBomb makes its puffs
                // with CreateObject and an array of four.
                shared_objects::SetScale(*this, P(3));
                rotationZ = DiceF(360);
            } else if (sequenceIndex == 3) {
                objectValues[0] = 0.25f;
            }
            return true;
        case kDrop:
            shared_objects::EnterChosenSequence(*this);
            StartDrop();
            return true;
        case kBall:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    // The spin in degrees a frame, which UpdateBall slows down to 1. For the
                    // fragments and flashes below the same field is a spin that stays constant.
                    objectValues[0] = 8.0f;
                    hitCounter = 1;
                    Velocity();
                    MaskFrom995(x, y, 10.0f);
                    Splash(9, 0.0f, 40.0f, 10, 20.0f, -36.0f);
                    break;
                case 1:
                case 2:
                    rotationZ = DiceF(360);
                    hitCounter = 1;
                    objectValues[0] = 8.0f;
                    Velocity();
                    MaskFrom995(x, y, 10.0f);
                    break;
                case 5:
                case 6:
                    Velocity();
                    objectValues[0] = 5.0f - DiceF(10);
                    shared_objects::SetScale(*this, 0.8f + 0.1f * DiceF(5));
                    rotationZ = DiceF(360);
                    break;
                case 7:
                case 8: {
                    const float speed = 1.0f + DiceF(3);
                    const float angle = -70.0f - DiceF(40);
                    // These two flashes roll their own heading and speed, so P(0) is free to carry
                    // the ball's tilt at the burst.
                    SetVelocityByAngle(angle, speed);
                    objectValues[0] = 2.0f - DiceF(5);
                    rotationZ = P(0);
                    break;
                }
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

// The result says only that the action is one of these seven. It is true as well when the object
// ended itself during the update.
bool KitterbyObject::UpdateNormalObject() {
    switch (action) {
        case kOrb:
            UpdateOrb();
            return true;
        case kDisc:
            UpdateDisc();
            return true;
        case kGroundWave:
            UpdateGroundWave();
            return true;
        case kShard:
            UpdateShard();
            return true;
        case kBomb:
            UpdateBomb();
            return true;
        case kDrop:
            UpdateDrop();
            return true;
        case kBall:
            UpdateBall();
            return true;
        default:
            return false;
    }
}

// ---- 800 ----

void KitterbyObject::UpdateOrb() {
    if (Struck())
        return;
    switch (sequenceIndex) {
        case 0:
            // The heading swings up to 20 degrees either side of P(0). The phase moves 8 degrees a
            // frame, so a full swing takes 45 frames. The speed in P(1) grows by 0.25 a frame, and
            // the velocity is set anew from both, so a change made to vx or vy elsewhere would not
            // last.
            objectValues[0] = 20.0f * SinDeg(objectValues[1]);
            P(1) += 0.25f;
            objectValues[1] += 8.0f;
            SetVelocityByAngle(P(0) + objectValues[0], P(1));
            if (Shatter(0, 4))
                return;
            // The orb starts with one hit, so a hitCounter of 0 means that it was used. By time it
            // bursts when the count passes 180, not on 180 itself.
            if (sequenceElapsed > 180 || hitCounter <= 0) {
                Create(kOrb, x, y, 1, 0.0f, 6.0f, 2.0f);
                for (int i = 0; i < 3; ++i)
                    Create(kOrb, x, y, 1, -100.0f - DiceF(160), 6.0f, 1.0f);
                shared_objects::End(*this);
                return;
            }
            if (!WithinBoxA())
                return;
            break;
        case 1:
            vy -= 0.3f;
            if (!Fade(7))
                return;
            shared_objects::AddScale(*this, 0.02f);
            break;
        default:
            if (!Fade(15))
                return;
            shared_objects::AddScale(*this, 0.05f);
            break;
    }
    Move(*this);
    Step();
}

// ---- 801 ----

void KitterbyObject::BounceOffStage(int16_t splashAction) {
    const float floor = GetFloorHeight();
    if (floor >= y - 63.0f && vy < 0.0f) {
        if (ownerFighter != nullptr)
            ownerFighter->PlayCharacterSE(2);
        vy = -vy;
        P(3) -= 1.0f;
        Create(splashAction, x, floor, shared_objects::kLayerBehind, 0.0f, 0.0f, 2.0f);
    }
    // vx counts along the facing, so it is multiplied by direction to learn which way the disc
    // moves on the screen: facing -1 with vx 10 it goes left, and only the left edge is tested.
    const float along = static_cast<float>(direction) * vx;
    if ((along > 0.0f && CCameraInstance.viewRight <= x + 63.0f) ||
        (along < 0.0f && CCameraInstance.viewLeft >= x - 63.0f)) {
        if (ownerFighter != nullptr)
            ownerFighter->PlayCharacterSE(2);
        vx = -vx;
        P(3) -= 1.0f;
        const float side = vx > 0.0f ? 63.0f : -63.0f;
        Create(splashAction, x + side * static_cast<float>(direction), y, shared_objects::kLayerBehind, 90.0f, 0.0f,
               2.0f);
    }
}

// Throws the disc back at half its speed and upward: vx 12 becomes -6. With RunSpentDisc taking
// 0.5 from vy each frame, the 7.5 is used up after 15 frames and the disc starts to fall.
void KitterbyObject::SpendDisc() {
    SetSequence(3);
    vx *= -0.5f;
    vy = 7.5f;
}

// Spins the disc on all three axes while it fades, and returns false once it has ended. It moves
// the disc itself, because the common end of UpdateDisc only calls Step.
bool KitterbyObject::RunSpentDisc() {
    vy -= 0.5f;
    rotationX += 5.0f;
    rotationY += 5.0f;
    rotationZ += 5.0f;
    // Tested before the subtraction, so alpha never drops below 1: 11 becomes 1, and the next
    // frame ends the disc. From 255 it takes 25 steps to reach 5 and ends on the frame after.
    if (shared_objects::Alpha(*this) < 11) {
        shared_objects::End(*this);
        return false;
    }
    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 10);
    Move(*this);
    return true;
}

void KitterbyObject::UpdateDisc() {
    switch (sequenceIndex) {
        case 0: {
            if (Struck() || Shatter(2, 5))
                return;
            rotationZ += 33.0f;
            if (sequenceElapsed % 3 == 0)
                Create(kDisc, x, y, 1, rotationZ, 0.0f, 1.0f);
            if (!WithinBoxB())
                return;
            // Tested before the bounce and the move, so the frame that spends the disc neither
            // turns it nor moves it. The sequence set by SpendDisc sends the next update to
            // RunSpentDisc.
            if (Spent(objectCounters[1], objectCounters[2])) {
                SpendDisc();
                return;
            }
            // With its bounces used up the disc is no longer turned. It flies on through floor and
            // edges until WithinBoxB or its limits stop it.
            if (P(3) > 0.0f)
                BounceOffStage(kDisc);
            Move(*this);
            break;
        }
        case 1:
            rotationZ += 10.0f;
            shared_objects::AddScale(*this, 0.02f);
            if (!FadeWith(Pair::kGreenBlue, 15))
                return;
            break;
        case 2:
            shared_objects::AddScale(*this, 0.1f);
            if (!FadeWith(Pair::kGreenBlue, 20, 21))
                return;
            break;
        default:
            if (!RunSpentDisc())
                return;
            break;
    }
    Step();
}

// ---- 805 ----

void KitterbyObject::UpdateGroundWave() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (s == 0) {
        Velocity();
        // Set back on the floor every frame, ahead of everything that is created below, so the
        // wave follows a change in floor height and its pieces start at ground level.
        y = GetFloorHeight();
        if (Shatter(4, 5))
            return;
        if (sequenceElapsed == 0 && frameIndex == 0 && ownerFighter != nullptr)
            ownerFighter->PlayCharacterSE(7);
        if (sequenceElapsed % 5 == 0) {
            const float angle = DiceF(360);
            const float speed = 10.0f + DiceF(20);
            // The sign of the angle's sine picks the layer, so the pieces are split between behind
            // and in front of the wave.
            Create(kSplashPiece, x, y, SinDeg(angle) > 0.0f ? shared_objects::kLayerBehind : 1, angle, speed, 2.0f);
            for (int i = 0; i < 2; ++i) {
                const float chipAngle = -30.0f - DiceF(60);
                const float chipSpeed = 5.0f + DiceF(10);
                const float chipSequence = Dice(10) > 5 ? 4.0f : 3.0f;
                const float across = DiceF(100) - 50.0f;
                Create(kSplashPiece, x + across * static_cast<float>(direction), y, 1, chipAngle, chipSpeed,
                       chipSequence);
            }
        }
        const Character* opponent = target;
        // Only the horizontal distance counts, 75 included, so an opponent high above the wave
        // sets it off too.
        if (opponent != nullptr && std::abs(opponent->x - x) <= 75.0f) {
            if (ownerFighter != nullptr)
                ownerFighter->PlayCharacterSE(3);
            ShakeCamera(5.0f);
            Create(kGroundWave, x, y, 1, 0.0f, 0.0f, P(3) >= 1.0f ? 3.0f : 2.0f);
            Create(kSmallSpark, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 4.0f);
            for (int i = 0; i < 10; ++i) {
                const float angle = -45.0f - DiceF(90);
                const float speed = 10.0f + DiceF(20);
                Create(kSmallSpark, x, y, 1, angle, speed, 2.0f);
            }
            shared_objects::End(*this);
            return;
        }
        if (!WithinBoxA())
            return;
    } else if (s == 1) {
        // Its rows go by its frame, one a frame: moved on to frame 7, it fades from the next.
        if (frameIndex < 7) {
            if (ShatterIfOwnerHurt(0, 4, 5))
                SetFrame(7);
        } else if (!Fade(10)) {
            return;
        }
    } else if (frameIndex < 19 && hitCounter > 0 && ShatterIfOwnerHurt(0, 2, 5)) {
        // Clearing the hit disarms the eruption while its animation plays on. It also makes the
        // test above false from then on, so the shatter happens only once.
        hitCounter = 0;
    }
    Move(*this);
    if (!Step())
        return;
    if (Begun(2) || Begun(3))
        shared_objects::End(*this);
}

// ---- 806 ----

namespace {

// Replaces the shard by four fragments thrown in random directions. It ends the shard, so a caller
// must return at once and not move or step it afterwards.
void BreakShard(KitterbyObject& o) {
    for (int i = 0; i < 4; ++i) {
        const float angle = DiceF(360);
        const float speed = 3.0f + DiceF(4);
        const float sequence = Dice(100) > 49 ? 3.0f : 2.0f;
        o.Create(kShard, o.x, o.y, 1, angle, speed, sequence);
    }
    shared_objects::End(o);
}

}  // namespace

// A whole shard goes through the states in objectCounters[0]: 0 circling, 1 let go, otherwise
// falling and fading. Fragments have a branch of their own. Mind that objectValues[0] is the spin
// of a fragment but the height offset of a circling shard, whose spin is in objectValues[1].
void KitterbyObject::UpdateShard() {
    if (Struck())
        return;
    if (sequenceIndex >= 2) {
        vy -= 0.5f;
        rotationZ += objectValues[0];
        if (!Fade(10))
            return;
        Move(*this);
        Step();
        return;
    }
    const auto* owner = static_cast<const Kitterby*>(ownerFighter);
    switch (objectCounters[0]) {
        case 0: {
            rotationZ += objectValues[1];
            if (Shatter(0, 4))
                return;
            // Without an owner this is false, and the shard leaves the circle just below. That is
            // why the code after that exit can use owner without testing it again.
            const bool inThrow = owner != nullptr && (owner->action == 412 || owner->action == 414);
            // The drop ends this frame's circling: fading in on would arm the falling shard again.
            if (!inThrow || (owner->action == 414 && owner->sequenceIndex == 3)) {
                objectCounters[0] = 2;
                hitCounter = 0;
                break;
            }
            const int32_t alpha = shared_objects::Alpha(*this) + 20;
            // Fading in by 20 a frame, the shard jumps to 255 from 236 on. Once fully shown it
            // passes here every frame, so a circling shard is armed again each time until a hit
            // result breaks it.
            if (alpha >= 236) {
                shared_objects::SetAlpha(*this, 255);
                hitCounter = 1;
            } else {
                shared_objects::SetAlpha(*this, alpha);
            }
            if (hitResult != 0) {
                BreakShard(*this);
                return;
            }
            const float pointY = static_cast<float>(owner->FramePointY(kFrameSpawnPoint));
            // A flattened circle: with P(1) at 100 the shard swings 100 to each side but only 20
            // up and down. On the upper half it gets layer -1 (255 as a byte), on the lower half
            // layer 1, so it seems to pass round her. At 6 degrees a frame a turn takes 60 frames.
            x = owner->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
            y = owner->y - pointY + objectValues[0] + SinDeg(-P(0)) * P(1) * 0.2f;
            layer = SinDeg(-P(0)) >= 0.0f ? static_cast<uint8_t>(-1) : uint8_t{1};
            P(0) += 6.0f;
            if (owner->releaseOrbiters != 0) {
                objectCounters[0] = 1;
                hitCounter = 1;
                // P(0) and P(1) change their meaning here, from angle and radius of the circle to
                // heading and speed of the flight. Both must be replaced before Velocity reads
                // them.
                P(0) = 15.0f - DiceF(30);
                P(1) = 15.0f + DiceF(10);
                Velocity();
                shared_objects::SetAlpha(*this, 255);
            }
            break;
        }
        case 1:
            rotationZ += 3.0f * objectValues[1];
            if (Shatter(0, 4))
                return;
            // The speed grows by 0.25 a frame, and Velocity must follow for the gain to reach vx
            // and vy.
            P(1) += 0.25f;
            Velocity();
            CheckGuardedCount(1);
            if (hitResult != 0) {
                BreakShard(*this);
                return;
            }
            if (!WithinBoxC())
                return;
            break;
        default:
            vy -= 0.5f;
            rotationZ += objectValues[1];
            if (!Fade(10))
                return;
            break;
    }
    Move(*this);
    Step();
}

// ---- 807 ----

void KitterbyObject::UpdateBomb() {
    if (Struck())
        return;
    switch (sequenceIndex) {
        case 0: {
            if (Shatter(1, 3))
                return;
            // Swelling by 0.07 from 0.25, the scale is 0.95 after 10 frames and 1.02 after 11. It
            // is then cut to 1 and the bomb is armed, once. Gravity, floor and hit checks run
            // during the swelling too, so it can pop before it is full-sized.
            if (objectCounters[0] == 0) {
                shared_objects::AddScale(*this, 0.07f);
                if (scaleX > 1.0f) {
                    shared_objects::SetScale(*this, 1.0f);
                    hitCounter = 1;
                    objectCounters[0] = 1;
                }
            }
            vy -= 1.25f;
            if (sequenceElapsed % 12 == 0) {
                // The puff takes the bomb's present scale, so the ones shed while it is still
                // swelling are smaller.
                const float puff[] = {0.0f, 0.0f, 2.0f, scaleX};
                CreateObject(kBomb, x, y, direction, 1, puff, 4);
            }
            CheckGuardedCount(3);
            if (y < GetFloorHeight() || hitResult != 0) {
                const float angle = -10.0f - DiceF(160);
                const float speed = 7.0f + DiceF(6);
                const float scale = 1.0f + 0.1f * DiceF(5);
                const float pop[] = {angle, speed, 2.0f, scale};
                CreateObject(kBomb, x, y, direction, 1, pop, 4);
                // The bomb itself turns into the pop instead of ending. Its velocity is cleared
                // because the common Move below runs for the pop as well and would let it drift.
                SetSequence(1);
                vx = 0.0f;
                vy = 0.0f;
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(9);
                return;
            }
            if (!WithinBoxA())
                return;
            break;
        }
        case 1:
            shared_objects::AddScale(*this, 0.2f);
            if (!FadeWith(Pair::kGreenRed, 20))
                return;
            break;
        case 2:
            vy -= 0.3f;
            shared_objects::AddScale(*this, 0.005f);
            if (!FadeWith(Pair::kGreenRed, 8))
                return;
            break;
        default:
            break;
    }
    Move(*this);
    if (Step() && Begun(4))
        shared_objects::End(*this);
}

// ---- 808 ----

void KitterbyObject::UpdateDrop() {
    if (Struck())
        return;
    if (sequenceIndex == 0) {
        // While the counter is 0 the drop is whole, and only then do its shatter, clash and floor
        // checks run. Any other value hands the frame to RunPoppedDrop.
        if (objectCounters[0] == 0) {
            if (Shatter(0, 3))
                return;
            vy -= 0.2f;
            shared_objects::AddScale(*this, 0.075f);
            CheckClashCount(4);
            if (y < GetFloorHeight() || hitResult != 0) {
                hitCounter = 0;
                BurstDrop(10.0f);
                return;
            }
        } else if (!RunPoppedDrop()) {
            return;
        }
        if (!WithinBoxA())
            return;
    } else {
        vy -= 0.2f;
        shared_objects::AddScale(*this, 0.005f);
        if (!FadeWith(Pair::kGreenRed, 8))
            return;
    }
    Move(*this);
    Step();
}

// ---- 809 ----

void KitterbyObject::UpdateBall() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (s <= 2) {
        rotationZ += objectValues[0];
        // The spin loses 5 percent a frame: 8, 7.6, 7.22 and so on. It reaches the lower limit of
        // 1 after 41 frames, so the ball never stops turning.
        objectValues[0] = std::max(1.0f, objectValues[0] * 0.95f);
        if (Shatter(s == 0 ? 4 : 0, s == 0 ? 5 : 2))
            return;
        if (vy < 0.0f)
            DeleteMaskSprite();
        vy -= 0.2f;
        CheckGuardedCount(0);
        // The floor counts only when the ball is not rising, so one thrown upward from ground
        // level gets away first. A hit result bursts it in either case.
        if (hitResult != 0 || (y <= GetFloorHeight() && vy <= 0.0f)) {
            const int pieces = s == 0 ? 8 : 2;
            const uint32_t reach = s == 0 ? 125 : 25;
            for (int i = 0; i < pieces; ++i) {
                const float angle = DiceF(360);
                const float speed = 3.0f + DiceF(4);
                const float sequence = Dice(100) > 49 ? 6.0f : 5.0f;
                const float r = DiceF(reach);
                // The angle that places a fragment, up to about `reach` from the centre, is also
                // its heading, so the burst opens outward.
                Create(kBall, x + CosDeg(-angle) * r, y + SinDeg(-angle) * r, 1, angle, speed, sequence);
            }
            if (s == 0)
                for (const float flash : {7.0f, 8.0f, 9.0f})
                    Create(kBall, x, y, 1, rotationZ, 0.0f, flash);
            shared_objects::End(*this);
            return;
        }
        if (!WithinBoxC())
            return;
    } else {
        // The fragments fall twice as fast as the flashes.
        vy -= s <= 6 ? 0.5f : 0.25f;
        rotationZ += objectValues[0];
        if (!Fade(10))
            return;
    }
    Move(*this);
    Step();
}
