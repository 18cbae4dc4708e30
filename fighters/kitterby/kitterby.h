#pragma once

// Kitterby, character id 19: the fighter class. One declaration block per source file below, each
// headed by the file's name; a file's private helpers go in its own block or its anonymous
// namespace.
//
// Her frames carry a posture (the frame's companion mark, FrameValue(kFrameMarker)): 0 her plain
// stance, 1 and 2 the two stances in which her cards, commands and normals start other moves, and
// in which posture 2 hops (206, 207) and high-jumps from the fourth sequence.
//
// Update runs the frame part (the spin pivot, the story card's profile, the guard flash, the timed
// effect of skill cards 103 and 107 and the surge of card 111) and then hands the frame to exactly
// one handler family by action id; each family's entry function switches on the action inside its
// own file and ends in UpdateFallback for ids it does not run.
//
// Her computer player is the framework's shared one (B).

#include <cstdint>
#include <string>

#include "fighter/character_ex.h"

class KitterbyObject;

class Kitterby : public CharacterEx {
public:
    static constexpr int32_t kCharacterId = 19;
    // Objects of her frame part: the stance marker (990, made at every reset), the guard flash
    // (998), the sparks of the timed effect (825) and the surge's orbiters (827).
    static constexpr int16_t kStanceMarker = 990;
    static constexpr int16_t kGuardFlash = 998;
    static constexpr int16_t kBuffSpark = 825;
    static constexpr int16_t kSurgeOrbiter = 827;

    // ---- kitterby.cpp: construction, reset, the pool ----
    // The pool is built here; a pool that cannot be allocated fails the construction.
    explicit Kitterby(const MatchPlayer& block);
    ~Kitterby() override;
    // Always the folder of character id 19, whatever id the match record gave.
    std::string FolderName() const override;
    // Shadow height -6, CharacterEx::Reset, the own fields 0, then the stance marker 990 under her.
    void Reset() override;
    // The own fields below, for the battle's state hash.
    void HashOwnState(StateHasher& hasher) const override;
    // The posture of the frame she shows: 0, 1 or 2 (the frame's companion mark).
    int16_t Posture() const;
    // The frame's hand point (its spawn point), where her shots and skills make their objects.
    float HandX() const;
    float HandY() const;
    // One draw of the shared generator as a float (RandomInt(n)).
    static float Roll(uint32_t n);

    // Own fields, all 0 after Reset.
    // Set by the normals 412 and 414 on the frame they let their orbiting objects go; an object
    // circling her launches itself when it sees it.
    uint8_t releaseOrbiters = 0;
    // The timed effect an object of skill card 103 or 107 grants: 1 the opponent's defence down, 2
    // the guard breaker, 3 the life drain; the frames it has left.
    int32_t buffKind = 0;
    // The opponent's state that arms the surge of skill card 111: 1 a knock-down (143..145), 2 a
    // guard, 3 an attack (300 on), 4 a dash, high jump or flight (200..226); 0 none.
    int32_t surgeTrigger = 0;
    uint8_t orbitersOut = 0;  // the surge's three orbiters 827 exist
    int32_t buffFrames = 0;
    int32_t surgeFrames = 0;

    // ---- kitterby_update.cpp: the frame of the move state machine and the dispatch ----
    void Update() override;
    enum class HandlerFamily {
        kBasic,     // kitterby_basic_actions.cpp
        kHurt,      // kitterby_hurt_actions.cpp
        kMovement,  // kitterby_movement.cpp
        kMeleeNormal,  // kitterby_melee_normals.cpp
        kShotNormal,   // kitterby_shot_normals.cpp
        kSkill,        // kitterby_skills.cpp
        kSpellCard,    // kitterby_spell_cards.cpp
        kStory,        // kitterby_story_actions.cpp
        kCommon,    // the framework's common actions, and own actions still without code
    };
    static HandlerFamily FamilyOf(int16_t action);
    // surgeTrigger drawn afresh (RandomInt(4) + 1) while card 111 has a level; nothing otherwise.
    void RerollSurgeTrigger();
    // The timed effect of skill cards 103 and 107, one frame (step 4).
    void RunBuff();
    // The surge of skill card 111, one frame (step 5).
    void RunSurge();
    // An object near the opponent from three draws: the facing (d1 > 50 faces left), the height
    // (above + d2) and the x (75 - d3).
    void SpawnNearOpponent(int16_t objectAction, float above, float kind);

    // ---- kitterby_action_start.cpp: start values of every action ----
    void OnActionStart() override;

    // ---- kitterby_input.cpp: the move starter ----
    void HandleInput() override;
    bool HasActionCode(int16_t id) const override;

    // ---- kitterby_basic_actions.cpp: 0-10, the hop walks 4, 5, lying 99 and the wake-ups
    // 197-199 ----
    void UpdateBasicAction();

    // ---- kitterby_hurt_actions.cpp: the launches and falls 71-78, 88, 89 ----
    void UpdateHurtAction();

