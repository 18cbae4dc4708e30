// Dorrick's system-card actions: 695 (card 0's burst of light) and 696 (card 13's strike out of
// guard). The card system starts and pays for them; they take the shared start values.
#include "fighters/dorrick/dorrick.h"

namespace {

constexpr uint8_t kFront = 1;

void UpdateCardBurst(Dorrick& f) {
    f.CheckGroundLost();
    if (f.SkillStep())
        return;
    if (f.FrameBegins(0, 7))
        f.ShowCardZeroBurst();
}

void UpdateGuardStrike(Dorrick& f) {
    constexpr int16_t kStrikeObject = 848;
    f.CheckGroundLost();
    if (f.SkillStep())
        return;
    if (f.FrameBegins(0, 3))
        f.SpawnObject(kStrikeObject, f.x, f.y, f.direction, kFront, 0.0f, 0.0f, 0.0f);
    if (f.FrameBegins(0, 5))
        f.PlaySpellCardSystemSound(27);
}

}  // namespace

void Dorrick::UpdateStoryAction() {
    switch (action) {
        case 695:
            UpdateCardBurst(*this);
            return;
        case 696:
            UpdateGuardStrike(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
