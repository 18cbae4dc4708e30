// Hollen's objects that are no projectiles of a move: the burst particles 848 of her charged 302
// and 304 (sequence 2), the screen-wide streak 950 that follows her drift, the sparkle emitter 980,
// the objects of her scenario codes (the falling and rising pieces 981, the held piece 990, the
// carrier 999), the six cooldown gauges 996 on the HUD and the guard markers 998 (two at a time,
// turning opposite ways in sequences 0 and 1).
#include <algorithm>

#include "fighter/battle_link.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::Alpha;
using shared_objects::End;
using shared_objects::SetAlpha;

constexpr int32_t kOpaque = 255;

// Where a gauge piece stands on the screen, for side 0 and side 1.
struct GaugePlace {
    float x[2];
    float y;
};
constexpr GaugePlace kIconA{{56.0f, 584.0f}, 376.0f};
constexpr GaugePlace kIconB{{152.0f, 488.0f}, 375.0f};
constexpr GaugePlace kBarA{{82.0f, 558.0f}, 422.0f};
constexpr GaugePlace kBarB{{177.0f, 463.0f}, 422.0f};

// A gauge piece is hidden while the HUD slides out.
int32_t ShownAlpha() {
    return battle_link::HudSlidingOut() ? 0 : kOpaque;
}

// The width of a filling bar: the share of the cooldown that has run, 0..79 pixels; a cooldown
// without a length shows a full bar.
float FillingWidth(int32_t start, int32_t left) {
    if (start <= 0)
        return HollenObject::kGaugeWidth;
    const float width = static_cast<float>(start - left) / static_cast<float>(start) * HollenObject::kGaugeWidth;
    return std::clamp(width, 0.0f, HollenObject::kGaugeWidth);
}

}  // namespace

bool HollenObject::StartEffectObject() {
    switch (action) {
        case kBurstParticle:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 2)
                objectValues[1] = RandomInt(100) < 50 ? 1.0f : -1.0f;
            return true;
        case kDriftOverlay:
            x = 320.0f;
            y = 240.0f;
            screenSpace = 1;
            freezeExempt = 1;
            scaleX = 2.0f;
            rotationZ = fighter != nullptr ? -fighter->driftAngle : 0.0f;
            objectValues[0] = 0.0f;
            return true;
        case kSparkleEmitter:
            InitSpiralEmitter();
            return true;
        case kScenarioFall:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1)
                SetAlpha(*this, 0);
            return true;
        case kScenarioHold:
            shared_objects::EnterChosenSequence(*this);
            return true;
        case kCooldownGauge:
            screenSpace = 1;
            shared_objects::EnterChosenSequence(*this);
            return true;
        case kGuardMarker:
            rotationZ = 0.0f;
            rotationY = 60.0f;
            shared_objects::EnterChosenSequence(*this);
            return true;
        case kScenarioCarrier:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 4) {
                vx = P(0);
                vy = P(1);
            }
            return true;
        default:
            return false;
    }
}

bool HollenObject::UpdateEffectObject() {
    if (action == kSparkleEmitter) {
        UpdateSpiralEmitter();
        Step();
        return true;
    }
    if (action != kBurstParticle && action != kDriftOverlay && action != kScenarioFall && action != kScenarioHold &&
        action != kCooldownGauge && action != kGuardMarker && action != kScenarioCarrier)
        return false;
    if (fighter == nullptr) {
        End(*this);
        return true;
    }
    switch (action) {
        case kBurstParticle:
            UpdateBurstParticle();
            break;
        case kDriftOverlay:
            UpdateDriftOverlay();
            break;
        case kScenarioFall:
            UpdateScenarioFall();
            break;
        case kScenarioHold:
            UpdateScenarioHold();
            break;
        case kCooldownGauge:
            UpdateCooldownGauge();
            break;
        case kGuardMarker:
            UpdateGuardMarker();
            break;
        default:
            UpdateScenarioCarrier();
            break;
    }
    return true;
}

