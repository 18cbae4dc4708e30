// Clovan's shot normals. The B normals fire volleys of shots (800): standing 400 and forward 401
// (one move), crouching 402, and in the air 404 and 406 (one move); the C normals fire bolts (801):
// standing 410, forward 411 and in the air 414 to 417. Held through the hold frame, each goes on to
// its held version in sequence 1 (effect 62 marks the switch) with a wider volley or faster bolts;
// let go for one frame before it, the normal version fires. Down C (412) leaps and throws a bolt
// (802) with six ground sparks. The shots cost a spirit orb when they fire, not before.
//
// Fields: actionFlags[0] the held button.
#include <algorithm>
#include <span>

#include "engine/util/random.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

constexpr float kShotSpeed = 8.0f;
constexpr int16_t kSpiritCost = 200;
constexpr int16_t kShotDelay = 45;
constexpr int16_t kBoltDelay = 60;
constexpr int32_t kBoltGauge = 50;
constexpr int32_t kVoiceShot = 0;
constexpr int32_t kVoiceBolt = 1;
constexpr int32_t kVoiceLeap = 16;

struct Point {
    float ahead;
    float up;
};

// A volley: the angles of its shots from one origin, and the card gauge it gains.
struct Volley {
    Point origin;
    std::span<const float> angles;
    int32_t gauge;
};

// A bolt: its angle, speed and sequence.
struct Bolt {
    float angle;
    float speed;
    float sequence;
};

// A holdable shot normal: the button, the hold frame and the effect's point there (ahead of and
// above her feet), the frame of the normal shot in sequence 0 and of the held one in sequence 1,
// the gravity it takes again in each sequence (frame -1: never) and what it falls back to.
struct HoldableShot {
    int16_t action;
    int button;
    bool air;
    int16_t holdFrame;
    Point holdEffect;
    int16_t fireFrame;
    int16_t heldFireFrame;
    int16_t gravityFrame;
    int16_t heldGravityFrame;
    int16_t end;
    int16_t naturalEnd;
};

constexpr float kFan5[] = {40.0f, 20.0f, 0.0f, -20.0f, -40.0f};
constexpr float kFan9[] = {60.0f, 45.0f, 30.0f, 15.0f, 0.0f, -15.0f, -30.0f, -45.0f, -60.0f};
constexpr float kLowFan3[] = {12.0f, 0.0f, -12.0f};
constexpr float kLowHeldFan5[] = {10.0f, 0.0f, -10.0f, -20.0f, -30.0f};

struct VolleyPair {
    int16_t action;
    Volley normal;
    Volley held;
};
constexpr VolleyPair kVolleys[] = {
    {400, {{60.0f, 132.0f}, kFan5, 30}, {{60.0f, 132.0f}, kFan9, 50}},
    {401, {{60.0f, 132.0f}, kFan5, 30}, {{60.0f, 132.0f}, kFan9, 50}},
    {402, {{55.0f, 85.0f}, kLowFan3, 30}, {{55.0f, 85.0f}, kLowHeldFan5, 50}},
    {404, {{52.0f, 150.0f}, kFan5, 30}, {{52.0f, 150.0f}, kFan9, 50}},
    {406, {{52.0f, 150.0f}, kFan5, 30}, {{52.0f, 150.0f}, kFan9, 50}},
};

constexpr Bolt kStraight[] = {{0.0f, 15.0f, 0.0f}};
constexpr Bolt kStraightHeld[] = {{0.0f, 22.5f, 0.0f}};
constexpr Bolt kSpread4[] = {{10.0f, 35.0f, 3.0f}, {-10.0f, 35.0f, 3.0f}, {20.0f, 35.0f, 3.0f}, {-20.0f, 35.0f, 3.0f}};
constexpr Bolt kSpread5[] = {
    {15.0f, 35.0f, 3.0f}, {0.0f, 35.0f, 3.0f}, {-15.0f, 35.0f, 3.0f}, {35.0f, 35.0f, 3.0f}, {-35.0f, 35.0f, 3.0f}};
constexpr Bolt kDown30[] = {{30.0f, 15.0f, 5.0f}};
constexpr Bolt kDown30Held[] = {{30.0f, 15.0f, 5.0f}, {50.0f, 15.0f, 5.0f}};
constexpr Bolt kDown50[] = {{50.0f, 15.0f, 5.0f}};
constexpr Bolt kDown50Held[] = {{50.0f, 15.0f, 5.0f}, {70.0f, 15.0f, 5.0f}};

