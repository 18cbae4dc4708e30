#pragma once

// Pirrel, character id 11: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the guard flash, the haste and
// the storm's link time) and then hands the frame to exactly one handler family by action id; each
// family's entry function switches on the action inside its own file and ends in UpdateFallback
// for ids it does not run.
//
// Names of the framework that Pirrel's moves use under other words: the gravity is `ay`, the
// pivot offsets `pivotOffsetX/Y`, the sequence's frames `sequenceElapsed`, the opponent `target`,
// the per-move registers `actionCounters` / `actionValues` (the flight's angle state lives there),
// `keepMomentum` is `dashMomentum`, the speed factor `moveSpeedFactor`, the card-gauge factor
// `cardGainFactor`, the guardable frames of the high jumps `grazeTimer`, the seal `markTimer`,
// the time stop `timeStopTimer`, the hurt actions' spin pivot `downOffset`, the guard flash's flag
// `guardEffectShown`, the skill chain's count `skillChainCount`.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class PirrelObject;

class Pirrel : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 11;
    // Objects gathered above the stage that the rain may spend, at most.
    static constexpr int16_t kMaxGathered = 20;
    // The top speed of her flights, and the speed her flight starts at.
    static constexpr float kFlightSpeed = 12.0f;
    // The story routine's memory in fighterCounters (shared with the computer players): the
    // follow-up roll, the movement plan, the countdown, the phase, the mode and the frame's roll.
    static constexpr int kStoryValue0 = 0;
    static constexpr int kStoryValue1 = 1;
    static constexpr int kStoryCountdown = 2;
    static constexpr int kStoryPhase = 3;
    static constexpr int kStoryMode = 4;
    static constexpr int kCpuRoll = 5;

    // ---- pirrel.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Pirrel(const MatchPlayer& block);
    ~Pirrel() override;
    // Always the folder of character id 11, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, the own fields 0, then CharacterEx::Reset.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields: all 0 after Reset and kept from one round to the next.
    int16_t gatherCount = 0;  // 0..kMaxGathered: objects gathered above the stage for the rain
    int16_t hasteFrames = 0;  // frames left of the haste of a spell card: double speed, no card gain
    int16_t linkFrames = 0;   // frames left of the storm of spell card 602: no card gain meanwhile

    // ---- pirrel_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // pirrel_basic_actions.cpp
        kMovement,     // pirrel_movement.cpp
        kMeleeNormal,  // pirrel_melee_normals.cpp
        kShotNormal,   // pirrel_shot_normals.cpp
        kSkill,        // pirrel_skills*.cpp
        kSpellCard,    // pirrel_spell_cards.cpp
        kStory,        // pirrel_story_actions.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The dash 200 is hers (a card may start it).
    bool RunsOwnAction(int16_t id) const override;

    // ---- pirrel_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- pirrel_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- pirrel_basic_actions.cpp: 0-10 and the wake-ups 197-199 ----
    void UpdateBasicAction();

    // ---- pirrel_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 215, 217, guard
    // escapes 220-226 ----
    void UpdateMovementAction();

    // ---- pirrel_melee_normals.cpp: the A normals 300-310, 320-322, 330 and the dash attacks 408,
    // 409, 418 ----
    void UpdateMeleeNormal();

    // ---- pirrel_shot_normals.cpp: the B and C normals 400-402, 404, 406, 410-412, 414-416 ----
    void UpdateShotNormal();

    // ---- pirrel_skills.cpp: what the skills 500-573 share and their dispatch ----
    void UpdateSkill();
    // The level of skill card 100 + card (0 when not learnt).
    int8_t SkillLevel(int8_t card) const;
    // The skill's payment: 200 spirit (regeneration held 120 frames) and 50 to the card gauge.
    void SpendSkill();
    // A skill's throw: its sound, the move counted as connected, the payment.
    void ShootSkill(int32_t sound);
    // On the floor, the motion stopped.
    void LandSnap();
    // `count` shock-wave particles (821) flying out round her at speed 15, the first at
    // `firstAngle` and each next `step` degrees on; those beyond 0..180 degrees behind her.
    void SpawnShockWaveRing(int count, float firstAngle, float step);

    // ---- pirrel_skills_shots.cpp: move slot 0, 500, 502, 505-508, 510, 511 ----
    void UpdateSkillShots();
    // ---- pirrel_skills_rush.cpp: move slot 1, the rushes 520-523, 525-529 ----
    void UpdateSkillRush();
    // ---- pirrel_skills_leap.cpp: move slot 1, the leaps 530-533 ----
    void UpdateSkillLeap();
    // ---- pirrel_skills_air.cpp: move slot 2, 540, 545, 546, 550-554 ----
    void UpdateSkillAir();
    // ---- pirrel_skills_storm.cpp: move slot 3, 560-563, 565, 567, 570, 571, 573 ----
    void UpdateSkillStorm();

    // ---- pirrel_spell_cards.cpp: 600-605, 607, 608, 611, 612, 657, 658, 661, 662 and the
    // system-card actions 695, 696 ----
    // The start values of the spell cards (695 and 696 take the shared ones); false for other ids.
    bool StartSpellCardValues();
    void UpdateSpellCard();

    // ---- pirrel_spell_card_storm.cpp: the storm grab 606 ----
    void UpdateStormGrab();

    // ---- pirrel_story_actions.cpp: the story actions 710, 720, 721, 730, 740, 770, 791, 795, 797,
    // 798 ----
    // Their start values (770 and 795 take the shared ones); false for other ids.
    bool StartStoryActionValues();
    void UpdateStoryAction();

    // ---- pirrel_computer_player.cpp: her ordinary computer player ----
    void UpdateComputerInput() override;

    // ---- pirrel_story_computer_player.cpp: the story opponent and the scenario codes ----
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
