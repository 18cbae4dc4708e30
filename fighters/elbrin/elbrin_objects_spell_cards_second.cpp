// The objects of Elbrin's second spell cards: the screen burst 854 (604 / 654: the charge that
// sprays shots, the shots that stop on the card's signal and set off again, the flashes and the
// flash over the whole view); the disc 856 of 606 and its orbiting children; the pieces 857 of the
// spinning flight 607 and the burst point 858 of the high slam 608 (whose pieces and burst are the
// armoured leap's column's); the aura 860 of 610 / 660 with its delayed charges; the beams 863 of
// 613 / 663 with their root and tip pieces.
//
// Fields: V0 a growth, spin or angle step, V1 a scale factor or a beam's length, V2 a spin; C0 the
// fading (or ending) flag, C1 a re-arm count, C4 a beam let go of.
#include <cmath>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/elbrin/elbrin_ids.h"
#include "fighters/elbrin/elbrin_object.h"

using namespace elbrin_ids;

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::kLayerBehind;

// Out of x -300..1580 or y -100..1000.
bool OutOfWideArea(const ElbrinObject& o) {
    return o.x > 1580.0f || o.x < -300.0f || o.y > 1000.0f || o.y < -100.0f;
}

// A flying shot of 854 out of x -100..1380 or y -300..800.
bool ShotOutOfView(const ElbrinObject& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y < -300.0f || o.y > 800.0f;
}

}  // namespace

bool ElbrinObject::StartSpellCardObjectB() {
    switch (action) {
        case kScreenBurst:
            shared_objects::EnterChosenSequence(*this);
            StartScreenBurst();
            return true;
        case kDisc:
            shared_objects::EnterChosenSequence(*this);
            StartDiscObject();
            return true;
        case kFlightPiece:
        case kSlamPoint:
            shared_objects::EnterChosenSequence(*this);
            if (action == kSlamPoint && sequenceIndex == 0)
                hitCounter = 1;
            StartColumnShard();
            return true;
        case kAura:
            shared_objects::EnterChosenSequence(*this);
            StartAuraObject();
            return true;
        case kTripleBeam:
            rotationZ = P(0);
            shared_objects::EnterChosenSequence(*this);
            StartBeam863();
            return true;
        default:
            return false;
    }
}

bool ElbrinObject::UpdateSpellCardObjectB() {
    switch (action) {
        case kScreenBurst:
            UpdateScreenBurst();
            return true;
        case kDisc:
            UpdateDiscObject();
            return true;
        case kFlightPiece:
            UpdateFlightPiece();
            return true;
        case kSlamPoint:
            UpdateSlamPoint();
            return true;
        case kAura:
            UpdateAuraObject();
            return true;
        case kTripleBeam:
            UpdateBeam863();
            return true;
        default:
            return false;
    }
}

// ---- 854 ----

void ElbrinObject::StartScreenBurst() {
    switch (sequenceIndex) {
        case 0:
            freezeExempt = 1;
            shared_objects::SetScale(*this, 0.0f);
            return;
        case 1:
            rotationZ = DiceF(360);
            return;
        case 4: {
            rotationZ = P(0);
            hitCounter = 1;
            objectValues[0] = 0.2f;
            shared_objects::SetScale(*this, 0.8f + DiceF(5) * 0.1f);
            const float cells[] = {P(0), 0.0f, 15.0f};
            CreateChildObject(kScreenBurst, x, y, direction, kLayerFront, cells, 3);
            return;
        }
        case 8:
        case 9:
        case 10:
        case 11:
            StartBouncingShard(0.8f, 80);
            return;
        case 12:
            hitCounter = 1;
            return;
        case 14:
            screenSpace = 1;
            return;
        case 15:
            rotationZ = P(0);
            objectValues[0] = 0.2f;
            shared_objects::SetScale(*this, 1.0f + DiceF(5) * 0.1f);
            SetHueColor(Dice(360));
            return;
        default:
            StartCardShard(kScreenBurst);
            return;
    }
}

