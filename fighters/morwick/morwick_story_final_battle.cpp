// Morwick's final story battle 750, entered from the story knock-out event (her action 99, on the
// final stage 6) or from the fading declaration 771 (at its entrance, sequence 2). Sequence 0: the
// ground the event raised sinks back (the slabs carry both fighters down), the white screen clears,
// the final music starts; sequence 1: she declares the last story card under weather 20 and hovers
// at x 800 while her story computer player picks the attack modes her commander 940 plays;
// sequence 2: she fades in before declaring.
//
// Fields: actionCounters[0] the frames of sequence 0, [1] 0 until the commander started the mode,
// [3] the boss stage (0 before the declaration), [4] the attack mode; actionValues[4] the pause of
// a boss stage.
#include <algorithm>

#include "battle/environment.h"
#include "battle/hud/info_manager_base.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"
#include "game/game_system.h"
#include "game/music_front.h"

using namespace morwick_ids;

namespace {

constexpr int32_t kFinalWeather = 20;
constexpr float kHoverX = 800.0f;
constexpr float kHoverHeight = 200.0f;
constexpr float kSunkenGround = 200.0f;
constexpr float kMusicTitleY = 480.0f;

void Hover(Morwick& f) {
    f.x = kHoverX;
    f.y = f.GetFloorHeight() + kHoverHeight;
}

// Sequence 0 begins: the ground stands 200 high under both, and starts to sink after 120 frames.
void RaiseGround(Morwick& f) {
    for (float& shift : f.groundShift)
        shift = kSunkenGround;
    if (Character* opponent = f.Opponent()) {
        opponent->y = kSunkenGround;
        opponent->vy = 0.0f;
        opponent->SetAction(kActionStand);
    }
    f.backgroundLift = kSunkenGround;
}

void SinkGround(Morwick& f) {
    int16_t& frames = f.actionCounters[0];
    if (frames == 0)
        RaiseGround(f);
    Hover(f);
    ++frames;
    if (frames == 120) {
        FadeScreenFromColour(0xFFFFFFFFu, 90);
        PlayBgm("data/bgm/st06.ogg");
        if (CInfoManagerBaseInstance != nullptr)
            CInfoManagerBaseInstance->ShowMusicTitle(kMusicTitleY);
    }
    if (frames < 120)
        return;
    for (float& shift : f.groundShift)
        shift -= 1.0f;
    f.backgroundLift = std::max(0.0f, f.groundShift[0]);
    Environment::SetBackgroundOffset(0.0f, -f.backgroundLift);
    if (f.groundShift[0] > 0.0f)
        return;
    for (float& shift : f.groundShift)
        shift = 0.0f;
    f.NextSequence();
    f.backgroundLift = 0.0f;
    Environment::SetBackgroundOffset(0.0f, 0.0f);
    frames = 0;
}

// Sequence 1 begins: the last story card, weather 20, her life back, the first boss stage.
void DeclareLastCard(Morwick& f) {
    const bool first = f.storyCardDeclared == 0;
    f.DeclareCard(-1, first);
    f.storyCardDeclared = 1;
    Environment::SetWeather(kFinalWeather, true);
    f.RestoreLife();
    f.fighterCounters[kPhase] = 1;
    f.fighterCounters[kMode] = 0;
    f.fighterCounters[kRoll] = 0;
    f.knockedOut = 0;
    f.readyForNextRound = 1;
    f.fighterCounters[kValue1] = 0;
    f.fighterCounters[kCountdown] = 120;
    f.fighterCounters[kValue0] = 0;
    f.PlaySE(23);
    f.actionCounters[3] = 1;
}

}  // namespace

void Morwick::StartFinalBattle() {
    actionValues[4] = 0.0f;
    SpawnObject(MorwickObject::kCommander, AheadX(30.0f), y + 120.0f, direction, 1, 0.0f, 0.0f, 0.0f);
    for (int16_t& counter : actionCounters)
        counter = 0;
}

void Morwick::UpdateFinalBattle() {
    // 1.
    if (actionCounters[4] == 5 && sequenceElapsed % 5 == 0)
        ShakeCamera(5.0f);
    // 2..4.
    if (sequenceIndex == 0) {
        SinkGround(*this);
    } else if (sequenceIndex == 1) {
        if (actionValues[4] > 0.0f)
            actionValues[4] -= 1.0f;
        if (actionCounters[3] == 0)
            DeclareLastCard(*this);
        Hover(*this);
    } else if (sequenceIndex == 2) {
        fighterCounters[kCountdown] = 240;
        fighterCounters[kPhase] = 0;
        actionCounters[4] = 0;
        Hover(*this);
        const int32_t alpha = static_cast<int32_t>(colour >> 24) + 3;
        if (alpha > 252) {
            colour |= 0xFF000000u;
            SetSequence(1);
            return;
        }
        colour = (colour & 0x00FFFFFFu) | static_cast<uint32_t>(alpha) << 24;
    }
    // 5.
    StepAnimationInto(kStoryIdle);
}
