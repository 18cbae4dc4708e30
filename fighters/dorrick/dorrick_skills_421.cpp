// Dorrick's 421 skills, on the ground only: rocks 830 set out in front that shoot up and fall back
// (580, 581); a pair of columns 831 rising on both sides of him (585, and 586 alike); a burst of
// shards and dust 831 / 832 that starts his protection (590, 591). actionCounters[0] is 1 while
// 580 / 581 place their rocks, actionValues[2] the rocks placed.
#include <algorithm>
#include <cstdint>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

constexpr int16_t kFlashObject = 832;

constexpr int kRockCard = 4;    // 104
constexpr int kColumnCard = 9;  // 109

constexpr int32_t kSoundRocks = 9;
constexpr int32_t kSoundColumns = 17;
constexpr int32_t kSoundProtection = 19;

// One rock a tick once placing has begun, until the card's number is out; they stand on a
// flattened circle around a point 200 (581: 450) ahead, at stage heights.
void PlaceRock(Dorrick& f) {
    if (f.actionCounters[0] != 1)
        return;
    constexpr int32_t kLastRock[] = {4, 5, 5, 6, 7};
    const auto n = static_cast<int32_t>(f.actionValues[2]);
    if (n > kLastRock[std::clamp(f.SkillLevel(kRockCard), 0, 4)])
        return;
    const float a = static_cast<float>(-140 * n);
    const float reach = f.action == 581 ? 450.0f : 200.0f;
    f.SpawnObject(kRock, f.x + static_cast<float>(f.direction) * (reach + 100.0f * CosDeg(a)), 25.0f * SinDeg(a),
                  f.direction, kFront, 0.0f, 0.0f, 0.0f, static_cast<float>(4 * n));
    f.actionValues[2] += 1.0f;
}

void UpdateRocks(Dorrick& f) {
    f.CheckGroundLost();
    f.skillIndex = kRockCard;
    PlaceRock(f);
    f.SkillStep();
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 3)) {
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 60);
        f.hitResult = 1;
        f.actionCounters[0] = 1;
        f.PlayCharacterSE(kSoundRocks);
    }
}

// The first column always faces right and stands to Dorrick's left; it raises its mirrored twin.
void UpdateColumns(Dorrick& f) {
    f.CheckGroundLost();
    f.skillIndex = kColumnCard;
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 40) {
        if (f.NextSequence())
            f.SetAction(kActionStand);
        return;
    }
    f.SkillStep();
    const int32_t level = f.SkillLevel(kColumnCard);
    if (f.sequenceIndex == 0 && f.frameIndex == 2 && level >= 2 && f.frameTimer >= 4)
        f.NextFrame();
    if (f.FrameBegins(0, 3)) {
        const bool large = level == 4;
        f.ShakeCamera(5.0f);
        f.PlayCharacterSE(kSoundColumns);
        f.SpawnObject(kColumn, f.x - (large ? 110.0f : 100.0f), f.y - (large ? 380.0f : 320.0f), 1, kFront, -95.0f,
                      100.0f, large ? 3.0f : 0.0f, 0.0f);
        f.PaySkillCosts();
        f.hitResult = 1;
    }
}

// Six shards thrown up around Dorrick, three on each side, each drawing its angle and then its
// speed; behind the fighters when they leave downward.
void Shards(Dorrick& f) {
    for (const int8_t side : {1, -1}) {
        for (int i = 0; i < 3; ++i) {
            const float a =
                i < 2 ? static_cast<float>(-40 - RandomSigned(30)) : static_cast<float>(40 + RandomSigned(30));
            const float speed = static_cast<float>(65 + RandomSigned(6));
            f.SpawnObject(kFlashObject, f.x + static_cast<float>(side) * 60.0f * CosDeg(-a),
                          f.y + 20.0f * SinDeg(-a) - 150.0f, side, SinDeg(-a) >= 0.0f ? kBehind : kFront, a, speed,
                          2.0f);
        }
    }
}

// A ring of ten dust puffs, each within 20 degrees of its tenth of the circle.
void DustRing(Dorrick& f) {
    for (int32_t i = 0; i < 10; ++i) {
        const float a = static_cast<float>(36 * i + RandomSigned(40) - 20);
        f.SpawnObject(kColumn, f.x, f.y, f.direction, SinDeg(-a) > 0.0f ? kBehind : kFront, a, 25.0f, 1.0f);
    }
}

// The frames the protection gains (added to what is left) and its cap, by the level of card 114.
int16_t Protection(const Dorrick& f, bool c) {
    const int32_t level = f.SkillLevel(kProtectionCard);
    int32_t gain = c ? 270 : 180;
    if (level >= 2)
        gain += c ? 360 : 240;
    if (level >= 3)
        gain += c ? 420 : 280;
    if (level == 4)
        gain += c ? 465 : 310;
    const int32_t cap = c ? 60 * (level + 8) : 60 * level + 320;
    return static_cast<int16_t>(std::min(static_cast<int32_t>(f.protectionTimer) + gain, cap));
}

void StartProtection(Dorrick& f) {
    f.ShakeCamera(5.0f);
    f.PlayCharacterSE(kSoundProtection);
    Shards(f);
    f.SpawnObject(kFlashObject, f.x, f.y, f.direction, kFront, 0.0f, 0.0f, 1.0f);
    DustRing(f);
    f.tintPhase = 0.0f;
    f.protectionTimer = Protection(f, f.action == 591);
    // Only damage taken from now on ends it.
    f.damageTally = 0;
    f.ConsumeSpirit(200, 60);
    f.AddCardGaugeScaled(50);
    f.hitResult = 1;
}

void UpdateProtectionBurst(Dorrick& f) {
    f.CheckGroundLost();
    f.skillIndex = kProtectionCard;
    const int32_t quicker = 11 - f.SkillLevel(kProtectionCard);
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 3 * quicker) {
        if (f.NextSequence())
            f.SetAction(kActionStand);
        return;
    }
    f.SkillStep();
    if (f.sequenceIndex == 0 && f.frameIndex == 5 && f.frameTimer >= quicker)
        f.NextFrame();
    if (f.FrameBegins(0, 6))
        f.SpawnObject(kFlashObject, f.x + static_cast<float>(f.FramePointX(kFrameSpawnPoint)),
                      f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, kFront, 0.0f, 0.0f, 0.0f);
    if (f.SequenceBegins(1))
        StartProtection(f);
}

}  // namespace

void Dorrick::UpdateSkill421() {
    switch (action) {
        case 580:
        case 581:
            UpdateRocks(*this);
            return;
        case 585:
        case 586:
            UpdateColumns(*this);
            return;
        case 590:
        case 591:
            UpdateProtectionBurst(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
