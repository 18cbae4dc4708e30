// Gorbul's skills of his fourth move slot (the 623 command; cards 103, 107): the rush 560 (B) and
// 561 (C, longer and faster), which runs at the opponent trailing sparks 825 and strikes as it
// reaches him, and the sweep 565 (card 107, B) and 566 (C): a burst backward under an arc of five
// flashes 826 over him.
//
// Fields: none beyond the motion.
#include <algorithm>

#include "fighter/shared_object_conventions.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;
using shared_objects::DiceF;

namespace {

constexpr int16_t kRushFlash = 825;
constexpr int32_t kRushVoice = 14;
constexpr int32_t kStrikeVoice = 11;
constexpr int32_t kSweepVoice = 17;
constexpr int32_t kRushEffect = 127;

struct RushForm {
    float slowest;
    int32_t frames;
};
constexpr RushForm kRushB{9.0f, 25};
constexpr RushForm kRushC{11.0f, 40};

// The sweep's flashes, frame by frame along an arc over him: ahead and above his feet.
struct ArcPoint {
    int16_t frame;
    float ahead;
    float above;
};
constexpr ArcPoint kSweepArc[] = {
    {2, 45.0f, 26.0f}, {3, 58.0f, 217.0f}, {4, 5.0f, 266.0f}, {5, -64.0f, 234.0f}, {6, -90.0f, 132.0f},
};

void LaunchRush(Gorbul& f) {
    f.vx = 15.0f;
    if (f.action == 560) {
        f.ConsumeSpirit(200, 120);
        f.AddCardGaugeScaled(50);
        f.PlayCharacterSE(kRushVoice);
    } else {
        f.PlayCharacterSE(kRushVoice);
        f.ConsumeSpirit(200, 120);
        f.AddCardGaugeScaled(50);
    }
    f.SpawnEffect(kRushEffect, f.x, f.y, f.direction, -1);
}

// Sequence 1: slowing to its cruise; on into the strike after its frames or as soon as the
// opponent is no more than 120 ahead; sparks on every even frame otherwise.
void Rush(Gorbul& f) {
    const RushForm& form = f.action == 560 ? kRushB : kRushC;
    f.vx = std::max(f.vx - 0.5f, form.slowest);
    const Character* opponent = f.Opponent();
    const bool reached = opponent != nullptr && static_cast<float>(f.direction) * (opponent->x - f.x) <= 120.0f;
    if (f.sequenceElapsed >= form.frames || reached) {
        f.NextSequence();
        return;
    }
    if (f.sequenceElapsed % 2 != 0)
        return;
    const float angle = DiceF(360);
    const float speed = DiceF(50) * 0.1f + 5.0f;
    const float dy = DiceF(200);
    const float dx = DiceF(100);
    f.SpawnObject(kRushFlash, f.x + 50.0f - dx, f.y + dy, f.direction, 1, angle, speed, 1.0f);
}

// Sequence 2: the strike, braking; puffs at his fist in its first frames.
void Strike(Gorbul& f) {
    f.SlowBy(0.5f);
    if (f.frameIndex <= 4 && f.sequenceElapsed % 4 == 0)
        f.SpawnObject(kRushFlash, f.AheadX(56.0f), f.y + 127.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    if (f.FrameBegins(2, 2))
        f.PlayCharacterSE(kStrikeVoice);
}

void UpdateRush(Gorbul& f) {
    if (f.RunGroundSkill(kRushCard, false))
        return;
    if (f.SequenceBegins(1))
        LaunchRush(f);
    if (f.sequenceIndex == 1)
        Rush(f);
    else if (f.sequenceIndex == 2)
        Strike(f);
}

void UpdateSweep(Gorbul& f) {
    if (f.frameIndex >= 7 && f.CheckGroundLost())
        return;
    f.skillIndex = kSweepCard;
    if (f.vx < 0.0f)
        f.vx = std::min(f.vx + 0.5f, 0.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 1))
        f.vx = -20.0f;
    if (f.FrameBegins(0, 2)) {
        f.PlayCharacterSE(kSweepVoice);
        f.ConsumeSpirit(200, 120);
        f.AddCardGaugeScaled(50);
    }
    for (const ArcPoint& point : kSweepArc)
        if (f.FrameBegins(0, point.frame))
            f.SpawnObject(kSweepFlash, f.AheadX(point.ahead), f.y + point.above, f.direction, 1, DiceF(360), 0.0f,
                          0.0f);
}

}  // namespace

void Gorbul::UpdateRushSkill() {
    if (action == 560 || action == 561)
        UpdateRush(*this);
    else
        UpdateSweep(*this);
}
