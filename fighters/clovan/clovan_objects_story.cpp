// The objects of Clovan's story actions and story computer player (their counts, sizes and
// lifetimes by the battle's computer difficulty; the thunder cloud 920 is 859's, in
// clovan_objects_storm.cpp):
//   898 the aura of her orbit 780: 0 a glow that fades from its frame 4, 1 and 2 rings round her.
//   900 the blades of 710: 5 the charge at her hand with its launcher 4, which throws a blade (2)
//       spinning by a random step at a point 100 above the opponent with a flash 6; the blade grows
//       by the difficulty, hits 4 times and flies on at 3 a frame for 300 frames between its two
//       balls 0 (with glows 1, sparks 3 and, under difficulty 3, rays 7).
//   910 the lightning storm of 720: 0 an emitter calling strikes 4 (by its pattern, parameter 1:
//       on the opponent, around her, anywhere on the stage) that land after their time as 817's
//       do; under difficulty 3 a landing also fires seven shots 7 upward.
//   930 the shots and beams of the bullet phase: 0 a shot bursting (1) on contact or on the floor,
//       2 a warning line that becomes a beam 3 at its 60th frame, 4 a flash.
//   995 the overlay of 781 drawn over the screen: 0 a scrolling picture, 1 and 2 falling pictures,
//       tinted by her story fade and fading once she signals.
//
// Fields: objectCounters[0] the ending flag (900, 910 shots, 930) or the strikes called (910's
// emitter), [1] 900's re-arm count; objectValues[0] 910's debris turn, 995's scroll.
#include <algorithm>

#include "battle/battle_state.h"
#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/clovan/clovan_object.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;

bool OwnerDown(const ClovanObject& o) {
    return o.ownerFighter != nullptr && o.ownerFighter->life < 1;
}

// Red and green of the colour down by `by` while red is above `above`.
void DimRedGreen(ClovanObject& o, uint32_t above, int32_t by) {
    if (((o.colour >> 16) & 0xFFu) > above)
        shared_objects::DarkenColour(o, by, by, 0);
}

}  // namespace

bool ClovanObject::StartObjectStory() {
    switch (action) {
        case kStoryAura:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1)
                shared_objects::SetScale(*this, 2.0f);
            return true;
        case kStoryBlades:
            StartStoryBlades();
            return true;
        case kStoryStorm:
            StartStoryStorm();
            return true;
        case kStoryShot:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = 1;
            } else if (sequenceIndex == 2) {
                rotationZ += 90.0f;
                hitCounter = 1;
                scaleX = 15.0f;
                scaleY = 0.0f;
            }
            return true;
        case kOverlay:
            screenSpace = 1;
            if (P(2) > 0.0f)
                shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1)
                shared_objects::SetScale(*this, DiceF(10) * 0.1f + 1.0f);
            return true;
        default:
            return false;
    }
}

bool ClovanObject::UpdateObjectStory() {
    switch (action) {
        case kStoryAura:
            UpdateStoryAura();
            return true;
        case kStoryBlades:
            UpdateStoryBlades();
            return true;
        case kStoryStorm:
            UpdateStoryStorm();
            return true;
        case kStoryShot:
            UpdateStoryShot();
            return true;
        case kOverlay:
            UpdateOverlay();
            return true;
        default:
            return false;
    }
}

// 898
void ClovanObject::UpdateStoryAura() {
    switch (sequenceIndex) {
        case 0:
            if (frameIndex == 4) {
                scaleX *= 0.995f;
                scaleY *= 0.9995f;
                if (!FadeAbove(5))
                    return;
            }
            break;
        case 1:
        case 2:
            if (ownerFighter != nullptr) {
                x = ownerFighter->x;
                y = ownerFighter->y + 100.0f;
            }
            if (sequenceIndex == 1) {
                if (sequenceElapsed == 2)
                    shared_objects::SetScale(*this, 1.0f);
                if (sequenceElapsed >= 31) {
                    if (!shared_objects::FadeOut(*this, 5))
                        return;
                    DimRedGreen(*this, 14, 15);
                    shared_objects::MultiplyScale(*this, 0.95f);
                }
            } else if (sequenceElapsed >= 11) {
                if (!shared_objects::FadeOut(*this, 5))
                    return;
                DimRedGreen(*this, 4, 5);
                shared_objects::AddScale(*this, 0.01f);
            }
            break;
        default:
            break;
    }
    Step();
}

