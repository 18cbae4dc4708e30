// Hollen's spell cards that reach across the stage.
//   604 the walking columns: declared at frame 4 of sequence 0; at the start of sequence 2 two
//       sources of rising columns (854) on the floor, 100 before and behind her, walking away
//       from her.
//   605 the drop: declared at frame 3 of sequence 0; at the start of sequence 1 a ring of eight
//       slow rings (855); 30 frames on she is set 1000 up above the opponent and falls at 65 a
//       frame into sequence 3, where her landing shakes the stage and sends two rings of columns.
//       She stands on the floor in 0 and 3 and falls in the others.
//   606 the sphere: declared at the start of sequence 1; at the start of sequence 2 a sphere (856)
//       350 above the opponent, which rains shots once the card passes its sequence 2; 2 moves on
//       after 30 frames, 4 after 16.
//   607 the riser: declared at the start of sequence 1; at the start of sequence 2 the riser (857)
//       from 45 above her effect point to the top of the stage, whose great object falls on the
//       stage once the card passes its sequence 2, 180 frames on.
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

// 604
void UpdateColumnsCard(Hollen& h) {
    if (h.StepSpellCard())
        return;
    if (h.FrameBegins(0, 4))
        h.DeclareAt(h.EffectPointX(), h.EffectPointY());
    if (h.SequenceBegins(2)) {
        const float floor = h.GetFloorHeight();
        h.SpawnObject(HollenObject::kColumnSource, h.AheadX(100.0f), floor, h.direction, kFront, 0.0f, 0.0f, 2.0f);
        h.SpawnObject(HollenObject::kColumnSource, h.AheadX(-100.0f), floor, static_cast<int8_t>(-h.direction), kFront,
                      0.0f, 0.0f, 2.0f);
    }
}

// 605
void UpdateDropCard(Hollen& h) {
    const bool airborne = h.sequenceIndex == 1 || h.sequenceIndex == 2;
    if (airborne && h.FallAndLand(3)) {
        h.PlayCharacterSE(108);
        h.ShakeCamera(10.0f);
        h.SpawnObject(HollenObject::kLandingRing, h.x, h.y, h.direction, kFront, 0.0f, 40.0f, 2.0f);
        h.SpawnObject(HollenObject::kLandingRing, h.x, h.y, h.direction, kFront, 4.0f, 40.0f, 2.0f);
    }
    if (h.StepSpellCard(airborne))
        return;
    if (h.FrameBegins(0, 3))
        h.DeclareAt(h.EffectPointX(), h.EffectPointY());
    if (h.SequenceBegins(1)) {
        h.PlayCharacterSE(106);
        for (int i = 0; i < 8; ++i)
            h.SpawnObject(HollenObject::kLandingRing, h.x, h.y, h.direction, kFront, static_cast<float>(45 * i), 10.0f,
                          3.0f);
    }
    if (h.sequenceIndex == 1 && h.sequenceElapsed >= 30) {
        h.NextSequence();
        if (const Character* opponent = h.Opponent())
            h.x = opponent->x - 20.0f * static_cast<float>(h.direction);
        h.PlayCharacterSE(107);
        h.y = 1000.0f;
        h.vy = -65.0f;
        h.ay = 0.5f;
    }
}

// 606
void UpdateSphereCard(Hollen& h) {
    if (h.StepSpellCard())
        return;
    if (h.SequenceBegins(1))
        h.DeclareAt(h.EffectPointX(), h.EffectPointY());
    if (h.SequenceBegins(2)) {
        const Character* opponent = h.Opponent();
        const float atX = opponent != nullptr ? opponent->x : h.x;
        const float atY = (opponent != nullptr ? opponent->y : h.y) + 350.0f;
        h.SpawnObject(HollenObject::kRainSphere, atX, atY, h.direction, kFront, 0.0f, 0.0f, 0.0f);
        h.PlayCharacterSE(109);
    }
    if ((h.sequenceIndex == 2 && h.sequenceElapsed >= 30) || (h.sequenceIndex == 4 && h.sequenceElapsed >= 16))
        h.NextSequence();
}

// 607
void UpdateRiserCard(Hollen& h) {
    if (h.StepSpellCard())
        return;
    if (h.SequenceBegins(1))
        h.DeclareAt(h.EffectPointX(), h.EffectPointY());
    if (h.SequenceBegins(2)) {
        h.PlayCharacterSE(111);
        h.SpawnObject(HollenObject::kRiser, h.EffectPointX(), h.EffectPointY() + 45.0f, h.direction, kFront, -90.0f,
                      45.0f, 0.0f);
    }
    if (h.sequenceIndex == 2 && h.sequenceElapsed >= 180)
        h.NextSequence();
}

}  // namespace

void Hollen::UpdateStagewideCard() {
    switch (action) {
        case 604:
            UpdateColumnsCard(*this);
            return;
        case 605:
            UpdateDropCard(*this);
            return;
        case 606:
            UpdateSphereCard(*this);
            return;
        default:
            UpdateRiserCard(*this);
            return;
    }
}
