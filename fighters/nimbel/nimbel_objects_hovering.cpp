// The strikers of Nimbel's 236 skills:
// - 810, hovering striker (500, 501): 0 flight (its speed and angle falling by 1 and 2 a frame),
//   1 active in place (4 to 6 hits, 4 frames apart), 2 home, 3 broken, 4 its tether (also the
//   pursuing striker's), 5 its glow;
// - 811, returning striker (505..508): 0 out, hover for 30 frames and back (W0 the phase, W1 the
//   hover), 1 broken, 2 its tether, 3 its glow;
// - 812, circling striker (510..513): 0 spinning up to the full radius round its centre (F0, F1;
//   F2 the radius's ease angle, F4 the full radius 125), 1 circling, 2 waiting for the button (P3:
//   0 B, 1 C) to be let go, 11 winding up (W1), 12 flung across the ring, 3 broken, 5 its ring,
//   6 home, 7 its tether, 9 its launch flash.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::SetAlpha;

namespace {

// Nimbel at frame 0 of any sequence of one of these moves (the move used, or its next sequence).
bool OwnerAtFrame0Of(const NimbelObject& o, int16_t first, int16_t last) {
    // Without a fighter the answer is false, so callers need no null test of their own.
    const Nimbel* f = o.fighter;
    return f != nullptr && f->action >= first && f->action <= last && f->frameIndex == 0;
}

void StartHovering(NimbelObject& o) {
    o.skillIndex = kCard236;
    shared_objects::EnterChosenSequence(o);
    const int32_t level = o.CardLevel(kCard236);
    switch (o.sequenceIndex) {
        case 0:
            // Levels 0 and 1 give 4 hits, 2 and 3 give 5, and 4 gives 6. The active sequence also
            // ends early once this count is used up.
            o.hitCounter = static_cast<int8_t>(level >= 4 ? 6 : level >= 2 ? 5 : 4);
            // The last argument is the sequence the child starts in, here the tether; it returns
            // through this function and takes case 4.
            o.MakeChild(kHoveringStriker, NimbelObject::kFront, 0.0f, 0.0f, 4.0f);
            break;
        case 4:
            o.StartTether();
            break;
        case 5:
            o.StartGlow(2.5f);
            break;
        default:
            break;
    }
}

void StartReturning(NimbelObject& o) {
    o.hitCounter = 1;
    o.skillIndex = kCard236Second;
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            o.MakeChild(kReturningStriker, NimbelObject::kFront, 0.0f, 0.0f, 2.0f);
            break;
        case 2:
            o.StartTether();
            break;
        case 3:
            o.StartGlow(2.0f);
            break;
        default:
            break;
    }
}

void StartCircling(NimbelObject& o) {
    o.skillIndex = kCard236Third;
    o.hitCounter = 1;
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case 0:
            o.MakeChild(kCirclingStriker, NimbelObject::kFront, 0.0f, 0.0f, 7.0f);
            // The centre is fixed where the striker was made, so the ring does not follow Nimbel
            // when she moves.
            o.objectValues[0] = o.x;
            o.objectValues[1] = o.y;
            o.objectValues[4] = 125.0f;
            break;
        case 7:
            o.StartTether();
            break;
        case 9:
            o.rotationZ = o.P(0);
            break;
        default:
            break;
    }
}

}  // namespace

// Anything other than the two named actions starts as the circling striker.
void NimbelObject::StartHoveringObject() {
    switch (action) {
        case kHoveringStriker:
            StartHovering(*this);
            return;
        case kReturningStriker:
            StartReturning(*this);
            return;
        default:
            StartCircling(*this);
            return;
    }
}

// ---- 810 ----

