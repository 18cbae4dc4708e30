// The objects of Drummel's spell cards of orbs and beams.
// The great orb 850 (600, 650): 7 the orb that grows as it speeds along its angle, six hits
// re-armed 5 frames after each, its hit box widening in steps of 48 with its scale, shedding
// embers 5 and the heavy orb's sparks and glints (802), with a burst of twenty ring shards 8 at its
// launch; 6 the glow at his hand.
// The hand beam 851 (601): 7 the charge at his hand drawing in motes 9 under its glow 8, turning
// into the beam 10 that grows out of his hand while his glide lasts (one hit, re-armed 4 frames
// after each); 6 the flashes and 11 the sparks of the glide.
// The stream 852 (602): 0 a wide band tilted 30 degrees down that hits every third frame once open
// and dissolves (1) when the card's pour ends; 2 its muzzle (fading as 3), 4 the muzzle flashes, 5
// the bursts that fly down the band.
// The orbit swarm 853 (603, 653): 0 the core, turning, with twelve orbs 2 on a breathing ring, each
// under its halo 1; launched at the card's frame 3.2 toward the opponent's chest, the orbs may hit,
// and any orb's hit closes them all for 15 frames.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// Green and blue of the colour both `value` (truncated), red and alpha kept.
void SetGreenBlue(AnimationObjectBase& o, float value) {
    const auto byte = static_cast<uint32_t>(TruncToInt(value)) & 0xFFu;
    o.colour = (o.colour & 0xFFFF0000u) | byte << 8 | byte;
}

// *alpha -k* that tests one below: the object ends when alpha is below k + 1.
bool FadeOutAtOrBelow(DrummelObject& o, int32_t k) {
    const int32_t alpha = shared_objects::Alpha(o);
    // Testing before subtracting keeps the stored alpha at 1 or more. With k = 20, an alpha of 21
    // becomes 1 and the object ends on the next call. False means it has ended, and the caller
    // must return before Step.
    if (alpha < k + 1) {
        o.Die();
        return false;
    }
    shared_objects::SetAlpha(o, alpha - k);
    return true;
}

// The owner runs action a (or b).
bool OwnerRuns(const Drummel& owner, int16_t a, int16_t b = -1) {
    return owner.action == a || owner.action == b;
}

// The owner in a spell card (600..689) other than these.
bool OwnerInOtherCard(const Drummel& owner, int16_t a, int16_t b) {
    return owner.action >= 600 && owner.action <= 689 && !OwnerRuns(owner, a, b);
}

}  // namespace

