// The posed flight 214 that several fighters fly in twelve poses.
#include "engine/util/math.h"
#include "fighter/character_ex.h"

namespace {

constexpr int32_t kSoundLaunch = 31;
constexpr int32_t kFlightTrail = 125;
constexpr int16_t kFlightLanding = 215;
constexpr float kFlightCeiling = 680.0f;
constexpr int kButtonD = 3;

// The signed difference from the angle (whole degrees) to the target, within -180..180.
int32_t TurnNeeded(int32_t target, float angle) {
    // Wanted 180 at angle -90 gives 270, which becomes -90: the turn goes the shorter way round.
    int32_t d = target - TruncToInt(angle);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return d;
}

// Corrects by one full turn only, which is enough because Fly wraps each frame and then adds a
// single turn step.
float Wrapped(float angle) {
    if (angle > 180.0f)
        return angle - 360.0f;
    if (angle < -180.0f)
        return angle + 360.0f;
    return angle;
}

// The end pose of the flying pose: turned to the opponent first.
void LeaveFlight(CharacterEx& f) {
    if (f.target != nullptr && (f.direction > 0 ? f.target->x < f.x : f.target->x > f.x)) {
        f.direction = static_cast<int8_t>(-f.direction);
        f.vx = -f.vx;
    }
    // Sequence and frame are read before SetSequence replaces them; poses 3 and 8 carry their
    // frame over into 9 and 11.
    const int16_t s = f.sequenceIndex;
    const int16_t frame = f.frameIndex;
    f.SetSequence(s <= 3 ? 9 : s <= 5 ? 10 : 11);
    if (s == 3 || s == 8)
        f.SetFrame(frame);
}

// One flying frame (poses 1..8); true when the frame ended here.
bool Fly(CharacterEx& f, const CharacterEx::PosedFlightTuning& tuning) {
    float& angle = f.actionValues[1];
    const bool calm = f.weather == 0;
    ++f.actionCounters[3];
    const int32_t d = TurnNeeded(f.actionCounters[1], angle);
    if (tuning.keepsTurn)
        f.actionCounters[2] = static_cast<int16_t>(d);
    // Wrapping comes before the step, so angle can pass 180 by up to one step until the next
    // frame; AbsF below still sees that as backward.
    angle = Wrapped(angle);
    const float step = calm ? tuning.calmTurn : tuning.turn;
    if (d > 0)
        angle += step;
    else if (d < 0)
        angle -= step;
    f.vx = CosDeg(angle) * f.actionValues[0];
    f.vy = SinDeg(angle) * f.actionValues[0];
    if (f.y > kFlightCeiling && f.vy > 0.0f)
        f.vy = 0.0f;
    f.ConsumeSpirit(calm ? 4 : 8, 1);
    if (tuning.banks) {
        f.rotationZ = f.vx < 0.0f ? 180.0f - angle : -angle;
        const int16_t s = f.sequenceIndex;
        if (f.vx < 0.0f && (s == 1 || s == 2))
            f.SetSequence(static_cast<int16_t>(s + 2));
        else if (f.vx >= 0.0f && (s == 3 || s == 4))
            f.SetSequence(static_cast<int16_t>(s - 2));
        if (f.sequenceElapsed % 5 == 1)
            f.SpawnEffect(kFlightTrail, f.AheadX(CosDeg(angle) * 100.0f), f.y + 100.0f + SinDeg(angle) * 100.0f,
                          f.direction, 1);
    }
    const float a = AbsF(angle);
    // Read after banking, which may have changed the sequence. The limits leave gaps: poses 1 and
    // 2 are left above 60 but regained only at 45 or less, and 6 is entered at 135 but left below
    // 120. At 50 degrees the pose stays as it is, so small turns do not flip it to and fro.
    const int16_t now = f.sequenceIndex;
    int16_t pose = -1;
    if ((now == 1 || now == 2) && a > 60.0f)
        pose = 3;
    else if ((now == 4 || now == 5) && a <= 45.0f)
        pose = 1;
    else if ((now == 4 || now == 5) && a >= 135.0f)
        pose = 6;
    else if ((now == 6 || now == 7) && (a < 120.0f || (tuning.turnsUpAt120 && a == 120.0f)))
        pose = 8;
    if (pose >= 0) {
        f.SetSequence(pose);
        // Ending the frame here also skips the button and spirit check and the caller's landing
        // check.
        if (tuning.poseChangeEndsFrame)
            return true;
    }
    if (f.spirit <= 0 || (f.buttons[kButtonD] == 0 && f.actionCounters[3] > 10)) {
        LeaveFlight(f);
        return true;
    }
    return false;
}

}  // namespace

void CharacterEx::UpdatePosedFlight(const PosedFlightTuning& tuning) {
    if (StepAnimation()) {
        SetAction(kActionFall);
        return;
    }
    // Picks the opening pose from the size of the launch angle: up to 45 stays in 1, above 45
    // takes 4, from 135 takes 6. The last two start flying in the next frame.
    if (SequenceBegins(1)) {
        PlaySE(kSoundLaunch);
        const float a = AbsF(actionValues[1]);
        if (a >= 135.0f) {
            SetSequence(6);
            return;
        }
        if (a > 45.0f) {
            SetSequence(4);
            return;
        }
    }
    // An animation that runs on into 9 is sent to pose 5 and flies in this same frame; one that
    // runs on into 10 or 11 falls.
    if (SequenceBegins(9)) {
        SetSequence(5);
    } else if (SequenceBegins(10) || SequenceBegins(11)) {
        SetAction(kActionFall);
        return;
    }
    actionCounters[1] = FlightStickAngle(actionCounters[1]);
    const int16_t s = sequenceIndex;
    if (s >= 9 && s <= 11)
        vy -= ay;
    else if (tuning.whileFlying != nullptr)
        tuning.whileFlying(*this);
    if (s >= 1 && s <= 8 && Fly(*this, tuning))
        return;
    if (HasLanded()) {
        y = GetFloorHeight();
        ay = 0.0f;
        vy = 0.0f;
        // Poses 9 to 11 are already falling, so they land standing; a touchdown in flight has its
        // render state reset and goes to the flight landing.
        if (sequenceIndex >= 9) {
            SetAction(kActionStandAlt);
            ClearMotion();
        } else {
            ResetRenderState();
            SetAction(kFlightLanding);
        }
    }
}
