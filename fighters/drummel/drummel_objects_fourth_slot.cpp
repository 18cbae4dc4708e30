// The objects of Drummel's fourth move slot. The launchers 825 of the swooping flight (0 a launcher
// circling his hand, dropping seeds 1 that ripen after 30 frames into ring-wrapped shots 2, or 4 from
// the card's level 2, which burst as 3). The star ring's ball 826 (0 the ball circling a point that
// trails him, with its glows 1 and after-images 4, bursting into seven shots 2; 3 the glow gathering
// above him).
// The turret 827 of Drummel's hand orb (0 the turret left at his hand, with its two rings 6 and its
// sparks 7; 1 a shot with its trail, 2 its end, 3 its muzzle flash; 4 the marker at his hand; 5 the
// signal's flash). Once he gives the signal (571, 573) the turret fires for 60 frames, one shot every
// 8 - level frames of card 111, straight away from a point above him through the turret; it waits
// 420 frames at most.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// Trail attached to a turret shot when it starts; UpdateTurret deletes it when the shot hits.
constexpr int16_t kShotTrail = 992;

}  // namespace

bool DrummelObject::StartFourthSlotObject() {
    if (action == kLauncher) {
        skillIndex = kFlightCard;
        shared_objects::EnterChosenSequence(*this);
        if (sequenceIndex == 2 || sequenceIndex == 4) {
            // One hit for each shot. The two rings around it are kOrb objects, an action this
            // slot's update does not handle.
            hitCounter = 1;
            CreateChild(kOrb, x, y, 1, 0.0f, 0.0f, 2.0f);
            CreateChild(kOrb, x, y, 1, 0.0f, 0.0f, 3.0f);
        }
        return true;
    }
    if (action == kStarBall) {
        skillIndex = kStarCard;
        shared_objects::EnterChosenSequence(*this);
        switch (sequenceIndex) {
            case 0:
                hitCounter = 1;
                // Seeds the trailing centre 100 above his feet, while UpdateStarBall chases a
                // point 125 above them. Without this the centre would have to travel from whatever
                // the two values held before.
                objectValues[0] = fighter->x;
                objectValues[1] = fighter->y + 100.0f;
                break;
            case 1:
                rotationZ = Roll(360);
                break;
            case 2:
                shared_objects::SetScale(*this, Roll(10) * 0.1f + 1.0f);
                break;
            case 3:
                shared_objects::SetScale(*this, 0.0f);
                break;
            default:
                break;
        }
        return true;
    }
    if (action != kTurret)
        return false;
    skillIndex = 11;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0: {
            CreateChild(kTurret, x, y, 1, 0.0f, 0.0f, 6.0f);
            const float params[] = {0.0f, 0.0f, 6.0f};
            // The second ring is given the opposite facing. UpdateTurret adds the facing to
            // rotationY, so the two rings turn against each other.
            CreateChildObject(kTurret, x, y, static_cast<int8_t>(-direction), 1, params, 3);
            break;
        }
        case 1:
            hitCounter = 1;
            AttachTrail(kShotTrail, 60.0f, 3, 1, 2);
            break;
        case 3:
        case 5:
            rotationZ = Roll(360);
            break;
        case 6:
            shared_objects::SetAlpha(*this, 0);
            break;
        case 7:
            // P(0) holds the turret's rotation at the moment the spark was made.
            rotationZ = -P(0);
            break;
        default:
            break;
    }
    return true;
}

bool DrummelObject::UpdateFourthSlotObject() {
    switch (action) {
        case kLauncher:
            UpdateLauncher();
            return true;
        case kStarBall:
            UpdateStarBall();
            return true;
        case kTurret:
            UpdateTurret();
            return true;
        default:
            return false;
    }
}

