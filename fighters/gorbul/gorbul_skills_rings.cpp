// Gorbul's skills of his third move slot (the 421 command; cards 102, 106): the ring of six orbs
// 540 (B, its centre fixed while he holds the skill) and 541 (C, drifting forward), and the core
// 545 (card 106, B) and 546 (C, launched upward) that his stick steers while he holds the button.
// Both act as the animation flows into sequence 1; they end with the animation (no plain end).
//
// Fields: actionFlags[0] the button still held (545, 546).
#include "engine/util/math.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

constexpr int32_t kRingVoice = 13;
constexpr int32_t kCoreVoice = 18;

// Six orbs laid on a ring of radius 300; each puts itself on the ring at once.
void LayRing(Gorbul& f) {
    const float look = f.action == 540 ? 4.0f : 0.0f;
    for (int k = 0; k < 6; ++k) {
        const auto kf = static_cast<float>(k);
        f.SpawnObject(kRingOrb, f.AheadX(350.0f), f.y + 170.0f + 300.0f * SinDeg(kf - 6.0f), f.direction, 1,
                      60.0f * kf, 300.0f, look);
    }
}

// The hold of sequence 1: on after more than 23 frames with the button let go, or after
// (level of card 106 + 3) x 20 frames.
void HoldCore(Gorbul& f) {
    const bool held = f.actionFlags[0] != 0;
    const int32_t limit = (static_cast<int32_t>(f.SkillLevel(kCoreCard)) + 3) * 20;
    if ((f.sequenceElapsed > 23 && !held) || f.sequenceElapsed >= limit)
        f.NextSequence();
}

}  // namespace

void Gorbul::UpdateRingSkill() {
    const bool core = action >= 545;
    if (RunGroundSkill(core ? kCoreCard : kRingCard, false))
        return;
    if (core)
        AttackButtonHeld(action == 545 ? kButtonB : kButtonC);
    if (SequenceBegins(1)) {
        PaySkill(core ? kCoreVoice : kRingVoice);
        hitResult = 1;
        if (core)
            SpawnObject(kCore, AheadX(55.0f), y + 180.0f, direction, 1, action == 545 ? 0.0f : -90.0f, 10.0f, 0.0f);
        else
            LayRing(*this);
    }
    if (core && sequenceIndex == 1)
        HoldCore(*this);
}
