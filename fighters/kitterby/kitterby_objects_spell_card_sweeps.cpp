// Kitterby's objects of the spell cards that sweep the stage:
//   852  the tornadoes of 602, 652, which she drives through her work values (half the gap in
//        actionValues[0], the tops' height in [1]): the top (0) rides at its place until her frame
//        marks the moment (its break mark 1) it turns into the base (1), which throws up debris
//        and smoke and hits while the gap is wider than 30; both fade once her card moves on. The
//        crash's flashes (2, 3), flame columns (4), debris (5, 6) and smoke (7).
//   855  the blade stream of 605, 655: an emitter (5) living 150 frames that sends blades (0, 1,
//        sharing its hits) across the stage and large blades (3, 4) behind them; sparks (2).
//   856  the comets of 606, 656: the launcher (9) on the ground ahead of her sends a comet (0, 1)
//        up from 630 below every fifth frame and throws sparks (8); when her card ends the comets
//        burst into debris (2..7) and a flash (10).
// None of them scales its damage by a skill card.
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/kitterby/kitterby_ids.h"
#include "fighters/kitterby/kitterby_object.h"

namespace {

using shared_objects::Dice;
using shared_objects::DiceF;
using Pair = KitterbyObject::FadePair;

// A lost owner counts as being in neither action, so a caller reads false both when she has left
// the card and when she is gone.
bool OwnerInEither(KitterbyObject& o, int16_t a, int16_t b) {
    return o.ownerFighter != nullptr && (o.ownerFighter->action == a || o.ownerFighter->action == b);
}

// ---- 852 ----

void FadeAway(KitterbyObject& o, bool harmless) {
    // The top passes true and gives up its hits at once. The base passes false, so a fading base
    // keeps whatever hitCounter it had when it let go.
    if (harmless)
        o.hitCounter = 0;
    // When Fade reports false the object's position is left alone. UpdateTornado asks Ended
    // afterwards, before it steps the object.
    if (!o.Fade(10))
        return;
    // The pull is added to the vy the object brings along. A top still has the 25 from its start,
    // so it climbs while it fades (24.75, 24.5, ...). A base has had vy zeroed while running, so
    // it sinks (-0.25, -0.5, ...).
    o.vy -= 0.25f;
    o.y += o.vy;
}

// objectCounters[0] is a latch: once it is 1 the top fades on later frames and no longer looks at
// its owner. Until then her work values place it, and her frame mark turns this same object into
// the base.
void RunTop(KitterbyObject& o) {
    if (o.objectCounters[0] != 0) {
        FadeAway(o, true);
        return;
    }
    const Kitterby* owner = o.Owner();
    if (owner == nullptr) {
        o.objectCounters[0] = 1;
        return;
    }
    // The gap is measured against the facing. With her at 640, direction 1 and a gap of 200, the
    // top stands at 440; with direction -1 it stands at 840.
    o.x = owner->x - static_cast<float>(o.direction) * owner->actionValues[0];
    o.y = owner->actionValues[1];
    o.CheckGuardedCount(0);
    o.ReArm(o.objectCounters[2], 10, true);
    // Leaving the card just sets the latch, so the fade starts on the next update. The return also
    // keeps a frame mark of some other action from turning the top into a base.
    if (owner->action != 602 && owner->action != 652) {
        o.objectCounters[0] = 1;
        return;
    }
    if (owner->FrameValue(kFrameValueB) == 1) {
        // The hit, its result and the re-arm count are renewed before the change of sequence, so
        // the base starts with a hit of its own rather than the state the top left behind.
        o.hitCounter = 1;
        o.hitResult = 0;
        o.objectCounters[2] = 0;
        o.NextSequence();
    }
}

// Runs the same object after RunTop's NextSequence, so hitCounter, vy and the latch in
// objectCounters[0] carry over. It follows her gap along the floor, throws pieces by the gap's
// width and re-arms its hit until the card moves on.
void RunBase(KitterbyObject& o) {
    if (o.objectCounters[0] != 0) {
        FadeAway(o, false);
        return;
    }
    const Kitterby* owner = o.Owner();
    if (owner == nullptr) {
        o.objectCounters[0] = 1;
        return;
    }
    const float gap = owner->actionValues[0];
    o.x = owner->x - static_cast<float>(o.direction) * gap;
    o.y = 0.0f;
    // The object still carries the 25 set for the top. Without this reset the base would climb
    // instead of sinking once FadeAway takes over.
    o.vy = 0.0f;
    // At exactly 30 the pieces are still thrown, while the hit is already withdrawn by the test at
    // the end, which includes 30 as well.
    if (gap >= 30.0f) {
        if (o.sequenceElapsed % 3 == 0)
            for (int i = 0; i < 2; ++i) {
                const float angle = -60.0f - DiceF(60);
                const float speed = 15.0f + DiceF(10);
                // Six of the ten rolls (4 to 9) pick sequence 6, the other four pick 5.
                const float sequence = Dice(10) > 3 ? 6.0f : 5.0f;
                const float atX = o.x - DiceF(200) * static_cast<float>(o.direction);
                o.Create(kCardTornado, atX, o.y, 1, angle, speed, sequence);
            }
        const float angle = DiceF(360);
        const float speed = DiceF(6);
        const float atX = o.x - DiceF(200) * static_cast<float>(o.direction);
        // Smoke whose angle points into the upper half is drawn behind, the rest in front, which
        // makes the cloud wrap around the column.
        o.Create(kCardTornado, atX, o.y, SinDeg(-angle) >= 0.0f ? shared_objects::kLayerBehind : 1, angle, speed, 7.0f);
    }
    if (owner->action != 602 && owner->action != 652) {
        o.objectCounters[0] = 1;
        return;
    }
    // Her card can pass sequence 4 while its action stays the same, so the latch is set here too.
    // There is no return: the rest of this frame runs, and the fade begins with the next one.
    if (owner->sequenceIndex > 4)
        o.objectCounters[0] = 1;
    o.ReArm(o.objectCounters[1], 3, true);
    // This has to follow ReArm, so that a hit restored in this frame is taken away again when the
    // gap has closed.
    if (gap <= 30.0f)
        o.hitCounter = 0;
}

// ---- 856 ----

void BurstComet(KitterbyObject& o) {
    // The loop index doubles as the choice of piece: 2 + i gives the sequences 2 to 7, one of
    // each. They start within 150 to either side and up to 200 below the comet.
    for (int i = 0; i < 6; ++i) {
        const float angle = -60.0f - DiceF(60);
        const float speed = 20.0f + DiceF(10);
        const float atY = o.y - DiceF(200);
        const float atX = o.x - 150.0f + DiceF(300);
        o.Create(kComets, atX, atY, 1, angle, speed, 2.0f + static_cast<float>(i));
    }
    o.Create(kComets, o.x - 31.0f * static_cast<float>(o.direction), o.y - 97.0f, 1, 0.0f, 0.0f, 10.0f);
    // The comet is finished after this, so UpdateComets returns right away without moving or
    // stepping it.
    shared_objects::End(o);
}

// The owner's comet card is over (or was never there).
bool CometCardOver(KitterbyObject& o) {
    // With no owner the first half is already true, so ownerFighter is not read in the second.
    return !OwnerInEither(o, 606, 656) || o.ownerFighter->sequenceIndex == 2;
}

}  // namespace

