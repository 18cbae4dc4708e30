#pragma once

// Jossary's objects, character id 17, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Jossary's own (start values and dispatch in jossary_object.cpp,
// the per-frame handlers by family in jossary_objects_*.cpp), every other id is a shared object of
// the framework. Her own ids without a handler are disarmed, stepped once and ended by the framework.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down), P1 a speed (or a
// scale), P2 the start sequence, further cells per action; the cells always exist (zero-filled
// when the spawner gave fewer).
//
// The framework's names for the object fields: objectCounters[0..4] the work counters,
// objectValues[0..4] the work values (work0..work4), hitCounter the hits left, grazeCount the
// guarded count.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/jossary/jossary.h"

class JossaryObject : public CharacterObjectEx<Jossary, JossaryObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- jossary_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Jossary's own
    // table, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; every other id goes to the framework, which disarms, steps and
    // ends her own ids without a handler.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // SetSequence(trunc(P2)).
    void EnterChosenSequence();
    // The object's animation has just entered the sequence.
    bool Begun(int16_t sequence) const;
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // The owner's action.
    int16_t OwnerAction() const;
    // The owner runs one of the actions first..last.
    bool OwnerRuns(int16_t first, int16_t last) const;
    // The owner is in hit-stop.
    bool OwnerInHitStop() const;
    // The standard death tests of the flying objects: erased in a clash (result 5), or out of the
    // play area x -100..1380, y -100..1000. False when the object ended.
    bool PassesDeathTests();
    // Within x minX..maxX and y minY..maxY; otherwise the object ends and false.
    bool WithinArea(float minX, float maxX, float minY, float maxY);
    // x += direction x vx, y += vy, then the step; false when the object ended.
    bool MoveAndStep();
    // Alpha down by k (the object ends below k) and red, green and blue down by these; false when
    // the object ended.
    bool FadeAndDarken(int32_t k, int32_t red, int32_t green, int32_t blue);

    // ---- jossary_objects_normals.cpp: the objects of the normal attacks ----
    void StartPiece();  // 848
    void UpdatePiece();

    // ---- jossary_objects_shots.cpp: the shots of the B and C normals ----
    void StartShortShot();  // 800
    void UpdateShortShot();
    void StartParticleOrShot();  // 801
    void UpdateFanShotOrParticle();
    void StartParticle();  // the particles 7..13 of 801, 811, 827
    void UpdateParticle();
    // One particle of that action shed beside the shot; six of them, and the shot ends. The
    // particle's sequence is the shot's plus the offset (the shots 0..6 shed particles 7..13).
    void ShedParticle(int16_t particle, int16_t sequenceOffset = 7);
    void Burst(int16_t particle, int16_t sequenceOffset = 7);
    // The shot of 801 and 811.
    void UpdateFanShot(int16_t particle, int32_t burstAfter);
    void StartHeldShot();  // 802
    void UpdateHeldShot();
    void StartHeavyShot();  // 805
    void UpdateHeavyShot();
    void ShedArcParticle(bool secondForm);
    void StartHomingShot();  // 806
    void UpdateHomingShot();
    void StartStillPiece();  // 809

    // ---- jossary_objects_skills.cpp: the objects of move slots 0 and 1 ----
    // The owner's effect point, in her facing or the object's.
    float OwnerEffectX(bool ownersDirection) const;
    float OwnerEffectY() const;
    // Alpha, blue and green down by k; false when the object ended.
    bool FadeBlueGreen(int32_t k);
    // scaleX up by objectValues[0], which falls by 0.1 to the floor; scaleY alike.
    void GrowEvenly(float floor);
    void StartGlow();  // 810
    void UpdateGlow();
    // 810's particles, rings and sequence 9 (1..9), which 901 shares.
    void StartGlowPiece();
    void UpdateGlowPiece();
    // The glow at the owner's hand: shedding `particles` (their sequences 1..7 in turn) or, once
    // told to (objectCounters[0] 1), shrinking and fading; false when it ended.
    bool GlowAtHand(int16_t particles);
    void StartVolleyShot();  // 811
    void UpdateVolleyShot();
    void StartOrb();  // 812
    void UpdateOrb();
    // The orb's burst into ten `sparks` and seven particles 801; the orb ends.
    void BurstOrb(int16_t sparks);
    // The orb of sequence 1 held at the owner's effect point, shedding `sparks` and particles 801,
    // or, when `bursts`, burst (false: the object ended).
    bool HoldOrb(int16_t sparks, bool bursts);
    // The sparks of sequence 2, then the step; the orb's animation entering sequence 1 ends it.
    void UpdateOrbSparkAndStep();
    void StartBurstShape();  // 815
    void UpdateBurstShape();
    void StartHeldShape();  // 816
    void UpdateHeldShape();
    void StartPowerColumn();  // 817
    void UpdatePowerColumn();
    void FollowPowerUp(int16_t first, int16_t last, int16_t endSequence);
    void StartMoveShape();  // 849
    void UpdateMoveShape();

    // ---- jossary_objects_slots23.cpp: the objects of move slots 2 and 3 ----
    void StartWaveShape();  // 820
    void UpdateWaveShape();
    // The growing shape (0..5) or, `thrown`, a piece of the ring flying out (6); false when the
    // object ended.
    bool RunWaveShape(bool thrown);
    void ThrowWavePieces(float speed);
    void StartFloorWave();  // 821
    void UpdateFloorWave();
    void StartRushPiece();  // 822
    void UpdateRushPiece();
    // The particle source (`emits`) or the colour-cycling glow held on the owner.
    void RunRushPiece(bool emits);
    void StartPulseShape();  // 825
    void UpdatePulseShape();
    void StartBarragePiece();  // 826
    void UpdateBarragePiece();
    bool BarrageHeld() const;
    void StartSprayShot();  // 827
    void UpdateSprayShot();
    void StartFallingShot();  // 827 without its skill card, 910
    // A falling shot's frame (827's and 910's): slowed, falling, shedding `particles`, bursting
    // into them at a contact or after lastFrame frames (or once the owner is hurt).
    struct FallingShotFlight {
        float slowing;
        float fall;
        int32_t lastFrame;
        bool burstsWithOwner = false;
    };
    void FlyFallingShot(int16_t particles, const FallingShotFlight& flight);

    // ---- jossary_objects_spell_cards.cpp: the objects of the spell cards ----
    void StartCardGlow();  // 850, 851
    void UpdateCardGlow();
    void StartChargedShot();  // 852, 853
    void UpdateChargedShot();
    void ChargeShot();
    static bool Ended(const JossaryObject& o);
    void StartCardShape();  // 854, 855
    void UpdateCardShape();
    void StartColourPiece(float tilt);
    void UpdateColourPiece(float fadeBelow, float shrink, float slowing, int32_t fade);
    void StartStreak();  // 856
    void UpdateStreak();
    void ThrowTwentySixParticles();
    void StartRushShape();  // 857
    void UpdateRushShape();
    void StartOrbitPiece();  // 858
    void UpdateOrbitPiece();
    void PlaceOnOrbit();
    void StartHoldShape();  // 859
    void UpdateHoldShape();
    void StartCardColumn();  // 861
    void UpdateCardColumn();

    // ---- jossary_objects_story.cpp: the objects of her story moves and the system objects ----
    void StartStoryVolley();  // 900
    void UpdateStoryVolley();
    bool UpdateStoryVolleyShot();
    void StartRushGlow();  // 901
    void UpdateRushGlow();
    void StartRushShapes();  // 902
    void UpdateRushShapes();
    void UpdateFallingShot();  // 910
    void StartConvergingPiece();  // 970
    void UpdateConvergingPiece();
    void PlaceOnCircle();
    void StartSpiral();  // 980
    void UpdateSpiral();
    void StartMarker();  // 989
    void UpdateMarker();
    void StartHeldMarker();  // 990
    void UpdateHeldMarker();
    void StartCarrier();  // 999
    void UpdateCarrier();

    // 998.
    void UpdateGuardFlash();
};
