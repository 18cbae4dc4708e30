// Ferrow's skills of move slot 3: the gunner puppet 560 (she hops back and leaves it standing) and
// 561 (thrown up in her place), the beams around her 565..568 (566 and 568 at 45 degrees, five from
// level 4), and the teleport 570..573, whose jump distance grows while a ring of eight pieces shows
// it, then carries her in the stick's direction (straight forward with a neutral stick).
//
// Fields: the beams' actionValues[0] reach, [1] its growth speed, actionCounters[0] the phase; the
// teleport's actionValues[0] distance, [1] its speed, [2] the angle, actionCounters[0] the phase,
// [1] and [2] the stick's horizontal and vertical direction at the start.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/attack_motion.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

constexpr int16_t kRingPiece = 827;

// ---- 560, 561: the gunner puppet ----

void UpdatePuppetSkill(Ferrow& f) {
    const bool hop = f.action == 560;
    if (!hop || f.sequenceIndex == 0)
        f.CheckGroundLost();
    f.ClearHeldUnless(kButtonB);
    if (hop) {
        if (FallOrLand(f, CharacterEx::LandingOrder::kStopFirst))
            return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        // She leaves the puppet where she stands and is out of sight for the frame.
        f.SpawnObject(kPuppet, f.x, f.y, f.direction, 1, 0.0f, 0.0f, hop ? 0.0f : 2.0f);
        f.colour &= 0x00FFFFFFu;
        f.PlayCharacterSE(9);
        f.hitResult = 1;
        f.PaySkill();
        if (hop) {
            f.actionValues[0] = f.x;
            f.actionValues[1] = f.y;
            f.vx = -4.0f;
            f.vy = 13.5f;
            f.ay = 0.45f;
        }
        return;
    }
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        const int32_t alpha = f.SpriteAlpha();
        const int32_t raised = alpha >= 246 ? 255 : alpha + 10;
        f.colour = (f.colour & 0x00FFFFFFu) | static_cast<uint32_t>(raised) << 24;
    }
}

// ---- 565..568: the beams around her ----

// True when the beams are drawn in and she moves on to sequence 2: nothing more that frame.
bool GrowBeams(Ferrow& f) {
    float& reach = f.actionValues[0];
    float& speed = f.actionValues[1];
    int16_t& phase = f.actionCounters[0];
    // The three phases run one after the other in a frame: the frame that reaches 200 already
    // grows on, and the frame that ends the growth already shrinks.
    if (phase == 0) {
        reach += speed;
        if (reach >= 200.0f) {
            reach = 200.0f;
            phase = 1;
        }
    }
    if (phase >= 1 && phase < 20) {
        reach += speed;
        speed -= 8.0f;
        if (speed < 1.0f) {
            speed = 1.0f;
            ++phase;
        }
    }
    if (phase >= 20) {
        reach -= 40.0f;
        if (reach < 0.0f) {
            reach = 0.0f;
            f.NextSequence();
            return true;
        }
    }
    return false;
}

void ReleaseBeams(Ferrow& f) {
    f.actionCounters[0] = 0;
    f.actionValues[0] = 0.0f;
    f.actionValues[1] = 40.0f;
    f.PlayCharacterSE(19);
    f.PaySkill();
    f.hitResult = 1;
    const bool fullSet = f.skillLevels[kBeamRingCard] >= 4;
    const bool slanted = f.action == 566 || f.action == 568;
    const float angle = slanted && !fullSet ? 45.0f : 0.0f;
    const float set = fullSet ? 3.0f : slanted ? 2.0f : 1.0f;
    f.SpawnObject(kBeams, f.x, f.y, 1, 1, angle, 0.0f, 1.0f, set);
    f.SpawnObject(kBeams, f.x, f.y + 100.0f, f.direction, 1, angle, 0.0f, 5.0f);
}

void UpdateBeamsSkill(Ferrow& f) {
    const bool air = f.action >= 567;
    f.ClearHeldUnless(kButtonB);
    if (air) {
        f.vy -= f.ay;
        // Landed, the landing takes its first step in the same frame.
        if (f.sequenceIndex < 4 && f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
        }
        if (f.sequenceIndex == 4)
            f.CheckGroundLost();
    } else if (f.sequenceIndex == 2) {
        f.CheckGroundLost();
    }
    if (f.sequenceIndex == 1 && GrowBeams(f))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air && f.SequenceBegins(4)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1))
        ReleaseBeams(f);
    if (air && f.FrameBegins(2, 6))
        f.ay = 0.5f;
}

