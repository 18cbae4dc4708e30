// Quessa's own actions of the shared range 690..799: the system-card looks 695 and 696, the long
// attacks of the story opponent 710 (barrage), 720 and 721 (aimed fans, from the floor and from a
// jump back), 730 and 733 (the hovering beam and its aimed second half), the story card's
// declaration 770, and the scripted pose 788, drop-in 795 and run-ins 797 and 798 of the story
// scenes.
//
// The story attacks run charge (particles), attack phase (until its duration), firing, recovery;
// their lengths come from the battle's computer difficulty as a sequence is entered (a difficulty
// outside 0..3 keeps what the fields hold). Bookkeeping first, then the animation step, then the
// timed events. Random draws in the order written.
//
// Fields: actionCounters[0] the phase's duration, [1] the last shot frame (710), [2] the shot
// speed spread (710); actionValues[0] the fan's count (720, 721) or the beam rate (730, 733),
// [1] the fan's angle (720, 721) or the spin speed (733), [2] the shot base speed (710), [3] the
// barrage's turning angle (710).
#include <algorithm>
#include <cassert>
#include <cmath>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/quessa/quessa.h"
#include "fighters/quessa/quessa_action_steps.h"
#include "fighters/quessa/quessa_ids.h"
#include "game/game_mode.h"

using namespace quessa_steps;

namespace {

enum : int16_t {
    kStoryOrb = 900,
    kComet = 910,
    kStoryBeam = 920,
    kChargeParticle = 970,
};

// The row of the battle's difficulty; null outside 0..3.
template <typename T>
const T* ByDifficulty(const T (&table)[4]) {
    // Network play does not exchange the difficulty: no story path may run there.
    assert(GetGameMode() < kModeNetHost || GetGameMode() > kModeNetSpectator);
    const int32_t difficulty = BattleStateInstance.difficulty;
    return difficulty >= 0 && difficulty <= 3 ? &table[difficulty] : nullptr;
}

// CheckGroundLost in the sequences she stands in, gravity in the others. A move that loses the
// floor goes on with the rest of its frame all the same, on the values of the fall (704) it became.
void StandOrFall(Quessa& f, bool standing) {
    if (standing)
        f.CheckGroundLost();
    else
        f.vy -= f.ay;
}

// A point on a circle of radius d around the frame point, at angle a (0 ahead, positive down).
float AroundX(const Quessa& f, float a, float d) {
    return PointX(f) + static_cast<float>(f.direction) * CosDeg(-a) * d;
}
float AroundY(const Quessa& f, float a, float d) {
    return PointY(f) + SinDeg(-a) * d;
}

// A charge particle 970 gathering into the frame point: in the charge it glows (1 on every
// second draw), in the attack phase it takes one of eight looks.
void ChargeParticle(Quessa& f, bool attackPhase) {
    const float a = static_cast<float>(RandomInt(360));
    const float d = 200.0f + static_cast<float>(RandomInt(400));
    float look = 0.0f;
    if (attackPhase)
        look = static_cast<float>(RandomInt(8));
    else
        look = RandomInt(100) >= 50 ? 1.0f : 0.0f;
    f.SpawnObject(kChargeParticle, AroundX(f, a, d), AroundY(f, a, d), f.direction, kFront, a, d, look);
}

void ChargeEvery10(Quessa& f) {
    if (f.sequenceElapsed % 10 == 0)
        ChargeParticle(f, false);
}

// Attack-phase particles every `every` frames up to 30 frames before the end of the phase.
void AttackParticles(Quessa& f, int32_t every) {
    const int32_t t = f.sequenceElapsed;
    if (t % every == 0 && t <= f.actionCounters[0] - 30)
        ChargeParticle(f, true);
}

// The attack phase ends on the frame its time reaches the duration: the next sequence, facing
// the opponent; true when it ended (the frame's work is done).
bool AttackPhaseEnds(Quessa& f) {
    if (f.sequenceElapsed < f.actionCounters[0])
        return false;
    f.NextSequence();
    f.TurnTowardOpponent();
    return true;
}

// A recovery that lasts until its time exceeds the length in actionCounters[0]; unlike the attack
// phase's end, the frame goes on (the animation step follows).
void RecoveryEnds(Quessa& f) {
    if (f.sequenceElapsed > f.actionCounters[0])
        f.NextSequence();
}

// ---- 695, 696: the system-card looks ----

void UpdateSystemCardPose(Quessa& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, 4))
        return;
    f.PlaySE(55);
    for (int i = 0; i < 3; ++i)
        f.SpawnEffect(140, f.x, f.y + 100.0f, f.direction, kFront);
    f.SpawnEffect(141, f.x, f.y + 100.0f, f.direction, -1);
    f.SpawnEffect(142, f.x, f.y, f.direction, -1);
}

