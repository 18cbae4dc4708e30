// The versus HUD on the data kit's designs: what its bars show of the fighters' life, spirit,
// cards and rounds, where it draws the hand, how it slides out, and that designs lacking objects
// or holding the wrong kinds never bring it down.
#include "battle/hud/info_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_system.h"
#include "battle/hud/hud_design_objects.h"
#include "battle/hud/hud_value_sources.h"
#include "engine/io/package_registry.h"
#include "engine/util/hash_name.h"
#include "game/music_front.h"
#include "hud_fixture.h"
#include "tools/datakit/format/archive_writer.h"
#include "tools/datakit/format/design_writer.h"

namespace {

using hud_test::Quad;

// Each test gets its own CInfoManager over the base fixture's fighters. The usual path is to set
// fighter or battle fields, call Update, then either read the shown state of design objects or
// compare the quads a Draw leaves behind. The helpers turn rows of objects into short strings, so
// one comparison covers five slots at once.
class VersusHud : public hud_test::HudFixture {
protected:
    // The base fixture is set up first and the HUD is built and reset on top of it; TearDown goes
    // the other way round, so the HUD is gone before the base fixture takes down its own state.
    void SetUp() override {
        HudFixture::SetUp();
        hud = std::make_unique<CInfoManager>();
        hud->Reset();
    }
    void TearDown() override {
        hud.reset();
        HudFixture::TearDown();
    }

    // Goes through the same lookup by id that the tests use for both designs, so Upper and Under
    // differ just in the design they ask.
    bool Shown(const CDesignBase& design, int32_t id) const { return hud::IsShown(design.FindObject(id)); }
    bool Upper(int32_t id) const { return Shown(hud->upperDesign, id); }
    bool Under(int32_t id) const { return Shown(hud->underDesign, id); }
    // One character per slot or orb i: `mark` where design object base + 10 s + i is shown.
    std::string Row(int32_t base, int32_t side, char mark, int32_t count = 5) const {
        // Side 1's objects lie ten ids above side 0's: Row(40, 1, 'F') reads objects 50 to 54 of
        // the under design, and "FF..." means that 50 and 51 are shown.
        std::string row;
        for (int32_t i = 0; i < count; ++i)
            row += Under(base + 10 * side + i) ? mark : '.';
        return row;
    }
    // The live card highlights as "id@slot", slot found by position.
    std::string Highlights(int side) const {
        std::string found;
        for (const InfoEffectObject* effect : hud->infoEffects.LiveObjects()) {
            // The pool also holds other effects, such as notices and titles; 32 marks the head
            // card's slot and 33 the slots after it.
            if (effect->action != 32 && effect->action != 33)
                continue;
            // The coordinates are compared exactly, which works because a highlight is put at its
            // slot's own x and y. One that sits on no slot adds nothing to the string, and two on
            // the same slot are both listed, so a missing or doubled highlight shows up as a
            // different string.
            for (int32_t i = 0; i < 5; ++i) {
                const CDesignObjectBase* slot = hud->panels[side].cardSlots[i];
                if (slot->x == effect->x && slot->y == effect->y)
                    found += (found.empty() ? "" : " ") + std::to_string(effect->action) + "@" + std::to_string(i);
            }
        }
        return found;
    }
    // Quads in a recorded frame carry no object id, so the gauge's texture is what ties them to
    // it. The id must name a gauge in that design, because the result is dereferenced at once.
    ManagedHandle GaugeTexture(const CDesignBase& design, int32_t id) const {
        return hud::Find<CDesignGage>(design, id)->gage.texture;
    }

