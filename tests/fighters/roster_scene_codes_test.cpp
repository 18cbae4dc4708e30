// Scenario codes 8 and 190 for every registered fighter class. Code 8 lays the fighter down (139,
// a pose its pattern has) on its scenario prop (object 999) and leaves the story signal as it was. 190 is done for every
// fighter, and sets the signal only for the fighters whose prop rests after landing until it is 1:
// the story scripts send it to them so that the prop goes on. A code that no fighter knows is done
// and changes nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fighter/character_ex.h"
#include "fighter/character_object.h"
#include "fighter/character_object_manager.h"
#include "fighter/character_pattern.h"
#include "game/game_mode.h"
#include "game/match_settings.h"
#include "game/save/default_deck.h"
#include "support/battle_harness.h"
#include "support/roster.h"

namespace {

struct Row {
    const char* fighter;
    int16_t signalAfter190;  // from 0
};

constexpr Row kRows[] = {
    {"vantor", 1},   {"quessa", 0},  {"lirrow", 1},   {"nimbel", 1},   {"dorrick", 0},  {"hestra", 1},
    {"zaphine", 0},  {"ombrel", 0},  {"gessamy", 0},  {"tundrel", 0},  {"ferrow", 0},   {"bellweth", 1},
    {"pirrel", 0},   {"clovan", 0},  {"morwick", 0},  {"elbrin", 0},   {"jossary", 0},  {"hollen", 0},
    {"kitterby", 0}, {"drummel", 0}, {"gorbul", 0},
};

constexpr int16_t kLyingDown = 139;
constexpr int16_t kScenarioProp = 999;
constexpr int32_t kUnknownCode = 12345;

const Row* RowOf(const std::string& fighter) {
    for (const Row& row : kRows)
        if (fighter == row.fighter)
            return &row;
    return nullptr;
}

size_t PropsOf(const Character& fighter) {
    std::vector<CharacterObjectExBase*> objects;
    fighter.objects->GetObjects(objects);
    size_t props = 0;
    for (const CharacterObjectExBase* object : objects)
        props += object->action == kScenarioProp ? 1 : 0;
    return props;
}

}  // namespace

TEST(RosterSceneCodes, CodeEightKeepsTheStorySignalAndOnlyTheFightersWhosePropWaitsAnswer190) {
    ASSERT_TRUE(BattleHarness::DataAvailable()) << "the stand-in data set is missing from "
                                                << BattleHarness::DataFolder();
    for (const int32_t id : test_support::RegisteredFighterIds()) {
        const std::string name = test_support::FighterName(id);
        SCOPED_TRACE(name);
        const Row* row = RowOf(name);
        ASSERT_NE(row, nullptr) << "a registered fighter without a row here";

        BattleHarness harness;
        harness.StartBattleSystem();
        harness.PrepareMatch(kModeVersusComputer, 1, nullptr);
        MatchSettings& match = *GetMatchSettings();
        match.players[0].characterId = id;
        LoadDefaultDeck(match.players[0].deck, id);
        match.players[1].characterId = 0;
        LoadDefaultDeck(match.players[1].deck, 0);
        harness.LoadMatch();
        auto& fighter = dynamic_cast<CharacterEx&>(harness.Fighter(0));

        fighter.storySignal = 1;
        const size_t propsBefore = PropsOf(fighter);
        EXPECT_FALSE(fighter.HandleScenarioCommand(8));
        EXPECT_EQ(fighter.action, kLyingDown);
        ASSERT_NE(fighter.GetActionMap(), nullptr);
        EXPECT_NE(FindAction(*fighter.GetActionMap(), kLyingDown), nullptr) << "no lying pose: a placeholder shows";
        EXPECT_EQ(fighter.storySignal, 1) << "code 8 touched the story signal";
        EXPECT_GT(PropsOf(fighter), propsBefore) << "code 8 made no prop";

        fighter.storySignal = 0;
        EXPECT_FALSE(fighter.HandleScenarioCommand(190));
        EXPECT_EQ(fighter.storySignal, row->signalAfter190) << "the story signal after code 190";

        fighter.storySignal = 1;
        const int16_t action = fighter.action;
        EXPECT_FALSE(fighter.HandleScenarioCommand(kUnknownCode));
        EXPECT_EQ(fighter.storySignal, 1);
        EXPECT_EQ(fighter.action, action);
    }
}
