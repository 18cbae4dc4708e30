// Morwick's skills of her 214 slot: the burst 500..503 (card 100) that sends a rock wave (810) out
// on both sides, on the ground or from the air onto the floor below her; the rising rocks 505
// (card 104) that throw up four rows of debris across the whole stage and strike under a standing
// opponent, and 506 that leaves a quake charge (811) striking 60 frames later; the boomerang 510,
// 511 (card 108: 812, with fifteen sparks) that flies out, turns back and, caught, slides her back
// in the catch 514.
//
// Fields: actionFlags[0] the held B.
#include <algorithm>

#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::Dice;

namespace {

constexpr int16_t kCatchFlash = 2;

// 500..503 at frame 10: the wave both ways, from her feet (ground) or the floor below her (air).
void SendRockWaves(Morwick& f) {
    const bool air = f.action >= 502;
    const float speed = f.action == 500 || f.action == 502 ? 15.0f : 30.0f;
    const float atY = air ? f.GetFloorHeight() : f.y;
    f.SpawnObject(MorwickObject::kRockWave, f.x, atY, f.direction, kLayerFront, 0.0f, speed, 0.0f);
    f.SpawnObject(MorwickObject::kRockWave, f.x, atY, static_cast<int8_t>(-f.direction), kLayerFront, 0.0f, speed,
                  0.0f);
    f.SkillFlash(f.x, atY);
    f.PaySkill(120, 50);
    f.ShakeCamera(10.0f);
}

void UpdateBurst(Morwick& f) {
    if (!f.RunSkillShape(f.action >= 502, 14) && f.FrameBegins(0, 10))
        SendRockWaves(f);
}

// 505 at frame 10: under a standing opponent a hit box, then four rows of rocks across the stage;
// for each object the draws are its angle, its speed, its height and its place, in that order.
struct RockRow {
    int32_t count;
    bool dust;  // the first row: dust of a fixed speed
    uint32_t speedDraw;
    float speedBase;
    float kind;
    uint32_t placeDraw;
    int32_t spacing;
};
constexpr RockRow kRockRows[] = {
    {22, true, 0, 20.0f, 5.0f, 40, 60},
    {14, false, 10, 5.0f, 2.0f, 60, 90},
    {10, false, 8, 4.0f, 3.0f, 100, 120},
    {8, false, 6, 3.0f, 4.0f, 120, 160},
};

void RaiseRockField(Morwick& f) {
    const Character* opponent = f.Opponent();
    if (opponent != nullptr && opponent->GetFloorHeight() >= opponent->y)
        f.SpawnObject(MorwickObject::kQuake, opponent->x, opponent->y, f.direction, kLayerFront, 0.0f, 0.0f, 6.0f);
    for (const RockRow& row : kRockRows)
        for (int32_t i = 0; i < row.count; ++i) {
            const float angle = row.dust ? static_cast<float>(Dice(360)) : static_cast<float>(-Dice(90) - 45);
            const float speed = row.dust ? row.speedBase : static_cast<float>(Dice(row.speedDraw)) + row.speedBase;
            const auto atY = static_cast<float>(20 - Dice(40));
            const auto atX = static_cast<float>(Dice(row.placeDraw) + row.spacing * i);
            f.SpawnObject(MorwickObject::kQuake, atX, atY, f.direction, kLayerFront, angle, speed, row.kind);
        }
    f.SkillFlash(f.x, f.y);
    f.ConsumeSpirit(200, 120);
    f.PlayCharacterSE(18);
    f.AddCardGaugeScaled(50);
    f.ShakeCamera(10.0f);
}

void UpdateRisingRocks(Morwick& f) {
    if (f.RunSkillShape(false, 0) || !f.FrameBegins(0, 10))
        return;
    if (f.action == 505) {
        RaiseRockField(f);
        return;
    }
    f.SpawnObject(MorwickObject::kQuake, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 7.0f);
    f.SkillFlash(f.x, f.y);
    f.PaySkill(120, 50);
}

// 510, 511 at frame 7: the boomerang from the frame anchor, then fifteen sparks (each a draw of
// its angle, then of its speed).
void ThrowBoomerang(Morwick& f) {
    const float atX = f.AnchorX();
    const float atY = f.AnchorY();
    const float angle = f.action == 510 ? 0.0f : -30.0f;
    f.SpawnObject(MorwickObject::kBoomerang, atX, atY, f.direction, kLayerFront, angle, 25.0f, 0.0f);
    f.ConsumeSpirit(200, 120);
    f.PlayCharacterSE(21);
    f.AddCardGaugeScaled(50);
    f.ShakeCamera(10.0f);
    for (int32_t i = 0; i < 15; ++i) {
        const auto sparkAngle = static_cast<float>(Dice(10) + 24 * i);
        const float speed = static_cast<float>(Dice(20)) * 0.1f + 12.5f;
        f.SpawnObject(MorwickObject::kBoomerang, atX, atY, f.direction, kLayerFront, sparkAngle, speed, 1.0f);
    }
}

void UpdateBoomerangThrow(Morwick& f) {
    if (f.RunSkillShape(false, 0))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 7))
        ThrowBoomerang(f);
}

