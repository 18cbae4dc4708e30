// Drummel's hand orb of his fourth move slot (card 111): 570 (214 B) and 572 (in the air) leave the
// turret 827 at his hand; 571 (214 C) and 573 (in the air) give the signal on which every turret
// fires for 60 frames.
#include "fighters/drummel/drummel.h"

namespace {

constexpr int16_t kTurret = 827;

// 827 at the frame's hand point.
void SpawnAtHand(Drummel& f, float p0, float p1, float p2) {
    f.SpawnObject(kTurret, f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint))),
                  f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, 1, p0, p1, p2);
}

// 570..573
void UpdateHandOrb(Drummel& f) {
    f.skillIndex = 11;
    const bool air = f.action >= 572;
    const bool signal = f.action == 571 || f.action == 573;
    const int16_t landing = f.action == 573 ? 3 : 4;
    // 3. The air forms fall and land into their landing sequence.
    if (!air)
        f.CheckGroundLost();
    else if (f.FallIntoLanding(landing))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (air) {
        if (f.SequenceBegins(landing)) {
            f.SetAction(kActionFall);
            return;
        }
        if ((f.action == 572 && f.SequenceBegins(3)) || (f.action == 573 && f.FrameBegins(2, 3)))
            f.ay = 0.5f;
    }
    if (!signal) {
        // 1. The hand marker, then the turret.
        if (f.FrameBegins(0, 1))
            SpawnAtHand(f, 0.0f, 0.0f, 4.0f);
        if (f.SequenceBegins(1)) {
            f.PlayCharacterSE(65);
            f.ConsumeSpirit(200, air ? 120 : 60);
            f.hitResult = 1;
            f.AddCardGaugeScaled(30);
            SpawnAtHand(f, 0.0f, 0.0f, 0.0f);
        }
        return;
    }
    // 2. The signal.
    if (f.SequenceBegins(1)) {
        f.ConsumeSpirit(200, 120);
        f.AddCardGaugeScaled(30);
    }
    if (f.sequenceIndex != 1)
        return;
    const bool connects = f.action == 571 ? f.FrameBegins(1, 1) : f.sequenceElapsed == 1;
    if (connects)
        f.hitResult = 1;
    if (f.sequenceElapsed == 1)
        SpawnAtHand(f, 0.0f, 0.25f, 5.0f);
    if (f.sequenceElapsed > 7)
        f.NextSequence();
}

}  // namespace

void Drummel::UpdateFourthSlotSkill() {
    if (action >= 570 && action <= 573)
        UpdateHandOrb(*this);
    else
        UpdateFallback();
}
