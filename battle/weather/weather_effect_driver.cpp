/*
 * Plays the shown weather's schedule on the current stage, one frame per call. SpawnWeatherEffects
 * keeps the frame count, takes the weather's row from kWeatherLooks and lets the stage class
 * choose between the weather's own look, a tint alone, the swirling sky or no change. The
 * schedules take all their timing from that count, which restarts when the weather changes. Their
 * draws come from the shared generator, so adding, removing or reordering one shifts all later
 * draws.
 */
#include "battle/weather/weather_effect_driver.h"

#include "battle/battle_state.h"
#include "battle/weather/weather_manager.h"
#include "engine/util/random.h"
#include "game/music_front.h"

namespace WeatherEffectDriver {

int32_t lastWeather = kWeatherNone;
uint32_t frameCount = 0;
void (*playSound)(int32_t id) = PlaySE;

// A first call with another weather then differs from lastWeather and starts at frame 0, while a
// call with 21 matches it and counts on to 1.
void Reset() {
    lastWeather = kWeatherNone;
    frameCount = 0;
}

// The result indexes WeatherLook::byStageClass, so it must stay within 0 to 4. The grouping is not
// that of WeatherPieceStageClass, which puts stages 17 and 32 to 35 with the open ones.
int32_t StageClass(uint8_t stageId) {
    switch (stageId) {
    case 4:
    case 6:
    case 14:
    case 16:
    case 33:
    case 34:
    case 35:
        return 1;
    case 5:
        return 2;
    case 17:
        return 3;
    case 32:
        return 4;
    default:
        return 0;
    }
}

}  // namespace WeatherEffectDriver

