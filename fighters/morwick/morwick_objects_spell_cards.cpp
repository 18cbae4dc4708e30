// The objects of Morwick's first spell cards (the card's rock wave 850 runs with the skills' 810 in
// morwick_objects_rocks.cpp):
//   851 the chain of blasts of the grab 601, facing right: 0 a blast that sets off a smaller one at
//       its fifth frame until its strength has gone, and then the final burst 1..4 with twelve
//       sparks 5 (which stay where they were made);
//   852 the rising rush 602: 1 dust, 2 smoke, 3 a shock ring, 4 her aura while she rises;
//   853 the great quake 603: 0 the controller that runs a timetable of 520 frames (the ground
//       trembling more and more, then five quakes across the stage and hit boxes under an opponent
//       standing on the floor, and a last one), 2..4 debris, 5 dust, 6 and 7 hit boxes;
//   854 the whirlwinds 604: 0 a whirlwind, 6 a great one, 1 and 2 trails, 3 the rings that gather
//       at her (running through her freeze), 4 chips, 5 dust, 7 streaks, 8 spray.
//
// Fields: objectCounters[0] the step (whirlwind: frames of contact); objectValues[0] a speed
// factor or growth, [1] a spin.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_object.h"

using shared_objects::DiceF;

namespace {

using Tint = MorwickObject::Tint;

// Alpha down by `by`; the object ends instead while alpha is below `below`.
bool FadeBelow(MorwickObject& o, int32_t by, int32_t below) {
    const int32_t alpha = shared_objects::Alpha(o);
    if (alpha < below) {
        shared_objects::End(o);
        return false;
    }
    shared_objects::SetAlpha(o, alpha - by);
    return true;
}

}  // namespace

bool MorwickObject::StartSpellCardObject() {
    switch (action) {
        case kBlastChain:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0)
                shared_objects::SetScale(*this, P(1) + 1.0f);
            else if (sequenceIndex == 5)
                shared_objects::SetScale(*this, DiceF(15) * 0.1f + 0.5f);
            return true;
        case kRisingAura:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1) {
                StartDust();
            } else if (sequenceIndex == 2) {
                shared_objects::SetScale(*this, DiceF(10) * 0.1f + 1.0f);
                rotationZ = DiceF(360);
                objectValues[0] = DiceF(10) - 5.0f;
            }
            return true;
        case kGreatQuake:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex >= 2 && sequenceIndex <= 4)
                StartDebris();
            else if (sequenceIndex == 5)
                StartDust();
            else if (sequenceIndex == 6 || sequenceIndex == 7)
                hitCounter = 1;
            return true;
        case kWhirlwind:
            StartWhirlwind();
            return true;
        default:
            return StartLaterSpellCardObject();
    }
}

bool MorwickObject::UpdateSpellCardObject() {
    switch (action) {
        case kBlastChain:
            UpdateBlastChain();
            return true;
        case kRisingAura:
            UpdateRisingAura();
            return true;
        case kGreatQuake:
            UpdateGreatQuake();
            return true;
        case kWhirlwind:
            UpdateWhirlwind();
            return true;
        default:
            return UpdateLaterSpellCardObject();
    }
}

void MorwickObject::UpdateBlastChain() {
    switch (sequenceIndex) {
        case 0:
            shared_objects::AddScale(*this, -0.005f);
            P(1) *= 0.85f;
            if (P(1) <= 0.1f)
                P(1) = 0.0f;
            if (!Fade(5, false, Tint::kToRed))
                return;
            if (sequenceElapsed == 5) {
                if (P(1) != 0.0f) {
                    CreateAt(kBlastChain, x, y, 0.0f, P(1), 0.0f);
                } else {
                    for (int kind = 1; kind <= 4; ++kind)
                        CreateAt(kBlastChain, x, y, 0.0f, 0.0f, static_cast<float>(kind));
                    for (int i = 0; i < 12; ++i) {
                        const float angle = DiceF(360);
                        const float speed = DiceF(25) + 10.0f;
                        CreateAt(kBlastChain, x, y, angle, speed, 5.0f);
                    }
                }
            }
            break;
        case 1:
            shared_objects::AddScale(*this, 0.1f);
            if (!Fade(10, false, Tint::kToRed))
                return;
            break;
        case 2:
            shared_objects::AddScale(*this, 0.005f);
            if (sequenceElapsed >= 30 && !Fade(10, false, Tint::kToRed))
                return;
            break;
        case 3:
            shared_objects::MultiplyScale(*this, 0.99f);
            if (!Fade(20, false, Tint::kToRed))
                return;
            break;
        case 4:
            shared_objects::AddScale(*this, 0.2f);
            if (!Fade(10, false, Tint::kToRed))
                return;
            break;
        case 5:
            P(1) *= 0.95f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed >= 20 && !Fade(10, false, Tint::kToRed))
                return;
            break;
        default:
            break;
    }
    Step();
}