// Picks the starting sequence first, since the values set up below depend on sequenceIndex. In the
// Create calls here the last number is the sequence the new object starts in, and the two before
// it are its P(0) and P(1), mostly an angle and a speed or radius. False means the action is none
// of these four.
bool DrummelObject::StartSpellOrbObject() {
    switch (action) {
        case kGreatOrb:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 5: {
                    rotationZ = Roll(360);
                    shared_objects::SetScale(*this, 0.5f + 0.1f * Roll(10));
                    // The ember's turn in degrees per frame, added to rotationZ in UpdateGreatOrb.
                    objectValues[0] = Roll(6) - 3.0f;
                    break;
                }
                case 6:
                    rotationZ = P(0);
                    break;
                case 7:
                    rotationZ = P(0);
                    hitCounter = 6;
                    // The orb's growth per frame, not its scale; UpdateGreatOrb adds it to the
                    // scale and then lowers it.
                    objectValues[0] = 0.25f;
                    for (int k = 0; k < 12; ++k) {
                        const float angle = Roll(360);
                        Create(kHeavyOrb, x, y, 1, angle, P(0), 3.0f);
                    }
                    Create(kHeavyOrb, x, y, 1, P(0), P(0), 1.0f);
                    // Twenty shards 18 degrees apart close the circle, from 0 to 342, each with a
                    // starting speed of 20.
                    for (int i = 0; i < 20; ++i)
                        Create(kGreatOrb, x, y, 1, 18.0f * static_cast<float>(i), 20.0f, 8.0f);
                    break;
                case 8:
                    rotationZ = P(0);
                    shared_objects::SetScale(*this, 2.0f);
                    break;
                default:
                    break;
            }
            return true;
        case kHandBeam:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 7:
                    freezeExempt = 1;
                    CreateChild(kHandBeam, x, y, 1, 0.0f, 0.0f, 8.0f);
                    break;
                case 8:
                    freezeExempt = 1;
                    break;
                case 9:
                    freezeExempt = 1;
                    // P(0) is the mote's angle and P(1) its distance from the charge. The two
                    // negated sines cancel, so a positive angle raises y: facing right, 30 degrees
                    // at distance 200 puts it about 173 ahead and 100 higher. UpdateHandBeam
                    // repeats this formula each frame, so the two must stay alike.
                    if (parentObject != nullptr) {
                        x = parentObject->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
                        y = parentObject->y - SinDeg(-P(0)) * P(1);
                    }
                    shared_objects::SetScale(*this, 1.0f + 0.1f * Roll(20));
                    break;
                case 11:
                    shared_objects::SetScale(*this, 1.0f + 0.1f * Roll(20));
                    break;
                default:
                    break;
            }
            return true;
        case kStream:
            // The band starts 4 long with no height, and UpdateStream opens it. The muzzle and the
            // bursts replace this scale below.
            scaleX = 4.0f;
            scaleY = 0.0f;
            rotationZ = -30.0f;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 2) {
                shared_objects::SetScale(*this, 3.0f);
            } else if (sequenceIndex == 5) {
                shared_objects::SetScale(*this, 1.0f);
                // The remainder is made signed before the subtraction, as an unsigned 0 - 50 would
                // wrap to a huge number. The tilt comes out as -50..-31 here and 50..69 on the
                // next axis.
                rotationX = static_cast<float>(static_cast<int32_t>(RandomU32() % 20) - 50);
                rotationY = static_cast<float>(static_cast<int32_t>(RandomU32() % 20) + 50);
                rotationZ = static_cast<float>(RandomU32() % 360);
            }
            return true;
        case kSwarm:
            StartSwarm();
            return true;
        default:
            return false;
    }
}

bool DrummelObject::UpdateSpellOrbObject() {
    switch (action) {
        case kGreatOrb:
            UpdateGreatOrb();
            return true;
        case kHandBeam:
            UpdateHandBeam();
            return true;
        case kStream:
            UpdateStream();
            return true;
        case kSwarm:
            UpdateSwarm();
            return true;
        default:
            return false;
    }
}

// 850
void DrummelObject::UpdateGreatOrb() {
    switch (sequenceIndex) {
        case 5:
            shared_objects::AddScale(*this, 0.05f);
            rotationZ += objectValues[0];
            // The ember gains 0.5 a frame up to 10 and shifts x itself, without calling Move.
            vx = std::min(10.0f, vx + 0.5f);
            x += static_cast<float>(direction) * vx;
            break;
        case 6:
            shared_objects::AddScale(*this, 0.025f);
            if (!FadeRed(10))
                return;
            break;
        case 7: {
            // The sides and the bottom are tested, but not the top: an orb sent upward lasts until
            // it crosses a side or its hits run out and it fades.
            if (x > 1880.0f || x < -600.0f || y < -600.0f) {
                Die();
                return;
            }
            // The modulo tests set the rhythm of the shedding: frame 6 makes all three kinds,
            // frame 3 just the second, and frames 1 and 5 none.
            const auto f = static_cast<int32_t>(sequenceElapsed);
            if (f % 2 == 0) {
                // Rolling into locals fixes the order of the draws, which C++ leaves open between
                // function arguments. The offsets are multiplied by the scale, so the embers
                // spread wider as the orb grows.
                const float dy = Roll(200) - 100.0f;
                const float dx = Roll(200) - 100.0f;
                Create(kGreatOrb, x + dx * scaleX, y + dy * scaleY, 1, 0.0f, 0.0f, 5.0f);
            }
            if (f % 3 == 0) {
                const float dy = Roll(300) - 150.0f;
                const float dx = Roll(300) - 150.0f;
                Create(kHeavyOrb, x + dx * scaleX, y + dy * scaleY, 1, 0.0f, 0.0f, 4.0f);
            }
            if (f % 2 == 0) {
                const float angle = Roll(360);
                Create(kHeavyOrb, x, y, 1, angle, P(0), 3.0f);
            }
            // Truncation makes the box grow in whole steps: at scale 2.9 it still reaches 96 each
            // way, and at 3.0 it reaches 144. Below scale 1 it shrinks to a point.
            const int32_t tx = TruncToInt(scaleX);
            const int32_t ty = TruncToInt(scaleY);
            SetExtraHitBox(-48 * tx, 48 * ty, 48 * tx, -48 * ty, 0, 0, 0);
            CheckGuardedCount(0);
            ReArmAfter(objectCounters[0], 4);
            // With its hits spent the orb shrinks by 8% and slows by 10% a frame while it fades.
            if (hitCounter < 1) {
                shared_objects::MultiplyScale(*this, 0.92f);
                P(1) *= 0.9f;
                if (!FadeRed(10))
                    return;
            } else {
                shared_objects::AddScale(*this, objectValues[0]);
                // Growth is used before it is lowered: 0.25, 0.24 and so on down to 0.01 add about
                // 3.25 to the scale over 25 frames. From then on the floor of 0.005 keeps the orb
                // growing slightly instead of shrinking.
                objectValues[0] -= 0.01f;
                if (objectValues[0] <= 0.005f)
                    objectValues[0] = 0.005f;
                P(1) += 0.5f;
            }
            // The velocity is rebuilt from angle and speed after either branch, so a change to
            // P(1) counts in the same frame.
            SetVelocityByAngle(P(0), P(1));
            Move();
            break;
        }
        case 8:
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!FadeRed(4))
                return;
            P(1) *= 0.99f;
            SetVelocityByAngle(P(0), P(1));
            Move();
            break;
        default:
            break;
    }
    if (!Step())
        return;
    // Stepping into 5 or 6 ends the object, so an ember that runs on from 5 does not live on as
    // the glow 6.
    if (Entered(5) || Entered(6))
        Die();
}

