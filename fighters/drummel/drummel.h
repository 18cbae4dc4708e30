#pragma once

// Drummel, character id 18: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Drummel is drawn through the sprite shader with a second picture, his back texture, showing
// inside the key-coloured parts of his sprite and drifting slowly across his body (RenderSprite);
// with [etc] limit = 1 in the sibling program's ini he is drawn plainly. Update runs the frame part
// (the back texture's drift, the spin pivot, the story card's profile, the heat tint, the
// overdrive, the guard spark) and then hands the frame to exactly one handler family by action id;
// each family's entry function switches on the action inside its own file and ends in
// UpdateFallback for ids it does not run.
//
// Names of the framework that Drummel's moves use under other words: the gravity is `ay`, the
// momentum flag `dashMomentum`, the per-move registers `actionCounters` / `actionValues`, the
// held-button flag `actionFlags[0]`, the hits left `hitCounter`, the skill card of an attack
// `skillIndex`, the cannot-guard timer `guardDisableTimer`, the stage walls `clampToStage`, the
// spin pivot `downOffset`, the guard spark's flag `guardEffectShown`, the two framework tints
// `redTintTimer` / `invincibleTimer`, the seal `markTimer`, the time stop `timeStopTimer`.
//
// His computer player is the framework's shared one (B).

#include <cstdint>
#include <string>

#include "engine/util/handle_manager.h"
#include "fighter/character_ex.h"

class DrummelObject;

