// Lirrow's spell cards: what all of them share (start values, the spell background, the
// declaration) and the three time cards: the slow time 601, the time stop 604 and the short time
// stop with knife pairs 611. The knife barrages are in lirrow_spell_cards_barrages.cpp.
//
// A card leaves the hand at its declaration, not when its action starts: a card broken off before
// it declares costs nothing. The declaration ends any time effect of an earlier card; the time
// effects a card starts outlive it and are counted down in the frame part of Update. A card that
// loses the floor runs the rest of its frame in the fall the ground check put her in.
#include "engine/util/math.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

constexpr int8_t kSpellPicture = 5;
constexpr int16_t kBackgroundFrames = 2;
constexpr int16_t kDeclarationFreeze = 40;
constexpr int32_t kDeclarationSound = 23;
constexpr int32_t kDeclarationEffect = 115;
constexpr int32_t kCardShowFrames = 60;
constexpr float kScreenX = 640.0f;
constexpr float kScreenY = 480.0f;
constexpr int32_t kTimeSound = 53;

enum : int16_t {
    kSlowTime = 601,
    kTimeStop = 604,
    kShortTimeStop = 611,
    kSlowTimeOverlay = 851,
    kKnifePair = 861,
};

// Start values of the spell cards.
enum StartBits : uint16_t {
    kHit0 = 0x01,        // hit result 0
    kHit1 = 0x02,        // hit result 1
    kCounters01 = 0x04,  // work counters 0 and 1 = 0
    kCounter1 = 0x08,    // work counter 1 = 0
    kValue0Is0 = 0x10,   // work value 0 = 0
    kValue0Is90 = 0x20,  // work value 0 = 90
    kNoMomentum = 0x40,  // momentum flag 0
    kHoldFlag = 0x80,    // hold flag 1
};

struct SpellStart {
    int16_t action;
    uint16_t bits;
};

constexpr SpellStart kSpellStarts[] = {
    {600, kHit1},
    {601, kCounters01 | kHit0},
    {602, kCounters01 | kHit0},
    {603, kValue0Is90 | kCounters01 | kHit1},
    {604, kCounters01 | kHit1},
    {605, kCounters01 | kHit0},
    {606, kNoMomentum},
    {607, kCounters01 | kHit0},
    {608, kCounters01 | kHit1},
    {609, kCounters01 | kHit1},
    {610, kCounters01 | kHit1},
    {611, kCounter1 | kValue0Is0 | kHit1},
    {612, kHit1 | kHoldFlag},
    {653, kValue0Is90 | kCounters01 | kHit1},
    {656, kNoMomentum},
};

// The full-screen overlay of a time card, tied to its timer.
void SpawnOverlay(Lirrow& f, int16_t overlay) {
    f.SpawnObject(overlay, kScreenX, kScreenY, 1, kLayerScreen, 0.0f, 0.0f, 0.0f);
}

// ---- 601: slow time ----

void UpdateSlowTime(Lirrow& f) {
    f.SpellCardFrame();
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 45)
        f.NextSequence();
    if (f.StepToNeutral())
        return;
    if (f.SequenceBegins(2))
        f.DeclareSpellCard(f.AheadX(26.0f), f.y + 88.0f);
    if (f.SequenceBegins(4)) {
        SpawnOverlay(f, kSlowTimeOverlay);
        f.PlayCharacterSE(52);
        f.slowTimeTimer = 300;
    }
}

// ---- 604: time stop ----

void UpdateTimeStop(Lirrow& f) {
    f.SpellCardFrame();
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 60) {
        f.NextSequence();
        f.DeclareSpellCard(f.AheadX(26.0f), f.y + 88.0f);
    }
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 45)
        f.NextSequence();
    if (f.StepToNeutral())
        return;
    if (f.SequenceBegins(4)) {
        SpawnOverlay(f, kTimeStopOverlay);
        f.PlayCharacterSE(kTimeSound);
        f.FreezeOpponent(kDeclarationFreeze);
        f.ownTimeStopTimer = 300;
        f.comboFactorTimer = 300;
    }
}

// ---- 611: a short time stop with seven knife pairs ----

void UpdateShortTimeStop(Lirrow& f) {
    f.SpellCardFrame();
    if (f.sequenceIndex == 4) {
        float& k = f.actionValues[0];
        if (f.sequenceElapsed % 2 == 0 && k < 7.0f) {
            // The first knife of a pair sweeps down from -80 degrees, the second up from 80.
            const float pair[2][2] = {{25.0f * k - 80.0f, 2.0f}, {80.0f - 25.0f * k, -2.0f}};
            for (const auto& [a, turn] : pair)
                f.SpawnObject(kKnifePair, f.x + f.Dir() * (CosDeg(-a) * 100.0f - 200.0f),
                              f.y + 100.0f + SinDeg(-a) * 100.0f, f.direction, kLayerFront, a, 10.0f, 3.0f, turn);
            k += 1.0f;
        }
        if (f.sequenceElapsed >= 60)
            f.NextSequence();
    }
    if (f.StepToNeutral())
        return;
    if (f.SequenceBegins(2))
        f.DeclareSpellCard(f.AheadX(26.0f), f.y + 88.0f);
    if (f.SequenceBegins(4)) {
        SpawnOverlay(f, kTimeStopOverlay);
        f.PlayCharacterSE(kTimeSound);
        f.FreezeOpponent(60);
        f.ownTimeStopTimer = 60;
    }
}

}  // namespace

bool Lirrow::StartSpellCardValues() {
    const SpellStart* row = nullptr;
    for (const SpellStart& candidate : kSpellStarts)
        if (candidate.action == action)
            row = &candidate;
    if (row == nullptr)
        return false;
    if ((row->bits & kHit0) != 0)
        hitResult = 0;
    if ((row->bits & kHit1) != 0)
        hitResult = 1;
    if ((row->bits & kCounters01) != 0)
        actionCounters[0] = actionCounters[1] = 0;
    if ((row->bits & kCounter1) != 0)
        actionCounters[1] = 0;
    if ((row->bits & kValue0Is0) != 0)
        actionValues[0] = 0.0f;
    if ((row->bits & kValue0Is90) != 0)
        actionValues[0] = 90.0f;
    ClearMotion();
    if ((row->bits & kNoMomentum) != 0)
        dashMomentum = 0;
    if ((row->bits & kHoldFlag) != 0)
        actionFlags[0] = 1;
    return true;
}

void Lirrow::SpellCardFrame(bool checkGroundLost, bool background) {
    if (checkGroundLost)
        CheckGroundLost();
    if (background)
        SetSpellBackground(kSpellPicture, kBackgroundFrames);
}

bool Lirrow::StepToNeutral() {
    if (!StepAnimation())
        return false;
    SetAction(kActionStand);
    return true;
}

void Lirrow::DeclareSpellCard(float atX, float atY) {
    FreezeOpponent(kDeclarationFreeze);
    ownTimeStopTimer = 0;
    slowTimeTimer = 0;
    PlaySE(kDeclarationSound);
    SpawnEffect(kDeclarationEffect, atX, atY, direction, kLayerFront);
    UseCard(0, 0, kCardShowFrames);
    ApplySpellCardWeather();
    AdvanceWeatherForecast();
}

void Lirrow::UpdateSpellCard() {
    switch (action) {
        case kSlowTime:
            UpdateSlowTime(*this);
            return;
        case kTimeStop:
            UpdateTimeStop(*this);
            return;
        case kShortTimeStop:
            UpdateShortTimeStop(*this);
            return;
        default:
            if (!UpdateKnifeBarrage())
                UpdateFallback();
            return;
    }
}
