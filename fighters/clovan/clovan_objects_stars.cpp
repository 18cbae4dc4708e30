// The objects of Clovan's spell cards 610 / 660 and 611 / 661 (none carries a skill card's factor):
//   860 the spiral of 610 / 660: 0 a shot on an outward spiral at a steady speed (its afterimages 2
//       are what hits), fading from its 450th frame as it flies on straight; 1 a flash, 3 sparks,
//       4 the charge at her raised hand, 5 a flash ring, 6 the burst at her hand (hits for 3 frames).
//       It moves by its speeds as they are, without its facing.
//   861 the homing star of 611 / 661: 4 the star, turning at most 1 degree a frame toward a point
//       100 above the opponent and speeding up, for 240 frames; 0 its five satellites on a widening
//       orbit, each with 2 a ray to the satellite two places on (the rays draw a five-pointed star
//       and are what hits), 1 their glows, 3 sparks.
//
// Fields: objectCounters[0] the state (860: 0 flying, 1 fading; the charge: 0 growing, 1 full, 2
// fading; 861: 0 live, 1 ending), 861 objectCounters[1] the ray's pause after a contact;
// objectValues[0], [1] the spiral's centre (860), objectValues[0] the orbit's growth (861).
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/clovan/clovan_object.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

// Below this distance from its centre the spiral has no direction to turn: the shot keeps its
// speed (the turn divides by the distance).
constexpr float kSpiralMinDistance = 1e-3f;

void MoveUnfaced(AnimationObjectBase& o) {
    o.x += o.vx;
    o.y += o.vy;
}

}  // namespace

bool ClovanObject::StartObjectStars() {
    switch (action) {
        case kSpiral:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    objectValues[0] = x;
                    objectValues[1] = y;
                    SetVelocityByAngle(P(0), P(1));
                    break;
                case 2:
                case 6:
                    hitCounter = 1;
                    break;
                case 3:
                    shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
                    break;
                case 4:
                    shared_objects::SetScale(*this, 0.0f);
                    break;
                default:
                    break;
            }
            return true;
        case kStar:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    CreateChild(kStar, P(0) + 162.0f, 0.0f, 2.0f);
                    objectValues[0] = 8.0f;
                    break;
                case 2:
                    scaleX = 0.0f;
                    hitCounter = 99;
                    break;
                case 3:
                    shared_objects::SetScale(*this, DiceF(5) * 0.1f + 0.75f);
                    break;
                case 4:
                    for (int32_t i = 0; i < 5; ++i)
                        CreateChild(kStar, static_cast<float>(72 * i - 90), 0.0f, 0.0f);
                    SetVelocityByAngle(P(0), P(1));
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

bool ClovanObject::UpdateObjectStars() {
    switch (action) {
        case kSpiral:
            UpdateSpiral();
            return true;
        case kStar:
            UpdateHomingStar();
            return true;
        default:
            return false;
    }
}

// 860
void ClovanObject::UpdateSpiral() {
    switch (sequenceIndex) {
        case 0:
            UpdateSpiralShot();
            if (shared_objects::Ended(*this))
                return;
            break;
        case 1:
            shared_objects::AddScale(*this, 0.01f);
            break;
        case 2:
            CheckGuardedCount(0);
            CheckClashCount(3);
            if (!FadeAfterimage())
                return;
            break;
        case 3:
            P(1) *= 0.9f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed > 9) {
                shared_objects::MultiplyScale(*this, 0.98f);
                if (!FadeBlue(5))
                    return;
            }
            MoveUnfaced(*this);
            break;
        case 4:
            UpdateHandCharge();
            if (shared_objects::Ended(*this))
                return;
            break;
        case 5:
            shared_objects::AddScale(*this, 0.5f);
            if (!FadeBlue(15))
                return;
            break;
        case 6:
            CheckGuardedCount(0);
            CheckClashCount(0);
            if (sequenceElapsed > 3)
                hitCounter = 0;
            shared_objects::MultiplyScale(*this, 0.95f);
            if (!FadeBlue(15))
                return;
            break;
        default:
            break;
    }
    if (Step() && Begun(2))
        End(*this);
}

// 860, sequence 0: from its third frame the shot turns onto an outward spiral round where it was
// fired, at about 7.16 a frame, its afterimage every 8th frame after the 7th; from its 450th frame
// it flies on straight and fades.
void ClovanObject::UpdateSpiralShot() {
    int16_t& state = objectCounters[0];
    if (state == 0) {
        if (sequenceElapsed >= 2) {
            const float dx = x - objectValues[0];
            const float dy = y - objectValues[1];
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= kSpiralMinDistance) {
                const auto facing = static_cast<float>(direction);
                vx = (facing * dy * 7.0f + dx * 1.5f) / d;
                vy = (dy * 1.5f - facing * dx * 7.0f) / d;
                P(0) = -Atan2Deg(vy, facing * vx);
            }
        }
        CheckGuardedCount(0);
        CheckClashCount(3);
        if (sequenceElapsed > 7 && sequenceElapsed % 8 == 0)
            Create(kSpiral, P(0), 0.0f, 2.0f);
        if (sequenceElapsed >= 450) {
            state = 1;
            return;
        }
    } else {
        shared_objects::MultiplyScale(*this, 0.99f);
        if (!FadeBlue(10))
            return;
    }
    MoveUnfaced(*this);
}

