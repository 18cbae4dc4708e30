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

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "fighter/character_object.h"
#include "fighters/lirrow/lirrow.h"

// The hit result is one of the codes.
inline bool IsOneOf(int32_t result, std::initializer_list<int32_t> codes) {
    return std::find(codes.begin(), codes.end(), result) != codes.end();
}

class LirrowObject : public CharacterObjectEx<Lirrow, LirrowObject> {
public:
    static constexpr int16_t kFirstOwnAction = 800;
    static constexpr int16_t kLastOwnAction = 999;
    // A knife's frame in flight.
    static constexpr int16_t kFlying = 0;
    // The picture of a knife's trail.
    static constexpr int16_t kTrailPicture = 994;
    // The colour bytes by their shift.
    static constexpr int kRed = 16;
    static constexpr int kGreen = 8;
    static constexpr int kBlue = 0;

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
    // A clash it lost by too much ends it: true (and dead).
    bool DiesOfClashOverrun();
    // A flying knife's contact: guarded, grazed or clashed it turns back tumbling (frame 2,
    // rebound A); any other result ends its flight (the next frame). True when it ended its flight.
    bool EndFlightOnContact();
    // Aim: the speeds from the angle P0 and the speed P1 (angle 0 flies forward, toward -90 up).
    void Aim();
    // Turn to the flight: rotation z along the speeds.
    void TurnToFlight();
    // A glow child: a copy of this action in sequence s, at this object's place and facing,
    // behind it (layer -1), with params {angle, 0, s}; or the same of another action.
    void GlowChild(float angle, int16_t s) { GlowChildOf(action, angle, s); }
    void GlowChildOf(int16_t childAction, float angle, int16_t s);
    // The knife turns back: owner sound 3.
    void PlayDeflectSound();
    // Rebound A: x speed x -(0.5 - RandomInt(30) x 0.01), then y speed 5 + RandomInt(30) x step.
    void ReboundA(float yStep);
    // Tumbles: rotation z - 30, y speed - 0.5, alpha - 10; false (and dead) at alpha 10 or below.
    bool Tumble();
    // The same, but false (and dead) when alpha was already below 11 (one frame later than Tumble).
    bool TumbleOut();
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
    // Alpha - step; false (and dead) when alpha was already below `threshold`.
    bool FadeBelow(int32_t step, int32_t threshold);
    // Leaves the box x left..right, y bottom..top: true (and dead).
    bool LeftBox(float left, float right, float bottom, float top);
    // Cull box B: x -400..1680, y -160..1000.
    bool LeftCullBoxB() { return LeftBox(-400.0f, 1680.0f, -160.0f, 1000.0f); }
    // Rebound B: x speed x factor, y speed 6 + RandomInt(40) x 0.1.
    void ReboundB(float xFactor);
    // Turned back from its flying frame: no trail, the next (tumbling) frame, owner sound 3,
    // sequence time 0, rebound B.
    void TurnBack(float xFactor);
    // Tumbles slowly: rotation z - 30, y speed - 0.35, alpha - 10; false (and dead) below 11.
    bool TumbleSlowly();
    // A knife's trail from picture 994 (kTrailPicture), 4 wide, of the given length.
    void KnifeTrail(int32_t length);
    // The end of a flying skill knife's update: move, cull box B, animate, and on a new sequence 1
    // it dies.
    void MoveInBoxBAndAnimate();
    // A knife falling after a deflection: it spins, skips on the ground line and fades from
    // sequence time 30. False (and dead) once faded.
    bool BounceTumble();
    // A knife whose hits are spent: work value 1 down by 20, alpha and trail alpha from it. False
    // (and dead) once below 0.
    bool FadeOutValue();
    // Rides on its parent moving with it: the parent's place plus its speeds, its facing. False
    // (and dead) without a parent.
    bool RideParent();
    // Red (shift 16), green (8) or blue (0) down by n, not below 0.
    void DimChannel(int shift, int32_t n);
    int32_t Channel(int shift) const { return static_cast<int32_t>((colour >> shift) & 0xFFu); }
    // The owner's level of skill card 100 + index, forgotten read as 0.
    int8_t OwnerLevel(int index) const;

