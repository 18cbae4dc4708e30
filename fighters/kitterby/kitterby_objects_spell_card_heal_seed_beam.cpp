// Kitterby's objects of the spell cards 612, 613 and 619:
//   862  the swaying bubbles rising during the heal 612 (0) and the large ones (1) that wobble and
//        pop after 90 frames.
//   863  the seed of 613 (1) that drops and lands, a ground runner (2) that sends columns (3) both
//        ways along the ground, its landing flash (4), sparks (5) and trail puffs (6).
//   869  the beam of 619: the charge at her hand (11) with its core (10), which grows into the beam
//        (5) when her sequence 4 begins, and its rings (9); the charge then stays as an
//        after-emitter (7) of sparkles 920; the beam's flash (6) and sparks (12). All of them
//        fade once she leaves the card (the beam and the after-emitter also once she is past 4).
// Fields: 862 objectCounters[0] its phase and count, objectValues[0] its size; 863
// objectValues[0] the flash's growth, objectCounters[2] the column's re-arm count; 869
// objectCounters[0] the stage (0, 1, 2 ending), [1] the re-arm count, objectValues[0] the ring's
// radius.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::DiceF;
using Pair = KitterbyObject::FadePair;

constexpr int16_t kSeedSparkle = 920;
constexpr int16_t kBeamCard = 619;
constexpr int16_t kFireSequence = 4;
constexpr int32_t kLandingDust = 127;

// The modulo yields whole numbers from 0 to n - 1, so U(180) ends at 179. n must not be 0, because
// a remainder by zero is undefined.
float U(uint32_t n) {
    return static_cast<float>(RandomU32() % n);
}

// Both borders count as inside. The falling seed is tested against the same -100 and 1380, so a
// seed exactly on a border still lives and its column there is still made.
bool InStage(float atX) {
    return atX >= -100.0f && atX <= 1380.0f;
}

// ---- 869 ----

bool OwnerInBeamCard(KitterbyObject& o) {
    return o.OwnerIn(kBeamCard);
}

// The -1 for a missing owner matches no sequence test used here: it is neither equal to 4 nor
// above it. Code that has seen sequence 4 may therefore use ownerFighter without a null test.
int16_t OwnerSequence(KitterbyObject& o) {
    return o.ownerFighter != nullptr ? o.ownerFighter->sequenceIndex : int16_t{-1};
}

// With no parent the object keeps its last position, so an ending core fades where it stood.
void FollowParent(KitterbyObject& o) {
    if (o.parentObject != nullptr) {
        o.x = o.parentObject->x;
        o.y = o.parentObject->y;
    }
}

// Runs once per frame while the beam or core is in stage 2: hitting is switched off first, then
// the shape flattens by 1% and lengthens by 0.2. The fade's result is dropped here, which is why
// UpdateBeam tests Ended before it calls Step.
void EndBeam(KitterbyObject& o) {
    o.hitCounter = 0;
    o.scaleY *= 0.99f;
    o.scaleX += 0.2f;
    o.FadeBelow(5, 6);
}

// The guard and clash counts are handled before the re-arm. The count lives in objectCounters[1],
// which RunCore sets back to 0 when the core turns into the beam.
void ReArmBeam(KitterbyObject& o) {
    o.CheckGuardedCount(0);
    o.CheckClashCount(0);
    o.ReArm(o.objectCounters[1], 4, true);
}

