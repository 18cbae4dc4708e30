// Tundrel's story chase 740 (story cards 12..15): he fades into a swirl of mist (sequence 0), rises
// (1), waits and then hunts the opponent for 600 frames, turning toward it at a rate and speed the
// difficulty sets, taking a fifth of the damage and leaving hunting orbs 930 behind; then he slows,
// drops (2..4) and lands (5).
//
// Fields: actionValues[0] the rise (25 at the start of 1, then 0 while waiting, -1 while hunting),
// [1] the speed, [2] the angle, [3] the sink added to the fall; actionCounters[0] the frames of the
// wait and of the hunt, [2] the contacts since the last re-arm.
#include <algorithm>
#include <cmath>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/hit_result.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int32_t kVoiceHunt = 60;
constexpr int32_t kVoiceFade = 19;
constexpr float kHuntingRise = -1.0f;

struct Hunt {
    float topSpeed;
    float turn;
    int32_t soundEvery;
};
constexpr Hunt kHunts[4] = {{6.0f, 0.8f, 10}, {7.0f, 1.0f, 7}, {8.0f, 1.25f, 5}, {10.0f, 1.5f, 4}};

// An orb 930 somewhere within 120 of him: a glow drifting off (sequence 1), or a hunting orb (4).
void DropOrb(Tundrel& f, bool hunting) {
    const int32_t a = RandomSigned(360);
    const int32_t r = RandomSigned(120);
    const float atX = f.x + CosDeg(static_cast<float>(-a)) * static_cast<float>(r);
    const float atY = f.y + SinDeg(static_cast<float>(-a)) * static_cast<float>(r);
    f.SpawnObject(kHuntingOrb, atX, atY, f.direction, 1, static_cast<float>(a), hunting ? 0.0f : static_cast<float>(r),
                  hunting ? 4.0f : 1.0f);
}

float AngleToOpponent(const Tundrel& f) {
    if (f.target == nullptr)
        return f.actionValues[2];
    return -Atan2Deg(f.target->y - f.y, static_cast<float>(f.direction) * (f.target->x - f.x));
}

// Turns `angle` toward `aim` by at most `step` degrees (the difference whole, folded into -180..180).
float TurnToward(float angle, float aim, float step) {
    int32_t d = static_cast<int32_t>(aim - angle) % 360;
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    if (std::abs(static_cast<float>(d)) > step)
        return angle + (d > 0 ? step : -step);
    return aim;
}

// One frame of the hunt; true when it ended (he drops).
bool HuntFrame(Tundrel& f) {
    const Hunt& hunt = AtDifficulty(kHunts);
    float& speed = f.actionValues[1];
    float& angle = f.actionValues[2];
    int16_t& frames = f.actionCounters[0];
    ++frames;
    if (frames > 600) {
        f.hitCounter = 0;
        speed = std::max(0.0f, speed - 0.2f);
        f.actionValues[3] += 0.05f;
        if (frames >= 690) {
            f.ThrowRing(Tundrel::kSparkBurst, 0.0f, 100.0f);
            f.colour |= 0xFF000000u;
            f.vy = 15.0f;
            f.ay = 0.2f;
            f.NextSequence();
            return true;
        }
        return false;
    }
    if (f.hitResult == kHitGrazed) {
        f.hitCounter = 1;
        f.hitResult = 0;
    }
    if (f.hitResult != 0 && ++f.actionCounters[2] > 4) {
        f.actionCounters[2] = 0;
        f.hitCounter = 1;
        f.hitResult = 0;
    }
    const float aim = AngleToOpponent(f);
    if (CosDeg(aim - angle) > 0.0f)
        speed = std::min(hunt.topSpeed, speed + 0.25f);
    else
        speed = std::max(0.0f, speed - 0.05f);
    angle = TurnToward(angle, aim, hunt.turn);
    if (f.sequenceElapsed % static_cast<uint32_t>(hunt.soundEvery) == 0) {
        f.PlayCharacterSE(kVoiceHunt);
        DropOrb(f, true);
    }
    return false;
}

// Sequence 1; true when the frame's code ends here.
bool Chase(Tundrel& f) {
    float& rise = f.actionValues[0];
    f.defenceFactor = 0.2f;
    if (f.sequenceElapsed % 6 == 0)
        DropOrb(f, false);
    if (rise > 0.0f) {
        f.vy = rise;
        rise *= 0.95f;
        if (rise <= 0.1f)
            rise = f.vy = 0.0f;
    }
    if (rise == 0.0f) {
        if (++f.actionCounters[0] == 10) {
            rise = kHuntingRise;
            f.hitCounter = 1;
            f.actionValues[2] = AngleToOpponent(f);
            f.actionCounters[0] = 0;
        }
    }
    // The chase runs from the frame its wait ends, as the wait runs from the frame the rise ends.
    if (rise == kHuntingRise) {
        if (HuntFrame(f))
            return true;
        f.SetVelocityByAngle(f.actionValues[2], f.actionValues[1]);
        f.vy += f.actionValues[3];
    }
    return false;
}

}  // namespace

void Tundrel::UpdateChase() {
    if (sequenceIndex == 1 && Chase(*this))
        return;
    if (sequenceIndex >= 2 && sequenceIndex <= 4) {
        vy -= ay;
        if (HasLanded()) {
            ClearMotion();
            SetSequence(5);
            y = GetFloorHeight();
            return;
        }
    }
    if (StepAnimationInto(kActionStoryIdle))
        return;
    if (SequenceBegins(1))
        actionValues[0] = 25.0f;
    if (FrameBegins(0, 3)) {
        ThrowRing(kSparkBurst, 0.0f, 100.0f);
        PlayCharacterSE(kVoiceFade);
    }
    if (sequenceIndex == 0 && frameIndex >= 2 && sequenceElapsed % 2 == 0) {
        const auto angle = static_cast<float>(RandomSigned(360));
        const auto speed = static_cast<float>(RandomSigned(5) + 5);
        const auto atY = y + static_cast<float>(RandomSigned(60) + 30);
        const auto atX = x + static_cast<float>(RandomSigned(60) - 30);
        SpawnObject(kMist, atX, atY, direction, 1, angle, speed, 5.0f);
    }
    if (sequenceIndex == 0 && frameIndex == 3) {
        const uint32_t alpha = colour >> 24;
        colour = (colour & 0x00FFFFFFu) | ((alpha < 15u ? 0u : alpha - 15u) << 24);
    }
}
