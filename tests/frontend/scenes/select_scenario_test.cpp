/*
 * Tests the story and arcade select in two layers. BuildScenarioList is called with a made-up
 * score and callbacks, to see which fighter ids it offers. The scene itself then gets a fixed list
 * and is stepped one frame at a time, with key presses written into 1P's keyboard counters. What
 * the player chooses lands in the shared MatchSettings record, and the tests follow it there, in
 * the scene's cursors and in the recorded music calls.
 */
#include "frontend/scenes/select_scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_manager.h"
#include "engine/util/random.h"
#include "frontend/scenes/select_lists.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/save/config.h"
#include "game/save/score_data.h"
#include "game/system_input.h"
#include "scene_fixture.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "support/scoped_data_set.h"

TEST(ScenarioList, StoryAndArcadeOfferWhatTheScoreOpensAndTheBuildHas) {
    struct Case {
        const char* name;
        int32_t mode;
        // The first two lists set flags in the score; the last two feed the callbacks. An empty
        // notBuilt means that every fighter is built, while an empty storiesWritten means that no
        // fighter has a story.
        std::vector<int32_t> storiesOpen, unlocked, notBuilt, storiesWritten;
        std::vector<int32_t> list;
    };
    // Story mode offers 15 and adds 16 and 17 by their own flags. When 15 is not built it falls
    // back to built fighters with a written story, in id order: written {0, 3, 2} gives {0, 2, 3},
    // and with 3 also unbuilt, {0, 3} gives {0}. Arcade goes by the unlock flags, less the unbuilt
    // fighters, and ignores the story flags.
    const Case cases[] = {
        {"story, nothing cleared", kModeStory, {}, {0, 1}, {}, {}, {15}},
        {"story, 16 open", kModeStory, {16}, {}, {}, {}, {15, 16}},
        {"story, 16 and 17 open", kModeStory, {16, 17}, {}, {}, {}, {15, 16, 17}},
        {"story, 17 open without 16", kModeStory, {17}, {}, {}, {}, {15, 17}},
        {"story, 15 not built: the built fighters with a story",
         kModeStory,
         {},
         {},
         {15, 16, 17},
         {0, 3, 2},
         {0, 2, 3}},
        {"story, a written story of an unbuilt fighter", kModeStory, {}, {}, {3, 15}, {0, 3}, {0}},
        {"story, nothing to play", kModeStory, {}, {0}, {15}, {}, {}},
        {"arcade, the unlocked fighters in id order", kModeArcade, {16}, {15, 4, 0, 1}, {}, {0}, {0, 1, 4, 15}},
        {"arcade, unbuilt fighters left out", kModeArcade, {}, {15, 4, 0, 1}, {15, 4}, {}, {0, 1}},
        {"arcade, nothing unlocked", kModeArcade, {}, {}, {}, {}, {}},
    };
    const auto has = [](const std::vector<int32_t>& ids, int32_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (const Case& c : cases) {
        CScoreData score;
        for (int32_t id : c.storiesOpen)
            score.storyAvailable[id] = 1;
        for (int32_t id : c.unlocked)
            score.characterUnlocked[id] = 1;
        ScenarioListSource source;
        source.mode = c.mode;
        source.score = &score;
        source.fighterBuilt = [&](int32_t id) { return !has(c.notBuilt, id); };
        source.storyWritten = [&](int32_t id) { return has(c.storiesWritten, id); };
        EXPECT_EQ(BuildScenarioList(source), c.list) << c.name;
    }
}

TEST(ScenarioList, TheDataHoldsAStoryForEachFullyBuiltFighter) {
    test_support::ScopedDataSet data;
    ASSERT_TRUE(data.Mounted());
    for (int32_t id = 0; id <= 12; ++id)
        EXPECT_TRUE(IsStoryWritten(id)) << "fighter " << id;
    EXPECT_FALSE(IsStoryWritten(21)) << "Gorbul, the boss, has no story of his own";
    EXPECT_FALSE(IsStoryWritten(kRandomCharacterId));
}

namespace {

// The scene over the data set with a list set by the test, driven frame by frame on 1P's
// keyboard.
class ScenarioSelectScene : public SceneFixture<CSelectScenario> {
protected:
    ScenarioSelectScene() : SceneFixture(3) {}
    // A fresh record as the title leaves it, then the scene over the list.
    void Enter(int32_t mode, std::vector<int32_t> list, SceneId previous = kSceneTitle) {
        SetGameModeForTesting(mode);
        MatchSettings& match = *GetMatchSettings();
        match = MatchSettings();
        // Distinct nonzero values show what the scene keeps and what it resets: difficulty 1 and
        // deck slot 2 reach the cursors, while palette 3 drops to 0 when the fighter is replaced.
        match.players[0].characterId = 4;
        match.players[0].palette = 3;
        match.players[0].deckSlot = 2;
        match.difficulty = 1;
        Reenter(std::move(list), previous);
    }
    // Unlike Enter, this leaves the match record alone, so a test can return to the choices it
    // made before. The old scene gets its OnLeave before it is destroyed, and the new one has its
    // list before OnEnter.
    void Reenter(std::vector<int32_t> list, SceneId previous) {
        if (scene)
            scene->OnLeave(kSceneLoading);
        scene = std::make_unique<CSelectScenario>();
        scene->SetList(std::move(list));
        scene->OnEnter(previous);
    }

    // The key's counter is set, the menu layer is updated before the scene, and the counter goes
    // back to 0, so a press lasts exactly one frame. With kNone there is no counter and the frame
    // runs idle.
    SceneId Frame(Key key = kNone) {
        CInputManager* input = GetKeyboardInput();
        int32_t value = 1;
        int32_t* counter = KeyCounter(input, key, value);
        if (counter != nullptr)
            *counter = value;
        GetMenuLayer().Update(false);
        const SceneId next = scene->Update();
        if (counter != nullptr)
            *counter = 0;
        return next;
    }
    const MatchSettings& Match() const { return *GetMatchSettings(); }
    bool Played(const std::string& what) const {
        return std::any_of(music.calls.begin(), music.calls.end(),
                           [&](const std::string& call) { return call.find(what) != std::string::npos; });
    }
};

}  // namespace

TEST_F(ScenarioSelectScene, StoryChoicesReachTheMatchRecord) {
    Enter(kModeStory, {15, 0, 16});
    EXPECT_EQ(Match().players[0].characterId, 15) << "a fighter that is not listed becomes the first listed";
    EXPECT_EQ(Match().players[0].palette, 0);
    EXPECT_EQ(scene->difficultyCursor.index, 1) << "the record's difficulty";
    EXPECT_EQ(scene->deckCursor.index, 2) << "1P's deck slot";
    EXPECT_FALSE(Played("op2")) << "the title's music plays on";

    struct Step {
        Key key;
        int32_t phase, fighter, difficulty, deck;
        SceneId result;
    };
    // The start is fighter 15 of {15, 0, 16}, difficulty 1 and deck 2. Down walks to 0 and 16,
    // then wraps to 15; Right takes the difficulty to 2 and 3, then wraps to 0; Left takes the
    // deck to 1. Cancel goes back to phase 0 but keeps both settings, and the second Decide in a
    // row starts the loading.
    const Step steps[] = {
        {kDown, 0, 0, 1, 2, kSceneSelectScenario},
        {kDown, 0, 16, 1, 2, kSceneSelectScenario},
        {kDown, 0, 15, 1, 2, kSceneSelectScenario},  // the list turns round
        {kUp, 0, 16, 1, 2, kSceneSelectScenario},
        {kUp, 0, 0, 1, 2, kSceneSelectScenario},
        {kDecide, 1, 0, 1, 2, kSceneSelectScenario},
        {kRight, 1, 0, 2, 2, kSceneSelectScenario},  // column 0: the difficulty
        {kRight, 1, 0, 3, 2, kSceneSelectScenario},
        {kRight, 1, 0, 0, 2, kSceneSelectScenario},
        {kDown, 1, 0, 0, 2, kSceneSelectScenario},  // column 1: the deck
        {kLeft, 1, 0, 0, 1, kSceneSelectScenario},
        {kCancel, 0, 0, 0, 1, kSceneSelectScenario},
        {kDecide, 1, 0, 0, 1, kSceneSelectScenario},
        {kDecide, 1, 0, 0, 1, kSceneLoading},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Frame(step.key), step.result) << "key " << step.key;
        EXPECT_EQ(scene->phase, step.phase) << "key " << step.key;
        EXPECT_EQ(Match().players[0].characterId, step.fighter) << "key " << step.key;
        EXPECT_EQ(Match().difficulty, step.difficulty) << "key " << step.key;
        EXPECT_EQ(Match().players[0].deckSlot, step.deck) << "key " << step.key;
        // An idle frame separates the steps, so repeated keys such as the three Rights count as
        // separate presses.
        Frame();
    }
    EXPECT_EQ(Match().players[1].control, kControlStoryComputer) << "the story sets up its opponent";
    EXPECT_EQ(Match().players[0].inputBinding != nullptr, true) << "1P plays with the profile's keys";
    EXPECT_TRUE(Played("fadeout")) << "the music fades into the loading";

    // Back after the match: the record's choices stand, and the music starts again.
    music.calls.clear();
    Reenter({15, 0, 16}, kSceneBattle);
    EXPECT_EQ(Match().players[0].characterId, 0);
    EXPECT_EQ(scene->characterCursor.index, 1);
    EXPECT_EQ(scene->difficultyCursor.index, 0);
    EXPECT_EQ(scene->deckCursor.index, 1);
    EXPECT_TRUE(Played("op2"));
}

