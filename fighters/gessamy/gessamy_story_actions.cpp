// Gessamy's story actions: the rings from a hover 710, the glide over the opponent 720 and the rush
// 721 (both carried up by a gap pillar and spinning down), the shower 730, the circles at the
// opponent 740 and the edge volleys 741, the centre of the stage 750 where she hangs, the
// declaration 770 and the fade-out 771 into 750, the scenario pose 794, the drop-in 795 and the
// walk-ins 797 (from the left) and 798 (from the right). Their start values, and those of the shared
// story idle 700, hop 701 and 708.
//
// Fields: actionCounters[0] 710's hover flag, 720's and 721's re-arming count, 740's firing flag,
// 750's phase; [1] 710's and 740's frame count, 750's frames; [2] 710's and 740's volley count; [4]
// 720's rocks thrown.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/story_entrances.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr int16_t kLaunch = 1;

float AsFloat(int32_t value) {
    return static_cast<float>(value);
}

// ---- 710: rings of objects 900 from a hover ----

// The ring period by difficulty.
constexpr int32_t kRingPeriod[] = {90, 72, 72, 60};

// The second ring joins every third volley on difficulty 1 and every second one above.
bool SecondRing(int32_t difficulty, int32_t volley) {
    if (difficulty == 1)
        return volley % 3 == 0;
    return difficulty >= 2 && volley % 2 == 0;
}

void CastRings(Gessamy& f) {
    const int32_t d = BattleStateInstance.difficulty;
    const int16_t volley = f.actionCounters[2];
    f.PlayCharacterSE(2);
    const auto first = static_cast<int8_t>(volley % 2 == 0 ? f.direction : -f.direction);
    for (int i = 0; i < 12; ++i)
        f.SpawnObject(kSpiral, f.x, f.y + 100.0f, first, 1, AsFloat(30 * i), 0.0f, 0.0f);
    if (SecondRing(d, volley)) {
        const auto second = static_cast<int8_t>(volley % 4 == 0 ? f.direction : -f.direction);
        for (int i = 0; i < 12; ++i)
            f.SpawnObject(kSpiral, f.x, f.y + 100.0f, second, 1, AsFloat(30 * i), 0.0f, 1.0f);
    }
    ++f.actionCounters[2];
}

void UpdateRings(Gessamy& f) {
    int16_t& hovering = f.actionCounters[0];
    int16_t& frames = f.actionCounters[1];
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s >= 1 && s <= 3) {
        f.vx *= 0.98f;
        f.vy -= f.ay;
        if (f.vy < 0.0f && hovering == 0) {
            f.vy = 0.0f;
            hovering = 1;
        }
    }
    // 2.
    if (s == 3) {
        f.vy = std::max(f.vy, 0.0f);
        if (hovering == 1) {
            if (frames >= 390) {
                f.NextSequence();
                f.ay = 0.15f;
                return;
            }
            if (frames % AtDifficulty(kRingPeriod) == 0)
                CastRings(f);
            ++frames;
        }
    }
    // 3.
    if (s == 4) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.NextSequence();
            return;
        }
    }
    // 4.
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    // 5.
    if (f.SequenceBegins(1)) {
        f.vx = AsFloat(shared_objects::Dice(10) - 5);
        f.vy = 10.0f;
        f.ay = 0.25f;
    }
}

// ---- 720, 721: the gap pillar that carries her, then the spin down ----

// 0.1 and 0.5: the gap opens under her and flashes.
void OpenGapAt01And05(Gessamy& f) {
    if (f.FrameBegins(0, 1)) {
        f.pivotOffsetX = 0.0f;
        f.pivotOffsetY = 135.0f;
        f.SpawnObject(kStoryPillar, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
        f.SpawnObject(kStoryPillar, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.5f, 4.0f);
        f.SpawnObject(kStoryPillar, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.25f, 4.0f);
        f.PlayCharacterSE(1);
    }
    if (f.FrameBegins(0, 5)) {
        f.SpawnObject(kStoryPillar, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 5.0f);
        f.PlayCharacterSE(5);
    }
}

// The common start of 720 and 721's frame: the landing falls when the floor is lost (the rest of
// the frame runs all the same), the chain's end idles, and the gap opens; false when the action
// ended.
bool OpenGap(Gessamy& f) {
    if (f.sequenceIndex == 3)
        f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStoryIdle))
        return false;
    OpenGapAt01And05(f);
    return true;
}

