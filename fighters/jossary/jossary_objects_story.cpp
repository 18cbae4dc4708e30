// The objects of Jossary's story moves and her system objects:
//   900  the leap's orb on her (0), the orb at her hand that bursts when 711 ends (1) with its
//        sparks (2), the particle source (3) and glow (4) riding on her during 710's rush, and the
//        volley shots (5..11) whose life grows with the difficulty;
//   901  the multi-hit rush's glow at her hand (0) that grows to its kind P3 and, of kind 2 and 3,
//        hits with a larger box while she rushes, with 810's particles, ring and 9 (1..9) and its
//        own rings (10);
//   902  the expanding shapes before 710's rush (0, 1; 2 throws the seven pieces of 820);
//   910  the falling shots of 720 and 721 (0..6) with their particles (7..13);
//   970  the colour pieces converging on her effect point while her story moves open;
//   980  the framework's spiral emitter;
//   989  a marker following a point beside her while she attacks, with its ring;
//   990  a marker held behind her in a few of her card and story states;
//   999  the scenario's prop that carries her.
// Nothing of hers makes 989 (it makes its own ring) or 990; they are kept for the scenes that may.
//
// Work fields: objectCounters[0] the fading state or hue, [1] 901's particle count and 970's frames
// on its circle; objectValues[0] a spin or growth, [1] and [2] 970's centre.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/jossary/jossary_ids.h"
#include "fighters/jossary/jossary_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;

constexpr int16_t kVolleyParticle = 811;
// The volley shot's life by difficulty.
constexpr int32_t kVolleyLife[4] = {60, 120, 180, 240};

}  // namespace

// ---- 900 ----

void JossaryObject::StartStoryVolley() {
    EnterChosenSequence();
    const int16_t s = sequenceIndex;
    if (s == 1) {
        shared_objects::SetScale(*this, 0.25f);
    } else if (s == 2) {
        SetHueColor(TruncToInt(P(3)));
        shared_objects::SetScale(*this, 0.75f + DiceF(50) * 0.01f);
    } else if (s >= 5 && s <= 11) {
        hitCounter = 1;
        rotationZ = P(0);
    }
}

void JossaryObject::UpdateStoryVolley() {
    const int16_t s = sequenceIndex;
    const bool leaps = OwnerRuns(711, 711);
    if (s == 0) {
        if (!leaps) {
            shared_objects::End(*this);
            return;
        }
        direction = fighter->direction;
        x = fighter->x;
        y = fighter->y;
        if (fighter->sequenceIndex < 2 || fighter->sequenceIndex > 5) {
            shared_objects::End(*this);
            return;
        }
    } else if (s == 1) {
        bool bursts = !leaps;
        if (!bursts) {
            direction = fighter->direction;
            bursts = fighter->sequenceIndex < 2 || fighter->sequenceIndex > 5;
        }
        if (!HoldOrb(900, bursts))
            return;
    } else if (s == 3 || s == 4) {
        if (!OwnerRuns(710, 710) || fighter->sequenceIndex != 3) {
            shared_objects::End(*this);
            return;
        }
        RunRushPiece(s == 3);
    } else if (s >= 5) {
        if (!UpdateStoryVolleyShot())
            return;
    }
    // Every sequence, the volley shots included, takes its animation step only while she is not
    // in hit-stop: a shot's life, counted in its frames, waits while she is frozen.
    UpdateOrbSparkAndStep();
}

// The volley shot: its particles, its life by difficulty and its burst; then it moves. False when
// it ended.
bool JossaryObject::UpdateStoryVolleyShot() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return false;
    }
    SetVelocityByAngle(P(0), P(1));
    const auto particle = static_cast<int16_t>(2);
    if (sequenceElapsed % 10 == 0)
        ShedParticle(kVolleyParticle, particle);
    if (!WithinArea(-100.0f, 1380.0f, -100.0f, 1000.0f))
        return false;
    if (sequenceElapsed >= kVolleyLife[StoryDifficulty()] || hitResult != 0 || fighter->IsInHurtAction()) {
        Burst(kVolleyParticle, particle);
        return false;
    }
    shared_objects::Move(*this);
    return true;
}

// ---- 901 ----