TEST_F(ScenarioSelectScene, ArcadeSetsUpItsMatchAndEveryWayBackLeadsToTheTitle) {
    Enter(kModeArcade, {0, 1, 4});
    EXPECT_EQ(Match().players[0].characterId, 4) << "a listed fighter stays";
    EXPECT_EQ(scene->characterCursor.index, 2);
    EXPECT_EQ(Frame(kCancel), kSceneTitle) << "cancel at the fighter";
    Enter(kModeArcade, {0, 1, 4});
    const int32_t optionsDifficulty = GetConfig()->difficulty;
    // Chosen to differ from the expected result: the record starts at difficulty 1 and one Right
    // makes it 2, so a 0 at the end would mean that the options' value had won.
    GetConfig()->difficulty = 0;
    EXPECT_EQ(Frame(kDecide), kSceneSelectScenario);
    Frame();
    Frame(kRight);
    Frame();
    EXPECT_EQ(Frame(kDecide), kSceneLoading);
    EXPECT_EQ(Match().difficulty, 2) << "the difficulty chosen here, not the options'";
    GetConfig()->difficulty = optionsDifficulty;
    EXPECT_EQ(Match().players[1].control, kControlComputer);
    EXPECT_EQ(Match().players[1].inputBinding, nullptr);
}

