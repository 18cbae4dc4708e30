/*
 * Checks how the select scene's lists are built and how the scene answers key presses. Two plain
 * tests hand BuildSelectLists a source and compare the lists it returns. The others share
 * SelectScene: Enter clears the global match settings, makes a scene with a known roster and calls
 * OnEnter, and each Frame then presses one key, updates the menu layer and the scene, and releases
 * the key. Results are read from the scene's fields and from the match settings. Enter therefore
 * comes before the first Frame, and match values that a test sets itself come after Enter, which
 * would wipe them.
 */
#include "frontend/scenes/select.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/gfx/texture_manager.h"
#include "engine/io/palette_data.h"
#include "engine/io/resource_loaders.h"
#include "engine/util/random.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/score_data.h"
#include "game/system_input.h"
#include "platform/input/dik_codes.h"
#include "scene_fixture.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "support/scoped_data_set.h"

namespace {}  // namespace

TEST(SelectLists, TheRosterAndStagesFollowTheTablesTheUnlocksAndTheBuiltFighters) {
    CScoreData score;
    // Fighter 15 is unlocked here but refused by `built` below, so the offline rosters come out as
    // 4, 1, 0 and the closing 20: an unlock alone does not put a fighter on offer.
    for (int32_t id : {0, 1, 4, 15})
        score.characterUnlocked[id] = 1;
    score.unlockedStages = {10, 11, 31};
    const auto built = [](int32_t id) { return id != 15; };
    struct Case {
        const char* name;
        bool reduced, session;
        uint32_t cleared;
        std::vector<int32_t> roster, stages, music;
    };
    // The order is part of what is checked, since the vectors are compared element by element. 15
    // is absent because `built` refuses it even in a session.
    const std::vector<int32_t> fullRoster = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 16, 17, 18, 19, 10, 11, 12, 13, 14, 20};
    const Case cases[] = {
        {"reduced, offline", true, false, 0, {4, 1, 0, 20}, {99, 10, 11, 31}, {99, 40, 41, 30}},
        {"reduced, offline, a difficulty cleared",
         true,
         false,
         1,
         {4, 1, 0, 20},
         {99, 10, 11, 31},
         {99, 40, 41, 30, 34}},
        {"reduced, in a session",
         true,
         true,
         0,
         {4, 3, 1, 0, 16, 17, 18, 19, 20},
         {99, 10, 11, 13, 14, 30, 31, 32, 33, 34},
         {99, 40, 41, 42, 43, 31, 30, 32, 33, 35, 34}},
        {"full, offline", false, false, 0, {4, 1, 0, 20}, {99, 10, 11, 31}, {99, 40, 41, 30, 10, 11}},
        {"full, in a session",
         false,
         true,
         0,
         fullRoster,
         {99, 0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 30, 31, 32, 33, 34},
         {99, 0,  1,  2,  3,  4,  5,  40, 41, 12, 42, 43, 14, 17, 16,
          20, 31, 30, 32, 33, 35, 19, 18, 22, 21, 10, 11, 13, 15, 34}},
    };
    for (const Case& c : cases) {
        // The score is shared by the cases, so this is set anew for each. The first two cases
        // differ in this value alone, and a nonzero one adds music 34 at the end of the list.
        score.clearedDifficulties = c.cleared;
        SelectListSource source;
        source.reduced = c.reduced;
        source.networkSession = c.session;
        source.score = &score;
        source.fighterBuilt = built;
        const SelectLists lists = BuildSelectLists(source);
        EXPECT_EQ(lists.offeredCharacters, c.roster) << c.name;
        // The last entry, 20, is the random choice and is not counted: a roster of 4, 1, 0, 20
        // gives a count of 3.
        EXPECT_EQ(lists.selectableCount, static_cast<int32_t>(c.roster.size()) - 1) << c.name;
        EXPECT_EQ(lists.stageIds, c.stages) << c.name;
        EXPECT_EQ(lists.musicIds, c.music) << c.name;
        // The two lists run in parallel, with one alternative music for each stage row, the
        // leading 99 included.
        EXPECT_EQ(lists.alternativeMusic.size(), lists.stageIds.size()) << c.name;
    }
}