namespace {

constexpr int32_t kFront = 1;
constexpr int32_t kBehind = -1;
constexpr int32_t kFarBehind = -2;

// One draw from the shared generator, as a signed value ready for arithmetic. Every schedule
// below takes its draws one statement at a time, in the order the schedule gives.
int32_t Dice(uint32_t n) {
    return static_cast<int32_t>(RandomInt(n));
}

void Spawn(int32_t id, int32_t x, int32_t y, int32_t direction = 1, int32_t layer = kFront) {
    SpawnWeatherEffect(id, static_cast<float>(x), static_cast<float>(y), direction, layer);
}

// Calls through the pointer unchecked, so playSound must always hold a function.
void Sound(int32_t id) {
    WeatherEffectDriver::playSound(id);
}

// True once per period: period 180 with phase 45 gives frames 45, 225, 405. The phase must be
// below the period or it never matches.
bool At(uint32_t frame, uint32_t period, uint32_t phase = 0) {
    return frame % period == phase;
}

struct Tint {
    float red;
    float green;
    float blue;
};

// Needs a live weather manager; SpawnWeatherEffects returns before any schedule runs when there is
// none.
void SetTint(const Tint& tint) {
    CWeatherManager& manager = *CWeatherManagerInstance;
    manager.tintRed = tint.red;
    manager.tintGreen = tint.green;
    manager.tintBlue = tint.blue;
}

// Shared schedules.

void MistCycle(uint32_t frame, uint32_t period, const int32_t (&ids)[4], const uint32_t (&phases)[4]) {
    // The phases in use are distinct, so at most one piece appears per frame, and a frame that
    // matches no phase takes no draw.
    for (int i = 0; i < 4; ++i) {
        if (!At(frame, period, phases[i]))
            continue;
        const int32_t x = Dice(1280);
        Spawn(ids[i], x, 900);
    }
}

void MistCycle(uint32_t frame, const int32_t (&ids)[4]) {
    MistCycle(frame, 180, ids, {0, 45, 90, 135});
}

void FallingStreaks(uint32_t frame, int32_t id) {
    if (!At(frame, 20))
        return;
    // The streaks fall toward lower y and begin to fade below 480, so 2400 gives them a long
    // visible fall. A draw of 100 puts one at x 656.
    const int32_t x = Dice(640) + 556;
    Spawn(id, x, 2400);
}

void SideDrift(uint32_t frame, int32_t id) {
    if (!At(frame, 90))
        return;
    const int32_t x = -Dice(480);
    Spawn(id, x, 1560);
}

void LowSweep(uint32_t frame, int32_t id) {
    if (!At(frame, 90))
        return;
    // All three draws are taken before the branch, so both outcomes use up the generator equally.
    // With r 70 and height 12 the piece goes behind at y 12; with r 50 it goes in front at y -12.
    const int32_t r = Dice(100);
    const int32_t height = Dice(40);
    const int32_t x = Dice(1600);
    if (r > 50)
        Spawn(id, x, height, 1, kBehind);
    else
        Spawn(id, x, -height, 1, kFront);
}

// The random weather's look, and the look of every weather on stage 5.
constexpr Tint kSwirlTint = {-0.5f, -0.5f, 0.0f};

// Serves weather 19 and, on stage 5, weathers 0 to 19. There each change of weather restarts the
// count and spawns a new 151, while the old one leaves because its spawnWeather no longer matches.
void SwirlingSky(uint32_t frame) {
    SetTint(kSwirlTint);
    if (frame == 0)
        Spawn(151, 0, 900, 1, kFarBehind);
    const struct {
        uint32_t phase;
        int32_t id;
        int32_t direction;
    } swirls[] = {{0, 152, 1}, {45, 153, -1}, {90, 154, 1}, {135, 155, -1}};
    for (const auto& swirl : swirls) {
        if (!At(frame, 180, swirl.phase))
            continue;
        const int32_t x = 320 + Dice(640);
        Spawn(swirl.id, x, 1980, swirl.direction);
    }
}

// Each weather's pieces and sounds on an open stage (its tint is in the table below).

void PiecesOfWeather0(uint32_t frame) {
    // Piece 5 stays until its weather leaves, so it is spawned once, while the mist pieces live at
    // most 180 frames and must be renewed.
    if (frame == 0)
        Spawn(5, 1280, 900);
    MistCycle(frame, {1, 2, 3, 4});
}

void PiecesOfWeather1(uint32_t frame) {
    if (frame == 0)
        Sound(100);
    SideDrift(frame, 11);
}

void PiecesOfWeather4(uint32_t frame) {
    if (frame == 0)
        Sound(105);
    const struct {
        uint32_t phase;
        int32_t id;
        int32_t layer;
    } drops[] = {{0, 41, kFront}, {2, 42, kBehind}};
    // Phases 0 and 2 of 4 give one drop every second frame, front and back in turn. Draws of 200
    // and 300 place it at y 1360, x -180.
    for (const auto& drop : drops) {
        if (!At(frame, 4, drop.phase))
            continue;
        const int32_t fall = Dice(280);
        const int32_t x = Dice(1280) - 480;
        Spawn(drop.id, x, 1560 - fall, 1, drop.layer);
    }
}

void PiecesOfWeather6(uint32_t frame) {
    if (frame == 0)
        Spawn(61, 640, -150);
    const struct {
        uint32_t phase;
        int32_t id;
    } clouds[] = {{0, 62}, {15, 63}};
    for (const auto& cloud : clouds) {
        if (!At(frame, 30, cloud.phase))
            continue;
        const int32_t y = Dice(480);
        const int32_t x = Dice(1280);
        Spawn(cloud.id, x, y);
    }
}

void PiecesOfWeather7(uint32_t frame) {
    if (frame == 0)
        Spawn(151, 0, 900, 1, kFarBehind);
    // Every 90th frame is also a 6th frame, so both blocks run then, and the three draws for piece
    // 71 come before the two for 72.
    if (At(frame, 6)) {
        const int32_t direction = Dice(100) > 50 ? -1 : 1;
        const int32_t y = Dice(640) + 480;
        const int32_t x = Dice(1280);
        Spawn(71, x, y, direction);
    }
    if (At(frame, 90)) {
        const int32_t y = Dice(640) + 480;
        const int32_t x = Dice(1280);
        Spawn(72, x, y);
    }
}

void PiecesOfWeather8(uint32_t frame) {
    if (frame == 0) {
        Sound(101);
        Spawn(81, 0, 860);
        Spawn(86, 0, 0, 1, kBehind);
    }
    // The longer period spaces the four pieces 60 frames apart instead of 45, so fewer overlap.
    MistCycle(frame, 240, {82, 83, 84, 85}, {0, 60, 120, 180});
}

// Weather 8 under the cover of stages 17 and 32: its sound and back layer only.
void CoveredPiecesOfWeather8(uint32_t frame) {
    if (frame != 0)
        return;
    Sound(101);
    Spawn(81, 0, 860);
}

void PiecesOfWeather9(uint32_t frame) {
    if (frame == 0)
        Sound(100);
    if (!At(frame, 3))
        return;
    const int32_t direction = Dice(100) > 50 ? -1 : 1;
    const int32_t y = Dice(320) + 960;
    const int32_t x = Dice(1280);
    Spawn(91, x, y, direction);
}

void PiecesOfWeather10(uint32_t frame) {
    if (frame == 0)
        Sound(104);
    FallingStreaks(frame, 111);
}

void PiecesOfWeather11(uint32_t frame) {
    if (frame == 0)
        Sound(104);
    if (!At(frame, 15))
        return;
    const int32_t y = Dice(640) - 180;
    // Starts left of the stage, because piece 121 travels right until it passes x 1880.
    const int32_t x = -400 - Dice(128);
    Spawn(121, x, y);
}

void PiecesOfWeather12(uint32_t frame) {
    if (frame == 0)
        Spawn(131, 0, -240);
    LowSweep(frame, 132);
}

void PiecesOfWeather13(uint32_t frame) {
    if (frame == 0)
        Sound(104);
    FallingStreaks(frame, 141);
}

void PiecesOfWeather14(uint32_t frame) {
    if (frame == 0)
        Spawn(185, 1280, 900);
    MistCycle(frame, {1, 2, 3, 4});
}

void PiecesOfWeather15(uint32_t frame) {
    if (frame == 0)
        Spawn(191, 0, -240);
    // On frames divisible by both 4 and 90, such as 0 and 180, these three draws come before
    // LowSweep's three.
    if (At(frame, 4)) {
        const int32_t id = Dice(100) > 50 ? 194 : 193;
        const int32_t y = Dice(150);
        const int32_t x = Dice(1600);
        Spawn(id, x, y);
    }
    LowSweep(frame, 192);
}

void PiecesOfWeather16(uint32_t frame) {
    if (frame != 0)
        return;
    Sound(104);
    Spawn(101, 0, -120);
}

void PiecesOfWeather17(uint32_t frame) {
    if (frame == 0) {
        // Both pieces share one centre and turn in opposite directions, 0.2 degrees per frame.
        Spawn(206, 640, 1000);
        Spawn(205, 640, 1000);
    }
    MistCycle(frame, {201, 202, 203, 204});
}

void PiecesOfWeather18(uint32_t frame) {
    if (frame == 0)
        Sound(100);
    SideDrift(frame, 211);
}

// What each stage class shows of a weather.
enum class Look : uint8_t {
    Own,           // the weather's tint and pieces
    OwnTint,       // the weather's tint, no pieces
    Tint0,         // tint 0, no pieces
    Unchanged,     // the tint keeps its value, nothing spawned
    Swirl,         // the swirling sky
    SwirlTint,     // the swirling sky's tint, no pieces
    Covered,       // tint 0 and the weather's covered pieces
    OwnOnStage16,  // as open on stage 16, tint 0 on the other sheltered stages
};

using Pieces = void (*)(uint32_t frame);

struct WeatherLook {
    Tint tint;
    Pieces pieces;         // on an open stage; null: none
    // Called without a null check, so a row that uses Covered must set it; only weather 8 does.
    Pieces coveredPieces;  // for Look::Covered
    // The columns follow StageClass's results 0 to 4; a new class needs a column in every row.
    Look byStageClass[5];  // open, sheltered, stage 5, stage 17, stage 32
};

using enum Look;
// The row position is the weather id, so rows can't be reordered. A row left out at the end would
// still compile and be zero-filled, which reads as Own with tint 0 and no pieces. Weather 2 shows
// a row without pieces: on an open stage it only sets the tint to -0.03, and on stage 32 the tint
// is 0.
constexpr WeatherLook kWeatherLooks[22] = {
    /*  0 */ {{0.0f, 0.0f, 0.0f}, PiecesOfWeather0, nullptr, {Own, Tint0, Swirl, Tint0, Tint0}},
    /*  1 */ {{0.0f, 0.0f, 0.0f}, PiecesOfWeather1, nullptr, {Own, Unchanged, Swirl, Own, Own}},
    /*  2 */ {{-0.03f, -0.03f, -0.03f}, nullptr, nullptr, {Own, Tint0, Swirl, Own, Tint0}},
    /*  3 */ {{0.0f, 0.0f, 0.0f}, nullptr, nullptr, {Own, Tint0, Swirl, Tint0, Tint0}},
    /*  4 */ {{-0.1f, -0.1f, -0.1f}, PiecesOfWeather4, nullptr, {Own, Tint0, Swirl, Own, Own}},
    /*  5 */ {{0.0f, 0.0f, 0.0f}, nullptr, nullptr, {Own, Tint0, Swirl, Tint0, Tint0}},
    /*  6 */ {{0.05f, 0.05f, 0.05f}, PiecesOfWeather6, nullptr, {Own, OwnOnStage16, Swirl, Own, Own}},
    /*  7 */ {{-0.1f, -0.1f, -0.1f}, PiecesOfWeather7, nullptr, {Own, Tint0, Swirl, Own, Own}},
    /*  8 */ {{0.0f, 0.0f, 0.0f}, PiecesOfWeather8, CoveredPiecesOfWeather8, {Own, Unchanged, Swirl, Covered, Covered}},
    /*  9 */ {{0.0f, 0.0f, 0.0f}, PiecesOfWeather9, nullptr, {Own, Unchanged, Swirl, Own, Own}},
    /* 10 */ {{-0.1f, -0.1f, -0.1f}, PiecesOfWeather10, nullptr, {Own, Tint0, Swirl, Own, Own}},
    /* 11 */ {{0.0f, 0.0f, 0.0f}, PiecesOfWeather11, nullptr, {Own, Tint0, Swirl, Tint0, Tint0}},
    /* 12 */ {{-0.05f, -0.05f, -0.05f}, PiecesOfWeather12, nullptr, {Own, Tint0, Swirl, Own, Own}},
    /* 13 */ {{-0.2f, -0.2f, -0.2f}, PiecesOfWeather13, nullptr, {Own, Tint0, Swirl, Own, Own}},
    /* 14 */ {{0.0f, 0.0f, 0.0f}, PiecesOfWeather14, nullptr, {Own, Tint0, Swirl, Tint0, Tint0}},
    /* 15 */ {{0.0f, 0.0f, 0.0f}, PiecesOfWeather15, nullptr, {Own, Tint0, Swirl, Own, Own}},
    /* 16 */ {{0.0f, 0.0f, -0.15f}, PiecesOfWeather16, nullptr, {Own, Tint0, Swirl, Own, Own}},
    /* 17 */ {{0.05f, 0.05f, 0.05f}, PiecesOfWeather17, nullptr, {Own, OwnTint, Swirl, OwnTint, OwnTint}},
    /* 18 */ {{0.0f, 0.0f, 0.0f}, PiecesOfWeather18, nullptr, {Own, Unchanged, Swirl, Own, Own}},
    /* 19 */ {kSwirlTint, nullptr, nullptr, {Swirl, Tint0, Swirl, Swirl, SwirlTint}},
    /* 20 */ {{0.0f, 0.0f, 0.0f}, nullptr, nullptr, {Tint0, Tint0, Tint0, Tint0, Tint0}},
    /* 21 */ {{0.0f, 0.0f, 0.0f}, nullptr, nullptr, {Tint0, Tint0, Tint0, Tint0, Tint0}},
};

constexpr uint8_t kStage16 = 16;

void ShowOwn(const WeatherLook& look, uint32_t frame) {
    SetTint(look.tint);
    if (look.pieces != nullptr)
        look.pieces(frame);
}

}  // namespace

