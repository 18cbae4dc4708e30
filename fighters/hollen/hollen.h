#pragma once

// Hollen, character id 15: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the story card's armour, the
// unflinching start of spell card 610, the drift that carries her across actions, the decay of the
// drift and of her two move cooldowns, the guard markers) and then hands the frame to exactly one
// handler family by action id; each family's entry function switches on the action inside its own
// file and ends in UpdateFallback for ids it does not run.
//
// The drift: her glide 214 sets a speed and an angle that the frame part keeps applying (up to
// the ceiling 680, never through the floor, never past an opponent standing at a wall) and lowers
// by 0.2 a frame; the back dash 201 turns a running drift backward.
//
// The cooldowns: objects of her third and fourth move slots hold cooldown A or B up while they
// live; the move starter refuses those slots and four C normals while one runs, and six HUD gauges
// (object 996) show them.
//
// Her computer player is the framework's shared one (B); as a story opponent her own routine
// plays her story attacks by the head story card.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class HollenObject;

class Hollen : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 15;
    // The drift never lifts her above this height.
    static constexpr float kDriftCeiling = 680.0f;
    // What the drift loses a frame while she holds no freeze.
    static constexpr float kDriftDecay = 0.2f;

    // ---- hollen.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Hollen(const MatchPlayer& block);
    ~Hollen() override;
    // Always the folder of character id 15, whatever id the match record gave.
    std::string FolderName() const override;
    // The own fields 0, shadow height -6, CharacterEx::Reset, then (not as a story opponent) the six
    // cooldown gauges of the HUD.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields: all 0 after Reset.
    float driftSpeed = 0.0f;     // stage units a frame; 0: no drift
    float driftAngle = 0.0f;     // degrees: 0 along driftDirection, 90 up
    int8_t driftDirection = 0;   // the facing the drift was set in
    int32_t cooldownA = 0;       // frames left; refuses slot 2 (540..554) and the normals 411, 415
    int32_t cooldownB = 0;       // frames left; refuses slot 3 (560..574) and the normals 413, 417
    int32_t cooldownAStart = 0;  // the length the object gave cooldown A (the gauge's full bar)
    int32_t cooldownBStart = 0;
    uint8_t releaseFlagA = 0;        // the ring normals let their waiting rings (800) fly
    uint8_t releaseFlagB = 0;        // the pillar normals 412, 416 let their pillar (806) rise
    uint8_t scenarioObjectHold = 0;  // scenario code 315's object 990 stays while it is set
    int16_t storyBreakTime = 0;      // the pause after a broken story card
    int16_t storyBreakLength = 0;
    // Scenario code 330 and its falling and rising objects (981): spawned once, the fall near the
    // floor (the camera quakes), the fall landed (the code is done).
    int16_t scenarioSpawned = 0;
    int16_t scenarioQuake = 0;
    int16_t scenarioDone = 0;

    // ---- hollen_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // hollen_basic_actions.cpp
        kMovement,     // hollen_movement.cpp
        kMeleeNormal,  // hollen_melee_normals.cpp
        kShotNormal,   // hollen_shot_normals.cpp
        kSkill,        // hollen_skills*.cpp
        kSpellCard,    // hollen_spell_cards*.cpp
        kStory,        // hollen_story_actions.cpp, hollen_story_moves.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    bool RunsOwnAction(int16_t id) const override;
    // The drift's move of this frame (the frame part's step 4).
    void ApplyDrift();
    // The drift and the cooldowns run down (step 5): only while she holds no freeze.
    void DecayDriftAndCooldowns();

    // ---- hollen_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- hollen_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- hollen_basic_actions.cpp: 0-10 and the wake-ups 197-199 ----
    void UpdateBasicAction();

    // ---- hollen_movement.cpp: dashes 200-204, high jumps 208-212, the drift glide 214 with the
    // landing 215, the homing flight 217, guard escapes 220-226 ----
    void UpdateMovementAction();
    // The drift glide's frame (214).
    void UpdateDriftGlide();
    // The screen-wide streak (950) of the drift glide and the back dash.
    void SpawnDriftOverlay();

    // ---- hollen_melee_normals.cpp: the A normals 300-310, 320-322, 330 and the dash attacks 408,
    // 409, 418 ----
    // Their start values; false for other ids.
    bool StartMeleeValues();
    void UpdateMeleeNormal();
    // The ten burst particles (848) of a charged 302 or 304 thrown round the point: each its angle
    // (36 degrees apart and a draw below 25 more), then its speed (15 and a tenth of a draw below
    // 30); those flying upward go behind her.
    void SpawnChargeBurst(float atX, float atY);
    // The frame's effect point.
    float EffectPointX() const;
    float EffectPointY() const;

    // ---- hollen_shot_normals.cpp: the ring normals 400-406 and the pillar and wave normals 410-417
    // ----
    // Their start values; false for other ids.
    bool StartShotValues();
    void UpdateShotNormal();

    // ---- hollen_skills.cpp: what the skills 500-573 share and their dispatch ----
    // The skill card (card - 100) of a skill: slot by the family of 20 ids, variant by the family
    // of 5 within it; -1 for other ids.
    static int8_t SkillCardOf(int16_t id);
    // The level (0..4) of skill card 100 + card.
    int8_t SkillLevel(int8_t card) const;
    // The start values of a skill; false for other ids.
    bool StartSkillValues();
    void UpdateSkill();
    // A skill's release: connected, one spirit orb (regeneration held 120 frames), 50 to the card
    // gauge.
    void PaySkill();
    // The frame of a ground skill: on the floor, the animation; true when it ran through (she
    // stands).
    bool StepGroundSkill();
    // The frame of an air skill: falling outside its landing sequence and landing into it, the
    // animation; true when it ended (run through, or turned into a fall as the chain reached the
    // landing sequence without a landing). The landing frame runs on into the landing sequence's
    // first step.
    bool StepAirSkill(int16_t landing);

    // ---- hollen_skills_slot0.cpp: the column 500/501, the pillar chain 505/506, the hovering shots
    // 510..513 ----
    void UpdateSkillSlot0();
    // ---- hollen_skills_slot1.cpp: the piece of chance 520/521, the chasers 525..528, the runner
    // 530/531 ----
    void UpdateSkillSlot1();
    // ---- hollen_skills_slot23.cpp: the dashes 540..543, the beam's posts 545..548, the blocks
    // 550..553, the sphere's posts 560..563, the rush 565/566, the trap 570/571 ----
    void UpdateSkillSlot23();

    // ---- hollen_spell_cards.cpp: what the spell cards share, their start values and dispatch ----
    // The start values of a spell card; false for other ids.
    bool StartSpellCardValues();
    void UpdateSpellCard();
    // The frame of a card: on the floor unless airborne, her spell picture 0 kept behind her, the
    // animation. True when the card ran through (she stands).
    bool StepSpellCard(bool airborne = false);
    // An air move's fall (her cards', skills', shots' and story moves'): gravity, and on landing
    // the floor, no motion and the landing sequence. True when she landed; the landing frame runs on
    // unless the caller ends it (a card's step shows her spell picture and takes the landing
    // sequence's first step).
    bool FallAndLand(int16_t landing);
    // The declaration at (atX, atY): the opponent held still 40 frames, the sound and effect, the
    // head card used, the weather's answer.
    void DeclareAt(float atX, float atY);
    // The effect point of the frame turned by `angle` (degrees, up positive) at `radius`.
    float EffectPointXAt(float angle, float radius) const;
    float EffectPointYAt(float angle, float radius) const;

    // ---- hollen_spell_cards_figures.cpp: the stream 600, the star of gathering points 601 (651
    // from the air), the star of lines 602, the shells 603 ----
    void UpdateFigureCard();
    // ---- hollen_spell_cards_stagewide.cpp: the walking columns 604, the drop 605, the sphere 606,
    // the riser 607 ----
    void UpdateStagewideCard();
    // ---- hollen_spell_cards_bands.cpp: the stream 608 (658 from the air), the bands 610, the leap
    // 611, the spinning object 612 and 613 ----
    void UpdateBandCard();

    // ---- hollen_story_actions.cpp: the system-card actions 695, 696 and the scenario poses 780,
    // 788, 791, 795, 797, 798 ----
    // Their start values; false for other ids.
    bool StartStoryActionValues();
    void UpdateStoryAction();

    // ---- hollen_story_moves.cpp: the story dash 707 and back dash 708, the story attacks 710, 711,
    // 720, 721 and the opening 770 ----
    // Their start values (and those of 722 and 730..733); false for other ids.
    bool StartStoryMoveValues();
    // False for ids it does not run.
    bool UpdateStoryMove();

    // ---- hollen_story_computer_player.cpp: the computer players and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
