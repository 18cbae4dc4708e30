// The objects of Zaphine's spell cards, one family per card: 850 the floor pillar of 600, 851 the
// spears of 601, 852 the spin pieces of 602, 853 the pillars of 603, 854 the spears of 604, 855 and
// 856 the spin pieces of 605 and 606, 857 the lance chains of 607, 858 the contract's aura of 608
// and 859 the burst of 609. Several keep running while her declaration freezes the scene.
//
// W0 counts the frames since a contact of the re-armed pillars (853 in sequence 4 also uses it as
// its "let go" flag), 858's and 859's "fading out" flag; F0 and F1 are growth and spin rates.
#include <cstdint>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/zaphine/zaphine_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SequenceJustBegun;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kPillarMask = 990;
constexpr int16_t kLastLance = 45;
constexpr int16_t kLanceLife = 30;

// True while she runs the action and has not yet reached the sequence. The action test comes
// first, so that fighter is not read when it fails.
bool OwnerBelow(const ZaphineObject& o, int16_t ownerAction, int16_t sequence) {
    return o.OwnerRuns({ownerAction}) && o.fighter->sequenceIndex < sequence;
}

// Only x is tested; height does not end a spear here.
bool ShotLeft(const ZaphineObject& o) {
    return o.x > 1680.0f || o.x < -400.0f;
}

// Hits again every sixth frame of a contact.
void RearmEverySixth(ZaphineObject& o) {
    o.Rearm();
    if (o.hitResult == 0)
        return;
    // Only frames with a contact standing are counted. On the sixth the contact is cleared and
    // hitCounter is set to exactly 1, not raised, so hits do not pile up.
    if (++o.objectCounters[0] >= 6) {
        o.hitResult = 0;
        o.hitCounter = 1;
        o.objectCounters[0] = 0;
    }
}

// Stops hitting and shows its closing sequence 2.
void Close(ZaphineObject& o) {
    o.SetSequence(2);
    o.hitCounter = 0;
}

// Spinning pieces (852, 855, 856): tilted, turned at random, shrinking in spin and fading.
void StartSpinPiece(ZaphineObject& o, float tiltY, float tiltX, float growth) {
    o.rotationZ = DiceF(360);
    o.rotationY = tiltY;
    // The tilt around x is mirrored with the direction, so a piece leans the same way relative to
    // her on both sides.
    o.rotationX = static_cast<float>(o.direction) * tiltX;
    o.objectValues[0] = growth;
    // The spin starts at 12 degrees a frame. SpinFade cuts it by a tenth each time, 12, 10.8,
    // 9.72, so the whole turn stays under 120 degrees.
    o.objectValues[1] = 12.0f;
}

}  // namespace

// Returns false as soon as the fade does, before scale or angle are touched, and the callers then
// leave without stepping. The rates are used first and reduced afterwards, so the starting values
// count in full.
bool ZaphineObject::SpinFade(int32_t n) {
    if (!Fade(n))
        return false;
    Grow(objectValues[0]);
    rotationZ -= objectValues[1];
    objectValues[1] *= 0.9f;
    objectValues[0] *= 0.9f;
    return true;
}

