// Clovan's story actions: the blades 710, the lightning storm 720, the chase under the thunder
// cloud 730, the bullet phase's entrance 740 (which declares), the declaration 770, the orbit
// round x 800 of her scenes (780), the falling pictures and the sinking background (781), the
// drop 795 and the entrance leaps 797 and 798 from the stage's sides. Counts, speeds and
// lifetimes follow the battle's computer difficulty (0..3) instead of card levels.
//
// Fields: 730 actionCounters[2] the frames of its chase, actionValues[2] the angle to the
// opponent; 740 actionCounters[0] the descent's frames; 780 actionCounters[0] the scene's order
// (codes 131, 132), [1] the bob's angle, [3] its frames, [4] the lift that settles, actionValues[0]
// the orbit's angle, [1] its radius; 781 actionCounters[1] the background settled,
// actionValues[0] its speed, [1] its lift; 797 and 798 actionCounters[0] the slow frames.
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

constexpr int16_t kStoryFall = 704;
constexpr int16_t kLanding = 709;
constexpr float kOrbitCentre = 800.0f;

// The end of 710, 720 and 730: the story idle, facing the opponent.
bool EndFacing(Clovan& f) {
    if (!f.StepAnimationInto(kActionStoryIdle))
        return false;
    f.TurnTowardOpponent();
    return true;
}

// 710: the blades' charge at her hand at frame 7.
void UpdateBlades(Clovan& f) {
    if (EndFacing(f))
        return;
    if (f.FrameBegins(0, 7)) {
        f.SpawnObject(kStoryBlades, f.AheadX(99.0f), f.y + 145.0f, f.direction, kLayerFront, 0.0f, 0.0f, 5.0f);
        f.PlayCharacterSE(13);
    }
}

// 720: the storm of the jump's mode as sequence 1 begins, with six sparks; sequence 1 holds 120
// frames.
void UpdateStorm(Clovan& f) {
    if (EndFacing(f))
        return;
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kStoryStorm, f.x, f.y, f.direction, kLayerFront, 0.0f, static_cast<float>(f.fighterCounters[4]),
                      0.0f);
        f.SpawnSparkRing(0.0f, 0.0f, 25.0f);
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 120)
        f.NextSequence();
}

// 730: steering toward the opponent by a speed clamp of the difficulty.
void SteerTowardOpponent(Clovan& f, float clamp) {
    if (f.target == nullptr)
        return;
    const float t = -Atan2Deg(f.target->y - f.y, static_cast<float>(f.direction) * (f.target->x - f.x));
    f.actionValues[2] = t;
    f.vx = std::clamp(f.vx + CosDeg(-t) * 0.5f, -clamp, clamp);
    f.vy = std::clamp(f.vy + SinDeg(-t) * 0.5f, -clamp, clamp);
    f.TurnTowardOpponent();
}

// 730, entering sequence 5: her cloud with its charge, and rings of twelve shots by the
// difficulty (none under 0).
void RaiseStoryCloud(Clovan& f) {
    struct Ring {
        float offset;
        float speed;
    };
    constexpr Ring kRings[3] = {{0.0f, 6.0f}, {10.0f, 4.0f}, {20.0f, 2.0f}};
    f.sequenceElapsed = 0;
    const float atY = f.y + 100.0f;
    f.SpawnObject(kStoryCloud, f.x, atY, f.direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
    f.SpawnObject(kStoryCloud, f.x, atY, f.direction, kLayerBehind, 0.0f, 0.0f, 2.0f);
    for (int32_t ring = 0; ring < StoryDifficulty(); ++ring)
        for (int32_t k = 0; k < 12; ++k)
            f.SpawnObject(kStoryCloud, f.x, atY, f.direction, kLayerFront, 30.0f * static_cast<float>(k) +
                          kRings[ring].offset, kRings[ring].speed, 7.0f);
    f.PlayCharacterSE(13);
}

// 730: a jump, her cloud, then a chase that steers toward the opponent for 360 frames at most.
void UpdateChase(Clovan& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 2 || s == 3)
        f.vy -= f.ay;
    if (s == 5 && f.sequenceElapsed >= 60) {
        f.NextSequence();
        return;
    }
    if (s == 7 || s == 8) {
        ++f.actionCounters[2];
        const int32_t difficulty = StoryDifficulty();
        SteerTowardOpponent(f, difficulty == 3 ? 6.0f : difficulty == 0 ? 4.0f : 5.0f);
    }
    if (s == 9 || s == 10) {
        // Its frames count toward the 360 of the chase as those of 7 and 8 do.
        ++f.actionCounters[2];
        SteerTowardOpponent(f, 5.0f);
        if (f.vx > 0.0f) {
            f.SetSequence(7);
            return;
        }
    }
    // The chase's end: the story fall, whose animation takes this frame's step below.
    if (f.actionCounters[2] >= 360 && f.sequenceIndex <= 10) {
        f.SetAction(kStoryFall);
        f.ay = 0.2f;
    }
    if (EndFacing(f))
        return;
    if (f.SequenceBegins(1)) {
        f.vy = 10.0f;
        f.ay = 0.5f;
        f.vx = 4.0f - static_cast<float>(RandomInt(8));
    }
    if (f.SequenceBegins(4))
        f.ClearMotion();
    if (f.SequenceBegins(5))
        RaiseStoryCloud(f);
    if (f.SequenceBegins(7))
        f.TurnTowardOpponent();
}

