/*
 * Checks the conversion of boxes, segments and edges from a character's own coordinates into world
 * coordinates, including mirroring, rotation and extreme values. World y runs downward while a
 * character's height runs upward, so the height is subtracted from the box's y values. The tests
 * share no state: each passes literal boxes to the functions and compares with values worked out
 * by hand or, for rotation, with a calculation in doubles.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/util/math.h"
#include "fighter/world_boxes.h"
#include "platform/os/rounding.h"

// GoogleTest finds this function by argument-dependent lookup and uses it to print boxes in failed
// comparisons, so it must stay in the namespace of WorldBox.
void PrintTo(const WorldBox& b, std::ostream* out) {
    *out << "(" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << ")";
}

TEST(WorldBoxes, UprightBoxesFollowTheFacingAndTheCeilOfThePosition) {
    platform::ScopedRoundingUpward rounding;
    // The position is rounded up before use: 100.2 becomes 101, and -3.5 becomes -3. Facing left,
    // the sides are subtracted and swapped, 101 - 30 = 71 and 101 - 10 = 91, so left stays below
    // right. In the air, 120.5 becomes 121 and the top is -90 - 121 = -211.
    const struct {
        const char* name;
        CharacterBox box;
        float x, y;
        int8_t direction;
        WorldBox expected;
    } cases[] = {
        {"facing left at 100.2", {10, -50, 30, 0}, 100.2f, 0.0f, -1, {71, -50, 91, 0}},
        {"facing right at 100.2", {10, -50, 30, 0}, 100.2f, 0.0f, 1, {111, -50, 131, 0}},
        {"in the air", {-20, -90, 20, 0}, 640.0f, 120.5f, 1, {620, -211, 660, -121}},
        {"below the floor", {-20, -90, 20, 0}, 640.0f, -3.5f, -1, {620, -87, 660, 3}},
        {"negative x", {0, 0, 5, 5}, -0.5f, 0.0f, 1, {0, 0, 5, 5}},
    };
    for (const auto& c : cases) {
        int32_t cx = CeilToInt(c.x), cy = CeilToInt(c.y);
        EXPECT_EQ(BoxToWorld(c.box, cx, cy, c.direction), c.expected) << c.name;
    }
}

TEST(WorldBoxes, SegmentsMirrorAndExchangeTheirPointsFacingLeft) {
    CharacterBox segment{10, -50, 30, 0};  // from (10, -50) to (30, 0)
    EXPECT_EQ(SegmentToWorld(segment, 100, 0, 1), (WorldBox{110, -50, 130, 0}));
    // Facing left, (30, 0) becomes the first point at (70, 0) and (10, -50) the second at (90,
    // -50). The x values stay in order, but top may now be greater than bottom because each y
    // moves with its point.
    EXPECT_EQ(SegmentToWorld(segment, 100, 0, -1), (WorldBox{70, 0, 90, -50}));
    EXPECT_EQ(SegmentToWorld(segment, 100, 20, -1), (WorldBox{70, -20, 90, -70}));

    EdgeVectors edges{3, -4, 5, 6};
    const EdgeVectors right = FaceEdges(edges, 1);
    // Mirroring turns the edge (5, 6) into (-5, 6), and running it from the opposite end gives (5,
    // -6). The two edges also change places, so this one comes first.
    const EdgeVectors left = FaceEdges(edges, -1);
    EXPECT_EQ(right.x1, 3);
    EXPECT_EQ(right.y2, 6);
    EXPECT_EQ(left.x1, 5);
    EXPECT_EQ(left.y1, -6);
    EXPECT_EQ(left.x2, 3);
    EXPECT_EQ(left.y2, 4);
}

TEST(WorldBoxes, RotationAtExactAnglesGivesHandComputedCorners) {
    const CharacterBox box{0, -40, 20, 0};
    // Corner 1 is the box's left and bottom, (0, 0), and corner 2 its right and top, (20, -40).
    // Edge 1 runs up the left side and edge 2 along the bottom, both starting at corner 1.
    RotatedBox r0 = RotateBox(box, 0, 0, 0);
    EXPECT_EQ(r0.corners.left, 0);
    EXPECT_EQ(r0.corners.top, 0);
    EXPECT_EQ(r0.corners.right, 20);
    EXPECT_EQ(r0.corners.bottom, -40);
    EXPECT_EQ(r0.edges.x1, 0);
    EXPECT_EQ(r0.edges.y1, -40);
    EXPECT_EQ(r0.edges.x2, 20);
    EXPECT_EQ(r0.edges.y2, 0);

    // A quarter turn about the pivot (10, -20): (x, y) -> (10 - (y + 20), -20 + (x - 10)).
    RotatedBox r90 = RotateBox(box, 90, 10, -20);
    EXPECT_EQ(r90.corners.left, -10);   // (0, 0) ->
    EXPECT_EQ(r90.corners.top, -30);
    EXPECT_EQ(r90.corners.right, 30);   // (20, -40) ->
    EXPECT_EQ(r90.corners.bottom, -10);
    EXPECT_EQ(r90.edges.x1, 40);
    EXPECT_EQ(r90.edges.y1, 0);
    EXPECT_EQ(r90.edges.x2, 0);
    EXPECT_EQ(r90.edges.y2, 20);
}

// Whatever the quadrant, corner 1 and its two edge vectors span the rotated box and corner 2 is
// the opposite corner.
TEST(WorldBoxes, RotatedCornersAndEdgesSpanTheRotatedBoxAtEveryAngle) {
    const CharacterBox box{-15, -70, 45, -10};
    const int px = 5, py = -30;
    // Steps of 7 degrees reach into each quadrant, and the range takes in negative angles and
    // angles beyond a full turn.
    for (int angle = -360; angle <= 720; angle += 7) {
        RotatedBox r = RotateBox(box, angle, px, py);
        double s = SinDegI(angle), c = CosDegI(angle);
        // The same rotation in doubles without rounding, used as the reference. The tolerances
        // below leave room for the integer results of RotateBox.
        auto rotate = [&](double x, double y, double& ox, double& oy) {
            ox = px + c * (x - px) - s * (y - py);
            oy = py + s * (x - px) + c * (y - py);
        };
        double corners[4][2];
        rotate(box.left, box.top, corners[0][0], corners[0][1]);
        rotate(box.right, box.top, corners[1][0], corners[1][1]);
        rotate(box.left, box.bottom, corners[2][0], corners[2][1]);
        rotate(box.right, box.bottom, corners[3][0], corners[3][1]);
        auto isCorner = [&](double x, double y) {
            for (auto& k : corners)
                if (std::fabs(k[0] - x) <= 3.0 && std::fabs(k[1] - y) <= 3.0)
                    return true;
            return false;
        };
        const double x1 = r.corners.left, y1 = r.corners.top;
        EXPECT_TRUE(isCorner(x1, y1)) << "angle " << angle;
        EXPECT_TRUE(isCorner(x1 + r.edges.x1, y1 + r.edges.y1)) << "angle " << angle;
        EXPECT_TRUE(isCorner(x1 + r.edges.x2, y1 + r.edges.y2)) << "angle " << angle;
        EXPECT_NEAR(x1 + r.edges.x1 + r.edges.x2, r.corners.right, 4.0) << "angle " << angle;
        EXPECT_NEAR(y1 + r.edges.y1 + r.edges.y2, r.corners.bottom, 4.0) << "angle " << angle;
        // The box is 60 by 60, so the product of the edge lengths must stay near 3600.
        EXPECT_NEAR(std::hypot(r.edges.x1, r.edges.y1) * std::hypot(r.edges.x2, r.edges.y2), 60.0 * 60.0, 200.0)
            << "the edges keep the box's sides, angle " << angle;
    }
}

TEST(WorldBoxes, HostileCoordinatesSaturateInsteadOfOverflowing) {
    CharacterBox huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    WorldBox right = BoxToWorld(huge, 1000, -1000, 1);
    // INT_MIN + 1000 still fits, while INT_MAX + 1000 does not and stays at INT_MAX. Facing left,
    // it is 1000 - INT_MIN that goes past the top and is held there.
    EXPECT_EQ(right.left, INT_MIN + 1000);
    EXPECT_EQ(right.right, INT_MAX);
    WorldBox left = SegmentToWorld(huge, 1000, 1000, -1);
    EXPECT_EQ(left.left, 1000 - INT_MAX);
    EXPECT_EQ(left.right, INT_MAX);
    // No corner values are expected; the call just has to return with a pivot at the limits.
    RotatedBox r = RotateBox(huge, 45, INT_MAX, INT_MIN);
    (void)r;
    // Converting NaN or a float outside the int range directly is undefined in C++, so CeilToInt
    // has to give these results itself.
    EXPECT_EQ(CeilToInt(NAN), 0);
    EXPECT_EQ(CeilToInt(1e20f), INT_MAX);
    EXPECT_EQ(CeilToInt(-1e20f), INT_MIN);
}

TEST(WorldBoxes, BodyBoxesUseTheFloatPosition) {
    // Here the position is not rounded up: 100.25 - 20 = 80.25. Facing left, the sides swap:
    // 100.25 - 25 = 75.25. These fractions are exact in binary, so plain equality works.
    FloatBox right = BodyBoxToWorld({-20, -80, 25, 0}, 100.25f, 10.5f, 1);
    EXPECT_EQ(right.left, 80.25f);
    EXPECT_EQ(right.right, 125.25f);
    EXPECT_EQ(right.top, -90.5f);
    EXPECT_EQ(right.bottom, -10.5f);
    FloatBox left = BodyBoxToWorld({-20, -80, 25, 0}, 100.25f, 10.5f, -1);
    EXPECT_EQ(left.left, 75.25f);
    EXPECT_EQ(left.right, 120.25f);
}
