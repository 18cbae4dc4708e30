// Lirrow's 236 moves (skill slot 2), thrown straight ahead: the fan of eight knives 540-543 (card
// 102), the knife wall 545-548 (card 106) and the curving knives 550-553 (card 110). B is the
// narrow form, C the wide one; the air forms hover with a fifth of their speed and no gravity
// while they throw, then fall.
//
// Fans and curving knives: sequence 0 throws (ground frame 7, air frame 5; the air hover ends at
// frame 7), 1 is the air landing. Knife walls: sequence 0 winds up (its frame 8 sends an earlier
// wall flying), 1 places the wall, 4 is the air landing. A move that loses the floor runs the rest
// of its frame in the fall the ground check put her in.
#include <span>

#include "engine/util/math.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

constexpr int16_t kFastKnife = 812;
constexpr int16_t kWallKnife = 817;
constexpr int16_t kCurvingKnife = 822;
constexpr float kHoverEndGravity = 0.5f;

enum class Throw : uint8_t { kFan, kCurving, kWall };

struct FanSkill {
    int16_t action;
    Throw kind;
    bool air;
    bool wide;  // the C form
};

constexpr FanSkill kFanSkills[] = {
    {540, Throw::kFan, false, false},    {541, Throw::kFan, false, true},     {542, Throw::kFan, true, false},
    {543, Throw::kFan, true, true},      {545, Throw::kWall, false, false},   {546, Throw::kWall, false, true},
    {547, Throw::kWall, true, false},    {548, Throw::kWall, true, true},     {550, Throw::kCurving, false, false},
    {551, Throw::kCurving, false, true}, {552, Throw::kCurving, true, false}, {553, Throw::kCurving, true, true},
};

const FanSkill* FindFanSkill(int16_t action) {
    for (const FanSkill& s : kFanSkills)
        if (s.action == action)
            return &s;
    return nullptr;
}

// A knife's angle and its speed (fans) or its turn per frame (curving knives).
struct Knife {
    float angle;
    float value;
};

constexpr Knife kNarrowFan[] = {{2, 30}, {5, 27}, {5.5f, 24}, {4, 21}, {-2, 30}, {-5, 27}, {-5.5f, 24}, {-4, 21}};
constexpr Knife kWideFan[] = {{3, 30}, {8, 27}, {10, 24}, {11, 21}, {-3, 30}, {-8, 27}, {-10, 24}, {-11, 21}};
constexpr Knife kCurvingB[] = {{3, 0.8f}, {1, 0.4f}, {-1, -0.4f}, {-3, -0.8f}};
constexpr Knife kCurvingGroundC[] = {{45, -1.8f}, {25, -0.9f}, {-25, 0.9f}, {-45, 1.8f}};
constexpr Knife kCurvingAirC[] = {{45, -1.2f}, {25, -0.6f}, {-25, 0.6f}, {-45, 1.2f}};

// A knife on the circle of radius r around (x - 100 in the facing, y + 100).
void KnifeOnArc(Lirrow& f, int16_t object, float r, const float* p, int32_t count) {
    const float a = p[0];
    const float atX = f.AheadX(CosDeg(-a) * r - 100.0f);
    const float atY = f.y + 100.0f + SinDeg(-a) * r;
    f.SpawnObject(object, atX, atY, f.direction, kLayerFront, p, count);
}

void ThrowKnives(Lirrow& f, const FanSkill& s) {
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(200, 120);
    f.hitResult = 1;
    if (s.kind == Throw::kFan) {
        const int8_t level = f.skillLevels[2];
        const float factor = level >= 4 ? 1.3f : level >= 2 ? 1.15f : 1.0f;
        for (const Knife& k : s.wide ? std::span<const Knife>(kWideFan) : kNarrowFan) {
            const float p[3] = {k.angle, k.value * factor, 0.0f};
            KnifeOnArc(f, kFastKnife, 200.0f, p, 3);
        }
    } else {
        std::span<const Knife> knives = kCurvingB;
        if (s.wide)
            knives = s.air ? std::span<const Knife>(kCurvingAirC) : kCurvingGroundC;
        for (const Knife& k : knives) {
            const float p[4] = {k.angle, 25.0f, 0.0f, k.value};
            KnifeOnArc(f, kCurvingKnife, 100.0f, p, 4);
        }
    }
    f.PlayCharacterSE(12);
}

// Lands: the landing sequence, a fresh air budget, on the floor with the motion stopped.
void Land(Lirrow& f, int16_t landing) {
    f.SetSequence(landing);
    f.airActionCount = 0;
    f.LandOnFloor();
}

