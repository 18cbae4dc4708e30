#pragma once

// Morwick, character id 14: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the summons' and the stance's
// timers, the story knock-down and knock-out event, the guard flash) and then hands the frame to
// exactly one handler family by action id; each family's entry function switches on the action
// inside its own file and ends in UpdateFallback for ids it does not run.
//
// Her computer player is the framework's shared one (A).
//
// Names of the framework for fields the design calls otherwise: gravity is ay, keepMomentum
// dashMomentum, sequenceFrames sequenceElapsed, opponent target, remainingHits hitCounter,
// moveCounter0..4 actionCounters[0..4], moveValue0..4 actionValues[0..4], attackButtonHeld
// actionFlags[0], hurtPivotX/Y downOffset, staggerFactor armourFactor, cardGaugeFactor
// cardGainFactor, damageTakenFactor defenceFactor, sealFrames markTimer, handCount cardsInHand,
// storyHoldFlag fighterFlag, stayDownOnce stayDown, roundLost defeated, roundEndReady
// readyForNextRound, weatherInEffect weather.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class MorwickObject;

class Morwick : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 14;
    // The ground columns the story events raise and lower: eight of 160 units.
    static constexpr int kGroundColumns = 8;
    static constexpr float kGroundColumnWidth = 160.0f;
    static constexpr int kStoryObjects = 12;

    // ---- morwick.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Morwick(const MatchPlayer& block);
    ~Morwick() override;
    // Always the folder of character id 14, whatever id the match record gave.
    std::string FolderName() const override;
    // CharacterEx::Reset with shadow height -6, then the own fields 0.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields: all 0 after Reset.
    float groundShift[kGroundColumns] = {};  // vertical shift of the story ground columns
    float storyObjectX[kStoryObjects] = {};  // where each numbered story object 920 stands
    float storyObjectY[kStoryObjects] = {};  // (-1 once it ended)
    float storyObjectNext = 0.0f;            // the number the next object 920 takes
    float backgroundLift = 0.0f;             // stage background offset of the story events
    uint8_t storyEventFlag = 0;              // a story event's opening has run
    int16_t summonTimer = 0;                 // frames the summoned bodies (525..529) still stay
    int16_t summonCommand = 0;               // this frame's order to them (0 none, 1 one flies, 2 all)
    int32_t summonCount = 0;                 // live summoned bodies
    int32_t stanceFrames = 0;                // frames left of the stance of spell card 606
    int32_t storyFrameCount = 0;             // frames of the story computer input
    uint8_t airSkillUsed = 0;                // an air skill 570..573 was used in this jump
    int16_t storyKoStage = 0;                // story knock-out: 0 none, 1 started, 2 let go on

    // ---- morwick_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // morwick_basic_actions.cpp (with her own knock-out pose 99)
        kMovement,     // morwick_movement.cpp
        kMeleeNormal,  // morwick_melee_normals.cpp
        kShotNormal,   // morwick_shot_normals.cpp
        kSkill,        // morwick_skills*.cpp
        kSpellCard,    // morwick_spell_cards*.cpp
        kStory,        // morwick_story_actions.cpp, morwick_story_final_battle.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    bool RunsOwnAction(int16_t id) const override;

    // ---- morwick_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- morwick_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- morwick_basic_actions.cpp: 0-10, the wake-ups 197-199 and the knock-out pose 99 ----
    void UpdateBasicAction();
    void UpdateKnockOut();

    // ---- morwick_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 217 with the
    // landing 215, guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- morwick_melee_normals.cpp: 300-310, 320, 321, 330 and the dash attacks 408, 409, 418 ----
    // Their start values; false for other ids.
    bool StartMeleeValues();
    void UpdateMeleeNormal();
    // Effect 62 at the frame anchor (e4 ahead, e5 down), the sign of a held attack.
    void ShowHoldEffect();

    // ---- morwick_shot_normals.cpp: the aimed shots 400-406 and the volleys 410-416 ----
    bool StartShotValues();
    void UpdateShotNormal();

    // ---- morwick_skills.cpp: what the skills share, their start values and dispatch, and the
    // stream of pillars 599 (no command starts it; it runs whenever her action is set to it) ----
    // The skill-card index of a skill action (card id - 100); -1 for 514, 599 and other ids.
    static int8_t SkillCardOf(int16_t action);
    // The level of skill card 100 + index (0 unlearnt or forgotten).
    int8_t SkillLevel(int8_t index) const;
    bool StartSkillValues();
    void UpdateSkill();
    // A skill's cost: 200 spirit held `delay` frames, then card gauge + gauge.
    void PaySkill(int16_t delay, int32_t gauge);
    // The frame anchor: e4 ahead and e5 up of the current frame.
    float AnchorX() const;
    float AnchorY() const;
    // Eight sparks 848 at the point, a draw of 30 turning each (one draw per spark, in order).
    void SparkBurst(float atX, float atY, float speed);
    // count sparks 848 at the point in a ring: spark i at spacing x i + a draw of 30 degrees, in
    // front when it points 0..180, behind otherwise; the last one's angle.
    float SparkRing(float atX, float atY, int32_t count, int32_t spacing, float speed, float sequence);
    // The air skills with a landing sequence 1 (502, 503, 522, 523, 528, 529): they fall until
    // they land into sequence 1; a sequence 1 the animation ran into by itself is a fall. True
    // when the frame ended.
    bool RunAirSkillWithLanding();
    // The shapes of the skills: a ground skill checks the floor under her and stands when the
    // action ends; an air skill with a landing falls again (gravity 0.5) from frame fallFrame of
    // sequence 0. After the animation's step; true when the frame ended.
    bool RunSkillShape(bool air, int16_t fallFrame);
    // Effect 127 at the point, in her facing and in the other one, behind her.
    void SkillFlash(float atX, float atY);

    // ---- morwick_skills_214.cpp: the burst 500..503 (card 100), the rising rocks 505, 506 (104),
    // the boomerang 510, 511 (108) and its catch 514 ----
    void StartSkill214();
    void UpdateSkill214();

    // ---- morwick_skills_2n2.cpp: the pillars 520..523 (card 101), the orbiting stones and their
    // orders 525..529 (105), the boulder 530, 531 (109) ----
    void StartSkill2N2();
    void UpdateSkill2N2();

    // ---- morwick_skills_236.cpp: the beam fan 540..543 (card 102), the pair of stones 545..548
    // (106), the charged burst 550, 551 (110) ----
    void StartSkill236();
    void UpdateSkill236();

    // ---- morwick_skills_623.cpp: the rush 560, 561 (card 103), the strikes 565, 566 and the hovering
    // volley 567 (107), the leap 570..573 (111) ----
    void StartSkill623();
    void UpdateSkill623();

    // ---- morwick_spell_cards.cpp: what the cards share (her spell picture, the declaration at each
    // card's frame and point), their start values and dispatch, the rock waves 600, the great quake
    // 603, the burst 695 and the step-in strike 696 ----
    bool StartSpellCardValues();
    void UpdateSpellCard();
    void DeclareAtItsFrame();

    // ---- morwick_spell_cards_rising.cpp: the grab 601, the rising rush 602 and the rise and crash
    // 605 ----
    void UpdateCardGrab();
    void UpdateRisingCard();

    // ---- morwick_spell_cards_weather.cpp: the whirlwinds 604, the stance 606, the weather drain
    // 607 and 657, the charge of blows 608, the stream of orbs 609 and 659 ----
    void UpdateWhirlwinds();
    void UpdateStanceCard();
    void UpdateWeatherDrain();
    void UpdateChargeOfBlows();
    void UpdateStoneStream();

    // ---- morwick_story_actions.cpp: the story actions 710..741, the declarations 770, 771, the
    // scenario poses 780..798 (the story idle 700 takes no start values and is the framework's) ----
    bool StartStoryValues();
    void UpdateStoryAction();
    // The story jump 701 with these speeds and gravity.
    void StoryJump(float jumpX, float jumpY, float gravity);

    // ---- morwick_story_final_battle.cpp: the final battle 750 ----
    void StartFinalBattle();
    void UpdateFinalBattle();

    // ---- morwick_story_computer_player.cpp: the story computer player and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
