// Tundrel's ground wave and bombardment 855 (the giant form 605, the story giant 730):
//   0 the flash of the growth; 1 a bouncing rock; 2 a dust chunk; 3 the ground wave, which throws
//   up chunks and rocks on every frame of its animation and ends where the floor under it is not
//   at its height; 4 the wave's mark; 5 the bomb emitter, which drops blasts (6) and their rings
//   (7) every fifth frame for P3 frames; 8 a blast chip.
//
// Fields: objectCounters[0] the frame a bouncing rock starts to fade; objectValues[0] the spin.
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/tundrel/tundrel_ids.h"
#include "fighters/tundrel/tundrel_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

// Everything spawned through here starts at the wave's own height and faces its way; only x, the
// layer and the three parameters vary. For chunks and rocks p0 is the angle and p1 the speed that
// VelocityFromParams reads.
void SpawnGroundWave(TundrelObject& o, float atX, int32_t layer, float p0, float p1, float sequence) {
    shared_objects::Spawn(o, kGroundWave, atX, o.y, o.direction, layer, p0, p1, sequence);
}

// 3, on the first tick of each of its frames.
void ThrowUpTheGround(TundrelObject& o) {
    // A spent hit is given back on each new animation frame, and the old result cleared with it,
    // so the wave can strike again as it travels. An unspent hit is left alone, so hits never pile
    // up.
    if (o.hitCounter < 1) {
        o.hitResult = 0;
        ++o.hitCounter;
    }
    SpawnGroundWave(o, o.x, 1, 0.0f, 0.0f, 4.0f);
    // One chunk per 60 degree sector keeps the ring even: k = 0 draws -30 to 29, k = 5 draws 270
    // to 329. The layer is chosen from the drawn angle, not from k, because a sector such as 150
    // to 209 straddles the dividing line.
    for (int k = 0; k < 6; ++k) {
        const int32_t a = Dice(60) + k * 60 - 30;
        SpawnGroundWave(o, o.x, a < 0 || a > 180 ? shared_objects::kLayerBehind : 1, static_cast<float>(a), 30.0f,
                        2.0f);
    }
    for (int k = 0; k < 6; ++k) {
        // Angles of -120 to -61 keep the rocks within about 30 degrees of straight up, and they
        // rise from anywhere between 150 behind and 149 ahead of the wave's x.
        const auto angle = static_cast<float>(Dice(60) - 120);
        const auto speed = static_cast<float>(Dice(10) + 10);
        const auto offset = static_cast<float>(Dice(300));
        SpawnGroundWave(o, o.x - 150.0f + offset, shared_objects::kLayerBehind, angle, speed, 1.0f);
    }
}

}  // namespace

void TundrelObject::StartGroundWave() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1: {
            rotationZ = DiceF(360);
            const float scale = 1.0f + DiceF(15) * 0.1f;
            shared_objects::SetScale(*this, scale);
            objectValues[0] = DiceF(10);
            if (Dice(100) < 51)
                objectValues[0] = -objectValues[0];
            // The fade starts between tick 45 and 79, so rocks thrown together don't vanish
            // together.
            objectCounters[0] = static_cast<int16_t>(Dice(35) + 45);
            // Set only once: the update adds gravity to vy, and recomputing the velocity there
            // would wipe it out.
            VelocityFromParams();
            break;
        }
        case 2:
            rotationZ = DiceF(360);
            objectValues[0] = DiceF(10) - 5.0f;
            break;
        case 3:
            VelocityFromParams();
            hitCounter = 1;
            break;
        case 5:
            VelocityFromParams();
            break;
        case 6:
            hitCounter = 1;
            for (int i = 0; i < 4; ++i) {
                const float angle = DiceF(360);
                const auto speed = static_cast<float>(Dice(8) + 4);
                SpawnGroundWave(*this, x, 1, angle, speed, 8.0f);
            }
            break;
        case 7: {
            const float turnX = DiceF(360);
            rotationX = turnX;
            rotationY = DiceF(360);
            break;
        }
        case 8: {
            objectValues[0] = DiceF(100) * 0.1f - 5.0f;
            rotationZ = DiceF(360);
            const float scale = 1.0f + DiceF(10) * 0.1f;
            shared_objects::SetScale(*this, scale);
            break;
        }
        default:
            break;
    }
}

void TundrelObject::UpdateGroundWave() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
            shared_objects::AddScale(*this, 0.6f);
            if (ThinBy(15, 0))
                shared_objects::StepEndOnWrap(*this);
            return;
        case 1:
            vy -= 0.5f;
            rotationZ += objectValues[0];
            // The bounce is tested on the coming step, before the rock moves. With vy at -8.5 and
            // the floor within reach it turns to 6.375; the check for a falling rock keeps one
            // already rising from being turned down again.
            if (y + vy <= GetFloorHeight() && vy < 0.0f)
                vy *= -0.75f;
            if (sequenceElapsed >= objectCounters[0] && !ThinBy(10, 0))
                return;
            StandardStep();
            return;
        case 2:
            // Drag works on the speed parameter because the velocity is rebuilt from it each tick.
            // A speed of 30 gives 28.5 on the first tick, and the quartered vertical step below
            // turns that into at most 7.125 up or down, flattening the ring.
            P(1) *= 0.95f;
            VelocityFromParams();
            if (!ThinBy(4, 0))
                return;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.9f;
            shared_objects::AddScale(*this, 0.005f);
            x += vx * static_cast<float>(direction);
            y += vy * 0.25f;
            shared_objects::StepEndOnWrap(*this);
            return;
        case 3:
            // Comes before the end test, so a wave that ends on this tick still throws its last
            // burst.
            if (frameTimer == 0)
                ThrowUpTheGround(*this);
            // The height is compared exactly, so the slightest difference from the floor ends the
            // wave.
            if (x > 1480.0f || x < -200.0f || y != GetFloorHeight()) {
                End(*this);
                return;
            }
            StandardStep();
            return;
        case 4:
            scaleX += 0.025f;
            scaleY *= 0.99f;
            if (ThinBy(6, 0))
                shared_objects::StepEndOnWrap(*this);
            return;
        case 5:
            VelocityFromParams();
            if (ownerFighter == nullptr || ownerFighter->life <= 0) {
                End(*this);
                return;
            }
            // Dropped before the time limit is tested: with P(3) at 30, the pair due on tick 30
            // still appears and then the emitter ends.
            if (sequenceElapsed % 5 == 0) {
                shared_objects::Spawn(*this, kGroundWave, x, y, direction, 1, 0.0f, 0.0f, 6.0f);
                shared_objects::Spawn(*this, kGroundWave, x, y, direction, 1, 0.0f, 0.0f, 7.0f);
            }
            if (static_cast<float>(sequenceElapsed) >= P(3)) {
                End(*this);
                return;
            }
            StandardStep();
            return;
        case 6:
            shared_objects::AddScale(*this, -0.05f);
            if (FadeBy(20, kABG))
                shared_objects::StepEndOnWrap(*this);
            return;
        case 7:
            shared_objects::AddScale(*this, 0.4f);
            if (FadeBy(15, kABG))
                shared_objects::StepEndOnWrap(*this);
            return;
        case 8:
            objectValues[0] *= 0.995f;
            rotationZ += objectValues[0];
            shared_objects::AddScale(*this, 0.01f);
            if (FadeBy(10, kABG))
                shared_objects::StepEndOnWrap(*this);
            return;
        default:
            shared_objects::StepEndOnWrap(*this);
            return;
    }
}
