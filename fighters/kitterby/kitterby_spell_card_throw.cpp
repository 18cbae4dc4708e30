// Kitterby's spell card 608, the sinking throw: a spray of twenty bubbles 858 and a catching
// bubble; when the catcher hits while she is in sequence 1 the opponent is held sinking into the
// ground (action 100, no shadow, no floor check) for 300 frames of sequence 3: bubbles gather
// round it from frame 60, 29 ticks of damage fall from frame 172 to 284, and at frame 300 it is
// thrown out (action 71) with its shadow and floor check back. A catch that misses runs the
// pattern out and stands her. Weather 1 raises every hit by a quarter.
//
// The hold is bracketed by StartHold / ReleaseHold: a throw broken off (she is hit, knocked out)
// lets the opponent fall free at once, its stage clamp, floor check and shadow back on.
//
// Fields: actionCounters[0] the catch flag (set by the catching bubble); actionCounters[1], [2]
// the frames of sequence 3 at which the hold's bubbles and its second overlay come (60, 150).
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_action_steps.h"
#include "fighters/kitterby/kitterby_ids.h"

namespace {

constexpr int16_t kScreenFlash = 1250;
constexpr int16_t kScreenDim = 1251;
constexpr int16_t kHeldPose = 100;
constexpr int16_t kThrownOut = 71;
constexpr int16_t kCatchSequence = 1;
constexpr int16_t kHoldSequence = 3;
constexpr int32_t kWeatherStrongHits = 1;

// The twenty bubbles of the spray: each angle drawn before its speed; those whose angle points up
// go behind her.
void Spray(Kitterby& f) {
    for (int i = 0; i < 20; ++i) {
        const float angle = Kitterby::Roll(10) + 18.0f * static_cast<float>(i);
        const float speed = Kitterby::Roll(120) * 0.1f + 4.0f;
        f.SpawnObject(kBubble, f.AheadX(20.0f), f.y, f.direction, SinDeg(-angle) > 0.0f ? Layer(-1) : Layer(1), angle,
                      speed, 1.0f);
    }
    f.PlayCharacterSE(112);
}

void Catch(Kitterby& f, CharacterEx& opponent) {
    f.SetSequence(kHoldSequence);
    f.actionCounters[1] = 60;
    f.actionCounters[2] = 150;
    f.SpawnObject(kScreenDim, 0.0f, 0.0f, 1, Layer(-2), 15.0f, 150.0f, 254.0f, 0.0f);
    f.SpawnObject(kBubble, opponent.x, opponent.GetFloorHeight(), 1, Layer(1), 0.0f, 0.0f, 6.0f);
    f.SpawnObject(kBubble, opponent.x, opponent.y, 1, Layer(2), 0.0f, 0.3f, 5.0f);
    opponent.shadow = 0;
    opponent.snapToFloor = 0;
    opponent.SetAction(kHeldPose);
    opponent.ClearMotion();
    f.StartHold();
}

// A bubble rising beside the held opponent: its size, height and distance drawn in that order.
struct SideBubble {
    int32_t frame;
    float side;  // the side of the opponent it comes up on, and its facing the other way
    float distance;
    float height;
    uint32_t sizeDraws;
    uint32_t heightDraws;
    float size;
};
constexpr SideBubble kSideBubbles[] = {
    {60, -1.0f, 150.0f, 30.0f, 40, 25, 0.3f},
    {65, 1.0f, 150.0f, 30.0f, 40, 25, 0.3f},
    {70, 1.0f, 250.0f, 10.0f, 30, 20, 0.7f},
    {75, -1.0f, 250.0f, 10.0f, 30, 20, 0.7f},
};

void RaiseSideBubble(Kitterby& f, const CharacterEx& opponent, const SideBubble& b) {
    const float size = Kitterby::Roll(b.sizeDraws) * 0.01f + b.size;
    const float height = Kitterby::Roll(b.heightDraws);
    const float distance = Kitterby::Roll(40);
    const auto facing = static_cast<int8_t>(-b.side);
    f.SpawnObject(kBubble, opponent.x + b.side * (b.distance + distance), f.y + b.height + height, facing, Layer(1),
                  0.0f, size, 2.0f);
}

void TickDamage(Kitterby& f, const CharacterEx& opponent, bool strong) {
    f.PlaySpellCardSystemSound(3);
    const int32_t d = static_cast<int32_t>(RandomInt(100));
    const float ry = Kitterby::Roll(200);
    const float rx = Kitterby::Roll(200);
    f.SpawnEffect(d <= 50 ? 8 : 12, opponent.x + 100.0f - rx, opponent.y + ry, f.direction, 1);
    f.DamageOpponent(static_cast<int32_t>(strong ? 62.5f : 50.0f), 999, 1, true);
}

void Throw(Kitterby& f, CharacterEx& opponent, bool strong) {
    f.PlayCharacterSE(114);
    f.SpawnObject(kScreenFlash, 0.0f, 0.0f, 1, Layer(3), 254.0f, 10.0f, 6.0f, 0.0f);
    opponent.airRecoveryDelay = 6000;
    opponent.comboLimit = 100;
    opponent.y = opponent.GetFloorHeight() + 20.0f;
    opponent.knockbackX = 5.0f;
    opponent.knockbackY = 17.5f;
    f.ReleaseHold();
    opponent.SetAction(kThrownOut);
    f.SpawnEffect(4, opponent.x, opponent.y + 100.0f, f.direction, 1);
    f.DamageOpponent(static_cast<int32_t>(strong ? 6250.0f : 5000.0f), 999, 1, true);
    f.SetSequence(4);
    opponent.snapToFloor = 1;
    opponent.shadow = 1;
}

// One frame of the hold (not its first tick).
void Hold(Kitterby& f, CharacterEx& opponent) {
    const int32_t t = f.sequenceElapsed;
    const bool strong = f.weather == kWeatherStrongHits;
    if (t % 6 == 0)
        opponent.y -= 1.0f;
    for (const SideBubble& b : kSideBubbles)
        if (t == b.frame) {
            if (t == f.actionCounters[1])
                f.PlayCharacterSE(113);
            RaiseSideBubble(f, opponent, b);
        }
    if (t == f.actionCounters[2])
        f.SpawnObject(kScreenDim, 0.0f, 0.0f, 1, Layer(2), 15.0f, 150.0f, 254.0f, 0.0f);
    if (t >= 170 && t <= 285 && t % 4 == 0)
        TickDamage(f, opponent, strong);
    if (t == f.actionCounters[2] + 150)
        Throw(f, opponent, strong);
}

}  // namespace

void Kitterby::UpdateSinkingThrow() {
    ShowSpellBackground();
    CheckGroundLost();
    if (StepAnimationInto(kActionStand))
        return;
    if (FrameBegins(0, 3)) {
        ClearMotion();
        DeclareCard();
    }
    if (FrameBegins(0, 8))
        Spray(*this);
    if (SequenceBegins(kCatchSequence))
        SpawnObject(kBubble, AheadX(20.0f), y, direction, Layer(-1), 0.0f, 0.0f, 0.0f);
    // A miss runs the pattern on into the hold's sequence: she stands.
    if (SequenceBegins(kHoldSequence)) {
        SetAction(kActionStand);
        return;
    }
    CharacterEx* opponent = OpponentEx();
    if (sequenceIndex == kCatchSequence) {
        if (actionCounters[0] == 1 && opponent != nullptr) {
            Catch(*this, *opponent);
            return;
        }
        if (sequenceElapsed >= 150)
            NextSequence();
        return;
    }
    if (sequenceIndex == kHoldSequence && holdingOpponent != 0 && opponent != nullptr)
        Hold(*this, *opponent);
}
