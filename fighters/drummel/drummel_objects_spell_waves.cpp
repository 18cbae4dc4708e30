// The objects of Drummel's spell cards of ground waves, the hand vortex and flames.
// The floor wave 857 (607): 8 the wave running along the floor, dropping a pillar 0 every 10 frames;
// the pillar rises into its top 1, bursting into a blast column 3 (widening as 4, with its glow 5),
// a flash 6 and debris 7, and ends as its animation reaches 3.
// The hand vortex 858 (608): 0 the body glow of the rush, 3 the vortex at his hand (five hits,
// clashes do not spend them) spinning off sparks 2 and rings 1.
// The body glow 859 (609, 659, 658): 0, 1, 2 the glow layers on him while he dives, 3 the motes.
// The flames 860 (610): 0 two flames circling in front of him on a tall narrow ellipse, 1 the
// sweeps of the fire stream, 2 embers, 3 the stream's source at his hand, 4 the hand flame, 5 the
// glow gathering as the card is declared. The flames 910 of the story rush 720 are the same, the
// circling ones and the hand flame hitting, with the warning strips 6 and 7 of its passes.
// The growing blade 863 (613): 0 and 1 the blade growing out in front of him (seven hits, 180 frames
// at most), with its flash 2 and pulses 3.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int32_t kVoiceStrip = 13;

bool OwnerInSpellCard(const Drummel& owner) {
    return owner.action >= 600 && owner.action <= 689;
}

}  // namespace

bool DrummelObject::StartSpellWaveObject() {
    switch (action) {
        case kFloorWave:
            StartFloorWave();
            return true;
        case kHandVortex:
            rotationZ = P(0);
            StartHandVortex();
            return true;
        case kBodyGlow:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 3) {
                shared_objects::SetScale(*this, 0.75f + 0.1f * Roll(10));
                rotationZ = Roll(360);
            }
            return true;
        case kStoryFlames:
            StartStoryFlames();
            return true;
        case kFlames:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0 || sequenceIndex == 1) {
                shared_objects::SetScale(*this, 0.0f);
            } else if (sequenceIndex == 2) {
                shared_objects::SetScale(*this, 0.5f + 0.1f * Roll(10));
            } else if (sequenceIndex == 5) {
                freezeExempt = 1;
                shared_objects::SetScale(*this, 0.2f);
            }
            return true;
        case kGrowingBlade:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                Create(kGrowingBlade, x, y, 1, 0.0f, 0.6f, 2.0f);
                hitCounter = 7;
            }
            return true;
        default:
            return false;
    }
}

bool DrummelObject::UpdateSpellWaveObject() {
    switch (action) {
        case kFloorWave:
            UpdateFloorWave();
            return true;
        case kHandVortex:
            UpdateHandVortex();
            return true;
        case kBodyGlow:
            UpdateBodyGlow();
            return true;
        case kFlames:
        case kStoryFlames:
            UpdateFlames();
            return true;
        case kGrowingBlade:
            UpdateBlade();
            return true;
        default:
            return false;
    }
}

// 857
void DrummelObject::StartFloorWave() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            objectValues[0] = 0.3f;
            break;
        case 3:
            objectValues[1] = 0.3f;
            scaleX = 0.0f;
            CreateChild(kFloorWave, x, y, 1, 0.0f, 0.0f, 5.0f);
            hitCounter = 1;
            break;
        case 7: {
            rotationZ = Roll(360);
            const float size = Roll(4);
            shared_objects::SetScale(*this, 0.8f + 0.1f * size);
            objectValues[0] = Roll(6) - 3.0f;
            break;
        }
        default:
            break;
    }
}

