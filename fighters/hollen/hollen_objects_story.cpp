// The objects of Hollen's story attacks. The difficulty of the battle (0..3) sets how soon 900
// locks on, how sharply it turns and how often 910 hops.
//   900: 0 the fan shot of 710 and 711, slowing, spinning and waiting until its course points at
//     the opponent (100 above its feet) within its tolerance, which widens by one degree every 10
//     frames up to 45; then it splits into 1 the homing shot (one hit, re-armed by a graze), which
//     speeds up to 40 and turns toward the opponent by at most its turn a frame, with 2 its
//     companion swinging across its course, 3 a shrinking mark and 4 a widening one.
//   910: 0 the lobbed shot of 720 and 721, bouncing off the stage's sides, breaking on the floor
//     into four pieces (4) and a hopper (5, on the floor; 6, in the air) that hops up to m + 1
//     times (m 2..5 by difficulty) and explodes (7, one hit) near the opponent or after its last
//     hop; 2 a falling shot breaking into pieces on a hit or on the floor, where it leaves a still
//     copy (3).
//   970: 0 and 1 the gathering points of the attacks' openings, closing in on her hand and fading.
// The shots and hoppers end at once when she is hurt, and 910's when the opponent shot them down;
// an object that runs on into 910's 4 or 8 through its animation ends there.
// Fields: objectCounters[0] 900's tolerance, 910's frames to wait; [1] the hops made;
// objectValues[0] 900's turn, swing or growth, 970's spin; [1], [2] 970's centre.
#include <algorithm>
#include <cstdlib>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

constexpr int16_t kTolerance[4] = {10, 15, 20, 25};
constexpr float kTurn[4] = {0.0f, 0.5f, 1.0f, 2.0f};
constexpr int16_t kHops[4] = {2, 3, 4, 5};

}  // namespace

bool HollenObject::StartStoryObject() {
    if (action != kStoryFanShot && action != kStoryLobbedShot && action != kStoryScatter)
        return false;
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (action == kStoryScatter) {
        rotationZ = DiceF(360);
        objectValues[0] = DiceF(12) - 6.0f;
        SetScale(*this, DiceF(15) * 0.1f + 0.5f);
        if (s == 0)
            SetHueColor(static_cast<int32_t>(RandomInt(360)));
        if (fighter != nullptr) {
            objectValues[1] = EffectPointX(*fighter);
            objectValues[2] = EffectPointY(*fighter);
        }
    } else if (action == kStoryFanShot) {
        if (s == 0) {
            objectCounters[0] = AtDifficulty(kTolerance);
        } else if (s == 1) {
            objectValues[0] = AtDifficulty(kTurn);
            hitCounter = 1;
            Make(kStoryFanShot, x, y, kFront, {0.0f, 0.0f, 2.0f}, true);
        } else if (s == 2) {
            AttachTrail(992, 40.0f, 20, 1, 2);
        } else if (s == 4) {
            rotationZ = P(0);
            objectValues[0] = 0.2f;
        }
    } else if (s == 0) {
        SetVelocityByAngle(P(0), P(1));
    } else if (s == 3) {
        SetScale(*this, P(1));
    } else if (s == 4) {
        rotationZ = DiceF(360);
        SetScale(*this, DiceF(50) * 0.01f + 0.75f);
        SetVelocityByAngle(P(0), P(1));
    } else if (s == 7) {
        hitCounter = 1;
    }
    return true;
}

bool HollenObject::UpdateStoryObject() {
    switch (action) {
        case kStoryFanShot:
            UpdateStoryFanShot();
            return true;
        case kStoryLobbedShot:
            UpdateStoryLobbedShot();
            return true;
        case kStoryScatter:
            UpdateStoryScatter();
            return true;
        default:
            return false;
    }
}

bool HollenObject::OwnerHurt() const {
    return fighter == nullptr || fighter->IsInHurtAction();
}

// ---- 970 ----

void HollenObject::UpdateStoryScatter() {
    if (sequenceIndex <= 1) {
        P(1) *= 0.95f;
        MultiplyScale(*this, 0.98f);
        rotationZ += objectValues[0];
        x = objectValues[1] + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
        y = objectValues[2] + SinDeg(-P(0)) * P(1);
        if (shared_objects::Alpha(*this) <= 5) {
            Die();
            return;
        }
        shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 5);
    }
    Step();
}

