#include "battle/weather/weather_effect_object.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/weather/weather_effect_driver.h"
#include "engine/util/math.h"
#include "engine/util/random.h"

namespace {

// The weather each piece belongs to, for the leaving rule. Pieces 121 and 170 have none; the
// swirling sky (151 to 155) has a rule of its own.
struct PieceWeather {
    int16_t id;
    int32_t weather;
};
constexpr PieceWeather kPieceWeathers[] = {
    {1, 0},    {2, 0},    {3, 0},    {4, 0},    {5, 0},    {11, 1},   {41, 4},   {42, 4},   {61, 6},   {62, 6},
    {63, 6},   {71, 7},   {72, 7},   {81, 8},   {82, 8},   {83, 8},   {84, 8},   {85, 8},   {86, 8},   {91, 9},
    {101, 16}, {111, 10}, {131, 12}, {132, 12}, {141, 13}, {185, 14}, {191, 15}, {192, 15}, {193, 15}, {194, 15},
    {201, 17}, {202, 17}, {203, 17}, {204, 17}, {205, 17}, {206, 17}, {211, 18},
};
constexpr int32_t kNoOwnWeather = -1;

int32_t OwnWeather(int16_t id) {
    for (const PieceWeather& piece : kPieceWeathers) {
        if (piece.id == id)
            return piece.weather;
    }
    return kNoOwnWeather;
}

constexpr int16_t kSwirlBack = 151;
constexpr int16_t kSwirlLast = 155;
constexpr int32_t kWeatherUnused = 20;
constexpr uint8_t kSwirlStage = 5;

// Whether an animation step may end the piece.
enum StepKind { kNoStep, kStepKept, kStepEnding };

// One draw from the shared generator, as a signed value ready for arithmetic.
int32_t Dice(uint32_t n) {
    return static_cast<int32_t>(RandomInt(n));
}
// dice n x factor: the draw turned into a float before it is scaled.
float DiceTimes(uint32_t n, float factor) {
    return static_cast<float>(Dice(n)) * factor;
}

}  // namespace

int32_t WeatherPieceStageClass(uint8_t stageId) {
    switch (stageId) {
    case 4:
    case 6:
    case 14:
    case 16:
        return 1;
    case 5:
        return 2;
    default:
        return 0;
    }
}

void WeatherEffectObject::SetAlpha(int32_t alpha) {
    const auto clamped = static_cast<uint32_t>(std::clamp(alpha, 0, 255));
    colour = (colour & 0x00FFFFFFu) | (clamped << 24);
}

bool WeatherEffectObject::FadeBelow(int32_t n) {
    if (Alpha() < n) {
        End();
        return true;
    }
    SetAlpha(Alpha() - n);
    return false;
}

bool WeatherEffectObject::FadeAtMost(int32_t n) {
    if (Alpha() <= n) {
        End();
        return true;
    }
    SetAlpha(Alpha() - n);
    return false;
}

void WeatherEffectObject::FadeIn(int32_t n, int32_t ceiling) {
    SetAlpha(Alpha() > ceiling - n ? ceiling : Alpha() + n);
}

bool WeatherEffectObject::Step() {
    if (!StepAnimation())
        return false;
    End();
    return true;
}

bool WeatherEffectObject::FadeByStay(int32_t n, int32_t ceiling, int32_t leavingStep) {
    if (leaving == 0) {
        FadeIn(n, ceiling);
        return false;
    }
    return FadeBelow(leavingStep);
}

