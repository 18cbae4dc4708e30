// Gessamy's standing, crouching, walking, jumping, falling and landing actions (0..10): the
// framework's basic actions with her speeds. Her wake-ups 197..199 are relocations: she vanishes
// into her gate objects (981), slides unseen (197 forward, 198 back, 199 in place) and comes out of
// a third gate.
#include "fighter/basic_actions.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr BasicActionTuning kGessamyBasics = {
    .walkSpeed = 4.5f,
    .jumpSpeedX = 4.0f,
    .jumpSpeedY = 12.5f,
    .jumpGravity = 0.55f,
    .fallGravity = 0.6f,
    .rollGroundCheckLastFrame = 0,
    .rollLaunch = {1, 0},
    .rollSpeedX = 0.0f,
    .rollSpeedY = 0.0f,
    .rollGravity = 0.0f,
    .faceOpponent = {{0, 23}, {0, 23}, {0, 23}},
    // Her stand and crouches let a backward slide gain 0.5 a frame up to 0 and stop the motion when
    // that decay ends, at 0 itself; only a forward slide that goes below 0 ends the momentum.
    .backSlideStopsAtZero = true,
    // Her landing rule ends nothing: a jump's or a fall's landing frame goes on to the animation
    // step, of the landing 10.
    .landingSteps = true,
};

constexpr int16_t kRelocateForward = 197;
constexpr int16_t kRelocateInPlace = 199;
constexpr int16_t kStoryEntrance = 750;
constexpr float kSlideSpeed = 30.0f;

// The first game frame of frame `frame`, in whatever sequence.
bool AtFrame(const Gessamy& f, int16_t frame) {
    return f.frameIndex == frame && f.frameTimer == 0;
}

void OpenGate(Gessamy& f, float sequence) {
    f.SpawnObject(kGate, f.x, f.y, f.direction, kLayerBehind, 0.0f, 0.0f, sequence);
}

// A story opponent whose head card is one of the story cards 16..19 does not come out of her gate:
// she enters the story from the middle of the stage instead.
bool EntersTheStory(const Gessamy& f) {
    constexpr uint8_t kStoryControl = 2;
    if (f.cardsInHand <= 0 || f.hand.empty() || f.controlMode != kStoryControl)
        return false;
    const int16_t card = f.hand.front().id;
    return card >= 16 && card <= 19;
}

// 197, 198, 199. A relocation that loses the floor runs the rest of its frame as the fall it
// became, still with its own rows.
void UpdateRelocation(Gessamy& f) {
    const int16_t running = f.action;
    if (f.frameIndex == 0 || f.frameIndex >= 22)
        f.CheckGroundLost();
    if (f.sequenceIndex == 0 && f.sequenceElapsed == 0 && f.frameTimer == 0 && f.frameIndex == 0) {
        OpenGate(f, 0.0f);
        OpenGate(f, 6.0f);
    }
    if (f.StepAnimation()) {
        EndWakeUp(f);
        return;
    }
    if (AtFrame(f, 9) && running != kRelocateInPlace)
        f.vx = running == kRelocateForward ? kSlideSpeed : -kSlideSpeed;
    if (AtFrame(f, 10)) {
        // Only the slides stop here; the get-up in place keeps whatever speed it has.
        if (running != kRelocateInPlace)
            f.vx = 0.0f;
        if (running == kRelocateInPlace && EntersTheStory(f)) {
            f.colour &= 0x00FFFFFFu;
            f.x = 640.0f;
            f.y = 200.0f;
            f.SetAction(kStoryEntrance);
            f.direction = 1;
            return;
        }
        OpenGate(f, 3.0f);
    }
    if (AtFrame(f, 23))
        f.FaceOpponent();
}

}  // namespace

void Gessamy::UpdateBasicAction() {
    if (action >= kRelocateForward && action <= kRelocateInPlace) {
        UpdateRelocation(*this);
        return;
    }
    if (!::UpdateBasicAction(*this, kGessamyBasics))
        UpdateFallback();
}
