#pragma once

// Zaphine, character id 6: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the guard flash, the life-drain
// state) and then hands the frame to exactly one handler family by action id; each family's entry
// function switches on the action inside its own file and ends in UpdateFallback for ids it does
// not run.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class ZaphineObject;

class Zaphine : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 6;
    // Frames of the life-drain state a spell card starts.
    static constexpr int16_t kDrainFrames = 600;

    // ---- zaphine.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Zaphine(const MatchPlayer& block);
    ~Zaphine() override;
    // Always the folder of character id 6, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, the drain state ended, then CharacterEx::Reset.
    void Reset() override;
    // The own field below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Frames left of the life-drain state (drain factor 0.75, damage taken x 1.2); 0 after Reset.
    int16_t drainTimer = 0;

    // ---- zaphine_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // zaphine_basic_actions.cpp
        kMovement,     // zaphine_movement.cpp
        kMeleeNormal,  // zaphine_melee_normals.cpp
        kShotNormal,   // zaphine_shot_normals.cpp
        kRushSkill,    // zaphine_skills_rush.cpp
        kClawSkill,    // zaphine_skills_claw.cpp
        kRisingSkill,  // zaphine_skills_rising.cpp
        kDiveSkill,    // zaphine_skills_dive.cpp
        kSpellCard,    // zaphine_spell_cards.cpp
        kStory,        // zaphine_story_actions.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);

    // ---- zaphine_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- zaphine_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- zaphine_basic_actions.cpp: 0-10, 197-199 ----
    void UpdateBasicAction();

    // ---- zaphine_movement.cpp: dashes 200-204, high jumps 208-210, flight 214, 215, guard
    // escapes 220, 222-226 ----
    void UpdateMovementAction();

    // ---- zaphine_melee_normals.cpp: the A normals 300-304, 306-309, 320-322, 325, 330 ----
    void UpdateMeleeNormal();

    // ---- zaphine_shot_normals.cpp: the bullet volleys 400-406 and the homing shots 410-416 ----
    void UpdateShotNormal();

    // ---- zaphine_skills.cpp: what every special move shares ----
    // The spirit a special move costs, and the frames its regeneration is held off.
    static constexpr int16_t kSkillCost = 200;
    static constexpr int16_t kSkillDelay = 120;
    // A special move paid: its spirit, and 50 to the card gauge (scaled).
    void PaySkill();
    // The skill card index (card 100 + k) of a special move, whose level scales its damage; -1
    // for any other action.
    static int8_t SkillCardOf(int16_t action);
    // Eight shots 810 around her at a random angle within each eighth, those aimed downward
    // behind her.
    void BurstOf810();
    // The current frame's effect point.
    float FrameSpawnX() const;
    float FrameSpawnY() const;

    // ---- zaphine_skills_rush.cpp: slot 0, the jumping dashes 500, 501, the rush 505, 506 and the
    // turning dashes 510, 511 ----
    void UpdateRushSkill();

    // ---- zaphine_skills_claw.cpp: slot 1, the ring shot 520, 521, the claw 525-528 and the lances
    // 530, 531 ----
    void UpdateClawSkill();

    // ---- zaphine_skills_rising.cpp: slot 2, the rising claw 540, 541, the pillar 545, 546 and the
    // draining grab 550, 551 ----
    void UpdateRisingSkill();

    // ---- zaphine_skills_dive.cpp: slot 3, the diving kick 560, 561 with its bounce 564, the leap
    // and stomp 565, 566 and the hop and double shot 570, 571 ----
    void UpdateDiveSkill();
    // The hop's way to the wall (sequences 1 and 2 of 560, 561 and 606): she falls; in 2 a wall
    // is clung to (all motion stopped, on into 3; true) and a landing puts her in 5.
    bool HopToWall();

    // ---- zaphine_spell_cards.cpp: the spell cards 600-609 and the system-card actions 695, 696 ----
    void UpdateSpellCard();

    // ---- zaphine_story_actions.cpp: the story actions 710, 720, 721, 730, 731, 740, 741, 770 and
    // the entrances 795, 797, 798 ----
    void UpdateStoryAction();

    // ---- zaphine_story_computer_player.cpp: the computer players and the scenario codes ----
    // The story computer player's memory in fighterCounters.
    enum StoryCounter : int { kCpuCounterA = 0, kCpuCounterB = 1, kCpuTimer = 2, kCpuState = 3, kCpuValue = 4 };
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
