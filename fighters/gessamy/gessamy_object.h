#pragma once

// Gessamy's objects, character id 8, all from the fighter's pool. The object action alone says
// which object it is: 800..999 are Gessamy's own (start values and dispatch in gessamy_object.cpp),
// every other id is a shared object of the framework. The strike bodies 848, the relocation gates 981 and
// the guard flash 998 are hers so far; her other own ids play through in the framework until their handlers come.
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
    // The holder's mask sprite, from the first frame of `picture`, at (atX, atY) with that scale and
    // facing.
    static void PlaceMask(AttackObject& holder, int16_t picture, float atX, float atY, float sx, float sy,
                          int8_t facing);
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
};
