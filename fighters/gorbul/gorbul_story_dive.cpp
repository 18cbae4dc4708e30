// Gorbul's dive 720 (story cards 4..7): he leaps and sinks through the floor behind a clip mask
// (invulnerable as he goes under), waits underground and comes at the opponent by one of three
// variants, drawn each time he is under: a run beneath the floor under a mark 910 that follows him,
// throwing up eruptions of rocks (0); hops up out of the floor that land with rock sprays (1); or
// rushes along the floor (2). Hops and rushes send him under again; the run ends the dive: he comes
// up standing. Every count follows the battle's difficulty.
//
// Fields: actionCounters[0] the dive's stage in 3 (1 masked, 2 under) and a variant's first count,
// [1] the frames under and a variant's second count, [2] and [3] the variant's others, [4] a hop
// above the floor (1) or not (0).
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;
using shared_objects::DiceF;

namespace {

constexpr int32_t kDigSound = 3;
constexpr float kDepth = -320.0f;
constexpr float kHopDepth = 340.0f;
constexpr float kEruptionLook = 1.0f;
constexpr float kRockLook = 4.0f;
constexpr float kMarkLook = 5.0f;

struct UndergroundRow {
    int16_t frames;
};
constexpr UndergroundRow kUnderground[4] = {{60}, {60}, {50}, {40}};
struct RunRow {
    int16_t eruptions;
    int16_t rocks;
    int16_t every;
};
constexpr RunRow kRun[4] = {{1, 6, 60}, {2, 8, 50}, {2, 10, 50}, {3, 10, 50}};
struct HopRow {
    int16_t hops;
    int16_t rocks;
    int16_t wait;
};
constexpr HopRow kHops[4] = {{1, 3, 20}, {2, 5, 40}, {2, 8, 30}, {3, 10, 20}};
struct RushRow {
    int16_t more;
    int16_t rocks;
    int16_t pause;
};
constexpr RushRow kRushes[4] = {{0, 3, 60}, {0, 5, 60}, {1, 8, 60}, {2, 10, 40}};

void PutMask(Gorbul& f) {
    f.CreateMaskSprite(kMask);
    if (!f.maskSprite)
        return;
    f.maskSprite->scaleX = 20.0f;
    f.maskSprite->scaleY = 20.0f;
    f.maskSprite->x = f.x;
    f.maskSprite->y = f.GetFloorHeight();
    f.maskSprite->direction = f.direction;
}

void Erupt(Gorbul& f, float look) {
    f.SpawnObject(kEruption, f.x, f.GetFloorHeight(), f.direction, kLayerFront, 0.0f, 0.0f, look);
}

// Under again: the frames to wait, then the next variant drawn.
void GoUnder(Gorbul& f) {
    f.SetSequence(4);
    f.actionCounters[1] = AtDifficulty(kUnderground).frames;
    f.actionCounters[3] = static_cast<int16_t>(RandomInt(3));
}

void StartVariant(Gorbul& f) {
    const int16_t variant = f.actionCounters[3];
    if (variant == 0) {
        const RunRow& row = AtDifficulty(kRun);
        f.actionCounters[0] = row.eruptions;
        f.actionCounters[1] = row.rocks;
        f.actionCounters[2] = 180;
        f.actionCounters[3] = row.every;
        f.SetSequence(5);
        Erupt(f, kEruptionLook);
        Erupt(f, kMarkLook);
    } else if (variant == 1) {
        f.SetSequence(9);
        f.y = f.GetFloorHeight() - kHopDepth;
        PutMask(f);
        const HopRow& row = AtDifficulty(kHops);
        f.actionCounters[0] = row.hops;
        f.actionCounters[1] = row.rocks;
        f.actionCounters[2] = row.wait;
        f.actionCounters[3] = 0;
        f.actionCounters[4] = 0;
    } else {
        const RushRow& row = AtDifficulty(kRushes);
        f.actionCounters[0] = row.more;
        f.actionCounters[1] = row.rocks;
        f.actionCounters[2] = row.pause;
        f.actionCounters[3] = 0;
        f.hitCounter = 1;
        f.hitResult = 0;
        f.TurnTowardOpponent();
        f.SetSequence(8);
    }
}

// Rocks thrown up from the floor about him.
void RockSpray(Gorbul& f, int count, float from, uint32_t spread, float base, uint32_t speedRoll) {
    for (int i = 0; i < count; ++i) {
        const float angle = from - DiceF(spread);
        const float speed = DiceF(speedRoll) * 0.1f + base;
        f.SpawnObject(kEruption, f.AheadX(100.0f * CosDeg(-angle)), f.GetFloorHeight() + 20.0f * SinDeg(-angle),
                      f.direction, kLayerFront, angle, speed, kRockLook);
    }
}

// The dive's end: up on the floor, standing, the walls and the floor his again.
void Surface(Gorbul& f) {
    f.DeleteMaskSprite();
    f.y = f.GetFloorHeight();
    f.ClearMotion();
    f.snapToFloor = 1;
    f.clampToStage = 1;
    f.shadow = 1;
    f.SetAction(kActionStand);
}

void Hop(Gorbul& f) {
    int16_t& hops = f.actionCounters[0];
    f.PlayCharacterSE(kDigSound);
    Erupt(f, kEruptionLook);
    --hops;
    f.vy = hops == 0 ? 20.0f : 15.0f;
    f.ay = 0.25f;
    f.actionCounters[4] = 1;
}

// Its switches of sequence go on with the frame: the new sequence takes its step in it.
void UpdateHops(Gorbul& f) {
    const float floor = f.GetFloorHeight();
    if (f.actionCounters[4] == 0 && f.y <= floor - kHopDepth) {
        f.y = floor - kHopDepth;
        f.vy = 0.0f;
        if (f.actionCounters[0] <= 0) {
            f.DeleteMaskSprite();
            GoUnder(f);
            return;
        }
        if (++f.actionCounters[3] >= f.actionCounters[2]) {
            f.actionCounters[3] = 0;
            Hop(f);
        }
        return;
    }
    f.vy -= f.ay;
    if (f.y <= floor) {
        f.strikeInvulnerable = 3;
        f.projectileInvulnerable = 3;
    }
    if (f.actionCounters[4] == 1 && f.vy < 0.0f && f.y + f.vy <= floor && f.y > floor) {
        const bool last = f.actionCounters[0] == 0;
        f.PlayCharacterSE(kDigSound);
        Erupt(f, kEruptionLook);
        // The hop's rocks fly at a draw of 50 tenths (the spread the run's rocks use is not given
        // for them) in the rocks' look.
        const int count = f.actionCounters[1] * (last ? 2 : 1);
        RockSpray(f, count, -80.0f, 20, last ? 15.0f : 6.0f, 50);
        f.actionCounters[4] = 0;
    }
}

// Its switches of sequence go on with the frame: the new sequence takes its step in it.
void UpdateDiveRush(Gorbul& f) {
    f.vy = 0.0f;
    if (f.frameIndex <= 3)
        f.vx = std::min(f.vx + 0.5f, 12.5f);
    else if (f.frameIndex != 9)
        f.vx = std::max(f.vx - 0.25f, 0.0f);
    if (f.FrameBegins(8, 1)) {
        f.SpawnObject(kEruption, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, kEruptionLook);
        f.PlayCharacterSE(kDigSound);
    }
    if (f.FrameBegins(8, 2)) {
        f.hitCounter = 1;
        f.hitResult = 0;
    }
    if (f.frameIndex != 9)
        return;
    f.TurnTowardOpponent();
    f.vx = std::min(f.vx + 0.5f, 12.5f);
    if (++f.actionCounters[3] <= f.actionCounters[2])
        return;
    f.actionCounters[3] = 0;
    if (f.actionCounters[0] > 0) {
        --f.actionCounters[0];
        f.SetSequence(8);
        return;
    }
    f.vx = 6.0f;
    f.y = f.GetFloorHeight();
    GoUnder(f);
}

void TurnRoundOffScreen(Gorbul& f) {
    const bool forward = f.vx > 0.0f;
    if (forward && f.direction > 0 && f.x > 1480.0f)
        f.direction = -1;
    else if (forward && f.direction < 0 && f.x < -200.0f)
        f.direction = 1;
}

}  // namespace

