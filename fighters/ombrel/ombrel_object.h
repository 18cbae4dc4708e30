#pragma once

// Ombrel's objects: bullets, shots, strike visuals and effects of character id 7, all from the
// fighter's pool. The object action alone says which object it is: 800..999 are Ombrel's own
// (start values and dispatch in ombrel_object.cpp, the per-frame handlers by family in
// ombrel_objects_*.cpp), every other id is a shared object of the framework. One declaration block
// per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (0 along the facing, positive downward), P1 a speed, P2 the
// start sequence. Handlers change P0 and P1 while they fly; the cells always exist (zero-filled
// when the spawner gave fewer). S0.. and W0.. are objectCounters and objectValues; e is the
// running sequence's elapsed frames.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/ombrel/ombrel.h"

class OmbrelObject : public CharacterObjectEx<Ombrel, OmbrelObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- ombrel_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Ombrel's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter, 998 the framework's guard flash;
    // every other id (shared ones, and own ones without a handler) goes to the framework, which
    // disarms, steps and ends the latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // Speeds along P0 at P1.
    void Fly();
    // The common end of a frame: out of the stage it ends, else it moves and steps (and ends when
    // its action ran through).
    void Finish();
    // The owner hurt (mode 0: any hurt action): the shards a and b, and the object ends; true then.
    bool Shatter(int32_t mode, int16_t a, int16_t b);
    // From frame `from` of the sequence on, alpha falls by n; below n the object ends (false).
    bool FadeFrom(int32_t n, int16_t from);
    // n objects of this action in the given sequence, each at a random angle and speed; then it
    // ends.
    void Burst(int n, int16_t sequence);
    // The bullet pattern's end: the owner hurt shatters it (b shards); a hit, or the lifetime run
    // out, bursts it into `burst` sparks of its sequence + 4. True when it ended.
    bool BulletEnds(int16_t shards, int16_t lifetime, int burst);
    // Along P0 at P1, turned to P0.
    void FlyTurned();
    // A hit spent re-arms after `period` frames while hits are left (S1 counts).
    void RearmAfter(int16_t period);
    // Within +-n of (x, y): the x draw first.
    float NearX(uint32_t n) const;
    float NearY(uint32_t n) const;

    // A spark begins: a random spin (W0), off along P0 at P1, a random size.
    void StartSpark();
    // The start of a shot family of the action: one hit, turned to P0, in the sequence P2; a shot
    // (0..3) brings its glow (its sequence + 8) on `glowLayer`, a spark (4..7) draws its spin twice.
    void StartShotFamily(int32_t glowLayer);
    // The spark every bullet family has: it spins by W0, slows, sinks, shrinks and fades from
    // frame 15 on.
    void UpdateSpark();
    // The glow riding with its parent where the parent will be after its own move this frame; it
    // ends with the parent.
    void UpdateGlow();
    // The owner (Ombrel) is in one of her hurt actions.
    bool OwnerHurt() const;
    // The owner is in one of the actions first..last.
    bool OwnerIn(int16_t first, int16_t last) const;
    // At a side or the top of the battle camera's view.
    bool AtViewEdge() const;
    // Each speed `step` closer to making the object move toward the point, at most `limit` either
    // way: vx by the facing, vy up.
    void MoveToward(float pointX, float pointY, float step, float limit);
    // n battle effects 201 at the object.
    void Shards(int n);
    // A puff of this action in `sequence` within +-25 of the object, drawn behind it.
    void SpawnTrail(int16_t sequence);
    // A trail puff fades by 13 and shrinks, drifting by `drift` a frame; false once it ended.
    bool UpdateTrailPuff(float drift);
    // A carrier at the edge of the view ends in three shots of its action in sequence `kind`,
    // 15 degrees apart round the aim at the opponent's middle.
    void SplitAimed(float kind);
    // The animation step of an object that ends with its sequence: when the step ends the chain or
    // leaves the sequence, the object ends. False then.
    bool StepWithinSequence();

    // ---- ombrel_objects_normals.cpp: the objects of the normal attacks ----
    void UpdateBullet();       // 800
    void UpdateShot();         // 801
    void UpdateStrike();       // 848

    // ---- ombrel_objects_shots.cpp: the objects of skill slot 0 ----
    void StartFanShot();       // 810
    void UpdateFanShot();
    void StartTetherShot();    // 811
    void UpdateTetherShot();
    void StartStreamShot();    // 812
    void UpdateStreamShot();

    // ---- ombrel_objects_beams.cpp: the objects of skill slot 1 ----
    void StartBeam();          // 815
    void UpdateBeam();
    void StartSphere();        // 816
    void UpdateSphere();
    void StartBall();          // 817
    void UpdateBall();

    // ---- ombrel_objects_orbs.cpp: the objects of skill slot 2 ----
    void StartOrb();           // 820
    void UpdateOrb();
    void StartCore();          // 821
    void UpdateCore();
    void StartSummon();        // 822
    void UpdateSummon();
    // A summoned shape (822 sent off by the throw), however it ends, is taken off her count once.
    bool IsSummon() const { return objectCounters[kSummonMark] != 0; }
    void NoteSummonEnd();

    // ---- ombrel_objects_spell_shots.cpp: the shots of the spell cards ----
    void StartCurlingShot();   // 850, 853
    void UpdateCurlingShot();  // 850, 853
    void StartWaveShot();      // 851
    void UpdateWaveShot();
    void StartEmitter();       // 854
    void UpdateEmitter();
    void StartCarrier();       // 856
    void UpdateCarrier();

    // ---- ombrel_objects_seals.cpp: the seal shots of the spell cards ----
    void StartDrainSeal();     // 852
    void UpdateDrainSeal();
    void StartBlastSeal();     // 855
    void UpdateBlastSeal();

    // ---- ombrel_objects_spell_beams.cpp: the beams and the spiralling orbs ----
    void StartSpellBeam();     // 857
    void UpdateSpellBeam();
    void StartSpiralOrb();     // 858
    void UpdateSpiralOrb();

    // ---- ombrel_objects_blades.cpp: the aura and the blades ----
    void StartSpellAura();     // 859
    void UpdateSpellAura();
    void StartBlade();         // 869
    void UpdateBlade();

    // ---- ombrel_objects_story.cpp: the objects of the story actions ----
    void StartRingOrb();       // 900
    void UpdateRingOrb();
    void StartBlossomOrb();    // 901
    void UpdateBlossomOrb();
    void StartBlossomShot();   // 902
    void UpdateBlossomShot();
    void StartWaveOrb();       // 920
    void UpdateWaveOrb();
    void StartAura();          // 922
    void UpdateAura();

    // ---- ombrel_objects_petals.cpp: the objects of skill slot 3 ----
    void StartPetal();         // 825
    void UpdatePetal();
    void StartSparks();        // 826
    void UpdateSparks();
    void StartFlare();         // 827
    void UpdateFlare();

private:
    // S4 of an 822 marks a summon (its handler uses S0 only); 2 once it was counted off.
    static constexpr int kSummonMark = 4;

    void UpdateLargeOrb();
    void UpdateStreak();
    void UpdateSeeker();
    void UpdateSphereCore();
    void UpdateOrbitShot();
    void Blast();
};
