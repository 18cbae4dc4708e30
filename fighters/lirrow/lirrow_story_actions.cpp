// Lirrow's system-card looks 695 and 696, her story actions 710-740 and 770 (started by her story
// computer player) and the entrances 795, 797 and 798 (started by scenario codes). The story
// attacks scale with the battle's computer difficulty instead of card levels; a difficulty outside
// 0..3 throws nothing. Story actions end in the story idle pose 700, the jumps in the story fall
// 704 or the landing 709. An action that loses the floor runs the rest of its frame in the story
// fall the ground check put it in.
#include <cassert>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"
#include "game/game_mode.h"
#include "game/match_settings.h"

namespace {

constexpr int16_t kStoryFall = 704;
constexpr int16_t kStoryLanding = 709;
// Given to ay when the jumps 711 and 721 start to come down, both inside the jump and on the
// change to the story fall.
constexpr float kFallGravity = 0.25f;

enum : int16_t {
    kStoryKnife = 900,
    kStoryClock = 901,
    kWaitingKnife = 920,
    kEncirclingKnife = 930,
};

// The row of the battle's difficulty; null outside 0..3.
template <typename T>
const T* ByDifficulty(const T (&table)[4]) {
    // Taking the table as an array of exactly four keeps a table of another length from compiling.
    // Callers must test the result before they use it.
    const int32_t difficulty = Lirrow::StoryDifficulty();
    return difficulty >= 0 && difficulty <= 3 ? &table[difficulty] : nullptr;
}

// The story time stop: 60 frames, the opponent grey at once, the overlay.
void StopTime(Lirrow& f) {
    f.PlayCharacterSE(53);
    f.ownTimeStopTimer = 60;
    // The stop starts even without a target; only the grey is left out then.
    if (f.target != nullptr)
        f.target->filterMode = kFilterGrey;
    f.SpawnObject(kTimeStopOverlay, 640.0f, 480.0f, 1, kLayerScreen, 0.0f, 0.0f, 0.0f);
}

// ---- 695, 696: the looks of two system cards ----

void UpdateSystemCardLook(Lirrow& f) {
    // Kept for the whole frame: a look that loses the floor runs the rest of it in the fall.
    const int16_t look = f.action;
    f.CheckGroundLost();
    if (look == 696)
        f.SlowBy(0.5f);
    // True means that the animation ran out and the stand has begun. The frame tests below must
    // not run then, since they would be measured against the new action.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (look == 695 && f.FrameBegins(0, 8)) {
        f.PlaySE(55);
        for (int i = 0; i < 3; ++i)
            f.SpawnEffect(140, f.x, f.y + 100.0f, f.direction, kLayerFront);
        f.SpawnEffect(141, f.x, f.y + 100.0f, f.direction, kLayerBehind);
        f.SpawnEffect(142, f.x, f.y, f.direction, kLayerBehind);
    }
    if (look == 696 && f.FrameBegins(3)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
}

// ---- 710, 711: the difficulty ring ----

struct RingRow {
    int count;
    float step;
    float speed;
    int more;  // a second set at 6, 12 degrees apart from 0
};
// Count times step is a full circle in each row: 15 by 24, 20 by 18, 30 by 12. The highest
// difficulty adds ten slower knives from 0 to 108 degrees, 40 in all.
constexpr RingRow kDifficultyRing[4] = {
    {15, 24.0f, 6.0f, 0}, {20, 18.0f, 8.0f, 0}, {30, 12.0f, 8.0f, 0}, {30, 12.0f, 8.0f, 10}};

void ThrowRing(Lirrow& f) {
    const RingRow* row = ByDifficulty(kDifficultyRing);
    // The callers play the throwing sound before they come here, so it is heard even when no row
    // applies.
    if (row == nullptr)
        return;
    const auto knife = [&f](float a, float s) {
        f.SpawnObject(kStoryKnife, f.x + f.Dir() * CosDeg(-a) * 100.0f, f.y + 150.0f + SinDeg(-a) * 100.0f, f.direction,
                      kLayerFront, a, s, 0.0f);
    };
    for (int i = 0; i < row->count; ++i)
        knife(row->step * static_cast<float>(i), row->speed);
    for (int i = 0; i < row->more; ++i)
        knife(12.0f * static_cast<float>(i), 6.0f);
}

void UpdateStoryRing(Lirrow& f) {
    f.CheckGroundLost();
    // The ring is thrown in sequence 0; sequence 1 only holds the pose for 91 frames before the
    // action runs on to its end.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 91) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 7)) {
        f.PlayCharacterSE(15);
        ThrowRing(f);
    }
}

