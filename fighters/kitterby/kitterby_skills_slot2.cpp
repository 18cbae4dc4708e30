// Kitterby's skills of her third move slot (cards 102, 106 and 110):
//   540-543  the leap that ends in a ground slam and its blast 820: 540, 541 leap from the ground
//            (541 further), 542, 543 from the air (a landing before the launch is a plain one);
//            card 102 from level 1 shortens the air wind-up and grows the blast.
//   545-548  the burst of shards 821 and splashes 989 and a short hop back: 545, 546 jump as the
//            shards circle her and let them fly; 547, 548 hang while the shards rise from the
//            floor to above her. Card 106's level adds shards.
//   550-553  the drill dash with the cloud 822 riding on her and a shock of splashes, re-armed
//            every 6 frames; 552, 553 hang in the air while the cloud gathers, then drop to the
//            floor and go on as 550, 551 (which pay for them).
//
// A floor lost under a ground sequence starts her fall and the frame goes on in it (the fall's
// animation steps; the skill keeps its card index for the frame).
//
// Fields: actionCounters[1] the re-arm counter of the dash; actionValues[0] the shards' working
// height (547, 548), closing in on 100 above her by 15 % of the gap each frame.
#include <cmath>

#include "engine/util/math.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

// ---- 540-543 ----

struct Leap {
    int16_t action;
    bool fromAir;
    float speedX;
};
constexpr Leap kLeaps[] = {{540, false, 10.0f}, {541, false, 15.0f}, {542, true, 7.5f}, {543, true, 12.5f}};

// The slam on landing from the leap: it counts as a hit, the blast under her.
void Slam(Kitterby& f, int16_t slamSequence) {
    f.hitResult = 1;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    f.SetSequence(slamSequence);
    const int8_t level = f.skillLevels[2];
    const float blast = level >= 3 ? 5.0f : level >= 1 ? 6.0f : 0.0f;
    f.SpawnObject(kBlast, f.x, f.y, f.direction, static_cast<uint8_t>(-1), 0.0f, 0.0f, blast);
    f.PlayCharacterSE(41);
    f.ShakeCamera(8.0f);
}

void Launch(Kitterby& f, const Leap& leap) {
    f.PlayCharacterSE(40);
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(200, 120);
    f.vx = leap.speedX;
    f.vy = leap.fromAir ? 5.0f : 7.5f;
    f.ay = 0.75f;
}

void UpdateLeap(Kitterby& f, const Leap& leap) {
    const int16_t s = f.sequenceIndex;
    // The sequences: from the ground 0 (wind-up), 1, 2 (air), 3 (slam), 4 (slide), 5 (rise); from
    // the air 0 (wind-up), 1 (air), 2 (slam), 3 (slide), 4 (rise), 5 (plain landing).
    const int16_t firstAir = leap.fromAir ? 0 : 1;
    const int16_t lastAir = leap.fromAir ? 1 : 2;
    const int16_t held = leap.fromAir ? 3 : 4;
    if (s >= firstAir && s <= lastAir) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            if (leap.fromAir && s == 0) {
                f.y = f.GetFloorHeight();
                f.ClearMotion();
                f.SetSequence(5);
                f.hitResult = 1;
            } else {
                Slam(f, static_cast<int16_t>(lastAir + 1));
            }
            return;
        }
    } else if (s == held) {
        f.y = f.GetFloorHeight();
    } else if (leap.fromAir && s == 5) {
        // The plain landing of a leap that came down before its launch keeps no floor test.
    } else {
        f.CheckGroundLost();
    }
    f.skillIndex = 2;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!leap.fromAir) {
        if (f.SequenceBegins(1))
            Launch(f, leap);
        if (f.SequenceBegins(4))
            f.vx = 10.0f;
        if (f.SequenceBegins(5))
            f.ClearMotion();
        return;
    }
    if (f.sequenceIndex == 0 && f.frameIndex == 1 && f.frameTimer >= 4 && f.skillLevels[2] >= 1)
        f.NextFrame();
    if (f.FrameBegins(0, 2))
        Launch(f, leap);
    if (f.SequenceBegins(3))
        f.vx = 10.0f;
    if (f.SequenceBegins(4))
        f.ClearMotion();
    if (f.SequenceBegins(5))
        f.SetAction(kActionStand);
}

// ---- 545-548 ----

// The burst: n = card 106's level + 6 shards 821 at (atX, atY) whose third word is `kind` plus a
// coin toss, then twelve splashes 989 round (x, splashY). The draws of each object follow its words.
void BurstShards(Kitterby& f, float atX, float atY, float kind, float splashY) {
    const int n = f.skillLevels[6] + 6;
    for (int i = 0; i < n; ++i) {
        const float angle = Kitterby::Roll(360);
        const float radius = Kitterby::Roll(125) + 75.0f;
        const float b = Kitterby::Roll(100) >= 50.0f ? 1.0f : 0.0f;
        f.SpawnObject(kShards, atX, atY, f.direction, 1, angle, radius, kind + b);
    }
    for (int i = 0; i < 12; ++i) {
        const float angle = Kitterby::Roll(10) + 30.0f * static_cast<float>(i) - 70.0f;
        const float speed = Kitterby::Roll(20) + 10.0f;
        const uint8_t layer = SinDeg(angle) > 0.0f ? static_cast<uint8_t>(-1) : uint8_t{1};
        f.SpawnObject(kSplashPiece, f.x, splashY, f.direction, layer, angle, speed, 2.0f);
    }
}

