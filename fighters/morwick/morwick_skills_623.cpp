// Morwick's skills of her 623 slot: the rush 560, 561 (card 103) that runs at the opponent (from
// level 4 trailing smoke 825) and strikes; the repeated strikes 565, 566 (card 107) that loop while
// the button is pressed again and, 566 from level 2, cancel into a high jump; the hovering volley
// 567 (card 107 in the air: a shot 824 at the opponent from her front hand, a glow 824 at the other)
// held while C is; the leap 570..573 (card 111) that scatters sparks 827 as she jumps.
//
// Fields: actionFlags[0] the held button; actionCounters[0] 565's paid strike and 566's first rush,
// actionCounters[1] the fresh presses of the strikes' button, actionCounters[2] the volley's aim.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::Dice;

namespace {

constexpr int16_t kHighJump = 208;

// 560, 561: off at frame 1, running through sequence 1 until the opponent is within 200 or its
// short time ran out, the strike of sequence 2.
void UpdateRush(Morwick& f) {
    if (f.CheckGroundLost())
        return;
    const bool strong = f.action == 561;
    const int8_t level = f.SkillLevel(kRushCard);
    if (f.sequenceIndex == 2)
        f.vx = std::max(0.0f, f.vx - 0.75f);
    else if (f.sequenceIndex == 3)
        f.vx = std::max(0.0f, f.vx - 0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 1)) {
        f.PaySkill(120, 50);
        f.vx = level >= 4 ? (strong ? 19.0f : 13.0f) : level >= 2 ? (strong ? 17.0f : 11.5f) : (strong ? 15.0f : 10.0f);
        f.PlayCharacterSE(19);
        f.SpawnEffect(kSkillFlash, f.x, f.y, f.direction, -1);
    }
    if (f.sequenceIndex == 1) {
        if (level >= 4) {
            const auto angle = static_cast<float>(Dice(360));
            const auto speed = static_cast<float>(Dice(6));
            f.SpawnObject(MorwickObject::kSmoke, f.AheadX(36.0f), f.y + 112.0f, f.direction, kLayerBehind, angle, speed,
                          0.0f);
        }
        const Character* opponent = f.Opponent();
        const bool near = opponent != nullptr && std::abs(f.x - opponent->x) <= 200.0f;
        if (near || f.sequenceElapsed >= (strong ? 8 : 4)) {
            f.NextSequence();
            f.vx = 25.0f;
            f.SpawnEffect(kSkillFlash, f.x, f.y, f.direction, -1);
        }
        return;
    }
    if (f.FrameBegins(2, 1))
        f.PlayCharacterSE(14);
    if (f.FrameBegins(2, 2) && level >= 4)
        f.SparkBurst(f.AheadX(150.0f), f.y, 20.0f);
}

// A strike of 565, 566 armed again.
void Rearm(Morwick& f) {
    f.hitCounter = 1;
    f.hitResult = 0;
}

// 565, 566: the strikes of sequence 0 by frame; two fresh presses loop the strike back to frame 2 at
// frame 11.
void UpdateStrikes(Morwick& f) {
    if (f.CheckGroundLost())
        return;
    const bool strong = f.action == 566;
    const int button = strong ? kButtonC : kButtonB;
    if (f.buttons[button] == 1)
        ++f.actionCounters[1];
    if (f.sequenceIndex == 0)
        f.vx = std::max(0.0f, f.vx - 4.0f);
    if (f.StepAnimationInto(kActionStand) || f.sequenceIndex != 0)
        return;
    const int8_t level = f.SkillLevel(kStrikesCard);
    if (f.FrameBegins(0, 2)) {
        // 565 pays once a use, before its sound; 566 sounds first and pays each time.
        if (strong) {
            f.PlaySE(29);
            f.PaySkill(120, 50);
        } else {
            if (f.actionCounters[0] == 0) {
                f.PaySkill(120, 50);
                f.actionCounters[0] = 1;
            }
            f.PlaySE(29);
        }
        Rearm(f);
    }
    if (strong && f.FrameBegins(0, 7)) {
        f.PlaySE(29);
        Rearm(f);
        if (f.actionCounters[0] == 0) {
            f.vx = 20.0f;
            ++f.actionCounters[0];
        }
    }
    if (f.FrameBegins(0, 8) || (strong && f.FrameBegins(0, 12))) {
        Rearm(f);
        f.SparkBurst(f.AheadX(100.0f), f.y, 20.0f);
        f.PlayCharacterSE(17);
        if (f.frameIndex == 12)
            f.vx = 20.0f;
    }
    if (f.FrameBegins(0, 11) && f.actionCounters[1] >= 2) {
        if (level >= 3 && f.direction * f.stickX >= 1)
            f.vx = strong ? 13.0f : 10.0f;
        f.actionCounters[1] = 0;
        f.SetFrame(2);
        f.PlaySE(29);
        Rearm(f);
        return;
    }
    if (strong && f.FrameBegins(0, 14) && level >= 2 && f.stickY < 0 && f.hitResult == 1)
        f.SetAction(kHighJump);
}

