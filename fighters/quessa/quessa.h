#pragma once

// Quessa, character id 1: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (story card, orbit step, guard effect, freeze gate) and then hands
// the frame to exactly one handler family by action id; each family's entry function switches on
// the action inside its own file and ends in UpdateFallback for ids it does not run.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class QuessaObject;

class Quessa : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 1;

    // ---- quessa.cpp: construction, reset, the pool ----
    explicit Quessa(const MatchPlayer& block);
    ~Quessa() override;
    // Always the folder of character id 1, whatever id the match record gave.
    std::string FolderName() const override;
    // Every own field its start value, shadow height -6, then CharacterEx::Reset.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // The orbit of spell card 615, read by its objects (start values given by Reset). The orbit
    // is active while orbitTimer is above 0 and orbitMode is not kOrbitSecondForm; the B and C
    // normals then command the orbiting objects instead of throwing their own.
    static constexpr int16_t kOrbitIdle = 0;
    static constexpr int16_t kOrbitPicksAttack = 1;  // turns itself into one of 2..6
    static constexpr int16_t kOrbitSlowSpin = 8;
    static constexpr int16_t kOrbitSecondForm = 50;  // the orbit timers stand still
    int16_t orbitMode = 0;
    int16_t orbitTimer = 0;      // frames the orbit stays active
    int16_t orbitModeTimer = 0;  // frames left in the current mode
    float orbitAngle = 0.0f;     // degrees of the orbiting objects
    float orbitSpin = 0.0f;      // degrees per frame
    float spellAnchorX = 0.0f;   // the orbit centre
    float spellAnchorY = 0.0f;
    uint8_t orbitOrbActive = 0;  // the big orb of 615's second form is out
    // Rotation pivot of the body (the prologue sets it every frame).
    int16_t pivotX = 0;
    int16_t pivotY = 0;
    // Story card break: frames left and its length.
    int16_t storyBreakTime = 0;
    int16_t storyBreakLength = 0;
    bool OrbitActive() const { return orbitTimer > 0 && orbitMode != kOrbitSecondForm; }

    // The story computer player's memory, kept in fighterCounters; its reaction flag is
    // fighterFlag.
    enum StoryCounter : int {
        kStoryWord0 = 0,
        kStoryWord1 = 1,
        kStoryTimer = 2,
        kStoryState = 3,
        kStoryWord2 = 4,
    };

    // ---- quessa_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    // The shared-range actions Quessa's own handlers run (cards start those only for a fighter
    // that runs them).
    bool RunsOwnAction(int16_t id) const override;
    // The handler families of the dispatch.
    enum class HandlerFamily {
        kBasic,        // quessa_basic_actions.cpp
        kMovement,     // quessa_movement.cpp
        kMeleeNormal,  // quessa_melee_normals.cpp
        kShotNormal,   // quessa_shot_normals.cpp
        kRisingSkill,  // quessa_skills_rising.cpp
        kHeldShot,     // quessa_skills_held.cpp
        kSpellCard,    // quessa_spell_cards.cpp, quessa_spell_cards_later.cpp
        kStory,        // quessa_story_actions.cpp
        kCommon,       // the framework's common actions
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The orbit step of the frame part (public for the tests of the orbit).
    void StepOrbit();

    // ---- quessa_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- quessa_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- quessa_basic_actions.cpp: 0-10, 197-199 ----
    void UpdateBasicAction();
    // SetAction(10) on the floor with all motion stopped.
    void LandingTail();

    // ---- quessa_movement.cpp: dashes 200-204, high jumps 208-212, flight 214, 215, guard
    // escapes 220-226 ----
    void UpdateMovementAction();

    // ---- quessa_melee_normals.cpp: 300-309, 320-322, 330 ----
    void UpdateMeleeNormal();

    // ---- quessa_shot_normals.cpp: 400-418, the orbit variants 420-432, the skill 500 and its
    // follow-up 504 ----
    void UpdateShotNormal();

    // ---- quessa_skills_rising.cpp: the skills of move slots 0 and 1 beside 500 (505, 506,
    // 510-513, 520, 521, 525, 526, 530, 531) ----
    void UpdateRisingSkill();
    // Their start values; false for any other id.
    bool StartRisingSkill();
    // A skill fires: one orb of spirit (regeneration delay 120) and 50 to the card gauge.
    void PaySkill();
    // Lands: on the floor under her, all motion stopped, in the move's landing sequence.
    void LandInto(int16_t sequence);

    // ---- quessa_skills_held.cpp: the skills of move slots 2 and 3 (540-553, 560-573), most of
    // them stronger while their button is held ----
    void UpdateHeldShot();
    // Their start values; false for any other id.
    bool StartHeldShot();

    // ---- quessa_spell_cards.cpp: the spell cards 600-607 (and the dispatch of the later ones) ----
    void UpdateSpellCard();
    // Their start values; false for any other id.
    bool StartSpellCard();

    // ---- quessa_spell_cards_later.cpp: the spell cards 608-615, 619 and 658 ----
    void UpdateLaterSpellCard();
    bool StartLaterSpellCard();

    // ---- quessa_story_actions.cpp: the system-card looks 695 and 696, the story attacks 710, 720,
    // 721, 730 and 733, the story card's declaration 770 and the scripted actions 788, 795, 797 and
    // 798 ----
    void UpdateStoryAction();
    // Their start values; false for any other id (695, 696, 770, 788 and 795 start as the
    // framework starts them).
    bool StartStoryAction();

    // ---- quessa_story_computer_player.cpp: the story computer player and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