// The core: it thickens, then fires as her sequence 4 begins. False when the frame ends.
bool RunCore(KitterbyObject& o) {
    int16_t& stage = o.objectCounters[0];
    FollowParent(o);
    if (stage == 2) {
        EndBeam(o);
        return true;
    }
    // Leaving the card only switches the stage. The fade starts on the next frame, through the
    // stage 2 branch above.
    if (!OwnerInBeamCard(o)) {
        stage = 2;
        return false;
    }
    // Thickness climbs from 0 by 0.005 a frame, so it takes about 20 frames to reach 0.1. Until
    // then the early return keeps the core from firing, even if her sequence 4 has already begun.
    // Once it is full, the same frame goes on to the firing test.
    if (stage == 0) {
        if (o.scaleY >= 0.1f) {
            o.scaleY = 0.1f;
            o.hitCounter = 1;
            stage = 1;
        } else {
            o.scaleY += 0.005f;
            return true;
        }
    }
    if (OwnerSequence(o) == kFireSequence) {
        // The core object itself becomes the beam, so the start code for new objects does not run
        // again and size, counters and hit state must be set by hand here.
        o.SetSequence(5);
        o.scaleX = 4.0f;
        o.scaleY = 2.0f;
        // RunBeam reads the same counter as its own stage. Left at 1, the beam would neither
        // re-arm nor notice that she has left the card, since those checks run in stage 0 only.
        o.objectCounters[0] = 0;
        o.objectCounters[1] = 0;
        o.Create(kBeam, o.x, o.y, 1, o.rotationZ, 0.0f, 6.0f);
        o.ownerFighter->PlayCharacterSE(11);
        o.hitCounter = 1;
        o.hitResult = 0;
        return false;
    }
    ReArmBeam(o);
    return true;
}

// The two ways to end differ by a frame: a lost parent starts the fade at once, while her leaving
// the card or passing sequence 4 returns first and fades from the next frame.
bool RunBeam(KitterbyObject& o) {
    if (o.parentObject != nullptr)
        FollowParent(o);
    else
        o.objectCounters[0] = 2;
    if (o.objectCounters[0] == 0) {
        if (!OwnerInBeamCard(o) || OwnerSequence(o) > kFireSequence) {
            o.objectCounters[0] = 2;
            return false;
        }
        ReArmBeam(o);
    }
    if (o.objectCounters[0] == 2)
        EndBeam(o);
    return true;
}

// The ring circles nothing; it slides outward from its parent along the angle P(0). P(1) is the
// radius gained per frame and P(3) the scale gained per frame, and both decay, so the ring settles
// at a distance until the beam fires.
bool RunRing(KitterbyObject& o) {
    int16_t& stage = o.objectCounters[0];
    if (stage == 2) {
        o.FadeBelow(10, 11);
        return true;
    }
    if (stage == 0) {
        // The step is added before it decays, so the radius gained approaches P(1) / (1 - 0.95),
        // or 20 times P(1): 100 for the inner ring with 5, 300 for the outer with 15. The scale
        // gained likewise nears 5 times P(3), so 1 and 2.
        o.objectValues[0] += o.P(1);
        o.P(1) *= 0.95f;
        shared_objects::AddScale(o, o.P(3));
        o.P(3) *= 0.8f;
        if (OwnerInBeamCard(o) && OwnerSequence(o) == kFireSequence) {
            // Firing gives the ring a fresh push: up to 70 more radius from 7 / (1 - 0.9), with a
            // much faster growth in size, while the fade of the second stage cuts both short.
            o.P(3) = 0.75f;
            o.P(1) = 7.0f;
            stage = 1;
        }
        if (!OwnerInBeamCard(o)) {
            stage = 2;
            return false;
        }
    }
    // A ring that leaves its first stage this frame already spreads as the second.
    if (stage == 1) {
        o.objectValues[0] += o.P(1);
        o.P(1) *= 0.9f;
        shared_objects::AddScale(o, o.P(3));
        o.P(3) *= 0.95f;
        if (!o.FadeBelow(5, 6))
            return false;
    }
    // The position below is measured from the parent, so without one the ring stays where it is
    // and starts to fade on the next frame.
    if (o.parentObject == nullptr) {
        stage = 2;
        return false;
    }
    // The facing mirrors only the horizontal part. The angle is negated, so a P(0) of -90 puts the
    // ring straight above its parent.
    o.x = o.parentObject->x + static_cast<float>(o.direction) * CosDeg(-o.P(0)) * o.objectValues[0];
    o.y = o.parentObject->y + SinDeg(-o.P(0)) * o.objectValues[0];
    return true;
}

}  // namespace

