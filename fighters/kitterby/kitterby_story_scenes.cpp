// Kitterby's scene actions, which her scenario codes force on her:
//   780  the scene moves, each sequence its own: the drop 1 onto the floor that strikes the
//        opponent into its pose 788 (25), the slide 3 (back at 9 from its frame 3), the stop 4,
//        the jump 5, 6 that lands 125 short of the opponent, the slide 7, the hop 9, 10 into the
//        strike 788 (4), the jump 12..14 onto x 800, the step back 16; entering 3, 4, 8, 16 or 17
//        she idles;
//   788  the scripted strike: the splash at frame 5 of 6 and the blast 820 at its frame 12 (its
//        large form once card 102 has a level); scenario code 409 waits for its sequence 7;
//   795  the drop onto the floor;
//   797, 798  knocked away: down onto the floor, the slide, a hop back, and the landing at x 480
//        (797, then standing) or 800 (798, then idling).
// Fields: actionCounters[0] the slide's stops (797, 798).
#include <algorithm>
#include <cmath>

#include "fighter/story_entrances.h"
#include "fighters/kitterby/kitterby.h"

namespace {

constexpr int16_t kStrike = 788;

// The speed moved by `step` toward 0.
float Toward0(float speed, float step) {
    return speed > 0.0f ? std::max(0.0f, speed - step) : std::min(0.0f, speed + step);
}

// ---- 780 ----

// The sequence's own step before the animation's; true when the frame ends.
bool MoveInScene(Kitterby& f) {
    switch (f.sequenceIndex) {
        case 1:
            f.vy = std::max(-20.0f, f.vy - 0.5f);
            if (f.HasLanded()) {
                f.direction = -1;
                f.ClearMotion();
                f.y = f.GetFloorHeight();
                f.SetSequence(2);
                if (f.target != nullptr) {
                    f.target->SetAction(kStrike);
                    f.target->SetSequence(25);
                }
                f.PlaySE(3);
                f.SpawnEffect(3, f.x, f.y, f.direction, 1);
                return true;
            }
            return false;
        case 3:
            if (f.frameIndex < 3)
                f.vx = Toward0(f.vx, 0.75f);
            else
                f.vx = std::min(0.0f, f.vx + (f.frameIndex <= 8 ? 0.2f : 0.75f));
            return false;
        case 4:
            f.vx = Toward0(f.vx, 0.75f);
            return false;
        case 5:
        case 6:
            if (f.FallToFloor())
                f.SetSequence(7);
            return false;
        case 7:
            f.vx = std::max(0.0f, f.vx - 0.35f);
            return false;
        case 9:
        case 10:
            if (f.FallToFloor()) {
                f.SetAction(kStrike);
                f.SetSequence(4);
            }
            return false;
        case 12:
        case 13:
        case 14:
            if (f.FallToFloor()) {
                f.x = 800.0f;
                f.SetSequence(15);
            }
            return false;
        default:
            return false;
    }
}

void UpdateSceneMoves(Kitterby& f) {
    if (MoveInScene(f))
        return;
    // A hop that lands in the strike 788 goes on with this frame: the strike takes its first
    // animation step now.
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    for (const int16_t idle : {3, 4, 8, 16, 17}) {
        if (f.SequenceBegins(idle)) {
            f.SetAction(kActionStoryIdle);
            return;
        }
    }
    if (f.FrameBegins(3, 3)) {
        f.vx = -9.0f;
    } else if (f.FrameBegins(16, 3)) {
        f.vx = -2.0f;
    } else if (f.SequenceBegins(5)) {
        f.vy = 8.5f;
        f.ay = 0.5f;
        const float reach = f.target != nullptr ? std::abs(f.target->x - f.x) - 125.0f : 0.0f;
        f.vx = std::max(reach, 0.0f) / 34.0f;
    } else if (f.SequenceBegins(9)) {
        f.vx = 0.0f;
        f.ay = 1.0f;
        f.vy = 8.0f;
    } else if (f.SequenceBegins(12)) {
        f.vx = (f.x - 800.0f) / 80.0f;
        f.vy = 12.0f;
        f.ay = 0.3f;
    }
}

// ---- 788 ----

void UpdateStrike(Kitterby& f) {
    constexpr int32_t kSkillCard102 = 2;
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(6, 5)) {
        f.PlayCharacterSE(11);
        f.SpawnObject(989, f.HandX(), f.HandY(), f.direction, 1, 0.0f, 0.0f, 7.0f);
    } else if (f.FrameBegins(6, 12)) {
        f.ShakeCamera(10.0f);
        const float blast = f.skillLevels[kSkillCard102] >= 1 ? 5.0f : 0.0f;
        f.SpawnObject(820, f.x, f.y, f.direction, 255, 0.0f, 0.0f, blast);
        f.PlayCharacterSE(41);
    }
}

// ---- 797, 798 ----

void UpdateKnockedAway(Kitterby& f, float markX, int16_t then) {
    switch (f.sequenceIndex) {
        case 0:
            if (f.FallToFloor()) {
                f.NextSequence();
                f.y = f.GetFloorHeight();
                f.vy = 0.0f;
                return;
            }
            break;
        case 1:
            f.vx -= 0.75f;
            if (f.vx <= 0.0f) {
                f.vx = 0.0f;
                if (++f.actionCounters[0] == 2) {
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
                f.y = f.GetFloorHeight();
                f.SetSequence(4);
                f.PlaySE(30);
                f.x = markX;
                return;
            }
            break;
        default:
            break;
    }
    f.StepAnimationInto(then);
}

}  // namespace

bool Kitterby::UpdateStoryScene() {
    switch (action) {
        case 780:
            UpdateSceneMoves(*this);
            return true;
        case kStrike:
            UpdateStrike(*this);
            return true;
        case 795:
            UpdateQuietDrop(*this);
            return true;
        case 797:
            UpdateKnockedAway(*this, 480.0f, kActionStand);
            return true;
        case 798:
            UpdateKnockedAway(*this, 800.0f, kActionStoryIdle);
            return true;
        default:
            return false;
    }
}