// The story jumps 711 and 721: rising from sequence 1, stopping at the top until sequence 5
// gives the fall; landing early ends them. False when nothing more happens this frame.
bool JumpFrame(Lirrow& f) {
    if (f.sequenceIndex < 1)
        return true;
    f.Fall();
    // A negative vy before sequence 5 means that the top is passed. As long as ay still pulls,
    // Fall makes vy negative again and this clears it again, so she hangs there until the caller
    // sets ay to 0.
    if (f.sequenceIndex < 5 && f.vy < 0.0f) {
        f.vx = 0.0f;
        f.vy = 0.0f;
    }
    // The landing replaces the action at once. False tells the caller to stop, so that no step or
    // frame test of the jump touches action 709.
    if (f.HasLanded()) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.SetAction(kStoryLanding);
        return false;
    }
    return true;
}

bool StepToStoryFall(Lirrow& f) {
    if (!f.StepAnimationInto(kStoryFall))
        return false;
    // Set after the change of action, so that the fall 704 starts with this gravity whatever ay
    // the jump had left.
    f.ay = kFallGravity;
    return true;
}

void TakeJumpValues(Lirrow& f) {
    // The order in storyJump is vx, vy, ay. It is read once, as sequence 1 begins, so it has to be
    // filled by then; later changes do not reach a running jump.
    f.vx = f.storyJump[0];
    f.vy = f.storyJump[1];
    f.ay = f.storyJump[2];
}

void UpdateStoryJumpRing(Lirrow& f) {
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 91) {
        f.NextSequence();
        return;
    }
    // The landing is tested first: when JumpFrame returns false the animation is not stepped, so a
    // landing on the last frame gives 709 and not the fall.
    if (!JumpFrame(f) || StepToStoryFall(f))
        return;
    if (f.SequenceBegins(1))
        TakeJumpValues(f);
    if (f.FrameBegins(3, 7)) {
        // Without gravity she stays at the throwing height through sequence 4, until frame 1 of
        // sequence 5 gives the pull back.
        f.ay = 0.0f;
        f.PlayCharacterSE(15);
        ThrowRing(f);
    }
    if (f.FrameBegins(5, 1))
        f.ay = kFallGravity;
}

// ---- 720: the story knife burst ----

constexpr int kClockRing[4] = {4, 5, 6, 8};

void UpdateStoryBurst(Lirrow& f) {
    f.CheckGroundLost();
    // Sequences 1 and 3 are held for 40 and 45 frames. There is no return, so the animation step
    // below already works on the sequence entered here.
    if ((f.sequenceIndex == 1 && f.sequenceElapsed >= 40) || (f.sequenceIndex == 3 && f.sequenceElapsed >= 45))
        f.NextSequence();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (!f.SequenceBegins(3))
        return;
    f.PlayCharacterSE(53);
    const float cy = f.y + 130.0f;
    // The three clocks in front share this angle and come at every difficulty; only the ring
    // behind them depends on it.
    const auto r = static_cast<float>(RandomInt(360));
    f.SpawnObject(kStoryClock, f.x, cy, f.direction, kLayerFront, r, 15.0f, 4.0f);
    f.SpawnObject(kStoryClock, f.x, cy, f.direction, kLayerFront, r, 15.0f, 5.0f);
    f.SpawnObject(kStoryClock, f.x, cy, f.direction, kLayerFront, r, -15.0f, 6.0f);
    // The ring has its own random turn. The spacing is worked out in whole numbers, which is exact
    // for 4, 5, 6 and 8 clocks (90, 72, 60 and 45 degrees); a count that does not divide 360 would
    // be rounded down.
    const auto r2 = static_cast<float>(RandomInt(360));
    if (const int* n = ByDifficulty(kClockRing))
        for (int k = 0; k < *n; ++k)
            f.SpawnObject(kStoryClock, f.x, cy, 1, kLayerBehind, r2 + static_cast<float>(k * 360 / *n), 15.0f, 0.0f);
}

// ---- 721: the story jump with aimed volleys ----

constexpr int kJumpVolleys[4] = {4, 6, 8, 10};

