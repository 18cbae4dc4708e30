// Ferrow's clones (847) and guard ornaments (998).
//
// A clone copies her pose every frame at P1 from her (+cloneDistance the first, -cloneDistance the
// second) and strikes as part of her own attack (one hit group, one result); the opponent's attacks
// never strike it. It fades in by 10 a frame while she has clones and fades out by 10 once she has
// none (C0 2). The guard ornaments (P1 0 near, 1 far) follow her while she guards, growing from 1
// to 4 over and over; when the guard ends they fade, and the near one lets the next guard have a
// pair of its own.
#include <algorithm>

#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow_object.h"

namespace {

constexpr int16_t kFadingOut = 2;

// Where an ornament follows her: the standing guards 150..153, the crouching ones 154..157, the
// air guard 158 (near and far ahead, the height).
struct OrnamentPlace {
    int16_t first;
    int16_t last;
    int32_t nearAhead;
    int32_t farAhead;
    int32_t above;
};
constexpr OrnamentPlace kOrnamentPlaces[] = {
    {154, 157, 30, 70, 80}, {150, 153, 20, 60, 130}, {158, 158, 30, 70, 150}};

// Her pose and place at `offset` from her.
void MirrorOwner(FerrowObject& o) {
    const Ferrow& f = o.Owner();
    o.pivotOffsetX = f.pivotOffsetX;
    o.pivotOffsetY = f.pivotOffsetY;
    o.rotationZ = f.rotationZ;
    o.direction = f.direction;
    o.x = f.x + static_cast<float>(f.direction) * o.P(1);
    o.y = f.y;
    o.currentFrame = f.CurrentFrameData();
    o.UpdateSpriteFromFrame();
}

}  // namespace

void FerrowObject::StartClone() {
    const Ferrow& f = Owner();
    currentFrame = f.CurrentFrameData();
    shared_objects::SetAlpha(*this, 0);
    UpdateSpriteFromFrame();
    freezeExempt = 1;
    damageable = 0;
    direction = f.direction;
    x = f.x + static_cast<float>(direction) * P(1);
    y = f.y;
    JoinHitGroup(&Owner());
}

void FerrowObject::UpdateClone() {
    MirrorOwner(*this);
    if (objectCounters[0] == 0) {
        shared_objects::SetAlpha(*this, std::min(255, shared_objects::Alpha(*this) + 10));
        if (Owner().cloneCount > 0)
            return;
        objectCounters[0] = kFadingOut;
    }
    if (objectCounters[0] == kFadingOut)
        Fade(10, false, false, false);
}

void FerrowObject::UpdateGuardOrnament() {
    const bool near = P(1) == 0.0f;
    for (const OrnamentPlace& place : kOrnamentPlaces)
        if (OwnerIn(place.first, place.last))
            FollowOwner(near ? place.nearAhead : place.farAhead, place.above);
    scaleX += 0.4f;
    if (scaleX > 4.0f)
        scaleX = 1.0f;
    scaleY = scaleX;
    if (objectCounters[0] == 0 && !OwnerIn(150, 158)) {
        objectCounters[0] = 1;
        if (near)
            Owner().guardEffectShown = 0;
    }
    if (objectCounters[0] == 1 && !Fade(10, false, false, false))
        return;
    Step();
}
