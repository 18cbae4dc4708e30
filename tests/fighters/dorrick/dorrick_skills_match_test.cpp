// Dorrick's skills hit: each one, started as the move starter starts it, hurts the test fighter
// through the battle's hit resolution; and in long computer matches every object ends within its
// round.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "dorrick_skill_fixture.h"
#include "fighters/dorrick/dorrick.h"
#include "game/game_mode.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"

namespace dorrick_test {
namespace {

struct DorrickSkillHits : DorrickSkillFixture {
    void SetUp() override {
        DorrickSkillFixture::SetUp();
        harness.ResolveHitsWith(&manager);
    }
    HitTestManager manager;
};

struct HitCase {
    int16_t action;
    float distance;  // of the test fighter ahead
    float height;    // Dorrick's
    std::vector<std::pair<int, int8_t>> levels;
    std::vector<int> held;  // buttons held through the move
    int8_t hitsLeftOver = 0;  // the rise and the protection's burst hit only with hits the move before left
};

// clang-format off
const HitCase kHitCases[] = {
    {500, 300, 0, {}, {}},          {501, 300, 0, {}, {}},           {502, 200, 200, {}, {}},
    {503, 450, 200, {}, {}},        {505, 150, 0, {{5, 1}}, {1}},     {507, 120, 20, {{5, 1}}, {1}},
    {510, 80, 0, {{10, 1}}, {}},    {511, 80, 0, {{10, 3}}, {}},     {520, 300, 0, {}, {}},
    {521, 600, 0, {}, {}},          {525, 120, 0, {{6, 1}}, {}},     {526, 190, 0, {{6, 1}}, {}},
    {530, 120, 0, {{11, 1}}, {}},   {531, 80, 0, {{11, 1}}, {}},    {540, 60, 0, {}, {}, 1},
    {541, 60, 0, {}, {}, 1},           {545, 300, 0, {{7, 1}}, {}},     {546, 300, 0, {{7, 1}}, {}},
    {550, 60, 0, {{12, 1}}, {}},    {551, 60, 0, {{12, 1}}, {}},     {560, 250, 0, {}, {}},
    {561, 250, 0, {}, {}},          {565, 300, 0, {{8, 1}}, {}},     {566, 300, 0, {{8, 2}}, {}},
    {567, 300, 30, {{8, 1}}, {}},  {570, 350, 0, {{13, 1}}, {}},     {571, 500, 0, {{13, 1}}, {}},
    {580, 200, 0, {{4, 0}}, {}},    {581, 450, 0, {{4, 0}}, {}},     {585, 100, 0, {{9, 1}}, {}},
    {590, 70, 0, {{14, 1}}, {}, 1},
};
// clang-format on

TEST_F(DorrickSkillHits, EachSkillHurtsTheOpponentThroughTheHitResolution) {
    for (const HitCase& c : kHitCases) {
        SCOPED_TRACE(c.action);
        opponentX = 400.0f + c.distance;
        Prepare(c.height);
        Dorrick& d = *dorrick;
        for (const auto& [card, level] : c.levels)
            d.learnedSkillLevels[card] = level;
        d.UpdateSkillLevels();
        dummy->life = dummy->maxLife;
        dummy->direction = -1;
        dummy->SetAction(kActionStand);
        const int16_t life = dummy->life;
        std::initializer_list<int> none{};
        if (c.held.empty())
            Hold(none);
        else
            Hold({c.held[0]}, 200);
        d.hitCounter = c.hitsLeftOver;
        d.SetAction(c.action);
        bool hurt = false;
        for (int frame = 0; frame < 400 && !hurt; ++frame) {
            Step();
            hurt = dummy->life < life;
        }
        EXPECT_TRUE(hurt) << "no damage from " << c.action;
    }
}

// Two computer Dorricks (every skill card in their decks) play long matches; at the start of
// every round none of the objects the last round put out is still on the stage but the stuck orbs
// and the aura of a protection, which outlast a round by design.
TEST(DorrickSkillsSoak, NoObjectOutlivesItsRoundInLongComputerMatches) {
    if (!BattleHarness::DataAvailable())
        GTEST_FAIL() << "the stand-in data set is missing";
    for (const uint32_t seed : {3u, 29u}) {
        const test_support::MatchSetup setup{
            kModeVersusComputer,
            seed,
            3,
            {test_support::MatchPlayerKind::kOwnComputer, test_support::MatchPlayerKind::kOwnComputer},
            &MakeCharacter<Dorrick>};
        test_support::MatchRun run(setup, 60000);
        CBattleManagerBase* manager = run.Harness().Manager();
        ASSERT_NE(manager, nullptr);
        int32_t previousState = -1;
        int rounds = 0;
        for (uint32_t tick = 0; tick < 60000 && !run.Ended(); ++tick) {
            run.Tick();
            if (manager->state == kBattleFight && previousState != kBattleFight) {
                ++rounds;
                for (int side = 0; side < 2; ++side) {
                    std::vector<CharacterObjectExBase*> live;
                    run.Harness().Fighter(side).objects->GetObjects(live);
                    for (CharacterObjectExBase* object : live) {
                        const bool lasting = (object->action == 817 && object->sequenceIndex == 1) ||
                                             (object->action == 832 && object->sequenceIndex == 1);
                        EXPECT_TRUE(lasting || object->alive == 0)
                            << "seed " << seed << ", round " << rounds << ": object " << object->action << "/"
                            << object->sequenceIndex << " from the last round";
                    }
                }
            }
            previousState = manager->state;
        }
        EXPECT_TRUE(run.Ended()) << seed;
        EXPECT_GE(rounds, 2) << seed;
    }
}

}  // namespace
}  // namespace dorrick_test
