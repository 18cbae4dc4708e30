// The objects of Hollen's spell cards 600 to 602.
//   850 the stream of 600: 0 the shot (it waits 15 frames, then flies at 35 along its angle with
//       a trail, carried by her drift, and turns into a flash on its first contact or after 180
//       frames), 1 its glow, 2 and 3 flashes.
//   851 the star of 601 and 651: 0 and 1 a gathering point on the star, kept at her frame's effect
//       point while the card runs; it fades in, then releases four shots (4) on the star's corners
//       and a burst of particles; 2 a point whose card was left (it fades); 3 a growing ring; 4 the
//       shot (a box by its scale; the third graze ends it like a hit), 5 its flash, 6 a ring it
//       sheds every 15 frames, 7 particles.
//   852 the star of 602: 0 and 1 a point on the ring of her running radius round her effect point,
//       with its line (2) to the corner two along: the line opens over ten frames, hits again every
//       6 frames while open and closes when its point fades; 3 particles, 4 a flash.
// Fields: objectCounters[0] the phase (the shot launched, the point charged or fading, the line
// opening, hitting or closing), objectCounters[1] a re-hit count; objectValues[0] a spin or the
// line's length, objectValues[1] the line picture's scroll.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

}  // namespace

// Sets up a new object by its action. P(0) is its angle and the third value handed to Make is its
// sequence, which EnterChosenSequence enters first because the set-up below depends on
// sequenceIndex. It returns false for an action that is not one of these three.
bool HollenObject::StartStarObject() {
    switch (action) {
        case kStreamShot:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            // Sequence 0 alone makes companions. They come back through this same method with
            // sequences 1 to 3, so without the test they would make more of themselves.
            if (sequenceIndex == 0) {
                Make(kStreamShot, x, y, kBehind, {P(0), 0.0f, 1.0f, scaleX}, true);
                Make(kStreamShot, x, y, kBehind, {P(0), 0.0f, 2.0f, scaleX});
                Make(kStreamShot, x, y, kBehind, {P(0), 0.0f, 3.0f, scaleX});
            } else {
                // The shot hands its own scaleX over as the fourth value, so glow and flashes
                // start at its size.
                SetScale(*this, P(3));
            }
            return true;
        case kGatheringPoint:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    SetAlpha(*this, 0);
                    // The draw is centred on zero so that points spin either way: a draw of 10
                    // gives -2 degrees a frame, 30 none, 50 gives +2.
                    objectValues[0] = DiceF(60) * 0.1f - 3.0f;
                    SetScale(*this, DiceF(10) * 0.1f + 0.5f);
                    rotationZ = DiceF(360);
                    // For a ring (3) the second value is its growth per frame, not a speed;
                    // StepShotPiece wears it down.
                    Make(kGatheringPoint, x, y, kBehind, {P(0), 0.35f, 3.0f}, true);
                    hitCounter = 1;
                    break;
                case 4:
                    rotationZ = P(0);
                    SetVelocityByAngle(P(0), P(1));
                    hitCounter = 1;
                    SetScale(*this, 0.2f);
                    break;
                default:
                    StartShotPiece();
                    break;
            }
            return true;
        case kLineStar:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    objectValues[0] = DiceF(60) * 0.1f - 3.0f;
                    rotationZ = DiceF(360);
                    // The corner two along lies 144 degrees farther round the circle, and the
                    // chord to it points 90 + 72 = 162 degrees on from this corner's own angle.
                    // The point is passed as parent so that the line can follow it and notice its
                    // fading.
                    Make(kLineStar, x, y, kFront, {P(0) + 162.0f, 0.0f, 2.0f}, true);
                    break;
                case 2:
                    rotationZ = P(0);
                    scaleY = 0.1f;
                    // The picture's width is the chord between two corners 144 degrees apart, 2 *
                    // sin(72) * radius. Without an owner the width is 0, and UpdateStarObject ends
                    // the object on its next run.
                    SetSpriteRect(0.0f, 0.0f, fighter != nullptr ? 2.0f * SinDegI(72) * fighter->actionValues[0] : 0.0f,
                                  128.0f);
                    break;
                case 3:
                    freezeExempt = 1;
                    SetScale(*this, DiceF(15) * 0.1f + 0.5f);
                    break;
                case 4:
                    freezeExempt = 1;
                    SetScale(*this, 2.0f);
                    for (int i = 0; i < 5; ++i) {
                        const float a = DiceF(360);
                        const float speed = DiceF(10) + 10.0f;
                        Make(kLineStar, x, y, kFront, {a, speed, 3.0f});
                    }
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

// Runs one frame of whichever object this is. True means the action belonged here, even if the
// object ended during the call; false leaves the object untouched.
bool HollenObject::UpdateStarObject() {
    if (action != kStreamShot && action != kGatheringPoint && action != kLineStar)
        return false;
    // This has to come before the dispatch: the updates of the gathering point and the line star
    // dereference fighter without a test of their own.
    if (fighter == nullptr) {
        Die();
        return true;
    }
    if (action == kStreamShot)
        UpdateStreamShot();
    else if (action == kGatheringPoint)
        UpdateGatheringPoint();
    else
        UpdateLineStar();
    return true;
}

// ---- 850 ----

void HollenObject::UpdateStreamShot() {
    // Tested ahead of the contact check below, so a shot with this result ends without turning
    // into a flash.
    if (hitResult == 5) {
        Die();
        return;
    }
    if (!WithinArea(-400.0f, 1680.0f, -100.0f, 1000.0f))
        return;
    switch (sequenceIndex) {
        case 0:
            // Phase 0 is the wait. The shot gets its hit, its trail and its speed together at
            // frame 15, so it has no hit count from here until it flies.
            if (objectCounters[0] == 0) {
                if (sequenceElapsed >= 15) {
                    AttachTrail(kTrailPicture, 10.0f, 10, 1, 2);
                    objectCounters[0] = 1;
                    hitCounter = 1;
                    P(1) = 35.0f;
                    SetVelocityByAngle(P(0), P(1));
                }
            } else if (sequenceElapsed > 180 || hitResult != 0) {
                // The shot itself becomes a flash and a second one is made in front of it. Leaving
                // sequence 0 is also what tells the glow to end. The 180 frames include the wait:
                // launched at 15 and untouched, it changes at 181.
                SetSequence(3);
                Make(kStreamShot, x, y, kFront, {rotationZ, 0.0f, 3.0f, scaleX});
                return;
            }
            shared_objects::Move(*this);
            // Outside the phase test, so the waiting shot is carried along too.
            RideOwnerDrift();
            break;
        case 1:
            if (parentObject == nullptr) {
                Die();
                return;
            }
            // Place, facing and angle are copied afresh every frame, so the glow needs no velocity
            // of its own.
            direction = parentObject->direction;
            x = parentObject->x;
            y = parentObject->y;
            rotationZ = parentObject->rotationZ;
            if (parentObject->sequenceIndex != 0) {
                Die();
                return;
            }
            break;
        case 2:
            // Growing in length by a fixed step while losing a tenth of its height draws the flash
            // out into a thin streak.
            scaleX += 0.2f;
            scaleY *= 0.9f;
            if (!Fade(20, 20))
                return;
            break;
        default:
            SetScale(*this, scaleX + 0.05f);
            if (!Fade(10, 10))
                return;
            break;
    }
    Step();
}

// ---- 851 ----

void HollenObject::ReleaseGatheredCharge() {
    // The shots leave at -90, -18, 54 and 126 degrees, 72 apart; the fifth corner, 198, gets none.
    // The angle is declared outside the particle loop because its last draw is handed on to the
    // ring and the flash as well.
    fighter->PlayCharacterSE(102);
    for (int i = 0; i < 4; ++i)
        Make(kGatheringPoint, x, y, kFront, {static_cast<float>(i * 72 - 90), 7.5f, 4.0f});
    float a = 0.0f;
    for (int i = 0; i < 8; ++i) {
        a = DiceF(360);
        const float speed = DiceF(10) + 5.0f;
        Make(kGatheringPoint, x, y, kFront, {a, speed, 7.0f});
    }
    Make(kGatheringPoint, x, y, kFront, {a, 0.5f, 3.0f});
    Make(kGatheringPoint, x, y, kFront, {a, 0.5f, 5.0f});
}

// Makes the pieces under the caller's own action, so that action must give sequences 3, 5 and 7
// the meaning they have here: ring, flash and particle. It reads x and y, so call it before Die.
void HollenObject::BreakIntoFlash() {
    Make(action, x, y, kFront, {0.0f, 0.0f, 5.0f});
    float a = 0.0f;
    for (int i = 0; i < 5; ++i) {
        a = DiceF(360);
        const float speed = DiceF(6) + 5.0f;
        Make(action, x, y, kFront, {a, speed, 7.0f});
    }
    Make(action, x, y, kFront, {a, 0.25f, 3.0f});
}

// Start values for the pieces that StepShotPiece runs. Any other sequence, the ring (3) included,
// passes through unchanged.
void HollenObject::StartShotPiece() {
    switch (sequenceIndex) {
        case 5:
            rotationZ = DiceF(360);
            SetScale(*this, 2.0f);
            break;
        case 6:
            rotationZ = P(0);
            break;
        case 7:
            SetScale(*this, DiceF(15) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

// Runs one frame of a ring, flash or particle without moving it: the caller moves and steps it
// afterwards. False comes from Fade and tells the caller to leave the object alone for the rest of
// the frame.
bool HollenObject::StepShotPiece() {
    switch (sequenceIndex) {
        case 3:
            AddScale(*this, P(1));
            // Growth drops by 0.05 a frame to a floor of 0.01. A ring made with 0.35 gains 0.35,
            // 0.30 and so on down to 0.05, 1.4 in seven frames, then creeps on by 0.01.
            P(1) = std::max(0.01f, P(1) - 0.05f);
            if (sequenceElapsed < 2) {
                SetAlpha(*this, Alpha(*this) + 25);
                return true;
            }
            return Fade(15, 15);
        case 5:
            MultiplyScale(*this, 0.85f);
            return Fade(20, 20);
        case 6:
            AddScale(*this, 0.1f);
            return Fade(10, 10);
        case 7:
            MultiplyScale(*this, 0.995f);
            // The speed is lowered before it is applied, down to 1: a particle made at 10 gets
            // there in 18 frames, just before it starts to fade at frame 20.
            P(1) = std::max(1.0f, P(1) - 0.5f);
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed < 20)
                return true;
            MultiplyScale(*this, 0.98f);
            return Fade(10, 10);
        default:
            return true;
    }
}

void HollenObject::UpdateGatheringPoint() {
    const Hollen& owner = *fighter;
    switch (sequenceIndex) {
        case 0:
        case 1: {
            // Either card keeps the point alive. Once she is in another action it is set to full
            // alpha, so that even a half-brightened point fades from 255, beginning with the next
            // frame.
            if (owner.action != 601 && owner.action != 651) {
                SetSequence(2);
                SetAlpha(*this, 255);
                return;
            }
            const auto ahead = static_cast<float>(owner.FramePointX(kFrameSpawnPoint));
            const auto up = static_cast<float>(owner.FramePointY(kFrameSpawnPoint));
            // The angle is negated because y grows upward: a P(0) of 90 puts the point P(1) below
            // the centre. The place is worked out from hers every frame, so the movement at the
            // end of this method cannot build up.
            x = owner.x + static_cast<float>(direction) * (CosDeg(-P(0)) * P(1) + ahead);
            y = owner.y - up + SinDeg(-P(0)) * P(1);
            rotationZ += objectValues[0];
            int16_t& phase = objectCounters[0];
            // "Up to 235" read as: it brightens by 20 while at 235 or less; a point already above
            // 235 is made full (255) and starts its count, which runs "afterwards": from the next
            // frame on.
            if (phase == 0) {
                // From alpha 0, twelve frames bring it to 240 and the thirteenth sets 255 and
                // phase 1. The phase then serves as the counter, going from 2 to 10 in nine more
                // frames, so the release falls on the 22nd.
                if (Alpha(*this) > 235) {
                    SetAlpha(*this, 255);
                    phase = 1;
                } else {
                    SetAlpha(*this, Alpha(*this) + 20);
                }
            } else if (++phase >= 10) {
                ReleaseGatheredCharge();
                Die();
                return;
            }
            break;
        }
        case 2:
            // With her action left, nothing places the point any more; zero velocity keeps it
            // where it was.
            vx = 0.0f;
            vy = 0.0f;
            MultiplyScale(*this, 0.98f);
            if (!Fade(5, 5))
                return;
            break;
        case 3:
            if (!StepShotPiece())
                return;
            break;
        case 4: {
            // Starting from 0.2, the shot reaches full size in about 16 frames.
            scaleX = std::min(1.0f, scaleX + 0.05f);
            scaleY = scaleX;
            const float s = scaleX;
            // Rebuilt every frame because it follows the scale: at 0.5 it runs from -32.5 to 10
            // along the shot's angle and 12.5 to either side, before Cut. More of it trails behind
            // the centre than reaches ahead.
            SetExtraHitBox(Cut(-65.0f * s), Cut(-25.0f * s), Cut(20.0f * s), Cut(25.0f * s),
                           static_cast<int16_t>(Cut(P(0))), 0, 0);
            CheckGuardedCount(3);
            if (sequenceElapsed % 15 == 0)
                Make(kGatheringPoint, x, y, kFront, {P(0), 0.0f, 6.0f});
            if (hitResult != 0) {
                BreakIntoFlash();
                Die();
                return;
            }
            break;
        }
        case 5:
        case 6:
        case 7:
            if (!StepShotPiece())
                return;
            break;
        default:
            break;
    }
    if (!WithinArea(-200.0f, 1480.0f, -400.0f, 1280.0f))
        return;
    MoveAndStep();
}

// ---- 852 ----

void HollenObject::UpdateLineStar() {
    const Hollen& owner = *fighter;
    switch (sequenceIndex) {
        case 0:
        case 1:
            if (sequenceElapsed % 4 == 0)
                rotationZ = DiceF(360);
            if (objectCounters[0] != 0) {
                MultiplyScale(*this, 0.92f);
                if (!Fade(5, 5))
                    return;
            } else if (owner.action != 602 || owner.sequenceIndex > 2) {
                // The line made by this point reads this counter through parentObject, so setting
                // it starts the line's closing as well as the point's own fade.
                objectCounters[0] = 1;
                SetAlpha(*this, 255);
                return;
            } else {
                // Read again every frame, so the whole star widens and narrows with her radius.
                const float radius = owner.actionValues[0];
                const auto ahead = static_cast<float>(owner.FramePointX(kFrameSpawnPoint));
                const auto up = static_cast<float>(owner.FramePointY(kFrameSpawnPoint));
                x = owner.x + static_cast<float>(direction) * (CosDeg(-P(0)) * radius + ahead);
                y = owner.y - up + SinDeg(-P(0)) * radius;
                if (sequenceElapsed % 5 == 0) {
                    const float a = DiceF(360);
                    const float speed = DiceF(10) + 10.0f;
                    Make(kLineStar, x, y, kFront, {a, speed, 3.0f});
                }
            }
            break;
        case 2: {
            float& length = objectValues[0];
            float& scroll = objectValues[1];
            int16_t& phase = objectCounters[0];
            // Recomputed each frame to keep the line's end on the far corner as the radius
            // changes: a radius of 100 gives about 190.
            length = 2.0f * SinDegI(72) * owner.actionValues[0];
            scroll -= 6.0f;
            if (parentObject != nullptr) {
                x = parentObject->x;
                y = parentObject->y;
                // The test on phase lets this happen once. Without it the closing count below
                // would be put back to 2 every frame for as long as the point was fading.
                if (parentObject->objectCounters[0] != 0 && phase <= 1)
                    phase = 2;
            } else {
                phase = 2;
                hitCounter = 0;
            }
            if (phase == 0) {
                // The hit count is set only when the line has opened to full thickness, so it is
                // not armed while opening.
                scaleY += 0.1f;
                if (scaleY > 1.0f) {
                    scaleY = 1.0f;
                    phase = 1;
                    hitCounter = 1;
                }
            } else if (phase == 1) {
                // The box starts at this point's corner and runs the full length along the line's
                // angle. It is built before the thickness grows below, so it uses the previous
                // frame's value: 25 to either side at first, 50 at the limit of 2.
                SetExtraHitBox(0, Cut(-25.0f * scaleY), Cut(length), Cut(25.0f * scaleY),
                               static_cast<int16_t>(Cut(P(0))), 0, 0);
                CheckGuardedCount(0);
                // Counts the frames since a contact; on the sixth, both the hit count and the
                // result are restored, since either one left as it was would keep the line from
                // starting a new hit.
                if (hitResult != 0 && ++objectCounters[1] > 5) {
                    objectCounters[1] = 0;
                    hitCounter = 1;
                    hitResult = 0;
                }
                scaleY = std::min(2.0f, scaleY + 0.1f);
            } else {
                // The phase doubles as a counter from 2 on. With its point still there, the line
                // thins for nine frames, to about 0.63 of its thickness, and Fade is first called
                // on the tenth, when the count reaches 12.
                hitCounter = 0;
                scaleY *= 0.95f;
                if (++phase >= 12 && !Fade(15, 15))
                    return;
            }
            if (!MoveAndStep())
                return;
            // Length is carried by the width of the picture's rectangle, not by scaleX, and the
            // scroll moves its left edge. It is set after the step and only when MoveAndStep
            // reports true.
            SetSpriteRect(scroll, 0.0f, length, 128.0f);
            return;
        }
        case 3:
            MultiplyScale(*this, 0.995f);
            P(1) = std::max(1.0f, P(1) - 0.5f);
            SetVelocityByAngle(P(0), P(1));
            // The same slowing particle as in the gathering star, but it begins to fade at frame
            // 10 instead of 20.
            if (sequenceElapsed > 9) {
                MultiplyScale(*this, 0.98f);
                if (!Fade(10, 10))
                    return;
            }
            break;
        default:
            if (sequenceElapsed % 4 == 0)
                rotationZ = DiceF(360);
            // From its starting scale of 2, the flash is below normal size after seven frames.
            MultiplyScale(*this, 0.9f);
            if (!Fade(10, 10))
                return;
            break;
    }
    MoveAndStep();
}
