// Jossary's skills of her second move slot: the burst 520 and 521 (815 at her hand), the held
// burst 525 and 526 (816, its hold cut short by card 105's level), and the power-up 530 and 531
// (817) that switches on her power-up mode. Each drops a scatter of pieces 848 about her feet.
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

using shared_objects::DiceF;

constexpr int16_t kBurstShape = 815;
constexpr int16_t kHeldShape = 816;
constexpr int16_t kPowerShape = 817;

// n pieces about her feet, piece i at r1 + i x step degrees (r1, then r2 drawn for each), behind
// her when it points up.
void Scatter(Jossary& f, int n, float step, float base) {
    for (int i = 0; i < n; ++i) {
        const float r1 = DiceF(25);
        const float r2 = DiceF(40);
        const float angle = r1 + static_cast<float>(i) * step;
        const uint8_t layer = SinDeg(-angle) >= 0.0f ? static_cast<uint8_t>(-1) : uint8_t{1};
        f.SpawnObject(kPiece, f.x, f.y, f.direction, layer, angle, r2 * 0.1f + base, 2.0f);
    }
}

// ---- The burst 520, 521 ----

void UpdateBurst(Jossary& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.action == 521 && f.FrameBegins(0, 4))
        f.vx = 30.0f;
    if (!f.FrameBegins(0, 5))
        return;
    if (f.action == 521)
        f.vx = 0.0f;
    const int8_t level = f.SkillLevel(1);
    if (level >= 1)
        f.SpawnObject(kBurstShape, f.EffectPointX(), f.EffectPointY(), f.direction, 1, -85.0f, 0.0f,
                      level >= 3 ? 5.0f : 0.0f);
    for (const float kind : {1.0f, 2.0f, 3.0f})
        f.SpawnObject(kBurstShape, f.EffectPointX(), f.EffectPointY(), f.direction, 1, -85.0f, 0.0f, kind);
    f.SpawnEffect(kCardBurst, f.x, f.y, f.direction, -1);
    Scatter(f, 8, 45.0f, 11.0f);
    f.PlayCharacterSE(11);
    f.PaySkill();
}

// ---- The held burst 525, 526 ----

// How long the hold of frame 2 lasts at most, by card 105's level.
int16_t HoldLimit(int16_t action, int8_t level) {
    constexpr int16_t kLimits[2][4] = {{20, 17, 15, 10}, {50, 45, 40, 30}};
    const int row = action == 525 ? 0 : 1;
    const int column = level <= 1 ? 0 : level >= 4 ? 3 : level - 1;
    return kLimits[row][column];
}

void UpdateHeldBurst(Jossary& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 1))
        f.PlayCharacterSE(12);
    if (f.sequenceIndex == 0 && f.frameIndex == 2 && f.frameTimer >= HoldLimit(f.action, f.SkillLevel(5)))
        f.NextFrame();
    if (!f.FrameBegins(0, 3))
        return;
    for (const float kind : {0.0f, 1.0f, 2.0f})
        f.SpawnObject(kHeldShape, f.EffectPointX(), f.EffectPointY(), f.direction, 1, 0.0f, 0.0f, kind);
    for (int i = 0; i < 10; ++i) {
        const float angle = DiceF(360);
        const float speed = DiceF(20) + 10.0f;
        f.SpawnObject(kHeldShape, f.EffectPointX(), f.EffectPointY(), f.direction, 1, angle, speed, 3.0f);
    }
    Scatter(f, 10, 36.0f, 16.0f);
    f.SpawnEffect(kCardBurst, f.x, f.y, f.direction, -1);
    f.PlayCharacterSE(13);
    f.PaySkill();
    f.ShakeCamera(8.0f);
}

// ---- The power-up 530, 531 ----

void UpdatePowerUp(Jossary& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(14);
        f.SpawnEffect(kCardBurst, f.x, f.y, f.direction, -1);
        f.ConsumeSpirit(200, 120);
        f.AddCardGaugeScaled(50);
        f.hitResult = 1;
        f.SpawnObject(kPowerShape, f.x, f.y, f.direction, static_cast<uint8_t>(-1), 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kPowerShape, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 2.0f);
        // A stronger level running (the spell card's) keeps its timer.
        if (f.forcedCounterHits <= 1) {
            f.forcedCounterHits = 1;
            f.powerUpTimer = (f.SkillLevel(9) + 4) * (f.action == 530 ? 60 : 90);
            f.tintPhase = 0.0f;
        }
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed % 10 == 0)
        f.SpawnObject(kPowerShape, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 1.0f);
}

}  // namespace

bool Jossary::StartSkillSlot1Values() {
    switch (action) {
        case 520:
        case 521:
        case 525:
        case 526:
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            hitCounter = 1;
            return true;
        case 530:
        case 531:
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            return true;
        default:
            return false;
    }
}

void Jossary::UpdateSkillSlot1() {
    switch (action) {
        case 520:
        case 521:
            UpdateBurst(*this);
            return;
        case 525:
        case 526:
            UpdateHeldBurst(*this);
            return;
        case 530:
        case 531:
            UpdatePowerUp(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
