#pragma once

#include <cstdint>

#include "fighter/character.h"

// A fighter for tests only, built on the framework alone, so framework behaviour can be tested
// before the real fighter classes exist. Its pattern is "testfighter" (written by the data kit):
// basic actions from the common pattern (its own stand 0), a normal attack 300, a chain of three
// sequences 301 and a skill 500. Input: button A starts 300, B 301, C 500, D the action 450 that
// no pattern holds (it must fall back to standing).
class TestFighter : public Character {
public:
    static constexpr int16_t kActionMissing = 450;
    static constexpr float kWalkForwardSpeed = 4.0f;
    static constexpr float kWalkBackSpeed = -3.0f;
    static constexpr float kJumpSpeed = 16.0f;
    static constexpr float kGravity = 0.8f;

    explicit TestFighter(const MatchPlayer& block);

    void Update() override;
    void OnActionStart() override;
    bool HandleScenarioCommand(int32_t) override { return false; }
    void HandleInput() override;
    void RecognizeCommands() override {}
    void UpdateComputerInput() override {}
    void UpdateStoryComputerInput() override {}

    // How many times an action ran through its whole chain (tests of the stepping contract).
    int32_t actionEnds = 0;

private:
    void UpdateJump();
};
