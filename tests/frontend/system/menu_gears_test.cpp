/*
 * Checks the arithmetic behind the turning gears: a tooth size is picked from a picture's width,
 * then a driving angle passes from gear to gear, reversed and scaled by tooth size at each mesh.
 */
#include <gtest/gtest.h>

#include "frontend/system/menu_gears.h"

using namespace menu_gears;

TEST(MenuGears, ToothSizesByPictureWidth) {
    struct Case {
        float width, size;
    };
    // Widths sit on both sides of each limit, such as 301 and 300, because the size does not grow
    // steadily with width.
    for (const Case& c : {Case{301, 48}, Case{300, 24}, Case{151, 24}, Case{150.9f, 48}, Case{101, 48},
                          Case{100, 12}, Case{71, 12}, Case{70, 24}, Case{51, 24}, Case{50, 12}, Case{8, 12}})
        EXPECT_EQ(ToothSizeForWidth(c.width), c.size) << "width " << c.width;
}

TEST(MenuGears, MeshedGearsTurnTheOtherWayByToothRatio) {
    std::map<int32_t, float> sizes = {{120, 48}, {119, 24}, {105, 12}, {102, 24}};
    auto angles = GearAngles(10.0f, sizes);
    EXPECT_EQ(angles.size(), 39u) << "every gear of both designs turns";
    EXPECT_FLOAT_EQ(angles[120], 10.0f);
    EXPECT_FLOAT_EQ(angles[101], 2.5f);
    EXPECT_FLOAT_EQ(angles[104], 5.0f);
    EXPECT_FLOAT_EQ(angles[119], -20.0f) << "meshes with 120: -(10) * 48 / 24";
    EXPECT_FLOAT_EQ(angles[105], -20.0f) << "on 119's axle";
    EXPECT_FLOAT_EQ(angles[102], 10.0f) << "meshes with 105: -(-20) * 12 / 24";
    EXPECT_FLOAT_EQ(angles[216], angles[210]) << "two meshes of equal gears turn back";
}
