// Quessa's skills of move slots 0 and 1 beside the dash skill 500: the burst cannon with a hop
// back 505 / 506 (card 104), the spinning dive 510-513 (card 108), the rising sparks 520 / 521
// (card 101) and 525 / 526 (card 105), and the rocket canister 530 / 531 (card 109).
//
// Every move does its floor or air bookkeeping first, then sets its skill index, then steps the
// animation; its timed events follow the step. A move pays its orb and feeds the card gauge on
// the frame it fires, so a move cut short before that pays nothing.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/quessa/quessa.h"
#include "fighters/quessa/quessa_ids.h"

namespace {

enum SkillCard : int8_t {
    kRisingCard = 1,        // 101: 520, 521
    kCannonCard = 4,        // 104: 505, 506
    kSecondRisingCard = 5,  // 105: 525, 526
    kDiveCard = 8,          // 108: 510-513
    kCanisterCard = 9,      // 109: 530, 531
};

constexpr int16_t kCannon = 811;
constexpr int16_t kBlade = 812;
constexpr int16_t kCanister = 817;
constexpr int32_t kOwnSoundCannon = 26;
constexpr int32_t kOwnSoundDive = 6;
constexpr int32_t kOwnSoundRise = 5;
constexpr int32_t kOwnSoundSecondRise = 28;
constexpr int32_t kOwnSoundCanister = 30;

int8_t CardLevel(const Quessa& f, SkillCard card) {
    return f.skillLevels[card];
}

// The start every move of this file shares: skill index, all motion stopped, no slide, the first
// action counter 0 (the dive, which keeps no count, leaves it), and the hit counter and result
// given.
void BeginSkill(Quessa& f, SkillCard card, int8_t hits, int32_t result, bool clearsCounter = true) {
    f.skillIndex = card;
    f.ClearMotion();
    f.dashMomentum = 0;
    if (clearsCounter)
        f.actionCounters[0] = 0;
    f.hitCounter = hits;
    f.hitResult = result;
}

// Dust behind the feet where the move fires.
void Dust(Quessa& f, float dx) {
    f.SpawnEffect(kEffectDust, f.AheadX(dx), f.y, f.direction, -1);
}

// ---- 505, 506: the burst cannon and the hop back ----

void UpdateCannon(Quessa& f) {
    // 2.
    if (f.sequenceIndex == 3)
        f.CheckGroundLost();
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        f.vy -= f.ay;
        if (f.HasLanded())
            f.LandInto(3);
    }
    f.skillIndex = kCannonCard;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 3.
    if (f.SequenceBegins(1)) {
        float angle = 0.0f;
        if (f.action == 506)
            angle = f.GetFloorHeight() >= f.y ? -20.0f : 30.0f;
        const float speed = CardLevel(f, kCannonCard) >= 3 ? 35.0f : 27.5f;
        f.SpawnObject(kCannon, f.AheadX(109.0f), f.y + 84.0f, f.direction, kFront, angle, speed, 0.0f);
        Dust(f, 200.0f);
        f.vx = -7.5f;
        f.vy = 10.0f;
        f.ay = 0.55f;
        f.PaySkill();
        f.PlayCharacterSE(kOwnSoundCannon);
    }
}

// ---- 510-513: the spinning dive ----

constexpr float kDiveSpin = 25.0f;
constexpr float kDiveTurns = -1080.0f;  // three turns
constexpr float kDivePivotY = 135.0f;

void UpdateDive(Quessa& f) {
    // 2.
    if (f.sequenceIndex == 4)
        f.CheckGroundLost();
    // 3.
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 3) {
        f.vx = std::max(2.0f, f.vx - 0.75f);
        f.vy -= f.ay;
        if (f.sequenceIndex == 1 && f.vy <= -1.0f)
            f.vy = -1.0f;
        if (f.HasLanded()) {
            f.LandInto(4);
            f.rotationZ = 0.0f;
        }
    }
    // 4.
    if (f.sequenceIndex == 1) {
        f.rotationZ -= kDiveSpin;
        if (f.rotationZ < kDiveTurns) {
            f.NextSequence();
            f.rotationZ = 0.0f;
        }
    }
    f.skillIndex = kDiveCard;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 5.
    if (f.sequenceIndex == 3 && f.sequenceElapsed > 23) {
        f.SetAction(kActionFall);
        return;
    }
    // 6.
    if (f.SequenceBegins(1)) {
        const float arc = CardLevel(f, kDiveCard) == 4 ? 6.0f : 4.0f;
        f.SpawnObject(kBlade, f.x, f.y + 135.0f, f.direction, kFront, 75.0f, 0.0f, arc);
        const bool strong = f.action == 511 || f.action == 513;
        f.vx = strong ? 25.0f : 17.5f;
        f.vy = strong ? 12.5f : 11.0f;
        f.ay = 0.45f;
        f.PaySkill();
        f.PlayCharacterSE(kOwnSoundDive);
        f.pivotOffsetX = 0.0f;
        f.pivotOffsetY = kDivePivotY;
    }
}

// ---- 520, 521, 525, 526: the rising moves that shed sparks ----

