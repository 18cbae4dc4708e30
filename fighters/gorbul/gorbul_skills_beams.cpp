// Gorbul's skills of his second move slot (the 236 command; cards 101, 105): the charge light with
// five sweeping beams 520 (B), 521 (C, a wider sweep) and their air forms 522, 523, and the lance
// 525 (card 105, B) and 526 (C). Everything happens at frame 6 of sequence 0, where the skill
// counts as having acted; the light and the beams ride in front of him until his frame 15.
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kLightAndBeams = 815;
constexpr int32_t kBeamVoice = 12;
constexpr int32_t kLanceVoice = 16;
constexpr int16_t kAirFallFrame = 17;
constexpr float kLightSequence = 0.0f;
constexpr float kBeamSequence = 1.0f;

// The light, then five beams turning to their final angles: -10..10 degrees (B) or -16..16 (C).
void LightTheBeams(Gorbul& f, bool wide) {
    const float atX = f.AheadX(95.0f);
    const float atY = f.y + 150.0f;
    f.SpawnObject(kLightAndBeams, atX, atY, f.direction, 1, 0.0f, 0.0f, kLightSequence);
    for (int i = 0; i < 5; ++i) {
        const float turn = wide ? -16.0f + 8.0f * static_cast<float>(i) : -10.0f + 5.0f * static_cast<float>(i);
        f.SpawnObject(kLightAndBeams, atX, atY, f.direction, 1, turn, 0.0f, kBeamSequence);
    }
    if (wide) {
        f.PlayCharacterSE(kBeamVoice);
        f.AddCardGaugeScaled(50);
    } else {
        f.AddCardGaugeScaled(50);
        f.PlayCharacterSE(kBeamVoice);
    }
    f.ConsumeSpirit(200, 120);
}

void ThrowLance(Gorbul& f) {
    f.SpawnObject(kLance, f.AheadX(95.0f), f.y + 145.0f, f.direction, 1, 0.0f, 20.0f,
                  static_cast<float>(kLanceSequence));
    f.PlayCharacterSE(kLanceVoice);
    f.AddCardGaugeScaled(50);
    f.ConsumeSpirit(200, 120);
}

}  // namespace

void Gorbul::UpdateBeamSkill() {
    const bool air = action == 522 || action == 523;
    const bool lance = action >= 525;
    if (air ? RunAirSkill(kBeamCard, 0) : RunGroundSkill(lance ? kLanceCard : kBeamCard, true))
        return;
    if (air && FrameBegins(0, kAirFallFrame))
        ay = kAirSkillGravity;
    if (!FrameBegins(0, 6))
        return;
    hitResult = 1;
    if (lance)
        ThrowLance(*this);
    else
        LightTheBeams(*this, action == 521 || action == 523);
}