void UpdateSystemCardDash(Quessa& f) {
    f.CheckGroundLost();
    if (f.frameIndex >= 6)
        f.vx = std::max(0.0f, f.vx - 3.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(4)) {
        f.vx = 15.0f;
        f.SpawnObject(kHandGlow, f.x, f.y, f.direction, kFront, 0.0f, 0.0f, 0.0f);
    }
    if (f.FrameBegins(5)) {
        f.PlaySE(29);
        f.dashMomentum = 0;
    }
}

// ---- 710: the barrage of orbs ----

struct BarrageRow {
    int16_t lastShot;
    int16_t spread;
    float baseSpeed;
    int16_t recovery;
};
constexpr int16_t kBarrageLength = 300;
constexpr BarrageRow kBarrage[4] = {
    {120, 10, 1.5f, 150}, {240, 20, 1.0f, 150}, {270, 30, 0.5f, 120}, {290, 45, 0.25f, 90}};

void Barrage(Quessa& f) {
    const int32_t t = f.sequenceElapsed;
    if (t % 10 == 0 && t <= f.actionCounters[0] - 30)
        ChargeParticle(f, true);
    if (t % 3 != 0 || t > f.actionCounters[1])
        return;
    float& turn = f.actionValues[3];
    const float r = 100.0f + static_cast<float>(RandomInt(25));
    const float look = static_cast<float>(RandomInt(4));
    const float speed = f.actionValues[2] + 0.1f * static_cast<float>(RandomInt(f.actionCounters[2]));
    f.SpawnObject(kStoryOrb, AroundX(f, turn, r), AroundY(f, turn, r), f.direction, kFront, turn, r, look, speed);
    turn -= 23.0f;
}

void UpdateBarrage(Quessa& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 0)
        ChargeEvery10(f);
    if (f.sequenceIndex == 1) {
        Barrage(f);
        if (AttackPhaseEnds(f))
            return;
    }
    if (f.sequenceIndex == 3)
        RecoveryEnds(f);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        if (const BarrageRow* row = ByDifficulty(kBarrage)) {
            f.actionCounters[0] = kBarrageLength;
            f.actionCounters[1] = row->lastShot;
            f.actionCounters[2] = row->spread;
            f.actionValues[2] = row->baseSpeed;
        }
        f.actionValues[3] = 0.0f;
    }
    if (f.SequenceBegins(3)) {
        f.PlayCharacterSE(21);
        if (const BarrageRow* row = ByDifficulty(kBarrage))
            f.actionCounters[0] = row->recovery;
    }
}

// ---- 720, 721: the aimed fans of comets ----

struct FanRow {
    int16_t charge;
    float count;
    float angle;
    int16_t recovery;
};
constexpr FanRow kFan[4] = {
    {180, 3.0f, 45.0f, 150}, {150, 3.0f, 45.0f, 150}, {120, 4.0f, 40.0f, 120}, {120, 5.0f, 40.0f, 90}};

void TakeFanValues(Quessa& f) {
    if (const FanRow* row = ByDifficulty(kFan)) {
        f.actionCounters[0] = row->charge;
        f.actionValues[0] = row->count;
        f.actionValues[1] = row->angle;
    }
}

// The fan centred on the aim, then the recovery's length.
void ThrowFan(Quessa& f) {
    const int count = static_cast<int>(f.actionValues[0]);
    const float angle = f.actionValues[1];
    for (int i = 0; i < count; ++i) {
        const float p0 = static_cast<float>(i) * angle - angle * static_cast<float>(count - 1) / 2.0f + f.aimAngle;
        const float speed = 8.0f + 0.1f * static_cast<float>(RandomInt(20));
        f.SpawnObject(kComet, AroundX(f, p0, 50.0f), AroundY(f, p0, 50.0f), f.direction, kFront, p0, speed, 0.0f);
    }
    if (const FanRow* row = ByDifficulty(kFan))
        f.actionCounters[0] = row->recovery;
}