    // ---- kitterby_movement.cpp: dashes 200-204, the hops 206, 207, high jumps 208-212, flights
    // 214, 217 with the landing 215, the dives 218, 219, guard escapes 220-226 ----
    void UpdateMovementAction();

    // ---- kitterby_melee_normals.cpp: the A normals 300-310, 320-322, 330-332 ----
    void UpdateMeleeNormal();

    // ---- kitterby_shot_normals.cpp: the B and C normals 400-418 ----
    void UpdateShotNormal();

    // ---- kitterby_skills.cpp: the first move slot's skills 500-513, the row 599, the dispatch of
    // the other slots and the steps every skill shares ----
    void UpdateSkill();
    // The skill's price on its release frame: 200 spirit (regeneration held `delay` frames) and 50
    // to the card gauge.
    void PaySkill(int16_t delay = 120);
    // The air step of a skill: gravity, then on landing y on the floor, the motion cleared and the
    // given sequence (the air moves given back too when asked). True when she landed.
    bool LandInto(int16_t sequence, bool airMovesBack = false);
    // The re-arm of a multi-hit skill: while a result stands and hits are left, the counter climbs
    // each frame; at `period` it and the result go back to 0, so the move can hit again.
    void ReArmEvery(int16_t& counter, int16_t period);
    // Ten puffs of the blast's smoke (820) thrown round her feet, as her dives and her stamp
    // land: each angle's draw, then its speed's; those whose angle points down are drawn behind.
    void ThrowSmokeRing();

    // ---- kitterby_skills_slot1.cpp: the second move slot (cards 101, 105, 109): the aura 520,
    // 522, the spin 525-528, the ring of rainbow orbs 532, 533 ----
    void UpdateSkillSlot1();

    // ---- kitterby_skills_slot2.cpp: the third move slot (cards 102, 106, 110): the leap and slam
    // 540-543, the burst of shards 545-548, the drill dash 550-553 ----
    void UpdateSkillSlot2();

    // ---- kitterby_skills_slot3.cpp: the fourth move slot (cards 103, 107 and 111): the curse
    // bubble 560-563, the curse field 565-568, the fans 570-573 ----
    void UpdateSkillSlot3();

    // ---- kitterby_spell_cards.cpp: the spell cards 600, 601, 603, 604 with their air forms 651,
    // 653, 654, the system cards' actions 695, 696, the dispatch of the other cards and the rules
    // every card shares ----
    void UpdateSpellCard();
    // Her spell background (picture 0) for this frame and two more.
    void ShowSpellBackground();
    // The card's declaration with its effect 115 at her hand point.
    void DeclareCard();

    // ---- kitterby_spell_cards_sweeps.cpp: the tornadoes 602, 652, the blade stream 605, 655, the
    // comets 606, 656; false for the other ids ----
    bool UpdateSweepCard();

    // ---- kitterby_spell_cards_orbs.cpp: the homing orbs 609, 659 and the hue orbs 657; false for
    // the other ids ----
    bool UpdateOrbCard();

    // ---- kitterby_spell_cards_heal_seed_beam.cpp: the heal 612, the seed 613, the beam 619; false
    // for the other ids ----
    bool UpdateHealSeedBeamCard();

    // ---- kitterby_spell_card_throw.cpp: the sinking throw 608 ----
    void UpdateSinkingThrow();

    // ---- kitterby_story_actions.cpp: the story card's declaration 770, the dispatch of the story
    // patterns, the final spell and the scenes, and the steps they share ----
    void UpdateStoryAction();
    // The barrage of her story patterns, one frame of it: on even frames while the sequence has
    // run at most `length` - 30 frames, a sparkle 970 on a circle about her hand point (angle,
    // radius 200..599, its sequence drawn in that order). True once the sequence has run `length`
    // frames.
    bool RunBarrage(int32_t length);
    // The fall of her story actions: gravity, and on landing the motion cleared and y on the
    // floor; true when she landed.
    bool FallToFloor();

    // ---- kitterby_story_patterns.cpp: the story dash 707 and back hop 708, the summon barrages
    // 710 and 711, the flight and fan 720, the hovering barrages 730 and 731, the leap and slam
    // 740, 741, 742; false for the other ids ----
    bool UpdateStoryPattern();

    // ---- kitterby_story_final_spell.cpp: the way into her final spell 771, 772, 773, its
    // opening 750, the reposition 759, the attack loop 751 and the time-out 758; false for the
    // other ids ----
    bool UpdateFinalSpell();

    // ---- kitterby_story_scenes.cpp: the scene actions 780, 788, 795, 797, 798; false for the
    // other ids ----
    bool UpdateStoryScene();

    // ---- kitterby_story_computer_player.cpp: the computer players and the scenario codes ----
    void UpdateComputerInput() override;
    void UpdateStoryComputerInput() override;
    bool HandleCharacterScenarioCommand(int32_t code) override;
    // A scene action forced by a scenario code, from that sequence.
    void SetScenePose(int16_t sceneAction, int16_t sequence);
};
