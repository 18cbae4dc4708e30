// Clovan under a computer's control. Her ordinary computer player is the framework's shared routine
// A. As the story opponent she reads the story card at the head of her hand: she declares it (770,
// at full life; a hit makes her declare again), then fires her spinning blades and jumps toward
// the middle of the stage (cards 0..3), jumps and calls her lightning storm (4..7), chases the
// opponent under her thunder cloud (8..11), or comes down to the middle (740) and fires rings and
// bursts of shots and beams while she stands there (12..15); cards 248..255 hand her to the
// ordinary computer player. The scenario codes of her story scenes place and pose her, pin the
// camera, show her weather, orbit her round x 800 (780) and drop falling pictures over the screen
// while the stage's background sinks back (781).
//
// Her routine's memory is the story fields of the framework (fighterCounters): 0 and 1 work values
// she only clears, 2 the countdown, 3 the phase, 4 the jump's mode.
#include <algorithm>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/difficulty_table.h"
#include "fighter/story_entrances.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

constexpr int kPhase = 3;
constexpr int kMode = 4;
constexpr int16_t kStoryJump = 701;
constexpr int16_t kDeclaration = 770;
constexpr int16_t kBulletEntrance = 740;
// Her scenes' weather; she waits for code 51 as for 7, and answers no 121.
constexpr CharacterEx::StorySceneCodes kStoryScenes = {13, true, false};

bool Idle(const Clovan& f) {
    return f.InStoryIdle();
}

// A story jump toward the middle of the stage, whichever way she faces (x speed RandomInt(8),
// y speed 8..11, drawn in this order).
void JumpTowardMiddle(Clovan& f) {
    const auto speed = static_cast<float>(RandomInt(8));
    const float toward = f.x <= Clovan::kStageMiddle ? 1.0f : -1.0f;
    f.storyJump[0] = static_cast<float>(f.direction) * toward * speed;
    f.storyJump[1] = static_cast<float>(RandomInt(4)) + 8.0f;
    f.storyJump[2] = 0.25f;
    f.SetAction(kStoryJump);
}

// Phase 0 of cards 0..11: the declaration once she idles.
bool Declare(Clovan& f, int16_t& phase) {
    if (phase != 0)
        return false;
    if (Idle(f)) {
        f.SetAction(kDeclaration);
        phase = 1;
    }
    return true;
}

// Cards 0..3: the blades (710), then a jump toward the middle, again and again.
void RoutineBlades(Clovan& f) {
    int16_t& phase = f.fighterCounters[kPhase];
    if (Declare(f, phase) || !Idle(f))
        return;
    if (phase == 1) {
        f.TurnTowardOpponent();
        f.SetAction(710);
        phase = 2;
    } else if (phase == 2) {
        JumpTowardMiddle(f);
        phase = 1;
    }
}

// Cards 4..7: a jump (short, one to the opponent, or one toward the middle; only the short one
// under difficulties 0 and 1), then the lightning storm (720) of that jump's mode.
void RoutineStorm(Clovan& f) {
    int16_t& phase = f.fighterCounters[kPhase];
    int16_t& mode = f.fighterCounters[kMode];
    if (Declare(f, phase) || !Idle(f))
        return;
    if (phase == 2) {
        f.SetAction(720);
        phase = 1;
        return;
    }
    if (phase != 1)
        return;
    f.TurnTowardOpponent();
    mode = static_cast<int16_t>(RandomInt(3));
    if (StoryDifficulty() <= 1)
        mode = 0;
    if (mode == 2) {
        JumpTowardMiddle(f);
    } else {
        if (mode == 0) {
            f.storyJump[0] = 2.0f - static_cast<float>(RandomInt(8));
            f.storyJump[1] = static_cast<float>(RandomInt(4)) + 8.0f;
        } else {
            f.storyJump[1] = static_cast<float>(RandomInt(4)) + 8.0f;
            const float gap = f.target != nullptr ? AbsF(f.target->x - f.x) : 0.0f;
            const float spread = static_cast<float>(static_cast<int32_t>(RandomInt(6)) - 3);
            float speed = gap / (f.storyJump[1] * 8.0f) + spread;
            if (speed > 10.0f)
                speed = 10.0f;
            else if (speed <= -10.0f)
                speed = -10.0f;
            f.storyJump[0] = speed;
        }
        f.storyJump[2] = 0.25f;
        f.SetAction(kStoryJump);
    }
    phase = 2;
}

// Cards 8..11: the chase under the thunder cloud (730) each time she idles.
void RoutineChase(Clovan& f) {
    int16_t& phase = f.fighterCounters[kPhase];
    if (Declare(f, phase) || !Idle(f))
        return;
    if (phase == 1)
        f.SetAction(730);
}

// Cards 12..15: down to the middle (740, which declares), then the bullet phase, which counts its
// frames from the frame after the one that started the entrance (one phase a frame).
void RoutineBullets(Clovan& f) {
    int16_t& phase = f.fighterCounters[kPhase];
    if (phase == 0) {
        if (Idle(f)) {
            phase = 1;
            f.SetAction(kBulletEntrance);
        } else {
            f.strikeInvulnerable = 2;
            f.projectileInvulnerable = 2;
        }
        return;
    }
    if (phase == 1)
        f.RunBulletPhase();
}

}  // namespace

