// Kitterby's spell cards that sweep the stage:
//   602, 652  two tornadoes 852 close in on her from both sides (300 each way) and meet in a crash
//             with a flash, smoke round her and debris thrown both ways.
//   605, 655  the blade stream 855 sent across the stage from beyond its edge behind her.
//   606, 656  the launcher 856 ahead of her that sends comets up from below.
// 652 is 602; 655 and 656 differ from 605 and 606 in their timing and end.
//
// Fields: actionValues[0] half the gap between the tornadoes and actionValues[1] the height of
// their tops, both read by them; actionCounters[0] the frames since the crash (602, 652).
#include "engine/util/math.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_action_steps.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

// ---- 602, 652 ----

// The crash where the tornadoes meet: a flash above, ten smoke puffs round her, then five pieces
// of debris, two thrown back behind her each way and one forward (each angle drawn before its
// speed).
void Crash(Kitterby& f) {
    f.actionCounters[0] = 1;
    f.ShakeCamera(12.0f);
    f.PlayCharacterSE(107);
    f.SpawnObject(kCardTornado, f.x, 150.0f, f.direction, Layer(1), 0.0f, 0.0f, 2.0f);
    for (int i = 0; i < 10; ++i) {
        const float angle = Kitterby::Roll(20) + 36.0f * static_cast<float>(i);
        const float speed = Kitterby::Roll(5) + 20.0f;
        f.SpawnObject(kCardTornado, f.x, f.y, f.direction, SinDeg(angle) >= 0.0f ? Layer(-1) : Layer(1), angle, speed,
                      7.0f);
    }
    struct Piece {
        bool back;
        int8_t facing;
        int32_t layer;
    };
    for (const Piece piece : {Piece{true, 1, -1}, Piece{true, 1, -1}, Piece{false, 1, 1}, Piece{true, -1, -1},
                              Piece{true, -1, -1}}) {
        const float p = piece.back ? -40.0f - Kitterby::Roll(30) : Kitterby::Roll(30) + 40.0f;
        const float speed = Kitterby::Roll(6) + 35.0f;
        const float a = -p;
        const float atX = f.x + static_cast<float>(piece.facing) * 100.0f * CosDeg(a);
        const float atY = f.y - 150.0f + 20.0f * SinDeg(a);
        f.SpawnObject(kCardTornado, atX, atY, piece.facing, Layer(piece.layer), p, speed, 4.0f);
    }
}

void UpdateTornadoCard(Kitterby& f) {
    f.ShowSpellBackground();
    f.CheckGroundLost();
    const int16_t s = f.sequenceIndex;
    // 1.
    if (s == 2)
        f.actionValues[1] *= 0.92f;
    // 2.-4.
    if ((s == 3 && f.frameIndex >= 1) || s == 4) {
        f.actionValues[0] -= 25.0f;
        if (f.actionValues[0] <= 0.0f) {
            f.actionValues[0] = 0.0f;
            if (f.actionCounters[0] == 0)
                Crash(f);
        }
        if (f.actionCounters[0] != 0 && ++f.actionCounters[0] >= 30) {
            f.SetSequence(5);
            return;
        }
    }
    // 5.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 6.-9.
    if (f.SequenceBegins(1))
        f.DeclareCard();
    if (f.SequenceBegins(2)) {
        f.ShakeCamera(8.0f);
        f.SpawnObject(kCardTornado, f.AheadX(-f.actionValues[0]), -350.0f, f.direction, Layer(1), 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kCardTornado, f.AheadX(f.actionValues[0]), 350.0f, static_cast<int8_t>(-f.direction), Layer(1),
                      0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(105);
    }
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= 25) {
        f.NextSequence();
        return;
    }
    if (f.FrameBegins(3, 1)) {
        f.PlayCharacterSE(106);
        f.SpawnObject(kCardTornado, f.x, f.HandY(), f.direction, Layer(1), 0.0f, 0.0f, 3.0f);
    }
}

// ---- 605, 655 ----

void UpdateBladeStreamCard(Kitterby& f) {
    const bool second = f.action == 655;
    f.ShowSpellBackground();
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionCrouching))
        return;
    if (second ? f.FrameBegins(0, 9) : f.FrameBegins(0, 4)) {
        f.ClearMotion();
        f.DeclareCard();
    }
    // From 200 beyond the stage's edge behind her.
    if (second ? f.SequenceBegins(1) : f.FrameBegins(0, 5)) {
        const float atX = f.direction == -1 ? 1480.0f : -200.0f;
        f.SpawnObject(kBladeStream, atX, f.y, f.direction, Layer(1), 0.0f, 0.0f, 5.0f);
        f.PlayCharacterSE(111);
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 150)
        f.NextSequence();
}

// ---- 606, 656 ----

void UpdateCometCard(Kitterby& f) {
    f.ShowSpellBackground();
    f.CheckGroundLost();
    if (f.StepAnimationInto(f.action == 606 ? kActionStand : kActionCrouching))
        return;
    if (f.FrameBegins(0, 4)) {
        f.ClearMotion();
        f.DeclareCard();
    }
    if (f.FrameBegins(0, 5)) {
        f.PlayCharacterSE(110);
        f.SpawnObject(kComets, f.AheadX(150.0f), f.y, f.direction, Layer(1), 0.0f, 0.0f, 9.0f);
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 150)
        f.NextSequence();
}

}  // namespace

bool Kitterby::UpdateSweepCard() {
    switch (action) {
        case 602:
        case 652:
            UpdateTornadoCard(*this);
            return true;
        case 605:
        case 655:
            UpdateBladeStreamCard(*this);
            return true;
        case 606:
        case 656:
            UpdateCometCard(*this);
            return true;
        default:
            return false;
    }
}