void Release(Kitterby& f) {
    f.PlayCharacterSE(42);
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(200, 120);
    f.hitResult = 1;
    f.vx = -5.0f;
    f.vy = 7.5f;
    f.ay = 0.5f;
}

void UpdateShardBurst(Kitterby& f) {
    const bool fromAir = f.action >= 547;
    const int16_t landing = fromAir ? 3 : 4;
    const int16_t s = f.sequenceIndex;
    if (s == landing || (!fromAir && s == 0)) {
        f.CheckGroundLost();
    } else if (f.LandInto(landing)) {
        return;
    }
    f.skillIndex = 6;
    // Before the step.
    if (!fromAir && f.sequenceIndex == 2 && f.vy < 0.0f) {
        f.NextSequence();
        return;
    }
    if (fromAir && f.sequenceIndex == 1) {
        f.actionValues[0] += (f.y + 100.0f - f.actionValues[0]) * 0.15f;
        const bool near = std::abs(f.actionValues[0] - f.y - 100.0f) <= 20.0f;
        if ((f.sequenceElapsed >= 10 && near) || f.sequenceElapsed >= 40) {
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(landing)) {
        f.SetAction(kActionFall);
        return;
    }
    if (fromAir) {
        if (f.SequenceBegins(1)) {
            f.PlayCharacterSE(40);
            const float floor = f.GetFloorHeight();
            BurstShards(f, f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint))), floor, 4.0f, floor);
        }
        if (f.FrameBegins(2, 1))
            Release(f);
        return;
    }
    if (f.FrameBegins(0, 3))
        BurstShards(f, f.HandX(), f.HandY(), 0.0f, f.y);
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(40);
        f.vy = f.action == 546 ? 17.5f : 15.0f;
        f.ay = f.action == 546 ? 0.5f : 0.65f;
    }
    if (f.FrameBegins(3, 1))
        Release(f);
}

// ---- 550-553 ----

void UpdateDrillDash(Kitterby& f) {
    constexpr int16_t kLanding = 4;
    const int16_t s = f.sequenceIndex;
    if (s == 2 || s == 3) {
        if (f.LandInto(kLanding))
            return;
    } else {
        f.CheckGroundLost();
    }
    f.skillIndex = 10;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3)) {
        if (f.actionCounters[0] == 0) {
            f.AddCardGaugeScaled(50);
            f.ConsumeSpirit(200, 120);
        }
        f.vx = f.action == 551 ? 12.5f : 9.0f;
        f.SpawnObject(kDrillCloud, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 2.0f);
        for (int i = 0; i < 10; ++i) {
            const float angle = Kitterby::Roll(10) + 36.0f * static_cast<float>(i);
            const float speed = Kitterby::Roll(20) + 10.0f;
            const uint8_t layer = SinDeg(angle) > 0.0f ? static_cast<uint8_t>(-1) : uint8_t{1};
            f.SpawnObject(kSplashPiece, f.AheadX(100.0f), f.y, f.direction, layer, angle, speed, 2.0f);
        }
    }
    if (f.SequenceBegins(1))
        f.PlayCharacterSE(43);
    if (f.sequenceIndex == 1) {
        f.ReArmEvery(f.actionCounters[1], 6);
        if (f.sequenceElapsed >= (f.action == 551 ? 40 : 24)) {
            f.NextSequence();
            f.vx = -5.0f;
            f.vy = 7.5f;
            f.ay = 0.5f;
        }
    }
}

// A piece of the gathering cloud of 552, 553 with its speed drawn from `speedDraws` tenths
// above 4 and its life `life`: the words first, then the two offsets (the height's first).
void CloudPiece(Kitterby& f, uint32_t speedDraws, float life) {
    const float angle = Kitterby::Roll(360);
    const float speed = Kitterby::Roll(speedDraws) * 0.1f + 4.0f;
    const float look = Kitterby::Roll(100) >= 50.0f ? 7.0f : 6.0f;
    const float r1 = Kitterby::Roll(50);
    const float r2 = Kitterby::Roll(50);
    f.SpawnObject(kDrillCloud, f.x + 25.0f - r2, f.y + 75.0f + r1, f.direction, 1, angle, speed, look, life);
}

void UpdateGatheringCloud(Kitterby& f) {
    f.skillIndex = 10;
    if (f.sequenceIndex == 0 && f.sequenceElapsed % 3 == 0)
        CloudPiece(f, 30, 0.3f);
    if (f.StepAnimation()) {
        for (int i = 0; i < 12; ++i)
            CloudPiece(f, 80, 1.0f);
        f.ShakeCamera(10.0f);
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        f.SetAction(f.action == 552 ? int16_t{550} : int16_t{551});
        return;
    }
    if (f.FrameBegins(1)) {
        f.PlayCharacterSE(5);
        f.ShakeCamera(6.0f);
    }
}

}  // namespace

void Kitterby::UpdateSkillSlot2() {
    for (const Leap& leap : kLeaps)
        if (leap.action == action) {
            UpdateLeap(*this, leap);
            return;
        }
    if (action >= 545 && action <= 548) {
        UpdateShardBurst(*this);
        return;
    }
    if (action == 550 || action == 551) {
        UpdateDrillDash(*this);
        return;
    }
    if (action == 552 || action == 553) {
        UpdateGatheringCloud(*this);
        return;
    }
    UpdateFallback();
}
