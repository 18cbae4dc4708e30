// Kitterby's skills of her first move slot (cards 100, 104 and 108) and the row of 599, and the
// dispatch of the other slots to their files:
//   500-503  the light pillar: 500/501 rise on the pillar 810 over her, 502/503 hover while the
//            button is held (up to 60 frames) and drop the orb under her.
//   505-508  the mine 811 thrown ahead from frame 7 (507/508 end crouching).
//   510-513  the held volley of seed bombs 812, a pair every third frame while the button is held
//            (at least 12 frames), at most 27 pairs (21 crouching).
//   599      the framework's row of paired bombs 807 and discs 801 (nothing of hers starts it).
// Every frame of a skill sets the card index (card - 100) that scales its damage. A skill pays 200
// spirit (regeneration held 120 frames) and 50 to the card gauge on its release frame.
//
// Fields: actionFlags[0] the button held without a break; actionCounters[1] the pairs left (510);
// actionValues[0] the growing angle of the pairs (510).
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

void Spend(Kitterby& f) {
    f.PaySkill();
}

// The pillar's final size by card 100's level.
float PillarSize(const Kitterby& f) {
    const int8_t level = f.skillLevels[0];
    return level >= 4 ? 2.0f : level >= 3 ? 1.5f : level >= 1 ? 1.25f : 1.0f;
}

// ---- 500, 501: the pillar under her feet that lifts her ----

void UpdateRisingPillar(Kitterby& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 4) {
        f.CheckGroundLost();
    } else if (s == 3 && f.LandInto(4)) {
        return;
    }
    f.skillIndex = 0;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(4)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(1)) {
        Spend(f);
        f.vy = 15.0f;
        f.vx = 0.0f;
        f.hitResult = 1;
        f.PlayCharacterSE(20);
        f.SpawnObject(kPillar, f.x, f.y, f.direction, 1, 0.0f, PillarSize(f), 0.0f);
    }
    if (f.sequenceIndex != 2)
        return;
    if (f.action == 500) {
        if (f.sequenceElapsed >= 15)
            f.vy = std::max(0.0f, f.vy - 1.0f);
        if (f.sequenceElapsed >= 30) {
            f.NextSequence();
            f.ay = 0.5f;
        }
    } else if (f.sequenceElapsed >= 40) {
        f.vy *= 0.25f;
        f.NextSequence();
        f.ay = 0.5f;
    }
}

// ---- 502, 503: hovering while the button is held, then the orb under her ----

void UpdateHoveringPillar(Kitterby& f) {
    constexpr int16_t kLanding = 5;
    if (f.sequenceIndex == kLanding) {
        f.CheckGroundLost();
    } else {
        f.LandInto(kLanding);  // the frame goes on
    }
    f.skillIndex = 0;
    if (f.buttons[f.action == 502 ? 1 : 2] == 0)
        f.actionFlags[0] = 0;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(3)) {
        Spend(f);
        f.hitResult = 1;
        f.PlayCharacterSE(20);
        f.SpawnObject(kPillar, f.x, f.y, f.direction, 1, 0.0f, PillarSize(f), 3.0f);
    }
    const int32_t elapsed = f.sequenceElapsed;
    if (f.sequenceIndex == 1 && ((elapsed >= 5 && f.actionFlags[0] == 0) || elapsed >= 60))
        f.NextSequence();
    else if (f.sequenceIndex == 3 && elapsed >= (f.action == 502 ? 30 : 60))
        f.NextSequence();
    if (f.FrameBegins(4, 3))
        f.ay = 0.5f;
}

// ---- 505-508: the mine ----

void UpdateMineThrow(Kitterby& f) {
    f.CheckGroundLost();
    f.skillIndex = 4;
    if (f.StepAnimationInto(f.action <= 506 ? int16_t{kActionStand} : int16_t{kActionCrouching}))
        return;
    if (!f.FrameBegins(0, 7))
        return;
    f.PlayCharacterSE(21);
    f.AddCardGaugeScaled(50);
    const float hop = (f.action == 505 || f.action == 507) ? 3.0f : 6.0f;
    f.SpawnObject(kMine, f.HandX(), f.HandY(), f.direction, 1, hop, 10.0f, 1.0f);
    f.ConsumeSpirit(200, 120);
}

// ---- 510-513: the held volley of seed bombs ----

