#pragma once

// Elbrin's objects, character id 16, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Elbrin's own (start values and dispatch in elbrin_object.cpp,
// the handlers by family in elbrin_objects_*.cpp), every other id is a shared object of the
// framework; an own id without a handler disarms, plays through and ends in the framework.
// One declaration block per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down), P1 a speed,
// P2 the start sequence; the cells always exist (zero-filled when the spawner gave fewer), and
// handlers change P0 and P1 as they fly.
//
// The framework's names for the object fields: objectCounters[0..4] the work counters,
// objectValues[0..4] the work values (V0 mostly a spin, V1 a falling speed), hitCounter the hits
// left, grazeCount the guarded count.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/elbrin/elbrin.h"

class ElbrinObject : public CharacterObjectEx<Elbrin, ElbrinObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- elbrin_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Elbrin's own,
    // the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The standard death tests: erased in a clash (result 5), or out of x -100..1380, y -100..1000.
    // False when the object ended.
    bool PassesDeathTests();
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // x += vx x direction, y += vy, then the step; false when the object ended.
    bool MoveAndStep();
    // Alpha down by n; the object ends instead when alpha is below n. False when it ended.
    bool Fade(int32_t n);
    // The object's animation has just entered the sequence at its start.
    bool Begun(int16_t sequence) const;
    // The object's animation has just entered this frame of its sequence.
    bool FrameBegun(int16_t frame) const;
    // The owner's current action, or -1 without an owner.
    int16_t OwnerAction() const;
    // The owner's effect point (its current frame's spawn point) in stage units.
    float OwnerPointX() const;
    float OwnerPointY() const;
    // A new object at (atX, atY), facing as this one does, on layer 1.
    CharacterObjectExBase* CreateAt(int16_t newAction, float atX, float atY, float p0, float p1, float p2);

    // ---- elbrin_objects_shots.cpp: the bullets 800..804 and their fragments, the emitters 805
    // and 806, the balls 807 and 808, and 809 ----
    // False for the ids they do not own.
    bool StartShotObject();
    bool UpdateShotObject();
    void StartBulletSequence();   // 800..802
    void StartEmitterSequence();  // 805..808
    void UpdateBullet();          // 800..802
    void UpdateMultiBullet();     // 801, sequence 0
    void UpdateFallingBlock();    // 802, sequence 7
    void UpdateEmitter();         // 805
    void UpdateHomingEmitter();   // 806
    void UpdateBall();            // 807, 808
    void UpdateHeldBall();
    void UpdateFlyingBall();
    void BurstBall();
    // At or below the floor line under the object.
    bool BelowOrOnFloor() const;
    // The velocity along the angle P0 at the speed P1.
    void FlyAlongParams();
    // A bullet bursts: his sound 1, the bullet ends and leaves 2 + 3 + 3 fragments of its own
    // action (sequences 4, 5, 6), each {a draw below 360, a draw below 10, sequence}.
    void BurstIntoFragments();
    // Start values of the spinning shards: a random turn, a spin of a draw below spinSpread less
    // half of it, a scale of least + a draw below scaleSpread hundredths.
    void StartRandomSpin(uint32_t spinSpread, float least, uint32_t scaleSpread);
    // Start values of the bouncing shards: along the cells, turned, spun, their fading frame drawn,
    // a scale of least + a draw below scaleSpread hundredths.
    void StartBouncingShard(float least, uint32_t scaleSpread);
    // Alpha down by step; the object ends instead when alpha is below `below`. False when it ended.
    bool FadeAt(int32_t below, int32_t step);
    // Scale times factor, then FadeAt(below, step). False when it ended.
    bool ShrinkAndFade(float factor, int32_t below, int32_t step);
    // A flash on its parent: scale up by growth, fading by 10 (ended below 11), on the parent's
    // place. False when it ended.
    bool GrowOnParent(float growth);
    // The floating shard's frame: spin slowing, scale times growth, along the cells (the rise taking
    // riseShare), the fall growing by fallStep (at most 5), fading by 5. False when it ended.
    bool FloatFragment(float growth, float riseShare, float fallStep);
    bool FloatMote();
    // A falling shard on the floor bounces (three quarters up, half as fast forward); while fading
    // it loses `fade` of alpha. False when it ended.
    bool BounceFragment(int32_t fade, bool fading);
    void UpdateBouncingShard();
    // The puff of 805 and 806 near the emitter.
    void SowPuff();

    // ---- elbrin_objects_shards.cpp: what the skill objects share ----
    // Start values of sequences 1 (a sparkle burst of `particle`s), 2 (a mote), 3 (a falling
    // fragment) and 4 (a ring of `particle` fragments); false for other sequences.
    static constexpr int16_t kSparkleParticle = 810;
    bool StartSkillShard(int16_t particle = kSparkleParticle);
    // The same for the objects of his spell cards and story moves, whose drifting and spinning
    // particles (2, 3) start as 850's do: they run on while he holds the opponent still.
    bool StartCardShard(int16_t particle);
    void StartFragmentRing(int16_t particle = kSparkleParticle);
    // The frame of sequences 1 and 4 (shrinking flashes), 2 (the mote), 3 (the falling fragment), 8
    // and 9 (the bouncing fragments); true for other sequences. False when the object ended.
    bool RunSkillShard();
    // The frame of the bouncing fragments (sequences 8 and 9 of most objects).
    bool RunBouncingFragment();

    // ---- elbrin_objects_skills_a.cpp: the objects of move slots 0 and 1 (810..812, 815..817) ----
    bool StartSkillObjectA();
    bool UpdateSkillObjectA();
    void StartTrapSequence();  // 811, 826
    // 811's and 851's pillars (sequences 5 and 6): no hits, under a mask 120 (5) or 240 (6) up,
    // turned across their angle, a drawn size.
    void StartMaskedPillar();
    void StartBeam();          // 812
    void UpdateOrb();          // 810
    void UpdateTrap(bool launcher);  // 811; 826 with launcher
    bool RunTrap(bool launcher);
    void RaiseEruptionPillar(float ahead, uint32_t reachSpread, float inRow, float down, uint32_t depthSpread,
                             float sequence);
    void UpdateBeam();  // 812
    void UpdateBeamFlash();
    void UpdateBallOrShell();  // 815..817
    void MoteOnRim(float up);
    void BurstShell(int32_t fragmentSpeed, int32_t moteSpeed, float up);
    void BurstPushedBall();
    void SetBallBox();
    void UpdatePushedBall();
    void UpdateReleasedBall();
    void UpdateShell();

    // ---- elbrin_objects_skills_b.cpp: the objects of move slots 2 and 3 (820..822, 825..827) ----
    bool StartSkillObjectB();
    bool UpdateSkillObjectB();
    void UpdateBlock();         // 820
    void RunHeldBlock();
    void RunThrownBlock();
    void RunSmallBlock(bool sounds);
    void BurstBlock(int count, int motes);
    void UpdateGroundWave();
    void UpdateMine();          // 821
    void UpdateEncasingShot();  // 822
    void StartEncasingBlock();  // 822, sequence 5
    void RunEncasingBlock();
    void BreakEncasingBlock();
    void SowShotDust();
    void UpdateShortEmitter();  // 825
    void UpdateLauncher();      // 826
    void BreakPillar();
    void UpdateColumn();        // 827
    void StartColumnShard();    // 827, 857, 858, sequences 1..4
    bool RunColumnPiece();      // sequences 1..6
    void ThrowColumnBurst(int16_t piece);
    // The owner's level of skill card 100 + card (0 without an owner or when not learnt).
    int8_t OwnerSkillLevel(int card) const;

    // ---- elbrin_objects_spell_cards.cpp: the objects of the first spell cards: the overhead
    // volley 850, the runner 851, the slow orb 852 and the ring shots 855 ----
    // False for the ids they do not own.
    bool StartSpellCardObject();
    bool UpdateSpellCardObject();
    void StartVolleyObject();  // 850
    void UpdateVolleyObject();
    bool RunChargeMarker();
    bool RunVolleyShot();
    // `count` fragments of action `piece` at its place, {-(a draw of 180), a draw of `spread` +
    // least, 9 on a draw of 10 above 5, else 8}, in that order of draws.
    void ScatterFragments(int count, uint32_t spread, int32_t least, int16_t piece);
    // Ends the object out of x -100..1380, y -100..1000; false when it ended.
    bool InArea();
    void StartRunnerObject();  // 851
    void UpdateRunnerObject();
    bool RunHeldPiece();
    bool RunMaskedColumn();
    bool RunRunner();
    bool RunMark();
    void StartOrbObject();  // 852, 855
    void UpdateOrbObject();
    bool RunHalo();
    void ThrowOrbShot(float a);
    bool RunOrb();
    bool RunOrbShot();

    // ---- elbrin_objects_spell_cards_second.cpp: the objects of the second spell cards: the
    // screen burst 854, the disc 856, the flight's pieces 857, the slam's burst point 858, the aura
    // 860 and the beams 863 ----
    // False for the ids they do not own.
    bool StartSpellCardObjectB();
    bool UpdateSpellCardObjectB();
    void StartScreenBurst();  // 854
    void UpdateScreenBurst();
    bool RunBurstCharge();
    void BreakShot();
    bool RunSprayedShot();
    bool RunBurstRing();
    void PlaceOnDiscOrbit();  // 856
    void StartDiscObject();
    void UpdateDiscObject();
    void SpawnDiscChild(float a, float radius, float sequence, int32_t layer);
    bool RunDisc();
    void UpdateFlightPiece();  // 857
    void UpdateSlamPoint();    // 858
    void StartAuraObject();    // 860
    void UpdateAuraObject();
    void ShedAuraMote();
    bool RunAura();
    bool RunDelayedCharge();
    void StartBeam863();  // 863
    void UpdateBeam863();
    void SteerBeam();
    void RunBeam();
    void RunBeamPiece();

    // ---- elbrin_objects_story.cpp: the objects of his story moves, 900 (710..712) and 910 (720,
    // 721): charge points, flashes, particles gathering to the charge, falling shots, 910's large
    // slow shot that bursts after 180 frames, fragments ----
    // False for the ids they do not own.
    bool StartStoryObject();
    bool UpdateStoryObject();
    // The owner holds the charge of this object's charge point or gathering particle; its centre.
    bool OwnerHoldsCharge(float& centreX, float& centreY) const;
    bool RunChargePoint();
    bool RunGatheringParticle();
    bool RunFallingShot();
    bool RunLargeShot();
    void BurstLargeShot();
    // `count` fragments of the large shot (sequences 16, 17).
    void ScatterLargeFragments(int count);

    // ---- elbrin_objects_effects.cpp: the effects of the normals and the shards of the skills
    // (848, 849), the strike glow 990, the guard effect 998 and the scenario prop 999 ----
    // False for the ids they do not own.
    bool StartEffectObject();
    bool UpdateEffectObject();
    void StartSparks();        // 848
    void UpdateSparks();
    void UpdateSkillShards();  // 849
    void UpdateStrikeGlow();   // 990
    void UpdateGuardEffect();  // 998
    // 848's particle at (atX, atY) in `sequence`: its angle is a draw of 360, then its speed a draw
    // of `spread` plus `least`, each drawn into a local in that order.
    void SpawnSparkParticle(float atX, float atY, uint32_t spread, int32_t least, float sequence);
};

// The owner is in one of the actions first..last.
inline bool OwnerIn(const CharacterEx* owner, int16_t first, int16_t last) {
    return owner != nullptr && owner->action >= first && owner->action <= last;
}

// The owner is in action a or in action b (a card's ground and air forms).
inline bool OwnerInEither(const CharacterEx* owner, int16_t a, int16_t b) {
    return owner != nullptr && (owner->action == a || owner->action == b);
}
