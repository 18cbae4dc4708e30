#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_manager.h"
#include "fighter/character.h"
#include "fighter/character_factory.h"
#include "game/match_settings.h"
#include "game/save/input_binding.h"
#include "support/recording_graphics.h"
#include "support/running_in_ci.h"

class CBattleManagerBase;

// A battle without a window: the stand-in archives of the data kit mounted, the recording
// graphics backend, no sound device (sounds play nowhere). It feeds fighters scripted input
// words, steps battle frames in the game thread's rounding mode and hashes the simulation state
// after each frame.
//
// Two ways to run: fighters added by the harness and stepped through the framework's passes
// (AddFighter, StartBattle, Step), or a whole match as the game runs it (BeginMatch, Tick): the
// battle system started for the harness's lifetime, the battle manager of the game mode, the
// fighters built by the character manager in slots 0 and 1 from the match record. One harness
// exists at a time.
class BattleHarness {
public:
    BattleHarness();
    ~BattleHarness();
    BattleHarness(const BattleHarness&) = delete;
    BattleHarness& operator=(const BattleHarness&) = delete;

    // The folder holding varnoa/b/c.dat (bin/ beside the test program's folder, or
    // $SKYVAULT_TEST_DATA); false when the data set is missing (the data kit writes it with every
    // build).
    static std::string DataFolder();
    static bool DataAvailable();
    // Mounts the data set (once per test program; every harness does it as it is made): for what
    // is read from it before a harness exists, such as a default deck.
    static void MountDataSet();

    // Builds a fighter of class F for a side and loads its resources from the data folder (the
    // side's fighter is replaced). It is driven by the side's scripted input unless a control mode
    // is given (2 story computer, 3 practice dummy, others the computer player). Not reset until
    // StartBattle.
    template <typename F>
    F& AddFighter(int side, const char* folder, uint8_t palette = 0, std::deque<uint16_t> deck = {},
                  uint8_t control = 0) {
        MatchPlayer block;
        block.characterId = -1;
        block.side = static_cast<uint8_t>(side);
        block.palette = palette;
        block.deck = std::move(deck);
        block.control = control;
        block.inputBinding = control == 0 ? &bindings_[static_cast<size_t>(side)] : nullptr;
        auto fighter = std::make_unique<F>(block);
        if constexpr (requires { fighter->dataFolder; })
            fighter->dataFolder = folder;
        F& ref = *fighter;
        Install(side, std::move(fighter));
        return ref;
    }

    // Battle start: seeds the random generator, resets the battle state, the fighters and the
    // camera, and sets the fighters as each other's opponent.
    void StartBattle(uint32_t seed);

    // The class id under which BeginMatch builds both fighters: an id outside the game's, named
    // kFighterFolder for the program's life by the first harness (the test fighter's own data
    // folder, where the data kit writes the harness's story, win quote and portraits).
    static constexpr int32_t kFighterClassId = 22;
    static constexpr const char* kFighterFolder = "testfighter";

    // The battle system of the game (InitBattleSystem) from now until the harness goes
    // (ShutdownBattleSystem).
    void StartBattleSystem();
    // The game mode (replay off) and the match record (GetMatchSettings): both players of the class
    // that maker builds, under kFighterClassId, driven by the scripted input; palettes 0 and 1. A
    // null maker puts nothing under the id: the caller names registered classes in the record.
    void PrepareMatch(int32_t mode, uint32_t seed, CharacterMaker maker);
    // Loader jobs 2 and 3 on this thread: the battle manager for the mode and the match record as
    // it stands loaded into it (tests may change the record between PrepareMatch and this).
    void LoadMatch();
    // StartBattleSystem, PrepareMatch, then LoadMatch.
    void BeginMatch(int32_t mode, uint32_t seed, CharacterMaker maker);
    // One tick of the battle scene: this tick's scripted words, then the battle manager's Update;
    // its result. A fighter a scene asked the character manager to build on its loader thread (a
    // story scene's slot-3 character) is waited for first: the game shows frames while the build
    // runs, a few at its pace, and the scene waits for the fighter frame by frame, but here the
    // ticks come as fast as they run, and how many of them a build took would follow the machine's
    // load. So every tick finds every build asked for before it done, on any machine.
    int32_t Tick();
    // While held, the character manager builds nothing and the ticks do not wait for it: a scene
    // waits for its fighter frame by frame, as on a machine whose build is slow, for as many ticks
    // as the test chooses.
    void HoldBuilds(bool hold);
    // The keys that end the scenes' waits in a story match (the story's text input): button 3 is
    // held from PrepareMatch on, so every page goes on in the frame it is shown. A test that steps
    // through the pages releases it and presses decide (button 1 at a count of 1).
    CInputManager& SceneKeys() { return sceneKeys_; }
    // The story's text and the winner's quote advance on SceneKeys (LoadMatch does this; a test
    // that loads the match itself calls it).
    void UseSceneKeys();
    // The match's battle manager; null before BeginMatch.
    CBattleManagerBase* Manager() const;

    // Frame n of the side's input is words[n]; beyond the script, no input.
    void SetInputScript(int side, std::vector<InputWord> words);
    // The side's word of every frame from now on comes from source, asked just before the frame:
    // a player who reacts to the fight. An empty source goes back to the script.
    void SetLiveInput(int side, std::function<InputWord()> source);

    // Hits in Step: the manager (its two fighters set to the harness's) resolves them where the
    // battle does, after the objects' update; without one (the default) boxes are only updated.
    void ResolveHitsWith(CBattleManagerBase* manager);
    // Runs in every Step right after the fighters' Update pass, before input handling and the
    // objects: what a fighter's handler did this frame, as it did it.
    std::function<void()> afterFighterUpdates;

    // One battle frame: input, the fighters' update passes, movement and bookkeeping, the camera.
    void Step();
    void Step(int frames);
    uint32_t FramesRun() const { return framesRun_; }

    // The hash of the simulation state now: fighters, battle state, camera, random generator, and
    // in a match the battle manager and the battle effects.
    uint64_t StateHash() const;

    // The side's fighter: the harness's own, or the battle manager's in a match.
    Character& Fighter(int side);
    test_support::RecordingGraphics& Graphics() { return graphics_; }
    bool PatternLoaded(int side) const { return patternLoaded_[static_cast<size_t>(side)]; }

private:
    void Install(int side, std::unique_ptr<Character> fighter);
    void SetScriptedWord(int side);

    test_support::RecordingGraphics graphics_;  // outlives the fighters and their textures
    std::array<std::unique_ptr<Character>, 2> fighters_;
    std::array<bool, 2> patternLoaded_{};
    std::array<CInputManagerEx, 2> inputs_;
    std::array<InputBinding, 2> bindings_;
    CInputManager sceneKeys_;
    std::array<std::vector<InputWord>, 2> scripts_;
    std::array<std::function<InputWord()>, 2> liveInputs_;
    uint32_t framesRun_ = 0;
    CBattleManagerBase* hitResolver_ = nullptr;
    bool battleSystemRunning_ = false;
    bool buildsHeld_ = false;
    bool classOverridden_ = false;
};

// For a test that needs the data set the build writes: without it the test fails on the CI server
// (CI=true), where a broken data step must not pass as skipped, and is skipped elsewhere.
#define SKYVAULT_REQUIRE_DATA_SET()                                                       \
    if (!BattleHarness::DataAvailable()) {                                               \
        if (::test_support::RunningInCi())                                               \
            FAIL() << "the data set the build writes is missing from " << BattleHarness::DataFolder(); \
        GTEST_SKIP() << "the data set the build writes is missing from " << BattleHarness::DataFolder(); \
    }
