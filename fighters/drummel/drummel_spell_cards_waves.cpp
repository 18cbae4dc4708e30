// Drummel's spell cards of ground waves, the hand vortex and flames: the floor wave 607 (207), a wave
// 857 running along the floor raising bursting pillars; the rushing strike 608 (208), a rush into
// the vortex 858 held in his hand; and the growing blade 613 (213), the blade 863 growing out in
// front of him.
#include <algorithm>

#include "fighters/drummel/drummel.h"

namespace {

constexpr int16_t kFloorWave = 857;
constexpr int16_t kHandVortex = 858;
constexpr int16_t kBlade = 863;

// 607: the wave runs from his feet while the card holds its sequence 3 for 90 frames.
void UpdateFloorWave(Drummel& f) {
    if (f.sequenceIndex <= 3)
        f.ShowSpellBackground();
    if (f.BeginSpellCardFrame(false, 0))
        return;
    if (f.sequenceIndex == 3 && f.sequenceElapsed >= 90) {
        f.NextSequence();
        return;
    }
    if (f.StepSpellCardAnimation(false, 0))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpell(40, f.AheadX(17.0f), f.y + 297.0f, true);
    if (f.SequenceBegins(3))
        f.SpawnObject(kFloorWave, f.AheadX(82.0f), f.y, f.direction, 1, 0.0f, 0.0f, 8.0f);
}

// 608: a six-frame rush whose strike may hit again five connected frames after its hit, then the
// vortex.
void UpdateRushingStrike(Drummel& f) {
    f.ShowSpellBackground();
    if (f.BeginSpellCardFrame(false, 0))
        return;
    int16_t& connected = f.actionCounters[0];
    switch (f.sequenceIndex) {
        case 1:
            if (f.hitResult != 0 && ++connected >= 5) {
                connected = 0;
                f.hitResult = 0;
                f.hitCounter = 1;
            }
            if (f.sequenceElapsed >= 6) {
                f.vx *= 0.5f;
                f.NextSequence();
                return;
            }
            break;
        case 2:
            f.vx = std::max(f.vx - 0.1f, 0.0f);
            break;
        case 3:
            f.vx = std::max(f.vx - 0.5f, -3.0f);
            if (f.sequenceElapsed >= 45) {
                f.NextSequence();
                return;
            }
            break;
        case 4:
            f.vx = std::min(f.vx + 0.1f, 0.0f);
            break;
        default:
            break;
    }
    if (f.StepSpellCardAnimation(false, 0))
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpell(40, f.AheadX(3.0f), f.y + 120.0f, true);
    if (f.FrameBegins(0, 15)) {
        f.PlayCharacterSE(42);
        f.vx = 17.5f;
    }
    if (f.SequenceBegins(1))
        f.SpawnObject(kHandVortex, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(110);
        f.SpawnObject(kHandVortex, f.HandX(), f.HandY(), f.direction, 1, 0.0f, 15.0f, 3.0f);
    }
}

// 613
void UpdateBlade(Drummel& f) {
    f.ShowSpellBackground();
    if (f.StepSpellCard(false, 0))
        return;
    if (f.SequenceBegins(1))
        f.DeclareSpell(40, f.AheadX(3.0f), f.y + 120.0f, false);
    if (f.FrameBegins(2, 0)) {
        f.SpawnObject(kBlade, f.AheadX(20.0f), f.y + 136.0f, f.direction, 1, 0.0f, 10.0f, 0.0f);
        f.ShakeCamera(5.0f);
    }
}

}  // namespace

bool Drummel::UpdateWaveSpellCard() {
    switch (action) {
        case 607:
            UpdateFloorWave(*this);
            return true;
        case 608:
            UpdateRushingStrike(*this);
            return true;
        case 613:
            UpdateBlade(*this);
            return true;
        default:
            return false;
    }
}
