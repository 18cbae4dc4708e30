// The objects of Drummel's first move slot: the suns 810 of the pillar strike (0, 4, 5 a sun that
// spirals in around him rising ever faster, with its glow 1 and embers 2; 3 its shadow on the
// floor; 6 the glow at his hand), the rush's orbs 811 (0 at his hand, 1 circling his body, 2 the
// contact ball) and the grab's gathering cloud 812 (0 the cloud at his hand, 1 motes, 2 rising
// sparks, 3 the shards of its burst). Each carries its card's index, so its hits grow with the card.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// Gates the suns, their shadow and the hand glow. When it turns false, the suns and the shadow
// switch to their ending branches, while a hand glow that is not already fading dies at once.
bool OwnerInPillar(const Drummel& owner) {
    return owner.action == 500 || owner.action == 501;
}

// Inclusive at both ends. UpdateRushOrb tests it before anything else, so an orb is never moved on
// a frame where he has left 505 to 508.
bool OwnerInRush(const Drummel& owner) {
    return owner.action >= 505 && owner.action <= 508;
}

}  // namespace

// Each case sets skillIndex, enters the sequence and only then branches on sequenceIndex, since
// EnterChosenSequence settles that value. The result says whether the action belongs to this slot;
// on false nothing has been changed.
bool DrummelObject::StartFirstSlotObject() {
    switch (action) {
        case kSun:
            skillIndex = 0;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                case 4:
                case 5:
                    shared_objects::SetAlpha(*this, 0);
                    // No hits while the sun is still transparent; UpdateSun raises the count to 99
                    // on the frame its fade-in completes.
                    hitCounter = 0;
                    // Latched here because UpdateSun shrinks P(1) every frame. It is the radius
                    // the spiral closes to: with P(1) at 200 the orbit starts at 200 * 0.96 + 150
                    // = 342 and tends to 150; with 150 or less it tends to 100.
                    objectValues[2] = P(1) > 150.0f ? 150.0f : 100.0f;
                    // The last argument is the sequence the new object enters, here the glow. It
                    // has to be a child because UpdateSun copies its place, layer and alpha from
                    // parentObject.
                    CreateChild(kSun, x, y, 1, 0.0f, 0.0f, 1.0f);
                    break;
                case 1:
                case 3:
                    shared_objects::SetAlpha(*this, 0);
                    break;
                case 2: {
                    rotationZ = Roll(360);
                    objectValues[0] = Roll(40) * 0.1f - 2.0f;
                    objectValues[1] = Roll(5) * 0.01f;
                    shared_objects::SetScale(*this, Roll(5) * 0.1f + 0.5f);
                    break;
                }
                case 6:
                    hitCounter = 1;
                    shared_objects::SetAlpha(*this, 0);
                    break;
                default:
                    break;
            }
            return true;
        case kRushOrb:
            skillIndex = 4;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1) {
                objectValues[0] = 0.0f;
                shared_objects::SetScale(*this, 0.0f);
            } else if (sequenceIndex == 2) {
                shared_objects::SetScale(*this, 0.2f);
                // Below level 2 of card 4 the contact ball starts with no hits, although
                // UpdateRushOrb still sizes a hit box for it.
                hitCounter = fighter->SkillLevel(4) >= 2 ? 1 : 0;
            }
            return true;
        case kCloud:
            skillIndex = 8;
            shared_objects::EnterChosenSequence(*this);
            // Motes and sparks receive an angle in P(0) and a size in P(1). Shards get a launch
            // angle and a speed in the same places, so they roll their own scale instead of
            // reading P(1).
            if (sequenceIndex == 1 || sequenceIndex == 2) {
                rotationZ = P(0);
                shared_objects::SetScale(*this, P(1));
            } else if (sequenceIndex == 3) {
                rotationZ = Roll(360);
                shared_objects::SetScale(*this, Roll(10) * 0.1f + 1.0f);
            }
            return true;
        default:
            return false;
    }
}