// ---- 900 ----

// The fan shot's lock-on: its course and the line to the opponent compared in whole degrees.
bool HollenObject::FanShotLocksOn() {
    const Character* opponent = fighter != nullptr ? fighter->target : nullptr;
    if (opponent == nullptr)
        return false;
    const float h = Atan2Deg(vy, static_cast<float>(direction) * vx);
    const int32_t course = static_cast<int32_t>(-h) % 180;
    const float t = Atan2Deg(opponent->y + 100.0f - y, opponent->x - x);
    if (sequenceElapsed % 10 == 0)
        objectCounters[0] = static_cast<int16_t>(std::min(45, objectCounters[0] + 1));
    return std::abs(static_cast<int32_t>(-t - static_cast<float>(course))) <= objectCounters[0];
}

void HollenObject::UpdateStoryFanShot() {
    if (hitResult == 5) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (OwnerHurt()) {
                Die();
                return;
            }
            rotationZ += 16.0f;
            if (!WithinArea(-100.0f, 1380.0f, -400.0f, 960.0f))
                return;
            P(1) = std::max(2.0f, P(1) * 0.9f);
            SetVelocityByAngle(P(0), P(1));
            if (FanShotLocksOn()) {
                for (const float split : {1.0f, 3.0f, 4.0f})
                    Make(kStoryFanShot, x, y, kFront, {P(0), 5.0f, split});
                Die();
                return;
            }
            MoveAndStep();
            return;
        case 1:
            if (OwnerHurt()) {
                Die();
                return;
            }
            CheckGuardedCount(0);
            P(1) = std::min(40.0f, P(1) + 0.75f);
            SteerTowardOpponent(0.0f, objectValues[0], 100.0f);
            if (!WithinArea(-500.0f, 1780.0f, -600.0f, 1480.0f))
                return;
            rotationZ = P(0);
            SetVelocityByAngle(P(0), P(1));
            MoveAndStep();
            return;
        case 2:
            UpdateFanShotCompanion();
            return;
        case 3:
        case 4:
            if (sequenceIndex == 3) {
                MultiplyScale(*this, 0.99f);
            } else {
                scaleX += objectValues[0];
                scaleY = scaleX;
                objectValues[0] = std::max(0.025f, objectValues[0] - 0.025f);
            }
            if (sequenceElapsed >= 15 && !Fade(10, 10))
                return;
            Step();
            return;
        default:
            Step();
            return;
    }
}

// It swings 10 either side of its parent's course, a full swing every 12 frames.
void HollenObject::UpdateFanShotCompanion() {
    auto* parent = static_cast<HollenObject*>(parentObject);
    if (parent == nullptr) {
        Die();
        return;
    }
    objectValues[0] = 10.0f * SinDeg(30.0f * static_cast<float>(sequenceElapsed));
    x = parent->x + static_cast<float>(direction) * CosDeg(parent->P(0) + 90.0f) * objectValues[0];
    y = parent->y + SinDeg(parent->P(0) + 90.0f) * objectValues[0];
    Step();
}

// ---- 910 ----

// k pieces (sequence 4) at (atX, atY), each its angle `angleFrom` - a draw below angleRange (the
// angle drawn first) and its speed speedFrom + a draw below speedRange. The cells of the last.
HollenObject::StoryCells HollenObject::ThrowPieces(int k, float atX, float atY, float angleFrom, uint32_t angleRange,
                                                   float speedFrom, uint32_t speedRange) {
    StoryCells last{};
    for (int i = 0; i < k; ++i) {
        last.angle = angleFrom - DiceF(angleRange);
        last.speed = DiceF(speedRange) + speedFrom;
        Make(kStoryLobbedShot, atX, atY, kFront, {last.angle, last.speed, 4.0f});
    }
    return last;
}

