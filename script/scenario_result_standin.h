#pragma once

// Stand-in for the story result screen until scripts and story are built: it keeps the three
// grades the story battle lowers and never shows a screen. The scripts subsystem replaces it.

#include <cstdint>

class CScenarioResult {
public:
    static constexpr int32_t kGradeCount = 3;
    static constexpr int32_t kTopGrade = 3;

    // The grades back to the top (a new story, or the screen has closed).
    void Init();
    // Adds the three values to the three grades, each held at 0 or above.
    void AddScores(int32_t a, int32_t b, int32_t c);

    int32_t scores[kGradeCount] = {kTopGrade, kTopGrade, kTopGrade};
};