bool KitterbyObject::StartHealSeedBeamObject() {
    switch (action) {
        case kRisingBubble:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                // It starts invisible because its update fades it in.
                shared_objects::SetAlpha(*this, 0);
                shared_objects::SetScale(*this, 0.5f);
                vy = 5.0f;
            } else if (sequenceIndex == 1) {
                vy = 3.0f;
            }
            return true;
        case kHealSeed:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1) {
                vy = -25.0f;
                vx = 5.0f;
            } else if (sequenceIndex == 3) {
                hitResult = 0;
                objectValues[0] = 1.0f;
                hitCounter = 1;
                for (int i = 0; i < 3; ++i) {
                    // Sparks fly at 0 to -179 degrees with speeds from 15.0 to 19.9; one drawn at
                    // exactly 0 goes to the layer behind. Separate statements fix the order of the
                    // random draws, which C++ leaves open among the arguments of one call.
                    const float a = -U(180);
                    const float speed = 0.1f * U(50) + 15.0f;
                    const float fadeFrom = DiceF(15);
                    Create(kHealSeed, x, y, a == 0.0f ? shared_objects::kLayerBehind : 1, a, speed, 5.0f, fadeFrom);
                }
            } else if (sequenceIndex == 4) {
                objectValues[0] = 1.0f;
            } else if (sequenceIndex == 5) {
                shared_objects::SetScale(*this, 1.0f + 0.01f * U(100));
                rotationZ = U(360);
            }
            return true;
        case kBeam:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 6) {
                scaleX = 4.0f;
            } else if (sequenceIndex == 10) {
                // Full length but no height: the core stays unseen until RunCore thickens it.
                scaleX = 10.0f;
                scaleY = 0.0f;
            } else if (sequenceIndex == 11) {
                // The core and both rings are children of the charge, because they take their
                // position from parentObject. The third value of each parameter list picks the
                // sequence, here 10 and 9.
                CreateChild(kBeam, x, y, 1, P(0), 0.0f, 10.0f);
                const float inner[] = {P(0), 5.0f, 9.0f, 0.2f};
                const float outer[] = {P(0), 15.0f, 9.0f, 0.4f};
                CreateChildObject(kBeam, x, y, direction, 1, inner, 4);
                CreateChildObject(kBeam, x, y, direction, 1, outer, 4);
            } else if (sequenceIndex == 12) {
                shared_objects::SetScale(*this, 0.5f + 0.1f * DiceF(5));
            }
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateHealSeedBeamObject() {
    switch (action) {
        case kRisingBubble:
            UpdateRisingBubble();
            return true;
        case kHealSeed:
            UpdateCardSeedling();
            return true;
        case kBeam:
            UpdateBeam();
            return true;
        default:
            return false;
    }
}

// ---- 862 ----

void KitterbyObject::UpdateRisingBubble() {
    if (Struck())
        return;
    int16_t& phase = objectCounters[0];
    if (sequenceIndex == 0) {
        shared_objects::AddScale(*this, 0.025f);
        // Its count runs "afterwards": from the frame after the one that brought it to 255.
        if (phase == 0) {
            // The count rises on each frame once phase has left 0, but the && holds back Fade
            // until it passes 59. A false result from Fade ends the frame before the bubble moves.
            shared_objects::FadeIn(*this, 10, shared_objects::FadeInShown::AtFull);
        } else if (++phase > 59 && !Fade(6)) {
            return;
        }
        vy -= 0.01f;
        // P(1) is the swing's angle. At 3 degrees a frame a full sway takes 120 frames; the large
        // bubble below, at 2 degrees, would need 180 and so makes about half a sway before it
        // pops.
        vx = 4.0f * SinDeg(P(1));
        P(1) += 3.0f;
    } else if (phase != 0) {
        vx = 0.0f;
        vy = 0.0f;
        shared_objects::AddScale(*this, 0.2f);
        if (!Fade(20))
            return;
    } else {
        // The size is kept apart from the scale because the wobble rewrites the scale every frame.
        // It gains 0.025 a frame up to P(0): a limit of 1 is reached in 40 frames, while one above
        // roughly 2.25 is not reached before the pop.
        objectValues[0] = std::min(objectValues[0] + 0.025f, P(0));
        const auto t = static_cast<float>(sequenceElapsed);
        // Width and height swing by 10% a quarter turn apart, so the bubble is tallest at t = 0
        // (1.0 by 1.1). At 4 degrees a frame one wobble takes 90 frames, just the time before the
        // pop.
        scaleX = (0.1f * SinDeg(4.0f * t) + 1.0f) * objectValues[0];
        scaleY = (0.1f * SinDeg(4.0f * t + 90.0f) + 1.0f) * objectValues[0];
        if (sequenceElapsed > 89)
            phase = 1;
        vy -= 0.01f;
        vx = 3.0f * SinDeg(P(1));
        P(1) += 2.0f;
    }
    shared_objects::Move(*this);
    Step();
}

