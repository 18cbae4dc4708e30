// Kitterby's objects of the spell cards 600, 601, 603 and 604 (and their air forms):
//   850  the blade of 600 held over her (0, pulsing 1), re-armed every 6 frames; it swings once
//        more (2) when her card moves past its hold, and turns harmless when the card is broken
//        off; its flash (3) and rings (4).
//   851  the drops of 601, 651 that grow as they fall and burst on the floor or a hit; droplets (1).
//   853  the seed bombs of 603, 653 (0, and the singles 4) that ripen, then burst when their hit
//        is spent or split on the floor; fragments (1, 5), pops (2) and column flashes (3, 6).
//   854  the discs of 604, 654 that bounce off the floor, the view's edges and its top (P3 bounces
//        left); afterimages (1), splashes (2), the spent disc (3).
// None of them scales its damage by a skill card.
#include <algorithm>

#include "battle/camera.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using Pair = KitterbyObject::FadePair;

constexpr int16_t kBladeCard = 600;

// The ripening seed's forms: its growth step, fall, floor and pieces (0 the triples, 4 the singles).
struct SeedForm {
    // Added to the seed's ripeness on each frame until it reaches 1: a step of 0.15 gets there in
    // 7 frames, 0.075 in 14.
    float growth;
    // Taken off vy on each frame, before the limit below is applied.
    float fall;
    float fastest;     // 0: the seed's own drawn limit
    float fragment;    // the fragments' sequence
    float floorFlash;  // the column flash's sequence
};
constexpr SeedForm kSeedForms[] = {{0.15f, 0.125f, 0.0f, 1.0f, 3.0f}, {0.075f, 0.2f, 4.0f, 5.0f, 6.0f}};

// Leaves a pop and two fragments thrown into the upper half, then ends the seed, so the caller
// must return without moving or stepping it.
void BurstSeedBomb(KitterbyObject& o, const SeedForm& form) {
    o.Create(kSeedBomb, o.x, o.y, 1, 0.0f, 6.0f, 2.0f);
    for (int i = 0; i < 2; ++i)
        o.Create(kSeedBomb, o.x, o.y, 1, -10.0f - DiceF(160), 6.0f, form.fragment);
    shared_objects::End(o);
}

}  // namespace

// Sets up an object by its action and entered sequence. It returns false, with nothing touched,
// for an action of another group.
bool KitterbyObject::StartSpellCardObject() {
    switch (action) {
        case kCardBlade:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = 1;
                objectValues[0] = 0.1f;
                objectValues[1] = 0.5f;
            } else if (sequenceIndex == 3) {
                objectValues[0] = 0.5f;
            }
            return true;
        case kCardDrop:
            shared_objects::EnterChosenSequence(*this);
            StartDrop();
            return true;
        case kSeedBomb:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0 || sequenceIndex == 4) {
                // An unripe seed cannot hit. UpdateCardSeed gives it its one hit when it is ripe.
                hitCounter = 0;
                // The seed's four values are its full size (1.00 to 1.74), its ripeness from 0 to
                // 1, its spin per frame (-1.0 to 0.9) and its own fall limit (2 to 5), which the
                // singles do not use.
                objectValues[0] = 1.0f + 0.01f * DiceF(75);
                objectValues[1] = 0.0f;
                objectValues[2] = 0.1f * DiceF(20) - 1.0f;
                objectValues[3] = 2.0f + DiceF(4);
                shared_objects::SetScale(*this, 0.0f);
                Velocity();
            } else if (sequenceIndex == 1 || sequenceIndex == 5) {
                Velocity();
                rotationZ = DiceF(360);
                shared_objects::SetScale(*this, 0.8f + 0.1f * DiceF(4));
            } else if (sequenceIndex == 3 || sequenceIndex == 6) {
                // For the column flashes P(1) is a size and not a speed, so Velocity is not called
                // for them.
                shared_objects::SetScale(*this, P(1));
                objectValues[0] = 0.1f;
            }
            return true;
        case kBouncingDisc:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 0) {
                hitCounter = 4;
                Velocity();
            } else if (sequenceIndex == 1 || sequenceIndex == 2) {
                rotationZ = P(0);
            }
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateSpellCardObject() {
    switch (action) {
        case kCardBlade:
            UpdateCardBlade();
            return true;
        case kCardDrop:
            UpdateCardDrop();
            return true;
        case kSeedBomb:
            UpdateCardSeed();
            return true;
        case kBouncingDisc:
            UpdateCardDisc();
            return true;
        default:
            return false;
    }
}