bool DrummelObject::UpdateFirstSlotObject() {
    switch (action) {
        case kSun:
            UpdateSun();
            return true;
        case kRushOrb:
            UpdateRushOrb();
            return true;
        case kCloud:
            UpdateCloud();
            return true;
        default:
            return false;
    }
}

// 810
void DrummelObject::UpdateSun() {
    const Drummel& owner = *fighter;
    const auto f = static_cast<int32_t>(sequenceElapsed);
    // The glow reads this same counter through its parent to learn that the sun is ending, so the
    // index cannot change in one place only. Sequence 6 uses the two counters the other way round:
    // 0 is its ending flag and 1 its hit delay.
    int16_t& ending = objectCounters[1];
    switch (sequenceIndex) {
        case 0:
        case 4:
        case 5:
            if (ending == 0) {
                if (shared_objects::Alpha(*this) != 255) {
                    // Rises 30 a frame and snaps to full from 225, so a sun starting at 0 passes
                    // 210 and becomes opaque on its eighth update. That frame alone arms the hits,
                    // because the outer test is false from then on.
                    const int32_t alpha = shared_objects::Alpha(*this) + 30;
                    shared_objects::SetAlpha(*this, alpha >= 225 ? 255 : alpha);
                    if (alpha >= 225)
                        hitCounter = 99;
                }
                // The turn speeds up as the spiral closes: 6 degrees a frame while P(1) is 240,
                // nearly 12 once it is close to 0. It reads P(1) before this frame's shrink.
                P(0) += (2.0f - P(1) / 240.0f) * 6.0f;
                P(1) *= 0.96f;
                // The rise is accelerated: objectValues[0] is the climbing speed and
                // objectValues[1] the height gained. After ten frames the speed is 4.5 and the
                // height 24.75.
                objectValues[0] += 0.45f;
                objectValues[1] += objectValues[0];
                x = owner.x + static_cast<float>(direction) * (P(1) + objectValues[2]) * CosDeg(-P(0));
                y = owner.y + 100.0f + objectValues[1];
                // Depth is faked, since the orbit only moves x. At 90 degrees the sun is drawn
                // behind him at scale 0.8, at 270 in front at 1.2.
                layer = SinDeg(P(0)) > 0.0f ? kLayerBehind : uint8_t{1};
                shared_objects::SetScale(*this, 1.0f + 0.2f * SinDeg(-P(0)));
                CheckGuardedCount(0);
                // A registered hit is held for ten updates and then cleared, which paces how often
                // one sun can hit.
                if (hitResult != 0 && ++objectCounters[0] >= 10) {
                    objectCounters[0] = 0;
                    hitResult = 0;
                }
                if (f % 3 == 0) {
                    // Rolled into locals because C++ leaves the evaluation order of function
                    // arguments open; this way the random numbers are always drawn in the same
                    // order.
                    const float up = Roll(20);
                    const float across = Roll(20);
                    Create(kSun, x + across - 10.0f, y + up - 10.0f, layer, 0.0f, 0.0f, 2.0f);
                }
                // P(3) is the sun's lifetime in frames, cut to a whole number. The hits are taken
                // away at once, so the shrinking sun that follows is only visual.
                if (!OwnerInPillar(owner) || static_cast<float>(f) >= static_cast<float>(TruncToInt(P(3)))) {
                    ending = 1;
                    hitCounter = 0;
                    return;
                }
            } else {
                shared_objects::MultiplyScale(*this, 0.9f);
                if (!FadeOut(10))
                    return;
            }
            break;
        case 1:
            rotationZ += 2.0f;
            // Must come before the reads below. An orphaned glow is deleted, and one whose sun has
            // begun to end goes immediately instead of fading along with it.
            if (parentObject == nullptr) {
                Die();
                return;
            }
            layer = parentObject->layer;
            shared_objects::SetAlpha(*this, shared_objects::Alpha(*parentObject));
            x = parentObject->x;
            y = parentObject->y;
            if (parentObject->objectCounters[1] != 0) {
                Die();
                return;
            }
            // One pulse takes 120 frames: scale 1.3 at frame 30 and 0.7 at frame 90.
            shared_objects::SetScale(*this, 1.0f + 0.3f * SinDeg(3.0f * static_cast<float>(f)));
            break;
        case 2:
            rotationZ += objectValues[0];
            shared_objects::AddScale(*this, objectValues[1]);
            break;
        case 3:
            if (ending == 0) {
                if (!OwnerInPillar(owner)) {
                    ending = 1;
                    return;
                }
                // This sets the flag without returning, so the shadow is placed under him once
                // more and then fades where it lies.
                if (owner.sequenceIndex > 1)
                    ending = 1;
                x = owner.x;
                y = GetFloorHeight();
                FadeIn(20);
            } else {
                shared_objects::MultiplyScale(*this, 0.99f);
                if (!FadeOut(10))
                    return;
            }
            break;
        case 6: {
            if (f % 4 == 3)
                rotationZ = Roll(360);
            int16_t& over = objectCounters[0];
            if (over == 0) {
                FadeIn(25);
                CheckGuardedCount(0);
                // Ten updates after a hit both the result and the single hit are restored, so the
                // glow can hit again for as long as he stays in the first part of the pillar.
                if (hitResult != 0 && ++objectCounters[1] >= 10) {
                    objectCounters[1] = 0;
                    hitResult = 0;
                    hitCounter = 1;
                }
                if (!OwnerInPillar(owner)) {
                    Die();
                    return;
                }
                // Once this flag is set, OwnerInPillar is no longer asked, so the glow finishes
                // its fade in place even if he leaves the move.
                if (owner.sequenceIndex > 1) {
                    over = 1;
                    hitCounter = 0;
                } else {
                    x = HandPointX(owner.direction);
                    y = HandPointY();
                }
            } else {
                shared_objects::MultiplyScale(*this, 0.95f);
                if (!FadeBlue(13))
                    return;
            }
            break;
        }
        default:
            break;
    }
    if (!Step())
        return;
    // An object whose animation runs on into sequence 3 is deleted here, before it could act as
    // the shadow.
    if (Entered(3))
        Die();
}

