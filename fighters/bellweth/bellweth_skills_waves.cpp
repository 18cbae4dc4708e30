// Bellweth's skills of move slot 0 (236 with B or C; cards 100, 104, 108): the ground wave 500, 501
// (object 810 sent ahead), the standing hits 505, 506 and their air forms 507, 508 (objects 811
// with a ring of streaks), and the waves 510, 511 (object 812) that come in from outside the visible
// area, ahead (510) or behind (511).
#include "battle/camera.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/bellweth/bellweth_ids.h"

using namespace bellweth_ids;

namespace {

constexpr int16_t kStandingHit = 811;
constexpr int32_t kSoundWave = 10;
constexpr int32_t kSoundStrike = 16;

// The standing hits: where they stand, their sequence, and the second one's at level 4.
struct StandingHit {
    int16_t action;
    int16_t frame;
    float dx;
    float dy;
    float sequence;
    float strongSequence;
    int16_t gravityFrame;  // the air forms fall from here (-1: on the ground)
};

constexpr StandingHit kStandingHits[] = {
    {505, 7, 0.0f, 0.0f, 0.0f, 3.0f, -1},
    {506, 10, -175.0f, -75.0f, 2.0f, 5.0f, -1},
    {507, 5, -105.0f, -20.0f, 0.0f, 3.0f, 12},
    {508, 5, -75.0f, 0.0f, 1.0f, 4.0f, 11},
};

// The step of a ground skill: the action run out, or its step into sequence 1, stands her.
bool StepGroundSkill(Bellweth& f) {
    if (f.StepAnimationInto(kActionStand))
        return true;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return true;
    }
    return false;
}

// 500, 501.
void UpdateGroundWave(Bellweth& f) {
    f.CheckGroundLost();
    if (StepGroundSkill(f))
        return;
    const bool strong = f.action == 501;
    if (!f.FrameBegins(0, strong ? 10 : 9))
        return;
    f.SpawnObject(kGroundWave, f.AheadX(200.0f), f.y, f.direction, kLayerFront, 0.0f, strong ? 20.0f : 10.0f, 0.0f);
    f.PaySkill();
    f.PlayCharacterSE(kSoundWave);
}

// 505..508.
void UpdateStandingHit(Bellweth& f, const StandingHit& hit) {
    const bool air = hit.gravityFrame >= 0;
    if (air) {
        // The landing goes on: sequence 2's ground check and the step run in the same frame.
        if (f.sequenceIndex <= 1) {
            f.vy -= f.ay;
            if (f.HasLanded()) {
                f.SetSequence(2);
                f.y = f.GetFloorHeight();
                f.ClearMotion();
            }
        }
        if (f.sequenceIndex == 2)
            f.CheckGroundLost();
        if (f.StepAnimationInto(kActionStand))
            return;
        if (f.SequenceBegins(1) || f.SequenceBegins(2)) {
            f.SetAction(kActionFall);
            return;
        }
        if (f.FrameBegins(0, hit.gravityFrame))
            f.ay = 0.25f;
    } else {
        f.CheckGroundLost();
        if (StepGroundSkill(f))
            return;
    }
    if (!f.FrameBegins(0, hit.frame))
        return;
    const float atX = f.AheadX(hit.dx), atY = f.y + hit.dy;
    f.SpawnObject(kStandingHit, atX, atY, f.direction, kLayerFront, 0.0f, 0.0f, hit.sequence);
    // The second only from level 4 of card 104, as the skill's own steps have it; the standing
    // hit's description ("skills 505..508 create two of them") counts the most they make.
    if (f.skillLevels[4] >= 4)
        f.SpawnObject(kStandingHit, atX, atY, f.direction, kLayerFront, 0.0f, 0.0f, hit.strongSequence);
    if (!air)
        f.Ring(f.AheadX(120.0f), f.y);
    f.PaySkill();
    f.PlayCharacterSE(kSoundStrike);
}

// 510 comes in from beyond the edge of the view she faces, 511 from behind her.
void UpdateIncomingWave(Bellweth& f) {
    f.CheckGroundLost();
    if (StepGroundSkill(f) || !f.FrameBegins(0, 9))
        return;
    const bool facingRight = f.direction > 0;
    const bool ahead = f.action == 510;
    const bool rightEdge = ahead == facingRight;
    const float atX = rightEdge ? CCameraInstance.viewRight + 100.0f : CCameraInstance.viewLeft - 100.0f;
    const auto facing = static_cast<int8_t>(ahead ? -f.direction : f.direction);
    const float sequence = f.skillLevels[8] >= 4 ? 2.0f : 0.0f;
    f.SpawnObject(kDebrisWave, atX, f.y, facing, kLayerFront, 0.0f, 10.0f, sequence);
    f.PaySkill();
    f.PlayCharacterSE(kSoundWave);
}

}  // namespace

void Bellweth::UpdateSkillSlot0() {
    for (const StandingHit& hit : kStandingHits) {
        if (hit.action == action) {
            UpdateStandingHit(*this, hit);
            return;
        }
    }
    switch (action) {
        case 500:
        case 501:
            UpdateGroundWave(*this);
            return;
        case 510:
        case 511:
            UpdateIncomingWave(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
