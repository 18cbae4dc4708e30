// Morwick's B and C normals: the aimed shots 400..406 (object 800, aimed at the opponent within
// each move's range; 401, 405 and 406 held fire a larger shot from sequence 1) and the volleys
// 410..416 (object 801: 410, 411, 414 and 415 send out an anchor that bursts into a ring of shots
// where its speed runs out, 412 and 416 fire a ring of ten pairs around her). The air forms slow
// her to a fifth and wrap her in an aura (848).
//
// Fields: actionFlags[0] the held B; aimAngle the shot's aim; actionCounters[0] 1 once a ground
// shot was fired.
//
// A landing goes on with its frame (the air shots' sequence 2, the air volleys' sequences 4 and 1),
// as in her melee normals: the landing sequence takes its first animation step in the frame it lands.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;

namespace {

constexpr int16_t kShot = MorwickObject::kShot;
constexpr int16_t kVolley = MorwickObject::kVolley;

// An aimed shot: the aim range, the frame (of sequence 0) and point it fires from, its speed and
// kind (the sequence of 800), whether it carries a flag (the large shot's P3), and the held form
// (hold frame of sequence 0; the shot at holdShotFrame of sequence 1; -1: none).
struct AimedShot {
    int16_t action;
    float minAngle;
    float maxAngle;
    int16_t shotFrame;
    float ahead;
    float up;
    float speed;
    float kind;
    bool flagged;
    int16_t holdFrame;
    int16_t holdShotFrame;
    bool air;
    int16_t end;
    // A ground shot that stands up at the start of a sequence 1 it was not sent into.
    bool standsAtSequence1;
};

constexpr AimedShot kAimedShots[] = {
    {400, -30.0f, 30.0f, 6, 50.0f, 110.0f, 15.0f, 6.0f, false, -1, -1, false, kActionStand, true},
    {401, -20.0f, 20.0f, 6, 50.0f, 110.0f, 17.5f, 4.0f, true, 3, 4, false, kActionStand, true},
    {402, -70.0f, -45.0f, 3, 70.0f, 50.0f, 17.5f, 4.0f, true, -1, -1, false, kActionCrouching, false},
    {404, -30.0f, 30.0f, 6, 70.0f, 115.0f, 15.0f, 6.0f, false, -1, -1, true, kActionStand, false},
    {405, -10.0f, 10.0f, 6, 70.0f, 115.0f, 17.5f, 4.0f, true, 3, 4, true, kActionStand, false},
    {406, 25.0f, 60.0f, 6, 70.0f, 115.0f, 17.5f, 4.0f, true, 3, 4, true, kActionStand, false},
};

const AimedShot* AimedShotOf(int16_t action) {
    for (const AimedShot& shot : kAimedShots)
        if (shot.action == action)
            return &shot;
    return nullptr;
}

void FireShot(Morwick& f, const AimedShot& shot, bool large) {
    f.AimAtOpponent(shot.maxAngle, shot.minAngle);
    const float x = f.AheadX(shot.ahead);
    const float y = f.y + shot.up;
    if (shot.flagged)
        f.SpawnObject(kShot, x, y, f.direction, 1, f.aimAngle, shot.speed, shot.kind, large ? 1.0f : 0.0f);
    else
        f.SpawnObject(kShot, x, y, f.direction, 1, f.aimAngle, shot.speed, shot.kind);
    if (!shot.air)
        f.actionCounters[0] = 1;
    f.AddCardGaugeScaled(30);
    f.hitResult = 1;
    f.PlayCharacterSE(0);
    f.ConsumeSpirit(200, 45);
}

// The air forms fall and land into their sequence 2; a sequence 1 or 2 the animation ran into by
// itself is a fall.
void AirShotFalls(Morwick& f) {
    f.vy -= f.ay;
    if (f.sequenceIndex <= 1 && f.HasLanded()) {
        f.SetSequence(2);
        f.airActionCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
    }
}

void UpdateAimedShot(Morwick& f, const AimedShot& shot) {
    f.AttackButtonHeld(kButtonB);
    if (shot.air) {
        AirShotFalls(f);
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(shot.end))
        return;
    // Only 400 and 401 stand up when the animation runs on into sequence 1; 402 plays whatever
    // follows and ends crouched. The air forms fall from a sequence 1 or 2 they ran into.
    if (shot.air ? (f.SequenceBegins(1) || f.SequenceBegins(2)) : (shot.standsAtSequence1 && f.SequenceBegins(1))) {
        f.SetAction(shot.air ? kActionFall : kActionStand);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (shot.holdFrame >= 0 && f.FrameBegins(0, shot.holdFrame) && f.actionFlags[0] != 0) {
            f.NextSequence();
            f.ShowHoldEffect();
            return;
        }
        if (f.FrameBegins(0, shot.shotFrame))
            FireShot(f, shot, false);
    } else if (shot.holdShotFrame >= 0 && f.FrameBegins(1, shot.holdShotFrame)) {
        FireShot(f, shot, true);
    }
    // The air shots fall again once the shot is away.
    if (f.action == 404 && f.FrameBegins(0, 13))
        f.ay = 0.5f;
    if ((f.action == 405 || f.action == 406) && (f.FrameBegins(0, 15) || f.FrameBegins(1, 13)))
        f.ay = 0.5f;
}

void PayVolley(Morwick& f) {
    f.ConsumeSpirit(200, 60);
    f.AddCardGaugeScaled(50);
}

// 410, 411, 414, 415 at frame 8: the anchor, which bursts into the ring of shots by itself.
void SendAnchor(Morwick& f) {
    f.SpawnObject(kVolley, f.AheadX(70.0f), f.y + 115.0f, f.direction, 1, -10.0f, 20.0f, 4.0f);
    PayVolley(f);
}

// 412, 416 at their frame: ten pairs of shots around her, `up` above her feet.
void FireRing(Morwick& f, float up) {
    f.hitResult = 1;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(36 * i + 18);
        const float x = f.AheadX(CosDeg(-a) * 80.0f);
        const float y = f.y + SinDeg(-a) * 80.0f + up;
        f.SpawnObject(kVolley, x, y, f.direction, 1, a + 90.0f, 15.0f, 0.0f);
        f.SpawnObject(kVolley, x, y, f.direction, 1, a + 90.0f, 15.0f, 2.0f);
    }
    f.PlayCharacterSE(1);
    PayVolley(f);
}

