// Quessa's skills of move slots 2 (22) and 3 (236), each with a ground and an air form and a B
// and a C form: the charged bottle throw 540-543 (card 102), the pillar flask 545-548 (card 106),
// the fused bomb 550-553 (card 110), the aimed burst 560-563 (card 103), the great beam 565-568
// (card 107) and the blade ball with its wave shots 570-573 (card 111). Most grow stronger while
// the button that started them is held.
//
// Ids run in groups of four: ground B, ground C, air B, air C. Fields: actionFlags[0] the button
// is still held; actionValues[0] the charge of 540-543 and the wave angle of 560-563;
// actionCounters[0] the frames of the burst of 560-563 (0: no burst) and [1] its shots.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/quessa/quessa.h"
#include "fighters/quessa/quessa_action_steps.h"
#include "fighters/quessa/quessa_ids.h"

namespace {

using quessa_steps::Held;

enum class Family : uint8_t { kThrow, kFlask, kBomb, kBurst, kBeam, kBladeBall };

struct FamilyValues {
    int16_t first;  // the ground B form; +1 ground C, +2 air B, +3 air C
    Family family;
    int8_t card;      // the skill card index
    int16_t landing;  // the air forms' landing sequence
};
constexpr FamilyValues kFamilies[] = {
    {540, Family::kThrow, 2, 3}, {545, Family::kFlask, 6, 1}, {550, Family::kBomb, 10, 1},
    {560, Family::kBurst, 3, 5}, {565, Family::kBeam, 7, 5},  {570, Family::kBladeBall, 11, 5},
};

// One running move: its family and form.
struct Form {
    const FamilyValues* values = nullptr;
    bool cForm = false;
    bool air = false;
    // The forms that float while they cast (the 236 skills) clear the air-move count on landing.
    bool Floats() const { return values->first >= 560; }
    int Button() const { return cForm ? 2 : 1; }
};

Form FormOf(int16_t action) {
    for (const FamilyValues& v : kFamilies) {
        if (action >= v.first && action <= v.first + 3) {
            const int offset = action - v.first;
            return {&v, (offset & 1) != 0, offset >= 2};
        }
    }
    return {};
}

constexpr int16_t kBottle = 820;
constexpr int16_t kPillarFlask = 821;
constexpr int16_t kFusedBomb = 822;
constexpr int16_t kCurvingOrb = 825;
constexpr int16_t kGreatBeam = 826;
constexpr int16_t kBladeBall = 827;
constexpr int32_t kEffectFlash = 62;
constexpr int32_t kEffectShotDust = 129;
constexpr int32_t kOwnSoundBeamCharge = 4;
constexpr int32_t kOwnSoundSkillThrow = 7;
constexpr int32_t kOwnSoundSkillShot = 9;
constexpr int32_t kOwnSoundGreatBeam = 29;
constexpr int32_t kOwnSoundBladeBall = 34;
constexpr int32_t kOwnSoundBomb = 36;

void TestHeld(Quessa& f, const Form& form) {
    if (f.buttons[form.Button()] == 0)
        Held(f) = 0;
}

int8_t Level(const Quessa& f, const Form& form) {
    return f.skillLevels[form.values->card];
}

// The floor or air bookkeeping before the step; false when a landing ended the frame's work.
bool Bookkeeping(Quessa& f, const Form& form) {
    if (!form.air) {
        f.CheckGroundLost();
        return true;
    }
    const int16_t landing = form.values->landing;
    if (f.sequenceIndex == landing) {
        f.CheckGroundLost();
        if (form.Floats())
            f.vy -= f.ay;
        return true;
    }
    f.vy -= f.ay;
    if (!f.HasLanded())
        return true;
    f.LandInto(landing);
    if (form.Floats())
        f.airActionCount = 0;
    return false;
}

// The step; false when the move ended (standing) or fell because its animation ran into the
// landing sequence in the air.
bool Step(Quessa& f, const Form& form) {
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return false;
    }
    if (form.air && f.SequenceBegins(form.values->landing) && !f.IsOnFloor()) {
        f.SetAction(kActionFall);
        return false;
    }
    return true;
}