    // Held by pointer so that the HUD can be built after the base set-up and destroyed before the
    // base tear-down.
    std::unique_ptr<CInfoManager> hud;
};

// Only side 0 changes here; side 1 keeps its full bar and serves as the mirror image when the
// frame is drawn.
TEST_F(VersusHud, TheLifeBarFillsSlowlyDropsAtOnceAndItsRedPartShrinksAfterTheCombo) {
    Character& fighter = *fighters[0];
    fighter.maxLife = 10000;
    fighter.life = 0;
    fighter.comboStartLife = 0;
    // Reset takes the shown values from the fighter, so with life at 0 the bar starts empty and
    // has the whole 10000 to climb.
    hud->Reset();
    PlayerInfoPanel& panel = hud->panels[0];
    fighter.life = 10000;
    fighter.comboStartLife = 10000;
    int frames = 0;
    // The limit of 1000 frames ends the loop if the bar stops short, so the test fails on the
    // count below and does not hang.
    while (panel.shownLife < 10000 && frames < 1000) {
        hud->Update();
        if (++frames == 1) {
            EXPECT_EQ(panel.shownLife, 83);
        }
    }
    // 120 steps of 83 reach 9960; the 121st would pass 10000 and is cut to the 40 that are left.
    EXPECT_EQ(frames, 121) << "83 a frame, the last step clipped";

    fighter.life = 7000;  // a hit; the combo's red part starts at 10000
    // One update is enough for the drop to 7000, while the red part stays at the life the combo
    // started from.
    hud->Update();
    EXPECT_EQ(panel.shownLife, 7000);
    EXPECT_EQ(panel.shownRedLife, 10000);
    fighter.comboStartLife = 7000;  // the combo is over
    hud->Update();
    // The red part shrinks at the same 83 a frame: 10000 - 83 = 9917.
    EXPECT_EQ(panel.shownRedLife, 9917);
    // Starts at 1 to count the update just made. 36 steps of 83 take 2988 and leave 7012, so the
    // 37th step is the one clipped to 7000.
    frames = 1;
    while (panel.shownRedLife > 7000 && frames < 1000) {
        hud->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 37);

    // Drawn: the bar empties toward the outer edge; side 1's full bar is its mirror.
    fighter.comboStartLife = 10000;
    // The red part grows back in this single update, as its full width of 240 below shows; just
    // its shrinking is gradual.
    hud->Update();
    // The result is dropped on purpose: the call takes away the quads recorded so far, so the next
    // Drawn returns those of one Draw. The other drawing tests use the same pair of calls.
    Drawn();
    hud->Draw();
    const std::vector<Quad> quads = Drawn();
    const std::vector<Quad> life = hud_test::QuadsOf(quads, GaugeTexture(hud->upperDesign, 10));
    const std::vector<Quad> red = hud_test::QuadsOf(quads, GaugeTexture(hud->upperDesign, 15));
    // Both sides' bars use the same texture, so there is one quad for each side, with side 0
    // first.
    ASSERT_EQ(life.size(), 2u);
    ASSERT_EQ(red.size(), 2u);
    // The full bar is 240 wide and 7000 of 10000 leaves 168 of it. The inner edge stays at 312, so
    // the left edge moves in to 144.
    EXPECT_FLOAT_EQ(life[0].left, 312.0f - 168.0f);
    EXPECT_FLOAT_EQ(life[0].right, 312.0f);
    // Mirrored about the screen's middle at 320: the inner edge 312 becomes 328 and the outer edge
    // 72 becomes 568.
    EXPECT_FLOAT_EQ(life[1].left, 328.0f);
    EXPECT_FLOAT_EQ(life[1].right, 568.0f);
    EXPECT_FLOAT_EQ(red[0].Width(), 240.0f);
}

TEST_F(VersusHud, OrbsShowFillingFullUsableBrokenAndRecovery) {
    // Each string has one character per orb, starting at orb 0; usable is written to the fighter's
    // maxSpirit.
    struct Case {
        int16_t spirit, usable;
        const char* filling;  // orb gauges shown
        const char* full;
        const char* usableMarks;
        const char* broken;
        const char* recovery;
    };
    // An orb stands for 200 spirit. 450 fills two orbs and leaves the third partly filled, and the
    // gauges of all orbs that are not full are shown, empty ones included. A maximum of 600 leaves
    // three usable orbs and two broken ones, and the recovery mark goes to the first broken orb.
    const Case cases[] = {
        {450, 1000, "..GGG", "FF...", "UUUUU", ".....", "....."},
        {600, 600, "...GG", "FFF..", "UUU..", "...BB", "...R."},
        {0, 0, "GGGGG", ".....", ".....", "BBBBB", "R...."},
        {1000, 1000, ".....", "FFFFF", "UUUUU", ".....", "....."},
    };
    for (const Case& c : cases) {
        // Both sides get the same values, so a slip in the ten-id offset between the sides shows
        // up as one side failing.
        for (int side = 0; side < 2; ++side) {
            fighters[side]->spirit = c.spirit;
            fighters[side]->maxSpirit = c.usable;
        }
        hud->Update();
        for (int side = 0; side < 2; ++side) {
            const std::string where = "spirit " + std::to_string(c.spirit) + " of " + std::to_string(c.usable) +
                                      ", side " + std::to_string(side);
            EXPECT_EQ(Row(20, side, 'G'), c.filling) << where;
            EXPECT_EQ(Row(40, side, 'F'), c.full) << where;
            EXPECT_EQ(Row(60, side, 'U'), c.usableMarks) << where;
            EXPECT_EQ(Row(80, side, 'B'), c.broken) << where;
            EXPECT_EQ(Row(100, side, 'R'), c.recovery) << where;
        }
    }
    // The filling orb of 450 shows a quarter of its picture, growing upward; the empty ones
    // nothing.
    fighters[0]->spirit = 450;
    fighters[0]->maxSpirit = 1000;
    hud->Update();
    Drawn();
    hud->Draw();
    const std::vector<Quad> orbs = hud_test::QuadsOf(Drawn(), GaugeTexture(hud->underDesign, 22));
    // Side 1 still has the 1000 of 1000 from the last case, so its orb gauges are hidden and the
    // single quad must be side 0's orb 2.
    ASSERT_EQ(orbs.size(), 1u);
    // 450 is 50 into the third orb, a quarter of 200, and a quarter of the 16 pixel picture is 4.
    // The bottom stays at 464 and the top is at 460.
    EXPECT_FLOAT_EQ(orbs[0].Height(), 4.0f);
    EXPECT_FLOAT_EQ(orbs[0].bottom, 448.0f + 16.0f);
}

TEST_F(VersusHud, CardSlotsShowTheCostTheGaugeAndTheHighlights) {
    // The five strings are read from slot 0 on; hidden is written to the fighter's
    // weather11Notice.
    struct Case {
        const char* what;
        std::vector<uint16_t> hand;  // 200 costs 1, 201 2, 202 3, 203 4; 100 is a skill
        size_t pile;
        int32_t weather;
        uint8_t hidden;
        const char* slotGauge;
        const char* cost;
        const char* free;
        const char* hiddenMarks;
        const char* highlights;
    };
    // The gauge sits at the first slot after the held cards and is absent when the pile is empty.
    // Cost marks cover the head card's cost and free marks the slots after it, but neither goes
    // past the number of cards in hand and pile together: one card held and three in the pile give
    // ".FFF.", and a cost of 3 with one card in all gives a single mark.
    const Case cases[] = {
        {"head costs 3, 2 held", {202, 200}, 10, kWeatherNone, 0, "..S..", "CCC..", "...FF", ".....", ""},
        {"weather 2 makes it 2", {202, 200}, 10, 2, 0, "..S..", "CC...", "..FFF", ".....", "32@0 33@1"},
        {"cost 1 held", {200, 201}, 5, kWeatherNone, 0, "..S..", "C....", ".FFFF", ".....", "32@0"},
        {"a skill card costs 1", {100}, 3, kWeatherNone, 0, ".S...", "C....", ".FFF.", ".....", "32@0"},
        {"too few cards left", {202}, 0, kWeatherNone, 0, ".....", "C....", ".....", ".....", ""},
        {"empty hand, full pile", {}, 20, kWeatherNone, 0, "S....", ".....", "FFFFF", ".....", ""},
        // The card gauges stay as the frame before showed them.
        {"hand hidden", {200, 201}, 5, 11, 1, "S....", "CCCCC", ".....", "HHHHH", ""},
    };
    // The order of the table matters: the hidden hand expects the gauge at slot 0, which is where
    // the empty hand just before it left the gauge.
    for (const Case& c : cases) {
        for (int side = 0; side < 2; ++side) {
            Hold(side, c.hand, c.pile);
            // The cost follows the weather stored on the fighter; the battle state's weather is
            // not touched here.
            fighters[side]->weather = c.weather;
            fighters[side]->weather11Notice = c.hidden;
        }
        hud->Update();
        for (int side = 0; side < 2; ++side) {
            const std::string where = std::string(c.what) + ", side " + std::to_string(side);
            EXPECT_EQ(Row(120, side, 'S'), c.slotGauge) << where;
            EXPECT_EQ(Row(200, side, 'C'), c.cost) << where;
            EXPECT_EQ(Row(205, side, 'F'), c.free) << where;
            EXPECT_EQ(Row(140, side, 'H'), c.hiddenMarks) << where;
            // Highlights appear only when the hand covers the cost, and then on as many cards as
            // the cost. A cost of 3 with two cards held gives none; once weather 2 lowers it to 2,
            // both cards light up.
            EXPECT_EQ(Highlights(side), c.highlights) << where;
        }
    }
}

TEST_F(VersusHud, HighlightsAreKeptByHandleAndMadeAgainAfterThePoolLetThemGo) {
    // The head card 201 costs 2 and two cards are held, so both slots are highlighted.
    Hold(0, {201, 200}, 5);
    hud->Update();
    EXPECT_EQ(Highlights(0), "32@0 33@1");
    hud->Update();
    // Had the second update made new highlights beside the old ones, each slot would be listed
    // twice.
    EXPECT_EQ(Highlights(0), "32@0 33@1") << "kept, not made again";

    // A battle start releases every HUD effect; the panel must not touch the released ones.
    hud->infoEffects.Clear();
    // The stranger is spawned while the panel still remembers the highlights that Clear released.
    // Its action 20 keeps it out of the Highlights string.
    const InfoEffectObject* stranger = hud->SpawnEffect(20, 1.0f, 1.0f, 1, 1);  // reuses a slot
    ASSERT_NE(stranger, nullptr);
    hud->Update();
    EXPECT_EQ(Highlights(0), "32@0 33@1");
    // Still alive, so the panel did not take the new effect for its old highlight and release it.
    EXPECT_EQ(stranger->alive, 1);

    Hold(0, {203}, 5);  // cost 4 with one card: no highlight
    hud->Update();
    // Highlights that were already up must be released when the cost is no longer met; it is not
    // enough to stop making new ones.
    EXPECT_EQ(Highlights(0), "");
}

TEST_F(VersusHud, TheHandIsDrawnOverItsSlotsHeadCardOnTopAndMirroredOnTheRight) {
    for (int side = 0; side < 2; ++side)
        Hold(side, {200, 201, 202}, 5);
    hud->Update();
    Drawn();
    hud->Draw();
    const std::vector<Quad> quads = Drawn();
    // Sizes are those on screen, after scaling: the small cards are three quarters of the head
    // card, 24 of 32 wide and 36 of 48 high.
    struct Expected {
        int side, card;  // card = place in the hand
        float left, top, width, height;
    };
    // Slot 0 holds a 32 x 48 card at (130, 420); slots 1.. hold 24 x 36 cards 28 apart from x 166.
    // Side 1's slot x is the card's right edge: 510 for the head card, 474 - 28 (i - 1) for the rest.
    const Expected expected[] = {
        {0, 0, 130, 420, 32, 48}, {0, 1, 166, 432, 24, 36}, {0, 2, 194, 432, 24, 36},
        {1, 0, 478, 420, 32, 48}, {1, 1, 450, 432, 24, 36}, {1, 2, 422, 432, 24, 36},
    };
    // For side 1 the left edge is the slot's x less the card's width: 510 - 32 = 478 for the head
    // card, 474 - 24 = 450 for the next and 446 - 24 = 422 for the third.
    for (const Expected& e : expected) {
        const HandCard& card = fighters[e.side]->hand[static_cast<size_t>(e.card)];
        const std::vector<Quad> drawn = hud_test::QuadsOf(quads, card.picture.texture);
        ASSERT_FALSE(drawn.empty()) << "side " << e.side << " card " << e.card;
        // The last quad with this texture is the one on top, and its place is what the player
        // sees.
        const Quad& q = drawn.back();
        EXPECT_FLOAT_EQ(q.left, e.left) << "side " << e.side << " card " << e.card;
        EXPECT_FLOAT_EQ(q.top, e.top) << "side " << e.side << " card " << e.card;
        EXPECT_FLOAT_EQ(q.Width(), e.width) << "side " << e.side << " card " << e.card;
        EXPECT_FLOAT_EQ(q.Height(), e.height) << "side " << e.side << " card " << e.card;
    }
    // Within a side the head card comes last, on top.
    const platform::gfx::Texture* last = nullptr;
    // Quads are in drawing order and each match overwrites the one before, so the loop ends with
    // the side 0 card that was drawn last.
    for (const Quad& q : quads)
        for (const HandCard& card : fighters[0]->hand)
            if (q.texture == hud_test::TextureOf(card.picture.texture))
                last = q.texture;
    EXPECT_EQ(last, hud_test::TextureOf(fighters[0]->hand[0].picture.texture));

    for (int side = 0; side < 2; ++side)
        fighters[side]->weather11Notice = 1;
    // The hands themselves are unchanged; the update is what lets the panel take in the notice
    // before the next Draw.
    hud->Update();
    Drawn();
    hud->Draw();
    const std::vector<Quad> hidden = Drawn();
    for (int side = 0; side < 2; ++side)
        for (const HandCard& card : fighters[side]->hand)
            EXPECT_TRUE(hud_test::QuadsOf(hidden, card.picture.texture).empty()) << "a hidden hand is not drawn";
}

TEST_F(VersusHud, RoundMarkersAndTheWeatherCounter) {
    struct Case {
        uint8_t wins0, wins1;
        int32_t weather;
        int16_t counter;
        const char* markers;  // upper 20, 21, 22, 25, 26, 27
        const char* shownNumber;
        const char* value;
    };
    // Each side has three markers, filled from its first id: 2 wins against 1 show 20, 21 and 25.
    // The counter is shown in tenths, cut off and padded to two digits, so 735 reads "73" and 5
    // reads "00".
    const Case cases[] = {
        {0, 0, kWeatherNone, 735, "......", "100", "73"},
        {1, 0, 4, 735, "R.....", "101", "73"},
        {2, 1, 4, 5, "RR.R..", "101", "00"},
        {3, 3, kWeatherNone, 999, "RRRRRR", "100", "99"},
    };
    // One number is for a battle without weather and the other for one with it. They are told
    // apart by their sheets, which therefore have to be different textures.
    const ManagedHandle sheets[2] = {hud::Find<CDesignNumber>(hud->upperDesign, 100)->number.sheet.texture,
                                     hud::Find<CDesignNumber>(hud->upperDesign, 101)->number.sheet.texture};
    for (const Case& c : cases) {
        fighters[0]->roundWins = c.wins0;
        fighters[1]->roundWins = c.wins1;
        BattleStateInstance.weather = c.weather;
        BattleStateInstance.weatherCounter = c.counter;
        hud->Update();
        std::string markers;
        for (int32_t id : {20, 21, 22, 25, 26, 27})
            markers += Upper(id) ? 'R' : '.';
        EXPECT_EQ(markers, c.markers) << "wins " << int{c.wins0} << ":" << int{c.wins1};
        // Object 100 stands for no weather and 101 for an active one; exactly one of them may be
        // shown.
        const bool none = std::string(c.shownNumber) == "100";
        EXPECT_EQ(Upper(100), none) << "weather " << c.weather;
        EXPECT_EQ(Upper(101), !none) << "weather " << c.weather;
        Drawn();
        hud->Draw();
        const std::vector<Quad> quads = Drawn();
        const auto numbers = hud_test::NumbersOf(quads, hud::Find<CDesignNumber>(hud->upperDesign, none ? 100 : 101)->number);
        ASSERT_EQ(numbers.size(), 1u) << "counter " << c.counter;
        EXPECT_EQ(numbers.begin()->second, c.value) << "counter " << c.counter;
        // The hidden number must leave no digits behind, not just lose its shown flag.
        EXPECT_TRUE(hud_test::QuadsOf(quads, sheets[none ? 1 : 0]).empty());
    }
}

TEST_F(VersusHud, SlidOutTheBarsFacesAndHandLeaveTheScreen) {
    for (int side = 0; side < 2; ++side) {
        Hold(side, {200, 201}, 5);
        // With two cards held the card gauge is at slot 2, object 122, and the 250 gives it
        // something to draw; the group below needs at least one quad of it.
        fighters[side]->cardGauge = 250;
    }
    hud->Update();
    // No update runs between the two frames, so the slide counter is the one thing that differs
    // between them.
    const auto drawnAt = [this](int32_t counter) {
        hud->slideCounter = counter;
        Drawn();
        hud->Draw();
        return Drawn();
    };
    const std::vector<Quad> shown = drawnAt(0);
    const std::vector<Quad> slid = drawnAt(30);
    // Objects that have slid out are still drawn, just elsewhere, which is why the quads of the
    // two frames can be compared pair by pair.
    ASSERT_EQ(shown.size(), slid.size());
    struct Group {
        const char* what;
        ManagedHandle texture;
        float dy;
    };
    // The upper design and the faces leave by the top and the under design and the hand by the
    // bottom, each by 200 pixels at a counter of 30.
    const Group groups[] = {
        {"face 0", fighters[0]->faceTexture, -200.0f},
        {"life bar", GaugeTexture(hud->upperDesign, 10), -200.0f},
        {"orb marks", hud->underDesign.Textures().at(1), 200.0f},
        {"card gauge", GaugeTexture(hud->underDesign, 122), 200.0f},
        {"hand card", fighters[0]->hand[1].picture.texture, 200.0f},
    };
    for (const Group& g : groups) {
        const std::vector<Quad> before = hud_test::QuadsOf(shown, g.texture);
        const std::vector<Quad> after = hud_test::QuadsOf(slid, g.texture);
        ASSERT_FALSE(before.empty()) << g.what;
        ASSERT_EQ(before.size(), after.size()) << g.what;
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_FLOAT_EQ(after[i].top - before[i].top, g.dy) << g.what;
            EXPECT_FLOAT_EQ(after[i].left, before[i].left) << g.what;
        }
    }
    const std::vector<Quad> faces = hud_test::QuadsOf(shown, fighters[1]->faceTexture);
    ASSERT_FALSE(faces.empty());
    EXPECT_FLOAT_EQ(faces.back().right, 640.0f) << "face 1 is mirrored leftward from the right edge";
}