// Returns true when the action belongs to this group, otherwise false with nothing changed. The
// sequence has to be entered before the inner tests, since they choose the setup by sequenceIndex.
bool KitterbyObject::StartSweepObject() {
    switch (action) {
        case kCardTornado:
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                    // RunTop sets y directly, so this speed shows only when FadeAway adds it.
                    // Sequence 1 has no case of its own because the base comes out of the top by
                    // NextSequence.
                    vy = 25.0f;
                    hitCounter = 1;
                    MaskFrom995(x, 0.0f, 100.0f, 10.0f);
                    break;
                case 2:
                    hitCounter = 1;
                    // This is the growth step that UpdateTornado adds to the scale and then
                    // shrinks: 0.5, 0.475, 0.45125 and so on.
                    objectValues[0] = 0.5f;
                    break;
                case 3:
                    objectValues[0] = 0.7f;
                    break;
                case 4:
                    StartFlameColumn(0.75f);
                    break;
                case 5:
                case 6:
                    StartSpark();
                    break;
                case 7:
                    StartSmoke();
                    break;
                default:
                    break;
            }
            return true;
        case kBladeStream:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex <= 1) {
                // The blade needs its emitter as parent for this, which is why UpdateBladeStream
                // makes it with CreateChild and not Create.
                JoinHitGroup(parentObject);
                vx = 33.0f;
            } else if (sequenceIndex == 2) {
                rotationZ = DiceF(360);
                Velocity();
                shared_objects::SetScale(*this, 0.75f + 0.01f * DiceF(75));
            } else if (sequenceIndex <= 4) {
                rotationZ = DiceF(360);
                vx = 25.0f;
                shared_objects::SetScale(*this, 1.0f + 0.01f * DiceF(125));
                MaskFrom995(x, 0.0f, 10.0f);
            } else if (sequenceIndex == 5) {
                hitCounter = 99;
            }
            return true;
        case kComets:
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex <= 1) {
                hitCounter = 1;
                MaskFrom995(x, 0.0f, 20.0f);
            } else if (sequenceIndex <= 8) {
                rotationZ = DiceF(360);
                shared_objects::SetScale(*this, 0.75f + 0.1f * DiceF(10));
                // Sequence 8 is left out because UpdateComets works out its velocity anew on each
                // frame from a falling P(1).
                if (sequenceIndex <= 7)
                    Velocity();
            } else if (sequenceIndex == 9) {
                // The launcher sends comet 0 here, at its own start. The later ones, sent from
                // UpdateComets, are sequence 1, and both run through the same branch there.
                Create(kComets, x, y - 630.0f, 1, 0.0f, 0.0f, 0.0f);
            } else if (sequenceIndex == 10) {
                hitCounter = 1;
            }
            return true;
        default:
            return false;
    }
}

