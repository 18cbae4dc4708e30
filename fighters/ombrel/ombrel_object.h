#pragma once

// Ombrel's objects: bullets, shots, strike visuals and effects of character id 7, all from the
// fighter's pool. The object action alone says which object it is: 800..999 are Ombrel's own
// (start values and dispatch in ombrel_object.cpp, the per-frame handlers by family in
// ombrel_objects_*.cpp), every other id is a shared object of the framework. One declaration block
// per source file below, each headed by the file's name.
//
// Parameters: P0 an angle in degrees (0 along the facing, positive downward), P1 a speed, P2 the
// start sequence. Handlers change P0 and P1 while they fly; the cells always exist (zero-filled
// when the spawner gave fewer). S0.. and W0.. are objectCounters and objectValues; e is the
// running sequence's elapsed frames.

#include <cstdint>

#include "fighter/character_object.h"
#include "fighters/ombrel/ombrel.h"

class OmbrelObject : public CharacterObjectEx<Ombrel, OmbrelObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- ombrel_object.cpp: start values, dispatch and the steps every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Ombrel's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter, 998 the framework's guard flash;
    // every other id (shared ones, and own ones without a handler) goes to the framework, which
    // disarms, steps and ends the latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // Speeds along P0 at P1.
    void Fly();
    // The common end of a frame: out of the stage it ends, else it moves and steps (and ends when
    // its action ran through).
    void Finish();
    // The owner hurt (mode 0: any hurt action): the shards a and b, and the object ends; true then.
    bool Shatter(int32_t mode, int16_t a, int16_t b);
    // From frame `from` of the sequence on, alpha falls by n; below n the object ends (false).
    bool FadeFrom(int32_t n, int16_t from);
    // n objects of this action in the given sequence, each at a random angle and speed; then it
    // ends.
    void Burst(int n, int16_t sequence);
    // A hit spent re-arms after `period` frames while hits are left (S1 counts).
    void RearmAfter(int16_t period);
    // Within +-n of (x, y): the x draw first.
    float NearX(uint32_t n) const;
    float NearY(uint32_t n) const;

    // ---- ombrel_objects_normals.cpp: the objects of the normal attacks ----
    void UpdateBullet();       // 800
    void UpdateShot();         // 801
    void UpdateStrike();       // 848

private:
    void UpdateBulletSpark();
    void UpdateLargeOrb();
    void UpdateStreak();
};
