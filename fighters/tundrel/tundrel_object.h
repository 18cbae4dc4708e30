#pragma once

// Tundrel's objects, character id 9, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Tundrel's own (start values and dispatch in tundrel_object.cpp),
// every other id is a shared object of the framework. His thrown rocks (800, 801), the hand
// decoration 848, the objects of his skills 810..823, of his spell cards 850..858 and 862, the
// emitter 980, the guard ornament 998, the rising spark 999 and the objects of his story actions
// 900..940 are his; his other own ids (807, 808) disarm, play through and end in the framework.
//
// Parameters: P0 an angle in degrees, P1 a speed, P2 the start sequence; the cells always exist
// (zero-filled when the spawner gave fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/tundrel/tundrel.h"

class TundrelObject : public CharacterObjectEx<Tundrel, TundrelObject> {
public:
    // ---- tundrel_object.cpp: start values, dispatch and the steps the object actions share ----
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The colour channels a fade lowers besides the alpha.
    enum Channel : uint8_t { kRed = 1, kGreen = 2, kBlue = 4 };
    // Blue and green lowered with the alpha: the fade of most of his chips, puffs and flashes.
    static constexpr uint8_t kABG = kBlue | kGreen;
    // Alpha and the channels lowered by k; the object ends when the alpha is k or less before the
    // fade. False when it ended.
    bool FadeBy(int32_t k, uint8_t channels);
    // The same, except that the object ends only when the alpha is below k.
    bool ThinBy(int32_t k, uint8_t channels);
    // The speeds from P0 and P1 (angle and speed).
    void VelocityFromParams();
    // Ends the object outside x -100..1380, y -100..1060; false when it ended.
    bool StayOnStage();
    // x and y move by the speeds, then the animation steps; the object ends when its action ran
    // through. False when it ended.
    bool StandardStep();
    // The owner's pattern sound.
    void PlayOwnerSound(int32_t slot);
    // He is beaten (his life below 1): his story objects stop.
    bool OwnerDown() const;

    // ---- tundrel_objects_normals.cpp: the objects of the normal attacks ----
    void StartBouncingRock();  // 800
    void UpdateBouncingRock();
    void StartBurstingRock();  // 801
    void UpdateBurstingRock();
    void StartHand();  // 848
    void UpdateHand();

    // ---- tundrel_objects_skills.cpp: the objects of the skills ----
    void StartShockWave();  // 810, 862
    void UpdateShockWave();
    // The wave's trail, which the story's homing wave 921 leaves too: a ring that throws four
    // puffs of the action given, a flash and a puff (the caller goes on to its step unless it ended).
    enum WavePiece : uint8_t { kWaveRing, kWaveFlash, kWavePuff };
    void StartWavePiece(WavePiece piece, int16_t puffs);
    void UpdateWavePiece(WavePiece piece);
    void StartPillar();  // 811
    void UpdatePillar();
    void StartQuakeDebris();  // 820
    void UpdateQuakeDebris();
    // The dust of 820 and 862: turned at random, sized 1..1.9, its spin 5 - 0..9.9; it drifts
    // slowing, spins down and thins (false once it ended).
    void StartDust();
    bool DriftDust();
    static constexpr int16_t kCloudPuffAction = 816;
    void StartCloud();  // 816
    void UpdateCloud();
    bool DriftCloud();

