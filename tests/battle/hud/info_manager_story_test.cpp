// The story HUD on the data kit's story designs: the player's full panel, the opponent's life bar
// and story spell-card time, the slide-out it starts with, and a new opponent coming in.
#include "battle/hud/info_manager_story.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/hud/hud_design_objects.h"
#include "game/match_settings.h"
#include "hud_fixture.h"

namespace {

using hud_test::Quad;

// Runs the story HUD over the fixture's two fighters, side 0 the player and side 1 the opponent.
// The base sets up fighters and manager before the HUD is made, and TearDown goes the other way
// round, so the HUD never lives without a manager. Tests write the fighters' fields, call Update
// and then read panels or drawn quads.
class StoryHud : public hud_test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        hud = std::make_unique<CInfoManagerStory>();
        hud->Reset();
        // Reset leaves the HUD slid out at 30. Zero puts the bars in place, so that positions can
        // be compared with the design.
        hud->slideCounter = 0;
    }
    void TearDown() override {
        hud.reset();
        HudFixture::TearDown();
    }
    bool Upper(int32_t id) const { return hud::IsShown(hud->upperDesign.FindObject(id)); }
    // The time display's opacity as drawn; -1 when it is hidden.
    int TimeAlpha() const {
        const CDesignObjectBase* number = hud->upperDesign.FindObject(110);
        return hud::IsShown(number) ? static_cast<int>(hud->opponentPanel.timeAlpha) : -1;
    }

    std::unique_ptr<CInfoManagerStory> hud;
};

TEST_F(StoryHud, StartsSlidOutWithOnlyTheOpponentsLifeBarOnTheRight) {
    // Undoes the fixture's zero, so that the slide the HUD starts with can be seen.
    hud->Reset();
    EXPECT_EQ(hud->slideCounter, 30);
    EXPECT_TRUE(Upper(10));
    EXPECT_TRUE(Upper(11));
    EXPECT_FALSE(Upper(110));
    EXPECT_FALSE(Upper(120));
    EXPECT_EQ(hud->underDesign.FindObject(60 + 10), nullptr) << "no orbs on the right";

    const size_t before = hud->infoEffects.LiveObjects().size();
    // The second argument is the side: the same notice is dropped for 1 and adds one effect for 0.
    hud->SpawnPlayerEffect(1, 1, 2);
    EXPECT_EQ(hud->infoEffects.LiveObjects().size(), before) << "no orb notices for the opponent";
    hud->SpawnPlayerEffect(1, 0, 2);
    EXPECT_EQ(hud->infoEffects.LiveObjects().size(), before + 1);

    // Slid out, the upper bar is 200 pixels higher and the lower one 200 lower.
    hud->Update();
    // No Update runs between the two drawings, so only the slide counter differs. The first Drawn
    // throws away what was recorded before.
    const auto lifeBars = [this](int32_t counter) {
        hud->slideCounter = counter;
        Drawn();
        hud->Draw();
        return hud_test::QuadsOf(Drawn(), hud::Find<CDesignGage>(hud->upperDesign, 11)->gage.texture);
    };
    const std::vector<Quad> out = lifeBars(30);
    const std::vector<Quad> in = lifeBars(0);
    ASSERT_EQ(in.size(), 2u);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_FLOAT_EQ(in[1].top - out[1].top, 200.0f);
    EXPECT_FLOAT_EQ(in[1].left, 328.0f);
    EXPECT_FLOAT_EQ(in[1].right, 568.0f);
}