// Plays nothing; the music front only needs a service to keep its current track.
class SilentMusic : public IMusicService {
public:
    // Handles count up from 1, so no two allocations share one.
    ManagedHandle Allocate() override { return ++last; }
    void Load(ManagedHandle, const char*, bool, float) override {}
    void Play(ManagedHandle, int32_t) override {}
    void Pause(ManagedHandle) override {}
    void FadeOut(ManagedHandle, int32_t, int32_t, bool) override {}
    void FadeTo(ManagedHandle, int32_t, int32_t, float) override {}
    void StartInSync(ManagedHandle, ManagedHandle) override {}
    void SetMasterVolume(float) override {}
    ManagedHandle last = 0;
};

TEST_F(VersusHud, TheMusicTitleEntersFromTheRightOnlyForATitledTrackAndOrbNoticesSitOnTheirOrb) {
    SilentMusic music;
    // The previous service is kept and put back at the end, because music lives on this test's
    // stack and must not stay installed after it.
    IMusicService* previous = SetMusicService(&music);
    const char* titled = "data/bgm/st03.ogg";
    // The title map is global, so a copy is taken and restored for the tests that follow.
    const std::map<uint32_t, uint16_t> saved = BgmTitleMap;
    // The map is keyed by the hash of the track's path; its value is the action number of the
    // title effect, which the count below looks for.
    BgmTitleMap[HashString(titled)] = 903;
    const auto titles = [this] {
        int count = 0;
        // A title counts only if it starts at x 2000, far to the right of the 640 wide screen, and
        // at the height passed to ShowMusicTitle.
        for (const InfoEffectObject* effect : hud->infoEffects.LiveObjects())
            count += effect->action == 903 && effect->x == 2000.0f && effect->y == 390.0f;
        return count;
    };
    PlayBgm(titled);
    hud->ShowMusicTitle(390.0f);
    EXPECT_EQ(titles(), 1);
    PlayBgm("data/bgm/st99.ogg");
    hud->ShowMusicTitle(390.0f);
    // The first title is still in the pool, so the count stays at 1 and does not fall to 0.
    EXPECT_EQ(titles(), 1) << "a track without a title shows nothing";
    // The track is ended while the silent service is still in place, before the old one returns.
    FadeOutBgm(0, 0);
    BgmTitleMap = saved;
    SetMusicService(previous);

    struct Notice {
        int32_t side, orb;
        bool made;
    };
    // Sides 0 and 1 with orbs 0 to 4 are valid. Orb 5 and side 2 lie just past the ends and must
    // spawn nothing.
    for (const Notice& n : {Notice{0, 4, true}, Notice{1, 0, true}, Notice{0, 5, false}, Notice{2, 0, false}}) {
        const size_t before = hud->infoEffects.LiveObjects().size();
        hud->SpawnPlayerEffect(1, n.side, n.orb);
        EXPECT_EQ(hud->infoEffects.LiveObjects().size(), before + (n.made ? 1 : 0)) << n.side << "/" << n.orb;
        if (n.made) {
            // A new effect goes to the end of the live list, so the last one is the notice just
            // made.
            const InfoEffectObject* notice = hud->infoEffects.LiveObjects().back();
            // The notice takes its place from the orb's usable mark: side 0, orb 4 is object 64
            // and side 1, orb 0 is object 70.
            const CDesignObjectBase* mark = hud->underDesign.FindObject(60 + 10 * n.side + n.orb);
            EXPECT_EQ(notice->x, mark->x);
            EXPECT_EQ(notice->y, mark->y);
            EXPECT_EQ(notice->direction, n.side == 0 ? 1 : -1);
        }
    }
}