// The bullet phase: rings of shots (none under difficulty 0, two under 3) and bursts of warning
// lines that turn into beams, on timers by the difficulty.
void Clovan::RunBulletPhase() {
    struct Pattern {
        int32_t ringCount;
        int32_t ringPeriod;
        int32_t burstPeriod;
        int32_t burstLength;
    };
    constexpr Pattern kPatterns[4] = {{10, 300, 150, 4}, {10, 300, 140, 6}, {12, 300, 130, 7}, {12, 240, 120, 8}};
    const int32_t difficulty = StoryDifficulty();
    const Pattern& p = kPatterns[difficulty];
    ++storyFrameCount;
    const float atY = y + 100.0f;
    if (storyFrameCount % p.ringPeriod == 0 && difficulty != 0) {
        PlayCharacterSE(0);
        const auto turn = static_cast<float>(RandomInt(30));
        const float step = 360.0f / static_cast<float>(p.ringCount);
        for (int32_t k = 0; k < p.ringCount; ++k)
            SpawnObject(kStoryShot, x, atY, direction, 1, static_cast<float>(k) * step + turn, 4.0f, 0.0f);
        if (difficulty == 3)
            for (int32_t k = 0; k < p.ringCount; ++k)
                SpawnObject(kStoryShot, x, atY, direction, 1, static_cast<float>(k) * step + turn + 180.0f / p.ringCount,
                            6.0f, 0.0f);
    }
    if (storyFrameCount % p.burstPeriod == 60) {
        SpawnObject(kStoryShot, x, atY, direction, 1, 0.0f, 0.0f, 4.0f);
        storyBurstCount = 1;
        storyBurstFrames = 0;
    }
    if (storyBurstCount <= 0)
        return;
    if (storyBurstFrames % 4 == 0) {
        const auto angle = static_cast<float>(RandomInt(360));
        const auto distance = static_cast<float>(RandomInt(480) + 20);
        // Both offsets take the cosine: the beams line up on a diagonal through her.
        const float reach = CosDeg(-angle) * distance;
        SpawnObject(kStoryShot, x + static_cast<float>(direction) * reach, atY + reach, direction, 1, angle, distance,
                    2.0f);
        ++storyBurstCount;
        if (storyBurstCount - 1 > p.burstLength)
            storyBurstCount = 0;
    }
    ++storyBurstFrames;
}

void Clovan::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Clovan::UpdateStoryComputerInput() {
    const int32_t card = BeginStoryComputerFrame();
    if (card >= 0 && card <= 3)
        RoutineBlades(*this);
    else if (card >= 4 && card <= 7)
        RoutineStorm(*this);
    else if (card >= 8 && card <= 11)
        RoutineChase(*this);
    else if (card >= 12 && card <= 15)
        RoutineBullets(*this);
}

// Her own codes first; the scene codes every story fighter answers alike after them. Unknown codes
// are done, so that no story script waits on her.
bool Clovan::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            x = 100.0f;
            StartCameraPan();
            return false;
        case 2:
            return StepCameraPan();
        case 9:
            LeapInFromTheLeft(*this, 797);
            return false;
        case 50:
            x = 70.0f;
            y = 160.0f;
            SetAction(797);
            return false;
        case 101:
            x = 1210.0f;
            y = 160.0f;
            SetAction(798);
            return false;
        case 130:
            x = 800.0f;
            y = 640.0f;
            colour = (colour & 0xFF000000u) | 0x202020u;
            actionValues[1] = 100.0f;
            actionCounters[0] = 0;
            SetAction(780);
            return false;
        case 131:
            actionCounters[0] = 1;
            return false;
        case 132:
            actionCounters[0] = 3;
            return false;
        case 133:
            Environment::ShowWeather(21);
            return false;
        case 134:
            SetAction(781);
            storyFade = 32;
            SpawnObject(kOverlay, 0.0f, 0.0f, 1, 1, 0.0f, 0.0f, 0.0f);
            return false;
        case 135:
            SetAction(781);
            SetSequence(1);
            return false;
        case 138:
        case 139:
            x = code == 138 ? 0.0f : 1280.0f;
            SetAction(code == 138 ? kActionStand : kActionStoryIdle);
            actionValues[0] = 0.0f;
            actionValues[1] = 100.0f;
            actionValues[2] = 800.0f;
            if (code == 138)
                actionValues[3] = 0.0f;
            ResetOrbitScene();
            return false;
        default:
            return HandleStorySceneCode(code, kStoryScenes);
    }
}

// What codes 138 and 139 end with: the orbit's counters, her weather, and the background lifted
// back to 300.
void Clovan::ResetOrbitScene() {
    actionCounters[3] = 0;
    actionCounters[2] = 0;
    actionCounters[1] = 0;
    actionCounters[0] = 0;
    actionCounters[4] = 700;
    Environment::ShowWeather(13);
    storyBackgroundLift = 300.0f;
    Environment::SetBackgroundOffset(0.0f, 300.0f);
}