// ---- 850 ----

void KitterbyObject::UpdateCardBlade() {
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 1) {
        Kitterby* owner = Owner();
        // This is the broken-off way into the swing: the hits are taken away. The other way,
        // further down, gives a fresh one, so the two must stay apart.
        if (owner == nullptr || owner->action != kBladeCard) {
            SetSequence(2);
            hitCounter = 0;
            return;
        }
        if (s == 1 && sequenceElapsed % 10 == 0) {
            ShakeCamera(4.0f);
            // The ring takes 0.1 as its P(1), which the branch for sequence 4 uses as a growth
            // step, not as a speed.
            Create(kCardBlade, x, y, 1, 0.0f, 0.1f, 4.0f);
            for (int i = 0; i < 8; ++i) {
                // Eight pieces stand 45 degrees apart, each turned by up to 29 more, so the circle
                // stays filled without looking regular.
                const float angle = 45.0f * static_cast<float>(i) + DiceF(30);
                const float speed = 20.0f - DiceF(5);
                Create(kBlast, x, y, SinDeg(-angle) > 0.0f ? shared_objects::kLayerBehind : 1, angle, speed, 4.0f);
            }
        }
        CheckGuardedCount(0);
        ReArm(objectCounters[0], 5, true);
        // Her card has passed its hold, so the old result is cleared and one new hit is given for
        // the swing. From here on the blade stays where it last was, as it is no longer placed on
        // her.
        if (owner->sequenceIndex > 3) {
            hitResult = 0;
            hitCounter = 1;
            SetSequence(2);
        } else {
            x = owner->x;
            y = owner->HandY();
        }
    } else if (s == 3) {
        shared_objects::AddScale(*this, objectValues[0]);
        objectValues[0] *= 0.9f;
        if (!Fade(10))
            return;
    } else if (s == 4) {
        // The step shrinks by five percent after each use: 0.1, 0.095, 0.09025.
        shared_objects::AddScale(*this, P(1));
        P(1) *= 0.95f;
        if (!Fade(30))
            return;
    }
    // A blade whose step carries it into sequence 3 is ended here, so it does not go on as the
    // flash.
    if (Step() && Begun(3))
        shared_objects::End(*this);
}

// ---- 851 ----

void KitterbyObject::UpdateCardDrop() {
    if (Struck())
        return;
    if (sequenceIndex == 0) {
        if (objectCounters[0] == 0) {
            shared_objects::AddScale(*this, 0.025f);
            vy -= 0.2f;
            if (Dice(100) < 2) {
                const float angle = DiceF(360);
                const float speed = DiceF(3);
                Create(kCardDrop, x, y, 1, angle, speed, 1.0f);
            }
            // The floor is tested against y before this frame's Move. After BurstDrop the update
            // still runs on through the box test, Move and Step.
            if (y < GetFloorHeight() || hitResult != 0)
                BurstDrop(12.0f);
        } else if (!RunPoppedDrop()) {
            return;
        }
        if (!WithinBoxA())
            return;
    } else {
        vy -= 0.2f;
        vx *= 0.98f;
        shared_objects::AddScale(*this, 0.01f);
        if (!FadeWith(Pair::kGreenRed, 8))
            return;
    }
    shared_objects::Move(*this);
    Step();
}

// ---- 853 ----

