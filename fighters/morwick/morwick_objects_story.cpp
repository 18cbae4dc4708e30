// The objects of Morwick's story actions:
//   900 the disc of the taunt 710: 0 the disc that fades in, slides and rebounds up off the stage's
//       sides, rests and fires volleys of bullets by difficulty, then fades; 1 bullets, 2 flashes
//       (and spent bullets), 3 puffs (which stay where they were made);
//   920 the pillar field of 730, 731 and the falling boulders of cards 8..11: 0 a pillar rising
//       from below, 1 launched, 2 standing in its slot (her storyObjectX/Y), 3 fading; 4 shots that
//       burst near any slot, 5..7 their bursts; 8 her turret; 9 a falling boulder whose landing
//       launches a pillar into her next slot, 10 its shadow;
//   930 the spiral of 741: 0 a falling shot, 1..3 its burst.
//
// Fields: objectCounters[0] the step (920: the slot), [1] rest frames (900), [2] volleys fired
// (900); objectValues[0] the depth (920, 0), a spin, or with [1] the turret's offset.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/mask_and_follower.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_object.h"

using shared_objects::DiceF;

namespace {

using Tint = MorwickObject::Tint;
constexpr int16_t kGroundMask = 990;

bool OwnerDown(const MorwickObject& o) {
    return o.ownerFighter == nullptr || o.ownerFighter->life < 1;
}

}  // namespace

bool MorwickObject::StartStoryObject() {
    switch (action) {
        case kDisc:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                shared_objects::SetAlpha(*this, 0);
                scaleX = 0.0f;
                scaleY = 3.0f;
            } else if (sequenceIndex == 1) {
                hitCounter = 1;
                SetVelocityByAngle(P(0), P(1));
            } else if (sequenceIndex == 3) {
                rotationZ = DiceF(360);
                shared_objects::SetScale(*this, DiceF(75) * 0.01f + 0.75f);
                SetVelocityByAngle(P(0), P(1));
            }
            return true;
        case kPillarField:
            StartPillarField();
            return true;
        case kFallingShot:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                SetVelocityByAngle(P(0), P(1));
                hitCounter = 1;
            } else if (sequenceIndex == 2) {
                shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            }
            return true;
        case kCommander:
            StartCommander();
            return true;
        case kEruptionSlab:
        case kLeapSlab:
        case kKnockOutSlab:
            StartSlab();
            return true;
        default:
            return false;
    }
}

bool MorwickObject::UpdateStoryObject() {
    switch (action) {
        case kDisc:
            UpdateDisc();
            return true;
        case kPillarField:
            UpdatePillarField();
            return true;
        case kFallingShot:
            UpdateFallingShot();
            return true;
        case kCommander:
            UpdateCommander();
            return true;
        case kEruptionSlab:
        case kLeapSlab:
        case kKnockOutSlab:
            UpdateSlab();
            return true;
        default:
            return false;
    }
}

// ---- 900 ----

