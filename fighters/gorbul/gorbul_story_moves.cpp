// Gorbul's short story moves: the story dash 707 and back hop 708 (the framework's), the stagger
// 709, the entrance 770 that declares the story card, the final entrance 771 that also starts the
// minute of the final phase and its ticker 949, the drop-in 780 that lands with a slam, the
// scenario drops 795, 797 and 798; the start values of the story actions; and the dispatch of the
// story family (the attacks 710-740 and the final phase 750-756 are in their own files, ids without
// code of his play the framework's story actions).
//
// Fields: 709 actionCounters[0] the frames stopped.
#include <algorithm>

#include "fighter/story_dashes.h"
#include "fighter/story_entrances.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kStoryIdle = kActionStoryIdle;
constexpr int32_t kLandingSound = 30;
constexpr int16_t kCountdownDisplay = 1203;
constexpr int16_t kCountdownTicker = 949;
constexpr int16_t kFinalSeconds = 60;
constexpr float kStoryFallGravity = 0.5f;
constexpr float kStoryWalkSpeed = 6.0f;    // 705, 706
constexpr float kStoryStrideSpeed = 4.0f;  // 725, 726

// ---- 709 ----

// Falls, slides to a stop, waits a frame stopped, is thrown back up and lands. Entered on the floor
// (the story fall 704 lands into it, still) it is down at once instead of waiting for a fall.
void UpdateStagger(Gorbul& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0) {
        f.vy -= f.ay;
        if (f.vy <= 0.0f && f.GetFloorHeight() >= f.y) {
            f.NextSequence();
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
        }
    } else if (s == 1) {
        f.vx -= 0.75f;
        if (f.vx <= 0.0f) {
            f.vx = 0.0f;
            if (++f.actionCounters[0] >= 2) {
                f.NextSequence();
                f.vx = -5.0f;
                f.vy = 5.0f;
            }
        }
    } else if (s == 2 || s == 3) {
        f.vy -= 0.25f;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.NextSequence();
        }
    }
    f.StepAnimationInto(kStoryIdle);
}

// ---- 770, 771 ----

void UpdateEntrance(Gorbul& f) {
    constexpr int32_t kDeclaration = 20;
    constexpr int32_t kStands = 110;
    if (f.StepAnimationInto(kStoryIdle))
        return;
    if (f.sequenceIndex == 0 && f.sequenceElapsed == kDeclaration) {
        const int16_t timer = f.fighterCounters[Gorbul::kStoryTimer];
        f.DeclareStoryCardWithGauge();
        f.fighterCounters[Gorbul::kStoryTimer] = timer;  // his declaration leaves the story timer running
    }
    if (f.sequenceElapsed >= kStands)
        f.SetAction(kActionStand);
}

// The last card: declared as the others (its gauge without the armour's phase), with the minute
// of the final phase on the screen's counter, which the ticker 949 counts down once he stands.
void UpdateFinalEntrance(Gorbul& f) {
    constexpr int32_t kDeclaration = 80;
    // "After 169 elapsed frames": once more than 169 have passed, as his story dash reads its 30.
    constexpr int32_t kStandsAfter = 169;
    f.StepAnimation();
    if (f.sequenceElapsed == kDeclaration) {
        const int16_t timer = f.fighterCounters[Gorbul::kStoryTimer];
        f.DeclareStoryCard(3);
        f.fighterCounters[Gorbul::kStoryTimer] = timer;
        f.damageTally = 0;
        f.fighterFlag = 1;
        f.gaugeState = 1;
        f.counterDisplayValue = kFinalSeconds;
        f.storyCountdownFrames = 60;
        f.SpawnObject(kCountdownDisplay, 180.0f, 130.0f, 1, kLayerScreenTop, 0.0f, 0.0f, 0.0f);
    }
    if (f.sequenceElapsed > kStandsAfter) {
        f.SetAction(kActionStand);
        f.SpawnObject(kCountdownTicker, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
    }
}

// ---- 780, 795, 797, 798 ----

void UpdateDropIn(Gorbul& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= 1.25f;
        if (f.HasLanded()) {
            f.SlamLands(kShockRings);
            f.DebrisA(kLoneDebris, 6);
            f.DebrisB(kLoneDebris, 12);
            f.NextSequence();
            f.ShakeCamera(10.0f);
        }
    }
    f.StepAnimationInto(kStoryIdle);
}

// 797 stands at its end, 798 slides on to x 800 and idles.
void UpdateJumpIn(Gorbul& f, int16_t next) {
    if (f.sequenceIndex <= 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(2);
            f.PlaySE(kLandingSound);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
        }
    } else if (next == kStoryIdle && f.sequenceIndex == 2) {
        f.vx -= 0.75f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.x = 800.0f;
        }
        f.x = std::max(f.x, 800.0f);
    }
    f.StepAnimationInto(next);
}

}  // namespace

bool Gorbul::StartStoryAction() {
    switch (action) {
        case kStoryIdle:
            return true;
        case 701:
        case 702:
        case 703:
            if (dashMomentum == 0)
                ClearMotion();
            return true;
        case 704:
            // The story fall stops him where he is; a fall begun with no gravity would hang in the
            // air for good (when the lost floor starts it the framework gives the gravity anyway).
            ClearMotion();
            ay = kStoryFallGravity;
            return true;
        case 705:
        case 706:
            vx = action == 705 ? kStoryWalkSpeed : -kStoryWalkSpeed;
            return true;
        case 725:
        case 726:
            actionCounters[0] = 0;
            vx = action == 725 ? kStoryStrideSpeed : -kStoryStrideSpeed;
            return true;
        case 707:
        case 740:
            ClearMotion();
            return true;
        case 708:
            vx = 0.0f;
            actionCounters[0] = 0;
            return true;
        case 709:
            actionCounters[0] = 0;
            return true;
        case 710:
        case 720:
            hitResult = 0;
            ClearMotion();
            for (const int counter : {0, 1, 3, 4})
                actionCounters[counter] = 0;
            return true;
        case 730:
        case 731:
            hitResult = 0;
            ClearMotion();
            return true;
        case 797:
        case 798:
            actionCounters[0] = 0;
            PlayCharacterSE(50);
            return true;
        default:
            return false;
    }
}

void Gorbul::UpdateStoryAction() {
    switch (action) {
        case 707:
            // "After 30 elapsed frames" of his run: once more than 30 have passed, its 31st frame,
            // as every fighter's story dash has it.
            story_dashes::UpdateStoryDash(*this, kDust, false, story_dashes::DashSwitch::kRunsOn);
            return;
        case 708:
            // His hop's dust faces his way, as his story dash's does.
            story_dashes::UpdateStoryBackHop(*this, kDust, false);
            return;
        case 709:
            UpdateStagger(*this);
            return;
        case 710:
        case 720:
        case 730:
        case 731:
        case 740:
            UpdateStoryAttack();
            return;
        case 770:
            UpdateEntrance(*this);
            return;
        case 771:
            UpdateFinalEntrance(*this);
            return;
        case 780:
            UpdateDropIn(*this);
            return;
        case 795:
            UpdateLoudDrop(*this);
            return;
        case 797:
            UpdateJumpIn(*this, kActionStand);
            return;
        case 798:
            UpdateJumpIn(*this, kStoryIdle);
            return;
        default:
            if (action >= 750 && action <= 756) {
                UpdateFinalPhase();
                return;
            }
            UpdateFallback();
            return;
    }
}
