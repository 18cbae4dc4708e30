// Hollen's spell cards that draw figures round her hand.
//   600 the stream: declared at the start of sequence 1; in sequence 3 every 5 frames a pair of
//       shots (850) mirrored about her effect point's level on a widening ring; sequence 3 moves
//       on after 60 frames.
//   601 the star of gathering points: declared at the start of sequence 1; at frames 6, 9, 12,
//       15 and 18 of sequence 2 a point (851) on the star's five corners, 150 from her effect
//       point; sequence 3 moves on after 20 frames. 651 is the same from the air: she hangs until
//       frame 28 of sequence 3, then falls and lands into 6.
//   602 the star of lines: declared at the start of sequence 1; at frames 3, 6, 9, 12, 15 of
//       sequence 1 flashes (852) on the star's corners; at the start of sequence 2 the five points
//       with their lines on a ring that widens by 3 a frame; 2 moves on after 96 frames, 3 after
//       48.
//   603 the shells: declared at frame 3; at frames 5, 9, 13 and 17 a shell (853) thrown up.
// Fields: actionValues[0] the stream's angle, the star's corner count or ring radius;
// actionValues[1] the stream's ring radius.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

// 600
void UpdateStreamShotCard(Hollen& h) {
    if (h.StepSpellCard())
        return;
    if (h.SequenceBegins(1))
        h.DeclareAt(h.EffectPointX(), h.EffectPointY());
    if (h.sequenceIndex != 3)
        return;
    if (h.sequenceElapsed % 5 == 0) {
        h.PlayCharacterSE(100);
        const float a = h.actionValues[0];
        const float r = h.actionValues[1];
        const float atX = h.EffectPointX() + static_cast<float>(h.direction) * CosDeg(-a) * r * 0.5f;
        const float rise = SinDeg(-a) * r;
        h.SpawnObject(HollenObject::kStreamShot, atX, h.EffectPointY() + rise, h.direction, kFront, 0.0f, 0.0f, 0.0f,
                      a);
        h.SpawnObject(HollenObject::kStreamShot, atX, h.EffectPointY() - rise, h.direction, kFront, 0.0f, 0.0f, 0.0f,
                      a);
        h.actionValues[0] += 35.0f;
        h.actionValues[1] += 7.0f;
    }
    if (h.sequenceElapsed > 60)
        h.NextSequence();
}

// 601, 651
void UpdateGatheringStarCard(Hollen& h) {
    const bool air = h.action == 651;
    const bool falling = air && h.sequenceIndex != 6;
    if (falling)
        h.FallAndLand(6);
    if (h.StepSpellCard(falling))
        return;
    if (air && h.SequenceBegins(6)) {
        h.SetAction(kActionFall);
        return;
    }
    if (h.SequenceBegins(1))
        h.DeclareAt(h.EffectPointX(), h.EffectPointY());
    if (h.sequenceIndex == 2) {
        for (const int16_t frame : {6, 9, 12, 15, 18}) {
            if (!h.FrameBegins(2, frame))
                continue;
            h.PlayCharacterSE(101);
            h.actionValues[0] += 1.0f;
            const float a = h.actionValues[0] * 144.0f - 90.0f;
            h.SpawnObject(HollenObject::kGatheringPoint, h.EffectPointXAt(a, 150.0f), h.EffectPointYAt(a, 150.0f),
                          h.direction, kFront, a, 150.0f, 0.0f);
        }
    }
    if (h.sequenceIndex == 3 && h.sequenceElapsed >= (air ? 28 : 20)) {
        h.NextSequence();
        if (air)
            h.ay = 0.5f;
    }
}

// 602
void UpdateLineStarCard(Hollen& h) {
    if (h.StepSpellCard())
        return;
    float& radius = h.actionValues[0];
    if (h.SequenceBegins(1))
        h.DeclareAt(h.EffectPointX(), h.EffectPointY());
    if (h.sequenceIndex == 1) {
        for (const int16_t frame : {3, 6, 9, 12, 15}) {
            if (!h.FrameBegins(1, frame))
                continue;
            h.PlayCharacterSE(103);
            // 1.5 x 144 is a turn less 144 degrees: the flashes walk the star's corners.
            const float a = radius * 144.0f - 90.0f;
            h.SpawnObject(HollenObject::kLineStar, h.EffectPointXAt(a, 200.0f), h.EffectPointYAt(a, 200.0f),
                          h.direction, kFront, a, 200.0f, 4.0f);
            radius += 1.5f;
        }
    }
    if (h.SequenceBegins(2)) {
        h.PlayCharacterSE(104);
        for (int i = 0; i < 5; ++i) {
            const auto a = static_cast<float>(72 * i - 90);
            h.SpawnObject(HollenObject::kLineStar, h.EffectPointXAt(a, radius), h.EffectPointYAt(a, radius),
                          h.direction, kFront, a, radius, 0.0f);
        }
    }
    if (h.sequenceIndex == 2) {
        radius += 3.0f;
        if (h.sequenceElapsed >= 96)
            h.NextSequence();
    } else if (h.sequenceIndex == 3 && h.sequenceElapsed >= 48) {
        h.NextSequence();
    }
}

// 603
void UpdateShellCard(Hollen& h) {
    if (h.StepSpellCard())
        return;
    if (h.FrameBegins(3))
        h.DeclareAt(h.EffectPointX(), h.EffectPointY());
    for (const int16_t frame : {5, 9, 13, 17}) {
        if (!h.FrameBegins(frame))
            continue;
        h.PlayCharacterSE(30);
        const auto spread = static_cast<float>(RandomInt(60));
        h.SpawnObject(HollenObject::kShell, h.AheadX(15.0f), h.y + 215.0f, h.direction, kFront, spread * 0.1f + 2.0f,
                      17.5f, 0.0f);
        h.hitResult = 1;
    }
}

}  // namespace

void Hollen::UpdateFigureCard() {
    switch (action) {
        case 600:
            UpdateStreamShotCard(*this);
            return;
        case 601:
        case 651:
            UpdateGatheringStarCard(*this);
            return;
        case 602:
            UpdateLineStarCard(*this);
            return;
        default:
            UpdateShellCard(*this);
            return;
    }
}
