#include "fighter/story_entrances.h"

#include <algorithm>

void LeapInFromTheLeft(CharacterEx& f, int16_t entrance) {
    f.x = 100.0f;
    f.y = 2.0f;
    f.direction = 1;
    f.vx = 6.0f;
    f.vy = 15.0f;
    f.ay = 0.5f;
    f.SetAction(entrance);
}

bool OpenWithPinnedCamera(CharacterEx& f, const CharacterEx::StorySceneCodes& scenes) {
    f.x = 100.0f;
    f.actionCounters[0] = 640;
    f.actionCounters[1] = 0;
    return f.HandleStorySceneCode(11, scenes);
}

void EnterScene(CharacterEx& f, int16_t entrance, float atX, float atY, float speedX) {
    f.SetAction(entrance);
    f.x = atX;
    f.y = atY;
    f.ClearMotion();
    f.vx = speedX;
    f.vy = 0.0f;
    f.ay = 0.5f;
}

void UpdateQuietDrop(CharacterEx& f, EntranceStep landing) {
    if (f.sequenceIndex == 0) {
        f.vy -= 0.3f;
        if (f.HasLanded()) {
            f.SetSequence(1);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            if (landing == EntranceStep::kEndsFrame)
                return;
        }
    }
    f.StepAnimationInto(kActionStoryIdle);
}

void UpdateLoudDrop(CharacterEx& f) {
    if (f.LandFromScenarioDrop())
        return;
    f.StepAnimationInto(kActionStoryIdle);
}

namespace {

// Sequence 0 of the slides: down onto the floor, then on into sequence 1. True when it landed.
bool SlidesOntoFloor(CharacterEx& f) {
    if (f.sequenceIndex != 0)
        return false;
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.NextSequence();
    f.y = f.GetFloorHeight();
    f.vy = 0.0f;
    return true;
}

// "x is held at 480 or less" read as: the fighter is never seen past its mark. The hold comes
// before the frame's move, so it looks at where this frame's speed carries the fighter: a step
// that would pass the mark puts it on the mark and ends the slide. (Clamping x alone would let the
// move carry it one frame's speed past, to be pulled back the frame after.)
void HoldShortOfMark(CharacterEx& f, SlideInMark mark) {
    const float next = f.x + static_cast<float>(f.direction) * f.vx;
    if ((f.x - mark.x) * mark.side > 0.0f || (next - mark.x) * mark.side > 0.0f) {
        f.x = mark.x;
        f.vx = 0.0f;
    }
}

}  // namespace

void UpdateSlideIn(CharacterEx& f, float braking, SlideInMark mark, EntranceStep landing) {
    if (SlidesOntoFloor(f) && landing == EntranceStep::kEndsFrame)
        return;
    if (f.sequenceIndex == 1) {
        f.SlowBy(braking);
        HoldShortOfMark(f, mark);
    }
    f.StepAnimationInto(kActionStand);
}

void UpdateSlideAndHopBack(CharacterEx& f, EntranceStep moves) {
    constexpr int32_t kLandSound = 30;
    const bool endsFrame = moves == EntranceStep::kEndsFrame;
    if (SlidesOntoFloor(f) && endsFrame)
        return;
    // Run on, each part of the frame looks at the sequence the part before it left.
    const int16_t sequence = f.sequenceIndex;
    if (sequence == 1) {
        f.vx -= 0.75f;
        if (f.vx <= 0.0f) {
            f.vx = 0.0f;
            if (++f.actionCounters[0] >= 2) {
                f.NextSequence();
                f.vx = -5.0f;
                f.vy = 5.0f;
                if (endsFrame)
                    return;
            }
        }
    }
    const int16_t hopSequence = endsFrame ? sequence : f.sequenceIndex;
    if (hopSequence == 2 || hopSequence == 3) {
        f.vy -= 0.25f;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
            f.PlaySE(kLandSound);
            f.x = 800.0f;
            if (endsFrame)
                return;
        }
    }
    f.StepAnimationInto(kActionStoryIdle);
}
