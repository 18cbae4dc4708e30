// What Ferrow's skills 500..573 share: the skill card each belongs to (its damage scale and its
// level), their start values, the skill cost, the hold test, the aim, the frame of a ground skill,
// and the dispatch to the files of the four move slots.
//
// Fields: actionFlags[0] the skill's button still held; actionCounters and actionValues the
// skills' own work (each slot's file names them); actionValues[2] the aim.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/action_start_steps.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

// Skill index (move slot + 4 x variant) of each family.
struct SkillFamily {
    int16_t first;
    int16_t last;
    int8_t index;
};
constexpr SkillFamily kSkillFamilies[] = {
    {500, 501, 0}, {505, 508, 4}, {510, 511, 8},  {520, 521, 1}, {525, 529, 5}, {530, 533, 9},
    {540, 541, 2}, {545, 546, 6}, {550, 551, 10}, {560, 561, 3}, {565, 568, 7}, {570, 573, 11},
};

// A skill's start: the motion cleared or damped, gravity 0 for the air forms, the counters it
// clears, and the tail (hit armed, no slide, the button held).
enum class Motion : uint8_t { kClear, kDamp };
struct SkillStart {
    int16_t first;
    int16_t last;
    Motion motion;
    float share;              // kDamp: vx and vy keep this share, gravity 0
    uint8_t clearedCounters;  // bit n clears actionCounters[n]
    bool tail;                // hitResult 0, dashMomentum 0
};
constexpr SkillStart kSkillStarts[] = {
    {500, 501, Motion::kClear, 0.0f, 0, true},  {505, 506, Motion::kClear, 0.0f, 0, true},
    {507, 508, Motion::kDamp, 0.2f, 0, false},  {510, 511, Motion::kClear, 0.0f, 0, true},
    {520, 521, Motion::kClear, 0.0f, 0, true},  {525, 526, Motion::kClear, 0.0f, 0x3, true},
    {527, 528, Motion::kDamp, 0.1f, 0x3, true}, {530, 531, Motion::kClear, 0.0f, 0, true},
    {532, 533, Motion::kDamp, 0.2f, 0, true},   {540, 541, Motion::kClear, 0.0f, 0x7, false},
    {545, 546, Motion::kClear, 0.0f, 0x7, false}, {550, 551, Motion::kClear, 0.0f, 0xF, false},
    {560, 561, Motion::kClear, 0.0f, 0x3, false}, {565, 568, Motion::kClear, 0.0f, 0x1, false},
    {570, 573, Motion::kClear, 0.0f, 0, false},
};

}  // namespace

int8_t Ferrow::SkillIndexOf(int16_t id) {
    for (const SkillFamily& family : kSkillFamilies)
        if (id >= family.first && id <= family.last)
            return family.index;
    return -1;
}

bool Ferrow::StartSkillValues() {
    if (action == 529) {
        ClearMotion();
        dashMomentum = 0;
        return true;
    }
    const SkillStart* row = nullptr;
    for (const SkillStart& start : kSkillStarts)
        if (action >= start.first && action <= start.last)
            row = &start;
    if (row == nullptr)
        return false;
    // The air bolts 507 and 508 keep the skill index they had and count as connected at once.
    if (action != 507 && action != 508)
        skillIndex = SkillIndexOf(action);
    if (row->motion == Motion::kClear) {
        ClearMotion();
    } else {
        ay = 0.0f;
        vx *= row->share;
        vy *= row->share;
    }
    ClearActionCounters(*this, row->clearedCounters);
    hitResult = action == 507 || action == 508 ? 1 : 0;
    if (row->tail)
        dashMomentum = 0;
    actionFlags[0] = 1;
    if (action == 525 || action == 526 || action == 527 || action == 528)
        actionValues[0] = 0.0f;
    if (action == 565 || action == 566 || action == 567 || action == 568) {
        actionValues[0] = 0.0f;
        actionValues[1] = 0.0f;
    }
    // At level 4 the aura projectile-guards through its whole wind-up.
    if ((action == 550 || action == 551) && skillLevels[kAuraCard] >= 4) {
        grazeTimer = 2;
        actionCounters[3] = 1;
    }
    return true;
}

void Ferrow::PaySkill() {
    ConsumeSpirit(200, 120);
    AddCardGaugeScaled(50);
}

void Ferrow::FireSkill() {
    hitResult = 1;
    PaySkill();
}

float Ferrow::AimSkill(float lo, float hi) {
    actionValues[2] = AimAt(lo, hi);
    return actionValues[2];
}

bool Ferrow::GroundSkillFrame(int button, int16_t endSequence) {
    CheckGroundLost();
    ClearHeldUnless(button);
    if (StepAnimationInto(kActionStand))
        return true;
    if (SequenceBegins(endSequence)) {
        SetAction(kActionStand);
        return true;
    }
    return false;
}

void Ferrow::UpdateSkill() {
    // The damage step reads the skill index every frame (the frame's refresh sets none).
    skillIndex = SkillIndexOf(action);
    if (action < 520)
        UpdateShotSkill();
    else if (action < 540)
        UpdateBeamSkill();
    else if (action < 560)
        UpdateTrapSkill();
    else
        UpdateTeleportSkill();
}