TEST(SelectLists, OnlyFightersWithAClassInThisBuildAreOffered) {
    EXPECT_TRUE(IsFighterClassBuilt(0));
    EXPECT_FALSE(IsFighterClassBuilt(kRandomCharacterId));
    SelectListSource source;
    source.networkSession = true;
    source.fighterBuilt = IsFighterClassBuilt;
    const SelectLists lists = BuildSelectLists(source);
    // The loop stops at selectableCount because the random entry behind it has no class and would
    // fail the check.
    for (int32_t k = 0; k < lists.selectableCount; ++k)
        EXPECT_TRUE(IsFighterClassBuilt(lists.offeredCharacters[k])) << lists.offeredCharacters[k];
    EXPECT_EQ(lists.offeredCharacters.back(), kRandomCharacterId);
}

namespace {

// The select scene over the data set with a fixed roster (Quessa, Vantor, Dorrick), driven frame
// by frame: each player's presses go to that player's input manager.
class SelectScene : public SceneFixture<CSelect> {
protected:
    SelectScene() : SceneFixture(7) {}
    // Player 2 starts on 15, which the roster below does not offer, so that OnEnter has to replace
    // it. The settings are one global object, and clearing them first keeps an earlier test's
    // choices out.
    void Enter(int32_t mode) {
        SetGameModeForTesting(mode);
        MatchSettings& match = *GetMatchSettings();
        match = MatchSettings();
        match.players[0].characterId = 4;
        match.players[1].characterId = 15;
        match.stageRandom = match.musicRandom = 1;
        scene = std::make_unique<CSelect>();
        SelectListSource source;
        source.networkSession = true;
        source.reduced = true;
        source.fighterBuilt = [](int32_t id) { return id == 0 || id == 1 || id == 4; };
        // The lists are replaced before OnEnter, which places the cursors and checks the players'
        // fighters against them. The rows the tests step through are thus 4, 1, 0, 20, whatever is
        // unlocked.
        scene->lists = BuildSelectLists(source);
        ASSERT_EQ(scene->lists.offeredCharacters, (std::vector<int32_t>{4, 1, 0, 20}));
        scene->OnEnter(kSceneTitle);
    }

    // One frame with a key down on the device of a player slot (0 the keyboard, 1 the joystick).
    SceneId Frame(Key key = kNone, int32_t device = 0) {
        CInputManager* input = device == 0 ? static_cast<CInputManager*>(GetKeyboardInput()) : GetPadInput(0);
        int32_t value = 1;
        // The counter comes back null when there is nothing to press, as for an idle frame, and
        // both writes below are then skipped.
        int32_t* counter = KeyCounter(input, key, value);
        if (counter != nullptr)
            *counter = value;
        GetMenuLayer().Update(false);
        const SceneId next = scene->Update();
        // Releasing the key makes every call a new press; a counter left set would carry over into
        // the next frame.
        if (counter != nullptr)
            *counter = 0;
        return next;
    }
    // Gives for instance "30 phase 0": player 1's state, player 2's state, then the scene's phase.
    // State 0 is choosing the fighter, 1 the palette and deck, 2 picking a deck by direction after
    // the random row, and 3 ready. Phase 1 is the stage panel.
    std::string States() const {
        return std::to_string(scene->playerState[0]) + std::to_string(scene->playerState[1]) + " phase " +
               std::to_string(scene->phase);
    }
    const MatchPlayer& Player(int32_t p) const { return GetMatchSettings()->players[p]; }

};

}  // namespace

TEST_F(SelectScene, OneDeviceChoosesBothFightersInTurnAndCancelWalksBackToTheTitle) {
    Enter(kModeVersusComputer);
    EXPECT_EQ(Player(1).characterId, 4) << "a fighter that is not offered becomes the one under the cursor";
    struct Step {
        Key key;
        const char* states;
        SceneId result;
    };
    // The rows form one run: each starts from the state the row before it left, so a row cannot be
    // moved or dropped on its own.
    const Step steps[] = {
        {kRight, "00 phase 0", kSceneSelect},   // 1P's fighter
        {kDecide, "10 phase 0", kSceneSelect},  // 1P's palette and deck
        {kCancel, "00 phase 0", kSceneSelect},  // back to the fighter
        {kDecide, "10 phase 0", kSceneSelect},
        {kDecide, "30 phase 0", kSceneSelect},  // 1P ready: the device now chooses for 2P
        {kDecide, "31 phase 0", kSceneSelect},
        {kDecide, "33 phase 1", kSceneSelect},  // both ready: the stage panel
        {kCancel, "00 phase 0", kSceneSelect},  // the stage panel cancels to the fighters
        {kDecide, "10 phase 0", kSceneSelect},
        {kDecide, "30 phase 0", kSceneSelect},
        {kCancel, "00 phase 0", kSceneSelect},  // while 2P is at its fighter, cancel sends 1P back
        {kCancel, "00 phase 0", kSceneTitle},   // cancel at 1P's fighter choice leaves for the title
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Frame(step.key), step.result) << "after key " << step.key << " at " << States();
        EXPECT_EQ(States(), step.states) << "after key " << step.key;
    }
    // The single step right in the first row went from 4 to 1 in the roster, and no cancel since
    // has moved the cursor back.
    EXPECT_EQ(Player(0).characterId, 1);
}

