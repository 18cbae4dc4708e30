// The pattern commander 940 of the final story battle: 0 the commander riding at her shoulder
// while she is in the final battle 750, which starts each attack mode her story computer player
// picks (her actionCounters[4], with [1] 0 until it started) and flashes (18) at a boss stage; the
// attacks it makes, all children and all ending when she pauses (her actionValues[4] above 0) or
// falls:
//   1 sparks orbiting her (mode 1), closing in;
//   14 the fan emitter (modes 2, 6): waves of sixteen shots 2 that turn and slow wave by wave;
//   15 the cross emitter (mode 3): four cross beams 7 (their glows 6) turning and widening;
//   8 the spray of spark shots aimed at the opponent (mode 4);
//   13 the beam emitter (modes 5, 6): an aimed beam 9 with its glow 11 and flashes 12;
//   3..5 the bursts of the shots.
//
// Fields: objectCounters[0] the step, [1] the frames of contact, [2] the spray's spread;
// objectValues[0] the waves fired (14), [1] a spin.
#include <initializer_list>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::Dice;
using shared_objects::DiceF;

namespace {

using Tint = MorwickObject::Tint;

// Her attacks stop: she fell, or a boss stage pauses them.
bool AttacksStop(const MorwickObject& o) {
    const Morwick* owner = o.Owner();
    return owner == nullptr || owner->life < 1 || owner->actionValues[4] > 0.0f;
}

CharacterObjectExBase* Child(MorwickObject& o, float atX, float atY, std::initializer_list<float> params) {
    return o.CreateChildObject(MorwickObject::kCommander, atX, atY, o.direction, 1, params.begin(),
                               static_cast<int32_t>(params.size()));
}

// A point at distance r from (cx, cy) on angle a (degrees, positive down), mirrored by the facing.
float OffX(const MorwickObject& o, float cx, float a, float r) {
    return cx + static_cast<float>(o.direction) * CosDeg(-a) * r;
}

float OffY(float cy, float a, float r) {
    return cy + SinDeg(-a) * r;
}

}  // namespace

void MorwickObject::StartCommander() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            rotationZ = DiceF(360);
            freezeExempt = 1;
            shared_objects::SetAlpha(*this, 0);
            objectValues[1] = Spin();
            shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            if (ownerFighter != nullptr) {
                x = OffX(*this, ownerFighter->x, P(0), P(1));
                y = OffY(ownerFighter->y, P(0), P(1));
            }
            break;
        case 2:
            SetVelocityByAngle(P(0), P(1));
            rotationZ = P(0);
            scaleY = 0.1f;
            hitCounter = 1;
            CreateAt(kCommander, x, y, 0.0f, 0.0f, 5.0f);
            break;
        case 4:
            shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            break;
        case 7:
            scaleX = 40.0f;
            rotationZ = P(0);
            scaleY = 0.0f;
            objectValues[0] = 1.0f;
            Child(*this, x, y, {P(0), 0.0f, 6.0f});
            break;
        case 8:
            shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            rotationZ = DiceF(360);
            objectValues[1] = Spin();
            break;
        case 9:
            rotationZ = P(0);
            hitCounter = 1;
            Child(*this, x, y, {P(0), 0.0f, 11.0f});
            break;
        case 12:
            rotationZ = P(0);
            break;
        case 13:
            if (ownerFighter != nullptr)
                ownerFighter->PlayCharacterSE(56);
            sequenceElapsed = 0;
            Child(*this, OffX(*this, x, P(0), 100.0f), OffY(y, P(0), 100.0f), {P(0), 180.0f, 9.0f});
            break;
        default:
            break;
    }
}