void DrummelObject::UpdateLauncher() {
    const Drummel& owner = *fighter;
    const int8_t level = owner.SkillLevel(kFlightCard);
    const auto f = static_cast<int32_t>(sequenceElapsed);
    switch (sequenceIndex) {
        case 0: {
            // Leaving the flight removes the launcher at once; the shrinking exit below only plays
            // while he is still in these actions.
            if (owner.action < 560 || owner.action > 563) {
                Die();
                return;
            }
            // 120 from his hand at his travel angle, the two launchers opposite each other.
            objectValues[0] = owner.actionValues[4] - 90.0f;
            // On frame 0 the sine is 0, so the launcher starts on the hand point itself; from the
            // next frame it stands 120 away.
            if (f == 0) {
                P(1) = 120.0f * SinDeg(5.0f * static_cast<float>(f));
            } else {
                P(1) = 120.0f;
                // Seeds still allowed after his sequence 1 ends: none at level 0, one at levels 1
                // and 2, two at level 3, three from level 4.
                const int16_t extraSeeds = level >= 4 ? 3 : level >= 3 ? 2 : level >= 1 ? 1 : 0;
                int16_t& dropped = objectCounters[0];
                // In his sequence 1 a seed drops every seventh frame without limit. In sequence 2
                // only the extra seeds are counted, and once they are used up, or in any other
                // sequence, the launcher shrinks and fades.
                if (owner.sequenceIndex == 1 || (owner.sequenceIndex == 2 && dropped < extraSeeds)) {
                    if (f % 7 == 0) {
                        // The seed starts from the position placed on the previous frame, since x
                        // and y are only updated further down. Its angle is the launcher's own
                        // bearing from the hand.
                        Create(kLauncher, x, y, 1, P(0) + objectValues[0], 0.0f, 1.0f);
                        fighter->PlayCharacterSE(61);
                        if (owner.sequenceIndex == 2)
                            ++dropped;
                    }
                } else {
                    shared_objects::MultiplyScale(*this, 0.85f);
                    if (!FadeChannels(15, {0}))
                        return;
                }
            }
            // The bearing is negated here while the seed gets it unnegated: launch angles run
            // opposite to the angles used for placing with CosDeg and SinDeg.
            const float around = -objectValues[0] - P(0);
            x = owner.x + static_cast<float>(direction) *
                              (static_cast<float>(owner.FramePointX(kFrameSpawnPoint)) + P(1) * CosDeg(around));
            y = owner.y - static_cast<float>(owner.FramePointY(kFrameSpawnPoint)) + P(1) * SinDeg(around);
            break;
        }
        case 1:
            if (Shatter(0, 2))
                return;
            // The ripe seed is replaced by a new shot that keeps its angle and starts at speed 2.
            // A seed that shatters earlier never gets this far.
            if (f == 30) {
                Create(kLauncher, x, y, 1, P(0), 2.0f, level >= 2 ? 4.0f : 2.0f);
                fighter->PlayCharacterSE(67);
                Die();
                return;
            }
            break;
        case 2:
        case 4:
            if (Shatter(0, 2))
                return;
            shared_objects::SetScale(*this, 1.0f + 0.3f * SinDegI(6 * f));
            SetVelocityByAngle(P(0), P(1));
            // Raised after the velocity is set, so the shot flies at 2, 2.75, 3.5 and so on.
            P(1) += 0.75f;
            // Flight time grows with the card: past frame 30 at level 0, past frame 70 at level 4.
            // A shot that runs out bursts just like one that hits, but without the hit sound.
            if (f > (level + 3) * 10 || hitResult != 0) {
                if (hitResult != 0)
                    fighter->PlayCharacterSE(1);
                // The same object turns into its burst. Speed and scale are reset because the
                // pulse could have left any size from 0.7 to 1.3, and the return keeps it from
                // moving this frame.
                SetSequence(3);
                vx = 0.0f;
                vy = 0.0f;
                shared_objects::SetScale(*this, 1.0f);
                return;
            }
            Move();
            break;
        case 3:
            if (!RunShotBurst())
                return;
            break;
        default:
            break;
    }
    // Entered is only asked after Step returns true, so nothing touches the object once Step
    // reports false.
    if (Step() && Entered(4))
        Die();
}

