// Clovan's spell cards of the ball, the lunge, the pillar, the great orb and the star: 600 (and 650
// from the air) throws a slowing ball (850) that bursts into eight circling satellites, 611 (and 661
// from the air) a homing star (861) in the same throw; 601 lunges behind a
// close strike (851), her own frames hitting again every 3 frames; 602 brings a pillar down onto
// her (852) with its body, glow, debris and a rain of flashes; 603 raises a great orb (853) that
// rises for 300 frames. Each declares itself at its frame (the opponent frozen, the card shown and
// spent, the weather rules applied), and her spell picture 2 stays behind her while it runs.
//
// Fields: actionCounters[0] the lunge's re-arm count; actionValues[0] the draw that turns the
// pillar's debris.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

// What a thrown card throws at its frame 6, and the voice it throws it with.
struct ThrownCard {
    int16_t object;
    float speed;
    float sequence;
    int32_t voice;
};
constexpr ThrownCard kBallThrow{kCardBall, 25.0f, 0.0f, 50};
constexpr ThrownCard kStarThrow{kStar, 3.0f, 4.0f, 51};

// 600 / 650 and 611 / 661: the throw at frame 6, from 140 up on the ground and 145 in the air. The
// air forms' landing goes on with the frame: the landing sequence 1 takes its first animation step
// there (only her guard card's landing ends the frame).
void UpdateThrownCard(Clovan& f, const ThrownCard& thrown) {
    const bool air = f.action == 650 || f.action == 661;
    if (air && f.sequenceIndex != 1) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(1);
        }
    } else {
        f.CheckGroundLost();
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air && f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(0, 4))
        f.DeclareSpellCardAt(f.x, f.y + (air ? 160.0f : 155.0f));
    if (f.FrameBegins(0, 6)) {
        f.hitResult = 1;
        f.PlayCharacterSE(thrown.voice);
        f.SpawnObject(thrown.object, f.AheadX(130.0f), f.y + (air ? 145.0f : 140.0f), f.direction, kLayerFront, 0.0f,
                      thrown.speed, thrown.sequence);
    }
    if (air && f.FrameBegins(0, 9))
        f.ay = 0.5f;
}

// 601: from frame 7 the lunge slows (not below 1 before frame 12, then not below 0) and her frames
// hit again every 3 frames after a contact.
void UpdateLungeCard(Clovan& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 0 && f.frameIndex >= 7) {
        f.vx = std::max(f.vx - 0.75f, f.frameIndex < 12 ? 1.0f : 0.0f);
        if (f.hitResult != 0) {
            ++f.actionCounters[0];
            if (f.hitCounter > 0 && f.actionCounters[0] > 2) {
                f.actionCounters[0] = 0;
                f.hitResult = 0;
            }
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4))
        f.DeclareSpellCardAt(f.AheadX(-40.0f), f.y + 190.0f);
    if (f.FrameBegins(0, 7)) {
        f.vx = 20.0f;
        f.PlayCharacterSE(10);
        for (int32_t i = 0; i < 360; i += 45) {
            const auto angle = static_cast<float>(i + 30 + static_cast<int32_t>(RandomInt(30)));
            f.SpawnObject(kSpark, f.AheadX(55.0f), f.y, f.direction, LayerOfAngle(angle), angle, 20.0f, 2.0f);
        }
    }
    if (f.FrameBegins(0, 8))
        f.SpawnObject(kCardCloseStrike, f.AheadX(130.0f), f.y + 125.0f, f.direction, kLayerFront, nullptr, 0);
}

// 602: the pillar comes down at frame 8; at 12 its body, glow and eight debris turned by one draw;
// in sequence 1 a flash every 6 frames somewhere above her (height drawn first) for 60 frames.
void UpdatePillarCard(Clovan& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4))
        f.DeclareSpellCardAt(f.AheadX(58.0f), f.y + 85.0f);
    if (f.FrameBegins(0, 8))
        f.SpawnObject(kCardPillar, f.x, f.y + 1320.0f, f.direction, kLayerFront, 0.0f, 0.0f, 1.0f);
    if (f.FrameBegins(0, 12)) {
        f.hitResult = 1;
        f.SpawnObject(kCardPillar, f.x, f.y, f.direction, kLayerFront, 0.0f, 0.0f, 2.0f);
        f.SpawnObject(kCardPillar, f.x, f.y, static_cast<int8_t>(-f.direction), kLayerFront, 0.0f, 0.0f, 3.0f);
        f.PlayCharacterSE(12);
        f.actionValues[0] = static_cast<float>(RandomInt(360));
        for (int32_t i = 0; i < 360; i += 45) {
            const float angle = static_cast<float>(i) + 22.5f + f.actionValues[0];
            f.SpawnObject(kCardPillar, f.x, f.y, f.direction, LayerOfAngle(angle), angle, 40.0f, 4.0f);
        }
    }
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed % 6 == 0) {
            const auto up = static_cast<float>(RandomInt(500));
            const auto across = static_cast<float>(RandomInt(400));
            f.SpawnObject(kCardPillar, f.x + across - 200.0f, f.y + up, f.direction, kLayerFront, 0.0f, 0.0f, 5.0f);
        }
        if (f.sequenceElapsed >= 60)
            f.NextSequence();
    }
}

// 603: the great orb at frame 12, 360 above her; sequence 1 holds 32 frames.
void UpdateGreatOrbCard(Clovan& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 32) {
        f.NextSequence();
        return;
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 4))
        f.DeclareSpellCardAt(f.AheadX(60.0f), f.y + 85.0f);
    if (f.FrameBegins(0, 12)) {
        f.PlayCharacterSE(23);
        f.SpawnObject(kGreatOrb, f.x, f.y + 360.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
    }
}

}  // namespace

bool Clovan::StartStrikeCardValues() {
    switch (action) {
        case 600:
        case 602:
        case 611:
        case 650:
        case 661:
            hitResult = 0;
            ClearMotion();
            return true;
        case 601:
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            actionCounters[0] = 0;
            hitCounter = 99;
            return true;
        case 603:
            hitResult = 1;
            ClearMotion();
            return true;
        default:
            return false;
    }
}

bool Clovan::UpdateStrikeCard() {
    switch (action) {
        case 600:
        case 650:
            SetSpellBackground(kSpellPicture, 2);
            UpdateThrownCard(*this, kBallThrow);
            return true;
        case 611:
        case 661:
            SetSpellBackground(kSpellPicture, 2);
            UpdateThrownCard(*this, kStarThrow);
            return true;
        case 601:
            SetSpellBackground(kSpellPicture, 2);
            UpdateLungeCard(*this);
            return true;
        case 602:
            SetSpellBackground(kSpellPicture, 2);
            UpdatePillarCard(*this);
            return true;
        case 603:
            SetSpellBackground(kSpellPicture, 2);
            UpdateGreatOrbCard(*this);
            return true;
        default:
            return false;
    }
}