// 940, 0: the commander starts the mode she picked once, and keeps some going.
void MorwickObject::RunCommander() {
    Morwick* owner = Owner();
    if (owner == nullptr || owner->action != kFinalBattle) {
        shared_objects::End(*this);
        return;
    }
    FollowOwner(58, 107);
    rotationZ -= 23.0f;
    const int16_t mode = owner->actionCounters[4];
    const bool starts = owner->actionCounters[1] == 0;
    if (starts) {
        owner->actionCounters[1] = 1;
        sequenceElapsed = 0;
    }
    const int32_t difficulty = StoryDifficulty();
    switch (mode) {
        case 1:
            if (sequenceElapsed % 2 == 0) {
                const float angle = DiceF(360);
                const float radius = DiceF(600) + 100.0f;
                Child(*this, x, y, {angle, radius, 1.0f});
            }
            break;
        case 2:
            if (starts) {
                static constexpr float kWaves[4] = {1.0f, 3.0f, 4.0f, 5.0f};
                Child(*this, x, y, {0.0f, 0.0f, 14.0f, kWaves[difficulty]});
            }
            break;
        case 3:
            if (starts) {
                static constexpr float kLives[4] = {180.0f, 300.0f, 360.0f, 360.0f};
                const float angle = Dice(100) <= 50 ? 45.0f : 0.0f;
                const float spin = Dice(100) <= 50 ? -4.0f : 4.0f;
                Child(*this, x, y, {angle, spin, 15.0f, 100.0f, kLives[difficulty]});
                owner->PlayCharacterSE(13);
            }
            break;
        case 4: {
            static constexpr float kTurns[4] = {0.0f, 0.5f, 0.75f, 1.0f};
            if (difficulty > 0)
                SteerTowardOpponent(0.0f, kTurns[difficulty], 100.0f);
            int16_t& spread = objectCounters[2];
            if (starts) {
                spread = 360;
                objectValues[1] = 0.0f;
                const Character* opponent = owner->Opponent();
                if (opponent != nullptr)
                    P(0) = -Atan2Deg(opponent->y + 100.0f - y, static_cast<float>(direction) * (opponent->x - x));
            }
            const float angle = P(0) + static_cast<float>(spread) * 0.5f - DiceF(static_cast<uint32_t>(spread));
            const float speed = DiceF(30) + 20.0f;
            Child(*this, x, y, {angle, speed, 8.0f});
            spread = 10;
            break;
        }
        case 5:
        case 6:
            SteerTowardOpponent(0.0f, 0.2f, 100.0f);
            if (starts) {
                Child(*this, x, y, {P(0), 0.0f, 13.0f});
                if (mode == 6 && difficulty >= 2)
                    Child(*this, x, y, {0.0f, 0.0f, 14.0f, difficulty == 2 ? 1.0f : 2.0f});
            }
            break;
        default:
            break;
    }
}

// 940, 9 and 10: the aimed beam, hitting every fourth frame of contact.
bool MorwickObject::RunAimedBeam() {
    int16_t& step = objectCounters[0];
    if (parentObject != nullptr) {
        rotationZ = P(0);
        x = OffX(*this, parentObject->x, P(0), 100.0f);
        y = OffY(parentObject->y, P(0), 100.0f);
    }
    if (step == 0) {
        if (AttacksStop(*this) || static_cast<float>(sequenceElapsed) > P(1)) {
            step = 1;
            return true;
        }
        if (sequenceElapsed % 2 == 0) {
            const float angle = P(0) + 20.0f - DiceF(40);
            const float speed = DiceF(40) + 30.0f;
            CreateAt(kCommander, x, y, angle, speed, 8.0f);
        }
        CheckGuardedCount(0);
        CheckClashCount(0);
        RearmWithHitAfterContact(4);
        return false;
    }
    hitCounter = 0;
    scaleY *= 0.97f;
    Fade(10, false, Tint::kToRed);
    return false;
}

// 940, 14: waves of sixteen shots, each wave turned by 3 degrees and slower by 1.
void MorwickObject::RunFanEmitter() {
    if (parentObject == nullptr) {
        shared_objects::End(*this);
        return;
    }
    x = parentObject->x;
    y = parentObject->y;
    if (sequenceElapsed % 10 != 0)
        return;
    float& waves = objectValues[0];
    if (waves > P(3)) {
        shared_objects::End(*this);
        return;
    }
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(1);
    for (int i = 0; i < 16; ++i) {
        const float w = 22.5f * static_cast<float>(i) - 3.0f * waves;
        CreateAt(kCommander, OffX(*this, x, w, 100.0f), OffY(y, w, 100.0f), w + 45.0f, 6.0f - waves, 2.0f);
    }
    waves += 1.0f;
}

// 940, 15: four cross beams every few frames, the cross turning and widening.
void MorwickObject::RunCrossEmitter() {
    if (ownerFighter == nullptr || ownerFighter->life < 1 || static_cast<float>(sequenceElapsed) >= P(4) ||
        parentObject == nullptr) {
        shared_objects::End(*this);
        return;
    }
    x = parentObject->x;
    y = parentObject->y;
    static constexpr int32_t kPeriods[4] = {20, 10, 6, 4};
    if (sequenceElapsed % kPeriods[StoryDifficulty()] != 0)
        return;
    for (int i = 0; i < 4; ++i) {
        const float b = 90.0f * static_cast<float>(i) - P(0);
        Child(*this, OffX(*this, x, b, P(3)), OffY(y, b, P(3)), {b, P(3), 7.0f});
    }
    P(0) += P(1);
    P(3) += 6.0f;
}

