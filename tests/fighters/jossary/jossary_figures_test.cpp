// The figures a player feels of Jossary's cards, as one table each: which hit results let the
// holding card 609 catch, the frame and the size of its blow (with the weather and the power-up
// levels that change it), and where the cards with a declaration sound of their own play it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_object.h"
#include "support/fighter_object_arena.h"
#include "support/spell_card_run.h"
#include "support/stub_battle_manager.h"

namespace jossary_test {
namespace {

// Jossary with ears: each declaration sound with the hand size and the declaration flashes shown
// when it played.
class ListeningJossary : public Jossary {
public:
    using Jossary::Jossary;
    struct Heard {
        bool system;
        int32_t id;
        size_t hand;
        size_t flashes;
    };
    void PlaySpellCardSystemSound(int32_t id) override {
        heard.push_back({true, id, hand.size(), flashes ? flashes() : 0});
        Jossary::PlaySpellCardSystemSound(id);
    }
    void PlaySpellCardOwnSound(int32_t slot) override {
        heard.push_back({false, slot, hand.size(), flashes ? flashes() : 0});
        Jossary::PlaySpellCardOwnSound(slot);
    }
    std::vector<Heard> heard;
    std::function<size_t()> flashes;
};

struct JossaryFigures : test_support::FighterObjectArena<ListeningJossary, JossaryObject> {
    static constexpr int32_t kDeclarationFlash = 115;
    static constexpr int16_t kHeldPose = 102;
    StubBattleManager manager;

    void TearDown() override {
        CBattleManagerBaseInstance = nullptr;
        FighterObjectArena::TearDown();
    }

    // Jossary against the dummy, her blows applied by a battle manager.
    ListeningJossary& Begin() {
        ListeningJossary& j = StartAt("jossary", 1);
        CBattleManagerBaseInstance = &manager;
        harness.ResolveHitsWith(&manager);
        j.flashes = [this] { return EffectsOf(kDeclarationFlash); };
        return j;
    }

