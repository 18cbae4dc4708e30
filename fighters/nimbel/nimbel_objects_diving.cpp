// The strikers of Nimbel's 214 skills:
// - 820, diving striker (540..543): 0 tossed up, 1 waiting its turn (P3 frames, 20 more while card
//   102 is at level 0), 2 spin, 3 dive (W0 its frames, with 7), 4 home, 5 knocked away, 6 its
//   tether, 7 drill (card 102 from level 3: two more hits, 5 frames apart, W1 the delay);
// - 821, charging striker (545..548): 0 appearing (drifting back), 1 charge, 2 fade, 3 knocked
//   away, 4 the shockwave that runs ahead of the charge, 5 its puff;
// - 822, throwing striker (550, 551): 0 rise, 1 and 2 ready (W0 the throw ordered, W1 the frames
//   since), 3 after the throw, 4 home, 5 knocked away, 7 its tether; and 6 its projectile, which
//   flies in an arc, sticks in the opponent on a hit (frame 1, F1 and F2 its offset) and bounces
//   off a guard or clash (W0).
#include <algorithm>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Dice;

namespace {

constexpr int16_t kTrailTexture = 991;

// Diving striker 820.
constexpr int16_t kDivingWait = 1;
constexpr int16_t kDivingSpin = 2;
constexpr int16_t kDive = 3;
constexpr int16_t kDivingHome = 4;
constexpr int16_t kDivingKnockedAway = 5;
constexpr int16_t kDivingTether = 6;
constexpr int16_t kDrill = 7;
// One allowance serves dive and drill together: objectCounters[0] goes on counting when the dive
// turns into the drill. It is raised after the end test, so 90 moves are made before the next
// update turns the striker home.
constexpr int16_t kDiveFrames = 90;

// The life a diving striker may lose before it is knocked away, by the level of card 102.
constexpr int16_t kDivingDurability[5] = {200, 500, 650, 800, 950};

// Charging striker 821.
constexpr int16_t kCharge = 1;
constexpr int16_t kChargeFade = 2;
constexpr int16_t kChargingKnockedAway = 3;
constexpr int16_t kShockwave = 4;
constexpr int16_t kPuff = 5;

// Throwing striker 822.
constexpr int16_t kThrowAfter = 3;
constexpr int16_t kThrowingHome = 4;
constexpr int16_t kThrowingKnockedAway = 5;
constexpr int16_t kProjectile = 6;
constexpr int16_t kThrowingTether = 7;

// Keeps the level within 0 to 4, the five entries of kDivingDurability, so no card level can index
// outside that table.
int32_t ClampedLevel(const NimbelObject& o, int card) {
    return std::clamp(o.CardLevel(card), 0, 4);
}

// The tether is an object of the same action and comes back through this function with its own
// sequence chosen. Only sequence 0 makes one; made in every sequence, tethers would spawn tethers
// without end.
void StartDiving(NimbelObject& o) {
    o.skillIndex = kCard214;
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 0) {
        o.hitCounter = 1;
        // P(0) and P(1) are plain velocity components here. The dive later overwrites both and
        // uses them as angle and speed.
        o.vx = o.P(0);
        o.vy = o.P(1);
        o.MakeChild(kDivingStriker, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kDivingTether));
    } else if (o.sequenceIndex == kDivingTether) {
        o.StartTether();
    }
}

void StartCharging(NimbelObject& o) {
    o.skillIndex = kCard214Second;
    o.hitCounter = 1;
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 0) {
        o.vx = -2.0f;
        o.vy = 0.0f;
    } else if (o.sequenceIndex == kShockwave) {
        // The shockwave is made 130 ahead of the charging striker and the puff 140 behind the
        // shockwave, so the puff appears 10 behind the striker.
        o.Make(kChargingStriker, o.AheadXOf(-140.0f), o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f,
               static_cast<float>(kPuff));
    }
}

void StartThrowing(NimbelObject& o) {
    o.skillIndex = kCard214Third;
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            o.MakeChild(kThrowingStriker, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kThrowingTether));
            break;
        case kProjectile:
            o.hitCounter = 1;
            // The throw passes its angle as P(0) and its speed as P(1); the picture starts turned
            // to the angle of flight.
            o.rotationZ = o.P(0);
            o.AttachTrail(kTrailTexture, 3.0f, 15, 1, 2);
            o.SpeedsFrom(o.P(0), o.P(1));
            break;
        case kThrowingTether:
            o.StartTether();
            break;
        default:
            break;
    }
}

