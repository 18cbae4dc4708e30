// What Ombrel's special moves 500..571 share: the skill card each one belongs to (its damage scale
// and its level), their start values, what paying and an air start mean, how the air moves fall
// and land, and the dispatch to the four slots' files. A move that loses the floor turns into the
// fall and runs the rest of its frame in it (the fall's animation steps in that frame).
#include "fighters/ombrel/ombrel.h"

namespace {

// Skill card 100 + k: slot k mod 4, variant k / 4.
struct SkillCard {
    int16_t first;
    int16_t last;
    int8_t card;
};
constexpr SkillCard kSkillCards[] = {
    {500, 503, 0}, {505, 508, 4}, {510, 513, 8},  {520, 523, 1}, {525, 526, 5}, {530, 531, 9},
    {540, 543, 2}, {545, 546, 6}, {550, 551, 10}, {560, 561, 3}, {565, 566, 7}, {570, 571, 11},
};

constexpr int16_t kSkillCost = 200;
constexpr int16_t kSkillDelay = 120;
constexpr int32_t kSkillGauge = 50;
constexpr float kAirCarry = 0.2f;

// The start of a move that counts as free for the input rules from its first frame.
void FreeStart(Ombrel& f, bool air) {
    if (air)
        f.AirStart();
    else
        f.ClearMotion();
    f.dashMomentum = 0;
    f.actionCounters[0] = 0;
    f.hitResult = 1;
}

void ClearCounters(Ombrel& f) {
    f.actionCounters[0] = 0;
    f.actionCounters[1] = 0;
    f.actionCounters[3] = 0;
    f.actionCounters[4] = 0;
}

void StartOrbs(Ombrel& f, bool air) {
    if (air) {
        f.ay = 0.0f;
        f.vx *= 0.1f;
        f.vy *= 0.1f;
    } else {
        f.ClearMotion();
    }
    f.hitResult = 0;
    ClearCounters(f);
    f.actionFlags[0] = 0;
}

// The moves that hold the opponent or strike with her body: their hits, the button held.
void StartStrike(Ombrel& f, int8_t hits) {
    f.hitCounter = hits;
    f.hitResult = 0;
    f.ClearMotion();
    f.actionFlags[0] = 1;
}

}  // namespace

int8_t Ombrel::SkillCardOf(int16_t id) {
    for (const SkillCard& row : kSkillCards)
        if (id >= row.first && id <= row.last)
            return row.card;
    return -1;
}

void Ombrel::PaySkill() {
    AddCardGaugeScaled(kSkillGauge);
    ConsumeSpirit(kSkillCost, kSkillDelay);
}

void Ombrel::AirStart() {
    vx *= kAirCarry;
    vy *= kAirCarry;
    ay = 0.0f;
}

bool Ombrel::AirLanding() {
    if (sequenceIndex > 1 || !HasLanded())
        return false;
    SetSequence(2);
    y = GetFloorHeight();
    ClearMotion();
    return true;
}

bool Ombrel::AirMoveEnded(bool fallsFrom2) {
    if (StepAnimation()) {
        SetAction(kActionStand);
        return true;
    }
    if (SequenceBegins(1) || (fallsFrom2 && SequenceBegins(2))) {
        SetAction(kActionFall);
        return true;
    }
    return false;
}

bool Ombrel::StartSkillValues() {
    const int8_t card = SkillCardOf(action);
    if (card < 0)
        return false;
    skillIndex = card;
    switch (action) {
        case 500:
        case 501:
        case 505:
        case 506:
            FreeStart(*this, false);
            break;
        case 502:
        case 503:
        case 507:
        case 508:
            FreeStart(*this, true);
            break;
        case 510:
        case 511:
            FreeStart(*this, false);
            actionValues[1] = 0.0f;
            break;
        case 512:
        case 513:
            FreeStart(*this, true);
            actionValues[1] = 0.0f;
            break;
        case 522:
        case 523:
            AirStart();
            hitResult = 0;
            dashMomentum = 0;
            break;
        case 530:
        case 531:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            actionCounters[2] = 0;
            [[fallthrough]];
        case 520:
        case 521:
        case 525:
        case 526:
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            break;
        case 540:
        case 541:
            StartOrbs(*this, false);
            break;
        case 542:
        case 543:
            StartOrbs(*this, true);
            break;
        case 545:
        case 546:
            StartOrbs(*this, false);
            actionFlags[0] = 1;
            break;
        case 550:
        case 551:
            StartOrbs(*this, false);
            hitCounter = 0;
            actionFlags[0] = 1;
            break;
        case 565:
        case 566:
            if (skillLevels[card] >= 3)
                SetSequence(1);
            StartStrike(*this, 1);
            break;
        case 570:
            StartStrike(*this, 1);
            if (skillLevels[card] >= 2)
                SetSequence(1);
            if (skillLevels[card] >= 4)
                SetSequence(2);
            break;
        default:  // 560, 561, 571
            StartStrike(*this, 1);
            break;
    }
    return true;
}

void Ombrel::UpdateSkill() {
    skillIndex = SkillCardOf(action);
    switch (skillIndex) {
        case 0:
        case 4:
        case 8:
            UpdateSkillSlot0();
            return;
        case 1:
        case 5:
        case 9:
            UpdateSkillSlot1();
            return;
        case 2:
        case 6:
        case 10:
            UpdateSkillSlot2();
            return;
        case 3:
        case 7:
        case 11:
            UpdateSkillSlot3();
            return;
        default:
            UpdateFallback();
            return;
    }
}