// Off a side of the stage the way it moves: its speed turned back, or for a hopper its facing.
void HollenObject::BounceOffSides(bool turns) {
    const float along = static_cast<float>(direction) * vx;
    if ((along > 0.0f && x > 1280.0f) || (along < 0.0f && x < 0.0f)) {
        if (turns)
            direction = static_cast<int8_t>(-direction);
        else
            vx = -vx;
    }
}

bool HollenObject::Falls() const {
    return vy < 0.0f && GetFloorHeight() >= y + vy;
}

void HollenObject::ExplodeHopper() {
    fighter->PlayCharacterSE(38);
    const float floor = GetFloorHeight();
    const StoryCells last = ThrowPieces(6, x, floor, -45.0f, 90, 15.0f, 5);
    Make(kStoryLobbedShot, x, floor, kFront, {last.angle, last.speed, 7.0f});
    Die();
}

void HollenObject::UpdateStoryLobbedShot() {
    if (hitResult == 5) {
        Die();
        return;
    }
    const int16_t s = sequenceIndex;
    const bool shot = s <= 2 || s == 5 || s == 6;
    if (shot && (OwnerHurt() || (s != 2 && life < 0))) {
        Die();
        return;
    }
    switch (s) {
        case 0:
        case 1: {
            rotationZ += 16.0f;
            BounceOffSides(false);
            vy -= 0.1f;
            if (Falls()) {
                fighter->PlayCharacterSE(52);
                const float floor = GetFloorHeight();
                const StoryCells third = ThrowPieces(3, x, floor, -45.0f, 90, 10.0f, 5);
                Make(kStoryLobbedShot, x, floor, kFront, {third.angle, third.speed, 4.0f});
                Make(kStoryLobbedShot, x, floor, kFront, {third.angle, third.speed, 5.0f});
                Die();
                return;
            }
            shared_objects::Move(*this);
            break;
        }
        case 2:
            vy -= 0.75f;
            if (hitResult != 0) {
                ThrowPieces(3, x, y, -20.0f, 140, 10.0f, 10);
                Die();
                return;
            }
            if (Falls()) {
                const StoryCells third = ThrowPieces(3, x, y, -10.0f, 160, 3.0f, 4);
                Make(kStoryLobbedShot, x, y, kFront, {third.angle, scaleX, 3.0f});
                Die();
                return;
            }
            shared_objects::Move(*this);
            break;
        case 4:
            vy -= 0.5f;
            shared_objects::AddScale(*this, 0.025f);
            if (!Fade(10, 10))
                return;
            shared_objects::Move(*this);
            break;
        case 5:
            if (!HopOrExplode())
                return;
            break;
        case 6:
            vy -= 0.35f;
            if (Falls()) {
                vx = 0.0f;
                vy = 0.0f;
                y = GetFloorHeight();
                SetSequence(5);
                objectCounters[0] = static_cast<int16_t>(RandomInt(20) + 20);
                return;
            }
            BounceOffSides(true);
            shared_objects::Move(*this);
            break;
        case 7:
            CheckGuardedCount(0);
            break;
        default:
            break;
    }
    if (!Step())
        return;
    const bool justEntered = sequenceElapsed == 0 && frameTimer == 0 && frameIndex == 0;
    if (justEntered && (sequenceIndex == 4 || sequenceIndex == 8))
        Die();
}

// The hopper on the floor: it explodes near the opponent; otherwise, once it has waited, it hops
// (its facing turned on one draw in five) while it has hops left and explodes after the last. True
// when the frame goes on to the step.
bool HollenObject::HopOrExplode() {
    const Character* opponent = fighter->target;
    if (opponent != nullptr && std::abs(opponent->y - y) <= 100.0f && std::abs(opponent->x - x) <= 75.0f) {
        ExplodeHopper();
        return false;
    }
    if (sequenceElapsed < objectCounters[0])
        return true;
    if (objectCounters[1] > AtDifficulty(kHops)) {
        ExplodeHopper();
        return false;
    }
    if (RandomInt(100) <= 20)
        direction = static_cast<int8_t>(-direction);
    vx = DiceF(20) * 0.1f + 2.0f;
    vy = DiceF(4) + 6.0f;
    ++objectCounters[1];
    SetSequence(6);
    return false;
}