void ClovanObject::StartStoryBlades() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 2:
            scaleX = 0.0f;
            hitCounter = 4;
            CreateChild(kStoryBlades, 0.0f, 1.0f, 0.0f);
            CreateChild(kStoryBlades, 0.0f, -1.0f, 0.0f);
            break;
        case 3:
            shared_objects::SetScale(*this, DiceF(5) * 0.1f + 0.75f);
            break;
        case 4:
            scaleY = 4.0f;
            hitCounter = 1;
            scaleX = 0.25f;
            break;
        case 5:
            CreateChild(kStoryBlades, 0.0f, 0.0f, 4.0f);
            break;
        case 7:
            hitCounter = 1;
            break;
        default:
            break;
    }
}

// 900
void ClovanObject::UpdateStoryBlades() {
    int16_t& ending = objectCounters[0];
    if (OwnerDown(*this) && ending == 0)
        ending = 1;
    switch (sequenceIndex) {
        case 2:
            RunStoryBlade();
            if (shared_objects::Ended(*this))
                return;
            break;
        case 0:
            UpdateBladeBall();
            if (shared_objects::Ended(*this))
                return;
            break;
        case 1:
            if (!RunBallGlow())
                return;
            break;
        case 3:
            if (!RunBallSpark())
                return;
            break;
        case 4: {
            if (parentObject == nullptr) {
                End(*this);
                return;
            }
            x = parentObject->x;
            y = parentObject->y;
            scaleX *= 0.95f;
            if (!Step())
                return;
            if (Begun(5)) {
                End(*this);
                return;
            }
            if (frameIndex == 3 && frameTimer == 0)
                ThrowStoryBlade();
            return;
        }
        case 5:
            if (!OwnerIn(710) && ending == 0)
                ending = 1;
            if (ending == 1) {
                shared_objects::MultiplyScale(*this, 0.9f);
                if (!FadeBlue(10))
                    return;
            } else {
                FollowOwner(100, 145);
                shared_objects::MultiplyScale(*this, 0.9f);
            }
            break;
        case 6:
            shared_objects::AddScale(*this, 0.3f);
            if (!FadeBlue(10))
                return;
            break;
        case 7:
            if (hitResult != 0 || sequenceElapsed >= 60) {
                hitCounter = 0;
                if (!FadeBlue(15))
                    return;
            }
            break;
        default:
            break;
    }
    if (Step() && Begun(5))
        End(*this);
}

// 900, sequence 2: the blade grows by the difficulty, hits 4 times (armed again 10 frames after a
// contact) and flies at 3 a frame along P1 for 300 frames, then thins and fades.
void ClovanObject::RunStoryBlade() {
    struct Growth {
        float step;
        float most;
    };
    constexpr Growth kGrowth[4] = {{0.025f, 2.5f}, {0.04f, 4.0f}, {0.06f, 6.0f}, {0.05f, 7.0f}};
    const Growth& g = kGrowth[StoryDifficulty()];
    rotationZ += P(0);
    scaleX = std::min(g.most, scaleX + g.step);
    CheckGuardedCount(0);
    CheckClashCount(0);
    if (objectCounters[0] == 1 || OwnerDown(*this))
        hitCounter = 0;
    const int32_t reach = TruncToInt(50.0f * scaleX);
    SetExtraHitBox(-reach, 10, reach, -10, static_cast<int16_t>(TruncToInt(rotationZ)), 0, 0);
    if (hitResult != 0 && hitCounter > 0 && ++objectCounters[1] == 10) {
        objectCounters[1] = 0;
        hitResult = 0;
    }
    if (hitCounter <= 0 || sequenceElapsed >= 300) {
        hitCounter = 0;
        scaleY *= 0.9f;
        if (scaleY <= 0.1f && !FadeBlue(10))
            return;
    }
    x += CosDeg(-P(1)) * static_cast<float>(direction) * 3.0f;
    y += SinDeg(-P(1)) * 3.0f;
}