// 740: a leap to the middle of the stage; after 60 frames of it she declares, out of reach for
// 60 frames. The declaration leaves her story routine where it stands (the bullet phase has already
// begun). The animation runs at double speed: only the frame's first step ends the action (its
// second, which runs on the idle after that end too, wraps the chain unnoticed, so her pattern
// ends 740 on a first step).
void UpdateBulletEntrance(Clovan& f) {
    int16_t& descent = f.actionCounters[0];
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 3) {
        if (++descent >= 60) {
            f.SetSequence(4);
            f.DeclareStoryCardKeepingRoutine();
            f.ClearMotion();
            f.strikeInvulnerable = 60;
            f.projectileInvulnerable = 60;
            return;
        }
        f.strikeInvulnerable = 2;
        f.projectileInvulnerable = 2;
        f.vy -= f.ay;
    }
    f.StepAnimationInto(kActionStoryIdle);
    if (f.SequenceBegins(1)) {
        f.direction = f.x < Clovan::kStageMiddle ? 1 : -1;
        f.vx = AbsF(Clovan::kStageMiddle - f.x) / 60.0f;
        f.vy = 10.0f;
        f.ay = 0.25f;
        descent = 0;
    }
    if (f.SequenceBegins(5)) {
        descent = 0;
        f.actionCounters[2] = 0;
        f.sequenceElapsed = 0;
    }
    f.StepAnimation();
}

// 770: the declaration at frame 10, at full life.
void UpdateDeclaration(Clovan& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 10))
        f.DeclareStoryCard(Clovan::kStoryPhaseCounter);
}

