// Dorrick's system-card actions 695 (card 0's burst of light) and 696 (card 13's strike out of
// guard), and his story and scenario actions: the scatter 710 that gathers particles and sends a
// ring of orbs 900 at the opponent, the hover 720 whose emitters 910 sweep shots at him, the
// declaration and glide 730, the story card's declaration 770, and the scenario pose 788, landing
// 795 and drop-ins 797 and 798. The card system starts and pays for 695 and 696; they take the
// shared start values. The story actions cost nothing.
//
// Fields: actionCounters[0..2] the lengths of a story action's sequences and its shot interval,
// actionValues[0] the orbs of 710 or the shots left of 720, actionValues[1] the sweep of 720's
// emitters.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_action_steps.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

constexpr int16_t kGatheringParticle = 970;
constexpr float kStageMiddle = 640.0f;
constexpr int32_t kLandingSound = 30;

float PointX(const Dorrick& f) {
    return f.x + Dir(f) * static_cast<float>(f.FramePointX(kFrameSpawnPoint));
}

float PointY(const Dorrick& f) {
    return f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
}

// The difficulty's row of a table, or null outside 0..3 (the values then stay as they were).
template <typename Row>
const Row* ByDifficulty(const Row (&rows)[4]) {
    const int32_t difficulty = BattleStateInstance.difficulty;
    return difficulty >= 0 && difficulty <= 3 ? &rows[difficulty] : nullptr;
}

// ---- 695, 696 ----

void UpdateCardBurst(Dorrick& f) {
    f.CheckGroundLost();
    f.SkillStep();
    if (f.FrameBegins(0, 7))
        f.ShowCardZeroBurst();
}

void UpdateGuardStrike(Dorrick& f) {
    f.CheckGroundLost();
    f.SkillStep();
    if (f.FrameBegins(0, 3))
        f.SpawnObject(kNormalsObject, f.x, f.y, f.direction, kFront, 0.0f, 0.0f, 0.0f);
    if (f.FrameBegins(0, 5))
        f.PlaySpellCardSystemSound(27);
}

// ---- the story actions' shared steps ----

// One particle 970 on a ring of radius 200..599 around the frame point; the angle is drawn first.
void Scatter(Dorrick& f, float kind) {
    const auto a = static_cast<float>(RandomInt(360));
    const auto r = static_cast<float>(200 + RandomInt(400));
    f.SpawnObject(kGatheringParticle,
                  f.x + Dir(f) * (CosDeg(-a) * r + static_cast<float>(f.FramePointX(kFrameSpawnPoint))),
                  PointY(f) + SinDeg(-a) * r, f.direction, kFront, a, r, kind);
}

// Sequence 0 scatters on even ticks; sequence 1 until 30 ticks before its length, which it holds
// before the next sequence, turned toward the opponent. True when the tick ends there.
bool Gather(Dorrick& f, float kind) {
    if (f.sequenceIndex == 0 && f.sequenceElapsed % 2 == 0)
        Scatter(f, kind);
    if (f.sequenceIndex != 1)
        return false;
    if (f.sequenceElapsed % 2 == 0 && f.sequenceElapsed <= f.actionCounters[0] - 30)
        Scatter(f, kind);
    if (f.sequenceElapsed < f.actionCounters[0])
        return false;
    f.NextSequence();
    f.TurnTowardOpponent();
    return true;
}

// ---- 710 ----

struct ScatterValues {
    int16_t gathering;  // length of sequence 1
    int16_t hold;       // length of sequence 3
    float orbs;
};
constexpr ScatterValues kScatterValues[4] = {{120, 180, 8}, {120, 150, 12}, {180, 120, 16}, {180, 120, 20}};

void UpdateScatter(Dorrick& f) {
    f.CheckGroundLost();
    if (f.SkillStep())
        return;
    const bool gathering = f.SequenceBegins(1);
    if (gathering) {
        if (const ScatterValues* values = ByDifficulty(kScatterValues)) {
            f.actionCounters[0] = values->gathering;
            f.actionCounters[1] = values->hold;
            f.actionValues[0] = values->orbs;
        }
    }
    if (Gather(f, 0.0f))
        return;
    if (gathering) {
        f.PlayCharacterSE(11);
        f.SpawnObject(kOrbRing, PointX(f), PointY(f), f.direction, kFront, 0.0f, 0.0f, 3.0f, f.actionValues[0]);
    }
    if (f.sequenceIndex == 3 && f.sequenceElapsed >= f.actionCounters[1])
        f.NextSequence();
}

// ---- 720 ----

struct HoverValues {
    float shots;
    int16_t gathering;  // length of sequence 1
    int16_t hover;      // length of sequence 3
    int16_t interval;   // between two shots
    float sweep;
};
constexpr HoverValues kHoverValues[4] = {
    {3, 120, 300, 60, 180}, {5, 120, 360, 60, 180}, {5, 120, 420, 60, 540}, {7, 120, 480, 40, 540}};

void HoverShot(Dorrick& f) {
    f.PlayCharacterSE(5);
    f.AimAtOpponent(180.0f, -180.0f);
    const float aim = f.aimAngle;
    // The emitters sweep in from either side by turns.
    const float sweep = TruncToInt(f.actionValues[0]) % 2 == 0 ? -f.actionValues[1] : f.actionValues[1];
    f.SpawnObject(kEmitter, f.x + Dir(f) * 150.0f * CosDeg(-aim), f.y + 100.0f + 150.0f * SinDeg(-aim), f.direction,
                  kFront, aim, 150.0f, 3.0f, sweep);
    f.actionValues[0] -= 1.0f;
}

