// The objects of Ombrel's skill slot 1.
// 815, the beams: 0 the hub at her hand, 1..3 the beams (their width by the level of card 101)
// that swing out while she holds the cast and withdraw through their frames 2 and on.
// 816, the sphere: 12 the sphere that grows and throws orbit shots (16) around it, 13 its core, 14
// its ring, 15 a flash; 0..3 shots, 4..7 sparks, 8..11 glows.
// 817, the hopping balls: 1 a ball that hops P3 more times (5 the pause before each), 0 the puff,
// 2 and 3 sparks.
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_ids.h"
#include "fighters/ombrel/ombrel_object.h"
#include "fighters/ombrel/ombrel_object_steps.h"

using shared_objects::AddScale;
using shared_objects::AsParam;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;
using shared_objects::Spawn;
using shared_objects::SpawnChild;

namespace {

constexpr int16_t kSphereSequence = 12;
constexpr int16_t kOrbitShot = 16;
constexpr float kHandX = 95.0f;
constexpr float kHandY = 145.0f;

// The owner in the cast (520..523) between its frames 1 and `last`.
bool Casting(const OmbrelObject& o, int16_t last) {
    // OwnerIn runs first and rules out a missing owner, so the frame can be read. Frame 0 of the
    // cast doesn't count yet.
    return o.OwnerIn(520, 523) && o.ownerFighter->frameIndex >= 1 && o.ownerFighter->frameIndex <= last;
}

// Needs an owner; the callers make sure of it by asking Casting first. Only the x offset is
// mirrored by the facing.
void AtHand(OmbrelObject& o) {
    o.x = o.ownerFighter->x + static_cast<float>(o.direction) * kHandX;
    o.y = o.ownerFighter->y + kHandY;
}

// True only in the throw's first animation frame; the balls use it as their signal to go.
bool OwnerStartsAThrow(const OmbrelObject& o) {
    return o.OwnerIn(530, 531) && o.ownerFighter->frameIndex == 0;
}

}  // namespace

void OmbrelObject::StartBeam() {
    hitCounter = 5;
    shared_objects::EnterChosenSequence(*this);
    // The beams begin long and almost flat, and UpdateBeam opens them later. The hub keeps its
    // size.
    if (sequenceIndex >= 1 && sequenceIndex <= 3) {
        scaleX = 10.0f;
        scaleY = 0.1f;
    }
}