// Sets up the starting state by action and then by sequence. It returns true for an action it
// handles and false, with the object unchanged, for any other.
bool ZaphineObject::StartSpellCardObject() {
    switch (action) {
        case 850:
            freezeExempt = 1;
            hitCounter = 1;
            // A P(2) of 0 leaves the object in the sequence it already has; any other value picks
            // the form.
            if (P(2) != 0.0f)
                EnterChosenSequence();
            return true;
        case 851:
        case 854:
            if (P(2) != 0.0f)
                EnterChosenSequence();
            switch (sequenceIndex) {
                case 0:
                case 1:
                    // Only the spear in her hand runs on through the freeze. The other forms of
                    // 851 and 854 do not get the exemption here.
                    freezeExempt = 1;
                    break;
                case 2:
                    rotationZ = P(0);
                    if (action == 851) {
                        hitCounter = 1;
                    } else {
                        // The spear of 604 carries five hits, where that of 601 has one. Its
                        // follower is made as a child because sequence 6 reads its place from
                        // parent each frame.
                        hitCounter = 5;
                        SpawnChild(854, x, y, direction, 1, {P(0), 0.0f, 6.0f});
                    }
                    break;
                case 3:
                    rotationZ = P(0);
                    if (action == 851)
                        hitCounter = 1;
                    break;
                case 4:
                    objectValues[0] = 0.25f;
                    break;
                case 5:
                    rotationY = 70.0f;
                    objectValues[0] = 0.4f;
                    objectValues[1] = 12.0f;
                    break;
                case 6:
                    rotationZ = P(0);
                    break;
                case 7:
                    objectValues[0] = 0.4f;
                    break;
                default:
                    break;
            }
            return true;
        case 852:
            freezeExempt = 1;
            if (P(2) != 0.0f)
                EnterChosenSequence();
            if (sequenceIndex <= 1)
                StartSpinPiece(*this, 45.0f, -45.0f, 0.3f);
            return true;
        case 853:
            freezeExempt = 1;
            hitCounter = 1;
            if (P(2) != 0.0f)
                EnterChosenSequence();
            if (sequenceIndex == 4) {
                objectValues[0] = 1.0f;
            } else if (sequenceIndex == 6) {
                // The width is random between about 0.25 and 1.25: a roll of 40 gives 0.65.
                scaleX = DiceF(100) * 0.01f + 0.25f;
                CreateMaskSprite(kPillarMask);
                // The pillar goes on without a mask if none was made. The mask takes the pillar's
                // place and direction but a scale of its own, so the random width above does not
                // narrow it.
                if (maskSprite != nullptr) {
                    maskSprite->scaleX = 10.0f;
                    maskSprite->scaleY = 10.0f;
                    maskSprite->x = x;
                    maskSprite->y = y;
                    maskSprite->direction = direction;
                }
                vy = 30.0f;
            }
            return true;
        case 855:
        case 856:
            if (P(2) != 0.0f)
                EnterChosenSequence();
            if (sequenceIndex <= 1) {
                // The two cards use the same piece with the opposite tilt around x.
                StartSpinPiece(*this, 60.0f, action == 855 ? -50.0f : 50.0f, 0.6f);
            } else if (sequenceIndex == 2) {
                rotationZ = action == 855 ? -120.0f : -60.0f;
                // UpdateSpinPiece scales by 1 minus this value, so 1 makes the piece open from
                // nothing.
                objectValues[0] = 1.0f;
            }
            return true;
        case 857:
            hitCounter = 1;
            rotationZ = P(0);
            EnterChosenSequence();
            return true;
        case 858:
            EnterChosenSequence();
            // The aura starts invisible, since UpdateContractAura raises alpha from here.
            if (sequenceIndex == 0)
                SetAlpha(*this, 0);
            return true;
        case 859:
            EnterChosenSequence();
            if (sequenceIndex == 1) {
                SetScale(*this, 0.5f);
            } else if (sequenceIndex == 2) {
                // The size of a shot varies between about 0.75 and 1.25.
                SetScale(*this, DiceF(5) * 0.1f + 0.75f);
                rotationZ = DiceF(360);
            }
            return true;
        default:
            return false;
    }
}

void ZaphineObject::UpdateRisePillar() {
    RearmEverySixth(*this);
    if (sequenceIndex <= 1) {
        // Until she reaches sequence 4 the pillar keeps to her x. Then it closes where it stands,
        // and as this test covers only sequences 0 and 1, it is not closed a second time.
        if (!OwnerBelow(*this, 600, 4)) {
            Close(*this);
            return;
        }
        x = fighter->x;
    }
    y = GetFloorHeight();
    Step();
}

// 851 and 854: the spear in her hand (0, 1), the thrown spear (2) with its trail (3), the throw's
// flash (4) and, for 854, its spin flash (5), follower (6) and ground flashes (7).
void ZaphineObject::UpdateSpear() {
    const bool three = action == 854;
    switch (sequenceIndex) {
        case 0:
        case 1:
            if (!OwnerRuns({three ? int16_t{604} : int16_t{601}})) {
                End();
                return;
            }
            FollowOwner(0, 0);
            break;
        case 2:
            Rearm();
            Fly();
            // For 854 the count reaches 1 on the first frame of a contact, so the spear is free to
            // hit again at once as long as hits are left. An 851 spear skips this and keeps its
            // result.
            if (three && hitResult != 0 && hitCounter > 0 && ++objectCounters[0] >= 1) {
                objectCounters[0] = 0;
                hitResult = 0;
            }
            rotationZ = P(0);
            // Tested before the spawns below, so a spear that has left lays no trail in its last
            // frame.
            if (ShotLeft(*this)) {
                End();
                return;
            }
            Spawn(action, x, y, direction, 1, {rotationZ, 5.0f, 3.0f});
            if (three && sequenceElapsed % 2 == 0) {
                const float floor = GetFloorHeight();
                // A ground flash appears only while the spear is 0 to 300 above the floor, both
                // ends included, and is placed on the floor beneath it.
                if (floor <= y && y <= floor + 300.0f)
                    Spawn(854, x, floor, direction, 1, {0.0f, 0.0f, 7.0f});
            }
            break;
        case 3:
            if (!Fade(5))
                return;
            scaleY *= 0.95f;
            scaleX += 0.01f;
            rotationZ = P(0);
            P(1) *= 0.95f;
            Fly();
            break;
        case 4:
            if (!Fade(5))
                return;
            Grow(objectValues[0]);
            objectValues[0] *= 0.9f;
            break;
        case 5:
            if (!SpinFade(5))
                return;
            break;
        case 6:
            // The follower sits exactly on its spear and ends once it has no parent to read.
            if (parent == nullptr) {
                End();
                return;
            }
            x = parent->x;
            y = parent->y;
            break;
        case 7: {
            // Alpha is tested before it is lowered, so the flash ends here and the result of Fade
            // below is not needed.
            if (Alpha(*this) < 5) {
                End();
                return;
            }
            scaleX += objectValues[0];
            scaleY *= 0.95f;
            Fade(5);
            objectValues[0] *= 0.9f;
            break;
        }
        default:
            break;
    }
    Move();
    // A spear in her hand whose animation runs on into sequence 2 ends here; otherwise it would
    // carry on as a thrown one.
    if (Step() && sequenceIndex == 2 && SequenceJustBegun(*this))
        End();
}

