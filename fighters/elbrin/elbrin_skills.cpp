// What Elbrin's skills share: their skill card, their start values and dispatch, and the price of
// a skill's release.
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

int8_t Elbrin::SkillCardOf(int16_t id) {
    // Slot by the family of 20 ids, variant by the family of 5 within it: 500-504 card 100, 505-509
    // card 104, 510-514 card 108, 520-524 card 101, ...
    if (id < 500 || id > 579)
        return -1;
    const int32_t slot = (id - 500) / 20;
    const int32_t variant = (id - 500) % 20 / 5;
    return variant > 2 ? int8_t{-1} : static_cast<int8_t>(slot + 4 * variant);
}

int8_t Elbrin::SkillLevel(int8_t card) const {
    return card >= 0 && card < 32 ? skillLevels[card] : int8_t{0};
}

void Elbrin::PaySkill(int16_t delay) {
    ConsumeSpirit(200, delay);
    AddCardGaugeScaled(50);
}

bool Elbrin::StartSkillValues() {
    if (FamilyOf(action) != HandlerFamily::kSkill)
        return false;
    if (action == kActionRowOfPairs) {
        // The row belongs to no card: it starts with its own values only.
        StartSkillSlot3();
        return true;
    }
    const int8_t card = SkillCardOf(action);
    if (card < 0)
        return false;
    skillIndex = card;
    hitResult = 0;
    switch ((action - 500) / 20) {
        case 0:
            StartSkillSlot0();
            break;
        case 1:
            StartSkillSlot1();
            break;
        case 2:
            StartSkillSlot2();
            break;
        default:
            StartSkillSlot3();
            break;
    }
    return true;
}

void Elbrin::UpdateSkill() {
    if (action != kActionRowOfPairs)
        skillIndex = SkillCardOf(action);
    switch ((action - 500) / 20) {
        case 0:
            UpdateSkillSlot0();
            return;
        case 1:
            UpdateSkillSlot1();
            return;
        case 2:
            UpdateSkillSlot2();
            return;
        default:
            UpdateSkillSlot3();
            return;
    }
}
