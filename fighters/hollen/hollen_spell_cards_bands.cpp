// Hollen's spell cards of the stream, the bands and the spinning object.
//   608 the stream: declared at the start of sequence 1 (and its second form at the start of 6);
//       from the first tick of frame 2 of sequence 2 (or 7) a piece (859) every 4th frame while
//       she is in sequences 0 to 3; 1 and 3 move on after 40 frames; it ends as 5 begins. 658 is
//       its air form: it hangs, falls in 4 and lands into 5 (the chain reaching 5 in the air ends
//       it in a fall).
//   610 the bands: declared at the start of sequence 1; its sequence 2 plays five times, each
//       sending a runner (860) across the stage at frame 1, 175 lower each time, and, but for the
//       last, one down the stage at frame 8, 320 farther along; at frame 10 of sequence 3 the
//       stage shakes and every strip becomes a band. She does not flinch while it runs until 2500
//       weighted damage came through (her frame does that).
//   611 the leap: declared at frame 9 of sequence 0; at the start of 1 a runner from her hand and
//       a leap back, falling in 1 and 2 and landing into 3.
//   612 the spinning object (863) dropped at frame 5; 613 the same hung in the air at frame 6 as
//       she hops back, falling in 0 and 1, landing into 2 (past frame 20 of 1 in the air she
//       falls). Neither keeps her spell picture behind her.
// Fields: actionCounters[0] the stream's frame count (0: none) or the runs of 610's sequence 2;
// actionValues[0], actionValues[1] 610's runners across and down.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

// 608, 658
void UpdateScatterStreamCard(Hollen& h) {
    const bool air = h.action == 658;
    const bool falling = air && h.sequenceIndex == 4;
    if (falling)
        h.FallAndLand(5);
    if (h.StepSpellCard(air && h.sequenceIndex != 5))
        return;
    if (h.SequenceBegins(5)) {
        h.SetAction(air ? kActionFall : kActionStand);
        return;
    }
    if (h.SequenceBegins(1))
        h.DeclareAt(h.AheadX(-23.0f), h.y + (air ? 106.0f : 94.0f));
    if (!air && h.SequenceBegins(6))
        h.DeclareAt(h.AheadX(-25.0f), h.y + 106.0f);
    if (h.FrameBegins(2, 2) || (!air && h.FrameBegins(7, 2)))
        h.actionCounters[0] = 1;
    int16_t& stream = h.actionCounters[0];
    if (stream > 0 && h.sequenceIndex <= 3) {
        if (stream % 4 == 1) {
            h.PlayCharacterSE(19);
            const auto spread = static_cast<float>(RandomInt(40));
            const auto form = static_cast<float>(RandomInt(4));
            h.SpawnObject(HollenObject::kStreamPiece, h.AheadX(25.0f), h.y + (air ? 107.0f : 87.0f), h.direction,
                          kFront, spread - 20.0f, 10.0f, form, 0.0f);
        }
        ++stream;
    }
    if ((h.sequenceIndex == 1 || h.sequenceIndex == 3) && h.sequenceElapsed > 40)
        h.NextSequence();
}

// 610
void UpdateBandsCard(Hollen& h) {
    if (h.StepSpellCard())
        return;
    if (h.SequenceBegins(1))
        h.DeclareAt(h.EffectPointX(), h.EffectPointY());
    if (h.FrameBegins(2, 1)) {
        h.PlayCharacterSE(114);
        const float fromX = h.direction > 0 ? 0.0f : 1280.0f;
        h.SpawnObject(HollenObject::kRunner, fromX, 800.0f - 175.0f * h.actionValues[0], h.direction, kFront, 0.0f,
                      100.0f, 0.0f);
        h.actionValues[0] += 1.0f;
    }
    if (h.FrameBegins(2, 4)) {
        if (h.actionCounters[0] <= 3)
            ++h.actionCounters[0];
        else
            h.NextSequence();
    }
    if (h.FrameBegins(2, 8)) {
        h.PlayCharacterSE(114);
        const float along = static_cast<float>(h.direction) * (320.0f * h.actionValues[1] + 160.0f);
        h.SpawnObject(HollenObject::kRunner, along + (h.direction > 0 ? 0.0f : 1280.0f), 960.0f, h.direction, kFront,
                      90.0f, 100.0f, 0.0f);
        h.actionValues[1] += 1.0f;
    }
    if (h.FrameBegins(3, 10)) {
        h.PlayCharacterSE(115);
        h.ShakeCamera(5.0f);
    }
}

// 611
void UpdateLeapCard(Hollen& h) {
    const bool airborne = h.sequenceIndex == 1 || h.sequenceIndex == 2;
    if (airborne) {
        h.vx = std::min(-1.0f, h.vx + 0.75f);
        h.FallAndLand(3);
    }
    if (h.StepSpellCard(airborne))
        return;
    if (h.FrameBegins(0, 9))
        h.DeclareAt(h.AheadX(-23.0f), h.y + 94.0f);
    if (h.SequenceBegins(1)) {
        h.PlayCharacterSE(20);
        h.SpawnObject(HollenObject::kRunner, h.AheadX(73.0f), h.y + 95.0f, h.direction, kFront, 0.0f, 25.0f, 0.0f,
                      0.0f);
        h.vx = -25.0f;
        h.vy = 10.0f;
        h.ay = 0.5f;
        h.SpawnEffect(127, h.AheadX(200.0f), h.y, h.direction, kBehind);
    }
}

// 612
void UpdateDroppedSpinnerCard(Hollen& h) {
    h.CheckGroundLost();
    if (h.StepAnimationInto(kActionStand))
        return;
    if (h.FrameBegins(0, 3))
        h.DeclareAt(h.AheadX(-22.0f), h.y + 104.0f);
    if (h.FrameBegins(0, 5)) {
        h.SpawnObject(HollenObject::kSpinner, h.AheadX(70.0f), h.y + 165.0f, h.direction, kFront, 0.0f, 0.0f, 0.0f,
                      0.0f);
        h.PlayCharacterSE(7);
    }
}

// 613
// The landing frame runs on: sequence 2 takes its first step in the frame she lands.
void UpdateHungSpinnerCard(Hollen& h) {
    if (h.sequenceIndex != 2) {
        h.FallAndLand(2);
    } else {
        h.CheckGroundLost();
    }
    if (h.StepAnimationInto(kActionStand))
        return;
    if (h.FrameBegins(0, 3)) {
        h.DeclareAt(h.AheadX(-46.0f), h.y + 150.0f);
        h.vx = 0.0f;
        h.vy = 0.0f;
        h.ay = 0.0f;
    }
    if (h.FrameBegins(0, 6)) {
        h.PlayCharacterSE(7);
        h.vx = -4.0f;
        h.vy = 8.0f;
        h.ay = 0.5f;
        h.SpawnObject(HollenObject::kSpinner, h.AheadX(30.0f), h.y + 62.0f, h.direction, kFront, 0.0f, 0.0f, 1.0f,
                      0.0f);
    }
    if (h.sequenceIndex == 1 && h.sequenceElapsed > 20)
        h.SetAction(kActionFall);
}

}  // namespace

void Hollen::UpdateBandCard() {
    switch (action) {
        case 608:
        case 658:
            UpdateScatterStreamCard(*this);
            return;
        case 610:
            UpdateBandsCard(*this);
            return;
        case 611:
            UpdateLeapCard(*this);
            return;
        case 612:
            UpdateDroppedSpinnerCard(*this);
            return;
        default:
            UpdateHungSpinnerCard(*this);
            return;
    }
}
