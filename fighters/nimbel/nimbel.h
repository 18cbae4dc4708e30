#pragma once

// Nimbel, character id 3: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the story card profile, the release signal dropped when hurt, the
// orbit phase, the counts cleared at a knock-out, the guard flash, the freeze gate) and then hands
// the frame to exactly one handler family by action id; each family's entry function switches on
// the action inside its own file and ends in UpdateFallback for ids it does not run.
//
// Nimbel fights through strikers: objects it sends out and calls back. Some stay on the stage as
// placed strikers, entered in the placed table below (a stack of at most four entries).

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class NimbelObject;
namespace computer_player {
class Frame;
struct PlanRow;
}  // namespace computer_player

class Nimbel : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 3;
    // Entries of the placed table; orbiting strikers held at most.
    static constexpr int16_t kPlacedEntries = 4;
    static constexpr int16_t kMaxOrbiting = 3;
    // His guard flash (the object 998) stands 60 ahead: 110 up standing, 60 crouching, 100 in the
    // air.
    static constexpr GuardFlashPoints kNimbelGuardFlash = {{60.0f, 60.0f, 60.0f}, {110.0f, 60.0f, 100.0f}};

    // ---- nimbel.cpp: construction, reset, the pool, the counts ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Nimbel(const MatchPlayer& block);
    ~Nimbel() override;
    // Always the folder of character id 3, whatever id the match record gave.
    std::string FolderName() const override;
    // The placed table and every own field 0, then CharacterEx::Reset with the shadow 6 lower.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields (all 0 after Reset; each one is hashed by HashOwnState).
    int16_t orbitCount = 0;        // orbiting strikers held, 0..kMaxOrbiting
    int16_t placedCount = 0;       // occupied entries of the placed table, 0..kPlacedEntries
    int16_t orbitPhase = 0;        // 0..359, one step a frame; the orbiting strikers' angle
    int16_t storyObjectCount = 0;  // ring strikers of the story volley in play
    float placedX[kPlacedEntries] = {};
    float placedY[kPlacedEntries] = {};
    uint8_t releaseSignal = 0;                   // the fighter's word to its orbiting and placed strikers
    uint8_t placedTrigger[kPlacedEntries] = {};  // set: the entry's placed striker moves on

    // The placed table as a stack that never leaves its bounds: a new striker takes the next entry
    // (-1 when all are taken, and the count stays); a striker that leaves drops the count, never
    // below 0.
    int16_t TakePlacedEntry();
    void LeavePlacedEntry();
    // An orbiting striker is added (never more than kMaxOrbiting) or leaves (never below 0).
    void AddOrbiting();
    void LeaveOrbiting();
    // The entry of the newest placed striker (-1: none).
    int16_t NewestPlacedEntry() const;
    // A skill's costs, paid once at its launch: 200 spirit (its regeneration held that long) and
    // the card gauge.
    void PaySkill(int32_t cardGain, int16_t regenerationDelay = 120);

    // The computer players' working values, kept in fighterCounters.
    enum ComputerCounter : int {
        kAiRoll = 0,
        kAiPlan = 1,
        kAiTimer = 2,
        kAiState = 3,
        kAiCounter = 4,
        kAiWork = 5,
    };

    // ---- nimbel_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,           // nimbel_basic_actions.cpp
        kMovement,        // nimbel_movement.cpp
        kMeleeNormal,     // nimbel_melee_normals.cpp
        kShotNormal,      // nimbel_shot_normals.cpp
        kSkill236And623,  // nimbel_skills_236_623.cpp
        kSkill214And22,   // nimbel_skills_214_22.cpp
        kSpellCard,       // nimbel_spell_cards.cpp
        kStory,           // nimbel_story_actions.cpp
        kCommon,          // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The dash 200 is his (a card may start it).
    bool RunsOwnAction(int16_t id) const override;

    // ---- nimbel_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- nimbel_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- nimbel_basic_actions.cpp: 0-10, 197-199 ----
    void UpdateBasicAction();

    // ---- nimbel_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 215, 217, guard
    // escapes 220-226 ----
    void UpdateMovementAction();

    // ---- nimbel_melee_normals.cpp: the A normals 300-309, 320-322, 330 ----
    void UpdateMeleeNormal();

    // ---- nimbel_shot_normals.cpp: the B and C normals 400-402, 404-406, 408, 410-412, 414-416,
    // 418, 419 ----
    void UpdateShotNormal();

    // ---- nimbel_skills_236_623.cpp: the 236 skills 500, 501, 505-508, 510-513 and the 623 skills
    // 520-523, 525, 526, 530, 531 ----
    // Their start values; false for any other id.
    bool StartSkill236And623();
    void UpdateSkill236And623();

    // ---- nimbel_skills_214_22.cpp: the 214 skills 540-543, 545-548, 550, 551 and the 22 skills
    // 560, 565-570 ----
    // Their start values; false for any other id.
    bool StartSkill214And22();
    void UpdateSkill214And22();
    // ---- nimbel_spell_cards.cpp: the spell cards 600-611, 652, 657, 659, 660 and the system-card
    // actions 695, 696 ----
    // Their start values; false for any other id (695 and 696 take the common ones).
    bool StartSpellCard();
    void UpdateSpellCard();

    // ---- nimbel_story_actions.cpp: the story attacks 710, 711, 720, 730, 731, 740, the final card
    // 750-752, the story card's declarations 770, 771 and the scenario's 788, 795, 797, 798 ----
    // Their start values (710, 711, 720, 721, 730, 740, 797, 798); false for any other id.
    bool StartStoryAction();
    void UpdateStoryAction();

    // ---- nimbel_computer_player.cpp: his computer player's frame and its follow-ups ----
    // The framework's computer-player frame with his own rules: what he presses while his dash, a
    // normal or a shot runs, his attack rules and the rows of his movement plans.
    void UpdateComputerInput() override;

    // ---- nimbel_computer_player_neutral.cpp: his attack rules and plan rows ----
    // With no plan running and facing an opponent who is not down: the rules of the situation.
    static void RunComputerNeutralGame(computer_player::Frame& frame);
    // The row the next movement plan is chosen from.
    static const computer_player::PlanRow* ChooseComputerPlanRow(const computer_player::Frame& frame);

    // ---- nimbel_story_computer_player.cpp: the story computer player and the scenario codes ----
    // Besides fighterCounters it keeps fighterFlag, set while the story card is declared (the
    // declarations 770, 771 and 750 set it, a knock-out clears it), storyJump, the take-off of his
    // next story jump 701, and for cards 12..15 the phase signal and word in actionCounters[0] and
    // [1], which his patrol strikers read.
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
