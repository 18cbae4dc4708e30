// Gessamy's move starter: the decoded input of a frame (a player's or a computer player's) becomes
// at most one new action: the card cycle, a story action, the movement starters. Her cards, skill
// commands and normals follow with their moves.
#include "fighter/move_starter.h"
#include "fighters/gessamy/gessamy.h"

namespace {

// One call of the move starter; the order of its steps is the order in which they are tried.
class GessamyMoveStarter : MoveStarter {
public:
    explicit GessamyMoveStarter(Gessamy& fighter) : MoveStarter(fighter), f_(fighter) {}

    void Run();

private:
    Gessamy& f_;
};

void GessamyMoveStarter::Run() {
    // 1.
    if (f_.HandleCardCycleButton())
        return;
    // 2.
    if (AcceptsMovement() && (StartStoryCommand() || StartMovement()))
        return;
}

}  // namespace

void Gessamy::HandleInput() {
    GessamyMoveStarter(*this).Run();
}

bool Gessamy::HasActionCode(int16_t id) const {
    return HasAction(id) && FamilyOf(id) != HandlerFamily::kCommon;
}
