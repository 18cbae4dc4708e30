// Drummel's skills of his fourth move slot (cards 103, 107, 111) and the burst 599: the swooping
// flight 560 (214 B, rising forward), 561 (214 C, rising backward), 562 and 563 (in the air, diving
// forward and backward), which curves toward level flight with the launchers 825 circling his hand;
// the star ring 565..568 (214 with card 107), the ball 826 circling him with ten stars about it; the
// hand orb 570 (214 B with card 111) and 572 (in the air), which leave the turret 827 at his hand,
// and 571 (214 C) and 573 (in the air), which give the signal on which every turret fires for 60
// frames; and the burst 599 (started only from outside), a row of bursting orbs along the floor.
//
// Fields: actionFlags[0] the held button; the flight's actionValues[0..4] its angle base, cruise
// speed, boost, vertical drift and travel angle (which the launchers read), actionCounters[0] its
// phase (0 boosting, 1 cruising); the burst's actionCounters[0] its step along the row and [2] its
// last drawn angle.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/attack_motion.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_move_steps.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// The turret at his hand.
void SpawnTurret(Drummel& f, float p0, float p1, float p2) {
    SpawnAtHand(f, kTurret, p0, p1, p2);
}

// The flight's travel angle from its angle base: forward up (560), backward up (561), forward down
// (562) or backward down (563), each turning toward level as the base decays.
float TravelAngle(int16_t action, float base) {
    switch (action) {
        case 561:
            return -170.0f - base;
        case 563:
            return base - 170.0f;
        default:
            return base - 10.0f;
    }
}

// One phase of the flight: the travel angle from the base, kept for the launchers, and the speed.
void FlyAlong(Drummel& f) {
    float* v = f.actionValues;
    const float a = TravelAngle(f.action, v[0]);
    v[4] = a;
    f.SetVelocityByAngle(a, v[1] + v[2]);
}

// 560..563. Its steps run on: the sequence a step moves on to already takes its own step in that
// frame (the glide's first sinking, the fall's first gravity).
void UpdateSwoop(Drummel& f) {
    f.skillIndex = kFlightCard;
    const bool air = f.action >= 562;
    const bool held = f.AttackButtonHeld(f.action == 560 || f.action == 562 ? Drummel::kButtonB : Drummel::kButtonC);
    float* v = f.actionValues;
    // 6.
    const bool falling = f.sequenceIndex >= 3;
    if (falling && FallOrLand(f, CharacterEx::LandingOrder::kStopFirst))
        return;
    // 1. With the card learnt the run-up plays at double speed.
    bool steppedOn = false;
    if (f.sequenceIndex == 0 && f.SkillLevel(kFlightCard) >= 1 && (!air || f.frameIndex < 4)) {
        if (f.StepAnimationInto(kActionStand))
            return;
        steppedOn = f.sequenceIndex != 0;
    }
    if (!steppedOn && f.StepAnimationInto(kActionStand))
        return;
    // 2.
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.PlayCharacterSE(60);
        SpawnAtHand(f, kLauncher, 0.0f, 0.0f, 0.0f);
        SpawnAtHand(f, kLauncher, 180.0f, 0.0f, 0.0f);
        v[0] = f.action == 562 ? 70.0f : -70.0f;
        v[1] = 2.0f;
        v[2] = air ? 15.0f : 20.0f;
        f.hitResult = 1;
    }
    if (f.SequenceBegins(4))
        f.TurnTowardOpponent();
    int16_t& cruising = f.actionCounters[0];
    if (f.sequenceIndex == 1) {
        // 3. The boost dies away, then the cruise speeds up while the angle levels out.
        if (cruising == 0) {
            v[0] *= 0.93f;
            v[2] *= 0.85f;
            if (v[2] <= 4.0f)
                cruising = 1;
            FlyAlong(f);
        }
        if (cruising == 1) {
            v[0] *= 0.95f;
            v[1] = std::min(15.0f, v[1] + 0.75f);
            v[2] *= air ? 0.9f : 0.85f;
            FlyAlong(f);
        }
        // 4.
        const int32_t frames = f.sequenceElapsed;
        if ((frames > 39 && !held) || frames > 79)
            f.NextSequence();
    }
    if (f.sequenceIndex == 2) {
        // 5. The glide out, sinking more and more.
        v[3] -= 0.2f;
        v[1] = std::max(3.0f, v[1] * 0.98f);
        f.SetVelocityByAngle(TravelAngle(f.action, v[0]), v[1]);
        f.vy += v[3];
        if (f.sequenceElapsed >= 16) {
            f.NextSequence();
            f.ay = 0.5f;
        }
    }
    if (!falling && f.sequenceIndex >= 3)
        FallOrLand(f, CharacterEx::LandingOrder::kStopFirst);
}