// 811: owner-paused; it lives exactly as long as his rush is in its sequence.
void DrummelObject::UpdateRushOrb() {
    const Drummel& owner = *fighter;
    if (hitResult == 5 || !OwnerInRush(owner)) {
        Die();
        return;
    }
    const auto f = static_cast<float>(sequenceElapsed);
    switch (sequenceIndex) {
        case 0:
            if (owner.sequenceIndex != 1) {
                Die();
                return;
            }
            rotationZ = Roll(360);
            x = owner.x + static_cast<float>(direction) * 50.0f;
            y = owner.y + 115.0f;
            break;
        case 1: {
            if (owner.sequenceIndex != 1) {
                Die();
                return;
            }
            // A full circle takes 32 frames; P(0) is the starting phase, which keeps several orbs
            // apart.
            const float a = 11.25f * f + P(0);
            // Growth pauses with his hit-stop, like the animation step below. From 0 the orb needs
            // ten running frames to reach 1.5.
            if (owner.hitStop == 0)
                objectValues[0] = std::min(1.5f, objectValues[0] + 0.15f);
            const auto facing = static_cast<float>(direction);
            // A tall, narrow ellipse, 10 by 75, centred 45 ahead of him. At angle 0 the orb is 55
            // ahead, behind him and at 0.85 of its size; at 180 it is 35 ahead, in front and at
            // 1.15.
            x = owner.x + facing * 45.0f + facing * 10.0f * CosDeg(-a);
            y = owner.y + 115.0f + 75.0f * SinDeg(-a);
            layer = CosDeg(-a) > 0.0f ? kLayerBehind : uint8_t{1};
            rotationZ = 30.0f * SinDeg(-a);
            shared_objects::SetScale(*this, (1.0f - 0.15f * CosDeg(-a)) * objectValues[0]);
            break;
        }
        case 2: {
            if (owner.sequenceIndex != 0) {
                Die();
                return;
            }
            rotationZ = Roll(360);
            x = owner.x;
            y = owner.y + (owner.action <= 506 ? 120.0f : 125.0f);
            // The box below is rebuilt every frame because the ball grows from 0.2 by 0.2 a frame;
            // at the cap of 2.5 it reaches 125 to each side.
            shared_objects::SetScale(*this, std::min(2.5f, scaleX + 0.2f));
            const float s = scaleX;
            SetExtraHitBox(TruncToInt(-50.0f * s), TruncToInt(50.0f * s), TruncToInt(50.0f * s),
                           TruncToInt(-50.0f * s), static_cast<int16_t>(TruncToInt(P(0))), 0, 0);
            break;
        }
        default:
            break;
    }
    // Owner-paused: his hit-stop holds the animation step only; the entered test still runs.
    if (owner.hitStop == 0 && !Step())
        return;
    if (Entered(2))
        Die();
}