// The dive's speed runs down by 5 a frame to -0.5, where it stops hitting; every guarded hit
// re-arms it.
void DiveStep(NimbelObject& o) {
    // From 55 the first update flies at 50 and the eleventh at 0; the twelfth would give -5 and is
    // held at -0.5. Undisturbed, the dive covers 275 and then creeps backwards until its frames
    // run out.
    o.P(1) -= 5.0f;
    if (o.P(1) < -0.5f) {
        o.P(1) = -0.5f;
        o.hitCounter = 0;
    }
    o.SpeedsFrom(o.P(0), o.P(1));
    o.CheckGuardedCount(0);
}

// Struck, it flies home from where it is; its dive run out, it turns home first.
bool DiveEnds(NimbelObject& o) {
    // Damage is tested before the frame count, so a striker struck on its last frame also goes
    // home without HeadHome.
    if (o.damageTally > 0) {
        o.SetSequence(kDivingHome);
        return true;
    }
    if (o.objectCounters[0] >= kDiveFrames) {
        o.SetSequence(kDivingHome);
        o.HeadHome();
        return true;
    }
    return false;
}

// The projectile in flight (frame 0): true when the frame ends here (removed, bounced back or
// stuck in the opponent).
bool FlyProjectile(NimbelObject& o) {
    if (o.ShatterIfOwnerHurt(0, 0, 4)) {
        o.Die();
        return true;
    }
    o.CheckClashCount(10);
    switch (o.hitResult) {
        case kHitGrazed:
        case kHitGuarded:
        case kHitClashLost:
        case kHitClashHeld:
            // Marks the projectile as bounced. From the next update UpdateProjectile takes its
            // spinning, fading branch instead of calling this function, so the random kick is
            // given once.
            o.objectCounters[0] = 1;
            o.vx = -4.0f - 0.1f * static_cast<float>(Dice(20));
            o.vy = 12.0f + 0.1f * static_cast<float>(Dice(30));
            o.DeleteTrail();
            return true;
        case kHitLanded:
        case kHitThroughArmour:
            if (o.target != nullptr) {
                // Opponent minus projectile, stored at the hit and subtracted again by
                // UpdateProjectile. With the opponent at 700 and the projectile at 660 it is 40;
                // when the opponent moves to 750, the projectile is put at 710.
                o.objectValues[1] = o.target->x - o.x;
                o.objectValues[2] = o.target->y - o.y;
            }
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.SetFrame(1);
            o.DeleteTrail();
            return true;
        default:
            // The fall steepens the arc while the floor of 2 on vx keeps it from turning back.
            // Angles are negative while rising, hence the minus sign on the picture's rotation.
            o.vy -= 0.35f;
            o.vx = std::max(o.vx - 0.1f, 2.0f);
            o.rotationZ = -Atan2Deg(o.vy, o.vx);
            return false;
    }
}

// Three states share this sequence: frame 0 with objectCounters[0] at 0 is flight, frame 0 with it
// at 1 is the bounce, and frame 1 is stuck. An early return skips the bounds test, the move and
// the animation for that update.
void UpdateProjectile(NimbelObject& o) {
    if (o.frameIndex == 0 && o.objectCounters[0] == 0) {
        if (FlyProjectile(o))
            return;
    } else if (o.frameIndex == 0) {
        o.rotationZ -= 30.0f;
        if (!o.FadeBelow(10))
            return;
        o.vy -= 0.25f;
    } else if (o.frameIndex == 1) {
        if (o.target != nullptr) {
            o.x = o.target->x - o.objectValues[1];
            o.y = o.target->y - o.objectValues[2];
        }
        if (o.sequenceElapsed >= 10 && !o.FadeBelow(15))
            return;
    }
    // Tested before the step, and for a stuck projectile too, whose position has just been taken
    // from the opponent's.
    if (o.x > 1780.0f || o.x < -500.0f || o.y > 1280.0f || o.y < -200.0f) {
        o.Die();
        return;
    }
    o.DirectionalMove();
    o.Animate();
}

}  // namespace

