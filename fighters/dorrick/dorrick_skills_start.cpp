// The start values of Dorrick's skills 500..591 and the steps their handlers share: the costs
// paid at a firing tick, the fall step of the air skills and the fragment ring. skillIndex is the
// skill card (id - 100) whose level scales the move's damage; actionFlags[0] is the held button
// of the hold-to-extend skills.
#include <array>
#include <cstdint>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/action_start_steps.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_start_table.h"

namespace {

constexpr float kSame = -1.0f;

// Beside the action counters' bits (kC0..kC4), the bit of actionValues[2] a row clears.
constexpr uint8_t kValue2 = 0x80;

struct SkillStart {
    std::array<int16_t, 4> ids;  // 0 ends the list
    int8_t skillIndex;
    StartMotion motion;  // kStop, kKeep or kScale
    float factor;        // kScale: both speeds times this
    float gravity;       // kSame: as the motion left it
    int8_t hitResult;
    int8_t hitCounter;
    int8_t buttonHeld;
    bool endsSlide;  // the dash slide ends
    uint8_t cleared;
};

// clang-format off
constexpr SkillStart kSkillStarts[] = {
    // ids                  card motion      factor gravity hit  hits held slide  cleared
    {{500, 501, 502, 503},  0,   M::kStop,  0.0f,  kSame,  1,   K,   1,   true,  0},
    {{505, 506},            5,   M::kStop,  0.0f,  kSame,  1,   K,   1,   true,  kC0},
    {{507, 508},            5,   M::kScale, 0.2f,  0.0f,   1,   K,   1,   true,  kC0},
    {{510, 511},            10,  M::kStop,  0.0f,  kSame,  0,   K,   1,   true,  0},
    {{520, 521},            1,   M::kStop,  0.0f,  kSame,  1,   K,   K,   true,  kC0},
    {{525, 526},            6,   M::kStop,  0.0f,  kSame,  0,   0,   K,   true,  kC0},
    {{530, 531},            11,  M::kStop,  0.0f,  kSame,  0,   0,   K,   true,  kC0},
    {{527, 528},            6,   M::kScale, 0.2f,  0.0f,   0,   0,   K,   true,  kC0},
    {{532, 533},            11,  M::kScale, 0.2f,  0.025f, 0,   0,   K,   true,  kC0},
    {{540, 541},            2,   M::kStop,  0.0f,  kSame,  0,   K,   0,   false, kC0 | kC1 | kC3 | kC4},
    {{545, 546},            7,   M::kStop,  0.0f,  kSame,  0,   K,   1,   false, 0},
    {{547, 548},            7,   M::kScale, 0.1f,  0.025f, 0,   K,   1,   false, 0},
    {{550, 551},            12,  M::kStop,  0.0f,  kSame,  0,   K,   1,   false, kC0},
    {{560, 561},            3,   M::kStop,  0.0f,  kSame,  0,   K,   1,   false, kC0 | kC1 | kValue2},
    {{565, 566},            8,   M::kStop,  0.0f,  kSame,  0,   K,   1,   false, 0},
    {{567, 568},            8,   M::kScale, 0.2f,  0.0f,   0,   K,   1,   false, 0},
    // The blades keep the hit result the move had.
    {{570, 571},            13,  M::kStop,  0.0f,  kSame,  K,   K,   1,   false, kC0},
    {{580, 581},            4,   M::kStop,  0.0f,  kSame,  1,   K,   1,   false, kC0 | kC1 | kValue2},
    {{585, 586},            9,   M::kStop,  0.0f,  kSame,  0,   K,   1,   false, 0},
    {{590, 591},            14,  M::kStop,  0.0f,  kSame,  0,   K,   1,   false, 0},
};
// clang-format on

constexpr float kChargeAirRing = 10.0f;  // 821's ring around Dorrick

}  // namespace

bool Dorrick::StartSkillValues() {
    const SkillStart* row = FindStartRow(kSkillStarts, action);
    if (row == nullptr)
        return false;
    if ((action == 550 || action == 551) && SkillLevel(kLeapCard) >= 2)
        strikeInvulnerable = 3;
    ApplyStartMotion(*this, row->motion, row->factor);
    if (row->gravity != kSame)
        ay = row->gravity;
    skillIndex = row->skillIndex;
    if (row->hitResult != K)
        hitResult = row->hitResult;
    if (row->hitCounter != K)
        hitCounter = row->hitCounter;
    if (row->buttonHeld != K)
        actionFlags[0] = static_cast<uint8_t>(row->buttonHeld);
    if (row->endsSlide)
        dashMomentum = 0;
    ClearActionCounters(*this, row->cleared);
    if ((row->cleared & kValue2) != 0)
        actionValues[2] = 0.0f;
    // The air charge starts inside a ring of light.
    if (action == 547 || action == 548)
        SpawnObject(kChargeOrb, x, y, direction, static_cast<uint8_t>(-1), 0.0f, 0.0f, kChargeAirRing);
    return true;
}

void Dorrick::PaySkillCosts() {
    ConsumeSpirit(200, 60);
    AddCardGaugeScaled(50);
}

bool Dorrick::SkillFallLanded() {
    vy -= ay;
    return HasLanded();
}

bool Dorrick::SkillLandsInto(int16_t landing) {
    if (!SkillFallLanded())
        return false;
    ClearMotion();
    y = GetFloorHeight();
    SetSequence(landing);
    return true;
}

bool Dorrick::SkillStep() {
    if (!StepAnimation())
        return false;
    SetAction(kActionStand);
    return true;
}

bool Dorrick::SkillEndsAt(int16_t sequence, int16_t then) {
    if (!SequenceBegins(sequence))
        return false;
    SetAction(then);
    return true;
}

void Dorrick::ThrowFragmentRing(float centreX, float centreY, float radius, float speed) {
    for (int32_t i = 0; i < 360; i += 45) {
        const int32_t a = static_cast<int32_t>(RandomInt(30)) + i;
        const int8_t layer = a < 180 ? 1 : -1;
        const float angle = static_cast<float>(a);
        SpawnObject(kFragment, centreX + radius * CosDeg(-angle), centreY + 0.25f * radius * SinDeg(-angle), direction,
                    static_cast<uint8_t>(layer), angle, speed, 0.0f);
        actionCounters[0] = layer;
    }
}
