#pragma once

// Dorrick, character id 4: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (story cards, protection, the card gauge blocks of spell cards 605
// and 606, the push on the opponent, the object hit signal, the guard flash, the freeze gate) and
// then hands the frame to exactly one handler family by action id; each family's entry function
// switches on the action inside its own file and ends in UpdateFallback for ids it does not run.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class DorrickObject;

class Dorrick : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 4;

    // ---- dorrick.cpp: construction, reset, the pool ----
    explicit Dorrick(const MatchPlayer& block);
    ~Dorrick() override;
    // Always the folder of character id 4, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, every own field 0, CharacterEx::Reset, then the fifth move slot's base
    // card 104 known at level 0.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields (all 0 after Reset; each one is hashed by HashOwnState).
    int16_t spell605Timer = 0;    // frames left of spell card 605's lasting effect
    int16_t objectHitSignal = 0;  // 2 when a wave 825 connected; counts down; stops the others
    int16_t object817Count = 0;   // small orbs 817 stuck to the opponent
    int16_t protectionTimer = 0;  // frames left of the protection of 590 / 591
    int16_t spell606Timer = 0;    // frames left of spell card 606's effect
    float opponentPush = 0.0f;    // speed at which the opponent drifts away

    // The computer players' working values, kept in fighterCounters.
    enum ComputerCounter : int {
        kAiRoll = 0,
        kAiPlan = 1,
        kAiTimer = 2,
        kAiState = 3,
        kAiCounter = 4,
        kAiWork = 5,
    };

    // ---- dorrick_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    // The shared-range actions Dorrick's own handlers run (cards start those only for a fighter
    // that runs them).
    bool RunsOwnAction(int16_t id) const override;
    // The handler families of the dispatch.
    enum class HandlerFamily {
        kBasic,           // dorrick_basic_actions.cpp
        kMovement,        // dorrick_movement.cpp
        kMeleeNormal,     // dorrick_melee_normals.cpp
        kShotNormal,      // dorrick_shot_normals.cpp
        kSkill236And22,   // dorrick_skills_236_22.cpp
        kSkill623And214,  // dorrick_skills_623_214.cpp
        kSkill421,        // dorrick_skills_421.cpp
        kSpellCard,       // dorrick_spell_cards.cpp
        kLaterOrAirSpellCard,  // dorrick_spell_cards_later_air.cpp
        kStoryAction,     // dorrick_story_actions.cpp
        kCommon,          // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);

    // ---- dorrick_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- dorrick_skills_start.cpp: start values of the skills 500..591 and their shared steps ----
    // The start values of a skill; false for any other id.
    bool StartSkillValues();
    // The costs of a skill at its firing tick: spirit 200 (regeneration held 60 frames), then the
    // card gauge + 50.
    void PaySkillCosts();
    // The fall step of an air skill: y speed - gravity; true when it landed.
    bool SkillFallLanded();
    // The fall step; landed, the move stops on the floor in its landing sequence, and true.
    bool SkillLandsInto(int16_t landing);
    // The animation step; when the chain of sequences ran through the fighter stands, and true. The
    // checks after the step still run in that frame, on the stand's values.
    bool SkillStep();
    // When the sequence has begun by itself the move is over: `then` (stand, or fall in the air),
    // and true.
    bool SkillEndsAt(int16_t sequence, int16_t then);
    // The level of skill card 100 + index.
    int32_t SkillLevel(int index) const { return skillLevels[index]; }
    // Eight fragments 820 on an ellipse of radii (radius, radius / 4) around (centreX, centreY),
    // each at a random angle of its eighth, with the speed given; behind the fighters from 180
    // degrees on (the last layer is left in actionCounters[0]).
    void ThrowFragmentRing(float centreX, float centreY, float radius, float speed);

    // ---- dorrick_skills_236_22.cpp: 500-503, 505-508, 510, 511, 520, 521, 525-528, 530-533 ----
    void UpdateSkill236And22();
    // ---- dorrick_skills_623_214.cpp: 540, 541, 545-548, 550, 551, 560, 561, 565-568, 570, 571 ----
    void UpdateSkill623And214();
    // ---- dorrick_skills_421.cpp: 580, 581, 585, 586, 590, 591 ----
    void UpdateSkill421();

    // ---- dorrick_spell_cards.cpp: the spell cards 600-607 and the steps the cards share ----
    void UpdateSpellCard();
    // The top of every frame of a spell card: unless told not to, the ground check (its result is
    // not tested); then his spell picture stays up two more frames.
    void SpellCardFrame(bool checkGroundLost);
    // The spray of 601 and 651 from (atX, atY), before the animation step: once actionCounters[0]
    // runs, it counts a tick and widens the spray by 0.5 (actionValues[0]); on odd counts, up to
    // 20 volleys (actionCounters[1]), two shots 851 and a muzzle flash.
    void SpraySpellCardVolley(float atX, float atY);
    // ---- dorrick_spell_cards_later_air.cpp: the spell cards 610-613 and the air cards 651, 661 ----
    void UpdateLaterOrAirSpellCard();
    // ---- dorrick_story_actions.cpp: the system-card actions 695, 696, the story actions 710, 720,
    // 730, 770 and the scenario actions 788, 795, 797, 798 ----
    void UpdateStoryAction();
    // The start values of the story and scenario actions 700..710, 720, 730, 797, 798; false for
    // any other id.
    bool StartStoryValues();

    // ---- dorrick_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- dorrick_basic_actions.cpp: 0-10, 197-199 ----
    void UpdateBasicAction();

    // ---- dorrick_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 215, 217,
    // guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- dorrick_melee_normals.cpp: the A normals 300-310, 320-322, 330 ----
    void UpdateMeleeNormal();

    // ---- dorrick_shot_normals.cpp: the B and C normals 400-402, 404, 406-412, 414-416, 418 ----
    void UpdateShotNormal();

    // ---- dorrick_story_computer_player.cpp: the story computer player and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
    // The phase signal (actionCounters[0]), phase word (actionCounters[1]) and jumps of story
    // cards 12..15.
    void UpdatePhaseCards();
    // The declaration and the object 941 of story cards 16..19.
    void UpdateLastStoryCards();
};