void OmbrelObject::UpdateBeam() {
    skillIndex = 1;
    int16_t& state = objectCounters[0];
    if (sequenceIndex == 0) {
        if (OwnerHurt()) {
            End(*this);
            return;
        }
        // The hub stays at the hand up to frame 16 of the cast, the beams only up to 14, so the
        // beams let go first.
        if (state == 0 && Casting(*this, 16)) {
            AtHand(*this);
        } else {
            // Latched: once the cast is over, a new cast can't pull this hub back to the hand.
            state = 1;
            // Ten frames of shrinking leave about 0.35 of the size, then it swells slowly while it
            // fades.
            if (objectCounters[1] < 10) {
                MultiplyScale(*this, 0.9f);
                ++objectCounters[1];
            } else {
                AddScale(*this, 0.01f);
                // Ends before the subtraction could reach 0 or less: from 255, sixteen steps leave
                // 15 and the next frame ends it.
                if (shared_objects::Alpha(*this) <= 15) {
                    End(*this);
                    return;
                }
                shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 15);
                // The glow turns red.
                shared_objects::DarkenColour(*this, 0, 15, 15);
            }
        }
    } else if (frameIndex <= 1) {
        if (OwnerHurt()) {
            const float along = static_cast<float>(direction) * CosDeg(rotationZ);
            const float up = SinDeg(rotationZ);
            for (int i = 0; i < 12; ++i) {
                // The effects stand 130 apart, from the beam's own place out to 11 * 130 = 1430.
                const auto step = 130.0f * static_cast<float>(i);
                SpawnEffect(201, x + along * step, y + up * step, direction, 1);
            }
            End(*this);
            return;
        }
        if (Casting(*this, 14)) {
            AtHand(*this);
            // W0 is an angle that takes 30 frames to reach 90, and its sine eases the swing: with
            // P0 at 40 the beam stands at 20 after 10 frames and at 40 after 30.
            objectValues[0] = std::min(objectValues[0] + 3.0f, 90.0f);
            rotationZ = P(0) * SinDeg(objectValues[0]);
            if (frameIndex >= 1) {
                // The width opens the same way but only from frame 1 on: W1 needs 10 frames to
                // reach 90, where scaleY is 2.
                objectValues[1] = std::min(objectValues[1] + 9.0f, 90.0f);
                scaleY = 2.0f * SinDeg(objectValues[1]);
            }
            CheckGuardedCount(0);
            // Spaces the beam's hits: a spent hit comes back after 10 frames as long as hitCounter
            // is above 0.
            RearmAfter(10);
        } else {
            // The beam withdraws.
            sequenceElapsed = 0;
            // Frame 2 sends the next updates to the branch below, whose 20 frames count from the
            // reset just above. Without that reset a beam held for longer than 20 frames would
            // vanish at once.
            SetFrame(2);
        }
    } else {
        // After 20 frames about 0.04 of the width is left, so a full beam of 2 is down to roughly
        // 0.08 when it ends.
        scaleY *= 0.85f;
        if (sequenceElapsed >= 20) {
            End(*this);
            return;
        }
    }
    // There is no move here: the object's place comes from AtHand alone, and a withdrawing beam
    // stays where the hand last put it.
    shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartSphere() {
    skillIndex = 5;
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        SetScale(*this, DiceF(4) * 0.1f + 0.8f);
        SpawnChild(*this, kSphere, x, y, direction, shared_objects::kLayerBehind, 0.0f, 0.0f, AsParam(s + 8));
    } else if (s <= 7) {
        StartSpark();
    } else if (s == kSphereSequence) {
        Fly();
        // The core and the ring are spawned on their own, not as children. The ring's P1 of 0.5 is
        // no speed but its first growth step, which UpdateSphere adds to the scale.
        Spawn(*this, kSphere, x, y, direction, 1, 0.0f, 0.0f, 13.0f);
        Spawn(*this, kSphere, x, y, direction, 1, 0.0f, 0.5f, 14.0f);
    } else if (s == 15) {
        // For the flash P1 is a size: the sphere passes its current scaleX.
        SetScale(*this, P(1));
    } else if (s == kOrbitShot) {
        // The shot begins invisible and without a hit; UpdateOrbitShot gives it one when it is
        // fully shown. It is drawn turned half round from its flight, and its glow copies its
        // alpha and so appears with it.
        shared_objects::SetAlpha(*this, 0);
        hitCounter = 0;
        rotationZ = P(0) + 180.0f;
        SpawnChild(*this, kSphere, x, y, direction, shared_objects::kLayerBehind, 0.0f, 0.0f, 8.0f);
    }
}

// 816, sequence 12: it grows (quickly to 6, slowly beyond) until a clash stops it, and throws
// orbit shots faster the higher the level of card 105; its extra box grows with it.
void OmbrelObject::UpdateSphereCore() {
    if (Shatter(0, 3, 4))
        return;
    int16_t& stopped = objectCounters[0];
    // Growing from scale 1 to 6 takes 20 frames; after that 50 frames add just 1 more.
    if (stopped == 0)
        AddScale(*this, scaleX < 6.0f ? 0.25f : 0.02f);
    else
        MultiplyScale(*this, 0.92f);
    CheckGuardedCount(0);
    // A clash takes the hits as well, so the branch below starts in this same frame. From the next
    // one both factors apply, 0.92 * 0.95, about 0.87 a frame.
    if (CheckClashCount(1)) {
        stopped = 1;
        hitCounter = 0;
    }
    // With its hits spent the sphere throws no more shots or flashes, and returns once the fade
    // has ended it.
    if (hitCounter <= 0) {
        MultiplyScale(*this, 0.95f);
        if (!FadeFrom(10, 0))
            return;
    } else {
        const int32_t e = sequenceElapsed;
        if (e % 2 == 0)
            Spawn(*this, kSphere, x, y, direction, 1, 0.0f, scaleX, 15.0f);
        const int8_t level = fighter != nullptr ? fighter->skillLevels[5] : 0;
        // Levels below 3 throw a pair every third frame at speed 4, level 3 every second frame at
        // 7, and higher levels every frame at 10. Without a fighter the level counts as 0.
        const int32_t every = level < 3 ? 3 : level == 3 ? 2 : 1;
        const float speed = level < 3 ? 4.0f : level == 3 ? 7.0f : 10.0f;
        if (e % every == 0) {
            // The shots start at the front end of the extra box, whose length is also 100 *
            // scaleX.
            const float atX = x + static_cast<float>(direction) * 100.0f * scaleX;
            // Both shots leave backward, within 45 degrees of 180, and their sines are opposite,
            // so the pair mirrors itself. At e = 10 the turn is 270 and the angles are 135 and
            // 225.
            const auto turn = static_cast<float>(27 * e);
            Spawn(*this, kSphere, atX, y, direction, 1, SinDeg(turn) * 45.0f + 180.0f, speed, AsParam(kOrbitShot));
            Spawn(*this, kSphere, atX, y, direction, 1, SinDeg(turn + 180.0f) * 45.0f + 180.0f, speed,
                  AsParam(kOrbitShot));
        }
    }
    // Set after this frame's growth so that the box fits the new size: at scale 6 it is 600 long
    // and reaches 94 to either side.
    const int32_t half = TruncToInt(14.0f * scaleY + 10.0f);
    SetExtraHitBox(0, half, TruncToInt(100.0f * scaleX), -half, static_cast<int16_t>(TruncToInt(rotationZ)), 0, 0);
}

