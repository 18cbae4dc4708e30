// Drummel's shots: the B attacks put a charge orb 800 in his hand and let it go on the release frame
// (400 standing, 402 low, 404 and 406 in the air; held through frame 4 they charge in sequence 1
// and release in sequence 2), the forward B attacks fire the orb 801 at once (401, 405), and the C
// attacks throw the heavy orbs 802 (410 and 414, a second one when held) and the lobbed 803 (411,
// 412, 415, 416). Every B and C shot costs an orb of spirit.
//
// Fields: actionFlags[0] the held button; actionCounters[0] the charge's frames; releaseShot tells
// the waiting orb to go.
#include "fighter/held_attack.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"

namespace {

constexpr int kButtonB = Drummel::kButtonB;
constexpr int kButtonC = Drummel::kButtonC;
constexpr int32_t kVoiceShot = 2;
constexpr int32_t kVoiceThrow = 3;
constexpr int32_t kVoiceLob = 4;

// The B shots' aim limits and charge frames.
struct ChargedShot {
    int16_t action;
    float heldX, heldY;       // the held branch's effect point at frame 4
    int16_t releaseFrame;     // the unheld release in sequence 0
    int16_t chargedRelease;   // the charged release in sequence 2
    float aimMax, aimMin;
    bool fixedCharge;         // sequence 1 lasts exactly 16 frames
    int16_t gravityFrames[2]; // frames of sequences 0 and 2 at which the fall begins (-1: none)
};

constexpr ChargedShot kChargedShots[] = {
    {400, 53.0f, 181.0f, 7, 3, 20.0f, -20.0f, false, {-1, -1}},
    {402, 33.0f, 126.0f, 6, 1, -70.0f, -90.0f, false, {-1, -1}},
    {404, 53.0f, 185.0f, 7, 3, 20.0f, -20.0f, false, {14, 10}},
    {406, 53.0f, 181.0f, 7, 3, 70.0f, 30.0f, true, {14, 10}},
};

// An orb's throw: where it leaves from (ahead, up), its words and the voice.
struct Throw {
    float ahead, up;
    float p0, p1, p2, p3;
    int32_t voice;
    int16_t orb;
};

// *Release*: the waiting orb goes, aimed at the opponent within the limits; 200 spirit held for 45
// frames and 30 to the card gauge.
void Release(Drummel& f, float aimMax, float aimMin) {
    f.releaseShot = 1;
    f.AimAtOpponent(aimMax, aimMin);
    f.ConsumeSpirit(200, 45);
    f.hitResult = 1;
    f.AddCardGaugeScaled(30);
}

// *C cost*: 200 spirit held for 60 frames and 50 to the card gauge.
void PayHeavyShot(Drummel& f) {
    f.ConsumeSpirit(200, 60);
    f.AddCardGaugeScaled(50);
}

void ThrowOrb(Drummel& f, const Throw& t) {
    f.PlayCharacterSE(t.voice);
    const float params[] = {t.p0, t.p1, t.p2, t.p3};
    f.SpawnObject(t.orb, f.AheadX(t.ahead), f.y + t.up, f.direction, 1, params, t.orb == kHeavyOrb ? 4 : 3);
}

// The charge orb 800 in the hand, at the frame's spawn point.
void PutChargeOrb(Drummel& f) {
    f.SpawnObject(kOrb, f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint))),
                  f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, 1, 0.0f, 0.0f, 5.0f);
}

// An air shot falls and lands into its landing sequence (the air-move count back to 0). The
// landing frame runs on: the landing sequence takes its first step in the frame it lands.
void AirShotFalls(Drummel& f, int16_t landing) {
    if (f.FallIntoLanding(landing))
        f.airActionCount = 0;
}

// After an air shot's step: its unheld end, or its landing sequence, entered in the air is a fall.
bool AirShotEnds(Drummel& f, int16_t landing) {
    if (f.StepAnimationInto(kActionStand))
        return true;
    if (f.SequenceBegins(1) || f.SequenceBegins(landing)) {
        f.SetAction(kActionFall);
        return true;
    }
    return false;
}

void UpdateChargedShot(Drummel& f, const ChargedShot& shot) {
    const bool air = shot.gravityFrames[0] >= 0;
    constexpr int16_t kLanding = 3;
    f.AttackButtonHeld(kButtonB);
    if (air) {
        AirShotFalls(f, kLanding);
        if (AirShotEnds(f, kLanding))
            return;
    } else {
        f.CheckGroundLost();
        if (EndsUnheld(f, shot.action == 402 ? kActionCrouching : kActionStand))
            return;
    }
    if (f.FrameBegins(0, 1))
        PutChargeOrb(f);
    // The held branch ends the frame: the charge counts its frames from the next one, so the
    // charge sequence holds the orb 16 frames at least and 60 at most.
    if (HeldBranch(f, 4, shot.heldX, shot.heldY))
        return;
    if (f.FrameBegins(0, shot.releaseFrame))
        Release(f, shot.aimMax, shot.aimMin);
    if (air && f.FrameBegins(0, shot.gravityFrames[0]))
        f.ay = 0.5f;
    // *Charge B*: the charge goes on to its release once B is let go after 15 frames, or after 59.
    if (f.sequenceIndex == 1) {
        ++f.actionCounters[0];
        const int16_t count = f.actionCounters[0];
        const bool done = shot.fixedCharge ? count >= 16 : (count > 15 && f.actionFlags[0] == 0) || count > 59;
        if (done) {
            f.NextSequence();
            return;
        }
    }
    if (f.FrameBegins(2, shot.chargedRelease))
        Release(f, shot.aimMax, shot.aimMin);
    if (air && f.FrameBegins(2, shot.gravityFrames[1]))
        f.ay = 0.5f;
}