class Drummel : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 18;
    // The picture that shows inside his sprite, and the setting that draws him plainly instead.
    static constexpr const char* kBackTextureName = "data/character/drummel/backA000.bmp";
    static constexpr const char* kLimitIni = "configexzq.ini";
    // The back texture drifts this far a frame and starts over past kBackScrollWrap.
    static constexpr float kBackScrollStep = 0.25f;
    static constexpr float kBackScrollWrap = 255.0f;
    // The homing flight that no move of his starts (a scenario may), beside the framework's 217.
    static constexpr int16_t kSecondHomingFlight = 216;
    // The buttons' places in the hold counters.
    static constexpr int kButtonA = 0;
    static constexpr int kButtonB = 1;
    static constexpr int kButtonC = 2;

    // ---- drummel.cpp: construction, reset, the pool, the drawing ----
    // The pool is built here, then the back texture is loaded (a picture that cannot be loaded
    // leaves the handle 0) and the limit setting read.
    explicit Drummel(const MatchPlayer& block);
    // Releases the back texture.
    ~Drummel() override;
    // Always the folder of character id 18, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, the overdrive and the heat 0, CharacterEx::Reset, the released shot 0, the
    // companion 990 at the anchor point of the frame, the back texture's drift 0.
    void Reset() override;
    // The own fields below, for the battle's state hash (the texture handle is a loaded resource
    // and the limit a setting: neither is game state).
    void HashOwnState(StateHasher& hasher) const override;
    // limitMode: drawn as any animation object. Otherwise, by the filter mode: 0 the back texture
    // inside the sprite (pass 4), 1 the same in grey (pass 6), 2 the framework's ARGB tint without
    // the back texture, 3 the back texture tinted (pass 5); any other mode draws nothing.
    void RenderSprite() override;
    // The region of the back texture that shows inside the current frame: x, y, width, height
    // (width negative while he faces left). False without a frame.
    bool BackRegion(float region[4]) const;

    // Own fields.
    uint8_t limitMode = 0;          // 1: [etc] limit = 1 in the ini; drawn plainly
    ManagedHandle backTexture = 0;  // owned; 0 when the picture could not be loaded
    float backScroll = 0.0f;        // 0.0 .. 255.0: the back texture's drift in stage units
    // Set by a shooting normal on the frame its charged shot is let go; the waiting shot reads it.
    uint8_t releaseShot = 0;
    int32_t overdriveFrames = 0;  // frames left of the lasting state of spell card 616
    int32_t heatGlow = 0;         // strength of the heat tint; 0 none
    // The story card's break pause (the frame's story card profile).
    int16_t storyBreakTime = 0;
    int16_t storyBreakLength = 0;

    // ---- drummel_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // drummel_basic_actions.cpp
        kMovement,     // drummel_movement.cpp
        kMeleeNormal,  // drummel_melee_normals.cpp
        kShotNormal,   // drummel_shot_normals.cpp
        kSkill,        // drummel_skills*.cpp
        kSpellCard,    // drummel_spell_cards*.cpp
        kStory,        // drummel_story_scenes.cpp, drummel_story_attacks.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    bool RunsOwnAction(int16_t id) const override;

    // ---- drummel_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- drummel_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- drummel_basic_actions.cpp: 0-10 and the get-ups 197-199 ----
    void UpdateBasicAction();

    // ---- drummel_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 216, 217 with the
    // landing 215, guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- drummel_melee_normals.cpp: the A normals 300-310, 320-322, 330 and the dash attacks 408,
    // 409, 418 ----
    void UpdateMeleeNormal();
    // The held flag of the chargeable attacks: let go for one frame, it stays clear. True while
    // it is set.
    bool AttackButtonHeld(int button);
    // The attack glow 848 on his body, in that sequence.
    void SpawnGlow(int16_t sequence);

    // ---- drummel_shot_normals.cpp: the B and C normals 400-416 ----
    void UpdateShotNormal();

    // ---- drummel_skills.cpp: what the skills 500-599 share and their dispatch ----
    // The start values of a skill; false for other ids.
    bool StartSkillValues();
    void UpdateSkill();
    // The effective level of skill card 100 + card (0 when not learnt or forgotten).
    int8_t SkillLevel(int8_t card) const;
    // A skill's cost: 200 spirit (regeneration held 120 frames) and 50 to the card gauge.
    void PaySkill();
    // An air skill falls and lands into its landing sequence (motion stopped); in that sequence it
    // checks the ground. True when it landed this frame. A skill's landing runs on into the landing
    // sequence's step; a spell card's landing ends its frame ("nothing else that frame").
    bool FallIntoLanding(int16_t landing);
    // A skill's frame up to its step: on the floor the ground check, in the air the fall into the
    // landing; the step (standing once it ran through); in the air the fall when the landing
    // sequence comes by itself. True when the frame ends there.
    bool StepSkill(bool air, int16_t landing);

    // ---- drummel_skills_first_slot.cpp: the pillar strike 500, 501, the rushes 505-508 and the
    // command grab 510 ----
    void UpdateFirstSlotSkill();

    // ---- drummel_skills_second_slot.cpp: the charged shot 520-523, the eruption 525, 526 and the
    // charging grab 530, 531 ----
    void UpdateSecondSlotSkill();

    // ---- drummel_skills_third_slot.cpp: the overhead beams 540-543, the hop back 547, the thrown
    // orb 545, 546 and the spread shot 550-553 ----
    void UpdateThirdSlotSkill();

    // ---- drummel_skills_fourth_slot.cpp: the swooping flight 560-563, the star ring 565-568, the
    // hand orb 570-573 and the burst 599 ----
    void UpdateFourthSlotSkill();

    // ---- drummel_spell_cards.cpp: what the spell cards 600-699 share, and the system cards 695, 696 ----
    // The start values of a spell card; false for other ids.
    bool StartSpellCardValues();
    void UpdateSpellCard();
    // His spell picture behind him for this frame and the next two.
    void ShowSpellBackground();
    // The declaration: the opponent frozen `freeze` frames, the sound, effect 115 at (atX, atY), the
    // head card spent (its banner for 60 frames), its weather and the forecast; with effectLast the
    // effect comes after the card.
    void DeclareSpell(int16_t freeze, float atX, float atY, bool effectLast);
    // The declaration's frame of thirteen screen pieces 970 that show for `frames` frames (the
    // ticker for 120).
    void SpawnDeclarationFrame(float frames);
    // His hand point: the current frame's spawn point, in the facing.
    float HandX() const;
    float HandY() const;
    // A card's frame up to its step: on the floor the ground check, in the air the fall into the
    // landing sequence (true when it landed: the frame ends there).
    bool BeginSpellCardFrame(bool air, int16_t landing);
    // The step: standing once it ran through; in the air falling when the landing sequence comes by
    // itself. True when the frame ends there.
    bool StepSpellCardAnimation(bool air, int16_t landing);
    // Both.
    bool StepSpellCard(bool air, int16_t landing);
    // The card's attack re-armed: on each frame it has connected (a hit result other than 0 and,
    // unless anyResult, 3) the counter rises; at k it returns to 0 with the hit result. True when
    // it re-armed.
    bool ReArmSpellAttack(int16_t& counter, int16_t k, bool anyResult = false);

    // ---- drummel_spell_cards_orbs.cpp: the great orb 600, 650, the hand beam 601, the stream 602,
    // the orbit swarm 603, 653; false for other ids ----
    bool UpdateOrbSpellCard();

    // ---- drummel_spell_cards_heavy_orbs.cpp: the orbiting orbs 604, the lobbed orb 605, 655, the
    // suction orb 606, the gravity well 612, 662; false for other ids ----
    bool UpdateHeavyOrbSpellCard();

    // ---- drummel_spell_cards_waves.cpp: the floor wave 607, the rushing strike 608, the dives 609,
    // 659 and the mote stream 658, the flame rush 610, the growing blade 613; false for other ids ----
    bool UpdateWaveSpellCard();

    // ---- drummel_spell_cards_auras.cpp: the dash aura 611, the heat 614, the overdrive 616; false
    // for other ids ----
    bool UpdateAuraSpellCard();

    // ---- drummel_story_scenes.cpp: the story dash 707 and back dash 708, the entrance 770 and the
    // scene moves 780, 788, 791, 795, 797, 798 ----
    // The start values of a story action; false for other ids.
    bool StartStorySceneValues();
    // False for the ids it does not run.
    bool UpdateStoryScene();
    // The story actions' dispatch.
    void UpdateStoryAction();

    // ---- drummel_story_attacks.cpp: the star barrage 710, the screen-crossing rush 720, the blade
    // ring 730 with its hop 731 and glide 732, the boss orbit attack 740 ----
    // The start values of a story attack (740's first start declares the card); false for other
    // ids.
    bool StartStoryAttackValues();
    // False for the ids it does not run.
    bool UpdateStoryAttack();

    // ---- drummel_story_computer_player.cpp: the computer players and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
    // The story jump of cards 0..3 (701, or 702 / 703 when it carries him 5 or more a frame), mostly
    // toward the middle of the stage: x speed a draw of 16 less 2, y speed 10 + a draw of 6,
    // gravity 0.35 + a draw of 15 hundredths.
    void StoryJump();
    // Code 131: the camera pinned over the middle at actionCounters[0], which sinks by one a call;
    // true until it reaches 0.
    bool SinkCamera();
};
