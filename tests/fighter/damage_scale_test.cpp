#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "fighter/character_pattern.h"
#include "game/match_settings.h"
#include "platform/os/rounding.h"
#include "support/test_fighter.h"

namespace {

// The inputs of one damage scale: the attacker's factors and skill level, the frame's skill-move
// bits, the combo flags, and the target's life now and as recorded at the last box update.
struct ScaleCase {
    const char* name;
    float damageFactor;
    float defenceFactor;
    float comboProration;
    int8_t skillLevel;  // -1: the move belongs to no skill card
    uint32_t attackFlags;
    float skillFactorA;
    float skillFactorB;
    uint8_t comboFlags;
    int16_t life;
    int16_t recordedLife;
    int16_t maxLife;
    // Expected bits, every product rounded toward +infinity as the game thread rounds: now
    // (factors in order 1-5) and for the recorded hit (order 1, 5, 2, 3, 4).
    float expectedNow;
    float expectedHit;
};

// Exact single-precision results; the last two rows are cases where the two orders differ.
const ScaleCase kCases[] = {
    {"full life, no factors", 1.0f, 1.0f, 1.0f, -1, 0, 1.0f, 1.0f, 0, 10000, 10000, 10000, 0x1p+0f, 0x1p+0f},
    {"half life: guts 0.85", 1.0f, 1.0f, 1.0f, -1, 0, 1.0f, 1.0f, 0, 5000, 5000, 10000, 0x1.b33334p-1f,
     0x1.b33334p-1f},
    {"negative life: guts 0.7", 1.0f, 1.0f, 1.0f, -1, 0, 1.0f, 1.0f, 0, -1, -1, 10000, 0x1.666666p-1f,
     0x1.666666p-1f},
    {"all five combo flags", 1.0f, 1.0f, 1.0f, -1, 0, 1.0f, 1.0f, 0x1F, 10000, 10000, 10000, 0x1.9c38b8p-2f,
     0x1.9c38b8p-2f},
    {"skill level 3 and factor A", 1.2f, 0.9f, 0.64f, 3, 0x1000, 1.15f, 1.0f, 0x09, 7321, 7321, 10000,
     0x1.4adac2p-1f, 0x1.4adac2p-1f},
    {"spell flag only", 1.3f, 0.85f, 0.7f, 1, 0, 1.0f, 1.0f, 0x10, 6667, 6667, 10000, 0x1.6aabap-1f,
     0x1.6aabap-1f},
    {"factor B: the orders differ", 1.1f, 1.05f, 0.8f, 2, 0x800, 1.0f, 1.3f, 0x13, 3333, 3333, 10000,
     0x1.5d8552p-1f, 0x1.5d854ep-1f},
    {"both factors: the orders differ", 0.95f, 1.1f, 0.512f, 4, 0x1800, 1.25f, 1.1f, 0x07, 1234, 1234, 9000,
     0x1.9034b6p-2f, 0x1.9034b8p-2f},
};

MatchPlayer ScaleBlock(uint8_t side) {
    MatchPlayer block;
    block.side = side;
    return block;
}

struct DamageScaleFixture : ::testing::Test {
    platform::ScopedRoundingUpward rounding;
    TestFighter attacker{ScaleBlock(0)};
    TestFighter defender{ScaleBlock(1)};
    CharacterFrameData frame;

    DamageScaleFixture() {
        attacker.target = &defender;
        defender.target = &attacker;
    }

    void Apply(const ScaleCase& c) {
        attacker.damageFactor = c.damageFactor;
        defender.defenceFactor = c.defenceFactor;
        attacker.comboProration = c.comboProration;
        attacker.skillIndex = c.skillLevel < 0 ? int8_t{-1} : int8_t{5};
        if (c.skillLevel >= 0)
            attacker.skillLevels[5] = c.skillLevel;
        frame.attackFlags = c.attackFlags;
        attacker.currentFrame = &frame;
        attacker.boxFrame = &frame;
        attacker.skillFactorA = c.skillFactorA;
        attacker.skillFactorB = c.skillFactorB;
        attacker.comboFlags = c.comboFlags;
        defender.life = c.life;
        defender.recordedLife = c.recordedLife;
        defender.maxLife = c.maxLife;
    }
};

TEST_F(DamageScaleFixture, FactorsMultiplyInTheirTwoOrdersToTheExactBits) {
    for (const ScaleCase& c : kCases) {
        Apply(c);
        EXPECT_EQ(std::bit_cast<uint32_t>(attacker.GetDamageScale()), std::bit_cast<uint32_t>(c.expectedNow))
            << c.name << ": now " << attacker.GetDamageScale();
        EXPECT_EQ(std::bit_cast<uint32_t>(attacker.GetHitDamageScale()), std::bit_cast<uint32_t>(c.expectedHit))
            << c.name << ": recorded hit " << attacker.GetHitDamageScale();
    }
}

TEST_F(DamageScaleFixture, TheRecordedHitReadsTheRecordedLifeAndFrame) {
    Apply(kCases[0]);
    defender.life = 5000;  // hit since the box update: only the scale "now" sees it
    EXPECT_EQ(attacker.GetHitDamageScale(), 1.0f);
    EXPECT_EQ(std::bit_cast<uint32_t>(attacker.GetDamageScale()), std::bit_cast<uint32_t>(0x1.b33334p-1f));

    CharacterFrameData current;
    current.attackFlags = 0x1000;
    attacker.currentFrame = &current;
    attacker.skillFactorA = 2.0f;
    EXPECT_EQ(attacker.GetHitDamageScale(), 1.0f) << "the recorded frame has no skill-move bit";
}

TEST_F(DamageScaleFixture, ScaledDamageTruncatesTowardZero) {
    Apply(kCases[1]);  // 0.85000002
    frame.damage = 999;
    frame.chipDamage = 7;
    EXPECT_EQ(attacker.GetScaledDamage(), 849);  // 849.15
    EXPECT_EQ(attacker.GetScaledChipDamage(), 5);  // 5.95
    attacker.boxFrame = nullptr;
    EXPECT_EQ(attacker.GetScaledDamage(), 0) << "no recorded hit, no damage";
}

TEST_F(DamageScaleFixture, ObjectsScaleByTheirOwnerAndSpawner) {
    // An object carries its owner's factors and its spawner's proration and combo flags.
    Apply(kCases[0]);
    TestFighter spawner{ScaleBlock(0)};
    spawner.comboProration = 0.5f;
    spawner.comboFlags = 0x10;
    attacker.spawner = &spawner;
    attacker.damageFactor = 2.0f;
    EXPECT_EQ(attacker.GetDamageScale(), 2.0f * 0.5f * 0.925f);
}

}  // namespace