TEST_F(SelectScene, VersusTheComputerPlaysAfterTheStageIsConfirmedOnceThePanelIsUp) {
    Enter(kModeVersusComputer);
    Frame(kRight);
    Frame(kRight);  // 1P on Vantor
    Frame(kDecide);
    Frame(kDecide);  // 1P ready with deck 0
    EXPECT_EQ(States(), "30 phase 0");
    Frame(kRight);  // 2P's cursor: Quessa
    Frame(kDecide);
    EXPECT_EQ(Frame(kDecide), kSceneSelect);
    EXPECT_EQ(States(), "33 phase 1");
    int32_t frames = 0;
    // Decide is pressed anew on every frame. Only the frames that stay in the scene are counted,
    // so leaving on the 60th gives 59, and the limit of 200 ends the loop if the panel never
    // answers.
    while (Frame(kDecide) == kSceneSelect) {
        ++frames;
        ASSERT_LT(frames, 200);
    }
    EXPECT_EQ(frames, 59) << "the panel takes its confirmation on its 60th frame, once it has faded in";
    const MatchSettings& match = *GetMatchSettings();
    EXPECT_EQ(Player(0).characterId, 0);
    EXPECT_EQ(Player(1).characterId, 1);
    // The flag stays set although stageId now holds a real stage: the draw replaces the 99 of the
    // random row, not the record that it was random.
    EXPECT_EQ(match.stageRandom, 1);
    EXPECT_TRUE(match.stageId == 10 || match.stageId == 11 || match.stageId == 13 || match.stageId == 14 ||
                (match.stageId >= 30 && match.stageId <= 34))
        << int(match.stageId);
}

TEST_F(SelectScene, TheSecondPlayerOnTheSameFighterSkipsTheFirstPlayersPalette) {
    Enter(kModeVersusComputer);
    Frame(kDecide);  // 1P: Dorrick, palette 0
    Frame(kDecide);
    Frame(kDecide);  // 2P: Dorrick too; palette 0 is taken, so 1
    // The third decide only brings 2P to its palette choice, yet the palette is already in the
    // match settings: they follow the cursor and do not wait for the confirmation.
    EXPECT_EQ(Player(0).palette, 0);
    EXPECT_EQ(Player(1).palette, 1);
    Frame(kUp);  // up from 1 would land on 0: the cursor goes on to 7
    EXPECT_EQ(Player(1).palette, 7);
    Frame(kDown);  // down from 7 lands on 0: on to 1
    EXPECT_EQ(Player(1).palette, 1);
}

