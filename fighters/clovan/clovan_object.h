#pragma once

// Clovan's objects, character id 13, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Clovan's own (start values and dispatch in clovan_object.cpp),
// every other id is a shared object of the framework. Her shots (800, 801, 802), the claws and
// sparks 815, the blast 899, the guard flash 998, the objects of her skills (810..813, 816..818,
// 820..823), of her spell cards (850..861) and of her story (898, 900, 910, 920, 930, 995) are hers;
// an own id without a behaviour (807, 999) goes to the framework, which disarms it, steps it once
// and ends it.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down), P1 a speed,
// P2 the start sequence, P3 an extra value; the cells always exist (zero-filled when the spawner
// gave fewer). Objects write their decaying speed and turning angle back into them.
//
// The framework's names for the object fields: objectCounters[0..4] the work counters,
// objectValues[0..4] the work values, hitCounter the hits left, grazeCount the guarded count.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/clovan/clovan.h"

class ClovanObject : public CharacterObjectEx<Clovan, ClovanObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    // Where her guard flash stands beside her: for the standing guards, the crouching ones and the
    // air guard.
    static constexpr CharacterEx::GuardFlashPoints kGuardFlashPoints = {{71.0f, 58.0f, 43.0f}, {137.0f, 87.0f, 136.0f}};

    // ---- clovan_object.cpp: start values, dispatch and the conventions every object follows ----
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The trail (when there is one) records the object's position (1) or not (0), and drops that
    // many points a frame.
    void SetTrailState(uint8_t recording, uint8_t dropPerFrame);

    // The object's animation has just entered the sequence.
    bool Begun(int16_t sequence) const;
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // x += vx x direction, y += vy, then the step; false when the object ended.
    bool MoveAndStep();
    // The stage with its margin (x -100..1380, y -100..1060); false when the object left it and
    // ended.
    bool WithinBounds();
    // Alpha down by n, and red and green with it (their bytes wrap): the sprite turns blue as it
    // fades. False when the object ended; with orEqual it also ends at an alpha of exactly n.
    bool FadeBlue(int32_t n, bool orEqual = false);
    // An afterimage's fade: red and green down by 10 while green is 10 or more, then both 0 and
    // alpha down by 10 (FadeOut). False when the object ended.
    bool FadeAfterimage();
    // What the balls of the blade (823) and of the star (861) share: the glow that rides on its
    // ball, growing and fading from its 15th frame (it ends without its ball), and the spark that
    // slows, shrinks and fades from its 25th. False when the object ended.
    bool RunBallGlow();
    bool RunBallSpark();
    // The owner hurt: the object bursts into a of effect 200 and b of effect 201 and ends. True
    // when it ended.
    bool OwnerHurtEnds(int32_t mode, int16_t a, int16_t b);
    // Armed again `every` frames after a contact (counter in objectCounters[index]); a lost clash
    // (result 4) takes the hits left first when `clashLoses`.
    void ReArm(int index, int16_t every, bool clashLoses);
    // The owner's level of skill card 100 + card, as a signed byte (forgotten reads below 0).
    int8_t OwnerSkillLevel(int card) const;
    // The owner's action is that one, or one of first..last.
    bool OwnerIn(int16_t ownerAction) const;
    bool OwnerInRange(int16_t first, int16_t last) const;
    // The hold point of the owner's current frame (her hand); call with an owner only.
    float OwnerHoldX() const;
    float OwnerHoldY() const;
    // The owner is at frame 0 of sequence 0 of one of first..last: she started the move again.
    bool OwnerRestarted(int16_t first, int16_t last) const;
    // A new object at this one, facing as it does, on layer 1.
    CharacterObjectExBase* Create(int16_t newAction, float p0, float p1, float p2);
    CharacterObjectExBase* CreateChild(int16_t newAction, float p0, float p1, float p2);

    // ---- clovan_objects_normals.cpp: the objects of the normal attacks and of the guard ----
    // False for the ids they do not own.
    bool StartNormalObject();
    bool UpdateNormalObject();
    void UpdateShot();       // 800
    void UpdateBolt();       // 801
    void UpdateLeapBolt();   // 802
    void UpdateBlast();      // 899
    void UpdateGuardFlash(); // 998
    // What the leaping bolt (802) and the falling ball (816) share: the debris they scatter (their
    // sequence 2), the debris' flight (2 flat, 5 tall), the ring that follows them (3) with its
    // waves (4), and the impact (1).
    void ScatterDebris(float atY);
    void RunDebris(bool tall);
    void RunFollowingRing(bool shotFalling, float waveAngle);
    void RunRingWave();
    void RunImpact();
    // Alpha down by n; the object ends instead once alpha is n or less. False when it ended.
    bool FadeAbove(int32_t n);

    // ---- clovan_objects_skills.cpp: the objects of the skills ----
    // False for the ids they do not own.
    bool StartSkillObject();
    bool UpdateSkillObject();
    void StartClawsOrSpark();
    void StartFallingBall();
    void StartGrabSparks();
    void UpdateCloseStrike(int16_t first, int16_t last, int16_t releaseFrame);  // 810, 851
    void UpdateDischargeBody();  // 811
    void UpdateClaws();          // 815, sequences 0, 1, 3, 4
    void UpdateSpark();          // 815, sequence 2
    void UpdateFallingBall();    // 816
    void UpdateGroundGlow();     // 820
    void UpdateGrabSparks();     // 821

    // ---- clovan_objects_spell_cards.cpp: the ball 850, the close strike 851, the pillar 852, the
    // great orb 853 ----
    bool StartSpellCardObject();
    bool UpdateSpellCardObject();
    void UpdateCardBall();      // 850
    void UpdateCardPillar();    // 852
    void UpdateGreatOrb();      // 853
    void UpdateGreatOrbCore();  // 853, sequence 2

    // ---- clovan_objects_storm.cpp: the charging orb 856, the aura 857, the ward 858, the thunder
    // cloud 859 ----
    bool StartObjectStorm();
    bool UpdateObjectStorm();
    void StartThunderCloud();
    void UpdateChargingOrb();   // 856
    void TrailChargingOrb();    // 856: afterimages and sparks
    void GlintChargingOrb();    // 856: now and then a glint of 813
    void StopChargingOrb();     // 856: into the charge, sequence 3
    void ChargeAndAim();        // 856, sequence 3 before its frame 6
    void UpdateEvasionAura();   // 857, sequence 0
    void UpdateAuraRing();      // 857 and 858, sequence 1
    void UpdateThunderCloud();  // 859 and the story cloud 920
    bool RunCloud();            // 859, sequence 2; false when the frame ends there
    bool RunCloudShadow();      // 859 and 920, sequence 3; false when the frame ends there
    bool RunStoryCloud();       // 920, sequence 2; false when the frame ends there

    // ---- clovan_objects_stars.cpp: the spiral 860, the homing star 861 ----
    bool StartObjectStars();
    bool UpdateObjectStars();
    void UpdateSpiral();        // 860
    void UpdateSpiralShot();    // 860, sequence 0
    void UpdateHandCharge();    // 860, sequence 4
    void UpdateHomingStar();    // 861
    bool RunStarSatellite();    // 861, sequence 0; false when the frame ends there
    bool RunStarRay();          // 861, sequence 2; false when the frame ends there

    // ---- clovan_objects_story.cpp: the aura 898, the blades 900, the storm 910, the shots and
    // beams 930, the overlay 995 (the story cloud 920 is the thunder cloud's) ----
    bool StartObjectStory();
    bool UpdateObjectStory();
    void StartStoryBlades();
    void StartStoryStorm();
    void UpdateStoryAura();    // 898
    void UpdateStoryBlades();  // 900
    void RunStoryBlade();      // 900, sequence 2
    void ThrowStoryBlade();    // 900, sequence 4 at its frame 3
    void UpdateStoryStorm();   // 910
    bool CallStoryStrikes();   // 910, sequence 0; false when it ended
    void LandStoryStrike();    // 910, sequence 4
    void UpdateStoryShot();    // 930
    void UpdateOverlay();      // 995
    // What the lightning 817 and the story storm 910 share: the blast (its width shrinking by that
    // factor), the impact flash (fading by that step from its 4th frame), the sparkle and the
    // strike's ground glow. False when the object ended.
    bool RunLightningBlast(float shrinkX);
    bool RunImpactFlash(int32_t fade);
    bool RunLightningSparkle();
    bool RunStrikeGlow();

    // ---- clovan_objects_2n2.cpp: the pillar 812, the lightning 817, the beam 822 ----
    // False for the ids they do not own.
    bool StartObject2N2();
    bool UpdateObject2N2();
    void StartLightning();
    void StartBeam();
    void UpdatePillar();     // 812
    void UpdateLightning();  // 817
    void UpdateBeam();       // 822
    void UpdateBeamRay();    // 822, sequence 1
    // The strike of the lightning: where the opponent stands (the second button's) or she does.
    void StrikeLightning();
    // The strike's landing: its blast, flash, sparkle and eight pieces of debris.
    void LandLightning();
    // Heavy debris (812 and 817, sequence 4): flung along P0, slowing, shrinking, fading by 5 from
    // frame 12.
    void RunHeavyDebris();

    // ---- clovan_objects_214.cpp: the orb 813, the homing shot 818, the blade 823 ----
    bool StartObject214();
    bool UpdateObject214();
    void StartOrb();
    void StartHomingShot();
    void StartBlade();
    void UpdateOrb();         // 813
    void UpdateOrbInFlight(); // 813, sequences 0 and 6
    void UpdateChargedOrb();  // 813, sequence 3
    void UpdateHomingShot();  // 818
    void UpdateBlade();       // 823
    void UpdateBladeItself(); // 823, sequence 2
    void UpdateBladeBall();   // 823 and the story blades 900, sequence 0
};