void NimbelObject::UpdateHoveringStriker() {
    constexpr int16_t kActive = 1;
    constexpr int16_t kHome = 2;
    constexpr int16_t kBroken = 3;
    // Covers flight, active and home by their number order; tether and glow are left out. After
    // the change the switch runs the broken case in the same update.
    if (sequenceIndex <= kHome && (ShatterIfOwnerHurt(0, 1, 3) || life <= -750))
        SetSequence(kBroken);
    switch (sequenceIndex) {
        case 0:
            // Using the move again during the flight stops the striker early and makes it active
            // where it is.
            if (OwnerAtFrame0Of(*this, 500, 501)) {
                NextSequence();
                layer = kBehind;
                FaceOwner();
                return;
            }
            SpeedsFrom(P(0), P(1));
            // Angle and speed fall after they are used. A start speed of 20 gives twenty moves,
            // from 20 down to 1 and 210 long in all; the next update takes the speed below zero
            // and makes the striker active.
            P(0) -= 2.0f;
            P(1) -= 1.0f;
            if (P(1) < 0.0f) {
                P(1) = 0.0f;
                NextSequence();
                return;
            }
            DirectionalMove();
            y = std::max(y, 0.0f);
            break;
        case kActive: {
            if (sequenceElapsed == 0)
                MakeChild(kHoveringStriker, kFront, 0.0f, 0.0f, 5.0f);
            if (sequenceElapsed % 15 == 0)
                OwnerSound(4);
            CheckGuardedCount(0);
            // While active any damage breaks it, whereas in flight and on the way home it
            // withstands losses until life reaches -750.
            if (damageTally > 0) {
                SetSequence(kBroken);
                return;
            }
            RearmEvery(4);
            const int32_t level = CardLevel(kCard236);
            const int32_t limit = level >= 3 ? 180 : level >= 1 ? 120 : 80;
            // Time, spent hits or a new use of the move each end the active sequence, whichever
            // comes first.
            if (sequenceElapsed >= limit || hitCounter <= 0 || OwnerAtFrame0Of(*this, 500, 501)) {
                NextSequence();
                // Needed here because the return skips the HeadHome at the end of the function,
                // which serves strikers brought home by their animation.
                HeadHome();
                return;
            }
            break;
        }
        case kHome:
            FlyHome();
            if (Dead())
                return;
            break;
        case kBroken:
            KnockedAwayFall(20);
            if (Dead())
                return;
            break;
        case 4:
            if (Tether(kBroken))
                return;
            break;
        case 5:
            UpdateGlow(kActive, 3.0f, 2.5f);
            if (Dead())
                return;
            break;
        default:
            break;
    }
    if (Animate() && Entered(kHome))
        HeadHome();
}

// ---- 811 ----

void NimbelObject::UpdateReturningStriker() {
    constexpr int16_t kBroken = 1;
    switch (sequenceIndex) {
        case 0: {
            if (ShatterIfOwnerHurt(0, 1, 3) || life <= -500)
                SetSequence(kBroken);
            if (sequenceElapsed == 0)
                MakeChild(kReturningStriker, kFront, 0.0f, 0.0f, 3.0f);
            CheckGuardedCount(0);
            // One phase a frame: the hover starts counting in the frame after the flight stops;
            // only the return starts in the frame its hover runs out.
            int16_t& phase = objectCounters[0];
            if (phase == 0) {
                // Slowed before it moves: a start speed of 10 flies at 9.5 first, covers 95, and
                // goes below zero on the 21st update, which starts the hover.
                P(1) -= 0.5f;
                if (P(1) < 0.0f) {
                    P(1) = 0.0f;
                    phase = 1;
                }
                SpeedsFrom(P(0), P(1));
                DirectionalMove();
            } else if (phase == 1) {
                if (++objectCounters[1] >= 30) {
                    // From level 3 the way back can hit afresh. Below that nothing is renewed, so
                    // a hit spent on the way out stays spent.
                    if (CardLevel(kCard236Second) >= 3) {
                        hitCounter = 1;
                        hitResult = 0;
                    }
                    phase = 2;
                }
            }
            if (phase == 2 && fighter != nullptr) {
                const float homeX = fighter->x;
                const float homeY = fighter->y + 100.0f;
                // Aimed anew each update, so the striker follows a moving Nimbel. Its speed starts
                // from the 0 left by the outward flight and grows by 0.5 an update.
                P(0) = -Atan2Deg(homeY - y, homeX - x);
                P(1) += 0.5f;
                SpeedsFrom(P(0), P(1));
                // The angle was taken from world positions without the facing, so the move must
                // not be mirrored by direction as DirectionalMove's is.
                WorldMove();
                // The distances are those from before this update's step, and both axes must be
                // within 20 of the point 100 above Nimbel.
                if (AbsF(homeX - x) < 20.0f && AbsF(homeY - y) < 20.0f) {
                    Die();
                    return;
                }
            }
            break;
        }
        case kBroken:
            KnockedAwayFall(10);
            if (Dead())
                return;
            break;
        case 2:
            if (Tether(kBroken))
                return;
            break;
        case 3:
            UpdateGlow(0, 2.5f, 2.0f);
            if (Dead())
                return;
            break;
        default:
            break;
    }
    Animate();
}

// ---- 812 ----