void WeatherEffectObject::OnCreate() {
    leaving = 0;
    spawnWeather = 0;
    scroll = 0.0f;
    // The draws of each set-up are taken one statement at a time, in the order of the design.
    switch (action) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 82:
    case 83:
    case 84:
    case 85:
    case 201:
    case 202:
    case 203:
    case 204:
    case 211:
        SetAlpha(0);
        rotationZ = 10.0f;
        break;
    case 41:
    case 42: {
        // The low drop is "as 41 with 50 and -50": only the speeds 60 and -60 change, the angle
        // stays 80 - dice 25 (as the battle effects 302 and 303 have it).
        const float speed = action == 41 ? 60.0f : 50.0f;
        rotationZ = static_cast<float>(80 - Dice(25));
        vx = CosDeg(rotationZ) * speed;
        vy = SinDeg(rotationZ) * -speed;
        break;
    }
    case 61:
        SetAlpha(0);
        if (y >= 480.0f)
            rotationZ = 180.0f;
        break;
    case 62:
    case 63:
    case 132:
    case 133:
    case 192:
        SetAlpha(0);
        scaleX = DiceTimes(100, 0.01f) + 1.0f;
        scaleY = DiceTimes(100, 0.01f) + 1.0f;
        break;
    case 71:
    case 72: {
        const bool large = action == 72;
        SetAlpha(0);
        vx = DiceTimes(40, 0.1f) - 2.0f;
        const float fall = large ? DiceTimes(200, 0.01f) : DiceTimes(150, 0.01f);
        vy = (large ? -3.0f : -2.0f) - fall;
        const float scale = large ? DiceTimes(100, 0.01f) + 0.5f : DiceTimes(75, 0.01f) + 0.25f;
        scaleX = scale;
        scaleY = scale;
        break;
    }
    case 81:
    case 131:
    case 191:
    case 205:
    case 206:
        SetAlpha(0);
        break;
    case 91: {
        rotationZ = static_cast<float>(95 - Dice(10));
        SetAlpha(0);
        const float scale = DiceTimes(100, 0.01f) + 1.0f;
        scaleX = scale;
        scaleY = scale;
        break;
    }
    case 101:
        scaleX = 1.5f;
        SetAlpha(0);
        break;
    case 111:
    case 141:
        rotationZ = static_cast<float>(Dice(15) + 30);
        SetAlpha(0);
        break;
    case 121: {
        const float scale = DiceTimes(100, 0.01f) + 1.0f;
        scaleX = scale;
        scaleY = scale;
        rotationZ = -10.0f;
        break;
    }
    case 151:
        SetAlpha(0);
        scaleY = 2.0f;
        spawnWeather = WeatherEffectDriver::lastWeather;
        break;
    case 152:
    case 153:
    case 154:
    case 155:
        rotationZ = static_cast<float>(Dice(50) - 25);
        SetAlpha(0);
        scroll = DiceTimes(10, 0.01f);
        break;
    case 170:
        scaleX = 3.0f;
        scaleY = 1.5f;
        break;
    case 193:
    case 194: {
        SetAlpha(0);
        vx = -12.5f - DiceTimes(50, 0.1f);
        vy = DiceTimes(100, 0.1f) - 5.0f;
        const float scale = DiceTimes(10, 0.1f) + 0.5f;
        scaleX = scale;
        scaleY = scale;
        break;
    }
    default:
        break;
    }
}

void WeatherEffectObject::ApplyLeavingRule() {
    const int32_t weather = WeatherEffectDriver::lastWeather;
    if (action >= kSwirlBack && action <= kSwirlLast) {
        const bool stays = (weather == kWeatherRandom || BattleStateInstance.stageId == kSwirlStage) &&
                           weather != kWeatherUnused && weather != kWeatherNone;
        if (!stays || (action == kSwirlBack && weather != spawnWeather))
            leaving = 1;
        return;
    }
    const int32_t own = OwnWeather(action);
    if (own == kNoOwnWeather)
        return;
    if (weather != own || WeatherPieceStageClass(BattleStateInstance.stageId) != 0)
        leaving = 1;
}

void WeatherEffectObject::Update() {
    ApplyLeavingRule();
    switch (action) {
    case 1:
    case 3:
    case 82:
    case 84:
    case 201:
    case 203:
        UpdateHalfSineLife(-1.0f, false);
        break;
    case 2:
    case 4:
    case 83:
    case 85:
    case 202:
    case 204:
        UpdateHalfSineLife(1.0f, false);
        break;
    case 5:
    case 185:
        UpdateFullLayer(20, kStepKept);
        break;
    case 11:
    case 211:
        UpdateSideDrift();
        break;
    case 41:
    case 42:
        UpdateRainDrop(action == 42);
        break;
    case 61:
        UpdateScrollingLayer(10, 0.25f, true);
        break;
    case 62:
    case 63:
        UpdateDriftingCloud(128, -0.6f);
        break;
    case 71:
        UpdateSnowflake(0.02f);
        break;
    case 72:
        rotationZ += 1.0f;
        UpdateSnowflake(0.05f);
        break;
    case 81:
    case 151:
        UpdateFullLayer(3, kStepEnding);
        break;
    case 86:
        UpdateFullLayer(20, kNoStep);
        break;
    case 91:
        UpdateFallingStreak(-rotationZ, 60.0f, static_cast<float>(direction));
        break;
    case 101:
        UpdateScrollingLayer(20, 0.5f, false);
        break;
    case 111:
        UpdateFallingStreak(-rotationZ - 90.0f, 40.0f, 1.0f);
        break;
    case 121:
        UpdateCrossingPiece();
        break;
    case 131:
        UpdateScrollingLayer(20, -0.5f, false);
        break;
    case 132:
        UpdateDriftingCloud(255, -0.8f);
        break;
    case 141:
        UpdateFallingStreak(-rotationZ - 90.0f, 60.0f, 1.0f);
        break;
    case 152:
    case 153:
    case 154:
    case 155:
        UpdateHalfSineLife(0.0f, true);
        break;
    case 170:
        if (!FadeBelow(3))
            Step();
        break;
    case 191:
        UpdateScrollingLayer(20, 2.5f, false);
        break;
    case 192:
        UpdateDriftingCloud(192, 3.5f);
        break;
    case 193:
    case 194:
        UpdateBlownPiece(action == 194);
        break;
    case 205:
        rotationZ += 0.2f;
        UpdateFullLayer(20, kNoStep);
        break;
    case 206:
        rotationZ -= 0.2f;
        UpdateFullLayer(20, kNoStep);
        break;
    default:
        // A piece without a behaviour plays its action through once and ends, instead of
        // staying on the stage until the next battle.
        Step();
        break;
    }
}

