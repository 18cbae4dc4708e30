// Drummel's story attacks, started by his story computer player: the star barrage 710, the
// screen-crossing rush 720, the blade ring 730 with its hop 731 and glide 732, and the boss orbit
// attack 740. Each reads the battle's computer difficulty once, at the start of its sequence 1;
// every attack but 710 gathers motes 970 round his hand first (on each even frame of its sequence
// 1 up to 30 frames before it ends). 720, 730 / 732 and 740 go on by themselves until he is hit.
//
// Registers: 710 actionCounters[0] the gathering's and [1] the spirals' frames, actionValues[0]
// the spiral arms, [1] their turn, [2] the closing burst's stars; 720 actionCounters[0] the
// gathering's frames, [1] the wait off the screen, [2] the passes left, [3] the shots' interval,
// [4] the frames waited, actionValues[0] the ring shots' flight, [1] the height-tracking speed,
// [2] the re-arm count; 730 actionCounters[0] the gathering's and [1] the release's frames,
// actionValues[0] the blades, [1] a drawn angle; 732 actionValues[0] the glide's backward speed,
// [1] its angle; 740 actionCounters[0] the gathering's, [1] the formations', [3] the wait's frames,
// [2] the formations' interval, actionValues[0] the next formation's turn.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_move_steps.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int16_t kMote = 970;
// Story actions that have start values but no frames of their own yet (nothing starts them; a
// scenario that did would run them as common actions).
constexpr int16_t kSpareRushA = 721;
constexpr int16_t kSpareRushB = 722;
constexpr int16_t kSpareRing = 733;

float Dice(uint32_t n) {
    return static_cast<float>(static_cast<int32_t>(RandomInt(n)));
}

void Damp(Drummel& f, float factor) {
    f.vx *= factor;
    f.vy *= factor;
}

// Motes 970 that fly in to his hand from a drawn point of the circle of a drawn radius.
void Gather(Drummel& f) {
    const int32_t t = f.sequenceElapsed;
    if (t % 2 != 0 || t > f.actionCounters[0] - 30)
        return;
    const float a = Dice(360);
    const float r = Dice(400) + 200.0f;
    const float k = Dice(2);
    f.SpawnObject(kMote, f.HandX() + static_cast<float>(f.direction) * r * CosDeg(-a), f.HandY() + r * SinDeg(-a),
                  f.direction, 1, a, r, k);
}

// ---- 710 ----

struct StarRow {
    int32_t arms;
    int32_t burst;
};
constexpr StarRow kStarRows[4] = {{4, 0}, {6, 10}, {6, 30}, {8, 60}};

// Two spirals of star shots turning opposite ways from his hand: harmless trails (sequence 5) or
// shots (0).
void Spirals(Drummel& f, float kind) {
    const auto arms = static_cast<int32_t>(f.actionValues[0]);
    for (const float turn : {3.0f, -3.0f})
        for (int32_t i = 0; i < arms; ++i)
            f.SpawnObject(kStarShot, f.HandX(), f.HandY(), f.direction, 1,
                          360.0f * static_cast<float>(i) / static_cast<float>(arms) + f.actionValues[1], 10.0f, kind,
                          turn);
}

