// What Jossary's skills 500-573 share: their start values by family, their card's level, their
// cost, the effect point of the running frame, and the dispatch to the files of the four move
// slots. Every frame of a skill writes its skill index (the framework clears it each frame), so
// that its hits scale with its card's level.
#include "fighters/jossary/jossary.h"

namespace {

// The skill index (move slot + 4 x variant) of a skill action; -1 for other ids.
int8_t SkillIndexOf(int16_t id) {
    if (id < 500 || id > 579)
        return -1;
    const int slot = (id - 500) / 20;
    const int variant = ((id - 500) % 20) / 5;
    if (variant > 2)
        return -1;
    return static_cast<int8_t>(slot + 4 * variant);
}

}  // namespace

int8_t Jossary::SkillLevel(int card) const {
    return card >= 0 && card < 32 ? skillLevels[card] : int8_t{0};
}

void Jossary::PaySkill() {
    ConsumeSpirit(200, 120);
    AddCardGaugeScaled(50);
}

float Jossary::EffectPointX() const {
    return AheadX(static_cast<float>(FramePointX(kFrameSpawnPoint)));
}

float Jossary::EffectPointY() const {
    return y - static_cast<float>(FramePointY(kFrameSpawnPoint));
}

bool Jossary::StartSkillValues() {
    const int8_t index = SkillIndexOf(action);
    if (index < 0 || action == 599)
        return StartSkillSlot23Values();
    skillIndex = index;
    if (action == 567 || action == 568)
        return StartSkillSlot23Values();
    switch (index % 4) {
        case 0:
            return StartSkillSlot0Values();
        case 1:
            return StartSkillSlot1Values();
        default:
            return StartSkillSlot23Values();
    }
}

void Jossary::UpdateSkill() {
    const int8_t index = SkillIndexOf(action);
    if (index >= 0)
        skillIndex = index;
    switch (index % 4) {
        case 0:
            UpdateSkillSlot0();
            return;
        case 1:
            UpdateSkillSlot1();
            return;
        default:
            UpdateSkillSlot23();
            return;
    }
}