bool KitterbyObject::UpdateSweepObject() {
    switch (action) {
        case kCardTornado:
            UpdateTornado();
            return true;
        case kBladeStream:
            UpdateBladeStream();
            return true;
        case kComets:
            UpdateComets();
            return true;
        default:
            return false;
    }
}

void KitterbyObject::UpdateTornado() {
    switch (sequenceIndex) {
        case 0:
            RunTop(*this);
            break;
        case 1:
            RunBase(*this);
            break;
        case 2:
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.95f;
            // After 4 frames, as her objects count them: once more than 4 have passed.
            if (sequenceElapsed > 4)
                hitCounter = 0;
            Fade(6);
            break;
        case 3:
            shared_objects::AddScale(*this, objectValues[0]);
            objectValues[0] *= 0.9f;
            Fade(10);
            break;
        case 4:
            RunFlameColumn();
            break;
        case 5:
        case 6:
            RunDebris();
            break;
        default:
            RunSmoke();
            break;
    }
    // The helpers above can end the object and their results are not looked at one by one, so this
    // single test keeps an ended object from being stepped.
    if (!shared_objects::Ended(*this))
        Step();
}

void KitterbyObject::UpdateBladeStream() {
    // The blades learn that the emitter has ended from this null parent, and begin to fade on it.
    const bool parentGone = parentObject == nullptr;
    switch (sequenceIndex) {
        case 5: {
            CheckGuardedCount(0);
            CheckClashCount(0);
            ReArm(objectCounters[0], 5);
            if (sequenceElapsed > 149) {
                shared_objects::End(*this);
                return;
            }
            // Large blades stop 29 frames before the emitter does. At nine chances in a hundred
            // over 121 frames, about eleven come out.
            if (sequenceElapsed < 121 && Dice(100) < 9) {
                const float sequence = Dice(100) > 49 ? 4.0f : 3.0f;
                const float atY = y + DiceF(75);
                CreateChild(kBladeStream, x, atY, shared_objects::kLayerBehind, 0.0f, 0.0f, sequence);
            }
            // Blades leave at 0, 20, ..., 140, eight in the emitter's life. The first is sequence
            // 0 and the others are 1.
            if (sequenceElapsed % 20 == 0)
                CreateChild(kBladeStream, x, y, 1, 0.0f, 0.0f, sequenceElapsed == 0 ? 0.0f : 1.0f);
            break;
        }
        case 0:
        case 1:
            if (parentGone) {
                hitCounter = 0;
                // Without its emitter the blade loses its hits and flattens by two percent a frame
                // while it fades.
                scaleY *= 0.98f;
                if (!FadeWith(Pair::kGreenRed, 6))
                    return;
            } else {
                CheckGuardedCount(0);
                CheckClashCount(0);
                if (Dice(100) < 5) {
                    const float angle = 60.0f - DiceF(60);
                    const float speed = 10.0f + 0.1f * DiceF(50);
                    const float atX = x - DiceF(200) * static_cast<float>(direction);
                    Create(kBladeStream, atX, y, 1, angle, speed, 2.0f);
                }
            }
            shared_objects::Move(*this);
            break;
        case 2:
            vy -= 0.5f;
            vx *= 0.99f;
            if (!FadeWith(Pair::kGreenRed, 10))
                return;
            shared_objects::Move(*this);
            break;
        default:
            // The mask does not move with the blade by itself here, so its x is carried over. The
            // test covers an object that has no mask.
            if (maskSprite)
                maskSprite->x = x;
            // While the emitter lives the first half is false, so Fade is not called and the blade
            // keeps its full strength.
            if (parentGone && !Fade(20))
                return;
            shared_objects::Move(*this);
            break;
    }
    Step();
}