// The pillar rises under her: its sparks, and the carrier of `carrierSequence` 250 below.
void RaisePillar(Gessamy& f, float carrierSequence) {
    f.SpawnObject(kStoryPillar, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.5f, 4.0f);
    f.SpawnObject(kStoryPillar, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.25f, 4.0f);
    f.SpawnObject(kStoryPillar, f.x, f.y - 250.0f, f.direction, 1, 0.0f, 0.25f, carrierSequence);
    f.PlayCharacterSE(1);
}

// The rocks 720 throws as it spins down, by difficulty (none on the lowest): each angle is -base -
// a draw of `angleDraw`, each speed a draw of `speedDraw` tenths over `speed`.
struct Rocks {
    int32_t count;
    float base;
    uint32_t angleDraw;
    uint32_t speedDraw;
    float speed;
};
constexpr Rocks kRocks[] = {
    {0, 0.0f, 1, 1, 0.0f}, {13, 60.0f, 60, 70, 5.0f}, {18, 50.0f, 80, 80, 8.0f}, {23, 40.0f, 100, 100, 10.0f}};

void ThrowRocks(Gessamy& f) {
    const Rocks& rocks = AtDifficulty(kRocks);
    for (int32_t i = 0; i < rocks.count; ++i) {
        const float angle = -rocks.base - shared_objects::DiceF(rocks.angleDraw);
        const float speed = shared_objects::DiceF(rocks.speedDraw) * 0.1f + rocks.speed;
        const float atX = f.x + 100.0f - shared_objects::DiceF(200);
        f.SpawnObject(kStoryPillar, atX, f.y, f.direction, 1, angle, speed, 12.0f);
    }
}

// Sequence 2: the spin down, re-armed, until she lands.
void SpinDown(Gessamy& f) {
    f.vy -= f.ay;
    if (f.sequenceElapsed % 12 == 0)
        f.PlaySE(29);
    f.rotationZ -= 40.0f;
    f.Rearm(5);
    if (f.HasLanded()) {
        f.ResetRenderState();
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        f.NextSequence();
    }
}

void UpdateGlide(Gessamy& f) {
    // 1, 2, 3.
    if (!OpenGap(f))
        return;
    // 4.
    if (f.sequenceIndex == 1 && f.frameIndex == 0) {
        static constexpr int32_t kArrival[] = {90, 70, 70, 60};
        if (f.frameTimer == 0) {
            const Character* opponent = f.Opponent();
            f.vx = opponent != nullptr ? AsFloat(f.direction) * (opponent->x - f.x) / 60.0f : 0.0f;
            f.vy = 0.0f;
        }
        if (f.frameTimer == 60)
            f.vx = 0.0f;
        if (f.sequenceElapsed >= AtDifficulty(kArrival)) {
            f.NextFrame();
            f.vx = 0.0f;
        }
    }
    // 5.
    if (f.sequenceIndex == 1 && f.frameTimer == 0) {
        if (f.frameIndex == 0) {
            f.SpawnObject(kStoryPillar, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 6.0f);
        } else if (f.frameIndex == 1) {
            f.vx = 6.0f;
            RaisePillar(f, 9.0f);
        }
    }
    // 6.
    if (f.sequenceIndex == 2) {
        if (f.actionCounters[4] == 0) {
            f.actionCounters[4] = 1;
            ThrowRocks(f);
        }
        SpinDown(f);
    }
}