void MorwickObject::RunDisc() {
    struct Volleys {
        int32_t shots;
        int16_t most;
        int32_t endFrame;
    };
    static constexpr Volleys kVolleys[4] = {{0, 0, 60}, {10, 2, 180}, {12, 4, 240}, {16, 5, 300}};
    int16_t& step = objectCounters[0];
    int16_t& rest = objectCounters[1];
    int16_t& fired = objectCounters[2];
    if (fired < 3 && OwnerDown(*this))
        step = 3;
    switch (step) {
        case 0: {
            // 255 once above 215, read before this frame's gain of 40: 200 gains to 240, shown for a
            // frame before the full 255.
            FadeIn(40);
            scaleX = std::min(1.0f, scaleX + 0.1f);
            if (scaleY > 1.0f)
                scaleY = std::max(1.0f, scaleY - 0.2f);
            if (sequenceElapsed > 19) {
                shared_objects::SetScale(*this, 1.0f);
                sequenceElapsed = 0;
                vy = 0.0f;
                vx = DiceF(25) + 15.0f;
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(11);
                hitCounter = 1;
                hitResult = 0;
                step = 1;
            }
            break;
        }
        case 1:
            if (vx > 0.0f && (x > 1220.0f || x < 60.0f)) {
                vy = vx;
                vx = 0.0f;
            }
            vx = std::max(0.0f, vx - 0.4f);
            vy = std::max(0.0f, vy - 0.4f);
            CheckGuardedCount(0);
            CheckClashCount(0);
            if (vx >= 3.0f || vy >= 3.0f) {
                if (sequenceElapsed % 3 == 0) {
                    const float atX = x + 20.0f - DiceF(40);
                    const float atY = y + 20.0f - DiceF(40);
                    const float angle = DiceF(360);
                    const float speed = DiceF(40) * 0.1f + 2.0f;
                    CreateOn(shared_objects::kLayerBehind, kDisc, atX, atY, angle, speed, 3.0f);
                }
            } else {
                hitCounter = 0;
            }
            if (vx == 0.0f && vy == 0.0f && ++rest >= 45) {
                step = 2;
                rest = 0;
            }
            shared_objects::Move(*this);
            break;
        case 2: {
            const Volleys& volleys = kVolleys[StoryDifficulty()];
            if (StoryDifficulty() > 0 && fired < volleys.most && sequenceElapsed % 60 == 0) {
                for (int32_t i = 0; i < volleys.shots; ++i)
                    CreateAt(kDisc, x, y, 360.0f * static_cast<float>(i) / static_cast<float>(volleys.shots), 4.0f,
                             1.0f);
                CreateAt(kDisc, x, y, 0.0f, 0.0f, 2.0f);
                if (ownerFighter != nullptr)
                    ownerFighter->PlayCharacterSE(1);
                ++fired;
            }
            if (sequenceElapsed >= volleys.endFrame)
                step = 3;
            break;
        }
        default:
            scaleX *= 0.95f;
            scaleY += 0.1f;
            Fade(10, false);
            break;
    }
}

void MorwickObject::UpdateDisc() {
    int16_t& step = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
            RunDisc();
            break;
        case 1:
            if (step == 0) {
                if (!WithinBounds(-100.0f, 1380.0f, -200.0f, 1000.0f))
                    return;
                if (hitResult != 0 || OwnerDown(*this)) {
                    step = 1;
                    shared_objects::SetScale(*this, 2.0f);
                }
                shared_objects::Move(*this);
                // Spent, it behaves as the flash from that very frame.
                if (step == 0)
                    break;
            }
            [[fallthrough]];
        case 2:
            shared_objects::MultiplyScale(*this, 0.95f);
            Fade(10, false);
            break;
        case 3:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.96f;
            vx *= 0.95f;
            vy += 0.1f;
            shared_objects::AddScale(*this, 0.01f);
            Fade(10, false);
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        Step();
}

// ---- 920 ----

void MorwickObject::StartPillarField() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            objectCounters[0] = static_cast<int16_t>(shared_objects::ParamInt(*this, 0));
            objectValues[0] = 200.0f;
            hitCounter = 1;
            PlaceMaskSprite(*this, kGroundMask, x, GetFloorHeight(), 4.0f, 4.0f);
            break;
        case 1:
            shared_objects::SetScale(*this, 1.5f);
            objectCounters[0] = static_cast<int16_t>(shared_objects::ParamInt(*this, 0));
            hitCounter = 1;
            SetVelocityByAngle(-90.0f, P(1));
            PlaceGroundMask();
            break;
        case 4:
            SetVelocityByAngle(P(0), P(1));
            hitCounter = 1;
            rotationZ = P(0);
            scaleY = 0.1f;
            break;
        case 6:
            shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            break;
        case 8:
            if (ownerFighter != nullptr) {
                objectValues[0] = x - ownerFighter->x;
                objectValues[1] = y - ownerFighter->y;
            }
            break;
        case 9:
            SetVelocityByAngle(P(0), P(1));
            shared_objects::SpawnChild(*this, kPillarField, x, GetFloorHeight(), direction,
                                       shared_objects::kLayerBehind, 0.0f, 0.0f, 10.0f);
            PlaceMaskSprite(*this, kGroundMask, x, GetFloorHeight(), 4.0f, 4.0f);
            break;
        case 10:
            shared_objects::SetAlpha(*this, 0);
            break;
        default:
            break;
    }
}

// The pillar's slot (0..11) takes its position; (-1, -1) frees it.
void MorwickObject::MarkSlot(float atX, float atY) {
    Morwick* owner = Owner();
    const int16_t slot = objectCounters[0];
    if (owner == nullptr || slot < 0 || slot >= Morwick::kStoryObjects)
        return;
    owner->storyObjectX[slot] = atX;
    owner->storyObjectY[slot] = atY;
}

