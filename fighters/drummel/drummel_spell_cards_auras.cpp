// Drummel's spell cards that leave an aura on him: the dash aura 611 (211, 861: his dashes and
// flights strike while it lasts), the heat 614 (214, 864: heat builds while he fights, until the
// aura throws him into the card's finishing part) and the overdrive 616 (216, 866: 600 frames in
// which he cannot guard and the aura sends out shock waves). The overdrive's countdown is his
// frame's (drummel_update.cpp).
#include <algorithm>

#include "fighter/attack_motion.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int32_t kOverdriveFrames = 600;

// 611 and 616: declared at 0.4, the aura put on him as 1 begins, 1 held for 20 frames.
void UpdateAuraCard(Drummel& f, int16_t aura, int32_t voice) {
    f.ShowSpellBackground();
    if (f.action == 616 && f.overdriveFrames != 0)
        f.overdriveFrames = kOverdriveFrames;
    if (f.BeginSpellCardFrame(false, 0))
        return;
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 20) {
        f.NextSequence();
        return;
    }
    if (f.StepSpellCardAnimation(false, 0))
        return;
    if (f.FrameBegins(0, 4))
        f.DeclareSpell(40, f.x, f.y + 110.0f, false);
    if (f.SequenceBegins(1)) {
        // The overdrive shouts before its aura appears, the dash aura after.
        const bool overdrive = f.action == 616;
        if (overdrive)
            f.PlayCharacterSE(voice);
        f.SpawnObject(aura, f.x, f.y + 150.0f, f.direction, DrummelObject::kLayerBehind, 0.0f, 25.0f, 0.0f);
        if (overdrive)
            f.overdriveFrames = kOverdriveFrames;
        else
            f.PlayCharacterSE(voice);
    }
}

// 614: the first use declares the card and puts the heat aura on him, ending as 1 begins; the
// aura later throws him into 1 (its first frame steps on, so it is no start of 1) for the finish.
void UpdateHeat(Drummel& f) {
    f.ShowSpellBackground();
    if (f.sequenceIndex == 0) {
        f.CheckGroundLost();
    } else if (f.sequenceIndex == 5 || f.sequenceIndex == 6) {
        if (FallOrLand(f, CharacterEx::LandingOrder::kStopFirst))
            return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4)) {
        f.DeclareSpell(40, f.HandX(), f.HandY(), false);
        f.SpawnObject(kHeatAura, f.x, f.y + 100.0f, f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 4.0f);
    }
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(2)) {
        f.FreezeOpponent(40);
        f.PlaySpellCardSystemSound(23);
        f.SpawnEffect(115, f.HandX(), f.HandY(), f.direction, 1);
        f.SpawnObject(kHeatAura, f.x, f.y + 100.0f, f.direction, DrummelObject::kLayerBehind, 0.0f, 2.0f, 3.0f);
    }
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= 60) {
        f.NextSequence();
        return;
    }
    if (f.SequenceBegins(4)) {
        f.SpawnObject(kHeatAura, f.HandX(), f.HandY(), f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kHeatAura, f.HandX(), f.HandY(), f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 10.0f);
        f.PlayCharacterSE(116);
    }
    if (f.sequenceIndex == 4) {
        f.heatGlow = std::max(f.heatGlow - 5, 0);
        if (f.sequenceElapsed > 149) {
            f.NextSequence();
            return;
        }
    }
    if (f.FrameBegins(5, 7))
        f.ay = 0.3f;
}

}  // namespace

bool Drummel::UpdateAuraSpellCard() {
    switch (action) {
        case 611:
            UpdateAuraCard(*this, kDashAura, 113);
            return true;
        case 614:
            UpdateHeat(*this);
            return true;
        case 616:
            UpdateAuraCard(*this, kOverdriveAura, 16);
            return true;
        default:
            return false;
    }
}
