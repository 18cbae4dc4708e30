// Ferrow's story actions: the fan of story missiles 710, the drifting trap 725, the harmless
// sweeping beam 726 (which gives her clones while the opponent stands in its cone), the gunner
// creatures 730 (she fades out and one of them brings her back), the declaration 770 and the
// entrances 795 (dropped in), 797 and 798 (walking in, fading in). Counts and speeds follow the
// battle's computer difficulty (0..3) instead of card levels.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighter/story_entrances.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

constexpr int16_t kDriftingTrap = 911;
constexpr int16_t kStoryBeam = 912;
constexpr int16_t kPairsByDifficulty[4] = {2, 4, 6, 8};
constexpr int16_t kGunnersByDifficulty[4] = {2, 4, 5, 6};
constexpr float kSweepByDifficulty[4] = {0.6f, 0.8f, 1.2f, 1.5f};

// 710: pairs of story missiles, one pair every 12 frames, fanning out from 90 degrees.
void UpdateMissileFan(Ferrow& f) {
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.SequenceBegins(1)) {
        f.actionValues[0] = 90.0f;
        f.actionCounters[0] = kPairsByDifficulty[StoryDifficulty()];
    }
    if (f.sequenceIndex != 1)
        return;
    if (f.actionCounters[0] > 0) {
        if (f.sequenceElapsed % 12 == 0) {
            for (const float angle : {f.actionValues[0], -f.actionValues[0]}) {
                const float atX = f.x + 100.0f * CosDeg(-angle) * static_cast<float>(f.direction);
                const float atY = f.y + 85.0f + 100.0f * SinDeg(-angle);
                f.SpawnObject(kStoryMissile, atX, atY, f.direction, 1, angle, 20.0f, 0.0f);
            }
            f.PlayCharacterSE(5);
            --f.actionCounters[0];
            f.actionValues[0] += 10.0f;
        }
    } else if (++f.actionCounters[1] >= 90) {
        // The 90 frames of waiting count from the frame after the last pair.
        f.NextSequence();
    }
}

// 725: a trap behind her, larger and longer at the higher difficulties.
void UpdateDriftingTrap(Ferrow& f) {
    struct TrapRow {
        float size;
        float time;
    };
    constexpr TrapRow kTraps[4] = {{2.5f, 240.0f}, {2.5f, 240.0f}, {2.75f, 300.0f}, {3.0f, 360.0f}};
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        const TrapRow& row = kTraps[StoryDifficulty()];
        f.PlayCharacterSE(8);
        f.SpawnAt(kDriftingTrap, -8.0f, 120.0f, row.size, row.time, 0.0f);
    }
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 48)
        f.NextSequence();
}

// 726: the sweeping beam of skill 525 without its costs; its beams do not strike.
void UpdateStoryBeam(Ferrow& f) {
    float& speed = f.actionValues[0];
    f.CheckGroundLost();
    if (speed > 0.0f) {
        f.sweepAngle += speed;
        speed = std::max(0.25f, speed - 0.2f);
    }
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed % 30 == 0) {
            f.SpawnAt(kStoryBeam, 50.0f, 110.0f, 0.0f, 1.0f, 4.0f);
            f.SpawnAt(kStoryBeam, 50.0f, 110.0f, 0.0f, -1.0f, 4.0f);
        }
        if (f.OpponentInSweptCone())
            f.trapCloneFrames = 3;
        if (f.sequenceElapsed >= 180) {
            f.NextSequence();
            f.actionCounters[0] = 0;
            return;
        }
    }
    if (f.actionCounters[0] == 1) {
        if (f.actionCounters[1] % 60 == 0)
            f.PlayCharacterSE(13);
        ++f.actionCounters[1];
    }
    if (f.sequenceIndex == 2 && f.sequenceElapsed == 0 && f.frameIndex == 0 && f.frameTimer == 0 &&
        f.target != nullptr) {
        f.SpawnObject(kStoryBeam, f.target->x, f.target->y + 100.0f, f.direction, 1, shared_objects::DiceF(360), 0.0f,
                      3.0f);
        f.PlayCharacterSE(14);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 8)) {
        f.actionCounters[0] = 1;
        f.SpawnAt(kStoryBeam, 50.0f, 110.0f, 0.0f, 0.0f, 0.0f);
        f.SpawnAt(kStoryBeam, 50.0f, 110.0f, 0.0f, 1.0f, 0.0f);
        f.sweepAngle = 0.0f;
        speed = kSweepByDifficulty[StoryDifficulty()];
    }
}