// The stand takes the palette the player picks: its figure shows the palette's brightest entry,
// and Up/Down on the colour shows the next palette's.
TEST_F(SelectScene, TheStandShowsTheColourThePlayerPicks) {
    // The stand picture's pixel at the middle of the standing figure's body.
    const auto bodyPixel = [this]() -> uint16_t {
        const CSelectObject* stand = scene->StandObject(0);
        if (stand == nullptr || stand->textureList == nullptr || stand->textureList->empty())
            return 0;
        platform::gfx::TextureRef texture = CTextureManagerInstance.Find(stand->textureList->front());
        // The format check guarantees two bytes a pixel, which the offset below relies on. The 0
        // returned on failure cannot pass for palette 0, whose colour the test asserts to be
        // nonzero.
        if (texture == nullptr || texture->Format() != platform::gfx::TextureFormat::A1R5G5B5)
            return 0;
        const uint8_t* bits = texture->Lock();
        uint16_t pixel = 0;
        // Row 50, column 40: with a pitch of 256 bytes, for example, the offset is 50 * 256 + 40 *
        // 2 = 12880. The pixel is copied out before Unlock, after which the pointer must not be
        // used.
        std::memcpy(&pixel, bits + 50 * texture->Pitch() + 40 * 2, sizeof pixel);
        texture->Unlock();
        return pixel;
    };
    const auto paletteTop = [](int32_t palette) -> uint16_t {
        PaletteData data;
        char name[64];
        std::snprintf(name, sizeof name, "data/character/dorrick/palette%03d.bmp", static_cast<int>(palette));
        return LoadPaletteResource(name, data, 16) && data.entries16.size() == 256 ? data.entries16[255] : 0;
    };
    Enter(kModeVersusComputer);
    Frame(kDecide);  // 1P: Dorrick, palette 0
    ASSERT_EQ(Player(0).palette, 0);
    ASSERT_NE(paletteTop(0), 0);
    EXPECT_EQ(bodyPixel(), paletteTop(0));
    for (int32_t palette : {1, 2}) {
        Frame(kDown);
        ASSERT_EQ(Player(0).palette, palette);
        // Neighbouring palettes must differ in this entry, or the next check would pass even if
        // the stand had kept its old colour.
        EXPECT_NE(paletteTop(palette), paletteTop(palette - 1));
        EXPECT_EQ(bodyPixel(), paletteTop(palette)) << "palette " << palette;
    }
    Frame(kUp);
    Frame(kUp);
    Frame(kUp);  // from 0 up to the last
    ASSERT_EQ(Player(0).palette, 7);
    EXPECT_EQ(bodyPixel(), paletteTop(7));
}

TEST_F(SelectScene, RandomPicksResolveAtTheConfirmationFromTheOfferedFighters) {
    Enter(kModeVersusComputer);
    Frame(kRandom);  // 1P random: ready at once
    EXPECT_EQ(Player(0).characterId, kRandomCharacterId);
    Frame(kDecide);
    Frame(kRandom);  // 2P random deck
    EXPECT_EQ(States(), "33 phase 1");
    // The panel takes no confirmation before its 60th frame, so these idle frames let it come up
    // first.
    for (int frame = 0; frame < 60; ++frame)
        Frame();
    Frame(kDown);  // stage row 1 (Stage 10) with its own music
    ASSERT_EQ(Frame(kDecide), kSceneLoading);
    const MatchSettings& match = *GetMatchSettings();
    // Until the confirmation the player's id was 20, the random entry; now it must be one of the
    // three real fighters.
    EXPECT_TRUE(Player(0).characterId == 0 || Player(0).characterId == 1 || Player(0).characterId == 4);
    EXPECT_EQ(match.characterRandom[0], 1);
    EXPECT_EQ(match.deckRandom[0], 1);
    // 2P chose its fighter with decide and only the deck at random, so its two flags differ.
    EXPECT_EQ(match.characterRandom[1], 0);
    EXPECT_EQ(match.deckRandom[1], 1);
    EXPECT_EQ(match.stageId, 10);
    EXPECT_EQ(match.musicId, 40);
    EXPECT_EQ(match.stageRandom, 0);
    EXPECT_EQ(match.musicRandom, 0);
    // The draw decides whether both players hold the same fighter; only then do their palettes
    // have to differ.
    if (Player(0).characterId == Player(1).characterId) {
        EXPECT_NE(Player(0).palette, Player(1).palette);
    }
}

TEST_F(SelectScene, TwoPlayersOnTwoDevicesChooseAtTheSameTime) {
    // This 0 is the joystick's index, as in GetPadInput(0); the same joystick is device 1 in the
    // calls to Frame.
    SetPlayerDevice(1, 0);
    Enter(kModeVersusPlayers);
    Frame(kDecide, 1);  // 2P first, on the joystick
    EXPECT_EQ(States(), "01 phase 0");
    Frame(kDecide, 0);
    EXPECT_EQ(States(), "11 phase 0");
    EXPECT_EQ(Frame(kCancel, 1), kSceneSelect);
    EXPECT_EQ(States(), "10 phase 0");
    // With one device for both, 2P's cancel at this point would send 1P back to its fighter
    // instead.
    EXPECT_EQ(Frame(kCancel, 1), kSceneTitle) << "2P on a device of its own may leave too";
}

TEST_F(SelectScene, EscLeavesForTheTitle) {
    Enter(kModeVersusComputer);
    // The key state is global, so it is set back to 0 below to keep Esc from reaching later tests.
    SetKeyState(platform::dik::Escape, 1);
    EXPECT_EQ(scene->Update(), kSceneTitle);
    SetKeyState(platform::dik::Escape, 0);
}

