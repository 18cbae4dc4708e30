#include "script/scenario_result_standin.h"

#include <algorithm>

void CScenarioResult::Init() {
    for (int32_t& score : scores)
        score = kTopGrade;
}

void CScenarioResult::AddScores(int32_t a, int32_t b, int32_t c) {
    const int32_t deltas[kGradeCount] = {a, b, c};
    for (int32_t i = 0; i < kGradeCount; ++i) {
        // Widened so that a hostile delta cannot overflow the sum.
        const int64_t sum = int64_t{scores[i]} + deltas[i];
        scores[i] = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
    }
}
