// Tundrel's triple rush 612 (card 212): the declaration as sequence 1 begins, 40 frames of wind-up,
// then three rushes (2, 3, 4), each throwing a fan of shock-wave dust 862 from the frame's box
// point; he swells to double size in the first rush and to 1.5 in the second, and is back at 1 as
// each later rush begins; 5 shrinks him away and back to 1.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr float kDustSequence = 6.0f;
constexpr int32_t kVoiceRush = 10;
constexpr int32_t kVoiceThirdRush = 20;

// A rush's fan: its count, the angle between two pieces and the speed of the slowest.
struct Fan {
    int count;
    float step;
    float base;
};
constexpr Fan kFans[3] = {{12, 30.0f, 12.0f}, {18, 20.0f, 18.0f}, {20, 18.0f, 20.0f}};

void ThrowFan(Tundrel& f, const Fan& fan) {
    const float atX = f.BoxPointX(), atY = f.BoxPointY();
    for (int i = 0; i < fan.count; ++i) {
        const float angle = fan.step * static_cast<float>(i);
        const float speed = static_cast<float>(RandomSigned(30)) * 0.1f + fan.base;
        const uint8_t layer = SinDeg(-angle) > 0.0f ? 255 : 1;
        f.SpawnObject(kRushWave, atX, atY, f.direction, layer, angle, speed, kDustSequence);
    }
}

void Rush(Tundrel& f, int32_t voice, float shake, const Fan& fan) {
    f.PlayCharacterSE(voice);
    f.ShakeCamera(shake);
    ThrowFan(f, fan);
}

// From the frame given on the rush slows by 0.5 a frame to a stop.
void Brake(Tundrel& f, int16_t fromFrame) {
    if (f.frameIndex >= fromFrame)
        f.vx = std::max(0.0f, f.vx - 0.5f);
}

// From the frame given he swells by `step` a frame up to `most`.
void Swell(Tundrel& f, int16_t fromFrame, float step, float most) {
    if (f.frameIndex < fromFrame)
        return;
    f.scaleX = std::min(most, f.scaleX + step);
    f.scaleY = f.scaleX;
}

// Each later rush begins at his own size, able to hit once more.
void RearmAtOwnSize(Tundrel& f) {
    f.scaleX = f.scaleY = 1.0f;
    f.hitCounter = 1;
    f.hitResult = 0;
}

}  // namespace

void Tundrel::UpdateTripleRush() {
    // 1.
    CheckGroundLost();
    KeepSpellBackground();
    // 2.
    if (StepAnimationInto(kActionStand))
        return;
    // 3.
    if (SequenceBegins(1))
        DeclareSpellCard(BoxPointX(), BoxPointY());
    switch (sequenceIndex) {
        // 4.
        case 1:
            if (sequenceElapsed >= 40) {
                vx = 10.0f;
                NextSequence();
            }
            return;
        // 5.
        case 2:
            if (FrameBegins(2, 2))
                Rush(*this, kVoiceRush, 4.0f, kFans[0]);
            if (FrameBegins(2, 6))
                PlayCharacterSE(kVoiceStamp);
            Brake(*this, 3);
            Swell(*this, 6, 0.1f, 2.0f);
            return;
        // 6.
        case 3:
            if (SequenceBegins(3))
                RearmAtOwnSize(*this);
            if (FrameBegins(3, 1))
                vx = 12.0f;
            if (FrameBegins(3, 3))
                Rush(*this, kVoiceRush, 10.0f, kFans[1]);
            if (FrameBegins(3, 7))
                PlayCharacterSE(kVoiceStamp);
            Brake(*this, 4);
            Swell(*this, 7, 0.05f, 1.5f);
            return;
        // 7.
        case 4:
            if (SequenceBegins(4))
                RearmAtOwnSize(*this);
            if (FrameBegins(4, 1))
                vx = 12.0f;
            if (FrameBegins(4, 3))
                Rush(*this, kVoiceThirdRush, 4.0f, kFans[2]);
            Brake(*this, 4);
            return;
        // 8.
        case 5:
            if (SequenceBegins(5))
                PlayCharacterSE(kVoiceShrink);
            if (frameIndex == 0) {
                scaleX -= 0.05f;
                if (scaleX < 0.33f) {
                    scaleX = scaleY = 1.0f;
                    NextFrame();
                } else {
                    scaleY = scaleX;
                }
            }
            return;
        default:
            return;
    }
}
