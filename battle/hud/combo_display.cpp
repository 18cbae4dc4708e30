#include "battle/hud/combo_display.h"

#include <algorithm>
#include <memory>

#include "battle/hud/hud_design_objects.h"
#include "battle/hud/hud_value_sources.h"
#include "engine/gfx/renderer.h"
#include "engine/util/math.h"
#include "fighter/character.h"

namespace {

constexpr const char* kComboDesign = "data/battle/combo.dat";
constexpr int32_t kHitsNumber = 1000;
constexpr int32_t kRateNumber = 1001;
constexpr int32_t kAccumulationNumber = 1002;
constexpr int32_t kDamageNumber = 1003;
// The label of combo-flag bit i.
constexpr int32_t kLabelIds[CComboDesign::kLabelCount] = {2103, 2104, 2105, 2100, 2101, 2102};
constexpr uint8_t kLabelBits = 0x3F;

constexpr float kSlideDistance = 300.0f;
constexpr int32_t kSlideDegreesPerFrame = 9;
constexpr float kLabelSpacing = 12.0f;
constexpr float kRightSideX = 520.0f;
constexpr int32_t kBlendAlpha = 1;

// 300 pixels out at the start of a slide of 10 frames, 0 at its end.
float SlideDistance(int32_t timer) {
    return (1.0f - CosDegI(kSlideDegreesPerFrame * timer)) * kSlideDistance;
}

}  // namespace

void CComboDesign::Load() {
    CDesignBase::Load(kComboDesign);
    const auto bind = [this](int32_t id, std::unique_ptr<INumberValue> source) {
        auto* number = hud::Find<CDesignNumber>(*this, id);
        hud::Bind(number, std::move(source));
        hud::Show(number, true);
    };
    bind(kHitsNumber, std::make_unique<TNumberValue<int32_t*>>(&hits));
    bind(kRateNumber, std::make_unique<TNumberValue<float*>>(&rate));
    bind(kAccumulationNumber, std::make_unique<TNumberValue<int32_t*>>(&accumulation));
    bind(kDamageNumber, std::make_unique<TNumberValue<int32_t*>>(&damage));
    for (int32_t i = 0; i < kLabelCount; ++i)
        labels[i] = FindObject(kLabelIds[i]);
}

void CComboDesign::Clear() {
    CDesignBase::Clear();
    std::fill(std::begin(labels), std::end(labels), nullptr);
}

void CComboDesign::DrawCombo(float x, float drawY, const Character* fighter, const ComboLabelQueue& queue) {
    // 1.
    if (fighter != nullptr) {
        damage = fighter->comboDamage;
        hits = std::min<int32_t>(fighter->comboHits, kMaxShownHits);
        rate = fighter->comboProration * 100.0f;
        accumulation = fighter->comboLimitShown;
    }
    // 2.
    for (CDesignObjectBase* label : labels)
        hud::Show(label, false);
    // 3.
    float place = 0.0f;
    for (const ComboLabelEntry& entry : queue) {
        CDesignObjectBase* label = entry.index < kLabelCount ? labels[entry.index] : nullptr;
        if (label != nullptr) {
            label->visible = 1;
            label->offsetX = entry.offset;
            label->offsetY = place;
        }
        place += kLabelSpacing;
    }
    // 4.
    DrawAt(x, drawY);
}

void CComboDisplay::Reset(CComboDesign* comboDesign, Character* shownFighter) {
    design = comboDesign;
    fighter = shownFighter;
    // A display shown before its fighter's first combo starts over slides in like any other.
    Restart();
}

void CComboDisplay::Restart() {
    slideTimer = kSlideFrames;
    showTimer = 0;
    lastHits = 0;
    lastFlags = 0;
    labelQueue.clear();
}

void CComboDisplay::Update() {
    if (fighter == nullptr)
        return;
    // 1. New flags count only on a frame with a new hit; each condition gets one label per combo.
    if (fighter->comboHits != lastHits) {
        lastHits = fighter->comboHits;
        if (lastHits > 1)
            showTimer = kShowFrames;
        // Worded as "when the last flags are below the combo's, label the bits of the combo's
        // flags less the last": the flags only gain bits within a combo (both are cleared at its
        // start), and there the difference is exactly the bits not yet labelled. Taken as bits, a
        // flag that went away and came back is not labelled again and a lost bit never turns
        // the difference into another condition's label.
        const auto newFlags = static_cast<uint8_t>(fighter->comboFlags & ~lastFlags & kLabelBits);
        for (uint8_t bit = 0; bit < CComboDesign::kLabelCount; ++bit) {
            if ((newFlags >> bit) & 1u)
                labelQueue.push_back({0.0f, kSlideFrames, bit});
        }
        lastFlags = static_cast<uint8_t>(lastFlags | fighter->comboFlags);
    }
    // 2.
    if (showTimer == 0)
        return;
    --showTimer;
    if (slideTimer != 0) {
        slideOffset = SlideDistance(slideTimer);
        --slideTimer;
    } else {
        slideOffset = 0.0f;
    }
    const float outward = fighter->side == 0 ? -1.0f : 1.0f;
    for (ComboLabelEntry& entry : labelQueue) {
        if (entry.timer == 0)
            continue;
        --entry.timer;
        entry.offset = outward * SlideDistance(entry.timer);
    }
}

void CComboDisplay::Draw() {
    if (showTimer == 0 || design == nullptr)
        return;
    CRendererInstance.SetBlendMode(kBlendAlpha);
    const uint32_t alpha = showTimer >= kFadeFrames ? 255u : static_cast<uint32_t>(showTimer * 255 / kFadeFrames);
    design->SetColor(alpha << 24 | 0xFFFFFFu);
    const bool left = fighter == nullptr || fighter->side == 0;
    design->DrawCombo(left ? -slideOffset : kRightSideX + slideOffset, y, fighter, labelQueue);
}
