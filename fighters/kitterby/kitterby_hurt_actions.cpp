// Kitterby's launches and falls 71..78, 88 and 89: the framework's handlers (landings of 72..76,
// 78 and 89 at height 0), and on every landing or wall slam of 71..75, 77 and 88 the surge's
// trigger of card 111 drawn afresh. Her 88 lands by the whole bounce landing, the weather 18's
// shrinking of the weather gauge included.
#include "fighter/character_common_rules.h"
#include "fighters/kitterby/kitterby.h"

namespace {

// The actions whose landings and slams draw the surge's trigger again. The bounce 89 and the
// slides off the wall 76 and 78 land without a draw.
bool RerollsOnLanding(int16_t action) {
    return (action >= 71 && action <= 75) || action == 77 || action == 88;
}

constexpr int16_t kAlwaysBounces = 88;

}  // namespace

void Kitterby::UpdateHurtAction() {
    const int16_t before = action;
    if (action == kAlwaysBounces && HasLanded())
        common_actions::HardDown(*this);
    else if (!UpdateHurtActionAs({}))
        UpdateFallback();
    // A landing or a slam leaves the action: the draw comes after the handler's landing, which
    // draws nothing.
    if (action != before && RerollsOnLanding(before))
        RerollSurgeTrigger();
}
