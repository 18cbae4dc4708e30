#pragma once

// Gessamy's objects, character id 8, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Gessamy's own (start values and dispatch in gessamy_object.cpp),
// every other id is a shared object of the framework. Her bullets (800, 801), the objects of her
// special moves (810..827), the strike bodies 848, the carrier 849, the objects of her spell cards
// and of her story, the emitter 980, the relocation gates 981, the guard flash 998 and the follower
// 999 are hers; an own id without a behaviour goes to the framework, which disarms it, steps it
// once and ends it.
//
// Parameters: P0 an angle in degrees, P1 a speed, P2 the start sequence; the cells always exist
// (zero-filled when the spawner gave fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/gessamy/gessamy.h"

class GessamyObject : public CharacterObjectEx<Gessamy, GessamyObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    // Where her guard flash stands beside her: for the standing guards, the crouching ones and the
    // air guard.
    static constexpr CharacterEx::GuardFlashPoints kGuardFlashPoints = {{80.0f, 60.0f, 75.0f}, {130.0f, 80.0f, 140.0f}};

    // ---- gessamy_object.cpp: start values and dispatch ----
    void OnActionStart() override;
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);

    // ---- gessamy_objects_basic.cpp: the objects of the basic actions ----
    void StartGate();   // 981
    void UpdateGate();  // 981

    // ---- gessamy_objects_normals.cpp: the objects of the normal attacks ----
    void UpdateStrike();  // 848

    // Helpers of the object families below (gessamy_objects_story.cpp).
    // The sequence has just been entered by the animation step.
    bool Entered(int16_t sequence) const;
    // The owner's action is one of first..last.
    bool OwnerIn(int16_t first, int16_t last) const;
    // The owner's life has run out.
    bool OwnerDown() const;
    // Alpha lowered by n with red and green; false when the object ended.
    bool FadeDarker(int32_t n);
    // Ends the object when it stands outside x0..x1 / y0..y1; false when it ended.
    bool StayWithin(float x0, float x1, float y0, float y1);

    // ---- gessamy_objects_circles.cpp: the circle that sends far points their beams (the shape
    // of the 236 move with card 108, of a spell card and of the story circles) ----
    struct CircleRules {
        int16_t kind;      // the object every spawn of the circle makes
        int32_t farAt[6];  // the circle's elapsed frames of its far spawns
        int32_t farCount;
        bool shatters;       // the circle breaks when its owner is hurt
        bool endsWithOwner;  // the circle, its far points and beams give up when the owner is down
        int32_t beamSound;   // the owner's sound with a far point's beam, or -1
        float beamWidthCap;  // the beam's widest, or 0 for no cap
    };
    // Sequences 0 and 4 the circle, 1 a far point, 2 its beam, 3 an echo, 5 a flash.
    void StartCircle(int16_t kind);
    void UpdateCircle(const CircleRules& rules);

    // ---- gessamy_objects_beam_sources.cpp: a source that grows and fires one beam (the shape of a
    // spell card's swarm and of the story shower) ----
    // Sequence 0 the source, 1 the beam, 2 a flash; the swarm's sources keep running while the
    // opponent stands frozen.
    void StartBeamSource(bool runsDuringFreeze);
    void UpdateSwarmSource();   // 856
    void UpdateShowerSource();  // 920

    // ---- gessamy_objects_spell_cards.cpp: the objects of the spell cards ----
    // False for the ids it does not own.
    bool StartSpellCardObject();
    bool UpdateSpellCardObject();

    // ---- gessamy_objects_story.cpp: the objects of the story actions ----
    // False for the ids it does not own.
    bool StartStoryObject();
    bool UpdateStoryObject();
    // ---- gessamy_objects_shots.cpp: the bullets 800 and 801 of the B and C normals ----
    void StartBullet();
    void UpdateBullet();
    void StartSpreadBullet();
    void UpdateSpreadBullet();
    void BurstSpreadBullet();
    bool GlideSpreadBullet();
    bool TurnSpreadBullet(int16_t next, float turn);

    // ---- gessamy_objects_support.cpp: the back dash's carrier 849, the emitter 980, the follower
    // 999 ----
    void StartCarrier();
    void UpdateCarrier();
    void StartEmitter();
    void UpdateEmitter();
    void StartFollower();
    void UpdateFollower();
    void EndFollower();

    // ---- gessamy_objects_skills.cpp: the tabled objects (the bullets and the objects of the
    // special moves) and what they share ----
    // The start values and the frame of a tabled object; false for other ids.
    bool StartSkillObject();
    bool UpdateSkillObject();
    // L(card) of the owner: the level of skill card 100 + card, 0 when not learnt.
    int8_t OwnerSkillLevel(int8_t card) const;
    // The step; false when the action's chain ran through and the object ended.
    bool Step();

    // ---- gessamy_objects_236.cpp: the pillar 810, the fan 811, the circle 812 ----
    void StartDropPillar();
    void UpdateDropPillar();
    void StartFan();
    void UpdateFan();
    void StartSkillCircle();
    void UpdateSkillCircle();

    // ---- gessamy_objects_623.cpp: the whirl 815, the ball 816, the beam 817 ----
    void StartWhirl();
    void UpdateWhirl();
    void StartBall();
    void UpdateBall();
    void StartBeam();
    void UpdateBeam();

    // ---- gessamy_objects_214.cpp: the gap 820, the pair 821, the watcher 822 ----
    void StartAbsorbingGap();
    void UpdateAbsorbingGap();
    void StartPairEnd();
    void UpdatePairEnd();
    // False when nothing more happens this frame, not even the step.
    bool UpdateWaitingEnd();
    bool UpdateJoinedGap();
    void StartSkillWatcher();
    void UpdateSkillWatcher();

    // ---- gessamy_objects_421.cpp: the sinking gap 825, the burrow's pillar 826, the marker 827 ----
    void StartSinkGap();
    void UpdateSinkGap();
    void StartBurrowPillar();
    void UpdateBurrowPillar();
    void StartMarker();
    void UpdateMarker();
};