// 851
void DrummelObject::UpdateHandBeam() {
    const Drummel& owner = *fighter;
    const bool ownerCasts = OwnerRuns(owner, 601);
    switch (sequenceIndex) {
        case 6:
            shared_objects::AddScale(*this, 0.2f);
            if (!FadeRed(20))
                return;
            break;
        case 7: {
            if (!ownerCasts) {
                Die();
                return;
            }
            direction = owner.direction;
            x = HandPointX(direction);
            y = HandPointY();
            // One mote a frame for the first 31 frames, 0 to 30; the random radius sets how far
            // out it begins.
            if (sequenceElapsed < 31) {
                const float angle = Roll(360);
                const float radius = 100.0f + Roll(250);
                CreateChild(kHandBeam, x, y, 1, angle, radius, 9.0f);
            }
            shared_objects::AddScale(*this, P(1));
            // Growth per frame drops by 0.1 down to a floor of 0.025, so the charge swells quickly
            // and then creeps.
            P(1) -= 0.1f;
            if (P(1) <= 0.025f)
                P(1) = 0.025f;
            // The same object becomes the beam, which keeps it as the parent its glow watches.
            // P(1) is reloaded as the beam's growth, and the return skips Step, so the beam's row
            // first runs on the next frame.
            if (owner.sequenceIndex == 2) {
                hitCounter = 1;
                P(1) = 0.5f;
                SetSequence(10);
                return;
            }
            break;
        }
        case 8:
            if (!ownerCasts) {
                Die();
                return;
            }
            // The glow copies the charge's place and scale until it sees the beam in sequence 10.
            // The counter then latches, and from the next frame the glow stays where it is,
            // swelling and fading.
            if (objectCounters[0] == 0) {
                if (parentObject != nullptr) {
                    x = parentObject->x;
                    y = parentObject->y;
                    scaleX = parentObject->scaleX;
                    scaleY = parentObject->scaleY;
                    if (parentObject->sequenceIndex == 10)
                        objectCounters[0] = 1;
                }
            } else {
                freezeExempt = 0;
                shared_objects::AddScale(*this, 0.2f);
                if (!FadeOut(15))
                    return;
            }
            break;
        case 9:
            if (!ownerCasts) {
                Die();
                return;
            }
            if (parentObject != nullptr) {
                // Motes belong to the charge alone and vanish once it has turned into the beam.
                if (parentObject->sequenceIndex != 7) {
                    Die();
                    return;
                }
                x = parentObject->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
                y = parentObject->y - SinDeg(-P(0)) * P(1);
                // The distance shrinks by 2% a frame, 200 to 196 to about 192, which draws the
                // mote inward along its angle.
                P(1) *= 0.98f;
            }
            shared_objects::MultiplyScale(*this, 0.9f);
            if (!FadeOut(8))
                return;
            break;
        case 10:
            UpdateBeamOfHand(owner);
            // UpdateBeamOfHand returns nothing but may end the object in its fade, so this is
            // tested before Step.
            if (shared_objects::Ended(*this))
                return;
            break;
        case 11:
            P(1) *= 0.9f;
            SetVelocityByAngle(P(0), P(1));
            shared_objects::MultiplyScale(*this, 0.95f);
            if (!FadeOut(8))
                return;
            Move();
            break;
        default:
            break;
    }
    Step();
}