// The star ring's release: the ball (two or three with C), then ten stars about it.
void ReleaseStars(Drummel& f) {
    f.AddCardGaugeScaled(50);
    f.PlayCharacterSE(62);
    f.hitResult = 1;
    f.ConsumeSpirit(200, 120);
    const float centreY = f.y + 125.0f;
    f.SpawnObject(kStarBall, f.x, centreY, f.direction, 1, 0.0f, 0.0f, 0.0f);
    // The C forms' second ball as the skill's own rows place it (one opposite below level 4, two at
    // thirds from it); the ball's rows give a single one at 240, which the skill's rows do not.
    if (f.action == 566 || f.action == 568) {
        if (f.SkillLevel(kStarCard) < 4) {
            f.SpawnObject(kStarBall, f.x, centreY, f.direction, 1, 0.0f, 180.0f, 0.0f);
        } else {
            f.SpawnObject(kStarBall, f.x, centreY, f.direction, 1, 0.0f, 120.0f, 0.0f);
            f.SpawnObject(kStarBall, f.x, centreY, f.direction, 1, 0.0f, 240.0f, 0.0f);
        }
    }
    for (int k = 0; k < 10; ++k) {
        const float a = static_cast<float>(RandomInt(360));
        const float r = static_cast<float>(RandomInt(12)) + 6.0f;
        f.SpawnObject(kStarBall, f.x + static_cast<float>(f.direction) * 2.0f * r * CosDeg(-a), centreY + r * SinDeg(-a),
                      f.direction, 1, a, r, 2.0f);
    }
}

// 565..568
void UpdateStarRing(Drummel& f) {
    f.skillIndex = kStarCard;
    const bool air = f.action >= 567;
    const bool strong = f.action == 566 || f.action == 568;
    constexpr int16_t kLanding = 3;
    // 4.
    if (f.StepSkill(air, kLanding))
        return;
    // 1.
    if (f.FrameBegins(0, 1))
        f.SpawnObject(kStarBall, f.x, f.y + 125.0f, f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 3.0f);
    // 2. With the card's level the B form skips ahead to its release.
    if (!strong) {
        const int8_t level = f.SkillLevel(kStarCard);
        if ((f.FrameBegins(0, 4) && level >= 4) || (f.FrameBegins(0, 5) && level >= 3) ||
            (f.FrameBegins(0, 6) && level >= 2))
            f.SetFrame(7);
    }
    // 3.
    if (f.FrameBegins(0, strong ? 14 : 8))
        ReleaseStars(f);
    if (air && f.FrameBegins(2, 2))
        f.ay = 0.25f;
}

// 599: from its frame 5 on, a ring orb bursts a step farther ahead along the floor every frame.
void UpdateBurst(Drummel& f) {
    f.CheckGroundLost();
    int16_t& step = f.actionCounters[0];
    // 1.
    if (step >= 1 && step <= 11 && f.frameIndex < 7) {
        // The draws of the spray that once went with each burst are kept, so the match's random
        // numbers run as before; the spray itself is not made: it has no behaviour of its own, so
        // it would only end unseen on its first frame.
        f.actionCounters[2] = static_cast<int16_t>(RandomU32() % 35);
        static_cast<void>(RandomU32() % 5);
        const float atX = f.AheadX(static_cast<float>((step + 1) * 20));
        const auto angle = static_cast<float>(RandomU32() % 360);
        f.SpawnObject(kRingOrb, atX, f.y, f.direction, 1, angle, 0.0f, 1.0f);
        if (step == 1) {
            f.PlayCharacterSE(0);
            f.ConsumeSpirit(200, 120);
        }
        ++step;
    }
    // 2.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(5))
        step = 1;
}

// 570..573
void UpdateHandOrb(Drummel& f) {
    f.skillIndex = 11;
    const bool air = f.action >= 572;
    const bool signal = f.action == 571 || f.action == 573;
    const int16_t landing = f.action == 573 ? 3 : 4;
    // 3. The air forms fall and land into their landing sequence.
    if (f.StepSkill(air, landing))
        return;
    if ((f.action == 572 && f.SequenceBegins(3)) || (f.action == 573 && f.FrameBegins(2, 3)))
        f.ay = 0.5f;
    if (!signal) {
        // 1. The hand marker, then the turret.
        if (f.FrameBegins(0, 1))
            SpawnTurret(f, 0.0f, 0.0f, 4.0f);
        if (f.SequenceBegins(1)) {
            f.PlayCharacterSE(65);
            f.ConsumeSpirit(200, air ? 120 : 60);
            f.hitResult = 1;
            f.AddCardGaugeScaled(30);
            SpawnTurret(f, 0.0f, 0.0f, 0.0f);
        }
        return;
    }
    // 2. The signal.
    if (f.SequenceBegins(1)) {
        f.ConsumeSpirit(200, 120);
        f.AddCardGaugeScaled(30);
    }
    if (f.sequenceIndex != 1)
        return;
    const bool connects = f.action == 571 ? f.FrameBegins(1, 1) : f.sequenceElapsed == 1;
    if (connects)
        f.hitResult = 1;
    if (f.sequenceElapsed == 1)
        SpawnTurret(f, 0.0f, 0.25f, 5.0f);
    if (f.sequenceElapsed > 7)
        f.NextSequence();
}

}  // namespace

void Drummel::UpdateFourthSlotSkill() {
    if (action >= 560 && action <= 563)
        UpdateSwoop(*this);
    else if (action >= 565 && action <= 568)
        UpdateStarRing(*this);
    else if (action >= 570 && action <= 573)
        UpdateHandOrb(*this);
    else if (action == 599)
        UpdateBurst(*this);
    else
        UpdateFallback();
}
