#pragma once

// Dorrick's objects: shots, orbs, bursts and effects of character id 4, all from the fighter's
// pool. The object action alone says which object it is: 800..999 are Dorrick's own (start values
// and dispatch in dorrick_object.cpp, the per-frame handlers by family in dorrick_objects_*.cpp),
// every other id is a shared object of the framework. One declaration block per source file below,
// each headed by the file's name.
//
// Parameters: P0 an angle in degrees (negative upward), P1 a speed, P2 the start sequence, P3 a
// fourth value for the few objects that read one. Handlers change P0 and P1 while they fly; the
// cells always exist (zero-filled when the spawner gave fewer). W0.. and F0.. of the object Parts
// are objectCounters and objectValues.

#include <cstdint>
#include <initializer_list>

#include "fighter/character_object.h"
#include "fighters/dorrick/dorrick.h"

class DorrickObject : public CharacterObjectEx<Dorrick, DorrickObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;

    // ---- dorrick_object.cpp: start values, dispatch and the words every handler shares ----
    // Clears the per-action state, then the start values of the action just set: Dorrick's own
    // table, the sparkle emitter 980, or the framework's shared start.
    void OnActionStart() override;
    // The handler of the action; 980 is the sparkle emitter; every other id (shared ones, and own
    // ones without a handler) goes to the framework, which disarms, steps and ends the latter.
    void Update() override;

    // P_i as a cell the handler may change.
    float& P(int i);
    // Ends: the pool removes it after this update; the handler returns after it.
    void Die();
    // Fade n: alpha below n ends the object (alpha 0) and false; otherwise alpha - n.
    bool FadeOutBy(int32_t n);
    // One animation step; ends the object and false when the action ran through.
    bool StepDieAtEnd();
    // The object's creation point of a child: at its own place and facing, layer 1.
    void Child(int16_t childAction, float p0, float p1, float p2);

    // A new object of Dorrick's pool at (atX, atY) with these parameters; with child set this one
    // is its parent. Null when the pool is full.
    DorrickObject* Make(int16_t newAction, float atX, float atY, int8_t facing, int32_t layer,
                        std::initializer_list<float> values, bool child = false);
    // The level of the skill card that scales this object (0 without an owner or a card).
    int32_t CardLevel() const;
    void OwnerSound(int32_t slot) const;
    // The usual stage box: outside it (x > 1380, x < -100, y > 1060, y < -100) the object ends
    // and true.
    bool LeftStage();
    // Fade at most n: alpha n or less ends the object and false; otherwise alpha - n.
    bool FadeDownTo(int32_t n);
    // Colour channels by shift (16 red, 8 green, 0 blue); lowering one wraps around as a byte.
    int32_t Channel(int shift) const;
    void LowerChannel(int shift, int32_t n);
    // Removed by a hit result 5 (overrun in a clash); true when it ended.
    bool Overrun();
    // A clip mask from action 990 at (atX, atY) in the object's facing and these scales; the
    // mask's line is kept in F4 as well, for the handlers that measure against it.
    void MaskAt(float atX, float atY, float maskScaleX, float maskScaleY);
    // Colour bytes by their shift.
    static constexpr int kRed = 16;
    static constexpr int kGreen = 8;
    static constexpr int kBlue = 0;
    // Fade n with two colour bytes dropping by n as well; false when it ended.
    bool FadeTinted(int32_t n, int shiftA, int shiftB);
    // Removed unless Dorrick is in `ownerAction`; otherwise it rides on him at (dx, dy) and turns
    // with him. False when it ended.
    bool RideOwnerIn(int16_t ownerAction, int32_t dx, int32_t dy);
    // The effect point of Dorrick's current frame, in this object's facing.
    float FramePointX() const;
    float FramePointY() const;

    // ---- dorrick_objects_236.cpp: the shot 810, the stream orb 811, the lunge's field 812 ----
    void Start236Object();
    void Update236Object();
    // ---- dorrick_objects_22.cpp: the marker and pillar 815, the bobbing orb 816, the small and
    // giant orbs 817 ----
    void Start22Object();
    void Update22Object();
    // ---- dorrick_objects_623.cpp: the fragments and rings 820, the charge orb and its shot 821,
    // the leap's body box and beams 822 ----
    void Start623Object();
    void Update623Object();
    // ---- dorrick_objects_214.cpp: the markers and waves 825, the discs 826, the blades 827 ----
    void Start214Object();
    void Update214Object();
    // ---- dorrick_objects_421.cpp: the rocks 830, the columns and dust 831, the flash, aura and
    // shards 832 ----
    void Start421Object();
    void Update421Object();

    // ---- dorrick_objects_shots.cpp: the shots of the B and C normals ----
    void UpdateShotB();  // 800
    void UpdateShotC();  // 801

    // ---- dorrick_objects_spell_200_201.cpp: the sphere 850 and marker 890 of spell card 200,
    // the spray 851 of 201 ----
    void StartSpell200Object();
    void UpdateSpell200Object();
    // ---- dorrick_objects_spell_202_203.cpp: the orbs 852 of spell card 202, the core and blast
    // 853 of 203 ----
    void StartSpell202Object();
    void UpdateSpell202Object();
    // ---- dorrick_objects_spell_204_205.cpp: the ring and pillars 854 of spell card 204, the
    // skill orbs and missiles 855 of 205 ----
    void StartSpell204Object();
    void UpdateSpell204Object();
    // ---- dorrick_objects_spell_206_207.cpp: the barrier 856 of spell card 206, the rising orbs
    // 857 of 207 ----
    void StartSpell206Object();
    void UpdateSpell206Object();
    // ---- dorrick_objects_spell_210_213.cpp: the field 860, the beam shots 861, the pillars 862
    // and the hub 863 of spell cards 210 to 213 ----
    void StartSpell210Object();
    void UpdateSpell210Object();

    // ---- dorrick_objects_story.cpp: the orb ring 900 of story action 710, the emitters 910 of
    // 720, the gathering particles 970 ----
    void StartStoryObject();
    void UpdateStoryObject();

    // ---- dorrick_objects_normals.cpp: the object of the normal attacks ----
    void UpdateNormalsObject();  // 848
};