struct SeedVolley {
    int16_t action;
    float k;
    float s;
    float a;
    int16_t pairs;
};
constexpr SeedVolley kSeedVolleys[] = {
    {510, 0.4f, 6.0f, 22.5f, 27},
    {511, 0.5f, 12.0f, 27.5f, 27},
    {512, 0.4f, 6.0f, 22.5f, 21},
    {513, 0.5f, 12.0f, 27.5f, 21},
};

void UpdateSeedVolley(Kitterby& f, const SeedVolley& v) {
    f.CheckGroundLost();
    f.skillIndex = 8;
    if (f.buttons[(v.action == 510 || v.action == 512) ? 1 : 2] == 0)
        f.actionFlags[0] = 0;
    // Before the step.
    if (f.sequenceIndex == 3) {
        if (f.sequenceElapsed % 3 == 0 && f.actionCounters[1] > 0) {
            const int8_t level = f.skillLevels[8];
            const float c = level >= 4 ? 7.0f : level >= 2 ? 0.0f : 5.0f;
            f.PlayCharacterSE(23);
            const float speedX = f.actionValues[0] * v.k + Kitterby::Roll(10) * 0.1f + v.s;
            const float speedY = Kitterby::Roll(30) * 0.1f + v.a;
            f.SpawnObject(kSeed, f.HandX(), f.HandY(), f.direction, 1, speedX, speedY, c);
            const float angle = -10.0f - Kitterby::Roll(160);
            const float speed = Kitterby::Roll(30) * 0.1f + 3.0f;
            f.SpawnObject(kSeed, f.HandX(), f.HandY(), f.direction, 1, angle, speed, 1.0f);
            --f.actionCounters[1];
            f.actionValues[0] += 0.5f;
        }
        if ((f.actionFlags[0] == 0 && f.sequenceElapsed >= 12) || f.actionCounters[1] <= 0) {
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimationInto(v.action <= 511 ? int16_t{kActionStand} : int16_t{kActionCrouching}))
        return;
    if (f.SequenceBegins(3)) {
        f.ConsumeSpirit(200, 120);
        f.hitResult = 1;
        f.AddCardGaugeScaled(50);
        f.actionCounters[1] = v.pairs;
    }
}

}  // namespace

void Kitterby::PaySkill(int16_t delay) {
    ConsumeSpirit(200, delay);
    AddCardGaugeScaled(50);
}

bool Kitterby::LandInto(int16_t landing, bool airMovesBack) {
    vy -= ay;
    if (!HasLanded())
        return false;
    if (airMovesBack)
        airActionCount = 0;
    y = GetFloorHeight();
    ClearMotion();
    SetSequence(landing);
    return true;
}

void Kitterby::ThrowSmokeRing() {
    for (int i = 0; i < 10; ++i) {
        const float angle = Roll(20) + 36.0f * static_cast<float>(i);
        const float speed = Roll(5) + 15.0f;
        const uint8_t layer = SinDeg(angle) >= 0.0f ? static_cast<uint8_t>(-1) : uint8_t{1};
        SpawnObject(kBlast, x, y, direction, layer, angle, speed, 4.0f);
    }
}

void Kitterby::ReArmEvery(int16_t& counter, int16_t period) {
    if (hitResult == 0 || hitCounter <= 0)
        return;
    if (++counter >= period) {
        counter = 0;
        hitResult = 0;
    }
}

void Kitterby::UpdateSkill() {
    if (action >= 520 && action <= 539) {
        UpdateSkillSlot1();
        return;
    }
    if (action >= 540 && action <= 559) {
        UpdateSkillSlot2();
        return;
    }
    if (action >= 560 && action <= 579) {
        UpdateSkillSlot3();
        return;
    }
    for (const SeedVolley& v : kSeedVolleys)
        if (v.action == action) {
            UpdateSeedVolley(*this, v);
            return;
        }
    switch (action) {
        case 500:
        case 501:
            UpdateRisingPillar(*this);
            return;
        case 502:
        case 503:
            UpdateHoveringPillar(*this);
            return;
        case 505:
        case 506:
        case 507:
        case 508:
            UpdateMineThrow(*this);
            return;
        case 599:
            UpdatePairedRow();
            return;
        default:
            UpdateFallback();
            return;
    }
}