// 860, sequence 4: the charge grows at her raised hand and flickers there while she holds 610 or
// 660 before its recovery; then it shrinks and fades.
void ClovanObject::UpdateHandCharge() {
    int16_t& state = objectCounters[0];
    if (state == 0) {
        shared_objects::AddScale(*this, 0.1f);
        if (scaleX >= 1.0f)
            state = 1;
    }
    // Grown, it flickers from that very frame.
    if (state == 1 && sequenceElapsed % 2 == 0) {
        rotationZ = DiceF(360);
        shared_objects::SetScale(*this, DiceF(10) * 0.1f + 2.0f);
    }
    if (state <= 1) {
        if ((OwnerIn(610) || OwnerIn(660)) && ownerFighter->sequenceIndex < 2) {
            x = ownerFighter->x;
            y = ownerFighter->y + 275.0f;
        } else {
            state = 2;
        }
    }
    if (state == 2) {
        shared_objects::MultiplyScale(*this, 0.9f);
        FadeBlue(15);
    }
}

// 861
void ClovanObject::UpdateHomingStar() {
    switch (sequenceIndex) {
        case 4:
            if (objectCounters[0] != 0) {
                End(*this);
                return;
            }
            SteerTowardOpponent(0.0f, 1.0f, 100.0f);
            SetVelocityByAngle(P(0), P(1));
            P(1) += 0.01f;
            if (sequenceElapsed >= 240)
                objectCounters[0] = 1;
            shared_objects::Move(*this);
            break;
        case 0:
            if (!RunStarSatellite())
                return;
            break;
        case 1:
            if (!RunBallGlow())
                return;
            break;
        case 2:
            if (!RunStarRay())
                return;
            break;
        case 3:
            if (!RunBallSpark())
                return;
            break;
        default:
            break;
    }
    Step();
}

// 861, sequence 0: a satellite circles its star on an orbit that widens by a shrinking step (at
// least 2 a frame), with a glow every 60th frame and a spark every 5th; once the star ends it
// shrinks and fades.
bool ClovanObject::RunStarSatellite() {
    int16_t& ending = objectCounters[0];
    shared_objects::AddScale(*this, 0.005f);
    if (ending != 0) {
        shared_objects::MultiplyScale(*this, 0.9f);
        if (scaleX <= 0.5f && !FadeBlue(10))
            return false;
    }
    const CharacterObjectExBase* star = parentObject;
    if (star == nullptr) {
        ending = 1;
        hitCounter = 0;
        return true;
    }
    if (sequenceElapsed % 60 == 0)
        CreateChild(kStar, 0.0f, 0.0f, 1.0f);
    if (star->objectCounters[0] == 1) {
        ending = 1;
        hitCounter = 0;
        return false;
    }
    x = star->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
    y = star->y + SinDeg(-P(0)) * P(1);
    P(0) += 2.0f;
    P(1) += objectValues[0];
    objectValues[0] = std::max(2.0f, objectValues[0] * 0.97f);
    if (sequenceElapsed % 5 == 0) {
        const float angle = DiceF(360);
        const auto speed = static_cast<float>(Dice(7) + 4);
        Create(kStar, angle, speed, 3.0f);
    }
    return true;
}

// 861, sequence 2: the ray from its satellite to the satellite two places on (the chord 2 R sin 72
// of the orbit's radius R), its box along it; after a contact it pauses 10 frames, then is armed
// again 20 frames later while it has hits left.
bool ClovanObject::RunStarRay() {
    int16_t& ending = objectCounters[0];
    int16_t& pause = objectCounters[1];
    if (ending != 0) {
        scaleY *= 0.9f;
        if (scaleY <= 0.5f && !FadeBlue(10))
            return false;
    }
    const CharacterObjectExBase* satellite = parentObject;
    if (satellite == nullptr) {
        ending = 1;
        return true;
    }
    if (satellite->objectCounters[0] != 0) {
        ending = 1;
        hitCounter = 0;
        return false;
    }
    scaleY = std::min(2.0f, scaleY + 0.05f);
    x = satellite->x;
    y = satellite->y;
    scaleX = 2.0f * SinDegI(72) * satellite->Param(1) / 100.0f;
    P(0) = satellite->Param(0) + 162.0f;
    rotationZ = P(0);
    SetExtraHitBox(0, TruncToInt(10.0f * scaleY), TruncToInt(100.0f * scaleX), TruncToInt(-10.0f * scaleY),
                   static_cast<int16_t>(TruncToInt(P(0))), 0, 0);
    if (hitResult != 0) {
        if (pause <= 10) {
            ++pause;
            return false;
        }
        if (hitCounter > 0 && ++pause == 20) {
            pause = 0;
            hitResult = 0;
        }
    }
    return true;
}