// 848: flies out along its angle, flattened, slowing, turning, growing and fading; it keeps its
// animation frame while her hit-stop holds, and ends when its animation moves on.
void HollenObject::UpdateBurstParticle() {
    if (sequenceIndex == 2) {
        SetVelocityByAngle(P(0), P(1));
        vy *= 0.2f;
        P(1) = std::max(0.5f, P(1) - 0.5f);
        rotationZ += objectValues[1];
        shared_objects::AddScale(*this, 0.02f);
        if (Alpha(*this) <= 5) {
            End(*this);
            return;
        }
        SetAlpha(*this, Alpha(*this) - 5);
        shared_objects::Move(*this);
    }
    if (fighter->hitStop != 0)
        return;
    if (!Step())
        return;
    if (Begun(1) || Begun(2))
        End(*this);
}

// 950: as bright as the drift is fast (full at 12.5 and above), turned along it; a new dash or
// glide of hers lets it fade by 10 a frame. Its texture scrolls by 10 pixels a frame.
void HollenObject::UpdateDriftOverlay() {
    const Hollen& owner = *fighter;
    if (owner.timeStopTimer == 0)
        freezeExempt = 0;
    if (objectCounters[0] == 0) {
        rotationZ = -owner.driftAngle;
        SetAlpha(*this, std::min(kOpaque, static_cast<int32_t>(owner.driftSpeed / 12.5f * 255.0f)));
        const int16_t ownerAction = owner.action;
        if ((ownerAction == 214 || ownerAction == 200 || ownerAction == 201) && owner.sequenceIndex == 0) {
            objectCounters[0] = 1;
            return;
        }
    }
    if (objectCounters[0] == 1 && !Fade(10, 10))
        return;
    if (!Step())
        return;
    objectValues[0] -= 10.0f;
    SetSpriteTextureOffset(objectValues[0], 0.0f);
}

// 981: sequence 0 falls from high up into the stage (the camera quakes from 1300 down) and swells
// for ten frames once it is down; sequence 1 fades in and ends as the fall lands. A piece that has
// just entered sequence 1 by its animation is thrown off.
void HollenObject::UpdateScenarioFall() {
    Hollen& owner = *fighter;
    if (sequenceIndex == 0) {
        if (y < 1300.0f)
            owner.scenarioQuake = 1;
        if (y > 0.0f) {
            y -= 30.0f;
        } else {
            shared_objects::AddScale(*this, 0.2f);
            owner.scenarioDone = 1;
            if (++objectCounters[0] > 9) {
                End(*this);
                return;
            }
        }
    } else if (sequenceIndex == 1) {
        SetAlpha(*this, std::min(kOpaque, Alpha(*this) + 5));
        if (owner.scenarioDone != 0) {
            End(*this);
            return;
        }
    }
    if (!MoveAndStep())
        return;
    if (Begun(1)) {
        vx = 15.0f;
        vy = 15.0f;
        ay = 0.2f;
    }
}

// 990: stays while scenario code 315 holds it, then fades by 8 a frame.
void HollenObject::UpdateScenarioHold() {
    if (sequenceIndex == 1) {
        if (fighter->scenarioObjectHold == 0)
            objectCounters[0] = 1;
        if (objectCounters[0] == 1 && !Fade(8, 8))
            return;
    }
    Step();
}

