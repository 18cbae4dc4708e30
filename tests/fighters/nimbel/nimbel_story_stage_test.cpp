// A story stage against the story Nimbel, run from its intro to its end on the story cards the data
// kit's story table deals him: he declares his first card, fights by its group and beats the player
// who stands still.
#include <gtest/gtest.h>

#include <set>

#include "fighter/character_factory.h"
#include "fighters/nimbel/nimbel.h"
#include "support/story_stage_run.h"

namespace {

using NimbelStoryStage = StoryStageRun;

TEST_F(NimbelStoryStage, RunsToItsEndOnTheDealtCards) {
    const std::set<int16_t> actions = RunToItsEnd(&MakeCharacter<Nimbel>);
    EXPECT_TRUE(actions.count(710) + actions.count(711) > 0) << "he sent his volley strikers";
}

}  // namespace
