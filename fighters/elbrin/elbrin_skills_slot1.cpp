// Elbrin's skills of the second move slot: the sliding charge 520 (B) / 521 (C) (card 101: he
// pushes a ball 815 ahead of him that takes hits for him and rolls off on its own when released;
// its burst turns the slide into a rebound), the dash strike 525 / 526 and in the air 527 / 528
// (card 105: a rush inside a shell 816 that bounces back off what it strikes), the rising dive
// 530 / 531 and in the air 532 / 533 (card 109: up, then diving down through sparks 817, hitting
// every second frame).
//
// Fields: actionCounters[0] the ball's burst (520, 521) or the frames for the sparks (530..533),
// [1] the dive's re-arm count, [2] the frames 532 dived; actionFlags[0] the held button.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

constexpr int16_t kShell = 816;
constexpr int16_t kDiveSparks = 817;
constexpr int8_t kCardCharge = 1;
constexpr int8_t kCardDive = 9;

// 520, 521
void UpdateSlidingCharge(Elbrin& f) {
    f.CheckGroundLost();
    const bool cForm = f.action == 521;
    f.AttackButtonHeld(cForm ? kButtonC : kButtonB);
    // 1.
    if (f.sequenceIndex == 1) {
        f.vx = std::min(12.5f, f.vx + (cForm ? 0.05f : 0.2f));
        if (f.actionCounters[0] == 1) {
            f.vx *= -0.5f;
            f.NextSequence();
            f.ShakeCamera(5.0f);
            return;
        }
        if (f.sequenceElapsed >= 120 || (f.actionFlags[0] == 0 && f.sequenceElapsed >= 30)) {
            f.SetSequence(3);
            return;
        }
    }
    // 2., 3. The rebound speeds up by 0.25 a frame, and from level 3 by 0.1 more on top of that
    // (two additions, each rounded), until it stops.
    if (f.sequenceIndex == 2) {
        f.vx += 0.25f;
        if (f.SkillLevel(kCardCharge) > 2)
            f.vx += 0.1f;
        f.vx = std::min(0.0f, f.vx);
    }
    if (f.sequenceIndex == 3)
        f.vx = std::max(0.0f, f.vx - 0.25f);
    // 4.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.vx = 3.0f;
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    // 5.
    if (f.FrameBegins(0, 6)) {
        f.PaySkill();
        f.PlayCharacterSE(9);
        const float ballX = f.AheadX(90.0f);
        f.SpawnObject(kBall, ballX, f.y + 50.0f, f.direction, 255, 0.0f, 0.0f, cForm ? 6.0f : 5.0f);
        f.SpawnObject(kBall, ballX, f.y + 50.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
    }
    // 6. The card's level cuts the lead-in's frame 6 short.
    if (f.sequenceIndex == 0 && f.frameIndex == 6) {
        const int8_t level = f.SkillLevel(kCardCharge);
        const bool cut = cForm ? (level >= 1 && f.frameTimer > 14) || (level >= 4 && f.frameTimer > 10)
                               : level >= 1 && f.frameTimer > 1;
        if (cut)
            f.NextFrame();
    }
}

// 525..528
void UpdateDashStrike(Elbrin& f) {
    const bool air = f.action >= 527;
    const bool cForm = f.action == 526 || f.action == 528;
    const int32_t rush = cForm ? 30 : 20;
    if (air) {
        constexpr int16_t kLanding = 4;
        if (f.sequenceIndex == kLanding)
            f.CheckGroundLost();
        if (f.sequenceIndex == 1) {
            if (f.hitResult != 0) {
                f.PlayCharacterSE(4);
                f.SetSequence(2);
                f.vx = -5.0f;
                f.vy = 7.0f;
                f.ay = 0.5f;
                return;
            }
            if (f.sequenceElapsed >= rush) {
                f.SetSequence(3);
                f.vx = 6.0f;
                f.ay = 0.35f;
                return;
            }
        }
        if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.ClearMotion();
                f.y = f.GetFloorHeight();
                f.SetSequence(kLanding);
            }
        }
        if (f.StepAnimationInto(kActionStand))
            return;
        if (f.SequenceBegins(3) || f.SequenceBegins(kLanding)) {
            f.SetAction(kActionFall);
            return;
        }
    } else {
        if (f.sequenceIndex == 1) {
            if (f.hitResult != 0) {
                f.PlayCharacterSE(4);
                f.SetSequence(2);
                f.vx = -8.0f;
                return;
            }
            if (f.sequenceElapsed >= rush) {
                f.SetSequence(3);
                f.vx = 10.0f;
                return;
            }
        }
        if (f.sequenceIndex == 2)
            f.vx = std::min(0.0f, f.vx + 0.5f);
        if (f.sequenceIndex == 3)
            f.vx = std::max(0.0f, f.vx - 0.5f);
        if (f.StepAnimationInto(kActionStand))
            return;
        if (f.SequenceBegins(3)) {
            f.SetAction(kActionStand);
            return;
        }
    }
    // 3.
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(11);
        f.SpawnEffect(127, f.x, f.y, f.direction, -1);
        f.PaySkill();
        f.vx = cForm ? 25.0f : 15.0f;
        f.SpawnObject(kShell, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 5.0f);
    }
}

