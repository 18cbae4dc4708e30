#pragma once

#include <cstdint>
#include <string>

#include "engine/util/state_hasher.h"
#include "fighter/character_ex.h"
#include "fighter/character_object.h"

class TestFighter;

// The test fighter's objects: 800 is a shot that flies forward and ends at the stage's edge;
// 810 throws a child shot on its first step and then waits; 980 is the shared sparkle; any other
// own action plays through once and ends; the shared actions outside 800..999 play their shared
// behaviours, as in every fighter's object class.
class TestFighterObject : public CharacterObjectEx<TestFighter, TestFighterObject> {
public:
    static constexpr int16_t kActionShot = 800;
    static constexpr int16_t kActionThrower = 810;
    static constexpr int16_t kActionSparkle = 980;
    static constexpr int16_t kActionLastOwn = 999;
    static constexpr float kShotSpeed = 8.0f;

    void Update() override;
    void OnActionStart() override;
    void Draw() override { ++draws; }
    void HashOwnState(StateHasher& hasher) const override { hasher.Add(updates); }

    // Tests of the pool's stepping and drawing rules.
    int32_t updates = 0;
    int32_t draws = 0;
};

// A fighter for tests only, built on the framework alone, so framework behaviour can be tested
// before the real fighter classes exist. Its pattern is "testfighter" (written by the data kit):
// basic actions from the common pattern (its own stand 0), a normal attack 300, a chain of three
// sequences 301, a skill 500 and a shot object 800. Input: button A starts 300, B 301, C 500
// (which throws the shot on its first frame), D the action 450 that no pattern holds (it must
// fall back to standing), button 6 uses the head card; a button counts as pressed at a count of
// 1 or 2 (the computer players press with 2). It walks, jumps, dashes (double tap), air-dashes and
// high-jumps (the toolkit's starters) with simple motions of its own, runs the system-card action 695
// itself and leaves every other shared action to the common actions.
class TestFighter : public CharacterEx {
public:
    static constexpr int16_t kActionMissing = 450;
    static constexpr float kWalkForwardSpeed = 4.0f;
    static constexpr float kWalkBackSpeed = -3.0f;
    static constexpr float kJumpSpeed = 16.0f;
    static constexpr float kGravity = 0.8f;
    static constexpr float kDashSpeed = 8.0f;
    static constexpr float kBackDashSpeed = -6.0f;
    static constexpr float kAirDashSpeed = 10.0f;
    static constexpr float kHighJumpSpeed = 20.0f;

    explicit TestFighter(const MatchPlayer& block);

    std::string FolderName() const override { return dataFolder; }
    void Update() override;
    void OnActionStart() override;
    bool HandleCharacterScenarioCommand(int32_t code) override {
        lastScenarioCode = code;
        return false;
    }
    void HandleInput() override;
    // Counts its calls and runs the computer player chosen below.
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override { ++storyComputerInputs; }
    void HashOwnState(StateHasher& hasher) const override {
        hasher.Add(computerPlayer);
        hasher.Add(actionEnds);
    }
    bool HasActionCode(int16_t id) const override { return HasAction(id); }
    bool RunsOwnAction(int16_t id) const override {
        return (id >= 200 && id <= 203) || (id >= 208 && id <= 210) || id == 695;
    }

    enum class ComputerPlayer { kNone, kA, kB };

    std::string dataFolder = "testfighter";
    ComputerPlayer computerPlayer = ComputerPlayer::kNone;  // one of the two shared computer players
    // How many times an action ran through its whole chain (tests of the stepping contract).
    int32_t actionEnds = 0;
    int32_t computerInputs = 0;
    int32_t storyComputerInputs = 0;
    int32_t lastScenarioCode = -1;  // the last code the shared scenario codes passed on

private:
    void UpdateJump();
    bool UpdateMovement();
    void Land();
};