void ElbrinObject::UpdateScreenBurst() {
    switch (sequenceIndex) {
        case 0:
            if (!RunBurstCharge())
                return;
            break;
        case 1:
            if (!GrowOnParent(0.3f))
                return;
            break;
        case 4:
            if (!RunSprayedShot())
                return;
            break;
        case 5:
            if (sequenceElapsed > 89) {
                SetSequence(6);
                P(0) = DiceF(360);
                hitResult = 0;
                hitCounter = 1;
                return;
            }
            break;
        case 6:
            FlyAlongParams();
            P(1) += 0.1f;
            if (hitResult == 5) {
                shared_objects::End(*this);
                return;
            }
            // Broken, a re-launched shot still takes this frame's bounds, move and step: only the
            // break of a sprayed shot ends its frame.
            if (hitResult != 0)
                BreakShot();
            if (ShotOutOfView(*this)) {
                shared_objects::End(*this);
                return;
            }
            break;
        case 7:
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.92f;
            vx = vy = 0.0f;
            if (sequenceElapsed > 14 && !FadeAt(11, 10))
                return;
            break;
        case 10:
        case 11:
            vy -= 0.2f;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            if (!FadeAt(6, 5))
                return;
            break;
        case 12:
            shared_objects::MultiplyScale(*this, 0.99f);
            if (sequenceElapsed >= 5) {
                hitCounter = 0;
                if (!FadeAt(9, 8))
                    return;
            }
            break;
        case 13:
            if (!RunBurstRing())
                return;
            break;
        case 14:
            shared_objects::AddScale(*this, P(1));
            P(1) *= 0.92f;
            if (sequenceElapsed > 9 && !FadeAt(5, 4))
                return;
            break;
        case 15:
            if (parent == nullptr || parent->sequenceIndex != 4) {
                shared_objects::End(*this);
                return;
            }
            x = parent->x;
            y = parent->y;
            break;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    if (OutOfWideArea(*this)) {
        shared_objects::End(*this);
        return;
    }
    MoveAndStep();
}

// Sequence 0: on his effect point through the card's charge, a shot every frame from his sequence
// 1 on, rings and particles; at frame 9 of his sequence 2 it shrinks away.
bool ElbrinObject::RunBurstCharge() {
    if (objectCounters[0] != 0) {
        return ShrinkAndFade(0.9f, 11, 10);
    }
    if (!OwnerInEither(ownerFighter, 604, 654)) {
        objectCounters[0] = 1;
        return true;
    }
    const int32_t t = sequenceElapsed;
    if (ownerFighter->sequenceIndex >= 1) {
        freezeExempt = 0;
        CreateAt(kScreenBurst, x, y, DiceF(360), 25.0f, 4.0f);
        if (t % 10 == 0) {
            const float cells[] = {0.0f, 0.0f, 1.0f};
            CreateChildObject(kScreenBurst, x, y, direction, kLayerFront, cells, 3);
        }
        if (t % 6 == 0) {
            ownerFighter->PlayCharacterSE(102);
            const float angle = DiceF(360);
            const auto speed = static_cast<float>(Dice(4) + 4);
            CreateAt(kScreenBurst, x, y, angle, speed, 2.0f);
        }
        if (t % 12 == 0) {
            const float angle = DiceF(360);
            const auto speed = static_cast<float>(Dice(10) + 8);
            CreateAt(kScreenBurst, x, y, angle, speed, 3.0f);
        }
    }
    if (ownerFighter->sequenceIndex < 2 || ownerFighter->frameIndex < 9) {
        x = OwnerPointX();
        y = OwnerPointY();
        shared_objects::SetScale(*this, std::fmin(1.0f, scaleX + 0.1f));
    } else {
        objectCounters[0] = 1;
    }
    return true;
}

// A shot of 854 that lost a clash, was guarded or connected: it breaks, tilted by two draws.
void ElbrinObject::BreakShot() {
    rotationX = static_cast<float>(Dice(60) - 30);
    rotationY = static_cast<float>(Dice(60) - 30);
    SetSequence(7);
}

// Sequence 4: slowing to 3 a frame; while the card runs, its signal stops it where it is.
bool ElbrinObject::RunSprayedShot() {
    FlyAlongParams();
    P(1) = std::fmax(3.0f, P(1) * 0.98f);
    if (hitResult == 5) {
        shared_objects::End(*this);
        return false;
    }
    if (hitResult == 4 || hitResult == 6) {
        BreakShot();
        return false;
    }
    if (ShotOutOfView(*this)) {
        shared_objects::End(*this);
        return false;
    }
    if (!OwnerInEither(ownerFighter, 604, 654)) {
        objectCounters[0] = 1;
        return true;
    }
    if (objectCounters[0] == 0 && ownerFighter->sequenceIndex == 2 && ownerFighter->actionCounters[0] == 1) {
        vx = vy = 0.0f;
        P(1) = 0.0f;
        SetSequence(5);
        return false;
    }
    return true;
}

// Sequence 13: swelling, it drops three fragments at its rim, then fades after frame 19.
bool ElbrinObject::RunBurstRing() {
    shared_objects::AddScale(*this, 0.6f);
    for (int i = 0; i < 3; ++i) {
        const float a = DiceF(360);
        const float sequence = Dice(10) > 5 ? 9.0f : 8.0f;
        const float d = scaleX * 60.0f - DiceF(50);
        CreateAt(kScreenBurst, x + static_cast<float>(direction) * CosDeg(-a) * d, y + SinDeg(-a) * d, a, 0.0f,
                 sequence);
    }
    return sequenceElapsed <= 19 || FadeAt(11, 10);
}

// ---- 856 ----

// Its place on its disc's ellipse: P0 the angle, P1 the radius factor; behind the disc on one
// half, in front on the other.
void ElbrinObject::PlaceOnDiscOrbit() {
    if (parent == nullptr)
        return;
    x = parent->x + static_cast<float>(direction) * parent->scaleX * P(1) * CosDeg(-P(0));
    y = parent->y + parent->scaleY * P(1) * SinDeg(-P(0));
    layer = SinDeg(P(0)) >= 0.0f ? kLayerBehindByte : uint8_t{kLayerFront};
}

void ElbrinObject::StartDiscObject() {
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            scaleX = 1.0f;
            scaleY = 0.25f;
            return;
        case 1:
            PlaceOnDiscOrbit();
            objectValues[0] = 6.0f + DiceF(50) * 0.1f;
            objectValues[1] = 0.5f + DiceF(10) * 0.1f;
            return;
        case 4:
            StartFragmentRing(kSpreadOrb);
            return;
        case 7: {
            rotationZ = DiceF(360);
            rotationY = static_cast<float>(Dice(20) - 10);
            rotationX = static_cast<float>(Dice(20) + 65);
            if (parent != nullptr) {
                const float scale = (1.0f + DiceF(25) * 0.01f) * parent->scaleX;
                shared_objects::SetScale(*this, scale);
            }
            return;
        }
        case 8:
        case 9:
            StartBouncingShard(0.8f, 80);
            return;
        case 10:
        case 11:
            PlaceOnDiscOrbit();
            rotationZ = DiceF(360);
            objectValues[0] = 5.0f + DiceF(30) * 0.1f;
            objectValues[1] = 0.5f + DiceF(10) * 0.1f;
            objectValues[2] = static_cast<float>(6 - Dice(13));
            return;
        default:
            StartCardShard(kDisc);
            return;
    }
}