// 812: the cloud follows his frame's anchor point, gathering motes, and bursts into shards while
// his grab squeezes.
void DrummelObject::UpdateCloud() {
    const Drummel& owner = *fighter;
    switch (sequenceIndex) {
        case 0: {
            const float targetX = owner.x + static_cast<float>(owner.direction) *
                                                static_cast<float>(owner.FramePointX(kFrameAnchorPoint));
            const float targetY = owner.y - static_cast<float>(owner.FramePointY(kFrameAnchorPoint));
            rotationZ = Roll(360);
            // Each frame aims to close half the remaining distance, so a gap of 100 gives 50, then
            // 25. The shared Move below applies it, and x is multiplied by the facing because vx
            // is relative to it.
            vx = 0.5f * (targetX - x) * static_cast<float>(direction);
            vy = 0.5f * (targetY - y);
            {
                const float angle = Roll(360);
                const float size = Roll(10) * 0.1f + 0.5f;
                Create(kCloud, x, y, 1, angle, size, 2.0f);
            }
            // Motes appear within about 25 of the cloud and stop once his sequence 3 begins, when
            // shards take over. The sparks above are made on every frame, even the one on which
            // the cloud dies.
            if (sequenceElapsed % 3 == 0 && owner.sequenceIndex < 3) {
                const float angle = Roll(360);
                const float size = Roll(10) * 0.1f + 0.5f;
                const float up = Roll(50);
                const float across = Roll(50);
                Create(kCloud, x + 25.0f - across, y + 25.0f - up, 1, angle, size, 1.0f);
            }
            if (owner.action != 510 && owner.action != 511) {
                Die();
                return;
            }
            // In his sequence 0 the cloud may exist only through frames 0 to 4.
            if (owner.sequenceIndex == 0 && owner.frameIndex >= 5) {
                Die();
                return;
            }
            if (owner.sequenceIndex == 3) {
                // For the first 60 frames the cloud flickers at a random scale from 2.5 up and
                // throws a shard every third frame; after that it loses 15 percent of its size a
                // frame.
                if (owner.sequenceElapsed <= 60) {
                    shared_objects::SetScale(*this, Roll(15) * 0.1f + 2.5f);
                    if (sequenceElapsed % 3 == 0) {
                        const float r = Roll(180);
                        // One roll serves as both distance and speed: with q at 30 the shard
                        // starts 60 away and moves at 30, then 24, then 19.2. Its angle is passed
                        // negated, as launch angles are elsewhere in these objects.
                        const float q = Roll(25) + 25.0f;
                        Create(kCloud, x + 2.0f * q * static_cast<float>(direction) * CosDeg(r), y + 2.0f * q * SinDeg(r),
                               1, -r, q, 3.0f);
                    }
                } else {
                    shared_objects::MultiplyScale(*this, 0.85f);
                }
            }
            if (owner.sequenceIndex == 4) {
                Die();
                return;
            }
            break;
        }
        case 1:
            shared_objects::AddScale(*this, 0.02f);
            break;
        case 2:
            shared_objects::AddScale(*this, 0.05f);
            vy = std::min(12.5f, vy + 0.75f);
            if (!FadeRed(12))
                return;
            break;
        case 3:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.8f;
            shared_objects::AddScale(*this, 0.03f);
            break;
        default:
            break;
    }
    Move();
    if (!Step())
        return;
    if (Entered(2) || Entered(4))
        Die();
}
