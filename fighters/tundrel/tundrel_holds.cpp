// What Tundrel's throws share (the vortex throw 570, 571, the leaping throw 603 and the triple slam
// 608): the opponent held beside him, the camera pinned on him, the spin at the top of a leap.
#include "fighters/tundrel/tundrel.h"

const Tundrel::SpinHold Tundrel::kThrowSpin[7] = {
    {44.0f, 128.0f, -135.0f}, {50.0f, 85.0f, -60.0f},  {20.0f, 60.0f, -10.0f}, {-28.0f, 50.0f, 45.0f},
    {-55.0f, 100.0f, 90.0f},  {-50.0f, 140.0f, 135.0f}, {-5.0f, 150.0f, 180.0f}};

void Tundrel::HoldOpponentAt(Character& o, float dx, float dy, float rotation, int16_t pose, bool withSpeed) const {
    const float carriedX = withSpeed ? vx : 0.0f;
    const float carriedY = withSpeed ? vy : 0.0f;
    o.x = x + (carriedX + dx) * static_cast<float>(direction);
    o.y = y + dy + carriedY;
    o.rotationZ = rotation;
    if (pose >= 0)
        o.SetAction(pose);
}

void Tundrel::PinCameraOnHim() const {
    ForceCameraX(true, x);
    ForceCameraY(true, y);
}
