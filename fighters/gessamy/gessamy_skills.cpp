// What Gessamy's special moves 500..573 share: the skill card each belongs to (its damage scale
// and its level), their start values, the costs, the hold check, the level cuts, how the air moves
// fall and land, and the dispatch to the four slots' files.
//
// Fields: actionFlags[0] the move's button still held; actionCounters[0] the move's own count;
// actionValues the moves' own values (each slot's file names them).
#include "fighters/gessamy/gessamy.h"

namespace {

// Skill card 100 + k: slot k mod 4, variant k / 4.
struct SkillCard {
    int16_t first;
    int16_t last;
    int8_t card;
};
constexpr SkillCard kSkillCardSpans[] = {
    {500, 503, 0}, {505, 506, 4}, {510, 513, 8},  {520, 521, 1}, {525, 528, 5}, {530, 531, 9},
    {540, 542, 2}, {545, 548, 6}, {550, 553, 10}, {560, 563, 3}, {565, 566, 7}, {570, 573, 11},
};

constexpr int16_t kSkillCost = 200;

// How a special starts: the momentum cleared (ground) or damped (air), its hit state, and the
// fields it works with cleared. A move whose start names no hits starts with none (hits 0), so a
// body hit left over from the attack it cancelled never carries into it.
enum class Motion : uint8_t { kClear, kDampTenth, kKeep };
struct SkillStart {
    int16_t first;
    int16_t last;
    Motion motion;
    int32_t hitResult;
    int8_t hits;
    bool held;           // actionFlags[0] = 1: the hold check runs
    bool noSlide;        // dashMomentum = 0
    float gravity = -1;  // ay, when not negative
};
constexpr SkillStart kSkillStarts[] = {
    {500, 503, Motion::kClear, 1, 0, true, false},
    {505, 506, Motion::kClear, 1, 0, true, false},
    {510, 511, Motion::kClear, 1, 0, true, false},
    {512, 513, Motion::kDampTenth, 1, 0, true, false, 0.0f},
    {520, 521, Motion::kClear, 0, 4, false, false},
    {525, 526, Motion::kClear, 1, 0, true, false},
    {527, 528, Motion::kDampTenth, 1, 0, true, false, 0.025f},
    {530, 531, Motion::kClear, 1, 0, true, false},
    {540, 542, Motion::kClear, 1, 0, false, true},
    {545, 546, Motion::kClear, 1, 1, true, true},
    {547, 548, Motion::kClear, 1, 0, true, true},
    {550, 551, Motion::kClear, 1, 0, false, true},
    {552, 553, Motion::kDampTenth, 1, 0, false, true, 0.0f},
    {560, 563, Motion::kClear, 0, 0, false, false},
    {565, 566, Motion::kClear, 0, 10, true, true},
    {570, 573, Motion::kClear, 0, 0, false, false},
};

// 520 starts with a fifth hit from level 3 of card 101; 565 and 566 sink with their pivot at the
// waist.
void StartOwnValues(Gessamy& f) {
    switch (f.action) {
        case 520:
            if (f.SkillLevel(1) >= 3)
                f.hitCounter = 5;
            break;
        case 560:
        case 561:
        case 562:
        case 563:
            f.actionValues[1] = 0.0f;
            break;
        case 565:
        case 566:
            f.actionValues[0] = 10.0f;
            f.pivotOffsetX = 0.0f;
            f.pivotOffsetY = 135.0f;
            break;
        default:
            break;
    }
}

}  // namespace

int8_t Gessamy::SkillCardOf(int16_t id) {
    for (const SkillCard& row : kSkillCardSpans)
        if (id >= row.first && id <= row.last)
            return row.card;
    return -1;
}

bool Gessamy::StartSkillValues() {
    const int8_t card = SkillCardOf(action);
    if (card < 0)
        return false;
    skillIndex = card;
    for (const SkillStart& row : kSkillStarts) {
        if (action < row.first || action > row.last)
            continue;
        if (row.gravity >= 0.0f)
            ay = row.gravity;
        if (row.motion == Motion::kClear) {
            ClearMotion();
        } else if (row.motion == Motion::kDampTenth) {
            vx *= 0.1f;
            vy *= 0.1f;
        }
        hitResult = row.hitResult;
        hitCounter = row.hits;
        if (row.held)
            actionFlags[0] = 1;
        if (row.noSlide)
            dashMomentum = 0;
        break;
    }
    actionCounters[0] = 0;
    actionCounters[1] = 0;
    actionCounters[3] = 0;
    StartOwnValues(*this);
    return true;
}

int8_t Gessamy::SkillLevel(int8_t card) const {
    const int8_t level = card >= 0 ? skillLevels[card] : int8_t{0};
    return level > 0 ? level : int8_t{0};
}

void Gessamy::PaySkill(int32_t cardGain, int16_t delay) {
    ConsumeSpirit(kSkillCost, delay);
    AddCardGaugeScaled(cardGain);
}

bool Gessamy::SkillButtonHeld(int button) {
    if (buttons[button] == 0)
        actionFlags[0] = 0;
    return actionFlags[0] != 0;
}

void Gessamy::CutFrame(int16_t frame, int16_t ticks) {
    if (ticks > 0 && sequenceIndex == 0 && frameIndex == frame && frameTimer >= ticks)
        NextFrame();
}

bool Gessamy::SkillEnded() {
    if (!StepAnimation())
        return false;
    SetAction(kActionStand);
    return true;
}

bool Gessamy::SkillAirFrame(int16_t lastAir, int16_t landing) {
    if (sequenceIndex > lastAir) {
        CheckGroundLost();
        return false;
    }
    vy -= ay;
    if (!HasLanded())
        return false;
    y = GetFloorHeight();
    ClearMotion();
    SetSequence(landing);
    return true;
}

// Every frame the move's card goes back into skillIndex (the shared PreUpdate clears it).
void Gessamy::UpdateSkill() {
    skillIndex = SkillCardOf(action);
    if (action < 520)
        UpdateSkill236();
    else if (action < 540)
        UpdateSkill623();
    else if (action < 560)
        UpdateSkill214();
    else
        UpdateSkill421();
}

bool Gessamy::SkillOneSequenceFrame(bool air, bool fallAndFloor) {
    if (fallAndFloor && air)
        SkillAirFrame(1, 2);
    else if (fallAndFloor)
        CheckGroundLost();
    if (SkillEnded())
        return true;
    if (SequenceBegins(1) || (air && SequenceBegins(2))) {
        SetAction(air ? kActionFall : kActionStand);
        return true;
    }
    return false;
}

void Gessamy::Rearm(int16_t every) {
    if (hitResult == 0)
        return;
    ++actionCounters[0];
    if (actionCounters[0] > every) {
        hitResult = 0;
        actionCounters[0] = 0;
    }
}
