#pragma once

// Morwick's objects, character id 14, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Morwick's own (start values and dispatch in morwick_object.cpp),
// every other id is a shared object of the framework. Her own ids without a handler play through
// in the framework: disarmed, stepped once and ended.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down), P1 a speed,
// P2 the start sequence, P3 an extra value; the cells always exist (zero-filled when the spawner
// gave fewer). Objects write their decaying speed and turning angle back into them.
//
// The framework's names for the object fields: objectCounters[0..4] the work counters (step ..
// step5), objectValues[0..4] the work values (work0 .. work4), hitCounter the hits left,
// grazeCount the guarded count, ownerFighter the owner.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/morwick/morwick.h"

class MorwickObject : public CharacterObjectEx<Morwick, MorwickObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    static constexpr int16_t kShot = 800;
    static constexpr int16_t kVolley = 801;
    static constexpr int16_t kStreamStone = 807;
    static constexpr int16_t kRockWave = 810;
    static constexpr int16_t kQuake = 811;
    static constexpr int16_t kBoomerang = 812;
    static constexpr int16_t kPillar = 815;
    static constexpr int16_t kOrbitStone = 816;
    static constexpr int16_t kBoulder = 817;
    static constexpr int16_t kBeamFan = 820;
    static constexpr int16_t kRisingStones = 821;
    static constexpr int16_t kBurstBody = 822;
    static constexpr int16_t kVolleyShot = 824;
    static constexpr int16_t kSmoke = 825;
    static constexpr int16_t kLeapSpark = 827;
    static constexpr int16_t kAuraSpark = 848;
    static constexpr int16_t kCardRockWave = 850;
    static constexpr int16_t kBlastChain = 851;
    static constexpr int16_t kRisingAura = 852;
    static constexpr int16_t kGreatQuake = 853;
    static constexpr int16_t kWhirlwind = 854;
    static constexpr int16_t kCrashBoulder = 855;
    static constexpr int16_t kStanceAura = 856;
    static constexpr int16_t kDrainBeam = 857;
    static constexpr int16_t kChargeBlow = 858;
    static constexpr int16_t kRisingOrb = 859;
    static constexpr int16_t kDisc = 900;
    static constexpr int16_t kPillarField = 920;
    static constexpr int16_t kFallingShot = 930;
    static constexpr int16_t kCommander = 940;
    static constexpr int16_t kEruptionSlab = 960;
    static constexpr int16_t kLeapSlab = 961;
    static constexpr int16_t kKnockOutSlab = 962;
    static constexpr int16_t kFallingStone = 997;
    static constexpr int16_t kGuardFlash = 998;

    // ---- morwick_object.cpp: start values, dispatch and the conventions every object follows ----
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The owner as Morwick; null without one.
    Morwick* Owner() const;
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // x += vx x direction, y += vy, then the step; false when the object ended.
    bool MoveAndStep();
    // Within x minX..maxX and y minY..maxY; false when the object left them and ended.
    bool WithinBounds(float minX, float maxX, float minY, float maxY);
    // Alpha down by n; the object ends instead once alpha is below n (atOrBelow: n or below).
    // Red and green (toBlue) or green and blue (toRed) go down with it, wrapping as bytes. False
    // when the object ended.
    enum class Tint : uint8_t { kNone, kToBlue, kToRed };
    bool Fade(int32_t n, bool atOrBelow, Tint tint = Tint::kNone);
    // A fade in by `gain` a frame: an alpha already above 255 - gain is set to 255 (true: it is
    // fully shown), a lower one gains `gain`. The test reads the alpha before this frame's gain, so
    // a last gain that lands between 255 - gain and 255 shows for a frame before the full 255.
    bool FadeIn(int32_t gain);
    // The owner hurt: the object bursts into a of effect 200 and b of effect 201 and ends. True
    // when it ended.
    bool OwnerHurtEnds(int32_t mode, int16_t a, int16_t b);
    // The owner's action is that one, or one of first..last.
    bool OwnerIn(int16_t ownerAction) const;
    bool OwnerInRange(int16_t first, int16_t last) const;
    // A new object at (atX, atY), facing as this one does, on layer 1. Her rules give no order of
    // their own for a creation that draws its place and its words: the draws follow the rule's
    // writing, x, then y, then the words, unless the rule names another order.
    CharacterObjectExBase* CreateAt(int16_t newAction, float atX, float atY, float p0, float p1, float p2);
    // The same on a layer: in front (1) or behind (-1).
    CharacterObjectExBase* CreateOn(int32_t layer, int16_t newAction, float atX, float atY, float p0, float p1,
                                    float p2);
    // The owner's level of skill card 100 + index (0 without an owner).
    int8_t OwnerSkillLevel(int index) const;
    // The mask that cuts away what lies below the ground line: action 990's first frame, ten times
    // its size, at the floor under the object; and the mask kept under the object as it moves (its x,
    // and with floorToo its height at the floor under the object).
    void PlaceGroundMask();
    void GroundMaskFollows(bool floorToo = true);
    // Owner's action a skill or card (first..last) just begun: its sequence 0, frame index 0.
    bool OwnerBegins(int16_t first, int16_t last) const;
    // While in contact (its hit result standing, counted in objectCounters[1]) the object is ready
    // to hit again `frames` frames on.
    void RearmAfterContact(int16_t frames);
    // The same, armed again with a hit as well.
    void RearmWithHitAfterContact(int16_t frames);
    // count objects of that action at the object, in that sequence, each a draw of its angle (360)
    // and then of its speed (4 + a draw of speedDraw).
    void ScatterDebris(int16_t debrisAction, int count, float sequence, uint32_t speedDraw = 10);
    // The start of the debris kind (a drawn scale, the speed of P0 and P1, a drawn spin) and of the
    // dust kind (a spin of +1 or -1 by a draw).
    void StartDebris();
    void StartDust();
    // Eight shards of this action around the object (each a draw of its place x, then y, then of
    // its angle, speed and kind: sequence 7 or 8), speed 5 + a draw of speedDraw.
    void ScatterShardsOf(int16_t shardAction, int count, uint32_t speedDraw);
    // +1 or -1 by a draw of 100 (below 50: +1): which way a spark or a cloud turns.
    static float Spin();
    // A dust cloud's layer: in front when its angle points 0..180, behind otherwise.
    static int32_t DustLayer(float angle);
    // The byte of the colour at that shift (0 blue, 8 green, 16 red, 24 alpha).
    static int32_t ByteAt(uint32_t colour, int shift);

    // ---- morwick_objects_normals.cpp: the objects of the normal attacks and of the frame ----
    // False for the ids they do not own.
    bool StartNormalObject();
    bool UpdateNormalObject();
    void UpdateShot();          // 800
    bool UpdateLargeShot();     // 800, sequences 4 and 5; false when the frame ended there
    void UpdateVolley();        // 801
    bool UpdateAnchor();        // 801, sequence 4; true when its frame ends there
    void UpdateAuraSpark();     // 848
    void UpdateFallingStone();  // 997
    // Shards of a shot that broke (800, sequences 7 and 8).
    void ScatterShards(int count);
    // The glow (2) and ring (3) that go with a shot or a boulder; false when the object ended.
    bool UpdateShotDecoration();

    // ---- morwick_objects_rocks.cpp: the rock wave 810, the quake 811, the stone pillar 815 and the
    // stream's stones 807 ----
    bool StartRockObject();
    bool UpdateRockObject();
    void UpdateRockWave();  // 810
    void UpdateQuake();     // 811
    void UpdatePillar();    // 815
    void UpdateStreamStone();  // 807
    // The dust (810 sequence 5, 811 sequence 5, 815 sequence 4); false when it ended.
    bool UpdateDust();
    // The debris falling (and, bouncing, off the floor); false when it ended.
    bool UpdateDebris(float fall, bool bounce, int32_t fade);
    // The pieces 810 and 811 share: debris (2..4, bouncing off the floor for 811), dust (5), a hit
    // box of three frames (6); false when the object ended.
    bool UpdateRockPiece(bool bounce);
    // 811's strike across the stage: 22 dust clouds and three rows of debris (each object a draw of
    // its place x, then y, then its angle and speed), objects of pieceAction (811, or the great
    // quake's own 853).
    void StrikeAcrossTheStage(int16_t pieceAction);

    // ---- morwick_objects_thrown.cpp: the boomerang 812, the orbiting stones 816, the boulder 817 ----
    bool StartThrownObject();
    bool UpdateThrownObject();
    void UpdateBoomerang();    // 812
    void UpdateOrbitStone();   // 816
    void UpdateBoulder();      // 817
    bool UpdatePlantedBoulder();
    void BurstStone();         // 816: seven debris, then the stone ends
    void BoulderRing();        // 817: eight sparks around the boulder

    // ---- morwick_objects_236.cpp: the beam fan 820, the rising stones 821, the burst's body 822 ----
    bool StartObject236();
    bool UpdateObject236();
    void UpdateBeamFan();       // 820
    bool UpdateFanEmitter();    // 820, sequence 3; true when its frame ends there
    void UpdateFanBeam();       // 820, sequences 1 and 5
    void UpdateRisingStone();   // 821
    void UpdateBurstBody();     // 822
    void BreakStone();          // 821: its debris, then it ends
    // The closing colour of the fan's beams and rings: green and blue down by 15, then alpha by 20;
    // false when the object ended.
    bool CloseColour();
    // 822: with a chance of 21 in 100, a drifting spark 848 on the floor below.
    void BurstSpark();

    // ---- morwick_objects_623.cpp: the volley's shot 824, the smoke 825, the leap's sparks 827 ----
    bool StartObject623();
    bool UpdateObject623();

    // ---- morwick_objects_spell_cards.cpp: the blasts 851, the rising rush's smoke and aura 852,
    // the great quake 853, the whirlwinds 854 ----
    bool StartSpellCardObject();
    bool UpdateSpellCardObject();
    void UpdateBlastChain();   // 851
    void UpdateRisingAura();   // 852
    void UpdateGreatQuake();   // 853
    void RunGreatQuake();      // 853, its controller
    void StartWhirlwind();     // 854
    void UpdateWhirlwind();    // 854
    void RunWhirlwind(bool great);
    // 854's gathering ring: on the circle of P0, P1 round her middle.
    void GatherAtOwner();

    // ---- morwick_objects_spell_cards_later.cpp: the crash's boulder 855, the stance 856, the
    // drain's beam 857, the blows 858, the rising orbs 859 ----
    bool StartLaterSpellCardObject();
    bool UpdateLaterSpellCardObject();
    void UpdateCrashBoulder();  // 855
    void UpdateStanceAura();    // 856
    void UpdateDrainBeam();     // 857
    bool RunDrainBeam();        // 857, the beam
    // The glow riding a beam (857, 5; 940, 11): it takes the beam's angle and flashes (objects of its
    // own action in flashSequence) every 10 frames while the beam is open, and closes with it, or
    // at once without it.
    bool RunBeamGlow(int16_t flashSequence, float shrink);
    void UpdateChargeBlow();    // 858
    void UpdateRisingOrb();     // 859

    // ---- morwick_objects_story.cpp: the disc 900, the pillar field 920, the falling shots 930 ----
    bool StartStoryObject();
    bool UpdateStoryObject();
    void UpdateDisc();  // 900
    void RunDisc();     // 900, the disc itself
    void StartPillarField();  // 920
    void UpdatePillarField();
    bool RunTurret();          // 920, 8
    bool RunFallingBoulder();  // 920, 9
    void RunBoulderShadow();   // 920, 10
    // Her story slot of this pillar (objectCounters[0]) takes the point; (-1, -1) frees it.
    void MarkSlot(float atX, float atY);
    // Within 100 of any of her twelve slots, free ones (-1, -1) included.
    bool NearAnySlot() const;
    void UpdateFallingShot();  // 930

    // ---- morwick_objects_commander.cpp: the final battle's pattern commander 940 ----
    void StartCommander();
    void UpdateCommander();
    void RunCommander();
    bool RunAimedBeam();
    void RunFanEmitter();
    void RunCrossEmitter();
    bool RunCrossBeam();

    // ---- morwick_objects_slabs.cpp: the ground slabs 960, 961, 962 ----
    bool IsSlab() const;
    // Its column 0..7 (its sequence).
    int32_t SlabColumn() const;
    // The floor of its column at its height.
    void CarryColumnFloor();
    void StartSlab();
    void UpdateSlab();
    void SlabDust(int count);
    void TintSlab();
    void LowerSlab(Morwick& owner);
    void FollowGroundShift(Morwick& owner);
    void UpdateKnockOutSlab(Morwick& owner);
};