void DrummelObject::UpdateFloorWave() {
    float& f0 = objectValues[0];
    float& f1 = objectValues[1];
    switch (sequenceIndex) {
        case 8:
            if (Frames(*this) % 10 == 0) {
                fighter->PlayCharacterSE(109);
                Create(kFloorWave, x, GetFloorHeight(), 1, 0.0f, 0.0f, 0.0f);
            }
            x += static_cast<float>(direction) * 17.5f;
            if (Frames(*this) > 179 || x > 1380.0f || x < -100.0f) {
                Die();
                return;
            }
            break;
        case 0:
            shared_objects::AddScale(*this, f0);
            f0 *= 0.8f;
            break;
        case 1:
            if (Frames(*this) > 9) {
                NextSequence();
                return;
            }
            break;
        case 3:
            f0 += 20.0f;
            scaleX = (Frames(*this) % 2 == 1 ? 1.1f : 1.0f) * f1;
            f1 = std::min(f1 + 0.2f, 1.0f);
            CheckGuardedCount(0);
            CheckClashCount(3);
            if (parentObject == nullptr) {
                Die();
                return;
            }
            if (parentObject->sequenceIndex > 1) {
                shared_objects::SetScale(*this, 4.0f);
                f0 = Roll(256);
                NextSequence();
                return;
            }
            break;
        case 4:
            f0 += 15.0f;
            CheckGuardedCount(0);
            CheckClashCount(3);
            scaleX *= 0.9f;
            scaleY += 0.1f;
            if (Frames(*this) < 5)
                scaleX -= 0.005f;
            else
                hitCounter = 0;
            if (Frames(*this) >= 15 && !FadeRed(20))
                return;
            break;
        case 5:
            if (parentObject == nullptr) {
                Die();
                return;
            }
            if (parentObject->sequenceIndex == 4 && parentObject->sequenceElapsed >= 10) {
                shared_objects::MultiplyScale(*this, 0.95f);
                if (!FadeRed(10))
                    return;
            }
            break;
        case 6:
            shared_objects::AddScale(*this, 0.4f);
            if (!FadeRed(15))
                return;
            break;
        case 7:
            rotationZ += f0;
            f0 *= 0.95f;
            shared_objects::AddScale(*this, 0.01f);
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.95f;
            f1 += 0.1f;
            vy += f1;
            if (!FadeRed(5))
                return;
            x += static_cast<float>(direction) * vx;
            y += 0.25f * vy;
            break;
        default:
            break;
    }
    if (!Step())
        return;
    if (sequenceIndex == 3 || sequenceIndex == 4)
        SetSpriteTextureOffset(f0, 0.0f);
    if (Entered(1))
        BurstPillar();
    else if (Entered(3))
        Die();
}

// A risen pillar bursts: its blast column, a flash and eight pieces of debris, those flying down
// drawn in front.
void DrummelObject::BurstPillar() {
    CreateChild(kFloorWave, x, y, 1, 0.0f, 0.0f, 3.0f);
    Create(kFloorWave, x, y, 1, 0.0f, 0.0f, 6.0f);
    fighter->ShakeCamera(5.0f);
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i) + Roll(25);
        Create(kFloorWave, x, y, SinDeg(-a) < 0.0f ? uint8_t{1} : kLayerBehind, a, 25.5f, 7.0f);
    }
}

// 858
void DrummelObject::StartHandVortex() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 1) {
        rotationZ = Roll(360);
        rotationY = 70.0f;
        shared_objects::SetScale(*this, 0.5f);
    } else if (sequenceIndex == 3) {
        shared_objects::SetScale(*this, 0.0f);
    }
}

void DrummelObject::UpdateHandVortex() {
    if (Struck())
        return;
    const Drummel& owner = *fighter;
    switch (sequenceIndex) {
        case 0:
            x = owner.x;
            y = owner.y;
            if (owner.action != 608 || owner.sequenceIndex > 1) {
                Die();
                return;
            }
            break;
        case 1:
            shared_objects::AddScale(*this, 0.3f);
            if (!FadeBlue(10))
                return;
            break;
        case 2:
            scaleX += 0.1f;
            scaleY *= 0.98f;
            if (Frames(*this) >= 15 && !FadeBlue(15))
                return;
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.98f;
            Move();
            break;
        case 3:
            if (!RunVortex())
                return;
            break;
        default:
            break;
    }
    if (Step() && Entered(2))
        Die();
}

// 858 sequence 3, its states cascading: opening (6 frames), spinning for 40 frames, fading. False
// when it ended.
bool DrummelObject::RunVortex() {
    int16_t& state = objectCounters[0];
    if (state == 0) {
        x = HandPointX(direction);
        y = HandPointY();
        shared_objects::AddScale(*this, 0.2f);
        // Open once its scale passes 1.0, not on reaching it: the fifth step lands on 1.0 exactly,
        // so it opens on its sixth frame (reading "reaches" there would open it on the fifth).
        if (scaleX > 1.0f) {
            shared_objects::SetScale(*this, 1.0f);
            state = 1;
            hitCounter = 5;
        }
    }
    if (state == 1) {
        if (Frames(*this) % 2 == 0) {
            const float angle = Roll(240) - 120.0f;
            const float speed = Roll(10) + 15.0f;
            Create(kHandVortex, x, y, 1, angle, speed, 2.0f);
        }
        if (Frames(*this) % 10 == 0)
            Create(kHandVortex, x, y, 1, 0.0f, 0.0f, 1.0f);
        shared_objects::SetScale(*this, 0.9f + 0.01f * Roll(20));
        x = HandPointX(direction);
        y = HandPointY();
        CheckGuardedCount(0);
        // A clash, won or lost, gives back the hit it took.
        if (hitResult == 4 || hitResult == 8) {
            hitResult = 0;
            ++hitCounter;
        }
        ReArmAfter(objectCounters[1], 6);
        if (++objectCounters[2] > 39)
            state = 2;
    }
    if (state == 2) {
        hitCounter = 0;
        scaleX += 0.005f;
        scaleY *= 0.95f;
        return FadeBlue(10);
    }
    return true;
}