struct Rise {
    int16_t action;
    SkillCard card;
    int16_t riseFrames;  // sequence 1 ends once its time is above this
    float fall;          // taken off the y speed each airborne frame
    float slow;          // taken off the x speed each airborne frame
    float launchX;
    float launchY;
    float gravity;
    int32_t sound;
};
constexpr Rise kRises[] = {
    {520, kRisingCard, 20, 0.75f, 0.5f, 12.5f, 17.5f, 0.6f, kOwnSoundRise},
    {521, kRisingCard, 20, 0.75f, 0.4f, 15.0f, 25.0f, 0.6f, kOwnSoundRise},
    {525, kSecondRisingCard, 20, 0.55f, 0.5f, 7.0f, 17.5f, 0.5f, kOwnSoundSecondRise},
    {526, kSecondRisingCard, 30, 0.55f, 0.5f, 25.0f, 20.0f, 0.5f, kOwnSoundSecondRise},
};

// 520 with card 101 learned cannot be struck during its wind-up.
bool GuardedWindUp(const Quessa& f) {
    return f.action == 520 && CardLevel(f, kRisingCard) >= 1;
}

// A spark of 810 from the hand: 520 / 521 draw angle, speed and look; 525 / 526 angle and speed.
void ShedSpark(Quessa& f, bool first) {
    const float angle = 65.0f + static_cast<float>(RandomU32() % 60);
    if (first) {
        const float speed = 10.0f + 0.1f * static_cast<float>(RandomInt(100));
        const float look = static_cast<float>(RandomU32() & 3u);
        f.SpawnObject(kSparkle, f.AheadX(40.0f), f.y + 51.0f, f.direction, kFront, angle, speed, look);
        return;
    }
    const float speed = 5.0f + 0.1f * static_cast<float>(RandomInt(50));
    f.SpawnObject(kSparkle, f.AheadX(40.0f), f.y + 51.0f, f.direction, kFront, angle, speed, 3.0f);
}

// The glow of 525 / 526 by the level of card 105: stronger (more hits) at higher levels.
float SecondRiseGlow(const Quessa& f) {
    const int8_t level = CardLevel(f, kSecondRisingCard);
    if (f.action == 525)
        return level <= 1 ? 3.0f : level <= 3 ? 4.0f : 5.0f;
    return level <= 2 ? 3.0f : 4.0f;
}

void UpdateRise(Quessa& f, const Rise& r) {
    const bool first = r.card == kRisingCard;
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 4)
        f.CheckGroundLost();
    if (f.sequenceIndex == 0 && GuardedWindUp(f))
        f.strikeInvulnerable = 2;
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 3) {
        f.vy -= r.fall;
        f.SlowBy(r.slow);
        if (f.sequenceIndex == 3 && f.HasLanded()) {
            f.NextSequence();
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    }
    f.skillIndex = r.card;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed > r.riseFrames) {
            if (r.action == 525)
                f.vy *= 0.5f;
            f.NextSequence();
        } else if (f.sequenceElapsed % 3 == 0) {
            ShedSpark(f, first);
        }
    }
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kSkillGlow, f.AheadX(61.0f), f.y + 232.0f, f.direction, kFront, -85.0f, 0.0f,
                      first ? 1.0f : SecondRiseGlow(f));
        Dust(f, 0.0f);
        f.PlayCharacterSE(r.sound);
        f.PaySkill();
        f.vx = r.launchX;
        f.vy = r.launchY;
        f.ay = r.gravity;
        if (r.action == 520)
            f.strikeInvulnerable = 0;
        if (!first)
            f.hitResult = 1;
    }
    if (!first && f.SequenceBegins(3))
        f.hitResult = 1;
}

// ---- 530, 531: the rocket canister ----

void UpdateCanister(Quessa& f) {
    f.CheckGroundLost();
    f.skillIndex = kCanisterCard;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        if (f.action == 530)
            f.SpawnObject(kCanister, f.AheadX(18.0f), f.y + 164.0f, f.direction, kFront, -70.0f, 30.0f, 0.0f);
        else
            f.SpawnObject(kCanister, f.AheadX(74.0f), f.y + 164.0f, f.direction, kFront, -40.0f, 50.0f, 0.0f);
        Dust(f, 0.0f);
        f.PlayCharacterSE(kOwnSoundCanister);
        f.PaySkill();
        f.hitResult = 1;
    }
}

}  // namespace

void Quessa::PaySkill() {
    ConsumeSpirit(200, 120);
    AddCardGaugeScaled(50);
}

void Quessa::LandInto(int16_t sequence) {
    y = GetFloorHeight();
    ClearMotion();
    SetSequence(sequence);
}

bool Quessa::StartRisingSkill() {
    switch (action) {
        case 505:
        case 506:
            BeginSkill(*this, kCannonCard, 1, 1);
            return true;
        case 510:
        case 511:
        case 512:
        case 513:
            BeginSkill(*this, kDiveCard, 0, 0, false);
            actionValues[0] = 0.0f;
            return true;
        case 520:
        case 521:
            BeginSkill(*this, kRisingCard, 99, 0);
            if (GuardedWindUp(*this))
                strikeInvulnerable = 2;
            return true;
        case 525:
        case 526:
            BeginSkill(*this, kSecondRisingCard, 0, 0);
            return true;
        case 530:
        case 531:
            BeginSkill(*this, kCanisterCard, 0, 0);
            return true;
        default:
            return false;
    }
}

void Quessa::UpdateRisingSkill() {
    for (const Rise& r : kRises) {
        if (r.action == action) {
            UpdateRise(*this, r);
            return;
        }
    }
    switch (action) {
        case 505:
        case 506:
            UpdateCannon(*this);
            return;
        case 510:
        case 511:
        case 512:
        case 513:
            UpdateDive(*this);
            return;
        case 530:
        case 531:
            UpdateCanister(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
