// Ferrow under a computer's control. Her ordinary computer player is the framework's shared
// routine A. As the story opponent she reads the story card at the head of her hand: she declares
// it (770, at full life; a hit makes her declare again), then fires her fans of story missiles and
// hops (cards 0..3), rains ghost bullets around the opponent while she walks and hops and lays her
// drifting trap or sweeps her harmless beam (4..7), or sends out her gunner creatures and vanishes
// until one of them brings her back (8..11); cards 248..255 hand her to the ordinary computer
// player. The scenario codes of her story scenes place and pose her and move the camera.
//
// Her routine's memory is the story fields of the framework (fighterCounters): 0 and 1 work values
// she only clears, 2 the timer, 3 the phase, 4 the frames counted by routine B.
#include "battle/environment.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

constexpr int kTimer = 2;
constexpr int kCounter = 4;
constexpr int16_t kJumpUp = 701;
constexpr int16_t kJumpHigh = 702;
constexpr int16_t kWalk = 705;
constexpr int16_t kBackWalk = 706;
constexpr int16_t kDeclaration = 770;
// Her scenes' weather; she waits for code 51 as for 7, and for 121 as for 102.
constexpr CharacterEx::StorySceneCodes kStoryScenes = {11, true, true};

bool Idle(const Ferrow& f) {
    return f.InStoryIdle();
}

void Jump(Ferrow& f, int16_t jump, float speedX, float speedY, float gravity) {
    f.TurnTowardOpponent();
    f.storyJump[0] = speedX;
    f.storyJump[1] = speedY;
    f.storyJump[2] = gravity;
    f.SetAction(jump);
}

int16_t& Phase(Ferrow& f) {
    return f.fighterCounters[Ferrow::kStoryPhase];
}

// Routine A (cards 0..3): shots and jumps.
void RoutineA(Ferrow& f) {
    int16_t& phase = Phase(f);
    if (phase == 0) {
        if (Idle(f)) {
            f.SetAction(kDeclaration);
            phase = 1;
        }
        return;
    }
    if (!f.OpponentAlive() || !Idle(f))
        return;
    if (phase == 1) {
        f.TurnTowardOpponent();
        f.SetAction(710);
        phase = 2;
    } else if (phase == 2) {
        const auto speedX = static_cast<float>(RandomInt(15));
        const auto speedY = static_cast<float>(RandomInt(4)) + 8.0f;
        Jump(f, kJumpUp, speedX, speedY, 0.3f);
        phase = 1;
    }
}

// Routine B's walk, by her facing and place.
void Walk(Ferrow& f) {
    if (f.direction > 0 && f.x < 180.0f) {
        f.storyWalkSpeeds[0] = 6.0f;
        f.SetAction(kWalk);
        return;
    }
    if (f.direction < 0 && f.x > 1100.0f) {
        f.storyWalkSpeeds[0] = 5.0f;
        f.SetAction(kWalk);
        return;
    }
    const bool back = RandomInt(100) <= 50;
    if (back) {
        f.storyWalkSpeeds[1] = f.direction > 0 ? -5.0f : -6.0f;
        f.SetAction(kBackWalk);
    } else {
        f.storyWalkSpeeds[0] = f.direction > 0 ? 5.0f : 6.0f;
        f.SetAction(kWalk);
    }
}

void StepRoutineB(Ferrow& f, int16_t& phase);

// Routine B (cards 4..7): walks and jumps, then the trap 725 or the beam 726, and ghost bullets
// around the opponent every third frame.
void RoutineB(Ferrow& f) {
    StepRoutineB(f, Phase(f));
    // Besides its phases: ghost bullets on a circle around the opponent every third frame (the
    // angle, the distance, then the bullet's angle and speed drawn in that order).
    if (Phase(f) < 1 || f.action == kDeclaration)
        return;
    ++f.fighterCounters[kCounter];
    if (f.fighterCounters[kCounter] % 3 != 0 || f.target == nullptr)
        return;
    const auto a = static_cast<float>(RandomInt(360));
    const auto d = static_cast<float>(RandomInt(200)) + 100.0f;
    const auto angle = static_cast<float>(RandomInt(360));
    const auto speed = static_cast<float>(RandomInt(8)) + 5.0f;
    f.SpawnObject(kGhostBullet, f.target->x + CosDeg(a) * d, f.target->y + 100.0f + SinDeg(a) * d, f.direction, 1,
                  angle, speed, 4.0f);
    f.PlayCharacterSE(2);
}

