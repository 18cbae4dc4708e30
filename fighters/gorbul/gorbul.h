#pragma once

// Gorbul, character id 21: the fighter class. The select screens never offer him; he is met as a
// story boss, and the character factory builds him for id 21 like any other fighter (the harness
// and the story make him). One declaration block per source file below, each headed by the file's
// name; a file's private helpers go in its anonymous namespace.
//
// Update runs the frame part (the spin pivot, the mask let go while hurt, the boss armour under
// story control, the guard spark) and then hands the frame to exactly one handler family by
// action id; each family's entry function switches on the action inside its own file and ends in
// UpdateFallback for ids it does not run.
//
// Names of the framework that Gorbul's moves use under other words: the gravity is `ay`, the
// momentum flag `dashMomentum`, the per-move registers `actionCounters` / `actionValues`, the
// held-button flag `actionFlags[0]`, the hits left `hitCounter`, the skill card of an attack
// `skillIndex`, the cannot-guard timer `guardDisableTimer`, the stage walls `clampToStage`, the
// floor snap `snapToFloor`, the spin pivot `downOffset`, the guard spark's flag
// `guardEffectShown`, the story-jump fields `storyJump`, the story counters `fighterCounters`,
// the boss look `gaugeState`, the boss phase `storyCardPhase`, the seal `markTimer`.
//
// His computer player is his own (gorbul_computer_player.cpp): outside story control he only
// presses A now and then while he is being hit.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class GorbulObject;

class Gorbul : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 21;
    // The buttons' places in the hold counters.
    static constexpr int kButtonA = 0;
    static constexpr int kButtonB = 1;
    static constexpr int kButtonC = 2;

    // ---- gorbul.cpp: construction, reset, the pool ----
    explicit Gorbul(const MatchPlayer& block);
    ~Gorbul() override;
    // Always the folder of character id 21, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, the break pause cleared, then CharacterEx::Reset.
    void Reset() override;
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields: the boss break's pause (frames left and its length), and the roll his computer
    // player draws every frame (0..999).
    int16_t bossBreakTime = 0;
    int16_t bossBreakLength = 0;
    int16_t storyRoll = 0;

    // ---- gorbul_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // gorbul_basic_actions.cpp
        kHurt,         // gorbul_hurt_actions.cpp
        kMovement,     // gorbul_movement.cpp
        kMeleeNormal,  // gorbul_melee_normals.cpp
        kShotNormal,   // gorbul_shot_normals.cpp
        kSkill,        // gorbul_skills.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    bool RunsOwnAction(int16_t id) const override;
    // The boss armour of a story opponent (control mode 2): armed, broken, armed again.
    void RunBossArmour();

    // ---- gorbul_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- gorbul_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- gorbul_basic_actions.cpp: 0-10 ----
    void UpdateBasicAction();

    // ---- gorbul_hurt_actions.cpp: the hurt slides 50-67, the air hurts 70-88, the bounce 96,
    // lying down 99, the break fall 149 and the recovery 199 ----
    void UpdateHurtAction();
    // A hard landing's debris: fifteen pieces 971 in a ring about his feet, the half behind him
    // drawn behind him (two draws a piece: its place on the ring, then its speed).
    void ThrowDebrisRing();
    // The heavy landing: his landing voice, the motion stopped, on the floor, the camera shaken,
    // the debris ring.
    void LandHeavily(float shake);

    // ---- gorbul_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 217 with the
    // landing 215, guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- gorbul_melee_normals.cpp: the A normals 300-310, 320-322, 330 and the dash attacks 408,
    // 409, 418 ----
    void UpdateMeleeNormal();
    // The flash 848 riding on his body in that sequence.
    void SpawnFlash(int16_t sequence);

    // ---- gorbul_shot_normals.cpp: the B and C normals 400-416 ----
    void UpdateShotNormal();

    // ---- gorbul_skills.cpp: what the skills 500-566 share (start values, cost, skeletons) and
    // their dispatch by move slot ----
    // The skill's start values; false for ids that are no skill.
    bool StartSkillValues();
    void UpdateSkill();
    // The effective level of skill card 100 + card (0..4; -1 unlearnt).
    int8_t SkillLevel(int8_t card) const;
    // The cost of a skill: card gauge, spirit (200, regenerating after 120), then the voice.
    void PaySkill(int32_t voice);
    // The ground skeleton: the ground test, the skill card, the step (at the end he stands) and,
    // with `plainEnd`, the end as the animation flows into sequence 1. True when the frame ends.
    bool RunGroundSkill(int8_t card, bool plainEnd);
    // The air skeleton: the ground test in the landing sequence 2, the skill card, the fall in
    // sequences 0 and 1 with the landing from `landingFrame` on, the step; flowing into 1 or 2 is
    // a fall. True when the frame ends.
    bool RunAirSkill(int8_t card, int16_t landingFrame);

    // ---- gorbul_skills_launchers.cpp: slot 0, the launchers 500-503, the bomb launcher 505-508
    // and the sowing 510-513 ----
    void UpdateLauncherSkill();

    // ---- gorbul_computer_player.cpp: his own computer player ----
    void UpdateComputerInput() override;

    // ---- gorbul_story.cpp: the story control and the scenario codes ----
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
