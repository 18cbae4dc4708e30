#pragma once

#include <cstdint>
#include <map>

// The gear train of the menu curtain: one master angle turns every gear, a gear that meshes with
// another turns the other way scaled by their tooth sizes, a gear on another's axle turns with it.
namespace menu_gears {

constexpr float kDegreesPerFrame = 0.4f;

// The tooth size of a gear picture of width w (truncated to an integer).
float ToothSizeForWidth(float width);

// Rotation of every gear (by design object id) for the master angle, given each gear's tooth
// size. Gears missing from `toothSizes` count as size 12.
std::map<int32_t, float> GearAngles(float master, const std::map<int32_t, float>& toothSizes);

// The gear ids of the upper (100..120) and lower (200..217) designs.
bool IsGearId(int32_t id);

}  // namespace menu_gears
