// Gorbul's spell cards that ring him or the opponent with orbs: the curling rings 600 (850), the two
// waves of rushing rings 603 (853), the edge launchers 606 (856) and the spiral 608 (858) that
// closes in on the opponent from all sides.
//
// Fields: actionCounters[0] 603's waves begun (1 from frame 4), actionCounters[1] its frames
// counted, actionValues[1] its wave speed.
#include "engine/util/math.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kRushingOrb = 853;
constexpr int16_t kEdgeLauncher = 856;
constexpr int16_t kSpiralOrb = 858;

constexpr int kRingPoints = 12;
constexpr float kRingStep = 30.0f;
constexpr float kRingRadius = 100.0f;
constexpr float kRingAbove = 100.0f;

constexpr int32_t kVoiceRing = 50;
constexpr int32_t kVoiceLaunchers = 10;
constexpr int32_t kVoiceSpiral = 13;

// 603: a wave every 30 frames while the wave speed is below 6, the speed 5 up each time (two
// waves); the last sequence ends at 60 frames.
constexpr int16_t kWaveEvery = 30;
constexpr float kWaveSpeedLimit = 6.0f;
constexpr float kWaveSpeedStep = 5.0f;
constexpr int16_t kWavesDone = 60;

// One point of the ring about his chest at angle a (degrees), on his facing side or behind him.
float RingX(const Gorbul& f, float a, bool behind) {
    const float side = behind ? -1.0f : 1.0f;
    return f.x + side * kRingRadius * static_cast<float>(f.direction) * CosDeg(-a);
}

float RingY(const Gorbul& f, float a) {
    return f.y + kRingAbove + kRingRadius * SinDeg(-a);
}

// Mirrored rings: at every twelfth of the circle a pair of orbs, one facing his way on his side and
// one facing back behind him, in the first look at the first speed; then the pair again half a
// step further round in the third look at the second speed. 48 orbs.
void ThrowMirroredRings(Gorbul& f, int16_t orb, float firstSpeed, float secondSpeed) {
    const auto back = static_cast<int8_t>(-f.direction);
    for (int k = 0; k < kRingPoints; ++k) {
        const float a = kRingStep * static_cast<float>(k);
        const float b = a + kRingStep / 2.0f;
        f.SpawnObject(orb, RingX(f, a, false), RingY(f, a), f.direction, 1, a, firstSpeed, 0.0f);
        f.SpawnObject(orb, RingX(f, a, true), RingY(f, a), back, 1, a, firstSpeed, 0.0f);
        f.SpawnObject(orb, RingX(f, b, false), RingY(f, b), f.direction, 1, b, secondSpeed, 2.0f);
        f.SpawnObject(orb, RingX(f, b, true), RingY(f, b), back, 1, b, secondSpeed, 2.0f);
    }
}

// 600
void UpdateCurlingRings(Gorbul& f) {
    if (!f.FrameBegins(0, 4))
        return;
    ThrowMirroredRings(f, kCurlingOrb, 4.0f, 7.0f);
    f.PlayCharacterSE(kVoiceRing);
}

// 603
void UpdateRushingRings(Gorbul& f) {
    int16_t& begun = f.actionCounters[0];
    int16_t& counted = f.actionCounters[1];
    float& waveSpeed = f.actionValues[1];
    // The count starts in the frame that begins it: frame 4 of sequence 0 already counts 1.
    if (f.FrameBegins(0, 4))
        begun = 1;
    if (begun != 0) {
        ++counted;
        if (counted % kWaveEvery == 0 && waveSpeed < kWaveSpeedLimit) {
            ThrowMirroredRings(f, kRushingOrb, waveSpeed + 4.0f, waveSpeed + 7.0f);
            f.PlayCharacterSE(kVoiceRing);
            waveSpeed += kWaveSpeedStep;
        }
        if (f.sequenceIndex == 2 && counted >= kWavesDone)
            f.NextSequence();
    }
}

// 606: a ring of twelve launchers that fly out to the edges of the view.
void UpdateLauncherRing(Gorbul& f) {
    if (!f.FrameBegins(0, 4))
        return;
    for (int k = 0; k < kRingPoints; ++k) {
        const float a = kRingStep * static_cast<float>(k);
        f.SpawnObject(kEdgeLauncher, RingX(f, a, false), RingY(f, a), f.direction, 1, a, 4.0f, 12.0f);
    }
    f.PlayCharacterSE(kVoiceLaunchers);
}

// 608: nine orbs on a circle of 600 about the opponent's chest.
void UpdateSpiral(Gorbul& f) {
    if (!f.SequenceBegins(1))
        return;
    f.PlayCharacterSE(kVoiceSpiral);
    f.hitResult = 1;
    const Character* opponent = f.Opponent();
    if (opponent == nullptr)
        return;
    for (int k = 0; k < 9; ++k)
        f.SpawnObject(kSpiralOrb, opponent->x, opponent->y + 100.0f, f.direction, 1, 40.0f * static_cast<float>(k),
                      600.0f, 1.0f);
}

}  // namespace

bool Gorbul::UpdateRingSpellCard() {
    switch (action) {
        case 600:
            UpdateCurlingRings(*this);
            return true;
        case 603:
            UpdateRushingRings(*this);
            return true;
        case 606:
            UpdateLauncherRing(*this);
            return true;
        case 608:
            UpdateSpiral(*this);
            return true;
        default:
            return false;
    }
}