// 900, sequence 4 at its frame 3: a blade spinning by a random step (either way) at a point 100
// above the opponent, and a flash.
void ClovanObject::ThrowStoryBlade() {
    float spin = DiceF(10) * 0.1f + 1.0f;
    if (Dice(100) <= 50)
        spin = -spin;
    float aim = 0.0f;
    if (target != nullptr)
        aim = -Atan2Deg(target->y + 100.0f - y, static_cast<float>(direction) * (target->x - x));
    Create(kStoryBlades, spin, aim, 2.0f);
    Create(kStoryBlades, 0.0f, 0.0f, 6.0f);
}

void ClovanObject::StartStoryStorm() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 1:
            hitCounter = 1;
            scaleY = 4.0f;
            break;
        case 2:
            objectValues[0] = 0.5f;
            break;
        case 4:
            scaleY = 30.0f;
            shared_objects::SpawnChild(*this, kStoryStorm, x, 0.0f, direction, shared_objects::kLayerBehind, 0.0f, 0.0f,
                                       6.0f);
            break;
        case 6:
            shared_objects::SetAlpha(*this, 0);
            break;
        case 7:
            shared_objects::SetScale(*this, DiceF(50) * 0.01f + 0.5f);
            rotationZ = DiceF(360);
            hitCounter = 1;
            break;
        default:
            break;
    }
}

// 910
void ClovanObject::UpdateStoryStorm() {
    switch (sequenceIndex) {
        case 0:
            if (!CallStoryStrikes())
                return;
            break;
        case 4:
            y *= 0.85f;
            scaleX *= 0.99f;
            scaleY *= 0.95f;
            if (static_cast<float>(sequenceElapsed) >= P(1)) {
                LandStoryStrike();
                return;
            }
            break;
        case 1:
            if (!RunLightningBlast(0.98f))
                return;
            break;
        case 2:
            if (!RunImpactFlash(20))
                return;
            break;
        case 3:
            RunHeavyDebris();
            if (shared_objects::Ended(*this))
                return;
            break;
        case 5:
            if (!RunLightningSparkle())
                return;
            break;
        case 6:
            if (!RunStrikeGlow())
                return;
            break;
        case 7: {
            int16_t& ending = objectCounters[0];
            if (OwnerDown(*this) && ending == 0)
                ending = 1;
            if (sequenceElapsed >= 60)
                ending = 1;
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) * 0.9f);
            if (!WithinBounds())
                return;
            if (hitResult != 0 || ending == 1) {
                rotationZ = DiceF(360);
                NextSequence();
                vx = vy = 0.0f;
                return;
            }
            shared_objects::Move(*this);
            break;
        }
        case 8:
            shared_objects::AddScale(*this, 0.05f);
            break;
        default:
            break;
    }
    if (Step() && Begun(2))
        End(*this);
}

// 910, sequence 0: every P frames a strike by the pattern, N in all by the difficulty; the
// strike's side is drawn first, then its place. False when the emitter ended.
bool ClovanObject::CallStoryStrikes() {
    struct Pattern {
        float landsAfter;
        int16_t count[4];
        int16_t period[4];
    };
    constexpr Pattern kPatterns[3] = {
        {45.0f, {2, 3, 4, 5}, {45, 30, 30, 30}},
        {15.0f, {4, 6, 8, 10}, {25, 20, 15, 13}},
        {45.0f, {3, 4, 6, 8}, {40, 40, 40, 40}},
    };
    if (ownerFighter != nullptr && ownerFighter->life <= 0) {
        End(*this);
        return false;
    }
    const int32_t kind = std::clamp(TruncToInt(P(1)), 0, 2);
    const Pattern& p = kPatterns[kind];
    const int32_t difficulty = StoryDifficulty();
    int16_t& called = objectCounters[0];
    if (sequenceElapsed % p.period[difficulty] != 0)
        return true;
    if (called >= p.count[difficulty]) {
        End(*this);
        return false;
    }
    ++called;
    const auto side = static_cast<int8_t>(Dice(100) > 50 ? -1 : 1);
    float atX = x;
    float atY = 0.0f;
    if (kind == 0) {
        atX = target != nullptr ? target->x : x;
        atY = target != nullptr ? target->GetFloorHeight() : 0.0f;
    } else if (kind == 1) {
        atX = x + DiceF(600) - 300.0f;
        atY = GetFloorHeight();
    } else {
        atX = DiceF(1280);
    }
    shared_objects::Spawn(*this, kStoryStorm, atX, atY, side, kLayerFront, 0.0f, p.landsAfter, 4.0f);
    return true;
}

