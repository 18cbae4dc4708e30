// A story stage played with the cards the stand-in story table deals: opponents other than Vantor
// declare their story card and fight by it, so the records screen's challenges can be tried.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/battle_manager_base.h"
#include "fighter/character_factory.h"
#include "fighters/hestra/hestra.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/quessa/quessa.h"
#include "support/story_stage_run.h"

namespace {

struct Opponent {
    const char* name;
    CharacterMaker maker;
};

struct StoryStageWithTableCards : StoryStageRun, ::testing::WithParamInterface<Opponent> {};

TEST_P(StoryStageWithTableCards, TheOpponentDeclaresTheCardItIsDealt) {
    const std::set<int16_t> actions = Run(GetParam().maker);
    CBattleManagerBase* manager = harness.Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(actions.count(770), 1u) << "the story card was declared";
    EXPECT_GE(manager->state, kBattleFinished);
    EXPECT_EQ(manager->fighters[0]->defeated, 1) << "the idle player lost the stage";
}

INSTANTIATE_TEST_SUITE_P(Fighters, StoryStageWithTableCards,
                         ::testing::Values(Opponent{"quessa", &MakeCharacter<Quessa>},
                                           Opponent{"lirrow", &MakeCharacter<Lirrow>},
                                           Opponent{"hestra", &MakeCharacter<Hestra>}),
                         [](const ::testing::TestParamInfo<Opponent>& info) { return std::string(info.param.name); });

}  // namespace
