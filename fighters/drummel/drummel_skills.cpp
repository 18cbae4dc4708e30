// What Drummel's skills 500-599 share: their start values, their cost and card levels, and the
// dispatch to the files of their move slots.
#include "fighter/action_start_steps.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_start_rows.h"

namespace {

// clang-format off
constexpr ActionStartRow kSkillStarts[] = {
    // ids                  xSpeed ySpeed gravity motion    hit hits slide counters    held share skill
    {{500, 501},            k_,    k_,    k_,     M::kStop, 0,  K,   0,    0,          0,   0.2f, 0},
    {{505, 506, 507, 508},  k_,    k_,    k_,     M::kStop, 0,  1,   0,    kC0 | kC1,  0,   0.2f, 4},
    {{510, 512},            k_,    k_,    k_,     M::kStop, 0,  0,   0,    0,          0,   0.2f, 8},
    {{520, 521, 522, 523},  k_,    k_,    k_,     M::kStop, 0,  99,  0,    kC0,        0,   0.2f, 1},
    {{525, 526},            k_,    k_,    k_,     M::kStop, 0,  K,   0,    0,          0,   0.2f, 5},
    {{530, 531},            k_,    k_,    k_,     M::kStop, 0,  K,   0,    0,          0,   0.2f, 9},
    {{540, 541},            k_,    k_,    k_,     M::kStop, 0,  K,   K,    0,          1,   0.2f, 2},
    {{542, 543},            k_,    k_,    0.01f,  M::kScale, 0, K,   K,    0,          1,   0.1f, 2},
    {{545, 546},            k_,    k_,    k_,     M::kStop, 0,  K,   K,    0,          1,   0.2f, 6},
    {{550, 551},            k_,    k_,    k_,     M::kStop, 0,  K,   K,    0,          1,   0.2f, 10},
    {{552, 553},            k_,    k_,    0.0f,   M::kScale, 0, K,   K,    0,          1,   0.1f, 10},
    {{560, 561, 562, 563},  k_,    k_,    k_,     M::kStop, 0,  K,   K,    kC0 | kC1,  1,   0.2f, 3},
    {{565, 566},            k_,    k_,    k_,     M::kStop, 0,  K,   K,    0,          0,   0.2f, 7},
    {{567, 568},            k_,    k_,    0.0f,   M::kScale, 0, K,   K,    kC0 | kC1 | kC3, 1, 0.2f, 7},
    {{570, 571},            k_,    k_,    k_,     M::kStop, 0,  K,   K,    0,          0,   0.2f, 11},
    {{572, 573},            k_,    k_,    0.0f,   M::kScale, 0, K,   K,    0,          0,   0.1f, 11},
};
// clang-format on

constexpr int32_t kRushVoice = 25;
constexpr int16_t kFirstRush = 505;
constexpr int16_t kLastRush = 508;

}  // namespace

// Looks the action up in the table of start rows. An id that no row lists, such as 502, returns
// false before any value is changed or voice played.
bool Drummel::StartSkillValues() {
    const ActionStartRow* row = FindStartRow(kSkillStarts, action);
    if (row == nullptr)
        return false;
    ApplyActionStartRow(*this, *row);
    if (action >= kFirstRush && action <= kLastRush)
        PlayCharacterSE(kRushVoice);
    if (action == 510 || action == 512)
        actionValues[0] = 0.0f;
    // The swooping flight's angle base, cruise speed, boost and vertical drift.
    if (action >= 560 && action <= 563)
        for (int i = 0; i < 4; ++i)
            actionValues[i] = 0.0f;
    return true;
}

// A card index outside 0 to 31 reads as level 0, so callers need no check of their own. The result
// feeds straight into sums: at level 4 the grab's throw deals 1250 * (1 + 0.1 * 4) = 1750.
int8_t Drummel::SkillLevel(int8_t card) const {
    return card >= 0 && card < 32 ? skillLevels[card] : int8_t{0};
}

// Called from the move's own frames: the pillar strike pays at frame 5 of sequence 0 and the
// rushes at frame 3, so a move cut off earlier never gets here.
void Drummel::PaySkill() {
    ConsumeSpirit(200, 120);
    AddCardGaugeScaled(50);
}

// True only in the frame of touchdown, which lets the air shots reset their air-move count once.
// Once in the landing sequence, it checks for lost ground instead of falling.
bool Drummel::FallIntoLanding(int16_t landing) {
    if (sequenceIndex == landing) {
        CheckGroundLost();
        return false;
    }
    // Upward speed is positive, so ay works as gravity: from vy 2 with ay 0.5, the fourth call
    // brings vy to 0.
    vy -= ay;
    if (!HasLanded())
        return false;
    y = GetFloorHeight();
    ClearMotion();
    SetSequence(landing);
    return true;
}

// True means the action has changed and the caller must stop for this frame.
bool Drummel::StepSkill(bool air, int16_t landing) {
    if (!air)
        CheckGroundLost();
    else
        FallIntoLanding(landing);
    if (StepAnimationInto(kActionStand))
        return true;
    // A touchdown above has already had its first animation step by now, so this catches the
    // animation running into the landing sequence while still airborne.
    if (air && SequenceBegins(landing)) {
        SetAction(kActionFall);
        return true;
    }
    return false;
}

// The fourth slot spans forty ids, the others twenty each.
void Drummel::UpdateSkill() {
    if (action >= 500 && action <= 519)
        UpdateFirstSlotSkill();
    else if (action >= 520 && action <= 539)
        UpdateSecondSlotSkill();
    else if (action >= 540 && action <= 559)
        UpdateThirdSlotSkill();
    else if (action >= 560 && action <= 599)
        UpdateFourthSlotSkill();
    else
        UpdateFallback();
}
