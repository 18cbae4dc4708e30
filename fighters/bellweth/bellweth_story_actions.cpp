// Bellweth's story card attacks, which her story computer player starts: the charges 710 that hang
// around the opponent and the cue 711 on which they strike one after another (objects 900), the
// column and dropped stone 720 (objects 901), the ring of bullets 730 closing in on the opponent
// (objects 902) and the exchange of places 732 (auras 930). They declare nothing and show no spell
// background; each ends in the story idle 700 (732 in the story fall 704). The difficulty sets the
// charges' pace, the stone's speed and the number of bullets.
//
// Fields: 710 actionCounters[0] charges made, [3] frames between them, actionValues[0..2] the last
// charge's place and radius; 711 actionCounters[0] 1 from frame 10 on (the cue); 732
// actionCounters[4] 1 once the exchange has happened (it ends the auras).
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;

namespace {

constexpr int16_t kStoryFall = 704;

// The streak ring the story attacks throw: eight streaks at 13.
float StoryRing(Bellweth& f, float atX, float atY) {
    return f.StreakRing(45, 40, 13.0f, atX, atY);
}

// The action's end: the story idle.
bool StepStory(Bellweth& f) {
    return f.StepAnimationInto(kActionStoryIdle);
}

// Sequence 1 of 710, 720 and 730 lasts 120 frames.
void HoldTwoSeconds(Bellweth& f) {
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 120)
        f.NextSequence();
}

// 710: a charge every 20, 15 or 10 frames somewhere within 50..200 of the opponent. The frame that
// ends the two seconds still charges (frame 120 is on every pace): 7, 9 or 13 charges in all.
void UpdateCharges(Bellweth& f) {
    const bool charging = f.sequenceIndex == 1;
    const int32_t elapsed = f.sequenceElapsed;
    HoldTwoSeconds(f);
    const int16_t interval = f.actionCounters[3];
    if (charging && interval > 0 && elapsed % interval == 0 && f.target != nullptr) {
        f.PlayCharacterSE(1);
        f.actionValues[2] = 50.0f + static_cast<float>(RandomInt(150));
        const auto turnX = static_cast<float>(RandomInt(360));
        f.actionValues[0] = std::max(-50.0f, f.target->x + CosDeg(turnX) * f.actionValues[2]);
        const auto turnY = static_cast<float>(RandomInt(360));
        f.actionValues[1] = std::max(-150.0f, f.target->y + SinDeg(turnY) * f.actionValues[2]);
        f.SpawnObject(kCharge, f.actionValues[0], f.actionValues[1], f.direction, kLayerFront, 0.0f,
                      2.0f * static_cast<float>(f.actionCounters[0]), 0.0f);
        ++f.actionCounters[0];
    }
    if (StepStory(f))
        return;
    if (f.SequenceBegins(1)) {
        constexpr int16_t kIntervals[] = {20, 15, 10, 10};
        f.actionCounters[3] = kIntervals[StoryDifficulty()];
    }
}

// 711: the cue at frame 10, with a ring of streaks and a ring 900 turned as the last streak.
void UpdateCue(Bellweth& f) {
    if (StepStory(f) || !f.FrameBegins(10))
        return;
    f.PlayCharacterSE(18);
    f.actionCounters[0] = 1;
    const float last = StoryRing(f, f.AheadX(112.0f), f.y);
    f.SpawnObject(kCharge, f.AheadX(112.0f), f.y, f.direction, kLayerFront, last, 13.0f, 6.0f);
}

// 720: the slowing column under the opponent, then a stone dropped on it.
void UpdateColumnAndStone(Bellweth& f) {
    HoldTwoSeconds(f);
    if (StepStory(f) || f.target == nullptr)
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(19);
        StoryRing(f, f.x, f.y);
        f.SpawnObject(kColumnAndStone, f.target->x, f.y, f.direction, kLayerFront, 0.0f, 10.0f, 0.0f);
        f.SpawnObject(kColumnAndStone, f.target->x, f.y, f.direction, kLayerBehind, 0.0f, 10.0f, 4.0f);
    }
    if (f.FrameBegins(2, 3)) {
        const int32_t d = StoryDifficulty();
        f.SpawnObject(kColumnAndStone, f.target->x, 1000.0f, f.direction, kLayerFront, 0.0f,
                      -50.0f - 10.0f * static_cast<float>(d), 10.0f + static_cast<float>(d));
        f.PlayCharacterSE(53);
    }
}