void JossaryObject::StartRushGlow() {
    EnterChosenSequence();
    const int16_t s = sequenceIndex;
    if (s == 0) {
        shared_objects::SetScale(*this, 0.1f);
        if (P(3) > 1.0f)
            JoinHitGroup(fighter);
    } else if (s == 10) {
        shared_objects::SetScale(*this, 0.5f + DiceF(15) * 0.1f);
        SetHueColor(TruncToInt(P(3)));
    } else {
        StartGlowPiece();
    }
}

void JossaryObject::UpdateRushGlow() {
    const int16_t s = sequenceIndex;
    if (s == 10) {
        shared_objects::MultiplyScale(*this, 0.99f);
        if (!shared_objects::FadeOut(*this, 5))
            return;
    } else if (s != 0) {
        // The pieces take 810's frame; like the glow, a piece whose animation runs on into the
        // rings of 10 (the burst of 9, played once) ends there.
        UpdateGlowPiece();
        if (!shared_objects::Ended(*this) && Begun(10))
            shared_objects::End(*this);
        return;
    } else {
        if (!OwnerRuns(712, 712)) {
            shared_objects::End(*this);
            return;
        }
        const float kind = P(3);
        shared_objects::SetScale(*this, std::min(kind, scaleX + 0.1f * kind));
        if (fighter->sequenceIndex == 4)
            objectCounters[0] = 1;
        if (fighter->sequenceIndex == 3) {
            if (sequenceElapsed % 3 == 0) {
                // The ring's place: its y offset drawn before its x offset.
                const float dy = DiceF(100) - 50.0f;
                const float dx = DiceF(100) - 50.0f;
                const float cells[] = {0.0f, 0.0f, 10.0f, 10.0f * static_cast<float>(sequenceElapsed)};
                CreateObject(901, x + dx, y + dy, direction, kBehind, cells, 4);
            }
            if (kind > 1.0f) {
                const int32_t half = TruncToInt(64.0f * scaleX);
                SetExtraHitBox(-half, half, half, -half, 0, 0, 0);
            }
        }
        if (!GlowAtHand(901))
            return;
    }
    if (!Step())
        return;
    if (Begun(10))
        shared_objects::End(*this);
}

// ---- 902 ----

void JossaryObject::StartRushShapes() {
    EnterChosenSequence();
    skillIndex = 2;
    if (sequenceIndex == 2)
        ThrowWavePieces(22.5f);
    hitCounter = 1;
    objectValues[0] = 0.3f;
}

void JossaryObject::UpdateRushShapes() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    if (!RunWaveShape(sequenceIndex == 2))
        return;
    if (Begun(1) || Begun(2))
        shared_objects::End(*this);
}

// ---- 910 ----

void JossaryObject::UpdateFallingShot() {
    if (hitResult == 5) {
        shared_objects::End(*this);
        return;
    }
    if (sequenceIndex < 7)
        FlyFallingShot(910, {0.995f, 0.05f, 179, true});
    else
        UpdateParticle();
}

// ---- 970 ----

void JossaryObject::StartConvergingPiece() {
    EnterChosenSequence();
    if (sequenceIndex > 1)
        return;
    rotationZ = DiceF(360);
    objectValues[0] = DiceF(12) - 6.0f;
    shared_objects::SetScale(*this, 0.5f + DiceF(15) * 0.1f);
    if (sequenceIndex == 0)
        SetHueColor(Dice(360));
    // The centre: her effect point, taken with the piece's own direction.
    objectValues[1] = OwnerEffectX(false);
    objectValues[2] = OwnerEffectY();
}

void JossaryObject::PlaceOnCircle() {
    x = objectValues[1] + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
    y = objectValues[2] + SinDeg(-P(0)) * P(1);
}