void UpdateStoryJumpVolleys(Lirrow& f) {
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 61) {
        f.NextSequence();
        return;
    }
    if (!JumpFrame(f))
        return;
    // Counts the volleys thrown so far and also slows them. With the limit of 10 the clocks go
    // from 15 down to 6. StartStoryValues sets it to 0.
    float& v = f.actionValues[1];
    const int* limit = ByDifficulty(kJumpVolleys);
    // Counter 0 is the release: it turns 1 at frame 7 of sequence 3, so nothing is thrown on the
    // way up. It is not taken back during the jump; the limit ends the volleys.
    if (f.actionCounters[0] == 1 && f.sequenceElapsed % 4 == 0 && limit != nullptr && v < static_cast<float>(*limit) &&
        f.target != nullptr) {
        // The x distance is taken along her facing and the result negated, because positive angles
        // point down here. A target 100 ahead and 100 below gives 45, and the three clocks leave
        // at 30, 45 and 60. The aim is taken anew for each volley.
        f.actionValues[2] = -Atan2Deg(f.target->y - f.y, f.Dir() * (f.target->x - f.x));
        for (int i = 0; i < 3; ++i) {
            const float a = f.actionValues[2] - 15.0f + 15.0f * static_cast<float>(i);
            f.SpawnObject(kStoryClock, f.x + f.Dir() * CosDeg(-a) * 100.0f, f.y + 150.0f + SinDeg(-a) * 100.0f,
                          f.direction, kLayerFront, a, 15.0f - v, 7.0f);
        }
        v += 1.0f;
    }
    if (StepToStoryFall(f))
        return;
    if (f.SequenceBegins(1))
        TakeJumpValues(f);
    if (f.FrameBegins(3, 7)) {
        f.ay = 0.0f;
        f.PlayCharacterSE(1);
        f.actionCounters[0] = 1;
    }
    if (f.FrameBegins(5, 1))
        f.ay = kFallGravity;
}

// ---- 722: the story teleport to the middle ----

void UpdateStoryTeleport(Lirrow& f) {
    // The floor counts only before the leap and after the landing; in the sequences between them
    // she is in the air on purpose.
    if (f.sequenceIndex == 0 || f.sequenceIndex == 4)
        f.CheckGroundLost();
    // This stands before the animation step so that it sees the first tick of sequence 2, entered
    // by the return further down on the frame before. It takes back the huge speed set there,
    // which would otherwise carry her on.
    if (f.SequenceBegins(2)) {
        f.vx = 0.0f;
        f.vy = 0.0f;
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 10) {
        f.SpawnObject(kDebris, f.x, f.y, f.direction, kLayerFront, 10.0f, 0.0f, 6.0f);
        f.SpawnObject(kDebris, f.x, f.y, f.direction, kLayerFront, -10.0f, 0.0f, 7.0f);
        f.NextSequence();
        const auto r = static_cast<float>(RandomInt(450));
        // Speed counts along her facing, so the sign depends on whether x = 640 lies ahead. At x =
        // 900 facing right it lies behind her, and vx becomes -250 or less, a leap backwards.
        const bool middleAhead = (f.x <= 640.0f && f.direction > 0) || (f.x > 640.0f && f.direction < 0);
        f.vx = middleAhead ? 250.0f + r : -250.0f - r;
        f.vy = 30.0f;
        f.ay = 0.25f;
        f.PlayCharacterSE(13);
        return;
    }
    // The 0.25 of gravity set at the leap works from here on, as Fall is not called in the
    // sequences before.
    if (f.sequenceIndex == 3) {
        f.Fall();
        if (f.HasLanded()) {
            f.NextSequence();
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(3)) {
        f.SpawnObject(kDebris, f.x, f.y + 100.0f, f.direction, kLayerFront, 0.0f, 0.0f, 8.0f);
        f.SpawnObject(kDebris, f.x, f.y, f.direction, kLayerFront, 10.0f, 0.0f, 9.0f);
        f.SpawnObject(kDebris, f.x, f.y, f.direction, kLayerFront, -10.0f, 0.0f, 10.0f);
    }
    // The last value numbers the pieces: 0 to 5 here, 6 and 7 at the leap, 8 to 10 when sequence 3
    // begins.
    if (f.SequenceBegins(1))
        for (int i = 0; i <= 5; ++i)
            f.SpawnObject(kDebris, f.AheadX(-8.0f), f.y + 115.0f, f.direction, kLayerFront, 0.0f, 0.0f,
                          static_cast<float>(i));
}

// ---- 730: the story time stop with a knife curtain ----

struct CurtainRow {
    int count;
    float lift;
};
struct Curtain {
    CurtainRow a;
    CurtainRow b;
};
// Knives stand 30 apart and row b is shifted by 15 against row a, so it fills the gaps. Before the
// random part, difficulty 0 has row a at 0 to 150 and row b at 15 to 135; from difficulty 2 on
// they reach from -30 to 180.
constexpr Curtain kCurtain[4] = {
    {{6, 0.0f}, {5, 15.0f}}, {{6, 0.0f}, {5, 15.0f}}, {{8, -30.0f}, {7, -15.0f}}, {{8, -30.0f}, {7, -15.0f}}};

void PlaceCurtain(Lirrow& f) {
    if (const Curtain* c = ByDifficulty(kCurtain)) {
        for (const auto& [row, left] : {std::pair{c->a, 100.0f}, std::pair{c->b, 50.0f}}) {
            for (int i = 0; i < row.count; ++i) {
                const float s = static_cast<float>(RandomInt(30)) * 0.1f + 3.0f;
                const auto r = static_cast<float>(RandomInt(20));
                const auto rx = static_cast<float>(RandomInt(200));
                // The x offset is not mirrored by facing: row a covers about 100 to both sides of
                // her, row b from 50 left to 150 right.
                f.SpawnObject(kWaitingKnife, f.x + rx - left, f.y + 30.0f * static_cast<float>(i) + r + row.lift,
                              f.direction, kLayerFront, 0.0f, s, 1.0f);
            }
        }
    }
    f.PlayCharacterSE(55);
}

void UpdateStoryCurtain(Lirrow& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 1) {
        // Tested for equality so that the stop starts once. Its 60 frames fill the rest of the
        // sequence, which ends at 100.
        if (f.sequenceElapsed == 40)
            StopTime(f);
        if (f.sequenceElapsed >= 100) {
            f.NextSequence();
            return;
        }
    }
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 75)
        f.NextSequence();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(3))
        PlaceCurtain(f);
}