struct BoltPair {
    int16_t action;
    Point origin;
    std::span<const Bolt> normal;
    std::span<const Bolt> held;
};
constexpr BoltPair kBolts[] = {
    {410, {130.0f, 140.0f}, kStraight, kStraightHeld}, {411, {70.0f, 140.0f}, kSpread4, kSpread5},
    {414, {130.0f, 145.0f}, kStraight, kStraightHeld}, {415, {70.0f, 140.0f}, kSpread4, kSpread5},
    {416, {62.0f, 114.0f}, kDown30, kDown30Held},      {417, {46.0f, 106.0f}, kDown50, kDown50Held},
};

constexpr HoldableShot kShots[] = {
    {400, kButtonB, false, 4, {-30.0f, 112.0f}, 7, 4, -1, -1, kActionStand, kActionStand},
    {401, kButtonB, false, 4, {-30.0f, 112.0f}, 7, 4, -1, -1, kActionStand, kActionStand},
    {402, kButtonB, false, 4, {-30.0f, 70.0f}, 7, 4, -1, -1, kActionCrouching, kActionCrouching},
    {404, kButtonB, true, 4, {-30.0f, 135.0f}, 7, 4, 14, 11, kActionStand, kActionFall},
    {406, kButtonB, true, 4, {-30.0f, 135.0f}, 7, 4, 14, 11, kActionStand, kActionFall},
    {410, kButtonC, false, 5, {0.0f, 160.0f}, 6, 2, -1, -1, kActionStand, kActionStand},
    {411, kButtonC, false, 5, {0.0f, 160.0f}, 6, 2, -1, -1, kActionStand, kActionStand},
    {414, kButtonC, true, 5, {0.0f, 155.0f}, 6, 2, 9, 5, kActionStand, kActionFall},
    {415, kButtonC, true, 5, {0.0f, 155.0f}, 6, 2, 9, 5, kActionStand, kActionFall},
    {416, kButtonC, true, 3, {-47.0f, 132.0f}, 4, 2, 7, 6, kActionStand, kActionFall},
    {417, kButtonC, true, 3, {-47.0f, 132.0f}, 4, 2, 7, 6, kActionStand, kActionFall},
};

template <typename Row, size_t N>
const Row* RowOf(const Row (&rows)[N], int16_t action) {
    for (const Row& row : rows)
        if (row.action == action)
            return &row;
    return nullptr;
}

void FireVolley(Clovan& f, const Volley& volley) {
    f.PlayCharacterSE(kVoiceShot);
    f.ConsumeSpirit(kSpiritCost, kShotDelay);
    f.AddCardGaugeScaled(volley.gauge);
    f.hitResult = 1;
    for (const float angle : volley.angles)
        f.SpawnObject(kShot, f.AheadX(volley.origin.ahead), f.y + volley.origin.up, f.direction, kLayerFront, angle,
                      kShotSpeed, 0.0f);
}

void FireBolts(Clovan& f, Point origin, std::span<const Bolt> bolts) {
    f.ConsumeSpirit(kSpiritCost, kBoltDelay);
    f.AddCardGaugeScaled(kBoltGauge);
    f.hitResult = 1;
    f.PlayCharacterSE(kVoiceBolt);
    for (const Bolt& bolt : bolts)
        f.SpawnObject(kBolt, f.AheadX(origin.ahead), f.y + origin.up, f.direction, kLayerFront, bolt.angle, bolt.speed,
                      bolt.sequence);
}

void Fire(Clovan& f, bool held) {
    if (const VolleyPair* v = RowOf(kVolleys, f.action)) {
        FireVolley(f, held ? v->held : v->normal);
        return;
    }
    if (const BoltPair* b = RowOf(kBolts, f.action))
        FireBolts(f, b->origin, held ? b->held : b->normal);
}

