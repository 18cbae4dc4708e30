#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_manager.h"
#include "fighter/character.h"
#include "frontend/save/input_binding.h"
#include "frontend/system/match_settings.h"
#include "support/recording_graphics.h"

// A battle without a window: the stand-in archives of the data kit mounted, the recording
// graphics backend, no sound device (sounds play nowhere). It builds fighters from their patterns, feeds them scripted
// input words, steps battle frames in the game thread's rounding mode and hashes the simulation
// state after each frame. It grows with the battle system until a whole match runs in it.
class BattleHarness {
public:
    BattleHarness();
    ~BattleHarness();
    BattleHarness(const BattleHarness&) = delete;
    BattleHarness& operator=(const BattleHarness&) = delete;

    // The folder holding varnoa/b/c.dat; false when the data set is missing (the data kit writes
    // it with every build).
    static std::string DataFolder();
    static bool DataAvailable();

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

    // Frame n of the side's input is words[n]; beyond the script, no input.
    void SetInputScript(int side, std::vector<InputWord> words);

    // One battle frame: input, the fighters' update passes, movement and bookkeeping, the camera.
    void Step();
    void Step(int frames);
    uint32_t FramesRun() const { return framesRun_; }

    // The hash of the simulation state now: fighters, battle state, camera, random generator.
    uint64_t StateHash() const;

    Character& Fighter(int side) { return *fighters_[static_cast<size_t>(side)]; }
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
    std::array<std::vector<InputWord>, 2> scripts_;
    uint32_t framesRun_ = 0;
};
