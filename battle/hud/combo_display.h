#pragma once

#include <cstdint>
#include <deque>

#include "engine/gfx/design_base.h"

class Character;

// One label of a combo's damage-reducing conditions, sliding in from its side of the screen.
struct ComboLabelEntry {
    float offset = 0.0f;  // horizontal slide distance
    int32_t timer = 0;    // frames of slide-in left
    uint8_t index = 0;    // the combo-flag bit, 0..5
};

using ComboLabelQueue = std::deque<ComboLabelEntry>;

// The combo counter's layout, "data/battle/combo.dat", shared by both sides' displays: the hits,
// rate, accumulation and damage numbers and one label per combo-flag bit.
class CComboDesign : public CDesignBase {
public:
    static constexpr int32_t kLabelCount = 6;
    static constexpr int32_t kMaxShownHits = 99;

    using CDesignBase::Load;
    // Loads the design, binds its four numbers to the values below and finds the labels.
    void Load();
    // The labels go with the objects.
    void Clear() override;
    // Fills the values and labels from the fighter's combo and the queue, then draws at (x, y).
    void DrawCombo(float x, float y, const Character* fighter, const ComboLabelQueue& queue);

    CDesignObjectBase* labels[kLabelCount] = {};  // by combo-flag bit
    int32_t hits = 0;
    int32_t damage = 0;
    float rate = 0.0f;  // per cent
    int32_t accumulation = 0;
};

// A side's combo counter: shown while its fighter hits the opponent more than once in a combo,
// for 180 frames after the last new hit, fading over the last 30. Game thread only.
class CComboDisplay {
public:
    static constexpr int32_t kShowFrames = 180;
    static constexpr int32_t kFadeFrames = 30;
    static constexpr int32_t kSlideFrames = 10;

    CComboDisplay() = default;

    // Binds the display to its design and fighter at battle start (and for a new story opponent)
    // and starts it over as a combo would.
    void Reset(CComboDesign* comboDesign, Character* shownFighter);
    // The start of a new combo of this side's fighter: hidden until its second hit, then sliding
    // in.
    void Restart();
    void Update();
    void Draw();

    CComboDesign* design = nullptr;
    Character* fighter = nullptr;
    float slideOffset = 0.0f;
    float y = 0.0f;
    int32_t lastHits = 0;
    int32_t slideTimer = 0;
    int32_t showTimer = 0;
    uint8_t lastFlags = 0;
    ComboLabelQueue labelQueue;
};
