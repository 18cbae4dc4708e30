// The overhead objects of Hollen's spell cards 606 and 607.
//   856 the sphere of 606: 0 and 1 the sphere above the opponent, growing and hitting again every
//       7 frames while the card runs in its sequences 0 to 2; once the card passes them it becomes
//       2, the source, which rains up to 51 shots (4) in a widening spread round 110 degrees every
//       3rd frame until its frame 150 and fades from 170; 3 growing rings, 4 a shot (a box by its
//       scale) that breaks on a contact or on the floor into a flash (5), particles (7) and a ring;
//       6 a ring.
//   857 the riser of 607: 0 rises, speeding up and shedding particles (1), to the top of the stage,
//       where it becomes the great object (2) with its two companions (4, 5): it fades in, then
//       hits again every 4 frames and drops decorations (6, 7) every 90 and 120 frames; once the
//       card passes its sequence 2 it strikes a last time (3) and fades. A card left early fades it.
// Fields: objectCounters[0] the phase (fading, or the great object's shown state),
// objectCounters[1] the re-hit count; objectValues[0] a spin, a spread, a largest scale or a
// companion's swing.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

}  // namespace

bool HollenObject::StartOverheadObject() {
    if (action == kRainSphere) {
        shared_objects::EnterChosenSequence(*this);
        switch (sequenceIndex) {
            case 0:
                SetScale(*this, 0.0f);
                hitCounter = 1;
                rotationZ = DiceF(360);
                Make(kRainSphere, x, y, kBehind, {P(0), 0.35f, 3.0f});
                break;
            case 4:
                rotationZ = P(0);
                SetVelocityByAngle(P(0), P(1));
                hitCounter = 1;
                objectValues[0] = DiceF(50) * 0.01f + 0.75f;
                SetScale(*this, 0.2f);
                break;
            default:
                StartShotPiece();
                break;
        }
        return true;
    }
    if (action == kRiser) {
        shared_objects::EnterChosenSequence(*this);
        switch (sequenceIndex) {
            case 0:
                rotationZ = -90.0f;
                SetVelocityByAngle(P(0), P(1));
                SetScale(*this, 0.1f);
                break;
            case 1:
                SetScale(*this, DiceF(15) * 0.1f + 0.5f);
                break;
            case 2:
                SetScale(*this, 0.75f);
                SetAlpha(*this, 0);
                Make(kRiser, x, y, kFront, {0.0f, 0.0f, 4.0f}, true);
                Make(kRiser, x, y, kFront, {0.0f, 0.0f, 5.0f}, true);
                break;
            case 4:
            case 5:
                SetScale(*this, 0.75f);
                break;
            case 6:
            case 7:
                rotationZ = P(0);
                SetAlpha(*this, 0);
                SetScale(*this, DiceF(4) * 0.1f + 0.8f);
                break;
            default:
                break;
        }
        return true;
    }
    return false;
}

bool HollenObject::UpdateOverheadObject() {
    if (action != kRainSphere && action != kRiser)
        return false;
    if (fighter == nullptr) {
        Die();
        return true;
    }
    if (action == kRainSphere)
        UpdateRainSphere();
    else
        UpdateRiser();
    return true;
}

// ---- 856 ----

void HollenObject::UpdateRainSphere() {
    const Hollen& owner = *fighter;
    int16_t& phase = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
            if (sequenceElapsed % 4 == 0)
                rotationZ = DiceF(360);
            if (phase != 0) {
                MultiplyScale(*this, 0.9f);
                if (!Fade(10, 10))
                    return;
                // The sphere ends its frame as it fades; the source fades as it goes on rising and
                // shedding rings.
                if (sequenceIndex != 2)
                    break;
            }
            if (sequenceIndex == 2) {
                vy += 0.025f;
                if (sequenceElapsed % 5 == 0)
                    Make(kRainSphere, x, y, kFront, {0.0f, DiceF(20) * 0.1f, 3.0f});
                if (sequenceElapsed <= 150 && sequenceElapsed % 3 == 0) {
                    fighter->PlayCharacterSE(110);
                    objectValues[0] += 0.5f;
                    const auto k = static_cast<uint32_t>(static_cast<int32_t>(objectValues[0] + 20.0f));
                    const float spread = DiceF(2 * k);
                    const float speed = DiceF(5) + 15.0f;
                    Make(kRainSphere, x, y, kFront, {110.0f + objectValues[0] - spread, speed, 4.0f});
                }
                if (sequenceElapsed >= 170)
                    phase = 1;
                break;
            }
            if (owner.action != 606) {
                SetAlpha(*this, 255);
                phase = 1;
                return;
            }
            // Passing into the source, the sphere still grows, checks and sheds its ring on this
            // frame (its frame count starts again at 0).
            if (owner.sequenceIndex >= 3) {
                SetSequence(2);
                hitCounter = 0;
                AddScale(*this, 0.5f);
            }
            AddScale(*this, 0.05f);
            {
                const float s = scaleX;
                SetExtraHitBox(Cut(-35.0f * s), Cut(-35.0f * s), Cut(35.0f * s), Cut(35.0f * s), 0, 0, 0);
            }
            CheckGuardedCount(0);
            if (hitResult != 0 && ++objectCounters[1] >= 7) {
                objectCounters[1] = 0;
                hitResult = 0;
                hitCounter = 1;
            }
            if (sequenceElapsed % 20 == 0)
                Make(kRainSphere, x, y, kFront, {0.0f, DiceF(20) * 0.1f, 3.0f});
            break;
        case 3:
            if (!StepShotPiece())
                return;
            break;
        case 4: {
            const float s = std::min(objectValues[0], scaleX + 0.05f);
            SetScale(*this, s);
            SetExtraHitBox(Cut(-65.0f * s), Cut(-15.0f * s), Cut(20.0f * s), Cut(15.0f * s),
                           static_cast<int16_t>(Cut(P(0))), 0, 0);
            CheckGuardedCount(3);
            if (hitResult != 0 || GetFloorHeight() >= y) {
                BreakIntoFlash();
                Die();
                return;
            }
            break;
        }
        case 5:
        case 6:
        case 7:
            if (!StepShotPiece())
                return;
            break;
        default:
            break;
    }
    if (!WithinArea(-200.0f, 1480.0f, -400.0f, 1280.0f))
        return;
    MoveAndStep();
}

