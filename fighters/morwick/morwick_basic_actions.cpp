// Morwick's standing, crouching, walking, jumping, falling and landing actions (0..10) and the
// wake-ups after a knock-down (197..199): the framework's basic actions with her speeds. Her own
// knock-out pose 99 carries the story knock-out event: once the falling stone (997) has landed the
// ground shakes harder and harder, eight slabs (962) rise, the ground columns go up and the battle
// moves to stage 6 and the final battle (750).
//
// Fields in 99: actionCounters[0] the frames of the event, actionCounters[1] its strength (1..3,
// read by the stone).
#include "battle/environment.h"
#include "fighter/basic_actions.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"
#include "game/game_system.h"

using namespace morwick_ids;

namespace {

constexpr BasicActionTuning kMorwickBasics = {
    .walkSpeed = 4.5f,
    .jumpSpeedX = 6.0f,
    .jumpSpeedY = 16.5f,
    .jumpGravity = 0.7f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 1,
    .rollLaunch = {0, 2},
    .rollSpeedX = 14.5f,
    .rollSpeedY = 6.0f,
    .rollGravity = 0.5f,
    .faceOpponent = {{2, 2}, {2, 2}, {0, 10}},
};

constexpr int16_t kKnockOut = 99;
constexpr int16_t kGetUp = 199;
constexpr int16_t kFadeOut = 3;
constexpr int16_t kWakeUp = 2;
constexpr int16_t kQuake = 4;
constexpr int16_t kRise = 5;
constexpr int16_t kSlab = 962;
constexpr float kColumnRise = 40.0f;
constexpr float kColumnTop = 1000.0f;

bool StoryKnockOutHead(const Morwick& f) {
    if (f.controlMode != kStoryControl || f.cardsInHand != 1)
        return false;
    const int16_t head = f.hand.front().id;
    return head >= 16 && head <= 19;
}

// Sequence 4: the ground shakes once the stone let the event go on; after 300 frames the slabs
// rise.
void Quake(Morwick& f) {
    if (f.storyKoStage != 2)
        return;
    int16_t& frames = f.actionCounters[0];
    ++frames;
    if (frames == 300) {
        FadeScreenToColour(0xFFFFFFFFu, 20);
        f.ShakeCamera(10.0f);
        f.PlayCharacterSE(54);
        frames = 0;
        for (int i = 0; i < Morwick::kGroundColumns; ++i)
            f.SpawnObject(kSlab, 80.0f + Morwick::kGroundColumnWidth * static_cast<float>(i), 0.0f, 1,
                          static_cast<uint8_t>(-1), 0, 0, i);
        f.NextSequence();
        frames = 0;
    }
    if (frames >= 280) {
        f.actionCounters[1] = 3;
        f.PlayCharacterSE(56);
    } else if (frames >= 180) {
        f.actionCounters[1] = 2;
        if (frames % 10 == 0) {
            f.PlayCharacterSE(18);
            f.ShakeCamera(4.0f);
        }
    } else if (frames >= 60) {
        f.actionCounters[1] = 1;
        if (frames % 10 == 0) {
            f.PlayCharacterSE(18);
            f.ShakeCamera(2.0f);
        }
    }
}

// Sequence 5: the columns rise one after another; once one reaches the top the battle moves to the
// final stage. True when it did.
bool RaiseColumns(Morwick& f) {
    if (f.actionCounters[0] % 10 == 0)
        f.ShakeCamera(10.0f);
    ++f.actionCounters[0];
    for (float& shift : f.groundShift) {
        shift += kColumnRise;
        if (shift < kColumnTop)
            continue;
        f.SetAction(kFinalBattle);
        Environment::ChangeStage(kFinalStage, 0);
        if (Character* opponent = f.Opponent()) {
            opponent->x = 480.0f;
            opponent->y = opponent->GetFloorHeight();
            opponent->direction = 1;
            opponent->ClearMotion();
            opponent->SetAction(kActionStand);
        }
        f.x = 800.0f;
        f.y = f.GetFloorHeight() + 150.0f;
        f.direction = -1;
        f.ClearMotion();
        return true;
    }
    return false;
}

}  // namespace

void Morwick::UpdateBasicAction() {
    if (action == kKnockOut) {
        UpdateKnockOut();
        return;
    }
    if (!::UpdateBasicAction(*this, kMorwickBasics))
        UpdateFallback();
}

void Morwick::UpdateKnockOut() {
    // 1.
    CheckGroundLost();
    if (sequenceIndex == kFadeOut) {
        const int32_t alpha = static_cast<int32_t>(colour >> 24);
        const int32_t next = alpha <= 3 ? 0 : alpha - 3;
        colour = (colour & 0x00FFFFFFu) | static_cast<uint32_t>(next) << 24;
    }
    // 2., 3.
    if (sequenceIndex == kQuake)
        Quake(*this);
    if (sequenceIndex == kRise && RaiseColumns(*this))
        return;
    // 4.
    StepAnimation();
    if (!SequenceBegins(kWakeUp))
        return;
    if (StoryKnockOutHead(*this)) {
        SetSequence(kQuake);
        return;
    }
    if (defeated == 0 && stayDown == 0) {
        if (cardsInHand > 0 && controlMode == kStoryControl && hand.front().id >= 248) {
            RestoreLife();
            fighterFlag = 0;
        }
        SetAction(kGetUp);
        knockedOut = 0;
        readyForNextRound = 1;
    }
    stayDown = 0;
}