// ---- 863 ----

void KitterbyObject::UpdateCardSeedling() {
    if (Struck())
        return;
    switch (sequenceIndex) {
        case 1:
            rotationZ += 8.0f;
            if (x > 1380.0f || x < -100.0f) {
                shared_objects::End(*this);
                return;
            }
            // The puffs are children, so they keep to the seed as it falls and stay in place once
            // it is gone.
            if (sequenceElapsed % 5 == 0)
                CreateChild(kHealSeed, x, y, shared_objects::kLayerBehind, 0.0f, 0.0f, 6.0f);
            // The floor is tested before the move, so the seed may have sunk below it on the
            // previous frame; setting y to 0 takes that overshoot away before the runner sends out
            // columns at this height.
            if (GetFloorHeight() >= y) {
                SetSequence(2);
                vx = 0.0f;
                vy = 0.0f;
                y = 0.0f;
                SpawnEffect(kLandingDust, x, 0.0f, direction, shared_objects::kLayerBehind);
                SpawnEffect(kLandingDust, x, 0.0f, static_cast<int8_t>(-direction), shared_objects::kLayerBehind);
                Create(kHealSeed, x, y, 1, 0.0f, 0.0f, 4.0f);
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(8);
                return;
            }
            shared_objects::Move(*this);
            break;
        case 2: {
            const int32_t t = sequenceElapsed;
            if (t <= 15 && t % 3 == 0) {
                // The distance grows by 20 units per frame counted: t = 3 puts the pair 60 units
                // to either side, t = 15 puts it 300 away. Columns that would stand outside the
                // stage are skipped one by one.
                const float along = static_cast<float>(direction) * 20.0f * static_cast<float>(t);
                for (const float atX : {x + along, x - along})
                    if (InStage(atX))
                        Create(kHealSeed, atX, y, 1, 0.0f, 0.0f, 3.0f, 0.0f);
            }
            if (t > 59) {
                shared_objects::End(*this);
                return;
            }
            break;
        }
        case 3:
            if (frameIndex == 0) {
                // Result 6 is cleared and one hit is handed back, so it does not use up the
                // column's hit.
                if (hitResult == 6) {
                    hitResult = 0;
                    ++hitCounter;
                }
                ReArm(objectCounters[2], 10);
                shared_objects::SetScale(*this, 1.0f + 0.1f * static_cast<float>(sequenceElapsed % 2));
            } else if (frameIndex == 1) {
                shared_objects::MultiplyScale(*this, 1.05f);
                // Testing before subtracting keeps alpha from dropping below 0. From 255, eight
                // steps of 30 leave 15, and the next frame ends the column.
                if (shared_objects::Alpha(*this) < 30) {
                    shared_objects::End(*this);
                    return;
                }
                if (sequenceElapsed > 10)
                    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 30);
            }
            break;
        case 4:
            // Growth is applied before it shrinks: the flash gains 1.0, 0.85, 0.7 and so on, then
            // a steady 0.05 from the eighth frame.
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] = std::max(0.05f, objectValues[0] - 0.15f);
            if (!FadeWith(Pair::kGreenRed, 5))
                return;
            break;
        case 5:
            Velocity();
            // Velocity has already used the old speed, so the first frame runs at full speed. A
            // spark of 15 falls to the floor of 0.5 in 12 frames.
            P(1) = std::max(0.5f, P(1) - 1.25f);
            shared_objects::Move(*this);
            shared_objects::AddScale(*this, 0.01f);
            if (shared_objects::Alpha(*this) < 10) {
                shared_objects::End(*this);
                return;
            }
            // P(3) is the frame drawn at creation from which this spark may fade; before it the &&
            // skips the fade altogether.
            if (static_cast<float>(sequenceElapsed) >= P(3) && !FadeWith(Pair::kGreenRed, 10, 1))
                return;
            shared_objects::Move(*this);
            break;
        case 6:
            if (parentObject != nullptr) {
                x = parentObject->x;
                y = parentObject->y;
            }
            shared_objects::AddScale(*this, 0.3f);
            if (!FadeWith(Pair::kGreenRed, 30))
                return;
            break;
        default:
            break;
    }
    // An object that Step carries into sequence 1 or 2 ends here instead of acting as a seed or
    // runner. The landing switches with SetSequence and returns, so it does not pass this test.
    if (Step() && (Begun(1) || Begun(2)))
        shared_objects::End(*this);
}

