// What Zaphine's special moves share: the skill card each one belongs to, the burst of shots 810
// of the slot-0 dashes, and the frame's effect point.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/zaphine/zaphine.h"

namespace {

// Skill card 100 + k selects slot k mod 4 and variant k / 4.
struct SkillCard {
    int16_t first;
    int16_t last;
    int8_t card;
};
constexpr SkillCard kSkillCardRanges[] = {
    {500, 501, 0}, {505, 506, 4}, {510, 511, 8},  {520, 521, 1}, {525, 528, 5}, {530, 531, 9},
    {540, 541, 2}, {545, 546, 6}, {550, 551, 10}, {560, 564, 3}, {565, 566, 7}, {570, 571, 11},
};

constexpr int16_t kBurstShot = 810;

}  // namespace

int8_t Zaphine::SkillCardOf(int16_t id) {
    for (const SkillCard& row : kSkillCardRanges)
        if (id >= row.first && id <= row.last)
            return row.card;
    return -1;
}

void Zaphine::PaySkill() {
    ConsumeSpirit(kSkillCost, kSkillDelay);
    AddCardGaugeScaled(50);
}

void Zaphine::BurstOf810() {
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(RandomSigned(25) + i * 45);
        const uint8_t layer = SinDeg(angle) >= 0.0f ? 1 : 255;
        SpawnObject(kBurstShot, x, y, direction, layer, angle, 30.0f, 0.0f);
    }
}

float Zaphine::FrameSpawnX() const {
    return x + static_cast<float>(direction) * static_cast<float>(FramePointX(kFrameSpawnPoint));
}

float Zaphine::FrameSpawnY() const {
    return y - static_cast<float>(FramePointY(kFrameSpawnPoint));
}