void ElbrinObject::UpdateDiscObject() {
    switch (sequenceIndex) {
        case 0:
            if (!RunDisc())
                return;
            break;
        case 1: {
            if (parent == nullptr) {
                shared_objects::End(*this);
                return;
            }
            P(0) += objectValues[0];
            PlaceOnDiscOrbit();
            const float near = 1.0f - 0.3f * SinDeg(-P(0));
            scaleX = near * objectValues[1] * (std::fabs(SinDeg(-P(0))) + 1.0f);
            scaleY = near * objectValues[1];
            objectValues[1] *= 0.95f;
            if (!FadeAt(10, 9))
                return;
            break;
        }
        case 4:
            if (!ShrinkAndFade(0.8f, 21, 20))
                return;
            break;
        case 5:
            if (!RunOrbShot())
                return;
            break;
        case 6:
            if (!ShrinkAndFade(0.85f, 16, 15))
                return;
            break;
        case 7:
            rotationZ += 12.0f;
            shared_objects::AddScale(*this, 0.01f);
            if (!FadeAt(16, 15))
                return;
            if (parent != nullptr) {
                x = parent->x;
                y = parent->y;
            }
            break;
        case 10:
        case 11:
            if (parent == nullptr) {
                shared_objects::End(*this);
                return;
            }
            rotationZ += objectValues[2];
            P(0) += objectValues[0];
            PlaceOnDiscOrbit();
            objectValues[1] *= 0.999f;
            if (!FadeAt(10, 9))
                return;
            break;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    if (OutOfWideArea(*this)) {
        shared_objects::End(*this);
        return;
    }
    MoveAndStep();
}

// A child of the disc on its ellipse: {a, radius, sequence} on the layer by its half.
void ElbrinObject::SpawnDiscChild(float a, float radius, float sequence, int32_t layer) {
    const float cells[] = {a, radius, sequence};
    CreateChildObject(kDisc, x, y, direction, static_cast<uint8_t>(layer), cells, 3);
}

// Sequence 0: above him while his 606 runs (to 120 frames into its sequence 4), growing to ten
// times its width with its box, one hit every 8 frames, and children round it; then it fades.
bool ElbrinObject::RunDisc() {
    if (objectCounters[0] != 0) {
        return ShrinkAndFade(1.005f, 9, 8);
    }
    CharacterEx* owner = ownerFighter;
    if (owner != nullptr) {
        x = owner->x;
        y = owner->y + 115.0f;
    }
    const bool running = owner != nullptr && owner->action == 606 && owner->sequenceIndex != 0 &&
                         !(owner->sequenceIndex == 4 && owner->sequenceElapsed >= 120);
    if (!running) {
        objectCounters[0] = 1;
        return true;
    }
    // 1., 2.
    scaleX = std::fmin(10.0f, scaleX + 0.1f);
    scaleY = scaleX * 0.3f;
    SetExtraHitBox(TruncToInt(-80.0f * scaleX), TruncToInt(80.0f * scaleY), TruncToInt(80.0f * scaleX),
                   TruncToInt(-80.0f * scaleY), 0, 0, 0);
    // 3., 4.
    CheckGuardedCount(0);
    CheckClashCount(0);
    if (hitResult != 0 && ++objectCounters[1] > 7) {
        objectCounters[1] = 0;
        hitResult = 0;
        hitCounter = 1;
    }
    // 5.
    const int32_t t = sequenceElapsed;
    if (t % 2 == 0) {
        const float a = DiceF(360);
        const auto radius = static_cast<float>(Dice(75) + 25);
        SpawnDiscChild(a, radius, 1.0f, SinDeg(a) >= 0.0f ? kLayerBehind : kLayerFront);
    }
    if (t % 18 == 0) {
        const auto dy = static_cast<float>(Dice(200) - 100) * scaleY;
        const auto dx = static_cast<float>(Dice(200) - 100) * scaleX;
        const float cells[] = {0.0f, 0.0f, 4.0f};
        CreateChildObject(kDisc, x + dx, y + dy, direction, kLayerBehindByte, cells, 3);
    }
    if (t % 12 == 0) {
        const float a = DiceF(360);
        const auto radius = static_cast<float>(Dice(75) + 25);
        const float sequence = Dice(100) > 49 ? 11.0f : 10.0f;
        SpawnDiscChild(a, radius, sequence, SinDeg(a) >= 0.0f ? kLayerBehind : kLayerFront);
    }
    if (t % 8 == 0) {
        const float a = DiceF(360);
        const auto radius = static_cast<float>(Dice(50) + 50);
        const int32_t layer = Dice(100) > 49 ? kLayerBehind : kLayerFront;
        SpawnDiscChild(a, radius, 7.0f, layer);
    }
    return true;
}

// ---- 857, 858 ----

// 857: the pieces on him through his 607 (7 and 8 in its flight, 9 in its sequence 2 to its frame
// 10) and its trail; the pieces stand still while he is in hit-stop in his sequence 2.
void ElbrinObject::UpdateFlightPiece() {
    CharacterEx* owner = ownerFighter;
    const bool inFlight = owner != nullptr && owner->action == 607;
    switch (sequenceIndex) {
        case 7:
        case 8:
            if (!inFlight || owner->sequenceIndex != 1) {
                shared_objects::End(*this);
                return;
            }
            x = owner->x;
            y = owner->y;
            break;
        case 9:
            if (!inFlight || owner->sequenceIndex != 2 || owner->frameIndex > 10) {
                shared_objects::End(*this);
                return;
            }
            x = owner->x;
            y = owner->y;
            break;
        default:
            if (!RunColumnPiece())
                return;
            break;
    }
    if (inFlight && owner->sequenceIndex == 2 && owner->hitStop >= 1)
        return;
    if (!Step())
        return;
    if (sequenceIndex == 0 && FrameBegun(1))
        ThrowColumnBurst(kFlightPiece);
}

// 858: the burst point where he lands from 608 (and, as the landing's burst, from 607) bursts at
// frame 1 and fades from his frame 10; its pieces are the column's.
void ElbrinObject::UpdateSlamPoint() {
    if (sequenceIndex == 0) {
        if (objectCounters[0] != 0) {
            if (!Fade(10))
                return;
        } else if (!OwnerInEither(ownerFighter, 608, 607)) {
            shared_objects::End(*this);
            return;
        } else {
            x = ownerFighter->x;
            y = ownerFighter->y;
            if (ownerFighter->frameIndex == 10)
                objectCounters[0] = 1;
        }
    } else if (!RunColumnPiece()) {
        return;
    }
    if (!Step())
        return;
    if (sequenceIndex == 0 && FrameBegun(1))
        ThrowColumnBurst(kSlamPoint);
}

// ---- 860 ----

void ElbrinObject::StartAuraObject() {
    switch (sequenceIndex) {
        case 0:
            shared_objects::SetAlpha(*this, 0);
            return;
        case 4:
            hitCounter = 1;
            return;
        case 5:
        case 6:
            hitCounter = 0;
            return;
        case 8:
        case 9:
            StartBouncingShard(1.0f, 100);
            return;
        case 1:
            StartSkillShard();  // its sparkle burst is of 810
            return;
        default:
            StartCardShard(kAura);
            return;
    }
}

void ElbrinObject::UpdateAuraObject() {
    switch (sequenceIndex) {
        case 0:
            if (!RunAura())
                return;
            break;
        case 6:
            if (!RunDelayedCharge())
                return;
            break;
        case 5:
        case 7:
            break;
        default:
            if (!RunSkillShard())
                return;
            break;
    }
    MoveAndStep();
}

// A mote of 860 behind, drifting from its place.
void ElbrinObject::ShedAuraMote() {
    const float angle = DiceF(360);
    const float speed = DiceF(5);
    shared_objects::Spawn(*this, kAura, x, y, direction, kLayerBehind, angle, speed, 2.0f);
}

// Sequence 0: 110 above him while his card's timer runs, fading in; a mote every 8th frame, and a
// delayed charge too whenever he is not in 610; once the timer is out it fades.
bool ElbrinObject::RunAura() {
    if (ownerFighter != nullptr) {
        x = ownerFighter->x;
        y = ownerFighter->y + 110.0f;
    }
    shared_objects::SetScale(*this, std::fmin(2.0f, scaleX + 0.05f));
    if (objectCounters[0] != 0) {
        shared_objects::MultiplyScale(*this, 0.98f);
        return Fade(10);
    }
    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) + 10);
    const Elbrin* owner = fighter;
    if (owner == nullptr || owner->cardSpellTimer < 1)
        objectCounters[0] = 1;
    if (sequenceElapsed % 8 == 0) {
        ShedAuraMote();
        if (owner == nullptr || owner->action != 610)
            shared_objects::Spawn(*this, kAura, x, y, direction, kLayerBehind, 0.0f, 0.0f, 6.0f);
    }
    return true;
}