// Mist (1 to 4 and their kin) and the random weather's swirl (152 to 155) live 180 frames with
// their alpha on a half sine: the mist drifts sideways, the swirl turns and stretches.
void WeatherEffectObject::UpdateHalfSineLife(float dx, bool swirl) {
    if (leaving == 0)
        SetAlpha(static_cast<int32_t>(SinDegI(sequenceElapsed) * 255.0f));
    else if (FadeBelow(20))
        return;
    if (Step())
        return;
    if (swirl) {
        rotationZ += scroll;
        scaleY += 0.01f;
    } else {
        x += dx;
    }
    if (sequenceElapsed >= 180)
        End();
}

// Layers that stay as long as their weather runs.
void WeatherEffectObject::UpdateFullLayer(int32_t fadeInStep, int32_t stepKind) {
    if (FadeByStay(fadeInStep, 255, 20))
        return;
    if (stepKind == kStepKept)
        StepAnimation();
    else if (stepKind == kStepEnding)
        Step();
}

void WeatherEffectObject::UpdateSideDrift() {
    if (leaving != 0 && FadeBelow(20))
        return;
    if (Step())
        return;
    y += 6.0f * SinDegI(-100);
    x += 6.0f * CosDegI(-100);
    if (sequenceElapsed <= 60)
        FadeIn(5, 255);
    if (sequenceElapsed >= 180 || y < 480.0f)
        FadeAtMost(10);
}

// 41 and 42: a drop falls until it splashes (frame index 1), then bounces up, slowing and
// fading, until its animation or its alpha runs out.
void WeatherEffectObject::UpdateRainDrop(bool lowDrop) {
    if (leaving != 0 && FadeBelow(20))
        return;
    if (frameIndex == 0) {
        bool splash = false;
        float rebound = 0.15f;
        if (!lowDrop) {
            if (y + vy <= -100.0f) {
                splash = true;
            } else if (y <= 0.0f && Dice(100) <= 30) {
                splash = true;
                rebound = 0.25f;
            }
        } else {
            splash = y + vy <= 0.0f || (y < 50.0f && Dice(100) <= 30);
        }
        if (splash) {
            vy = -vy * rebound;
            vx *= 0.5f;
            // The index changes, the picture does not: the frame is not applied.
            frameIndex = 1;
            frameTimer = 0;
            return;
        }
    } else if (frameIndex == 1) {
        vy -= lowDrop ? 0.5f : 0.75f;
        if (FadeBelow(10))
            return;
    }
    y += vy;
    x += vx;
    Step();
}

// 61, 101, 131 and 191: a half-transparent layer whose texture slides sideways.
void WeatherEffectObject::UpdateScrollingLayer(int32_t leavingStep, float scrollStep, bool stepped) {
    if (FadeByStay(3, 128, leavingStep))
        return;
    scroll += scrollStep;
    SetSpriteTextureOffset(scroll, 0.0f);
    if (stepped)
        Step();
}

// 62, 63, 132 and 192: fade in for 180 frames while drifting, then fade out.
void WeatherEffectObject::UpdateDriftingCloud(int32_t ceiling, float dx) {
    if (leaving == 0 && sequenceElapsed <= 180)
        FadeIn(3, ceiling);
    else if (FadeBelow(3))
        return;
    x += dx;
    Step();
}

// 71 and 72: a flake sways as it falls.
void WeatherEffectObject::UpdateSnowflake(float sway) {
    if (leaving == 0 && sequenceElapsed <= 240)
        FadeIn(3, 255);
    else if (FadeBelow(3))
        return;
    if (y < -200.0f) {
        End();
        return;
    }
    vx += SinDegI(sequenceElapsed * 4) * sway;
    x += static_cast<float>(direction) * vx;
    y += vy;
    Step();
}

// 91, 111 and 141: a streak falls along its angle and fades once below the top of the view.
void WeatherEffectObject::UpdateFallingStreak(float degrees, float speed, float facing) {
    if (leaving != 0 && FadeBelow(20))
        return;
    if (Step())
        return;
    y += SinDeg(degrees) * speed;
    x += facing * CosDeg(degrees) * speed;
    if (sequenceElapsed <= 20)
        FadeIn(15, 255);
    if (sequenceElapsed >= 180 || y < 480.0f)
        FadeAtMost(25);
}

// 121: crosses the whole stage and ends beyond its right edge.
void WeatherEffectObject::UpdateCrossingPiece() {
    SetVelocityByAngle(-10.0f, 100.0f);
    if (x > 1880.0f) {
        End();
        return;
    }
    x += vx;
    y += vy;
}

// 193 (points along its motion) and 194 (spins and shrinks while it fades in).
void WeatherEffectObject::UpdateBlownPiece(bool spinning) {
    if (spinning)
        rotationZ += 2.0f;
    else
        rotationZ = -Atan2Deg(vy, vx);
    if (leaving == 0 && sequenceElapsed <= 50) {
        if (spinning) {
            const float scale = scaleX * 0.99f;
            scaleX = scale;
            scaleY = scale;
        }
        FadeIn(5, 255);
    } else if (FadeBelow(6)) {
        return;
    }
    x += static_cast<float>(direction) * vx;
    y += vy;
    Step();
}