void DrummelObject::UpdateStarBall() {
    const Drummel& owner = *fighter;
    const auto f = static_cast<int32_t>(sequenceElapsed);
    switch (sequenceIndex) {
        case 0: {
            if (Shatter(2, 5))
                return;
            rotationZ += 4.0f;
            const int8_t level = owner.SkillLevel(kStarCard);
            // In frames: 120 at level 0, 180 at levels 1 and 2, 240 at level 3, 300 from level 4.
            const int32_t lifetime = level >= 4 ? 300 : level >= 3 ? 240 : level >= 1 ? 180 : 120;
            // The centre closes half the way to the point above him, at most 30 a frame.
            const float dx = owner.x - objectValues[0];
            const float dy = owner.y + 125.0f - objectValues[1];
            const float d = std::min(60.0f, SqrtF(dx * dx + dy * dy));
            // Worked out in facing-relative terms and turned back by the factor below. With him 80
            // to the left and the ball facing left the angle is 0, the distance is capped to 60
            // and the centre moves 30 left.
            const float toward = Atan2Deg(dy, dx * static_cast<float>(direction));
            objectValues[0] += static_cast<float>(direction) * 0.5f * d * CosDeg(toward);
            objectValues[1] += 0.5f * d * SinDeg(toward);
            // A lap takes 120 frames, and the orbit widens by 5 a frame, reaching 175 after 35.
            objectValues[2] += 3.0f;
            objectValues[3] = std::min(175.0f, objectValues[3] + 5.0f);
            // A flat ellipse about the centre, behind him on its far side.
            const float around = P(1) + objectValues[2];
            x = objectValues[0] + static_cast<float>(direction) * objectValues[3] * CosDeg(around);
            y = objectValues[1] + 0.25f * objectValues[3] * SinDeg(around);
            layer = SinDeg(around) > 0.0f ? kLayerBehind : uint8_t{1};
            if (f % 45 == 0)
                CreateChild(kStarBall, x, y, 1, 0.0f, 0.0f, 1.0f);
            // After-images are not children: they stay where they were made and keep the layer the
            // ball had then. The glows above follow it.
            if (f % 3 == 0)
                Create(kStarBall, x, y, layer, 0.0f, 0.0f, 4.0f);
            // The ball starts with one hit, so spending it bursts the ball just as its lifetime
            // does. Each shot uses q both for its starting offset and as its speed.
            if (f >= lifetime || hitCounter <= 0) {
                for (int k = 0; k < 7; ++k) {
                    const float r = Roll(360);
                    const float q = Roll(8) + 4.0f;
                    Create(kStarBall, x + static_cast<float>(direction) * 2.0f * q * CosDeg(-r), y + q * SinDeg(-r), 1,
                           r, q, 2.0f);
                }
                Die();
                return;
            }
            break;
        }
        case 1:
            // If the ball is gone the glow stays at its last place and finishes fading.
            if (parentObject != nullptr) {
                x = parentObject->x;
                y = parentObject->y;
            }
            shared_objects::AddScale(*this, 0.05f);
            if (!FadeOut(5))
                return;
            break;
        case 2:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(1.0f, P(1) * 0.94f);
            // The short-circuit keeps FadeOut from being called before frame 45, so the shot stays
            // at full strength until then.
            if (f >= 45 && !FadeOut(5))
                return;
            Move();
            break;
        case 3: {
            rotationZ = Roll(360);
            int16_t& ending = objectCounters[0];
            if (ending == 0) {
                x = owner.x;
                y = owner.y + 125.0f;
                shared_objects::AddScale(*this, 0.08f);
                const bool inRing = owner.action >= 565 && owner.action <= 569;
                // The glow follows him only during sequence 0 of the ring move; after that it
                // swells faster and fades where it was.
                if (!inRing || owner.sequenceIndex >= 1)
                    ending = 1;
            } else {
                shared_objects::AddScale(*this, 0.2f);
                if (!FadeOut(35))
                    return;
            }
            break;
        }
        case 4:
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!FadeOut(15))
                return;
            break;
        default:
            break;
    }
    Step();
}

