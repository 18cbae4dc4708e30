// What Drummel's skills 500-599 share: their start values, their cost and card levels, and the
// dispatch to the files of their move slots.
#include "fighter/action_start_steps.h"
#include "fighters/drummel/drummel.h"

namespace {

using M = StartMotion;
constexpr float k_ = kStartSame;
constexpr int8_t K = kStartKeep;
constexpr uint8_t kC0 = kStartC0, kC1 = kStartC1;

// clang-format off
constexpr ActionStartRow kSkillStarts[] = {
    // ids                  xSpeed ySpeed gravity motion    hit hits slide counters    held share skill
    {{500, 501},            k_,    k_,    k_,     M::kStop, 0,  K,   0,    0,          0,   0.2f, 0},
    {{505, 506, 507, 508},  k_,    k_,    k_,     M::kStop, 0,  1,   0,    kC0 | kC1,  0,   0.2f, 4},
    {{510, 512},            k_,    k_,    k_,     M::kStop, 0,  0,   0,    0,          0,   0.2f, 8},
    {{520, 521, 522, 523},  k_,    k_,    k_,     M::kStop, 0,  99,  0,    kC0,        0,   0.2f, 1},
    {{525, 526},            k_,    k_,    k_,     M::kStop, 0,  K,   0,    0,          0,   0.2f, 5},
    {{530, 531},            k_,    k_,    k_,     M::kStop, 0,  K,   0,    0,          0,   0.2f, 9},
    {{570, 571},            k_,    k_,    k_,     M::kStop, 0,  K,   K,    0,          0,   0.2f, 11},
    {{572, 573},            k_,    k_,    0.0f,   M::kScale, 0, K,   K,    0,          0,   0.1f, 11},
};
// clang-format on

constexpr int32_t kRushVoice = 25;
constexpr int16_t kFirstRush = 505;
constexpr int16_t kLastRush = 508;

}  // namespace

bool Drummel::StartSkillValues() {
    const ActionStartRow* row = FindStartRow(kSkillStarts, action);
    if (row == nullptr)
        return false;
    ApplyActionStartRow(*this, *row);
    if (action >= kFirstRush && action <= kLastRush)
        PlayCharacterSE(kRushVoice);
    if (action == 510 || action == 512)
        actionValues[0] = 0.0f;
    return true;
}

int8_t Drummel::SkillLevel(int8_t card) const {
    return card >= 0 && card < 32 ? skillLevels[card] : int8_t{0};
}

void Drummel::PaySkill() {
    ConsumeSpirit(200, 120);
    AddCardGaugeScaled(50);
}

bool Drummel::FallIntoLanding(int16_t landing) {
    if (sequenceIndex == landing) {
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

void Drummel::UpdateSkill() {
    if (action >= 500 && action <= 519)
        UpdateFirstSlotSkill();
    else if (action >= 520 && action <= 539)
        UpdateSecondSlotSkill();
    else if (action >= 560 && action <= 579)
        UpdateFourthSlotSkill();
    else
        UpdateFallback();
}
