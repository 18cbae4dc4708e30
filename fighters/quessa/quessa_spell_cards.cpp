// Quessa's first spell cards, started by cards 200-207: the hand lasers 600, 601 and 602 (with
// the backdrop 990), the leap and steerable laser flight 603, the ring of five orbs 604, the dash
// with its rebound 605, the rising move with sparks 606 and the giant's charge 607 (she leaps
// off the stage and drops back onto it).
//
// Every card shows picture 5 while it runs (renewed for two frames at a time, so it goes with the
// move), declares once at the frame it names (the card leaves the hand there: a card broken off
// earlier costs nothing) and ends standing. Each handler does its bookkeeping first, then steps
// the animation; the timed events follow the step.
//
// Fields: actionCounters[0] the giant's report for 607 and the hit count of 606;
// actionCounters[1] 605's first-hit sound; actionValues[0] the steering angle of 603 and the spin
// of 604 (both read by their objects), actionValues[1] the spin's growth.
#include <algorithm>
#include <initializer_list>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/quessa/quessa.h"
#include "fighters/quessa/quessa_action_steps.h"
#include "fighters/quessa/quessa_ids.h"

using namespace quessa_steps;

namespace {

constexpr int16_t kHandLaser = 850;
constexpr int16_t kSweepingLaser = 851;
constexpr int16_t kThickLaser = 852;
constexpr int16_t kAimedLaser = 853;
constexpr int16_t kRingOrb = 854;
constexpr int16_t kDashGlow = 855;
constexpr int16_t kGiant = 857;

// Three objects of one kind at one point, starting in sequences 0, 2 and 4 (the head and its
// glows), with the angle given.
void ThreeParts(Quessa& f, int16_t object, float atX, float atY, float p0, float p1 = 0.0f) {
    for (const float sequence : {0.0f, 2.0f, 4.0f})
        f.SpawnObject(object, atX, atY, f.direction, kFront, p0, p1, sequence);
}

// ---- 600, 601: a laser from the hand, then a pose ----

struct HandLaser {
    int16_t action;
    int32_t poseFrames;  // sequence 1 is left once its time exceeds this
};
constexpr HandLaser kHandLasers[] = {{600, 60}, {601, 90}};

void UpdateHandLaser(Quessa& f, const HandLaser& card) {
    SpellFrame(f);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed > card.poseFrames)
            f.NextSequence();
        else if (f.sequenceElapsed % 10 == 0)
            f.SpawnEffect(kEffectDust, f.AheadX(-100.0f), f.y, f.direction, -1);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCardAt(f.AheadX(-23.0f), f.y + 94.0f);
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kBackdrop, f.AheadX(-80.0f), f.y + 130.0f, f.direction, kFront, nullptr, 0);
        f.PlayCharacterSE(10);
        const float atX = f.AheadX(25.0f);
        const float atY = f.y + 87.0f;
        if (f.action == 600) {
            ThreeParts(f, kHandLaser, atX, atY, 0.0f);
        } else {
            // The sweeping laser turns one way, its glows the other and not at all.
            f.SpawnObject(kSweepingLaser, atX, atY, f.direction, kFront, 0.0f, 2.0f, 0.0f);
            f.SpawnObject(kSweepingLaser, atX, atY, f.direction, kFront, 0.0f, -2.0f, 0.0f);
            f.SpawnObject(kSweepingLaser, atX, atY, f.direction, kFront, 0.0f, 0.0f, 2.0f);
        }
    }
}

// ---- 602: the thick laser, renewed every 10 frames ----

void UpdateThickLaser(Quessa& f) {
    SpellFrame(f);
    if (f.sequenceIndex == 1) {
        const int32_t t = f.sequenceElapsed;
        if (t % 10 == 0 && t <= 90) {
            f.SpawnObject(kThickLaser, f.AheadX(25.0f), f.y + 150.0f, f.direction, kFront, 0.0f, 0.0f, 5.0f);
            f.SpawnEffect(kEffectDust, f.AheadX(-100.0f), f.y, f.direction, -1);
        }
        if (t > 120)
            f.NextSequence();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(18.0f), f.y + 83.0f);
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kBackdrop, f.AheadX(-80.0f), f.y + 130.0f, f.direction, kFront, nullptr, 0);
        f.PlayCharacterSE(11);
        ThreeParts(f, kThickLaser, f.AheadX(25.0f), f.y + 150.0f, 0.0f);
    }
}

// ---- 603: the leap and the steerable flight ----

constexpr float kSteerStep = 0.2f;
constexpr float kFlightSpeed = 3.0f;

void Steer(Quessa& f) {
    float& angle = f.actionValues[0];
    const int32_t forward = f.direction * f.stickX;
    if (forward > 0 || f.stickY < 0)
        angle -= kSteerStep;
    if (forward < 0 || f.stickY > 0)
        angle += kSteerStep;
    f.vx = kFlightSpeed * CosDeg(180.0f - angle);
    f.vy = kFlightSpeed * SinDeg(180.0f - angle);
}

