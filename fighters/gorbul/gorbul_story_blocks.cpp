// What Gorbul's story attacks are built of: the motes gathering toward his body, the ring of debris
// about his feet, the pair of shock waves, the two kinds of flying debris and the slam landing.
// Every draw is a named local, in the order the attacks' rules give.
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;
using shared_objects::DiceF;

namespace {

constexpr int16_t kMote = 970;
constexpr int32_t kSlamVoice = 1;

// The second kind when the coin (r100 >= 50) falls.
float Kind(float first) {
    return DiceF(100) >= 50.0f ? first + 1.0f : first;
}

}  // namespace

void Gorbul::Gather() {
    const float angle = DiceF(360);
    const float radius = DiceF(400) + 200.0f;
    const float look = DiceF(100) >= 50.0f ? 1.0f : 0.0f;
    const auto pointX = static_cast<float>(FramePointX(kFrameSpawnPoint));
    const auto pointY = static_cast<float>(FramePointY(kFrameSpawnPoint));
    SpawnObject(kMote, x + static_cast<float>(direction) * (radius * CosDeg(-angle) + pointX),
                y - pointY + radius * SinDeg(-angle), direction, kLayerFront, angle, radius, look);
}

void Gorbul::GatherOnEvenFrames() {
    if (sequenceElapsed % 2 == 0)
        Gather();
}

float Gorbul::RingBurst(int count, int step, uint32_t speedRoll, float speedBase) {
    float angle = 0.0f;
    for (int i = 0; i < count; ++i) {
        angle = DiceF(10) + static_cast<float>(step * i);
        const float speed = DiceF(speedRoll) * 0.1f + speedBase;
        const float around = SinDeg(-angle);
        SpawnObject(kDebris, AheadX(100.0f * CosDeg(-angle)), y + 20.0f * around, direction,
                    around > 0.0f ? kLayerBehind : kLayerFront, angle, speed, 0.0f);
    }
    return angle;
}

void Gorbul::WavePair(int16_t object, float angle) {
    SpawnObject(object, x, y, direction, kLayerFront, angle, 0.4f, 0.0f);
    SpawnObject(object, x, y, direction, kLayerBehind, angle, 0.3f, 1.0f);
}

void Gorbul::DebrisA(int16_t object, int count, uint32_t speedRoll) {
    for (int i = 0; i < count; ++i) {
        const float angle = -20.0f - DiceF(140);
        const float speed = DiceF(speedRoll) * 0.1f + 10.0f;
        const float kind = Kind(4.0f);
        SpawnObject(object, AheadX(100.0f * CosDeg(-angle)), y + 20.0f * SinDeg(-angle), direction, kLayerFront, angle,
                    speed, kind);
    }
}

void Gorbul::DebrisB(int16_t object, int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = -10.0f - DiceF(160);
        const float speed = DiceF(50) * 0.1f + 15.0f;
        const float kind = Kind(2.0f);
        SpawnObject(object, AheadX(100.0f * CosDeg(-angle)), y + 20.0f * SinDeg(-angle), direction, kLayerFront, angle,
                    speed, kind);
    }
}

void Gorbul::SlamLands(int16_t wave) {
    PlayCharacterSE(kSlamVoice);
    y = GetFloorHeight();
    ClearMotion();
    WavePair(wave, RingBurst());
}