// Three kinds of object watch the card here: the launcher, which ends with it, and comets 0 and 1,
// which burst. The debris, sparks and flash run out by themselves.
void KitterbyObject::UpdateComets() {
    const int16_t s = sequenceIndex;
    if (s == 9) {
        if (CometCardOver(*this)) {
            ShakeCamera(15.0f);
            if (ownerFighter != nullptr)
                ownerFighter->PlayCharacterSE(106);
            shared_objects::End(*this);
            return;
        }
        const float a = DiceF(360);
        const float speed = 2.0f + DiceF(23);
        // The sine spreads the sparks over the layers -1 to 3. An angle of 60 gives -1.73, cut to
        // -1, so layer 2; 300 gives 1.73, cut to 1, so layer 0.
        const int32_t layer = 1 - TruncToInt(2.0f * SinDeg(-a));
        Create(kComets, x + 150.0f * static_cast<float>(direction), y, layer, a, speed, 8.0f);
        if (sequenceElapsed % 5 == 0) {
            Create(kComets, x, y - 630.0f, 1, 0.0f, 0.0f, 1.0f);
            ShakeCamera(4.0f);
        }
    } else if (s <= 1) {
        // Both speeds are set on each frame, so a comet does not slow or speed up. At 38 a frame
        // it covers the 630 up to the launcher's height in 17 frames.
        vy = 38.0f;
        vx = 8.8f;
        if (CometCardOver(*this)) {
            BurstComet(*this);
            return;
        }
        if (y > 1280.0f) {
            shared_objects::End(*this);
            return;
        }
    } else if (s <= 7) {
        vy -= 0.5f;
        vx *= 0.99f;
        if (!Fade(10))
            return;
    } else if (s == 8) {
        // The speed in P(1) loses three percent before Velocity turns it into vx and vy: 20
        // becomes 19.4, then 18.8. Changing vx and vy alone would be overwritten here.
        P(1) *= 0.97f;
        Velocity();
        shared_objects::AddScale(*this, 0.01f);
        if (!Fade(5))
            return;
    } else if (sequenceElapsed > 1) {
        shared_objects::End(*this);
        return;
    }
    shared_objects::Move(*this);
    Step();
}
