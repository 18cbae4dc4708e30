// The objects of the second skill slot, each one action whose sequences are the parts of its move:
// the spread 815 (thrown pieces, pulses, the flash and the lasting field), the trap's blades 816
// (and their flashes, afterimages and the glow at the fighter) and the ground trap 817 (the trap,
// its sparkle, lightning bolts and the explosion's core, body, shrapnel and rings). Their
// lifetimes, guard counts and hit counts grow with the owner's learned level of the slot's card.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor_effect_ids.h"
#include "fighters/vantor/vantor_object.h"
#include "fighters/vantor/vantor_object_steps.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// An object whose owner is gone counts as level 0, so the lifetimes built on this fall back to
// their shortest value instead of reading through a null pointer.
int32_t OwnerCardLevel(const VantorObject& object) {
    return object.ownerFighter != nullptr ? object.ownerFighter->skillLevels[object.skillIndex] : 0;
}

// Both ends of the range count. A true result also proves that ownerFighter is set, which is why
// callers read ownerFighter->sequenceIndex right after it without a null check of their own.
bool OwnerInActions(const VantorObject& object, int16_t first, int16_t last) {
    const CharacterEx* owner = object.ownerFighter;
    return owner != nullptr && owner->action >= first && owner->action <= last;
}

// Red and green lowered by n each (never below 0); alpha and blue kept.
void DimRedGreen(VantorObject& object, int32_t n) {
    // Each channel is held at 0 while still signed; a negative value cast to unsigned would spill
    // into the neighbouring channels. With n = 20, colour 0xFF0A2030 becomes 0xFF000C30: red 10
    // stops at 0, green 32 drops to 12.
    const uint32_t red = static_cast<uint32_t>(std::max(0, Red(object) - n));
    const uint32_t green = static_cast<uint32_t>(std::max(0, static_cast<int32_t>(object.colour >> 8 & 0xFFu) - n));
    object.colour = (object.colour & 0xFF0000FFu) | red << 16 | green << 8;
}

// Removes what is left of red and green once red is smaller than the dimming step, so that only
// alpha remains to be lowered.
void ClearRedGreen(VantorObject& object) {
    object.colour &= 0xFF0000FFu;
}

// Alpha below n: alpha 0 and dies (false); otherwise alpha, red and green all lowered by n.
bool FadeAndDim(VantorObject& object, int32_t n) {
    if (!object.FadeOutBy(n))
        return false;
    DimRedGreen(object, n);
    return true;
}

// The owner's SpawnObject (no parent) at the object's place and facing.
void OwnerSpawn(VantorObject& object, int16_t action, uint8_t layer, float p0, float p1, float p2) {
    if (object.ownerFighter != nullptr)
        object.ownerFighter->SpawnObject(action, object.x, object.y, object.direction, layer, p0, p1, p2);
}

void OwnerSound(const VantorObject& object, int32_t slot) {
    if (object.ownerFighter != nullptr)
        object.ownerFighter->PlayCharacterSE(slot);
}

// The new object runs the same action as its maker. Callers pass the sequence it is to play as p2,
// converted to float, and an angle, where there is one, as p0.
void CreateHere(VantorObject& object, float p0, float p1, float p2) {
    const float block[] = {p0, p1, p2};
    object.CreateObject(object.action, object.x, object.y, object.direction, kLayerFront, block, 3);
}

// Unlike CreateHere this links the new object to its maker. The body of the explosion depends on
// that link: it reads the core's counter through parent.
void ChildHere(VantorObject& object, float p0, float p1, float p2) {
    const float block[] = {p0, p1, p2};
    object.CreateChildObject(object.action, object.x, object.y, object.direction, kLayerFront, block, 3);
}

// ---- 815 ----

enum SpreadObjectSequence : int16_t {
    kPieceToFlash = 0,
    kSpreadPulse = 1,
    kPieceToPulse = 2,
    kSpreadField = 3,
    kSpreadFlash = 4
};

constexpr int32_t kPieceFlight = 15;
constexpr int32_t kFieldAppears = 5;
constexpr int32_t kPieceSound = 5;

// The clamp keeps the index inside the table for a level below 0 or above 4. The caller tests with
// >, so at level 1 the field starts to fade when sequenceElapsed reaches 151.
int32_t FieldLife(int32_t level) {
    constexpr int32_t kLives[] = {90, 150, 180, 210, 240};
    return kLives[std::clamp(level, 0, 4)];
}

// ---- 816 ----