void JossaryObject::UpdateConvergingPiece() {
    P(1) *= 0.95f;
    shared_objects::MultiplyScale(*this, 0.98f);
    rotationZ += objectValues[0];
    if (fighter->IsInHurtAction())
        objectCounters[0] = 2;
    // Its steps run one after the other in a frame: a piece that comes to full alpha counts that
    // frame and starts fading in the same frame, so one made at full alpha fades from its first.
    if (objectCounters[0] == 0) {
        if (shared_objects::Alpha(*this) > 240) {
            shared_objects::SetAlpha(*this, 255);
            objectCounters[0] = 1;
        } else {
            shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) + 15);
        }
        PlaceOnCircle();
    }
    if (objectCounters[0] == 1) {
        ++objectCounters[1];
        PlaceOnCircle();
        objectCounters[0] = 2;
    }
    if (objectCounters[0] == 2) {
        PlaceOnCircle();
        if (shared_objects::Alpha(*this) < 6) {
            shared_objects::End(*this);
            return;
        }
        shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 5);
    }
    Step();
}

// ---- 980 ----

void JossaryObject::StartSpiral() {
    InitSpiralEmitter();
}

void JossaryObject::UpdateSpiral() {
    UpdateSpiralEmitter();
    Step();
}

// ---- 989 ----

void JossaryObject::StartMarker() {
    EnterChosenSequence();
    hitCounter = 1;
    rotationZ = P(0);
    if (sequenceIndex == 0) {
        shared_objects::SpawnChild(*this, 989, x, y, direction, 1, 0.0f, 0.0f, 1.0f);
        colour &= 0xFF000000u;
    } else if (sequenceIndex == 1) {
        shared_objects::SetAlpha(*this, 0);
    }
}

void JossaryObject::UpdateMarker() {
    if (OwnerAction() < 300) {
        shared_objects::End(*this);
        return;
    }
    if (OwnerInHitStop())
        return;
    switch (sequenceIndex) {
        case 0: {
            x = fighter->x + static_cast<float>(direction) * P(0);
            y = fighter->y + P(1);
            shared_objects::AddScale(*this, 0.001f);
            // Its blue byte rises to full, then its green one; held at 255, where a byte that ran
            // on past it would wrap round to dark.
            uint32_t blue = colour & 0xFFu;
            uint32_t green = (colour >> 8) & 0xFFu;
            if (blue < 255u)
                blue = std::min(255u, blue + 5u);
            else
                green = std::min(255u, green + 4u);
            colour = (colour & 0xFFFF0000u) | green << 8 | blue;
            if (sequenceElapsed > 119) {
                SetSequence(2);
                shared_objects::SpawnChild(*this, 989, x, y, direction, 1, 0.0f, 0.0f, 3.0f);
                colour |= 0x00FFFFFFu;
                return;
            }
            break;
        }
        case 1:
            shared_objects::SetAlpha(*this, std::min(255, shared_objects::Alpha(*this) + 5));
            shared_objects::AddScale(*this, -0.002f);
            if (parentObject != nullptr) {
                if (parentObject->sequenceIndex == 2) {
                    shared_objects::End(*this);
                    return;
                }
                x = parentObject->x;
                y = parentObject->y;
            }
            break;
        case 2:
            shared_objects::MultiplyScale(*this, 0.9f);
            if (!FadeAndDarken(10, 10, 10, 0))
                return;
            break;
        default:
            shared_objects::AddScale(*this, 0.1f);
            if (!FadeAndDarken(5, 5, 5, 0))
                return;
            break;
    }
    Step();
}

// ---- 990 ----

namespace {

// The states in which the held marker stays behind her.
bool HoldsMarker(const Jossary& f) {
    const int16_t a = f.action;
    const int16_t s = f.sequenceIndex;
    return (a >= 600 && a <= 602 && s == 1) || (a == 619 && (s == 4 || s == 5)) ||
           ((a == 731 || a == 733) && (s == 1 || s == 2));
}

}  // namespace

void JossaryObject::StartHeldMarker() {
    screenSpace = 0;
}

void JossaryObject::UpdateHeldMarker() {
    if (!HoldsMarker(*fighter)) {
        shared_objects::End(*this);
        return;
    }
    x = fighter->x - 82.0f * static_cast<float>(direction);
    y = fighter->y + 132.0f;
    Step();
}

// ---- 999 ----

void JossaryObject::StartCarrier() {
    shared_objects::StartScenarioCarrier(*this);
}

void JossaryObject::UpdateCarrier() {
    shared_objects::UpdateScenarioCarrier(*this);
}