    // 609 from the hand with the dummy `distance` ahead; steps until the holding strike's sequence.
    void HoldingCardToItsStrike(ListeningJossary& j, float distance) {
        dummy->x = j.x + distance;
        test_support::PressCardButton(j, {209});
        ASSERT_EQ(j.action, 609);
        ASSERT_TRUE(StepUntilSequence(2, 120));
    }
};

// The holding strike catches on a plain hit only: a hit through armour (a story opponent whose card
// runs) or a guarded one lets the card run out into a stand.
TEST_F(JossaryFigures, TheHoldingCardCatchesOnAPlainHitOnly) {
    struct Case {
        int32_t hitResult;
        bool caught;
    };
    for (const Case c : {Case{1, true}, Case{7, false}, Case{2, false}, Case{9, false}}) {
        SCOPED_TRACE(c.hitResult);
        ListeningJossary& j = Begin();
        HoldingCardToItsStrike(j, 1000.0f);  // out of reach: only the result set here counts
        j.hitResult = c.hitResult;
        harness.Step();
        EXPECT_EQ(dummy->action == kHeldPose, c.caught);
        EXPECT_EQ(j.sequenceIndex == 3, c.caught);
        if (c.caught)
            EXPECT_EQ(dummy->airRecoveryDelay, 6000);
        for (int i = 0; i < 300 && j.action == 609; ++i)
            harness.Step();
        EXPECT_NE(j.action, 609);
    }
}

// The blow comes 180 frames into the hold: 4500 (5625 under weather 1) scaled as any blow, doubled
// by the strong power-up, a tenth more per level of card 109 above the first at level 1; the
// opponent is thrown up (77) with its juggle gauge full.
TEST_F(JossaryFigures, TheHoldingCardsBlowComesAtFrame180WithItsDamage) {
    struct Case {
        const char* what;
        int8_t weather;
        int16_t powerUp;
        int8_t card109;
        int32_t damage;
        float boost;
    };
    const Case cases[] = {
        {"plain", 0, 0, 0, 4500, 1.0f},
        {"weather 1", 1, 0, 0, 5625, 1.0f},
        {"the strong power-up", 0, 256, 0, 4500, 2.0f},
        {"power-up level 1, card 109 at 3", 0, 1, 3, 4500, 1.2f},
        {"power-up level 1, card 109 at 1", 0, 1, 1, 4500, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListeningJossary& j = Begin();
        j.allSkills = 0;
        j.learnedSkillLevels[9] = c.card109;
        j.UpdateSkillLevels();
        HoldingCardToItsStrike(j, 1000.0f);
        j.hitResult = 1;
        harness.Step();
        ASSERT_EQ(dummy->action, kHeldPose);
        ASSERT_EQ(j.sequenceIndex, 3);
        int held = 0;
        while (j.sequenceIndex == 3 && held < 200) {
            ASSERT_EQ(dummy->action, kHeldPose) << "frame " << held;
            if (j.sequenceElapsed == 179) {
                // The frame before the blow: its scale as the blow will see it, with the weather
                // and the power-up of the blow's frame.
                j.weather = c.weather;
                j.powerUpTimer = c.powerUp > 0 ? 100 : 0;
                j.forcedCounterHits = c.powerUp;
            }
            const int16_t lifeBefore = dummy->life;
            harness.Step();
            ++held;
            if (dummy->life != lifeBefore) {
                EXPECT_EQ(j.sequenceElapsed, 0) << "the blow comes with the next sequence";
                break;
            }
        }
        EXPECT_EQ(held, 180) << "the blow at frame 180 of the hold";
        EXPECT_EQ(j.sequenceIndex, 4);
        EXPECT_EQ(dummy->action, 77);
        EXPECT_EQ(dummy->comboLimit, 100);
        EXPECT_EQ(dummy->knockbackY, 25.0f);
        // The dummy, at full life, takes the blow times the boost: a card played out of a stand
        // leaves the combo unprorated.
        EXPECT_EQ(dummy->maxLife - dummy->life, static_cast<int32_t>(static_cast<float>(c.damage) * c.boost));
    }
}

// A card with a declaration sound of its own plays it right after system sound 23, before the
// declaration flash and before the card leaves the hand; the others play 23 alone.
TEST_F(JossaryFigures, TheDeclarationSoundsComeBetweenSound23AndTheFlash) {
    struct Case {
        int16_t card;
        int32_t ownSound;  // -1: none
    };
    for (const Case c : {Case{202, 102}, Case{203, 104}, Case{208, 102}, Case{204, -1}, Case{200, -1}}) {
        SCOPED_TRACE(c.card);
        ListeningJossary& j = Begin();
        dummy->x = j.x + 1000.0f;
        test_support::PressCardButton(j, {c.card});
        ASSERT_EQ(j.action, c.card + 400);
        for (int i = 0; i < 60 && j.hand.size() == 1; ++i)
            harness.Step();
        ASSERT_TRUE(j.hand.empty());
        std::vector<ListeningJossary::Heard> declaration;
        for (const auto& h : j.heard)
            if (h.hand == 1)
                declaration.push_back(h);
        ASSERT_EQ(declaration.size(), c.ownSound >= 0 ? 2u : 1u);
        EXPECT_TRUE(declaration[0].system);
        EXPECT_EQ(declaration[0].id, 23);
        EXPECT_EQ(declaration[0].flashes, 0u);
        if (c.ownSound >= 0) {
            EXPECT_FALSE(declaration[1].system);
            EXPECT_EQ(declaration[1].id, c.ownSound);
            EXPECT_EQ(declaration[1].flashes, 0u);
        }
        EXPECT_EQ(EffectsOf(kDeclarationFlash), 1u);
    }
}

}  // namespace
}  // namespace jossary_test