void SpawnWeatherEffects(uint32_t weather) {
    using namespace WeatherEffectDriver;
    // Counting comes before the comparison, so a change overrides it with 0. When weather 4
    // begins, the calls see 0, 1, 2, 3, 4: piece 41 appears at 0 and 4, piece 42 at 2.
    frameCount += 1;
    if (weather != static_cast<uint32_t>(lastWeather)) {
        // Must be stored before anything is spawned: piece 151 copies lastWeather in OnCreate, and
        // the pieces' leaving rule compares against it.
        lastWeather = static_cast<int32_t>(weather);
        frameCount = 0;
    }
    // Keeps the index within the table's 22 rows. It stands after the counting, so ids above 21
    // still move lastWeather and frameCount.
    if (weather > static_cast<uint32_t>(kWeatherNone) || CWeatherManagerInstance == nullptr)
        return;

    const WeatherLook& look = kWeatherLooks[weather];
    const uint8_t stage = BattleStateInstance.stageId;
    switch (look.byStageClass[StageClass(stage)]) {
    case Own:
        ShowOwn(look, frameCount);
        break;
    case OwnTint:
        SetTint(look.tint);
        break;
    case Tint0:
        SetTint({0.0f, 0.0f, 0.0f});
        break;
    // The tint target stays as the previous weather left it.
    case Unchanged:
        break;
    case Swirl:
        SwirlingSky(frameCount);
        break;
    case SwirlTint:
        SetTint(kSwirlTint);
        break;
    case Covered:
        // The row's own tint is not used here, only its covered pieces.
        SetTint({0.0f, 0.0f, 0.0f});
        look.coveredPieces(frameCount);
        break;
    // Stage 16 shares class 1 with the other sheltered stages, so the class alone can't single it
    // out. Only weather 6 uses this look.
    case OwnOnStage16:
        if (stage == kStage16)
            ShowOwn(look, frameCount);
        else
            SetTint({0.0f, 0.0f, 0.0f});
        break;
    }
}

WeatherEffectObject* SpawnWeatherEffect(int32_t id, float x, float y, int32_t direction, int32_t layer) {
    // SpawnWeatherEffects has already checked this for its schedules; the test here covers direct
    // callers.
    if (CWeatherManagerInstance == nullptr)
        return nullptr;
    return CWeatherManagerInstance->SpawnEffect(id, x, y, direction, layer);
}