// ---- 570..573: the teleport ----

// The phase at which the jump is taken: 10, or 5 from level 2 of card 111 (level 4 in the air).
int16_t PhaseLimit(const Ferrow& f) {
    const int8_t needed = f.action >= 572 ? 4 : 2;
    return f.skillLevels[kTeleportCard] >= needed ? 5 : 10;
}

// One frame of the charge; true when she jumped.
bool ChargeTeleport(Ferrow& f) {
    float& distance = f.actionValues[0];
    float& speed = f.actionValues[1];
    int16_t& phase = f.actionCounters[0];
    const float drift = f.action == 570 || f.action == 572 ? -40.0f : -140.0f;
    f.SetVelocityByAngle(drift, 1.25f * speed);
    // The frame that reaches 150 already adds the next speed: 273 on the 11th frame with the
    // limit 5, 278 on the 16th with 10.
    if (phase == 0) {
        distance += speed;
        if (distance >= 150.0f) {
            distance = 150.0f;
            phase = 1;
        }
    }
    if (phase >= 1) {
        distance += speed;
        speed -= 8.0f;
        if (speed < 1.0f) {
            speed = 1.0f;
            ++phase;
        }
    }
    if (phase < PhaseLimit(f))
        return false;
    f.NextSequence();
    f.vx = 0.0f;
    f.vy = 0.0f;
    f.ay = 0.5f;
    const float angle = Atan2Deg(static_cast<float>(f.actionCounters[2]), static_cast<float>(f.actionCounters[1]));
    f.actionValues[2] = angle;
    f.x += CosDeg(angle) * distance * static_cast<float>(f.direction);
    f.y += SinDeg(angle) * distance * 0.5f;
    // Into a corner the opponent holds, she stops just inside the wall.
    if (f.target != nullptr) {
        const int8_t hers = f.GetWallSide();
        if (hers == 1 && f.target->GetWallSide() == 1)
            f.x = 41.0f;
        else if (hers == -1 && f.target->GetWallSide() == -1)
            f.x = 1239.0f;
    }
    return true;
}

void StartTeleport(Ferrow& f) {
    f.actionCounters[0] = 0;
    f.actionValues[0] = 0.0f;
    f.actionValues[1] = 40.0f;
    f.actionCounters[1] = 0;
    f.actionCounters[2] = 0;
    f.PlayCharacterSE(19);
    f.PaySkill();
    f.hitResult = 1;
    const int32_t forward = f.stickX * f.direction;
    if (forward >= 1)
        f.actionCounters[1] = 1;
    else if (forward < 0)
        f.actionCounters[1] = -1;
    if (f.stickY >= 1)
        f.actionCounters[2] = -1;
    else if (f.stickY < 0)
        f.actionCounters[2] = 1;
    f.SpawnObject(kBeams, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 5.0f);
    const float piece = f.action == 570 || f.action == 572 ? 1.0f : 2.0f;
    for (int i = 0; i < 8; ++i)
        f.SpawnObject(kRingPiece, f.x, f.y, f.direction, 1, 45.0f * static_cast<float>(i), 0.0f, piece);
}

void UpdateTeleport(Ferrow& f) {
    f.ClearHeldUnless(f.action == 570 || f.action == 572 ? kButtonB : kButtonC);
    if (f.sequenceIndex == 1 && ChargeTeleport(f))
        return;
    if (f.StepAnimation()) {
        if (f.action >= 572)
            f.airSkillLock = 1;
        f.SetAction(kActionFall);
        f.TurnTowardOpponent();
        return;
    }
    if (f.SequenceBegins(1))
        StartTeleport(f);
}

}  // namespace

void Ferrow::UpdateTeleportSkill() {
    if (action == 560 || action == 561)
        UpdatePuppetSkill(*this);
    else if (action >= 565 && action <= 568)
        UpdateBeamsSkill(*this);
    else if (action >= 570 && action <= 573)
        UpdateTeleport(*this);
    else
        UpdateFallback();
}