// ---- 740: the story time stop with encircling knives ----

constexpr float kEncircleSequence[4] = {2.0f, 1.0f, 1.0f, 0.0f};

void UpdateStoryEncircle(Lirrow& f) {
    f.CheckGroundLost();
    const int32_t difficulty = Lirrow::StoryDifficulty();
    // The highest difficulty stops time ten frames sooner; any other value waits the full 70.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= (difficulty == 3 ? 60 : 70)) {
        f.NextSequence();
        StopTime(f);
        return;
    }
    if (f.sequenceIndex == 3) {
        if (f.sequenceElapsed >= 60)
            f.NextSequence();
        float& k = f.actionValues[0];
        const float* variant = ByDifficulty(kEncircleSequence);
        // A step goes out on even frames, so with a target present the twenty steps are done by
        // frame 38, well before the sequence ends at 60. Without a target k stands still and no
        // step is lost.
        if (f.sequenceElapsed % 2 == 0 && k < 20.0f && variant != nullptr && f.target != nullptr) {
            const auto knife = [&f, variant](float a, float radius) {
                // With 180 - a the knife starts on the side opposite to its angle and so points at
                // the centre, 100 above the target's y. At a = 0 it starts 350 away on the near
                // side of her facing, at a = 90 straight above, pointing down.
                f.SpawnObject(kEncirclingKnife, f.target->x + f.Dir() * CosDeg(180.0f - a) * radius,
                              f.target->y + 100.0f + SinDeg(180.0f - a) * radius, f.direction, kLayerFront, a, 3.0f,
                              *variant);
            };
            knife(18.0f * k, 350.0f);
            f.PlayCharacterSE(0);
            // From difficulty 2 on a second circle is laid, 50 further out and turned by half a
            // step, which doubles the knives from 20 to 40.
            if (difficulty >= 2)
                knife(18.0f * k + 9.0f, 400.0f);
            k += 1.0f;
        }
    }
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 8)
        f.NextSequence();
    f.StepAnimationInto(kActionStoryIdle);
}

// ---- 770: the story card's declaration ----

void UpdateStoryDeclaration(Lirrow& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    // Everything below happens once, on this frame; an action broken off earlier leaves the life,
    // the counters and the background as they were.
    if (!f.FrameBegins(0, 7))
        return;
    f.storyCardDeclared = 1;
    f.DeclareCard(-1);
    f.SetSpellBackground(2, -1);
    f.RestoreLife();
    // The step goes to 1 and the timer and words to 0 together, so that nothing counted before the
    // declaration runs on into the part after it.
    f.fighterCounters[kStoryStep] = 1;
    f.fighterCounters[kStoryTimer] = 0;
    f.fighterCounters[kStoryWord0] = 0;
    f.fighterCounters[kStoryWord1] = 0;
    f.fighterCounters[kStoryWord2] = 0;
    f.PlaySE(23);
}