bool MorwickObject::NearAnySlot() const {
    const Morwick* owner = Owner();
    if (owner == nullptr)
        return false;
    for (int i = 0; i < Morwick::kStoryObjects; ++i) {
        const float dx = owner->storyObjectX[i] - x;
        const float dy = owner->storyObjectY[i] - y;
        if (dx * dx + dy * dy <= 10000.0f)
            return true;
    }
    return false;
}

// 920, 8: her turret rides out ahead of her, then stands there firing shots in all directions,
// and fades once her move is over. It keeps the speed it rode out with (each frame it is set at
// its place by her and then moved by it). True when the frame it stops riding out ends without
// the move and step.
bool MorwickObject::RunTurret() {
    Morwick* owner = Owner();
    const bool leaves = OwnerDown(*this) || !OwnerIn(731) || owner->sequenceIndex > 1;
    if (frameIndex <= 1 && leaves) {
        SetFrame(2);
        return false;
    }
    if (frameIndex == 0) {
        SetVelocityByAngle(P(0), P(1));
        P(1) -= 3.0f;
        if (P(1) < 0.0f) {
            P(1) = 0.0f;
            NextFrame();
            return true;
        }
        objectValues[0] += vx * static_cast<float>(direction);
        objectValues[1] += vy;
    }
    if (frameIndex <= 1) {
        x = owner->x + objectValues[0];
        y = owner->y + objectValues[1];
    }
    if (frameIndex == 1) {
        static constexpr int32_t kPeriods[4] = {10, 4, 2, 1};
        if (sequenceElapsed % kPeriods[StoryDifficulty()] == 0) {
            owner->PlayCharacterSE(1);
            const float a = DiceF(360);
            CreateAt(kPillarField, x + static_cast<float>(direction) * CosDeg(-a) * 50.0f, y + SinDeg(-a) * 50.0f, a,
                     5.0f, 4.0f);
        }
        return false;
    }
    if (frameIndex == 2) {
        vx = vy = 0.0f;
        Fade(10, false);
    }
    return false;
}

// 920, 9: the boulder lands, launching a pillar into her next slot; true when the frame of its
// landing ends without the move and step.
bool MorwickObject::RunFallingBoulder() {
    int16_t& step = objectCounters[0];
    if (OwnerDown(*this))
        step = 2;
    if (step == 0) {
        vx *= 0.99f;
        if (maskSprite != nullptr)
            maskSprite->x = x;
        const float floor = GetFloorHeight();
        if (y + vy <= floor) {
            Morwick* owner = Owner();
            owner->PlayCharacterSE(2);
            y = floor;
            step = 2;
            vx = vy = 0.0f;
            const float launch = DiceF(70) + 10.0f;
            CreateAt(kPillarField, x, y, owner->storyObjectNext, launch, 1.0f);
            // The boulders take the twelve slots 0..11 in turn, as her slot number is described
            // (back to 0 after 11): "gains 1, back to 0 once it has passed 10" is read with the test
            // before the gain, at 11; taken after it, slot 11 would never be used.
            if (owner->storyObjectNext > 10.0f)
                owner->storyObjectNext = 0.0f;
            else
                owner->storyObjectNext += 1.0f;
            return true;
        }
        return false;
    }
    vx *= 0.98f;
    vy *= 0.98f;
    shared_objects::MultiplyScale(*this, 0.99f);
    Fade(10, false);
    return false;
}

// The shadow grows and fades from the very frame its boulder lands, as the disc's spent bullet
// closes on the frame it is spent.
void MorwickObject::RunBoulderShadow() {
    int16_t& step = objectCounters[0];
    if (step == 0) {
        const auto* boulder = static_cast<const MorwickObject*>(parentObject);
        if (boulder == nullptr) {
            // A shadow left without its boulder has nothing to follow; it fades out rather than
            // stay for the rest of the battle, beginning the frame after.
            step = 1;
            return;
        }
        x = boulder->x;
        y = GetFloorHeight();
        if (boulder->y < 255.0f) {
            const float h = 255.0f - boulder->y;
            shared_objects::SetAlpha(*this, static_cast<int32_t>(h + 0.5f));
            shared_objects::SetScale(*this, h * 0.5f / 255.0f + 1.0f);
            if (boulder->objectCounters[0] == 2)
                step = 1;
        } else {
            shared_objects::SetAlpha(*this, 0);
        }
        if (step == 0)
            return;
    }
    shared_objects::AddScale(*this, 0.1f);
    Fade(10, false);
}

