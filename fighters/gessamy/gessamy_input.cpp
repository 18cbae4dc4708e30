// Gessamy's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters, the A normals and
// the dash attacks. Her cards, skill commands and the B and C shots follow with their moves.
#include <cstdlib>

#include "fighter/move_starter.h"
#include "fighters/gessamy/gessamy.h"

namespace {

constexpr float kFarDistance = 120.0f;
constexpr int16_t kNothing = 0;

// One call of the move starter; the order of its steps is the order in which they are tried.
class GessamyMoveStarter : MoveStarter {
public:
    explicit GessamyMoveStarter(Gessamy& fighter) : MoveStarter(fighter), f_(fighter) {}

    void Run();

private:
    bool StartNormalA(bool grounded);
    bool StartDashAttack(int16_t action);
    bool Connected() const { return f_.hitResult != 0 && f_.hitResult != 3; }
    // Also while the move itself runs at a level that would not let it start again.
    bool StartOrRepeat(bool condition, int16_t action) {
        if (!condition)
            return false;
        if (f_.action == action && f_.HasActionCode(action)) {
            StartNormalAction(action);
            return true;
        }
        return Start(true, action);
    }
    float Distance() const {
        const Character* opponent = f_.Opponent();
        return opponent != nullptr ? std::abs(f_.x - opponent->x) : 0.0f;
    }

    Gessamy& f_;
};

void GessamyMoveStarter::Run() {
    // 1.
    if (f_.HandleCardCycleButton())
        return;
    // 2.
    if (AcceptsMovement() && (StartStoryCommand() || StartMovement()))
        return;
    // 3.
    if (f_.timeStopTimer != 0 || !AcceptsAttack())
        return;
    // 8. A pressed button whose rows all fail hands over to the next one.
    const bool grounded = f_.IsGrounded();
    if (Pressed(kButtonA) && StartNormalA(grounded))
        return;
    if (grounded && Pressed(kButtonB) && StartDashAttack(408))
        return;
    if (grounded && Pressed(kButtonC))
        StartDashAttack(418);
}

bool GessamyMoveStarter::StartNormalA(bool grounded) {
    if (!grounded)
        return Contact() && (Start(Up() && f_.stickX == 0, 309) || Start(Down(), 308) ||
                             Start(Level() && Forward(), 307) || Start(true, 306));
    // 1. Out of the dash.
    if (Dashing() && Level() && Forward() && Start(true, 305))
        return true;
    // 2, 3.
    if (Contact() && (Start(Down() && Forward(), 304) || StartOrRepeat(Down(), 303) ||
                      Start(Level() && Forward(), 302) || StartOrRepeat(f_.stickY >= 0 && Back(), 330)))
        return true;
    // 4. The chain goes on whatever the level once the running attack has connected.
    if (f_.action >= 300 && Connected()) {
        const int16_t chained = f_.action == 321 ? 322 : f_.action == 320 ? 321 : f_.action == 300 ? 320 : kNothing;
        if (chained != kNothing && f_.HasActionCode(chained)) {
            StartNormalAction(chained);
            return true;
        }
    }
    // 5, 6.
    return Contact() && (Start(Distance() > kFarDistance, 301) || Start(true, 300));
}

// Out of the forward dash, with the stick level and forward held; no spirit needed.
bool GessamyMoveStarter::StartDashAttack(int16_t action) {
    return Dashing() && Level() && Forward() && Start(true, action);
}

}  // namespace

void Gessamy::HandleInput() {
    GessamyMoveStarter(*this).Run();
}

bool Gessamy::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
