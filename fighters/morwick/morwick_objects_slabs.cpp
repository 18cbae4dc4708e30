// Morwick's ground slabs: each is one of the stage's eight columns, 160 wide (its sequence is its
// column c, its x 160 c + 80), and carries the floor of that column with it, so that a fighter
// stands on a raised slab. Their picture is cut at the ground line by a mask (action 989); under
// her shown story weather 19 they darken.
//   960 of the eruption 740: follows her groundShift of its column while the story event runs,
//       falls back to the ground when it ended, and stays there only for the final card (one card,
//       16..19, on her story stage 5) until the final battle's columns take over;
//   961 of the leap and quake 720: the same, hitting as it climbs or drops, unseen at height 0,
//       and gone once it fell back to the ground;
//   962 of the story knock-out (99): stands at her groundShift of its column, raising dust while
//       the event waits, for the rest of the battle.
//
// Fields: objectCounters[0] 1 while it climbs or drops (step), [1] 1 once her action 99 is over
// (962), [4] 1 while it stays on the ground (960).
#include <algorithm>

#include "battle/battle_state.h"
#include "battle/environment.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::DiceF;

namespace {

constexpr int16_t kSlabMask = 989;
// The dust clouds are the stone pillar's (815, its sequence 4).
constexpr int16_t kPillarDust = MorwickObject::kPillar;
constexpr int32_t kTintFloor = 128;

// Red and green of the colour set to the values (blue and alpha kept).
void SetRedGreen(MorwickObject& o, int32_t red, int32_t green) {
    const auto r = static_cast<uint32_t>(std::clamp(red, 0, 255));
    const auto g = static_cast<uint32_t>(std::clamp(green, 0, 255));
    o.colour = (o.colour & 0xFF0000FFu) | r << 16 | g << 8;
}

bool FinalCardOnStoryStage(const Morwick& owner) {
    if (owner.cardsInHand != 1 || owner.hand.empty() || BattleStateInstance.stageId != kStoryStage)
        return false;
    const int16_t id = owner.hand.front().id;
    return id >= 16 && id <= 19;
}

}  // namespace

bool MorwickObject::IsSlab() const {
    return action == kEruptionSlab || action == kLeapSlab || action == kKnockOutSlab;
}

int32_t MorwickObject::SlabColumn() const {
    return std::clamp<int32_t>(sequenceIndex, 0, Morwick::kGroundColumns - 1);
}

void MorwickObject::CarryColumnFloor() {
    const float left = Morwick::kGroundColumnWidth * static_cast<float>(SlabColumn());
    Environment::SetFloorHeight(left, left + Morwick::kGroundColumnWidth - 1.0f, y);
}

void MorwickObject::StartSlab() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex > 7)
        return;
    if (BattleStateInstance.shownWeather == kStoryWeather)
        SetRedGreen(*this, kTintFloor, kTintFloor);
    const float maskY = action == kKnockOutSlab && Owner() != nullptr ? -Owner()->backgroundLift : 0.0f;
    PlaceMaskSprite(*this, kSlabMask, x, maskY, 1.05f, 1.0f);
    if (action == kKnockOutSlab)
        SlabDust(8);
}

// count dust clouds at its foot, spread round the circle (each a draw of 30 on its share).
void MorwickObject::SlabDust(int count) {
    const float floor = GetFloorHeight();
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(45 * i) + DiceF(30);
        CreateOn(DustLayer(angle), kPillarDust, x, floor, angle, 20.0f, 4.0f);
    }
}

void MorwickObject::TintSlab() {
    bool darken = BattleStateInstance.shownWeather == kStoryWeather;
    if (action == kKnockOutSlab)
        darken = darken && BattleStateInstance.stageId != kFinalStage;
    const auto tinted = [darken](int32_t channel) {
        return darken ? std::max(kTintFloor, channel - 5) : std::min(255, channel + 5);
    };
    SetRedGreen(*this, tinted(ByteAt(colour, 16)), tinted(ByteAt(colour, 8)));
}

