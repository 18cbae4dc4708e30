// The objects of Ferrow's normal attacks: the bullet 800 of the B volleys (0 hers, 4 a clone's;
// 1 the muzzle burst, 2 a spark, 3 the glow behind it), the bolt 801 of the C spreads (0 hers, 8 a
// clone's, 7 and 9 the fan bolts; 1, 10..12 the burst rings, 2 a shock wave, 3 an afterimage, 4 a
// muzzle flash, 5 and 6 debris), the close blast 802 of 2C (0 hers, 4 a clone's; held while she
// holds the move, fading in 2 and 6), the decoys and shells 848 and the slash trail 849.
#include <algorithm>

#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_ids.h"
#include "fighters/ferrow/ferrow_object.h"

using namespace ferrow_ids;
using shared_objects::AddScale;
using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

constexpr int16_t kTrailSource = 991;

}  // namespace

// ---- 800: the bullet ----

void FerrowObject::StartBullet() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 4:
            hitCounter = 1;
            ChildHere(Ferrow::kBullet, rotationZ, 0.0f, 3.0f, shared_objects::kLayerBehind);
            AttachTrail(kTrailSource, 10.0f, 5, 1, 2);
            return;
        case 1: {
            Owner().PlayCharacterSE(2);
            rotationZ = DiceF(360);
            SetScale(*this, 0.8f + DiceF(20) * 0.1f);
            for (int i = 0; i < 5; ++i) {
                const float angle = DiceF(360);
                const float speed = 10.0f + DiceF(15);
                SpawnHere(Ferrow::kBullet, angle, speed, 2.0f);
            }
            return;
        }
        case 2:
            SetScale(*this, 0.5f + DiceF(50) * 0.01f);
            return;
        case 3:
            scaleX = 2.0f;
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateBullet() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case 4:
            // A first won clash re-arms the bullet; a second, or a lost one, bursts it.
            if (!FlyBullet(true))
                return;
            break;
        case 1:
            AddScale(*this, -0.1f);
            break;
        case 2:
            if (!UpdateBulletSpark())
                return;
            break;
        case 3:
            if (!UpdateBulletGlow())
                return;
            break;
        default:
            break;
    }
    if (Step() && (Entered(1) || Entered(2)))
        End(*this);
}

bool FerrowObject::FlyBullet(bool clashes) {
    if (Shatter(0, 0, 3))
        return false;
    P(1) = std::max(3.0f, P(1) - 0.5f);
    Aim();
    if (!StayOnStage())
        return false;
    if (clashes)
        CheckClashCount(2);
    if (sequenceElapsed > 120 || hitResult != 0) {
        for (int i = 0; i < 5; ++i) {
            const float angle = DiceF(360);
            const float speed = 10.0f + DiceF(15);
            SpawnHere(Ferrow::kBullet, angle, speed, 2.0f);
        }
        End(*this);
        return false;
    }
    shared_objects::Move(*this);
    return true;
}

bool FerrowObject::UpdateBulletSpark() {
    AddScale(*this, -0.01f);
    if ((scaleX < 0.5f || sequenceElapsed > 10) && !Fade(10, false, false, false))
        return false;
    if (scaleX <= 0.0f || shared_objects::Alpha(*this) == 0) {
        End(*this);
        return false;
    }
    P(1) = std::max(1.0f, P(1) - 1.25f);
    Aim();
    if (!StayOnStage())
        return false;
    shared_objects::Move(*this);
    return true;
}

bool FerrowObject::UpdateBulletGlow() {
    if (parent == nullptr) {
        End(*this);
        return false;
    }
    direction = parent->direction;
    x = parent->x + parent->vx * static_cast<float>(direction);
    y = parent->y + parent->vy;
    rotationZ = parent->rotationZ;
    shared_objects::SetAlpha(*this, shared_objects::Alpha(*parent));
    return true;
}

// ---- 801: the bolt ----

void FerrowObject::StartBolt() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 7:
        case 8:
        case 9:
            hitCounter = 1;
            return;
        case 1:
        case 10:
        case 11:
        case 12:
            SetScale(*this, 0.2f);
            return;
        case 2:
            objectValues[0] = 0.4f;
            return;
        case 3:
            StartAfterimage();
            return;
        case 5:
        case 6:
            StartSwirl(0.04f, 8);
            return;
        default:
            return;
    }
}

namespace {

// The flight every bolt shares: shatter, speed up, heading, afterimages, the move and the graze
// count. False when it shattered.
bool FlyBolt(FerrowObject& o) {
    if (o.Shatter(0, 3, 5))
        return false;
    o.P(1) += 0.75f;
    o.rotationZ = o.P(0);
    o.Aim();
    if (o.sequenceElapsed % 4 == 0)
        o.SpawnHere(Ferrow::kBolt, o.rotationZ, 0.0f, 3.0f);
    shared_objects::Move(o);
    o.CheckGuardedCount(0);
    return true;
}

// The burst: a ring and four pieces of debris, then the bolt ends.
void BurstBolt(FerrowObject& o, float ring, float speed, int32_t sound) {
    o.Owner().PlayCharacterSE(sound);
    o.SpawnHere(Ferrow::kBolt, o.P(0), speed, ring);
    o.SpawnHere(Ferrow::kBolt, o.P(0), speed, 5.0f);
    o.SpawnHere(Ferrow::kBolt, o.P(0), speed, 5.0f);
    o.SpawnHere(Ferrow::kBolt, o.P(0), speed, 6.0f);
    o.SpawnHere(Ferrow::kBolt, o.P(0), speed, 6.0f);
    End(o);
}

}  // namespace

