// The start values of Lirrow's skills 500-571: what each sets the moment it begins. A skill's
// skill index is its card (card 100 + index) whose level scales its damage.
#include <array>

#include "fighter/action_start_steps.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_start_table.h"

namespace {

// What the start does to the motion the fighter brings into the skill.
enum class SkillMotion : uint8_t {
    kStop,     // ClearMotion
    kQuarter,  // both speeds x 0.25
    kFifth,    // both speeds x 0.2, no gravity
};

struct SkillStart {
    std::array<int16_t, 4> ids;  // 0 ends the list
    int8_t skillIndex;
    SkillMotion motion;
    int8_t hits;       // remaining hits
    int8_t hitResult;  // 1: the move's own frames do not hit until it clears it
    int8_t sliding;    // the momentum flag
    uint8_t counters;
    bool clearVolleys;  // actionValues[0] = 0
    int8_t holdFlag;    // actionFlags[0]: the button is still held
};

// clang-format off
constexpr SkillStart kSkillStarts[] = {
    // ids                  index motion                 hits hit slide counters               volleys hold
    {{500},                 0,    SkillMotion::kStop,    4,   0,  0,    kC0,                   false,  K},
    {{501},                 0,    SkillMotion::kStop,    5,   0,  0,    kC0,                   false,  K},
    {{502},                 0,    SkillMotion::kQuarter, 4,   0,  0,    kC0,                   false,  K},
    {{503},                 0,    SkillMotion::kQuarter, 5,   0,  0,    kC0,                   false,  K},
    {{505, 506},            4,    SkillMotion::kStop,    0,   1,  0,    0,                     false,  K},
    {{510, 511},            8,    SkillMotion::kStop,    0,   0,  0,    0,                     false,  K},
    {{520, 521},            1,    SkillMotion::kStop,    K,   1,  0,    kC0 | kC1,             true,   1},
    {{525, 526},            5,    SkillMotion::kStop,    K,   1,  0,    kC0 | kC1,             true,   1},
    {{530, 531},            9,    SkillMotion::kStop,    K,   1,  0,    0,                     false,  1},
    {{540, 541},            2,    SkillMotion::kStop,    K,   0,  K,    kC0 | kC1 | kC3 | kC4, false,  0},
    {{545, 546},            6,    SkillMotion::kStop,    K,   0,  K,    kC0 | kC1 | kC3 | kC4, false,  0},
    {{550, 551},            10,   SkillMotion::kStop,    K,   0,  K,    kC0 | kC1 | kC3 | kC4, false,  0},
    {{542, 543},            2,    SkillMotion::kFifth,   K,   0,  K,    kC0 | kC1 | kC3 | kC4, false,  0},
    {{547, 548},            6,    SkillMotion::kFifth,   K,   0,  K,    kC0 | kC1 | kC3 | kC4, false,  0},
    {{552, 553},            10,   SkillMotion::kFifth,   K,   0,  K,    kC0 | kC1 | kC3 | kC4, false,  0},
    {{560, 561, 562, 563},  3,    SkillMotion::kStop,    K,   0,  K,    kC0 | kC1 | kC3,       false,  1},
    {{565, 566, 567, 568},  7,    SkillMotion::kStop,    K,   0,  K,    kC0 | kC1 | kC3,       false,  1},
    {{570, 571},            11,   SkillMotion::kStop,    1,   0,  K,    kC0,                   false,  K},
};
// clang-format on

}  // namespace

bool Lirrow::StartSkillValues() {
    const SkillStart* row = FindStartRow(kSkillStarts, action);
    if (row == nullptr)
        return false;
    skillIndex = row->skillIndex;
    switch (row->motion) {
        case SkillMotion::kStop:
            ClearMotion();
            break;
        case SkillMotion::kQuarter:
            vx *= 0.25f;
            vy *= 0.25f;
            break;
        case SkillMotion::kFifth:
            ay = 0.0f;
            vx *= 0.2f;
            vy *= 0.2f;
            break;
    }
    if (row->hits != kStartKeep)
        hitCounter = row->hits;
    hitResult = row->hitResult;
    if (row->sliding != kStartKeep)
        dashMomentum = static_cast<uint8_t>(row->sliding);
    ClearActionCounters(*this, row->counters);
    if (row->clearVolleys)
        actionValues[0] = 0.0f;
    if (row->holdFlag != kStartKeep)
        actionFlags[0] = static_cast<uint8_t>(row->holdFlag);
    return true;
}

void Lirrow::PaySkill(int16_t spiritDelay) {
    ConsumeSpirit(200, spiritDelay);
    AddCardGaugeScaled(50);
}

bool Lirrow::OpponentInFrontWithin(float reach) const {
    if (target == nullptr)
        return false;
    const float ahead = (target->x - x) * static_cast<float>(direction);
    return ahead > 0.0f && ahead <= reach;
}