// 730: the gunner creatures, one every 15 frames, alternating their facing; then she fades out.
void UpdateGunners(Ferrow& f) {
    if (f.sequenceIndex == 1) {
        f.actionCounters[3] = kGunnersByDifficulty[StoryDifficulty()];
        if (f.frameIndex == 0 && f.frameTimer == 0 && f.sequenceElapsed == 0)
            f.actionCounters[1] = static_cast<int16_t>(RandomInt(static_cast<uint32_t>(f.actionCounters[3])));
        if (f.actionCounters[0] >= f.actionCounters[3]) {
            if (f.baseAlpha < 30) {
                f.NextSequence();
                return;
            }
            f.baseAlpha = static_cast<int16_t>(f.baseAlpha - 30);
        }
        if (f.sequenceElapsed % 15 == 0 && f.actionCounters[0] < f.actionCounters[3]) {
            f.PlayCharacterSE(19);
            const int8_t facing = f.actionCounters[0] % 2 == 0 ? f.direction : static_cast<int8_t>(-f.direction);
            const float angle = -45.0f - shared_objects::DiceF(40);
            const float speed = shared_objects::DiceF(5) + 20.0f;
            const float special = f.actionCounters[1] == f.actionCounters[0] ? 1.0f : 0.0f;
            f.SpawnObject(kGunner, f.x, f.y, facing, 1, angle, speed, 1.0f, special);
            ++f.actionCounters[0];
        }
    }
    f.StepAnimationInto(kActionStand);
}

// 770: the story card's declaration, at full life, the routine back at its first phase.
void UpdateStoryDeclaration(Ferrow& f) {
    if (f.StepAnimationInto(kActionStoryIdle))
        return;
    if (f.FrameBegins(0, 5))
        f.DeclareStoryCard(Ferrow::kStoryPhase);
}

// 797, 798: walking in and fading in, to x 480 from the left or 800 from the right.
void UpdateWalkIn(Ferrow& f) {
    const bool fromLeft = f.action == 797;
    const int16_t standing = fromLeft ? kActionStand : kActionStoryIdle;
    f.vx = 3.0f;
    f.actionCounters[0] = static_cast<int16_t>(f.actionCounters[0] > 252 ? 255 : f.actionCounters[0] + 3);
    f.baseAlpha = f.actionCounters[0];
    const float stop = fromLeft ? 480.0f : 800.0f;
    if (fromLeft ? f.x >= stop : f.x <= stop) {
        f.x = stop;
        f.baseAlpha = 255;
        f.ClearMotion();
        f.SetAction(standing);
        return;
    }
    f.StepAnimationInto(standing);
}

}  // namespace

bool Ferrow::StartStoryValues() {
    switch (action) {
        case 710:
            actionValues[0] = 0.0f;
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            actionFlags[0] = 1;
            return true;
        case 725:
            hitResult = 0;
            ClearMotion();
            actionCounters[0] = actionCounters[1] = actionCounters[2] = 0;
            return true;
        case 726:
            actionValues[0] = 0.0f;
            actionCounters[0] = 0;
            actionCounters[1] = 0;
            skillIndex = 5;
            ClearMotion();
            hitResult = 0;
            dashMomentum = 0;
            actionFlags[0] = 1;
            return true;
        case 730:
            ClearMotion();
            actionValues[0] = 0.0f;
            actionCounters[0] = actionCounters[1] = actionCounters[2] = actionCounters[3] = 0;
            return true;
        case 797:
        case 798:
            // Walking in from the left (797) or the right (798) she faces the way she walks, so
            // that she reaches her mark whichever way the scene left her facing.
            direction = action == 797 ? 1 : -1;
            ClearMotion();
            vy = 0.0f;
            baseAlpha = 0;
            actionCounters[0] = 0;
            PlayCharacterSE(9);
            return true;
        default:
            return false;
    }
}

void Ferrow::UpdateStoryAction() {
    switch (action) {
        case 710:
            UpdateMissileFan(*this);
            return;
        case 725:
            UpdateDriftingTrap(*this);
            return;
        case 726:
            UpdateStoryBeam(*this);
            return;
        case 730:
            UpdateGunners(*this);
            return;
        case 770:
            UpdateStoryDeclaration(*this);
            return;
        case 795:
            UpdateLoudDrop(*this);
            return;
        case 797:
        case 798:
            UpdateWalkIn(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
