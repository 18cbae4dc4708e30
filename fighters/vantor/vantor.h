#pragma once

// Vantor, character id 0: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (story cards, guard effect, air-skill flag, hit window, freeze
// gate) and then hands the frame to exactly one handler family by action id; each family's entry
// function switches on the action inside its own file and ends in UpdateFallback for ids it does
// not run.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class VantorObject;
namespace computer_player {
class Frame;
}

class Vantor : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 0;
    // The follower object that stays with him while he is knocked about (followerObjectActive).
    static constexpr int16_t kFollower = 951;

    // ---- vantor.cpp: construction, reset, the pool ----
    explicit Vantor(const MatchPlayer& block);
    ~Vantor() override;
    // Always the folder of character id 0, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, every own field its start value, then CharacterEx::Reset.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields (start values given by Reset; each one is hashed by HashOwnState).
    int16_t followerObjectActive = 0;  // the follower object 951 exists
    int16_t hitWindowTimer = 0;        // frames left of the window that action 619 arms
    int16_t hitWindowCount = 0;        // hits counted inside the window
    int16_t hitWindowCounted = 0;      // the running action's hit was counted (or does not count)
    uint8_t airSkillUsed = 0;          // air skill 545 or 546 started in this airtime
    // Story spell-card break: frames left and its length (the card's stage is gaugeState, the
    // value the shared gauge ornament 1202 shows).
    int16_t storyBreakTime = 0;
    int16_t storyBreakLength = 0;
    // Rotation pivot of the body that actions copy into the sprite's pivot offset.
    int16_t pivotX = 0;
    int16_t pivotY = 0;

    // The computer players' working values, kept in fighterCounters.
    enum ComputerCounter : int {
        kAiRoll = 0,
        kAiPlan = 1,
        kAiTimer = 2,
        kAiStep = 3,
        kAiIdleRoll = 4,
        kAiCounter = 5,
    };

    // ---- vantor_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    // The shared-range actions Vantor's own handlers run (cards start those only for a fighter
    // that runs them).
    bool RunsOwnAction(int16_t id) const override;
    // The handler families of the dispatch.
    enum class HandlerFamily {
        kBasic,                 // vantor_basic_actions.cpp
        kHurt,                  // vantor_hurt_actions.cpp
        kMovement,              // vantor_movement.cpp
        kMeleeNormal,           // vantor_melee_normals.cpp
        kShotNormal,            // vantor_shot_normals.cpp
        kFanSkill,              // vantor_skills_fan.cpp
        kSpreadSkill,           // vantor_skills_spread.cpp
        kTeleportSkill,         // vantor_skills_teleport.cpp
        kRisingSkill,           // vantor_skills_rising.cpp
        kSpellCard,             // vantor_spell_cards.cpp
        kWindowOrAirSpellCard,  // vantor_spell_cards_window_air.cpp
        kStoryAction,           // vantor_story_actions.cpp
        kCommon,                // the framework's common actions
    };
    static HandlerFamily FamilyOf(int16_t action);

    // ---- vantor_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- vantor_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- vantor_basic_actions.cpp: 0-10, 197-199 ----
    void UpdateBasicAction();

    // ---- vantor_hurt_actions.cpp: 71-78, 88, 89, 145, 149 ----
    void UpdateHurtAction();

    // ---- vantor_movement.cpp: dashes 200-204, high jumps 208-212, flight 214, 215, 217,
    // guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- vantor_melee_normals.cpp: 300 (also 320, 330), 301-310, 321, 322 ----
    void UpdateMeleeNormal();

    // ---- vantor_shot_normals.cpp: 400, 401, 402, 404, 406, 408, 410, 412, 414, 416, 418 ----
    void UpdateShotNormal();

    // ---- vantor_skills_fan.cpp: 500-503, 505-508, 510-513 ----
    void UpdateFanSkill();
    // The fan skills that have code.
    bool CodesFanSkill(int16_t id) const;

    // ---- vantor_skills_spread.cpp: 520-523, 525-528, 530, 531 ----
    void UpdateSpreadSkill();
    // The spread, trap and ground-object skills that have code.
    bool CodesSpreadSkill(int16_t id) const;

    // ---- vantor_skills_teleport.cpp: 540, 541, 545, 546, 550, 551, 560 ----
    void UpdateTeleportSkill();
    // The teleport, counter and 560 skills that have code.
    bool CodesTeleportSkill(int16_t id) const;

    // ---- vantor_skills_rising.cpp: 561, 565, 566, 570-573 ----
    void UpdateRisingSkill();
    // The rising skills that have code.
    bool CodesRisingSkill(int16_t id) const;

    // ---- vantor_spell_cards.cpp: 600-602, 604-610, 612, 614, 616 ----
    void UpdateSpellCard();
    // The spell-card actions that have code.
    bool CodesSpellCard(int16_t id) const;
    // The top of every frame of a spell-card action: the card's picture stays the stage overlay
    // for two more frames; then, unless told not to, the ground check.
    void SpellCardFrame(bool checkGroundLost = true);
    // The sounds of the spell cards from Vantor's own sound slots (the system's sounds are the
    // framework's PlaySpellCardSystemSound). Virtual so that tests can hear them (the harness has
    // no sound device).
    virtual void PlaySpellCardSound(int32_t slot);

    // ---- vantor_spell_cards_window_air.cpp: the hit window 619 and its finisher 669, the air
    // spell cards 650, 651, 657, 658 ----
    // The finisher the hit window starts at its seventh counted hit.
    static constexpr int16_t kHitWindowFinisher = 669;
    void UpdateWindowOrAirSpellCard();
    // The hit-window and air spell-card actions that have code.
    bool CodesWindowOrAirSpellCard(int16_t id) const;

    // ---- vantor_story_actions.cpp: system cards 695, 696 and story actions 710-798 ----
    void UpdateStoryAction();
    // The system-card actions (695, 696) that have code; a card without code is not playable.
    bool CodesSystemCardAction(int16_t id) const;

    // ---- vantor_computer_player.cpp: the computer player's frame and its follow-ups ----
    void UpdateComputerInput() override;
    // What the computer player presses while one of its own moves runs: the dash's close attacks,
    // and the rows of the normals and shots keyed by the move's roll.
    void RunComputerFollowUps(computer_player::Frame& frame);

    // ---- vantor_computer_player_neutral.cpp: the computer player's neutral game and plans ----
    // With no plan running, the neutral rules of the situation; then the plan step.
    void RunComputerNeutralGame(computer_player::Frame& frame);
    void RunComputerPlan(computer_player::Frame& frame);

    // ---- vantor_story_computer_player.cpp: the story computer player and the scenario codes ----
    // Besides fighterCounters it keeps two framework fields: fighterFlag, set while the story card
    // is declared and fighting (the declaration 770 sets it, a knock-out clears it, and so do
    // scenario codes 203, 206, 210 and a story revival), and storyJump, the speeds and gravity of
    // its next leap, which the leaps 701..703 and 711 take over.
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