void ZaphineObject::UpdateSpinPiece() {
    if (sequenceIndex <= 1 && !SpinFade(10))
        return;
    // The piece of 852 in sequence 2 is neither scaled nor tied to her; it just plays its
    // animation. For the others the scale runs 0, 0.1, 0.19 and on toward 1.
    if (sequenceIndex == 2 && action != 852) {
        SetScale(*this, 1.0f - objectValues[0]);
        objectValues[0] *= 0.9f;
        // The piece of 605 follows through all her sequences below 3, that of 606 only during
        // sequence 4. Outside that it ends at once, without a fade.
        const bool follows =
            action == 855 ? OwnerBelow(*this, 605, 3) : OwnerRuns({606}) && fighter->sequenceIndex == 4;
        if (!follows) {
            End();
            return;
        }
        if (action == 855)
            FollowOwner(90, 125);
        else
            FollowOwner(90, 25);
    }
    Step();
}

// 853: the floor pillar under her (0, 1), its glow (4), the column above her (5) and the rising
// pillars of the rain (6), each drawn through the mask of action 990.
void ZaphineObject::UpdateRainPillar() {
    RearmEverySixth(*this);
    switch (sequenceIndex) {
        case 0:
        case 1:
            if (!OwnerBelow(*this, 603, 3)) {
                Close(*this);
                return;
            }
            x = fighter->x;
            y = GetFloorHeight();
            break;
        case 4:
            SetScale(*this, 1.0f - objectValues[0]);
            objectValues[0] *= 0.85f;
            // While the flag is 0 the glow keeps to her x. Once it is set the glow stays put, and
            // the fade begins in that same frame because the flag is tested again below.
            if (objectCounters[0] == 0) {
                if (OwnerBelow(*this, 603, 3))
                    x = fighter->x;
                else
                    objectCounters[0] = 1;
            }
            if (objectCounters[0] == 1 && !AlphaFade(20, true))
                return;
            y = GetFloorHeight();
            break;
        case 5:
            // The column keeps its full strength until its animation reaches frame 17 and fades
            // only while on that frame.
            if (frameIndex == 17 && !Fade(10, true))
                return;
            Grow(0.6f);
            if (fighter != nullptr) {
                x = fighter->x;
                y = fighter->y + 200.0f;
            }
            break;
        case 6:
            // The speed is raised before it is used, so the first rise is 30.25. From y 0 a pillar
            // passes 1400 on its 40th frame.
            vy += 0.25f;
            y += vy;
            if (y >= 1400.0f) {
                End();
                return;
            }
            break;
        default:
            break;
    }
    Step();
}

// 857: the base in her hand (0), the links (1, 2; P3 the link's index), joints (3) and end pieces
// (4). A link lives 30 frames and makes the next one at its tip while the card runs.
void ZaphineObject::UpdateLanceChain() {
    switch (sequenceIndex) {
        case 0:
            UpdateChainBase(OwnerRuns({607}) && fighter->sequenceIndex <= 1);
            return;
        case 1:
        case 2:
            // The limit is tested on the link that makes the next one: link 45 still makes number
            // 46, and that one makes none.
            UpdateLanceLink(OwnerRuns({607}) && fighter->sequenceIndex <= 1 && P(3) <= kLastLance, kLanceLife);
            return;
        default:
            UpdateChainPiece();
            return;
    }
}