void UpdateStarBarrage(Drummel& f) {
    if (f.CheckGroundLost())
        return;
    const int32_t t = f.sequenceElapsed;
    if (f.sequenceIndex == 1) {
        Gather(f);
        if (t % 4 == 0) {
            if (t % 8 == 0)
                f.PlayCharacterSE(1);
            Spirals(f, 5.0f);
        }
        if (t >= f.actionCounters[0]) {
            SpawnAtHand(f, kStarShot, 0.0f, 0.4f, 3.0f);
            f.NextSequence();
            f.PlayCharacterSE(8);
            return;
        }
    } else if (f.sequenceIndex == 3) {
        if (t % 4 == 0) {
            if (t % 8 == 0)
                f.PlayCharacterSE(40);
            Spirals(f, 0.0f);
        }
        if (t >= f.actionCounters[1]) {
            for (auto i = 0; i < static_cast<int32_t>(f.actionValues[2]); ++i) {
                const float angle = Dice(360);
                const float speed = Dice(40) * 0.1f + 3.0f;
                SpawnAtHand(f, kStarShot, angle, speed, 4.0f);
            }
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        SpawnAtHand(f, kStarShot, 0.0f, 0.0f, 2.0f);
        const StarRow& row = AtDifficulty(kStarRows);
        f.actionCounters[0] = 180;
        f.actionCounters[1] = 120;
        f.actionValues[0] = static_cast<float>(row.arms);
        f.actionValues[1] = Dice(360);
        f.actionValues[2] = static_cast<float>(row.burst);
    }
}

// ---- 720 ----

struct RushRow {
    int16_t gather;
    int16_t wait;
    int16_t passes;
    int16_t shotInterval;
    float shotFrames;
    float tracking;
};
constexpr RushRow kRushRows[4] = {
    {180, 90, 3, 0, 120.0f, 0.0f}, {180, 90, 2, 3, 100.0f, 1.0f}, {120, 60, 3, 2, 180.0f, 2.0f}, {120, 60, 4, 1, 240.0f, 3.0f}};

// The rush of sequence 3: across the screen and, off it, a wait, the warning strips and the next
// pass from the other side; on the screen ring shots and the opponent's height. True when the frame
// ends here.
bool Rush(Drummel& f) {
    int16_t* w = f.actionCounters;
    f.vx = std::min(60.0f, f.vx + 1.5f);
    f.clampToStage = 0;
    f.snapToFloor = 0;
    const Character* opponent = f.Opponent();
    if (WallAhead(f)) {
        MakeInvulnerable(f);
        if ((f.direction > 0 && f.x > 2280.0f) || (f.direction < 0 && f.x < -800.0f)) {
            ++w[4];
            f.vx = 0.0f;
            f.vy = 0.0f;
            if (w[4] == w[1] - 45 && w[2] > 0) {
                if (opponent != nullptr)
                    f.y = std::min(opponent->y, 480.0f);
                const auto facing = static_cast<float>(f.direction);
                f.SpawnObject(kStoryFlames, 0.0f, f.y + 100.0f, 1, 1, 0.0f, facing, 7.0f, 60.0f);
                f.SpawnObject(kStoryFlames, 0.0f, f.y + 100.0f, 1, 1, 0.0f, facing, 6.0f, 60.0f);
            }
            if (w[4] > w[1]) {
                if (w[2] > 0) {
                    f.vx = 60.0f;
                    f.PlayCharacterSE(112);
                    --w[2];
                    w[4] = 0;
                    f.hitCounter = 4;
                    f.hitResult = 0;
                    f.direction = static_cast<int8_t>(-f.direction);
                } else {
                    f.NextSequence();
                    f.vy = Dice(5) - 3.0f;
                    f.vx = -20.0f;
                    return true;
                }
            }
        }
    } else {
        if (w[3] != 0 && f.sequenceElapsed % w[3] == 0) {
            const float angle = Dice(360);
            const float speed = Dice(10);
            f.SpawnObject(kRingShot, f.HandX(), f.HandY(), f.direction, 1, angle, speed, 0.0f, f.actionValues[0]);
        }
        if (w[2] > 0 && opponent != nullptr) {
            const float above = opponent->y - f.y;
            f.vy = above > 50.0f ? f.actionValues[1] : above < -50.0f ? -f.actionValues[1] : 0.0f;
            if (f.y > 480.0f && f.vy > 0.0f)
                f.vy = 0.0f;
        }
    }
    // Re-armed two frames after each connection.
    if (f.hitResult != 0 && f.hitResult != 3) {
        f.actionValues[2] += 1.0f;
        if (f.actionValues[2] >= 2.0f) {
            f.actionValues[2] = 0.0f;
            f.hitResult = 0;
        }
    }
    return false;
}

// Sequences 4..6: he bounces inside the stage.
void Bounce(Drummel& f) {
    if (f.y > 480.0f && f.vy > 0.0f)
        f.vy = -f.vy;
    if (f.HasLanded())
        f.vy *= -0.5f;
    if (f.GetWallSide() * f.direction > 0 && f.vx < 0.0f)
        f.vx = -f.vx;
    if (WallAhead(f) && f.vx > 0.0f)
        f.vx = -f.vx;
}

void UpdateScreenRush(Drummel& f) {
    int16_t* w = f.actionCounters;
    const int16_t sequence = f.sequenceIndex;
    const int32_t t = f.sequenceElapsed;
    switch (sequence) {
        case 0:
            Damp(f, 0.98f);
            break;
        case 1:
            Damp(f, 0.98f);
            if (t >= w[0]) {
                f.NextSequence();
                return;
            }
            Gather(f);
            break;
        case 3:
            if (Rush(f))
                return;
            break;
        case 4:
            if (WallAhead(f)) {
                // Waits until he is back on the screen.
                MakeInvulnerable(f);
                f.sequenceElapsed = 0;
            } else {
                f.clampToStage = 1;
                f.snapToFloor = 1;
                if (t >= 30) {
                    f.NextSequence();
                    return;
                }
            }
            break;
        case 5:
        case 6:
            Damp(f, 0.98f);
            break;
        default:
            break;
    }
    if (sequence >= 4 && sequence <= 6)
        Bounce(f);
    if (sequence == 6 && t >= 90 && f.OpponentAlive()) {
        f.actionValues[2] = 0.0f;
        w[4] = 0;
        f.SetSequence(0);
        f.TurnTowardOpponent();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        const RushRow& row = AtDifficulty(kRushRows);
        w[0] = row.gather;
        w[1] = row.wait;
        w[2] = row.passes;
        w[3] = row.shotInterval;
        f.actionValues[0] = row.shotFrames;
        f.actionValues[1] = row.tracking;
    }
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(112);
        f.SpawnObject(kStoryFlames, f.x, f.y + 120.0f, f.direction, 1, 0.0f, 0.0f, 5.0f);
        f.SpawnObject(kStoryFlames, f.x, f.y + 100.0f, f.direction, 1, 90.0f, 0.0f, 0.0f);
        f.SpawnObject(kStoryFlames, f.x, f.y + 100.0f, f.direction, 1, -90.0f, 0.0f, 0.0f);
        f.SpawnObject(kStoryFlames, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 3.0f);
        f.SpawnObject(kStoryFlames, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
    }
}

// ---- 730, 731, 732 ----

struct BladeRow {
    int16_t gather;
    int16_t release;
    int32_t blades;
};
constexpr BladeRow kBladeRows[4] = {{150, 120, 6}, {120, 90, 8}, {90, 90, 10}, {90, 60, 12}};

void UpdateBladeRing(Drummel& f) {
    const int32_t t = f.sequenceElapsed;
    if (f.sequenceIndex <= 1)
        Damp(f, 0.98f);
    if (f.sequenceIndex == 1) {
        Gather(f);
        if (t >= f.actionCounters[0]) {
            f.NextSequence();
            return;
        }
    } else if (f.sequenceIndex == 3 && t >= f.actionCounters[1]) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kGlide))
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(117);
        const BladeRow& row = AtDifficulty(kBladeRows);
        f.actionCounters[0] = row.gather;
        f.actionCounters[1] = row.release;
        f.actionValues[0] = static_cast<float>(row.blades);
        f.actionValues[1] = Dice(360);
        for (int32_t i = 0; i < row.blades; ++i)
            SpawnAtHand(f, kOrbitingBlade, 360.0f * static_cast<float>(i) / static_cast<float>(row.blades), 20.0f,
                        6.0f);
    }
    if (f.SequenceBegins(3)) {
        f.AimAtOpponent(180.0f, -180.0f);
        const int32_t difficulty = StoryDifficulty();
        if (difficulty >= 2)
            SpawnAtHand(f, kOrbitingBlade, f.aimAngle, 3.0f, 8.0f);
        if (difficulty == 3) {
            SpawnAtHand(f, kOrbitingBlade, f.aimAngle + 15.0f, 2.0f, 8.0f);
            SpawnAtHand(f, kOrbitingBlade, f.aimAngle - 15.0f, 2.0f, 8.0f);
        }
    }
}

