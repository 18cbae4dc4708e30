#pragma once

// Zaphine's objects: bullets, homing shots, chains, pillars, waves and effects of character id 6,
// all from the fighter's pool. The object action alone says which object it is: 800..999 are
// Zaphine's own (start values and dispatch in zaphine_object.cpp, the per-frame handlers by family
// in zaphine_objects_*.cpp), every other id is a shared object of the framework. One declaration
// block per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (negative upward), P1 a speed, P2 the start sequence, P3 and
// P4 a count or a flag for the few objects that read them. Handlers change P0 and P1 while they
// fly; the cells always exist (zero-filled when the spawner gave fewer). W0.. and F0.. are
// objectCounters and objectValues.

#include <cstdint>
#include <initializer_list>

#include "fighter/character_object.h"
#include "fighters/zaphine/zaphine.h"

class ZaphineObject : public CharacterObjectEx<Zaphine, ZaphineObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    // Her guard effect 998, and where it stands beside her: for the standing guards, the
    // crouching ones and the air guard.
    static constexpr int16_t kGuardFlash = 998;
    static constexpr CharacterEx::GuardFlashPoints kGuardFlashPoints = {{35.0f, 55.0f, 85.0f}, {95.0f, 55.0f, 90.0f}};
    // The texture of the shots' ribbon trails.
    static constexpr int16_t kTrailTexture = 991;
    // The hit results her objects react to.
    static constexpr int32_t kClashLost = 4;
    static constexpr int32_t kHitLost = 5;
    static constexpr int32_t kGuarded = 6;
    static constexpr int32_t kClashWon = 8;
    // Her sound as a chain ends.
    static constexpr int32_t kOwnSoundChainEnd = 17;

    // ---- zaphine_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Zaphine's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id (shared ones, and own ones without a handler) goes to the framework, which
    // disarms, steps and ends the latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The start sequence the spawner chose (P2).
    void EnterChosenSequence();
    // Ends: the pool removes it after this update (ending twice is ending once).
    void End();
    bool Ended() const { return alive == 0; }
    // x += direction vx; y += vy.
    void Move();
    // Speeds along P0 at P1.
    void Fly();
    // One animation step; ends the object and false when the action ran through.
    bool Step();
    // Outside x -100..1380 or y -100..1060: ends and true.
    bool LeftStage();
    // Alpha below n ends the object (false); otherwise alpha, green and blue lose n, so the object
    // turns red as it fades. With `atN`, an alpha of exactly n ends it too.
    bool Fade(int32_t n, bool atN = false);
    // The same for alpha alone.
    bool AlphaFade(int32_t n, bool atN = false);
    // Both scales grow by d / are multiplied by factor.
    void Grow(float d);
    void ScaleBy(float factor);
    // The owner hurt (mode 0: any hurt action): the shards a and b, and the object ends; true then.
    bool Shatter(int32_t mode, int16_t a, int16_t b);
    // A guarded hit re-arms it, without limit.
    void Rearm() { CheckGuardedCount(0); }
    // A new object of the same fighter at (atX, atY) with these parameters (layer -1 as 255).
    ZaphineObject* Spawn(int16_t newAction, float atX, float atY, int8_t facing, int32_t drawLayer,
                         std::initializer_list<float> values);
    ZaphineObject* SpawnChild(int16_t newAction, float atX, float atY, int8_t facing, int32_t drawLayer,
                              std::initializer_list<float> values);
    // The owner runs one of these actions.
    bool OwnerRuns(std::initializer_list<int16_t> actions) const;

    // ---- zaphine_objects_normals.cpp: the objects of the normal attacks ----
    void UpdateBullet();       // 800
    void UpdateHomingShot();   // 801
    void UpdateSwingEffect();  // 848
    // 998: beside her at the point of the guard she holds (it stays where it is once she stops
    // guarding); when its animation has run through it ends, and her next guard shows another.
    void UpdateGuardEffect();

    // ---- zaphine_objects_skills.cpp: the objects of the special moves ----
    void UpdateBurstShot();     // 810
    void UpdateRushEffect();    // 811
    void UpdateRingShot();      // 815
    void UpdateLance();         // 817
    void UpdateRisingEffect();  // 820
    void UpdatePillar();        // 821
    void UpdateDiveEffect();    // 825
    void UpdateStompPiece();    // 826
    void UpdateSpinningShot();  // 827
    // The debris of the stomp's pieces 826 and the story dive's 901 by its form: 0 a flash, 1 a
    // piece flying off, 3 a spinning piece, kDebrisTrail a wave's trail. The start values (false
    // for another form) and a frame of it (false when it ended).
    static constexpr int16_t kDebrisTrail = 5;
    bool StartDebris(int16_t form);
    bool UpdateDebris(int16_t form);

    // ---- zaphine_objects_spell_cards.cpp: the objects of the spell cards ----
    // The start values of 850-859; false for any other action.
    bool StartSpellCardObject();
    void UpdateRisePillar();    // 850
    void UpdateSpear();         // 851, 854
    void UpdateSpinPiece();     // 852, 855, 856
    void UpdateRainPillar();    // 853
    void UpdateLanceChain();    // 857
    // A link of a lance chain (857, 900; P3 its index): while the chain grows it makes the next
    // link at its tip once, turning at most 7 degrees toward the opponent; after `life` frames it
    // ends with an end piece, at once when her life is spent.
    void UpdateLanceLink(bool grows, int16_t life);
    void UpdateContractAura();  // 858
    void UpdateBurst();         // 859
    // Fade(n), then both scales grow by F0, the turn F1 is taken off rotationZ, and both shrink
    // by a tenth; false when the fade ended it.
    bool SpinFade(int32_t n);

    // ---- zaphine_objects_story.cpp: the objects of the story actions ----
    // The start values of 900-903; false for any other action.
    bool StartStoryObject();
    void UpdateStoryLanceChain();  // 900
    void UpdateDivePiece();        // 901
    void UpdateBarrageShot();      // 902
    void UpdateHoverPiece();       // 903
    void UpdateScenery();          // 999
    // The flashes of 902 and 903: from nothing to four times their size, turned at random, fading
    // from their 15th frame; false when the flash ended.
    void StartFlash();
    bool UpdateFlash();
    // A shot of 902 bursts: the burst in its place, and the shot ends.
    void BurstShot();
    // The straight shots of 902 and 903: along P0 and turned that way; false when they left the
    // stage's band and ended.
    bool FlyStraight();
    // A burst or spent shot of 902 and 903 shrinking and fading; false when it ended.
    bool ShrinkAway();

    // ---- zaphine_objects_chain.cpp: the claw's chain 816 ----
    void UpdateChain();
    // The angle at the opponent (100 above its feet) in the object's facing.
    float AimAngle();
    // The link's growth: F2 becomes the angle of the next link, turned toward the opponent by at
    // most maxTurn degrees from this link's P0.
    void Link(float maxTurn);
    // The link's tip, 28 along P0: where the next link, the joint and the end piece begin.
    float TipX();
    float TipY();

    // The base of a chain in her hand (816, 857): at her hand while it follows, otherwise it
    // shrinks and fades.
    void UpdateChainBase(bool follows);
    // Joints and end pieces of a chain (816, 857).
    void UpdateChainPiece();

private:
    void UpdatePlainLink();
    void UpdateGrabbingLink();
    void EndGrabbingLink(bool sound);
};
