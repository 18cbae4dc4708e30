// Gessamy's objects of the normal attacks: the strike bodies 848, drawn over her while the attack
// of their sequence runs (0: 301; 1: 306, 408; 2: 305, 309; 3: 307; 5: 321, 322; 6: 304, 418).
#include <algorithm>
#include <initializer_list>

#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_object.h"

namespace {

struct StrikeRow {
    int16_t sequence;
    std::initializer_list<int16_t> attacks;
};
const StrikeRow kStrikeRows[] = {
    {0, {301}}, {1, {306, 408}}, {2, {305, 309}}, {3, {307}}, {5, {321, 322}}, {6, {304, 418}},
};

// The owner still runs the attack that the body's sequence belongs to.
bool OwnerRunsItsAttack(const GessamyObject& o) {
    if (o.ownerFighter == nullptr)
        return false;
    for (const StrikeRow& row : kStrikeRows)
        if (row.sequence == o.sequenceIndex)
            return std::find(row.attacks.begin(), row.attacks.end(), o.ownerFighter->action) != row.attacks.end();
    return false;
}

}  // namespace

// It ends with its attack, and when it stands at the start of its frame 0 again (a new loop, or
// an owner in hit-stop on its first frame).
void GessamyObject::UpdateStrike() {
    FollowOwner(0, 0);
    if (!OwnerRunsItsAttack(*this)) {
        shared_objects::End(*this);
        return;
    }
    if (ownerFighter->hitStop == 0)
        StepAnimation();
    if (frameIndex == 0 && frameTimer == 0)
        shared_objects::End(*this);
}