// Sequence 6: a charge that goes off 60 frames after it was planted: a hit flash, twelve fragments
// and six motes round a point 100 above it.
bool ElbrinObject::RunDelayedCharge() {
    if (sequenceElapsed % 15 == 0)
        ShedAuraMote();
    if (sequenceElapsed <= 59)
        return true;
    const float facing = static_cast<float>(direction);
    CreateAt(kAura, x, y, 0.0f, 0.0f, 4.0f);
    for (int i = 0; i < 12; ++i) {
        const auto a = static_cast<float>(-Dice(360));
        const auto s = static_cast<float>(Dice(7) + 8);
        const float sequence = Dice(10) > 5 ? 9.0f : 8.0f;
        CreateAt(kAura, x + facing * s * 5.0f * scaleX * CosDeg(-a), y + 100.0f + s * 5.0f * scaleY * SinDeg(-a), a,
                 s, sequence);
    }
    for (int k = 0; k < 6; ++k) {
        const auto a = static_cast<float>(k * 60 - Dice(30));
        const auto speed = static_cast<float>(Dice(2) + 13);
        CreateAt(kAura, x + facing * 50.0f * CosDeg(-a), y + 100.0f + 50.0f * SinDeg(-a), a, speed, 2.0f);
    }
    shared_objects::End(*this);
    return false;
}