void NimbelObject::UpdateCirclingStriker() {
    constexpr int16_t kCircle = 1;
    constexpr int16_t kWaiting = 2;
    constexpr int16_t kBroken = 3;
    constexpr int16_t kRing = 5;
    constexpr int16_t kHome = 6;
    constexpr int16_t kFlash = 9;
    constexpr int16_t kWindUp = 11;
    constexpr int16_t kFlung = 12;
    skillIndex = kCard236Third;
    const int16_t s = sequenceIndex;
    // Only the striker itself can be broken or recalled; tether, ring and flash share this
    // function but have other sequence numbers.
    if (s <= kWaiting || s == kWindUp || s == kFlung) {
        if (ShatterIfOwnerHurt(0, 1, 3) || life < 0) {
            SetSequence(kBroken);
            return;
        }
        // A new use of the move sends the old striker home. Sequence 0 is required as well, so the
        // first frames of the move's later sequences do not recall it.
        if (fighter != nullptr && fighter->action >= 510 && fighter->action <= 513 && fighter->sequenceIndex == 0 &&
            fighter->frameIndex == 0) {
            SetSequence(kHome);
            return;
        }
    }
    switch (sequenceIndex) {
        case 0:
        case kCircle:
            if (sequenceIndex == 0) {
                rotationZ -= 20.0f;
                // The ease angle gains 4 an update and reaches 90 on the 23rd. This test comes
                // before that step, so counting starts on the 24th update and sequence 0 ends on
                // the 43rd.
                if (objectValues[2] >= 90.0f && ++objectCounters[2] == 20) {
                    rotationZ = 0.0f;
                    SetSequence(kCircle);
                }
                // The orbit angle turns only in sequence 0, 129 degrees over its 43 updates; in
                // kCircle the striker keeps its place on the ring.
                P(0) -= 3.0f;
            }
            objectValues[2] = std::min(objectValues[2] + 4.0f, 90.0f);
            // The sine makes the radius grow fast at first and settle gently: at 30 degrees it is
            // 62.5, at 90 the full 125.
            P(1) = SinDeg(objectValues[2]) * objectValues[4];
            // Only x is mirrored by the facing, so the orbit is the same shape seen from either
            // side.
            x = objectValues[0] + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
            y = objectValues[1] + SinDeg(-P(0)) * P(1);
            break;
        case kWaiting: {
            const int button = P(3) == 0.0f ? kButtonB : kButtonC;
            // Tests that the button is up, not the moment of release: if it is already up on
            // arrival, the wind-up starts at once.
            if (fighter != nullptr && fighter->buttons[button] == 0) {
                SetSequence(kWindUp);
                objectCounters[1] = 0;
                return;
            }
            break;
        }
        case kWindUp:
            rotationZ += 40.0f;
            // The eleventh update flings it; the spin is then replaced by the flight angle.
            if (++objectCounters[1] > 10) {
                // 180 would aim straight through the centre, so 170 passes 10 degrees beside it.
                // From the top of the ring, at -90, the flight angle is 80, almost straight down.
                P(0) += 170.0f;
                P(1) = 20.0f;
                rotationZ = P(0);
                OwnerSound(5);
                SetSequence(kFlung);
                SpeedsFrom(P(0), P(1));
                layer = kFront;
                MakeChild(kCirclingStriker, kFront, rotationZ, 0.3f, static_cast<float>(kFlash));
                Make(kCirclingStriker, x, y, direction, kFront, rotationZ, 0.3f, static_cast<float>(kRing));
                return;
            }
            break;
        case kFlung:
            CheckGuardedCount(10);
            // The first flung update flies at 18.4, and the floor of 1 is reached on about the
            // 36th, so it still drifts until it goes home.
            P(1) = std::max(P(1) * 0.92f, 1.0f);
            SpeedsFrom(P(0), P(1));
            // It hits only during its first ten updates, while it is still fast.
            if (sequenceElapsed >= 10)
                hitCounter = 0;
            if (sequenceElapsed >= 60) {
                SetSequence(kHome);
                return;
            }
            DirectionalMove();
            break;
        case kBroken:
            KnockedAwayFall(20);
            if (Dead())
                return;
            break;
        case kRing:
            // P(1) is the growth here, starting at 0.3 and shrinking by 0.92, so the ring gains
            // less than 3.75 in scale however long it lasts.
            scaleX += P(1);
            P(1) *= 0.92f;
            scaleY = scaleX;
            if (!FadeBelow(20))
                return;
            break;
        case kHome:
            // F0 still holds the orbit centre's x: the flight starts at its full speed.
            FlyHome();
            if (Dead())
                return;
            break;
        case 7:
            if (Tether(kBroken))
                return;
            break;
        case kFlash:
            // Its first update is the step into its next sequence, which takes the place of that
            // frame's animation step; from the next update on it plays as an animation.
            if (sequenceElapsed == 0 && frameTimer == 0 && frameIndex == 0) {
                NextSequence();
                return;
            }
            break;
        default:
            break;
    }
    // Ends the launch flash when its animation runs on into the wind-up's number. The striker
    // itself gets there through SetSequence and returns before this line, so it is not removed.
    if (Animate() && Entered(kWindUp))
        Die();
}