// Shared by 857 and 900, which differ only in what they pass for growth and life. With her life
// spent a link ends at once, without an end piece or sound.
void ZaphineObject::UpdateLanceLink(bool grows, int16_t life) {
    if (fighter == nullptr || fighter->life <= 0) {
        End();
        return;
    }
    // Tested for exactly frame 1, so a link has one chance to grow and a chain does not branch.
    // The next link takes the other of sequences 1 and 2, and a joint is laid at the same tip.
    if (sequenceElapsed == 1 && grows) {
        Link(7.0f);
        const float next = sequenceIndex == 1 ? 2.0f : 1.0f;
        Spawn(action, TipX(), TipY(), direction, 1, {objectValues[2], 0.0f, next, P(3) + 1.0f});
        Spawn(action, TipX(), TipY(), direction, 1, {objectValues[2], 0.0f, 3.0f, P(3) + 1.0f});
        NextFrame();
    }
    // Every link counts its own frames, so the chain vanishes in the order it was made, each link
    // leaving an end piece at its tip.
    if (sequenceElapsed >= life) {
        Spawn(action, TipX(), TipY(), direction, 1, {0.0f, 0.0f, 4.0f, 0.0f});
        fighter->PlayCharacterSE(kOwnSoundChainEnd);
        End();
        return;
    }
    Step();
}

// 858: fades in over her while the life-drain state lasts, out once it is over (from the frame it
// finds the state over).
void ZaphineObject::UpdateContractAura() {
    if (sequenceIndex == 0) {
        if (objectCounters[0] == 0) {
            const int32_t alpha = Alpha(*this);
            // The jump to 255 above 245 keeps alpha from passing its top value: from 0 it gets to
            // 250 in 25 steps and to 255 in the 26th.
            SetAlpha(*this, alpha > 245 ? 255 : alpha + 10);
            if (fighter != nullptr) {
                x = fighter->x;
                y = fighter->y;
            }
            // Once set, the flag is not cleared here, so the aura stops following and does not
            // fade back in. A missing fighter counts as the state being over.
            if (fighter == nullptr || fighter->drainTimer <= 0)
                objectCounters[0] = 1;
        }
        if (objectCounters[0] == 1 && !AlphaFade(5))
            return;
    }
    Step();
}

// 859: the charge at her (0) and at her hand (1), the burst's shots (2) and sparks (3).
void ZaphineObject::UpdateBurst() {
    switch (sequenceIndex) {
        case 0: {
            // The flag set below is read at the start of the next update, so the charge is still
            // placed and stepped in the frame she leaves the action.
            if (objectCounters[0] != 0) {
                End();
                return;
            }
            if (!OwnerRuns({609}))
                objectCounters[0] = 1;
            if (fighter != nullptr) {
                x = fighter->x;
                y = fighter->y;
            }
            Move();
            if (!Step())
                return;
            // Asked after Step, so it matches the moment the animation arrives on frame 2. The 20
            // sparks then start 170 in front of her, with speeds from about 18 to 22.
            if (frameIndex == 2 && frameTimer == 0) {
                for (int i = 0; i < 20; ++i) {
                    const float a = -DiceF(180);
                    const float speed = DiceF(40) * 0.1f + 18.0f;
                    Spawn(859, x + static_cast<float>(direction) * 170.0f, y, direction, 1, {a, speed, 3.0f});
                }
            }
            break;
        }
        case 1:
            if (objectCounters[0] != 0) {
                End();
                return;
            }
            Grow(0.02f);
            // The charge at her hand is also let go at frame 2 of her sequence 2. OwnerRuns is
            // asked first, so fighter is read only when it holds.
            if (!OwnerRuns({609}) || (fighter->sequenceIndex == 2 && fighter->frameIndex >= 2))
                objectCounters[0] = 1;
            if (fighter != nullptr) {
                x = fighter->FrameSpawnX();
                y = fighter->FrameSpawnY();
            }
            Move();
            if (!Step())
                return;
            break;
        case 2:
            Grow(0.01f);
            if (!AlphaFade(5))
                return;
            Fly();
            P(1) *= 0.97f;
            // This must stay between Fly and Move: it cuts the vertical speed just before it is
            // applied, so the shots spread mostly sideways.
            vy *= 0.15f;
            Move();
            if (!Step())
                return;
            break;
        case 3:
            if (!AlphaFade(2))
                return;
            Fly();
            P(1) *= 0.98f;
            Move();
            if (!Step())
                return;
            break;
        default:
            Step();
            return;
    }
    // The charge at her that runs on from sequence 0 into 1 ends here, before it could jump to her
    // hand as the other charge.
    if (sequenceIndex == 1 && SequenceJustBegun(*this))
        End();
}