// 863
void DrummelObject::UpdateBlade() {
    const Drummel& owner = *fighter;
    if (sequenceIndex == 2 || sequenceIndex == 3) {
        shared_objects::AddScale(*this, P(1));
        P(1) *= sequenceIndex == 2 ? 0.95f : 0.9f;
        if (FadeBlue(sequenceIndex == 2 ? 6 : 15))
            Step();
        return;
    }
    int16_t& state = objectCounters[0];
    if (state > 1) {
        if (Dwindle())
            Step();
        return;
    }
    const bool otherCard = OwnerInSpellCard(owner) && owner.action != 613;
    if (otherCard || (owner.action == 613 && owner.sequenceIndex == 0)) {
        state = 2;
        return;
    }
    if (Frames(*this) % 60 == 0)
        fighter->PlayCharacterSE(115);
    direction = owner.direction;
    float& reach = objectValues[0];
    x = owner.x + static_cast<float>(direction) * reach;
    y = owner.y + 135.0f;
    reach += P(1);
    P(1) = std::max(P(1) - 0.5f, 0.0f);
    if (Frames(*this) % 20 == 0)
        Create(kGrowingBlade, x, y, 1, 0.0f, 0.2f, 3.0f);
    CheckGuardedCount(0);
    ReArmAfter(objectCounters[1], 6);
    if (hitCounter < 1 || Frames(*this) > 179) {
        state = 2;
        return;
    }
    Step();
}

// 859: owner-paused; it moves even while paused.
void DrummelObject::UpdateBodyGlow() {
    const Drummel& owner = *fighter;
    if (sequenceIndex <= 2) {
        const bool diving = (owner.action == 609 || owner.action == 659) &&
                            (owner.sequenceIndex == 2 || owner.sequenceIndex == 3);
        if (!diving) {
            Die();
            return;
        }
        x = owner.x;
        y = owner.y;
    } else if (sequenceIndex == 3) {
        shared_objects::AddScale(*this, 0.02f);
        if (!FadeOut(6))
            return;
        P(1) *= 0.98f;
        SetVelocityByAngle(P(0), P(1));
        vy *= 0.15f;
    }
    Move();
    if (owner.hitStop == 0)
        Step();
}

// 860: owner-paused, no move step.
// True while the owner's move feeds the flames: the flame rush (610, 660) in its sequence 1 for
// 860, the story rush (720) in its sequence 3 for 910.
bool DrummelObject::FlamesFed() const {
    const Drummel& owner = *fighter;
    if (action == kStoryFlames)
        return owner.action == kScreenRush && owner.sequenceIndex == 3;
    return (owner.action == 610 || owner.action == 660) && owner.sequenceIndex == 1;
}

// 910: the flames of the story rush as 860's, and the warning strips 6 and 7.
void DrummelObject::StartStoryFlames() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            break;
        case 1:
            vx = 0.0f;
            vy = 0.0f;
            CreateChild(kStoryFlames, x, y, 1, 0.0f, 0.0f, 2.0f);
            break;
        case 3:
            CreateChild(kStoryFlames, x, y, 1, 0.0f, 0.0f, 4.0f);
            break;
        case 4:
            hitCounter = 15;
            break;
        case 5:
            pivotOffsetX = 0.0f;
            pivotOffsetY = 95.0f;
            break;
        case 6:
        case 7:
            shared_objects::SetAlpha(*this, 0);
            shared_objects::SetScale(*this, 2.0f);
            break;
        default:
            break;
    }
}

