#pragma once

// The result screen of a won story stage: three grades of the fight as letters that slide in over
// a darkened screen. The story battle lowers the grades during the fight; each grade is a chance
// out of three of a new card, drawn when the player closes the screen. The grades go back to the
// top once the screen has closed.
//
// Phases: 0 fading in (30 frames), 1 the grade panels sliding in (grade j from frame 15 + 15 j,
// the phase ends at frame 75), 2 waiting for the player's key (Advance), 3 closing (60 frames).

#include <cstdint>

#include "engine/gfx/design_base.h"
#include "engine/gfx/tile.h"
#include "engine/util/handle_manager.h"

class CScenarioResult {
public:
    static constexpr int32_t kGradeCount = 3;
    static constexpr int32_t kTopGrade = 3;

    // Loads the screen's design and letter sheet.
    CScenarioResult();
    ~CScenarioResult();
    CScenarioResult(const CScenarioResult&) = delete;
    CScenarioResult& operator=(const CScenarioResult&) = delete;

    // Grades back to the top, panels out to the right, hidden.
    void Init();
    // As Init, keeping the grades (a new stage script).
    void Clear();
    void Show() { shown = true; }
    // Adds the three values to the three grades, each held at 0 or above.
    void AddScores(int32_t a, int32_t b, int32_t c);
    // One frame; false when the screen is not shown.
    bool Update();
    // The player's key: in phase 2 it closes the screen and draws a card chance for every grade.
    void Advance();
    void Draw();

    bool shown = false;
    uint8_t phase = 0;
    int32_t frame = 0;
    int32_t scores[kGradeCount] = {kTopGrade, kTopGrade, kTopGrade};
    uint32_t letterColour[kGradeCount] = {};
    float letterScale[kGradeCount] = {};
    uint8_t fade = 0;

    // The x offset of grade j's panel.
    float SlideOffset(int32_t j) const { return slides_[j] ? slides_[j]->offsetX : slideOffsets_[j]; }

private:
    void SetRankStyle(int32_t j, int32_t t);
    void SetSlide(int32_t j, float x);

    CDesignBase design_;
    CDesignObjectBase* panel_ = nullptr;
    CDesignObjectBase* slides_[kGradeCount] = {};
    CDesignObjectBase* anchors_[kGradeCount] = {};
    // Kept here too, for a design that lacks a panel.
    float slideOffsets_[kGradeCount] = {};
    ManagedHandle letterTexture_ = 0;
    CTile letters_;
};
