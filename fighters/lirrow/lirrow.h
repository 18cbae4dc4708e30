#pragma once

// Lirrow, character id 2: the fighter class of knives and time. One declaration block per source
// file below, each headed by the file's name; a file's private helpers go in its own block or its
// anonymous namespace.
//
// Update runs the frame part (the body pivot, the guard effect and the four timers that act on
// the opponent: slow time, time stop, hold and the combo factor) and then hands the frame to
// exactly one handler family by action id; each family's entry function switches on the action
// inside its own file and ends in UpdateFallback for ids it does not run.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class LirrowObject;

class Lirrow : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 2;

    // ---- lirrow.cpp: construction, reset, the pool ----
    explicit Lirrow(const MatchPlayer& block);
    ~Lirrow() override;
    // Always the folder of character id 2, whatever id the match record gave.
    std::string FolderName() const override;
    // CharacterEx::Reset first, then shadow height -6 and every own field 0.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields (0 after Reset; each one is hashed by HashOwnState). The four timers count down in the frame part of
    // Update. Frames of Lirrow's own time stop (the framework's timeStopTimer is system card 2's).
    int16_t ownTimeStopTimer = 0;
    int16_t slowTimeTimer = 0;      // frames of slow time: the opponent moves every second frame
    int16_t opponentHoldTimer = 0;  // frames the opponent is still held in hit-stop
    int16_t comboFactorTimer = 0;   // frames her hits add no limit and prorate a quarter as much
    int16_t orbitKnifeCount = 0;    // orbiting knives of skill 510 still around her
    uint8_t knifeLaunchFlag = 0;    // a pending signal to launch one orbiting knife

    // ---- lirrow_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    // The handler families of the dispatch.
    enum class HandlerFamily {
        kBasic,        // lirrow_basic_actions.cpp
        kMovement,     // lirrow_movement.cpp
        kMeleeNormal,  // lirrow_melee_normals.cpp
        kShotNormal,   // lirrow_shot_normals.cpp
        kSpiralSkill,  // lirrow_skills_spiral.cpp
        kUpwardSkill,  // lirrow_skills_upward.cpp
        kFanSkill,     // lirrow_skills_fan.cpp
        kBlinkSkill,   // lirrow_skills_blink.cpp
        kSpellCard,    // lirrow_spell_cards.cpp, lirrow_spell_cards_barrages.cpp
        kStory,        // lirrow_story_actions.cpp
        kCommon,       // the framework's common actions (and own ids without code)
    };
    static HandlerFamily FamilyOf(int16_t action);

    // ---- lirrow_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- lirrow_skills_start.cpp: start values of the skills 500-571 ----
    // False for an action that is not one of her skills.
    bool StartSkillValues();

    // ---- lirrow_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- lirrow_basic_actions.cpp: 0-10, 197-199 ----
    void UpdateBasicAction();

    // ---- lirrow_movement.cpp: dashes 200-204, high jumps 208-212, flight 214, 215, guard
    // escapes 220-226 ----
    void UpdateMovementAction();

    // ---- lirrow_melee_normals.cpp: the A strikes 300-309, 320-322, 330 ----
    void UpdateMeleeNormal();
    // y speed down by the gravity.
    void Fall() { vy -= ay; }
    // Lands on the floor with the motion stopped.
    void LandOnFloor();

    // ---- lirrow_shot_normals.cpp: the B volleys 400-406, the C throws 410-416, the dash
    // attacks 408 and 418 ----
    void UpdateShotNormal();

    // ---- lirrow_skills_spiral.cpp: the 623 moves: the knife spiral 500-503, the knife ring 505,
    // 506, the orbiting knives 510 and their release 511 ----
    void UpdateSpiralSkill();

    // ---- lirrow_skills_upward.cpp: the 214 shots: the volleys 520, 521, the heavy knife 525, 526,
    // the launcher 530, 531 ----
    void UpdateUpwardSkill();

    // ---- lirrow_skills_fan.cpp: the 236 moves: the fans 540-543, the knife walls 545-548, the
    // curving knives 550-553 ----
    void UpdateFanSkill();

    // ---- lirrow_skills_blink.cpp: the 22 moves: the teleports 560-563, the parry stance 565-568,
    // the knife and dash 570, 571 ----
    void UpdateBlinkSkill();
    // The opponent stands in front of her, at most `reach` away (not level with her).
    bool OpponentInFrontWithin(float reach) const;

    // The firing cost of every skill: one orb (regeneration delay as given) and the card gauge.
    void PaySkill(int16_t spiritDelay = 120);

    // ---- lirrow_spell_cards.cpp: start values, the declaration and the time cards 601, 604, 611 ----
    // Her facing as a factor of an offset ahead (1 or -1).
    float Dir() const { return static_cast<float>(direction); }
    // False for an action that is not one of her spell cards.
    bool StartSpellCardValues();
    void UpdateSpellCard();
    // The top of a card's frame: the ground check (a card that loses the floor runs the rest of
    // its frame in the fall), then her spell background kept for two more frames.
    void SpellCardFrame(bool checkGroundLost = true, bool background = true);
    // The animation step; at its end the neutral stand (true).
    bool StepToNeutral();
    // The declaration with its effect at (atX, atY): the opponent's freeze, the time effects of an
    // earlier card ended, sound and effect, then the card used, its weather and the forecast.
    void DeclareSpellCard(float atX, float atY);

    // ---- lirrow_spell_cards_barrages.cpp: 600, 602, 603, 605-610, 612, 653, 656 ----
    // False for an action that is not one of these.
    bool UpdateKnifeBarrage();

    // ---- lirrow_story_actions.cpp: the system-card looks 695, 696, the story actions 710-740, 770
    // and the entrances 795, 797, 798 ----
    // False for an action that is not one of these with start values.
    bool StartStoryValues();
    void UpdateStoryAction();
    // The battle's computer difficulty, which the story paths scale by (never read in network play,
    // which does not exchange it).
    static int32_t StoryDifficulty();

    // ---- lirrow_story_computer_player.cpp: the story computer player and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
