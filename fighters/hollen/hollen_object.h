#pragma once

// Hollen's objects, character id 15, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Hollen's own (start values and dispatch in hollen_object.cpp),
// every other id is a shared object of the framework. Her own are the objects of her B and C
// normals (800, 805..808), of her skills (810..827), of her spell cards (850..863), the
// burst particles 848, the drift overlay 950, the sparkle emitter 980, the scenario objects 981,
// 990 and 999, the cooldown gauges 996 and the guard markers 998, and the pieces 802..804 and the
// still picture 809 that no move makes; her other own ids play through in the framework.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down), P1 a speed, P2
// the start sequence, further cells per action; the cells always exist (zero-filled when the
// spawner gave fewer).
//
// The framework's names for the object fields: objectCounters[0..4] the work counters,
// objectValues[0..4] the work values, hitCounter the hits left, grazeCount the guarded count.

#include <cstdint>
#include <initializer_list>

#include "fighter/character_object.h"
#include "fighters/hollen/hollen.h"

class HollenObject : public CharacterObjectEx<Hollen, HollenObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // The objects her moves spawn.
    static constexpr int16_t kRingShot = 800;        // the ring normals' waiting rings
    static constexpr int16_t kShatterPiece = 802;    // no move makes 802..804 (nor 809)
    static constexpr int16_t kFrontZone = 803;
    static constexpr int16_t kPellet = 804;
    static constexpr int16_t kChargedShot = 805;     // 410, 414
    static constexpr int16_t kPillar = 806;          // 412, 416
    static constexpr int16_t kLowPieces = 807;       // 411, 415
    static constexpr int16_t kWave = 808;            // 413, 417
    static constexpr int16_t kStillPicture = 809;    // half-transparent, still
    static constexpr int16_t kColumn = 810;          // 500, 501
    static constexpr int16_t kPillarChain = 811;     // 505, 506
    static constexpr int16_t kHoveringShot = 812;    // 510..513
    static constexpr int16_t kChancePiece = 815;     // 520, 521
    static constexpr int16_t kChaser = 816;          // 525..528
    static constexpr int16_t kFloorRunner = 817;     // 530, 531
    static constexpr int16_t kHeldBody = 820;        // 540..543
    static constexpr int16_t kBeamPost = 821;        // 545..548
    static constexpr int16_t kBlockCaller = 822;     // 550..553
    static constexpr int16_t kSpherePost = 825;      // 560..563
    static constexpr int16_t kRushBody = 826;        // 565, 566
    static constexpr int16_t kBuriedTrap = 827;      // 570, 571
    static constexpr int16_t kBurstParticle = 848;   // charged 302, 304
    static constexpr int16_t kStreamShot = 850;      // spell card 600
    static constexpr int16_t kGatheringPoint = 851;  // 601, 651
    static constexpr int16_t kLineStar = 852;        // 602
    static constexpr int16_t kShell = 853;           // 603
    static constexpr int16_t kColumnSource = 854;    // 604
    static constexpr int16_t kLandingRing = 855;     // 605
    static constexpr int16_t kRainSphere = 856;      // 606
    static constexpr int16_t kRiser = 857;           // 607
    static constexpr int16_t kStreamPiece = 859;     // 608, 658
    static constexpr int16_t kRunner = 860;          // 610, 611
    static constexpr int16_t kSpinner = 863;         // 612, 613
    static constexpr int16_t kStoryFanShot = 900;     // story attacks 710, 711
    static constexpr int16_t kStoryLobbedShot = 910;  // story attacks 720, 721
    static constexpr int16_t kDriftOverlay = 950;     // the drift glide and the back dash
    static constexpr int16_t kStoryScatter = 970;  // the story attacks' openings
    static constexpr int16_t kSparkleEmitter = 980;
    static constexpr int16_t kScenarioFall = 981;  // scenario code 330
    static constexpr int16_t kScenarioHold = 990;  // scenario code 315
    static constexpr int16_t kCooldownGauge = 996;
    static constexpr int16_t kGuardMarker = 998;
    static constexpr int16_t kScenarioCarrier = 999;  // scenario code 8
    // The picture of the ribbon trails her flying shots leave.
    static constexpr int16_t kTrailPicture = 991;

    // The sequences of the cooldown gauge 996: the icons, the bars (full, then filling while the
    // cooldown runs) and the overlays of cooldowns A and B.
    static constexpr int16_t kGaugeIconA = 1;
    static constexpr int16_t kGaugeIconB = 2;
    static constexpr int16_t kGaugeBarA = 3;
    static constexpr int16_t kGaugeFillingA = 4;
    static constexpr int16_t kGaugeBarB = 5;
    static constexpr int16_t kGaugeFillingB = 6;
    static constexpr int16_t kGaugeOverlayA = 7;
    static constexpr int16_t kGaugeOverlayB = 8;
    // The bar's full width in pixels.
    static constexpr float kGaugeWidth = 79.0f;

    // A length as a hit box's edge: truncated toward zero.
    static int32_t Cut(float v) { return static_cast<int32_t>(v); }
    // The owner runs one of the actions first..last.
    static bool OwnerIn(const Hollen& owner, int16_t first, int16_t last) {
        return owner.action >= first && owner.action <= last;
    }

    // ---- hollen_object.cpp: start values, dispatch and the conventions every object follows ----
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The object's animation has just entered the sequence.
    bool Begun(int16_t sequence) const;
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // x += vx x direction, y += vy, then the step; false when the object ended.
    bool MoveAndStep();
    // Alpha down by n; the object ends instead once alpha is below `below`. False when it ended.
    bool Fade(int32_t n, int32_t below);
    // The object ends (nothing more happens this frame).
    void Die();
    // Outside x1..x2 by y1..y2 the object ends; false when it did.
    bool WithinArea(float left, float right, float bottom, float top);
    // The owner hurt (mode 0 any hurt action, 1 from 71 on): a of effect 200 and b of effect 201
    // where the object is, and it ends. True when it ended.
    bool OwnerHurtEnds(int32_t mode, int16_t a, int16_t b);
    // Carried by the owner's drift as she is, without her ceiling and floor.
    void RideOwnerDrift();
    // The owner's current action, sequence and frame; -1 without an owner.
    int16_t OwnerAction() const;
    // The point of the frame's effect point of an object or fighter: x + direction x effectX,
    // y - effectY.
    static float EffectPointX(const AttackObject& of);
    static float EffectPointY(const AttackObject& of);
    // The sprite offset from the current frame's effect point: (effectX, -effectY).
    void TakeFrameOffset();
    // Red, green or blue bytes of the colour set to 0 (a tint of the remaining ones).
    void ClearColourBytes(bool red, bool green, bool blue);
    // A new object of the owner at (atX, atY) facing as this one does, with these cells; with
    // `child` it is this object's child.
    CharacterObjectExBase* Make(int16_t newAction, float atX, float atY, uint8_t drawLayer,
                                std::initializer_list<float> cells, bool child = false);
    // The thrown piece's flight (the piece of chance 815 and the shell 853, sequence 0): spinning,
    // falling and carried by her drift; it ends past the stage's sides or when `recalled`. False
    // when it ended.
    bool FlyThrownPiece(bool recalled);
    // Their outcome's marks (sequences 1..4): growing slowly, rising by `rise` a frame and fading
    // after 30 frames; the step included.
    void RiseAndFade(float rise);
    // The ten burst particles (848) thrown up from (atX, the floor under it): each its angle (36
    // degrees apart and a draw below 15), then its speed (20 and a tenth of a draw below 30); those
    // flying upward behind.
    void ThrowFloorBurst(float atX);

    // ---- hollen_objects_normals.cpp: the objects of the B and C normals ----
    // False for the ids they do not own.
    bool StartNormalObject();
    bool UpdateNormalObject();
    void UpdateRingShot();     // 800
    void UpdateChargedShot();  // 805
    void UpdatePillar();       // 806
    void UpdatePost();         // 807
    void UpdateRunner();       // 808
    // What 805 and 806 share: the companion that copies its parent (their sequences 1, 5), the
    // widening copy (2) and the trail copy (3).
    void RunCompanion();
    void RunWideningCopy();
    void RunTrailCopy();
    // The spinning blast's and the ring leader's contact: a lost clash spends the hits, and any
    // contact arms the next hit at once; the hits spent end its attack (counter 1).
    void RunSpinningContact();

    // ---- hollen_objects_falling.cpp: the falling piece 802, the hit zone 803, the pellet 804 and
    // the still picture 809, which no move makes ----
    // False for the ids they do not own.
    bool StartPieceObject();
    bool UpdatePieceObject();
    void UpdateFallingPiece();  // 802
    void UpdateHitZone();       // 803
    void UpdatePellet();        // 804
    // The piece breaks where it is: a burst, eight fast and eight slow fragments and a ring, made
    // by her.
    void BreakFallingPiece();
    // A fragment's frame: slowing by `slowBy` to `slowest`, spinning, scaled by `scaleBy`, fading
    // and darkening toward blue.
    void RunFragment(float slowBy, float slowest, float scaleBy);

    // ---- hollen_objects_slot0.cpp: the objects of the skills of her first move slot ----
    // False for the ids they do not own.
    bool StartSkillObject();
    bool UpdateSkillObject();
    // The owner's level of the card at this object's skillIndex.
    int8_t OwnLevel() const;
    void UpdateColumn();        // 810
    void UpdatePillarChain();   // 811
    void UpdateHoveringShot();  // 812
    bool ColumnContact();
    void ThrowColumnParticle();

    // ---- hollen_objects_slot1.cpp: the objects of the skills of her second move slot ----
    // False for the ids they do not own.
    bool StartSlot1Object();
    bool UpdateSlot1Object();
    void UpdateChancePiece();  // 815
    void UpdateChaser();       // 816
    void UpdateFloorRunner();  // 817
    // 815's landing: the outcome drawn, its pieces made, the piece gone.
    void DrawOutcome();
    // A burst of 815: active for `activeFrames`, then shrinking and fading (darkening toward blue).
    void RunBurst(int32_t activeFrames, bool clashes, bool darkens);
    // `count` small fragments (817 sequence 4) at the object, each its angle (-angleBase minus a draw
    // below angleSpan), then its speed (speedBase and a draw below speedSpan).
    void BreakFragment(int count, int32_t angleSpan, int32_t angleBase, int32_t speedSpan, float speedBase);

    // ---- hollen_objects_slot2.cpp: the objects of the skills of her third move slot ----
    // False for the ids they do not own.
    bool StartSlot2Object();
    bool UpdateSlot2Object();
    void UpdateHeldBody();     // 820
    void UpdateBeamPost();     // 821
    void UpdateBlockCaller();  // 822
    // What the held pieces of the third and fourth slots share: the thin start at the frame's
    // effect point, the widening and fading in, the fading out (the sliver grows tall), the seat at
    // her effect point, and her cooldown A held at its length and a margin.
    void StartThin();
    void GrowHeld();
    bool FadeHeld();
    void SitAtOwnerPoint(bool takeDirection = true);
    void HoldCooldownA(int32_t length, int32_t margin);

    // ---- hollen_objects_slot3.cpp: the objects of the skills of her fourth move slot ----
    // False for the ids they do not own.
    bool StartSlot3Object();
    bool UpdateSlot3Object();
    void UpdateSpherePost();  // 825
    void UpdateRushBody();    // 826
    void UpdateBuriedTrap();  // 827
    // The post's thin start: unseen, turning about the point 100 up, a sliver.
    void StartThinPost();
    // Her cooldown B held at its length and a margin.
    void HoldCooldownB(int32_t length, int32_t margin);
    // The floor's clip mask (made when `create`), kept at the floor under the object.
    void MaskAtFloor(bool create);
    // Stopped (objectCounters[0] 1): no hits, the sliver grows tall and fades, cooldown B held at
    // 180. True when it ran (the frame is over).
    bool StoppedFade();
    // The owner's drift at half strength (held above the floor when floorLimit).
    void RideHalfDrift(bool floorLimit);
    // The sphere's burst: sound, fifteen particles (faster when its post fades), and near the floor
    // the burst particles 848.
    void BurstSphere(bool fromFading);
    // The trap's eruption from under the floor.
    void EruptTrap();

    // ---- hollen_objects_card_stars.cpp: the objects of the spell cards 600 to 602 ----
    // False for the ids they do not own.
    bool StartStarObject();
    bool UpdateStarObject();
    void UpdateStreamShot();      // 850
    void UpdateGatheringPoint();  // 851
    void UpdateLineStar();        // 852
    // 851's point at its charge: four shots on the star's corners and a burst of particles.
    void ReleaseGatheredCharge();
    // A shot's end where it hit, in objects of its own action: a flash (sequence 5), five
    // particles (7), each its angle then its speed, and a ring (3) along the last angle.
    void BreakIntoFlash();
    // The pieces of a broken shot that the star points (851) and the sphere's shots (856) share:
    // 3 a ring that grows and fades, 5 a shrinking flash, 6 a ring shed outward, 7 a particle that
    // slows and, after 20 frames, shrinks and fades. Their start values, and their frame (false
    // when the piece ended).
    void StartShotPiece();
    bool StepShotPiece();

    // ---- hollen_objects_card_shells.cpp: the shells of spell card 603 and their bursts ----
    // False for the ids they do not own.
    bool StartShellObject();
    bool UpdateShellObject();
    void UpdateShell();  // 853
    // The shell's burst: one of four, by a draw.
    void BurstShell();
    // A ring of `count` objects 853 at `speed` in `sequence`, those whose angle points up behind.
    void ShellRing(int count, float speed, float sequence);

    // ---- hollen_objects_card_columns.cpp: the columns of the spell cards 604 and 605 ----
    // False for the ids they do not own.
    bool StartColumnObject();
    bool UpdateColumnObject();
    void UpdateColumnSource();  // 854
    void UpdateLandingRing();   // 855
    // `count` pieces of debris of its own action (sequence 1), each its angle (-60 less a draw
    // below 60), then its speed (10 and a draw below 10).
    void ThrowDebris(int count);
    // A column's box: 80 wide and 260 high above its foot, by its scales.
    void SetColumnBox();

    // ---- hollen_objects_card_overhead.cpp: the sphere of 606 and the riser of 607 ----
    // False for the ids they do not own.
    bool StartOverheadObject();
    bool UpdateOverheadObject();
    void UpdateRainSphere();  // 856
    void UpdateRiser();       // 857
    // A decoration of the great object (sequence 6 or 7) 480 above it: its angle, its spin, then
    // its facing drawn.
    void DropDecoration(int16_t sequence);

    // ---- hollen_objects_card_bands.cpp: the runners and bands of 610 and 611, the stream of 608
    // and 658 ----
    // False for the ids they do not own.
    bool StartBandObject();
    bool UpdateBandObject();
    void UpdateStreamPiece();    // 859
    void UpdateRunnerAndBand();  // 860

    // ---- hollen_objects_card_pillars.cpp: the spinning object of 612 and 613 and its pillars ----
    // False for the ids they do not own.
    bool StartPillarObject();
    bool UpdatePillarObject();
    void UpdateSpinner();  // 863
    // The spinning object meets the floor: it stands at height 0 as the burst, with two effects
    // 127, a ring and her sound 8.
    void BurstSpinner();

    // ---- hollen_objects_effects.cpp: particles, overlay, gauges, guard markers, scenario objects
    // ----
    // False for the ids they do not own.
    bool StartEffectObject();
    bool UpdateEffectObject();
    void UpdateBurstParticle();    // 848
    void UpdateDriftOverlay();     // 950
    void UpdateScenarioFall();     // 981
    void UpdateScenarioHold();     // 990
    void UpdateCooldownGauge();    // 996
    void UpdateGuardMarker();      // 998
    void UpdateScenarioCarrier();  // 999

    // ---- hollen_objects_story.cpp: the objects of the story attacks 900, 910, 970 ----
    bool StartStoryObject();
    bool UpdateStoryObject();
    void UpdateStoryScatter();       // 970
    void UpdateStoryFanShot();       // 900
    void UpdateFanShotCompanion();   // 900, sequence 2
    bool FanShotLocksOn();
    void UpdateStoryLobbedShot();    // 910
    bool HopOrExplode();
    void ExplodeHopper();
    struct StoryCells {
        float angle;
        float speed;
    };
    StoryCells ThrowPieces(int k, float atX, float atY, float angleFrom, uint32_t angleRange, float speedFrom,
                           uint32_t speedRange);
    void BounceOffSides(bool turns);
    // Falling onto the floor under it this frame.
    bool Falls() const;
    // The owner gone or in a hurt action.
    bool OwnerHurt() const;
};
