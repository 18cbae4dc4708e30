// Jossary's system-card actions and scenario poses: her own burst of system card 0 (695) and push
// of system card 1 (696); the scenario pose 788 with its walks (sequences 7, 8, 11, 12, each walking
// to the mark the scenario code left in actionCounters[0]) and its stamp (sequence 4), and the
// entries 795 (a drop), 797 (a slide in that stops at x 480) and 798 (a slide that hops back to
// x 800).
#include "fighter/story_entrances.h"
#include "fighters/jossary/jossary.h"
#include "fighters/jossary/jossary_ids.h"

namespace {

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
        f.SpawnObject(kPiece, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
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
            UpdateSlideIn(*this, 0.75f);
            return;
        case 798:
            UpdateSlideAndHopBack(*this);
            return;
        default:
            if (!UpdateStoryMove())
                UpdateFallback();
            return;
    }
}
