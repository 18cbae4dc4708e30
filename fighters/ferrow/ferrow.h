#pragma once

// Ferrow, character id 10: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the air-skill lock, the spin pivot, the clones and the invisibility,
// the guard ornaments, the power-up, the opacity) and then hands the frame to exactly one handler
// family by action id; each family's entry function switches on the action inside its own file and
// ends in UpdateFallback for ids it does not run.
//
// Her visibility: the sprite's alpha is baseAlpha x visibility every frame she is alive. The moves
// that make her vanish set baseAlpha to 0 and she fades back in by 20 a frame; the invisibility
// countdowns (a trap's, a card's) pull visibility toward 0 (0.5 while she attacks, guards or is
// hurt). The clone countdowns place two clones (object 847) beside her that copy her pose and fire
// along with her B and C volleys.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class FerrowObject;

class Ferrow : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 10;
    // Objects of her normals, clones and guard that her own code creates.
    static constexpr int16_t kBullet = 800;
    static constexpr int16_t kBolt = 801;
    static constexpr int16_t kCloseBlast = 802;
    static constexpr int16_t kClone = 847;
    static constexpr int16_t kDecoy = 848;
    static constexpr int16_t kSlashTrail = 849;
    static constexpr int16_t kPowerSpark = 859;
    static constexpr int16_t kGuardOrnament = 998;

    // ---- ferrow.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Ferrow(const MatchPlayer& block);
    ~Ferrow() override;
    // Always the folder of character id 10, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, the own fields to their starting values, then CharacterEx::Reset.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;
    // A hit ends any vanishing at once: fully visible, the sprite opaque.
    void RestoreVisibility();
    // She vanishes: baseAlpha 0, and the sprite's alpha 0 as well when `sprite` is set.
    void Vanish(bool sprite);
    // Her sprite's opacity byte.
    int32_t SpriteAlpha() const { return static_cast<int32_t>(colour >> 24); }

    // Own fields, in this order (see the head comment).
    int16_t baseAlpha = 255;         // 0..255 before the visibility factor
    float visibility = 1.0f;         // 0..1
    int16_t trapInvisibleFrames = 0;  // set to 3 by the invisibility trap while the opponent is in it
    int16_t trapCloneFrames = 0;      // set to 3 by the clone trap (and story action 726)
    float sweepAngle = 0.0f;          // the swept half-angle of the beam skills
    int32_t powerLevel = 0;           // 0..3, the power-up of spell card 609
    int32_t powerFrames = 0;          // frames counted while powerLevel is not 0
    int16_t cloneCount = 0;           // clones placed: 0, 1 or 2
    float cloneDistance = 200.0f;     // x offset of the clones: +first, -second
    int16_t cardCloneFrames = 0;      // the clone countdown of spell card 610
    int16_t cardInvisibleFrames = 0;  // the invisibility countdown of spell card 611
    uint8_t airSkillLock = 0;         // the air teleports ran in this airborne stretch

    // ---- ferrow_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // ferrow_basic_actions.cpp
        kMovement,     // ferrow_movement.cpp
        kMeleeNormal,  // ferrow_melee_normals.cpp
        kShotNormal,   // ferrow_shot_normals.cpp
        kSkill,        // ferrow_skills*.cpp
        kSpellCard,    // ferrow_spell_cards.cpp
        kStory,        // ferrow_story_actions.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The dash 200 is hers (a card may start it).
    bool RunsOwnAction(int16_t id) const override;
    // The clones' countdowns and placement (prologue step 4).
    void UpdateClones();
    // The invisibility countdowns and the fade (prologue steps 5 and 6).
    void UpdateVisibility();
    // The power-up's factors and sparks (prologue step 8).
    void UpdatePowerUp();

    // ---- ferrow_action_start.cpp: start values of every action below 500 ----
    void OnActionStart() override;

    // ---- ferrow_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- ferrow_basic_actions.cpp: 0-11 and the wake-ups 197-199 ----
    void UpdateBasicAction();

    // ---- ferrow_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 215, 217, guard
    // escapes 220-226 ----
    void UpdateMovementAction();

    // ---- ferrow_melee_normals.cpp: the A normals 300-310, 320-322, 330 and the dash attacks 408,
    // 409, 418 ----
    void UpdateMeleeNormal();
    // A skeleton step: S2, the attack's button let go clears buttonHeld.
    void ClearHeldUnless(int button);
    // Spawns object `id` at (dx, dy) from her, facing her way, in front, with three parameters.
    void SpawnAt(int16_t id, float dx, float dy, float p0, float p1, float p2);

    // ---- ferrow_shot_normals.cpp: the B volleys 400-406 and the C spreads 410-416 ----
    void UpdateShotNormal();
    // The aim toward the opponent in degrees (positive downward), clamped to lo..hi.
    float AimAt(float lo, float hi) const;

    // ---- ferrow_skills.cpp: what the skills 500..573 share and their dispatch ----
    // The skill index (move slot + 4 x variant) of a skill action; -1 for other ids.
    static int8_t SkillIndexOf(int16_t id);
    // The start values of a skill; false for other ids.
    bool StartSkillValues();
    void UpdateSkill();
    // The skill cost: 200 spirit (regeneration held 120 frames) and 50 card gauge.
    void PaySkill();
    // Fire: hitResult 1 (the skill counts as connected) and the skill cost.
    void FireSkill();
    // The aim toward the opponent clamped to lo..hi, kept in actionValues[2].
    float AimSkill(float lo, float hi);
    // The frame of a ground skill up to its events: the ground check, the hold test on `button`, the
    // step (standing when the action ran out) and the end at the start of `endSequence`. True when
    // the skill ended this frame.
    bool GroundSkillFrame(int button, int16_t endSequence);

    // ---- ferrow_skills_shots.cpp: 500, 501, 505..508, 510, 511 ----
    void UpdateShotSkill();
    // ---- ferrow_skills_beams.cpp: 520, 521, 525..529, 530..533 ----
    void UpdateBeamSkill();
    // Whether the opponent stands within the cone her beam swept (sweepAngle either way), ahead of
    // her; false without one.
    bool OpponentInSweptCone() const;
    // ---- ferrow_skills_traps.cpp: 540, 541, 545, 546, 550, 551 ----
    void UpdateTrapSkill();
    // ---- ferrow_skills_teleport.cpp: 560, 561, 565..568, 570..573 ----
    void UpdateTeleportSkill();

    // ---- ferrow_spell_cards.cpp: 600, 602..611, 650, 652, 655 and the system-card actions 695, 696 ----
    // The start values of the spell cards (695 and 696 take the shared ones); false for other ids.
    bool StartSpellCardValues();
    void UpdateSpellCard();

    // ---- ferrow_story_actions.cpp: 710, 725, 726, 730, 770, 795, 797, 798 ----
    // The story routine's phase among the framework's story fields (fighterCounters).
    static constexpr int kStoryPhase = 3;
    // The start values of the story actions; false for the ids the framework starts.
    bool StartStoryValues();
    void UpdateStoryAction();

    // ---- ferrow_story_computer_player.cpp: the computer players and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