// Spark A (slow) and spark B (fast) of the dive, the angle drawn first.
void Spark(Elbrin& f, int32_t least, uint32_t spread, float sequence) {
    const auto angle = static_cast<float>(RandomSigned(360));
    const auto speed = static_cast<float>(least + RandomSigned(spread));
    f.SpawnObject(kDiveSparks, f.x, f.y + 100.0f, f.direction, 1, angle, speed, sequence);
}

// One hit every second frame while the dive connects.
void ReArmDive(Elbrin& f) {
    if (f.hitResult != 0 && ++f.actionCounters[1] > 1) {
        f.actionCounters[1] = 0;
        f.hitResult = 0;
    }
}

// 3, 4 or 5 hits (air B: one fewer) by the card's level above 1 and above 3.
int8_t DiveHits(const Elbrin& f, int8_t least) {
    const int8_t level = f.SkillLevel(kCardDive);
    return static_cast<int8_t>(least + (level > 1 ? 1 : 0) + (level > 3 ? 1 : 0));
}

// 530..533
void UpdateRisingDive(Elbrin& f) {
    const bool air = f.action >= 532;
    const bool cForm = f.action == 531 || f.action == 533;
    const int16_t landing = air ? 2 : 4;
    if (f.sequenceIndex == 0 && !air)
        f.CheckGroundLost();
    if (f.sequenceIndex == landing) {
        f.CheckGroundLost();
    } else if (air || f.sequenceIndex != 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(landing);
        }
    }
    if (f.actionCounters[0] % 2 == 0 && f.sequenceIndex < landing)
        Spark(f, 2, 2, 2.0f);
    const bool diving = air ? f.sequenceIndex == 1 || (f.sequenceIndex == 0 && f.frameIndex > 3) : f.sequenceIndex == 3;
    if (diving) {
        if (f.action == 532)
            ++f.actionCounters[2];
        Spark(f, 5, 5, 3.0f);
        ReArmDive(f);
    }
    ++f.actionCounters[0];
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!air) {
        if (f.SequenceBegins(1)) {
            f.PlayCharacterSE(20);
            f.PaySkill();
            f.vx = 0.0f;
            f.vy = cForm ? 17.5f : 13.5f;
            f.ay = cForm ? 0.4f : 0.5f;
        }
        if (f.SequenceBegins(3)) {
            f.PlayCharacterSE(12);
            f.hitCounter = DiveHits(f, 4);
            f.hitResult = 0;
            f.vx = 20.0f;
            f.vy = -20.0f;
        }
        return;
    }
    if (f.FrameBegins(0, 4)) {
        f.PaySkill();
        f.PlayCharacterSE(12);
        f.hitCounter = DiveHits(f, cForm ? 4 : 3);
        f.hitResult = 0;
        f.vx = 20.0f;
        f.vy = -20.0f;
    }
    // A short dive of 532 shortens its landing.
    if (f.action == 532 && f.sequenceIndex == landing &&
        ((f.FrameBegins(landing, 2) && f.actionCounters[2] <= 8) ||
         (f.FrameBegins(landing, 3) && f.actionCounters[2] <= 16)))
        f.SetFrame(4);
}

}  // namespace

void Elbrin::StartSkillSlot1() {
    ClearMotion();
    dashMomentum = 0;
    if (action == 520 || action == 521) {
        actionCounters[0] = 0;
        hitResult = 1;
        actionFlags[0] = 1;
        return;
    }
    hitCounter = 1;
    if (action >= 530)
        actionCounters[0] = actionCounters[1] = actionCounters[2] = 0;
}

void Elbrin::UpdateSkillSlot1() {
    if (action == 520 || action == 521)
        UpdateSlidingCharge(*this);
    else if (action >= 525 && action <= 528)
        UpdateDashStrike(*this);
    else if (action >= 530 && action <= 533)
        UpdateRisingDive(*this);
    else
        UpdateFallback();
}
