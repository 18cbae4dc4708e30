// What Tundrel's skills share: their skill indices, start values and dispatch, their costs, the
// button they watch and the debris they throw up; and the rock row 599, which no input starts (the
// framework's row of shots). The skills themselves are in the files by their
// motion (tundrel_skills_236.cpp, tundrel_skills_623.cpp).
#include "engine/util/random.h"
#include "fighter/action_start_steps.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int16_t kRowShot = 807;
constexpr int16_t kRowBolt = 801;
constexpr int16_t kSkillSpirit = 200;
constexpr int16_t kSkillRegenDelay = 120;
constexpr int32_t kSkillGauge = 50;

// Both ends belong to the range, and first also fixes which button a form uses: SkillIsC counts
// from it, so it has to be the id of a B form.
struct SkillRange {
    int16_t first;
    int16_t last;
    int8_t index;
};
// The ranges do not overlap, so the order of the rows does not matter and the first match is the
// only one. The indices here are repeated as literals in StartSkillValues; change both together.
constexpr SkillRange kSkillIndices[] = {
    {500, 501, 0}, {505, 508, 4},  {510, 513, 8},  {520, 523, 1}, {525, 526, 5}, {530, 531, 9},  {540, 543, 2},
    {545, 548, 6}, {550, 551, 10}, {560, 562, 3}, {565, 566, 7}, {570, 571, 11},
};

}  // namespace

// Scans the table for the range holding the id. An id outside every range, such as 599, gives -1,
// so a caller must not use the result as an index unchecked.
int8_t Tundrel::SkillIndexOf(int16_t id) {
    for (const SkillRange& row : kSkillIndices)
        if (id >= row.first && id <= row.last)
            return row.index;
    return -1;
}

// B and C forms alternate within a range, so an odd distance from its first id means C. Counting
// from first matters because some ranges start on an odd id: 505 gives 0 (B), 506 gives 1 (C), 508
// gives 3 (C). An action outside the table counts as B.
bool Tundrel::SkillIsC() const {
    for (const SkillRange& row : kSkillIndices)
        if (action >= row.first && action <= row.last)
            return (action - row.first) % 2 != 0;
    return false;
}

// Prepares the fields that the skill's update method reads from its first frame on. Fields a case
// does not name are left as they were, so a skill that starts using another counter or value needs
// it reset here. False means the action has no case and nothing was changed.
bool Tundrel::StartSkillValues() {
    switch (action) {
        case 500:
        case 501:
            actionFlags[0] = 1;
            skillIndex = 0;
            ClearMotion();
            hitResult = 0;
            armourFactor = 0.0f;
            dashMomentum = 0;
            ClearActionCounters(*this, 0x3);
            damageTally = 0;
            hitCounter = 1;
            return true;
        case 505:
        case 506:
        case 507:
        case 508:
            skillIndex = 4;
            actionFlags[0] = 1;
            // 507 and 508 keep a tenth of their speed instead of stopping, so a vy of -10 becomes
            // -1, and continue under a slight ay.
            if (action <= 506) {
                ClearMotion();
            } else {
                vx *= 0.1f;
                vy *= 0.1f;
                ay = 0.025f;
            }
            hitResult = 1;
            hitCounter = 0;
            actionCounters[0] = 0;
            dashMomentum = 0;
            actionCounters[1] = 0;
            return true;
        case 540:
        case 541:
        case 542:
        case 543:
            // The air forms drift at a fifth of their speed with no pull: UpdateCreatureScatter
            // subtracts ay from vy each frame and raises it to 0.5 only at frame 9 of sequence 0.
            if (action >= 542)
                ay = 0.0f;
            skillIndex = 2;
            hitResult = 0;
            if (action >= 542) {
                vy *= 0.2f;
                vx *= 0.2f;
            } else {
                ClearMotion();
            }
            ClearActionCounters(*this, 0x1B);
            actionFlags[0] = 0;
            return true;
        case 545:
        case 546:
        case 547:
        case 548:
            // UpdateMistFlight adds the stick to these two speeds every travelling frame, so a
            // leftover would push him off without input.
            actionValues[3] = 0.0f;
            actionValues[4] = 0.0f;
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            skillIndex = 6;
            hitResult = 0;
            ClearMotion();
            // Has to start at 1: WatchSkillButton can only clear it, and a 0 would end the travel
            // as soon as its radius begins to fall.
            actionFlags[0] = 1;
            return true;
        case 550:
        case 551:
            // Zero keeps UpdateMissileVolley idle until its frame 6 sets this counter to 1; the
            // next one counts missiles against the volley's size.
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            skillIndex = 10;
            hitResult = 0;
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        case 599:
            hitResult = 1;
            ClearMotion();
            ClearActionCounters(*this, 0x1B);
            return true;
        case 560:
        case 561:
            skillIndex = 3;
            hitResult = 1;
            ClearMotion();
            actionFlags[0] = 1;
            return true;
        case 565:
        case 566:
            skillIndex = 7;
            hitResult = 1;
            ClearMotion();
            actionCounters[3] = actionCounters[0] = actionCounters[1] = 0;
            actionFlags[0] = 1;
            return true;
        case 570:
        case 571:
            skillIndex = 11;
            actionCounters[0] = actionCounters[1] = 0;
            hitCounter = 0;
            hitResult = 0;
            ClearMotion();
            return true;
        case 530:
        case 531:
            skillIndex = 9;
            ClearMotion();
            hitCounter = 0;
            dashMomentum = 0;
            hitResult = 1;
            return true;
        case 510:
        case 511:
        case 512:
        case 513:
            actionFlags[0] = 1;
            skillIndex = 8;
            ClearMotion();
            StartAttack(*this);
            dashMomentum = 0;
            ClearActionCounters(*this, 0x3);
            return true;
        // The condition groups as (action >= 522 || Lv(1) >= 2) ? 1 : 0, so 520 at level 1 passes
        // 0, while 522 passes 1 at any level.
        case 520:
        case 521:
        case 522:
        case 523:
            skillIndex = 1;
            ClearMotion();
            // The rise of the ground forms hits only from card 101's level 2.
            StartAttack(*this, action >= 522 || Lv(1) >= 2 ? 1 : 0);
            dashMomentum = 0;
            actionCounters[0] = 0;
            return true;
        case 525:
        case 526:
            skillIndex = 5;
            ClearMotion();
            StartAttack(*this);
            dashMomentum = 0;
            actionCounters[0] = 0;
            return true;
        default:
            return false;
    }
}