// The anchor's hold: sequences 1 and 2 give way after 16 and 12 frames. True when it moved on.
bool AnchorHoldEnds(Morwick& f) {
    if ((f.sequenceIndex == 1 && f.sequenceElapsed >= 16) || (f.sequenceIndex == 2 && f.sequenceElapsed >= 12)) {
        f.NextSequence();
        return true;
    }
    return false;
}

void UpdateGroundAnchor(Morwick& f) {
    f.CheckGroundLost();
    if (AnchorHoldEnds(f) || f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 8))
        SendAnchor(f);
}

void UpdateAirAnchor(Morwick& f) {
    if (f.sequenceIndex == 4)
        f.CheckGroundLost();
    if (AnchorHoldEnds(f))
        return;
    if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(4);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(4)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 8))
        SendAnchor(f);
    if (f.FrameBegins(3, 2))
        f.ay = 0.5f;
}

void UpdateGroundRing(Morwick& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (f.FrameBegins(0, 6))
        FireRing(f, 100.0f);
}

void UpdateAirRing(Morwick& f) {
    if (f.sequenceIndex == 1)
        f.CheckGroundLost();
    f.vy -= f.ay;
    if (f.sequenceIndex == 0 && f.HasLanded()) {
        f.SetSequence(1);
        f.airActionCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    // The ring comes at frame 6, as the ground ring's; she falls again from frame 8.
    if (f.FrameBegins(0, 6))
        FireRing(f, 120.0f);
    if (f.FrameBegins(0, 8))
        f.ay = 0.5f;
}

// The air forms start slowed to a fifth, weightless, in an aura.
void StartAirForm(Morwick& f) {
    f.ay = 0.0f;
    f.vx *= 0.2f;
    f.vy *= 0.2f;
}

void WrapInAura(Morwick& f) {
    f.SpawnObject(MorwickObject::kAuraSpark, f.x, f.y, f.direction, static_cast<uint8_t>(-1), 0, 0, 2);
}

}  // namespace

bool Morwick::StartShotValues() {
    switch (action) {
        case 400:
            hitResult = 0;
            ClearMotion();
            actionValues[0] = 0.0f;
            actionCounters[0] = actionCounters[1] = 0;
            aimAngle = 0.0f;
            actionFlags[0] = 1;
            return true;
        case 401:
        case 402:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = actionCounters[1] = actionCounters[3] = 0;
            actionFlags[0] = action == 401 ? 1 : 0;
            return true;
        case 404:
        case 405:
        case 406:
            StartAirForm(*this);
            hitResult = 0;
            actionCounters[0] = actionCounters[1] = actionCounters[3] = 0;
            actionFlags[0] = 1;
            WrapInAura(*this);
            return true;
        case 410:
        case 411:
            hitResult = 0;
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        case 412:
            hitResult = 0;
            ClearMotion();
            return true;
        case 414:
        case 415:
            hitResult = 0;
            StartAirForm(*this);
            actionFlags[0] = 1;
            WrapInAura(*this);
            return true;
        case 416:
            hitResult = 0;
            StartAirForm(*this);
            return true;
        default:
            return false;
    }
}

void Morwick::UpdateShotNormal() {
    if (const AimedShot* shot = AimedShotOf(action)) {
        UpdateAimedShot(*this, *shot);
        return;
    }
    switch (action) {
        case 410:
        case 411:
            UpdateGroundAnchor(*this);
            return;
        case 414:
        case 415:
            UpdateAirAnchor(*this);
            return;
        case 412:
            UpdateGroundRing(*this);
            return;
        case 416:
            UpdateAirRing(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