enum TrapBladeSequence : int16_t {
    kHorizontalBlade = 0,
    kHorizontalFlash = 2,
    kHorizontalImage = 3,
    kVerticalBlade = 4,
    kVerticalFlash = 6,
    kVerticalImage = 7,
    kTrapBladeGlow = 8,
};

// Kept in the blade's objectCounters[0]. A blade moves through these in order and never goes back.
enum BladePhase : int16_t { kFadingIn = 0, kStriking = 1, kFadingOut = 2 };

// ---- 817 ----

enum GroundTrapSequence : int16_t {
    kTrap = 0,
    kTrapRing = 1,
    kSparkle = 2,
    kBolt = 3,
    kBody = 4,
    kCore = 6,
    kCoreAlt = 7,
    kShrapnel = 8,
    kSlidingTrap = 9,
};

constexpr int32_t kTrapArming = 30;
constexpr int32_t kBlastSound = 16;
constexpr int16_t kBoltTexture = 992;

}  // namespace

// Each step tests the sequence for itself, so one update can pass through several of them. The two
// kinds of piece part ways at the end of their flight: one dies and leaves a separate flash, which
// later spawns the field, while the other turns into the pulse itself.
void VantorObject::UpdateSpreadPiece() {
    // 1.
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    // 2. The piece becomes the flash that places the field.
    if (sequenceIndex == kPieceToFlash && sequenceElapsed == kPieceFlight) {
        OwnerSpawn(*this, 815, kLayerFront, 0.0f, 0.0f, static_cast<float>(kSpreadFlash));
        OwnerSound(*this, kPieceSound);
        Die();
        return;
    }
    // 3.
    if (sequenceIndex == kSpreadPulse) {
        // The growth per update shrinks as the pulse ages: 0.1 at elapsed 0, 0.05 at elapsed 20,
        // where the cosine of 60 degrees is 0.5.
        const float swell = CosDeg(static_cast<float>(sequenceElapsed * 3)) * 0.1f;
        scaleX += swell;
        scaleY += swell;
        if (!FadeOutBy(15))
            return;
    }
    // 4.
    if (sequenceIndex == kPieceToPulse && sequenceElapsed == kPieceFlight) {
        // Returning here leaves the swelling and fading of the pulse to the next update.
        SetSequence(kSpreadPulse);
        return;
    }
    // 5. These pieces climb for a positive ySpeed, unlike the common move.
    if (sequenceIndex == kPieceToFlash || sequenceIndex == kPieceToPulse) {
        // The velocity is rebuilt from the same angle and speed each time, so the piece flies
        // straight at a constant speed, mirrored by its facing.
        SetVelocityByAngle(P(0), P(1));
        x += static_cast<float>(direction) * vx;
        y -= vy;
    }
    // 6.
    if ((sequenceIndex == kSpreadField && (sequenceElapsed > FieldLife(OwnerCardLevel(*this)) || hitCounter == 0)) ||
        sequenceIndex == kSpreadFlash) {
        // Setting the count to 0 also latches the fade: from then on the hitCounter test above
        // holds on every update, whatever started it. The flash comes here from its first update
        // on.
        hitCounter = 0;
        if (!FadeAndDim(*this, 10))
            return;
    }
    // 7.
    if (sequenceIndex == kSpreadField) {
        if (ShatterIfOwnerHurt(1, 5, 10)) {
            Die();
            return;
        }
        // Starting the spread again ends the old field's hits.
        if (CheckGuardedCount(10))
            hitCounter = 0;
        else if (OwnerInActions(*this, 520, 524) && ownerFighter->sequenceIndex == 0)
            hitCounter = 0;
        if (hitCounter > 0) {
            CheckClashCount(3);
            // A lost or held clash is wiped before the counter below sees it, so it does not cost
            // the field a pause between hits.
            if (hitResult == kHitClashLost || hitResult == kHitClashHeld)
                hitResult = kHitNone;
            // After a contact the field waits: the counter reaches 6 on the sixth update with a
            // result set, and clearing the result lets it hit again.
            if (hitResult != kHitNone && ++objectCounters[0] > 5) {
                objectCounters[0] = 0;
                hitResult = kHitNone;
            }
        }
    }
    // 8.
    if (sequenceIndex == kSpreadFlash && sequenceElapsed == kFieldAppears)
        OwnerSpawn(*this, 815, kLayerFront, 0.0f, 0.0f, static_cast<float>(kSpreadField));
    // 9.
    if (OffStage(-120.0f)) {
        Die();
        return;
    }
    // Checked after the animation step: a pulse (sequence 1) that runs on into the next number
    // would turn into a flying piece (sequence 2), so an object found at that start is ended.
    if (StepDieAtEnd() && FirstFrameOf(kPieceToPulse))
        Die();
}

