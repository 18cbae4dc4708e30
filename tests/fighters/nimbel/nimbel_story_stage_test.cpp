// A story stage against the story Nimbel, run from its intro to its end on the story cards the data
// kit's story table deals him: he declares his first card, fights by its group and beats the player
// who stands still.
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_manager_base.h"
#include "fighter/character_factory.h"
#include "fighters/nimbel/nimbel.h"
#include "support/story_stage_run.h"

namespace {

using NimbelStoryStage = StoryStageRun;

TEST_F(NimbelStoryStage, RunsToItsEndOnTheDealtCards) {
    const std::set<int16_t> actions = Run(&MakeCharacter<Nimbel>);
    CBattleManagerBase* manager = harness.Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_GE(manager->state, kBattleFinished);
    EXPECT_EQ(actions.count(770), 1u) << "he declared";
    EXPECT_TRUE(actions.count(710) + actions.count(711) > 0) << "and sent his volley strikers";
    EXPECT_EQ(manager->fighters[0]->defeated, 1);
}

}  // namespace
