// Bellweth's shot normals: the coin sprays of button B (400-402 on the ground, 404-406 in the air),
// which fire a volley of coins (object 800) every second frame once they fire, and the scythe
// throws of button C (410, 411 on the ground, 414-416 in the air), which throw her spirit orb or
// spinning discs (object 801); the down C 412 charges, then signals her objects as it releases.
// A spray or a throw pays 200 spirit and feeds the card gauge the frame it fires. The held forms
// jump into sequence 1 when the button is still held at their test frame.
//
// Fields: actionFlags[0] the button still held; actionValues[2] the aim; the sprays count in
// actionCounters[0] (firing), [1] (frames fired) and [2] (coins thrown), with the firing sequence in
// [3].
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;

namespace {

constexpr int32_t kSoundRelease = 55;
constexpr int16_t kCoin = 800;
constexpr int16_t kNoFrame = -1;

struct Offset {
    float dx;
    float dy;
};

// A volley of one sequence: coins at most, the angle aim + turn x n + base and the speed
// step x n + speedBase for the n-th coin.
struct Volley {
    int16_t fireFrame;  // kNoFrame: the sequence does not fire
    float aimLow;
    float aimHigh;
    int16_t limit;
    float turn;
    float base;
    float step;
    float speedBase;
};

struct Spray {
    int16_t action;
    bool air;
    bool crouching;
    bool aims;          // 405 fires straight ahead
    int16_t heldFrame;  // kNoFrame: no held form
    Offset heldEffect;
    Offset muzzle;
    Volley volleys[2];        // sequence 0 and the held sequence 1
    int16_t gravityFrame[2];  // the air sprays fall from this frame of sequence 0 and 1
};

constexpr Volley kNoVolley = {kNoFrame, 0, 0, 0, 0, 0, 0, 0};

constexpr Spray kSprays[] = {
    {400,
     false,
     false,
     true,
     3,
     {-35, 155},
     {113, 128},
     {{5, -30, 20, 6, -5, 15, 1, 10}, {3, -30, 20, 10, -5, 25, 1, 10}},
     {kNoFrame, kNoFrame}},
    {401,
     false,
     false,
     true,
     3,
     {-35, 155},
     {113, 128},
     {{5, -40, -20, 6, -5, 15, 1, 10}, {3, -40, -20, 10, -5, 25, 1, 10}},
     {kNoFrame, kNoFrame}},
    {402,
     false,
     true,
     true,
     kNoFrame,
     {0, 0},
     {-5, 160},
     {{5, -80, -45, 8, 5, -20, 1, 10}, kNoVolley},
     {kNoFrame, kNoFrame}},
    {404,
     true,
     false,
     true,
     3,
     {-20, 145},
     {105, 162},
     {{8, -30, 20, 6, 5, -15, 1, 10}, {6, -30, 20, 10, 5, -25, 1, 10}},
     {12, 10}},
    {405, true, false, false, kNoFrame, {0, 0}, {100, 160}, {{6, 0, 0, 10, -1, 6, 1.5f, 9}, kNoVolley}, {12, kNoFrame}},
    {406,
     true,
     false,
     true,
     3,
     {-20, 190},
     {75, 110},
     {{6, 20, 60, 6, 5, -15, 1, 10}, {3, 20, 50, 10, 5, -25, 1, 10}},
     {9, 7}},
};

const Spray* FindSpray(int16_t action) {
    for (const Spray& spray : kSprays)
        if (spray.action == action)
            return &spray;
    return nullptr;
}

// The held test: still held at the frame, the held form begins with its effect. True then.
bool TakeHeldForm(Bellweth& f, int16_t frame, Offset effect) {
    if (frame == kNoFrame || !f.FrameBegins(0, frame) || f.actionFlags[0] == 0)
        return false;
    f.NextSequence();
    f.SpawnEffect(kHeldEffect, f.AheadX(effect.dx), f.y + effect.dy, f.direction, 1);
    return true;
}

// The air normals' fall: gravity, and in sequences 0 and 1 the landing into sequence 2, after which
// the frame goes on to the step.
void FallIntoLandingPose(Bellweth& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    f.vy -= f.ay;
    if (f.sequenceIndex <= 1 && f.HasLanded()) {
        f.SetSequence(2);
        f.airActionCount = 0;
        f.airDashCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
    }
}

// The step of a normal: its end action, and where the step runs into sequence 1 (or 2 for the air
// normals) by itself the same end. True when it ended.
bool StepNormal(Bellweth& f, bool air, int16_t end) {
    if (f.StepAnimationInto(end))
        return true;
    if (f.SequenceBegins(1) || (air && f.SequenceBegins(2))) {
        f.SetAction(end);
        return true;
    }
    return false;
}

// The firing frame of a spray: gauge, aim, spirit, and the volley armed in this sequence.
void StartVolley(Bellweth& f, const Spray& spray, const Volley& volley) {
    f.AddCardGaugeScaled(30);
    f.actionValues[2] = spray.aims ? f.TakeAim(volley.aimLow, volley.aimHigh) : 0.0f;
    f.ConsumeSpirit(200, 45);
    f.actionCounters[0] = 1;
    f.actionCounters[3] = f.sequenceIndex;
}

// Every second frame of the firing sequence a coin, until the volley's count is thrown.
void FireVolley(Bellweth& f, const Spray& spray, const Volley& volley) {
    int16_t& frames = f.actionCounters[1];
    int16_t& thrown = f.actionCounters[2];
    if (frames % 2 == 0 && thrown < volley.limit) {
        const auto n = static_cast<float>(thrown);
        f.PlayCharacterSE(0);
        f.SpawnObject(kCoin, f.AheadX(spray.muzzle.dx), f.y + spray.muzzle.dy, f.direction, kLayerFront,
                      f.actionValues[2] + volley.turn * n + volley.base, volley.step * n + volley.speedBase,
                      static_cast<float>(thrown % 3));
        ++thrown;
    }
    ++frames;
}

void UpdateSpray(Bellweth& f, const Spray& spray) {
    const int16_t end = spray.air ? kActionFall : spray.crouching ? kActionCrouching : kActionStand;
    if (spray.air) {
        FallIntoLandingPose(f);
    } else {
        f.CheckGroundLost();
    }
    f.TrackHeld(kButtonB);
    if (spray.air && f.sequenceIndex == 2) {
        f.StepAnimationInto(kActionStand);
        return;
    }
    if (StepNormal(f, spray.air, end))
        return;
    if (TakeHeldForm(f, spray.heldFrame, spray.heldEffect))
        return;
    const int16_t s = f.sequenceIndex;
    if (s > 1)
        return;
    if (spray.gravityFrame[s] != kNoFrame && f.FrameBegins(s, spray.gravityFrame[s]))
        f.ay = 0.5f;
    const Volley& volley = spray.volleys[s];
    if (volley.fireFrame != kNoFrame && f.FrameBegins(s, volley.fireFrame))
        StartVolley(f, spray, volley);
    if (f.actionCounters[0] == 1 && f.actionCounters[3] == s)
        FireVolley(f, spray, volley);
}

// ---- The scythe throws ----

// One throw: the objects' angles (aim + each), their speeds, and the circle they are placed on.
struct Throw {
    int16_t fireFrame;
    float aimLow;
    float aimHigh;
    float turns[4];
    float speeds[4];
    int count;
    Offset arcCentre;  // on the arc of radius 150 around it
};

struct ScytheThrow {
    int16_t action;
    bool air;
    int16_t heldFrame;
    Offset heldEffect;
    int16_t gravityFrame[2];
    Throw throws[2];
};

constexpr ScytheThrow kThrows[] = {
    {411,
     false,
     5,
     {-80, 164},
     {kNoFrame, kNoFrame},
     {{8, -10, 10, {10, -10}, {20, 20}, 2, {35, 120}}, {8, -10, 10, {10, -10, 7, -7}, {20, 20, 24, 24}, 4, {35, 120}}}},
    {415,
     true,
     4,
     {-62, 180},
     {12, 12},
     {{7, -10, 10, {15, -15}, {20, 20}, 2, {0, 140}}, {7, -10, 10, {15, -15, 10, -10}, {20, 20, 24, 24}, 4, {0, 140}}}},
    {416,
     true,
     4,
     {-104, 224},
     {kNoFrame, kNoFrame},
     {{9, 40, 70, {10, -10}, {20, 20}, 2, {0, 100}}, {9, 40, 70, {10, -10, 5, -5}, {20, 20, 16, 16}, 4, {0, 100}}}},
};

const ScytheThrow* FindThrow(int16_t action) {
    for (const ScytheThrow& t : kThrows)
        if (t.action == action)
            return &t;
    return nullptr;
}

// The discs of a throw, each on the arc at its own angle.
void ThrowDiscs(Bellweth& f, const Throw& t) {
    const float aim = f.TakeAim(t.aimLow, t.aimHigh);
    for (int i = 0; i < t.count; ++i) {
        const float angle = aim + t.turns[i];
        const float atX = f.AheadX(150.0f * CosDeg(-angle) + t.arcCentre.dx);
        const float atY = f.y + t.arcCentre.dy + 150.0f * SinDeg(-angle);
        f.SpawnObject(kOrb, atX, atY, f.direction, kLayerFront, angle, t.speeds[i], 2.0f);
    }
}

// 411, 415, 416: two discs, four when held.
void UpdateDiscThrow(Bellweth& f, const ScytheThrow& t) {
    if (t.air) {
        FallIntoLandingPose(f);
    } else {
        f.CheckGroundLost();
    }
    f.TrackHeld(kButtonC);
    if (t.air && f.sequenceIndex == 2) {
        f.StepAnimationInto(kActionStand);
        return;
    }
    if (StepNormal(f, t.air, t.air ? kActionFall : kActionStand))
        return;
    if (TakeHeldForm(f, t.heldFrame, t.heldEffect))
        return;
    const int16_t s = f.sequenceIndex;
    if (s > 1)
        return;
    if (t.gravityFrame[s] != kNoFrame && f.FrameBegins(s, t.gravityFrame[s]))
        f.ay = 0.5f;
    if (!f.FrameBegins(s, t.throws[s].fireFrame))
        return;
    if (f.action == 416) {
        f.vx = -5.0f;
        f.vy = 7.5f;
        f.ay = 0.5f;
    }
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(200, 60);
    f.PlayCharacterSE(2);
    f.hitResult = 1;
    ThrowDiscs(f, t.throws[s]);
}

// 410, 414: the weaving spirit orb.
void UpdateOrbThrow(Bellweth& f, bool air) {
    if (air) {
        FallIntoLandingPose(f);
    } else {
        f.CheckGroundLost();
    }
    f.TrackHeld(kButtonC);
    if (air && f.sequenceIndex == 2) {
        f.StepAnimationInto(kActionStand);
        return;
    }
    if (StepNormal(f, air, air ? kActionFall : kActionStand))
        return;
    if (air && f.FrameBegins(0, 10))
        f.ay = 0.5f;
    if (!f.FrameBegins(0, 5))
        return;
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(200, 60);
    f.PlayCharacterSE(1);
    const float aim = f.TakeAim(-40.0f, 40.0f);
    const Offset at = air ? Offset{65, 175} : Offset{87, 184};
    f.SpawnObject(kOrb, f.AheadX(at.dx), f.y + at.dy, f.direction, kLayerFront, aim, 3.0f, 0.0f);
}

// 412: sequence 1 charges (spirits circle her), sequence 2 releases at frame 3, sequence 3 is the
// release broken off with A or B.
void UpdateChargedScythe(Bellweth& f) {
    f.CheckGroundLost();
    f.TrackHeld(kButtonC);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex == 1) {
        const int32_t elapsed = f.sequenceElapsed;
        if ((f.actionFlags[0] == 0 && elapsed >= 2) || elapsed >= 120) {
            f.NextSequence();
            return;
        }
        if (f.actionFlags[0] != 0 && elapsed >= 10) {
            f.hitResult = 1;
            if (f.buttons[kButtonA] != 0 || f.buttons[kButtonB] != 0) {
                f.SetSequence(3);
                f.AddCardGaugeScaled(25);
                f.ConsumeSpirit(200, 60);
                return;
            }
        }
        if (elapsed % 3 == 0) {
            const auto angle = static_cast<float>(RandomInt(360));
            const auto radius = static_cast<float>(RandomInt(150)) + 250.0f;
            f.SpawnObject(kCirclingSpirit, f.x, f.y, f.direction, kLayerFront, angle, radius, 0.0f);
        }
        return;
    }
    if (!f.FrameBegins(2, 3))
        return;
    f.hitResult = 1;
    f.AddCardGaugeScaled(50);
    f.PlaySE(kSoundRelease);
    f.ConsumeSpirit(200, 60);
    f.objectSignal = Bellweth::kSignalFrames;
    f.PlayCharacterSE(15);
    f.ThrowReleaseDecorations();
}

}  // namespace

float Bellweth::TakeAim(float low, float high) {
    AimAtOpponent(high, low);
    actionValues[2] = aimAngle;
    return aimAngle;
}

void Bellweth::UpdateShotNormal() {
    if (const Spray* spray = FindSpray(action)) {
        UpdateSpray(*this, *spray);
        return;
    }
    if (const ScytheThrow* t = FindThrow(action)) {
        UpdateDiscThrow(*this, *t);
        return;
    }
    switch (action) {
        case 410:
            UpdateOrbThrow(*this, false);
            return;
        case 414:
            UpdateOrbThrow(*this, true);
            return;
        case 412:
            UpdateChargedScythe(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