// 910's strips: at the screen's left edge, the texture scrolling by P1 a frame, fading in until P3
// frames have gone, then out; strip 6 sounds every 60 frames.
bool DrummelObject::RunStrip() {
    x = 0.0f;
    objectValues[0] += P(1);
    const auto f = static_cast<int32_t>(sequenceElapsed);
    if (sequenceIndex == 6 && f % 60 == 0)
        fighter->PlayCharacterSE(kVoiceStrip);
    if (static_cast<float>(f) < P(3)) {
        FadeIn(25);
        return true;
    }
    return FadeOut(15);
}

void DrummelObject::UpdateFlames() {
    const Drummel& owner = *fighter;
    const bool story = action == kStoryFlames;
    const bool fed = FlamesFed();
    switch (sequenceIndex) {
        case 0: {
            if (Struck())
                return;
            if (!fed) {
                Die();
                return;
            }
            if (story) {
                CheckGuardedCount(0);
                CheckClashCount(0);
                const int16_t before = hitResult;
                ReArmAfter(objectCounters[0], 9);
                if (before != 0 && hitResult == 0)
                    hitCounter = 1;
            }
            direction = owner.direction;
            const float a = 22.5f * static_cast<float>(sequenceElapsed) + P(0);
            float& growth = objectValues[0];
            if (owner.hitStop == 0)
                growth = std::min(growth + 0.15f, 2.0f);
            const float centreX = owner.x + static_cast<float>(direction) * 45.0f;
            const float centreY = owner.y + 115.0f;
            y = centreY + 75.0f * SinDeg(-a);
            x = centreX + static_cast<float>(direction) * 10.0f * CosDeg(-a);
            layer = CosDeg(-a) <= 0.0f ? uint8_t{1} : kLayerBehind;
            rotationZ = 30.0f * SinDeg(-a);
            shared_objects::SetScale(*this, (1.0f - 0.15f * CosDeg(-a)) * growth);
            break;
        }
        case 1: {
            const float frames = static_cast<float>(sequenceElapsed);
            objectValues[0] = 300.0f * CosDeg(4.0f * frames);
            shared_objects::SetScale(*this, 4.0f * SinDeg(4.0f * frames));
            x = owner.x + static_cast<float>(direction) * (objectValues[0] - 150.0f);
            y = owner.y + 115.0f;
            direction = owner.direction;
            if (!FadeRed(10))
                return;
            if (!fed) {
                Die();
                return;
            }
            break;
        }
        case 2:
            SetVelocityByAngle(P(0), P(1));
            P(1) *= 0.95f;
            shared_objects::MultiplyScale(*this, 0.99f);
            if (sequenceElapsed >= 20 && !FadeRed(10))
                return;
            if (x > 1380.0f || x < -100.0f) {
                Die();
                return;
            }
            Move();
            break;
        case 3:
        case 4:
            if (!fed) {
                Die();
                return;
            }
            if (sequenceIndex == 3)
                RunFireStream(owner);
            rotationZ = Roll(360);
            // Placed by the facing it took last frame: on the frame he turns it stands on his
            // other side once, and follows his new facing from the next.
            x = owner.x + static_cast<float>(direction) * 50.0f;
            y = owner.y + 115.0f;
            direction = owner.direction;
            break;
        case 5: {
            const bool gathering = story ? owner.action == kScreenRush && owner.sequenceIndex <= 2
                                         : (owner.action == 610 || owner.action == 660) && owner.sequenceIndex == 0;
            if (!gathering) {
                Die();
                return;
            }
            rotationZ = Roll(360);
            x = owner.x;
            y = owner.y + (owner.action == 660 ? 245.0f : 120.0f);
            shared_objects::AddScale(*this, 0.01f);
            break;
        }
        case 6:
        case 7:
            if (story && !RunStrip())
                return;
            break;
        default:
            break;
    }
    if (owner.hitStop == 0 && !Step())
        return;
    if (story && (sequenceIndex == 6 || sequenceIndex == 7))
        SetSpriteRect(objectValues[0], 0.0f, 1280.0f, 64.0f);
}

// 860 sequence 3: an ember every frame and, unless he is in hit-stop, a sweep every 5 frames.
void DrummelObject::RunFireStream(const Drummel& owner) {
    const float angle = Roll(360);
    const float speed = 3.0f + Roll(5);
    const float atY = y - 100.0f + Roll(200);
    const float atX = x - 50.0f + Roll(100);
    Create(action, atX, atY, 1, angle, speed, 2.0f);
    if (owner.hitStop == 0 && sequenceElapsed % 5 == 0)
        Create(action, x + static_cast<float>(direction) * 165.0f, y + 115.0f, 1, 0.0f, 0.0f, 1.0f);
}