TEST_F(StoryHud, TheSpellCardTimeFadesInASecondAfterTheDeclarationTurnsRedWhenUpAndFadesOutWhenItEnds) {
    Character& opponent = *fighters[1];
    opponent.storyTimeValue = 1200;
    struct Sample {
        int elapsed;  // frames since the declaration
        int alpha;    // -1 hidden
    };
    // The fade starts after 60 frames and adds 15 a frame: 15 at 61, 240 at 76, and the full 255
    // after 17 steps at 77.
    const Sample samples[] = {{0, 0}, {60, 0}, {61, 15}, {62, 30}, {76, 240}, {77, 255}, {300, 255}};
    int elapsed = -1;
    for (const Sample& s : samples) {
        // Starts from -1 so that the declaration frame gets its update too. The alpha grows by one
        // step per Update, so no frame may be skipped between samples.
        while (elapsed < s.elapsed) {
            ++elapsed;
            opponent.storySpellTimer = 1200 - elapsed;
            hud->Update();
        }
        EXPECT_EQ(TimeAlpha(), s.alpha) << s.elapsed << " frames after the declaration";
    }

    opponent.storySpellTimer = 1139;
    hud->Update();
    Drawn();
    hud->Draw();
    const auto numbers =
        hud_test::NumbersOf(Drawn(), hud::Find<CDesignNumber>(hud->upperDesign, 110)->number);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers.begin()->second, "18") << "1139 frames are 18 whole seconds";

    // Its time up, the card runs on until it is beaten: the counter stays at 00, in red; the frame
    // around it stays white.
    const auto drawnTime = [&] {
        Drawn();
        hud->Draw();
        return hud_test::QuadsOf(Drawn(), hud::Find<CDesignNumber>(hud->upperDesign, 110)->number.sheet.texture);
    };
    EXPECT_EQ(drawnTime().front().color & 0xFFFFFFu, 0xFFFFFFu) << "white while time is left";
    // 0 means the time is up while the card still runs; only a negative timer ends it.
    opponent.storySpellTimer = 0;
    for (int frame = 0; frame < 120; ++frame)
        hud->Update();
    EXPECT_EQ(TimeAlpha(), 255);
    const std::vector<Quad> timeUp = drawnTime();
    ASSERT_EQ(timeUp.size(), 2u);
    // Opaque, with full red and green and blue lowered to 0x40.
    for (const Quad& digit : timeUp)
        EXPECT_EQ(digit.color, 0xFFFF4040u) << "the seconds of a card whose time is up";
    const auto shownUp =
        hud_test::NumbersOf(timeUp, hud::Find<CDesignNumber>(hud->upperDesign, 110)->number.sheet.texture, 10.0f);
    ASSERT_EQ(shownUp.size(), 1u);
    EXPECT_EQ(shownUp.begin()->second, "00");

    opponent.storySpellTimer = -1;  // the card is over
    for (int frame = 1; frame <= 18; ++frame) {
        hud->Update();
        // 255 loses 15 a frame: 15 is left at frame 16, and at 17 it reaches 0 and the display is
        // hidden.
        const int expected = frame < 17 ? 255 - 15 * frame : -1;
        EXPECT_EQ(TimeAlpha(), expected) << frame << " frames after the card ended";
    }
    EXPECT_FALSE(Upper(120));
}

TEST_F(StoryHud, ANewOpponentShowsItsLifeAtOnceAndThePlayersSideKeepsItsState) {
    Character& player = *fighters[0];
    player.life = 4000;
    player.comboHits = 3;
    // Makes the three hits count as new in the next Update, which starts the show timer.
    hud->comboDisplays[0].Restart();
    hud->Update();
    const int32_t playerLife = hud->playerPanel.shownLife;
    const int32_t playerShowTimer = hud->comboDisplays[0].showTimer;
    // A timer of 0 would look the same after a restart, and the check below would prove nothing.
    ASSERT_GT(playerShowTimer, 0);

    MatchPlayer block;
    block.side = 1;
    TestFighter next{block};
    next.maxLife = 6000;
    next.life = 6000;
    next.comboStartLife = 6000;
    manager.fighters[1] = &next;
    hud->OnOpponentChanged();
    // Read before any Update: the new opponent's life is taken over at once and does not run up
    // from the old value.
    EXPECT_EQ(hud->opponentPanel.shownLife, 6000);
    EXPECT_EQ(hud->faces[1], &next.faceSprite);
    EXPECT_EQ(hud->playerPanel.shownLife, playerLife);
    EXPECT_EQ(hud->comboDisplays[0].showTimer, playerShowTimer);

    // The story battle changes the opponent's life for its next card and rebinds.
    next.maxLife = 8000;
    next.life = 8000;
    next.comboStartLife = 8000;
    hud->RebindOpponent();
    hud->Update();
    Drawn();
    hud->Draw();
    const std::vector<Quad> bars =
        hud_test::QuadsOf(Drawn(), hud::Find<CDesignGage>(hud->upperDesign, 11)->gage.texture);
    ASSERT_EQ(bars.size(), 2u);
    // The bar spans 328 to 568, so 240 is its full width. 8000 of 8000 fills it only if the rebind
    // took the new maximum along with the life.
    EXPECT_FLOAT_EQ(bars[1].Width(), 240.0f) << "a full bar of the new maximum";
    // The new opponent is a local of this test, so the manager gets the harness's own fighter back
    // before it goes.
    manager.fighters[1] = fighters[1];
}

}  // namespace