TEST(HudValueSources, GaugeRatiosAndTruncatedNumbers) {
    struct Case {
        int32_t value, minimum, range;
        float ratio;
    };
    // The ratio is (value - minimum) / range: 450 from 400 over 200 gives 0.25. It is not clamped,
    // so 300 gives -0.5, and a range of 0 gives 0 where a division would have no result.
    for (const Case& c : {Case{50, 0, 200, 0.25f}, Case{450, 400, 200, 0.25f}, Case{300, 400, 200, -0.5f},
                          Case{10000, 0, 10000, 1.0f}, Case{9000, 0, 0, 0.0f}}) {
        // The sources read through pointers, so the values need variables of their own; each
        // number in the table also fits an int16_t.
        int32_t value = c.value;
        auto shortValue = static_cast<int16_t>(c.value);
        EXPECT_FLOAT_EQ(TGageValue<int32_t*>(&value, c.minimum, c.range).GetRatio(), c.ratio) << c.value;
        EXPECT_FLOAT_EQ(TGageValue<int16_t*>(&shortValue, c.minimum, c.range).GetRatio(), c.ratio) << c.value;
    }
    // Cut off toward zero, so -2.7 gives -2 and not -3. Values beyond int32_t stop at its limits,
    // where a plain cast from float would be undefined.
    for (const auto& [value, shown] : {std::pair{73.5f, 73}, std::pair{18.983f, 18}, std::pair{-2.7f, -2},
                                       std::pair{3.0e12f, INT32_MAX}, std::pair{-3.0e12f, INT32_MIN}}) {
        float v = value;
        EXPECT_EQ(TNumberValue<float*>(&v).GetInt(), shown) << value;
    }
}

