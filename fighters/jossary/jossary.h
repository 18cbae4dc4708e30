#pragma once

// Jossary, character id 17: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the story card's profile, the
// guard flash, the power-up mode with its blue-and-white pulse) and then hands the frame to
// exactly one handler family by action id; each family's entry function switches on the action
// inside its own file and ends in UpdateFallback for ids it does not run.
//
// The power-up mode: the skills 530, 531 and the spell card 611 set powerUpTimer and a level kept
// in the framework's forcedCounterHits (0 off, 1 the first level, 2 and more the strong level).
// Level 1 strengthens her attacks by a tenth per level of skill card 109 above the first and ends
// at her first contact; the strong level doubles her damage and stops her card gauge.
//
// Names of the framework that her moves use under other words: the gravity is `ay`, the
// sequence's frames `sequenceElapsed`, the opponent `target`, the per-move registers
// `actionCounters` / `actionValues`, the held-button flag `actionFlags[0]`, the card-gauge factor
// `cardGainFactor`, the seal `markTimer`, the hurt actions' spin pivot `downOffset`, the story
// card's break pause `storyOpeningTimer` / `storyOpeningLength`.
//
// Her computer player is the framework's shared one (B); as a story opponent she has her own
// patterns by story card (jossary_story_computer_player.cpp).

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class JossaryObject;

class Jossary : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 17;

    // ---- jossary.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Jossary(const MatchPlayer& block);
    ~Jossary() override;
    // Always the folder of character id 17, whatever id the match record gave.
    std::string FolderName() const override;
    // powerUpTimer 0, then shadow height -6 and CharacterEx::Reset.
    void Reset() override;
    // The own field below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own field: frames left of the power-up mode (0 after Reset).
    int32_t powerUpTimer = 0;

    // ---- jossary_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // jossary_basic_actions.cpp
        kMovement,     // jossary_movement.cpp
        kMeleeNormal,  // jossary_melee_normals.cpp
        kShotNormal,   // jossary_shot_normals.cpp
        kSkill,        // jossary_skills*.cpp
        kSpellCard,    // jossary_spell_cards.cpp
        kStory,        // jossary_story_actions.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    bool RunsOwnAction(int16_t id) const override;
    // The level of the power-up mode (the framework's forcedCounterHits).
    int16_t PowerUpLevel() const { return forcedCounterHits; }
    // The power-up mode's step of the frame: the timer, the level's end, the attack and card
    // factors and the pulse.
    void RunPowerUp();

    // ---- jossary_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- jossary_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- jossary_basic_actions.cpp: 0-10 and the wake-ups 197-199 ----
    void UpdateBasicAction();

    // ---- jossary_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 217 with the
    // landing 215, guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- jossary_melee_normals.cpp: the A normals 300-310, 320-324, 330 ----
    // Their start values; false for other ids.
    bool StartMeleeValues();
    void UpdateMeleeNormal();

    // ---- jossary_shot_normals.cpp: the B and C normals 400-402, 404-406, 408-412, 414-416, 418 ----
    // Their start values; false for other ids.
    bool StartShotValues();
    void UpdateShotNormal();

    // ---- jossary_skills.cpp: what the skills 500-573 and 599 share and their dispatch ----
    // Their start values (504, 567 and 568 have start values only); false for other ids.
    bool StartSkillValues();
    void UpdateSkill();
    // The level of skill card 100 + card (0 when not learnt).
    int8_t SkillLevel(int card) const;
    // A skill's cost: 200 spirit (regeneration held 120 frames) and 50 to the card gauge.
    void PaySkill();
    // The effect point of the running frame: x ahead in her facing, y up.
    float EffectPointX() const;
    float EffectPointY() const;

    // ---- jossary_skills_slot0.cpp: the dashing strike 500, 501, the volley 505, 506, the rising
    // strike 510-513 ----
    bool StartSkillSlot0Values();
    void UpdateSkillSlot0();
    // ---- jossary_skills_slot1.cpp: the burst 520, 521, the held burst 525, 526, the power-up 530,
    // 531 ----
    bool StartSkillSlot1Values();
    void UpdateSkillSlot1();
    // ---- jossary_skills_slot23.cpp: the waves 540-546, the rush 550, 551, the pulse 560, 561, the
    // barrage 565, 566, the spray 570-573 and the row 599 ----
    bool StartSkillSlot23Values();
    void UpdateSkillSlot23();

    // ---- jossary_spell_cards.cpp: the spell cards 600-609 and 611 ----
    // Their start values; false for other ids.
    bool StartSpellCardValues();
    void UpdateSpellCard();

    // ---- jossary_story_actions.cpp: the system-card actions 695, 696 and the scenario poses 788,
    // 795, 797, 798 ----
    // Their start values; false for other ids.
    bool StartStoryActionValues();
    void UpdateStoryAction();

    // ---- jossary_story_moves.cpp: the story moves 707, 708, 710-712, 720, 721 and the opening 770 ----
    // Their start values; false for other ids.
    bool StartStoryMoveValues();
    // Their frame; false for other ids.
    bool UpdateStoryMove();

    // ---- jossary_story_computer_player.cpp: the computer players and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
    void Pose(int16_t sequence, int8_t facing, int16_t mark);
    bool InPose(int16_t sequence) const;
};