void UpdateFan(Quessa& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex == 0)
        ChargeEvery10(f);
    if (f.sequenceIndex == 1) {
        AttackParticles(f, 2);
        if (AttackPhaseEnds(f))
            return;
    }
    if (f.sequenceIndex == 3)
        RecoveryEnds(f);
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1))
        TakeFanValues(f);
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(29);
        f.AimAtOpponent(45.0f, -45.0f);
        ThrowFan(f);
    }
}

void UpdateAirFan(Quessa& f) {
    const bool standing = f.sequenceIndex == 0 || f.sequenceIndex == 8;
    StandOrFall(f, standing);
    if (!standing && f.HasLanded()) {
        f.y = f.GetFloorHeight();
        f.SetSequence(8);
        f.ClearMotion();
        return;
    }
    if (f.sequenceIndex == 3) {
        f.vx *= 0.98f;
        f.vy *= 0.98f;
        AttackParticles(f, 2);
        if (f.sequenceElapsed >= f.actionCounters[0]) {
            f.TurnTowardOpponent();
            f.NextSequence();
            f.TurnTowardOpponent();
            return;
        }
    }
    if (f.sequenceIndex == 5 && f.sequenceElapsed > 60)
        f.NextSequence();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.vx = -3.0f;
        f.vy = 15.0f;
        f.ay = 0.4f;
    }
    if (f.SequenceBegins(3)) {
        f.ay = 0.0f;
        TakeFanValues(f);
    }
    if (f.SequenceBegins(5)) {
        f.PlayCharacterSE(29);
        // Downward only: an opponent above her gets the 45-degree shot.
        f.AimAtOpponent(90.0f, 45.0f);
        f.vx = -6.0f;
        f.vy = 10.0f;
        f.ay = 0.35f;
        ThrowFan(f);
    }
}

// ---- 730, 733: the hovering beam and its aimed second half ----

struct BeamRow {
    int16_t charge;
    float rate;
};
constexpr BeamRow kHoverBeam[4] = {{240, 1.0f}, {180, 1.0f}, {150, 1.5f}, {120, 2.0f}};
constexpr BeamRow kAimedBeam[4] = {{180, 1.0f}, {120, 1.0f}, {90, 1.5f}, {60, 2.0f}};
constexpr int16_t kHoverLength = 180;

void TakeBeamValues(Quessa& f, const BeamRow (&table)[4]) {
    if (const BeamRow* row = ByDifficulty(table)) {
        f.actionCounters[0] = row->charge;
        f.actionValues[0] = row->rate;
    }
}

// Speed changed by step toward a side of a line, within +-limit.
float Toward(float speed, bool up, float step, float limit) {
    return std::clamp(up ? speed + step : speed - step, -limit, limit);
}

void Hover(Quessa& f) {
    const bool back = f.direction > 0 ? f.x > 320.0f : f.x < 960.0f;
    f.vx = Toward(f.vx, !back, 0.05f, 12.0f);
    f.vy = Toward(f.vy, f.y < 150.0f, 0.025f, 4.5f);
}

void UpdateHoverBeam(Quessa& f) {
    StandOrFall(f, f.sequenceIndex == 0 || f.sequenceIndex == 1 || f.sequenceIndex == 6);
    const int16_t s = f.sequenceIndex;
    if (s == 0)
        ChargeEvery10(f);
    if (s == 1) {
        AttackParticles(f, 2);
        if (AttackPhaseEnds(f))
            return;
    }
    if (s == 3) {
        Hover(f);
        if (f.sequenceElapsed > f.actionCounters[0])
            f.NextSequence();
    }
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        TakeBeamValues(f, kHoverBeam);
        f.SpawnObject(kStoryBeam, PointX(f), PointY(f), f.direction, kFront, 0.0f, 0.0f, 4.0f);
    }
    if (f.FrameBegins(2, 2)) {
        f.PlayCharacterSE(10);
        f.SpawnObject(kStoryBeam, PointX(f), PointY(f), f.direction, kFront, 0.0f, 25.0f, 10.0f, f.actionValues[0]);
        f.actionCounters[0] = kHoverLength;
    }
    if (f.SequenceBegins(5)) {
        f.SetAction(733);
        f.SetSequence(2);
    }
}

void SpinAndDrift(Quessa& f) {
    float& spin = f.actionValues[1];
    spin = std::min(3.0f, spin + 0.02f);
    f.pivotOffsetX = static_cast<float>(f.FramePointX(kFrameSpawnPoint));
    f.pivotOffsetY = -static_cast<float>(f.FramePointY(kFrameSpawnPoint));
    f.rotationZ += spin;
    const bool right = f.direction > 0 ? f.x <= 640.0f : f.x > 640.0f;
    f.vx = Toward(f.vx, right, 0.04f, 6.0f);
    f.vy = Toward(f.vy, f.y < 270.0f, 0.0125f, 2.5f);
}