// ---- 863 ----

void ElbrinObject::StartBeam863() {
    if (sequenceIndex != 0)
        return;
    SetSpriteRect(0.0f, 0.0f, 0.0f, 256.0f);
    scaleX = 1.0f;
    scaleY = 1.5f;
    hitCounter = 15;
    const float root[] = {0.0f, 0.0f, 1.0f};
    const float tip[] = {0.0f, 0.0f, 2.0f};
    CreateChildObject(kTripleBeam, x, y, direction, kLayerFront, root, 3);
    CreateChildObject(kTripleBeam, x, y, direction, kLayerFront, tip, 3);
}

void ElbrinObject::UpdateBeam863() {
    switch (sequenceIndex) {
        case 0:
            RunBeam();
            return;
        case 1:
        case 2:
            RunBeamPiece();
            return;
        default:
            Step();
            return;
    }
}

// The beam's angle steered by his stick, within 15..75 degrees off level on its own side; a level
// beam is not steered.
void ElbrinObject::SteerBeam() {
    const CharacterEx* owner = ownerFighter;
    if (owner == nullptr)
        return;
    const int32_t push = owner->direction * owner->stickX;
    float& angle = P(0);
    if (angle > 0.0f) {
        if (push > 0 && angle > 15.0f)
            angle = std::fmax(15.0f, angle - 1.0f);
        else if (push < 0 && angle <= 75.0f)
            angle = std::fmin(75.0f, angle + 1.0f);
    } else if (angle < 0.0f) {
        if (push > 0 && angle <= -15.0f)
            angle = std::fmin(-15.0f, angle + 1.0f);
        else if (push < 0 && angle > -75.0f)
            angle = std::fmax(-75.0f, angle - 1.0f);
    }
}