// Whatever is neither of the two named actions starts as the throwing striker, so a further action
// needs its own case here.
void NimbelObject::StartDivingObject() {
    switch (action) {
        case kDivingStriker:
            StartDiving(*this);
            return;
        case kChargingStriker:
            StartCharging(*this);
            return;
        default:
            StartThrowing(*this);
            return;
    }
}

// ---- 820 ----

void NimbelObject::UpdateDivingStriker() {
    skillIndex = kCard214;
    const int32_t level = CardLevel(kCard214);
    // Life counts down below zero: at level 2 the striker is knocked away at -650. The comparison
    // relies on the order of the sequence numbers, covering 0 to 4 and leaving out tether and
    // drill. The switch then runs the knocked away case in the same update.
    if (sequenceIndex <= kDivingHome &&
        (ShatterIfOwnerHurt(0, 1, 3) || life <= -kDivingDurability[ClampedLevel(*this, kCard214)]))
        SetSequence(kDivingKnockedAway);
    switch (sequenceIndex) {
        case 0:
            rotationZ += 20.0f;
            // Eighteen updates of 20 degrees are one full turn, so setting the angle to 0 here
            // causes no visible jump.
            if (sequenceElapsed == 18) {
                vx = 0.0f;
                vy = 0.0f;
                rotationZ = 0.0f;
                NextSequence();
                layer = kFront;
                return;
            }
            vy -= 0.5f;
            DirectionalMove();
            y = std::max(y, 0.0f);
            break;
        case kDivingWait:
            // With P(3) at 10 the wait is 10 updates, or 30 at level 0.
            if (sequenceElapsed >= PInt(3) + (level == 0 ? 20 : 0)) {
                NextSequence();
                return;
            }
            break;
        case kDivingSpin:
            rotationZ += 40.0f;
            // Nine updates of 40 degrees again complete one turn before the angle is cleared.
            if (sequenceElapsed >= 9) {
                rotationZ = 0.0f;
                NextSequence();
                return;
            }
            break;
        case kDive:
            if (sequenceElapsed == 0) {
                OwnerSound(7);
                P(0) = 45.0f;
                P(1) = 55.0f;
            }
            DiveStep(*this);
            if (DiveEnds(*this))
                return;
            // Any result counts, a guard as well as a hit. It is left standing, and that is what
            // starts the drill's delay count.
            if (hitResult != 0 && level >= 3) {
                hitCounter = 2;
                SetSequence(kDrill);
                return;
            }
            ++objectCounters[0];
            DirectionalMove();
            break;
        case kDrill:
            DiveStep(*this);
            // The increment sits behind the &&, so the delay runs only while a result stands. The
            // fifth such update clears it, which makes room for the next hit.
            if (hitResult != 0 && ++objectCounters[1] >= 5) {
                objectCounters[1] = 0;
                hitResult = 0;
            }
            if (DiveEnds(*this))
                return;
            ++objectCounters[0];
            DirectionalMove();
            break;
        case kDivingHome:
            FlyHome();
            if (Dead())
                return;
            break;
        case kDivingKnockedAway:
            KnockedAwayFall(20);
            if (Dead())
                return;
            break;
        case kDivingTether:
            if (Tether(kDivingKnockedAway))
                return;
            break;
        default:
            break;
    }
    // Catches a striker whose animation ran on into the home sequence. DiveEnds calls HeadHome
    // itself because its callers return before reaching this line.
    if (Animate() && Entered(kDivingHome))
        HeadHome();
}

// ---- 821 ----