void UpdateRush(Gessamy& f) {
    // 1, 2.
    if (!OpenGap(f))
        return;
    // 3.
    if (f.sequenceIndex == 1 && f.frameIndex == 0) {
        if (f.frameTimer == 0) {
            static constexpr float kHeights[] = {0.0f, 200.0f, 400.0f};
            f.vy = 0.0f;
            f.y = kHeights[shared_objects::Dice(3) % 3];
            f.SpawnObject(kStoryPillar, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 6.0f);
        }
        if (f.frameTimer <= 10)
            f.vx = 7.0f;
        if (f.frameTimer == 10)
            RaisePillar(f, 10.0f);
    }
    if (f.sequenceIndex == 1 && f.frameIndex == 1)
        f.Rearm(5);
    // 4.
    if (f.sequenceIndex == 2)
        SpinDown(f);
}

// ---- 730: the shower ----

void UpdateShower(Gessamy& f) {
    static constexpr int16_t kShowerFrames[] = {180, 210, 240, 270};
    // 1.
    f.vx *= 0.98f;
    f.vy *= 0.98f;
    // 2.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 120) {
        f.NextSequence();
        return;
    }
    // 3.
    if (f.StepAnimation()) {
        f.SetAction(kStoryFall);
        f.storyTimerB = static_cast<int16_t>(120 + shared_objects::Dice(60));
        return;
    }
    // 4.
    if (f.SequenceBegins(1))
        f.storyTimerA = AtDifficulty(kShowerFrames);
    // 5.
    if (f.SequenceBegins(3) && f.y <= f.GetFloorHeight()) {
        f.ClearMotion();
        f.SetAction(kActionStoryIdle);
        f.storyTimerB = static_cast<int16_t>(120 + shared_objects::Dice(60));
    }
}

// ---- 740, 741: circles at and around the opponent, edge volleys ----

// Later circles land anywhere near the opponent, x drawn first.
void PlaceStoryCircle(Gessamy& f, const Character& opponent, bool first) {
    if (first) {
        f.SpawnObject(kStoryCircle, opponent.x, opponent.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
        return;
    }
    const float atX = std::clamp(opponent.x + shared_objects::DiceF(640), 80.0f, 1200.0f);
    const float atY = std::clamp(shared_objects::DiceF(480) - 140.0f, -50.0f, 680.0f);
    f.SpawnObject(kStoryCircle, atX, atY, f.direction, 1, 0.0f, 0.0f, 0.0f);
}

void UpdateStoryCircles(Gessamy& f) {
    static constexpr int16_t kCircles[] = {3, 3, 4, 5};
    // 1. A fall the floor check starts runs the rest of the frame.
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    // 2.
    if (f.actionCounters[0] == 1) {
        int16_t& placed = f.actionCounters[2];
        if (f.actionCounters[1] % 5 == 0) {
            const Character* opponent = f.Opponent();
            if (placed < AtDifficulty(kCircles) && opponent != nullptr) {
                f.PlayCharacterSE(21);
                PlaceStoryCircle(f, *opponent, placed == 0);
            }
            ++placed;
        }
        ++f.actionCounters[1];
    }
    // 3.
    if (f.FrameBegins(0, 5))
        f.actionCounters[0] = 1;
}

void UpdateEdgeVolleys(Gessamy& f) {
    static constexpr int16_t kVolleyFrames[] = {45, 80, 115, 150};
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.FrameBegins(0, 6)) {
        f.storyTimerD = AtDifficulty(kVolleyFrames);
        f.storyCount = 0;
    }
}

// ---- 750, 770, 771: the declarations ----

// The centre of the stage: she hangs at the top centre, declares after 60 frames and fades in.
void UpdateCentre(Gessamy& f) {
    int16_t& phase = f.actionCounters[0];
    int16_t& frames = f.actionCounters[1];
    // 1.
    f.x = 640.0f;
    f.y = 200.0f;
    // 2.
    if (phase == 0) {
        if (f.sequenceIndex == 0)
            f.SetSequence(1);
        ++frames;
        if (frames == 60)
            f.DeclareStoryCard(Gessamy::kStoryStep);
        if (frames >= 60) {
            const int32_t alpha = shared_objects::Alpha(f) + 5;
            shared_objects::SetAlpha(f, alpha);
            if (alpha > 250) {
                shared_objects::SetAlpha(f, 255);
                phase = 1;
                frames = 0;
            }
        }
    }
    // 3.
    if (phase == 1)
        ++frames;
    // 4.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 5.
    if (f.FrameBegins(1, 0) && phase == 1 && frames >= 60)
        f.NextSequence();
}

