// The shells of Hollen's spell card 603 (object 853) and what their bursts release.
//   0 the shell: thrown up and forward, spinning, carried by her drift; it bursts on the floor or on
//     contact (one of four bursts, by a draw), and ends without one past x -100..1380.
//   1..4 the burst's marks, rising slowly.
//   5 the great blast (14 hits, a new one every 4 frames), 6 the short blast, 7 the lasting blast
//     that darkens as it fades, 8 and 16 the same made short that also clash.
//   9 and 12 flashes, 10 and 13 ring particles that drift up, 11 a glow.
//   14 the homing piece: it grows, turns toward a point above the opponent by at most a degree a
//     frame, sheds particles (15), and after a contact or 240 frames breaks into a ring of eight.
// Fields: objectCounters[0] the phase of a blast or piece, objectCounters[1] the re-hit count;
// objectValues[0] the growth or spin, objectValues[1] the rising drift of ring particles.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

// The blasts (5 to 8 and 16): how long they hit, and what each adds to the common run.
struct Blast {
    int16_t sequence;
    int32_t hitFrames;     // the blast hits until this frame
    int32_t shrinkFrames;  // then shrinks until this frame, then fades
    bool reHits;           // a new hit every 4 frames while it lasts
    bool clashes;
    bool darkens;
};
constexpr Blast kBlasts[] = {
    {5, 56, 12, true, false, false}, {6, 2, 4, false, false, false}, {7, 60, 12, false, false, true},
    {8, 6, 12, false, true, true},   {16, 6, 12, false, true, true},
};

const Blast* BlastOf(int16_t sequence) {
    for (const Blast& b : kBlasts)
        if (b.sequence == sequence)
            return &b;
    return nullptr;
}

// One of the shell's bursts: its sound and the objects it releases in order.
struct Released {
    float angle;
    float speed;
    float sequence;
};
struct BurstKind {
    int32_t upTo;  // the draw below 100 that picks it
    int32_t sound;
    Released first[3];
    int firstCount;
    int ringCount;
    float ringSpeed;
    float ringSequence;
};
constexpr BurstKind kBursts[] = {
    {25, 31, {{0.0f, 0.15f, 5.0f}, {0.0f, 0.15f, 12.0f}, {}}, 2, 10, 30.0f, 13.0f},
    {50, 32, {{0.0f, 0.15f, 6.0f}, {0.0f, 0.15f, 12.0f}, {}}, 2, 8, 15.0f, 13.0f},
    {75, 33, {{0.0f, 0.15f, 7.0f}, {0.0f, 0.15f, 9.0f}, {}}, 2, 8, 15.0f, 10.0f},
    {99, 34, {{0.0f, 0.15f, 16.0f}, {0.0f, 0.15f, 9.0f}, {0.0f, 0.15f, 11.0f}}, 3, 10, 30.0f, 10.0f},
};

}  // namespace

bool HollenObject::StartShellObject() {
    if (action != kShell)
        return false;
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            hitCounter = 1;
            vx = P(0);
            vy = P(1);
            break;
        case 5:
            hitCounter = 14;
            break;
        case 7:
        case 8:
        case 16:
            hitCounter = 1;
            break;
        case 9:
        case 12:
            objectValues[0] = 0.5f;
            break;
        case 10:
        case 13:
            rotationZ = DiceF(360);
            objectValues[0] = DiceF(10) - 5.0f;
            break;
        case 11:
            rotationZ = DiceF(360);
            objectValues[0] = 0.2f;
            break;
        case 14:
            SetScale(*this, 0.1f);
            break;
        default:
            break;
    }
    return true;
}

bool HollenObject::UpdateShellObject() {
    if (action != kShell)
        return false;
    if (fighter == nullptr) {
        Die();
        return true;
    }
    UpdateShell();
    return true;
}

void HollenObject::ShellRing(int count, float speed, float sequence) {
    for (int k = 0; k < count; ++k) {
        const auto a = static_cast<float>(k * 360 / count);
        Make(kShell, x, y, SinDeg(a) < 0.0f ? kFront : kBehind, {a, speed, sequence});
    }
}