void UpdateLaserFlight(Quessa& f) {
    // A lost floor does not end the frame (as in SpellFrame).
    if (f.sequenceIndex == 6)
        f.CheckGroundLost();
    ShowPicture(f);
    if (f.sequenceIndex == 1)
        f.vy -= f.ay;
    if (f.sequenceIndex == 3) {
        const int32_t t = f.sequenceElapsed;
        if (t % 10 == 0 && t <= 90)
            f.SpawnObject(kAimedLaser, f.AheadX(30.0f), f.y + 53.0f, f.direction, kFront, f.actionValues[0], 0.0f,
                          5.0f);
        Steer(f);
        if (t > 120)
            f.NextSequence();
    }
    if (f.sequenceIndex == 4 || f.sequenceIndex == 5) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(6);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(18.0f), f.y + 83.0f);
    if (f.FrameBegins(1, 0)) {
        f.vx = -4.0f;
        f.vy = 23.0f;
        f.ay = 0.6f;
    }
    if (f.FrameBegins(1, 9)) {
        f.ay = 0.0f;
        f.ClearMotion();
    }
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(11);
        f.actionValues[0] = 60.0f;
        ThreeParts(f, kAimedLaser, f.AheadX(30.0f), f.y + 53.0f, 60.0f);
    }
    if (f.FrameBegins(4, 1))
        f.ay = 0.5f;
}

// ---- 604: the ring of five orbs ----

void SpinRing(Quessa& f) {
    float& spin = f.actionValues[0];
    float& growth = f.actionValues[1];
    const bool speedingUp = spin <= 35.0f;
    spin += growth;
    growth = speedingUp ? growth + 0.025f : std::max(0.0f, growth - 0.025f);
}

void UpdateOrbRing(Quessa& f) {
    SpellFrame(f);
    // Each moves on to the next sequence, and the step follows in the same frame.
    if ((f.sequenceIndex == 3 && f.sequenceElapsed >= 120) || (f.sequenceIndex == 4 && f.sequenceElapsed >= 20))
        f.NextSequence();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpellCardAt(PointX(f), PointY(f));
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(39);
        for (int k = 0; k < 5; ++k) {
            const float a = 72.0f * static_cast<float>(k);
            f.SpawnObject(kRingOrb, PointX(f), PointY(f), f.direction, CosDeg(-a) > 0.0f ? kBehind : kFront, a, 0.0f,
                          static_cast<float>(k));
        }
    }
    if ((f.sequenceIndex == 2 && f.frameIndex >= 2) || f.sequenceIndex == 3)
        SpinRing(f);
}

// ---- 605: the dash and its rebound ----

// An opponent held at the wall she runs toward, close enough to stop her.
bool OpponentPinnedAhead(const Quessa& f) {
    const Character* opponent = f.Opponent();
    if (opponent == nullptr || opponent->GetWallSide() != -f.direction)
        return false;
    const float ahead = (opponent->x - f.x) * static_cast<float>(f.direction);
    return ahead >= 0.0f && ahead < 100.0f;
}

bool Rebounds(const Quessa& f) {
    const bool intoFarWall = f.GetWallSide() != 0 && f.hitResult != 1 &&
                             ((f.direction > 0 && f.x > 640.0f) || (f.direction < 0 && f.x < 640.0f));
    // With her hits spent, an opponent standing at that wall keeps her from ever reaching it:
    // she rebounds off them instead of dashing in place for ever.
    const bool spentAgainstPinnedOpponent = f.hitCounter == 0 && OpponentPinnedAhead(f);
    return intoFarWall || spentAgainstPinnedOpponent || (f.hitCounter == 0 && f.hitResult == 2);
}

void UpdateDash(Quessa& f) {
    if (f.sequenceIndex == 4)
        f.CheckGroundLost();
    if (f.sequenceIndex <= 1)
        ShowPicture(f);
    if (f.hitResult == 1 && f.actionCounters[1] == 0) {
        f.actionCounters[1] = 1;
        f.PlayCharacterSE(14);
    }
    if (f.sequenceIndex == 1) {
        if (Rebounds(f)) {
            f.NextSequence();
            f.vx = -2.5f;
            f.vy = 15.0f;
            f.ay = 0.5f;
        } else {
            const float angle = static_cast<float>(RandomU32() % 60) - 30.0f;
            const float speed = static_cast<float>(RandomU32() % 10) + 15.0f;
            f.SpawnObject(kSparkle, f.AheadX(-90.0f), f.y + 95.0f, static_cast<int8_t>(-f.direction), kFront, angle,
                          speed, 2.0f);
        }
    }
    if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 2))
        f.DeclareSpellCardAt(f.x, f.y + 70.0f);
    // The dash slows to 10 while it is hitting. Read before the dash's own start below, so that
    // its first frame runs at 30.
    if (f.sequenceIndex == 1 && f.frameTimer == 0) {
        const int32_t result = f.hitResult;
        f.hitResult = 0;
        f.vx = result != 0 ? 10.0f : 25.0f;
    }
    if (f.SequenceBegins(1)) {
        f.hitCounter = 20;
        f.vx = 30.0f;
        f.PlayCharacterSE(13);
        f.SpawnObject(kDashGlow, f.x, f.y, f.direction, kFront, 0.0f, 0.0f, 0.0f);
        if (f.IsGrounded())
            f.SpawnEffect(kEffectDust, f.x, 0.0f, f.direction, 1);
    }
}