// 851 sequence 10: the beam grows out of his hand until his glide ends.
void DrummelObject::UpdateBeamOfHand(const Drummel& owner) {
    freezeExempt = 0;
    // The counter latches: once the glide is over the beam keeps fading, even if he enters 601
    // again. It also stops following his hand, as the return comes before the placing.
    if (!OwnerRuns(owner, 601) || owner.sequenceIndex >= 3)
        objectCounters[0] = 1;
    if (objectCounters[0] != 0) {
        hitCounter = 0;
        FadeRed(8);
        return;
    }
    const int32_t tx = TruncToInt(scaleX);
    const int32_t ty = TruncToInt(scaleY);
    SetExtraHitBox(-60 * tx, 48 * ty, 60 * tx, -48 * ty, 0, 0, 0);
    CheckGuardedCount(0);
    CheckClashCount(0);
    // The counter moves only while a hit is registered. Three frames pass and the fourth clears
    // the result and grants one more hit.
    if (hitResult != 0 && ++objectCounters[1] > 3) {
        objectCounters[1] = 0;
        hitResult = 0;
        hitCounter = 1;
    }
    // Growth starts at 1.5 a frame and falls by 0.15 each frame to a floor of 0.15, since P(1)
    // runs from 0.5 down to 0.05.
    shared_objects::AddScale(*this, 3.0f * P(1));
    // The centre lies 60 times the scale ahead of the spawn point, matching the box's half width.
    // At scale 3 the centre is 180 ahead and the box spans 0 to 360, so the back edge stays at the
    // hand while the beam lengthens.
    x = owner.x + static_cast<float>(direction) *
                      (60.0f * scaleX + static_cast<float>(owner.FramePointX(kFrameSpawnPoint)));
    y = HandPointY();
    P(1) -= 0.05f;
    if (P(1) <= 0.05f)
        P(1) = 0.05f;
}

// 852. The rows run one after the other against the sequence as it stands: a stream or muzzle
// that moves on runs its next sequence's row in the same frame.
void DrummelObject::UpdateStream() {
    const Drummel& owner = *fighter;
    const bool ownerPours = owner.action == 602 && owner.sequenceIndex == 1;
    const float mouthX = owner.x + static_cast<float>(direction) * 25.0f;
    const float mouthY = owner.y + 150.0f;
    if (sequenceIndex == 0) {
        CheckGuardedCount(0);
        // Opening takes six frames, as 0.25 plus the 0.001 below gives 1.506 after the sixth. From
        // then on every frame divisible by 3 grants a fresh hit, whether or not the last one
        // landed.
        if (scaleY >= 1.5f) {
            if (sequenceElapsed % 3 == 0) {
                hitCounter = 1;
                hitResult = 0;
            }
        } else {
            scaleY += 0.25f;
        }
        x = mouthX;
        y = mouthY;
        // The band closes when he stops pouring or after 90 frames, whichever comes first.
        if (!ownerPours)
            NextSequence();
        if (sequenceElapsed > 90)
            NextSequence();
        scaleY += 0.001f;
    }
    if (sequenceIndex == 1) {
        // The band loses a quarter of its height each frame, 1.5 to 1.125 to about 0.84, while it
        // lengthens and drifts down its own slope. The frame count ends it, not the height.
        scaleY *= 0.75f;
        scaleX += 0.2f;
        if (sequenceElapsed >= 40) {
            Die();
            return;
        }
        SetVelocityByAngle(-30.0f, 10.0f);
        Move();
    }
    if (sequenceIndex == 2) {
        x = mouthX;
        y = mouthY;
        // The muzzle has its own limit of 70 frames, shorter than the band's 90, so it can fade
        // while the band still pours.
        if (!ownerPours || sequenceElapsed > 70)
            NextSequence();
    }
    if (sequenceIndex == 3) {
        shared_objects::AddScale(*this, -0.01f);
        if (!FadeOutAtOrBelow(*this, 10))
            return;
    }
    if (sequenceIndex == 4) {
        x = mouthX;
        y = mouthY;
        shared_objects::AddScale(*this, 0.15f);
        if (!FadeOutAtOrBelow(*this, 20))
            return;
    }
    if (sequenceIndex == 5) {
        // Speed 60 at 30 degrees down is about 52 forward and 30 lower each frame, along the
        // band's tilt.
        SetVelocityByAngle(-30.0f, 60.0f);
        Move();
        rotationZ += 30.0f;
        shared_objects::AddScale(*this, 0.4f);
        if (!FadeOutAtOrBelow(*this, 20))
            return;
    }
    Step();
}

