#pragma once

// Gorbul's objects, character id 21, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Gorbul's own (start values and dispatch in gorbul_object.cpp),
// every other id is a shared object of the framework. His own ids without a handler play
// through in the framework: disarmed, stepped and ended.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down) or an orbit
// angle, P1 a speed, radius or growth step, P2 the start sequence (truncated toward zero); the
// cells always exist (zero-filled when the spawner gave fewer). Objects write their decaying
// speeds and turning angles back into them.
//
// The framework's names for the object fields: objectCounters[0..4] the work counters,
// objectValues[0..4] the work values, hitCounter the hits left, grazeCount the guarded count,
// freezeExempt the ignore-freeze flag, parentObject the parent.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gorbul/gorbul.h"

class GorbulObject : public CharacterObjectEx<Gorbul, GorbulObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- gorbul_object.cpp: start values, dispatch and the conventions every object follows ----
    void OnActionStart() override;
    void Update() override;

    // The sequence s lies in first..last (an orb kit's looks, fragments, glows).
    static bool In(int16_t s, int16_t first, int16_t last) { return s >= first && s <= last; }
    // rN: a draw of the shared generator, 0 .. n - 1, as a float.
    static float Roll(uint32_t n) { return shared_objects::DiceF(n); }
    // P_i as a cell the handler may change.
    float& P(int i);
    // The velocity from the angle and speed cells.
    void AlongAngle();
    // A new object at (atX, atY), facing as this one, on the layer; a child of this one.
    CharacterObjectExBase* Create(int16_t newAction, float atX, float atY, uint8_t drawLayer, float p0, float p1,
                                  float p2);
    CharacterObjectExBase* CreateChild(int16_t newAction, float atX, float atY, uint8_t drawLayer, float p0, float p1,
                                       float p2);
    // True when the object was struck out (hit result 5); it has died.
    bool Struck();
    // The owner is in a hurt action.
    bool OwnerHurt() const { return ownerFighter != nullptr && ownerFighter->IsInHurtAction(); }
    // The owner hurt: a effects 200 and b effects 201 where the object is, and it dies. True when it
    // died.
    bool Shatter(int16_t a, int16_t b);
    // Tail A: the object dies outside x -100..1380, y -100..1060; else it moves and steps (ending
    // when its chain ran through).
    void TailA();
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // x += vx x direction, y += vy.
    void Move();
    // The object ends (once; nothing more happens this frame).
    void Die();
    // *alpha -k*: the object ends when alpha is below k, else alpha - k. False when it ended.
    bool FadeOut(int32_t k);

    // ---- gorbul_objects_normals.cpp: the orbs 800, the wave objects 801 and the flashes 848 of his
    // normals ----
    void StartOrb();
    void UpdateOrb();
    void StartFragment();
    void RunFragment();
    void RunGlow();
    // The orb dies into `count` fragments of that sequence (two draws each: the angle, the speed).
    void Burst(int count, int16_t fragmentSequence);
    void StartWave();
    void UpdateWave();
    bool RunShotHead();
    bool RunMine();
    void StartFlash();
    void UpdateFlash();

    // ---- gorbul_objects_skills.cpp: the dispatch of the skills' objects 810-826 ----
    // False for the ids they do not own.
    bool StartSkillObject();
    bool UpdateSkillObject();

    // ---- gorbul_objects_skills_launchers.cpp: the launchers 810, the bomb launcher 811 with its
    // mother, bombs and tethers, the seeds 812; the edge launcher other launchers share ----
    // x at or past the view's left or right edge, or y at or above its top.
    bool AtViewEdge() const;
    // The edge launcher's frame (after the action's own first test): a particle of the action's
    // sequence 13 every third frame; at the view edge it dies and true (the caller does what its
    // action does there); otherwise the velocity from P0, P1.
    bool RunEdgeLauncher();
    // The launcher particle (sequence 13): fading, shrinking, sinking.
    void RunLauncherParticle();
    // The fragment start with its spin drawn twice (the second draw counts).
    void StartFragmentSpunTwice();
    void StartLauncher();
    void UpdateLauncher();
    void FireOrbsAtOpponent();
    void StartBombLauncher();
    void UpdateBombLauncher();
    void SpawnBombFragment();
    void RunBomb();
    void RunMother();
    void StartSeed();
    void UpdateSeed();
    void RunSeed();
    void RunExplosion(int32_t spentAt, int32_t fadeAt, bool shrinkAlways);

    // ---- gorbul_objects_skills_beams.cpp: the charge light and beams 815, the lance 816 with
    // its orbs, flashes, streaks and darts ----
    void StartBeam();
    void UpdateBeam();
    void RunChargeLight();
    bool RunSweepingBeam();
    void StartLance();
    void UpdateLance();
    void RunLance();
    void RunDart();

    // ---- gorbul_objects_skills_rings.cpp: the ring orbs 820, the steered core 821 with its
    // missiles and sparks, the flashes 825 and 826 ----
    void StartRingOrb();
    void UpdateRingOrb();
    void OrbitStep();
    // The circling of sequences 1 and 5: false when the frame ended.
    bool RunCircling(bool drifting);
    void StartCore();
    void UpdateCore();
    void RunCoreItself();
    void RunMissile();
    void RunCoreSpark();
    void StartRushFlash();
    void UpdateRushFlash();
    void StartSweepFlash();
    void UpdateSweepFlash();

    // ---- gorbul_objects_spell_cards.cpp: the dispatch of the spell cards' objects 850..858 ----
    // False for the ids they do not own.
    bool StartSpellCardObject();
    bool UpdateSpellCardObject();

    // ---- gorbul_objects_spell_orbs.cpp: the curling orbs 850, the rushing orbs 853, the edge
    // launchers 856 (started as the launchers 810), the spiralling orbs 858, and the frame ends
    // they share ----
    // Tail M: move, then step. Tail B: as tail A with the wide box x -600..1880, y -100..1060.
    void TailM();
    void TailB();
    // *alpha +k to 255*; true once it reached 255.
    bool FadeInTo255(int32_t k);
    void StartCurlingOrb();  // 850, 853
    void Curl();
    void UpdateCurlingOrb();  // 850, 853
    bool RunCurlingOrb();
    void UpdateLauncherOrb();  // 856
    void StartSpiralOrb();  // 858
    bool RunSpiral();
    void UpdateSpiralOrb();

    // ---- gorbul_objects_spell_marks.cpp: the muzzle 851, the draining shot 852 and the exploding
    // shot 855 with their marks and satellites ----
    bool OutsideShotBounds() const;
    void StartSpark();
    void RunSpark(bool rising);
    // A rising spark where the shot was, and the shot dies.
    void LeaveRisingSpark();
    // At a clean hit the shot becomes the mark on the opponent's chest; true when it did.
    bool BecomeMark();
    // The mark on the opponent's chest, pulsing.
    void SitOnOpponent();
    // A satellite at this orbit angle is drawn in front of the opponent on the near half.
    void OrbitLayer(float angle);
    // The muzzle's and the cloud's state 0 opens them (scale toward 1 as objectValues[0] shrinks by
    // 0.85 a frame; open below 0.005: state 1), state 2 closes them (scale x 0.8 a frame).
    void OpenOrClose();
    void StartMuzzleShot();  // 851
    void UpdateMuzzleShot();
    void RunMuzzle();
    void StartDrainShot();  // 852
    void UpdateDrainShot();
    bool RunMarkingShot();
    void RunDrainSatellite();
    void RunDrainMark();
    void StartExplodingShot();  // 855
    void UpdateExplodingShot();
    bool RunExplodingSatellite();
    bool RunExplodingMark();

    // ---- gorbul_objects_spell_beams.cpp: the cloud 854 and the lances, beams and aura 857 ----
    void StartCloud();
    void UpdateCloud();
    bool RunCloud();
    void StartFallingLance();
    void UpdateFallingLance();
    void RunLanceBeam();
    void RunLanceAura();

    // ---- gorbul_objects_basic.cpp: the debris 971 of the hard landings and the guard spark 998 ----
    // False for the ids they do not own.
    bool StartBasicObject();
    bool UpdateBasicObject();
    void UpdateDebris();  // 971

    // ---- gorbul_objects_story.cpp: the rings, pieces and rocks 900 and 981, the shots 920 and the
    // orbs 930 of his story attacks (false for the ids they do not own) ----
    bool StartStoryObject();
    bool UpdateStoryObject();

    // ---- gorbul_objects_story_dive.cpp: the eruptions, debris, rocks and mark 910 of the dive ----
    void StartEruption();
    void UpdateEruption();
    // A flying piece, rock or meteor begins: one hit, along its angle, turned at random, sized 0.9
    // to 1.09, spinning by up to 5 degrees a frame (four draws in that order).
    void StartTumbling();
    // A shock ring's frame: wider by its growth step (slowing), flatter, fading; false once faded.
    bool RunShockRing();
    // A tumbling piece's frame: fading, spinning, falling by `fall`, bouncing off the floor.
    bool RunTumblingPiece(float fall);

    // ---- gorbul_objects_story_final.cpp: the rings, pieces and meteors 940-943, the flash 944, the
    // ticker 949 and the motes 970 of the final phase ----
    bool StartFinalPhaseObject();
    bool UpdateFinalPhaseObject();
};
