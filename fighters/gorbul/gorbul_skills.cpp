// What Gorbul's skills 500-599 share: their start values, their cost, the ground and air skeletons
// their handlers are written in, and the dispatch to the files of their move slots.
#include "fighter/action_start_steps.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_start_rows.h"

using namespace gorbul_start_rows;

namespace {

constexpr uint8_t kC0134 = kC0 | kC1 | kC3 | kC4;

// The air forms hang on a fifth of the speeds they start with, without gravity until their handler
// gives them some.
// clang-format off
constexpr ActionStartRow kSkillStarts[] = {
    // ids                  xSpeed ySpeed gravity motion     hit hits slide counters held share skill
    {{500, 501},            k_,    k_,    k_,     M::kStop,  1,  K,   0,    kC0,     K,   0.2f, 0},
    {{502, 503},            k_,    k_,    0.0f,   M::kScale, 1,  K,   0,    kC0,     K,   0.2f, 0},
    {{505, 506},            k_,    k_,    k_,     M::kStop,  1,  K,   0,    kC0,     K,   0.2f, 4},
    {{507, 508},            k_,    k_,    0.0f,   M::kScale, 1,  K,   0,    kC0,     K,   0.2f, 4},
    {{510, 511},            k_,    k_,    k_,     M::kStop,  1,  K,   0,    kC0,     K,   0.2f, 8},
    {{512, 513},            k_,    k_,    0.0f,   M::kScale, 1,  K,   0,    kC0,     K,   0.2f, 8},
    {{520, 521},            k_,    k_,    k_,     M::kStop,  0,  K,   0,    0,       K,   0.2f, 1},
    {{522, 523},            k_,    k_,    0.0f,   M::kScale, 0,  K,   0,    0,       K,   0.2f, 1},
    {{525, 526},            k_,    k_,    k_,     M::kStop,  0,  K,   0,    0,       K,   0.2f, 5},
    {{540, 541},            k_,    k_,    k_,     M::kStop,  0,  K,   K,    kC0134,  0,   0.2f, 2},
    {{545, 546},            k_,    k_,    k_,     M::kStop,  0,  K,   K,    kC0134,  1,   0.2f, 6},
    {{560, 561},            k_,    k_,    k_,     M::kStop,  0,  1,   K,    0,       1,   0.2f, 3},
    {{565, 566, 567},       k_,    k_,    k_,     M::kStop,  0,  1,   K,    0,       1,   0.2f, 7},
    // Nothing of his starts 547, 562 and 599; their start values stand ready all the same.
    {{547},                 k_,    k_,    k_,     M::kKeep,  0,  1,   K,    0,       0,   0.2f, 2},
    {{562},                 k_,    k_,    0.0f,   M::kScale, 0,  K,   K,    kC0 | kC1 | kC3, 1, 0.2f, 3},
    {{599},                 k_,    k_,    k_,     M::kStop,  1,  K,   K,    kC0134,  K,   0.2f, K},
};
// clang-format on

// The sowings count their seeds in actionValues[1].
bool Sows(int16_t action) {
    return action >= 510 && action <= 513;
}

}  // namespace

bool Gorbul::StartSkillValues() {
    const ActionStartRow* row = FindStartRow(kSkillStarts, action);
    if (row == nullptr)
        return false;
    ApplyActionStartRow(*this, *row);
    if (Sows(action))
        actionValues[1] = 0.0f;
    return true;
}

int8_t Gorbul::SkillLevel(int8_t card) const {
    return card >= 0 && card < 32 ? skillLevels[card] : int8_t{0};
}

void Gorbul::PaySkill(int32_t voice) {
    AddCardGaugeScaled(50);
    ConsumeSpirit(200, 120);
    PlayCharacterSE(voice);
}

bool Gorbul::RunGroundSkill(int8_t card, bool plainEnd) {
    if (CheckGroundLost())
        return true;
    skillIndex = card;
    if (StepAnimationInto(kActionStand))
        return true;
    if (plainEnd && SequenceBegins(1)) {
        SetAction(kActionStand);
        return true;
    }
    return false;
}

bool Gorbul::RunAirSkill(int8_t card, int16_t landingFrame) {
    if (sequenceIndex == 2 && CheckGroundLost())
        return true;
    skillIndex = card;
    if (sequenceIndex == 0 || sequenceIndex == 1) {
        vy -= ay;
        if (frameIndex >= landingFrame && HasLanded()) {
            SetSequence(2);
            y = GetFloorHeight();
            ClearMotion();
        }
    }
    if (StepAnimationInto(kActionStand))
        return true;
    if (SequenceBegins(1) || SequenceBegins(2)) {
        SetAction(kActionFall);
        return true;
    }
    return false;
}

void Gorbul::UpdateSkill() {
    if (action >= 500 && action <= 519)
        UpdateLauncherSkill();
    else if (action >= 520 && action <= 539)
        UpdateBeamSkill();
    else if (action >= 540 && action <= 559)
        UpdateRingSkill();
    else if (action >= 560 && action <= 599)
        UpdateRushSkill();
    else
        UpdateFallback();
}
