// Lirrow's 214 shots (skill slot 1), thrown upward: the knife volleys 520 (B, forward) and 521 (C,
// backward) of card 101, the heavy knife 525, 526 of card 105 and the launcher from above 530, 531
// of card 109.
//
// All six share one frame pattern: sequence 0 winds up and throws the tapped form at its frame 5;
// the button still held at its frame 4 carries the move into sequence 1, which throws the held
// form at its frame 2. actionFlags[0] is the hold flag. The volleys: actionCounters[0] the phase
// (0 none, 1 tapped, 2 held), actionCounters[1] the frames of the phase, actionValues[0] the
// volleys thrown. A move that loses the floor runs the rest of its frame (the volley step included)
// in the fall the ground check put her in.
#include "engine/util/math.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

constexpr int16_t kVolleyBouncer = 811;
constexpr int16_t kHeavyKnife = 816;
constexpr int16_t kLauncher = 821;
constexpr int32_t kSoundThrow = 11;

enum class Shot : uint8_t { kVolley, kHeavy, kLauncher };

struct UpwardSkill {
    int16_t action;
    Shot shot;
    int button;
    int8_t skillIndex;
};

constexpr UpwardSkill kUpwardSkills[] = {
    {520, Shot::kVolley, kButtonB, 1}, {521, Shot::kVolley, kButtonC, 1},   {525, Shot::kHeavy, kButtonB, 5},
    {526, Shot::kHeavy, kButtonC, 5},  {530, Shot::kLauncher, kButtonB, 9}, {531, Shot::kLauncher, kButtonC, 9},
};

const UpwardSkill* FindUpwardSkill(int16_t action) {
    for (const UpwardSkill& s : kUpwardSkills)
        if (s.action == action)
            return &s;
    return nullptr;
}

// ---- Volleys ----

int16_t& Phase(Lirrow& f) {
    return f.actionCounters[0];
}
int16_t& PhaseFrames(Lirrow& f) {
    return f.actionCounters[1];
}
float& Volleys(Lirrow& f) {
    return f.actionValues[0];
}

int VolleyLimit(int8_t level) {
    return level >= 4 ? 5 : level >= 1 ? 4 : 3;
}

// Volley k of the phase: 3 knives tapped, 4 held, on a circle of radius 70 around the centre.
void ThrowBouncerVolley(Lirrow& f, const UpwardSkill& s, int k) {
    const bool held = Phase(f) == 2;
    const bool forward = s.action == 520;
    const float dir = static_cast<float>(f.direction);
    const float cx = f.x + (forward ? 15.0f : -20.0f) * dir;
    const int knives = held ? 4 : 3;
    for (int i = 0; i < knives; ++i) {
        const auto fi = static_cast<float>(i);
        const auto fk = static_cast<float>(k);
        float a = 5.0f * fi - 140.0f - 3.0f * fk;
        if (forward)
            a = held ? -45.0f - 3.0f * fk - 5.0f * fi : 5.0f * fi - 50.0f - 3.0f * fk;
        f.SpawnObject(kVolleyBouncer, cx + dir * CosDeg(-a) * 70.0f, f.y + 100.0f + SinDeg(-a) * 70.0f, f.direction,
                      kLayerFront, a, 14.0f - fk, 0);
    }
}

// 3. The first volley leaves on the frame after the throw, the next ones every second frame.
void VolleyStep(Lirrow& f, const UpwardSkill& s) {
    if (Phase(f) != 1 && Phase(f) != 2)
        return;
    if (PhaseFrames(f) % 2 == 0 && Volleys(f) < static_cast<float>(VolleyLimit(f.skillLevels[1]))) {
        ThrowBouncerVolley(f, s, static_cast<int>(Volleys(f)));
        Volleys(f) += 1.0f;
    }
    ++PhaseFrames(f);
}

// ---- The throws ----

void ThrowHeavy(Lirrow& f, const UpwardSkill& s, bool held) {
    const bool forward = s.action == 525;
    const float angle = forward ? -45.0f : -135.0f;
    const float dx = forward ? CosDeg(45.0f) * 70.0f - 20.0f : CosDeg(135.0f) * 70.0f + 15.0f;
    const float dy = 100.0f + SinDeg(forward ? 45.0f : 135.0f) * 70.0f;
    f.SpawnObject(kHeavyKnife, f.AheadX(dx), f.y + dy, f.direction, kLayerFront, angle, 15, 4, held ? 1 : 0);
}

void ThrowLauncher(Lirrow& f, const UpwardSkill& s, bool held) {
    const bool forward = s.action == 530;
    f.SpawnObject(kLauncher, f.AheadX(90.0f), f.y + 160.0f, f.direction, kLayerFront, forward ? -90.0f : -70.0f,
                  forward ? 15.0f : 20.0f, 0, held ? 1 : 0);
}

void ThrowShot(Lirrow& f, const UpwardSkill& s, bool held) {
    switch (s.shot) {
        case Shot::kVolley:
            Phase(f) = held ? 2 : 1;
            f.PlayCharacterSE(kSoundThrow);
            f.PaySkill();
            return;
        case Shot::kHeavy:
            ThrowHeavy(f, s, held);
            f.PlayCharacterSE(kSoundThrow);
            f.PaySkill();
            return;
        case Shot::kLauncher:
            f.PlayCharacterSE(kSoundThrow);
            f.PaySkill();
            ThrowLauncher(f, s, held);
            return;
    }
}

void UpdateUpward(Lirrow& f, const UpwardSkill& s) {
    // 1.
    f.CheckGroundLost();
    f.skillIndex = s.skillIndex;
    // 2.
    if (f.buttons[s.button] == 0)
        f.actionFlags[0] = 0;
    // 3.
    if (s.shot == Shot::kVolley)
        VolleyStep(f, s);
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 5. A tapped move ends with sequence 0.
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    // 6. Held through frame 4: the held form.
    if (f.FrameBegins(0, 4) && f.actionFlags[0] != 0) {
        f.NextSequence();
        f.SpawnEffect(kHeldFlash, f.AheadX(15.0f), f.y + 90.0f, f.direction, kLayerFront);
        return;
    }
    // 7, 8.
    if (f.FrameBegins(0, 5))
        ThrowShot(f, s, false);
    else if (f.FrameBegins(1, 2))
        ThrowShot(f, s, true);
}

}  // namespace

void Lirrow::UpdateUpwardSkill() {
    if (const UpwardSkill* s = FindUpwardSkill(action)) {
        UpdateUpward(*this, *s);
        return;
    }
    UpdateFallback();
}
