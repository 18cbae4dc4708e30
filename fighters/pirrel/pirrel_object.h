#pragma once

// Pirrel's objects: bullets, beams, whirlwinds, shock waves, rain and their trail particles of
// character id 11, all from the fighter's pool. The object action alone says which object it is:
// 800..999 are Pirrel's own (start values and dispatch in pirrel_object.cpp, the per-frame
// handlers by family in pirrel_objects_*.cpp), every other id is a shared object of the framework.
// One declaration block per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (0 along the facing, positive downward), P1 a speed, P2 the
// start sequence, P3 a generation count. Handlers change P0 and P1 while they fly; the cells
// always exist (zero-filled when the spawner gave fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/pirrel/pirrel.h"

class PirrelObject : public CharacterObjectEx<Pirrel, PirrelObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- pirrel_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Pirrel's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id (shared ones, and own
    // ones without a handler, such as 803) goes to the framework, which disarms, steps and ends the
    // latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);

    // The steps the handlers are written in. Those returning bool answer whether the object still
    // lives (false: it was removed and the frame is over).
    // A contact of result 5 removes the object at the start of its frame.
    bool SurvivesResult5();
    // Along P0 at P1, then the move.
    void Fly();
    // The move at the speeds it has.
    void Drift();
    // Removed beyond x -100..1380 or y -160..1000.
    bool WithinBounds();
    // The owner hurt: a effects 200 and b effects 201, and the object is removed.
    bool SurvivesOwnerHurt(int16_t a, int16_t b);
    // The step; removed when the chain ran out, and when it entered sequence `entry` (-1: none).
    bool Step(int16_t entry = -1);
    // Alpha down by n; removed below n (at n or below when inclusive).
    bool Fade(int32_t n, bool inclusive = false);
    void Grow(float a);
    void Grow(float ax, float ay);
    // A trail particle of action a in sequence q every n frames of the sequence.
    void Trail(int16_t a, float q, int32_t n);
    // The owner's level of skill card 100 + card.
    int8_t OwnerLevel(int8_t card) const;
    // The owner runs one of the actions first..last.
    bool OwnerIn(int16_t first, int16_t last) const;

    // ---- pirrel_objects_normals.cpp: the objects of the normal attacks ----
    void StartBullet();      // 800
    void UpdateBullet();
    void StartTurningBullet();  // 801
    void UpdateTurningBullet();
    void UpdateBulletRemains();  // 801, 811: the burst and the trail
    void StartArmedShard();     // 803 (its frames run in the framework's update)
    void StartStraightShot();   // 804
    void UpdateStraightShot();
    void StartDisc();           // 807
    void UpdateDisc();

    // ---- pirrel_objects_skills.cpp: the objects of move slots 0 and 1 ----
    void StartSingleShot();  // 810
    void UpdateSingleShot();
    void StartFanShot();     // 811
    void UpdateFanShot();
    void StartColumn();      // 812
    void UpdateColumn();
    void StartAura();        // 815, 816
    void UpdateStraightAura();  // 815
    void UpdateTurningAura();   // 816
    void StartTumblingShot(int8_t card);  // 817, 822
    void StartBackShot();    // 817
    void UpdateBackShot();

    // ---- pirrel_objects_storm.cpp: the objects of move slots 2 and 3 ----
    void StartSpiral();      // 820
    void UpdateSpiral();
    void StartShockWave();   // 821
    void UpdateShockWave();
    void StartFollowShot();  // 822
    void UpdateFollowShot();
    void StartHomingOrb();   // 825
    void UpdateHomingOrb();
    void StartBarrier();     // 826
    void UpdateBarrier();
    void StartGathering();   // 827
    void UpdateGathering();

    // ---- pirrel_objects_spell_cards.cpp: the objects of the spell cards ----
    void StartGust();         // 850
    void UpdateGust();
    void StartWhirlwind();    // 851
    void UpdateWhirlwind();
    void StartStorm();        // 852
    void UpdateStorm();
    void StartBolt();         // 853
    void UpdateBolt();
    bool BoltShotFlies(int16_t guarded, int16_t end);
    void StartHomingBullet();  // 854
    void UpdateHomingBullet();
    void StartGroundRush();   // 855
    void UpdateGroundRush();
    void StartHasteAura();    // 857
    void UpdateHasteAura();
    // A particle of the aura round her (five draws: angle, speed, kind, height, spread).
    void SpawnAuraParticle();
    void StartShowerOrb();    // 858
    void UpdateShowerOrb();
    void StartShard();        // 861
    void UpdateShard();
    void StartChargeAura();   // 862
    void UpdateChargeAura();
    // The barriers 826 and 861 above her: removed when `ends`, when she is hurt, with their hits
    // spent, or once she no longer stands as she stood when they came (on the floor or not, P0);
    // else 100 above her, a shard every `shardEvery` frames (two draws every frame). False when
    // removed.
    bool HoldBarrierAbove(bool ends, int32_t shardEvery);
    // The end of the barriers above her: fading, swelling and turning.
    void FadeOutAbove();

    // ---- pirrel_objects_beam.cpp: the beam of the storm grab 606 ----
    void StartBeam();  // 856
    void UpdateBeam();

    // ---- pirrel_objects_story.cpp: the objects of the story actions and the entrance ----
    void StartMount();  // 900
    void UpdateMount();
    bool RideMount();
    void StartArcingMissile();  // 901
    void UpdateArcingMissile();
    bool ArcingMissileFlies(int16_t guarded);
    void StartTornado();  // 902
    void UpdateTornado();
    void StartBombardment();  // 903
    void UpdateBombardment();
    bool StreakFlies(float stretch, float thinning);
    void StartEntranceStreak();  // 997
    void UpdateEntranceStreak();

    // 990, 998.
    void UpdateDust();
    void UpdateGuardFlash();
};
