#pragma once

// Bellweth, character id 12: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the drawing pivot of the spinning hurt actions, the count-down of
// the signal to her objects) and then hands the frame to exactly one handler family by action id;
// each family's entry function switches on the action inside its own file and ends in
// UpdateFallback for ids it does not run.
//
// The signal to her objects is the framework's objectSignal: the down C 412 raises it to 10 as
// it releases, and every object that listens turns into a flash and a ring while it runs (see
// BellwethObject::ReactToOwnerSignal).

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class BellwethObject;

class Bellweth : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 12;

    // ---- bellweth.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Bellweth(const MatchPlayer& block);
    ~Bellweth() override;
    // Always the folder of character id 12, whatever id the match record gave.
    std::string FolderName() const override;
    // The signal to her objects 0, then shadow height -6 and CharacterEx::Reset.
    void Reset() override;
    // She adds no fields of her own (the signal is the framework's objectSignal).
    void HashOwnState(StateHasher& hasher) const override;

    // Frames the signal to her objects still runs after the down C's release.
    static constexpr int16_t kSignalFrames = 10;

    // ---- bellweth_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // bellweth_basic_actions.cpp
        kMovement,     // bellweth_movement.cpp
        kMeleeNormal,  // bellweth_melee_normals.cpp
        kShotNormal,   // bellweth_shot_normals.cpp
        kSkill,        // bellweth_skills*.cpp
        kSpellCard,    // bellweth_spell_cards.cpp
        kStory,        // bellweth_story_actions.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The dash 200 is hers (a card may start it).
    bool RunsOwnAction(int16_t id) const override;

    // ---- bellweth_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- bellweth_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- bellweth_basic_actions.cpp: 0-10, 197-199 ----
    void UpdateBasicAction();

    // ---- bellweth_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 217 with the
    // landing 215, guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- bellweth_melee_normals.cpp: the A normals 300-310, 320-322, 330 and the dash and air
    // attacks 408, 409, 418 ----
    void UpdateMeleeNormal();
    // S2: the button let go clears the held mark.
    void TrackHeld(int button);
    // The step-in attacks 301, 320 and the system card 696: a dash slide braked by 0.5 (not 320), a
    // step in at `stepFrame`, the strike's sound at `strikeFrame`, braked from frame 7 on.
    void UpdateStepIn(int16_t stepFrame, int16_t strikeFrame, int32_t sound);

    // ---- bellweth_shot_normals.cpp: the coin sprays 400-406 and the scythe throws 410-416 ----
    void UpdateShotNormal();
    // The aim at the opponent's feet in the facing (0 ahead, positive downward), clamped to
    // low..high and kept in actionValues[2].
    float TakeAim(float low, float high);

    // ---- bellweth_skills.cpp: what the skills 500..571 share ----
    // The index k of the skill card 100 + k the move belongs to; -1 for other actions.
    static int8_t SkillCardOf(int16_t action);
    // The move's card index every frame, then its slot's handler.
    void UpdateSkill();
    // Gauge +50 and 200 spirit with a regeneration delay of 120.
    void PaySkill();
    // Streaks (object 817) around the point, one each `step` degrees from 30 on, each turned by a
    // draw of `jitter` (in order), at `speed`; the ones that point down or ahead in front of her.
    // The last streak's angle.
    float StreakRing(int step, uint32_t jitter, float speed, float atX, float atY);
    // Six streaks at speed 10 (the ring) and eight at 13 (the wide ring).
    void Ring(float atX, float atY) { StreakRing(60, 30, 10.0f, atX, atY); }
    void WideRing(float atX, float atY) { StreakRing(45, 40, 13.0f, atX, atY); }
    // The release of the down C and the harvester: a decoration 801 behind her at (84, 0), then two
    // in front, each turned by two draws (x first).
    void ThrowReleaseDecorations();
    // A spark (object `object` in `sequence`) thrown from 80 ahead of her feet: up at 45..135
    // degrees and speed 5..9, or forward at 10..69 degrees up and 10..14 (angle drawn first).
    void ThrowSpark(int16_t object, bool upward, float sequence);

    // ---- bellweth_skills_waves.cpp: slot 0, the ground waves 500, 501, 510, 511 and the standing
    // hits 505-508 ----
    void UpdateSkillSlot0();
    // ---- bellweth_skills_rush.cpp: slot 1, the stones 520, 521, the spin 525, 526 and the rush
    // 530, 531 ----
    void UpdateSkillSlot1();
    // ---- bellweth_skills_exchange.cpp: slot 2, the exchange of places 540-543, the column 545,
    // 546 and the pull 550, 551 ----
    void UpdateSkillSlot2();
    // ---- bellweth_skills_orbs.cpp: slot 3, the orbs 560, 561, 565, 566, the harvester 570, 571
    // and the air forms 562, 567 ----
    void UpdateSkillSlot3();

    // ---- bellweth_spell_cards.cpp: the spell cards 600-607, 611 and the system-card actions 695,
    // 696 ----
    void UpdateSpellCard();

    // ---- bellweth_story_actions.cpp: the story card attacks 710, 711, 720, 730 and 732 ----
    // The start values of the story attacks; false for the ids the framework starts.
    bool StartStoryValues();
    void UpdateStoryAction();

    // ---- bellweth_story_computer_player.cpp: the computer players, the scenario codes and the
    // story actions 770 (the declaration), 795, 797 and 798 (the entrances) ----
    void UpdateStoryEntrance();
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