void MorwickObject::UpdatePillarField() {
    switch (sequenceIndex) {
        case 0: {
            float& depth = objectValues[0];
            y = GetFloorHeight() - depth;
            depth *= 0.9f;
            if (depth > 0.0f && depth <= 0.05f) {
                depth = 0.0f;
                sequenceElapsed = 0;
            }
            if (depth == 0.0f && sequenceElapsed > 29) {
                NextSequence();
                vy = DiceF(70) + 10.0f;
                sequenceElapsed = 0;
                return;
            }
            break;
        }
        case 1:
            if (sequenceElapsed >= 20)
                hitCounter = 0;
            vy *= 0.9f;
            if (vy <= 0.05f) {
                NextSequence();
                hitCounter = 0;
                vy = 0.0f;
                return;
            }
            MarkSlot(x, y);
            break;
        case 2:
            MarkSlot(x, y);
            if ((OwnerIn(730) && ownerFighter->sequenceIndex == 0) || OwnerDown(*this) || sequenceElapsed > 149) {
                NextSequence();
                MarkSlot(-1.0f, -1.0f);
                return;
            }
            break;
        case 3:
            if (!Fade(20, false))
                return;
            break;
        case 4:
            if (OwnerDown(*this)) {
                shared_objects::End(*this);
                return;
            }
            CheckGuardedCount(0);
            if (NearAnySlot() || hitCounter <= 0 || y <= GetFloorHeight()) {
                CreateAt(kPillarField, x, y, 0.0f, 0.0f, 5.0f);
                CreateAt(kPillarField, x, y, 0.0f, 0.0f, 7.0f);
                for (int i = 0; i < 2; ++i) {
                    const float angle = DiceF(360);
                    const float speed = DiceF(10) + 5.0f;
                    CreateAt(kPillarField, x, y, angle, speed, 6.0f);
                }
                shared_objects::End(*this);
                return;
            }
            if (!WithinBounds(-100.0f, 1380.0f, -1.0e9f, 960.0f))
                return;
            break;
        case 5:
            shared_objects::AddScale(*this, 0.05f);
            Fade(10, false, Tint::kToRed);
            break;
        case 6:
            P(1) *= 0.95f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed >= 5) {
                shared_objects::AddScale(*this, 0.05f);
                Fade(10, false, Tint::kToRed);
            }
            break;
        case 7:
            shared_objects::MultiplyScale(*this, 0.9f);
            Fade(15, false, Tint::kToRed);
            break;
        case 8:
            if (RunTurret())
                return;
            break;
        case 9:
            if (RunFallingBoulder())
                return;
            break;
        case 10:
            RunBoulderShadow();
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        MoveAndStep();
}

// ---- 930 ----

void MorwickObject::UpdateFallingShot() {
    switch (sequenceIndex) {
        case 0:
            if (OwnerDown(*this)) {
                shared_objects::End(*this);
                return;
            }
            CheckGuardedCount(5);
            vy -= 0.075f;
            if (hitCounter <= 0 || y <= GetFloorHeight()) {
                CreateAt(kFallingShot, x, y, 0.0f, 0.0f, 1.0f);
                CreateAt(kFallingShot, x, y, 0.0f, 0.0f, 3.0f);
                for (int i = 0; i < 9; ++i) {
                    const float angle = DiceF(360);
                    const float speed = DiceF(10) + 5.0f;
                    CreateAt(kFallingShot, x, y, angle, speed, 2.0f);
                }
                shared_objects::End(*this);
                return;
            }
            break;
        case 1:
            shared_objects::AddScale(*this, 0.05f);
            Fade(5, false, Tint::kToRed);
            break;
        case 2:
            P(1) *= 0.95f;
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed >= 20)
                Fade(10, false, Tint::kToRed);
            break;
        case 3:
            shared_objects::MultiplyScale(*this, 0.9f);
            Fade(15, false, Tint::kToRed);
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        MoveAndStep();
}