// Sequence 0: held on his effect point while his card holds it, growing 35 a frame, one hit every
// 3 frames through a box from root to tip; after 300 frames or its 15 hits it thins out.
void ElbrinObject::RunBeam() {
    objectValues[1] += 35.0f;
    const CharacterEx* owner = ownerFighter;
    if (owner == nullptr || !OwnerInEither(owner, 613, 663) || owner->sequenceIndex > 3)
        objectCounters[4] = 1;
    if (objectCounters[4] == 0) {
        x = OwnerPointX();
        y = OwnerPointY();
    } else {
        FlyAlongParams();
    }
    bool ending = objectCounters[0] != 0;
    if (!ending) {
        SteerBeam();
        rotationZ = P(0);
        SetExtraHitBox(0, TruncToInt(20.0f * scaleY), TruncToInt(objectValues[1]), TruncToInt(-20.0f * scaleY),
                       static_cast<int16_t>(TruncToInt(P(0))), 0, 0);
        CheckGuardedCount(0);
        if (hitResult != 0) {
            if (hitResult == 4)
                hitCounter = 0;
            if (++objectCounters[1] > 2) {
                hitResult = 0;
                objectCounters[1] = 0;
            }
        }
        if (hitCounter < 1 || sequenceElapsed > 299) {
            objectCounters[0] = 1;
            return;
        }
    } else {
        hitCounter = 0;
        scaleY *= 0.85f;
        if (scaleY <= 0.05f) {
            shared_objects::End(*this);
            return;
        }
    }
    if (!MoveAndStep())
        return;
    SetSpriteRect(0.0f, 0.0f, objectValues[1], 256.0f);
}

// Sequences 1 (at the beam's root) and 2 (at its tip), flickering; they thin out with the beam.
void ElbrinObject::RunBeamPiece() {
    rotationZ = DiceF(360);
    const bool tip = sequenceIndex == 2;
    if (parent == nullptr) {
        if (tip) {
            shared_objects::End(*this);
            return;
        }
        shared_objects::MultiplyScale(*this, 0.85f);
        if (scaleX < 0.01f) {
            shared_objects::End(*this);
            return;
        }
    } else {
        x = parent->x;
        y = parent->y;
        if (tip) {
            x += static_cast<float>(parent->direction) * CosDeg(-parent->rotationZ) * parent->objectValues[1];
            y += SinDeg(-parent->rotationZ) * parent->objectValues[1];
        }
        if (parent->objectCounters[0] != 0) {
            shared_objects::MultiplyScale(*this, tip ? 0.8f : 0.85f);
            if (tip ? scaleX <= 0.05f : scaleX < 0.05f) {
                shared_objects::End(*this);
                return;
            }
        }
    }
    Step();
}