void HollenObject::BurstShell() {
    const auto r = static_cast<int32_t>(RandomInt(100));
    const BurstKind* kind = &kBursts[3];
    for (const BurstKind& k : kBursts) {
        if (r <= k.upTo) {
            kind = &k;
            break;
        }
    }
    fighter->PlayCharacterSE(kind->sound);
    for (int i = 0; i < kind->firstCount; ++i)
        Make(kShell, x, y, kFront, {kind->first[i].angle, kind->first[i].speed, kind->first[i].sequence});
    ShellRing(kind->ringCount, kind->ringSpeed, kind->ringSequence);
    switch (kind->sound) {
        case 31:
            Make(kShell, x, y, kFront, {324.0f, 0.0f, 1.0f});
            break;
        case 32: {
            const float a = DiceF(180);
            for (const float turn : {0.0f, 120.0f, 240.0f})
                Make(kShell, x, y, kFront, {a + turn, 6.0f, 14.0f});
            Make(kShell, x, y, kFront, {a + 240.0f, 0.0f, 2.0f});
            break;
        }
        case 33:
            Make(kShell, x, y, kFront, {315.0f, 0.0f, 3.0f});
            break;
        default:
            Make(kShell, x, y, kFront, {324.0f, 0.0f, 4.0f});
            break;
    }
}

void HollenObject::UpdateShell() {
    if (hitResult == 5) {
        Die();
        return;
    }
    const int16_t s = sequenceIndex;
    if (s == 0) {
        if (!FlyThrownPiece(false))
            return;
        if (GetFloorHeight() >= y || hitResult != 0) {
            BurstShell();
            Die();
            return;
        }
        Step();
        return;
    }
    if (s >= 1 && s <= 4) {
        RiseAndFade(1.0f);
        return;
    }
    if (const Blast* blast = BlastOf(s)) {
        // Her rules list a blast's states case by case, so it runs one state a frame: a state set
        // here is first run in the next frame.
        int16_t& phase = objectCounters[0];
        if (phase == 0) {
            AddScale(*this, P(1));
            P(1) *= 0.5f;
            CheckGuardedCount(0);
            if (blast->clashes)
                CheckClashCount(0);
            if (blast->reHits && hitResult != 0 && ++objectCounters[1] >= 4) {
                objectCounters[1] = 0;
                hitResult = 0;
            }
            if (sequenceElapsed >= blast->hitFrames || (blast->reHits && hitCounter <= 0)) {
                phase = 1;
                hitCounter = 0;
            }
        } else if (phase == 1) {
            AddScale(*this, -0.005f);
            if (sequenceElapsed >= blast->shrinkFrames)
                phase = 2;
        } else {
            MultiplyScale(*this, 0.95f);
            if (!Fade(10, 10))
                return;
            if (blast->darkens && ((colour >> 8) & 0xFFu) >= 20u)
                shared_objects::DarkenColour(*this, 20, 20, 0);
        }
        Step();
        return;
    }
    switch (s) {
        case 9:
        case 12:
            AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.9f;
            if (!Fade(30, 30))
                return;
            shared_objects::DarkenColour(*this, 30, 30, 0);
            break;
        case 10:
        case 13:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) - 0.5f);
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            objectValues[1] += 0.1f;
            x += static_cast<float>(direction) * vx;
            y += vy * 0.25f + objectValues[1];
            AddScale(*this, 0.01f);
            if (!Fade(6, 6))
                return;
            shared_objects::DarkenColour(*this, 0, 6, 6);
            break;
        case 11:
            AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.85f;
            if (sequenceElapsed >= 30 && !Fade(8, 8))
                return;
            break;
        case 14: {
            if (OwnerHurtEnds(0, 2, 4))
                return;
            SteerTowardOpponent(0.0f, 1.0f, 100.0f);
            // The same piece as her chance throw's homing shot, whose rules say it: once it is
            // grown, it trails, checks its guard and may end in that very frame.
            int16_t& phase = objectCounters[0];
            if (phase == 0) {
                AddScale(*this, 0.075f);
                if (scaleX > 1.0f) {
                    SetScale(*this, 1.0f);
                    hitCounter = 1;
                    phase = 1;
                }
            }
            if (phase != 0) {
                if (sequenceElapsed % 3 == 0) {
                    const float a = DiceF(360);
                    const float speed = DiceF(5) + 5.0f;
                    Make(kShell, x, y, kFront, {a, speed, 15.0f});
                }
                CheckGuardedCount(5);
                if (hitResult != 0 || sequenceElapsed >= 240) {
                    for (int i = 0; i < 8; ++i) {
                        const float spread = DiceF(20);
                        const float speed = DiceF(6) + 10.0f;
                        Make(kShell, x, y, kFront, {static_cast<float>(45 * i) + spread, speed, 15.0f});
                    }
                    Die();
                    return;
                }
            }
            SetVelocityByAngle(P(0), P(1));
            MoveAndStep();
            return;
        }
        case 15:
            SetVelocityByAngle(P(0), P(1));
            P(1) = std::max(0.5f, P(1) * 0.9f);
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            AddScale(*this, 0.01f);
            if (!Fade(6, 6))
                return;
            MoveAndStep();
            return;
        default:
            break;
    }
    Step();
}
