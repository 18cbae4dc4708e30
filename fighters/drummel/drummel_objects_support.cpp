// Drummel's small objects that no one move owns: the attack glow 848 that rides on his body (0 with
// the system card 696, 1 with 306 and 408, 3 with 307, 4 with 308) and its sparks (2), the
// backdrop of a spell declaration 970 (0, 1 gathering motes, 2, 3 scrolling strips, 4, 5 sliding
// tiles, 6 a sound ticker; in screen space), the companion 990 (an anchor 0 that trails his frame's
// anchor point and the companion 1 that circles it on a tilting ellipse with a ribbon trail, hidden
// on frames marked 1), the guard spark 998 and the scenario carrier 999 that drags him along.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int16_t kCarrier = 999;
constexpr int16_t kTrailPicture = 992;
constexpr int32_t kTickerVoice = 13;

}  // namespace

bool DrummelObject::StartSupportObject() {
    switch (action) {
        case kGlow:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 2)
                objectValues[1] = shared_objects::Dice(100) <= 49 ? 1.0f : -1.0f;
            if (sequenceIndex == 4)
                hitCounter = 1;
            return true;
        case kBackdrop:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex <= 1) {
                rotationZ = Roll(360);
                objectValues[0] = Roll(12) - 6.0f;
                shared_objects::SetScale(*this, 0.5f + 0.1f * Roll(15));
                objectValues[1] = HandPointX(direction);
                objectValues[2] = HandPointY();
            } else {
                freezeExempt = 1;
                screenSpace = 1;
                if (sequenceIndex <= 5)
                    shared_objects::SetAlpha(*this, 0);
            }
            return true;
        case kCompanion:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0)
                CreateChild(kCompanion, x, y, 1, 0.0f, 0.0f, 1.0f);
            else
                shared_objects::SetAlpha(*this, 0);
            return true;
        case kGuardSpark:
            shared_objects::SetScale(*this, 1.5f);
            return true;
        case kCarrier:
            shared_objects::EnterChosenSequence(*this);
            return true;
        default:
            return false;
    }
}

bool DrummelObject::UpdateSupportObject() {
    switch (action) {
        case kGlow:
            UpdateGlow();
            return true;
        case kBackdrop:
            UpdateBackdrop();
            return true;
        case kCompanion:
            UpdateCompanion();
            return true;
        case kGuardSpark:
            UpdateGuardSpark();
            return true;
        case kCarrier:
            UpdateCarrier();
            return true;
        default:
            return false;
    }
}

// Alpha - 5 a frame; the object ends once alpha is below 6.
bool DrummelObject::FadeOutFrom6() {
    if (shared_objects::Alpha(*this) < 6) {
        Die();
        return false;
    }
    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 5);
    return true;
}

// 848: the glow follows its attack and ends with it; owner-paused. Its sparks (2) fly apart.
void DrummelObject::UpdateGlow() {
    Drummel& owner = *fighter;
    const auto rideOwnerSpeed = [this, &owner] {
        x = owner.x + static_cast<float>(direction) * owner.vx;
        y = owner.y + owner.vy;
        direction = owner.direction;
    };
    switch (sequenceIndex) {
        case 0:
            if (owner.action != 322 && owner.action != 418 && owner.action != 696) {
                Die();
                return;
            }
            x = owner.x;
            y = owner.y;
            break;
        case 1:
            if (owner.action != 306 && owner.action != 408) {
                Die();
                return;
            }
            x = owner.x;
            y = owner.y;
            direction = owner.direction;
            break;
        case 2: {
            const auto half = [this] {
                x += static_cast<float>(direction) * vx;
                y += 0.25f * vy;
            };
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) - 0.5f);
            half();
            rotationZ += objectValues[1];
            shared_objects::SetScale(*this, scaleX + 0.02f);
            if (!FadeOutFrom6())
                return;
            half();
            break;
        }
        case 3:
            if (owner.action != 307 || owner.sequenceIndex != 1) {
                Die();
                return;
            }
            rideOwnerSpeed();
            break;
        case 4:
            CheckGuardedCount(0);
            if (hitResult != 0)
                owner.hitResult = hitResult;
            if (owner.action != 308 || owner.sequenceIndex < 5) {
                Die();
                return;
            }
            rideOwnerSpeed();
            break;
        default:
            break;
    }
    if (owner.hitStop != 0)
        return;
    if (!Step())
        return;
    if (Entered(1) || Entered(2) || Entered(5)) {
        Die();
        return;
    }
    // Four sparks, on the first tick of frames 3 to 6 of the glow of 306 and 408.
    if (sequenceIndex == 1 && frameTimer == 0 && frameIndex >= 3 && frameIndex <= 6) {
        const float angle = Roll(360);
        const float speed = 1.0f + 0.1f * Roll(10);
        const float up = Roll(150);
        const float across = Roll(200);
        Create(kGlow, x + 100.0f - across, y + 50.0f + up, 1, angle, speed, 2.0f);
    }
}

