#pragma once

// Clovan, character id 13: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the evasion and guard-card
// timers with the guard card's yellow pulse, the guard flash) and then hands the frame to exactly
// one handler family by action id; each family's entry function switches on the action inside its
// own file and ends in UpdateFallback for ids it does not run.
//
// Her computer player is the framework's shared one (A); as the story opponent she has her own.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class ClovanObject;

class Clovan : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 13;
    // Frames of the states the spell cards 607 and 608 start.
    static constexpr int16_t kEvasionFrames = 900;
    static constexpr int16_t kGuardCardFrames = 600;
    // The story phase among the story computer player's counters (fighterCounters).
    static constexpr int kStoryPhaseCounter = 3;
    // The middle of the stage, which her story moves steer her toward and hold the camera on.
    static constexpr float kStageMiddle = 640.0f;

    // ---- clovan.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Clovan(const MatchPlayer& block);
    ~Clovan() override;
    // Always the folder of character id 13, whatever id the match record gave.
    std::string FolderName() const override;
    // The own fields 0, then shadow height -6 and CharacterEx::Reset.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields: all 0 after Reset and kept from one round to the next (the two state timers are
    // cleared by the frame when either fighter is knocked out).
    int32_t storyFrameCount = 0;   // frames of the story computer input; times the bursts of 930
    int32_t storyBurstCount = 0;   // objects 930 of the running burst (0: none runs)
    int32_t storyBurstFrames = 0;  // frames into the running burst
    // While positive her dashes, air dashes, high jumps, flights and guard escapes keep her out of
    // reach of strikes (spell card 607).
    int16_t evasionFrames = 0;
    // While positive a card press in a guard turns into the counter of spell card 608, and she
    // pulses yellow.
    int16_t guardCardTimer = 0;
    int16_t storyFade = 0;             // brightness ramp of story event 781, up to 255
    float storyBackgroundLift = 0.0f;  // stage background offset of story event 781

    // ---- clovan_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // clovan_basic_actions.cpp
        kMovement,     // clovan_movement.cpp
        kMeleeNormal,  // clovan_melee_normals.cpp
        kShotNormal,   // clovan_shot_normals.cpp
        kSkill,        // clovan_skills*.cpp
        kSpellCard,    // clovan_spell_cards*.cpp
        kStory,        // clovan_story_actions.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The system-card actions 695 and 696 are hers.
    bool RunsOwnAction(int16_t id) const override;
    // Evasion: while evasionFrames runs, a movement frame keeps her out of reach of strikes.
    void EvasionStep();

    // ---- clovan_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- clovan_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- clovan_basic_actions.cpp: 0-10 and the wake-ups 197-199 ----
    void UpdateBasicAction();

    // ---- clovan_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 217 with the
    // landing 215, guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- clovan_melee_normals.cpp: the A normals 300-310, 320-323, 330 and the dash attacks 408,
    // 409, 418 ----
    // Their start values; false for other ids.
    bool StartMeleeValues();
    void UpdateMeleeNormal();
    // The blast object 899 at (dx ahead, dy up) in its sequence.
    void SpawnBlast(float dx, float dy, int16_t sequence);
    // Six sparks (815) around the point `ahead` at her feet, each turned by a draw, then a blast
    // of that sequence at her feet.
    void SpawnSparkBurst(float ahead, int16_t blastSequence);

    // ---- clovan_shot_normals.cpp: the B and C normals 400-417 ----
    // Their start values; false for other ids.
    bool StartShotValues();
    void UpdateShotNormal();

    // ---- clovan_skills.cpp: what the skills 500-573 share and their dispatch, and the row of
    // shots 599 ----
    // The skill card (card - 100) a skill belongs to: slot by the family of 20 ids, variant by the
    // family of 5 within it; -1 for other ids.
    static int8_t SkillCardOf(int16_t id);
    // The start values of a skill; false for other ids.
    bool StartSkillValues();
    void UpdateSkill();
    // lvl(card): the effective level of skill card 100 + card (0 when not learnt or forgotten).
    int8_t SkillLevel(int8_t card) const;
    // A skill's release: 200 spirit (regeneration held 120 frames) and 50 to the card gauge.
    void PaySkill();
    // Six sparks (815) of that speed around the point (ahead, up), each turned by a draw.
    void SpawnSparkRing(float ahead, float up, float speed);
    // Where the hold point of the current frame stands: its offsets ahead and down from her.
    float HoldX() const;
    float HoldY() const;

    // ---- clovan_skills_236.cpp: the lunge 500, 501, the claws 505, 506, the dash 510, 511 ----
    void StartSkill236();
    void UpdateSkill236();
    // ---- clovan_skills_623.cpp: the discharge 520, 521, the orb 525-528, the grab 530, 531 ----
    void StartSkill623();
    void UpdateSkill623();
    // ---- clovan_skills_2n2.cpp: the pillar 540, 541, the lightning 545, 546 with the backward hop
    // 547, the beam 550, 551 ----
    void StartSkill2N2();
    void UpdateSkill2N2();
    // ---- clovan_skills_214.cpp: the orb 560-563, the volleys 565-568, the blade 570-573 ----
    void StartSkill214();
    void UpdateSkill214();

    // ---- clovan_spell_cards.cpp: the guard card 608 and the system-card actions 695, 696 ----
    // Their start values (695 and 696 take the shared ones); false for the other ids.
    bool StartSpellCardValues();
    void UpdateSpellCard();
    // ---- clovan_spell_cards_strikes.cpp: the ball 600 / 650, the lunge 601, the pillar 602, the
    // great orb 603, the star 611 / 661 ----
    // Their start values and their frame; false for the other ids.
    bool StartStrikeCardValues();
    bool UpdateStrikeCard();
    // ---- clovan_spell_cards_storm.cpp: the charging orb 606, the evasion 607, the thunder cloud
    // 609, the spiral 610 / 660 ----
    // Their start values and their frame; false for the other ids.
    bool StartStormCardValues();
    bool UpdateStormCard();

    // ---- clovan_story_computer_player.cpp: the story computer player and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
    // The bullet phase of story cards 12..15, one frame.
    void RunBulletPhase();
    // The end of scenario codes 138 and 139.
    void ResetOrbitScene();

    // ---- clovan_story_actions.cpp: the story actions 710, 720, 730, 740, 770, 780, 781, 795, 797,
    // 798 ----
    // Their start values (770 and 795 take the shared ones); false for the other ids.
    bool StartStoryValues();
    void UpdateStoryAction();
};