    // ---- tundrel_objects_boulders.cpp: the boulder 815 and the arcing boulder 821 ----
    // The held boulder's sequences, the same in 815 and in the story's final boulder 940: small,
    // medium and large, the sparkles drawn in and flung out.
    static constexpr int16_t kHeldSmall = 7;
    static constexpr int16_t kHeldMedium = 8;
    static constexpr int16_t kHeldLarge = 9;
    static constexpr int16_t kSparkleIn = 10;
    static constexpr int16_t kSparkleOut = 11;
    void StartBoulder();  // 815
    void UpdateBoulder();
    // 815's burst flash (3), pieces (4), dust (5), spark (6), sparkles (10 drawn in, 11 flung out),
    // growth flash (12) and ring (13), which the story's final boulder 940 shares: start values
    // (4, 5, 10) and one frame before the step; false when it ended.
    void StartBoulderDecoration();
    bool UpdateBoulderDecoration();
    void UpdateHeldBoulder();
    void UpdateThrownBoulder();
    void StartArcingBoulder();  // 821
    void UpdateArcingBoulder();
    void LandArcingBoulder();
    // The small rocks' sequence in 821, 857 and 910, and how a landing boulder throws a rock or a
    // second boulder: its angle and speed.
    static constexpr int16_t kSmallRock = 6;
    struct Throw {
        float angle;
        float speed;
    };
    // What 821, 857 and the story barrage 910 share, each spawning its own kind: a thrown piece (3)
    // where it lands, up to 100 to either side; the pieces of a small rock that breaks, within 10
    // of it; a dust (sequence given) within reach of it, drawing its angle, then its y and x
    // offsets; and the decoration sequences 1 (launch flash), 2, 7 (dust), 3 (thrown piece, fading
    // from the frame given), 4 (rolling piece) and 5, 8, 10 (impact clouds).
    void ThrowBoulderPiece();
    void BreakBoulderRock(int pieces);
    // A boulder in flight (after the caller's own checks): guarded contacts re-arm it, clashes up
    // to the number given; dust every `dustEvery` frames within 100; it falls by `fall`. True when
    // it lands this frame (the caller breaks it), otherwise it has made its step.
    bool FallBoulder(int16_t clashes, int32_t dustEvery, float fall);
    // A small rock in flight: guarded contacts up to `grazes`, one held clash; it breaks into its
    // pieces once its hits are spent or where it lands (with its cloud 8 and the landing sound);
    // dust every tenth frame within 20; it falls by `fall`.
    void FlySmallRock(int16_t grazes, float fall, int pieces);
    void RaiseBoulderDust(int32_t reach, float sequence);
    void UpdateBoulderPiece(int32_t thrownFadeFrom);

    // ---- tundrel_objects_214.cpp: the creature 812, the mist and spirits 817, the missile 822 ----
    void StartCreature();  // 812
    void UpdateCreature();
    void StartMist();  // 817
    void UpdateMist();
    void StartMissile();  // 822
    void UpdateMissile();

    // ---- tundrel_objects_whirlwinds.cpp: the whirlwinds 813, 818 and the vortex 823 ----
    // The turn a frame of his whirlwinds and of the story vortices 900, 901.
    static constexpr float kSpin = 40.0f;
    void StartWhirlwind();  // 813, 818
    void UpdateWhirlwind();
    void StartVortex();  // 823
    void UpdateVortex();
    // The pull objectValues[0] grows by `by` up to `most` and carries the opponent toward the
    // object (away from it when `away`): the owner's push on the opponent lowered by the
    // opponent's direction times the pull when the object is at or left of it, raised otherwise.
    void PullOpponent(float by, float most, bool away);

    // ---- tundrel_objects_spell_cards.cpp: the rocks 850, 853, the glows 851, 854, the flash 852,
    // the orbs 856 and the smoke 858 ----
    void StartHurledRock();  // 850, 853
    void UpdateHurledRock();
    void UpdateHeldRock();
    void UpdateCrushingRock();
    void UpdateRockDebris();
    void StartGlow();  // 851, 854
    void UpdateGlow();
    void StartFlash();  // 852
    void UpdateFlash();
    void StartOrbs();  // 856
    void UpdateOrbs();
    void StartSmoke();  // 858
    void UpdateSmoke();

    // ---- tundrel_objects_spell_giant.cpp: the ground wave and bombardment 855, whose flash (0) and
    // dust (2) the story giant's 920 plays as they are ----
    void StartGroundWave();
    void UpdateGroundWave();

    // ---- tundrel_objects_spell_boulder.cpp: the great boulder 857 ----
    void StartGreatBoulder();  // 857
    void UpdateGreatBoulder();
    void LandGreatBoulder();

    // ---- tundrel_objects_story_vortices.cpp: the story vortices 900 and 901 ----
    void StartStoryVortex();
    void UpdateStoryVortex();

    // ---- tundrel_objects_story_barrage.cpp: the story barrage 910 ----
    void StartBarrage();
    void UpdateBarrage();
    void LandBarrageBoulder();

    // ---- tundrel_objects_story_homing.cpp: the giant's homing waves 921, the chase's orbs 930 ----
    void StartHomingWave();
    void UpdateHomingWave();
    void StartHuntingOrb();
    void UpdateHuntingOrb();

    // ---- tundrel_objects_story_boulder.cpp: the final story boulder 940 ----
    void StartFinalBoulder();
    void UpdateFinalBoulder();

    // ---- tundrel_objects_support.cpp: the emitter 980, the guard ornament 998, the spark 999 ----
    void StartSpark();
    void UpdateSpark();
    // The spark's rise, which the chase's motes 930 share: it turns more and more slowly, drifts
    // upward faster and faster and thins out; a spark that keeps moving (sequence 0) keeps at least
    // speed 1 and thins from its fifth frame, the other may stop and thins fast from its second.
    void RiseAsSpark(bool keepsMoving);
};