void VantorObject::UpdateTrapBlade() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case kHorizontalBlade:
        case kVerticalBlade: {
            const bool vertical = sequenceIndex == kVerticalBlade;
            // A reference, so assigning to phase is what carries it over to the next update. The
            // steps below are separate tests, not a chain: a blade that becomes fully shown goes
            // on to strike in the same update.
            int16_t& phase = objectCounters[0];
            // 1.
            if (ShatterOnOwnerHurt(1, 5)) {
                Die();
                return;
            }
            // 2. The blade backs off as it fades in; it cannot hit before it is fully shown.
            if (phase == kFadingIn) {
                if (!vertical) {
                    // The backward speed eases off but is held at -1, so the blade keeps drifting:
                    // -6 becomes -3.5, then -1, and stays there.
                    vx = std::min(vx + 2.5f, -1.0f);
                } else {
                    // Either sign eases towards 0 without crossing it. The first branch leaves vy
                    // at -0.5 or below, so the second cannot act in the same update.
                    if (vy < 0.0f)
                        vy = std::min(vy + 2.5f, -0.5f);
                    if (vy > 0.0f)
                        vy = std::max(vy - 2.5f, 0.5f);
                }
                if (sequenceElapsed % 3 == 0)
                    CreateHere(*this, vertical ? -rotationZ : 0.0f, 0.0f,
                               static_cast<float>(vertical ? kVerticalImage : kHorizontalImage));
                // From alpha 0 this takes 13 updates, twelve steps to 240 and a last one capped at
                // 255. The cap matters because the next test waits for exactly 255.
                SetAlpha(*this, std::min(Alpha(*this) + 20, 255));
                if (Alpha(*this) == 255) {
                    hitCounter = 1;
                    phase = kStriking;
                }
            }
            // 3. It strikes once, and only while the move that placed it runs.
            if (phase == kStriking) {
                // The drift turns into the strike. A horizontal blade at -1 reaches its limit of
                // 1.5 in one update; a vertical one takes its direction from the sign of the sine
                // of its placing angle.
                if (!vertical)
                    vx = std::min(vx + 2.5f, 1.5f);
                else if (SinDeg(-P(0)) >= 0.0f)
                    vy = std::max(vy - 2.5f, -1.5f);
                else
                    vy = std::min(vy + 2.5f, 1.5f);
                CheckGuardedCount(0);
                // A landed hit, the owner leaving actions 525 to 529, or the owner passing
                // sequence 2 all end the strike the same way, by emptying the hit count that the
                // next step tests.
                if (hitResult == kHitLanded)
                    hitCounter = 0;
                else if (!OwnerInActions(*this, 525, 529) || ownerFighter->sequenceIndex > 2)
                    hitCounter = 0;
                CheckClashCount(0);
            }
            // 4.
            if (hitCounter == 0 && phase > kFadingIn) {
                // Moving the phase on here makes this a one-time step, so a blade leaves a single
                // flash however long it fades.
                if (phase == kStriking) {
                    // The vertical blade keeps its ySpeed as it fades.
                    vx = 0.0f;
                    phase = kFadingOut;
                    CreateHere(*this, vertical ? -rotationZ : 0.0f, 0.0f,
                               static_cast<float>(vertical ? kVerticalFlash : kHorizontalFlash));
                }
                // The fade starts in the same update as the flash. From 255, six steps of 40 leave
                // 15, and the seventh update ends the blade.
                if (Alpha(*this) < 40) {
                    Die();
                    return;
                }
                SetAlpha(*this, Alpha(*this) - 40);
            }
            // 5.
            if (vertical)
                y += vy;
            else
                x += static_cast<float>(direction) * vx;
            break;
        }
        case kHorizontalFlash:
        case kVerticalFlash:
            AddScale(*this, 0.02f);
            // False means the object has already died, so the method returns before the animation
            // step.
            if (!FadeOutBy(10))
                return;
            break;
        case kHorizontalImage:
        case kVerticalImage:
            AddScale(*this, 0.01f);
            if (!FadeAndDim(*this, 10))
                return;
            break;
        case kTrapBladeGlow: {
            rotationZ += 2.0f;
            int16_t& leaving = objectCounters[0];
            // While it is not leaving, the glow brightens and sticks to the owner. Once set, the
            // flag is never cleared here, so the glow stays where it was and fades even if the
            // owner enters actions 527 to 528 again.
            if (leaving == 0) {
                SetAlpha(*this, std::min(Alpha(*this) + 20, 255));
                if (OwnerInActions(*this, 527, 528) && ownerFighter->sequenceIndex <= 2) {
                    x = ownerFighter->x;
                    y = ownerFighter->y;
                } else {
                    leaving = 1;
                }
            }
            if (leaving != 0) {
                if (Alpha(*this) < 15) {
                    Die();
                    return;
                }
                SetAlpha(*this, Alpha(*this) - 15);
            }
            break;
        }
        default:
            break;
    }
    // The same guard as for the spread: an image running past sequence 3 or 7 would arrive at the
    // vertical blade (4) or the glow (8), and is ended there.
    if (StepDieAtEnd() && (FirstFrameOf(kVerticalBlade) || FirstFrameOf(kTrapBladeGlow)))
        Die();
}

