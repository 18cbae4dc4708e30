/*
 * Works out the rotation of the curtain's gears from one master angle in a single pass over a
 * fixed table. Each row names a gear, how it is driven and by what. GearAngles fills a map as it
 * goes and reads partners back from it, with tooth sizes supplied by the caller.
 */
#include "frontend/system/menu_gears.h"

namespace menu_gears {

namespace {

enum class Link { Master, Scaled, Meshes, Axle };

struct GearRule {
    int32_t gear;
    Link link;
    float factorOrPartner;  // the master's factor (Scaled) or the partner gear's id
};

// In an order where every partner comes before the gears that follow it.
constexpr GearRule kTrain[] = {
    {116, Link::Master, 0}, {120, Link::Master, 0},  {202, Link::Master, 0},  {205, Link::Master, 0},
    {208, Link::Master, 0}, {209, Link::Master, 0},  {210, Link::Master, 0},  {213, Link::Master, 0},
    {101, Link::Scaled, 0.25f}, {206, Link::Scaled, 0.25f}, {104, Link::Scaled, 0.5f},
    {119, Link::Meshes, 120}, {105, Link::Axle, 119},  {102, Link::Meshes, 105}, {103, Link::Meshes, 102},
    {100, Link::Axle, 103},   {107, Link::Meshes, 119}, {108, Link::Meshes, 107}, {109, Link::Meshes, 108},
    {110, Link::Meshes, 109}, {118, Link::Meshes, 110}, {111, Link::Axle, 118},  {114, Link::Meshes, 111},
    {106, Link::Meshes, 114}, {113, Link::Axle, 106},  {117, Link::Meshes, 106}, {115, Link::Axle, 117},
    {112, Link::Meshes, 115}, {200, Link::Meshes, 206}, {201, Link::Meshes, 200}, {203, Link::Meshes, 205},
    {204, Link::Meshes, 203}, {207, Link::Meshes, 202}, {215, Link::Meshes, 209}, {212, Link::Meshes, 215},
    {214, Link::Meshes, 212}, {211, Link::Meshes, 214}, {217, Link::Meshes, 210}, {216, Link::Meshes, 217},
};

float SizeOf(const std::map<int32_t, float>& sizes, int32_t gear) {
    auto found = sizes.find(gear);
    return found == sizes.end() ? 12.0f : found->second;
}

}  // namespace

// The size does not grow steadily with the width: 51 to 70 gives 24, 71 to 100 falls through to
// 12, 101 to 150 gives 48, 151 to 300 gives 24 and anything wider 48. The fraction is cut first,
// so 300.9 counts as 300.
float ToothSizeForWidth(float width) {
    auto w = static_cast<int32_t>(width);
    if (w > 300)
        return 48.0f;
    if (w >= 151)
        return 24.0f;
    if (w >= 101)
        return 48.0f;
    if (w >= 51 && w <= 70)
        return 24.0f;
    return 12.0f;
}

std::map<int32_t, float> GearAngles(float master, const std::map<int32_t, float>& toothSizes) {
    std::map<int32_t, float> angles;
    for (const GearRule& rule : kTrain) {
        float angle = 0.0f;
        auto partner = static_cast<int32_t>(rule.factorOrPartner);
        switch (rule.link) {
        case Link::Master:
            angle = master;
            break;
        case Link::Scaled:
            angle = master * rule.factorOrPartner;
            break;
        case Link::Meshes:
            // With master 10, gear 206 stands at 2.5; if it has size 12 and gear 200 has size 24,
            // gear 200 gets -2.5 * 12 / 24 = -1.25. A partner whose row came later would be read
            // as 0 and leave this gear still.
            angle = -angles[partner] * SizeOf(toothSizes, partner) / SizeOf(toothSizes, rule.gear);
            break;
        case Link::Axle:
            angle = angles[partner];
            break;
        }
        angles[rule.gear] = angle;
    }
    return angles;
}

bool IsGearId(int32_t id) { return (id >= 100 && id <= 120) || (id >= 200 && id <= 217); }

}  // namespace menu_gears
