#pragma once

// Ombrel, character id 7: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the guard flash, the count-down
// of the summons' working time) and then hands the frame to exactly one handler family by action
// id; each family's entry function switches on the action inside its own file and ends in
// UpdateFallback for ids it does not run.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class OmbrelObject;

class Ombrel : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 7;
    // Summoned shapes (object 822) in play at most.
    static constexpr int32_t kMaxSummons = 8;

    // ---- ombrel.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Ombrel(const MatchPlayer& block);
    ~Ombrel() override;
    // Always the folder of character id 7, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, the own fields 0, then CharacterEx::Reset.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields: all 0 after Reset and kept from one round to the next.
    int32_t storyWaveTimer = 0;  // the story wave attack's count-down
    int32_t storyWaveCount = 0;  // rings of the story wave attack released in its series
    int32_t spellUseLevel = 0;   // 0..4: declarations of spell card 619 in this battle
    int32_t summonCount = 0;     // 0..kMaxSummons: summoned shapes in play
    int32_t summonTimer = 0;     // frames the summoned shapes keep attacking

    // A summoned shape is gone, however it ended: the count drops by one, never below 0.
    void SummonEnded();

    // ---- ombrel_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // ombrel_basic_actions.cpp
        kMovement,     // ombrel_movement.cpp
        kMeleeNormal,  // ombrel_melee_normals.cpp
        kShotNormal,   // ombrel_shot_normals.cpp
        kSkill,        // ombrel_skills*.cpp
        kSpellCard,    // ombrel_spell_card*.cpp
        kStory,        // ombrel_story_actions.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The dash 200 is hers (a card may start it).
    bool RunsOwnAction(int16_t id) const override;

    // ---- ombrel_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- ombrel_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- ombrel_basic_actions.cpp: 0-10, 197-199 ----
    void UpdateBasicAction();

    // ---- ombrel_movement.cpp: dashes 200-204, high jumps 208-212, flight 214, 215, guard
    // escapes 220, 222-226 ----
    void UpdateMovementAction();

    // ---- ombrel_melee_normals.cpp: the A normals 300-309, 320, 321, 330 and the dash attacks
    // 408, 418 ----
    void UpdateMeleeNormal();

    // ---- ombrel_shot_normals.cpp: the B bullets 400-406 and the C shots 410-416 ----
    void UpdateShotNormal();

    // ---- ombrel_skills.cpp: what the special moves 500-571 share ----
    // The index k of the skill card 100 + k the move belongs to; -1 for other actions.
    static int8_t SkillCardOf(int16_t action);
    // The start values of a special move; false for other actions.
    bool StartSkillValues();
    // The move's card index, then its slot's handler.
    void UpdateSkill();
    // Gauge +50 and 200 spirit with a regeneration delay of 120.
    void PaySkill();
    // An air move begins: a fifth of the speeds kept, no gravity.
    void AirStart();
    // Landing in sequence 0 or 1 goes on in the landing pose 2, on the floor and still; true then.
    bool AirLanding();
    // The animation step of an air move: once its landing pose runs out she stands, once its
    // sequence 0 (or 1, when `fallsFrom2`) runs out in the air she falls. True when it ended.
    bool AirMoveEnded(bool fallsFrom2 = true);

    // ---- ombrel_skills_shots.cpp: slot 0, the fans 500-503, the tethered shots 505-508 and the
    // streams 510-513 ----
    void UpdateSkillSlot0();
    // ---- ombrel_skills_beams.cpp: slot 1, the beams 520-523, the sphere 525, 526 and the hopping
    // balls 530, 531 ----
    void UpdateSkillSlot1();
    // ---- ombrel_skills_grab.cpp: slot 2, the orbs 540-543, the steered core 545, 546 and the
    // grab 550, 551 ----
    void UpdateSkillSlot2();
    // ---- ombrel_skills_dash.cpp: slot 3, the dash strike 560, 561, the spin 565, 566 and the
    // rising strike 570, 571 ----
    void UpdateSkillSlot3();

    // ---- ombrel_spell_cards.cpp: the spell cards 600-609, 651, 656, 657 and the system-card
    // actions 695, 696 ----
    // The start values of a spell card (619's included); false for other actions.
    bool StartSpellCardValues();
    void UpdateSpellCard();

    // ---- ombrel_spell_card_blades.cpp: the blades 619 ----
    void UpdateBladeSpellCard();

    // ---- ombrel_story_actions.cpp: 707-710, 720, 725, 726, 730, 731, 770, 795, 797, 798 ----
    // The start values of the story actions (700 none at all); false for the ids the framework
    // starts.
    bool StartStoryValues();
    void UpdateStoryAction();

    // ---- ombrel_story_computer_player.cpp: the computer players and the scenario codes ----
    // The story routine's step, in fighterCounters (the story card's declarations name it too).
    static constexpr int kCpuState = 3;
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