// The trap is not replaced when it goes off: the same object switches to the core sequence and
// becomes the parent of the body and shrapnel. The body then watches the core's objectCounters[0]
// to learn when to collapse.
void VantorObject::UpdateGroundTrap() {
    if (hitResult == kHitClashOverrun) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case kTrap:
        case kSlidingTrap: {
            // The sliding trap comes to rest before it arms.
            bool armed = true;
            // The update that brings vx to 0 still counts as unarmed. From vx = 3 the slide takes
            // six updates and the trap can act on the seventh, provided 30 have elapsed, since the
            // slide counts towards the arming time.
            if (sequenceIndex == kSlidingTrap && vx > 0.0f) {
                vx = std::max(vx - 0.5f, 0.0f);
                armed = false;
            }
            if (armed && sequenceElapsed >= kTrapArming) {
                // 1. Only an opponent at the trap's height sets it off.
                const Character* opponent = ownerFighter != nullptr ? ownerFighter->Opponent() : nullptr;
                // Both limits are inclusive: 120 to either side and 10 up or down. Without an
                // owner there is no opponent, and the trap can only run out.
                if (opponent != nullptr && AbsF(opponent->x - x) <= 120.0f && AbsF(opponent->y - y) <= 10.0f) {
                    // Leaving the trap sequences also takes the object out of reach of the
                    // lifetime and new-trap checks below, so placing another trap does not cut the
                    // explosion short.
                    SetSequence(kCore);
                    ChildHere(*this, 0.0f, 0.0f, static_cast<float>(kBody));
                    for (int i = 0; i < 14; ++i) {
                        const float angle = DiceF(360);
                        const float speed = DiceF(25) + 15.0f;
                        ChildHere(*this, angle, speed, static_cast<float>(kShrapnel));
                    }
                    return;
                }
                // 2. Three bolts on three close frames of every 30.
                const int32_t beat = sequenceElapsed % 30;
                // Since nothing happens before 30, the bolts leave at 30, 32, 34, 60, 62, 64 and
                // so on.
                if (beat == 0 || beat == 2 || beat == 4) {
                    // The rolls are separate statements because C++ does not fix the order in
                    // which call arguments are evaluated; rolled inside the call, they could land
                    // on different parameters. A roll of 150 for r4 puts the bolt at x - 50.
                    const float r1 = DiceF(270);
                    const float r2 = DiceF(40);
                    const float r3 = DiceF(100);
                    const float r4 = DiceF(200);
                    if (ownerFighter != nullptr)
                        ownerFighter->SpawnObject(817, x + 100.0f - r4, y + 50.0f - r3, direction, kLayerFront,
                                                  45.0f - r1, r2, static_cast<float>(kBolt));
                }
            }
            // 3. Placing a new trap ends the old one.
            if (sequenceElapsed >= (OwnerCardLevel(*this) + 3) * 60 ||
                (OwnerInActions(*this, 530, 531) && ownerFighter->sequenceIndex == 0)) {
                // The trap goes without an explosion. Its life is 180 at level 0 and grows by 60 a
                // level, so level 2 gives 300.
                Die();
                return;
            }
            if (sequenceIndex == kSlidingTrap)
                x += static_cast<float>(direction) * vx;
            break;
        }
        case kSparkle:
            SetScale(*this, DiceF(100) * 0.01f + 1.0f);
            if (parent == nullptr) {
                Die();
                return;
            }
            x = parent->x;
            y = parent->y;
            // The trap turning into the core changes the parent's sequence, and that is what
            // removes the sparkle.
            if (parent->sequenceIndex != kTrap && parent->sequenceIndex != kSlidingTrap) {
                Die();
                return;
            }
            break;
        case kBolt:
            if (FirstFrameOf(kBolt))
                AttachTrail(kBoltTexture, 4.0f, 60, 1, 2);
            // The angle is added to and the speed replaced on each update, which gives the bolt
            // its jagged path. The speed it was spawned with is overwritten before it is used.
            P(0) += DiceF(360) - 180.0f;
            P(1) = DiceF(60) + 40.0f;
            SetVelocityByAngle(P(0), P(1));
            // The trail fades with the bolt.
            SetTrailAlpha(static_cast<uint8_t>(std::clamp(TruncToInt(objectValues[0]), 0, 255)));
            // objectValues[0] is both the trail's alpha and the bolt's remaining life. Starting at
            // 12 it goes to 7, then 2, and the third update ends the bolt.
            if (objectValues[0] < 5.0f) {
                Die();
                return;
            }
            objectValues[0] -= 5.0f;
            Move();
            break;
        case kCore:
        case kCoreAlt:
            SetScale(*this, DiceF(10) * 0.01f + 1.0f);
            if (sequenceElapsed < 40) {
                // Rings leave at 0, 10, 20 and 30; the sound goes with the first three only.
                if (sequenceElapsed % 10 == 0) {
                    if (sequenceElapsed < 21)
                        OwnerSound(*this, kBlastSound);
                    OwnerSpawn(*this, 817, kLayerBehind, 0.0f, 0.0f, static_cast<float>(kTrapRing));
                }
            } else {
                // The body stops hitting.
                objectCounters[0] = 1;
                // The flag goes up at 40 but the fade waits until 55, so the body has time to
                // collapse while its core is still fully there.
                if (sequenceElapsed >= 55 && !FadeAndDim(*this, 20))
                    return;
            }
            break;
        case kBody:
            if (parent == nullptr) {
                Die();
                return;
            }
            CheckGuardedCount(0);
            // This is the body's own counter, spacing its hits six updates apart; the parent's
            // counter of the same index, read below, is the core's signal to stop.
            if (hitResult != kHitNone && ++objectCounters[0] >= 6) {
                objectCounters[0] = 0;
                hitResult = kHitNone;
            }
            // The collapse cannot be undone: it empties the hit count, which keeps this condition
            // true on later updates.
            if (hitCounter < 1 || parent->objectCounters[0] == 1) {
                // It collapses but does not fade away: it ends with its core.
                hitCounter = 0;
                // The body narrows by a tenth each update while it stretches upward by a shrinking
                // amount: a start of 0.3 adds 0.3, 0.2 and 0.1, then nothing.
                scaleX *= 0.9f;
                scaleY += objectValues[0];
                objectValues[0] = std::max(objectValues[0] - 0.1f, 0.0f);
                SetAlpha(*this, std::max(Alpha(*this) - 10, 0));
            } else {
                SetScale(*this, DiceF(10) * 0.01f + 1.0f);
            }
            break;
        case kShrapnel: {
            // The speed decays in P(1), not in vx and vy, because the velocity is rebuilt from the
            // angle and speed just below.
            P(1) *= 0.9f;
            rotationZ += objectValues[1];
            objectValues[1] *= 0.98f;
            SetVelocityByAngle(P(0), P(1));
            // It cools from white through yellow and red, then fades.
            const int32_t n = TruncToInt(objectValues[0]);
            // Red decides the stage: colour goes first, alpha after. With n = 20 and red at 255,
            // twelve updates leave 15, and the thirteenth clears that rest and starts on alpha.
            // The step must be at least 1, or this branch would hold for good and the piece would
            // not fade.
            if (Red(*this) >= n) {
                DimRedGreen(*this, n);
            } else {
                if (Alpha(*this) < n) {
                    Die();
                    return;
                }
                SetAlpha(*this, Alpha(*this) - n);
                ClearRedGreen(*this);
            }
            Move();
            break;
        }
        case kTrapRing:
            AddScale(*this, 0.5f);
            // The same two stages with a fixed step. A ring starting at full red and alpha dims
            // for twelve updates, fades for twelve more and dies on the twenty-fifth.
            if (Red(*this) >= 20) {
                DimRedGreen(*this, 20);
            } else {
                if (Alpha(*this) < 20) {
                    Die();
                    return;
                }
                SetAlpha(*this, Alpha(*this) - 20);
                ClearRedGreen(*this);
            }
            break;
        default:
            break;
    }
    // Neither a trap running past sequence 0 nor a ring running past 1 may turn into what comes
    // next in the numbering, the ring or the sparkle.
    if (StepDieAtEnd() && (FirstFrameOf(kTrapRing) || FirstFrameOf(kSparkle)))
        Die();
}
