// Elbrin's story card declaration and his scenario poses: the declaration 770 that opens each story
// card (at full life, its banner and gauge up, his spell picture 0 behind him), the swaying idle
// 780, the scripted pose 788 (the fall-and-rise of sequences 15..21 that comes back to the hold of
// sequence 6, the fall of 22..25 into a landing), the launch 791, the drop in 795 and the slides
// 797 (held at x 480 or less) and 798 (knocked back to x 800).
//
// Fields: 780 actionCounters[0] 30 and actionValues[0] the sway's angle; 797 and 798
// actionCounters[0] the frames 798 stayed stopped.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/story_entrances.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"

using namespace elbrin_ids;

namespace {

constexpr int16_t kSway = 780;
constexpr int16_t kLaunch = 791;
constexpr int16_t kDropIn = 795;
constexpr int16_t kSlideIn = 797;
constexpr int16_t kKnockedBackIn = 798;
constexpr int16_t kLand = 10;
constexpr int32_t kRiseEffect = 63;
constexpr int32_t kEntrySound = 5;

// ---- 770 ----

void UpdateDeclaration(Elbrin& f) {
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, 3))
        return;
    f.DeclareStoryCardWithGauge(kSpellPicture);
    f.storyEngaged = 1;
}

// ---- 780 ----

void UpdateSway(Elbrin& f) {
    f.actionValues[0] += 5.0f;
    f.vx = CosDeg(f.actionValues[0]) * 3.0f;
    if (f.vx > 0.0f) {
        f.direction = 1;
    } else {
        f.direction = -1;
        f.vx = -f.vx;
    }
    f.StepAnimationInto(kSway);
}

// ---- 788 ----

// The fall step with its landing test.
bool FallsOntoFloor(Elbrin& f) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    return true;
}

void UpdateScenarioPose(Elbrin& f) {
    const int16_t sequence = f.sequenceIndex;
    // Its landings and the end of its wait move it on within the pose; the rest of the frame runs
    // on in the new sequence.
    if (sequence == 15 && FallsOntoFloor(f)) {
        f.SetSequence(16);
        f.ShakeCamera(2.0f);
        f.PlaySE(22);
    }
    if ((sequence == 17 || sequence == 18) && FallsOntoFloor(f))
        f.SetSequence(19);
    if (sequence == 20 && f.sequenceElapsed > 59)
        f.NextSequence();
    if (sequence >= 22 && sequence <= 25 && FallsOntoFloor(f)) {
        f.SetAction(kLand);
        f.StepAnimation();  // the landing's first step comes on the landing frame
        return;
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(17)) {
        f.vx = 0.0f;
        f.vy = 12.0f;
        f.ay = 2.0f;
    } else if (f.SequenceBegins(22)) {
        // Run on from the rise, the pose comes back to the hold of sequence 6.
        f.SetSequence(6);
    } else if (f.SequenceBegins(23)) {
        f.vy = 20.0f;
        f.ay = 0.75f;
        f.SpawnEffect(kRiseEffect, f.x, f.y, f.direction, 1);
    }
}

// ---- 791 ----

void UpdateLaunch(Elbrin& f) {
    f.vy = std::max(0.0f, f.vy - f.ay);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.SpawnEffect(kRiseEffect, f.x, f.y, f.direction, 1);
        f.scenarioAirFlag = 0;
        f.vx = 10.0f;
        f.vy = 25.0f;
        f.ay = 0.2f;
    }
}

}  // namespace

bool Elbrin::StartStoryActionValues() {
    switch (action) {
        case kSway:
            actionCounters[0] = 30;
            actionValues[0] = 0.0f;
            return true;
        case kSlideIn:
            actionCounters[0] = 0;
            return true;
        case kKnockedBackIn:
            actionCounters[0] = 0;
            PlayCharacterSE(kEntrySound);
            // Put in the air by the scenario with no fall of its own, he would hang there for good.
            if (ay <= 0.0f)
                ay = 0.5f;
            return true;
        default:
            return false;
    }
}

void Elbrin::UpdateStoryAction() {
    switch (action) {
        case kDeclaration:
            UpdateDeclaration(*this);
            return;
        case kSway:
            UpdateSway(*this);
            return;
        case kScenarioPose:
            UpdateScenarioPose(*this);
            return;
        case kLaunch:
            UpdateLaunch(*this);
            return;
        // His entrances run the rest of the frame in the sequence a landing or a stop moves them to.
        case kDropIn:
            UpdateQuietDrop(*this, EntranceStep::kRunsOn);
            return;
        case kSlideIn:
            UpdateSlideIn(*this, 1.0f, kSlideInFromLeft, EntranceStep::kRunsOn);
            return;
        case kKnockedBackIn:
            UpdateSlideAndHopBack(*this, EntranceStep::kRunsOn);
            return;
        default:
            if (!UpdateStoryMove())
                UpdateFallback();
            return;
    }
}