void NimbelObject::UpdateChargingStriker() {
    skillIndex = kCard214Second;
    // Only the appearing and the charging striker can be knocked away; the fade, the shockwave and
    // the puff play out even if Nimbel is hurt.
    if (OwnerHurt() && (sequenceIndex == 0 || sequenceIndex == kCharge))
        SetSequence(kChargingKnockedAway);
    switch (sequenceIndex) {
        case 0:
            DirectionalMove();
            break;
        case kCharge:
        case kChargeFade: {
            // From 25 the charge moves at 23, 21 and so on down to 1, covering 144 in twelve
            // updates. The thirteenth falls below zero, is held at -0.5, stops the hitting and
            // begins the fade.
            vx -= 2.0f;
            // Passes the striker's result on to Nimbel, but only while she is still in these
            // moves, so a later move does not inherit it.
            if (hitResult != 0 && fighter != nullptr && fighter->action >= 545 && fighter->action <= 549)
                fighter->hitResult = hitResult;
            vx = std::max(vx, -0.5f);
            if (sequenceIndex == kCharge && vx <= 0.0f) {
                hitCounter = 0;
                SetSequence(kChargeFade);
            }
            DirectionalMove();
            if (sequenceIndex == kChargeFade && !FadeBelow(10))
                return;
            break;
        }
        case kChargingKnockedAway:
            KnockedAwayFall(20);
            if (Dead())
                return;
            break;
        case kShockwave:
            scaleX += 0.05f;
            scaleY *= 0.8f;
            // From a height scale of 1, the factor 0.8 brings it under this limit on the 21st
            // update.
            if (scaleY <= 0.01f) {
                Die();
                return;
            }
            vx = 10.0f;
            // The step is made directly on x; vx is not applied in this branch, so adding
            // DirectionalMove would move the shockwave twice.
            x = AheadXOf(10.0f);
            break;
        case kPuff:
            scaleX += 0.05f;
            scaleY = scaleX;
            if (!FadeBelow(30))
                return;
            break;
        default:
            break;
    }
    Animate();
    // Nothing in this function orders the charge: it begins when the appearing animation runs out.
    // Speed, sound and shockwave are therefore given here, after Animate, and the first slowing
    // comes in the next update.
    if (Entered(kCharge)) {
        vx = 25.0f;
        OwnerSound(12);
        Make(kChargingStriker, AheadXOf(130.0f), y + 4.0f, direction, layer, 0.0f, 0.0f,
             static_cast<float>(kShockwave));
    }
}

// ---- 822 ----

void NimbelObject::UpdateThrowingStriker() {
    skillIndex = kCard214Third;
    const int16_t s = sequenceIndex;
    // Unlike the diving striker, this one returns at once, so its fall starts in the next update.
    // The projectile is not covered here; FlyProjectile makes its own test.
    if ((s <= 2 && ShatterIfOwnerHurt(0, 1, 3)) ||
        ((s == kThrowAfter || s == kThrowingHome) && ShatterIfOwnerHurt(0, 0, 0))) {
        SetSequence(kThrowingKnockedAway);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            rotationZ += 20.0f;
            SpeedsFrom(P(0), P(1));
            P(1) *= 0.98f;
            if (sequenceElapsed == 10) {
                vx = 0.0f;
                vy = 0.0f;
                // This small tilt is more than a pose: the throw below starts from it and
                // subtracts a further random amount, raising the angle.
                rotationZ = -static_cast<float>(Dice(15));
                NextSequence();
                layer = kFront;
                return;
            }
            DirectionalMove();
            break;
        case 1:
        case 2:
            // Tested before the throw, so leaving the two moves cancels even a throw already
            // ordered and still counting down.
            if (OwnerAction() != 550 && OwnerAction() != 551) {
                SetSequence(kThrowingHome);
                return;
            }
            // The order is latched, so the countdown goes on when Nimbel's sequence moves past 1.
            // It counts this update too: P(3) at 5 throws on the fifth, and 0 or 1 throws at once.
            if (OwnerSequence() == 1)
                objectCounters[0] = 1;
            if (objectCounters[0] == 1 && ++objectCounters[1] >= PInt(3)) {
                OwnerSound(14);
                const float angle = rotationZ - static_cast<float>(Dice(10));
                const float speed = P(4) + 15.0f + static_cast<float>(Dice(10));
                Make(kThrowingStriker, AheadXOf(30.0f), y + 15.0f, direction, kFront, angle, speed,
                     static_cast<float>(kProjectile));
                SetSequence(kThrowAfter);
                return;
            }
            break;
        case kThrowAfter:
            if (sequenceElapsed >= 30) {
                rotationZ = 0.0f;
                NextSequence();
                return;
            }
            break;
        case kThrowingHome:
            FlyHome();
            if (Dead())
                return;
            break;
        case kThrowingKnockedAway:
            KnockedAwayFall(20);
            if (Dead())
                return;
            break;
        // UpdateProjectile moves and animates on its own, so returning here avoids a second
        // Animate.
        case kProjectile:
            UpdateProjectile(*this);
            return;
        case kThrowingTether:
            if (Tether(kThrowingKnockedAway))
                return;
            break;
        default:
            break;
    }
    Animate();
}