TEST_F(ScenarioSelectScene, AOneFighterListMovesNothingAndAnEmptyListStartsNothing) {
    Enter(kModeStory, {0});
    Frame(kDown);
    EXPECT_EQ(scene->characterCursor.index, 0);
    EXPECT_EQ(Match().players[0].characterId, 0);
    // Wrapping in a list of one lands on the same entry, so no slide may start.
    EXPECT_EQ(scene->slideTimer, 0) << "the list does not slide";

    Enter(kModeStory, {});
    EXPECT_EQ(Match().players[0].characterId, 4) << "nothing to replace it with";
    EXPECT_EQ(Frame(kDecide), kSceneSelectScenario);
    EXPECT_EQ(scene->phase, kScenarioChooseFighter);
    EXPECT_TRUE(scene->Draw());
}

TEST_F(ScenarioSelectScene, DrawsBothPhasesWithTheClearMarkOfTheChosenDifficulty) {
    Enter(kModeStory, {15, 0, 16, 17});
    EXPECT_TRUE(scene->Draw());
    Frame(kDown);
    EXPECT_TRUE(scene->Draw()) << "while the list slides";
    Frame(kDecide);
    // Down moved from 15 to fighter 0, hence index 0, and 0b10 sets bit 1, which matches the
    // difficulty 1 from Enter. The score is shared, so the flag is cleared at the end.
    GetScoreData()->storyCleared[0] = 0b10;
    EXPECT_TRUE(scene->Draw());
    GetScoreData()->storyCleared[0] = 0;
}
