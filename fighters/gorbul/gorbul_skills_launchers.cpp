// Gorbul's skills of his first move slot (the 214 command; cards 100, 104, 108): the launchers
// 500 (B) and 501 (C) with their air forms 502 and 503, which throw four to six launchers 810 up
// and ahead (or back); the bomb launcher 505, 506 and its air forms 507, 508, one launcher 811; and
// the sowing 510, 511 with its air forms 512, 513, which fans seeds 812 downward frame by frame.
//
// Fields: actionCounters[0] the sowing runs (1), actionValues[1] the seeds sown. The air forms hang
// until their frame 11 of sequence 0, then fall; the landing is sequence 2 (512, 513: sequence 1,
// stepped into by the landing).
#include "engine/util/math.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kAirLandingFrame = 11;
constexpr float kSowingFallGravity = 0.5f;

bool AirForm(int16_t action) {
    return action == 502 || action == 503 || action == 507 || action == 508 || action == 512 || action == 513;
}

// The C forms: 501, 503, 506, 508, 511, 513.
bool CForm(int16_t action) {
    switch (action) {
        case 501:
        case 503:
        case 506:
        case 508:
        case 511:
        case 513:
            return true;
        default:
            return false;
    }
}

// Four launchers while card 100 is unlearnt or at level 0, five at levels 1 to 3, six from 4.
int LauncherCount(int8_t level) {
    return level < 1 ? 4 : level < 4 ? 5 : 6;
}

void ThrowLaunchers(Gorbul& f) {
    const float first = CForm(f.action) ? -110.0f : -20.0f;
    const int n = LauncherCount(f.SkillLevel(kLauncherCard));
    for (int i = 0; i < n; ++i)
        f.SpawnObject(kLauncher, f.AheadX(38.0f), f.y + 177.0f, f.direction, 1, first - 10.0f * static_cast<float>(i),
                      6.0f, static_cast<float>(kLauncherSequence));
    f.PaySkill(10);
}

void ThrowBombLauncher(Gorbul& f) {
    const float angle = CForm(f.action) ? -45.0f : -60.0f;
    f.SpawnObject(kBombLauncher, f.AheadX(38.0f), f.y + 177.0f, f.direction, 1, angle, 6.0f,
                  static_cast<float>(kLauncherSequence));
    f.PaySkill(6);
}

// One seed a frame while the sowing runs: 16 (B) or 30 (C) of them, fanning from 80 degrees
// downward by 9 degrees a frame while their speed swells and shrinks. The count goes on past the
// last seed.
void Sow(Gorbul& f) {
    if (f.actionCounters[0] != 1)
        return;
    float& w = f.actionValues[1];
    const bool c = CForm(f.action);
    if (w < (c ? 30.0f : 16.0f)) {
        const float angle = 80.0f - 9.0f * w;
        const float speed = c ? 20.0f * SinDeg(10.0f * w) + 2.0f : 16.0f * SinDeg(12.0f * w) + 2.0f;
        const float atX = f.x + static_cast<float>(f.direction) * (5.0f * w - 85.0f + 100.0f * CosDeg(-angle));
        const float atY = f.y + 120.0f + 40.0f * SinDeg(-angle);
        f.SpawnObject(kSeed, atX, atY, f.direction, 1, angle, speed, 0.0f, w);
    }
    w += 1.0f;
}

// 512, 513: they drift on their reduced speeds; a landing in sequence 0 steps into the landing 1
// and ends the sowing. True when the frame ends.
bool RunAirSowing(Gorbul& f) {
    f.skillIndex = kSowingCard;
    if (f.sequenceIndex == 1 && f.CheckGroundLost())
        return true;
    if (f.sequenceIndex == 0 && f.HasLanded()) {
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        f.NextSequence();
        f.actionCounters[0] = 0;
    }
    if (f.StepAnimationInto(kActionStand))
        return true;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return true;
    }
    return false;
}

}  // namespace

void Gorbul::UpdateLauncherSkill() {
    const bool air = AirForm(action);
    const bool sowing = action >= 510;
    const int8_t card = sowing ? kSowingCard : action >= 505 ? kBombCard : kLauncherCard;
    if (sowing && air) {
        if (RunAirSowing(*this))
            return;
    } else if (air ? RunAirSkill(card, kAirLandingFrame) : RunGroundSkill(card, true)) {
        return;
    }
    if (sowing)
        Sow(*this);
    if (air && FrameBegins(0, kAirLandingFrame))
        ay = sowing ? kSowingFallGravity : kAirSkillGravity;
    if (sowing) {
        if (FrameBegins(0, 3)) {
            PaySkill(10);
            actionCounters[0] = 1;
        }
        return;
    }
    if (FrameBegins(0, 4)) {
        if (card == kLauncherCard)
            ThrowLaunchers(*this);
        else
            ThrowBombLauncher(*this);
    }
}
