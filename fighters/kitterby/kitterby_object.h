#pragma once

// Kitterby's objects, character id 19, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Kitterby's own (start values and dispatch in
// kitterby_object.cpp), every other id is a shared object of the framework. Hers are the effects
// that serve many moves (the splash, sparks and remote hit boxes 989, the stance marker 990, the
// guard flash 998), the shots of her normals and the objects of her skills, each family in its
// own file below; her own ids without a handler are disarmed, stepped once and ended by the framework.
//
// Parameters: P0 an angle in degrees (SetVelocityByAngle's: positive points down), P1 a speed,
// P2 the start sequence, P3 an extra value; the cells always exist (zero-filled when the spawner
// gave fewer). Objects write their decaying speed and turning angle back into them.
//
// The framework's names for the object fields: objectCounters[0..4] the work counters,
// objectValues[0..4] the work values, hitCounter the hits left, grazeCount the guarded count.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/kitterby/kitterby.h"

class KitterbyObject : public CharacterObjectEx<Kitterby, KitterbyObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- kitterby_object.cpp: start values, dispatch and the conventions every object follows ----
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // The object's animation has just entered the sequence.
    bool Begun(int16_t sequence) const;
    // The step; false when the action's chain ran through and the object ended.
    bool Step();
    // The fighter whose pool made the object.
    Kitterby* Owner() const { return static_cast<Kitterby*>(ownerFighter); }
    // Alpha down by n; the object ends instead once alpha is below n. False when it ended.
    bool Fade(int32_t n);
    // The same, the object ending once alpha is below `endBelow`.
    bool FadeBelow(int32_t n, int32_t endBelow);
    // Alpha and the green and blue bytes (which wrap) down by n. False when it ended.
    bool FadeGreenBlue(int32_t n);
    // Owner SE: the owner's own sound in that slot.
    void OwnerSE(int32_t slot);
    // The owner's action is that one.
    bool OwnerIn(int16_t ownerAction) const;
    // A new object, facing as this one does, with three parameters.
    CharacterObjectExBase* Create(int16_t newAction, float atX, float atY, int32_t drawLayer, float p0, float p1,
                                  float p2);
    CharacterObjectExBase* Create(int16_t newAction, float atX, float atY, int32_t drawLayer, float p0, float p1,
                                  float p2, float p3);
    CharacterObjectExBase* CreateChild(int16_t newAction, float atX, float atY, int32_t drawLayer, float p0, float p1,
                                       float p2);
    // The clip mask from action 995 at (atX, atY), scaled by `scale` both ways, facing as the object.
    void MaskFrom995(float atX, float atY, float scale);
    // The Splash: m drops 989 {angle_i + r10, 10 + r20, 2} ahead at 100, each behind when its angle
    // points down, then n chips {chipAngle - r60, 5 + r10, 3, or 4 when r10 > 5} at d + r200 ahead.
    void Splash(int m, float firstAngle, float angleStep, int n, float d, float chipAngle = -30.0f);
    // Alpha and two colour bytes (which wrap) down by n: green and red (kGreenRed) or green and
    // blue (kGreenBlue). The object ends instead once alpha is below `endBelow` (n when 0). False
    // when it ended.
    enum class FadePair : uint8_t { kGreenRed, kGreenBlue };
    bool FadeWith(FadePair pair, int32_t n, int32_t endBelow = 0);
    // The struck test: a hit result of 5 ends the object. True when it ended.
    bool Struck();
    // shatter(a, b): the owner hurt bursts the object into effects and ends it. True when it ended.
    bool Shatter(int16_t a, int16_t b);
    // The spend test with the guard and clash limits: true when the object is spent; otherwise a
    // result is cleared and it stays armed.
    bool Spent(int16_t guardLimit, int16_t clashLimit);
    // The same, but an unspent result stands (the object re-arms it by its own count).
    bool SpentKeepingResult(int16_t guardLimit, int16_t clashLimit);
    // The bounds boxes: the object ends outside x minX..maxX, y minY..maxY. False when it ended.
    bool WithinBox(float minX, float maxX, float minY, float maxY);
    bool WithinBoxA() { return WithinBox(-100.0f, 1380.0f, -200.0f, 1200.0f); }
    bool WithinBoxB() { return WithinBox(-400.0f, 1480.0f, -300.0f, 1100.0f); }
    bool WithinBoxC() { return WithinBox(-300.0f, 1580.0f, -200.0f, 1200.0f); }
    // The Column flash kit, one frame: wider, first taller then shorter, fading by `fade` (alpha
    // alone, or with a colour pair) once it shrinks. False when it ended.
    bool RunColumnFlash(int32_t fade, bool alphaOnly, FadePair pair = FadePair::kGreenRed);
    // The periodic re-arm: a hit result stays `limit` + 1 frames (counted in `counter`), then it is
    // cleared (and one hit given back, with refill) so that the object may hit again.
    void ReArm(int16_t& counter, int16_t limit, bool refill = false);
    // The bouncing disc's turns off the floor and the view's edges, each taking one of the bounces
    // left (P3) with a sound and a splash of `splashAction`.
    void BounceOffStage(int16_t splashAction);
    // A spent disc flies back at half its speed, up at 7.5, and spins out; one frame of that.
    void SpendDisc();
    bool RunSpentDisc();
    // Velocity from P0 and P1.
    void Velocity() { SetVelocityByAngle(P(0), P(1)); }
    // The Flame column kit (a rising column in its clip mask, its width drawn twice from
    // widthBase), the Smoke kit and the Debris kit: their starts and one frame of each. False when
    // the object ended.
    void StartFlameColumn(float widthBase = 0.35f);
    bool RunFlameColumn();
    void StartSmoke();
    bool RunSmoke();
    bool RunDebris(float gravity = 0.5f);
    // The clip mask from action 995 at (atX, atY), scaled scaleX by scaleY.
    void MaskFrom995(float atX, float atY, float scaleX, float scaleY);
    // The start of a shard (806, 821): circling, unseen at first, on the orbit round the owner
    // (100 up, its height offset and spin drawn); or a fragment flying off.
    void StartShard(bool circling);
    // The drop (808 and the card's 851): its start (the drop 0 turned along its flight at half
    // size, a droplet 1 thrown at a size and turn drawn); its burst into two droplets thrown up at
    // speedBase + 0..5 (it swells by a fifth and pops); one frame of the popped drop, still,
    // swelling and fading. False when it ended.
    void StartDrop();
    void BurstDrop(float speedBase);
    bool RunPoppedDrop();
    // The seed (812 and the card's 853): where it lands, the floor's column flash in
    // `flashSequence` and three fragments; one frame of a fragment (falling, growing, fading) and
    // of its pop (swelling, fading). False when it ended.
    void LandSeed(float flashSequence, float fragmentSequence);
    bool RunSeedFragment();
    bool RunSeedPop();
    // The Spark kit: its start, and one frame of it.
    void StartSpark();
    bool RunSpark();

    // ---- kitterby_objects_effects.cpp: the splash and hit boxes 989, the stance marker 990, the
    // guard flash 998 ----
    // False for the ids they do not own.
    bool StartEffectObject();
    bool UpdateEffectObject();
    void StartSplashPiece();   // 989
    void UpdateSplashPiece();  // 989
    void StartStanceMarker();  // 990
    void UpdateStanceMarker(); // 990
    void UpdateGuardFlash();   // 998

    // ---- kitterby_objects_normals.cpp: the shots of the B and C normals ----
    // False for the ids they do not own.
    bool StartNormalObject();
    bool UpdateNormalObject();
    void UpdateOrb();        // 800
    void UpdateDisc();       // 801
    void UpdateGroundWave(); // 805
    void UpdateShard();      // 806
    void UpdateBomb();       // 807
    void UpdateDrop();       // 808
    void UpdateBall();       // 809

    // ---- kitterby_objects_skills.cpp: the objects of the skills ----
    // False for the ids they do not own.
    bool StartSkillObject();
    bool UpdateSkillObject();
    void UpdatePillar();  // 810
    void UpdateMine();    // 811
    void UpdateSeed();    // 812

    // ---- kitterby_objects_slot1.cpp: the objects of the second move slot ----
    // False for the ids they do not own.
    bool StartSlot1Object();
    bool UpdateSlot1Object();
    void UpdateAura();        // 815
    void UpdateBlade();       // 816
    void UpdateRainbowOrb();  // 817

    // ---- kitterby_objects_slot2.cpp: the objects of the third move slot ----
    // False for the ids they do not own.
    bool StartSlot2Object();
    bool UpdateSlot2Object();
    void UpdateBlast();       // 820
    void UpdateShardRing();   // 821
    void UpdateDrillCloud();  // 822

    // ---- kitterby_objects_slot3.cpp: the objects of the fourth move slot and of her timed
    // effects ----
    // False for the ids they do not own.
    bool StartSlot3Object();
    bool UpdateSlot3Object();
    void UpdateCurseBubble();  // 825
    void UpdateCurseField();   // 826
    void UpdateOrbiter();      // 827

    // ---- kitterby_objects_spell_cards.cpp: the objects of the spell cards 600, 601, 603, 604 ----
    // False for the ids they do not own.
    bool StartSpellCardObject();
    bool UpdateSpellCardObject();
    void UpdateCardBlade();    // 850
    void UpdateCardDrop();     // 851
    void UpdateCardSeed();     // 853
    void UpdateCardDisc();     // 854

    // ---- kitterby_objects_spell_card_sweeps.cpp: the tornadoes 852, the blade stream 855 and the
    // comets 856 ----
    // False for the ids they do not own.
    bool StartSweepObject();
    bool UpdateSweepObject();
    void UpdateTornado();      // 852
    void UpdateBladeStream();  // 855
    void UpdateComets();       // 856

    // The hue orb (857, and 940 of her final spell), one frame of its stages: it grows by
    // `growth` to `limit`, where it arms itself; it stays armed while it has not hit, has lived
    // fewer than `lifetime` frames and `mayStayArmed` holds (counting its guarded hits first when
    // `countsGuards`); spent, it slows, shrinks and fades. The stages run in that order within
    // one frame, so an orb armed or spent this frame already does the next stage's work. Its
    // colour cycles with its frames.
    struct HueOrbShape {
        float growth;
        float limit;
        int16_t lifetime;
        bool countsGuards;
    };
    void RunHueOrb(const HueOrbShape& shape, bool mayStayArmed);

    // ---- kitterby_objects_spell_card_orbs.cpp: the hue orbs 857 and the homing orbs 859 ----
    // False for the ids they do not own.
    bool StartOrbCardObject();
    bool UpdateOrbCardObject();
    void UpdateHueOrb();     // 857
    void UpdateHomingOrb();  // 859

    // ---- kitterby_objects_spell_card_heal_seed_beam.cpp: the rising bubbles 862, the seed 863,
    // the beam 869 ----
    // False for the ids they do not own.
    bool StartHealSeedBeamObject();
    bool UpdateHealSeedBeamObject();
    void UpdateRisingBubble();   // 862
    void UpdateCardSeedling();   // 863
    void UpdateBeam();           // 869

    // ---- kitterby_objects_story.cpp: the objects of her story patterns: the tornadoes 900, the
    // flight's blade 910 and discs 911, the seeds and pillars 920, the leap and slam's pieces 930 ----
    // False for the ids they do not own.
    bool StartStoryObject();
    bool UpdateStoryObject();

    // ---- kitterby_objects_story_final.cpp: the objects of her final spell and its scenes: the
    // hue orbs 940, the geyser 941, the background scroller 948, the countdown keeper 949, the
    // barrage sparkles and stage pieces 970, the carrier 999 ----
    // False for the ids they do not own (948 and 949 take the shared start).
    bool StartFinalSpellObject();
    bool UpdateFinalSpellObject();

    // ---- kitterby_objects_sinking_throw.cpp: the bubbles 858 of the sinking throw 608 ----
    // False for the ids they do not own.
    bool StartSinkingThrowObject();
    bool UpdateSinkingThrowObject();
    void UpdateThrowBubble();  // 858
};
