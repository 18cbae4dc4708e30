// Bellweth's skills of move slot 1 (623 with B or C; cards 101, 105, 109): the stream of stones 520,
// 521 (objects 815 thrown up), the spinning multi-hit 525, 526 and the rush with its follow-ups 530,
// 531 (sparks 850 behind her).
//
// Fields: 520, 521: actionCounters[0] throwing, [1] stones thrown, [2] frames thrown; 525, 526:
// actionCounters[0] frames since the last contact.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;

namespace {

constexpr int32_t kSpinEffect = 127;

// 520, 521: from frame 10 a stone every third frame, five of them (six at level 2, eight at 4).
void UpdateStoneStream(Bellweth& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(10)) {
        f.actionCounters[0] = 1;
        f.PlayCharacterSE(12);
        f.PaySkill();
    }
    if (f.actionCounters[0] != 1)
        return;
    const int8_t level = f.skillLevels[1];
    const int16_t limit = level >= 4 ? 8 : level >= 2 ? 6 : 5;
    if (f.actionCounters[1] >= limit)
        return;
    if (f.actionCounters[2] % 3 == 0) {
        const auto angle = -80.0f - static_cast<float>(RandomInt(20));
        const auto speed = (f.action == 520 ? 20.0f : 25.0f) + static_cast<float>(RandomInt(50)) * 0.1f;
        f.SpawnObject(kStone, f.AheadX(113.0f), f.y, f.direction, kLayerFront, angle, speed, 3.0f);
        ++f.actionCounters[1];
    }
    ++f.actionCounters[2];
}

// 525, 526: the spin of sequence 1 (3 at level 4 of card 105) re-arms five frames after each
// contact while hits are left, throws bullets and rings, and ends after 20 (65) frames.
void UpdateSpin(Bellweth& f) {
    const bool longSpin = f.action == 526;
    f.CheckGroundLost();
    if (longSpin)
        f.SlowBy(0.25f);
    const int16_t s = f.sequenceIndex;
    if (s == 1 || s == 3) {
        if (f.hitCounter > 0 && f.hitResult != 0 && ++f.actionCounters[0] > 4) {
            f.hitResult = 0;
            f.actionCounters[0] = 0;
        }
        const int32_t e = f.sequenceElapsed;
        if (e % 5 == 0) {
            f.PlayCharacterSE(29);
            const bool strong = s == 3;
            const auto speed = static_cast<float>(RandomInt(5)) + (strong ? 20.0f : 10.0f);
            f.SpawnObject(kStreak, f.AheadX(120.0f), f.y + 140.0f, f.direction, kLayerFront, strong ? 1.5f : 1.0f,
                          speed, 0.0f);
        }
        if (e % 15 == 0)
            f.Ring(f.AheadX(120.0f), f.y);
        if (e > (longSpin ? 64 : 19)) {
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SpawnEffect(kSpinEffect, f.x, f.y, f.direction, -1);
        f.PlayCharacterSE(18);
        f.PaySkill();
        if (f.skillLevels[5] >= 4)
            f.SetSequence(3);
        return;
    }
    if (f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    if (longSpin && f.FrameBegins(0, 5))
        f.vx = 10.0f;
}

// A follow-up or the follow-through begins armed.
void Rearm(Bellweth& f) {
    f.hitCounter = 1;
    f.hitResult = 0;
}

// The rush of sequence 1; true when it moved on and the frame ends. The follow-ups and the rush
// run out end the frame; a contact's follow-through goes on in it (its brake and sparks of
// sequence 2 and the step).
bool Rush(Bellweth& f) {
    f.vx = std::min(15.0f, f.vx + f.ax);
    if (f.sequenceElapsed % 2 == 0)
        f.ThrowSpark(kSpark, true, 1.0f);
    if (f.hitResult == 1 || f.hitResult == 7 || f.hitResult == 2) {
        Rearm(f);
        f.NextSequence();
        return false;
    }
    if (f.vx >= 15.0f) {
        const bool first = f.action == 530;
        int16_t followUp = -1;
        if (f.buttons[kButtonA] != 0)
            followUp = first ? 5 : 7;
        else if ((f.buttons[kButtonB] != 0 || f.buttons[kButtonC] != 0) && f.skillLevels[9] >= 2)
            followUp = first ? 7 : 5;
        if (followUp >= 0) {
            f.SetSequence(followUp);
            Rearm(f);
            return true;
        }
    }
    if (f.sequenceElapsed > 49) {
        Rearm(f);
        f.NextSequence();
        return true;
    }
    return false;
}

// The hop of sequences 3, 6 and 8: gravity and the landing (into `landing`, or the next sequence);
// the landing frame goes on to the step.
void Hop(Bellweth& f, int16_t landing) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return;
    f.ClearMotion();
    f.y = f.GetFloorHeight();
    if (landing < 0)
        f.NextSequence();
    else
        f.SetSequence(landing);
}

// 530, 531: a step back into a rush; a contact goes on into the follow-through and its hop back,
// A (B or C from level 2 of card 109) at full speed into a follow-up.
void UpdateRushSkill(Bellweth& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 4)
        f.CheckGroundLost();
    // The ramp and the rush change her speed before the step, where her slide slows her and 301
    // loses speed from frame 7; the frames they name are those the previous step left.
    if (s == 0 && f.frameIndex >= 7)
        f.vx = std::min(0.0f, f.vx + f.ax);
    if (s == 1 && Rush(f))
        return;
    // Read anew: a contact in this frame has just moved the rush on into sequence 2.
    if (f.sequenceIndex == 2 && f.frameIndex <= 1) {
        f.SlowBy(0.05f);
        f.ThrowSpark(kSpark, false, 1.0f);
    }
    if (s == 3)
        Hop(f, -1);
    if (s == 5 && f.frameIndex <= 1) {
        f.SlowBy(0.1f);
        f.ThrowSpark(kSpark, false, 1.0f);
    }
    if (s == 6 || s == 8)
        Hop(f, 4);
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(4) || f.SequenceBegins(7)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.SequenceBegins(5)) {
        f.SetAction(kActionStand);
        f.ClearMotion();
        return;
    }
    if (f.FrameBegins(0, 2)) {
        f.vx = -10.0f;
        f.ax = 1.0f;
        f.PlayCharacterSE(50);
        f.PaySkill();
    }
    if (f.SequenceBegins(1))
        f.vx = 7.5f;
    const bool hopsBack = f.SequenceBegins(3);
    const bool hopsOn = f.SequenceBegins(6) || f.SequenceBegins(8);
    if (hopsBack || hopsOn) {
        f.vx = hopsBack ? -4.0f : 8.0f;
        f.vy = 7.5f;
        f.ay = 0.5f;
    }
    if ((f.sequenceIndex == 3 || f.sequenceIndex == 6 || f.sequenceIndex == 8) && f.FrameBegins(6))
        f.PlayCharacterSE(16);
}

}  // namespace

void Bellweth::UpdateSkillSlot1() {
    switch (action) {
        case 520:
        case 521:
            UpdateStoneStream(*this);
            return;
        case 525:
        case 526:
            UpdateSpin(*this);
            return;
        case 530:
        case 531:
            UpdateRushSkill(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
