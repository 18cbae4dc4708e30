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
    // The story timer's place in fighterCounters (300 after a hit; his own computer player runs it
    // down).
    static constexpr int kStoryTimer = 2;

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
        kStory,        // gorbul_story_moves.cpp (707-798)
        kSpellCard,    // gorbul_spell_cards.cpp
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
    // The air hurt's landing: on the floor, his landing voice, the speeds kept for the bounce
    // (actionValues[0], [1]), still, the big shake, the debris ring.
    void LandHard();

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
    // The gravity an air skill falls with once its fall begins (the sowing falls at 0.5).
    static constexpr float kAirSkillGravity = 0.4f;

    // ---- gorbul_skills_launchers.cpp: slot 0, the launchers 500-503, the bomb launcher 505-508
    // and the sowing 510-513 ----
    void UpdateLauncherSkill();

    // ---- gorbul_skills_beams.cpp: slot 1, the charge light with its sweeping beams 520-523 and
    // the lance 525, 526 ----
    void UpdateBeamSkill();

    // ---- gorbul_skills_rings.cpp: slot 2, the ring of orbs 540, 541 and the steered core 545,
    // 546 ----
    void UpdateRingSkill();

    // ---- gorbul_skills_rush.cpp: slot 3, the rush 560, 561 and the sweep of flashes 565, 566 ----
    void UpdateRushSkill();

    // ---- gorbul_spell_cards.cpp: the spell cards' start values and shared frame, the system
    // cards 695 and 696 ----
    // False for the ids that are not spell cards.
    bool StartSpellCardValues();
    void UpdateSpellCard();
    // The running card declares itself in this frame (after the step).
    bool SpellCardDeclares() const;

    // ---- gorbul_spell_cards_rings.cpp: the rings 600, 603, 606 and the spiral 608 ----
    bool UpdateRingSpellCard();

    // ---- gorbul_spell_cards_shots.cpp: the muzzle 601/651, the shots 602 and 605, the cloud 604,
    // the lances 607/657 ----
    bool UpdateShotSpellCard();

    // ---- gorbul_computer_player.cpp: his own computer player ----
    void UpdateComputerInput() override;

    // ---- gorbul_story.cpp: the story control and the scenario codes ----
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;

    // ---- gorbul_story_moves.cpp: the story moves 707-709, 770, 771, 780, 795, 797, 798, the start
    // values of the story actions and the dispatch of the story family ----
    void UpdateStoryAction();
    // False for the ids whose start values are the common ones.
    bool StartStoryAction();

    // ---- gorbul_story_blocks.cpp: what the story attacks are built of ----
    // One mote 970 gathering toward the frame's gather point (three draws: angle, radius, coin).
    void Gather();
    // Gather on every even elapsed frame of the sequence.
    void GatherOnEvenFrames();
    // A ring of `count` debris 971 about his feet (for i: angle r10 + step i, speed r(speedRoll) x
    // 0.1 + speedBase); the half behind him is drawn behind him. The last angle.
    float RingBurst(int count, int step, uint32_t speedRoll, float speedBase);
    float RingBurst() { return RingBurst(20, 18, 50, 15.0f); }
    // The wave pair: `object` in front ({a, 0.4, 0}) and behind ({a, 0.3, 1}).
    void WavePair(int16_t object, float angle);
    // Debris A (pieces of kind 4/5, up at -20 - r140, speed r(speedRoll) x 0.1 + 10) and debris B
    // (kind 2/3, -10 - r160, speed r50 x 0.1 + 15) of `object`.
    void DebrisA(int16_t object, int count, uint32_t speedRoll = 80);
    void DebrisB(int16_t object, int count);
    // The slam landing's first part: his voice 1, on the floor, still, the ring burst and the wave
    // pair of `wave`. The caller throws its debris, moves the sequence on and shakes the camera.
    void SlamLands(int16_t wave);

    // ---- gorbul_story_attacks.cpp: the scripted attacks 710, 730, 731, 740 and the dispatch of
    // 710-740 ----
    void UpdateStoryAttack();

    // ---- gorbul_story_dive.cpp: the dive 720 ----
    void UpdateDive();

    // ---- gorbul_story_final.cpp: the final phase 750-756 ----
    void UpdateFinalPhase();
};