// ---- 857 ----

void HollenObject::UpdateRiser() {
    const Hollen& owner = *fighter;
    int16_t& phase = objectCounters[0];
    switch (sequenceIndex) {
        case 0:
            if (phase != 0) {
                MultiplyScale(*this, 0.95f);
                vy *= 0.95f;
                if (!Fade(8, 8))
                    return;
                break;
            }
            rotationZ += objectValues[0];
            objectValues[0] += 0.5f;
            vy += 0.75f;
            AddScale(*this, 0.15f);
            if (sequenceElapsed % 2 == 0) {
                const float a = DiceF(360);
                const float speed = DiceF(7) + 3.0f;
                Make(kRiser, x, y, kFront, {a, speed, 1.0f});
            }
            if (y >= 960.0f) {
                Make(kRiser, 640.0f, 900.0f, kFront, {0.0f, 0.0f, 2.0f});
                fighter->PlayCharacterSE(112);
                Die();
                return;
            }
            break;
        case 1:
            MultiplyScale(*this, 0.995f);
            P(1) = std::max(1.0f, P(1) - 0.5f);
            SetVelocityByAngle(P(0), P(1));
            if (sequenceElapsed > 9) {
                MultiplyScale(*this, 0.98f);
                if (!Fade(10, 10))
                    return;
            }
            break;
        case 2:
            if (phase != 0) {
                hitCounter = 0;
                MultiplyScale(*this, 0.98f);
                if (!Fade(12, 12))
                    return;
                break;
            }
            if (owner.action != 607) {
                phase = 1;
                return;
            }
            if (owner.sequenceIndex >= 3) {
                fighter->PlayCharacterSE(113);
                hitResult = 0;
                hitCounter = 1;
                phase = 1;
                NextSequence();
                return;
            }
            // Fully shown once: its hits, and its frame count starts again for the decorations.
            if (Alpha(*this) < 255) {
                if (Alpha(*this) + 30 > 225) {
                    SetAlpha(*this, 255);
                    hitCounter = 99;
                    sequenceElapsed = 0;
                } else {
                    SetAlpha(*this, Alpha(*this) + 30);
                }
            }
            scaleX = std::min(1.0f, scaleX + 0.01f);
            scaleY = std::min(1.0f, scaleY + 0.01f);
            if (hitCounter > 0) {
                CheckGuardedCount(0);
                CheckClashCount(0);
                if (hitResult != 0 && ++objectCounters[1] >= 4) {
                    objectCounters[1] = 0;
                    hitResult = 0;
                }
            }
            if (sequenceElapsed % 90 == 0)
                DropDecoration(6);
            if (sequenceElapsed % 120 == 0)
                DropDecoration(7);
            break;
        case 3:
            if (sequenceElapsed > 3)
                hitCounter = 0;
            MultiplyScale(*this, 0.98f);
            if (!Fade(12, 12))
                return;
            break;
        case 4:
        case 5: {
            if (phase != 0) {
                AddScale(*this, 0.1f);
                if (!Fade(12, 12))
                    return;
                break;
            }
            if (parentObject == nullptr || parentObject->objectCounters[0] != 0)
                phase = 1;
            objectValues[0] = std::min(0.5f, objectValues[0] + 0.05f);
            const bool first = sequenceIndex == 4;
            const float swing =
                (first ? 0.05f : 0.075f) * SinDeg((first ? 6.0f : -6.0f) * static_cast<float>(sequenceElapsed));
            SetScale(*this, (0.25f + swing) * objectValues[0]);
            rotationZ += first ? 1.0f : -0.5f;
            break;
        }
        case 6:
        case 7:
            if (parentObject == nullptr)
                phase = 10;
            else if (parentObject->objectCounters[0] != 0)
                phase = 1;
            AddScale(*this, 0.005f);
            rotationZ -= P(1);
            if (phase != 0) {
                if (++phase > 9 && !Fade(10, 10))
                    return;
            } else if (Alpha(*this) + 10 > 245) {
                SetAlpha(*this, 255);
                phase = 1;
            } else {
                SetAlpha(*this, Alpha(*this) + 10);
            }
            break;
        default:
            break;
    }
    MoveAndStep();
}

void HollenObject::DropDecoration(int16_t sequence) {
    const float a = DiceF(60);
    const float spin = DiceF(10) * 0.1f;
    const int8_t facing = RandomInt(100) >= 50 ? int8_t{-1} : int8_t{1};
    const float cells[] = {a, spin, static_cast<float>(sequence)};
    CreateChildObject(kRiser, x, y + 480.0f, facing, kFront, cells, 3);
}