// 401, 405: the orb 801 straight ahead at once.
void UpdateForwardB(Drummel& f) {
    constexpr int16_t kLanding = 3;
    const bool air = f.action == 405;
    if (air) {
        AirShotFalls(f, kLanding);
        if (AirShotEnds(f, kLanding))
            return;
        if (f.FrameBegins(0, 14))
            f.ay = 0.5f;
    } else {
        f.CheckGroundLost();
        if (EndsUnheld(f, kActionStand))
            return;
    }
    if (!f.FrameBegins(0, 7))
        return;
    f.ConsumeSpirit(200, 45);
    f.hitResult = 1;
    f.AddCardGaugeScaled(30);
    ThrowOrb(f, air ? Throw{71.0f, 148.0f, 0.0f, 16.0f, 0.0f, 0.0f, kVoiceShot, kRingOrb}
                    : Throw{53.0f, 181.0f, 0.0f, 16.0f, 0.0f, 0.0f, kVoiceShot, kRingOrb});
}

// 410, 414: the heavy orb 802, and held through the branch frame a second one.
void UpdateHeavyThrow(Drummel& f) {
    const bool air = f.action == 414;
    constexpr int16_t kAirLanding = 2;
    f.AttackButtonHeld(kButtonC);
    if (air) {
        AirShotFalls(f, kAirLanding);
        if (AirShotEnds(f, kAirLanding))
            return;
        if (f.FrameBegins(0, 14) || f.FrameBegins(1, 12))
            f.ay = 0.5f;
    } else {
        f.CheckGroundLost();
        if (EndsUnheld(f, kActionStand))
            return;
    }
    if (HeldBranch(f, 5, air ? 4.0f : 6.0f, air ? 128.0f : 120.0f))
        return;
    // The air throw from 30 ahead of him, as the throw's own row places it ("x + 30 × direction,
    // y + 150"); the orb's description puts it at "the hand point x".
    const Throw first = air ? Throw{30.0f, 150.0f, 0.0f, 5.0f, 0.0f, 0.0f, kVoiceThrow, kHeavyOrb}
                            : Throw{26.0f, 137.0f, 0.0f, 5.0f, 0.0f, 0.0f, kVoiceThrow, kHeavyOrb};
    if (f.FrameBegins(0, 6)) {
        PayHeavyShot(f);
        ThrowOrb(f, first);
    }
    if (f.FrameBegins(1, 4)) {
        Throw second = first;
        second.p3 = 1.0f;
        PayHeavyShot(f);
        ThrowOrb(f, second);
    }
}

// 411, 412, 415, 416: the lobbed orb 803.
void UpdateLob(Drummel& f) {
    constexpr int16_t kLanding = 3;
    const bool air = f.action == 415 || f.action == 416;
    if (air) {
        AirShotFalls(f, kLanding);
        if (AirShotEnds(f, kLanding))
            return;
        if (f.FrameBegins(0, 18))
            f.ay = 0.5f;
    } else {
        f.CheckGroundLost();
        if (EndsUnheld(f, f.action == 412 ? kActionCrouching : kActionStand))
            return;
    }
    if (!f.FrameBegins(0, 7))
        return;
    f.hitResult = 1;
    PayHeavyShot(f);
    switch (f.action) {
        case 411:
            ThrowOrb(f, {137.0f, 136.0f, 0.0f, 0.0f, 1.0f, 0.0f, kVoiceLob, kBeam});
            return;
        case 412:
            ThrowOrb(f, {106.0f, 161.0f, -30.0f, 0.0f, 1.0f, 0.0f, kVoiceLob, kBeam});
            return;
        case 415:
            ThrowOrb(f, {137.0f, 149.0f, 0.0f, 0.0f, 1.0f, 0.0f, kVoiceLob, kBeam});
            return;
        default:
            // 416 from 65 ahead of him, as its own row places it ("x + 65 × direction, y + 43");
            // the orb's description puts it at "hand point x".
            ThrowOrb(f, {65.0f, 43.0f, 45.0f, 0.0f, 1.0f, 0.0f, kVoiceLob, kBeam});
            return;
    }
}

}  // namespace

void Drummel::UpdateShotNormal() {
    for (const ChargedShot& shot : kChargedShots) {
        if (shot.action == action) {
            UpdateChargedShot(*this, shot);
            return;
        }
    }
    switch (action) {
        case 401:
        case 405:
            UpdateForwardB(*this);
            return;
        case 410:
        case 414:
            UpdateHeavyThrow(*this);
            return;
        case 411:
        case 412:
        case 415:
        case 416:
            UpdateLob(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