void MorwickObject::UpdateRisingAura() {
    switch (sequenceIndex) {
        case 1:
            if (!UpdateDust())
                return;
            break;
        case 2:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.98f;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            shared_objects::AddScale(*this, 0.02f);
            if (!FadeBelow(*this, 4, 5))
                return;
            shared_objects::Move(*this);
            break;
        case 3:
            shared_objects::AddScale(*this, P(1));
            P(1) = std::max(0.05f, P(1) * 0.92f);
            if (!FadeBelow(*this, 6, 7))
                return;
            break;
        case 4:
            if (!OwnerIn(602) || ownerFighter->sequenceIndex > 1) {
                shared_objects::End(*this);
                return;
            }
            FollowOwner(0, 0);
            break;
        default:
            break;
    }
    if (WithinBounds(-100.0f, 1380.0f, -100.0f, 1000.0f))
        Step();
}

// 853, 0: the quake's timetable.
void MorwickObject::RunGreatQuake() {
    const Character* opponent = ownerFighter != nullptr ? ownerFighter->Opponent() : nullptr;
    if (ownerFighter == nullptr || opponent == nullptr || ownerFighter->life < 1 || opponent->life < 1) {
        shared_objects::End(*this);
        return;
    }
    const int32_t t = sequenceElapsed;
    if (t == 120)
        ShakeCamera(3.0f);
    if (t == 240) {
        ShakeCamera(7.0f);
        ownerFighter->PlayCharacterSE(18);
    }
    if (t == 420) {
        ShakeCamera(10.0f);
        ownerFighter->PlayCharacterSE(54);
    }
    // A jumping opponent is never struck: only one standing exactly on the floor.
    const bool standing = opponent->y == GetFloorHeightAtX(opponent->x);
    if (t >= 420 && t <= 510 && t % 10 == 0) {
        if (standing)
            CreateAt(kGreatQuake, opponent->x, 0.0f, 0.0f, 0.0f, 6.0f);
        if (t % 20 == 0) {
            StrikeAcrossTheStage(kGreatQuake);
            ownerFighter->PlayCharacterSE(18);
            ShakeCamera(10.0f);
        }
    }
    if (t == 520) {
        if (standing)
            CreateAt(kGreatQuake, opponent->x, 0.0f, 0.0f, 0.0f, 7.0f);
        StrikeAcrossTheStage(kGreatQuake);
        ownerFighter->PlayCharacterSE(54);
        ShakeCamera(20.0f);
        shared_objects::End(*this);
    }
}

void MorwickObject::UpdateGreatQuake() {
    switch (sequenceIndex) {
        case 0:
            RunGreatQuake();
            if (shared_objects::Ended(*this))
                return;
            break;
        case 7:
            if (sequenceElapsed >= 3) {
                shared_objects::End(*this);
                return;
            }
            break;
        default:
            if (!UpdateRockPiece(true))
                return;
            break;
    }
    if (WithinBounds(-100.0f, 1380.0f, -100.0f, 1000.0f))
        Step();
}

void MorwickObject::StartWhirlwind() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 6:
            hitCounter = sequenceIndex == 0 ? 5 : 10;
            rotationZ = P(0);
            break;
        case 1:
            objectValues[0] = 0.4f;
            break;
        case 2:
            objectValues[0] = DiceF(40) * 0.01f + 0.2f;
            break;
        case 3:
            freezeExempt = 1;
            shared_objects::SetAlpha(*this, 0);
            objectValues[1] = Spin();
            GatherAtOwner();
            break;
        case 4:
            shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            break;
        case 5:
        case 8:
            objectValues[1] = Spin();
            break;
        case 7:
            scaleY = 40.0f;
            rotationZ = P(0);
            break;
        default:
            break;
    }
}

