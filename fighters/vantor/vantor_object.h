#pragma once

// Vantor's objects: shots, effects and summons of character id 0, all from the fighter's pool.
// The object action alone says which object it is: 800..999 are Vantor's own (start values and
// dispatch in vantor_object.cpp, the per-frame handlers by family in vantor_objects_*.cpp), every
// other id is a shared object of the framework. One declaration block per source file below,
// each headed by the file's name.
//
// Parameters: P0 the flight angle in degrees (0 forward, 90 straight down), P1 the speed along it,
// P2 the start sequence, P3 a fourth value for the few objects that read one. Handlers change P0
// and P1 while they fly; the cells always exist (zero-filled when the spawner gave fewer).

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/vantor/vantor.h"

class VantorObject : public CharacterObjectEx<Vantor, VantorObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- vantor_object.cpp: start values, dispatch and the words every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Vantor's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id (shared ones, and
    // own ones without a handler) goes to the framework, which disarms, steps and ends the latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // Dies: alive goes from 1 to 0 and stays there, so an object dies at most once in a frame;
    // the pool frees it right after this update. The handler returns after it.
    void Die();
    // x beyond 1380 or -100, y above 1000 or below bottom.
    bool OffStage(float bottom) const;
    // When the owner is in a hurt action (50..149), a effects 200 and b effects 201 and true.
    bool ShatterOnOwnerHurt(int16_t a, int16_t b);
    // Alpha below n: alpha 0, dies and false; otherwise alpha - n. (shared_objects::FadeOut is
    // the same without clearing alpha.)
    bool FadeOutBy(int32_t n);
    // x += direction x vx, then y += vy.
    void Move();
    // One animation step; dies and false when the action ran through.
    bool StepDieAtEnd();
    // The object is in sequence s and has not been shown a frame of it yet.
    bool FirstFrameOf(int16_t s) const;

    // ---- vantor_objects_normals.cpp: shots and effects of the normal moves ----
    void UpdateShot();          // 800
    void UpdateHomingShot();    // 801
    void UpdateSpinningShot();  // 807
    void UpdateColumnPiece();   // 808
    void UpdateFollowEffect();  // 848

    // ---- vantor_objects_fan.cpp: the orbs of the fan skills ----
    void UpdateHomingOrb();  // 810
    void UpdateTrailOrb();   // 811
    void UpdateSplitOrb();   // 812
    // 810's contact rule; false when the orb burst and the frame ends.
    bool HomingOrbContact();

    // ---- vantor_objects_spread.cpp: the objects of the second skill slot ----
    void UpdateSpreadPiece();  // 815
    void UpdateTrapBlade();    // 816
    void UpdateGroundTrap();   // 817

    // ---- vantor_objects_later.cpp: the objects of the later skills and held effects ----
    void UpdateHeldTeleportEffect();  // 820
    void UpdateAirShot();             // 821
    void UpdateBlade();               // 822
    void UpdateRisingEffect();        // 825
    void UpdateHeldLandingEffect();   // 826
    void UpdateHeldField();           // 827

    // ---- vantor_objects_spell_cards.cpp: the spell-card orbs, beams and bursts (850-859, 890,
    // 891) ----
    void UpdateSpellCardObject();

    // ---- vantor_objects_sphere.cpp: the overhead sphere 866 and the orbiting orbs 869 ----
    void UpdateSphereObject();

    // ---- vantor_objects_story.cpp: the objects of the story spell cards (900-933, 970, 971) ----
    void UpdateStoryObject();
    // A homing orb of colour variant k meets something: it stops in its frame 2 (written
    // directly) swollen to 4.0, unturned, with a burst 890 and four sparks 891 of its colour;
    // the camera shakes when `shake`. The caller decides whether its frame ends.
    void OrbImpact(int16_t variant, bool shake);
    // The flight of an orb that starts fast (objectCounter2 is its speed in hundredths), slows to
    // a stop in frame 0, then homes and accelerates in frame 1, and shrinks away in frame 2; then
    // moves, spins and leaves the stage beyond x -400..1680, y -520..1480. False when the frame
    // ended (it stopped, died or left).
    bool FlyStoppingOrb();

    // ---- vantor_objects_support.cpp: the follower 951, the guard effect 998 and the scenario
    // object 999 ----
    void UpdateSupportObject();
};