// Back and forth about the middle of the stage and height 175.
void Sway(Dorrick& f) {
    float step = 0.0f;
    if (f.direction > 0)
        step = f.x <= kStageMiddle ? 0.05f : -0.05f;
    else
        step = f.x >= kStageMiddle ? 0.025f : -0.025f;
    f.vx = std::clamp(f.vx + step, -6.0f, 6.0f);
    f.vy = std::clamp(f.vy + (f.y >= 175.0f ? -0.02f : 0.02f), -4.5f, 4.5f);
}

void UpdateHover(Dorrick& f) {
    const int16_t sequence = f.sequenceIndex;
    // 1.
    if (sequence <= 2 || sequence == 6)
        f.CheckGroundLost();
    if ((sequence == 4 || sequence == 5) && f.SkillLandsInto(6))
        return;
    // 2., 3.
    if (Gather(f, 1.0f))
        return;
    // 4.
    if (sequence == 3) {
        const int16_t interval = f.actionCounters[2];
        // No interval (a difficulty without a row of values) fires nothing instead of dividing by 0.
        if (interval > 0 && f.sequenceElapsed % interval == 0 && f.actionValues[0] > 0.0f)
            HoverShot(f);
        Sway(f);
        if (f.sequenceElapsed > f.actionCounters[1]) {
            f.NextSequence();
            f.ay = 0.15f;
            return;
        }
    }
    // 5.
    if (f.SkillStep())
        return;
    // 6.
    if (f.SequenceBegins(1)) {
        if (const HoverValues* values = ByDifficulty(kHoverValues)) {
            f.actionValues[0] = values->shots;
            f.actionCounters[0] = values->gathering;
            f.actionCounters[1] = values->hover;
            f.actionCounters[2] = values->interval;
            f.actionValues[1] = values->sweep;
        }
    }
}

// ---- 730, 770: the story card's declarations ----

void UpdateGlide(Dorrick& f) {
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 32) {
        f.NextSequence();
        return;
    }
    // He rises, slowing, and glides a tenth of the way to the middle a tick.
    if (f.sequenceIndex == 1 || f.sequenceIndex == 2) {
        f.vy = std::max(f.vy - f.ay, 0.0f);
        f.vx = std::clamp((f.x - kStageMiddle) * 0.1f, -10.0f, 10.0f);
    }
    f.SkillStep();
    if (f.SequenceBegins(1)) {
        f.vy = 15.0f;
        f.direction = -1;
        f.ay = 0.5f;
    }
}

// Its end in the story idle lets the tick's check run on, on the idle's values.
void UpdateDeclaration(Dorrick& f) {
    if (f.StepAnimation())
        f.SetAction(kActionStoryIdle);
    if (f.FrameBegins(0, 7))
        f.DeclareStoryCardWithGauge();
}

// ---- 788, 795, 797, 798: the scenario's poses and entrances ----

void UpdateScenarioLanding(Dorrick& f) {
    if (f.sequenceIndex == 0) {
        f.vy -= 0.3f;
        if (f.HasLanded()) {
            f.SetSequence(1);
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            f.PlaySE(kLandingSound);
            return;
        }
    }
    f.StepAnimationInto(kActionStoryIdle);
}

void UpdateDropIn(Dorrick& f, float endX, int16_t next) {
    if (f.sequenceIndex == 0) {
        f.vy -= f.ay;
        if (f.y <= 150.0f) {
            f.PlayCharacterSE(6);
            f.SetSequence(1);
            f.ClearMotion();
            f.ay = 0.2f;
            f.vy = 4.0f;
            f.ThrowFragmentRing(f.x, f.GetFloorHeight(), 75.0f, 12.0f);
            return;
        }
    }
    if ((f.sequenceIndex == 1 || f.sequenceIndex == 2) && f.SkillFallLanded()) {
        f.PlaySE(kLandingSound);
        f.SetSequence(3);
        f.x = endX;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        return;
    }
    f.StepAnimationInto(next);
}

}  // namespace

bool Dorrick::StartStoryValues() {
    switch (action) {
        case kActionStoryIdle:
            // The story idle keeps the motion it was started with.
            return true;
        case 701:
        case 702:
        case 703:
            if (dashMomentum == 0)
                ClearMotion();
            return true;
        case 704:
        case 707:
        case 710:
        case 720:
            ClearMotion();
            return true;
        case 705:
        case 706:
            vx = action == 705 ? 6.0f : -6.0f;
            return true;
        case 708:
            vx = 0.0f;
            actionCounters[0] = 0;
            return true;
        case 709:
            actionCounters[0] = 0;
            return true;
        case 730:
            // The declaration comes with the start; the glide follows.
            ClearMotion();
            DeclareStoryCard(kAiState);
            return true;
        case 797:
        case 798:
            ClearMotion();
            ay = 0.4f;
            actionCounters[0] = 0;
            return true;
        default:
            return false;
    }
}

void Dorrick::UpdateStoryAction() {
    switch (action) {
        case 695:
            UpdateCardBurst(*this);
            return;
        case 696:
            UpdateGuardStrike(*this);
            return;
        case 710:
            UpdateScatter(*this);
            return;
        case 720:
            UpdateHover(*this);
            return;
        case 730:
            UpdateGlide(*this);
            return;
        case 770:
            UpdateDeclaration(*this);
            return;
        case 788:
            StepAnimationInto(kActionStoryIdle);
            return;
        case 795:
            UpdateScenarioLanding(*this);
            return;
        case 797:
            UpdateDropIn(*this, 480.0f, kActionStand);
            return;
        case 798:
            UpdateDropIn(*this, 800.0f, kActionStoryIdle);
            return;
        default:
            UpdateFallback();
            return;
    }
}