// 853 start
void DrummelObject::StartSwarm() {
    shared_objects::EnterChosenSequence(*this);
    const CharacterObjectExBase* parent = parentObject;
    switch (sequenceIndex) {
        case 0:
            freezeExempt = 1;
            for (int i = 0; i < 12; ++i)
                CreateChild(kSwarm, x, y, 1, 30.0f * static_cast<float>(i), 0.0f, 2.0f);
            break;
        case 1:
            if (parent != nullptr) {
                const float spin = parent->objectValues[0];
                rotationX = spin;
                rotationY = 2.0f * spin;
                SetGreenBlue(*this, 127.0f + 127.0f * SinDeg(2.0f * spin));
            }
            break;
        case 2:
            // The orb's outward speed; RunSwarmOrb adds it to the radius and wears it down to
            // zero.
            objectValues[1] = 10.0f;
            CreateChild(kSwarm, x, y, 1, 0.0f, 0.0f, 1.0f);
            if (parent != nullptr) {
                const float angle = parent->objectValues[0] + P(0);
                objectValues[0] = angle;
                x = parent->x + static_cast<float>(direction) * CosDeg(-angle) * P(1);
                y = parent->y + static_cast<float>(direction) * SinDeg(-angle) * P(1);
                SetGreenBlue(*this, 127.0f + 127.0f * SinDeg(2.0f * angle));
                shared_objects::SetScale(*this, 1.0f + 0.1f * SinDeg(2.0f * angle));
            }
            break;
        default:
            break;
    }
}

// 853
void DrummelObject::UpdateSwarm() {
    switch (sequenceIndex) {
        case 0:
            if (!RunSwarmCore())
                return;
            break;
        case 1: {
            const CharacterObjectExBase* parent = parentObject;
            // A halo without a parent dies at once, whereas an orb without one fades.
            if (objectCounters[0] == 0) {
                if (parent == nullptr) {
                    Die();
                    return;
                }
                freezeExempt = parent->freezeExempt;
                x = parent->x;
                y = parent->y;
                const float spin = parent->objectValues[0];
                rotationX = 0.6f * FramesAsFloat(*this) + 2.0f * spin;
                rotationY = spin + 0.6f * FramesAsFloat(*this);
                SetGreenBlue(*this, 127.0f + 127.0f * SinDeg(3.0f * spin + 2.0f * FramesAsFloat(*this)));
                if (parent->objectCounters[0] != 0)
                    objectCounters[0] = 1;
            } else {
                // Its two states run one a frame (the core's row alone is cascading): let go by its
                // orb, it fades from the next frame.
                freezeExempt = 0;
                if (!FadeOut(20))
                    return;
            }
            break;
        }
        case 2:
            if (!RunSwarmOrb())
                return;
            break;
        default:
            break;
    }
    Step();
}

