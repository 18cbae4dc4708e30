// Dorrick's spell cards 210-213 from the floor: the healing field 610, the six pairs of beam shots
// 611, the two rows of pillars 612 and the hub of orbs 613; and the air cards 651 (card 201's
// spray) and 661 (card 211's pairs), which hover through the declaration and the emission and then
// fall.
//
// As for the first eight cards: his spell picture stays up, the card is spent at the declaration
// frame, and events named by a frame are seen after the animation step.
//
// Fields: actionCounters[0] the emission's tick count (from frame 4 of sequence 0 on),
// actionCounters[1] the volleys fired, actionValues[0] the spray's width.
#include "engine/util/random.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_action_steps.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

// Six pairs, one every 8 ticks from the eighth tick after the count began; 661 bends each shot
// by up to 4.9 degrees (one draw per shot, the rising one first): "RandomInt(50) / 10" read as a
// tenth of the draw, not whole tenths, as the shots' own table writes it ("RandomInt(50) × 0.1").
void PairVolley(Dorrick& f, bool bent) {
    int16_t& ticks = f.actionCounters[0];
    int16_t& volleys = f.actionCounters[1];
    if (ticks <= 0)
        return;
    ++ticks;
    if (ticks % 8 != 1 || volleys >= 6)
        return;
    const float atX = f.x + 63.0f * Dir(f), atY = f.y + 117.0f;
    const float up = bent ? static_cast<float>(RandomInt(50)) / 10.0f : 0.0f;
    f.SpawnObject(kBeamShot, atX, atY, f.direction, kFront, -80.0f + up, 25.0f, 0.0f);
    const float down = bent ? static_cast<float>(RandomInt(50)) / 10.0f : 0.0f;
    f.SpawnObject(kBeamShot, atX, atY, f.direction, kFront, 80.0f + down, 25.0f, 1.0f);
    f.PlayCharacterSE(64);
    ++volleys;
}

// ---- 610 ----

void UpdateField(Dorrick& f) {
    f.SpellCardFrame(true);
    if (LeaveAfter(f, 1, 48))
        return;
    f.SkillStep();
    // On the stage's floor line, whatever his own height.
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kHealingField, f.x, 0.0f, f.direction, kBehind, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(58);
    }
    if (f.FrameBegins(0, 2))
        Declare(f, 13.0f, 86.0f);
}

// ---- 611 ----

void UpdateBeamPairs(Dorrick& f) {
    f.SpellCardFrame(true);
    PairVolley(f, false);
    if (LeaveAfter(f, 1, 60))
        return;
    f.SkillStep();
    if (f.FrameBegins(0, 3))
        Declare(f, 33.0f, 188.0f);
    if (f.FrameBegins(0, 4))
        f.actionCounters[0] = 1;
}

// ---- 612: two pillars facing away from him, whichever way he faces ----

void UpdatePillarRows(Dorrick& f) {
    f.SpellCardFrame(true);
    if (LeaveAfter(f, 1, 40))
        return;
    f.SkillStep();
    if (f.FrameBegins(0, 4))
        Declare(f, 30.0f, 100.0f);
    if (f.FrameBegins(0, 9)) {
        f.ShakeCamera(5.0f);
        f.PlayCharacterSE(17);
        f.SpawnObject(kRisingPillar, f.x + 150.0f, f.y - 512.0f, 1, kBehind, -90.0f, 100.0f, 0.0f, 0.0f);
        f.SpawnObject(kRisingPillar, f.x - 150.0f, f.y - 512.0f, -1, kBehind, -90.0f, 100.0f, 0.0f, 0.0f);
    }
}

// ---- 613: the glow comes before the declaration, the hub after it ----

void UpdateHub(Dorrick& f) {
    f.SpellCardFrame(true);
    if ((f.sequenceIndex == 1 && f.sequenceElapsed > 40)) {
        f.NextSequence();
        return;
    }
    f.SkillStep();
    const float pointX = f.x + Dir(f) * static_cast<float>(f.FramePointX(kFrameSpawnPoint));
    const float pointY = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
    if (f.FrameBegins(0, 4))
        f.SpawnObject(kHubObject, pointX, pointY, f.direction, kFront, 0.0f, 0.0f, 3.0f);
    if (f.FrameBegins(0, 8)) {
        Declare(f, 20.0f, 240.0f);
        f.PlayCharacterSE(53);
    }
    if (f.SequenceBegins(1))
        f.SpawnObject(kHubObject, pointX, pointY + 50.0f, f.direction, kFront, 0.0f, 0.0f, 5.0f, -90.0f);
}

// ---- 651, 661: hovering (start values cleared gravity) until sequence 2 lets him fall ----

void UpdateAirCard(Dorrick& f, bool spray) {
    f.SpellCardFrame(f.sequenceIndex == 3);
    if (f.sequenceIndex <= 2 && f.SkillLandsInto(3))
        return;
    if (spray)
        f.SpraySpellCardVolley(f.x + 71.0f * Dir(f), f.y + 115.0f);
    else
        PairVolley(f, true);
    if (LeaveAfter(f, 1, 60))
        return;
    f.SkillStep();
    // The fall ran out of animation before he landed.
    if (f.SkillEndsAt(3, kActionFall))
        return;
    if (f.FrameBegins(0, 3))
        Declare(f, 41.0f, 192.0f);
    if (f.FrameBegins(0, 4))
        f.actionCounters[0] = 1;
    if (f.FrameBegins(2, 2))
        f.ay = 0.5f;
}

}  // namespace

void Dorrick::UpdateLaterOrAirSpellCard() {
    switch (action) {
        case 610:
            UpdateField(*this);
            return;
        case 611:
            UpdateBeamPairs(*this);
            return;
        case 612:
            UpdatePillarRows(*this);
            return;
        case 613:
            UpdateHub(*this);
            return;
        case 651:
            UpdateAirCard(*this, true);
            return;
        case 661:
            UpdateAirCard(*this, false);
            return;
        default:
            UpdateFallback();
            return;
    }
}
