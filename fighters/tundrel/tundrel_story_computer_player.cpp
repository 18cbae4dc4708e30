// Tundrel under a computer's control: his ordinary computer player is the framework's shared
// routine A; the story computer player drives a story-controlled Tundrel by the head story card
// (the two vortices and their hops 0..3, the boulder barrage and its hops 4..7, the giant form he
// is steered through 8..11, the chase 12..15, the leap and slam and its hops 16..19; 248..255 hand
// over to the ordinary computer player); and his scenario codes.
//
// Story memory (fighterCounters): 2 the countdown, 3 the step of the pattern, 4 the counter the
// giant form's walk reads; 0 and 1 are cleared with them.
#include "engine/util/random.h"
#include "fighter/story_entrances.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/tundrel/tundrel_ids.h"

namespace {

constexpr int kCountdown = 2;
constexpr int kStep = 3;
constexpr int16_t kEntrance = 770;
constexpr int16_t kGiant = 730;
constexpr int32_t kStoryWeather = 9;

// The hop 701 of the patterns: from either side of the stage toward the middle at `side` + 0..4,
// in the middle `middle` - 0..(spread - 1) along his facing; up at the side's or the middle's
// height + 0..3.
struct Hop {
    int32_t side;
    int32_t middle;
    uint32_t spread;
    int32_t heightAtSides;
    int32_t heightInMiddle;
};

void HopAbout(Tundrel& f, const Hop& hop) {
    f.TurnTowardOpponent();
    int32_t speedX = 0;
    int32_t height = hop.heightInMiddle;
    if (f.x < 320.0f || f.x > 960.0f) {
        const int32_t toMiddle = hop.side + RandomSigned(5);
        const bool facesMiddle = (f.x < 320.0f) == (f.direction > 0);
        speedX = facesMiddle ? toMiddle : -toMiddle;
        height = hop.heightAtSides;
    } else {
        speedX = hop.middle - RandomSigned(hop.spread);
    }
    const int32_t speedY = height + RandomSigned(4);
    f.storyJump[0] = static_cast<float>(speedX);
    f.storyJump[1] = static_cast<float>(speedY);
    f.storyJump[2] = 0.5f;
    f.SetAction(701);
}

bool Ready(const Tundrel& f) {
    return f.InStoryIdle();
}

// Step 0 of every pattern: the entrance once he is ready. True while the step was 0.
bool Enters(Tundrel& f) {
    int16_t& step = f.fighterCounters[kStep];
    if (step != 0)
        return false;
    if (Ready(f)) {
        f.SetAction(kEntrance);
        step = 1;
    }
    return true;
}

// Cards 0..3: the drawing vortex, a hop, the scattering vortex, a hop.
void Vortices(Tundrel& f) {
    static constexpr Hop kFirstHop{5, 5, 10, 8, 8};
    static constexpr Hop kSecondHop{5, 5, 10, 12, 10};
    int16_t& step = f.fighterCounters[kStep];
    if (!f.OpponentAlive() || !Ready(f))
        return;
    if (step == 1) {
        f.TurnTowardOpponent();
        f.SetAction(710);
        step = 2;
    } else if (step == 2) {
        HopAbout(f, kFirstHop);
        step = 3;
    } else if (step == 3) {
        f.TurnTowardOpponent();
        f.SetAction(711);
        step = 4;
    } else if (step == 4) {
        HopAbout(f, kSecondHop);
        step = 1;
    }
}

// Cards 4..7: the boulder barrage, a hop.
void Barrage(Tundrel& f) {
    static constexpr Hop kHop{10, 10, 20, 10, 12};
    int16_t& step = f.fighterCounters[kStep];
    if (!f.OpponentAlive() || !Ready(f))
        return;
    if (step == 1) {
        f.TurnTowardOpponent();
        f.SetAction(720);
        step = 2;
    } else if (step == 2) {
        HopAbout(f, kHop);
        step = 1;
    }
}

void GiantLeaps(Tundrel& f, int16_t& step) {
    f.SetSequence(3);
    f.hitResult = 0;
    f.hitCounter = 1;
    step = 4;
}

void GiantWalks(Tundrel& f, int16_t& step) {
    f.SetSequence(2);
    step = 3;
    f.fighterCounters[kCountdown] = static_cast<int16_t>(RandomSigned(60) + 60);
}

// The giant's next attack: the bombardment 9 when the opponent is high up and not far ahead of him
// (four in five), otherwise the wave 7; he stops where he is.
void GiantAttacks(Tundrel& f, int16_t& step) {
    f.TurnTowardOpponent();
    const Character* opponent = f.target;
    int16_t next = 7;
    if (opponent != nullptr && opponent->y >= 200.0f && f.x - opponent->x <= 350.0f && RandomSigned(100) <= 80)
        next = 9;
    step = 2;
    f.SetSequence(next);
    f.vx = f.vy = f.ax = f.ay = 0.0f;
}

// Cards 8..11: the giant form, steered by the pattern's steps 2..5 once he stands in it.
void GiantForm(Tundrel& f) {
    int16_t& step = f.fighterCounters[kStep];
    if (step == 1) {
        if (Ready(f)) {
            f.TurnTowardOpponent();
            f.SetAction(kGiant);
            step = 2;
        }
        return;
    }
    const int16_t countdown = f.fighterCounters[kCountdown];
    if (step == 2) {
        if (f.OpponentAlive() && f.action == kGiant && f.sequenceIndex == 1 && countdown < 1) {
            f.TurnTowardOpponent();
            if (RandomSigned(100) > 49)
                GiantLeaps(f, step);
            else
                GiantWalks(f, step);
        }
        return;
    }
    if (step == 3) {
        if (countdown < 1 && f.sequenceIndex == 2) {
            f.TurnTowardOpponent();
            f.SetSequence(1);
            f.vx = 0.0f;
            step = 5;
            if (RandomSigned(100) <= 20)
                GiantLeaps(f, step);
        }
        return;
    }
    if (step == 4) {
        if (!(f.action == kGiant && f.sequenceIndex == 1))
            return;
        step = 5;
        if (RandomSigned(100) < 20) {
            GiantWalks(f, step);
            return;
        }
    }
    // The attack is a sequence of the giant form: it is never set on another action, should the
    // form have ended before this step came round.
    if (step == 5 && f.action == kGiant)
        GiantAttacks(f, step);
}

// Cards 16..19: the leap and slam, a hop.
void LeapAndSlam(Tundrel& f) {
    static constexpr Hop kHop{3, 6, 12, 10, 12};
    int16_t& step = f.fighterCounters[kStep];
    if (!Ready(f))
        return;
    if (step == 1) {
        f.SetAction(750);
        step = 2;
    } else if (step == 2 && f.OpponentAlive()) {
        HopAbout(f, kHop);
        step = 1;
    }
}

}  // namespace

