/*
 * Steps a ground dash from the tuning values in GroundDash: UpdateGroundDash handles speed,
 * animation and the launch, and RunGroundDash decides whether a jump or a stop ends the run. Once
 * either sets a new action, the rest of the frame's step is skipped.
 */
#include "fighter/ground_dash.h"

#include <algorithm>

#include "fighter/movement_actions.h"

namespace {

using namespace movement_action;

constexpr float kBurstHeight = 80.0f;

}  // namespace

bool RunGroundDash(CharacterEx& f, const GroundDash& dash, int32_t dustPattern) {
    if (dash.runsPastSequence1 ? f.sequenceIndex < 1 : f.sequenceIndex != 1)
        return false;
    f.RaiseDashDustEvery5(dustPattern, dash.back);
    if (dash.jumps && f.stickY < 0) {
        f.SetAction(f.StickForward() ? kDashJumpForward : kDashJump);
        return true;
    }
    // Counts frames of the run. Releasing the stick ends it only once the count exceeds quickStop,
    // so a tap still runs that far; exceeding longest ends it even while the stick is held.
    int16_t& run = f.actionCounters[0];
    ++run;
    const bool held = dash.back ? f.StickBack() : f.StickForward();
    if ((!held && run > dash.quickStop) || run > dash.longest) {
        f.SetAction(dash.back ? kBackDashStop : kDashStop);
        return true;
    }
    return false;
}

void UpdateGroundDash(CharacterEx& f, const GroundDash& dash, int32_t dustPattern) {
    f.CheckGroundLost();
    f.dashMomentum = 1;
    // Brakes towards the cruise speed without undershooting: at cruise 6 and brake 0.5, a speed of
    // 6.3 becomes 6, not 5.8.
    if (dash.cruiseSpeed > 0.0f && f.vx > dash.cruiseSpeed)
        f.vx = std::max(dash.cruiseSpeed, f.vx - dash.cruiseBrake);
    if (f.StepAnimation() && dash.stopsAtChainEnd) {
        f.SetAction(dash.back ? kBackDashStop : kDashStop);
        return;
    }
    const auto launch = [&f, &dash] {
        const bool launches = dash.launchFrame == 0 ? f.SequenceBegins(dash.launchSequence)
                                                    : f.FrameBegins(dash.launchSequence, dash.launchFrame);
        if (!launches)
            return;
        f.SetSpeedX(dash.launchSpeed);
        if (dash.launchCountsAsRun)
            ++f.actionCounters[0];
        f.LaunchDashBurst(f.AheadX(dash.burstAhead), f.y + dash.burstFrontHeight, f.x, f.y + kBurstHeight, dash.back);
    };
    // Launching first lets a counted launch add to the run before its limits are tested; launching
    // afterwards happens only if the run did not end this frame.
    if (dash.launchesBeforeRun)
        launch();
    if (RunGroundDash(f, dash, dustPattern))
        return;
    if (!dash.launchesBeforeRun)
        launch();
}

void UpdateBackDashStop(CharacterEx& f, float deceleration) {
    f.CheckGroundLost();
    // Expects a backward, negative vx and a positive deceleration; the clamp stops the slide from
    // turning into forward movement.
    f.vx += deceleration;
    if (f.vx > 0.0f) {
        f.vx = 0.0f;
        f.dashMomentum = 0;
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        f.dashMomentum = 0;
    }
}