// 996: each piece in its corner of her side; the icons grey while their cooldown runs, the bars
// run from empty to full over the cooldown and the overlays cover the bars meanwhile. All hide while
// the HUD slides out.
void HollenObject::UpdateCooldownGauge() {
    const Hollen& owner = *fighter;
    const size_t s = owner.side == 0 ? 0 : 1;
    const auto place = [this, s](const GaugePlace& at) {
        x = at.x[s];
        y = at.y;
    };
    switch (sequenceIndex) {
        case kGaugeIconA:
        case kGaugeIconB: {
            const bool a = sequenceIndex == kGaugeIconA;
            place(a ? kIconA : kIconB);
            filterMode = (a ? owner.cooldownA : owner.cooldownB) > 0 ? 1 : 0;
            SetAlpha(*this, ShownAlpha());
            break;
        }
        case kGaugeBarA:
        case kGaugeBarB: {
            const bool a = sequenceIndex == kGaugeBarA;
            place(a ? kBarA : kBarB);
            objectValues[1] = kGaugeWidth;
            if ((a ? owner.cooldownA : owner.cooldownB) > 0) {
                SetSequence(a ? kGaugeFillingA : kGaugeFillingB);
                return;
            }
            SetAlpha(*this, ShownAlpha());
            break;
        }
        case kGaugeFillingA:
        case kGaugeFillingB: {
            const bool a = sequenceIndex == kGaugeFillingA;
            place(a ? kBarA : kBarB);
            const int32_t left = a ? owner.cooldownA : owner.cooldownB;
            objectValues[1] = FillingWidth(a ? owner.cooldownAStart : owner.cooldownBStart, left);
            if (left <= 0) {
                SetSequence(a ? kGaugeBarA : kGaugeBarB);
                return;
            }
            SetAlpha(*this, ShownAlpha());
            break;
        }
        case kGaugeOverlayA:
        case kGaugeOverlayB: {
            const bool a = sequenceIndex == kGaugeOverlayA;
            place(a ? kBarA : kBarB);
            const bool running = (a ? owner.cooldownA : owner.cooldownB) > 0;
            // Her rules let cooldown B's overlay (sequence 8) ignore the HUD's slide and stay on
            // screen over a bar and an icon that have gone; mended: it hides with them, as A's
            // overlay does.
            SetAlpha(*this, running ? ShownAlpha() : 0);
            break;
        }
        default:
            break;
    }
    if (!Step())
        return;
    if (sequenceIndex >= kGaugeBarA && sequenceIndex <= kGaugeFillingB)
        SetSpriteRect(0.0f, 0.0f, objectValues[1], 4.0f);
}

// 998: beside her at the guard's point while she guards, then fading by 10. Only the marker of
// sequence 0 lets the next guard have a new pair.
void HollenObject::UpdateGuardMarker() {
    Hollen& owner = *fighter;
    rotationZ += sequenceIndex == 0 ? 5.0f : -5.0f;
    const bool first = sequenceIndex == 0;
    // Following and fading are the two ways of the marker's frame, each closed by its own step
    // ("Then step. While `counter` is 1: alpha -= 10 ...; step"): the frame it lets go it still
    // stands at full alpha, and fades from the next.
    if (objectCounters[0] == 0) {
        const int16_t a = owner.action;
        if (a >= 150 && a <= 158) {
            const CharacterEx::GuardFlashPoints& points = CharacterEx::kGuardFlashPoints;
            const int row = points.Row(a);
            x = owner.x + static_cast<float>(direction) * points.ahead[row];
            y = owner.y + points.above[row];
        } else {
            objectCounters[0] = 1;
            if (first)
                owner.guardEffectShown = 0;
        }
    } else if (!Fade(10, 10)) {
        return;
    }
    // A marker whose animation ends while the guard still shows it lets the next guard have one.
    if (!Step() && first && objectCounters[0] == 0)
        owner.guardEffectShown = 0;
}

// 999: carries her sideways while it flies in sequences 0 and 1, and ends off the stage; a carrier
// that has just entered sequence 1 by its animation is thrown off and falls.
void HollenObject::UpdateScenarioCarrier() {
    if (sequenceIndex == 0 || sequenceIndex == 1) {
        fighter->x = x;
        if (x > 1480.0f || x < -200.0f) {
            End(*this);
            return;
        }
        if (sequenceIndex == 1)
            vy -= ay;
    }
    if (!MoveAndStep())
        return;
    if (Begun(1)) {
        vx = 15.0f;
        vy = 15.0f;
        ay = 0.2f;
    }
}