void UpdateHop(Drummel& f) {
    if (f.StepAnimationInto(kBladeRing))
        return;
    if (f.sequenceIndex == 1)
        f.vy -= f.ay;
    if (f.SequenceBegins(1)) {
        f.vx = Dice(40) * 0.1f - 2.0f;
        f.vy = 13.0f;
        f.ay = 0.35f;
    }
}

void UpdateGlide(Drummel& f) {
    if (f.sequenceIndex == 1) {
        f.SetVelocityByAngle(f.actionValues[1], f.actionValues[0]);
        f.actionValues[0] = std::min(-1.0f, f.actionValues[0] * 0.98f);
        if (f.sequenceElapsed >= 60) {
            f.SetAction(kBladeRing);
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        // Upward from low, downward from high, facing away from the middle and gliding backward
        // toward it.
        f.actionValues[1] = f.y <= 240.0f ? Dice(20) + 10.0f : -10.0f - Dice(20);
        f.direction = f.x <= 640.0f ? int8_t{-1} : int8_t{1};
        f.actionValues[0] = -10.0f - Dice(7);
    }
}

// ---- 740 ----

constexpr int16_t kFormationFrames[4] = {360, 480, 600, 720};

void UpdateBossOrbit(Drummel& f) {
    int16_t* w = f.actionCounters;
    // He drifts toward the point (640, 240) of the stage, facing left.
    f.direction = -1;
    f.vx = (640.0f - f.x) * -0.05f;
    f.vy = (240.0f - f.y) * 0.05f;
    const int32_t t = f.sequenceElapsed;
    if (f.sequenceIndex <= 1)
        Damp(f, 0.98f);
    if (f.sequenceIndex == 1) {
        Gather(f);
        if (t >= w[0]) {
            f.NextSequence();
            return;
        }
    } else if (f.sequenceIndex == 3) {
        if (t % w[2] == 0) {
            const float angle = Dice(360);
            f.SpawnObject(kFormation, f.x, f.y + 110.0f, f.direction, DrummelObject::kLayerBehind, angle, 0.0f, 0.0f,
                          f.actionValues[0]);
            f.actionValues[0] = -f.actionValues[0];
            f.PlayCharacterSE(20);
        }
        if (t >= w[1]) {
            f.NextSequence();
            return;
        }
    } else if (f.sequenceIndex == 4 && t >= w[3]) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimation()) {
        f.SetSequence(0);
        return;
    }
    if (f.SequenceBegins(1)) {
        w[0] = 120;
        w[2] = 120;
        w[3] = 240;
        f.actionValues[0] = 1.5f;
        w[1] = AtDifficulty(kFormationFrames);
    }
}

}  // namespace