// The story event ended: the slab falls back to the ground, its column's floor with it.
void MorwickObject::LowerSlab(Morwick& owner) {
    if (sequenceElapsed % 8 == 0) {
        const float angle = DiceF(360);
        CreateOn(DustLayer(angle), kPillarDust, x, 0.0f, angle, 20.0f, 4.0f);
    }
    vy = std::min(vy, 0.0f) - 0.25f;
    const int32_t c = SlabColumn();
    if (y > 0.0f) {
        CarryColumnFloor();
        owner.groundShift[c] = y;
        return;
    }
    y = 0.0f;
    vy = 0.0f;
    CarryColumnFloor();
    if (action == kLeapSlab) {
        shared_objects::End(*this);
        return;
    }
    if (owner.cardsInHand == 1) {
        if (FinalCardOnStoryStage(owner))
            objectCounters[4] = 1;
        else
            shared_objects::End(*this);
    }
}

// The story event runs: the slab climbs or drops to her groundShift of its column.
void MorwickObject::FollowGroundShift(Morwick& owner) {
    int16_t& moving = objectCounters[0];
    const float target = owner.groundShift[SlabColumn()];
    if (maskSprite != nullptr)
        maskSprite->y = -owner.backgroundLift;
    if (target > y) {
        if (moving == 0) {
            hitResult = 0;
            hitCounter = 1;
            moving = 1;
            SlabDust(8);
        }
        vy = std::min(60.0f, (target - y) * 0.5f);
        if (vy < 1.0f) {
            hitCounter = 0;
            vy = 0.0f;
            moving = 0;
            y = target;
        }
    } else if (target < y) {
        if (moving == 0) {
            // 961 hits as it drops too.
            hitCounter = action == kLeapSlab ? 1 : 0;
            moving = 1;
            SlabDust(8);
        }
        vy = std::max(-60.0f, (target - y) * 0.5f);
        if (vy > -1.0f) {
            vy = 0.0f;
            moving = 0;
            y = target;
            if (action == kLeapSlab)
                hitCounter = 0;
        }
    }
    x = Morwick::kGroundColumnWidth * static_cast<float>(SlabColumn()) + 80.0f;
    CarryColumnFloor();
    if (action == kLeapSlab)
        shared_objects::SetAlpha(*this, y == 0.0f ? 0 : 255);
}

void MorwickObject::UpdateKnockOutSlab(Morwick& owner) {
    y = owner.groundShift[SlabColumn()];
    x = Morwick::kGroundColumnWidth * static_cast<float>(SlabColumn()) + 80.0f;
    CarryColumnFloor();
    int16_t& over = objectCounters[1];
    if (over != 0)
        return;
    if (owner.action == 99) {
        if (owner.actionCounters[0] == 0 && sequenceElapsed % 8 == 0) {
            const float angle = DiceF(360);
            CreateOn(DustLayer(angle), kPillarDust, x, 0.0f, angle, 20.0f, 4.0f);
        }
    } else {
        over = 1;
        DeleteMaskSprite();
    }
}

void MorwickObject::UpdateSlab() {
    Morwick* owner = Owner();
    if (owner != nullptr && sequenceIndex <= 7) {
        TintSlab();
        if (action == kKnockOutSlab) {
            UpdateKnockOutSlab(*owner);
        } else if (objectCounters[4] == 1) {
            vx = 0.0f;
            if (owner->action == 99 && owner->sequenceIndex > 4) {
                shared_objects::End(*this);
                return;
            }
        } else if (owner->storyEventFlag == 0) {
            LowerSlab(*owner);
        } else {
            FollowGroundShift(*owner);
        }
        if (shared_objects::Ended(*this))
            return;
    }
    if (action != kKnockOutSlab)
        y += vy;
    Step();
}
