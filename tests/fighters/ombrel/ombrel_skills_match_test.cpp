// Each special move, started by its motion with its card learnt, hurts the opponent in a match
// through the battle's own hit resolution and the real objects; and in whole computer matches the
// summons she leaves are counted right at every round start.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_manager_base.h"
#include "fighter/character_object_manager.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_object.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/recorded_match.h"

namespace ombrel_test {
namespace {

using namespace test_support::pad;
// The buttons by their namespace: the move-starter tables of the other tests name buttons kA..kC
// too.
namespace pad = test_support::pad;

// Each direction of the path held three frames, then its last one with the button.
std::vector<InputWord> Motion(std::initializer_list<InputWord> path, InputWord button) {
    std::vector<InputWord> words;
    for (InputWord w : path)
        words.insert(words.end(), 3, w);
    words.insert(words.end(), 3, static_cast<InputWord>(path.end()[-1] | button));
    return words;
}

std::vector<InputWord> QuarterForward(InputWord button) {
    return Motion({kDown, kDown | kForward, kForward}, button);
}
std::vector<InputWord> QuarterBack(InputWord button) {
    return Motion({kDown, kDown | kBack, kBack}, button);
}
std::vector<InputWord> Rising(InputWord button) {
    return Motion({kForward, kDown, kDown | kForward}, button);
}
std::vector<InputWord> Sinking(InputWord button) {
    return Motion({kBack, kDown, kDown | kBack}, button);
}

using OmbrelSkillsInAMatch = test_support::FighterMatchArena<Ombrel>;

TEST_F(OmbrelSkillsInAMatch, EachSpecialMoveHurtsTheOpponent) {
    ExpectEachHurts({
        {"the fan", QuarterBack(pad::kB), 500, {300.0f}},
        {"the fan behind her", QuarterBack(pad::kC), 501, {300.0f}},
        {"the tethered shots", QuarterBack(pad::kB), 505, {300.0f, 0.0f, 0.0f, 4}},
        {"the stream", QuarterBack(pad::kB), 510, {150.0f, 0.0f, 0.0f, 8}},
        {"the leap with the stream", QuarterBack(pad::kC), 511, {100.0f, 0.0f, 0.0f, 8}},
        {"the beams", QuarterForward(pad::kB), 520, {200.0f}},
        {"the wide beams", QuarterForward(pad::kC), 521, {200.0f}},
        {"the sphere", QuarterForward(pad::kB), 525, {250.0f, 0.0f, 0.0f, 5}},
        {"the hopping balls", QuarterForward(pad::kB), 530, {250.0f, 0.0f, 0.0f, 9}},
        {"the orbs", Sinking(pad::kB), 540, {200.0f}},
        {"the steered core", Sinking(pad::kB), 545, {250.0f, 0.0f, 0.0f, 6}},
        {"the grab", Sinking(pad::kB), 550, {70.0f, 0.0f, 160.0f, 10}},
        {"the dash strike", Rising(pad::kB), 560, {250.0f}},
        {"the spin", Rising(pad::kB), 565, {80.0f, 0.0f, 0.0f, 7}},
        {"the rising strike", Rising(pad::kB), 570, {80.0f, 0.0f, 0.0f, 11}},
        {"the air fan", QuarterBack(pad::kB), 502, {300.0f, 150.0f}},
    });
}

// Summons come and go for a whole computer match (each computer Ombrel grabs whenever she stands
// or walks while the other is in the air); at every round start her count is the number of
// her summons in play: none lost to a summon that ended without being counted off.
TEST(OmbrelSummons, TheCountMatchesTheSummonsAtEveryRoundStart) {
    test_support::MatchSetup setup{kModeVersusComputer,
                                   23,
                                   3,
                                   {test_support::MatchPlayerKind::kOwnComputer,
                                    test_support::MatchPlayerKind::kOwnComputer},
                                   &MakeCharacter<Ombrel>};
    test_support::MatchRun run(setup, 60000);
    int32_t lastState = -1;
    int roundStarts = 0;
    int thrown = 0;
    int countedOff = 0;
    int32_t lastCount[2] = {};
    for (uint32_t tick = 0; tick < 60000 && !run.Ended(); ++tick) {
        run.Tick();
        CBattleManagerBase* manager = run.Harness().Manager();
        for (int side = 0; side < 2; ++side) {
            auto& ombrel = static_cast<Ombrel&>(run.Harness().Fighter(side));
            const Character& other = run.Harness().Fighter(1 - side);
            if (manager->state == kBattleFight && ombrel.action <= kActionWalkBack && other.y > 40.0f)
                ombrel.SetAction(550);
            if (ombrel.action == 550 && ombrel.sequenceIndex == 4 && ombrel.frameIndex == 1 && ombrel.frameTimer == 0)
                ++thrown;
            countedOff += ombrel.summonCount < lastCount[side] ? 1 : 0;
            lastCount[side] = ombrel.summonCount;
            if (manager->state == kBattleRoundCall && lastState != kBattleRoundCall) {
                std::vector<CharacterObjectExBase*> live;
                ombrel.objects->GetObjects(live);
                int summons = 0;
                for (CharacterObjectExBase* object : live)
                    summons += object->alive != 0 && static_cast<OmbrelObject*>(object)->IsSummon() ? 1 : 0;
                EXPECT_EQ(ombrel.summonCount, summons) << "side " << side << ", tick " << tick;
                roundStarts += side;
            }
        }
        lastState = manager->state;
    }
    EXPECT_TRUE(run.Ended());
    EXPECT_GE(roundStarts, 2);
    EXPECT_GT(thrown, 0) << "no summon was thrown";
    EXPECT_GT(countedOff, 0) << "no summon ended";
}

}  // namespace
}  // namespace ombrel_test