// 970: the declaration's backdrop. No move step.
void DrummelObject::UpdateBackdrop() {
    int16_t& state = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
        case 1:
            // Cascading: a state set here has its steps run in the same frame.
            P(1) *= 0.95f;
            shared_objects::MultiplyScale(*this, 0.98f);
            rotationZ += objectValues[0];
            if (fighter->IsInHurtAction())
                state = 2;
            if (state == 0) {
                if (shared_objects::Alpha(*this) < 241) {
                    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) + 15);
                } else {
                    shared_objects::SetAlpha(*this, 255);
                    state = 1;
                }
            }
            if (state == 1)
                state = 2;
            if (state == 2 && !FadeOutFrom6())
                return;
            x = objectValues[1] + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
            y = objectValues[2] + SinDeg(-P(0)) * P(1);
            break;
        case 2:
        case 3:
            x = 0.0f;
            objectValues[0] += P(1);
            objectValues[1] += 6.0f;
            shared_objects::SetAlpha(*this, TruncToInt(128.0f - 127.0f * CosDeg(objectValues[1])));
            if (static_cast<float>(sequenceElapsed) >= P(3) && shared_objects::Alpha(*this) < 6) {
                Die();
                return;
            }
            break;
        case 4:
        case 5:
            x += P(1);
            y = P(0);
            if (static_cast<float>(sequenceElapsed) < P(3))
                FadeIn(25);
            else if (!FadeOut(15))
                return;
            break;
        case 6:
            if (sequenceElapsed % 60 == 0)
                fighter->PlayCharacterSE(kTickerVoice);
            if (static_cast<float>(sequenceElapsed) >= P(3)) {
                Die();
                return;
            }
            break;
        default:
            break;
    }
    if (!Step())
        return;
    if (sequenceIndex == 2 || sequenceIndex == 3)
        SetSpriteRect(objectValues[0], 0.0f, 1024.0f, 64.0f);
}

// 990: the anchor trails his frame's anchor point by a tenth of the distance a frame; the
// companion circles the anchor and shows, with its trail, except on frames marked 1.
void DrummelObject::UpdateCompanion() {
    const Drummel& owner = *fighter;
    if (sequenceIndex == 0) {
        const float pointX = owner.x + static_cast<float>(owner.direction) *
                                           static_cast<float>(owner.FramePointX(kFrameAnchorPoint));
        const float pointY = owner.y - static_cast<float>(owner.FramePointY(kFrameAnchorPoint));
        vx = static_cast<float>(direction) * (pointX - x) * 0.1f;
        vy = (pointY - y) * 0.1f;
        Move();
        Step();
        return;
    }
    if (parentObject != nullptr) {
        const float frames = static_cast<float>(sequenceElapsed);
        objectValues[0] = 80.0f * CosDeg(frames);
        objectValues[1] += 0.5f;
        EllipsePlace(100.0f - objectValues[0], 8.0f * frames, objectValues[1], parentObject->x, parentObject->y, 1.0f,
                     0.5f);
        layer = y <= parentObject->y ? uint8_t{1} : kLayerBehind;
    }
    const int16_t mark = owner.FrameValue(kFrameMarker);
    int16_t& shown = objectCounters[0];
    if (shown == 0) {
        sequenceElapsed = 0;
        if (mark == 0) {
            AttachTrail(kTrailPicture, 4.0f, 7, 1, 2);
            shared_objects::SetAlpha(*this, 255);
            shown = 1;
        }
    } else if (mark == 1) {
        shown = 0;
        shared_objects::SetAlpha(*this, 0);
        DeleteTrail();
    }
    Step();
}

// 998: the spark stays at the guard; once the guard is over it fades and lets the next guard
// spark again.
void DrummelObject::UpdateGuardSpark() {
    Drummel& owner = *fighter;
    int16_t& over = objectCounters[0];
    if (over == 0) {
        if (OwnerIn(owner, 154, 157)) {
            x = owner.x + static_cast<float>(direction) * 57.0f;
            y = owner.y + 60.0f;
        } else if (OwnerIn(owner, 150, 153) || owner.action == 158) {
            y = owner.y + 132.0f;
        } else {
            over = 1;
            owner.guardEffectShown = 0;
        }
    } else if (!FadeOut(20)) {
        return;
    }
    // A spark whose animation runs out while he still guards lets the flag go too: kept set with
    // no spark left to clear it, he would never spark at a guard again.
    if (!Step())
        owner.guardEffectShown = 0;
}

// 999: carries him at its own x until it leaves the stage's margins; from sequence 1 on it leaps
// up and forward and falls back.
void DrummelObject::UpdateCarrier() {
    if (sequenceIndex <= 1) {
        fighter->x = x;
        if (x > 1480.0f || x < -200.0f) {
            Die();
            return;
        }
        if (sequenceIndex == 1)
            vy -= ay;
    }
    Move();
    if (!Step())
        return;
    if (Entered(1)) {
        vx = 15.0f;
        vy = 15.0f;
        ay = 0.2f;
    }
}