// One bullet of 730 on the circle of 500 around the point 100 above the opponent.
void PlaceBullet(Bellweth& f, const Character& opponent, float angle, float speed, float placement) {
    const float atX = opponent.x + static_cast<float>(f.direction) * CosDeg(-placement) * 500.0f;
    const float atY = opponent.y + SinDeg(-placement) * 500.0f + 100.0f;
    f.SpawnObject(kBullet, atX, atY, f.direction, kLayerFront, angle, speed, 0.0f);
}

// 730: a ring of bullets around the opponent flying in, more of them at a higher difficulty.
void UpdateBulletRing(Bellweth& f) {
    HoldTwoSeconds(f);
    if (StepStory(f) || !f.SequenceBegins(1) || f.target == nullptr)
        return;
    f.PlayCharacterSE(12);
    const auto a = static_cast<float>(RandomInt(360));
    const auto j = static_cast<float>(RandomSigned(20) - 10);
    const Character& opponent = *f.target;
    const int32_t d = StoryDifficulty();
    if (d < 3) {
        const int count = d == 0 ? 6 : d == 1 ? 8 : 12;
        const float step = 360.0f / static_cast<float>(count);
        for (int k = 0; k < count; ++k) {
            const float phi = step * static_cast<float>(k) + a;
            PlaceBullet(f, opponent, phi + j, 5.0f, phi + 180.0f);
        }
        return;
    }
    for (int k = 0; k < 8; ++k) {
        const float phi = 45.0f * static_cast<float>(k) + a;
        PlaceBullet(f, opponent, phi + j + 180.0f, 6.0f, phi);
    }
    for (int k = 0; k < 8; ++k) {
        const float phi = 45.0f * static_cast<float>(k) + a + 22.5f;
        PlaceBullet(f, opponent, phi + j, 4.0f, phi + 180.0f);
    }
}

// 732: auras on both, then the two exchange places (not with an opponent in a spell card or a
// story action).
void UpdateStoryExchange(Bellweth& f) {
    if (f.sequenceIndex == 3)
        f.CheckGroundLost();
    if (f.StepAnimationInto(kStoryFall))
        return;
    if (f.FrameBegins(0, 2)) {
        f.SpawnObject(kStoryAura, f.x, f.y + 100.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kStoryAura, f.x, f.y + 100.0f, f.direction, kLayerBehind, 0.0f, 1.0f, 0.0f);
    }
    Character* opponent = f.target;
    if (f.SequenceBegins(2)) {
        if (opponent != nullptr && opponent->action < kActionFirstSpell) {
            for (const float ring : {1.0f, 2.0f}) {
                f.SpawnObject(kStoryAura, f.x, f.y + 100.0f, f.direction, kLayerFront, 0.0f, 0.0f, ring);
                f.SpawnObject(kStoryAura, opponent->x, opponent->y + 100.0f, f.direction, kLayerFront, 0.0f, 1.0f,
                              ring);
            }
            if (f.IsGrounded())
                StoryRing(f, f.x, f.y);
            if (opponent->IsGrounded())
                StoryRing(f, opponent->x, opponent->y);
            f.actionValues[0] = f.x;
            f.actionValues[1] = f.y;
            f.x = opponent->x;
            f.y = opponent->y;
            opponent->x = f.actionValues[0];
            opponent->y = f.actionValues[1];
        }
        f.PlayCharacterSE(13);
        f.actionCounters[4] = 1;
    }
    if (f.SequenceBegins(3)) {
        f.SetAction(f.IsGrounded() ? kActionStoryIdle : kStoryFall);
        return;
    }
    if (f.SequenceBegins(4)) {
        f.SetAction(kActionStoryIdle);
        return;
    }
    if (f.FrameBegins(4, 1))
        f.ay = 0.5f;
}

}  // namespace

bool Bellweth::StartStoryValues() {
    switch (action) {
        case 710:
        case 720:
        case 730:
            ClearMotion();
            actionCounters[0] = 0;
            return true;
        case 711:
            ClearMotion();
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            return true;
        case 732:
            ClearMotion();
            actionCounters[0] = 0;
            actionCounters[4] = 0;
            return true;
        case 797:
        case 798:
            ClearMotion();
            PlaySE(31);
            vx = 12.0f;
            actionCounters[0] = 0;
            vy = 0.0f;
            ay = 0.5f;
            return true;
        default:
            return false;
    }
}

void Bellweth::UpdateStoryAction() {
    switch (action) {
        case 710:
            UpdateCharges(*this);
            return;
        case 711:
            UpdateCue(*this);
            return;
        case 720:
            UpdateColumnAndStone(*this);
            return;
        case 730:
            UpdateBulletRing(*this);
            return;
        case 732:
            UpdateStoryExchange(*this);
            return;
        case 770:
        case 795:
        case 797:
        case 798:
            UpdateStoryEntrance();
            return;
        default:
            UpdateFallback();
            return;
    }
}
