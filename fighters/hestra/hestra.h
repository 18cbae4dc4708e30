#pragma once

// Hestra, character id 5: the fighter class that fights beside a companion. One declaration block
// per source file below, each headed by the file's name; a file's private helpers go in its own
// block or its anonymous namespace.
//
// Two things set her apart: PreUpdate records her drawn pose every frame (the last 60 frames,
// newest first), which the companion replays ten frames late while a lasting spell card runs; and
// a small block of fields through which her moves give the companion its orders. The companion
// (object 899) is spawned by the first action start after each Reset and stays until the next.
//
// Update runs the frame part (the body pivot, the companion's chase timer, the spell timer) and
// then hands the frame to exactly one handler family by action id; each family's entry function
// switches on the action inside its own file and ends in UpdateFallback for ids it does not run.

#include <cstdint>
#include <string>

#include "engine/util/ring_deque.h"
#include "fighter/character_ex.h"

class HestraObject;
struct CharacterFrameData;

// One frame of Hestra's drawn pose.
struct HestraSnapshot {
    const CharacterFrameData* frame = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float pivotOffsetX = 0.0f;
    float pivotOffsetY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
    int8_t direction = 1;
    // 0 none; otherwise the hit count a replaying object is armed with (an attack of hers began
    // or armed a further hit in the frame this record was taken).
    uint8_t attackEvent = 0;
};

class Hestra : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 5;
    static constexpr size_t kSnapshotHistory = 60;
    static constexpr int16_t kCompanion = 899;

    // ---- hestra.cpp: construction, reset, the pose history, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Hestra(const MatchPlayer& block);
    ~Hestra() override;
    // Always the folder of character id 5, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, the snapshot's frame and event and every own field cleared, then
    // CharacterEx::Reset. The pose history runs on across resets.
    void Reset() override;
    // The own fields below, the pose history among them, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;
    // Records this frame's pose at the front of the history (at most 60 kept), then the
    // framework's PreUpdate.
    void PreUpdate() override;
    // The record of framesBack frames ago; null while the history is shorter than that.
    const HestraSnapshot* SnapshotAt(size_t framesBack) const;
    // An attack of hers starts or arms a further hit: the next record carries it.
    void MarkAttackEvent(uint8_t hits) { snapshot.attackEvent = hits; }

    HestraSnapshot snapshot;               // assembled by PreUpdate; moves write only its event
    // Index 0 this frame's, i the one of i frames before; room for the whole history is made with
    // her, so that recording a pose allocates nothing.
    RingDeque<HestraSnapshot> snapshots;
    uint8_t companionSpawned = 0;          // the companion is out since the last reset
    uint8_t companionBusy = 0;             // the companion carries out an order (status only)
    int16_t companionOrder = 0;            // 0 none, 1..10 an order her moves gave
    int16_t companionChaseTimer = 0;       // frames the idle companion hovers at the opponent
    int16_t spellTimer = 0;                // frames left of a lasting spell-card effect
    int16_t spellTimerMode = 0;            // above 0: no card gauge while the effect lasts
    float markX = 0.0f;                    // the point the beam mark 930 marked
    float markY = 0.0f;
    float markAngle = 0.0f;
    uint8_t markSet = 0;

    // ---- hestra_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,           // hestra_basic_actions.cpp
        kMovement,        // hestra_movement.cpp
        kMeleeNormal,     // hestra_melee_normals.cpp
        kShotNormal,      // hestra_shot_normals.cpp
        kShotSkill,       // hestra_skills_shots.cpp
        kRisingSkill,     // hestra_skills_rising.cpp
        kGrabSkill,       // hestra_skills_grab.cpp
        kDashSkill,       // hestra_skills_dash.cpp
        kCompanionSkill,  // hestra_skills_companion.cpp
        kSpellCard,       // hestra_spell_cards.cpp
        kStory,           // hestra_story_actions.cpp
        kCommon,          // the framework's common actions (and own ids without code)
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The system-card actions 695 and 696 and her story actions are hers.
    bool RunsOwnAction(int16_t id) const override;

    // ---- hestra_action_start.cpp: the companion's spawn and the start values ----
    void OnActionStart() override;

    // ---- hestra_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- hestra_basic_actions.cpp: 0-10, 197-199 ----
    void UpdateBasicAction();

    // ---- hestra_movement.cpp: dashes 200-204, high jumps 208-212, flight 214, 215, guard
    // escapes 220, 222-226 ----
    void UpdateMovementAction();

    // ---- hestra_melee_normals.cpp: the A strikes 300-309, 311, 320-323, 330 ----
    void UpdateMeleeNormal();

    // ---- hestra_shot_normals.cpp: the B shots 400-406, the C orders 410-416, the dash attacks
    // 408 and 418 ----
    void UpdateShotNormal();
    // The companion takes an order when it next idles (one given while it is busy is lost).
    void OrderCompanion(int16_t order);

    // ---- hestra_skills_shots.cpp: slot 0, the orb 500, the wave 505, 506, the boomerangs 510,
    // 511 ----
    void UpdateShotSkill();

    // ---- hestra_skills_rising.cpp: slot 1, the rising slashes 520, 521 and the counter 530,
    // 531 ----
    void UpdateRisingSkill();

    // ---- hestra_skills_grab.cpp: slot 1, the grab 525, 526 and its rush 529 ----
    void UpdateGrabSkill();

    // ---- hestra_skills_dash.cpp: slot 2, the slash chain 540, 541, the lunge 545, 546, the leap
    // and dive 550, 551 ----
    void UpdateDashSkill();

    // ---- hestra_skills_companion.cpp: the slot-3 orders 560, 561, 565, 566, 570-573 ----
    void UpdateCompanionSkill();

    // ---- hestra_spell_cards.cpp: the spell cards 600-608 and 612 ----
    void UpdateSpellCard();
    // The stretch of her dashes (spell cards and story actions): wider and flatter by 0.2 a frame
    // (to 3 and 0), and back (to 1 and 1).
    void StretchOut();
    void StretchBack();

    // ---- hestra_story_actions.cpp: the system cards 695, 696 and the story actions 710-740, 770,
    // 795, 797, 798 ----
    void UpdateStoryAction();

    // ---- hestra_story_computer_player.cpp: the story computer player and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