// ---- 795, 797, 798: the entrances ----

void UpdateEntrance(Lirrow& f) {
    switch (f.action) {
        case 795:
            if (f.sequenceIndex == 0) {
                // StartStoryValues has no case for 795 and sets no ay for it, so the pull is taken
                // from vy directly instead of through Fall.
                f.vy -= 0.3f;
                if (f.HasLanded()) {
                    f.PlaySE(30);
                    f.SetSequence(1);
                    f.y = f.GetFloorHeight();
                    f.ClearMotion();
                    return;
                }
            }
            f.StepAnimationInto(kActionStoryIdle);
            return;
        case 797:
            if (f.sequenceIndex <= 2) {
                f.Fall();
                if (f.HasLanded()) {
                    f.PlaySE(30);
                    f.SetSequence(3);
                    // Whatever distance the fall covered, she ends at exactly x = 480.
                    f.x = 480.0f;
                    f.y = f.GetFloorHeight();
                    f.ClearMotion();
                    return;
                }
            }
            f.StepAnimationInto(kActionStand);
            return;
        // Only 798 comes here, since UpdateStoryAction passes on just the three entrances.
        default:
            if (f.sequenceIndex == 1 && f.sequenceElapsed >= 60) {
                f.NextSequence();
                return;
            }
            if (f.StepAnimationInto(kActionStoryIdle))
                return;
            if (f.FrameBegins(0, 1)) {
                f.SpawnObject(kDebris, f.x, f.y, f.direction, kLayerFront, 10.0f, 0.0f, 6.0f);
                f.SpawnObject(kDebris, f.x, f.y, f.direction, kLayerFront, -10.0f, 0.0f, 7.0f);
                f.PlayCharacterSE(13);
            }
            return;
    }
}

}  // namespace

int32_t Lirrow::StoryDifficulty() {
    // Network play does not exchange the difficulty: no story path may run there.
    assert(GetGameMode() < kModeNetHost || GetGameMode() > kModeNetSpectator);
    return BattleStateInstance.difficulty;
}

bool Lirrow::StartStoryValues() {
    switch (action) {
        case 710:
        case 711:
            ClearMotion();
            dashMomentum = 0;
            return true;
        case 720:
            actionCounters[0] = actionCounters[1] = 0;
            hitResult = 1;
            ClearMotion();
            return true;
        case 721:
            // Both must be cleared: a volley count left from before would cut the volleys short,
            // and a release still at 1 would start them during the rise.
            actionValues[1] = 0.0f;
            actionCounters[0] = 0;
            ClearMotion();
            dashMomentum = 0;
            return true;
        case 722:
        case 730:
        case 740:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = actionCounters[1] = actionCounters[3] = 0;
            if (action == 740)
                actionValues[0] = 0.0f;
            return true;
        case 797:
            // ClearMotion has to come before the speeds, or it would wipe out the values this
            // entrance falls with.
            ClearMotion();
            vx = 12.0f;
            actionCounters[0] = 0;
            vy = 0.0f;
            ay = 0.5f;
            return true;
        case 798:
            ClearMotion();
            actionCounters[0] = 0;
            return true;
        default:
            return false;
    }
}

void Lirrow::UpdateStoryAction() {
    // The action is read once, so a change made inside a handler, such as a landing or the idle
    // pose, gets its own update from the next call on.
    switch (action) {
        case 695:
        case 696:
            UpdateSystemCardLook(*this);
            return;
        case 710:
            UpdateStoryRing(*this);
            return;
        case 711:
            UpdateStoryJumpRing(*this);
            return;
        case 720:
            UpdateStoryBurst(*this);
            return;
        case 721:
            UpdateStoryJumpVolleys(*this);
            return;
        case 722:
            UpdateStoryTeleport(*this);
            return;
        case 730:
            UpdateStoryCurtain(*this);
            return;
        case 740:
            UpdateStoryEncircle(*this);
            return;
        case 770:
            UpdateStoryDeclaration(*this);
            return;
        case 795:
        case 797:
        case 798:
            UpdateEntrance(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