void Tundrel::UpdateSkill() {
    // Set again before the dispatch on every update, which also covers 562, an action without
    // start values; 599 gets -1.
    skillIndex = SkillIndexOf(action);
    switch (action) {
        case 500:
        case 501:
            UpdateChargedBlow();
            return;
        case 505:
        case 506:
        case 507:
        case 508:
            UpdateBoulderToss();
            return;
        case 510:
        case 511:
        case 512:
        case 513:
            UpdateLeapAndQuake();
            return;
        case 530:
        case 531:
            UpdateRockLob();
            return;
        case 540:
        case 541:
        case 542:
        case 543:
            UpdateCreatureScatter();
            return;
        case 545:
        case 546:
        case 547:
        case 548:
            UpdateMistFlight();
            return;
        case 550:
        case 551:
            UpdateMissileVolley();
            return;
        case 562:
            UpdateRapidFire();
            return;
        case 599:
            WalkObjectRow(kRowShot, kRowBolt);
            return;
        case 560:
        case 561:
            UpdateWhirlwind();
            return;
        case 565:
        case 566:
            UpdateShootingWhirlwind();
            return;
        case 570:
        case 571:
            UpdateVortexThrow();
            return;
        case 520:
        case 521:
        case 522:
        case 523:
            UpdateRisingDive();
            return;
        case 525:
        case 526:
            UpdateCloudBurst();
            return;
        default:
            UpdateFallback();
            return;
    }
}

// UpdateCreatureScatter, UpdateMistFlight and UpdateMissileVolley write the same 200, 120 and 50
// out themselves, so changing the constants does not reach them.
void Tundrel::PaySkill() {
    ConsumeSpirit(kSkillSpirit, kSkillRegenDelay);
    AddCardGaugeScaled(kSkillGauge);
}

// A release is remembered: pressing the button again does not restore the flag. 562 counts as a B
// form by its distance from 560, which is why UpdateRapidFire reads its C button directly.
void Tundrel::WatchSkillButton() {
    if (buttons[SkillIsC() ? kButtonC : kButtonB] == 0)
        actionFlags[0] = 0;
}

// On true the action has already changed to standing, so the caller must return at once rather
// than run the old skill's events.
bool Tundrel::SkillStepStands() {
    if (!StepAnimation())
        return false;
    SetAction(kActionStand);
    return true;
}

// Spawns k pieces 60 degrees apart, each shifted by its draw, and returns the side of the last
// one: 1 for front, -1 for behind, and 1 when k is 0. With a draw of 5, piece 0 gets -15 and goes
// behind, piece 1 gets 45 and goes in front.
int16_t Tundrel::DebrisBurst(int k, float dx, float dy) {
    int16_t side = 1;
    for (int i = 0; i < k; ++i) {
        // Angle and speed are drawn in separate statements to fix the order of the draws; inside
        // the call's argument list C++ would leave it open.
        const int32_t angle = RandomSigned(40) + 60 * i - 20;
        const int32_t speed = RandomSigned(8) + 30;
        // The layer is passed unsigned, so 255 stands for -1; side carries the signed form back to
        // the caller.
        const uint8_t layer = angle >= 0 && angle <= 180 ? 1 : 255;
        SpawnObject(kDebris, AheadX(dx), y + dy, direction, layer, static_cast<float>(angle), static_cast<float>(speed),
                    1.0f);
        side = layer == 1 ? 1 : -1;
    }
    return side;
}