// The hand the 236 skills cast from: (44, 85) on the floor, (48, 104) in the air.
float HandX(const Quessa& f, const Form& form) {
    return f.AheadX(form.air ? 48.0f : 44.0f);
}
float HandY(const Quessa& f, const Form& form) {
    return f.y + (form.air ? 104.0f : 85.0f);
}

// ---- 540-543: the charged bottle ----

void UpdateThrow(Quessa& f, const Form& form) {
    TestHeld(f, form);
    if (!Step(f, form))
        return;
    if (f.sequenceIndex == 1) {
        if (Held(f) != 0 && f.sequenceElapsed < 60)
            f.actionValues[0] += form.cForm ? 2.0f : 1.0f;
        else
            f.NextSequence();
    }
    if (f.FrameBegins(2, 1)) {
        f.PaySkill();
        f.hitResult = 1;
        f.SpawnObject(kBottle, f.AheadX(70.0f), f.y + 165.0f, f.direction, kFront, 4.0f, f.actionValues[0] / 40.0f,
                      0.0f);
        f.PlayCharacterSE(kOwnSoundSkillThrow);
    }
    if (form.air && f.FrameBegins(2, 4))
        f.ay = 0.5f;
}

// ---- 545-548: the pillar flask; 550-553: the fused bomb ----

// The air forms throw on frame 6 and hop back.
void HopBack(Quessa& f) {
    f.vx = -4.0f;
    f.vy = 8.0f;
    f.ay = 0.5f;
}

void UpdateFlask(Quessa& f, const Form& form) {
    if (!Step(f, form))
        return;
    if (!form.air && f.FrameBegins(2, 2)) {
        f.PaySkill();
        f.hitResult = 1;
        f.SpawnObject(kPillarFlask, f.AheadX(96.0f), f.y + 114.0f, f.direction, kFront, 0.0f, form.cForm ? 16.0f : 6.0f,
                      4.5f);
        f.PlayCharacterSE(kOwnSoundSkillThrow);
    }
    if (form.air && f.FrameBegins(0, 6)) {
        f.PlayCharacterSE(kOwnSoundSkillThrow);
        HopBack(f);
        f.hitResult = 1;
        f.SpawnObject(kPillarFlask, f.AheadX(30.0f), f.y + 62.0f, f.direction, kFront, 0.0f, form.cForm ? 13.0f : 3.0f,
                      -20.0f);
        f.PaySkill();
    }
}

// The bomb leaves from the frame's spawn point.
void ThrowBomb(Quessa& f, float vx, float vy) {
    const float atX = f.x + static_cast<float>(f.direction * f.FramePointX(kFrameSpawnPoint));
    const float atY = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
    f.SpawnObject(kFusedBomb, atX, atY, f.direction, kFront, vx, vy, 0.0f);
    f.PlayCharacterSE(kOwnSoundBomb);
}

void UpdateBomb(Quessa& f, const Form& form) {
    if (!Step(f, form))
        return;
    if (!form.air) {
        if (f.sequenceIndex == 1 && f.sequenceElapsed > (form.cForm ? 9 : 3))
            f.NextSequence();
        if (f.FrameBegins(2, 3)) {
            f.PaySkill();
            f.hitResult = 1;
            ThrowBomb(f, form.cForm ? 7.0f : 3.0f, form.cForm ? 8.0f : 6.0f);
        }
    } else if (f.FrameBegins(0, 6)) {
        HopBack(f);
        f.hitResult = 1;
        ThrowBomb(f, form.cForm ? 14.0f : 7.0f, -8.0f);
        f.PaySkill();
    }
}

// ---- 560-563: the aimed burst of curving orbs ----

constexpr int16_t kMostShots = 5;
constexpr int16_t kMostShotsHeld = 9;

