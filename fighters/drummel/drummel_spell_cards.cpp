// What Drummel's spell cards 600-699 share: their start values, the spell background, the
// declaration and its frame of screen strips (970), the air cards' fall into a landing sequence,
// the dispatch to the files of the card groups; and his frames of the system cards 695 (the burst
// of light) and 696 (a lunge out of a guard with the glow 848). Spell cards cost cards only: none
// of them pays spirit or fills the card gauge.
#include <algorithm>

#include "fighter/action_start_steps.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_start_rows.h"

namespace {

// clang-format off
constexpr ActionStartRow kSpellCardStarts[] = {
    // ids                  xSpeed ySpeed gravity motion    hit hits slide counters   held
    {{600, 601, 650},       k_,    k_,    k_,     M::kStop, K,  K,   K,    0,         K},
    {{605, 606, 655},       k_,    k_,    k_,     M::kStop, K,  K,   K,    0,         K},
    {{602},                 k_,    k_,    k_,     M::kStop, 1,  K,   K,    kC0 | kC1, K},
    {{603, 604, 653},       k_,    k_,    k_,     M::kStop, 1,  K,   K,    0,         K},
    {{612, 613, 614, 662},  k_,    k_,    k_,     M::kStop, 0,  K,   K,    0,         K},
    {{607},                 k_,    k_,    k_,     M::kStop, K,  K,   K,    0,         K},
    {{609, 659},            k_,    k_,    k_,     M::kStop, 0,  9,   K,    kC0,       K},
    {{610},                 k_,    k_,    k_,     M::kStop, 0,  4,   K,    kC0 | kC1, K},
    {{611, 616},            k_,    k_,    k_,     M::kStop, 0,  K,   K,    kC0 | kC1, K},
    {{608},                 k_,    k_,    k_,     M::kStop, 0,  1,   0,    0,         K},
};
// clang-format on
// 658 (no input of his starts it) has no row: it takes the framework's start values, and the
// count of its stream stays as the action before left it, so a count above 0 streams at once.

// The declaration's frame: strips along the top and the bottom, tiles across the middle and the
// ticker, in screen positions (x, y, p0, kind); p3 is the frame's time, the ticker's longer.
struct BackdropPiece {
    float x;
    float y;
    float p0;
    float kind;
};
constexpr BackdropPiece kBackdropPieces[] = {
    {0.0f, 64.0f, 0.0f, 3.0f},      {0.0f, 64.0f, 0.0f, 2.0f},      {0.0f, 416.0f, 0.0f, 3.0f},
    {0.0f, 416.0f, 0.0f, 2.0f},     {320.0f, 242.0f, 240.0f, 5.0f}, {320.0f, 240.0f, 240.0f, 4.0f},
    {0.0f, 242.0f, 240.0f, 5.0f},   {0.0f, 240.0f, 240.0f, 4.0f},   {640.0f, 242.0f, 240.0f, 5.0f},
    {640.0f, 240.0f, 240.0f, 4.0f}, {960.0f, 242.0f, 240.0f, 5.0f}, {960.0f, 240.0f, 240.0f, 4.0f},
};
constexpr BackdropPiece kTicker = {960.0f, 240.0f, 240.0f, 6.0f};
constexpr float kTickerFrames = 120.0f;

// 696: a lunge out of the guard; its glow rides on him.
void UpdateGuardLunge(Drummel& f) {
    f.CheckGroundLost();
    if (f.frameIndex > 5)
        f.SlowBy(3.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(4)) {
        f.vx = 15.0f;
        f.SpawnObject(kGlow, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(5)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
}

}  // namespace

bool Drummel::StartSpellCardValues() {
    const ActionStartRow* row = FindStartRow(kSpellCardStarts, action);
    if (row == nullptr)
        return false;
    ApplyActionStartRow(*this, *row);
    if (action == 609 || action == 659)
        actionValues[0] = 0.0f;  // the dive's pace
    return true;
}

void Drummel::ShowSpellBackground() {
    SetSpellBackground(kSpellPicture, 2);
}

void Drummel::DeclareSpell(int16_t freeze, float atX, float atY, bool effectLast) {
    if (!effectLast) {
        DeclareSpellCard(atX, atY, false, freeze);
        return;
    }
    FreezeOpponent(freeze);
    PlaySpellCardSystemSound(kDeclarationSound);
    UseCard(0, 0, 60);
    ApplySpellCardWeather();
    AdvanceWeatherForecast();
    SpawnEffect(115, atX, atY, direction, 1);
}

void Drummel::SpawnDeclarationFrame(float frames) {
    for (const BackdropPiece& piece : kBackdropPieces)
        SpawnObject(kBackdrop, piece.x, piece.y, 1, 1, piece.p0, 1.0f, piece.kind, frames);
    SpawnObject(kBackdrop, kTicker.x, kTicker.y, 1, 1, kTicker.p0, 1.0f, kTicker.kind, kTickerFrames);
}

float Drummel::HandX() const {
    return AheadX(static_cast<float>(FramePointX(kFrameSpawnPoint)));
}

float Drummel::HandY() const {
    return y - static_cast<float>(FramePointY(kFrameSpawnPoint));
}

bool Drummel::BeginSpellCardFrame(bool air, int16_t landing) {
    if (air)
        return FallIntoLanding(landing);
    CheckGroundLost();
    return false;
}

bool Drummel::StepSpellCardAnimation(bool air, int16_t landing) {
    if (StepAnimationInto(kActionStand))
        return true;
    if (air && SequenceBegins(landing)) {
        SetAction(kActionFall);
        return true;
    }
    return false;
}

bool Drummel::StepSpellCard(bool air, int16_t landing) {
    return BeginSpellCardFrame(air, landing) || StepSpellCardAnimation(air, landing);
}

bool Drummel::ReArmSpellAttack(int16_t& counter, int16_t k, bool anyResult) {
    if (hitResult == 0 || (!anyResult && hitResult == 3))
        return false;
    if (++counter < k)
        return false;
    counter = 0;
    hitResult = 0;
    return true;
}

void Drummel::UpdateSpellCard() {
    if (action == 695) {
        UpdateCardBurstAction(4);
        return;
    }
    if (action == 696) {
        UpdateGuardLunge(*this);
        return;
    }
    if (UpdateOrbSpellCard() || UpdateHeavyOrbSpellCard() || UpdateWaveSpellCard() || UpdateAuraSpellCard())
        return;
    UpdateFallback();
}
