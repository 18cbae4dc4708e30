#pragma once

// Quessa's objects: star shots, homing orbs, flasks, beams, glows and the rest of character id 1,
// all from the fighter's pool. The object action alone says which object it is: 800..999 are
// Quessa's own (start values and dispatch in quessa_object.cpp, the per-frame handlers by family
// in quessa_objects_*.cpp), every other id is a shared object of the framework. One declaration
// block per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (0 forward, positive downward), P1 a speed or size, P2 the
// sequence to start in, P3 a fourth value (a turn rate, a frame, a scale). Sequences are the
// variants of one object; most objects make their companions (bursts, debris, rings) as copies of
// themselves in a later sequence. The cells always exist (zero-filled when the spawner gave
// fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/quessa/quessa.h"
#include "fighters/quessa/quessa_ids.h"

class QuessaObject : public CharacterObjectEx<Quessa, QuessaObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- quessa_object.cpp: start values, dispatch and the words every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Quessa's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id (shared ones, and
    // own ones without a handler) goes to the framework, which disarms, steps and ends the latter.
    void Update() override;

    // The conventions every handler is written in.
    // P_i as a cell the handler may change.
    float& P(int i);
    // Dies: the pool frees it after this update; the handler returns after it.
    void Die();
    // Aim: the speeds from the angle P0 and the speed P1 (or the speed given).
    void Aim();
    void Aim(float speed);
    // Move: x += direction x vx, y += vy (x factor on vy).
    void Move(float yFactor = 1.0f);
    // Animate: one animation step; dies and false when the action's chain ran through.
    bool Animate();
    // Fade a / -b: below alpha a it dies (false); otherwise alpha - b.
    bool Fade(int32_t a, int32_t b);
    // Red, green and blue bytes lowered by the amounts, wrapping as bytes.
    void TakeColour(int32_t red, int32_t green, int32_t blue);
    int32_t Red() const { return static_cast<int32_t>((colour >> 16) & 0xFF); }
    int32_t Green() const { return static_cast<int32_t>((colour >> 8) & 0xFF); }
    // Re-arm every n: after a contact counter c counts up; at n the object may hit again.
    void RearmEvery(int16_t n, int c, bool oneHit = false);
    // A guarded hit re-arms at once.
    void RearmGuarded();
    // Shatter (m, a, b): true (and dead) when the owner was hurt.
    bool Shatter(int32_t mode, int16_t a, int16_t b);
    // Cull box A: dies (true) outside x -100..1380, y -100..1000.
    bool CulledA();
    // Cull box B: dies (true) outside x -100..1380, y -100..1060.
    bool CulledB();
    // The floor at x is at or above height.
    bool FloorReaches(float height) const;
    // The sequence has just been entered (after the animation step).
    bool Entered(int16_t s) const;
    // The owner's current action, or -1 without an owner.
    int16_t OwnerAction() const;
    // The owner's current sequence, or -1 without an owner.
    int16_t OwnerSequence() const;
    // The owner as Quessa (the pool that makes these objects is hers), or null.
    Quessa* Owner() const { return static_cast<Quessa*>(ownerFighter); }
    // At the owner, (dx, dy) from her in this object's direction.
    void PlaceAtOwner(float dx, float dy);
    // Fade a / -b with red and green lowered by b as well (b = a when not given).
    bool FadeWithRedGreen(int32_t a, int32_t b = -1);
    // A copy of this object's action at its place with the parameters given: made by this object,
    // as its child, or through the owner (a copy that outlives nothing of this object's).
    void MakeCopy(uint8_t layer, float p0, float p1, float p2, float p3 = 0.0f);
    void MakeChild(uint8_t layer, float p0, float p1, float p2, float p3 = 0.0f);
    void MakeOwnerCopy(uint8_t layer, float p0, float p1, float p2, float p3 = 0.0f);

    // ---- quessa_objects_normals.cpp: the objects of the normal attacks ----
    void UpdateStarShot();   // 800
    void UpdateHomingOrb();  // 801
    void UpdateFlask();      // 802
    void UpdateBeam();       // 803
    void UpdateShard();      // 804
    void UpdateHandGlow();   // 848

    // The parts of a beam, shared by the beam 803 and the great beam 826: each false when the
    // object died or its frame's work ended (no animation step).
    struct BeamShape {
        int32_t boxStart;    // the attack box begins this far along the beam (negative: behind it)
        bool growthInParam;  // the growth per frame is P(growthIndex), else work value growthIndex
        int growthIndex;
        bool clashStops;                    // a clash that ends its hits also stops the beam
        bool (*followHand)(QuessaObject&);  // to the casting hand; false once the move is over
    };
    bool UpdateBeamBody(const BeamShape& shape);
    bool UpdateMuzzleEnd();
    bool UpdateRootFlare();  // rides its parent, shrinking once the parent stopped
    bool UpdateTipFlare();   // rides its parent's tip
    bool OwnerHurt() const;
    // The owner was hurt: 40 pieces laid along the beam's line, and it dies.
    void BreakIntoPieces();

    // ---- quessa_objects_skills.cpp: the objects of the skills of slots 0 and 1 ----
    // Start values of 811, 812 and 817; false for other ids.
    bool StartRisingSkillObject();
    void UpdateSparkle();      // 810
    void UpdateBurstCannon();  // 811
    void UpdateBlade();        // 812
    void UpdateCanister();     // 817
    void UpdateSkillGlow();    // 849

    // ---- quessa_objects_skills_held.cpp: the objects of the skills of slots 2 and 3 ----
    // Start values of 820 to 827; false for other ids.
    bool StartHeldShotObject();
    void UpdateBottle();       // 820
    void UpdatePillarFlask();  // 821
    void UpdateFusedBomb();    // 822
    // The fused bomb's start values (by sequence: thrown, blast, debris), shared with the giant
    // bomb 864.
    void StartFusedBomb();
    // The fused bomb's roll, shared with the giant bomb 864: batted by her swings, spinning,
    // falling, slowing on the floor, bouncing off it and the stage edges, and glowing from 120
    // frames on (its glow holds at full from 184 frames when glowHolds).
    void RollFusedBomb(bool glowHolds);
    void UpdateCurvingOrb();  // 825
    void UpdateGreatBeam();   // 826
    void UpdateBladeBall();   // 827

    // ---- quessa_objects_spell_cards.cpp: the objects of the spell cards 600-607 ----
    // Start values of 850 to 857 and 990; false for other ids.
    bool StartSpellCardObject();
    void UpdateHandLaser();      // 850
    void UpdateSweepingLaser();  // 851
    void UpdateThickLaser();     // 852
    void UpdateAimedLaser();     // 853
    void UpdateOrbCircle();      // 854
    void UpdateDashGlow();       // 855
    void UpdateCirclingOrbs();   // 856
    void UpdateGiant();          // 857
    void UpdateBackdrop();       // 990
    // The parts of 854, each false when the object died.
    bool UpdateCirclingOrb();
    bool UpdateOrbBeam(bool hits);

    // ---- quessa_objects_spell_cards_later.cpp: the objects of the spell cards 608-614 ----
    // Start values of 858 to 864; false for other ids.
    bool StartLaterSpellCardObject();
    void UpdateHomingStar();   // 858
    void UpdateFallingStar();  // 859
    void UpdateWheel();        // 861
    void UpdateBomb();         // 862
    void UpdatePausedBomb();   // 863
    void UpdateGiantBomb();    // 864

    // ---- quessa_objects_spell_cards_orbit.cpp: the objects of the spell cards 615 and 619 ----
    // Start values of 865 and 869; false for other ids.
    bool StartOrbitObject();
    void UpdateSatellites();  // 865
    void UpdateGiantLaser();  // 869

    // ---- quessa_objects_story.cpp: the objects of the story actions and the support objects ----
    // Start values of 900, 910, 920 and 970; false for other ids.
    bool StartStoryObject();
    void UpdateStoryOrb();         // 900
    void UpdateComet();            // 910
    void UpdateStoryBeam();        // 920
    void UpdateChargeParticle();   // 970
    void UpdateGuardGlint();       // 998
    void UpdateScenarioCarrier();  // 999

    // Helpers of the skill objects.
    // Draw layers: in front of the fighters, and behind them (-1).
    static constexpr uint8_t kLayerFront = kFront;
    static constexpr uint8_t kLayerBehind = kBehind;
    // RandomU32() mod n, as a float.
    static float U32Mod(uint32_t n);
    // Sets red and green to value (the pulsing bytes of the explosions).
    void SetRedGreen(int32_t value);
    // Red and green down by step while green is at least step.
    void DimWhileGreen(int32_t step);
    void PlayOwnerSound(int32_t slot);
    // The spark or debris pattern: Aim, speed lowered toward slowest, Move 0.25, grown by 0.01,
    // faded; false when it faded out.
    bool Debris(float slow, float slowest, int32_t fade);
};
