// Elbrin's story moves, started by his story computer player: the drifting hover 725, and the start
// values of the attacks 730..733.
//
// The drift (725, 721): x speed changes by 0.03 a frame toward the middle of the stage (x 640),
// held within -6..6, y speed by 0.0125 toward the height 150, held within -2.5..2.5.
#include <algorithm>

#include "battle/battle_state.h"
#include "fighters/elbrin/elbrin.h"

namespace {

constexpr int16_t kDriftingHover = 725;

void Drift(Elbrin& f) {
    const float towardMiddle = (640.0f - f.x) * static_cast<float>(f.direction) > 0.0f ? 0.03f : -0.03f;
    f.vx = std::clamp(f.vx + towardMiddle, -6.0f, 6.0f);
    f.vy = std::clamp(f.vy + (f.y < 150.0f ? 0.0125f : -0.0125f), -2.5f, 2.5f);
}

void UpdateDriftingHover(Elbrin& f) {
    f.TurnTowardOpponent();
    Drift(f);
    f.StepAnimationInto(kDriftingHover);
}

}  // namespace

int32_t Elbrin::StoryDifficulty() {
    return std::clamp(BattleStateInstance.difficulty, 0, 3);
}

bool Elbrin::StartStoryMoveValues() {
    switch (action) {
        case kDriftingHover:
            return true;
        case 730:
        case 732:
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            ClearMotion();
            return true;
        case 731:
        case 733:
            actionCounters[0] = 0;
            actionValues[0] = 0.0f;
            actionCounters[1] = 0;
            ClearMotion();
            return true;
        default:
            return false;
    }
}

bool Elbrin::UpdateStoryMove() {
    switch (action) {
        case kDriftingHover:
            UpdateDriftingHover(*this);
            return true;
        default:
            return false;
    }
}
