// Bellweth under a computer's control. Her ordinary computer player is the framework's shared
// routine A. As the story opponent she reads the story card at the head of her hand: she declares it
// (770, at full life; a hit makes her declare again), then plays the card group's routine: the
// charges and their cue, then walks (cards 0..3); hops and the column with its stone (4..7); the
// ring of bullets, then the exchange of places or walks (8..11); the shared story action 740
// (12..15); the shared 750, asked through the command word (16..19); cards 248..255 hand her to the
// ordinary computer player. The scenario codes of her story scenes place and pose her, move the
// camera and throw her off the scene on her carrier (999); the codes every story fighter answers
// alike are the framework's.
//
// Memory (fighterCounters, the framework's story work): 2 the walk's count-down, 3 the routine's
// phase.
#include <algorithm>

#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/bellweth/bellweth.h"

namespace {

enum CpuField { kCpuTimer = 2, kCpuPhase = 3 };

constexpr int16_t kDeclaration = 770;
constexpr int16_t kHop = 701;
constexpr int16_t kWalk = 705;
constexpr int16_t kWalkBack = 706;
constexpr int16_t kCharges = 710;
constexpr int16_t kCue = 711;
constexpr int16_t kColumnAndStoneAction = 720;
constexpr int16_t kBulletRing = 730;
constexpr int16_t kExchange = 732;
constexpr int16_t kSharedAttack = 740;
constexpr int16_t kRequested = 750;
constexpr int16_t kDropIn = 795;
constexpr int16_t kSceneLeap = 796;
constexpr int16_t kEntranceLeft = 797;
constexpr int16_t kEntranceRight = 798;
// Her story weather is 12; she answers 51 as 7 and 121 as 102; her prop rests until the story
// signal, which 190 sets.
constexpr CharacterEx::StorySceneCodes kStoryScenes{
    .weather = 12, .standWait51 = true, .idleWait121 = true, .propWaitsForSignal = true};

int16_t& Phase(Bellweth& f) {
    return f.fighterCounters[kCpuPhase];
}

// With her back near a wall she walks out at 5 for 60..89 frames; otherwise a coin picks a walk
// forward at 4 or back at 4 for 30..89 frames.
void ChooseWalk(Bellweth& f) {
    const bool backToWall = (f.direction > 0 && f.x < 180.0f) || (f.direction < 0 && f.x > 1100.0f);
    if (backToWall) {
        f.SetAction(kWalk);
        f.storyWalkSpeeds[0] = 5.0f;
        f.fighterCounters[kCpuTimer] = static_cast<int16_t>(RandomInt(30) + 60);
        return;
    }
    if (RandomInt(100) <= 50) {
        f.SetAction(kWalkBack);
        f.storyWalkSpeeds[1] = -4.0f;
    } else {
        f.SetAction(kWalk);
        f.storyWalkSpeeds[0] = 4.0f;
    }
    f.fighterCounters[kCpuTimer] = static_cast<int16_t>(RandomInt(60) + 30);
}

// 7. A walk whose time ran out goes back to the routine's first attack.
void EndWalk(Bellweth& f) {
    if ((f.action == kWalk || f.action == kWalkBack) && f.fighterCounters[kCpuTimer] <= 0) {
        Phase(f) = 1;
        f.SetAction(kActionStoryIdle);
    }
}

// A hop toward or away from the opponent: x speed within -9..10 (drawn first), rise 10..13.
void RandomHop(Bellweth& f) {
    f.TurnTowardOpponent();
    f.storyJump[0] = 10.0f - static_cast<float>(RandomInt(20));
    f.storyJump[1] = static_cast<float>(RandomInt(4)) + 10.0f;
    f.storyJump[2] = 0.5f;
    f.SetAction(kHop);
}

void RunRoutine(Bellweth& f, int32_t group) {
    const bool idle = f.InStoryIdle();
    const bool ready = idle && f.OpponentAlive();
    int16_t& phase = Phase(f);
    constexpr int32_t kGroupAsking = 4;
    if (phase == 0) {
        if (idle) {
            f.SetAction(kDeclaration);
            phase = 1;
        }
        // Routine E asks in every phase, its declaration's frame too.
        if (group != kGroupAsking)
            return;
    }
    switch (group) {
        case 0:
            if (phase == 1 && ready) {
                f.SetAction(kCharges);
                phase = 2;
            } else if (phase == 2 && ready) {
                f.SetAction(kCue);
                phase = 3;
            } else if (phase == 3 && ready) {
                f.TurnTowardOpponent();
                ChooseWalk(f);
            } else if (phase == 3) {
                EndWalk(f);
            }
            return;
        case 1:
            if (phase == 1 && ready) {
                RandomHop(f);
                phase = 2;
            } else if (phase == 2 && ready) {
                f.TurnTowardOpponent();
                f.SetAction(kColumnAndStoneAction);
                phase = 1;
            }
            return;
        case 2:
            if (phase == 1 && ready) {
                f.SetAction(kBulletRing);
                phase = 2;
            } else if (phase == 2 && ready) {
                f.TurnTowardOpponent();
                if (RandomInt(100) < 50) {
                    f.SetAction(kExchange);
                    phase = 1;
                    EndWalk(f);
                } else {
                    ChooseWalk(f);
                }
            } else if (phase == 2) {
                EndWalk(f);
            }
            return;
        case 3:
            if (phase == 1 && idle) {
                f.SetAction(kSharedAttack);
                phase = 2;
            }
            return;
        case kGroupAsking:
            // Her move starter takes the request on a frame that accepts input: the declaration's
            // frames do not, so it starts once she idles after it (or stands between two moves).
            if (f.action != kRequested)
                f.specialCommands = kRequested;
            return;
        default:
            return;
    }
}

// The entrances from the sides: down onto the floor into sequence 3, where the slide runs out at
// `stopX` (never past it toward the middle).
void UpdateEntrance(Bellweth& f, float stopX, bool fromLeft, int16_t end) {
    if (f.sequenceIndex <= 2) {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(3);
            f.PlaySE(30);
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            return;
        }
    } else if (f.sequenceIndex == 3) {
        f.vx -= 0.75f;
        if (f.vx < 0.0f) {
            f.vx = 0.0f;
            f.x = stopX;
        }
        f.x = fromLeft ? std::min(f.x, stopX) : std::max(f.x, stopX);
    }
    f.StepAnimationInto(end);
}

}  // namespace

