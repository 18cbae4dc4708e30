// Hestra's grab of skill slot 1 (card 105): 525 throws the caught opponent ahead of her, 526
// behind her; with the button held to the end of the carry she follows it with the rush 529. From
// level 2 of the card the grab starts in the quicker sequence 2, 3 or 4. It cannot catch an
// opponent in the air.
//
// Fields: actionFlags[0] the button still held (B for 525, C for 526).
#include "fighters/hestra/hestra.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_move_steps.h"

namespace {

constexpr int32_t kGrabGauge = 25;
constexpr int8_t kGrabCard = 5;  // skill card 105

constexpr int16_t kCarry = 1;
constexpr int16_t kHeld = 100;
constexpr int16_t kHeldTurned = 102;
constexpr int16_t kThrown = 53;
constexpr int16_t kLaunched = 71;
constexpr int16_t kRush = 529;

// A connecting grab takes the opponent into her hold.
void Catch(Hestra& f, Character& opponent) {
    f.StartHold();
    opponent.SetAction(kHeld);
    opponent.ClearMotion();
    opponent.direction = static_cast<int8_t>(-f.direction);
    opponent.x = f.AheadX(95.0f);
    opponent.y = f.y;
}

// The carry of sequence 1: where the opponent is put at the first tick of frames 1..5. 525 keeps
// it in front and throws it ahead; 526 swings it round behind her.
void Carry(Hestra& f, Character& opponent) {
    const bool behind = f.action == 526;
    const auto dir = static_cast<float>(f.direction);
    if (f.FrameBegins(kCarry, 1)) {
        opponent.SetAction(kHeldTurned);
        opponent.x = f.AheadX(55.0f);
    }
    if (f.FrameBegins(kCarry, 2))
        opponent.x = f.AheadX(25.0f);
    if (f.FrameBegins(kCarry, 3))
        opponent.x = f.AheadX(20.0f);
    if (f.FrameBegins(kCarry, 4)) {
        if (behind) {
            opponent.x = f.x - dir * 5.0f;
            opponent.direction = f.direction;
        } else {
            opponent.SetAction(kHeld);
            opponent.x = f.AheadX(25.0f);
        }
    }
    if (f.FrameBegins(kCarry, 5)) {
        const float throwX = behind ? f.x - dir * 25.0f : f.AheadX(45.0f);
        const auto facing = static_cast<int8_t>(behind ? f.direction : -f.direction);
        f.ReleaseHold();
        opponent.x = throwX;
        if (opponent.life < 1) {
            // A knocked-out opponent is launched instead of thrown down.
            opponent.knockbackX = -10.0f;
            opponent.knockbackY = 7.5f;
            opponent.SetAction(kLaunched);
            opponent.direction = facing;
        } else {
            opponent.SetAction(kThrown);
        }
    }
}

void UpdateGrab(Hestra& f) {
    const bool ahead = f.action == 525;
    const int16_t s = f.sequenceIndex;
    // 1.
    const bool groundCheck = ahead ? s != kCarry : s == 0;
    if (groundCheck || (s == kCarry && f.frameIndex > 5))
        f.CheckGroundLost();
    f.skillIndex = kGrabCard;
    if (f.buttons[ahead ? kButtonB : kButtonC] == 0)
        f.actionFlags[0] = 0;
    // 2. A start sequence that runs out, or the carry's end, ends the move.
    if (f.StepAnimation() || f.SequenceBegins(1) || f.SequenceBegins(2) || f.SequenceBegins(3) || f.SequenceBegins(4)) {
        f.SetAction(kActionStand);
        return;
    }
    Character* opponent = f.Opponent();
    // 3.
    if (f.sequenceIndex != kCarry) {
        if (f.FrameBegins(2)) {
            f.ConsumeSpirit(kSkillCost, kSkillDelay);
            f.AddCardGaugeScaled(kGrabGauge);
            if (opponent == nullptr || !opponent->IsGrounded())
                f.hitCounter = 0;
        }
        if ((f.hitResult == 1 || f.hitResult == 7) && opponent != nullptr) {
            // Whichever start sequence caught, the carry follows.
            f.SetSequence(kCarry);
            Catch(f, *opponent);
        }
        return;
    }
    // 4.
    if (opponent != nullptr)
        Carry(f, *opponent);
    // 5.
    if (f.FrameBegins(kCarry, 7)) {
        if (ahead) {
            if (f.actionFlags[0] == 1) {
                f.TurnTowardOpponent();
                f.SetAction(kRush);
            }
        } else {
            f.TurnTowardOpponent();
            if (f.actionFlags[0] == 1)
                f.SetAction(kRush);
        }
    }
}

// 529: a leap after the thrown opponent.
void UpdateRushAfterThrow(Hestra& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 2)
        f.CheckGroundLost();
    if (f.vx > 0.0f)
        f.SlowBy(1.0f);
    if (s == 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.y = f.GetFloorHeight();
            f.vx *= 0.5f;
            f.vy = 0.0f;
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(1)) {
        f.PlaySE(29);
        f.vx = 25.0f;
        f.vy = 8.5f;
        f.ay = 0.85f;
    }
    if (f.SequenceBegins(2)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(4))
        f.PlaySE(28);
}

}  // namespace

void Hestra::UpdateGrabSkill() {
    switch (action) {
        case 525:
        case 526:
            UpdateGrab(*this);
            return;
        case kRush:
            UpdateRushAfterThrow(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