// 567: hovering while C is held in sequences 0 and 1, the shot at frame 2 of sequence 2, landing
// into sequence 5.
void UpdateHoveringVolley(Morwick& f) {
    if (f.sequenceIndex == 5 && f.CheckGroundLost())
        return;
    f.skillIndex = kStrikesCard;
    f.vy -= f.ay;
    if (f.GetFloorHeight() >= f.y + f.vy && f.vy < 0.0f && f.sequenceIndex < 5) {
        f.SetSequence(5);
        f.airActionCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        return;
    }
    // Its start sets no held flag: C let go clears it, holding C does not raise it.
    if (f.sequenceIndex <= 1)
        f.AttackButtonHeld(kButtonC);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(2, 2)) {
        const Character* opponent = f.Opponent();
        if (opponent != nullptr) {
            const float aim = -Atan2Deg(opponent->y - f.y, (opponent->x - f.x) * static_cast<float>(f.direction));
            f.actionCounters[2] = static_cast<int16_t>(std::clamp(TruncToInt(aim), -10, 10));
        }
        f.PlayCharacterSE(29);
        f.hitResult = 1;
        f.PaySkill(60, 50);
        f.SpawnObject(MorwickObject::kVolleyShot, f.AheadX(48.0f), f.y + 104.0f, f.direction, kLayerFront, 0.0f, 0.0f,
                      0.0f);
    }
    if (f.SequenceBegins(1))
        f.SpawnObject(MorwickObject::kVolleyShot, f.AheadX(-48.0f), f.y + 104.0f, f.direction, kLayerFront, 0.0f, 0.0f,
                      4.0f);
    if (f.SequenceBegins(5)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 11 && (f.actionFlags[0] == 0 || f.sequenceElapsed >= 26))
        f.NextSequence();
    else if (f.sequenceIndex == 3 && f.sequenceElapsed >= 41)
        f.NextSequence();
    if (f.FrameBegins(4, 5))
        f.ay = 0.6f;
}

// 570..573: the leap at frame 7 (from the ground) or 5 (in the air), with its sparks.
void Leap(Morwick& f, bool air) {
    const bool strong = f.action == 571 || f.action == 573;
    f.PaySkill(120, 50);
    f.PlayCharacterSE(20);
    f.hitCounter = 1;
    f.hitResult = 0;
    if (air)
        f.airActionCount = 3;
    f.vx = strong ? 8.0f : 7.0f;
    f.vy = strong ? 14.5f : 12.0f;
    const int32_t count = strong ? 18 : 15;
    const int32_t spread = strong ? 20 : 24;
    const float base = strong ? 15.0f : 12.5f;
    for (int32_t i = 0; i < count; ++i) {
        const auto angle = static_cast<float>(Dice(10) + spread * i);
        const float speed = static_cast<float>(Dice(20)) * 0.1f + base;
        f.SpawnObject(MorwickObject::kLeapSpark, f.x, f.y, f.direction, SinDeg(-angle) > 0.0f ? kLayerBehind : kLayerFront,
                      angle, speed, 0.0f);
    }
}

void UpdateLeap(Morwick& f) {
    const bool air = f.action >= 572;
    const bool grounded = f.sequenceIndex == 4 || (!air && f.sequenceIndex == 0 && f.frameIndex < 7);
    if (grounded) {
        if (f.CheckGroundLost())
            return;
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
            return;
        }
    }
    if (air && f.sequenceIndex == 3) {
        const int8_t level = f.SkillLevel(kLeapCard);
        if (f.sequenceElapsed >= (level >= 4 ? 12 : level >= 3 ? 18 : 24)) {
            f.SetAction(kActionFall);
            return;
        }
    }
    if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.ay = 0.5f;
        f.vx = std::max(0.0f, f.vx - 0.1f);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(3))
        f.vy *= 0.5f;
    if (f.FrameBegins(0, air ? 5 : 7))
        Leap(f, air);
}

}  // namespace

void Morwick::StartSkill623() {
    switch (action) {
        case 560:
        case 561:
            hitCounter = 1;
            ClearMotion();
            hitResult = 0;
            actionCounters[0] = actionCounters[1] = actionCounters[3] = 0;
            actionFlags[0] = 1;
            return;
        case 565:
        case 566:
            actionCounters[0] = actionCounters[1] = 0;
            hitResult = 0;
            hitCounter = 0;
            ClearMotion();
            return;
        case 567:
            OnCommonActionStart();
            return;
        default:  // 570..573
            airSkillUsed = 1;
            hitResult = 0;
            hitCounter = 1;
            ClearMotion();
            return;
    }
}

void Morwick::UpdateSkill623() {
    switch (action) {
        case 560:
        case 561:
            AttackButtonHeld(kButtonC);
            UpdateRush(*this);
            return;
        case 565:
        case 566:
            UpdateStrikes(*this);
            return;
        case 567:
            UpdateHoveringVolley(*this);
            return;
        case 570:
        case 571:
        case 572:
        case 573:
            UpdateLeap(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