// 514: she slides back from the catch, on the ground (0) or falling (1); a landing goes on into
// the landing 10's first animation step, as in her normals.
void UpdateCatch(Morwick& f) {
    if (f.sequenceIndex == 0) {
        if (f.CheckGroundLost())
            return;
        f.vx = std::min(0.0f, f.vx + 0.3f);
    } else {
        f.vy -= f.ay;
        f.vx = std::min(0.0f, f.vx + 0.1f);
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetAction(kActionStandAlt);
        }
    }
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1))
        f.SetAction(kActionStand);
}

}  // namespace

void Morwick::StartSkill214() {
    if (action != kCatch) {
        dashMomentum = 0;
        ClearMotion();
    }
    switch (action) {
        case 500:
        case 501:
            actionCounters[0] = 0;
            ay = 0.55f;
            hitCounter = 1;
            hitResult = 1;
            return;
        case 502:
        case 503:
            actionCounters[0] = 0;
            hitCounter = 1;
            hitResult = 1;
            SpawnObject(MorwickObject::kAuraSpark, x, y, direction, kLayerBehind, 0.0f, 0.0f, 2.0f);
            return;
        case 505:
        case 506:
            actionCounters[0] = 0;
            hitCounter = 0;
            hitResult = 1;
            return;
        case 510:
        case 511:
            hitCounter = 0;
            hitResult = 1;
            actionFlags[0] = 1;
            return;
        case kCatch: {
            // The flash where she caught it: e2 ahead, e5 up of her frame.
            rotationZ = 0.0f;
            const float ahead = static_cast<float>(direction * FramePointX(kFrameSecondPoint));
            const auto up = static_cast<float>(FramePointY(kFrameSpawnPoint));
            vx = -10.0f;
            if (sequenceIndex == 0) {
                vy = 0.0f;
                y = GetFloorHeight();
                SpawnEffect(kCatchFlash, x + ahead, GetFloorHeight() - up, direction, 1);
            } else {
                vy = 10.0f;
                ay = 0.5f;
                SpawnEffect(kCatchFlash, x + ahead, y - up, direction, 1);
            }
            PlaySE(1);
            return;
        }
        default:
            return;
    }
}

void Morwick::UpdateSkill214() {
    AttackButtonHeld(kButtonB);
    switch (action) {
        case 500:
        case 501:
        case 502:
        case 503:
            UpdateBurst(*this);
            return;
        case 505:
        case 506:
            UpdateRisingRocks(*this);
            return;
        case 510:
        case 511:
            UpdateBoomerangThrow(*this);
            return;
        case kCatch:
            UpdateCatch(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