void DrummelObject::UpdateTurret() {
    const Drummel& owner = *fighter;
    switch (sequenceIndex) {
        case 0: {
            rotationZ += 2.0f;
            // Zero while waiting; from the signal on it counts frames. As the signal is only
            // looked for while it is zero, a second one cannot restart the volley.
            int16_t& firing = objectCounters[0];
            int16_t& ending = objectCounters[1];
            if (ending == 0) {
                if (sequenceElapsed % 10 == 0)
                    Create(kTurret, x, y, 1, rotationZ, 0.0f, 7.0f);
                if (Shatter(3, 5))
                    return;
                if (firing != 0) {
                    ++firing;
                    const int32_t every = 8 - owner.SkillLevel(11);
                    // The signal frame sets 1 and the next update makes it 2, so the first shot
                    // comes right after the signal. At level 0 shots fall on counts 2, 10, 18 up
                    // to 58, eight in all; at level 4 on every fourth count, fifteen in all. The
                    // test for a positive interval guards the modulo.
                    if (every > 0 && firing % every == 2) {
                        // Atan2Deg gives the direction towards the point above him; 180 minus it
                        // is the opposite direction in the negated launch-angle convention. With
                        // the point straight above the turret, both angles are 90 and the shot
                        // goes down.
                        const float a = 180.0f - Atan2Deg(owner.y + 140.0f - y,
                                                          (owner.x + 10.0f * static_cast<float>(owner.direction) - x) *
                                                              static_cast<float>(direction));
                        Create(kTurret, x, y, 1, a, 25.0f, 1.0f);
                        Create(kTurret, x, y, 1, a, 0.25f, 3.0f);
                        fighter->PlayCharacterSE(66);
                    }
                    if (firing >= 60)
                        ending = 1;
                } else if ((owner.action == 571 || owner.action == 573) && owner.sequenceIndex == 1) {
                    firing = 1;
                }
                // Counted from the turret's creation, so this also cuts off a volley that started
                // late.
                if (sequenceElapsed >= 420)
                    ending = 1;
            } else if (!FadeOut(7)) {
                return;
            }
            break;
        }
        case 1:
            if (Shatter(0, 3))
                return;
            if (hitResult != 0) {
                vx = 0.0f;
                vy = 0.0f;
                // The shot becomes its own end effect, sequence 2. Returning here leaves out this
                // frame's movement, so the effect stays at the point of the hit.
                NextSequence();
                DeleteTrail();
                return;
            }
            SetVelocityByAngle(P(0), P(1));
            Move();
            // A shot that misses has no time limit; these bounds are what removes it.
            if (x < -100.0f || x > 1380.0f || y < -300.0f || y > 1000.0f) {
                Die();
                return;
            }
            break;
        case 2:
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!FadeOut(15))
                return;
            break;
        case 3:
        case 5:
            shared_objects::AddScale(*this, P(1));
            // The growth slows by 0.02 a frame but never stops: a muzzle flash begins at 0.25 and
            // reaches the floor of 0.02 after twelve updates.
            P(1) = std::max(0.02f, P(1) - 0.02f);
            if (!FadeOut(15))
                return;
            break;
        case 4:
            if (owner.action < 570 || owner.action > 573 || owner.sequenceIndex != 0) {
                Die();
                return;
            }
            x = HandPointX(owner.direction);
            y = HandPointY();
            break;
        case 6:
            rotationZ -= 5.0f;
            rotationY += static_cast<float>(direction);
            rotationX += 1.0f;
            // The rings outlast the turret: without a parent they keep their place, shrink and
            // fade instead of dying at once.
            if (parentObject != nullptr) {
                FadeIn(20);
                x = parentObject->x;
                y = parentObject->y;
            } else {
                shared_objects::MultiplyScale(*this, 0.98f);
                if (!FadeOut(10))
                    return;
            }
            break;
        case 7:
            shared_objects::AddScale(*this, 0.015f);
            if (!FadeOut(10))
                return;
            break;
        default:
            break;
    }
    Step();
}
