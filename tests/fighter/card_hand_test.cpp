/*
 * Drives a fighter's card hand, card gauge, spirit orbs and story cards through direct calls and
 * checks the numbers after each. The fixture gives every test a zeroed battle state, a deck read
 * from a small text table and a HUD that records orb notices. Tests write the fighter's fields,
 * call a method as often as frames are wanted, and compare. Within a test the state carries over
 * from step to step, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "battle/hud/info_manager_base.h"
#include "engine/util/random.h"
#include "fighter/cut_in.h"
#include "game/match_settings.h"
#include "platform/os/rounding.h"
#include "support/test_fighter.h"

namespace {

// Cards of the tests: a skill card (its table cost 3 counts as 1 in the hand), spell cards of
// cost 1, 2 and 3, and story cards (their cost is the opponent's life; ids below 200 are timed).
constexpr const char* kTable =
    "100,Skill,1,3,skill,0,1,0,0,0,0,0,0,-1,0\n"
    "200,Spell one,2,1,spell,0,1,0,0,0,0,0,0,-1,1\n"
    "201,Spell three,2,3,spell,0,1,0,0,0,0,0,0,-1,2\n"
    "202,Spell two,2,2,spell,0,1,0,0,0,0,0,0,-1,3\n"
    "150,Story A,255,6000,story,1800,1,0,0,0,0,0,0,-1,4\n"
    "151,Story B,255,7000,story,2400,1,0,0,0,0,0,0,-1,5\n"
    "210,Story last,255,8000,story,0,1,0,0,0,0,0,0,-1,6\n";

// The HUD's side of the fighters' calls: the orb notices it was asked to show.
class RecordingHud : public CInfoManagerBase {
public:
    void SpawnPlayerEffect(int32_t effectId, int32_t side, int32_t orbIndex) override {
        notices.push_back({effectId, side, orbIndex});
    }
    struct Notice {
        int32_t effectId;
        int32_t side;
        int32_t orbIndex;
        bool operator==(const Notice&) const = default;
    };
    std::vector<Notice> notices;
};

struct CardFixture : ::testing::Test {
    // Declared first, so it is constructed before the fighter and destroyed after it; whatever it
    // sets covers the fighter's whole life.
    platform::ScopedRoundingUpward rounding;
    RecordingHud hud;
    TestFighter fighter{MatchPlayer{}};

    CardFixture() {
        // The battle state is global and would carry over between tests. Zeroing leaves weather at
        // 0, so the no-weather value is set explicitly, here and in the fighter's own field.
        std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
        BattleStateInstance.weather = kWeatherNone;
        CInfoManagerBaseInstance = &hud;
        fighter.deck.ReadRecordsFromText(kTable);
        fighter.weather = kWeatherNone;
        hud.cardBanners[0].Setup(&fighter.deck, 0);
    }
    // The global points at a member of this fixture, so it is cleared before the HUD is destroyed.
    ~CardFixture() override { CInfoManagerBaseInstance = nullptr; }

    // Replaces the hand directly, without the draw pile or the gauge. Each id needs a record in
    // kTable, as the lookup result is used unchecked. cardsInHand repeats the hand's size and must
    // be set with it.
    void Hold(std::initializer_list<int16_t> ids) {
        fighter.hand.clear();
        for (int16_t id : ids) {
            const CardRecord* record = fighter.deck.FindCard(static_cast<uint16_t>(id));
            HandCard card;
            card.id = id;
            card.cost = record->type == kCardTypeSkill ? int16_t{1} : record->cost;
            fighter.hand.push_back(card);
        }
        fighter.cardsInHand = static_cast<int8_t>(fighter.hand.size());
    }
    std::vector<int16_t> HandIds() const {
        std::vector<int16_t> ids;
        for (const HandCard& card : fighter.hand)
            ids.push_back(card.id);
        return ids;
    }
};

TEST_F(CardFixture, TheCardGaugeFillsOnlyWhileTheHandHasRoom) {
    Hold({200, 200, 201, 202});
    fighter.cardGauge = 480;
    // 480 + 50 would be 530; the gauge stops at 500, the worth of one card.
    fighter.AddCardGauge(50);
    EXPECT_EQ(fighter.cardGauge, 500);
    Hold({200, 200, 201, 202, 100});
    fighter.cardGauge = 100;
    fighter.AddCardGauge(50);
    EXPECT_EQ(fighter.cardGauge, 100) << "a full hand";
    Hold({200});
    fighter.controlMode = kControlStoryComputer;
    fighter.AddCardGauge(50);
    EXPECT_EQ(fighter.cardGauge, 100) << "never in story control";
}

TEST_F(CardFixture, SpendingMoreGaugeThanHeldCostsTheHeadCard) {
    Hold({200, 201});
    fighter.cardGauge = 30;
    // The gauge is short by 70, so card 200 is given up for 500 gauge: 30 + 500 - 100 = 430.
    EXPECT_EQ(fighter.SpendCardGauge(100), 430);
    EXPECT_EQ(HandIds(), std::vector<int16_t>{201});
    EXPECT_EQ(fighter.cardsInHand, 1);

    Hold({200, 201});
    fighter.cardGauge = 30;
    // Even with the card's 500 the gauge reaches only 530, below 700, so it ends at 0 and a second
    // card is not taken.
    EXPECT_EQ(fighter.SpendCardGauge(700), 0) << "more than a card's worth: the card, and no debt";
    EXPECT_EQ(fighter.cardsInHand, 1);

    fighter.cardGauge = 300;
    EXPECT_EQ(fighter.SpendCardGauge(100), 200) << "enough gauge";
    EXPECT_EQ(fighter.cardsInHand, 1);

    // Under weather 7 the card lost slows the weather.
    fighter.weather = 7;
    BattleStateInstance.weatherCounter = 801;
    fighter.cardGauge = 0;
    fighter.SpendCardGauge(100);
    // Three quarters of 801 is 600.75, and the fraction is dropped.
    EXPECT_EQ(BattleStateInstance.weatherCounter, 600);
    EXPECT_TRUE(fighter.hand.empty());

    fighter.cardGauge = 30;
    fighter.SpendCardGauge(100);
    EXPECT_EQ(fighter.cardGauge, 0) << "no card to pay with";
}

TEST_F(CardFixture, CardCostsUnderTheWeathers) {
    struct Row {
        int32_t weather;
        std::initializer_list<int16_t> hand;
        bool usable;
        size_t left;  // cards left after using slot 0
    };
    const Row rows[] = {
        {kWeatherNone, {201, 200}, false, 0},   // a cost-3 card with 2 cards in hand
        {kWeatherNone, {201, 200, 202}, true, 0},
        {2, {201, 200}, true, 0},               // one card cheaper: usable, and removes 2
        {2, {200, 202}, true, 1},               // a cost-1 card still needs and removes 1
        {2, {100, 202, 200}, true, 2},          // a skill card costs 1
        {11, {201}, true, 0},                   // any card with weather 11
    };
    for (const Row& row : rows) {
        Hold(row.hand);
        fighter.weather = row.weather;
        EXPECT_EQ(fighter.CanUseCard(0), row.usable) << "weather " << row.weather << ", " << row.hand.size() << " cards";
        // UseCard does not ask CanUseCard: the first row's card is refused, yet using it removes
        // both cards. A count of 0 means the card's own cost, so 201 under weather 2 removes 3 - 1
        // = 2 cards.
        fighter.UseCard(0, 0, 0);
        EXPECT_EQ(fighter.hand.size(), row.left) << "weather " << row.weather << ", " << row.hand.size() << " cards";
        EXPECT_EQ(static_cast<size_t>(fighter.cardsInHand), row.left);
    }
    Hold({200, 202});
    fighter.weather = kWeatherNone;
    EXPECT_FALSE(fighter.CanUseCard(2)) << "beyond the hand";
    EXPECT_FALSE(fighter.CanUseCard(-1));
    fighter.UseCard(5, 0, 60);
    EXPECT_EQ(fighter.hand.size(), 2u) << "a slot beyond the hand uses nothing";
}

TEST_F(CardFixture, UsingACardRemovesItsCountRecordsItAndShowsIt) {
    Hold({202, 200, 200, 201});
    fighter.weather = 2;
    fighter.UseCard(1, 3, 60);  // a given count, one less under weather 2
    // 3 - 1 = 2 cards go, starting at the used slot 1: both 200s. Only the card played is then
    // recorded, not the other one spent with it.
    EXPECT_EQ(HandIds(), (std::vector<int16_t>{202, 201}));
    EXPECT_EQ(fighter.usedCards, std::deque<int16_t>{200});
    EXPECT_EQ(fighter.cutIn.state, CCutIn::kSlidingIn) << "a spell card shows the cut-in";
    EXPECT_EQ(hud.cardBanners[0].active, 1);
    EXPECT_EQ(hud.cardBanners[0].holdFrames, 60);

    fighter.cutIn.state = CCutIn::kHidden;
    Hold({100, 202});
    fighter.UseCard(0, 0, 60);
    EXPECT_EQ(fighter.cutIn.state, CCutIn::kHidden) << "a skill card does not";
    Hold({202});
    // Weather 2 still holds, so 4 cards are asked for and the one present is removed.
    fighter.UseCard(0, 5, 60);
    EXPECT_TRUE(fighter.hand.empty()) << "fewer removed when the hand ends first";
}

TEST_F(CardFixture, DrawingTakesThePilesFrontUpToTheCapacity) {
    // 999 has no record in kTable. The first draw gives 100, the second loses 999, and the ten
    // that follow add four cards before the capacity of 5 stops them, leaving one 200 in the pile.
    fighter.deck.drawPile = {100, 999, 201, 200, 202, 200, 200};
    fighter.handCapacity = 5;
    fighter.cardGauge = 321;
    fighter.DrawCard();
    EXPECT_EQ(fighter.cardGauge, 0);
    ASSERT_EQ(fighter.hand.size(), 1u);
    EXPECT_EQ(fighter.hand[0].cost, 1) << "a skill card";
    fighter.DrawCard();
    EXPECT_EQ(fighter.hand.size(), 1u) << "a card without a record never reaches the hand";
    EXPECT_EQ(fighter.deck.drawPile.size(), 5u) << "but the pile loses it";
    for (int i = 0; i < 10; ++i)
        fighter.DrawCard();
    EXPECT_EQ(HandIds(), (std::vector<int16_t>{100, 201, 200, 202, 200}));
    EXPECT_EQ(fighter.hand[1].cost, 3);
    EXPECT_EQ(fighter.deck.drawPile, std::deque<uint16_t>{200});
}

TEST_F(CardFixture, CyclingAndRedrawingKeepTheCards) {
    EXPECT_EQ(fighter.CycleHand(), 0);
    Hold({200, 201, 202});
    EXPECT_EQ(fighter.CycleHand(), 3);
    EXPECT_EQ(HandIds(), (std::vector<int16_t>{201, 202, 200}));

    fighter.deck.drawPile = {100, 100};
    SeedRandom(5);
    // The redraw must neither lose nor copy a card: 3 in hand and 2 in the pile, before and after.
    // Both are joined and sorted, so the check ignores their order.
    fighter.RedrawHand();
    EXPECT_EQ(fighter.hand.size(), 3u);
    EXPECT_EQ(fighter.deck.drawPile.size(), 2u);
    std::vector<int16_t> all = HandIds();
    for (uint16_t id : fighter.deck.drawPile)
        all.push_back(static_cast<int16_t>(id));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int16_t>{100, 100, 200, 201, 202}));
}

TEST_F(CardFixture, AStoryFighterHoldsItsWholeDeckInOrderAndPlaysItCardByCard) {
    MatchPlayer block;
    block.control = kControlStoryComputer;
    block.deck = {150, 151, 210};
    TestFighter story{block};
    // The records must be read before Reset, which builds the hand from the deck and takes life
    // and time from the first card's record.
    story.deck.ReadRecordsFromText(kTable);
    story.Reset();
    ASSERT_EQ(story.hand.size(), 3u);
    EXPECT_EQ(story.hand[0].id, 150);
    EXPECT_EQ(story.hand[2].id, 210);
    EXPECT_EQ(story.handCapacity, 3);
    EXPECT_EQ(story.life, 6000);
    EXPECT_EQ(story.maxLife, 6000);
    EXPECT_EQ(story.storyTimeValue, 1800);
    // -1 means that no timer runs: the time of card 150 is known, but the countdown waits for
    // DeclareCard.
    EXPECT_EQ(story.storySpellTimer, -1);
    EXPECT_EQ(story.action, kActionStoryIdle);

    EXPECT_EQ(story.DeclareCard(90), 90);
    EXPECT_EQ(story.storySpellTimer, 1800) << "a timed card starts its timer";
    EXPECT_EQ(story.cutIn.state, CCutIn::kSlidingIn);

    story.cardGauge = 500;
    story.UpdateTimers();
    EXPECT_EQ(story.hand.size(), 3u) << "the gauge never draws in story control";

    // Drops the front card and sets up the next: 151 brings 7000 life and time 2400, and the timer
    // stops until a new declaration.
    EXPECT_TRUE(story.UseStoryCard());
    EXPECT_EQ(story.hand.front().id, 151);
    EXPECT_EQ(story.maxLife, 7000);
    EXPECT_EQ(story.storyTimeValue, 2400);
    EXPECT_EQ(story.storySpellTimer, -1);
    EXPECT_TRUE(story.UseStoryCard());
    EXPECT_EQ(story.maxLife, 8000);
    EXPECT_EQ(story.storyTimeValue, -1) << "a spell declaration has no time";
    // This call still removes the last card; false says that no card follows it. The next call
    // finds the hand empty and also returns false.
    EXPECT_FALSE(story.UseStoryCard());
    EXPECT_TRUE(story.hand.empty());
    EXPECT_FALSE(story.UseStoryCard()) << "nothing left";
    EXPECT_FALSE(fighter.UseStoryCard()) << "only in story control";
}

TEST_F(CardFixture, AFullGaugeDrawsInTheBookkeepingUnlessTheHandIsFull) {
    fighter.deck.drawPile = {200, 201};
    Hold({202, 202});
    fighter.cardGauge = 500;
    fighter.UpdateTimers();
    EXPECT_EQ(fighter.hand.size(), 3u);
    EXPECT_EQ(fighter.cardGauge, 0);

    Hold({202, 202, 202, 202, 202});
    fighter.cardGauge = 499;
    fighter.UpdateTimers();
    EXPECT_EQ(fighter.cardGauge, 0) << "a fighter holding 5 cards never keeps gauge";

    Hold({202});
    fighter.cardGauge = 500;
    // Card 201 is still in the pile and the gauge is full, so only the hit-stop can hold the draw
    // back.
    fighter.hitStop = 2;
    fighter.UpdateTimers();
    EXPECT_EQ(fighter.hand.size(), 1u) << "hit-stop pauses the draw";
    EXPECT_EQ(fighter.hitStop, 1);
}

TEST_F(CardFixture, BrokenOrbsRepairFasterTheFewerAreLeft) {
    struct Row {
        int16_t maxSpirit;
        int32_t weather;
        int16_t perFrame;
    };
    for (const Row row : {Row{800, kWeatherNone, 5}, Row{600, kWeatherNone, 7}, Row{400, kWeatherNone, 10},
                          Row{200, kWeatherNone, 18}, Row{0, kWeatherNone, 28}, Row{600, 8, 50}}) {
        // An orb is worth 200 of maxSpirit, so 600 means three whole orbs. Progress is zeroed for
        // each row so that orbRepair shows one frame's gain.
        fighter.maxSpirit = row.maxSpirit;
        fighter.weather = row.weather;
        fighter.orbRepair = 0;
        fighter.RegenerateSpirit();
        EXPECT_EQ(fighter.orbRepair, row.perFrame) << "maximum " << row.maxSpirit << " weather " << row.weather;
    }

    // 600 repairs its orb after 4800 / 7 = 686 frames (progress 4802).
    fighter.weather = kWeatherNone;
    fighter.maxSpirit = 600;
    fighter.orbRepair = 0;
    for (int frame = 1; frame < 686; ++frame)
        fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.maxSpirit, 600);
    EXPECT_TRUE(hud.notices.empty());
    fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.maxSpirit, 800);
    EXPECT_EQ(fighter.orbRepair, 0);
    // Effect 2 reports a mended orb; indexes start at 0, so 3 is the fourth orb.
    EXPECT_EQ(hud.notices, (std::vector<RecordingHud::Notice>{{2, 0, 3}}));

    // Weather 8 repairs in 96 frames.
    fighter.weather = 8;
    // 95 * 50 = 4750 is not enough; the 96th call gives exactly 4800, which counts as done.
    for (int frame = 1; frame < 96; ++frame)
        fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.maxSpirit, 800);
    fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.maxSpirit, 1000);

    // The repair comes before the regeneration delay: a broken orb mends while the spirit waits,
    // up to the frame on which it is whole again.
    fighter.weather = kWeatherNone;
    fighter.maxSpirit = 400;
    fighter.spirit = 100;
    // With a maximum of 400 the gain is 10, and 4795 + 10 = 4805 passes 4800. The 5 over are
    // dropped, and the next call already uses 7, the rate for 600.
    fighter.orbRepair = 4795;
    fighter.spiritDelay = 2;
    fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.orbRepair, 0);
    EXPECT_EQ(fighter.maxSpirit, 600) << "the orb mends although the delay runs";
    EXPECT_EQ(fighter.spirit, 100) << "the spirit itself waits";
    EXPECT_EQ(fighter.spiritDelay, 1);
    fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.orbRepair, 7);
    EXPECT_EQ(fighter.spirit, 100);
    EXPECT_EQ(fighter.spiritDelay, 0);
    fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.orbRepair, 14);
    EXPECT_EQ(fighter.spirit, 106);
}

TEST_F(CardFixture, SpiritRegeneratesByLevelAfterItsDelay) {
    fighter.maxSpirit = 1000;
    fighter.spirit = 0;
    fighter.spiritRegenLevel = 4;
    for (uint32_t f = 0; f < 12; ++f) {
        // The level's extra spirit depends on the frame number: on frame 0 the parts add up to 6 +
        // 4 + 3 + 2 = 15.
        BattleStateInstance.frameCount = f;
        fighter.RegenerateSpirit();
    }
    // 12 x 6, then 6 x 4 on even frames + 3 x 3 on multiples of 4 + 2 x 2 on multiples of 6 +
    // 2 x 1 on frames 3 and 9.
    EXPECT_EQ(fighter.spirit, 72 + 39);

    fighter.spiritRegenLevel = 0;
    fighter.weather = 4;
    fighter.spiritDelay = 3;
    const int16_t before = fighter.spirit;
    for (int i = 0; i < 3; ++i)
        fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.spirit, before) << "the delay runs first";
    EXPECT_EQ(fighter.spiritDelay, 0);
    // Level 0 adds no bonus to the base of 6, so doubling gives 12.
    fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.spirit, before + 12) << "weather 4 doubles the growth";

    fighter.spirit = 995;
    fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.spirit, 1000) << "never above the maximum";
    fighter.spirit = 0;
    fighter.opponentFreeze = 5;
    fighter.RegenerateSpirit();
    EXPECT_EQ(fighter.spirit, 0) << "nothing while the fighter freezes its opponent";
}

TEST_F(CardFixture, OrbsBreakOneByOneWithANotice) {
    fighter.maxSpirit = 1000;
    fighter.spirit = 1000;
    fighter.spiritDelay = 40;
    // Breaks from the top: orb 4 takes the maximum to 800, orb 3 to 600. The spirit is cut to the
    // new maximum, and the running delay of 40 is cancelled.
    fighter.UseSpiritOrbs(2);
    EXPECT_EQ(fighter.maxSpirit, 600);
    EXPECT_EQ(fighter.spirit, 600);
    EXPECT_EQ(fighter.spiritDelay, 0);
    EXPECT_EQ(hud.notices, (std::vector<RecordingHud::Notice>{{1, 0, 4}, {1, 0, 3}}));
    // Less than one orb is left: the first break takes the maximum to 0 instead of -100 and the
    // other two do not happen, so only one notice is added.
    fighter.maxSpirit = 100;
    fighter.UseSpiritOrbs(3);
    EXPECT_EQ(fighter.maxSpirit, 0);
    EXPECT_EQ(hud.notices.size(), 3u) << "stops at no orb left";

    fighter.ResetSpirit();
    EXPECT_EQ(fighter.maxSpirit, 1000);
    EXPECT_EQ(fighter.spirit, 1000);
}

TEST_F(CardFixture, ChainedSkillMovesPayLessSpirit) {
    struct Row {
        int16_t action;
        int32_t chain;
        int16_t paid;
    };
    // Actions 500 and 599 halve the cost for each chain step after the first: 200, 100, 50, and 0
    // by step 40. Action 300 pays in full despite its chain of 3.
    for (const Row row : {Row{500, 1, 200}, Row{500, 2, 100}, Row{599, 3, 50}, Row{300, 3, 200}, Row{500, 0, 200},
                          Row{500, 40, 0}}) {
        fighter.action = row.action;
        fighter.skillChainCount = row.chain;
        fighter.spirit = 1000;
        fighter.spiritDelay = 10;
        fighter.ConsumeSpirit(200, 30);
        EXPECT_EQ(fighter.spirit, 1000 - row.paid) << "action " << row.action << " chain " << row.chain;
        EXPECT_EQ(fighter.spiritDelay, 30);
    }
    // The chain count is still 40 from the last row; action 0 makes the full 200 due, more than
    // the 50 held.
    fighter.action = 0;
    fighter.spirit = 50;
    fighter.spiritDelay = 60;
    fighter.ConsumeSpirit(200, 30);
    EXPECT_EQ(fighter.spirit, 0) << "never below 0";
    EXPECT_EQ(fighter.spiritDelay, 60) << "the longer delay stays";
}

}  // namespace