// ---- 606: the rising move with sparks ----

void UpdateRisingSparks(Quessa& f) {
    if (f.sequenceIndex == 0 || f.sequenceIndex == 4)
        f.CheckGroundLost();
    ShowPicture(f);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed > 40) {
            f.NextSequence();
        } else if (f.sequenceElapsed % 3 == 0) {
            const float angle = 65.0f + static_cast<float>(RandomU32() % 60);
            const float sequence = static_cast<float>(RandomU32() & 3u);
            f.SpawnObject(kSparkle, f.AheadX(40.0f), f.y + 51.0f, f.direction, kFront, angle, 15.0f, sequence);
        }
        // The frame that moves on to sequence 2 began in sequence 1 and still counts toward the
        // re-arm; its sequence time (41) never brings a spark anyway.
        if (f.hitResult != 0 && ++f.actionCounters[0] > 3) {
            f.actionCounters[0] = 0;
            f.hitResult = 0;
        }
    }
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 3) {
        f.vy -= 0.85f;
        f.vx = std::max(0.0f, f.vx - 0.35f);
        if (f.sequenceIndex == 3 && f.HasLanded()) {
            f.NextSequence();
            LandOnFloor(f);
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpellCardAt(f.AheadX(66.0f), f.y + 81.0f);
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kSkillGlow, f.AheadX(61.0f), f.y + 232.0f, f.direction, kFront, -80.0f, 0.0f, 2.0f);
        f.SpawnEffect(kEffectDust, f.x, f.y, f.direction, -1);
        f.PlayCharacterSE(15);
        f.vx = 15.0f;
        f.vy = 32.5f;
        f.ay = 0.6f;
    }
}

// ---- 607: off the stage with the giant, and the drop ----

constexpr float kDropHeight = 1600.0f;

void UpdateGiantCharge(Quessa& f) {
    if (f.sequenceIndex == 4)
        f.CheckGroundLost();
    if (f.sequenceIndex <= 2)
        ShowPicture(f);
    if (f.sequenceIndex == 1 && f.sequenceElapsed > 60) {
        f.NextSequence();
        f.PlayCharacterSE(16);
        f.SpawnObject(kGiant, f.AheadX(-200.0f), f.y + 275.0f, f.direction, kFront, 0.0f, 0.0f, 3.0f);
        f.SpawnObject(kGiant, f.AheadX(-200.0f), f.y + 275.0f, f.direction, kFront, 0.0f, 0.0f, 4.0f);
    }
    if (f.sequenceIndex == 2 && f.actionCounters[0] == 1) {
        f.NextSequence();
        f.ClearMotion();
        f.ay = 0.5f;
        f.y = kDropHeight;
    }
    if (f.sequenceIndex == 3) {
        f.vy -= 0.5f;
        if (f.HasLanded()) {
            f.NextSequence();
            LandOnFloor(f);
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kGiant, f.x, f.y, f.direction, kFront, 0.0f, 0.0f, 1.0f);
        f.DeclareSpellCardAt(f.AheadX(66.0f), f.y + 81.0f);
        f.vx = -30.0f;
    }
}

}  // namespace

bool Quessa::StartSpellCard() {
    switch (action) {
        case 600:
        case 601:
        case 602:
        case 603:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            if (action == 603)
                SpawnObject(kAimedLaser, x, y, direction, kBehind, 0.0f, 0.0f, 10.0f);
            return true;
        case 604:
            actionValues[0] = 0.0f;
            actionValues[1] = 0.0f;
            hitResult = 0;
            ClearMotion();
            return true;
        case 605:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            actionCounters[2] = 0;
            hitResult = 0;
            hitCounter = 6;
            ClearMotion();
            return true;
        case 606:
            ClearMotion();
            hitCounter = 99;
            hitResult = 0;
            dashMomentum = 0;
            actionCounters[0] = 0;
            return true;
        case 607:
            ClearMotion();
            dashMomentum = 0;
            actionCounters[0] = 0;
            return true;
        default:
            return StartLaterSpellCard();
    }
}

void Quessa::UpdateSpellCard() {
    for (const HandLaser& card : kHandLasers) {
        if (card.action == action) {
            UpdateHandLaser(*this, card);
            return;
        }
    }
    switch (action) {
        case 602:
            UpdateThickLaser(*this);
            return;
        case 603:
            UpdateLaserFlight(*this);
            return;
        case 604:
            UpdateOrbRing(*this);
            return;
        case 605:
            UpdateDash(*this);
            return;
        case 606:
            UpdateRisingSparks(*this);
            return;
        case 607:
            UpdateGiantCharge(*this);
            return;
        default:
            UpdateLaterSpellCard();
            return;
    }
}
