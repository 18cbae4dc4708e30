// What Bellweth's skills 500..571 share: the skill card each one belongs to (its damage scale and
// its level), what paying means, the rings of streaks many of her moves throw, the decorations of
// a release, and the dispatch to the four slots' files.
#include "engine/util/random.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;

namespace {

// Skill card 100 + k: slot k mod 4, variant k / 4. The air forms 562 and 567 scale as 560 and 565.
struct SkillCard {
    int16_t first;
    int16_t last;
    int8_t card;
};
constexpr SkillCard kSkillCardRanges[] = {
    {500, 501, 0}, {505, 508, 4}, {510, 511, 8},  {520, 521, 1}, {525, 526, 5}, {530, 531, 9},
    {540, 543, 2}, {545, 546, 6}, {550, 551, 10}, {560, 562, 3}, {565, 567, 7}, {570, 571, 11},
};

}  // namespace

int8_t Bellweth::SkillCardOf(int16_t id) {
    for (const SkillCard& row : kSkillCardRanges)
        if (id >= row.first && id <= row.last)
            return row.card;
    return -1;
}

void Bellweth::UpdateSkill() {
    skillIndex = SkillCardOf(action);
    if (action < 520)
        UpdateSkillSlot0();
    else if (action < 540)
        UpdateSkillSlot1();
    else if (action < 560)
        UpdateSkillSlot2();
    else
        UpdateSkillSlot3();
}

void Bellweth::PaySkill() {
    ConsumeSpirit(200, 120);
    AddCardGaugeScaled(50);
}

float Bellweth::StreakRing(int step, uint32_t jitter, float speed, float atX, float atY) {
    float angle = 0.0f;
    for (int i = 0; i < 360; i += step) {
        angle = static_cast<float>(i + 30) + static_cast<float>(RandomInt(jitter));
        const uint8_t layer = angle >= 0.0f && angle <= 180.0f ? kLayerFront : kLayerBehind;
        SpawnObject(kStreak, atX, atY, direction, layer, angle, speed, 2.0f);
    }
    return angle;
}

void Bellweth::ThrowReleaseDecorations() {
    const float atX = AheadX(84.0f);
    SpawnObject(kOrb, atX, y, direction, kLayerBehind, 0.0f, 88.0f, 4.0f);
    for (int i = 0; i < 2; ++i) {
        const auto turnX = static_cast<float>(RandomSigned(80)) - 40.0f;
        const auto turnY = static_cast<float>(RandomSigned(80)) - 40.0f;
        SpawnObject(kOrb, atX, y, direction, kLayerFront, turnX, turnY, 4.0f);
    }
}

void Bellweth::ThrowSpark(int16_t object, bool upward, float sequence) {
    const float angle =
        upward ? -45.0f - static_cast<float>(RandomInt(90)) : -10.0f - static_cast<float>(RandomInt(60));
    const float speed = static_cast<float>(RandomInt(5)) + (upward ? 5.0f : 10.0f);
    SpawnObject(object, AheadX(80.0f), y, direction, kLayerFront, angle, speed, sequence);
}
