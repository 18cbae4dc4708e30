// Zaphine's spell cards 600-609 (cards 200-209; 606 also in the air) and the system-card actions 695
// (the burst) and 696 (the counter out of a guard): the rise over a pillar 600, the thrown spears
// 601 and 604, the rushing spins 602 and 605, the rain of pillars 603, the leap to the wall and dive
// 606, the four aimed lances 607, the blood contract 608 that starts her life-drain state, and the
// charge and burst 609.
//
// Every card declares once at the frame it names (the card leaves the hand then) and shows her
// spell picture while it runs; unless said otherwise the card ends standing.
//
// Fields: actionValues[0] the hover's remaining height (600, 603) or the lances thrown (607);
// actionValues[2] the lances' aim; actionCounters[0] the frames of a held phase; actionCounters[1]
// the frames since the last contact of a multi-hit spin.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_effect_ids.h"

namespace {

constexpr int8_t kSpellPicture = 6;
constexpr int16_t kPictureAfter = 2;
constexpr int16_t kMultiHitFrames = 3;

void Background(Zaphine& f) {
    f.SetSpellBackground(kSpellPicture, kPictureAfter);
}

// The declaration with its flash at (dx, dy) from her.
void Declare(Zaphine& f, float dx, float dy) {
    f.DeclareSpellCardAt(f.AheadX(dx), f.y + dy);
}

// The very first tick of the action, before its first step.
bool FirstTick(const Zaphine& f) {
    return f.sequenceIndex == 0 && f.frameIndex == 0 && f.frameTimer == 0 && f.sequenceElapsed == 0;
}

void SpawnInFront(Zaphine& f, int16_t object, float dx, float dy, float p0, float p1, float p2) {
    f.SpawnObject(object, f.AheadX(dx), f.y + dy, f.direction, kLayerFront, p0, p1, p2);
}

// Rises smoothly to `height` above the floor: the remaining height shrinks by a twentieth a frame.
void Hover(Zaphine& f, float height) {
    f.y = f.GetFloorHeight() + height - f.actionValues[0];
    f.actionValues[0] *= 0.95f;
    if (f.actionValues[0] <= 1.0f)
        f.actionValues[0] = 0.0f;
}

// The fall after a card: on landing she stands in `landing`. True when she landed.
bool FallInto(Zaphine& f, int16_t landing) {
    f.vy -= f.ay;
    if (!f.HasLanded())
        return false;
    f.ClearMotion();
    f.SetSequence(landing);
    f.y = f.GetFloorHeight();
    return true;
}

// A long contact lands a hit every third frame while hits remain.
void MultiHit(Zaphine& f) {
    if (f.hitResult == 0 || f.hitCounter < 1)
        return;
    if (++f.actionCounters[1] >= kMultiHitFrames) {
        f.actionCounters[1] = 0;
        f.hitResult = 0;
    }
}

void SlowNotBelow(Zaphine& f, float amount, float floor) {
    f.vx = std::max(f.vx - amount, floor);
}

// ---- 600, 603 ----

void UpdatePillarRise(Zaphine& f) {
    const bool rain = f.action == 603;
    const float height = rain ? 320.0f : 240.0f;
    if (!rain && FirstTick(f))
        Declare(f, 0.0f, 200.0f);
    Background(f);
    if (f.sequenceIndex == 6)
        f.CheckGroundLost();
    if (rain && f.sequenceIndex == 2) {
        if (f.sequenceElapsed % 7 == 0) {
            // The height is drawn before the place along the stage.
            const float atY = f.GetFloorHeight() + 50.0f - static_cast<float>(RandomInt(100));
            const float atX = f.x + 400.0f - static_cast<float>(RandomInt(800));
            f.SpawnObject(853, atX, atY, f.direction, kLayerFront, 0.0f, 0.0f, 6.0f);
        }
        if (f.sequenceElapsed >= 120)
            f.NextSequence();
    }
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 3) {
        Hover(f, height);
        if (f.sequenceIndex == 3 && f.sequenceElapsed >= (rain ? 24 : 61)) {
            f.NextSequence();
            f.ay = 0.4f;
        }
    }
    // A landing goes on into the step of the landing sequence.
    if (f.sequenceIndex == 4 || f.sequenceIndex == 5)
        FallInto(f, 6);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (rain && f.FrameBegins(0, 3))
        Declare(f, 0.0f, 200.0f);
    if (f.SequenceBegins(1)) {
        f.vy = 0.0f;
        if (rain) {
            f.SpawnObject(853, f.x, f.GetFloorHeight(), f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
            f.SpawnObject(853, f.x, f.GetFloorHeight(), f.direction, kLayerFront, 0.0f, 0.0f, 4.0f);
            SpawnInFront(f, 853, 0.0f, 200.0f, 0.0f, 0.0f, 5.0f);
            f.PlayCharacterSE(51);
        }
    }
    if (!rain && f.SequenceBegins(2)) {
        f.SpawnObject(850, f.x, f.GetFloorHeight(), f.direction, kLayerFront, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(50);
    }
}

// ---- 601, 604 ----

void UpdateSpears(Zaphine& f) {
    const bool three = f.action == 604;
    const int16_t spear = three ? 854 : 851;
    if (FirstTick(f)) {
        Declare(f, -14.0f, 190.0f);
        f.PlayCharacterSE(52);
        SpawnInFront(f, spear, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    f.CheckGroundLost();
    Background(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (!f.FrameBegins(12))
        return;
    if (three) {
        for (float form : {2.0f, 4.0f, 5.0f})
            SpawnInFront(f, spear, 100.0f, 160.0f, 0.0f, 100.0f, form);
    } else {
        SpawnInFront(f, spear, 100.0f, 160.0f, 0.0f, 60.0f, 2.0f);
        SpawnInFront(f, spear, 100.0f, 160.0f, 0.0f, 60.0f, 4.0f);
    }
    f.PlayCharacterSE(53);
}

// ---- 602, 605 ----

// The rushing spin 602 (up and forward for 20 frames of its sequence 3) and the charging spin 605
// (45 frames of its sequence 1), each falling after it and hitting every third frame of a contact.
void UpdateSpin(Zaphine& f) {
    const bool charging = f.action == 605;
    const int16_t piece = charging ? 855 : 852;
    const int16_t spinning = charging ? 1 : 3;
    const int16_t landing = charging ? 4 : 6;
    if (f.sequenceIndex == 0 || f.sequenceIndex == landing)
        f.CheckGroundLost();
    if (f.sequenceIndex <= spinning) {
        Background(f);
        if (f.sequenceIndex == spinning && ++f.actionCounters[0] >= (charging ? 45 : 20)) {
            f.ay = 0.5f;
            f.NextSequence();
            f.vy *= 0.5f;
            f.vx *= 0.5f;
            return;
        }
    }
    if (charging ? f.sequenceIndex == 1 : (f.sequenceIndex == 2 || f.sequenceIndex == 3))
        SpawnInFront(f, piece, charging ? 90.0f : 75.0f, charging ? 125.0f : 145.0f, 0.0f, 0.0f,
                     static_cast<float>(RandomInt(2)));
    if (f.sequenceIndex > spinning && f.sequenceIndex < landing) {
        SlowNotBelow(f, 0.2f, 2.0f);
        if (FallInto(f, landing))
            return;
    }
    MultiHit(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, charging ? 1 : 3))
        Declare(f, -53.0f, 76.0f);
    if (f.SequenceBegins(1)) {
        f.vx = charging ? 27.5f : 15.0f;
        f.vy = 15.0f;
        f.PlayCharacterSE(charging ? 55 : 54);
        if (charging)
            SpawnInFront(f, piece, 90.0f, 125.0f, 0.0f, 0.0f, 2.0f);
    }
    if (!charging && f.SequenceBegins(5))
        f.SetAction(kActionFall);
}

// ---- 606 ----

// A leap back to the wall, the declaration there, and a dive at the floor.
void UpdateLeapAndDive(Zaphine& f) {
    if ((f.sequenceIndex == 3 && f.frameIndex >= 3) || f.sequenceIndex >= 4)
        Background(f);
    if (f.sequenceIndex == 5)
        f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.actionCounters[0] = 1;
        f.vx = -25.0f;
        f.vy = 25.0f;
        f.ay = 0.3f;
        f.PlayCharacterSE(13);
        return;
    }
    if (f.SequenceBegins(4)) {
        f.vx = 50.0f;
        f.vy -= 25.0f;
        f.PlayCharacterSE(56);
        SpawnInFront(f, 856, 90.0f, 25.0f, 0.0f, 0.0f, 2.0f);
        return;
    }
    if (f.HopToWall())
        return;
    if (f.FrameBegins(3, 3))
        Declare(f, -53.0f, 76.0f);
    if (f.sequenceIndex == 4) {
        SpawnInFront(f, 856, 90.0f, 125.0f, 0.0f, 0.0f, static_cast<float>(RandomInt(2)));
        if (f.HasLanded()) {
            f.ResetRenderState();
            f.y = f.GetFloorHeight();
            f.vy = 0.0f;
            f.NextSequence();
        }
    }
    if (f.sequenceIndex == 5)
        SlowNotBelow(f, 5.0f, 0.0f);
}

// ---- 607 ----

// Four lances 90 degrees apart from the aim, one every 15 frames of sequence 1. The sequence's
// frames are counted before the step, as the aim is taken after it, on the step into sequence 1.
void ThrowLance(Zaphine& f) {
    const float aim = f.actionValues[2];
    f.SpawnObject(857, f.AheadX(20.0f), f.y + 100.0f, f.direction, kLayerFront, f.actionValues[0] * 90.0f + aim, 0.0f,
                  1.0f, 0.0f);
    if (f.actionValues[0] == 0.0f)
        f.SpawnObject(857, f.AheadX(20.0f), f.y + 100.0f, f.direction, kLayerFront, aim, 0.0f, 0.0f, 0.0f);
    f.PlayCharacterSE(16);
    f.actionValues[0] += 1.0f;
}

void UpdateLances(Zaphine& f) {
    Background(f);
    if (f.sequenceIndex == 1) {
        if (f.sequenceElapsed >= 120)
            f.NextSequence();
        else if (f.sequenceElapsed % 15 == 0 && f.actionValues[0] < 4.0f)
            ThrowLance(f);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 3))
        Declare(f, 0.0f, 100.0f);
    if (f.SequenceBegins(1)) {
        f.AimAtOpponent(180.0f, -180.0f);
        f.actionValues[2] = f.aimAngle;
    }
}

// ---- 608 ----

// The contract: from frame 4 on the life-drain state is held at its full length, so it runs its
// 600 frames from the end of the move.
void UpdateContract(Zaphine& f) {
    f.CheckGroundLost();
    Background(f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(3))
        Declare(f, -5.0f, 112.0f);
    if (f.FrameBegins(4)) {
        SpawnInFront(f, 858, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(63);
    }
    if (f.frameIndex >= 4)
        f.drainTimer = Zaphine::kDrainFrames;
}

// ---- 609 ----

void UpdateChargeAndBurst(Zaphine& f) {
    f.CheckGroundLost();
    if (f.sequenceIndex < 2) {
        Background(f);
        if (f.sequenceIndex == 1 && ++f.actionCounters[0] >= 60)
            f.NextSequence();
    }
    if (f.sequenceIndex == 2)
        SlowNotBelow(f, 1.0f, 0.0f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 6))
        f.DeclareSpellCardAt(f.FrameSpawnX(), f.FrameSpawnY());
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(64);
        f.SpawnObject(859, f.FrameSpawnX(), f.FrameSpawnY(), f.direction, kLayerBehind, 0.0f, 0.0f, 1.0f);
    }
    if (f.FrameBegins(2, 1))
        f.vx = 40.0f;
    if (!f.FrameBegins(2, 2))
        return;
    f.ShakeCamera(3.0f);
    f.vx = 20.0f;
    SpawnInFront(f, 859, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    f.PlayCharacterSE(65);
    for (int i = 0; i < 20; ++i) {
        const float a = static_cast<float>(RandomInt(10) + i * 18);
        const float speed = static_cast<float>(RandomInt(40)) * 0.1f + 18.0f;
        f.SpawnObject(859, f.x, f.y, f.direction, SinDeg(-a) > 0.0f ? kLayerBehind : kLayerFront, a, speed, 2.0f);
    }
}

// ---- 695, 696 ----

void UpdateGuardCounter(Zaphine& f) {
    f.CheckGroundLost();
    f.SlowBy(0.5f);
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.FrameBegins(0, 6))
        f.vx = 15.0f;
    if (f.FrameBegins(7))
        f.PlaySE(29);
    if (f.FrameBegins(8))
        f.vx = 0.0f;
}

}  // namespace

void Zaphine::UpdateSpellCard() {
    switch (action) {
        case 600:
        case 603:
            UpdatePillarRise(*this);
            return;
        case 601:
        case 604:
            UpdateSpears(*this);
            return;
        case 602:
        case 605:
            UpdateSpin(*this);
            return;
        case 606:
            UpdateLeapAndDive(*this);
            return;
        case 607:
            UpdateLances(*this);
            return;
        case 608:
            UpdateContract(*this);
            return;
        case 609:
            UpdateChargeAndBurst(*this);
            return;
        case 695:
            UpdateCardBurstAction(7);
            return;
        case 696:
            UpdateGuardCounter(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
