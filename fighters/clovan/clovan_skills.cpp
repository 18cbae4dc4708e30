// What Clovan's skills share: their start values and dispatch, the spark ring many of them scatter,
// and the cost of a skill's release.
#include "fighters/clovan/clovan.h"

#include "engine/util/random.h"

namespace {

constexpr int16_t kSpark = 815;
constexpr uint8_t kLayerFront = 1;
constexpr uint8_t kLayerBehind = 255;

}  // namespace

int8_t Clovan::SkillCardOf(int16_t id) {
    // Slot by the family of 20 ids, variant by the family of 5 within it: 500-504 card 100, 505-509
    // card 104, 510-514 card 108, 520-524 card 101, 525-529 card 105, 530-534 card 109, ...
    if (id < 500 || id > 579)
        return -1;
    const int32_t slot = (id - 500) / 20;
    const int32_t variant = (id - 500) % 20 / 5;
    return variant > 2 ? int8_t{-1} : static_cast<int8_t>(slot + 4 * variant);
}

int8_t Clovan::SkillLevel(int8_t card) const {
    return card >= 0 && card < 32 ? skillLevels[card] : int8_t{0};
}

void Clovan::PaySkill() {
    ConsumeSpirit(200, 120);
    AddCardGaugeScaled(50);
}

// Six sparks at 60 degrees apart, each turned by 30 and a draw below 30 (one draw per spark, in
// order), in front of her when the angle points 0..180, behind her otherwise.
void Clovan::SpawnSparkRing(float ahead, float up, float speed) {
    for (int32_t i = 0; i < 360; i += 60) {
        const auto angle = static_cast<float>(i + 30 + static_cast<int32_t>(RandomInt(30)));
        const uint8_t layer = angle >= 0.0f && angle <= 180.0f ? kLayerFront : kLayerBehind;
        SpawnObject(kSpark, AheadX(ahead), y + up, direction, layer, angle, speed, 2.0f);
    }
}

bool Clovan::StartSkillValues() {
    const int8_t card = SkillCardOf(action);
    if (card < 0 || FamilyOf(action) != HandlerFamily::kSkill)
        return false;
    skillIndex = card;
    if (action < 520)
        StartSkill236();
    else
        StartSkill623();
    return true;
}

void Clovan::UpdateSkill() {
    skillIndex = SkillCardOf(action);
    if (action < 520)
        UpdateSkill236();
    else
        UpdateSkill623();
}
