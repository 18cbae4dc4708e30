#pragma once

// Tundrel, character id 9: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Update runs the frame part (the spin pivot of the hurt actions, the spirit drain, the half
// damage, the air-skill lock, the armour of the charged blow) and then hands the frame to exactly
// one handler family by action id; each family's entry function switches on the action inside its
// own file and ends in UpdateFallback for ids it does not run.
//
// Names of the framework that Tundrel's moves use under other names elsewhere: the slide is
// dashMomentum, gravity ay, the hits left hitCounter, the opponent target, the damage taken since
// the action began damageTally, the stagger factor armourFactor, the damage-taken factor
// defenceFactor, the projectile-guard timer grazeTimer, the held-button flag actionFlags[0], the
// hurt pivot downOffset.

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class TundrelObject;

class Tundrel : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 9;

    // ---- tundrel.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Tundrel(const MatchPlayer& block);
    ~Tundrel() override;
    // Always the folder of character id 9, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, then CharacterEx::Reset, then the own fields 0.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;

    // Own fields: all 0 after Reset.
    int16_t spiritDrainFrames = 0;  // the opponent loses 2 spirit a frame while it runs
    int16_t halfDamageFrames = 0;   // Tundrel takes half damage while it runs
    uint8_t airSkillLock = 0;       // 1 after an air flight skill, until he stands on the floor

    // ---- tundrel_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,        // tundrel_basic_actions.cpp
        kMovement,     // tundrel_movement.cpp
        kMeleeNormal,  // tundrel_melee_normals.cpp
        kShotNormal,   // tundrel_shot_normals.cpp
        kSkill,        // tundrel_skills*.cpp
        kSpellCard,    // tundrel_spell_cards*.cpp
        kStory,        // tundrel_story_*.cpp
        kCommon,       // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // The frame part before the hit-stop test: the countdowns and the armour.
    void RunFramePart();

    // ---- tundrel_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- tundrel_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;
    // The system-card actions 695 and 696 are his own.
    bool RunsOwnAction(int16_t id) const override;

    // ---- tundrel_basic_actions.cpp: 0-10 and the wake-ups 197-199 ----
    void UpdateBasicAction();

    // ---- tundrel_movement.cpp: dashes 200-205, high jumps 208-212, flights 214, 215, 217, guard
    // escapes 220-226 ----
    void UpdateMovementAction();

    // ---- tundrel_melee_normals.cpp: the A normals 300-310, 320-322, 330, the dash attacks 408 and
    // 418 and the air follow-up 409 ----
    void UpdateMeleeNormal();

    // ---- tundrel_shot_normals.cpp: the rock throws 400-406 and 410-416 ----
    void UpdateShotNormal();
    // The aim of the forward throws: toward the opponent, held to minAngle..maxAngle, kept in
    // actionValues[2].
    float AimThrow(float minAngle, float maxAngle);

    // ---- tundrel_skills.cpp: what the skills 500-599 share, their start values and dispatch ----
    // The skill index (move slot + 4 x variant) of a skill action; -1 for other ids.
    static int8_t SkillIndexOf(int16_t id);
    // The start values of a skill; false for other ids.
    bool StartSkillValues();
    void UpdateSkill();
    // Lv(i): the level of skill index i (a forgotten card counts 0).
    int8_t Lv(int8_t index) const { return skillLevels[index]; }
    // The C form of a skill: the second of each B / C pair of its family (501, 506, 508, 511, 513,
    // 521, 523, 526, 531, ...).
    bool SkillIsC() const;
    // The release's costs: 200 spirit (regeneration held 120 frames), then 50 to the card gauge.
    void PaySkill();
    // The form's button (B or C) let go clears actionFlags[0].
    void WatchSkillButton();
    // The animation step; at the end of the chain the skill stands. True when it did.
    bool SkillStepStands();
    // k debris pieces (811) at (dx, dy), each drawing its angle (60 i - 20 + 0..39), then its
    // speed (30..37); a piece flying upward is drawn in front.
    // Returns the last piece's side: +1 in front, -1 behind.
    int16_t DebrisBurst(int k, float dx, float dy);

    // ---- tundrel_skills_236.cpp: the charged blow 500, 501, the boulder toss 505-508 and the leap
    // and quake 510-513 ----
    void UpdateChargedBlow();
    void UpdateBoulderToss();
    void UpdateLeapAndQuake();
    // ---- tundrel_skills_623.cpp: the rising dive 520-523, the cloud burst 525, 526 and the rock lob
    // 530, 531 ----
    void UpdateRisingDive();
    void UpdateCloudBurst();
    void UpdateRockLob();

    // ---- tundrel_skills_214.cpp: the creature scatter 540-543, the mist flight 545-548, the missile
    // volley 550, 551 and the airborne rapid fire 562 ----
    void UpdateCreatureScatter();
    void UpdateMistFlight();
    void UpdateMissileVolley();
    void UpdateRapidFire();
    // ---- tundrel_skills_2n2.cpp: the whirlwind 560, 561, the whirlwind with shots 565, 566 and the
    // vortex throw 570, 571 ----
    void UpdateWhirlwind();
    void UpdateShootingWhirlwind();
    void UpdateVortexThrow();

    // ---- tundrel_spell_cards.cpp: what the spell cards share, their start values and dispatch; the
    // rising burst 600 / 650, the giant stamp 602, the orb blast 606, the great boulder 607 and the
    // system-card actions 695, 696 ----
    // The start values of a spell card; false for other ids.
    bool StartSpellCardValues();
    void UpdateSpellCard();
    // The first step of every spell-card frame: his spell picture stays up two more frames.
    void KeepSpellBackground();
    // n objects `id` at (dx, dy), each from the shared generator: angle a + step x i + 0..spread-1,
    // speed speedBase + 0..speedSpread-1 (drawn in that order), in front while the angle lies in
    // 0..180, behind otherwise (unless the ring is all in front).
    struct Ring {
        int16_t id;
        int count;
        int32_t base;
        int32_t step;
        uint32_t spread;
        int32_t speedBase;
        uint32_t speedSpread;
        float sequence;
        bool layerByAngle = true;  // false: every piece in front (layer 1)
    };
    // Returns the last piece's side: +1 in front, -1 behind.
    int16_t ThrowRing(const Ring& ring, float dx, float dy);
    void UpdateRisingBurst();
    void UpdateAirRisingBurst();
    void UpdateGiantStamp();
    void UpdateOrbBlast();
    void UpdateGreatBoulder();
    void UpdateGuardStep();

    // ---- tundrel_spell_card_rush.cpp: the triple rush 612 ----
    void UpdateTripleRush();

    // ---- tundrel_spell_card_grabs.cpp: the long grabs 601, 604, the leaping throw 603 and the
    // triple slam 608 ----
    void UpdateLongGrab();
    void UpdateLeapingThrow();
    void UpdateTripleSlam();

    // ---- tundrel_spell_card_giant.cpp: the giant form 605 ----
    void UpdateGiantForm();
    // The form's declaration: the opponent's freeze, sound 23 and effect 115, then the weather
    // forecast moves on before the card is used and its weather applied.
    void DeclareGiantForm();
    // The shrinking back from a giant (605 and the story giant 730): on its frame 0 his scale falls
    // by 0.03 a frame to a third, where the frame moves on; true on that frame.
    bool ShrinkGiant();
    // A giant 10 or more above the floor is off it (605 and the story giant 730).
    bool GiantOffTheFloor() const;

    // ---- tundrel_holds.cpp: what his throws share ----
    // The opponent held at (dx, dy) from him, carried with his speeds (unless withSpeed is false);
    // turned to `rotation`, and put in the pose when one is given (-1: the pose it has): a hold
    // that gives a pose starts it again on every frame it holds.
    void HoldOpponentAt(Character& o, float dx, float dy, float rotation, int16_t pose, bool withSpeed = true) const;
    // The camera pinned on him.
    void PinCameraOnHim() const;
    // The spin of the throws at the top of their leap, frame by frame.
    struct SpinHold {
        float dx;
        float dy;
        float rotation;
    };
    static const SpinHold kThrowSpin[7];

    // ---- tundrel_story_actions.cpp: the story actions 707..798 and their dispatch ----
    void UpdateStoryAction();
    // The ring of rising sparks (999) his descent 795 and his chase 740 throw.
    static const Ring kSparkBurst;
    // ---- tundrel_story_giant.cpp: the story giant form 730 ----
    void UpdateStoryGiant();
    // ---- tundrel_story_chase.cpp: the story chase 740 ----
    void UpdateChase();

    // ---- tundrel_story_computer_player.cpp: the computer players and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
};