// ---- 869 ----

void KitterbyObject::UpdateBeam() {
    switch (sequenceIndex) {
        case 11:
            if (objectCounters[0] != 0) {
                if (!FadeBelow(10, 11))
                    return;
                break;
            }
            if (sequenceElapsed % 2 == 0) {
                const float angle = DiceF(360);
                const float speed = 2.0f + 0.1f * DiceF(30);
                Create(kBeam, x, y, 1, angle, speed, 12.0f);
            }
            if (!OwnerInBeamCard(*this)) {
                objectCounters[0] = 1;
                return;
            }
            // ownerFighter is used without a null test, which relies on the card check above
            // having held.
            x = ownerFighter->x + 100.0f * static_cast<float>(direction);
            y = ownerFighter->y + 105.0f;
            if (OwnerSequence(*this) == kFireSequence) {
                // Changing sequence in place keeps this object alive as the parent of the beam and
                // rings, which would otherwise lose their anchor and fade. objectCounters[0] is
                // still 0 here, as the after-emitter needs in order to run.
                SetSequence(7);
                return;
            }
            break;
        case 10:
            if (!RunCore(*this))
                return;
            break;
        case 5:
            if (!RunBeam(*this))
                return;
            break;
        case 6:
            scaleY += 0.2f;
            scaleX += 0.05f;
            if (!FadeBelow(5, 6))
                return;
            break;
        case 7:
            if (objectCounters[0] == 0) {
                if (sequenceElapsed % 2 == 0) {
                    const float angle = DiceF(360);
                    const float speed = 10.0f + 0.1f * DiceF(70);
                    Create(kSeedSparkle, x, y, 1, angle, speed, 12.0f);
                }
                if (OwnerInBeamCard(*this)) {
                    x = ownerFighter->x + 100.0f * static_cast<float>(direction);
                    y = ownerFighter->y + 105.0f;
                    // This matches the beam's own test for being past 4, so both close for the
                    // same reason. Here the fade below already starts on this frame.
                    if (OwnerSequence(*this) >= 5)
                        objectCounters[0] = 1;
                } else {
                    objectCounters[0] = 1;
                }
            }
            if (objectCounters[0] != 0 && !FadeBelow(10, 11))
                return;
            break;
        case 9:
            if (!RunRing(*this))
                return;
            break;
        case 12:
            Velocity();
            P(1) *= 0.95f;
            shared_objects::MultiplyScale(*this, 0.98f);
            if (sequenceElapsed >= 10 && !Fade(10))
                return;
            shared_objects::Move(*this);
            break;
        default:
            break;
    }
    // Some branches reach this point after a fade whose result was not checked, so an ended object
    // must be kept from stepping.
    if (!shared_objects::Ended(*this))
        Step();
}
