// Ferrow's start values of the actions below 500. Her hurt actions take the framework's start
// values (the launches, the stage clamp and floor snap) and then make her fully visible, so that a
// hit ends any vanishing at once; the cut launch 149 flies as 145 does. The attacks arm or disarm
// their hits and take over or stop the motion they start from; the moves that vanish leave a decoy.
#include "fighter/action_start_steps.h"
#include "fighters/ferrow/ferrow.h"

namespace {

constexpr int16_t kKeep = -1;

// A normal attack's start: its motion, the counters it clears, its arming and its hold flag.
struct NormalStart {
    int16_t ids[6];
    StartMotion motion;
    float share;
    uint8_t clearedCounters;  // bit n clears actionCounters[n]
    int16_t hitResult;        // kKeep: left as it is
    int16_t hits;             // kKeep: left as it is
    bool held;                // buttonHeld (actionFlags[0]) 1
    bool stopsSliding;        // dashMomentum 0
};

constexpr uint8_t k0 = 0x1, k012 = 0x7, k013 = 0xB, k0134 = 0x1B;

// clang-format off
constexpr NormalStart kNormalStarts[] = {
    {{300, 301, 303, 321, 322, 330}, StartMotion::kStopUnlessSliding, 0.0f, 0, 0, 1, false, false},
    {{302}, StartMotion::kStopUnlessSliding, 0.0f, 0, 0, 1, true, true},
    {{304}, StartMotion::kStop, 0.0f, k0, 0, 1, true, true},
    {{305}, StartMotion::kKeep, 0.0f, 0, 0, 1, false, true},
    {{306}, StartMotion::kKeep, 0.0f, k0, 0, 1, false, false},
    {{307}, StartMotion::kScale, 0.2f, 0, 0, 1, true, false},
    {{308}, StartMotion::kKeep, 0.0f, k0, 0, 1, true, false},
    {{309}, StartMotion::kKeep, 0.0f, 0, 0, 1, true, false},
    {{310}, StartMotion::kKeep, 0.0f, k0, 0, 99, false, false},
    {{320}, StartMotion::kKeep, 0.0f, 0, 0, 1, false, true},
    {{400}, StartMotion::kStop, 0.0f, k012, 0, kKeep, true, false},
    {{401, 402, 411}, StartMotion::kStop, 0.0f, k013, 0, kKeep, true, false},
    {{404, 406}, StartMotion::kScale, 0.2f, k013, 0, kKeep, true, false},
    {{408}, StartMotion::kKeep, 0.0f, k0, 0, 1, false, true},
    {{409}, StartMotion::kKeep, 0.0f, k0, 0, 1, false, true},
    {{410}, StartMotion::kStop, 0.0f, k0134, 0, kKeep, true, false},
    {{412}, StartMotion::kStop, 0.0f, 0, 0, kKeep, false, false},
    {{414, 415, 416}, StartMotion::kScale, 0.25f, k013, 1, kKeep, true, false},
    {{418}, StartMotion::kKeep, 0.0f, 0, 0, 1, false, true},
};
// clang-format on

// The hurt actions whose start makes her fully visible.
bool RestoresVisibility(int16_t id) {
    return (id >= 50 && id <= 67) || (id >= 70 && id <= 78) || id == 88 || id == 89 || id == 97 || id == 98 ||
           id == 140 || id == 143 || id == 144 || id == 145 || id == 149;
}

// The speeds and gravity a normal's start sets besides its row.
void StartNormalMotion(Ferrow& f) {
    switch (f.action) {
        case 305:
            f.vy = 0.0f;
            f.vx = 12.5f;
            f.ay = 0.0f;
            return;
        case 307:
        case 404:
        case 406:
        case 414:
        case 415:
        case 416:
            f.ay = 0.0f;
            return;
        case 308:
            // The decoy keeps her speeds where she was; she drops on unseen.
            f.ay = 0.5f;
            f.SpawnObject(Ferrow::kDecoy, f.x, f.y, f.direction, 1, f.vx, f.vy, 5.0f);
            f.baseAlpha = 0;
            f.vy = 5.5f;
            return;
        case 310:
            // Both speeds stop; any acceleration it had stays.
            f.vx = 0.0f;
            f.vy = 0.0f;
            f.ay = 0.5f;
            return;
        case 408:
            f.vx = 17.5f;
            f.vy = 0.0f;
            return;
        case 409:
            f.ay = 0.35f;
            return;
        case 418:
            f.vx = 12.0f;
            return;
        default:
            return;
    }
}

bool StartNormal(Ferrow& f) {
    const NormalStart* row = FindStartRow(kNormalStarts, f.action);
    if (row == nullptr)
        return false;
    ApplyStartMotion(f, row->motion, row->share);
    ClearActionCounters(f, row->clearedCounters);
    if (row->stopsSliding)
        f.dashMomentum = 0;
    if (row->hitResult != kKeep)
        f.hitResult = row->hitResult;
    if (row->hits != kKeep)
        f.hitCounter = static_cast<int8_t>(row->hits);
    if (row->held)
        f.actionFlags[0] = 1;
    StartNormalMotion(f);
    return true;
}

// 89 (a hard landing) and 97 (the bounce): her own start values. The landing mark lies on the
// ground line, not on the floor under her, and the bounce never turns into the story gauge's 96; the
// hard landing keeps the framework's stage clamp and floor snap, so that a hurt fall always lands.
void StartKnockDown(Ferrow& f) {
    constexpr int32_t kLandingMark = 58;
    constexpr int32_t kDust = 201;
    constexpr int kDustCount = 5;
    if (f.action == 89) {
        f.clampToStage = 1;
        f.snapToFloor = 1;
    }
    CharacterEx::AdvanceWeatherForecast();
    f.SpawnEffect(kLandingMark, f.x, 0.0f, f.direction, -1);
    const float dustY = f.action == 89 ? f.y + 100.0f : f.y;
    for (int i = 0; i < kDustCount; ++i)
        f.SpawnEffect(kDust, f.x, dustY, f.direction, 1);
    f.rotationZ = 0.0f;
    f.RestoreVisibility();
}

}  // namespace

void Ferrow::OnActionStart() {
    switch (action) {
        case 4:
            vx = 4.0f;
            return;
        case 5:
            vx = -4.0f;
            return;
        case 214:
            BeginFlight(*this, 95.0f, 9.0f);
            return;
        case 217:
            ResetRenderState();
            BeginFlight(*this, 95.0f, 11.0f);
            return;
        case 89:
        case 97:
            StartKnockDown(*this);
            return;
        default:
            break;
    }
    if (StartNormal(*this) || StartSkillValues() || StartSpellCardValues() || StartStoryValues())
        return;
    const float offsetX = pivotOffsetX;
    const float offsetY = pivotOffsetY;
    OnCommonActionStart();
    if (action == 149) {
        // The cut launch flies as 145, its drawing offset left as it was.
        pivotOffsetX = offsetX;
        pivotOffsetY = offsetY;
        vx = -10.0f;
        vy = 14.0f;
        ay = 0.5f;
    }
    if (RestoresVisibility(action))
        RestoreVisibility();
}