// 780, once code 131 has come: her aura, and her colour brightening to white; after code 132 the
// orbit closes in.
void GlowInOrbit(Clovan& f) {
    int16_t& order = f.actionCounters[0];
    if (order == 1) {
        order = 2;
        f.SpawnObject(kStoryAura, kOrbitCentre, -100.0f, f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kStoryAura, kOrbitCentre, -100.0f, f.direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
        f.SpawnObject(kStoryAura, kOrbitCentre, -100.0f, f.direction, kLayerFront, 0.0f, 0.0f, 2.0f);
        f.PlayCharacterSE(23);
    }
    const uint32_t red = (f.colour >> 16) & 0xFFu;
    if (red < 240) {
        const auto brighter = [&f](int shift) { return (((f.colour >> shift) & 0xFFu) + 15u) & 0xFFu; };
        f.colour = (f.colour & 0xFF000000u) | brighter(16) << 16 | brighter(8) << 8 | brighter(0);
    } else {
        f.colour |= 0x00FFFFFFu;
    }
    if (order == 3)
        f.actionValues[1] = std::max(0.0f, f.actionValues[1] - 2.0f);
}

// 780: she circles x 800, bobbing; after code 132 she sinks to the floor and stands at 800.
void UpdateOrbit(Clovan& f) {
    if (f.sequenceIndex <= 3) {
        int16_t& order = f.actionCounters[0];
        int16_t& bob = f.actionCounters[1];
        int16_t& frames = f.actionCounters[3];
        int16_t& lift = f.actionCounters[4];
        ++frames;
        lift = static_cast<int16_t>(TruncToInt(static_cast<float>(lift) * 0.95f));
        bob = static_cast<int16_t>(bob + 2);
        const float bobY = SinDeg(static_cast<float>(bob)) * 20.0f;
        if (frames <= 180) {
            f.y = bobY + static_cast<float>(lift + 100);
        } else if (order < 3) {
            f.y = bobY + 100.0f;
        } else {
            f.y -= 1.0f;
            if (f.y <= f.GetFloorHeight()) {
                f.ClearMotion();
                f.y = f.GetFloorHeight();
                f.SetAction(kActionStoryIdle);
                f.x = kOrbitCentre;
            }
        }
        f.actionValues[0] += 2.0f;
        f.x = CosDeg(f.actionValues[0]) * f.actionValues[1] + kOrbitCentre;
        const float side = static_cast<float>(f.direction) * SinDeg(f.actionValues[0]);
        if (f.sequenceIndex == 1 && side > 0.0f) {
            f.NextSequence();
            return;
        }
        if (f.sequenceIndex == 3 && side < 0.0f) {
            f.SetSequence(0);
            return;
        }
        if (order > 0)
            GlowInOrbit(f);
    }
    f.StepAnimationInto(kActionStoryIdle);
}

// 781: falling pictures over the screen every 15 frames; in sequence 1 the pictures fade and the
// stage's background sinks back from its lift to its place, under a pinned camera.
void UpdateFallingPictures(Clovan& f) {
    f.storyFade = static_cast<int16_t>(std::min(255, f.storyFade + 1));
    if (f.sequenceIndex == 0) {
        if (f.sequenceElapsed % 15 == 0) {
            const float kind = static_cast<float>(RandomInt(2)) + 1.0f;
            const int32_t side = static_cast<int32_t>(RandomInt(100));
            const auto atX = static_cast<float>(RandomInt(640));
            f.SpawnObject(kOverlay, atX, -200.0f, side < 50 ? -1 : 1, kLayerFront, 0.0f, 0.0f, kind);
        }
        f.StepAnimation();
        return;
    }
    if (f.sequenceIndex != 1) {
        f.StepAnimation();
        return;
    }
    f.objectSignal = 1;
    CharacterEx::ForceCameraX(true, Clovan::kStageMiddle);
    CharacterEx::ForceCameraY(true, 0.0f);
    CharacterEx::ForceCameraZoom(true, 1.0f);
    int16_t& settled = f.actionCounters[1];
    float& speed = f.actionValues[0];
    float& lift = f.actionValues[1];
    if (settled == 0) {
        lift += speed;
        speed -= 0.5f;
        f.storyBackgroundLift = lift;
        if (lift <= 0.0f) {
            lift = 0.0f;
            settled = 1;
            f.storyBackgroundLift = 0.0f;
        }
    }
    Environment::SetBackgroundOffset(0.0f, f.storyBackgroundLift);
    if (settled == 1)
        f.SetAction(kActionStoryIdle);
    else
        f.StepAnimation();
}

// 797 and 798: a leap in from the stage's side that the negative gravity slows and lifts, then a
// glide down to her mark (480 from the left, standing; 800 from the right, landing). Each frame
// runs the rule of the sequence it began in: the switch to the glide takes effect the next frame.
void UpdateEntranceLeap(Clovan& f) {
    const int16_t s = f.sequenceIndex;
    if (s == 0 || s == 1) {
        if (f.vy > 0.0f) {
            f.SetSequence(2);
            f.SpawnSparkRing(55.0f, 0.0f, 15.0f);
        }
        f.vy -= f.ay;
    } else if (s == 2 || s == 3) {
        f.vx *= 0.93f;
        if (f.vx < 2.0f && ++f.actionCounters[0] > 19) {
            f.SetSequence(4);
            return;
        }
        f.ay *= 0.95f;
        f.vy -= f.ay;
    } else if (s == 4 || s == 5) {
        f.vy -= 0.15f;
        f.vx -= 0.1f;
        if (f.HasLanded()) {
            const bool fromLeft = f.action == 797;
            f.SetAction(fromLeft ? kActionStandAlt : kLanding);
            f.x = fromLeft ? 480.0f : 800.0f;
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    f.StepAnimation();
}

}  // namespace

bool Clovan::StartStoryValues() {
    switch (action) {
        case 710:
        case 720:
            hitResult = 0;
            ClearMotion();
            return true;
        case 730:
            hitResult = 0;
            ClearMotion();
            actionCounters[2] = 0;
            return true;
        case 740:
            ClearMotion();
            actionCounters[3] = actionCounters[4] = actionCounters[1] = actionCounters[0] = 0;
            return true;
        case 780:
            ClearMotion();
            return true;
        case 781:
            actionValues[0] = 13.0f;
            actionCounters[1] = 0;
            actionCounters[0] = 0;
            actionValues[1] = 200.0f;
            return true;
        case 797:
        case 798:
            vx = 10.0f;
            vy = -5.0f;
            ay = -0.12f;
            return true;
        default:
            return false;
    }
}

void Clovan::UpdateStoryAction() {
    switch (action) {
        case 710:
            UpdateBlades(*this);
            return;
        case 720:
            UpdateStorm(*this);
            return;
        case 730:
            UpdateChase(*this);
            return;
        case 740:
            UpdateBulletEntrance(*this);
            return;
        case 770:
            UpdateDeclaration(*this);
            return;
        case 780:
            UpdateOrbit(*this);
            return;
        case 781:
            UpdateFallingPictures(*this);
            return;
        case 795:
            UpdateQuietDrop(*this);
            return;
        case 797:
        case 798:
            UpdateEntranceLeap(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
