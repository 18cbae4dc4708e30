// The combo counter on the data kit's combo design: when it shows, how it fades and slides, the
// values it draws and the labels it stacks.
#include "battle/hud/combo_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/hud_design_objects.h"
#include "engine/util/math.h"
#include "game/match_settings.h"
#include "hud_fixture.h"

namespace {

using hud_test::Quad;

// Makes the block a TestFighter is constructed from, with only the side filled in, so that the two
// fighters differ in nothing but their side.
MatchPlayer SideBlock(uint8_t side) {
    MatchPlayer block;
    block.side = side;
    return block;
}

// Two combo displays share one loaded design, and each follows its own fighter. No battle runs: a
// test writes the combo fields of a fighter, steps the display with Update, one call for each
// frame, and reads back either the display's fields or the quads it drew.
class ComboDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        design.Load();
        for (int side = 0; side < 2; ++side) {
            // The design is loaded before this, because the display is bound to it by pointer
            // here. Restart follows on the bound display and starts it without a combo.
            displays[side].Reset(&design, &fighters[side]);
            displays[side].Restart();
        }
    }
    void TearDown() override { design.Clear(); }

    // The fighter of the side lands hit number `hits` of its combo.
    void Hit(int side, int16_t hits, uint8_t flags = 0) {
        // Hits and flags are both written before the single Update, as flags are taken in only on
        // a frame with a new hit. The call itself uses up one frame.
        fighters[side].comboHits = hits;
        fighters[side].comboFlags = flags;
        displays[side].Update();
    }
    // The hit count stays as it was, so these are frames without a new hit.
    void Idle(int side, int frames) {
        for (int i = 0; i < frames; ++i)
            displays[side].Update();
    }
    std::vector<Quad> DrawnBy(int side) {
        // The device goes on recording until told to forget. Clearing before and after the draw
        // leaves only this display's quads in the result and nothing for the next reading.
        harness.Graphics().Forget();
        displays[side].Draw();
        std::vector<Quad> quads = hud_test::DrawnQuads(harness.Graphics());
        harness.Graphics().Forget();
        return quads;
    }
    ManagedHandle Sheet(int32_t id) const { return Number(id).sheet.texture; }
    const CNumber& Number(int32_t id) const { return hud::Find<CDesignNumber>(design, id)->number; }

    BattleHarness harness;  // the data set and a recording graphics device
    // Stays in force for the whole test, so the values the display computes and the expected ones
    // computed here at run time are rounded the same way.
    platform::ScopedRoundingUpward rounding;
    CComboDesign design;
    TestFighter fighters[2] = {TestFighter{SideBlock(0)}, TestFighter{SideBlock(1)}};
    CComboDisplay displays[2];
};

// The timer stands at 179 after the hit's own frame and loses one a frame. From 30 down the alpha
// is timer * 255 / 30, cut to a whole number: 149 frames on the timer is 30 and alpha 255, at 150
// it is 29 and 246, at 178 it is 1 and 8.
TEST_F(ComboDisplay, ShowsFromTheSecondHitForItsTimeAndFadesOverTheLastThirtyFrames) {
    Hit(0, 1);
    EXPECT_EQ(displays[0].showTimer, 0) << "a one-hit combo never shows";
    EXPECT_TRUE(DrawnBy(0).empty());
    Hit(0, 2);
    EXPECT_EQ(displays[0].showTimer, 179);
    Idle(0, 100);
    Hit(0, 3);
    EXPECT_EQ(displays[0].showTimer, 179) << "every new hit shows it anew";

    struct Sample {
        int afterHit;  // frames after the last new hit
        uint32_t alpha;
    };
    int frames = 0;
    for (const Sample& s : {Sample{149, 255}, Sample{150, 246}, Sample{177, 17}, Sample{178, 8}}) {
        // Steps only the frames since the previous sample, so the samples have to stay in rising
        // order.
        Idle(0, s.afterHit - frames);
        frames = s.afterHit;
        const std::vector<Quad> quads = DrawnBy(0);
        ASSERT_FALSE(quads.empty()) << s.afterHit;
        EXPECT_EQ(quads.front().color >> 24, s.alpha) << s.afterHit << " frames after the hit";
    }
    Idle(0, 1);
    EXPECT_TRUE(DrawnBy(0).empty()) << "hidden once its time is over";
    Idle(0, 50);
    EXPECT_EQ(displays[0].showTimer, 0);
}