bool Drummel::StartStoryAttackValues() {
    switch (action) {
        case kStarBarrage:
            ClearMotion();
            TurnTowardOpponent();
            return true;
        case kScreenRush:
            actionCounters[4] = 0;
            actionValues[2] = 0.0f;
            hitResult = 0;
            hitCounter = 4;
            ClearMotion();
            return true;
        case kBladeRing:
        case kGlide:
            // The motion goes on from the action before.
            return true;
        case kHop:
        case kSpareRushB:
            ClearMotion();
            return true;
        case kSpareRushA:
            ClearMotion();
            actionCounters[1] = 0;
            actionCounters[4] = 0;
            actionCounters[3] = 0;
            return true;
        case kSpareRing:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            actionValues[0] = 0.0f;
            ClearMotion();
            return true;
        case kBossOrbit:
            ClearMotion();
            // The first start declares the card as the story's boss.
            if (storyEngaged == 0) {
                DeclareStoryCardWithGauge();
                storyEngaged = 1;
                SpawnDeclarationFrame(kDeclarationFrames);
            }
            return true;
        default:
            return false;
    }
}

bool Drummel::UpdateStoryAttack() {
    switch (action) {
        case kStarBarrage:
            UpdateStarBarrage(*this);
            return true;
        case kScreenRush:
            UpdateScreenRush(*this);
            return true;
        case kBladeRing:
            UpdateBladeRing(*this);
            return true;
        case kHop:
            UpdateHop(*this);
            return true;
        case kGlide:
            UpdateGlide(*this);
            return true;
        case kBossOrbit:
            UpdateBossOrbit(*this);
            return true;
        default:
            return false;
    }
}