// One frame of the burst, on the sequence of the frame before: a shot every fourth frame.
void Burst(Quessa& f, const Form& form) {
    int16_t& frames = f.actionCounters[0];
    int16_t& shots = f.actionCounters[1];
    float& wave = f.actionValues[0];
    if (frames <= 0 || f.sequenceIndex < 2 || f.sequenceIndex > 4)
        return;
    if (frames % 4 == 1) {
        f.hitResult = 1;
        if ((Held(f) == 1 && shots < kMostShotsHeld) || shots < kMostShots) {
            const float spread = form.cForm ? 30.0f : 20.0f;
            const float angle = SinDeg(wave) * spread + f.aimAngle;
            f.SpawnObject(kCurvingOrb, f.AheadX(44.0f), f.y + 85.0f, f.direction, kFront, angle, 15.0f,
                          static_cast<float>(RandomInt(4)));
            f.PlayCharacterSE(kOwnSoundSkillShot);
            if (!form.air)
                f.SpawnEffect(kEffectShotDust, f.x, f.y, f.direction, -1);
        }
        ++shots;
        wave = wave >= 0.0f ? -(wave + 30.0f) : -(wave - 30.0f);
    }
    ++frames;
}

void UpdateBurst(Quessa& f, const Form& form) {
    const int32_t elapsedBefore = f.sequenceElapsed;
    if (f.sequenceIndex == 0 || (f.sequenceIndex == 1 && elapsedBefore <= 9))
        TestHeld(f, form);
    Burst(f, form);
    if (!Step(f, form))
        return;
    const int32_t elapsed = f.sequenceElapsed;
    if (f.sequenceIndex == 1) {
        const int32_t window = !form.air && (form.cForm || Level(f, form) >= 1) ? 2 : 4;
        if (elapsed >= window && elapsed <= 10 && Held(f) == 0) {
            f.NextSequence();
            return;
        }
        if (elapsed == 10)
            f.SpawnEffect(kEffectFlash, f.AheadX(-23.0f), f.y + (form.air ? 107.0f : 95.0f), f.direction, kFront);
        if (elapsed >= 25) {
            f.NextSequence();
            return;
        }
    }
    if (f.SequenceBegins(1)) {
        if (form.air)
            f.SpawnObject(kCurvingOrb, f.AheadX(-23.0f), f.y + 107.0f, f.direction, kFront, 0.0f, 0.0f, 4.0f);
        else
            f.SpawnObject(kCurvingOrb, f.AheadX(-24.0f), f.y + 95.0f, f.direction, kFront, 0.0f, 0.0f, 4.0f);
    }
    if (f.FrameBegins(2, 2)) {
        f.actionCounters[0] = 1;
        f.PaySkill();
        f.AimAtOpponent(10.0f, -10.0f);
    }
    if (f.sequenceIndex == 3) {
        const int8_t level = Level(f, form);
        const int32_t limit = level == 0 ? 10 : level <= 3 ? 7 : 4;
        if ((elapsed > limit && Held(f) == 0) || elapsed > limit + 10)
            f.NextSequence();
    }
    if (form.air && f.FrameBegins(4, 5))
        f.ay = 0.6f;
}

// ---- 565-568: the great beam ----

void UpdateBeam(Quessa& f, const Form& form) {
    if (f.sequenceIndex <= 1)
        TestHeld(f, form);
    if (!Step(f, form))
        return;
    if (f.FrameBegins(2, 2)) {
        f.AddCardGaugeScaled(50);
        f.hitResult = 1;
        f.PlayCharacterSE(kOwnSoundGreatBeam);
        f.PlayCharacterSE(kOwnSoundBeamCharge);
        f.ConsumeSpirit(200, 120);
        const int8_t level = Level(f, form);
        const float width = level == 4 ? 1.75f : 1.5f;
        const float growth = 25.0f + (form.air ? 5.0f : 10.0f) * static_cast<float>(level);
        // In the air the beam leaves higher, but from the same distance ahead as on the floor.
        f.SpawnObject(kGreatBeam, f.AheadX(44.0f), HandY(f, form), f.direction, kFront, width, growth, 10.0f);
    }
    if (f.SequenceBegins(1)) {
        if (form.air)
            f.SpawnObject(kGreatBeam, f.AheadX(-48.0f), f.y + 104.0f, f.direction, kFront, 0.0f, 0.0f, 4.0f);
        else
            f.SpawnObject(kGreatBeam, f.AheadX(-24.0f), f.y + 95.0f, f.direction, kFront, 0.0f, 0.0f, 4.0f);
    }
    const int32_t elapsed = f.sequenceElapsed;
    if (f.sequenceIndex == 1 && ((elapsed > 7 && Held(f) == 0) || elapsed > 25))
        f.NextSequence();
    else if (f.sequenceIndex == 3 && elapsed > 40)
        f.NextSequence();
    if (form.air && f.FrameBegins(4, 5))
        f.ay = 0.6f;
}

