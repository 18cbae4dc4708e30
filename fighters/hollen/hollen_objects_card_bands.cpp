// The runners and bands of Hollen's spell cards 610 and 611 (860), and the stream of 608 and 658
// (859).
//   860 0 a runner that crosses the stage drawing its strip (2) behind it and shedding particles
//       (1); it waits at the stage's edge. When card 610 reaches frame 10 of its sequence 3 every
//       strip becomes a band (3) along its own angle across the whole stage, with a companion band
//       (4): the band opens to half height, then hits again every 11 frames (11 hits) while it
//       widens to 2, and closes when its hits are used up or after 480 frames. A runner whose card
//       was left, with its strip, fades instead (611's runner sees that on its first frame).
//   859 the stream of 608 and 658: a piece that flies on along its angle without a hit and ends
//       when it has played its sequence, is erased, or leaves the stage.
// Fields: objectCounters[0] the phase (0 running or opening, 1 stopped or open, 2 fading),
// objectCounters[1] the band's re-hit count, objectCounters[3] the companion's hue; objectValues[0]
// the strip's length, objectValues[1] the picture's scroll.
#include <algorithm>

#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

constexpr float kBandLength = 1380.0f;
constexpr int16_t kFireFrame = 10;

// Card 610 at or past the frame on which its strips turn into bands.
bool BandsFire(const Hollen& owner) {
    return owner.action == 610 && owner.sequenceIndex == 3 && owner.frameIndex >= kFireFrame;
}

}  // namespace

bool HollenObject::StartBandObject() {
    if (action == kStreamPiece) {
        shared_objects::EnterChosenSequence(*this);
        rotationZ = P(0);
        SetVelocityByAngle(P(0), P(1));
        return true;
    }
    if (action != kRunner)
        return false;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            rotationZ = P(0);
            SetVelocityByAngle(P(0), P(1));
            Make(kRunner, x, y, kFront, {P(0), 0.0f, 2.0f, P(3)}, true);
            break;
        case 1:
            SetScale(*this, DiceF(15) * 0.1f + 0.5f);
            break;
        case 2:
            rotationZ = P(0);
            SetSpriteRect(0.0f, 0.0f, 0.0f, 32.0f);
            break;
        case 3:
            rotationZ = P(0);
            scaleY = 0.1f;
            SetSpriteRect(0.0f, 0.0f, kBandLength, 128.0f);
            Make(kRunner, x, y, kFront, {P(0), 0.0f, 4.0f, P(3)}, true);
            break;
        case 4:
            rotationZ = P(0);
            scaleY = 0.1f;
            SetSpriteRect(0.0f, 0.0f, kBandLength, 128.0f);
            break;
        default:
            break;
    }
    return true;
}

bool HollenObject::UpdateBandObject() {
    if (action != kRunner && action != kStreamPiece)
        return false;
    if (fighter == nullptr) {
        Die();
        return true;
    }
    if (action == kRunner)
        UpdateRunnerAndBand();
    else
        UpdateStreamPiece();
    return true;
}

// ---- 859 ----

void HollenObject::UpdateStreamPiece() {
    if (hitResult == 5) {
        Die();
        return;
    }
    if (!WithinArea(-100.0f, 1380.0f, -100.0f, 1000.0f))
        return;
    const int16_t started = sequenceIndex;
    if (!MoveAndStep())
        return;
    if (sequenceIndex != started)
        Die();
}

// ---- 860 ----

