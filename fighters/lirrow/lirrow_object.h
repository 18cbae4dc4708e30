#pragma once

// Lirrow's objects: knives, clock faces, time-stop overlays, sparks and the glows that ride on
// knives, all from the fighter's pool. The object action alone says which object it is: 800..999
// are Lirrow's own (start values and dispatch in lirrow_object.cpp, the per-frame handlers by
// family in lirrow_objects_*.cpp), every other id is a shared object of the framework. One
// declaration block per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (0 forward, negative upward), P1 a speed, P2 the sequence to
// start in, P3 an object's own value; the cells always exist (zero-filled when the spawner gave
// fewer). Most objects make their own companions as copies of themselves in later sequences: the
// glow children that ride on a flying knife.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/lirrow/lirrow.h"

class LirrowObject : public CharacterObjectEx<Lirrow, LirrowObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- lirrow_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Lirrow's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id (shared ones, and own
    // ones without a handler) goes to the framework, which disarms, steps and ends the latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // Dies: the pool frees it right after this update. The handler returns after it.
    void Die();
    // Aim: the speeds from the angle P0 and the speed P1 (angle 0 flies forward, toward -90 up).
    void Aim();
    // Turn to the flight: rotation z along the speeds.
    void TurnToFlight();
    // A glow child: a copy of this action in sequence s, at this object's place and facing,
    // behind it (layer -1), with params {angle, 0, s}.
    void GlowChild(float angle, int16_t s);
    // The knife turns back: owner sound 3.
    void PlayDeflectSound();
    // Rebound A: x speed x -(0.5 - RandomInt(30) x 0.01), then y speed 5 + RandomInt(30) x step.
    void ReboundA(float yStep);
    // Tumbles: rotation z - 30, y speed - 0.5, alpha - 10; false (and dead) at alpha 10 or below.
    bool Tumble();
    // Alpha - n; false (and dead) when it would go to n or below.
    bool FadeBy(int32_t n);
    // x += direction x speed x, y += speed y.
    void Move();
    // Cull box A: x -100..1380, y -160..1000. True (and dead) outside it.
    bool LeftCullBoxA();
    // One animation step; false (and dead) when the action ran through.
    bool Animate();
    // After Animate: frame n has just been entered by the animation.
    bool EnteredFrame(int16_t n) const { return frameTimer == 0 && frameIndex == n; }
    // An update that begins in frame 0 with its timer at 0 (the knife's first frame).
    bool AtFlightStart() const { return frameIndex == 0 && frameTimer == 0; }
    // A glow child on its parent while the parent is in `parentFrame`: false (and dead) otherwise.
    bool FollowParentInFrame(int16_t parentFrame);

    // ---- lirrow_objects_normals.cpp: the knives of the normals and the guard effect ----
    void UpdateVolleyKnife();    // 800
    void UpdateFanKnife();       // 801
    void UpdatePausingKnife();   // 802
    void UpdateBouncingKnife();  // 803
    void UpdatePinnedEffect();   // 849
    void UpdateGuardEffect();    // 998
};
