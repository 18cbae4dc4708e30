// What Clovan's skills share: their start values and dispatch, the spark ring many of them scatter,
// and the cost of a skill's release; and the row of shots 599 that walks forward from her (no
// command starts it; it runs whenever her action is set to it).
// The row is the framework's (WalkObjectRow).
#include "fighters/clovan/clovan.h"

#include "engine/util/random.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

constexpr int16_t kShotRow = 599;

}  // namespace

int8_t Clovan::SkillCardOf(int16_t id) {
    // Slot by the family of 20 ids, variant by the family of 5 within it: 500-504 card 100, 505-509
    // card 104, 510-514 card 108, 520-524 card 101, 525-529 card 105, 530-534 card 109, ...
    if (id < 500 || id > 579)
        return -1;
    // The backward hop with its ball belongs to the pillar's card.
    if (id == 547)
        return 2;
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

float Clovan::HoldX() const {
    return AheadX(static_cast<float>(FramePointX(kFrameSpawnPoint)));
}

float Clovan::HoldY() const {
    return y - static_cast<float>(FramePointY(kFrameSpawnPoint));
}

bool Clovan::StartSkillValues() {
    if (FamilyOf(action) != HandlerFamily::kSkill)
        return false;
    if (action == kShotRow) {
        hitResult = 1;
        ClearMotion();
        actionCounters[3] = actionCounters[4] = actionCounters[1] = actionCounters[0] = 0;
        return true;
    }
    skillIndex = SkillCardOf(action);
    if (action < 520)
        StartSkill236();
    else if (action < 540)
        StartSkill623();
    else if (action < 560)
        StartSkill2N2();
    else
        StartSkill214();
    return true;
}

void Clovan::UpdateSkill() {
    if (action == kShotRow) {
        WalkObjectRow(kRowShot, kBolt);
        return;
    }
    skillIndex = SkillCardOf(action);
    if (action < 520)
        UpdateSkill236();
    else if (action < 540)
        UpdateSkill623();
    else if (action < 560)
        UpdateSkill2N2();
    else
        UpdateSkill214();
}
