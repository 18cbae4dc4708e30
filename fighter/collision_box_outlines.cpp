// The debug outlines of an object's world boxes.
#include "engine/gfx/renderer.h"
#include "fighter/attack_object.h"
#include "fighter/battle_link.h"

namespace {

constexpr uint32_t kBodyBoxColour = 0xFF00FFFFu;
constexpr uint32_t kHurtBoxColour = 0xFF0000FFu;
constexpr uint32_t kAttackBoxColour = 0xFFFF0000u;

struct ScreenPoint {
    float x;
    float y;
};

// The translation is added before scaling, so it is in world units: with scale 2 and translateX
// 100, a world x of 50 lands at screen x 300.
ScreenPoint ToScreen(float x, float y) {
    const CameraView camera = battle_link::GetCameraView();
    return {camera.scale * (camera.translateX + x), camera.scale * (camera.translateY + y)};
}

void Line(float x1, float y1, float x2, float y2, uint32_t colour) {
    const ScreenPoint a = ToScreen(x1, y1);
    const ScreenPoint b = ToScreen(x2, y2);
    CRendererInstance.DrawLine(a.x, a.y, b.x, b.y, colour);
}

// Draws an upright rectangle when edges is null. Otherwise left/top and right/bottom are two
// opposite corners of a rotated box, not its extremes, and the edge vectors give the other two.
void OutlineBox(const WorldBox& box, const EdgeVectors* edges, uint32_t colour) {
    const auto left = static_cast<float>(box.left);
    const auto top = static_cast<float>(box.top);
    const auto right = static_cast<float>(box.right);
    const auto bottom = static_cast<float>(box.bottom);
    if (edges == nullptr) {
        Line(left, top, right, top, colour);
        Line(right, top, right, bottom, colour);
        Line(right, bottom, left, bottom, colour);
        Line(left, bottom, left, top, colour);
        return;
    }
    // A rotated box: its two corners, each with the two edge vectors.
    const auto ux = static_cast<float>(edges->x1);
    const auto uy = static_cast<float>(edges->y1);
    const auto vx = static_cast<float>(edges->x2);
    const auto vy = static_cast<float>(edges->y2);
    // The outline closes when the two vectors add up to the diagonal. From (0,0) to (10,50) with
    // vectors (30,20) and (-20,30), the first corner reaches (30,20) and (-20,30), and the
    // opposite corner reaches the same two points by subtracting.
    Line(left, top, left + ux, top + uy, colour);
    Line(left, top, left + vx, top + vy, colour);
    Line(right, bottom, right - ux, bottom - uy, colour);
    Line(right, bottom, right - vx, bottom - vy, colour);
}

}  // namespace

// The body box link serves only as a sign that there is a body box. The hurt and attack loops stop
// at kMaxFrameBoxes even if a count is larger, which keeps the indexing within that limit, and a
// null edge link selects the upright outline for that box.
void AttackObject::DrawCollisionBoxes() {
    if (worldBoxes.bodyBoxLink != nullptr)
        OutlineBox(worldBoxes.bodyBox, nullptr, kBodyBoxColour);
    for (int i = 0; i < hurtBoxCount && i < kMaxFrameBoxes; ++i)
        OutlineBox(worldBoxes.hurtBoxes[i], worldBoxes.hurtEdgeLinks[i], kHurtBoxColour);
    for (int i = 0; i < attackBoxCount && i < kMaxFrameBoxes; ++i)
        OutlineBox(worldBoxes.attackBoxes[i], worldBoxes.attackEdgeLinks[i], kAttackBoxColour);
}
