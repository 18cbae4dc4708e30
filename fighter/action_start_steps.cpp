#include "fighter/action_start_steps.h"

namespace {

constexpr float kFlightGravity = 0.6f;

}  // namespace

void BeginFlight(CharacterEx& f, float pivotY, float speed) {
    f.vx = 0.0f;
    f.vy = 0.0f;
    f.ay = kFlightGravity;
    f.pivotOffsetX = 0.0f;
    f.pivotOffsetY = pivotY;
    f.actionValues[0] = speed;
    f.actionCounters[3] = 0;
    f.actionValues[4] = 0.0f;
}
