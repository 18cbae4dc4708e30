#pragma once

// Nimbel's objects: the strikers he sends out and calls back, the tethers drawn from him to them,
// their bullets, shards, beams and fields, and the glows, streaks and flashes around them, all from
// the fighter's pool. The object action alone says which object it is: 800..999 are Nimbel's own
// (start values and dispatch in nimbel_object.cpp, the per-frame handlers by family in
// nimbel_objects_*.cpp), every other id is a shared object of the framework. One declaration block
// per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (0 along the facing, positive downward), P1 a speed, P2 the
// start sequence, P3 a value of the few objects that read one. Handlers change P0 and P1 while they
// fly; the cells always exist (zero-filled when the spawner gave fewer). W0.. and F0.. of the
// object handlers are objectCounters and objectValues.
//
// A striker's shared steps: the tether (a line from the point 100 above Nimbel to its striker,
// scaled from a sprite 256 long), the home flight back to that point, the knocked-away fall when
// Nimbel is hurt, and the glow ring around an attacking striker.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_ids.h"

class NimbelObject : public CharacterObjectEx<Nimbel, NimbelObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    // The layers of nimbel_ids.h.
    static constexpr uint8_t kFront = ::kFront;
    static constexpr uint8_t kBehind = ::kBehind;

    // The entry of Nimbel's placed table a placed striker occupies (-1: none).
    int16_t placedIndex = -1;

    void HashOwnState(StateHasher& hasher) const override;

    // ---- nimbel_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Nimbel's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter, 998 the guard flash; every other id
    // (shared ones, and own ones without a handler) goes to the framework, which disarms, steps
    // and ends the latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // trunc(P_i).
    int32_t PInt(int i);
    // Ends: the pool removes it after this update; ending twice is ending once.
    void Die();
    bool Dead() const;
    // One animation step; ends the object and false when the action ran through.
    bool Animate();
    // The animation step has just moved into sequence s.
    bool Entered(int16_t s) const;
    // x + dx in the object's facing.
    float AheadXOf(float dx) const { return x + dx * static_cast<float>(direction); }
    // x += direction x speed x (directional) or x += speed x (world); y += speed y.
    void DirectionalMove();
    void WorldMove();
    // Speeds from the angle and the speed (x: s cos a, y: -s sin a).
    void SpeedsFrom(float angle, float speed);
    // Out of the stage (x > 1380, x < -100, y > 1000, y < -160) it ends, and true.
    bool LeftArea();
    // A hit result 5 ends it, and true.
    bool Overrun();
    // Nimbel in a hurt action (50..149).
    bool OwnerHurt() const;
    // Nimbel's action and sequence.
    int16_t OwnerAction() const;
    int16_t OwnerSequence() const;
    // Alpha n or less ends it (false); otherwise alpha - n.
    bool FadeAtMost(int32_t n);
    // Alpha below n ends it (false); otherwise alpha - n.
    bool FadeBelow(int32_t n);
    // Alpha and the red and green bytes drop by n (each wrapping as a byte); alpha below `below`
    // ends it (false).
    bool FadeRedGreen(int32_t n, int32_t below);
    // Alpha below n ends it (false); otherwise alpha, green and blue drop by n (the colours not
    // below 0).
    bool FadeGreenBlue(int32_t n);
    // The angle at which a directional move aims at the point 100 above the opponent.
    float AimAtOpponentPoint() const;
    // Another object of Nimbel's pool at this one's place and facing; with child set this one is
    // its parent.
    NimbelObject* Make(int16_t newAction, float atX, float atY, int8_t facing, uint8_t layer, float p0, float p1,
                       float p2, float p3 = 0.0f, bool child = false);
    NimbelObject* MakeChild(int16_t newAction, uint8_t layer, float p0, float p1, float p2, float p3 = 0.0f);
    // After a hit the object counts `period` frames in W0 (or W`counter`), then may hit again.
    void RearmEvery(int16_t period, int counter = 0);
    // Nimbel's sound slot.
    void OwnerSound(int32_t slot) const;
    // The level of skill card 100 + index (0 without an owner).
    int32_t CardLevel(int index) const;

    // The tether's start values: turned toward the opponent, its length to the parent.
    void StartTether();
    // The tether's frame: it sits on the point 100 above Nimbel and reaches to its striker; it
    // ends (true) without a striker or once the striker is in endSequence.
    bool Tether(int16_t endSequence);
    // The home flight begins: behind the fighters, turned toward Nimbel, its speed from 0.
    void HeadHome();
    // Turned toward Nimbel (unchanged when level with him).
    void FaceOwner();
    // One frame of the home flight's steering: speed +2 up to 20 toward the point 100 above
    // Nimbel, turned toward him; within 20 of it in both axes it ends (true). It does not move.
    bool ReturnHome();
    // ReturnHome, then a world move.
    void FlyHome();
    // One frame of the knocked-away fall: speeds held within 5, falling, spinning, fading by
    // `fade`; a world move, or along the facing when `directional`.
    void KnockedAwayFall(int32_t fade, bool directional = false);
    // A streak flying off along P0 at 15, widening while it thins out.
    void StreakStep();
    // The glow ring's start values at this scale; one frame of it: on its striker while the striker
    // is in activeSequence (growing to `limit`, then back to `drop`), fading where it is after.
    void StartGlow(float scale);
    void UpdateGlow(int16_t activeSequence, float limit, float drop);

    // ---- nimbel_objects_shooting.cpp: the bullet 800, the field striker 801, the shooting
    // striker 803, the shard 804 ----
    void StartShootingObject();
    void UpdateBullet();           // 800
    void UpdateFieldStriker();     // 801
    void UpdateShootingStriker();  // 803
    void UpdateShard();            // 804

    // ---- nimbel_objects_placed.cpp: the thrown striker 805 (placed in Nimbel's table), its
    // bullets 806 and beam 807, the pursuing striker 825 ----
    void StartPlacedObject();
    void UpdateThrownStriker();    // 805
    void UpdateThrownBullet();     // 806
    void UpdateBeam();             // 807
    void UpdatePursuingStriker();  // 825

    // ---- nimbel_objects_hovering.cpp: the hovering striker 810, the returning striker 811, the
    // circling strikers 812 of the 236 skills ----
    void StartHoveringObject();
    void UpdateHoveringStriker();   // 810
    void UpdateReturningStriker();  // 811
    void UpdateCirclingStriker();   // 812

    // ---- nimbel_objects_burst.cpp: the burst strikers 815, 816, 817 of the 623 skills ----
    void StartBurstObject();
    void UpdateBurstStriker();
    // The pieces a burst leaves, shared with the spell cards' strikers: the core that hits
    // (re-armed by every guarded hit, shrinking by `shrink`, fading through red by `fade`; 0: it
    // does not fade), the ring that flickers between red and pale while it fades (growing by
    // `growth`, its colours and alpha stepping by `step`), the flare (growing by `growth`, its green
    // and blue down by `step`, fading by 25) and the column of three cores (sequence `core`) 100
    // apart.
    void BurstCoreStep(float shrink, int32_t fade);
    void BurstRingStep(float growth, int32_t step);
    void BurstFlareStep(float growth, int32_t step);
    void BurstColumnStep(int16_t core);

    // ---- nimbel_objects_spell_cards.cpp: the thrown strikers 850 and 853 that burst where they
    // land, the rings 851 and 854 ----
    void StartSpellCardObject();
    void UpdateSpellCardObject();

    // ---- nimbel_objects_spell_cards_beams.cpp: the beam strikers 852 and 855, the swinging beams
    // 856, the turning cross 857 ----
    void StartSpellCardBeam();
    void UpdateSpellCardBeam();

    // ---- nimbel_objects_spell_cards_steered.cpp: the steered striker 858, the placed strikers and
    // tethers 859 of the tether card ----
    void StartSpellCardSteered();
    void UpdateSpellCardSteered();
    // A placed striker (sequence 1) or its tether (4) turns into an 859 object while Nimbel holds
    // the tether card: armed once, its hit count cleared.
    static constexpr int16_t kTetherCardStriker = 1;
    static constexpr int16_t kTetherCardTether = 4;
    void JoinTetherCard(int16_t sequence);

    // ---- nimbel_objects_spell_cards_walkers.cpp: the scatter strikers 860, the walking strikers
    // 861 ----
    void StartSpellCardWalker();
    void UpdateSpellCardWalker();

    // ---- nimbel_objects_diving.cpp: the diving strikers 820, charging strikers 821 and throwing
    // strikers 822 of the 214 skills ----
    void StartDivingObject();
    void UpdateDivingStriker();    // 820
    void UpdateChargingStriker();  // 821
    void UpdateThrowingStriker();  // 822

    // ---- nimbel_objects_chaining.cpp: the chaining striker 827 of skill 570, its trail and bursts ----
    void StartChainingObject();
    void UpdateChainingStriker();  // 827

    // ---- nimbel_objects_orbiting.cpp: the orbiting striker 830 and the beam strikers 831 and 834
    // it turns into, with their roots and beams ----
    void StartOrbitingObject();
    void UpdateOrbitingStriker();  // 830
    void UpdateLaunchedStriker();  // 831
    void UpdateFormationStriker();  // 834

    // ---- nimbel_objects_normals.cpp: the striker 849 of the normal attacks and its pieces ----
    void StartNormalsStriker();
    void UpdateNormalsStriker();

    // ---- nimbel_objects_story_volley.cpp: the volley striker 900, its shots 901 and dive pieces
    // 902, the large striker and its ring 910, the gathering sparks 970; and the steps the story
    // objects share ----
    void StartStoryVolleyObject();
    void UpdateStoryVolleyObject();
    // Direction +1 when left of the opponent, else -1.
    void FaceOpponent();
    // Alpha and the green and blue bytes drop by n (each wrapping as a byte); alpha below `below`
    // ends it (false).
    bool FadeGreenBlue(int32_t n, int32_t below);
    // A gathering spark's look, and the point it closes in on: Nimbel's frame point, or where its
    // parent stands now.
    void StartGatheringSpark(bool followsOwnerFrame);
    // One frame of it: closing in while it fades in, then fading out (at once when Nimbel is hurt).
    void GatheringSparkStep();

    // ---- nimbel_objects_story_patrol.cpp: the expanding strikers 920, the patrol strikers 930,
    // their beams 931, swarm strikers 932 and sparks 933 ----
    void StartStoryPatrolObject();
    void UpdateStoryPatrolObject();

    // ---- nimbel_objects_story_final.cpp: the final-card striker 940, its pieces 941 and finale
    // bursts 942, the scenario prop 999 ----
    void StartStoryFinalObject();
    void UpdateStoryFinalObject();
};

// The object's facing as a factor: 1 or -1.
inline float Dir(const NimbelObject& o) {
    return static_cast<float>(o.direction);
}
