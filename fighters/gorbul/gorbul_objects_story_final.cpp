// Gorbul's objects of the final phase: the shock rings, pieces and meteors 940, 941 and 942 of the
// leaps and rains (a meteor rises off the top of the screen and falls back at a random x, each
// action a little slower than the one before), the rings, pieces and rising rocks 943 of the
// time-out, the flash 944 of a new tier, the ticker 949 that counts the final minute down, and the
// motes 970 that gather toward his body.
//
// Fields: 940..943 objectValues[0] the spin, a meteor's objectCounters[0] its state (0 rising, 1
// falling, 2 bouncing away); 970 objectValues[0] the spin, [1], [2] the centre it gathers to.
#include "engine/util/math.h"
#include "fighter/story_countdown.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

constexpr uint8_t kOverlay = 3;

using O = GorbulObject;

// The meteors' fall (g1), their bounce off the ground line (r(n) x 0.1 + b up) and their fall
// after it (g2).
struct MeteorRow {
    int16_t action;
    float fall;
    uint32_t bounceRoll;
    float bounceBase;
    float fallAway;
};
constexpr MeteorRow kMeteors[] = {
    {940, 0.1f, 50, 3.0f, 0.2f}, {941, 0.075f, 30, 2.0f, 0.1f}, {942, 0.05f, 20, 2.0f, 0.075f}};

const MeteorRow& MeteorOf(int16_t action) {
    for (const MeteorRow& row : kMeteors)
        if (row.action == action)
            return row;
    return kMeteors[0];
}

// ---- 940..943 ----

void StartMeteorFamily(O& o) {
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 1)
        o.hitCounter = 1;
    if (o.sequenceIndex < 2)
        return;
    o.CreateMaskSprite(kMask);
    if (o.maskSprite) {
        o.maskSprite->scaleX = 10.0f;
        o.maskSprite->scaleY = 10.0f;
        o.maskSprite->x = o.x;
        o.maskSprite->y = o.GetFloorHeight();
        o.maskSprite->direction = o.direction;
    }
    o.StartTumbling();
}

void FollowWithMask(O& o) {
    if (o.maskSprite)
        o.maskSprite->x = o.x;
}

// A meteor: up off the top of the screen, down at a random x, off the ground line and away.
void RunMeteor(O& o) {
    const MeteorRow& row = MeteorOf(o.action);
    int16_t& state = o.objectCounters[0];
    if (o.OwnerHurt()) {
        state = 2;
        o.hitCounter = 0;
    }
    if (state == 0 && o.y > 1280.0f) {
        O::Roll(50);
        o.vy = 0.0f;
        o.x = O::Roll(1280);
        FollowWithMask(o);
        state = 1;
    }
    if (state == 1) {
        o.vy -= row.fall;
        o.CheckGuardedCount(0);
        if (o.y <= 0.0f) {
            o.hitCounter = 0;
            const float up = O::Roll(row.bounceRoll) * 0.1f + row.bounceBase;
            const float across = O::Roll(7) - 3.0f;
            o.vy = up;
            o.vx = across;
            state = 2;
        }
        if (o.hitCounter == 0)
            state = 2;
    }
    if (state == 2) {
        o.hitCounter = 0;
        FollowWithMask(o);
        o.vy -= row.fallAway;
        if (!o.FadeOut(13))
            return;
    }
    o.rotationZ += o.objectValues[0];
}

void UpdateMeteorFamily(O& o) {
    const int16_t s = o.sequenceIndex;
    const bool rising = o.action == 943;
    if (s == 0) {
        if (!o.RunShockRing())
            return;
    } else if (s == 1) {
        shared_objects::AddScale(o, o.P(1));
        if (o.sequenceElapsed >= 2)
            o.hitCounter = 0;
        if (!o.FadeOut(3))
            return;
    } else if (s == 2 || s == 3) {
        if (!o.RunTumblingPiece(rising ? 0.1f : 0.25f))
            return;
    } else if (rising) {
        o.vy += 0.25f;
        o.rotationZ += o.objectValues[0];
    } else {
        RunMeteor(o);
        if (shared_objects::Ended(o))
            return;
    }
    o.Move();
    o.Step();
}

// ---- 944 ----

void UpdateTierFlash(O& o) {
    shared_objects::AddScale(o, 0.2f);
    if (o.FadeOut(15))
        o.Step();
}

// ---- 970 ----

void StartMote(O& o) {
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex > 1)
        return;
    o.rotationZ = O::Roll(360);
    o.objectValues[0] = O::Roll(12) - 6.0f;
    const float scale = O::Roll(15) * 0.1f + 0.5f;
    shared_objects::SetScale(o, scale);
    if (const CharacterEx* owner = o.ownerFighter) {
        o.objectValues[1] =
            owner->x + static_cast<float>(o.direction) * static_cast<float>(owner->FramePointX(kFrameSpawnPoint));
        o.objectValues[2] = owner->y - static_cast<float>(owner->FramePointY(kFrameSpawnPoint));
    }
}

void UpdateMote(O& o) {
    if (o.sequenceIndex <= 1) {
        o.P(1) *= 0.95f;
        shared_objects::MultiplyScale(o, 0.98f);
        o.rotationZ += o.objectValues[0];
        o.x = o.objectValues[1] + static_cast<float>(o.direction) * CosDeg(-o.P(0)) * o.P(1);
        o.y = o.objectValues[2] + SinDeg(-o.P(0)) * o.P(1);
        if (shared_objects::Alpha(o) <= 5) {
            o.Die();
            return;
        }
        shared_objects::SetAlpha(o, shared_objects::Alpha(o) - 5);
    }
    o.Step();
}

}  // namespace

bool GorbulObject::StartFinalPhaseObject() {
    switch (action) {
        case 940:
        case 941:
        case 942:
        case 943:
            StartMeteorFamily(*this);
            return true;
        case 944:
            shared_objects::EnterChosenSequence(*this);
            return true;
        case 970:
            StartMote(*this);
            return true;
        default:
            return false;
    }
}

bool GorbulObject::UpdateFinalPhaseObject() {
    switch (action) {
        case 940:
        case 941:
        case 942:
        case 943:
            UpdateMeteorFamily(*this);
            return true;
        case 944:
            UpdateTierFlash(*this);
            return true;
        case 949:
            shared_objects::TickStoryCountdown(*this, kOverlay);
            return true;
        case 970:
            UpdateMote(*this);
            return true;
        default:
            return false;
    }
}