// The HUD over designs that lack its objects or hold other kinds under their ids, and without its
// effect pattern: it draws what it has and never fails.
class HudWithBadDesigns : public hud_test::HudFixture {
protected:
    void TearDown() override {
        // The data kit's own designs and patterns again for the tests that follow in this process.
        for (const char* archive : {"varnoa.dat", "varnob.dat"})
            MountPackage(BattleHarness::DataFolder() + "/" + archive);
        // The override file can go now that the data kit's archives have been mounted over it
        // again.
        std::remove(path_.c_str());
        HudFixture::TearDown();
    }
    // Replaces the named entries for the rest of the test (the archive is read at every open).
    void Override(const std::vector<ArchiveEntryData>& entries) {
        // Call this before building the HUD: the constructor loads the designs, so a later
        // override would not reach it. The function returns void because ASSERT macros need that.
        const std::vector<uint8_t> bytes = BuildArchive(entries);
        FILE* file = std::fopen(path_.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        ASSERT_TRUE(MountPackage(path_));
    }
    // Runs battle frames with everything the HUD reacts to going on.
    void Exercise(CInfoManagerBase& hud) {
        // There are no expectations in here; the check is that every frame gets through. The
        // values put the HUD's parts to work together: a covered card cost, a filling orb beside
        // broken ones, round wins, a combo, a notice and a centre effect.
        hud.Reset();
        for (int side = 0; side < 2; ++side) {
            Hold(side, {201, 200}, 5);
            fighters[side]->spirit = 450;
            fighters[side]->maxSpirit = 600;
            fighters[side]->roundWins = 2;
            fighters[side]->comboHits = 3;
        }
        hud.comboDisplays[0].Restart();
        hud.SpawnPlayerEffect(1, 0, 2);
        hud.SpawnEffectAtCentre(10);
        for (int frame = 0; frame < 40; ++frame) {
            // Runs the slide from 0 to 30 and then starts over, so the 40 frames end at a counter
            // of 8.
            hud.slideCounter = frame % 31;
            hud.Update();
            hud.Draw();
        }
    }

    // The process id keeps test processes running side by side from writing to each other's
    // archive.
    const std::string path_ = ::testing::TempDir() + "/skyvault_hud_override_" + std::to_string(getpid()) + ".dat";
};

TEST_F(HudWithBadDesigns, MissingDesignsAndPatternLeaveOnlyFacesAndCards) {
    // Mixes empty entries with ones too short to be a design or a pattern, so both ways of failing
    // to load are met.
    Override({{"data/battle/battleUpper.dat", {}},
              {"data/battle/battleUnder.dat", {1, 2, 3}},
              {"data/battle/combo.dat", {}},
              {"data/infoEffect/effect.pat", {0xFF}}});
    CInfoManager hud;
    EXPECT_EQ(hud.upperDesign.ObjectCount(), 0u);
    EXPECT_FALSE(hud.HasRoundStartEffects());
    Exercise(hud);
    Drawn();
    // Exercise stopped with the counter at 8, which would leave the faces partly slid out.
    hud.slideCounter = 0;
    hud.Draw();
    const std::vector<Quad> quads = Drawn();
    EXPECT_EQ(hud_test::QuadsOf(quads, fighters[0]->faceTexture).size(), 1u);
    EXPECT_EQ(quads.size(), 2u) << "the two faces; without card slots the hand has no place";
}

TEST_F(HudWithBadDesigns, ObjectsOfTheWrongKindAreLeftOutAndCardsKeepTheirSize) {
    // Anchors where gauges and numbers belong, no object 26 to split the upper bar at, card
    // slots without pictures.
    DesignFile upper;
    upper.pictures = {{"hud_upper.bmp", 0, 0, 32, 16}};
    // Objects 10, 15 and 100 exist but as anchors, where the HUD wants two gauges and a number. 20
    // and 0 are real sprites that share the one sheet.
    upper.objects = {DesignAnchorRecord(10, 72, 33), DesignAnchorRecord(15, 72, 33), DesignAnchorRecord(100, 300, 9),
                     DesignSpriteRecord(20, 0, 296, 52), DesignSpriteRecord(0, 0, 0, 0)};
    DesignFile under;
    // Gives side 0's orb gauges and both sides' card slots as plain anchors: side 0's slots run
    // right from 130 and side 1's run left from 510, 30 apart.
    for (uint32_t i = 0; i < 5; ++i) {
        under.objects.push_back(DesignAnchorRecord(20 + i, 16, 448));
        under.objects.push_back(DesignAnchorRecord(120 + i, 130 + 30 * static_cast<int32_t>(i), 420));
        under.objects.push_back(DesignAnchorRecord(130 + i, 510 - 30 * static_cast<int32_t>(i), 420));
    }
    Override({{"data/battle/battleUpper.dat", EncodeDesignFile(upper)},
              {"data/battle/battleUnder.dat", EncodeDesignFile(under)}});
    CInfoManager hud;
    // The lookup checks the kind as well as the id, so an anchor under a gauge's id gives null and
    // is not read as a gauge.
    EXPECT_EQ(hud.panels[0].lifeGauge, nullptr);
    EXPECT_EQ(hud.weatherNumbers[0], nullptr);
    EXPECT_EQ(hud.panels[0].smallCardScale, 1.0f) << "no card width to scale by";
    fighters[0]->maxLife = 0;  // a gauge range of 0
    Exercise(hud);
    // Exercise left two round wins. Marker 21 does not exist and is passed over, while 20 is still
    // set.
    EXPECT_TRUE(hud::IsShown(hud.upperDesign.FindObject(20))) << "the round marker it has still shows";

    for (int side = 0; side < 2; ++side)
        Hold(side, {200, 201}, 5);
    hud.slideCounter = 0;
    hud.Update();
    Drawn();
    hud.Draw();
    const std::vector<Quad> quads = Drawn();
    const std::vector<Quad> small = hud_test::QuadsOf(quads, fighters[1]->hand[1].picture.texture);
    ASSERT_FALSE(small.empty());
    // With a scale of 1 the second card keeps the full 32 pixels of the head card.
    EXPECT_FLOAT_EQ(small.back().Width(), 32.0f);
    // Side 1's second slot is at 510 - 30 = 480 and holds the card's right edge, so the card
    // covers 448 to 480.
    EXPECT_FLOAT_EQ(small.back().right, 480.0f) << "side 1's card ends at its slot";
    // The upper design is drawn once, not once up to a missing split and again after it.
    const ManagedHandle upperSheet = hud.upperDesign.Textures().at(0);
    // The two sprites, 20 and 0, give one quad each; a second pass over the design would make it
    // four.
    EXPECT_EQ(hud_test::QuadsOf(quads, upperSheet).size(), 2u);
}

}  // namespace
