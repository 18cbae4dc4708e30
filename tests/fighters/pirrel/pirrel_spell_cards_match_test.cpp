// Each spell card that strikes, pressed from the hand in a match, hurts the opponent through the
// battle's own hit resolution and the real objects; the haste and the storm start and end as the
// cards set them.
#include <gtest/gtest.h>

#include <vector>

#include "fighter/character_object_manager.h"
#include "fighters/pirrel/pirrel.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace pirrel_test {
namespace {

using test_support::pad::kCard;

using PirrelSpellCardsInAMatch = test_support::FighterMatchArena<Pirrel>;

// The haste's aura round her (object 857 in its sequence 0; its particles fade on their own).
size_t AurasOf(const Pirrel& p) {
    size_t n = 0;
    for (const CharacterObjectExBase* o : test_support::LiveObjectsOf(p, 857))
        n += o->sequenceIndex == 0 ? 1 : 0;
    return n;
}

TEST_F(PirrelSpellCardsInAMatch, EachStrikingSpellCardFromTheHandHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        Setting setting;
    };
    const Case cases[] = {
        {200, 600, {200.0f}},        {201, 601, {100.0f}},
        {202, 602, {300.0f}},        {205, 605, {300.0f}},
        {208, 608, {300.0f}},        {211, 611, {50.0f}},
        {212, 612, {300.0f}},        {208, 658, {300.0f, 200.0f}},
        {211, 661, {50.0f, 150.0f}}, {212, 662, {300.0f, 150.0f, 150.0f}},
        {203, 603, {50.0f, 150.0f}}, {206, 606, {150.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " (" << c.action << ")");
        Begin();
        Pirrel& pirrel = Side(0);
        pirrel.hand = {HandCard{c.card, 1, {}}};
        pirrel.cardsInHand = 1;
        EXPECT_TRUE(HurtsWith(std::vector<InputWord>(2, kCard), c.action, c.setting));
    }
}

// The haste of 207 lasts 360 frames on the ground and 450 from the air, doubling her speed and
// holding her card gain at 0, with its aura round her until it ends.
TEST_F(PirrelSpellCardsInAMatch, TheHasteRunsItsTimeAndEnds) {
    struct Case {
        float height;
        int16_t frames;
    };
    for (const Case c : {Case{0.0f, 360}, Case{150.0f, 450}}) {
        SCOPED_TRACE(c.frames);
        Begin();
        Pirrel& p = Side(0);
        PlayCard(207, 300.0f, 600.0f, c.height);
        for (int i = 0; i < 60 && p.hasteFrames == 0; ++i)
            harness->Tick();
        EXPECT_EQ(p.hasteFrames, c.frames);
        EXPECT_EQ(AurasOf(p), 1u);
        harness->Tick();
        EXPECT_FLOAT_EQ(p.moveSpeedFactor, 2.0f);
        EXPECT_FLOAT_EQ(p.cardGainFactor, 0.0f);
        for (int i = 0; i < c.frames + 10 && p.hasteFrames > 0; ++i)
            harness->Tick();
        EXPECT_EQ(p.hasteFrames, 0);
        harness->Tick();
        EXPECT_FLOAT_EQ(p.moveSpeedFactor, 1.0f);
        EXPECT_EQ(AurasOf(p), 0u);
    }
}

// The storm of 202 sets her link time to 300; its controller blows the opponent her way while it
// lasts and goes with it.
TEST_F(PirrelSpellCardsInAMatch, TheStormBlowsWhileTheLinkTimeLastsAndEnds) {
    Begin();
    Pirrel& p = Side(0);
    PlayCard(202, 300.0f, 500.0f);
    for (int i = 0; i < 60 && p.linkFrames == 0; ++i)
        harness->Tick();
    EXPECT_EQ(p.linkFrames, 300);
    harness->Tick();  // (the declaration's freeze holds her objects 40 frames)
    for (int i = 0; i < 50; ++i)
        harness->Tick();
    // Blown away from her, the way the storm goes.
    const float opponentX = Side(1).x;
    harness->Tick();
    harness->Tick();
    EXPECT_GT(Side(1).x, opponentX);
    EXPECT_FALSE(test_support::LiveObjectsOf(p, 852).empty());
    for (int i = 0; i < 400 && p.linkFrames > 0; ++i)
        harness->Tick();
    harness->Tick();
    EXPECT_EQ(p.linkFrames, 0);
    bool controllerLeft = false;
    for (CharacterObjectExBase* o : test_support::LiveObjectsOf(p, 852))
        controllerLeft = controllerLeft || o->sequenceIndex == 0;
    EXPECT_FALSE(controllerLeft);
}

}  // namespace
}  // namespace pirrel_test
