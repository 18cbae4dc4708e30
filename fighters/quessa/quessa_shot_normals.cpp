// Quessa's B and C normals: the star-shot bursts 400, 401, 404, 406 and the rapid fire 402, the
// dash attacks 408 and 418, the homing orbs 410, 414, 416, the beams 411, 415 and the lobbed flask
// 412; the orbit variants 420..432 that command the orbit of spell card 615 instead of throwing;
// and the dash skill 500 with its follow-up 504.
//
// Fields: actionCounters[0] the shot clock, [1] the shot counter, [2] the opponent angle, [4] the
// flash mark; actionValues[0] the charge of 412; actionFlags[0] the button is still held.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/quessa/quessa.h"
#include "fighters/quessa/quessa_action_steps.h"
#include "fighters/quessa/quessa_ids.h"

namespace {

using quessa_steps::Flash;
using quessa_steps::Held;

// These two index f.buttons, so they must match the order of that array.
constexpr int kButtonB = 1;
constexpr int kButtonC = 2;
constexpr int16_t kStarShot = 800;
constexpr int16_t kHomingOrb = 801;
constexpr int16_t kFlask = 802;
constexpr int16_t kBeam = 803;
constexpr int16_t kDashStar = 810;
constexpr int16_t kDashFlare = 849;
constexpr int32_t kDashTrailEffect = 128;
constexpr int32_t kOwnSoundShot = 0;
constexpr int32_t kOwnSoundOrb = 2;
constexpr int32_t kOwnSoundBeam = 4;
constexpr int32_t kOwnSoundDash = 6;
constexpr int32_t kOwnSoundFlask = 7;
constexpr int16_t kSpiritOrb = 200;
// Indexes skillLevels and is also the value written to skillIndex, so both always refer to the
// same card.
constexpr int16_t kDashSkillCard = 0;  // card 100

// The two users run it in opposite directions: UpdateShotBurst counts up from 1 and fires on a
// remainder, while UpdateRapidFire counts down and reloads it.
int16_t& ShotClock(Quessa& f) {
    return f.actionCounters[0];
}
int16_t& ShotCounter(Quessa& f) {
    return f.actionCounters[1];
}
// Set in UpdateOrbCast once sequence 1 reaches elapsed 10, then handed to the orb as its last
// value.
int16_t& FlashMark(Quessa& f) {
    return f.actionCounters[4];
}

// Works as a one-way latch: it only clears Held, so pressing the button again after a release does
// not restore the charge. Callers choose how long a release counts by the sequences in which they
// call it.
void ClearHeldUnless(Quessa& f, int button) {
    if (f.buttons[button] == 0)
        Held(f) = 0;
}

// Spawn o at (dx, dy) ahead of the fighter, layer 1.
template <typename... Values>
void SpawnAhead(Quessa& f, int16_t object, float dx, float dy, Values... values) {
    // AheadX applies the facing to dx, so callers give offsets as if for one facing; a positive dy
    // is upward.
    f.SpawnObject(object, f.AheadX(dx), f.y + dy, f.direction, 1, values...);
}

// A C attack fires: the move counts as connected, pays an orb and feeds the card gauge.
void FireC(Quessa& f) {
    f.hitResult = 1;
    f.ConsumeSpirit(kSpiritOrb, 60);
    f.AddCardGaugeScaled(50);
}

// The opponent's angle seen along the facing (degrees, negative upward), clamped, kept in
// actionCounters[2].
int16_t OpponentAngle(Quessa& f, int16_t low, int16_t high) {
    // The horizontal distance is multiplied by the facing, so 0 is straight ahead on either side.
    // An opponent 100 ahead and 100 above gives 45, negated to -45, which the grounded orb's range
    // of -20 to 20 clamps to -20. Without an opponent the angle starts at 0. The cast drops the
    // fraction before the clamp.
    const Character* opponent = f.Opponent();
    int32_t angle = 0;
    if (opponent != nullptr)
        angle =
            -static_cast<int32_t>(Atan2Deg(opponent->y - f.y, static_cast<float>(f.direction) * (opponent->x - f.x)));
    f.actionCounters[2] = static_cast<int16_t>(std::clamp<int32_t>(angle, low, high));
    return f.actionCounters[2];
}

// The landing of an air attack into its landing sequence k.
void AirLandingTail(Quessa& f, int16_t k) {
    f.SetSequence(k);
    f.airActionCount = 0;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
}

// Falls; a landing in the sequences before k takes the air landing tail. True when it landed: only
// the bursts end their frame there, the other air attacks go on to the step.
bool FallAndLand(Quessa& f, int16_t k) {
    // Gravity is applied on every call, even in the landing sequence. The test against k keeps a
    // fighter already in that sequence from landing again each frame, which would restart it.
    f.vy -= f.ay;
    if (f.sequenceIndex < k && f.HasLanded()) {
        AirLandingTail(f, k);
        return true;
    }
    return false;
}

// ---- B bursts 400, 401, 404, 406 ----

struct ShotBurst {
    int16_t action;
    float dx;
    float dy;
    float step;  // the angle between successive shots
    float aimMax;
    float aimMin;
    float flashX;
    float flashY;
    bool air;
};
// 404 passes 25 for both bounds, while the other rows leave a range. With an aimAngle of 0, row
// 400 sends its shots at 0, -10 and -20, and a held burst adds -30 and -40.
constexpr ShotBurst kShotBursts[] = {
    {400, 94.0f, 102.0f, -10.0f, 25.0f, -25.0f, -12.0f, 100.0f, false},
    {401, 96.0f, 130.0f, -10.0f, -20.0f, -55.0f, -12.0f, 100.0f, false},
    {404, 80.0f, 115.0f, -10.0f, 25.0f, 25.0f, -25.0f, 125.0f, true},
    {406, 69.0f, 87.0f, 10.0f, 60.0f, 20.0f, -25.0f, 125.0f, true},
};

// Sequence 1 is the charge, frame 2 of sequence 2 starts the clock, and step 2 fires from the next
// frames on. Releases count only up to elapsed 4 of sequence 1; a button held beyond that gives
// the stronger burst even if let go later, and sequence 1 then lasts until elapsed 16.
void UpdateShotBurst(Quessa& f, const ShotBurst& b) {
    // 1.
    if (b.air) {
        if (f.sequenceIndex == 3)
            f.CheckGroundLost();
        // Landing ends the frame here, so one StepAnimation always runs between entering sequence
        // 3 by landing and the test in step 7. That test is for an animation that reaches sequence
        // 3 while still airborne, which goes to the fall instead.
        if (FallAndLand(f, 3))
            return;
    } else {
        f.CheckGroundLost();
    }
    // 2.
    if (ShotClock(f) > 0) {
        // The increment comes before the test, so the starting value 1 never fires by itself.
        // Shots leave at clock values 4, 7 and 10, and when held also at 13 and 16; after that the
        // counter blocks further shots though the clock runs on.
        ++ShotClock(f);
        const bool held = Held(f) != 0;
        if (ShotClock(f) % 3 == 1 && ShotCounter(f) < (held ? 5 : 3)) {
            f.hitResult = 1;
            f.AddCardGaugeScaled(10);
            // The counter is read before it is raised, so the first shot goes exactly along
            // aimAngle and each later one turns by a further step.
            SpawnAhead(f, kStarShot, b.dx, b.dy, static_cast<float>(ShotCounter(f)) * b.step + f.aimAngle,
                       held ? 10.0f : 7.0f, 0.0f, held ? 0.5f : 0.0f);
            f.PlayCharacterSE(kOwnSoundShot);
            ++ShotCounter(f);
        }
    }
    // 3.
    if (f.StepAnimation()) {
        // The return matters: the tests below read the sequence and would otherwise run against
        // the action just set.
        f.SetAction(kActionStand);
        return;
    }
    // 4.
    if (f.sequenceIndex == 0 || (f.sequenceIndex == 1 && f.sequenceElapsed < 5))
        ClearHeldUnless(f, kButtonB);
    // 5.
    if (f.sequenceIndex == 1) {
        // An early release leaves the charge between elapsed 2 and 4, so even a tap spends a
        // minimum time here. The flash at 5 marks the point from which the release is no longer
        // read.
        const int32_t elapsed = f.sequenceElapsed;
        if ((Held(f) == 0 && elapsed >= 2 && elapsed <= 4) || elapsed > 15)
            f.NextSequence();
        else if (elapsed == 5 && (b.action != 406 || Held(f) != 0))
            Flash(f, b.flashX, b.flashY);
    }
    // 6.
    if (f.FrameBegins(2, 2)) {
        if (b.air) {
            // The shot pushes her backward and up. With 0.5 taken off each frame, the upward speed
            // of 6 is used up after 12 frames.
            f.vx = -6.0f;
            f.vy = 6.0f;
            f.ay = 0.5f;
        }
        // The aim is taken once, before the first shot, so the whole burst keeps one base angle
        // even if the opponent moves.
        f.AimAtOpponent(b.aimMax, b.aimMin);
        ShotClock(f) = 1;
        f.ConsumeSpirit(kSpiritOrb, 45);
    }
    // 7.
    if (b.air && f.SequenceBegins(3))
        f.SetAction(kActionFall);
}

// ---- 402: the rapid fire ----

void UpdateRapidFire(Quessa& f) {
    f.CheckGroundLost();
    ClearHeldUnless(f, kButtonB);
    // Set to 1 at frame 2 of sequence 2, the clock reaches 0 on the next frame and fires, then
    // reloads to 4 for a shot every fourth frame. Once sequence 4 is reached a zero no longer
    // reloads it; it drops to -1 and stays idle.
    if (ShotClock(f) >= 0) {
        --ShotClock(f);
        if (ShotClock(f) == 0 && f.sequenceIndex < 4) {
            f.hitResult = 1;
            f.PlayCharacterSE(kOwnSoundShot);
            f.AddCardGaugeScaled(5);
            // The two draws are separate statements because C++ leaves the order of evaluating
            // function arguments open; drawing inside the call could swap the values and change
            // the random sequence.
            const uint32_t r1 = RandomU32();
            const uint32_t r2 = RandomU32();
            // The angle falls between -15 and 14, the next value grows by 2 with each shot (15,
            // 17, 19), and the last is 2 to 5.
            SpawnAhead(f, kStarShot, 87.0f, 67.0f, static_cast<float>(static_cast<int32_t>(r1 % 30) - 15),
                       static_cast<float>(ShotCounter(f) * 2 + 15), static_cast<float>((r2 & 3u) + 2));
            ShotClock(f) = 4;
            ++ShotCounter(f);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionCrouching);
        return;
    }
    // Leaving sequence 3 also ends the firing, since shots need a sequence below 4. The latch is
    // read on every frame of this move, so a release during the startup already counts here.
    if (f.sequenceIndex == 3 && (Held(f) == 0 || f.sequenceElapsed >= 30))
        f.NextSequence();
    if (f.FrameBegins(2, 2)) {
        ShotClock(f) = 1;
        f.ConsumeSpirit(kSpiritOrb, 45);
        Flash(f, 90.0f, 70.0f);
    }
}

// ---- Dash attacks 408, 418 ----

void UpdateDashAttack(Quessa& f) {
    const bool dashB = f.action == 408;
    f.CheckGroundLost();
    // Runs before the step on every frame, so the dash loses speed through the whole attack; 408
    // and 418 differ in the amount.
    f.SlowBy(dashB ? 0.75f : 0.5f);
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (dashB && f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(kOwnSoundThrow);
        SpawnAhead(f, kHandGlow, 106.0f, 103.0f, 0.0f, 2.0f, 1.0f);
    }
    if (!dashB && f.FrameBegins(4))
        f.SpawnObject(kHandGlow, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    if (!dashB && f.FrameBegins(5)) {
        f.PlaySE(kSoundHeavy);
        f.dashMomentum = 0;
    }
}

// ---- C attacks ----

// 410 and 414: the homing orb, its sequence 1 held until the button is let go.
void UpdateOrbCast(Quessa& f) {
    // Unlike the bursts, this move tests its firing frame before StepAnimation, and a landing does
    // not end the frame. The step therefore still follows a landing before SequenceBegins(5) is
    // tested, and only that later test sends her to the fall.
    const bool air = f.action == 414;
    if (air) {
        if (f.sequenceIndex == 5)
            f.CheckGroundLost();
        FallAndLand(f, 5);
    } else {
        f.CheckGroundLost();
    }
    ClearHeldUnless(f, kButtonC);
    if (f.FrameBegins(2, 2)) {
        const int16_t angle = air ? OpponentAngle(f, -40, 40) : OpponentAngle(f, -20, 20);
        f.PlayCharacterSE(kOwnSoundOrb);
        FireC(f);
        SpawnAhead(f, kHomingOrb, air ? 48.0f : 44.0f, air ? 104.0f : 85.0f, static_cast<float>(angle),
                   air ? 0.0f : 5.0f, static_cast<float>(FlashMark(f)));
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (air && f.SequenceBegins(5)) {
        f.SetAction(kActionFall);
        return;
    }
    const int32_t elapsed = f.sequenceElapsed;
    if (f.sequenceIndex == 1 && (air || elapsed >= 1)) {
        if (air)
            f.vy -= 0.01f;
        // A release counts only before elapsed 10. At 10 the orb is marked and the cast is
        // committed: letting go at 12 still waits until 31 in the air or 30 on the floor.
        if ((Held(f) == 0 && elapsed < 10) || elapsed > (air ? 30 : 29)) {
            f.NextSequence();
        } else if (elapsed == 10) {
            Flash(f, -23.0f, air ? 107.0f : 93.0f);
            FlashMark(f) = 1;
        }
    }
    // For whole frames both conditions mean the same, from elapsed 21 on.
    if (f.sequenceIndex == 3 && (air ? elapsed >= 21 : elapsed > 20))
        f.NextSequence();
    // Sets the pull that FallAndLand subtracts from vy each frame from now on, for the drop after
    // the cast.
    if (air && f.FrameBegins(4, 5))
        f.ay = 0.6f;
}

// 411 and 415: the beam, its muzzle held while the button is.
void UpdateBeamCast(Quessa& f) {
    const bool air = f.action == 415;
    if (air) {
        if (f.sequenceIndex == 6)
            f.CheckGroundLost();
        FallAndLand(f, 6);
    } else {
        f.CheckGroundLost();
    }
    // Past sequence 1 the latch is left alone, as only the exit from that sequence reads it.
    if (f.sequenceIndex <= 1)
        ClearHeldUnless(f, kButtonC);
    if (f.FrameBegins(2, 2)) {
        // The beam feeds the card gauge once, with the firing's 50 (the air beam does the same).
        f.PlayCharacterSE(kOwnSoundBeam);
        FireC(f);
        SpawnAhead(f, kBeam, air ? 48.0f : 44.0f, air ? 104.0f : 85.0f, 0.0f, air ? 2.0f : 0.0f, 4.0f);
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (air && f.SequenceBegins(6)) {
        f.SetAction(kActionFall);
        return;
    }
    const int32_t elapsed = f.sequenceElapsed;
    // A tap still holds the muzzle until elapsed 5, and a held button releases the beam at 26 at
    // the latest.
    if (f.sequenceIndex == 1 && elapsed >= 5 && (Held(f) == 0 || elapsed >= 26))
        f.NextSequence();
    if (f.sequenceIndex == 4 && elapsed >= 13)
        f.NextSequence();
    if (air && f.FrameBegins(5, 5))
        f.ay = 0.6f;
}

// 412: the flask, lobbed further the longer C was held.
void UpdateFlaskLob(Quessa& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex <= 1)
        ClearHeldUnless(f, kButtonC);
    if (f.FrameBegins(2, 1)) {
        f.PlayCharacterSE(kOwnSoundFlask);
        FireC(f);
        // The divisor turns the frames charged into the throw's strength: a charge of 20 gives
        // 0.5.
        SpawnAhead(f, kFlask, 70.0f, 162.0f, 0.0f, f.actionValues[0] / 40.0f, 0.0f);
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // Charging starts at elapsed 5, so a tap adds nothing and leaves at once. The frame at 41
    // still adds its 1 before moving on, so a full hold counts 37 frames, and from a charge of 0
    // that gives 37 / 40 = 0.925.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 5) {
        if (Held(f) != 0)
            f.actionValues[0] += 1.0f;
        if (Held(f) == 0 || f.sequenceElapsed >= 41)
            f.NextSequence();
    }
}

// 416: the air down C, an orb thrown down as she rises.
void UpdateDownOrb(Quessa& f) {
    if (f.sequenceIndex == 1)
        f.CheckGroundLost();
    // The entire air part is sequence 0 and the landing is sequence 1, so this move handles its
    // own fall. The return on landing keeps the step and the SequenceBegins(1) test for the next
    // frame.
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.NextSequence();
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(kOwnSoundOrb);
        f.vx = -4.0f;
        f.vy = 8.0f;
        f.ay = 0.5f;
        FireC(f);
        // The angle is fixed at 60, downward, with no look at the opponent. The hop set just above
        // carries her up for 16 frames (8 / 0.5).
        SpawnAhead(f, kHomingOrb, 30.0f, 30.0f, 60.0f, 0.0f, 0.0f);
    }
}

// ---- The orbit variants: they set the orbit's mode instead of throwing ----

struct OrbitVariant {
    int16_t action;
    bool air;
    int16_t landing;     // the air variants' landing sequence
    int16_t endAction;   // when the animation runs through
    int16_t mode;        // the orbit mode set at frame 2 of sequence 2
    int16_t modeFrames;  // and its timer
    bool gauge;          // the firing feeds the card gauge
    int16_t spirit;      // the delay of the orb paid
};
constexpr OrbitVariant kOrbitVariants[] = {
    {420, false, 0, kActionStand, Quessa::kOrbitPicksAttack, 40, false, 45},
    {421, false, 0, kActionCrouching, Quessa::kOrbitPicksAttack, 40, false, 45},
    {422, true, 3, kActionStand, Quessa::kOrbitPicksAttack, 40, false, 45},
    {430, false, 0, kActionStand, Quessa::kOrbitSlowSpin, 60, true, 60},
    {431, false, 0, kActionCrouching, Quessa::kOrbitSlowSpin, 60, false, 60},
    {432, true, 5, kActionStand, Quessa::kOrbitSlowSpin, 60, true, 60},
};

// One routine serves all six rows: the table holds what differs in landing, mode and cost, while
// the timing exceptions are picked by action id below. A new row therefore needs those id tests
// checked as well.
void UpdateOrbitVariant(Quessa& f, const OrbitVariant& v) {
    if (v.air) {
        if (f.sequenceIndex == v.landing)
            f.CheckGroundLost();
        FallAndLand(f, v.landing);
    } else {
        f.CheckGroundLost();
    }
    if (f.action == 430 && f.sequenceIndex <= 1)
        ClearHeldUnless(f, kButtonC);
    if (f.StepAnimation()) {
        f.SetAction(v.endAction);
        return;
    }
    if (v.air && f.SequenceBegins(v.landing)) {
        f.SetAction(kActionFall);
        return;
    }
    const int32_t elapsed = f.sequenceElapsed;
    // Derived from the orbit mode rather than the id, so changing a row's mode also changes how
    // long its sequence 1 lasts.
    const bool cVariant = v.mode == Quessa::kOrbitSlowSpin;
    if (f.sequenceIndex == 1) {
        if (f.action == 432)
            f.vy -= 0.01f;
        // The crouching forms 421 and 431 are left out, so their sequence 1 is not cut short here.
        // The others leave at elapsed 2 for B and 11 for C.
        if (f.action != 421 && f.action != 431 && elapsed > (cVariant ? 10 : 1))
            f.NextSequence();
    }
    if (f.sequenceIndex == 3 && (f.action == 430 || f.action == 431 || f.action == 432) &&
        elapsed > (f.action == 430   ? 20
                   : f.action == 431 ? 10
                                     : 20))
        f.NextSequence();
    if (f.action == 432 && f.FrameBegins(4, 5))
        f.ay = 0.6f;
    if (f.FrameBegins(2, 2)) {
        if (f.action == 422) {
            f.vx = -6.0f;
            f.vy = 6.0f;
            f.ay = 0.5f;
        }
        f.hitResult = 1;
        // Mode and timer are written together from the same row, so each mode starts with its own
        // full duration, 40 or 60.
        f.orbitModeTimer = v.modeFrames;
        f.orbitMode = v.mode;
        if (f.action != 430 && f.action != 432)
            ShotClock(f) = 1;
        f.ConsumeSpirit(kSpiritOrb, v.spirit);
        if (v.gauge)
            f.AddCardGaugeScaled(50);
    }
}

// ---- 500: the dash skill of move slot 0 and its follow-up 504 ----

void UpdateDashSkill(Quessa& f) {
    // 1.
    if (f.sequenceIndex == 5)
        f.CheckGroundLost();
    f.skillIndex = kDashSkillCard;
    // 2.
    if (f.sequenceIndex == 1) {
        // The rush has run its length without a contact that ends it, so the follow-up takes over.
        // This comes before the hit test, so a contact first seen at elapsed 21 no longer causes
        // the leap back.
        if (f.sequenceElapsed > 20) {
            f.SetAction(504);
            return;
        }
        if (f.sequenceElapsed % 3 == 0) {
            const uint32_t r1 = RandomU32();
            const uint32_t r2 = RandomU32();
            // Stars trail from behind her at 150 to 209 degrees, a spread around 180, straight
            // back.
            SpawnAhead(f, kDashStar, -95.0f, 100.0f, static_cast<float>(r1 % 60 + 150), 15.0f,
                       static_cast<float>(r2 & 3u));
        }
        // Results 0, 1 and 3 let the rush go on; any other value breaks it off into the leap
        // backward.
        if (f.hitResult != 0 && f.hitResult != 1 && f.hitResult != 3) {
            f.NextSequence();
            f.vx = -5.0f;
            f.vy = 10.0f;
            f.ay = 0.35f;
            return;
        }
    }
    // 3.
    if (f.sequenceIndex >= 2 && f.sequenceIndex <= 4) {
        f.vy -= f.ay;
        // The backward speed fades by 0.1 a frame but never below 1: -5 becomes -4.9, and -1.05
        // would become -0.95 but is held at -1. She therefore keeps drifting away until she lands.
        f.vx = std::min(-1.0f, f.vx + 0.1f);
        // No return here, so the step below already runs on sequence 5 in the frame of the
        // landing.
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(5);
        }
    }
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // Higher levels shorten the move: from level 2 the startup is cut at frame 8 of sequence 0,
    // and from level 1 sequence 3 is skipped as it begins.
    const int8_t level = f.skillLevels[kDashSkillCard];
    // 5.
    if (f.FrameBegins(0, 8) && level >= 2)
        f.NextSequence();
    // 6.
    if (f.SequenceBegins(1)) {
        SpawnAhead(f, kDashFlare, 109.0f, 84.0f, 0.0f, 0.0f, 0.0f);
        // The exact float comparison works because landings assign y from GetFloorHeight itself; a
        // dash begun in the air gets no ground trail.
        if (f.y == f.GetFloorHeight())
            f.SpawnEffect(kDashTrailEffect, f.AheadX(200.0f), f.y, f.direction, -1);
        f.vx = 20.0f;
        f.ConsumeSpirit(kSpiritOrb, 120);
        f.AddCardGaugeScaled(50);
        f.PlayCharacterSE(kOwnSoundDash);
    }
    // 7.
    if (f.SequenceBegins(3) && level >= 1)
        f.NextSequence();
}

void UpdateDashFollowUp(Quessa& f) {
    if (f.sequenceIndex == 3)
        f.CheckGroundLost();
    f.skillIndex = kDashSkillCard;
    // Sequences 0 to 2 are the airborne part, and sequence 3 is the landing, where gravity is no
    // longer applied. The step follows in the same frame as a landing.
    if (f.sequenceIndex <= 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.SetSequence(3);
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // The same card level that shortens 500 drops sequence 1 here.
    if (f.SequenceBegins(1) && f.skillLevels[kDashSkillCard] >= 1)
        f.NextSequence();
}

}  // namespace

// Both tables are searched before the switch, so a row added to one of them needs no case below,
// and would take precedence over one with the same id. Ids found in neither place go to
// UpdateFallback.
void Quessa::UpdateShotNormal() {
    for (const ShotBurst& b : kShotBursts) {
        if (b.action == action) {
            UpdateShotBurst(*this, b);
            return;
        }
    }
    for (const OrbitVariant& v : kOrbitVariants) {
        if (v.action == action) {
            UpdateOrbitVariant(*this, v);
            return;
        }
    }
    switch (action) {
        case 402:
            UpdateRapidFire(*this);
            return;
        case 408:
        case 418:
            UpdateDashAttack(*this);
            return;
        case 410:
        case 414:
            UpdateOrbCast(*this);
            return;
        case 411:
        case 415:
            UpdateBeamCast(*this);
            return;
        case 412:
            UpdateFlaskLob(*this);
            return;
        case 416:
            UpdateDownOrb(*this);
            return;
        case 500:
            UpdateDashSkill(*this);
            return;
        case 504:
            UpdateDashFollowUp(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