void Bellweth::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Bellweth::UpdateStoryComputerInput() {
    // 1..6.
    const int32_t card = BeginStoryComputerFrame();
    if (card >= 0 && card <= 19)
        RunRoutine(*this, card / 4);
}

void Bellweth::UpdateStoryEntrance() {
    switch (action) {
        case kDeclaration:
            if (StepAnimationInto(kActionStoryIdle))
                return;
            if (FrameBegins(0, 8))
                DeclareStoryCard(kCpuPhase);
            return;
        case kDropIn:
            if (LandFromScenarioDrop())
                return;
            StepAnimationInto(kActionStoryIdle);
            return;
        case kEntranceLeft:
            UpdateEntrance(*this, 480.0f, true, kActionStand);
            return;
        case kEntranceRight:
            UpdateEntrance(*this, 800.0f, false, kActionStoryIdle);
            return;
        default:
            UpdateFallback();
            return;
    }
}

bool Bellweth::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            x = 100.0f;
            StartCameraPan();
            return false;
        case 2:
            return StepCameraPan();
        case 9:
            LeapInFromTheLeft(*this, kDropIn);
            return false;
        case 50:
            x = 70.0f;
            y = 240.0f;
            SetAction(kEntranceLeft);
            return false;
        case 101:
            x = 1218.0f;
            y = 240.0f;
            SetAction(kEntranceRight);
            return false;
        case 120:
            direction = 1;
            x = 100.0f;
            y = 0.0f;
            vx = 13.0f;
            vy = 15.0f;
            ay = 0.5f;
            SetAction(kSceneLeap);
            return false;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}