// 816, sequence 16: it fades in, then flies out slowing (from the frame it is fully shown), its one
// hit soon spent.
void OmbrelObject::UpdateOrbitShot() {
    int16_t& phase = objectCounters[0];
    if (phase == 0) {
        if (Shatter(0, 0, 2))
            return;
        // Below 236 a step of 20 can't pass 255. From 0 the alpha reaches 240 in 12 frames, and
        // the thirteenth shows the shot fully and arms it.
        if (shared_objects::Alpha(*this) < 236) {
            shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) + 20);
        } else {
            shared_objects::SetAlpha(*this, 255);
            phase = 1;
            hitCounter = 1;
        }
    }
    if (phase > 0) {
        // Runs in the arming frame too, so phase is 2 there. The hit lasts through phase 9, eight
        // frames in all, and at 10 it is taken away and the fade begins.
        ++phase;
        P(1) *= 0.9f;
        if (hitCounter <= 0 || phase > 9) {
            hitCounter = 0;
            if (!FadeFrom(10, 0))
                return;
        } else if (Shatter(0, 0, 2)) {
            return;
        }
    }
    P(1) = std::max(P(1), 1.0f);
    // Fly and not FlyTurned, which would undo the half turn given at the start.
    Fly();
}

void OmbrelObject::UpdateSphere() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        if (BulletEnds(2, kShotLife, 3))
            return;
        // Slows by 1 in 50 frames, down to 2; a shot that was given less than 2 is raised to it.
        P(1) = std::max(P(1) - 0.02f, 2.0f);
        FlyTurned();
    } else if (s <= 7) {
        UpdateSpark();
    } else if (s <= 11) {
        UpdateGlow();
        // UpdateGlow may have ended this object for want of a parent, so both are checked before
        // the alpha is copied.
        if (!Ended(*this) && parent != nullptr)
            shared_objects::SetAlpha(*this, shared_objects::Alpha(*parent));
    } else if (s == kSphereSequence) {
        UpdateSphereCore();
    } else if (s == 13) {
        MultiplyScale(*this, 0.9f);
        if (scaleX < 0.2f)
            FadeFrom(10, 0);
    } else if (s == 14) {
        AddScale(*this, P(1));
        // The growth step is used before it shrinks: 0.5, then 0.425 and so on, down to a steady
        // 0.05.
        P(1) = std::max(P(1) * 0.85f, 0.05f);
        FadeFrom(10, 10);
    } else if (s == 15) {
        scaleX += 0.15f;
        scaleY *= 0.9f;
        FadeFrom(20, 0);
    } else {
        UpdateOrbitShot();
    }
    // Stops here for the steps above whose result was dropped, such as the spark's fade, so that
    // an ended object isn't moved or stepped.
    if (Ended(*this))
        return;
    // The side borders lie 500 further out than those in Finish, which is why the move and the
    // step are written out here.
    if (x > 1880.0f || x < -600.0f || y > 1060.0f || y < -100.0f) {
        End(*this);
        return;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartBall() {
    skillIndex = 9;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            // The first hop starts in the flying state, and here P0 and P1 are the plain speeds vx
            // and vy, not an angle and a speed.
            objectCounters[0] = 1;
            vx = P(0);
            vy = P(1);
            hitCounter = 1;
            break;
        case 2:
            Fly();
            SetScale(*this, DiceF(75) * 0.01f + 0.75f);
            break;
        case 3:
            Fly();
            // Added after Fly, which would overwrite it.
            vy += 2.0f;
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdateBall() {
    int16_t& state = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
            AddScale(*this, -0.03f);
            if (!FadeFrom(15, 0))
                return;
            break;
        case 1: {
            if (Shatter(0, 1, 4))
                return;
            const int8_t level = fighter != nullptr ? fighter->skillLevels[9] : 0;
            // Levels up to 1 give 0 and skip the guard check; level 2 gives 2, level 3 gives 5,
            // and from 4 on it is 10.
            const int16_t limit = level >= 4 ? 10 : level > 2 ? 5 : level > 1 ? 2 : 0;
            if (limit > 0)
                CheckGuardedCount(limit);
            if (hitResult != 0 || OwnerStartsAThrow(*this)) {
                for (int i = 0; i < 5; ++i) {
                    const float angle = DiceF(360);
                    const float speed = DiceF(40) * 0.1f + 2.0f;
                    Spawn(*this, kBall, x, y, direction, 1, angle, speed, 2.0f);
                }
                End(*this);
                return;
            }
            // Her rules list the ball's states case by case (regrowing, flying, landed), so it runs
            // one state a frame: a state set here is first run in the next frame.
            if (state == 0) {
                // Later hops grow the ball from 0 and then roll their own speeds: a roll of 20
                // gives vx 12. P0 and P1 serve the first hop only.
                AddScale(*this, 0.2f);
                if (scaleX > 1.0f) {
                    SetScale(*this, 1.0f);
                    state = 1;
                    vx = DiceF(40) * 0.1f + 10.0f;
                    vy = DiceF(60) * 0.1f + 10.0f;
                    hitCounter = 1;
                }
            } else if (state == 1) {
                if (sequenceElapsed % 6 == 0) {
                    // The spark's angle is drawn before its place.
                    const float angle = DiceF(360);
                    const float atX = NearX(20);
                    const float atY = NearY(20);
                    Spawn(*this, kBall, atX, atY, direction, 1, angle, 2.0f, 3.0f);
                }
                // Gravity: a hop that starts with vy 12 reaches its top after 16 frames.
                vy -= 0.75f;
                if (HasLanded()) {
                    vx = 0.0f;
                    vy = 0.0f;
                    state = 2;
                    // A landed ball can't hit while it shrinks.
                    hitCounter = 0;
                }
            } else {
                AddScale(*this, -0.2f);
                if (scaleX < 0.0f) {
                    // P3 counts the hops left: with 2 the ball flies three times in all, then ends
                    // after the third landing.
                    if (P(3) <= 0.0f) {
                        End(*this);
                        return;
                    }
                    P(3) -= 1.0f;
                    SetScale(*this, 0.0f);
                    SetSequence(5);
                }
            }
            break;
        }
        case 2:
            MultiplyScale(*this, 0.99f);
            if (!FadeFrom(10, 0))
                return;
            Fly();
            // Fly sets vy anew each frame, so the growing rise has to be kept in W0 and added
            // afterwards. Sequence 3 doesn't call Fly here and can add to vy directly.
            vy += objectValues[0];
            objectValues[0] += 0.2f;
            break;
        case 3:
            if (!FadeFrom(10, 0))
                return;
            MultiplyScale(*this, 0.97f);
            vy += 0.5f;
            break;
        case 5:
            if (Shatter(0, 0, 0))
                return;
            if (OwnerStartsAThrow(*this)) {
                End(*this);
                return;
            }
            // During the pause the unseen ball drifts back against the facing, about 120 in 20
            // frames, so the next hop starts from there.
            vx = -6.0f;
            if (sequenceElapsed >= 20) {
                SetSequence(1);
                SetScale(*this, 0.0f);
                hitCounter = 1;
                vx = 0.0f;
                vy = 0.0f;
                // State is still 2 from the landing; left so, the ball would shrink again at once
                // and use up another hop.
                state = 0;
            }
            break;
        default:
            break;
    }
    // Every branch that ended the object has returned by now, so Finish only gets live ones.
    Finish();
}