// ---- 570-573: the blade ball and its six wave shots ----

void UpdateBladeBall(Quessa& f, const Form& form) {
    if (!Step(f, form))
        return;
    if (f.FrameBegins(2, 2)) {
        f.AddCardGaugeScaled(50);
        f.hitResult = 1;
        f.PlayCharacterSE(kOwnSoundBladeBall);
        f.ConsumeSpirit(200, 120);
        const float speed = form.cForm ? 45.0f : 30.0f;
        const float spread = form.cForm ? 20.0f : 10.0f;
        const float wave = Level(f, form) == 4 ? 6.0f : 0.0f;
        const float atX = HandX(f, form);
        const float atY = HandY(f, form);
        f.SpawnObject(kBladeBall, atX, atY, f.direction, kFront, speed, 0.0f, 4.0f);
        for (const float side : {1.0f, -1.0f})
            for (int k = 0; k < 3; ++k)
                f.SpawnObject(kBladeBall, atX, atY, f.direction, kFront, speed,
                              side * (spread + 5.0f * static_cast<float>(k)), wave);
    }
    const int32_t elapsed = f.sequenceElapsed;
    if (f.sequenceIndex == 1 && elapsed > 2)
        f.NextSequence();
    else if (f.sequenceIndex == 3 && elapsed > (form.cForm ? 20 : 10))
        f.NextSequence();
    if (form.air && f.FrameBegins(4, 5))
        f.ay = 0.6f;
}

// The start values the air forms of the 236 skills share: no gravity, a fifth of the speeds.
void Float(Quessa& f) {
    f.ay = 0.0f;
    f.vx *= 0.2f;
    f.vy *= 0.2f;
}

}  // namespace

bool Quessa::StartHeldShot() {
    const Form form = FormOf(action);
    if (form.values == nullptr)
        return false;
    hitResult = 0;
    switch (form.values->family) {
        case Family::kThrow:
            if (form.air) {
                vx *= 0.1f;
                vy *= 0.1f;
                ay = 0.025f;
            } else {
                ClearMotion();
            }
            actionValues[0] = 0.0f;
            actionCounters[1] = actionCounters[3] = actionCounters[4] = 0;
            Held(*this) = 1;
            if (form.air)
                SpawnObject(kBottle, x, y, direction, kBehind, 0.0f, 0.0f, 11.0f);
            return true;
        case Family::kFlask:
            skillIndex = form.values->card;
            actionCounters[0] = actionCounters[1] = actionCounters[3] = actionCounters[4] = 0;
            if (!form.air)
                ClearMotion();
            return true;
        case Family::kBomb:
            skillIndex = form.values->card;
            if (form.air)
                actionCounters[0] = actionCounters[1] = actionCounters[3] = actionCounters[4] = 0;
            else
                ClearMotion();
            return true;
        case Family::kBurst:
        case Family::kBeam:
        case Family::kBladeBall:
            skillIndex = form.values->card;
            actionCounters[0] = actionCounters[1] = actionCounters[3] = 0;
            if (form.values->family == Family::kBurst)
                actionValues[0] = 0.0f;
            if (form.values->family != Family::kBladeBall)
                Held(*this) = 1;
            if (form.air)
                Float(*this);
            else
                ClearMotion();
            return true;
    }
    return false;
}

void Quessa::UpdateHeldShot() {
    const Form form = FormOf(action);
    if (form.values == nullptr) {
        UpdateFallback();
        return;
    }
    if (!Bookkeeping(*this, form))
        return;
    skillIndex = form.values->card;
    switch (form.values->family) {
        case Family::kThrow:
            UpdateThrow(*this, form);
            return;
        case Family::kFlask:
            UpdateFlask(*this, form);
            return;
        case Family::kBomb:
            UpdateBomb(*this, form);
            return;
        case Family::kBurst:
            UpdateBurst(*this, form);
            return;
        case Family::kBeam:
            UpdateBeam(*this, form);
            return;
        case Family::kBladeBall:
            UpdateBladeBall(*this, form);
            return;
    }
}