TEST_F(SelectScene, TheRandomDeckRowLetsTheDirectionsPickTheDeckAndTheStandStrikesItsPose) {
    Enter(kModeVersusComputer);
    EXPECT_EQ(scene->StandObject(0), nullptr);
    Frame(kDecide);
    const CSelectObject* stand = scene->StandObject(0);
    ASSERT_NE(stand, nullptr);
    EXPECT_NE(stand->currentFrame, nullptr) << "the fighter's stand pattern plays";
    EXPECT_EQ(stand->action, 0);
    // Left from row 0 goes round to the last row.
    Frame(kLeft);  // deck row 4, the random deck
    EXPECT_EQ(scene->randomDeck[0], 1);
    Frame(kDecide);
    EXPECT_EQ(States(), "20 phase 0");
    struct Pick {
        Key key;
        uint8_t deck;
    };
    for (const Pick& pick : {Pick{kUp, 0}, Pick{kDown, 1}, Pick{kLeft, 2}, Pick{kRight, 3}}) {
        Frame(pick.key);
        EXPECT_EQ(Player(0).deckSlot, pick.deck) << "key " << pick.key;
    }
    Frame(kCancel);
    EXPECT_EQ(States(), "10 phase 0");
    // The cursor is still on the random row, so getting ready takes two decides: from state 1 to
    // 2, then from 2 to 3.
    Frame(kDecide);
    Frame(kDecide);
    EXPECT_EQ(States(), "30 phase 0");
    EXPECT_EQ(scene->StandObject(0)->action, 1) << "the chosen pose";
    for (int frame = 0; frame < 80; ++frame)
        Frame();
    EXPECT_EQ(scene->StandObject(0)->action, 2) << "the pose runs once and holds";
    EXPECT_EQ(scene->randomDeck[0], 1) << "the random deck icon stays for a deck picked by direction";
}

TEST_F(SelectScene, ComingBackAfterAMatchShowsThePreviousChoices) {
    MatchSettings& match = *GetMatchSettings();
    Enter(kModeVersusComputer);
    match.stageId = 11;
    match.musicId = 41;
    match.stageRandom = 0;
    match.musicRandom = 0;
    match.deckRandom[0] = 1;
    match.players[1].palette = 5;
    scene->OnEnter(kSceneBattle);
    // The stages run 99, 10, 11, so stage 11 is row 2; the music runs 99, 40, 41, so 41 is row 2
    // as well.
    EXPECT_EQ(scene->stageCursor.index, 2);
    EXPECT_EQ(scene->musicCursor.index, 2);
    // OnEnter turns the random deck flag into a cursor row and clears the flag, which is set again
    // only by a new choice.
    EXPECT_EQ(scene->deckCursor[0].index, CSelect::kRandomDeckRow);
    EXPECT_EQ(match.deckRandom[0], 0);
    EXPECT_EQ(scene->paletteCursor[1].index, 5);
    graphics.Forget();
    EXPECT_TRUE(scene->Draw());
    EXPECT_GT(graphics.Draws<SpriteVertex>().size(), 10u);
}

TEST_F(SelectScene, VersusPlayersOnOneKeyboardChooseInTurnUntilASecondDeviceJoins) {
    GetInputCluster()->sourceDevice = kDeviceKeyboard;  // only the keyboard has been used
    Enter(kModeVersusPlayers);
    EXPECT_EQ(scene->waitingFor2P, 1);
    Frame(kDecide);
    Frame(kDecide);
    EXPECT_EQ(States(), "30 phase 0");
    Frame(kDecide);  // the keyboard chooses for 2P now
    EXPECT_EQ(States(), "31 phase 0");
    Frame(kCancel);
    EXPECT_EQ(States(), "30 phase 0");
    // A joystick's button: it becomes 2P's device and chooses for 2P from the next frame.
    GetInputCluster()->sourceDevice = 0;
    // An idle frame is enough for the scene to notice the new device and assign it to 2P.
    Frame();
    EXPECT_EQ(scene->waitingFor2P, 0);
    EXPECT_EQ(GetPlayerDevice(1), 0);
    Frame(kDecide, 0);
    EXPECT_EQ(States(), "30 phase 0") << "the keyboard no longer chooses for 2P";
    Frame(kDecide, 1);
    EXPECT_EQ(States(), "31 phase 0");
}
