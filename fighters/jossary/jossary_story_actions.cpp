// Jossary's system-card actions and scenario poses: her own burst of system card 0 (695) and push
// of system card 1 (696); the scenario pose 788 with its walks (sequences 7, 8, 11, 12, each walking
// to the mark the scenario code left in actionCounters[0]) and its stamp (sequence 4), and the
// entries 795 (a drop), 797 (a slide in that stops at x 480) and 798 (a slide that hops back to
// x 800).
#include <algorithm>

#include "fighter/story_entrances.h"
#include "fighters/jossary/jossary.h"

namespace {

constexpr int32_t kQuake = 58;
constexpr int16_t kMark = 848;
constexpr int32_t kOwnSoundEntry = 5;

// ---- 695, 696 ----

void UpdateCardPush(Jossary& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 6)
        f.SlowBy(3.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.vx = 15.0f;
        f.SpawnObject(kMark, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(0, 5)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
}

// ---- 788 ----

void StopWalk(Jossary& f) {
    f.SetSequence(1);
    f.vx = 0.0f;
}

void UpdateScenarioPose(Jossary& f) {
    constexpr float kWalk = 5.0f;
    int16_t& mark = f.actionCounters[0];
    switch (f.sequenceIndex) {
        case 7:
            f.direction = 1;
            f.vx = kWalk;
            if (f.x > static_cast<float>(mark))
                StopWalk(f);
            break;
        case 8:
        case 11:
            f.direction = f.sequenceIndex == 8 ? int8_t{-1} : int8_t{1};
            f.vx = kWalk;
            if (--mark <= 0)
                StopWalk(f);
            break;
        case 12:
            f.direction = -1;
            f.vx = kWalk;
            if (f.x < static_cast<float>(mark)) {
                f.x = static_cast<float>(mark);
                StopWalk(f);
            }
            break;
        default:
            break;
    }
    if (f.StepAnimation() || f.SequenceBegins(4) || f.SequenceBegins(5)) {
        f.SetAction(kActionStoryIdle);
        return;
    }
    if (f.FrameBegins(4, 4)) {
        f.PlayCharacterSE(1);
        f.ShakeCamera(5.0f);
        f.SpawnEffect(kQuake, f.AheadX(72.0f), f.y, f.direction, -1);
    }
}

// ---- 797, 798 ----

// Sequence 0 of the slides: down onto the floor, then on into sequence 1.
bool SlideDown(Jossary& f) {
    if (f.sequenceIndex != 0)
        return false;
    f.vy -= f.ay;
    if (f.HasLanded()) {
        f.NextSequence();
        f.y = f.GetFloorHeight();
        f.vy = 0.0f;
        return true;
    }
    return false;
}

void UpdateSlideIn(Jossary& f) {
    if (SlideDown(f))
        return;
    if (f.sequenceIndex == 1) {
        f.SlowBy(0.75f);
        f.x = std::min(f.x, 480.0f);
    }
    f.StepAnimationInto(kActionStand);
}

void UpdateSlideAndHop(Jossary& f) {
    if (SlideDown(f))
        return;
    const int16_t sequence = f.sequenceIndex;
    if (sequence == 1) {
        f.vx -= 0.75f;
        if (f.vx <= 0.0f) {
            f.vx = 0.0f;
            if (++f.actionCounters[0] >= 2) {
                f.NextSequence();
                f.vx = -5.0f;
                f.vy = 5.0f;
                return;
            }
        }
    } else if (sequence == 2 || sequence == 3) {
        f.vy -= 0.25f;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
            f.PlaySE(30);
            f.x = 800.0f;
            return;
        }
    }
    f.StepAnimationInto(kActionStoryIdle);
}

}  // namespace

bool Jossary::StartStoryActionValues() {
    switch (action) {
        case 797:
            actionCounters[0] = 0;
            PlayCharacterSE(kOwnSoundEntry);
            return true;
        case 798:
            PlayCharacterSE(kOwnSoundEntry);
            ClearMotion();
            vx = 15.0f;
            actionCounters[0] = 0;
            vy = 0.0f;
            ay = 0.5f;
            return true;
        default:
            return false;
    }
}

void Jossary::UpdateStoryAction() {
    switch (action) {
        case 695:
            UpdateCardBurstAction(3);
            return;
        case 696:
            UpdateCardPush(*this);
            return;
        case 788:
            UpdateScenarioPose(*this);
            return;
        case 795:
            UpdateQuietDrop(*this);
            return;
        case 797:
            UpdateSlideIn(*this);
            return;
        case 798:
            UpdateSlideAndHop(*this);
            return;
        default:
            if (!UpdateStoryMove())
                UpdateFallback();
            return;
    }
}