void UpdateAimedBeam(Quessa& f) {
    StandOrFall(f, f.sequenceIndex == 0 || f.sequenceIndex == 1 || f.sequenceIndex == 8);
    const int16_t s = f.sequenceIndex;
    if (s == 7 && f.HasLanded()) {
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        f.NextSequence();
        f.rotationZ = 0.0f;
        return;
    }
    if (s == 2 || s == 3) {
        f.vx *= 0.98f;
        f.vy *= 0.98f;
    }
    if (s == 2)
        ChargeEvery10(f);
    if (s == 3) {
        AttackParticles(f, 2);
        if (AttackPhaseEnds(f))
            return;
    }
    if (s == 5) {
        SpinAndDrift(f);
        if (f.sequenceElapsed > f.actionCounters[0]) {
            f.vy = 7.5f;
            f.ay = 0.25f;
            f.rotationZ = static_cast<float>(static_cast<int32_t>(f.rotationZ) % 360) - 720.0f;
            f.NextSequence();
        }
    }
    // Read after the spin's end: the frame that enters sequence 6 unwinds already.
    if (f.sequenceIndex == 6 || f.sequenceIndex == 7)
        f.rotationZ *= 0.92f;
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(3))
        TakeBeamValues(f, kAimedBeam);
    if (f.SequenceBegins(5)) {
        f.PlayCharacterSE(10);
        f.SpawnObject(kStoryBeam, f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)) + 200.0f), PointY(f),
                      f.direction, kFront, 0.0f, 25.0f, 12.0f, f.actionValues[0]);
        f.actionCounters[0] = static_cast<int16_t>(240 + RandomInt(150));
    }
}

// ---- 770: the story card's declaration ----

void UpdateStoryDeclaration(Quessa& f) {
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(0, 5))
        return;
    // Her story player reacts to hits from now on (fighterFlag), the card runs with its gauge.
    f.DeclareStoryCardWithGauge();
}

// ---- 788, 797, 798: the scripted poses and entrances ----

void UpdateRunIn(Quessa& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.NextSequence();
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            return;
        }
    } else if (s == 1) {
        // She slides to a stop, stops again, and hops back.
        f.vx -= 0.75f;
        if (f.vx <= 0.0f) {
            f.vx = 0.0f;
            if (++f.actionCounters[0] >= 2) {
                f.NextSequence();
                f.vx = -5.0f;
                f.vy = 5.0f;
            }
        }
    } else if (s == 2 || s == 3) {
        f.vy -= 0.25f;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetSequence(4);
            f.PlaySE(30);
            f.x = f.action == 797 ? 480.0f : 800.0f;
            return;
        }
    }
    f.StepAnimationInto(f.action == 797 ? kActionStand : kActionStoryIdle);
}

}  // namespace

bool Quessa::StartStoryAction() {
    switch (action) {
        case 710:
            ClearMotion();
            TurnTowardOpponent();
            return true;
        case 720:
        case 721:
        case 730:
            ClearMotion();
            return true;
        case 733:
            actionCounters[0] = actionCounters[1] = 0;
            actionValues[0] = 0.0f;
            return true;
        case 797:
            actionCounters[0] = 0;
            PlayCharacterSE(5);
            return true;
        case 798:
            PlayCharacterSE(5);
            ClearMotion();
            vx = 15.0f;
            vy = 0.0f;
            ay = 0.5f;
            actionCounters[0] = 0;
            return true;
        default:
            return false;
    }
}

void Quessa::UpdateStoryAction() {
    switch (action) {
        case 695:
            UpdateSystemCardPose(*this);
            return;
        case 696:
            UpdateSystemCardDash(*this);
            return;
        case 710:
            UpdateBarrage(*this);
            return;
        case 720:
            UpdateFan(*this);
            return;
        case 721:
            UpdateAirFan(*this);
            return;
        case 730:
            UpdateHoverBeam(*this);
            return;
        case 733:
            UpdateAimedBeam(*this);
            return;
        case 770:
            UpdateStoryDeclaration(*this);
            return;
        case 788:
            StepAnimationInto(kActionStoryIdle);
            return;
        case 795:
            UpdateQuietDrop(*this);
            return;
        case 797:
        case 798:
            UpdateRunIn(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