void UpdateDeclaration(Gessamy& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 4))
        f.DeclareStoryCard(Gessamy::kStoryStep);
}

void UpdateFadeOut(Gessamy& f) {
    const int32_t alpha = shared_objects::Alpha(f);
    if (alpha >= 5) {
        shared_objects::SetAlpha(f, alpha - 5);
        f.StepAnimationInto(kActionStoryIdle);
        return;
    }
    shared_objects::SetAlpha(f, 0);
    f.x = 640.0f;
    f.y = 200.0f;
    f.direction = 1;
    f.SetAction(kCentre);
}

// ---- 794, 795, 797, 798: the scenario's poses and entrances ----

void UpdateScenePose(Gessamy& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 4)) {
        f.SpawnObject(kStoryGap, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
        f.SpawnObject(kStoryGap, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.5f, 4.0f);
        f.SpawnObject(kStoryGap, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.25f, 4.0f);
        f.PlayCharacterSE(1);
    }
    if (f.FrameBegins(0, 6)) {
        f.SpawnObject(kStoryGap, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 5.0f);
        f.PlayCharacterSE(5);
    }
}

// 797 walks in from the left to x 480 and stands; 798 from the right to x 800 and idles.
void UpdateWalkIn(Gessamy& f) {
    const bool fromLeft = f.action == 797;
    const int16_t after = fromLeft ? kActionStand : kActionStoryIdle;
    f.vx = 2.5f;
    const float stop = fromLeft ? 480.0f : 800.0f;
    if (f.sequenceIndex == 1 && (fromLeft ? f.x >= stop : f.x <= stop)) {
        f.x = stop;
        f.ClearMotion();
        f.SetAction(after);
        return;
    }
    f.StepAnimationInto(after);
}

}  // namespace

bool Gessamy::StartStoryValues() {
    switch (action) {
        case kActionStoryIdle:
        case 701:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            ay = 0.25f;
            return true;
        case 708:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            actionCounters[2] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 710:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            actionCounters[2] = 0;
            ClearMotion();
            return true;
        case 720:
        case 721:
            ClearMotion();
            actionCounters[0] = 0;
            if (action == 720)
                actionCounters[4] = 0;
            else
                dashMomentum = 0;
            hitResult = 0;
            hitCounter = action == 720 ? 1 : 10;
            return true;
        case 730:
            actionCounters[0] = 0;
            actionCounters[4] = 0;
            hitResult = 0;
            return true;
        case 740:
        case 741:
        case kCentre:
            hitResult = 0;
            ClearMotion();
            for (int i = 0; i <= 3; ++i)
                actionCounters[i] = 0;
            return true;
        case 797:
        case 798:
            ClearMotion();
            SpawnObject(kStoryGap, action == 797 ? 360.0f : 920.0f, 100.0f, direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
            actionCounters[0] = 0;
            PlayCharacterSE(kLaunch);
            return true;
        default:
            return false;
    }
}

void Gessamy::UpdateStoryAction() {
    switch (action) {
        case 710:
            UpdateRings(*this);
            return;
        case 720:
            UpdateGlide(*this);
            return;
        case 721:
            UpdateRush(*this);
            return;
        case 730:
            UpdateShower(*this);
            return;
        case 740:
            UpdateStoryCircles(*this);
            return;
        case 741:
            UpdateEdgeVolleys(*this);
            return;
        case kCentre:
            UpdateCentre(*this);
            return;
        case 770:
            UpdateDeclaration(*this);
            return;
        case 771:
            UpdateFadeOut(*this);
            return;
        case 794:
            UpdateScenePose(*this);
            return;
        case 795:
            UpdateLoudDrop(*this);
            return;
        case 797:
        case 798:
            UpdateWalkIn(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