void Gorbul::UpdateDive() {
    const int16_t s = sequenceIndex;
    shadow = y <= GetFloorHeight() ? 1 : 0;
    TurnRoundOffScreen(*this);
    if (s == 3) {
        vy -= 0.2f;
        if (vy < 0.0f && actionCounters[0] == 0) {
            PutMask(*this);
            actionCounters[0] = 1;
        }
        if (actionCounters[0] == 1 && y <= GetFloorHeight()) {
            strikeInvulnerable = 180;
            projectileInvulnerable = 180;
            actionCounters[0] = 2;
            SpawnObject(kEruption, x, y, direction, kLayerFront, 0.0f, 0.0f, kEruptionLook);
            PlayCharacterSE(kDigSound);
        }
        if (y < kDepth)
            GoUnder(*this);
    } else if (s == 4) {
        vy = 0.0f;
        if (--actionCounters[1] <= 0)
            StartVariant(*this);
    } else if (s == 5) {
        vx = std::max(vx - 0.2f, 3.0f);
    } else if (s == 6) {
        vy = 0.0f;
        if (actionCounters[3] > 0 && sequenceElapsed % actionCounters[3] == 0 && actionCounters[0] > 0) {
            PlayCharacterSE(kDigSound);
            RockSpray(*this, actionCounters[1], -95.0f, 80, 10.0f, 100);
            --actionCounters[0];
        }
        // The run under the floor lasts the 180 frames its row counts (actionCounters[2]).
        if (sequenceElapsed >= actionCounters[2])
            NextSequence();
    } else if (s == 7) {
        vx = std::min(vx + 0.2f, 6.0f);
    } else if (s == 8) {
        UpdateDiveRush(*this);
    } else if (s == 9) {
        UpdateHops(*this);
    }
    if (StepAnimation()) {
        Surface(*this);
        return;
    }
    if (s == 7 && sequenceIndex != 7) {
        Surface(*this);
        return;
    }
    if (SequenceBegins(3)) {
        actionCounters[0] = 0;
        snapToFloor = 0;
        clampToStage = 0;
        vy = 7.5f;
        ay = 0.5f;
        vx = 6.0f;
    }
}
