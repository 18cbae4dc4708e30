// Tundrel's rising dive: 623B 520 and 623C 521 rise (sequences 1 and 2) and dive (3); the air forms
// 522 and 523 dive at once (2). The dive lands with a rock pillar (811) and debris and rebounds
// backward (4 and 5, air 3 and 4) into the landing (6, air 5).
// His rock lob (with card 109: 623B 530, 623C 531) throws an arcing boulder (821) high ahead.
// His cloud burst (with card 105: 623B 525, 623C 526) throws up wisps and a cloud ring and sends
// clouds (816) drifting up ahead, more and faster with the card's level.
#include "engine/util/random.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int32_t kVoiceDive = 11;
constexpr float kSlowestRebound = -5.0f;
constexpr int32_t kCloudRing = 127;
constexpr int32_t kVoiceClouds = 18;
constexpr int32_t kVoiceLob = 23;

// The sequences of a form: the ground forms' numbers, the air forms' one lower.
struct DiveSequences {
    int16_t dive, reboundFirst, reboundLast, landing;
};
DiveSequences SequencesOf(const Tundrel& f) {
    const int16_t shift = f.action >= 522 ? 1 : 0;
    return {static_cast<int16_t>(3 - shift), static_cast<int16_t>(4 - shift), static_cast<int16_t>(5 - shift),
            static_cast<int16_t>(6 - shift)};
}

// The dive lands: the pillar and its dust out of the floor, the debris, and the rebound.
void LandDive(Tundrel& f, const DiveSequences& s) {
    f.PlayCharacterSE(kVoiceLanding);
    f.ShakeCamera(6.0f);
    f.SetSequence(s.reboundFirst);
    f.y = f.GetFloorHeight();
    f.vx = -12.5f;
    f.vy = 5.5f;
    f.ay = 0.35f;
    f.SpawnObject(kPillar, f.AheadX(40.0f), f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    f.SpawnObject(kPillar, f.AheadX(40.0f), f.y, f.direction, 255, 0.0f, 0.0f, 2.0f);
    f.DebrisBurst(6, 40.0f, 0.0f);
}

// The burst at frame 6: six wisps (each drawing its angle, then its speed; a wisp flying upward in
// front), a ring along the last of them behind, then the clouds, each drawing its upward angle,
// then its speed.
void BurstClouds(Tundrel& f) {
    f.ShakeCamera(8.0f);
    const float atX = f.AheadX(103.0f);
    float angle = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 6; ++i) {
        const int32_t a = RandomSigned(40) + 60 * i - 20;
        angle = static_cast<float>(a);
        speed = static_cast<float>(RandomSigned(8) + 30);
        f.SpawnObject(kCloud, atX, f.y, f.direction, a >= 0 && a <= 180 ? 1 : 255, angle, speed, 2.0f);
    }
    f.SpawnObject(kCloud, atX, f.y, f.direction, 255, angle, speed, 3.0f);
    const bool c = f.SkillIsC();
    const int clouds = f.Lv(5) + (c ? 7 : 5);
    for (int i = 0; i < clouds; ++i) {
        const auto rise = static_cast<float>(-RandomSigned(80) - 20);
        const auto drift = static_cast<float>(c ? RandomSigned(20) + 10 : RandomSigned(18) + 7);
        f.SpawnObject(kCloud, atX, f.y, f.direction, 1, rise, drift, 0.0f);
    }
    f.SpawnEffect(kCloudRing, f.x, f.y, f.direction, -1);
    f.PlayCharacterSE(kVoiceClouds);
    f.PaySkill();
}

}  // namespace

void Tundrel::UpdateCloudBurst() {
    CheckGroundLost();
    if (SkillStepStands())
        return;
    if (FrameBegins(6))
        BurstClouds(*this);
}

void Tundrel::UpdateRockLob() {
    // 1. A fall begun here runs the rest of the frame's code.
    CheckGroundLost();
    // 2.
    if (SkillStepStands())
        return;
    if (SequenceBegins(1)) {
        SetAction(kActionStand);
        return;
    }
    // 3. The C form throws higher and faster.
    if (FrameBegins(0, 7)) {
        hitResult = 1;
        ShakeCamera(8.0f);
        const bool c = SkillIsC();
        SpawnObject(kArcingBoulder, AheadX(100.0f), y, direction, 1, c ? -70.0f : -80.0f, c ? 35.0f : 25.0f, 0.0f);
        SpawnEffect(kCloudRing, x, y, direction, -1);
        PlayCharacterSE(kVoiceLob);
        PaySkill();
    }
}

void Tundrel::UpdateRisingDive() {
    const bool ground = action <= 521;
    const DiveSequences s = SequencesOf(*this);
    const bool rebounding = sequenceIndex == s.reboundFirst || sequenceIndex == s.reboundLast;
    // 1, 2.
    if ((ground && sequenceIndex == 0) || sequenceIndex == s.landing)
        CheckGroundLost();
    vy -= ay;
    // 3. The rebound slides back at least at 5.
    if (rebounding) {
        vx += 0.5f;
        if (vx > kSlowestRebound)
            vx = kSlowestRebound;
    }
    // 4.
    if (HasLanded()) {
        if (sequenceIndex == s.dive) {
            LandDive(*this, s);
            return;
        }
        if (rebounding) {
            SetSequence(s.landing);
            y = GetFloorHeight();
            ClearMotion();
            return;
        }
    }
    // 5.
    if (SkillStepStands())
        return;
    // 6.
    if (ground && SequenceBegins(1)) {
        vx = action == 520 ? 3.0f : 9.0f;
        vy = action == 520 ? 12.5f : 17.5f;
        ay = 0.25f;
    }
    // 7.
    if (SequenceBegins(s.dive)) {
        vx = 18.0f;
        vy = -18.0f;
        PlayCharacterSE(kVoiceDive);
        PaySkill();
        if (ground) {
            hitResult = 0;
            hitCounter = 1;
        }
    }
}
