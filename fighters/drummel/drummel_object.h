#pragma once

// Drummel's objects, character id 18, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Drummel's own (start values and dispatch in drummel_object.cpp),
// every other id is a shared object of the framework. His own ids without a handler play
// through in the framework: disarmed, stepped and ended.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down) or an orbit
// angle, P1 a speed, radius or growth step, P2 the start sequence (truncated toward zero), P3 an
// extra value; the cells always exist (zero-filled when the spawner gave fewer). Objects write
// their decaying speeds and turning angles back into them.
//
// The framework's names for the object fields: objectCounters[0..4] the work counters (I0..I4),
// objectValues[0..4] the work values (F0..F4), hitCounter the hits left, grazeCount the guarded
// count, freezeExempt the ignore-freeze flag, parentObject the parent.

#include <cstdint>
#include <initializer_list>

#include "engine/util/math.h"
#include "fighter/character_object.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel.h"

class DrummelObject : public CharacterObjectEx<Drummel, DrummelObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    // The layer byte 255 draws behind the fighters (as -1).
    static constexpr uint8_t kLayerBehind = 255;

    // ---- drummel_object.cpp: start values, dispatch and the conventions every object follows ----
    void OnActionStart() override;
    void Update() override;

    // rN: a draw of the shared generator, 0 .. n - 1, as a float. A creation that draws for its
    // place as well as its words draws the words first, then y, then x: his rules say so for the
    // orb's glints and the sun's sparks, and every other such creation is read the same way.
    static float Roll(uint32_t n) { return shared_objects::DiceF(n); }
    // A float truncated toward zero to 16 bits (angles and boxes).
    static int16_t Trunc16(float v) { return static_cast<int16_t>(TruncToInt(v)); }
    // True when the object was struck out (hit result 5); it has died.
    bool Struck();
    // P_i as a cell the handler may change.
    float& P(int i);
    // The object's animation has just flowed into the sequence.
    bool Entered(int16_t sequence) const;
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // x += vx x direction, y += vy.
    void Move();
    // The object ends (once; nothing more happens this frame).
    void Die();
    // *alpha -k*: the object ends when alpha is below k, else alpha - k. False when it ended.
    bool FadeOut(int32_t k);
    // *fade in +k*: alpha + k, held at 255.
    void FadeIn(int32_t k);
    // The owner's hand point (its frame's spawn point), facing as `facing` says.
    float HandPointX(int8_t facing) const;
    float HandPointY() const;
    // A new object at (atX, atY), facing as this one, on the layer.
    CharacterObjectExBase* Create(int16_t newAction, float atX, float atY, uint8_t drawLayer, float p0, float p1,
                                  float p2);
    CharacterObjectExBase* CreateChild(int16_t newAction, float atX, float atY, uint8_t drawLayer, float p0,
                                       float p1, float p2);
    // Alpha, green and blue set together; up by 10 (all 255 once alpha is 246 or more); down by 10
    // (all 0 once alpha is below 10).
    void SetAlphaGreenBlue(int32_t value);
    void BrightenAlphaGreenBlue();
    void DimAlphaGreenBlue();
    // The extra hit box: `half` x the scale each way from the object (products truncated).
    void SetSquareHitBox(float half);
    // Places the object on an ellipse of radius `radius` x (scaleX, scaleY) about (centreX,
    // centreY) at `angle`, the ellipse turned by `tilt` degrees; its direction mirrors x.
    void EllipsePlace(float radius, float angle, float tilt, float centreX, float centreY, float ellipseScaleX,
                      float ellipseScaleY);

    // ---- drummel_objects_shots.cpp: the orbs 800, 801, 802 and the beam 803 of the B and C shots ----
    // False for the ids they do not own.
    bool StartShotObject();
    bool UpdateShotObject();
    void StartHeavyOrb();
    void UpdateOrb();       // 800
    void UpdateRingOrb();   // 801
    void UpdateHeavyOrb();  // 802
    void UpdateBeam();      // 803
    // The owner hurt: a effects 200 and b effects 201 where the object is, and it dies. True when it
    // died.
    bool Shatter(int16_t a, int16_t b);
    // A shot's end: the burst sound, the next sequence, at rest and at full size.
    void BurstIntoNextSequence();
    // A ring on its parent orb (800 sequences 2 and 3, 801 sequences 2 and 3).
    void RunOrbRing(float swellDecay);
    void RunTurningOrbRing();
    // A shot's burst: shrinking, fading by 12 from its fourth frame (800, 826, 900, 911). False
    // when it ended.
    bool RunShotBurst();
    void RunFanShot();  // 800 sequence 4
    void RunHeldOrb();  // 800 sequences 5 and 6
    // Alpha down by k and the colour bytes of the channels (shifts 16 red, 8 green, 0 blue) with
    // it, 8-bit, wrapping; the object ends once alpha is below k. False when it ended. FadeRed takes
    // blue and green down (the object turns red as it fades), FadeBlue red and green.
    bool FadeChannels(int32_t k, std::initializer_list<int> channels);
    bool FadeRed(int32_t k);
    bool FadeBlue(int32_t k);
    // A spent heavy orb's last frames: it slows, shrinks and fades blue, harmless. False when it ended.
    bool Dwindle();
    // The beams (803, and the skill beam 815): the origin while the owner's move fires (false
    // outside its window), the break into effects 201 along `length`, the far end, the origin
    // glow and the sparks.
    bool BeamOrigin(float& atX, float& atY) const;
    void BreakBeam(float length);
    void RunBeamEnd(int16_t sparkAction);
    void RunBeamOrigin(int16_t a, int16_t b, bool sparks);
    void RunBeamSpark();
    // The end of a beam's frame (F0 its texture's scroll, F1 its length): fading (I0 set) it narrows
    // and ends once thin; then the step and its texture window.
    void FinishBeamFrame();

    // ---- drummel_objects_first_slot.cpp: the suns 810, the rush's orbs 811, the grab's cloud 812 ----
    // False for the ids they do not own.
    bool StartFirstSlotObject();
    bool UpdateFirstSlotObject();
    void UpdateSun();      // 810
    void UpdateRushOrb();  // 811
    void UpdateCloud();    // 812

    // ---- drummel_objects_second_slot.cpp: the skill beam 815, the eruption 816, the charging orb
    // 817 ----
    // False for the ids they do not own.
    bool StartSecondSlotObject();
    bool UpdateSecondSlotObject();
    void UpdateSkillBeam();   // 815
    void UpdateEruption();    // 816
    void UpdateChargeOrb();   // 817
    // Where the skill beam starts while his move fires (the sweep's origin or the straight one's);
    // false outside his firing sequences.
    bool SkillBeamOrigin(bool sweep, float& atX, float& atY) const;
    // A ground blast's burst on the floor: a flash and eight pieces of debris (821).
    void BurstOnFloor();

    // ---- drummel_objects_third_slot.cpp: the overhead orb 820, the thrown orb 821, the spread shot's
    // orb 822 ----
    // False for the ids they do not own.
    bool StartThirdSlotObject();
    bool UpdateThirdSlotObject();
    void UpdateOverheadOrb();  // 820
    void UpdateThrownOrb();    // 821
    void UpdateSpreadOrb();    // 822
    void ReleaseOverheadOrb();
    void ReleaseSpreadOrb();
    // The thrown ball's burst on the floor: the pillar base, a flash and eight pieces of debris.
    void RaisePillar();
    // The inflow streaks (5) and motes (6) of 820 and 821, placed P1 from their orb at 180 - P0.
    void StartInflow();
    void PlaceInflow();
    bool RunInflow();
    // While a hit is reported the counter rises; once it is above n the hit is forgotten and the
    // object may hit again (n + 1 frames after the hit).
    void ReArmAfter(int16_t& counter, int16_t n);
    // The skill and shot objects (800..827) count the other way: the hit is forgotten once the
    // counter reaches n (n frames after the hit).
    void ReArmOnReaching(int16_t& counter, int16_t n);
    // The gathering orbs' ending (820, 821): harmless, shrinking and fading. False when it ended.
    bool FadeHarmless();

    // ---- drummel_objects_fourth_slot.cpp: the swooping flight's launchers 825, the star ring's ball
    // 826, the hand orb's turret 827 ----
    // False for the ids they do not own.
    bool StartFourthSlotObject();
    bool UpdateFourthSlotObject();
    void UpdateLauncher();  // 825
    void UpdateStarBall();  // 826
    void UpdateTurret();    // 827

    // ---- drummel_objects_spell_orbs.cpp: the great orb 850, the hand beam 851, the stream 852, the
    // orbit swarm 853 ----
    // False for the ids they do not own.
    bool StartSpellOrbObject();
    bool UpdateSpellOrbObject();
    void UpdateGreatOrb();  // 850
    void UpdateHandBeam();  // 851
    void UpdateBeamOfHand(const Drummel& owner);
    void UpdateStream();    // 852
    void StartSwarm();      // 853
    void UpdateSwarm();
    bool RunSwarmCore();
    bool RunSwarmOrb();

    // ---- drummel_objects_spell_heavy.cpp: the orbiters 854, the lobbed orb 855, the suction orb 856,
    // the gravity well 862 ----
    // False for the ids they do not own.
    bool StartSpellHeavyObject();
    bool UpdateSpellHeavyObject();
    void UpdateOrbiters();  // 854
    bool RunOrbiter();
    // 855 and 856 share their start, glow and shadow.
    void StartHeavyOrbFamily();
    void UpdateLobbedOrb();  // 855
    bool RunLobbedOrb();
    bool RunHandGlow(float growth, int16_t lastSequence);
    bool RunOrbShadow();
    bool RunInflowingSpark();
    void UpdateSuctionOrb();  // 856
    bool RunSuctionOrb();
    void StartGravityWell();  // 862
    void UpdateGravityWell();
    bool RunWellCaster();
    bool RunWell();

    // ---- drummel_objects_spell_waves.cpp: the floor wave 857, the hand vortex 858, the body glow
    // 859, the flames 860 and the story rush's flames and strips 910, the growing blade 863 ----
    // False for the ids they do not own.
    bool StartSpellWaveObject();
    bool UpdateSpellWaveObject();
    void StartFloorWave();  // 857
    void UpdateFloorWave();
    void BurstPillar();
    void StartHandVortex();  // 858
    void UpdateHandVortex();
    bool RunVortex();
    void UpdateBlade();  // 863
    void UpdateBodyGlow();  // 859
    void UpdateFlames();    // 860, 910
    bool FlamesFed() const;
    void StartStoryFlames();  // 910
    bool RunStrip();
    void RunFireStream(const Drummel& owner);

    // ---- drummel_objects_spell_auras.cpp: the dash aura 861, the heat aura 864, the overdrive aura
    // 866 ----
    // False for the ids they do not own.
    bool StartSpellAuraObject();
    bool UpdateSpellAuraObject();
    // 861 and 866 share their design: its height on the owner, its start and frame.
    float AuraHeight() const;
    void PlaceOnOwner();
    void StartAura();
    void UpdateAura();
    void SpawnAuraMote();
    void RestAura(bool ending);
    bool RunIdleDashAura();       // 861 sequence 0
    bool RunDashAttack();         // 861 sequence 1
    bool RunSleepingOverdrive();  // 866 sequence 0
    bool RunShockCycle();         // 866 sequence 1
    void SendShockWave();
    void StartHeatAura();  // 864
    void UpdateHeatAura();
    bool RunHeat();
    bool RunHeatFlame(bool hitting);

    // ---- drummel_objects_story.cpp: the star shots 900, the ring shot 911, the blades 920, the
    // orbit formation 930 ----
    // False for the ids they do not own.
    bool StartStoryObject();
    bool UpdateStoryObject();
    void UpdateStarShot();  // 900
    bool HeldAtHand(int16_t first, int16_t last);
    bool RunSpiralShot(bool guards);
    void UpdateRingShot();  // 911
    void StartBlade();  // 920
    void UpdateBladeObject();
    bool WitherBlade();
    void RaiseBladePillar();
    // A flash growing by a shrinking step (P1), fading to red by `fade`; debris turning, slowing
    // along its angle and sinking ever faster (920 flattens and grows it, 930 shrinks it). False when
    // it ended.
    bool RunFlash(int32_t fade);
    bool RunDebris(bool grows);
    void StartFormation();  // 930
    void UpdateFormation();
    void PlaceOnFormationCircle();
    bool OpenFormationOrb();
    bool BurstFormationOrb();
    bool FadeFormationOrb();

    // ---- drummel_objects_support.cpp: the glow 848, the backdrop 970, the companion 990, the guard
    // spark 998 and the scenario carrier 999 ----
    // False for the ids they do not own.
    bool StartSupportObject();
    bool UpdateSupportObject();
    void UpdateGlow();        // 848
    void UpdateBackdrop();    // 970
    void UpdateCompanion();   // 990
    void UpdateGuardSpark();  // 998
    void UpdateCarrier();     // 999
    // The sparks' and the motes' fade: alpha - 5, the object ending once alpha is below 6. False
    // when it ended.
    bool FadeOutFrom6();
};

// The frames the object has spent in its current sequence; as a float for the angles and sizes that
// grow with them.
inline int32_t Frames(const DrummelObject& o) {
    return static_cast<int32_t>(o.sequenceElapsed);
}
inline float FramesAsFloat(const DrummelObject& o) {
    return static_cast<float>(o.sequenceElapsed);
}

// The owner runs one of the actions first..last.
inline bool OwnerIn(const Drummel& owner, int16_t first, int16_t last) {
    return owner.action >= first && owner.action <= last;
}