void HollenObject::UpdateRunnerAndBand() {
    const Hollen& owner = *fighter;
    int16_t& phase = objectCounters[0];
    float& length = objectValues[0];
    float& scroll = objectValues[1];
    switch (sequenceIndex) {
        case 0:
            length += P(1);
            SetHueColor(sequenceElapsed * 2);
            if (phase == 0) {
                const float a = DiceF(360);
                const float speed = DiceF(10) + 10.0f;
                Make(kRunner, x, y, kFront, {a, speed, 1.0f, static_cast<float>(sequenceElapsed)});
                if (owner.action != 610)
                    phase = 2;
                if ((direction == 1 && x > 1380.0f) || (direction == -1 && x < -100.0f)) {
                    vx = 0.0f;
                    P(1) = 0.0f;
                    phase = 1;
                }
                if (y < -160.0f) {
                    vy = 0.0f;
                    P(1) = 0.0f;
                    phase = 1;
                }
            }
            if (phase <= 1) {
                if (owner.action != 610) {
                    phase = 2;
                } else if (BandsFire(owner)) {
                    Die();
                    return;
                }
            }
            if (phase == 2) {
                MultiplyScale(*this, 0.92f);
                if (!Fade(5, 5))
                    return;
            }
            break;
        case 1:
            SetHueColor(static_cast<int32_t>(P(3)) + sequenceElapsed * 2);
            MultiplyScale(*this, 0.995f);
            P(1) = std::max(1.0f, P(1) - 0.5f);
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed >= 10) {
                MultiplyScale(*this, 0.98f);
                if (!Fade(10, 10))
                    return;
            }
            break;
        case 2:
            SetHueColor(sequenceElapsed * 2);
            if (phase <= 1 && BandsFire(owner)) {
                Make(kRunner, x, y, kFront, {P(0), 0.0f, 3.0f, static_cast<float>(sequenceElapsed * 2)});
                Die();
                return;
            }
            if (parentObject != nullptr) {
                length = parentObject->objectValues[0];
                if (parentObject->objectCounters[0] == 2 && phase <= 1)
                    phase = 2;
            } else {
                phase = 2;
                hitCounter = 0;
            }
            if (phase >= 2) {
                hitCounter = 0;
                scaleY *= 0.95f;
                ++phase;
                if (!Fade(15, 15))
                    return;
            }
            break;
        case 3:
            length = kBandLength;
            scroll -= 6.0f;
            if (phase == 0) {
                scaleY += 0.1f;
                if (scaleY > 0.5f) {
                    phase = 1;
                    scaleY = 0.5f;
                    hitCounter = 11;
                }
            }
            if (phase == 1) {
                SetExtraHitBox(0, Cut(-25.0f * scaleY), Cut(length), Cut(25.0f * scaleY),
                               static_cast<int16_t>(Cut(P(0))), 0, 0);
                CheckGuardedCount(3);
                if (hitResult != 0 && ++objectCounters[1] > 10) {
                    objectCounters[1] = 0;
                    hitResult = 0;
                }
                if (hitCounter == 0 || sequenceElapsed >= 480)
                    phase = 2;
                scaleY = std::min(2.0f, scaleY + 0.1f);
            }
            // Spent, it thins and fades from that very frame.
            if (phase == 2) {
                hitCounter = 0;
                scaleY *= 0.95f;
                if (!Fade(15, 15))
                    return;
            }
            break;
        case 4:
            SetHueColor(static_cast<int32_t>(P(3) + static_cast<float>(objectCounters[3])));
            objectCounters[3] = static_cast<int16_t>(objectCounters[3] + 2);
            length = kBandLength;
            scroll -= 6.0f;
            if (parentObject != nullptr && parentObject->objectCounters[0] == 2 && phase <= 1)
                phase = 2;
            // Its three ways run one after the other in a frame, as the band's do: open, it already
            // widens in that frame.
            if (phase == 0) {
                scaleY += 0.1f;
                if (scaleY > 0.5f) {
                    phase = 1;
                    scaleY = 0.5f;
                    hitCounter = 1;
                }
            }
            if (phase == 1)
                scaleY = std::min(2.0f, scaleY + 0.1f);
            if (phase >= 2) {
                scaleY *= 0.95f;
                if (!Fade(15, 15))
                    return;
            }
            break;
        default:
            break;
    }
    if (!MoveAndStep())
        return;
    if (sequenceIndex == 2)
        SetSpriteRect(scroll, 0.0f, length, 32.0f);
    else if (sequenceIndex == 3 || sequenceIndex == 4)
        SetSpriteRect(scroll, 0.0f, length, 128.0f);
}