// 910, sequence 4 after its time: the strike lands with its sparkle, blast, flash and eight
// pieces of debris, and under difficulty 3 seven shots upward; it lands even when she is hurt.
void ClovanObject::LandStoryStrike() {
    End(*this);
    shared_objects::Spawn(*this, kStoryStorm, x, 0.0f, direction, kLayerFront, 0.0f, 0.0f, 5.0f);
    shared_objects::Spawn(*this, kStoryStorm, x, 0.0f, direction, kLayerFront, 0.0f, 0.0f, 1.0f);
    shared_objects::Spawn(*this, kStoryStorm, x, 0.0f, direction, shared_objects::kLayerBehind, 0.0f, 0.0f, 2.0f);
    for (int32_t i = 0; i < 360; i += 45) {
        const float a = static_cast<float>(i) + 22.5f + objectValues[0];
        const int32_t layer = a >= 0.0f && a <= 180.0f ? kLayerFront : shared_objects::kLayerBehind;
        shared_objects::Spawn(*this, kStoryStorm, x, y, direction, layer, a, 30.0f, 3.0f);
    }
    if (StoryDifficulty() == 3) {
        for (int i = 0; i < 7; ++i) {
            const float angle = -10.0f - DiceF(160);
            const auto speed = static_cast<float>(Dice(25) + 10);
            shared_objects::Spawn(*this, kStoryStorm, x, y, direction, kLayerFront, angle, speed, 7.0f);
        }
    }
    if (ownerFighter != nullptr)
        ownerFighter->PlayCharacterSE(13);
}

// 930
void ClovanObject::UpdateStoryShot() {
    int16_t& ending = objectCounters[0];
    if (OwnerDown(*this) && ending == 0)
        ending = 1;
    switch (sequenceIndex) {
        case 0:
            SetVelocityByAngle(P(0), P(1));
            if (!WithinBounds())
                return;
            if (hitResult != 0 || y <= 0.0f || ending == 1) {
                rotationZ = DiceF(360);
                NextSequence();
                vx = vy = 0.0f;
                return;
            }
            shared_objects::Move(*this);
            break;
        case 1:
            shared_objects::AddScale(*this, 0.05f);
            break;
        case 2:
            if (ending == 0) {
                scaleY = std::min(0.25f, scaleY + 0.01f);
                if (sequenceElapsed == 60) {
                    if (ownerFighter != nullptr)
                        ownerFighter->PlayCharacterSE(1);
                    NextSequence();
                    hitCounter = 1;
                    scaleY = 2.0f;
                    return;
                }
            } else {
                scaleY *= 0.98f;
                if (!FadeBlue(10))
                    return;
            }
            break;
        case 3:
            if (ending != 0) {
                hitCounter = 0;
                scaleY *= 0.98f;
                if (!FadeBlue(10))
                    return;
            } else {
                CheckGuardedCount(0);
                CheckClashCount(0);
                if (sequenceElapsed >= 30)
                    ending = 1;
            }
            break;
        case 4:
            shared_objects::AddScale(*this, 0.5f);
            if (sequenceElapsed > 9 && !FadeBlue(10))
                return;
            break;
        default:
            break;
    }
    if (Step() && Begun(2))
        End(*this);
}

// 995: tinted by the low byte of her story fade, fading once she signals.
void ClovanObject::UpdateOverlay() {
    const auto* owner = static_cast<const Clovan*>(ownerFighter);
    const uint32_t fade = owner != nullptr ? static_cast<uint32_t>(owner->storyFade) & 0xFFu : 0u;
    const bool signalled = ownerFighter != nullptr && ownerFighter->objectSignal > 0;
    colour = (colour & 0xFFFF0000u) | fade << 8 | fade;
    if (sequenceIndex == 0) {
        objectValues[0] -= 15.0f;
        SetSpriteTextureOffset(0.0f, objectValues[0]);
        if (signalled && !shared_objects::FadeOut(*this, 5))
            return;
    } else if (sequenceIndex == 1 || sequenceIndex == 2) {
        if (signalled && !shared_objects::FadeOut(*this, 5))
            return;
        y += 30.0f;
        if (y > 800.0f) {
            End(*this);
            return;
        }
    }
    Step();
}