void UpdateThrow(Lirrow& f, const FanSkill& s, int8_t index) {
    // 1.
    if (!s.air) {
        f.CheckGroundLost();
    } else {
        if (f.sequenceIndex == 1)
            f.CheckGroundLost();
        f.Fall();
        if (f.sequenceIndex == 0 && f.HasLanded()) {
            Land(f, 1);
            return;
        }
    }
    f.skillIndex = index;
    // 2.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 3. Sequence 0 ran out: on the floor the move ends, in the air she falls.
    if (f.SequenceBegins(1)) {
        f.SetAction(s.air ? kActionFall : kActionStand);
        return;
    }
    // 4.
    if (f.FrameBegins(0, s.air ? 5 : 7))
        ThrowKnives(f, s);
    if (s.air && f.FrameBegins(0, 7))
        f.ay = kHoverEndGravity;
}

// ---- The knife wall ----

// One row of a wall by level: n knives, knife i at the angle a0 + da i (fixed rows: 0), placed on
// the arc of `radius` at sin(b0 + db i), y0 + 40 i above her feet.
struct WallRow {
    int n;
    float a0;
    float da;
    float b0;
    float db;
    float y0;
};

struct WallLevel {
    WallRow narrow;
    int scattered;  // the narrow wall's knives at random places
    WallRow wideOuter;
    WallRow wideInner;
};

// Levels 1..4.
constexpr WallLevel kWallLevels[] = {
    {{3, 0, 0, 45, 45, 60}, 2, {4, 45, -30, 22.5f, 45, 40}, {3, 30, -30, 30, 60, 60}},
    {{4, 0, 0, 22.5f, 45, 40}, 3, {5, 60, -30, 0, 45, 20}, {4, 45, -30, 0, 60, 40}},
    {{5, 0, 0, 0, 45, 0}, 4, {6, 75, -30, 0, 36, 0}, {5, 60, -30, 0, 45, 20}},
    {{6, 0, 0, 0, 30, -20}, 5, {7, 90, -30, 0, 30, -20}, {6, 75, -30, 0, 36, 0}},
};

void PlaceRow(Lirrow& f, const WallRow& row, float radius) {
    for (int i = 0; i < row.n; ++i) {
        const auto fi = static_cast<float>(i);
        const float b = row.b0 + row.db * fi;
        f.SpawnObject(kWallKnife, f.AheadX(SinDeg(b) * radius - 50.0f), f.y + row.y0 + 40.0f * fi, f.direction,
                      kLayerFront, row.a0 + row.da * fi, 15, 0);
    }
}

void PlaceWall(Lirrow& f, const FanSkill& s, int8_t level) {
    if (level < 1 || level > 4)
        return;
    const WallLevel& wall = kWallLevels[level - 1];
    if (s.wide) {
        PlaceRow(f, wall.wideOuter, 150.0f);
        PlaceRow(f, wall.wideInner, 120.0f);
        return;
    }
    PlaceRow(f, wall.narrow, 150.0f);
    for (int i = 0; i < wall.scattered; ++i) {
        const auto up = static_cast<float>(RandomSigned(250));
        const auto ahead = static_cast<float>(RandomSigned(100) + 50);
        f.SpawnObject(kWallKnife, f.AheadX(ahead), f.y + up, f.direction, kLayerFront, 0, 15, 0);
    }
}

void UpdateWall(Lirrow& f, const FanSkill& s) {
    const int8_t level = f.skillLevels[6];
    // 1.
    if (!s.air) {
        f.CheckGroundLost();
    } else {
        if (f.sequenceIndex == 4)
            f.CheckGroundLost();
        f.Fall();
        if (f.sequenceIndex < 4 && f.HasLanded()) {
            Land(f, 4);
            return;
        }
    }
    // 2.
    f.skillIndex = 6;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 3. A shorter wind-up from level 2.
    if (level >= 2 && f.sequenceIndex == 0 && f.frameIndex == 1 && f.frameTimer >= 2) {
        f.NextFrame();
        return;
    }
    // 4. Sequence 3 ran out in the air.
    if (s.air && f.SequenceBegins(4)) {
        f.SetAction(kActionFall);
        return;
    }
    // 5.
    if (f.SequenceBegins(1)) {
        if (s.air) {
            f.vx = -10.0f;
            f.vy = 5.0f;
            f.ay = 0.5f;
        }
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, level >= 3 ? 60 : 120);
        f.hitResult = 1;
        PlaceWall(f, s, level);
        f.PlayCharacterSE(15);
    }
}

}  // namespace

void Lirrow::UpdateFanSkill() {
    const FanSkill* s = FindFanSkill(action);
    if (s == nullptr) {
        UpdateFallback();
        return;
    }
    if (s->kind == Throw::kWall)
        UpdateWall(*this, *s);
    else
        UpdateThrow(*this, *s, s->kind == Throw::kFan ? 2 : 10);
}