    // ---- lirrow_objects_spell_cards.cpp: the objects of the spell cards 600-606 ----
    // The angle to a point 100 above the target's feet, in the object's facing (0 without one).
    float AngleToTarget() const;
    // An overlay tied to a timer of hers: alpha up by 25 while it runs (255 once past 220), then
    // for good down by 10. False (and dead) once faded.
    bool FadeWithTimer(int16_t timer);
    // The edge of the view (or the ground line y 0) the object is moving into, if any.
    enum class ViewEdge : uint8_t { kNone, kRight, kLeft, kTop, kGround };
    ViewEdge TouchedEdge() const;
    // The speed across that edge negated.
    void TurnAtEdge(ViewEdge edge);
    void StartHoveringKnife();     // 850
    void StartTimeOverlay();       // 851, 854
    void StartStreamEffect();      // 852
    void StartTripleSeed();        // 853
    void StartSlashEffect();       // 855
    void StartOnceBouncer();       // 856
    void UpdateHoveringKnife();    // 850
    void UpdateSlowTimeOverlay();  // 851
    void UpdateStreamEffect();     // 852
    void UpdateTripleSeed();       // 853
    void UpdateTimeStopOverlay();  // 854
    void UpdateSlashEffect();      // 855
    void UpdateOnceBouncer();      // 856

    // ---- lirrow_objects_spell_cards_late.cpp: the objects of the spell cards 607-612 ----
    // The target stands inside the clock face: a point 100 above its feet within 90 x scale.
    bool TargetInClock() const;
    // Placed 100 above the target's feet; false without a target.
    bool SitOnTarget();
    // One frame of the time-stop clock's body. False (and dead) once it ended.
    bool SwingClock();
    void StartAcceleratingKnife();   // 857
    void StartViewRicochet();        // 858
    void StartClockFace();           // 859
    void StartBigRicochet();         // 860
    void StartTimeStopKnife();       // 861
    void StartTimeStopClock();       // 862
    void UpdateAcceleratingKnife();  // 857
    void UpdateViewRicochet();       // 858
    void UpdateClockFace();          // 859
    void UpdateBigRicochet();        // 860
    void UpdateTimeStopKnife();      // 861
    void UpdateTimeStopClock();      // 862
    // A clock's hands (sequences 1-3) and sparks (4-6). False (and dead) once it ended.
    bool UpdateClockPart();
    void StartStoryClock();   // 901
    void UpdateStoryClock();  // 901

    // ---- lirrow_objects_story.cpp: the story knives and the scenario prop ----
    void StartWaitingKnife();      // 920, 930
    void StartScenarioProp();      // 999
    void UpdateStoryKnife();       // 900
    void UpdateCurtainKnife();     // 920
    void UpdateEncirclingKnife();  // 930
    void UpdateScenarioProp();     // 999
    // The shared end of the waiting knives' update. False when the update is over.
    bool WaitingKnifeTail();

    // ---- lirrow_objects_normals.cpp: the knives of the normals and the guard effect ----
    void UpdateVolleyKnife();    // 800
    void UpdateFanKnife();       // 801
    void UpdatePausingKnife();   // 802
    void UpdateBouncingKnife();  // 803
    void UpdatePinnedEffect();   // 849
    void UpdateGuardEffect();    // 998

    // ---- lirrow_objects_skill_knives.cpp: the knives of the skills 500-526 and 560-563 ----
    void StartSpiralKnife();     // 810
    void StartVolleyBouncer();   // 811
    void StartFastKnife();       // 812
    void StartDebris();          // 813
    void StartRingKnife();       // 815
    void StartHeavyKnife();      // 816
    void UpdateSpiralKnife();    // 810
    void UpdateVolleyBouncer();  // 811
    void UpdateFastKnife();      // 812
    void UpdateDebris();         // 813
    void UpdateRingKnife();      // 815
    // The sparks of a ring knife's hit, also shed by the clock faces: a streak that stretches and
    // flattens, or a star that grows evenly and turns by P1 (slowing). Both fade their green and
    // blue, then their alpha. False (and dead) once faded.
    enum class Spark : uint8_t { kStreak, kStar };
    bool UpdateSpark(Spark kind);
    void UpdateHeavyKnife();  // 816

    // ---- lirrow_objects_owner_driven.cpp: the knives her moves hold and release ----
    void StartWallKnife();    // 817
    void StartParryKnife();   // 818
    void StartOrbitKnife();   // 820
    void StartLauncher();     // 821
    void StartEmitter();      // 822
    void StartDashKnife();    // 823
    void UpdateWallKnife();   // 817
    void UpdateParryKnife();  // 818
    void UpdateOrbitKnife();  // 820
    void UpdateLauncher();    // 821
    void UpdateEmitter();     // 822
    void UpdateDashKnife();   // 823
};
