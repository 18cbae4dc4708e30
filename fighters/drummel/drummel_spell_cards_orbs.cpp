// Drummel's spell cards of orbs and beams: the great orb 600 (200; 650 from the air, recoiling up
// and back), thrown with the declaration's frame of screen strips; the hand beam 601 (201), charged
// at his hand as he glides back spraying orbs; the stream 602 (202), a wide band of shots poured out
// for 120 frames beside a second companion; and the orbit swarm 603 (203; 653 from the air), a core
// of twelve orbs raised above him and launched at the opponent.
#include <algorithm>

#include "engine/util/random.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

// 600, 650
void UpdateGreatOrb(Drummel& f) {
    const bool air = f.action == 650;
    f.ShowSpellBackground();
    if (f.StepSpellCard(air, 3))
        return;
    if (f.SequenceBegins(1)) {
        f.DeclareSpell(60, f.AheadX(3.0f), f.y + 120.0f, false);
        f.SpawnDeclarationFrame(60.0f);
    }
    if (!f.FrameBegins(2, 1))
        return;
    if (air) {
        f.SpawnObject(kGreatOrb, f.AheadX(51.0f), f.y + 108.0f, f.direction, 1, 45.0f, 0.0f, 7.0f);
        f.SpawnObject(kGreatOrb, f.AheadX(51.0f), f.y + 108.0f, f.direction, 1, 45.0f, 0.0f, 6.0f);
    } else {
        f.SpawnObject(kGreatOrb, f.AheadX(85.0f), f.y + 136.0f, f.direction, 1, 0.0f, 0.0f, 7.0f);
        f.SpawnObject(kGreatOrb, f.AheadX(23.0f), f.y + 136.0f, f.direction, 1, 0.0f, 0.0f, 6.0f);
    }
    f.PlayCharacterSE(100);
    f.ShakeCamera(5.0f);
    if (air) {
        f.vx = -5.0f;
        f.vy = 12.5f;
        f.ay = 0.3f;
    }
}

// 601's glide: slowing from -10 to -1, a flash every fifth frame and a random orb every third, for
// 121 frames. True when the sequence moved on (the frame ends there).
bool GlideSpraying(Drummel& f) {
    f.vx = std::min(-1.0f, f.vx + 0.5f);
    const auto elapsed = static_cast<int32_t>(f.sequenceElapsed);
    if (elapsed % 5 == 0)
        f.SpawnObject(kHandBeam, f.HandX(), f.HandY(), f.direction, 1, 0.0f, 0.0f, 6.0f);
    if (elapsed % 3 == 0) {
        const float angle = static_cast<float>(static_cast<int32_t>(RandomInt(160)) - 80);
        const float speed = static_cast<float>(static_cast<int32_t>(RandomInt(45)) + 20);
        f.SpawnObject(kHandBeam, f.HandX(), f.HandY(), f.direction, 1, angle, speed, 11.0f);
    }
    if (elapsed < 120)
        return false;
    f.vx = 0.0f;
    f.NextSequence();
    return true;
}

// 601
void UpdateHandBeam(Drummel& f) {
    f.ShowSpellBackground();
    f.CheckGroundLost();
    if (f.sequenceIndex == 2 && GlideSpraying(f))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        // His own shout comes between the freeze and the declaration's sound.
        f.FreezeOpponent(60);
        f.PlayCharacterSE(101);
        f.PlaySpellCardSystemSound(23);
        f.SpawnEffect(115, f.AheadX(114.0f), f.y + 137.0f, f.direction, 1);
        f.UseCard(0, 0, 60);
        f.ApplySpellCardWeather();
        f.AdvanceWeatherForecast();
        f.SpawnDeclarationFrame(60.0f);
        f.SpawnObject(kHandBeam, f.HandX(), f.HandY(), f.direction, 1, 0.0f, 0.0f, 7.0f);
    }
    if (f.SequenceBegins(2)) {
        f.PlayCharacterSE(102);
        f.vx = -10.0f;
    }
}

// 602
void UpdateStream(Drummel& f) {
    f.ShowSpellBackground();
    f.CheckGroundLost();
    const float mouthX = f.AheadX(25.0f);
    const float mouthY = f.y + 150.0f;
    if (f.sequenceIndex == 1) {
        const auto elapsed = static_cast<int32_t>(f.sequenceElapsed);
        if (elapsed % 10 == 0 && elapsed <= 90) {
            f.SpawnObject(kStream, mouthX, mouthY, f.direction, 1, 0.0f, 0.0f, 5.0f);
            f.SpawnEffect(127, f.AheadX(-100.0f), f.y, f.direction, DrummelObject::kLayerBehind);
        }
        if (elapsed > 120) {
            f.NextSequence();
            return;
        }
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        f.DeclareSpell(40, f.AheadX(18.0f), f.y + 83.0f, false);
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kCompanion, f.AheadX(-80.0f), f.y + 130.0f, f.direction, 1, nullptr, 0);
        f.PlayCharacterSE(11);
        for (const float sequence : {0.0f, 2.0f, 4.0f})
            f.SpawnObject(kStream, mouthX, mouthY, f.direction, 1, 0.0f, 0.0f, sequence);
    }
}

// 603, 653
void UpdateSwarm(Drummel& f) {
    const bool air = f.action == 653;
    f.ShowSpellBackground();
    if (f.StepSpellCard(air, 4))
        return;
    if (f.SequenceBegins(1)) {
        f.DeclareSpell(40, f.HandX(), f.HandY(), true);
        // 40 ahead of him, as the card's own step places it; the swarm's description says only
        // "above the fighter (y + 320)".
        f.SpawnObject(kSwarm, f.AheadX(40.0f), f.y + 320.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
        if (!air)
            f.PlayCharacterSE(117);
    }
    if (f.FrameBegins(3, 2))
        f.PlayCharacterSE(103);
    if (air && f.FrameBegins(3, 10))
        f.ay = 0.5f;
}

}  // namespace

bool Drummel::UpdateOrbSpellCard() {
    switch (action) {
        case 600:
        case 650:
            UpdateGreatOrb(*this);
            return true;
        case 601:
            UpdateHandBeam(*this);
            return true;
        case 602:
            UpdateStream(*this);
            return true;
        case 603:
        case 653:
            UpdateSwarm(*this);
            return true;
        default:
            return false;
    }
}
