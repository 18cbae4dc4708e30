// Pirrel as the story opponent. She reads the story card at the head of her hand: she declares it
// (770, at full life; a hit makes her declare again) and then, whenever she is free (standing or in
// the story idle), plays its group's pattern: hops back and the charge across the stage on her
// mount (cards 0..3), the ring volleys from the ground or from a hover after hops toward the
// opponent (4..7), the spiral and tornado between jumps (8..11), or the long barrage (12..15);
// cards 16..19 ask for the shared action 750, and cards 248..255 hand her to her ordinary computer
// player. The scenario codes of her story scenes place and pose her and move the camera.
//
// The story routine's memory is the framework's fighterCounters: 3 the phase, 4 the mode of the
// jumps of cards 8..11; 0, 1 and 2 are cleared as the ordinary computer player's values.
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/story_entrances.h"
#include "fighters/pirrel/pirrel.h"

using shared_objects::DiceF;

namespace {

constexpr int16_t kDeclaration = 770;
constexpr int16_t kJumpUp = 701;
constexpr int16_t kJumpForward = 702;
constexpr int16_t kJumpBack = 703;
constexpr int32_t kFinalRequest = 750;
// Her scenes' weather; she waits for code 51 as for 7, and for 121 as for 102.
constexpr CharacterEx::StorySceneCodes kStoryScenes = {10, true, true};

int16_t& Phase(Pirrel& f) {
    return f.fighterCounters[Pirrel::kStoryPhase];
}

void Jump(Pirrel& f, int16_t jump, float speedX, float speedY, float gravity) {
    f.storyJump[0] = speedX;
    f.storyJump[1] = speedY;
    f.storyJump[2] = gravity;
    f.SetAction(jump);
}

// Phase 0 of every pattern: the declaration once she is free. True when the phase was 0.
bool Declares(Pirrel& f) {
    if (Phase(f) != 0)
        return false;
    if (f.InStoryIdle()) {
        f.SetAction(kDeclaration);
        Phase(f) = 1;
    }
    return true;
}

// Cards 0..3: a hop back, then the charge.
void ChargePattern(Pirrel& f) {
    if (Declares(f))
        return;
    int16_t& phase = Phase(f);
    if (phase == 1) {
        if (!f.OpponentAlive() || !f.InStoryIdle())
            return;
        f.TurnTowardOpponent();
        const float speedX = -DiceF(20);
        const float speedY = 10.0f + DiceF(4);
        Jump(f, kJumpUp, speedX, speedY, 0.5f);
        phase = 2;
    } else if (phase == 2) {
        if (!f.OpponentAlive()) {
            phase = 1;
        } else if (f.InStoryIdle()) {
            f.SetAction(710);
            phase = 1;
        }
    }
}

// Cards 4..7: the hover volley, or a hop toward the opponent and the ground volley.
void VolleyPattern(Pirrel& f) {
    if (Declares(f))
        return;
    int16_t& phase = Phase(f);
    if (!f.InStoryIdle())
        return;
    if (phase == 1 || phase == 3) {
        f.TurnTowardOpponent();
        const int32_t r = static_cast<int32_t>(RandomInt(100));
        if (r <= 50 && phase == 1) {
            f.SetAction(721);
            phase = 3;
            return;
        }
        const float towardX = f.target != nullptr ? (f.target->x - f.x) / 80.0f * static_cast<float>(f.direction) : 0.0f;
        Jump(f, kJumpUp, towardX, 16.0f, 0.4f);
        phase = 2;
    } else if (phase == 2) {
        f.SetAction(720);
        phase = 1;
    }
}

// The jumps between the spirals of cards 8..11, by the mode drawn before them.
void SpiralJump(Pirrel& f) {
    const int16_t mode = f.fighterCounters[Pirrel::kStoryMode];
    if (mode == 0) {
        const bool facingNearEdge = (f.direction > 0 && f.x >= 640.0f) || (f.direction < 0 && f.x <= 640.0f);
        if (facingNearEdge) {
            const float speedX = -10.0f - DiceF(8);
            const float speedY = 8.0f + DiceF(4);
            Jump(f, kJumpBack, speedX, speedY, 0.5f);
        } else {
            const float speedY = 8.0f + DiceF(4);
            const float speedX = 10.0f + DiceF(8);
            Jump(f, kJumpForward, speedX, speedY, 0.5f);
        }
    } else if (mode == 1) {
        const float speedY = 8.0f + DiceF(4);
        const float speedX = 10.0f + DiceF(8);
        Jump(f, kJumpForward, speedX, speedY, 0.5f);
    } else if (mode == 2) {
        f.direction = f.x > 640.0f ? int8_t{-1} : int8_t{1};
        const float speedX = 8.0f + DiceF(12);
        const float speedY = 8.0f + DiceF(4);
        Jump(f, kJumpForward, speedX, speedY, 0.5f);
    }
}

// Cards 8..11: the spiral and tornado, then a jump.
void SpiralPattern(Pirrel& f) {
    if (Declares(f))
        return;
    int16_t& phase = Phase(f);
    if (!f.InStoryIdle())
        return;
    if (phase == 1) {
        f.TurnTowardOpponent();
        phase = 2;
        f.SetAction(730);
    } else if (phase == 2) {
        f.TurnTowardOpponent();
        f.fighterCounters[Pirrel::kStoryMode] = static_cast<int16_t>(RandomInt(3));
        SpiralJump(f);
        phase = 1;
    }
}

// Cards 12..15: the long barrage, once per declaration.
void BarragePattern(Pirrel& f) {
    if (Declares(f))
        return;
    if (Phase(f) == 1 && f.InStoryIdle()) {
        Phase(f) = 2;
        f.SetAction(740);
    }
}

}  // namespace

void Pirrel::UpdateStoryComputerInput() {
    const int32_t card = BeginStoryComputerFrame();
    if (card >= 0 && card <= 3)
        ChargePattern(*this);
    else if (card >= 4 && card <= 7)
        VolleyPattern(*this);
    else if (card >= 8 && card <= 11)
        SpiralPattern(*this);
    else if (card >= 12 && card <= 15)
        BarragePattern(*this);
    else if (card >= 16 && card <= 19 && action != kFinalRequest)
        specialCommands = kFinalRequest;
}

// Her own codes first; the scene codes every story fighter answers alike after them. Unknown codes
// are done, so that no story script waits on her.
bool Pirrel::HandleCharacterScenarioCommand(int32_t code) {
    switch (code) {
        case 1:
            x = 100.0f;
            StartCameraPan();
            return false;
        case 2:
            return StepCameraPan();
        case 9:
            LeapInFromTheLeft(*this, 795);
            return false;
        case 50:
            x = 360.0f;
            y = 600.0f;
            SetAction(797);
            return false;
        case 52:
            SetAction(791);
            return false;
        case 53:
            return !(action == 791 && sequenceIndex >= 2);
        case 101:
            x = 920.0f;
            y = 600.0f;
            SetAction(798);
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