// The air shots fall (the B ones all along, the C ones until the landing) and land into sequence 2,
// their landing; the ground ones stay on the floor. A landing goes on with its frame: the landing
// sequence takes its first animation step in the frame it lands.
void FallOrKeepFloor(Clovan& f, const HoldableShot& shot) {
    if (!shot.air) {
        f.CheckGroundLost();
        return;
    }
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    const bool bShot = shot.button == kButtonB;
    if (bShot || f.sequenceIndex < 2)
        f.vy -= f.ay;
    if (f.sequenceIndex < 2 && f.HasLanded()) {
        f.SetSequence(2);
        f.y = f.GetFloorHeight();
        f.ClearMotion();
    }
}

void UpdateHoldableShot(Clovan& f, const HoldableShot& shot) {
    f.AttackButtonHeld(shot.button);
    FallOrKeepFloor(f, shot);
    if (f.StepAnimation()) {
        f.SetAction(shot.end);
        return;
    }
    // A sequence 0 that runs on by itself ends the attack; in the air so does a held sequence 1 that
    // runs on into the landing.
    if (f.SequenceBegins(1) || (shot.air && f.SequenceBegins(2))) {
        f.SetAction(shot.naturalEnd);
        return;
    }
    if (f.sequenceIndex == 0) {
        if (f.FrameBegins(0, shot.holdFrame) && f.actionFlags[0] == 1) {
            f.SpawnEffect(kHoldEffect, f.AheadX(shot.holdEffect.ahead), f.y + shot.holdEffect.up, f.direction, 1);
            f.NextSequence();
            return;
        }
        if (f.FrameBegins(0, shot.fireFrame))
            Fire(f, false);
        if (f.FrameBegins(0, shot.gravityFrame))
            f.ay = 0.5f;
        return;
    }
    if (f.FrameBegins(1, shot.heldFireFrame))
        Fire(f, true);
    if (f.FrameBegins(1, shot.heldGravityFrame))
        f.ay = 0.5f;
}

// 412: a leap that lands into sequence 2; at frame 9 the bolt and six sparks along the floor under
// her, each turned by a draw.
void UpdateLeapShot(Clovan& f) {
    const bool flying = (f.sequenceIndex == 0 && f.frameIndex >= 2) || f.sequenceIndex == 1;
    if (flying) {
        f.vy -= f.ay;
        f.vx = std::max(1.0f, f.vx - 0.1f);
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(2);
            return;
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 2)) {
        f.vx = 6.0f;
        f.vy = 6.0f;
        f.ay = 0.2f;
    }
    if (!f.FrameBegins(0, 9))
        return;
    f.ConsumeSpirit(kSpiritCost, kBoltDelay);
    f.AddCardGaugeScaled(kBoltGauge);
    f.hitResult = 1;
    f.PlayCharacterSE(kVoiceLeap);
    f.SpawnObject(kLeapBolt, f.AheadX(75.0f), f.y + 168.0f, f.direction, kLayerFront, -20.0f, 13.0f, 0.0f);
    const float floor = f.GetFloorHeight();
    for (int32_t i = 0; i < 360; i += 60) {
        const auto angle = static_cast<float>(i + 30 + static_cast<int32_t>(RandomInt(30)));
        const uint8_t layer = angle >= 0.0f && angle <= 180.0f ? kLayerFront : kLayerBehind;
        f.SpawnObject(kLeapBolt, f.x, floor, f.direction, layer, angle, 15.0f, 2.0f);
    }
}

}  // namespace

bool Clovan::StartShotValues() {
    const bool air = action == 404 || action == 406 || (action >= 414 && action <= 417);
    const bool ground = (action >= 400 && action <= 402) || (action >= 410 && action <= 412);
    if (!air && !ground)
        return false;
    hitResult = 0;
    if (action >= 410) {
        actionCounters[0] = 0;
        actionCounters[1] = 0;
        actionCounters[3] = 0;
        if (action == 410 || action == 412 || action == 414)
            actionCounters[4] = 0;
    }
    if (action != 412)
        actionFlags[0] = 1;
    if (!air) {
        ClearMotion();
        return true;
    }
    const float share = action >= 416 ? 0.15f : 0.2f;
    ay = 0.0f;
    vx *= share;
    vy *= share;
    return true;
}

void Clovan::UpdateShotNormal() {
    if (action == 412) {
        UpdateLeapShot(*this);
        return;
    }
    if (const HoldableShot* shot = RowOf(kShots, action)) {
        UpdateHoldableShot(*this, *shot);
        return;
    }
    UpdateFallback();
}
