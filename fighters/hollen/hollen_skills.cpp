// What Hollen's skills (500..573) share: their card index (slot + 4 x variant), their start values,
// the level of their card, the common shape of the ground and air skills, and the dispatch to the
// slots' files.
//
// Slots and variants: 0 the column 500/501 (index 0), the pillar chain 505/506 (4), the hovering
// shots 510/511 and in the air 512/513 (8); 1 the thrown piece of chance 520/521 (1), the chasers
// 525/526 and 527/528 (5), the floor runner 530/531 (9); 2 the held body 540/541 and 542/543 (2), the
// beam's post 545/546 and 547/548 (6), the falling blocks 550/551 and 552/553 (10); 3 the sphere's
// post 560/561 and 562/563 (3), the rush 565/566 (7), the buried trap 570/571 (11).
//
// Fields: actionCounters[0] the shots of 510..513 laid so far; actionFlags[0] the held button.
#include <algorithm>

#include "fighter/action_family_table.h"
#include "fighter/action_start_steps.h"
#include "fighters/hollen/hollen.h"

namespace {

// How a skill's start treats the motion it inherits.
enum class Inherit : uint8_t {
    kStop,        // ClearMotion
    kAirFifth,    // gravity 0, speeds x 0.2
    kAirQuarter,  // gravity 0, speeds x 0.25
    kAirTenth,    // gravity 0, speeds x 0.1
    kLeap,        // ClearMotion, then x and y speed 10 and gravity 0.55 (504)
};

struct SkillStart {
    int16_t first;
    int16_t last;
    Inherit motion;
    int8_t hitResult;  // -1: left as it is
    int8_t hitCount;   // -1: left as it is
    int8_t held;       // the held button's flag; -1: left as it is
    bool clearsMomentum;
    uint8_t counters;  // bit i: actionCounters[i] cleared
    bool cardIndexed;  // the damage scale reads the skill's card (all but 599)
};

constexpr uint8_t kCounter0 = 0b1;
constexpr uint8_t kCounters013 = 0b1011;
constexpr uint8_t kCounters0134 = 0b11011;

// 504, 572, 573 and 599 have start values but no frames of their own (the common actions play
// them) and no input starts them.
constexpr SkillStart kSkillStarts[] = {
    {500, 501, Inherit::kStop, 0, -1, -1, true, 0, true},
    {504, 504, Inherit::kLeap, 1, 1, -1, true, kCounter0, true},
    {505, 506, Inherit::kStop, 1, 1, -1, true, kCounter0, true},
    {510, 511, Inherit::kStop, 1, -1, 1, true, kCounter0, true},
    {512, 513, Inherit::kAirQuarter, 1, -1, 1, true, kCounter0, true},
    {520, 521, Inherit::kStop, 0, -1, -1, true, 0, true},
    {525, 526, Inherit::kStop, 0, -1, -1, true, 0, true},
    {527, 528, Inherit::kAirTenth, 0, -1, -1, true, 0, true},
    {530, 531, Inherit::kStop, 0, -1, -1, true, 0, true},
    {540, 541, Inherit::kStop, 0, 1, -1, false, 0, true},
    {542, 543, Inherit::kAirTenth, 0, 1, -1, false, 0, true},
    {545, 546, Inherit::kStop, 0, -1, 0, false, 0, true},
    {547, 548, Inherit::kAirFifth, 0, -1, 0, false, 0, true},
    {550, 553, Inherit::kStop, 0, -1, 0, false, 0, true},
    {560, 561, Inherit::kStop, 0, -1, 1, false, 0, true},
    {562, 563, Inherit::kAirFifth, 0, -1, 1, false, 0, true},
    {565, 566, Inherit::kStop, 0, -1, 1, false, 0, true},
    {570, 571, Inherit::kStop, 0, -1, 1, false, 0, true},
    {572, 573, Inherit::kAirFifth, 0, -1, 1, false, kCounters013, true},
    {599, 599, Inherit::kStop, 1, -1, -1, false, kCounters0134, false},
};

}  // namespace

int8_t Hollen::SkillCardOf(int16_t id) {
    if (id < 500 || id > 579)
        return -1;
    const int slot = (id - 500) / 20;
    const int variant = std::min(2, (id - 500) % 20 / 5);
    return static_cast<int8_t>(slot + 4 * variant);
}

int8_t Hollen::SkillLevel(int8_t card) const {
    return card >= 0 && card < 32 ? std::max<int8_t>(0, skillLevels[card]) : int8_t{0};
}

void Hollen::PaySkill() {
    hitResult = 1;
    ConsumeSpirit(200, 120);
    AddCardGaugeScaled(50);
}

bool Hollen::StartSkillValues() {
    const SkillStart* row = nullptr;
    for (const SkillStart& r : kSkillStarts)
        if (action >= r.first && action <= r.last)
            row = &r;
    if (row == nullptr)
        return false;
    if (row->cardIndexed)
        skillIndex = SkillCardOf(action);
    switch (row->motion) {
        case Inherit::kStop:
            ClearMotion();
            break;
        case Inherit::kLeap:
            ClearMotion();
            vx = 10.0f;
            vy = 10.0f;
            ay = 0.55f;
            break;
        case Inherit::kAirFifth:
            ay = 0.0f;
            KeepShareOfSpeed(*this, 0.2f);
            break;
        case Inherit::kAirQuarter:
            ay = 0.0f;
            KeepShareOfSpeed(*this, 0.25f);
            break;
        case Inherit::kAirTenth:
            ay = 0.0f;
            KeepShareOfSpeed(*this, 0.1f);
            break;
    }
    if (row->hitResult >= 0)
        hitResult = row->hitResult;
    if (row->hitCount >= 0)
        hitCounter = row->hitCount;
    if (row->held >= 0)
        actionFlags[0] = static_cast<uint8_t>(row->held);
    if (row->clearsMomentum)
        dashMomentum = 0;
    for (int i = 0; i < 5; ++i)
        if ((row->counters & (1u << i)) != 0)
            actionCounters[i] = 0;
    return true;
}

bool Hollen::StepGroundSkill() {
    CheckGroundLost();
    return StepAnimationInto(kActionStand);
}

bool Hollen::StepAirSkill(int16_t landing) {
    if (sequenceIndex != landing) {
        FallAndLand(landing);
    } else {
        CheckGroundLost();
    }
    if (StepAnimationInto(kActionStand))
        return true;
    if (SequenceBegins(landing)) {
        SetAction(kActionFall);
        return true;
    }
    return false;
}

void Hollen::UpdateSkill() {
    skillIndex = SkillCardOf(action);
    if (action < 520)
        UpdateSkillSlot0();
    else if (action < 540)
        UpdateSkillSlot1();
    else
        UpdateSkillSlot23();
}
