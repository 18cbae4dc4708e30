/*
 * Follows the banner that shows a played card's name, from Show through its entry and hold to its
 * fade, by counting updates. Show looks the card up in the deck given to Setup and sets how long
 * the banner holds; Update then advances the movement and alpha one frame at a time. Each test
 * continues from the state its earlier Run calls left, so the counts add up.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/card_name_banner.h"
#include "fighter/card_table.h"
#include "platform/os/rounding.h"

namespace {

struct BannerFixture : ::testing::Test {
    platform::ScopedRoundingUpward rounding;
    CardDeck deck;
    CCardNameBanner banner;

    BannerFixture() {
        deck.ReadRecordsFromText("200,Spark,2,1,,0\n201," + std::string(40, 'N') + ",2,1,,0\n");
        banner.Setup(&deck, 0);
    }
    void Run(int updates) {
        for (int i = 0; i < updates; ++i)
            banner.Update();
    }
};

TEST_F(BannerFixture, TheBannerEntersHoldsAndFadesOut) {
    EXPECT_EQ(banner.Show(200, 120), 120);
    EXPECT_EQ(banner.active, 1);
    EXPECT_EQ(banner.y, 360.0f);
    EXPECT_EQ(banner.scale, 7.0f);
    Run(10);
    EXPECT_EQ(banner.nameAlpha, 255) << "the name fades in over 10 frames";
    Run(10);
    EXPECT_EQ(banner.barAlpha, 255) << "the bar over 20";
    Run(9);
    EXPECT_GT(banner.scale, 1.0f);
    Run(1);
    EXPECT_NEAR(banner.scale, 1.0f, 1e-4f) << "the name shrinks to its size in 30";
    Run(1);
    EXPECT_EQ(banner.scale, 1.0f);
    EXPECT_EQ(banner.y, 360.0f) << "no rise before frame 40";
    Run(39);
    EXPECT_FLOAT_EQ(banner.y, 55.5f) << "risen in 28 frames from frame 40";
    // Brings the total to 200 updates: 10 + 10 + 9 + 1 + 1 + 39 + 130.
    Run(130);
    EXPECT_EQ(banner.active, 1) << "200 updates: the hold is not over";
    Run(1);
    EXPECT_EQ(banner.active, 0) << "the 201st update passes 120 + 80";
    const float x = banner.x;
    // The bar loses 5 of its 255 alpha per update, so 50 updates leave 5 and the 51st reaches 0.
    // Moving 10 pixels each time, it travels 510 and then stops.
    Run(50);
    EXPECT_EQ(banner.barAlpha, 5);
    Run(1);
    EXPECT_EQ(banner.barAlpha, 0) << "faded out over 51 updates";
    EXPECT_FLOAT_EQ(banner.x, x - 510.0f) << "sliding off to the left";
    Run(5);
    EXPECT_FLOAT_EQ(banner.x, x - 510.0f);
}

TEST_F(BannerFixture, ANegativeHoldStaysUntilTheNextShowAndZeroHides) {
    banner.Show(200, -1);
    Run(1000);
    EXPECT_EQ(banner.active, 1);
    EXPECT_EQ(banner.Show(200, 0), 0);
    EXPECT_EQ(banner.active, 0);
    // More than the 51 updates a full fade needs.
    Run(60);
    EXPECT_EQ(banner.barAlpha, 0);
}

TEST_F(BannerFixture, AFadeInterruptedEarlyNeverWrapsItsAlpha) {
    banner.Show(200, 50);
    Run(2);  // bar alpha 39, name alpha 55
    banner.Show(200, 0);
    // Seven steps of 5 take the alpha from 39 to 4, so the next step would go below zero.
    Run(7);
    EXPECT_EQ(banner.barAlpha, 4);
    Run(1);
    EXPECT_EQ(banner.barAlpha, 0) << "4 - 5 stops at 0";
    Run(1);
    EXPECT_EQ(banner.barAlpha, 0);
}

TEST_F(BannerFixture, LongNamesAreCutAndUnknownCardsShowNothing) {
    banner.Show(201, 60);
    EXPECT_EQ(banner.nameSprite.width, 272.0f) << "a 40-byte name is cut to 272 pixels";
    banner.Show(200, 60);
    EXPECT_EQ(banner.nameSprite.width, 40.0f);
    // The hold is returned even when no record is found, so the result does not tell whether a
    // banner is showing.
    EXPECT_EQ(banner.Show(999, 60), 60);
    EXPECT_EQ(banner.active, 0) << "a card without a record shows no banner";

    CCardNameBanner right;
    right.Setup(&deck, 1);
    right.Show(200, 60);
    EXPECT_EQ(right.nameSprite.originX, 7.0f * 5 - 10.0f) << "the right side's name is anchored at its end";
}

}  // namespace