void StepRoutineB(Ferrow& f, int16_t& phase) {
    switch (phase) {
        case 0:
            if (Idle(f)) {
                f.SetAction(kDeclaration);
                f.fighterCounters[kCounter] = 0;
                phase = 1;
            }
            return;
        case 1:
            if (Idle(f)) {
                if (RandomInt(100) < 50) {
                    const auto speedX = static_cast<float>(RandomInt(5)) + 5.0f;
                    const auto speedY = static_cast<float>(RandomInt(4)) + 12.0f;
                    Jump(f, kJumpUp, speedX, speedY, 0.3f);
                    phase = 3;
                } else {
                    Walk(f);
                    f.fighterCounters[kTimer] = static_cast<int16_t>(RandomInt(30) + 60);
                }
            } else if ((f.action == kWalk || f.action == kBackWalk) && f.fighterCounters[kTimer] <= 0) {
                f.SetAction(kActionStoryIdle);
                phase = 3;
            }
            return;
        case 3:
            if (!f.OpponentAlive()) {
                phase = 1;
                return;
            }
            if (Idle(f)) {
                f.TurnTowardOpponent();
                f.SetAction(RandomInt(100) <= 60 ? 725 : 726);
                phase = 1;
            }
            return;
        default:
            return;
    }
}

// Routine C (cards 8..11): the gunner creatures, then a jump 60 frames after she is back.
void RoutineC(Ferrow& f) {
    int16_t& phase = Phase(f);
    if (phase == 0) {
        if (Idle(f)) {
            f.SetAction(kDeclaration);
            phase = 1;
        }
        return;
    }
    if (!f.OpponentAlive() || !Idle(f))
        return;
    if (phase == 1) {
        f.TurnTowardOpponent();
        f.SetAction(730);
        phase = 2;
    } else if (phase == 2 && f.fighterCounters[kTimer] <= 0) {
        const auto speedX = static_cast<float>(RandomInt(5)) + 10.0f;
        const auto speedY = static_cast<float>(RandomInt(4)) + 8.0f;
        Jump(f, kJumpHigh, speedX, speedY, 0.5f);
        phase = 1;
    }
}

}  // namespace

void Ferrow::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Ferrow::UpdateStoryComputerInput() {
    const int32_t card = BeginStoryComputerFrame();
    if (card >= 0 && card <= 3)
        RoutineA(*this);
    else if (card >= 4 && card <= 7)
        RoutineB(*this);
    else if (card >= 8 && card <= 11)
        RoutineC(*this);
}

// Her own codes first; the scene codes every story fighter answers alike after them. Unknown codes
// are done, so that no story script waits on her.
bool Ferrow::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            return OpenWithPinnedCamera(*this, kStoryScenes);
        case 2:
            return HandleStorySceneCode(11, kStoryScenes);
        case 9:
            x = 100.0f;
            y = 2.0f;
            direction = 1;
            SetAction(797);
            return false;
        case 50:
            x = 280.0f;
            y = 0.0f;
            SetAction(797);
            return false;
        case 101:
            x = 1000.0f;
            y = 0.0f;
            SetAction(798);
            return false;
        case 104:
            Environment::ShowWeather(0);
            return false;
        case 120:
            direction = 1;
            x = 100.0f;
            y = 0.0f;
            vx = 13.0f;
            vy = 15.0f;
            ay = 0.5f;
            SetAction(796);
            return false;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