void FerrowObject::UpdateBolt() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case 8:
            if (sequenceIndex == 0 && shared_objects::SequenceJustBegun(*this))
                AttachTrail(kTrailSource, 15.0f, 10, 1, 2);
            if (!FlyBolt(*this))
                return;
            if (hitResult == 0 && sequenceElapsed < 30) {
                if (!StayOnStage(-300.0f))
                    return;
                break;
            }
            // A bolt that hit bursts with its rings at a quarter of its speed.
            BurstBolt(*this, sequenceIndex == 0 ? 1.0f : 10.0f, hitResult != 0 ? P(1) * 0.25f : P(1), 4);
            return;
        case 7:
        case 9:
            if (!FlyBolt(*this))
                return;
            if (hitResult != 0 || sequenceElapsed > 29) {
                BurstBolt(*this, sequenceIndex == 7 ? 12.0f : 11.0f, P(1), 2);
                return;
            }
            if (!StayOnStage(-300.0f))
                return;
            break;
        case 1:
        case 10:
        case 11:
        case 12:
            Aim();
            P(1) *= 0.9f;
            UpdateRing(4);
            if (Ended(*this))
                return;
            shared_objects::Move(*this);
            break;
        case 2:
            scaleX += objectValues[0];
            objectValues[0] = std::max(0.02f, objectValues[0] * 0.85f);
            scaleY = scaleX;
            if (sequenceElapsed >= 10 && !Fade(8, false, false, false))
                return;
            break;
        case 3:
            UpdateAfterimage();
            break;
        case 4:
            AddScale(*this, 0.01f);
            Fade(40, false, true, true);
            break;
        case 5:
        case 6:
            UpdateSwirl(sequenceIndex == 6);
            break;
        default:
            break;
    }
    if (Ended(*this))
        return;
    if (Step() && Entered(1))
        End(*this);
}

// ---- 802: the close blast of 2C ----

void FerrowObject::StartCloseBlast() {
    shared_objects::EnterChosenSequence(*this);
    hitCounter = 1;
}

void FerrowObject::UpdateCloseBlast() {
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s == 0 || s == 1 || s == 4 || s == 5) {
        if (Owner().IsInHurtAction()) {
            // A hit on her breaks the blast into a row of shards ahead.
            for (int k = 0; k < 15; ++k) {
                const int32_t dy = Dice(60);
                const int32_t dx = Dice(15);
                SpawnEffect(kShardEffect, x + static_cast<float>(direction * (80 + 15 * k) + dx),
                            y + static_cast<float>(dy), direction, 1);
            }
            End(*this);
            return;
        }
        if (Owner().action == 412) {
            x = Owner().x + P(0) * static_cast<float>(Owner().direction);
            y = Owner().y;
            CheckGuardedCount(0);
            if ((s == 1 || s == 5) && sequenceElapsed >= 15) {
                NextSequence();
                return;
            }
        } else {
            SetSequence(s <= 1 ? 2 : 6);
            return;
        }
    }
    if (Step() && Entered(3))
        End(*this);
}

// ---- 848: afterimages, shells, decoys and debris ----

void FerrowObject::StartShell() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
            // The pose she left: one fixed picture.
            SetFrame(static_cast<int16_t>(std::clamp(shared_objects::ParamInt(*this, 1), 0, 255)));
            return;
        case 3:
            vx = 12.0f;
            vy = 7.0f;
            return;
        case 5:
            vx = P(0);
            vy = P(1);
            return;
        default:
            return;
    }
}

void FerrowObject::UpdateShell() {
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 2:
        case 4:
            vx = 0.0f;
            vy = 0.0f;
            Fade(15, false, false, false, true);
            return;
        case 3:
            vy -= 0.3f;
            if (Fade(15, false, false, false, true))
                shared_objects::Move(*this);
            return;
        case 5:
        case 6: {
            vy -= 0.5f;
            const float floor = GetFloorHeight();
            if (y + vy <= floor) {
                vx = 0.0f;
                vy = 0.0f;
                y = floor;
                SetSequence(7);
                return;
            }
            shared_objects::Move(*this);
            if (Fade(10, false, false, false, true))
                StepAnimation();
            return;
        }
        case 7:
            if (Fade(10, false, false, false, true))
                StepAnimation();
            return;
        case 9:
        case 10:
            if (sequenceIndex == 10 && !Fade(10, false, false, false, true))
                return;
            vx = P(1);
            shared_objects::Move(*this);
            // A decoy carried on without fading (the leap's) ends once it leaves the stage.
            if (StayOnStage())
                StepAnimation();
            return;
        default:
            return;
    }
}

// ---- 849: the slash trail ----

namespace {

// Each pair of sequences belongs to one normal: the owner's actions and the fading sequence.
struct SlashRow {
    int16_t first;
    int16_t last;
    int16_t actionA;
    int16_t actionB;
    int16_t fading;
    bool shrinks;
};
constexpr SlashRow kSlashRows[] = {
    {1, 2, 301, 321, 2, false}, {3, 4, 307, 307, 4, false}, {5, 6, 305, 322, 6, true}, {7, 7, 309, 309, 7, true}};

}  // namespace

void FerrowObject::UpdateSlashTrail() {
    for (const SlashRow& row : kSlashRows) {
        if (sequenceIndex < row.first || sequenceIndex > row.last)
            continue;
        if (Owner().action != row.actionA && Owner().action != row.actionB) {
            End(*this);
            return;
        }
        FollowOwner(0, 0);
        if (sequenceIndex == row.fading) {
            if (shared_objects::Alpha(*this) > 11) {
                shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 12);
                shared_objects::DarkenColour(*this, 0, 12, 12);
            }
            if (row.shrinks)
                MultiplyScale(*this, 0.98f);
        }
        // It stands still with her pose while she is in hit-stop.
        if (Owner().hitStop != 0)
            return;
        break;
    }
    Step();
}
