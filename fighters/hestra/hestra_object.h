#pragma once

// Hestra's objects: her shots, the effects that ride with her strikes, and the companion that
// floats beside her from one reset to the next with the shots it fires, all from the fighter's
// pool. The object action alone says which object it is: 800..999 are Hestra's own (start values
// and dispatch in hestra_object.cpp, the per-frame handlers by family in hestra_objects_*.cpp),
// every other id is a shared object of the framework. One declaration block per source file
// below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (0 forward, positive downward as the engine's velocity by
// angle reads it), P1 a speed, P2 the sequence to start in, P3 an object's own value (a count, a
// lifetime); the cells always exist (zero-filled when the spawner gave fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/hestra/hestra.h"

class HestraObject : public CharacterObjectEx<Hestra, HestraObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    // The stage as OffStage bounds it.
    static constexpr float kStageLeft = -100.0f;
    static constexpr float kStageRight = 1380.0f;
    static constexpr float kStageBottom = -120.0f;
    static constexpr float kStageTop = 1200.0f;

    // ---- hestra_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Hestra's own
    // table, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; every other id (shared ones, and own ones without a handler) goes
    // to the framework, which disarms, steps and ends the latter.
    void Update() override;
    // Shows the pose that Hestra had framesBack frames ago: her frame (and so her boxes), place,
    // scale, turn and facing; re-armed when that record carries an attack event. False, changing
    // nothing, while her history is shorter than that.
    bool ApplyOwnerSnapshot(int32_t framesBack);

    // P_i as a cell the handler may change.
    float& P(int i);
    // The object ends: the pool frees it right after this update. The handler returns after it.
    void End();
    // x += direction x vx; y += vy.
    void Move();
    // One animation step; false (and ended) when the action's chain ran through.
    bool Step();
    // After Step: the chain has just moved into sequence s.
    bool Entered(int16_t s) const;
    // Alpha, red and green lose n (it darkens toward blue); false (and ended) when alpha was below
    // n.
    bool Fade(int32_t n);
    // Alpha loses n; false (and ended) when alpha was below n.
    bool AlphaFade(int32_t n);
    // Alpha loses n; false (and ended) at alpha n or less (alpha n itself ends it).
    bool AlphaFadeOut(int32_t n);
    void Grow(float d);
    // Outside x -100..1380, y -120..1200: ended, true.
    bool OffStage();
    // ShatterIfOwnerHurt(m, a, b); true (and ended) when it broke.
    bool Shatter(int32_t m, int16_t a, int16_t b);
    // Every guarded hit re-arms the object, without limit.
    void Rearm() { CheckGuardedCount(0); }
    // The velocity from the angle P0 and the speed P1, then Move.
    void Fly();
    // The angle toward the opponent's body, 100 above its feet.
    float AimAngle() const;
    // A new object of Hestra's with these parameters (no parent).
    void Create(int16_t newAction, float atX, float atY, uint8_t drawLayer, float p0, float p1, float p2,
                float p3 = 0.0f, float p4 = 0.0f);
    // Sound slot of the owner fighter.
    void OwnerSound(int32_t slot);

    // ---- hestra_objects_normals.cpp: the objects of the normals ----
    void StartVolley();         // 800
    void UpdateVolley();        // 800
    void UpdateThrustEffect();  // 848

    // ---- hestra_objects_shots.cpp: the projectiles of the slot-0 skills ----
    void StartOrb();   // 810
    void UpdateOrb();  // 810
    bool OrbSmallLoop();
    bool OrbLargeLoop();
    void OrbShards();
    void StartWave();        // 815
    void UpdateWave();       // 815
    void StartBoomerang();   // 820
    void UpdateBoomerang();  // 820

    // ---- hestra_objects_strikes.cpp: the objects that ride with the skill strikes ----
    // One frame ahead of her: her place plus her speeds.
    void FollowAhead();
    void UpdateRisingSlashBox();  // 811
    void UpdateChainSlashBox();   // 812
    void StartBladeWave();        // 817
    void UpdateBladeWave();       // 817
    void StartCounterBeam();      // 821
    void UpdateCounterBeam();     // 821
    void StartDiveObject();       // 822
    void UpdateDiveObject();      // 822

    // ---- hestra_objects_story.cpp: the story objects, the shared emitter and the scenario prop,
    // and the companion's story states 11 and 12 with their barrage ----
    void UpdateStoryFlight();       // 899, state 11
    void UpdateStoryBarrage();      // 899, state 12
    void StartStoryBarrage();       // 930
    void UpdateStoryBarrageShot();  // 930
    void StartSlashBeam();          // 900
    void UpdateSlashBeam();         // 900
    void FireTip();
    void StartFlower();   // 901
    void UpdateFlower();  // 901
    void Bloom();
    void StartRunner();   // 902
    void UpdateRunner();  // 902
    void UpdateRunnerTrail();
    void StartSparkle();        // 980
    void UpdateSparkle();       // 980
    void StartScenarioProp();   // 999
    void UpdateScenarioProp();  // 999

    // ---- hestra_objects_spell_cards.cpp: the objects of the spell cards ----
    void StartSpellObject();   // 850-855
    void UpdateSpellObject();  // 850, 851, 852, 853, 854, 855
    void UpdateBurstOrRing();  // 852, 855
    void UpdateStreak();       // 853
    void StartSlash();         // 856
    void UpdateSlash();        // 856
    void StartRushBox();       // 857
    void UpdateRushBox();      // 857
    void StartBlade();         // 858
    void UpdateBlade();        // 858
    void BladeStrikes();
    void StartChargeSpark();   // 862
    void UpdateChargeSpark();  // 862

    // ---- hestra_objects_companion.cpp: the companion and its shots ----
    static constexpr int16_t kStoryFlight = 11;  // the companion's states of her story flight 740
    static constexpr int16_t kStoryBarrage = 12;
    // The companion's pulse of its size and, every tenth degree, a trail spark.
    void PulseAndTrail();
    void StartCompanion();     // 899
    void UpdateCompanion();    // 899
    void StartSpiralShot();    // 801
    void UpdateSpiralShot();   // 801
    void StartPetal();         // 813
    void UpdatePetal();        // 813
    void StartRing();          // 818
    void UpdateRing();         // 818
    void StartWeavingShot();   // 823
    void UpdateWeavingShot();  // 823
};