// 940, 7: stopped attacks close it at once; with its emitter it opens and then hits; without one
// it only plays on until its closing frame. True when its frame ends without the move and step.
bool MorwickObject::RunCrossBeam() {
    if (frameIndex < 2 && AttacksStop(*this)) {
        hitCounter = 0;
        SetFrame(2);
        return true;
    }
    if (frameIndex < 2) {
        if (parentObject == nullptr)
            return false;
        if (frameIndex == 0) {
            scaleY += 0.05f;
            if (scaleY > 1.5f) {
                scaleY = 1.5f;
                NextFrame();
                hitCounter = 1;
                return true;
            }
            return false;
        }
        CheckGuardedCount(0);
        return false;
    }
    // Closing, it goes once its green is below 10; its green and alpha fall together from 255,
    // so the fade's own test on the alpha never ends it first.
    const int32_t green = static_cast<int32_t>((colour >> 8) & 0xFFu);
    if (green < 10) {
        shared_objects::End(*this);
        return true;
    }
    Fade(10, false, Tint::kToRed);
    scaleY *= 0.9f;
    return false;
}

void MorwickObject::UpdateCommander() {
    switch (sequenceIndex) {
        case 0:
            RunCommander();
            break;
        case 1: {
            rotationZ += objectValues[1];
            objectValues[1] *= 0.99f;
            if (parentObject == nullptr) {
                // Without its commander it only fades, standing where it is.
                Fade(30, false, Tint::kToRed);
                return;
            }
            x = OffX(*this, parentObject->x, P(0), P(1));
            y = OffY(parentObject->y, P(0), P(1));
            P(1) *= 0.95f;
            int16_t& shown = objectCounters[0];
            // 255 (fully shown) once above 245, read before this frame's gain of 10, as her orbiting
            // stones have it: at 250 it shows 250 for a frame.
            // Fully shown, it closes in the same frame once near enough.
            if (shown == 0)
                shown = FadeIn(10) ? 1 : 0;
            if (shown == 1 && P(1) <= 75.0f)
                Fade(15, false, Tint::kToRed);
            break;
        }
        case 2:
            CheckGuardedCount(2);
            if (hitResult != 0 || y <= GetFloorHeight() || AttacksStop(*this)) {
                CreateAt(kCommander, x, y, 0.0f, 0.0f, 3.0f);
                CreateAt(kCommander, x, y, 0.0f, 0.0f, 5.0f);
                for (int i = 0; i < 2; ++i) {
                    const float angle = DiceF(360);
                    const float speed = DiceF(10) + 5.0f;
                    CreateAt(kCommander, x, y, angle, speed, 4.0f);
                }
                shared_objects::End(*this);
                return;
            }
            if (!WithinBounds(-100.0f, 1380.0f, -1.0e9f, 960.0f))
                return;
            break;
        case 3:
            shared_objects::AddScale(*this, 0.05f);
            Fade(5, false, Tint::kToRed);
            break;
        case 4:
            P(1) *= 0.95f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed >= 20)
                Fade(10, false, Tint::kToRed);
            break;
        case 5:
            shared_objects::MultiplyScale(*this, 0.9f);
            Fade(15, false, Tint::kToRed);
            break;
        case 6:
            if (parentObject == nullptr) {
                shared_objects::End(*this);
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            if (parentObject->frameIndex >= 2)
                shared_objects::MultiplyScale(*this, 0.98f);
            break;
        case 7:
            if (RunCrossBeam())
                return;
            break;
        case 8:
            rotationZ += objectValues[1];
            objectValues[1] *= 0.99f;
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.98f;
            if (sequenceElapsed >= 15 && !Fade(10, false))
                return;
            if (!WithinBounds(-100.0f, 1380.0f, -280.0f, 1080.0f))
                return;
            break;
        case 9:
        case 10:
            if (RunAimedBeam())
                return;
            break;
        case 11:
            if (RunBeamGlow(12, 0.95f))
                return;
            break;
        case 12:
            shared_objects::AddScale(*this, 0.4f);
            Fade(10, false, Tint::kToRed);
            break;
        case 18:
            shared_objects::AddScale(*this, 0.35f);
            Fade(10, false, Tint::kToRed);
            break;
        case 13:
            SteerTowardOpponent(0.0f, 0.2f, 100.0f);
            if (sequenceElapsed > 239) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 14:
            RunFanEmitter();
            break;
        case 15:
            RunCrossEmitter();
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        MoveAndStep();
}
