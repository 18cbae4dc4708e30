/*
 * Checks a ribbon trail, the textured band drawn behind a moving object, from the curve arithmetic
 * up to the recorded draw call. The fixture places a bare owner and calls Init, which records that
 * position; after that it moves the owner and calls Update, which puts the new position at the
 * front and rebuilds the newest part of the strip. The expected geometry is worked out by hand
 * from a Hermite curve through the positions. Further tests hold the trail to its point limit,
 * shrink it, lend it from a pool and send it through the camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/camera.h"
#include "engine/gfx/texture_manager.h"
#include "fighter/ribbon_trail.h"
#include "platform/os/rounding.h"
#include "support/recording_graphics.h"

namespace {

// Copies from index 0, which for a trail's queues is the newest entry, so the expected lists below
// read from the owner backwards.
std::vector<Vec2> Contents(const RingDeque<Vec2>& queue) {
    std::vector<Vec2> items;
    for (size_t i = 0; i < queue.size(); ++i)
        items.push_back(queue[i]);
    return items;
}

// An owner that only stands where the test puts it.
struct PointOwner : AnimationObject {
    void SetSequence(int16_t) override {}
    void ResetSequence() override {}
    bool NextSequence() override { return false; }
    void PrevSequence() override {}
    void SetFrame(int16_t) override {}
    bool NextFrame() override { return false; }
    void PrevFrame() override {}
    void Update() override {}
};

struct TrailFixture : ::testing::Test {
    // Declared first, so the rounding mode is in force before the trail is built and until it is
    // gone.
    platform::ScopedRoundingUpward rounding;
    PointOwner owner;
    FrameData frame;
    CRibbonTrail trail;

    // Half-width 2, two vertex pairs per segment, ten points.
    void Start(float x, float y, int32_t maxPoints = 10) {
        // The owner has to stand in place before Init, because Init already records its position
        // as the first point.
        owner.x = x;
        owner.y = y;
        trail.Init(&owner, frame, 2.0f, maxPoints, 2, 2);
    }
    void MoveTo(float x, float y) {
        owner.x = x;
        owner.y = y;
        trail.Update();
    }
};

// A vertex pair of the strip: its centre on the curve and the direction of its normal (any
// length), from the newest pair (0) on.
struct ExpectedPair {
    int pair;
    Vec2 centre;
    Vec2 normal;
};

void ExpectPairs(const CRibbonTrail& trail, const std::vector<ExpectedPair>& pairs, const std::string& when) {
    for (const ExpectedPair& e : pairs) {
        // A zero normal would divide by zero here, so each expected pair needs a direction. {-3,
        // -1} has length sqrt(10) and gives an offset of about (-1.897, -0.632), which is 2 long
        // like the band's half-width.
        const float length = std::sqrt(e.normal.x * e.normal.x + e.normal.y * e.normal.y);
        const Vec2 offset{2.0f * e.normal.x / length, 2.0f * e.normal.y / length};
        // Pair n occupies entries 2n and 2n + 1: the centre minus the normal first, then the
        // centre plus it.
        const Vec2 minus = trail.strip.at(static_cast<size_t>(2 * e.pair));
        const Vec2 plus = trail.strip.at(static_cast<size_t>(2 * e.pair + 1));
        const std::string what = when + ", pair " + std::to_string(e.pair);
        EXPECT_NEAR(minus.x, e.centre.x - offset.x, 1e-4) << what;
        EXPECT_NEAR(minus.y, e.centre.y - offset.y, 1e-4) << what;
        EXPECT_NEAR(plus.x, e.centre.x + offset.x, 1e-4) << what;
        EXPECT_NEAR(plus.y, e.centre.y + offset.y, 1e-4) << what;
    }
}

TEST(Vec2Test, HermiteAndNormalise) {
    // At s = 1/2 the basis is 1/2, 1/8, 1/2, -1/8.
    const Vec2 mid = Vec2Hermite({10, 0}, {-10, -10}, {0, 0}, {4, 8}, 0.5f);
    // x is 10/2 - 10/8 + 0/2 - 4/8 = 3.25 and y is 0 - 10/8 + 0 - 8/8 = -2.25. The arguments are
    // start point, start tangent, end point, end tangent.
    EXPECT_FLOAT_EQ(mid.x, 5.0f - 1.25f - 0.5f);
    EXPECT_FLOAT_EQ(mid.y, -1.25f - 1.0f);
    // At either end the basis leaves just that end's point, so the tangents must drop out exactly.
    EXPECT_EQ(Vec2Hermite({1, 2}, {5, 5}, {3, 4}, {7, 7}, 0.0f), (Vec2{1, 2}));
    EXPECT_EQ(Vec2Hermite({1, 2}, {5, 5}, {3, 4}, {7, 7}, 1.0f), (Vec2{3, 4}));
    EXPECT_EQ(Vec2Normalize({3, -4}), (Vec2{0.6f, -0.8f}));
    EXPECT_EQ(Vec2Normalize({0, 0}), (Vec2{0, 0})) << "a standing owner gives no direction, not NaN";
}

TEST_F(TrailFixture, InitRecordsTheOwnerAndFillsTheVertexArray) {
    Start(30.0f, 40.0f);
    EXPECT_EQ(Contents(trail.positions), (std::vector<Vec2>{{30, 40}}));
    // One position gives no direction yet, so both sides of the first pair lie on the owner itself
    // instead of 2 to either side.
    EXPECT_EQ(Contents(trail.strip), (std::vector<Vec2>{{30, 40}, {30, 40}}));
    // Ten segments of two pairs with two vertices each, plus the pair that opens the strip: 42.
    ASSERT_EQ(trail.vertices.size(), 2u * 10u * 2u + 2u);
    for (size_t j = 0; j < trail.vertices.size(); ++j) {
        EXPECT_EQ(trail.vertices[j].color, 0xFFFFFFFFu);
        EXPECT_EQ(trail.vertices[j].rhw, 1.0f);
        EXPECT_EQ(trail.vertices[j].z, 0.0f);
        EXPECT_EQ(trail.vertices[j].u, 0.0f) << "no texture: no span";
    }
    EXPECT_EQ(trail.active, 1);
    EXPECT_EQ(trail.shrink, 0);
}

TEST_F(TrailFixture, SegmentsFollowTheHermiteCurveWithNormalsToTheLeftOfTheTravel) {
    Start(0.0f, 0.0f);
    // Two positions: straight segment, both tangents 0; the first pair turns across the travel.
    MoveTo(10.0f, 0.0f);
    ASSERT_EQ(trail.strip.size(), 2u + 2u * 2u);
    // The owner moves towards +x, so left is +y. Pair 1 is the middle of the segment and pair 2
    // its older end.
    ExpectPairs(trail, {{0, {10, 0}, {0, 1}}, {1, {5, 0}, {0, 1}}, {2, {0, 0}, {0, 1}}}, "second position");

    // Three positions: P1-P2 is built again with tangent P2 - P0 = (-10, -10) at P1, then P0-P1.
    // Midpoints: 1/2 P1 + 1/8 T1 + 1/2 P2 = (3.75, -1.25) and 1/2 P0 + 1/2 P1 - 1/8 T1 = (11.25, 6.25).
    MoveTo(10.0f, 10.0f);
    ASSERT_EQ(trail.strip.size(), 2u + 2u * 2u * 2u);
    // Each normal is the step from the next older pair, turned a quarter to the left. From pair 2
    // to pair 1 the step is (1.25, 6.25), which turns into (-6.25, 1.25), the direction of (-5,
    // 1). The oldest pair has nothing behind it and keeps its earlier normal.
    ExpectPairs(trail,
                {{0, {10, 10}, {-3, -1}},
                 {1, {11.25f, 6.25f}, {-5, 1}},
                 {2, {10, 0}, {-1, 5}},
                 {3, {3.75f, -1.25f}, {1, 3}},
                 {4, {0, 0}, {0, 1}}},
                "third position");

    // Four positions: P1-P2 now has tangent P3 - P1 = (-10, -10) at P2 and P2 - P0 = (10, -10) at
    // P1: midpoint (5, 5) + (1.25, -1.25) + (5, 0) + (1.25, 1.25). The pair at P2 is kept.
    MoveTo(0.0f, 10.0f);
    ASSERT_EQ(trail.strip.size(), 2u + 3u * 2u * 2u);
    // Entries 6 and 7 are pair 3. Averaging its two sides cancels the offset along the normal, so
    // the curve point is checked by itself.
    const Vec2 mid12{(trail.strip[6].x + trail.strip[7].x) / 2, (trail.strip[6].y + trail.strip[7].y) / 2};
    EXPECT_NEAR(mid12.x, 12.5f, 1e-4);
    EXPECT_NEAR(mid12.y, 5.0f, 1e-4);
    ExpectPairs(trail, {{0, {0, 10}, {1, -3}}, {4, {10, 0}, {-1, 5}}, {6, {0, 0}, {0, 1}}}, "fourth position");
}

TEST_F(TrailFixture, TheTrailKeepsOnePositionMoreThanItsLimit) {
    Start(0.0f, 0.0f);
    for (int i = 1; i <= 30; ++i) {
        MoveTo(static_cast<float>(i * 7), static_cast<float>((i % 3) * 5));
        // A limit of ten points means ten segments, and those need eleven positions.
        ASSERT_LE(trail.positions.size(), 11u) << "update " << i;
        // Positions and strip must be trimmed together: four vertices go with each segment, so
        // eleven positions leave 2 + 4 * 10 = 42.
        ASSERT_EQ(trail.strip.size(), 2 + 2 * 2 * (trail.positions.size() - 1)) << "update " << i;
    }
    EXPECT_EQ(trail.positions.size(), 11u);
    EXPECT_EQ(trail.strip.size(), trail.vertices.size()) << "the longest strip fills the array";
    EXPECT_EQ(trail.positions[0], (Vec2{210, 0}));
}

// A fighter's pool lends the trails it made, makes a new one once all are out (an object that asks
// for a trail always has one), takes every trail back, and lends a given-back trail again; each it
// made ahead has room for the longest bands the fighters draw, so that running one never grows its
// queues or its vertices.
TEST_F(TrailFixture, APoolLendsItsTrailsMakesOneMoreWhenAllAreOutAndNeverGrowsThem) {
    // Declared before the pointers, so it outlives the trails still lent when the test ends.
    RibbonTrailPool pool(2);
    RibbonTrailPtr first = pool.Take();
    RibbonTrailPtr second = pool.Take();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    RibbonTrailPtr third = pool.Take();
    ASSERT_NE(third, nullptr) << "every trail made ahead is out, and the newcomer still gets one";
    // The peak number out at once, not the current one: it stays at 3 below although trails come
    // back.
    EXPECT_EQ(pool.MostLent(), 3u);
    third.reset();
    second.reset();
    EXPECT_EQ(pool.SpareCount(), 2u) << "the new trail joins the pool when given back";
    RibbonTrailPtr fourth = pool.Take();
    RibbonTrailPtr fifth = pool.Take();
    EXPECT_EQ(pool.MostLent(), 3u) << "three out at once, as before";
    fourth.reset();
    fifth.reset();
    // The address is kept before the trail goes back, to show that the one returned last is the
    // one lent next.
    CRibbonTrail* given = first.get();
    first.reset();
    EXPECT_EQ(pool.SpareCount(), 3u);
    RibbonTrailPtr again = pool.Take();
    EXPECT_EQ(again.get(), given);

    struct Band {
        int32_t points;
        int32_t pairs;
    };
    // The two long bands need the same room, 2 * 120 * 1 + 2 = 2 * 60 * 2 + 2 = 242 vertices; the
    // short one needs 42.
    for (const Band band : {Band{120, 1}, Band{60, 2}, Band{10, 2}}) {
        // Taken before Init, so growth during Init is caught as well as growth during the updates.
        // The 200 updates run past the longest limit of 120.
        const SpriteVertex* vertices = again->vertices.data();
        const size_t positionRoom = again->positions.capacity();
        const size_t stripRoom = again->strip.capacity();
        again->Init(&owner, frame, 2.0f, band.points, band.pairs, 2);
        for (int i = 1; i <= 200; ++i) {
            owner.x = static_cast<float>(i * 3);
            owner.y = static_cast<float>((i % 5) * 4);
            again->Update();
        }
        EXPECT_EQ(again->vertices.data(), vertices) << band.points << " points";
        EXPECT_EQ(again->positions.capacity(), positionRoom) << band.points << " points";
        EXPECT_EQ(again->strip.capacity(), stripRoom) << band.points << " points";
    }
}

TEST_F(TrailFixture, AnInactiveShrinkingTrailRetractsOneSegmentAnUpdate) {
    Start(0.0f, 0.0f);
    for (int i = 1; i <= 4; ++i)
        MoveTo(static_cast<float>(i * 10), 0.0f);
    trail.active = 0;
    trail.shrink = 1;
    // Five positions make 18 vertices, and each update takes four. A lone position still has its
    // pair of 2, then the strip is empty and stays so.
    const std::vector<size_t> strips = {14, 10, 6, 2, 0, 0};
    for (size_t step = 0; step < strips.size(); ++step) {
        // The owner jumps away, but an inactive trail must not record it, or the sizes would not
        // fall by a whole segment.
        MoveTo(100.0f, 100.0f);
        EXPECT_EQ(trail.strip.size(), strips[step]) << "update " << step;
    }
    EXPECT_TRUE(trail.positions.empty());
    // Active again, the band starts over at the owner.
    trail.active = 1;
    trail.shrink = 0;
    MoveTo(50.0f, 60.0f);
    EXPECT_EQ(Contents(trail.strip), (std::vector<Vec2>{{50, 60}, {50, 60}}));
}

TEST_F(TrailFixture, AShrinkOfSeveralSegmentsWhileActiveNeverOverrunsTheStrip) {
    Start(0.0f, 0.0f);
    for (int i = 1; i <= 12; ++i)
        MoveTo(static_cast<float>(i * 10), 0.0f);
    trail.shrink = 3;
    for (int i = 0; i < 20; ++i) {
        MoveTo(static_cast<float>(130 + i * 10), static_cast<float>(i));
        // However much is cut, an active trail keeps at least the pair at its current position.
        ASSERT_GE(trail.strip.size(), 2u) << "update " << i;
        ASSERT_LE(trail.strip.size(), trail.vertices.size()) << "update " << i;
        const Vec2 front{(trail.strip[0].x + trail.strip[1].x) / 2, (trail.strip[0].y + trail.strip[1].y) / 2};
        EXPECT_NEAR(front.x, owner.x, 1e-3) << "the band still starts at the owner, update " << i;
    }
}

TEST_F(TrailFixture, AStandingOwnerCollapsesTheBandWithoutNaN) {
    Start(5.0f, 5.0f);
    MoveTo(5.0f, 5.0f);
    MoveTo(5.0f, 5.0f);
    for (const Vec2& v : Contents(trail.strip)) {
        // A zero direction gives a zero offset, so both sides fall on the owner. The exact
        // comparison also rules out NaN, which equals nothing.
        EXPECT_EQ(v.x, 5.0f);
        EXPECT_EQ(v.y, 5.0f);
    }
}

TEST_F(TrailFixture, DrawMapsTheStripThroughTheCameraAsOneTexturedStrip) {
    test_support::RecordingGraphics graphics;
    const ManagedHandle picture = CTextureManagerInstance.CreateBlank(64, 32, platform::gfx::TextureFormat::A8R8G8B8);
    ASSERT_NE(picture, 0u);
    const TextureList textures{0, picture};
    owner.textureList = &textures;
    frame.textureIndex = 1;
    frame.rectX = 16;  // the band starts at the picture's corner whatever the frame's rect
    frame.rectWidth = 32;
    frame.rectHeight = 8;
    // The camera is shared by the whole program, so it is put back right after the last Draw,
    // before an ASSERT can leave the test early.
    const CCamera saved = CCameraInstance;
    CCameraInstance.scale = 0.5f;
    CCameraInstance.translateX = 100.0f;
    CCameraInstance.translateY = 400.0f;

    // Comes after the frame and texture list are filled, since Init looks up the texture and sets
    // u. The span is 32 of 64 pixels, hence 0.5 on the odd side.
    Start(0.0f, 0.0f);
    EXPECT_EQ(trail.texture, picture);
    EXPECT_EQ(trail.vertices[1].u, 0.5f);
    EXPECT_EQ(trail.vertices[0].u, 0.0f);
    trail.Draw();
    EXPECT_TRUE(graphics.Draws<SpriteVertex>().empty()) << "two vertices draw nothing";

    MoveTo(10.0f, 20.0f);
    trail.SetColor(0x80FFFFFFu);
    trail.Draw();
    CCameraInstance = saved;
    const auto draws = graphics.Draws<SpriteVertex>();
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].size(), 6u);
    for (size_t j = 0; j < 6; ++j) {
        // World y points up and screen y down. The newest centre (10, 20) lands at 0.5 * 110 = 55
        // and 0.5 * 380 = 190.
        EXPECT_FLOAT_EQ(draws[0][j].x, 0.5f * (100.0f + trail.strip[j].x)) << j;
        EXPECT_FLOAT_EQ(draws[0][j].y, 0.5f * (400.0f - trail.strip[j].y)) << j;
        // j / 2 * 2 rounds down to the pair's first vertex, so both sides share one v. The frame
        // covers 8 of 32 pixels, 0.25, of which the last pair reaches 4/6.
        EXPECT_FLOAT_EQ(draws[0][j].v, 0.25f * static_cast<float>(j / 2 * 2) / 6.0f) << j;
        EXPECT_EQ(draws[0][j].color, 0x80FFFFFFu);
    }
    for (const auto& command : graphics.Commands()) {
        if (command.op != platform::gfx::Op::Draw)
            continue;
        EXPECT_EQ(command.a, static_cast<uint32_t>(platform::gfx::PrimitiveType::TriangleStrip));
        // A strip of six vertices makes four triangles.
        EXPECT_EQ(command.b, 4u);
    }
    EXPECT_EQ(CRendererInstance.BlendMode(), 2);
    EXPECT_EQ(CRendererInstance.FilterMode(), 1) << "the filter goes back to point";
    CTextureManagerInstance.Release(picture);
}

}  // namespace
