#pragma once

// Elbrin, character id 16: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the story card's armour, the
// card-gauge lock of spell cards 610 and 660, the guard effect) and then hands the frame to exactly
// one handler family by action id; each family's entry function switches on the action inside its
// own file and ends in UpdateFallback for ids it does not run.
//
// His jumps float: below the top of a jump he sinks at 1.5 a frame unless down is held (the glide).
// His computer player is the framework's shared one (B); as a story opponent he has his own
// patterns by story card (elbrin_story_computer_player.cpp).

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class ElbrinObject;

class Elbrin : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 16;
    // Frames the card-gauge lock of spell cards 610 and 660 runs once the card is over.
    static constexpr int32_t kCardSpellFrames = 180;

    // ---- elbrin.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Elbrin(const MatchPlayer& block);
    ~Elbrin() override;
    // Always the folder of character id 16, whatever id the match record gave.
    std::string FolderName() const override;
    // cardSpellTimer 0, then shadow height -6 and CharacterEx::Reset.
    void Reset() override;
    void HashOwnState(StateHasher& hasher) const override;

    // Frames left of the lingering effect of spell cards 610 and 660: while it runs he gains no
    // card gauge, and the card's object (860) stays on him.
    int32_t cardSpellTimer = 0;

    // ---- elbrin_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // elbrin_basic_actions.cpp
        kMovement,     // elbrin_movement.cpp
        kMeleeNormal,  // elbrin_melee_normals.cpp
        kShotNormal,   // elbrin_shot_normals.cpp
        kSkill,        // elbrin_skills*.cpp
        kSpellCard,    // elbrin_spell_cards*.cpp
        kStory,        // elbrin_story_actions.cpp, elbrin_story_moves.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The card-gauge lock: counted down, no card gauge while it runs, ended by another spell card,
    // a new start of 610 or 660, or a knock-out on either side.
    void CountDownCardSpell();

    // ---- elbrin_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- elbrin_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;
    // The system-card actions 695 and 696 are his own.
    bool RunsOwnAction(int16_t id) const override;

    // ---- elbrin_basic_actions.cpp: 0-11 and the wake-ups 197-199 ----
    void UpdateBasicAction();
    // The float of his jumps (6..8, 208..210): down held while falling drops him (11); otherwise he
    // sinks at 1.5 a frame, steered sideways at 7 by the stick (or drifting to a halt).
    void UpdateGlide();
    // UpdateGlide for the framework's tables of jumps (their fall after the top).
    static void Glide(CharacterEx& f);

    // ---- elbrin_movement.cpp: dashes 200-204, high jumps 208-212, flights 214, 217 with the
    // landing 215, guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- elbrin_melee_normals.cpp: the A normals 300-330 and the dash attack 418 ----
    // Their start values; false for other ids.
    bool StartMeleeValues();
    void UpdateMeleeNormal();
    // An object at the current frame's effect point, facing as he does, on layer 1.
    void SpawnAtEffectPoint(int16_t objectAction, float p0, float p1, float p2);
    // The fall step of an air attack; on landing the landing 10 (on the floor, the motion stopped)
    // takes its first animation step on that frame, and true: the attack's own frame is over.
    bool LandsAndSteps();

    // ---- elbrin_shot_normals.cpp: the B and C normals 400-416 and 408, 409 ----
    // Their start values (with those of 420-432, which only start); false for other ids.
    bool StartShotValues();
    void UpdateShotNormal();

    // ---- elbrin_skills.cpp: what the skills 500-573 share and their dispatch ----
    // The skill card (card - 100) a skill belongs to: slot by the family of 20 ids, variant by the
    // family of 5 within it; -1 for other ids.
    static int8_t SkillCardOf(int16_t id);
    // The start values of a skill; false for other ids.
    bool StartSkillValues();
    void UpdateSkill();
    // The level of skill card 100 + card (0 when not learnt).
    int8_t SkillLevel(int8_t card) const;
    // A skill's release: 200 spirit (regeneration held `delay` frames) and 50 to the card gauge.
    void PaySkill(int16_t delay = 120);

    // ---- elbrin_skills_slot0.cpp: the volley 500-503, the floor burst 505, 506, the triple shot
    // 510, 512 ----
    void StartSkillSlot0();
    void UpdateSkillSlot0();
    // ---- elbrin_skills_slot1.cpp: the sliding charge 520, 521, the dash strike 525-528, the
    // rising dive 530-533 ----
    void StartSkillSlot1();
    void UpdateSkillSlot1();
    // ---- elbrin_skills_slot2.cpp: the held field 540-542, the fan volley 545-548, the counter
    // burst 550 (and 551, which nothing starts) ----
    void StartSkillSlot2();
    void UpdateSkillSlot2();
    // ---- elbrin_skills_slot3.cpp: the orbit ring 560-563, the rising scatter 565-568, the
    // armoured leap 570-573 ----
    void StartSkillSlot3();
    void UpdateSkillSlot3();

    // ---- elbrin_spell_cards.cpp: what the spell cards share and their dispatch; the overhead
    // volley 600 / 650, the twin runners 601, the spread burst 602 / 652, the diving barrage 603,
    // the ring burst 605 / 655 ----
    // Their start values; false for other ids.
    bool StartSpellCardValues();
    void UpdateSpellCard();
    // Spell picture 0 behind him for the next two frames (renewed each frame of a card).
    void KeepSpellBackground();

    // ---- elbrin_spell_cards_second.cpp: the screen burst 604 / 654, the enclosure 606, the
    // spinning flight 607, the high slam 608, the gauge-lock aura 610 / 660, the triple beam 613 /
    // 663, and the card flourishes 695 and 696 ----
    bool StartSecondSpellCardValues();
    // False for the ids it does not run.
    bool UpdateSecondSpellCard();

    // ---- elbrin_story_actions.cpp: the story card's declaration 770 and the scenario poses 780,
    // 788, 791, 795, 797 and 798 ----
    // Their start values; false for other ids.
    bool StartStoryActionValues();
    void UpdateStoryAction();

    // ---- elbrin_story_moves.cpp: the story dash 707 and back step 708, the barrages 710-712, the
    // choosing hover 715, the ring volleys 720, 721, the drifting hover 725 and the start values of
    // the attacks 730..733 ----
    bool StartStoryMoveValues();
    // False for the ids it does not run.
    bool UpdateStoryMove();
    // The battle's computer difficulty (0..3), which his story moves and their objects read.
    static int32_t StoryDifficulty();

    // ---- elbrin_story_computer_player.cpp: the computer players and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
    // The scenario pose 788 from that sequence.
    void Pose(int16_t sequence);
    // One call of the rising camera (codes 307, 308); true while it still rises.
    bool LiftCamera();
    // Stopped in `idle` at atX, facing that way.
    void StandAt(float atX, int16_t idle, int8_t facing);
};
