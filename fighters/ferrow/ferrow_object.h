#pragma once

// Ferrow's objects, character id 10, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Ferrow's own (start values and dispatch in ferrow_object.cpp),
// every other id is a shared object of the framework. Her bullets and bolts (800, 801), the close
// blast (802), the objects of her skills (810..827), her clones (847), the decoys and shells (848),
// the slash trail (849), the objects of her spell cards (850..861) and of her story (900..920), the
// emitter 980 and the guard ornaments (998) are hers; an own id without a behaviour (999) goes to
// the framework, which disarms it, steps it once and ends it.
//
// Parameters: P0 an angle in degrees (positive downward), P1 a speed, P2 the start sequence; the
// cells always exist (zero-filled when the spawner gave fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/ferrow/ferrow.h"

class FerrowObject : public CharacterObjectEx<Ferrow, FerrowObject> {
public:
    // ---- ferrow_object.cpp: start values, dispatch and the steps every object is written in ----
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The owner as Ferrow (never null for an object of her pool).
    Ferrow& Owner() const { return *fighter; }
    // "fades k" over the listed colour bytes: the object ends when its alpha is below k (orEqual:
    // at k or below); otherwise alpha and each listed byte drop by k. False when it ended.
    bool Fade(int32_t k, bool red, bool green, bool blue, bool orEqual = false);
    // The off-stage rule (with its own lower bound where given): false when the object ended.
    bool StayOnStage(float lowest = -100.0f);
    // Moves along P0 at P1 (SetVelocityByAngle), then x and y by the speeds.
    void Aim();
    // The step; false when the action ran out and the object ended.
    bool Step();
    // The first tick of frame `frame` of whatever sequence runs.
    bool FrameBegins(int16_t frame) const;
    // The animation has just entered the sequence on its own.
    bool Entered(int16_t sequence) const;
    // The owner's action is one of first..last.
    bool OwnerIn(int16_t first, int16_t last) const;
    // ShatterIfOwnerHurt; true when the object broke and ended.
    bool Shatter(int32_t mode, int16_t countA, int16_t countB);
    // After a contact the object is re-armed once more than `frames` frames have passed
    // (objectCounters[0] counts them).
    void RearmAfter(int16_t frames);
    // On every eighth frame a wisp (sequence 3) of its own action as a child, turned at random and
    // facing either way (the angle drawn first).
    void ShedWisp();
    // Spawns (or as a child spawns) one of her objects where this one stands, facing its way.
    void SpawnHere(int16_t id, float p0, float p1, float p2, int32_t layer = 1);
    void ChildHere(int16_t id, float p0, float p1, float p2, int32_t layer = 1);

    // ---- ferrow_objects_particles.cpp: the particle sequences many objects share ----
    // The burst ring that arms `hits` hits once it has grown; a lost clash unarms it unless
    // `lostClashUnarms` is false (it then re-arms as after a hit).
    void UpdateRing(int16_t hits, bool lostClashUnarms = true);
    void StartSwirl(float growthBase, uint32_t growthDraw);
    void UpdateSwirl(bool turnsBack);
    void StartAfterimage();
    void UpdateAfterimage();
    // A spark slowing by `slowing` to 0.5 at the least, shrinking and fading from `fadeFrom`.
    void StartSpark();
    void UpdateSpark(float slowing = 0.5f, int32_t fadeFrom = 15);
    // A puff of smoke drifting, growing and fading by `fade` (red kept).
    void StartPuff();
    void UpdatePuff(float slowing = 0.5f, int32_t fade = 10);
    // A flash tilted by P0, spinning and growing as it fades.
    void StartFlash();
    void UpdateFlash();
    // A pop halving its size every frame, gone after `frames` frames.
    void StartPop();
    void UpdatePop(int32_t frames = 1);
    // A pulse of light growing from `scale` as it flares up and down, over 30 frames.
    void StartPulse(float scale);
    void UpdatePulse();
    // A trap opening to its full size P0 over 18 frames; true on the frame it is open (and has
    // moved on to its next sequence).
    bool UpdateTrapAppear();
    // The point 35 back along the object's heading P0.
    float BehindX() const;
    float BehindY() const;