// 854, 3: on a circle round her middle, P0 the angle and P1 the radius.
void MorwickObject::GatherAtOwner() {
    if (ownerFighter == nullptr)
        return;
    x = ownerFighter->x + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
    y = ownerFighter->y + 100.0f + SinDeg(-P(0)) * P(1);
}

// 854, 0 and 6: a whirlwind (great: slower to grow, clashing without limit, with more trails and
// a spray of chips).
void MorwickObject::RunWhirlwind(bool great) {
    CheckGuardedCount(0);
    scaleX += great ? 0.01f : 0.1f;
    CheckClashCount(great ? 0 : 10);
    SetVelocityByAngle(P(0), P(1));
    if (sequenceElapsed % (great ? 2 : 5) == 0)
        CreateAt(kWhirlwind, x, y, P(0), 0.0f, 2.0f);
    float& pace = objectValues[0];
    int16_t& contact = objectCounters[0];
    if (hitResult == 0) {
        pace = std::min(1.0f, pace + 0.1f);
    } else {
        // Almost still while in contact; hits again every five frames of it.
        pace = 0.1f;
        if (++contact >= 5) {
            contact = 0;
            hitResult = 0;
        }
    }
    if (great || sequenceElapsed % 3 == 0) {
        const float atX = x + 100.0f - DiceF(200);
        const float angle = DiceF(360);
        const float speed = DiceF(75) * 0.1f + 5.0f;
        CreateAt(kWhirlwind, atX, y, angle, speed, 4.0f);
    }
    if (great) {
        const float atX = x + 100.0f - DiceF(200);
        const float angle = DiceF(90) + 135.0f;
        const float speed = DiceF(75) * 0.1f + 5.0f;
        CreateAt(kWhirlwind, atX, y, angle, speed, 8.0f);
    }
    x += vx * static_cast<float>(direction) * pace;
    y += vy;
}

void MorwickObject::UpdateWhirlwind() {
    float& work0 = objectValues[0];
    float& spin = objectValues[1];
    switch (sequenceIndex) {
        case 0:
        case 6:
            RunWhirlwind(sequenceIndex == 6);
            break;
        case 1:
            scaleY *= 0.95f;
            scaleX += work0;
            work0 *= 0.95f;
            if (sequenceElapsed > 9 && !Fade(10, false, Tint::kToRed))
                return;
            break;
        case 2:
            shared_objects::SetScale(*this, scaleY + work0);
            work0 *= 0.9f;
            if (sequenceElapsed > 9 && !Fade(10, false, Tint::kToRed))
                return;
            break;
        case 3: {
            rotationZ += spin;
            spin *= 0.99f;
            GatherAtOwner();
            P(1) *= 0.95f;
            int16_t& shown = objectCounters[0];
            // 255 (fully shown) once above 245, read before this frame's gain of 10, as her orbiting
            // stones have it: at 250 it shows 250 for a frame.
            if (shown == 0 && FadeIn(10))
                shown = 1;
            // Fully shown, it may fade from that very frame once its circle is small enough.
            if (shown == 1 && P(1) <= 75.0f && !Fade(15, false, Tint::kToRed))
                return;
            break;
        }
        case 4:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.1f, P(1) * 0.9f);
            shared_objects::Move(*this);
            if (sequenceElapsed > 9 && !Fade(10, true))
                return;
            break;
        case 5:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) * 0.9f);
            x += vx * static_cast<float>(direction) * 0.15f;
            y += vy;
            rotationZ += spin;
            shared_objects::AddScale(*this, 0.02f);
            if (sequenceElapsed >= 15 && !Fade(5, true))
                return;
            break;
        case 7:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.1f, P(1) * 0.9f);
            scaleX -= 0.01f;
            shared_objects::Move(*this);
            if (sequenceElapsed > 1 && !Fade(10, true))
                return;
            break;
        case 8:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) * 0.8f);
            shared_objects::Move(*this);
            rotationZ += spin;
            shared_objects::AddScale(*this, 0.02f);
            if (sequenceElapsed > 4 && !FadeBelow(*this, 8, 9))
                return;
            break;
        default:
            break;
    }
    if (WithinBounds(-100.0f, 1380.0f, -100.0f, 1000.0f))
        Step();
}
