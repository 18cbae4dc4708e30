// Hollen's skills of her second move slot.
//   520, 521 the piece of chance (815), thrown in an arc at frame 5 (520) or 4 (521) of sequence 0.
//   525, 526 on the floor, 527, 528 in the air (landing into 1): four chasers (816) thrown in a fan
//       at frame 4, two more straight up and down from card 105's level 3.
//   530, 531 the floor runner (817), thrown at frame 4; 531's runner erupts from farther.
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

// 520, 521
void UpdatePieceOfChance(Hollen& h) {
    if (h.StepGroundSkill())
        return;
    if (h.FrameBegins(0, h.action == 520 ? 5 : 4)) {
        h.PlayCharacterSE(30);
        h.SpawnObject(HollenObject::kChancePiece, h.AheadX(-35.0f), h.y + 196.0f, h.direction, kFront,
                      h.action == 520 ? 4.0f : 8.0f, 17.5f, 0.0f);
        h.PaySkill();
    }
}

// 525..528
void UpdateChasers(Hollen& h) {
    const bool air = h.action >= 527;
    if (air) {
        // The air versions land into sequence 1, which stands on the floor; the landing frame runs
        // on into that sequence's first step.
        if (h.sequenceIndex == 0) {
            h.vy -= h.ay;
            if (h.HasLanded()) {
                h.y = h.GetFloorHeight();
                h.ClearMotion();
                h.NextSequence();
            }
        } else {
            h.CheckGroundLost();
        }
        if (h.StepAnimationInto(kActionStand))
            return;
        if (h.SequenceBegins(1)) {
            h.SetAction(kActionFall);
            return;
        }
        if (h.FrameBegins(0, 8))
            h.ay = 0.5f;
    } else if (h.StepGroundSkill()) {
        return;
    }
    if (h.FrameBegins(0, 4)) {
        h.PlayCharacterSE(35);
        constexpr float kFan[] = {45.0f, 20.0f, -45.0f, -20.0f, -90.0f, 90.0f};
        const int count = h.SkillLevel(5) >= 3 ? 6 : 4;
        for (int i = 0; i < count; ++i)
            h.SpawnObject(HollenObject::kChaser, h.AheadX(3.0f), h.y + 110.0f, h.direction, kFront, kFan[i], 15.0f,
                          0.0f);
        h.PaySkill();
    }
}

// 530, 531
void UpdateFloorRunner(Hollen& h) {
    if (h.StepGroundSkill())
        return;
    if (h.FrameBegins(0, 4)) {
        h.PlayCharacterSE(36);
        h.SpawnObject(HollenObject::kFloorRunner, h.AheadX(15.0f), h.y + 150.0f, h.direction, kFront, 4.0f, 7.5f, 0.0f,
                      h.action == 530 ? 0.0f : 1.0f);
        h.PaySkill();
    }
}

}  // namespace

void Hollen::UpdateSkillSlot1() {
    switch (action) {
        case 520:
        case 521:
            UpdatePieceOfChance(*this);
            return;
        case 525:
        case 526:
        case 527:
        case 528:
            UpdateChasers(*this);
            return;
        case 530:
        case 531:
            UpdateFloorRunner(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