void KitterbyObject::UpdateCardSeed() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 4) {
        const SeedForm& form = kSeedForms[s == 0 ? 0 : 1];
        rotationZ += objectValues[2];
        if (objectCounters[0] == 0) {
            objectValues[1] += form.growth;
            // Ripeness is cut to exactly 1 so the last size is the drawn one. Setting the counter
            // stops the growth and keeps the hit from being given a second time.
            if (objectValues[1] >= 1.0f) {
                objectValues[1] = 1.0f;
                hitCounter = 1;
                objectCounters[0] = 1;
            }
            // A seed drawn at 1.5 with a growth of 0.15 has a scale of 0.225 after one frame and
            // 0.45 after two.
            shared_objects::SetScale(*this, objectValues[0] * objectValues[1]);
        }
        // The counter must be tested too: an unripe seed has no hits either and would burst on its
        // first frame.
        if (objectCounters[0] != 0 && hitCounter < 1) {
            BurstSeedBomb(*this, form);
            return;
        }
        const float fastest = form.fastest > 0.0f ? form.fastest : objectValues[3];
        // Falling is negative, so the limit is a lower bound. With a limit of 4, a vy of -3.9 less
        // 0.2 would be -4.1 and is held at -4.
        vy = std::max(vy - form.fall, -fastest);
        // Ripeness is not asked for here, so a seed that reaches the floor early splits as well.
        if (y <= GetFloorHeight()) {
            LandSeed(form.floorFlash, form.fragment);
            shared_objects::End(*this);
            return;
        }
        if (x > 1380.0f || x < -100.0f || y < -200.0f) {
            shared_objects::End(*this);
            return;
        }
    } else if (s == 1 || s == 5) {
        if (!RunSeedFragment())
            return;
    } else if (s == 2) {
        if (!RunSeedPop())
            return;
    } else if (!RunColumnFlash(15, false)) {
        return;
    }
    shared_objects::Move(*this);
    Step();
}

// ---- 854 ----

void KitterbyObject::UpdateCardDisc() {
    switch (sequenceIndex) {
        case 0: {
            if (Struck())
                return;
            // The spin comes before the afterimage, which is handed the new angle as P(0) and
            // keeps it as its rotation.
            rotationZ += 33.0f;
            if (sequenceElapsed % 2 == 0)
                Create(kBouncingDisc, x, y, 1, rotationZ, 0.0f, 1.0f);
            if (!WithinBoxB())
                return;
            CheckGuardedCount(10);
            CheckClashCount(2);
            const bool ownerHurt = ownerFighter != nullptr && ownerFighter->IsInHurtAction();
            // Results 4, 6 and 8 spend the disc at once, whatever hits are left. Another result
            // spends it when hitCounter is below 1, and with no result it goes on.
            const bool spent =
                hitResult != 0 && (hitResult == 4 || hitResult == 6 || hitResult == 8 || hitCounter < 1);
            if (ownerHurt || spent) {
                SpendDisc();
                return;
            }
            ReArm(objectCounters[2], 3);
            // With no bounces left the edges are ignored, and the disc flies on until WithinBoxB
            // turns it away.
            if (P(3) > 0.0f) {
                BounceOffStage(kBouncingDisc);
                // The disc turns when its upper rim, 63 above its centre, reaches the view's top:
                // with the top at 800, from y 737 on. Asking for vy above 0 keeps a disc that has
                // just turned from being flipped back while it is still over the edge.
                if (CCameraInstance.viewTop <= y + 63.0f && vy > 0.0f) {
                    if (ownerFighter != nullptr)
                        ownerFighter->PlayCharacterSE(2);
                    vy = -vy;
                    P(3) -= 1.0f;
                }
            }
            shared_objects::Move(*this);
            break;
        }
        case 1:
            rotationZ += 10.0f;
            shared_objects::AddScale(*this, 0.04f);
            if (!FadeGreenBlue(12))
                return;
            break;
        case 2:
            shared_objects::AddScale(*this, 0.05f);
            if (!FadeWith(Pair::kGreenBlue, 10, 11))
                return;
            break;
        default:
            if (!RunSpentDisc())
                return;
            break;
    }
    Step();
}