// 853 sequence 0, cascading: the launch frame already slows it. False when it ended.
bool DrummelObject::RunSwarmCore() {
    const Drummel& owner = *fighter;
    // The velocity is taken from P before the launch below changes it, so the launch speed first
    // moves the core on the next frame.
    SetVelocityByAngle(P(0), P(1));
    // Six degrees a frame, a full turn in 60 frames. The orbs read this angle to place themselves
    // on the ring.
    objectValues[0] += 6.0f;
    // A reference, so setting it in the first block lets the second block run in the same frame.
    int16_t& launched = objectCounters[0];
    if (launched == 0) {
        if (!OwnerRuns(owner, 603, 653)) {
            Die();
            return false;
        }
        const Character* opponent = owner.Opponent();
        if (owner.sequenceIndex == 3 && owner.frameIndex == 2 && opponent != nullptr) {
            launched = 1;
            // Multiplying by direction measures the distance ahead of the core, so one formula
            // serves both facings. The clamp keeps the launch within 20 degrees of level: 35
            // becomes 20, and an opponent behind him still gets a forward launch.
            const float aim = -Atan2Deg(opponent->y + 100.0f - y, static_cast<float>(direction) * (opponent->x - x));
            P(0) = std::clamp(aim, -20.0f, 20.0f);
            P(1) = 30.0f;
            freezeExempt = 0;
        }
    }
    if (launched == 1) {
        // Launched, only another of his spell cards ends it: flown off the stage, it flies on (its
        // orbs with it) until then or until the battle releases it.
        if (OwnerInOtherCard(owner, 603, 653)) {
            Die();
            return false;
        }
        // The speed falls from 30 by 0.5 a frame, reaching zero on the 60th frame counting the
        // launch. objectCounters[1] makes the turn toward the opponent happen only once.
        P(1) -= 0.5f;
        if (P(1) <= 0.0f && objectCounters[1] == 0) {
            objectCounters[1] = 1;
            SteerTowardOpponent(180.0f, 60.0f, 100.0f);
        }
    }
    int16_t& window = objectCounters[2];
    // An orb's hit arrives here through the core's hitResult, which RunSwarmOrb writes. The window
    // becomes 15 and drops to 14 in the same frame, then runs through 0 and below, so a new hit
    // can open it again.
    if (hitResult != 0 && window < 1)
        window = 15;
    --window;
    Move();
    return true;
}

// 853 sequence 2: an orb on the core's ring, sharing the core's hit window. False when it ended.
bool DrummelObject::RunSwarmOrb() {
    CharacterObjectExBase* parent = parentObject;
    if (objectCounters[0] == 0) {
        CheckGuardedCount(0);
        // Without its core the orb starts its fade on the next frame.
        if (parent == nullptr) {
            objectCounters[0] = 1;
            return true;
        }
        freezeExempt = parent->freezeExempt;
        const int16_t parentWindow = parent->objectCounters[2];
        // While the window is open, an orb that has not hit is marked as if it had, which closes
        // the whole ring together.
        if (hitResult == 0 && parentWindow > 0)
            hitResult = 1;
        if (hitResult != 0) {
            // Only at exactly 0 is the mark cleared, and the cleared value is passed to the core
            // as well. Otherwise the core would find the old hit with its window run out and start
            // another 15 frames.
            if (parentWindow == 0)
                hitResult = 0;
            parent->hitResult = hitResult;
        }
        const float angle = parent->objectValues[0] + P(0);
        objectValues[0] = angle;
        // The radius grows by 10, 9.7 and so on down to 0.1, settling about 172 further out after
        // 34 frames.
        P(1) += objectValues[1];
        objectValues[1] = std::max(0.0f, objectValues[1] - 0.3f);
        // The breathing swings the reach by 15% either way every 60 frames without altering the
        // stored radius.
        objectValues[2] = 1.0f + 0.15f * SinDeg(6.0f * FramesAsFloat(*this));
        const float reach = P(1) * objectValues[2];
        // Direction flips both offsets, a half turn and not a mirror, so the ring turns the same
        // way whichever way he faces.
        x = parent->x + static_cast<float>(direction) * reach * CosDeg(-angle);
        y = parent->y + static_cast<float>(direction) * reach * SinDeg(-angle);
        SetGreenBlue(*this, 127.0f + 127.0f * SinDeg(2.0f * FramesAsFloat(*this) + angle));
        shared_objects::SetScale(*this, 1.0f + 0.1f * SinDeg(2.0f * angle));
        // The orbs get their hits once, when they see the core launched; 99 is a stock for the
        // whole flight, and the shared window sets its pace.
        if (parent->objectCounters[0] == 1 && objectCounters[1] == 0) {
            hitCounter = 99;
            objectCounters[1] = 1;
        }
        return true;
    }
    freezeExempt = 0;
    hitCounter = 0;
    shared_objects::MultiplyScale(*this, 0.98f);
    // False once the fade has ended the orb, so UpdateSwarm returns without stepping it.
    return FadeOut(10);
}
