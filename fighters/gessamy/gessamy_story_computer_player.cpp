// Gessamy under a computer's control. Her ordinary computer player is the framework's shared routine
// A. As the story opponent she reads the story card at the head of her hand and opens each phase
// with its declaration (at full life; a hit makes her declare again, the challenge counted once):
// rings from a hover (cards 0..3), the glide and the rush on gap pillars in turn (4..7), walks and
// hops under showers of beams (8..11), circles at the opponent and volleys from the edge of the
// stage, with circles falling on the opponent once she is down to a third of her life (12..15), or
// the centre of the stage, where rays turn around her (16..19); cards 248..255 hand her to the
// ordinary computer player. The scenario codes of her story scenes place and pose her and move the
// camera; the codes every story fighter answers alike are the framework's.
//
// The story player writes no stick, button or command input of its own: it starts her moves
// directly. Its memory is fighterCounters: 2 the timer, 3 the phase step, 4 the last choice.
#include "battle/environment.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"

using namespace gessamy_ids;

namespace {

constexpr int kCpuTimer = 2;
constexpr int kCpuValue = 4;
constexpr int16_t kRings = 710;
constexpr int16_t kGlide = 720;
constexpr int16_t kRush = 721;
constexpr int16_t kShower = 730;
constexpr int16_t kCircles = 740;
constexpr int16_t kEdgeVolleys = 741;
constexpr int16_t kDeclaration = 770;
constexpr int16_t kFadeOut = 771;
constexpr int16_t kWalk = 705;
constexpr int16_t kWalkBack = 706;
constexpr int16_t kHop = 702;
constexpr int16_t kHopBack = 703;
constexpr int16_t kBeamSource = 920;
constexpr float kStageMiddleX = 640.0f;
// Her story weather, and the scene codes she answers with the framework's rules.
constexpr CharacterEx::StorySceneCodes kStoryScenes{.weather = 8, .standWait51 = true, .idleWait121 = true};

using shared_objects::Dice;
using shared_objects::DiceF;

bool DownToAThird(const Gessamy& f) {
    return static_cast<float>(f.life) <= 0.33f * static_cast<float>(f.maxLife);
}

// A phase opens with its declaration.
bool DeclarePhase(Gessamy& f, int16_t& state) {
    if (state != 0 || !f.InStoryIdle())
        return false;
    f.SetAction(kDeclaration);
    state = 1;
    return true;
}

// The hop of phases 8..15 (cpuState 2): away from the middle behind her, toward it, or toward the
// middle whatever the opponent's side; the speed draws in the order each branch gives.
void Hop(Gessamy& f, float gravity) {
    f.TurnTowardOpponent();
    const int32_t choice = Dice(3);
    f.fighterCounters[kCpuValue] = static_cast<int16_t>(choice);
    f.storyJump[2] = gravity;
    const bool middleBehind = f.direction > 0 ? f.x >= kStageMiddleX : f.x <= kStageMiddleX;
    if (choice == 0 && middleBehind) {
        f.storyJump[0] = -(DiceF(3) + 6.0f);
        f.storyJump[1] = DiceF(4) + 8.0f;
        f.SetAction(kHopBack);
    } else if (choice <= 1) {
        f.storyJump[1] = DiceF(4) + 8.0f;
        f.storyJump[0] = DiceF(3) + 6.0f;
        f.SetAction(kHop);
    } else {
        f.direction = f.x > kStageMiddleX ? int8_t{-1} : int8_t{1};
        f.storyJump[0] = DiceF(3) + 6.0f;
        f.storyJump[1] = DiceF(4) + 8.0f;
        f.SetAction(kHop);
    }
    f.fighterCounters[Gessamy::kStoryStep] = 1;
}

// ---- Cards 0..7 ----

void Rings(Gessamy& f, int16_t& state) {
    if (DeclarePhase(f, state))
        return;
    if (state == 1 && f.OpponentAlive() && f.InStoryIdle()) {
        f.TurnTowardOpponent();
        f.SetAction(kRings);
    }
}

void GlideAndRush(Gessamy& f, int16_t& state) {
    if (DeclarePhase(f, state) || !f.InStoryIdle())
        return;
    if (state == 1) {
        f.TurnTowardOpponent();
        f.SetAction(kGlide);
        state = 2;
    } else if (state == 2) {
        f.TurnTowardOpponent();
        f.SetAction(kRush);
        state = 1;
    }
}

// ---- Cards 8..11 ----

// A beam source somewhere around her every k-th frame of the shower (the y draw first).
void Shower(Gessamy& f) {
    static constexpr int16_t kEvery[] = {10, 9, 8, 6};
    if (f.life <= 0)
        f.storyTimerA = 0;
    if (f.storyTimerA % AtDifficulty(kEvery) == 0) {
        const float up = DiceF(400);
        const float across = DiceF(300);
        f.SpawnObject(kBeamSource, f.x + static_cast<float>(f.direction) * (100.0f - across), f.y + 300.0f - up,
                      f.direction, kLayerBehind, 0.0f, 0.0f, 0.0f);
    }
    --f.storyTimerA;
}

bool ShowerMayStart(const Gessamy& f) {
    switch (f.action) {
        case kActionStoryIdle:
        case kStoryFall:
        case kWalk:
        case kWalkBack:
            return true;
        case 701:
        case kHop:
        case kHopBack:
            return f.sequenceIndex > 0;
        default:
            return false;
    }
}

// Toward the opponent, or back from it, for 30 to 59 frames; always forward with her back to a
// wall.
void Walk(Gessamy& f) {
    f.TurnTowardOpponent();
    const bool backToWall = f.direction > 0 ? f.x < 180.0f : f.x > 1100.0f;
    if (backToWall) {
        f.SetAction(kWalk);
        f.storyWalkSpeeds[0] = 5.0f;
    } else if (Dice(100) <= 50) {
        f.SetAction(kWalkBack);
        f.storyWalkSpeeds[1] = -4.0f;
    } else {
        f.SetAction(kWalk);
        f.storyWalkSpeeds[0] = 4.0f;
    }
    f.fighterCounters[kCpuTimer] = static_cast<int16_t>(30 + Dice(30));
}

void WalkAndHop(Gessamy& f, int16_t& state) {
    // 1.
    if (state >= 1) {
        --f.storyTimerB;
        if (f.storyTimerB <= 0 && ShowerMayStart(f)) {
            f.TurnTowardOpponent();
            f.SetAction(kShower);
            return;
        }
    }
    // 2.
    if (f.storyTimerA > 0)
        Shower(f);
    // 3.
    if (DeclarePhase(f, state))
        return;
    // 4.
    if (state == 1) {
        if (f.InStoryIdle() && f.OpponentAlive())
            Walk(f);
        else if ((f.action == kWalk || f.action == kWalkBack) && f.fighterCounters[kCpuTimer] <= 0) {
            state = 2;
            f.SetAction(kActionStoryIdle);
        }
    }
    // 5.
    if (state == 2 && f.InStoryIdle())
        Hop(f, 0.2f);
}

// ---- Cards 12..15 ----

// The circles that fall on the opponent once she is down to a third of her life.
void CirclesOnTheOpponent(Gessamy& f) {
    static constexpr int16_t kEvery[] = {70, 70, 65, 60};
    if (f.storyTimerC <= 0) {
        f.storyTimerC = AtDifficulty(kEvery);
        if (const Character* opponent = f.Opponent())
            f.SpawnObject(kStoryCircle, opponent->x, opponent->y + 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    --f.storyTimerC;
}

// Every tenth frame a volley from the stage's edge behind the opponent: one circle, then pairs
// farther apart above and below.
void EdgeVolley(Gessamy& f) {
    if (f.storyTimerD % 10 == 0) {
        f.PlayCharacterSE(22);
        const float edgeX = f.direction < 0 ? 1280.0f : 0.0f;
        const float n = static_cast<float>(f.storyCount);
        if (f.storyCount == 0) {
            f.SpawnObject(kStoryCircle, edgeX, f.y + 100.0f, f.direction, 1, 0.0f, 40.0f, 1.0f);
        } else {
            f.SpawnObject(kStoryCircle, edgeX, f.y + 100.0f + 75.0f * n, f.direction, 1, 0.0f, 40.0f, 1.0f);
            f.SpawnObject(kStoryCircle, edgeX, f.y + 100.0f - 75.0f * n, f.direction, 1, 0.0f, 40.0f, 1.0f);
        }
        ++f.storyCount;
    }
    --f.storyTimerD;
}

void CirclesAndVolleys(Gessamy& f, int16_t& state) {
    // 1.
    if (DownToAThird(f))
        CirclesOnTheOpponent(f);
    // 2.
    if (f.storyTimerD > 0)
        EdgeVolley(f);
    // 3.
    if (DeclarePhase(f, state))
        return;
    // 4.
    if (state == 1 && f.InStoryIdle()) {
        f.TurnTowardOpponent();
        state = 2;
        const bool edge = DownToAThird(f) || f.cpuCycleCount % 2 != 0;
        f.SetAction(edge ? kEdgeVolleys : kCircles);
        ++f.cpuCycleCount;
        return;
    }
    // 5.
    if (state == 2 && f.InStoryIdle())
        Hop(f, 0.3f);
}

// ---- Cards 16..19 ----

// Every 300 frames of the hang a ring of turning rays, more on the harder difficulties, and a
// flash.
void Rays(Gessamy& f) {
    static constexpr int32_t kRays[] = {6, 6, 8, 10};
    if (f.storyStep % 300 == 0) {
        const int32_t n = AtDifficulty(kRays);
        const float step = 360.0f / static_cast<float>(n);
        const float base = DiceF(360);
        for (int32_t i = 0; i < n; ++i)
            f.SpawnObject(kRay, f.x, f.y + 100.0f, f.direction, 1, base + static_cast<float>(i) * step, step, 1.0f);
        f.SpawnObject(kRay, f.x, f.y + 100.0f, f.direction, 1, base + static_cast<float>(n - 1) * step, step, 5.0f);
        f.PlayCharacterSE(53);
    }
    ++f.storyStep;
}

void Centre(Gessamy& f, int16_t& state) {
    if (f.action == kCentre && f.sequenceIndex == 2)
        Rays(f);
    if (state == 0 && f.InStoryIdle()) {
        f.SetAction(kFadeOut);
        state = 1;
    }
}

}  // namespace

void Gessamy::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Gessamy::UpdateStoryComputerInput() {
    const int32_t card = BeginStoryComputerFrame();
    if (card < 0)
        return;
    int16_t& state = fighterCounters[kStoryStep];
    if (card <= 3)
        Rings(*this, state);
    else if (card <= 7)
        GlideAndRush(*this, state);
    else if (card <= 11)
        WalkAndHop(*this, state);
    else if (card <= 15)
        CirclesAndVolleys(*this, state);
    else if (card <= 19)
        Centre(*this, state);
}

bool Gessamy::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            x = 100.0f;
            StartCameraPan();
            return false;
        case 2:
            return StepCameraPan();
        case 9:
        case 50:
            x = code == 9 ? 100.0f : 240.0f;
            y = code == 9 ? 2.0f : 0.0f;
            direction = 1;
            SetAction(797);
            return false;
        case 101:
            x = 960.0f;
            y = 0.0f;
            direction = -1;
            SetAction(798);
            return false;
        case 104:
            Environment::ShowWeather(0);
            return false;
        case 120:
            SetAction(796);
            x = 100.0f;
            direction = 1;
            y = 0.0f;
            vx = 7.0f;
            vy = 15.0f;
            ay = 0.3f;
            return false;
        case 155:
            SetAction(794);
            return false;
        case 156:
            return action == 794 && sequenceIndex != 1;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
