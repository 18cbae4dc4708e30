// Drummel's story scenes: the story dash 707 and back dash 708, the entrance 770 that declares the
// story card (life restored, the card's banner and gauge up, his spell picture behind him, the
// declaration's frame of screen pieces for 90 frames), and the scene moves the scenario codes
// start: the orb throw 780 (from a fall in at 1000, 400 or, set at its sequence 2, from a slow sink
// at 800, 560; each throws one heavy orb 809 at the opponent and lands at x 800 at the latest), the
// pose 788 (its sequences 1, 3 and 5..6 chosen by the codes), the exit 791 up and away over the
// stage's edge, the drop 795, and the landings 797 (at x 480) and 798 (at x 800), each a fall in,
// a slide that stops and a hop back.
//
// Fields: 780 actionCounters[0] set once its sinking form has thrown; 797, 798 actionCounters[0]
// the frames the slide has stood still.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/story_dashes.h"
#include "fighter/story_entrances.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"

namespace {

constexpr int16_t kStoryDash = 707;
constexpr int16_t kStoryBackDash = 708;
constexpr int16_t kOrbThrow = 780;
constexpr int16_t kExit = 791;
constexpr int16_t kDrop = 795;
constexpr int16_t kLandingLeft = 797;
constexpr int16_t kLandingRight = 798;
constexpr int16_t kLanding = 10;
constexpr int32_t kExitEffect = 63;
constexpr int32_t kEntrySound = 5;
constexpr int32_t kLandSound = 30;

// On the floor: put there, falling no more.
void Snap(Drummel& f) {
    f.y = f.GetFloorHeight();
}

// ---- 770 ----

void UpdateEntrance(Drummel& f) {
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, 5))
        return;
    f.DeclareStoryCardWithGauge(kSpellPicture);
    f.storyEngaged = 1;
    f.SpawnDeclarationFrame(kDeclarationFrames);
}

// ---- 780 ----

// One heavy orb from 100 above his feet at the opponent.
void ThrowOrb(Drummel& f) {
    const Character* opponent = f.Opponent();
    if (opponent != nullptr)
        f.aimAngle = -Atan2Deg(opponent->y - f.y - 100.0f, static_cast<float>(f.direction) * (opponent->x - f.x));
    f.SpawnObject(kThrownHeavyOrb, f.x, f.y + 100.0f, f.direction, 1, f.aimAngle, 25.0f, 0.0f);
}

// The falls of sequences 3..5: on landing, at rest on the floor at x 800 and the landing 10.
bool LandsAt800(Drummel& f) {
    if (!f.HasLanded())
        return false;
    f.ClearMotion();
    Snap(f);
    f.x = 800.0f;
    f.SetAction(kLanding);
    return true;
}

void UpdateOrbThrow(Drummel& f) {
    switch (f.sequenceIndex) {
        case 0:
            if (f.sequenceElapsed == 0 && f.frameTimer == 0 && f.frameIndex == 0)
                ThrowOrb(f);
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.vy = 0.0f;
                f.ay = 0.0f;
                Snap(f);
                f.NextSequence();
                f.vx *= 0.5f;
                return;
            }
            break;
        case 1:
            f.SlowBy(0.5f);
            f.x = std::max(f.x, 800.0f);
            break;
        case 2:
            if (f.actionCounters[0] == 0) {
                f.actionCounters[0] = 1;
                ThrowOrb(f);
            }
            f.vy *= 0.97f;
            break;
        case 3:
        case 4:
            // The glide down begins ahead of its frame's fall.
            if (f.SequenceBegins(4)) {
                f.vx = 1.0f;
                f.direction = -1;
                f.ay = 0.25f;
            }
            f.vy -= f.ay;
            if (LandsAt800(f))
                return;
            break;
        case 5:
            f.ay = 0.25f;
            f.vy -= 0.25f;
            if (LandsAt800(f))
                return;
            break;
        default:
            break;
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    // Sequence 2 runs only when a scenario code sets it; run into from 1, the throw is over.
    if (f.SequenceBegins(2))
        f.SetAction(kActionStoryIdle);
}

// ---- 788 ----

void UpdateScenePose(Drummel& f) {
    f.pushOpponentX = 0.0f;
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    // The later sequences run only when a scenario code sets them.
    if (f.SequenceBegins(1))
        f.SetAction(kActionStoryIdle);
}

// ---- 791 ----

void UpdateExit(Drummel& f) {
    f.vy = std::max(0.0f, f.vy - f.ay);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.SpawnEffect(kExitEffect, f.x, f.y, f.direction, 1);
        f.clampToStage = 0;
        f.vx = 10.0f;
        f.vy = 15.0f;
        f.ay = 0.1f;
    }
}

// ---- 797, 798 ----

// The fall in, the slide that stops (two frames at rest) into a hop back, and the landing at markX.
void UpdateLandingScene(Drummel& f, float markX, int16_t end) {
    switch (f.sequenceIndex) {
        case 0:
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.NextSequence();
                Snap(f);
                f.vy = 0.0f;
                return;
            }
            break;
        case 1:
            f.vx -= 0.75f;
            if (f.vx <= 0.0f) {
                f.vx = 0.0f;
                if (++f.actionCounters[0] >= 2) {
                    f.NextSequence();
                    f.vx = -5.0f;
                    f.vy = 5.0f;
                }
            }
            break;
        case 2:
        case 3:
            f.vy -= 0.25f;
            if (f.HasLanded()) {
                f.ClearMotion();
                Snap(f);
                f.SetSequence(4);
                f.PlaySE(kLandSound);
                f.x = markX;
                return;
            }
            break;
        default:
            break;
    }
    f.StepAnimationInto(end);
}

}  // namespace

bool Drummel::StartStorySceneValues() {
    switch (action) {
        case kStoryDash:
            ClearMotion();
            return true;
        case kStoryBackDash:
            ClearMotion();
            actionCounters[0] = 0;
            return true;
        case kLandingLeft:
            actionCounters[0] = 0;
            PlayCharacterSE(kEntrySound);
            return true;
        case kLandingRight:
            PlayCharacterSE(kEntrySound);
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

bool Drummel::UpdateStoryScene() {
    switch (action) {
        case kStoryDash:
            // The step first, then the launch and the run; the braking of sequence 2 follows its
            // switch in the same frame.
            story_dashes::UpdateStoryDash(*this, kDust, true, story_dashes::DashSwitch::kRunsOn);
            return true;
        case kStoryBackDash:
            story_dashes::UpdateStoryBackDash(*this, kDust);
            return true;
        case kEntrance:
            UpdateEntrance(*this);
            return true;
        case kOrbThrow:
            UpdateOrbThrow(*this);
            return true;
        case kScenePose:
            UpdateScenePose(*this);
            return true;
        case kExit:
            UpdateExit(*this);
            return true;
        case kDrop:
            UpdateQuietDrop(*this);
            return true;
        case kLandingLeft:
            UpdateLandingScene(*this, 480.0f, kActionStand);
            return true;
        case kLandingRight:
            UpdateLandingScene(*this, 800.0f, kActionStoryIdle);
            return true;
        default:
            return false;
    }
}

void Drummel::UpdateStoryAction() {
    if (!UpdateStoryScene() && !UpdateStoryAttack())
        UpdateFallback();
}