TEST_F(ComboDisplay, DrawsHitsUpToNinetyNineDamageRateAndAccumulation) {
    struct Case {
        int16_t hits, damage, limit;
        float proration;
        const char* shownHits;
        const char* shownDamage;
        const char* shownRate;
        const char* shownLimit;
    };
    const Case cases[] = {
        {2, 1830, 12, 1.0f, "2", "1830", "100", "12"},
        {7, 2500, 40, 0.8f, "7", "2500", "80", "40"},
        {120, 9999, 100, 0.25f, "99", "9999", "25", "100"},
    };
    // Rows of the small digits: damage at y 170, rate at 186, the accumulation at 202.
    for (const Case& c : cases) {
        // Set before Hit, whose Update is the one that passes them to the display. The hit counts
        // 2, 7 and 120 differ from case to case, so each case is a new hit.
        fighters[1].comboDamage = c.damage;
        fighters[1].comboLimitShown = c.limit;
        fighters[1].comboProration = c.proration;
        Hit(1, c.hits);
        const std::vector<Quad> quads = DrawnBy(1);
        // The result is keyed by the top edge of a row: one entry means one row of large digits,
        // three mean the damage, rate and accumulation rows.
        const auto large = hud_test::NumbersOf(quads, Number(1000));
        const auto small = hud_test::NumbersOf(quads, Number(1003));
        ASSERT_EQ(large.size(), 1u);
        EXPECT_EQ(large.begin()->second, c.shownHits) << c.hits << " hits";
        ASSERT_EQ(small.size(), 3u) << c.hits << " hits";
        EXPECT_EQ(small.at(170), c.shownDamage);
        EXPECT_EQ(small.at(186), c.shownRate);
        EXPECT_EQ(small.at(202), c.shownLimit);
    }
}

TEST_F(ComboDisplay, SlidesInFromItsSideOfTheScreenOverTenFrames) {
    // The hits number's right edge is 66 pixels into the display.
    const auto hitsRightEdge = [this](int side) {
        // The hit count is 2 here, a single digit, so the last quad is the whole number. If
        // nothing was drawn, -9999 fails the comparison instead of reading an empty list.
        const std::vector<Quad> digits = hud_test::QuadsOf(DrawnBy(side), Sheet(1000));
        return digits.empty() ? -9999.0f : digits.back().right;
    };
    for (int side = 0; side < 2; ++side) {
        Hit(side, 2);
        // The second display sits 520 pixels further right. On the hit's frame the numbers are a
        // full 300 out, at -234 and 886. Nine frames later the angle has gone from 90 to 9
        // degrees, which leaves about 3.7 pixels.
        const float home = side == 0 ? 66.0f : 520.0f + 66.0f;
        const float out = side == 0 ? -300.0f : 300.0f;
        EXPECT_FLOAT_EQ(hitsRightEdge(side), home + out) << "side " << side;
        Idle(side, 9);
        EXPECT_NEAR(hitsRightEdge(side), home + out * (1.0f - CosDegI(9)), 1e-3f) << "side " << side;
        Idle(side, 1);
        EXPECT_FLOAT_EQ(hitsRightEdge(side), home) << "side " << side;
    }
}

TEST_F(ComboDisplay, EachConditionOfTheComboGetsOneLabelStackedInTheOrderItCame) {
    // Labels 2103, 2104, 2105, 2100, 2101, 2102 show combo-flag bits 0 to 5.
    const auto shown = [this] {
        std::vector<std::pair<int32_t, float>> labels;
        DrawnBy(0);  // the labels are placed as the display draws
        for (int32_t id = 2100; id <= 2105; ++id) {
            const CDesignObjectBase* label = design.FindObject(id);
            if (hud::IsShown(label))
                labels.emplace_back(id, label->offsetY);
        }
        // Ids are collected in numeric order, but the stack follows arrival: 2104 comes below 2105
        // when its bit is set later.
        std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        std::string text;
        for (const auto& [id, y] : labels)
            text += std::to_string(id) + "@" + std::to_string(static_cast<int>(y)) + " ";
        return text;
    };
    Hit(0, 1);
    // 5 is bits 0 and 2, so two labels come in one frame, the lower bit first and 12 pixels
    // between them.
    Hit(0, 2, 5);
    EXPECT_EQ(shown(), "2103@0 2105@12 ");
    Hit(0, 3, 7);
    EXPECT_EQ(shown(), "2103@0 2105@12 2104@24 ");
    Hit(0, 4, 6);     // bit 0 went away: nothing new
    Hit(0, 5, 7);     // and came back: it already has its label
    Hit(0, 6, 0x47);  // bit 6 has no label
    EXPECT_EQ(shown(), "2103@0 2105@12 2104@24 ");
    // Written directly and not through Hit, so that the hit count stays at 6 and bit 5 brings no
    // label.
    fighters[0].comboFlags = 0x20;
    Idle(0, 3);
    EXPECT_EQ(shown(), "2103@0 2105@12 2104@24 ") << "flags count on a frame with a new hit only";

    // A label slides in from its side over ten frames.
    displays[0].Restart();
    Hit(0, 1);
    Hit(0, 2, 1);
    // Unlike the whole display, a label has already made one 9-degree step on its first frame: 81
    // degrees, about 253 pixels to the left.
    EXPECT_FLOAT_EQ(displays[0].labelQueue.front().offset, -(1.0f - CosDegI(81)) * 300.0f);
    Idle(0, 9);
    EXPECT_FLOAT_EQ(displays[0].labelQueue.front().offset, 0.0f);
    EXPECT_EQ(shown(), "2103@0 ") << "a new combo starts with no labels";
}

}  // namespace