    // ---- ferrow_objects_normals.cpp: the objects of the normal attacks ----
    // The flight of a bullet (800's, the puppet's): it breaks when she is hurt, slows to 3, leaves
    // the stage, re-arms after a first won clash (`clashes`), and after 120 frames or a contact
    // bursts into five sparks. False when it ended.
    bool FlyBullet(bool clashes);
    // The bullet's spark and its glow behind it (800's sequences 2 and 3, also 910's and 920's);
    // false when it ended.
    bool UpdateBulletSpark();
    bool UpdateBulletGlow();
    void StartBullet();      // 800
    void UpdateBullet();     // 800
    void StartBolt();        // 801
    void UpdateBolt();       // 801
    void StartCloseBlast();  // 802
    void UpdateCloseBlast();
    void StartShell();  // 848
    void UpdateShell();
    void UpdateSlashTrail();  // 849

    // ---- ferrow_objects_skill_shots.cpp: the objects of the skills of move slot 0 ----
    void StartMissile();  // 810
    void UpdateMissile();
    void StartShardBolt();  // 811
    void UpdateShardBolt();
    void UpdateShardRing();
    void StartHeldOrb();  // 812
    void UpdateHeldOrb();

    // ---- ferrow_objects_skill_beams.cpp: the objects of the skills of move slot 1 ----
    void StartFlame();  // 815
    void UpdateFlame();
    void StartSweepBeam();  // 816
    void UpdateSweepBeam();
    void StartDisc();  // 817
    void UpdateDisc();

    // ---- ferrow_objects_traps.cpp: the objects of the skills of move slot 2 ----
    // A trap's armed frame (820, 821, 911): the countdown held at 3 while the opponent stands in
    // it, a pulse every fifteenth frame, dimmed by 10, and closing once its time (P1) is out. False
    // when it closed this frame.
    bool HoldTrap(int16_t& countdown);
    void StartTrap();  // 820, 821
    void UpdateTrap();
    void StartAura();  // 822
    void UpdateAura();

    // ---- ferrow_objects_puppet.cpp: the objects of the skills of move slot 3 ----
    void StartPuppet();  // 825
    void UpdatePuppet();
    void StartRadialBeam();  // 826
    void UpdateRadialBeam();
    void UpdateRingPiece();  // 827

    // ---- ferrow_objects_spell_discs.cpp: the objects of the spell cards 600..605 ----
    void StartCardDisc();  // 850, 853
    void UpdateCardDisc();
    void StartBurstBullet();  // 852
    void UpdateBurstBullet();
    void StartHandBeam();  // 854
    void UpdateHandBeam();
    void StartSwellingBlast();  // 855
    void UpdateSwellingBlast();

    // ---- ferrow_objects_spell_bombs.cpp: the objects of the spell cards 606..608 ----
    void StartBomb();  // 856, 857
    void UpdateBomb();
    void StartPoison();  // 858
    void UpdatePoison();

    // ---- ferrow_objects_spell_auras.cpp: the objects of the spell cards 609..611 ----
    void StartPowerBurst();  // 859
    void UpdatePowerBurst();
    void StartCloneAura();  // 860
    void UpdateCloneAura();
    void StartWard();  // 861
    void UpdateWard();

    // ---- ferrow_objects_story.cpp: the objects of the story actions ----
    void StartStoryMissile();  // 900
    void UpdateStoryMissile();
    void StartGhostBullet();  // 910
    void UpdateGhostBullet();
    void StartDriftingTrap();  // 911
    void UpdateDriftingTrap();
    void StartStoryBeam();  // 912
    void UpdateStoryBeam();
    void StartGunner();  // 920
    void UpdateGunner();

    // ---- ferrow_objects_support.cpp: the clones, the guard ornaments ----
    void StartClone();  // 847
    void UpdateClone();
    void UpdateGuardOrnament();  // 998
};