void Tundrel::UpdateComputerInput() {
    UpdateComputerInputA();
}

void Tundrel::UpdateStoryComputerInput() {
    if (IsInHurtAction() && (colour >> 24) != 0xFFu)
        colour |= 0xFF000000u;
    const int32_t card = BeginStoryComputerFrame();
    if (card < 0)
        return;
    if (card <= 19 && Enters(*this))
        return;
    if (card <= 3)
        Vortices(*this);
    else if (card <= 7)
        Barrage(*this);
    else if (card <= 11)
        GiantForm(*this);
    else if (card <= 15) {
        if (fighterCounters[kStep] == 1 && Ready(*this))
            SetAction(740);
    } else if (card <= 19)
        LeapAndSlam(*this);
}

// His own codes first; the scene codes every story fighter answers alike after them (3, 4 and 11
// the camera, 5 and 6 the stage's origin and the scene pose, 7 the wait until he stands, 103 and
// 113 his weather, 110 and 111 the scene pose and the wait until he idles). Unknown codes are
// done, so that no story script waits on him.
bool Tundrel::HandleCharacterScenarioCommand(int32_t code) {
    constexpr StorySceneCodes kScenes{kStoryWeather, false, false};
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
            x = 480.0f;
            y = 180.0f;
            direction = 1;
            SetAction(797);
            return false;
        case 51:
            return !(action == 797 && sequenceIndex == 3);
        case 101:
            x = 800.0f;
            y = 180.0f;
            SetAction(798);
            return false;
        case 102:
            return !(action == 798 && sequenceIndex == 3);
        case 105:
            // Down onto the opponent: he swings in to land 250 behind it, facing it.
            y = 960.0f;
            if (target != nullptr) {
                actionValues[1] = target->x + 250.0f * static_cast<float>(target->direction);
                direction = static_cast<int8_t>(-target->direction);
            }
            SetAction(795);
            actionCounters[2] = 0;
            return false;
        case 106:
            return !(action == 795 && sequenceIndex == 1);
        case 107:
            actionCounters[2] = 1;
            return false;
        default:
            return HandleStorySceneCode(code, kScenes);
    }
}
