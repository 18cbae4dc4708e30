#pragma once

// Gessamy, character id 8: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the marks dropped at a K.O., the
// guard flash) and then hands the frame to exactly one handler family by action id; each family's
// entry function switches on the action inside its own file and ends in UpdateFallback for ids it
// does not run.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class GessamyObject;

class Gessamy : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 8;
    // Marks (stored positions) she keeps at most.
    static constexpr int16_t kMaxMarks = 3;

    // ---- gessamy.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Gessamy(const MatchPlayer& block);
    ~Gessamy() override;
    // Always the folder of character id 8, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, the own fields 0, then CharacterEx::Reset.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields: all 0 after Reset and kept from one round to the next.
    int16_t followerAlive = 0;  // 1 while her follower (object 999) is in play
    int16_t absorbedCount = 0;  // 0..13: shots taken in by the gaps (object 820)
    float pairFirstX = 0.0f;    // the two ends of the pair (object 821)
    float pairSecondX = 0.0f;
    float pairFirstY = 0.0f;
    float pairSecondY = 0.0f;
    int16_t pairCount = 0;  // 0..2: ends of the pair placed
    int16_t storyTimerA = 0;
    int16_t storyTimerB = 0;
    int16_t storyTimerC = 0;
    int16_t storyTimerD = 0;
    int16_t storyCount = 0;
    int16_t markCount = 0;  // 0..kMaxMarks: marks stored in markX, markY
    float markX[kMaxMarks] = {};
    float markY[kMaxMarks] = {};
    int16_t storyStep = 0;

    // Stores a mark at (atX, atY) while fewer than kMaxMarks are stored; false when full.
    bool StoreMark(float atX, float atY);

    // ---- gessamy_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // gessamy_basic_actions.cpp
        kMovement,     // gessamy_movement.cpp
        kHurt,         // gessamy_hurt_actions.cpp
        kMeleeNormal,  // gessamy_melee_normals.cpp
        kSpellCard,    // gessamy_spell_cards.cpp
        kStory,        // gessamy_story_actions.cpp
        kShotNormal,   // gessamy_shot_normals.cpp
        kSkill,        // gessamy_skills*.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The dash 200 is hers (a card may start it).
    bool RunsOwnAction(int16_t id) const override;

    // ---- gessamy_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- gessamy_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- gessamy_basic_actions.cpp: 0-10 and the relocations 197-199 ----
    void UpdateBasicAction();

    // ---- gessamy_hurt_actions.cpp: the launches and flights 71-78, 88, 89, 145 with her follower ----
    void UpdateHurtAction();
    // The start values of her own versions of 76, 77, 78, 89 and 145; false for other ids.
    bool StartHurtValues();

    // ---- gessamy_movement.cpp: dashes 200-204, high jumps 208-212, flight 214, 215, guard
    // escapes 220, 222-226 ----
    void UpdateMovementAction();

    // ---- gessamy_melee_normals.cpp: the A normals 300-309, 320-322, 330 and the dash attacks
    // 408, 418 ----
    void UpdateMeleeNormal();

    // ---- gessamy_spell_cards.cpp: 600-608, 615, 656-658 and the system-card actions 695, 696 ----
    // The start values of the spell cards (695 and 696 take the shared ones); false for the other
    // ids.
    bool StartSpellCardValues();
    void UpdateSpellCard();

    // ---- gessamy_story_actions.cpp: 710, 720, 721, 730, 740, 741, 750, 770, 771, 794, 795, 797,
    // 798, and the start values of 700, 701 and 708 ----
    // The story routine's phase step (fighterCounters).
    static constexpr int kStoryStep = 3;
    // The start values of the story actions; false for the ids the framework starts.
    bool StartStoryValues();
    void UpdateStoryAction();
    // ---- gessamy_shot_normals.cpp: the B and C normals 400-416 ----
    // Their start values; false for other ids.
    bool StartShotValues();
    void UpdateShotNormal();

    // ---- gessamy_skills.cpp: what the special moves 500-573 share and their dispatch ----
    // The skill card (card - 100) a special belongs to; -1 for other ids.
    static int8_t SkillCardOf(int16_t id);
    // The start values of a special; false for other ids.
    bool StartSkillValues();
    void UpdateSkill();
    // The C form of a special (each family of five ids counts B, C, B, C from its first).
    bool SkillIsC() const { return action % 5 % 2 != 0; }
    // L(card): the level of skill card 100 + card, 0 when not learnt.
    int8_t SkillLevel(int8_t card) const;
    // The release's costs: 200 spirit (regeneration held `delay` frames) and the card gauge.
    void PaySkill(int32_t cardGain = 50, int16_t delay = 120);
    // The hold check: the move's button (B for the even forms, C for the odd ones, by the
    // action's table) let go clears actionFlags[0]; true while it is still held.
    bool SkillButtonHeld(int button);
    // When frame `frame` of sequence 0 has run `ticks` ticks (0: never), the rest of it is skipped.
    void CutFrame(int16_t frame, int16_t ticks);
    // The animation step; at the end of the chain the move gives way to the stand. True when it
    // did.
    bool SkillEnded();
    // An air special in its air sequences (up to `lastAir`): gravity, and on landing sequence
    // `landing` with the fighter on the floor; true when it landed.
    bool SkillAirFrame(int16_t lastAir, int16_t landing);
    // The frame of a move played in its sequence 0 (the air ones fall through 0 and 1 and land into
    // 2): the floor or the fall, the step, and the move over as the animation enters 1 (or 2 in the
    // air), into the stand (the fall in the air). True when it is over.
    // fallAndFloor false: the caller ran the fall and the floor itself.
    bool SkillOneSequenceFrame(bool air, bool fallAndFloor = true);
    // A move that strikes more than once strikes again once `every` frames have passed since its
    // last strike connected (actionCounters[0] counts them).
    void Rearm(int16_t every);

    // ---- gessamy_skills_236.cpp: 500-503, 505, 506, 510-513 ----
    void UpdateSkill236();
    // ---- gessamy_skills_623.cpp: 520, 521, 525-528, 530, 531 ----
    void UpdateSkill623();
    // ---- gessamy_skills_214.cpp: 540-542, 545-548, 550-553 ----
    void UpdateSkill214();
    // ---- gessamy_skills_421.cpp: 560-563, 565, 566, 570-573 ----
    void UpdateSkill421();

    // ---- gessamy_story_computer_player.cpp: the computer players and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
