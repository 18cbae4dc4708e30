// Dorrick's skills through their real paths: a motion command (with the cards that pick the
// variant) or the skill card at the head of the hand, on the floor and in the air. Each starts,
// pays once, puts out its objects and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <vector>

#include "dorrick_skill_fixture.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "support/frame_builder.h"

namespace dorrick_test {
namespace {

constexpr uint32_t k236 = 0x2, k214 = 0x20, k623 = 0x200, k421 = 0x2000, k22 = 0x20000000;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr float kAir = 200.0f;

struct SkillCase {
    const char* what;
    uint32_t command;
    int button;
    float height;
    std::vector<std::pair<int, int8_t>> levels;  // cards 100 + k learned
    int16_t action;
    int16_t card;    // the card that starts the same move from the hand
    int16_t object;  // the move's own object
    float sequence;  // and its start sequence
    size_t count;    // how many of them the move puts out
};

struct DorrickSkills : DorrickSkillFixture {
    void Prepare(const SkillCase& c) {
        DorrickSkillFixture::Prepare(c.height);
        Dorrick& d = *dorrick;
        for (const auto& [card, level] : c.levels)
            d.learnedSkillLevels[card] = level;
        d.UpdateSkillLevels();
    }
};

// clang-format off
const std::vector<SkillCase> kSkills = {
    {"236B", k236, kB, 0, {}, 500, 100, 810, 0, 1},
    {"236C", k236, kC, 0, {}, 501, 0, 810, 0, 1},
    {"air 236B", k236, kB, kAir, {}, 502, 100, 810, 0, 1},
    {"air 236C", k236, kC, kAir, {}, 503, 0, 810, 0, 1},
    {"236B, card 105: the stream, released at once", k236, kB, 0, {{5, 1}}, 505, 105, 811, 0, 7},
    {"236C, card 105", k236, kC, 0, {{5, 1}}, 506, 0, 811, 0, 7},
    {"air 236B, card 105", k236, kB, kAir, {{5, 1}}, 507, 105, 811, 0, 7},
    {"air 236C, card 105", k236, kC, kAir, {{5, 1}}, 508, 0, 811, 0, 7},
    {"236B, card 110: two bursts", k236, kB, 0, {{10, 1}}, 510, 110, 812, 2, 2},
    {"236C, card 110: three bursts", k236, kC, 0, {{10, 1}}, 511, 0, 812, 2, 3},
    {"22B", k22, kB, 0, {}, 520, 101, 815, 4, 1},
    {"22C", k22, kC, 0, {}, 521, 0, 815, 4, 1},
    {"22B, card 106", k22, kB, 0, {{6, 1}}, 525, 106, 816, 0, 1},
    {"22C, card 106", k22, kC, 0, {{6, 1}}, 526, 0, 816, 0, 1},
    {"air 22B, card 106", k22, kB, kAir, {{6, 1}}, 527, 106, 816, 0, 1},
    {"air 22C, card 106", k22, kC, kAir, {{6, 1}}, 528, 0, 816, 0, 1},
    {"22B, card 111", k22, kB, 0, {{11, 1}}, 530, 111, 817, 0, 7},
    {"22C, card 111", k22, kC, 0, {{11, 1}}, 531, 0, 817, 0, 7},
    {"air 22B, card 111", k22, kB, kAir, {{11, 1}}, 532, 111, 817, 0, 7},
    {"air 22C, card 111", k22, kC, kAir, {{11, 1}}, 533, 0, 817, 0, 7},
    {"623B: a ring every fifth tick of the rise", k623, kB, 0, {}, 540, 102, 820, 1, 7},
    {"623C", k623, kC, 0, {}, 541, 0, 820, 1, 7},
    {"623B, card 107: the charge", k623, kB, 0, {{7, 1}}, 545, 107, 821, 0, 1},
    {"623C, card 107", k623, kC, 0, {{7, 1}}, 546, 0, 821, 0, 1},
    {"air 623B, card 107", k623, kB, kAir, {{7, 1}}, 547, 107, 821, 0, 1},
    {"air 623C, card 107", k623, kC, kAir, {{7, 1}}, 548, 0, 821, 0, 1},
    {"623B, card 112: the leap's body box", k623, kB, 0, {{12, 1}}, 550, 112, 822, 0, 1},
    {"623C, card 112", k623, kC, 0, {{12, 1}}, 551, 0, 822, 0, 1},
    {"214B: volleys 0..2, five markers", k214, kB, 0, {}, 560, 103, 825, 0, 5},
    {"214C: volleys 0..2 in pairs", k214, kC, 0, {}, 561, 0, 825, 0, 6},
    {"214B, card 108: one disc", k214, kB, 0, {{8, 1}}, 565, 108, 826, 0, 1},
    {"214C, card 108: two discs", k214, kC, 0, {{8, 1}}, 566, 0, 826, 0, 2},
    {"air 214B, card 108", k214, kB, kAir, {{8, 1}}, 567, 108, 826, 0, 1},
    {"air 214C, card 108", k214, kC, kAir, {{8, 1}}, 568, 0, 826, 0, 2},
    {"214B, card 113: six blades", k214, kB, 0, {{13, 1}}, 570, 113, 827, 0, 6},
    {"214C, card 113", k214, kC, 0, {{13, 1}}, 571, 0, 827, 1, 6},
    {"421B: five rocks", k421, kB, 0, {{4, 0}}, 580, 104, 830, 0, 5},
    {"421C", k421, kC, 0, {{4, 0}}, 581, 0, 830, 0, 5},
    {"421B, card 109: a column and its twin", k421, kB, 0, {{9, 1}}, 585, 109, 831, 0, 2},
    {"421C, card 109", k421, kC, 0, {{9, 1}}, 585, 0, 831, 0, 2},
    {"421B, card 114: the aura", k421, kB, 0, {{14, 1}}, 590, 114, 832, 1, 1},
    {"421C, card 114", k421, kC, 0, {{14, 1}}, 591, 0, 832, 1, 1},
};
// clang-format on

TEST_F(DorrickSkills, EachMotionStartsItsSkillWhichPaysOnceAndPutsOutItsObjects) {
    for (const SkillCase& c : kSkills) {
        SCOPED_TRACE(c.what);
        Prepare(c);
        ASSERT_EQ(Motion(c.command << (c.button - 1), c.button), c.action);
        const int frames = RunWhile(c.action);
        EXPECT_LT(frames, 600) << "the move ends";
        ASSERT_EQ(payments.size(), 1u) << "paid once";
        EXPECT_EQ(payments[0].spirit, -200);
        EXPECT_EQ(payments[0].gauge, 50);
        EXPECT_EQ(Of(c.object, c.sequence).size(), c.count);
    }
}

TEST_F(DorrickSkills, EachSkillCardStartsItsMoveOnTheFloorAndTheFirstVariantsInTheAir) {
    for (const SkillCase& c : kSkills) {
        if (c.card == 0)
            continue;
        SCOPED_TRACE(c.what);
        Prepare(c);
        ASSERT_EQ(Card(c.card), c.action);
        EXPECT_TRUE(dorrick->hand.empty()) << "the card is used";
        RunWhile(c.action);
        ASSERT_EQ(payments.size(), 1u);
        EXPECT_FALSE(Of(c.object, c.sequence).empty());
    }
    // The cards without an air move stay in the hand in the air.
    for (const int16_t card : {101, 102, 103, 104, 109, 110, 112, 113, 114}) {
        DorrickSkillFixture::Prepare(kAir);
        EXPECT_EQ(Card(card), kActionFall) << card;
        EXPECT_EQ(dorrick->hand.size(), 1u) << card;
    }
}

// The variants by the cards learned: the second variant before the first, the base without them;
// in the air the base 236 only while neither of its variants is learned. Facing left the same.
TEST_F(DorrickSkills, TheCardsLearnedPickTheVariantInBothFacings) {
    struct VariantCase {
        uint32_t command;
        int button;
        float height;
        std::vector<std::pair<int, int8_t>> levels;
        int16_t action;
    };
    const VariantCase cases[] = {
        {k236, kB, 0, {{5, 1}, {10, 1}}, 510},
        {k22, kC, 0, {{6, 2}, {11, 1}}, 531},
        {k623, kB, 0, {{12, 1}}, 550},
        {k214, kC, 0, {{8, 1}}, 566},
        {k421, kC, 0, {{9, 1}, {14, 3}}, 591},
        {k236, kB, kAir, {{10, 1}}, 0},
        {k236, kC, kAir, {{5, 1}, {10, 1}}, 508},
        {k22, kB, kAir, {}, 0},
        {k22, kB, kAir, {{6, 1}, {11, 1}}, 532},
        {k421, kB, kAir, {{9, 1}}, 0},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
        for (const VariantCase& c : cases) {
            DorrickSkillFixture::Prepare(c.height);
            dorrick->direction = facing;
            for (const auto& [card, level] : c.levels)
                dorrick->learnedSkillLevels[card] = level;
            dorrick->UpdateSkillLevels();
            const int16_t idle = c.height > 0.0f ? kActionFall : kActionStand;
            EXPECT_EQ(Motion(c.command << (c.button - 1), c.button), c.action == 0 ? idle : c.action)
                << "command " << c.command << ", button " << c.button << ", facing " << int{facing};
        }
    }
}

TEST_F(DorrickSkills, NoSkillWithoutSpiritOrUnderTheSeal) {
    DorrickSkillFixture::Prepare(0.0f);
    dorrick->spirit = 150;
    EXPECT_EQ(Motion(k236, kB), kActionStand);
    DorrickSkillFixture::Prepare(0.0f);
    dorrick->markTimer = 60;
    EXPECT_EQ(Motion(k421 << 1, kC), kActionStand);
}

// An air move that lands before its firing frame fires nothing and pays nothing.
TEST_F(DorrickSkills, AnAirSkillThatLandsBeforeFiringPaysNothing) {
    for (const int16_t action : {502, 507, 527, 532}) {
        DorrickSkillFixture::Prepare(0.0f, {{5, 1}, {6, 1}, {11, 1}});
        dorrick->y = 1.0f;
        dorrick->SetAction(action);
        dorrick->vy = -4.0f;
        dorrick->ay = 0.5f;
        RunWhile(action, 60);
        EXPECT_TRUE(payments.empty()) << action;
        EXPECT_TRUE(spawned.empty()) << action;
    }
}

// The shot of 500 leaves 60 ahead and 114 up at frame 7 of sequence 0, large from level 3 of card
// 100; the move ends as sequence 1 begins, without a second shot.
TEST_F(DorrickSkills, TheShotLeavesAtFrameSevenLargeFromLevelThree) {
    for (const int8_t level : {int8_t{0}, int8_t{3}}) {
        DorrickSkillFixture::Prepare(0.0f, {{0, level}});
        dorrick->direction = -1;
        dorrick->SetAction(501);
        RunWhile(501);
        const std::vector<SkillSpawn> shots = Of(810, level >= 3 ? 6.0f : 0.0f);
        ASSERT_EQ(shots.size(), 1u) << int{level};
        EXPECT_EQ(shots[0].p[1], 25.0f);
        EXPECT_EQ(shots[0].direction, -1);
        EXPECT_EQ(dorrick->action, kActionStand);
        EXPECT_EQ(Of(810, 4).size(), 1u) << "its launch flash";
    }
}

// 505 held: shots on elapsed 0, 3, ... until 10 (L + 4); each angle swings with the elapsed count.
TEST_F(DorrickSkills, TheHeldStreamLastsLongerWithItsCard) {
    struct StreamCase {
        int8_t level;
        size_t shots;
    };
    for (const StreamCase& c : {StreamCase{0, 14}, StreamCase{4, 27}}) {
        DorrickSkillFixture::Prepare(0.0f, {{5, c.level}});
        Hold({kB}, 400);
        dorrick->SetAction(505);
        RunWhile(505);
        const std::vector<SkillSpawn> orbs = Of(811);
        ASSERT_EQ(orbs.size(), c.shots) << int{c.level};
        for (size_t i = 0; i < orbs.size(); ++i) {
            const float e = static_cast<float>(3 * i);
            EXPECT_FLOAT_EQ(orbs[i].p[0], 20.0f * SinDeg(10.0f * e) + 10.0f) << i;
            EXPECT_EQ(orbs[i].ownerElapsed % 3, 1) << "made before the step of elapsed 3i";
        }
    }
}

// The lunge's ring: twelve at 30 degrees apart, behind the fighters at 0 and 180..330.
// The rise drops its floor ring only while Dorrick is less than 200 (541: 500) above the floor: at
// the height exactly, the tick's one fragment above him and no ring; a hair below it, the ring too.
TEST_F(DorrickSkills, TheRiseDropsItsFloorRingBelowItsHeight) {
    struct Case {
        int16_t action;
        float height;
        size_t fragments;
    };
    for (const Case c : {Case{540, 200.0f, 1}, Case{540, 199.75f, 9}, Case{541, 500.0f, 1}, Case{541, 499.75f, 9}}) {
        SCOPED_TRACE(testing::Message() << c.action << " at " << c.height);
        DorrickSkillFixture::Prepare(0.0f);
        Dorrick& d = *dorrick;
        d.SetAction(c.action);
        d.SetSequence(1);
        d.y = c.height;
        d.Update();
        ASSERT_EQ(d.sequenceIndex, 1);
        EXPECT_EQ(Objects(820).size(), c.fragments);
    }
}

TEST_F(DorrickSkills, TheLungesRingsLieBehindAtTheTopAndInFrontBelow) {
    DorrickSkillFixture::Prepare(0.0f, {{10, 1}});
    dorrick->SetAction(510);
    RunWhile(510);
    const std::vector<SkillSpawn> ring = Of(812, 1.0f);
    ASSERT_EQ(ring.size(), 24u);
    for (size_t k = 0; k < 12; ++k) {
        const auto a = static_cast<int>(ring[k].p[0]);
        EXPECT_EQ(a, static_cast<int>(30 * k));
        EXPECT_EQ(ring[k].layer, a == 0 || a >= 180 ? -1 : 1) << a;
        EXPECT_GE(ring[k].p[1], 15.0f * 0.95f) << "15 + RandomInt(30) / 10, slowed once";
        EXPECT_LT(ring[k].p[1], 18.0f * 0.95f);
    }
}

// 520 reaches at most 512 toward the opponent; 521 never nearer than 512; both on the floor.
TEST_F(DorrickSkills, ThePillarsMarkerStandsByTheOpponentWithinReach) {
    struct MarkerCase {
        int16_t action;
        float opponentDx;
        float markerDx;
    };
    const MarkerCase cases[] = {{520, 300.0f, 300.0f}, {520, 800.0f, 512.0f},   {520, -300.0f, -300.0f},
                                {521, 100.0f, 512.0f}, {521, -100.0f, -512.0f}, {521, 800.0f, 800.0f},
                                {521, 0.0f, 0.0f}};
    for (const MarkerCase& c : cases) {
        opponentX = 400.0f + c.opponentDx;
        DorrickSkillFixture::Prepare(0.0f);
        dorrick->SetAction(c.action);
        RunWhile(c.action);
        const std::vector<SkillSpawn> markers = Of(815, 4.0f);
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_FLOAT_EQ(markers[0].dx, c.markerDx) << c.action << " at " << c.opponentDx;
        EXPECT_EQ(markers[0].p[1], 30.0f);
    }
}

// 530 at level 3 of card 111: an orb on the clock's ticks 1, 4, 7, ... while the frame index is 12
// or less, each drawing its angle and then its speed.
TEST_F(DorrickSkills, TheSmallOrbStreamDrawsAngleThenSpeedOnEveryThirdTick) {
    DorrickSkillFixture::Prepare(0.0f, {{11, 3}});
    dorrick->SetAction(530);
    SeedRandom(5);
    RunWhile(530);
    const std::vector<SkillSpawn> orbs = Of(817, 0.0f);
    ASSERT_GE(orbs.size(), 3u);
    for (size_t i = 1; i < orbs.size(); ++i)
        EXPECT_EQ(orbs[i].ownerElapsed - orbs[i - 1].ownerElapsed, 3) << i;
    for (const SkillSpawn& orb : orbs) {
        EXPECT_GE(orb.p[0], 10.0f);
        EXPECT_LE(orb.p[0], 24.0f);
        EXPECT_GE(orb.p[1], 15.0f);
        EXPECT_LE(orb.p[1], 17.0f);
        EXPECT_EQ(orb.p[3], 80.0f) << "its flight time, 50 + 10 L";
    }
}

// 531 draws its angles from -10 to 4 (a signed draw), upward or nearly level.
TEST_F(DorrickSkills, TheCVersionOfTheSmallOrbStreamAimsFromMinusTenToFour) {
    DorrickSkillFixture::Prepare(0.0f, {{11, 3}});
    dorrick->SetAction(531);
    RunWhile(531);
    const std::vector<SkillSpawn> orbs = Of(817, 0.0f);
    ASSERT_GE(orbs.size(), 3u);
    for (const SkillSpawn& orb : orbs) {
        EXPECT_GE(orb.p[0], -10.0f);
        EXPECT_LE(orb.p[0], 4.0f);
    }
}

// The charge of 545: with B held, another button sends it to sequence 3 at once (the orb goes
// with a flash and fires nothing); B let go ends the hold on the next tick and the orb fires its
// shot; held alone, the hold ends at elapsed 120.
TEST_F(DorrickSkills, TheChargeEndsByTheButtonsOrAfter120Ticks) {
    struct ChargeCase {
        const char* what;
        int holdB;   // frames B is held from the start
        int pressC;  // frame from which C is held too (-1: never)
        int16_t sequenceAfterHold;
        size_t shots;
    };
    const ChargeCase cases[] = {
        {"C pressed during the hold", 200, 30, 3, 0},
        {"B let go during the hold", 30, -1, 2, 1},
        {"B held alone", 400, -1, 2, 1},
    };
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.what);
        DorrickSkillFixture::Prepare(0.0f, {{7, 1}});
        std::vector<InputWord> script(harness.FramesRun(), 0);
        for (int frame = 0; frame < 400; ++frame) {
            InputWord word = frame < c.holdB ? input_bits::Button(2) : InputWord{0};
            if (c.pressC >= 0 && frame >= c.pressC)
                word |= input_bits::Button(3);
            script.push_back(word);
        }
        harness.SetInputScript(0, script);
        dorrick->buttons[kB] = 1;
        dorrick->SetAction(545);
        int holdTicks = 0;
        int16_t after = -1;
        for (int frame = 0; frame < 400 && dorrick->action == 545; ++frame) {
            const int16_t before = dorrick->sequenceIndex;
            Step();
            if (dorrick->sequenceIndex == 1)
                ++holdTicks;
            if (before == 1 && dorrick->sequenceIndex != 1 && after < 0)
                after = dorrick->sequenceIndex;
        }
        EXPECT_EQ(after, c.sequenceAfterHold);
        if (c.pressC < 0 && c.holdB > 200) {
            EXPECT_EQ(holdTicks, 1 + 120) << "the frame it began, then elapsed 0..119 before the step";
        }
        RunWhile(kActionStand, 3);
        EXPECT_EQ(Of(821, 3).size(), c.shots) << "the shot";
    }
}

// 560 with B held and level 4 of card 103 fires volleys 0..5: one marker, then five pairs at
// +-6 n.
TEST_F(DorrickSkills, TheHeldFanFiresSixVolleysAtLevelFour) {
    DorrickSkillFixture::Prepare(0.0f, {{3, 4}});
    Hold({kB}, 60);
    dorrick->SetAction(560);
    RunWhile(560);
    const std::vector<SkillSpawn> markers = Of(825, 0.0f);
    ASSERT_EQ(markers.size(), 11u);
    EXPECT_EQ(markers[0].p[0], 0.0f);
    for (size_t n = 1; n <= 5; ++n) {
        EXPECT_EQ(markers[2 * n - 1].p[0], 6.0f * static_cast<float>(n));
        EXPECT_EQ(markers[2 * n].p[0], -6.0f * static_cast<float>(n));
    }
}

// The leap's beams by the level of card 112: the first pair (with the base) at elapsed 25, the
// second at 28 from level 3, the third at 31 at level 4; each beam with its mirrored twin.
TEST_F(DorrickSkills, TheLeapFiresMoreBeamPairsAtHigherLevels) {
    struct LeapCase {
        int8_t level;
        size_t laterBeams;
    };
    for (const LeapCase& c : {LeapCase{2, 0}, LeapCase{3, 4}, LeapCase{4, 8}}) {
        DorrickSkillFixture::Prepare(0.0f, {{12, c.level}});
        dorrick->SetAction(550);
        RunWhile(550);
        EXPECT_EQ(Of(822, 3).size(), 2u) << int{c.level};
        EXPECT_EQ(Of(822, 2).size(), 1u) << int{c.level};
        EXPECT_EQ(Of(822, 4).size(), c.laterBeams) << int{c.level};
        EXPECT_EQ(Of(822, 0).size(), 1u) << "the body box";
    }
}

// The discs aim at the opponent at most 45 degrees down; 568's two are 90 degrees apart.
TEST_F(DorrickSkills, TheDiscsAimAtMost45DegreesAndTheCPairIs90Apart) {
    opponentX = 500.0f;
    DorrickSkillFixture::Prepare(400.0f, {{8, 1}});
    dorrick->SetAction(568);
    RunWhile(568);
    const std::vector<SkillSpawn> discs = Of(826, 0.0f);
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[0].p[0], 90.0f);
    EXPECT_EQ(discs[1].p[0], 0.0f);
    EXPECT_EQ(dorrick->actionValues[2], 45.0f);
}

// 570: six blades at elapsed 0, 3, ..., 15 of sequence 1 at level 0 of card 113 (eight at level
// 4), spread over 300 across Dorrick and 200 to 275 above him, each waiting E frames more.
TEST_F(DorrickSkills, TheBladesDropOnEveryThirdTickAboveDorrick) {
    for (const int8_t level : {int8_t{0}, int8_t{4}}) {
        DorrickSkillFixture::Prepare(0.0f, {{13, level}});
        dorrick->SetAction(570);
        RunWhile(570);
        const std::vector<SkillSpawn> blades = Of(827, 0.0f);
        ASSERT_EQ(blades.size(), level == 4 ? 8u : 6u);
        for (size_t i = 0; i < blades.size(); ++i) {
            EXPECT_EQ(blades[i].p[3], static_cast<float>(3 * i)) << i;
            EXPECT_GE(blades[i].p[0], 30.0f);
            EXPECT_LT(blades[i].p[0], 60.0f);
            EXPECT_GE(blades[i].dx, -150.0f);
            EXPECT_LT(blades[i].dx, 150.0f);
            EXPECT_GE(blades[i].dy, 200.0f);
            EXPECT_LT(blades[i].dy, 280.0f) << "drawn below 275, risen once";
        }
    }
}

// 580 places one rock a tick from frame 3, five at level 0 (eight at level 4), staggered by 4 n
// and at stage heights; 581 centres them 450 ahead.
TEST_F(DorrickSkills, TheRocksGoOutOnePerTickStaggeredAtStageHeights) {
    for (const int16_t action : {580, 581}) {
        for (const int8_t level : {int8_t{0}, int8_t{4}}) {
            DorrickSkillFixture::Prepare(0.0f, {{4, level}});
            dorrick->y = 0.0f;
            dorrick->SetAction(action);
            RunWhile(action);
            const std::vector<SkillSpawn> rocks = Of(830, 0.0f);
            ASSERT_EQ(rocks.size(), level == 4 ? 8u : 5u);
            const float centre = action == 581 ? 450.0f : 200.0f;
            for (size_t n = 0; n < rocks.size(); ++n) {
                const float a = -140.0f * static_cast<float>(n);
                EXPECT_EQ(rocks[n].p[3], static_cast<float>(4 * n));
                if (n > 0) {
                    EXPECT_EQ(rocks[n].ownerElapsed, rocks[n - 1].ownerElapsed + 1);
                }
                EXPECT_NEAR(rocks[n].dx, centre + 100.0f * CosDeg(a), 0.01f);
                EXPECT_LE(std::fabs(rocks[n].dy), 25.0f + 60.0f) << "a stage height (it rose on its first frame)";
            }
        }
    }
}

// The rise and the protection's burst start not yet connected but give Dorrick's own frames no
// hits of their own: he keeps the hits the move before left him.
TEST_F(DorrickSkills, TheRiseAndTheProtectionKeepTheHitsLeftThemByTheMoveBefore) {
    for (const int16_t action : {540, 541, 590, 591}) {
        for (const int8_t hits : {int8_t{0}, int8_t{2}}) {
            DorrickSkillFixture::Prepare(0.0f);
            dorrick->hitResult = 1;
            dorrick->hitCounter = hits;
            dorrick->SetAction(action);
            EXPECT_EQ(dorrick->hitResult, 0) << action;
            EXPECT_EQ(dorrick->hitCounter, hits) << action;
        }
    }
}

// 590 / 591: the protection by the level of card 114, added to what is left up to the cap.
TEST_F(DorrickSkills, TheProtectionGrowsWithTheCardUpToItsCap) {
    struct ProtectionCase {
        int16_t action;
        int8_t level;
        int16_t left;
        int16_t frames;
    };
    const ProtectionCase cases[] = {
        {590, 0, 0, 180}, {590, 1, 0, 180}, {590, 2, 0, 420}, {590, 3, 0, 500},
        {590, 4, 0, 560}, {591, 4, 0, 720}, {591, 0, 0, 270}, {590, 0, 250, 320},
    };
    for (const ProtectionCase& c : cases) {
        DorrickSkillFixture::Prepare(0.0f, {{14, c.level}});
        dorrick->SetAction(c.action);
        dorrick->protectionTimer = c.left;
        int16_t given = -1;
        for (int i = 0; i < 200 && dorrick->action == c.action && given < 0; ++i) {
            const int16_t before = dorrick->protectionTimer;
            Step();
            if (dorrick->protectionTimer > before)
                given = dorrick->protectionTimer;
        }
        EXPECT_EQ(given, c.frames) << c.action << " at level " << int{c.level} << " with " << c.left << " left";
        EXPECT_EQ(Of(832, 2.0f).size(), 6u) << "six shards";
        EXPECT_EQ(Of(831, 1.0f).size(), 10u) << "the dust ring";
        for (const SkillSpawn& dust : Of(831, 1.0f))
            EXPECT_TRUE(dust.layer == -1 || dust.layer == 1);
    }
}

// What his moves leave fades in the frame it lets go, not the frame after: the spinning orbs of
// back B at the end of their 60 armed frames, the pillar's floor rings of 22B once their growth
// has run out, the ring around him of air 623B once he leaves its frames, and of spell card 203
// the beams once the blast fades as he leaves the card's active sequence and the particles drawn
// into the core from their 30th frame.
TEST_F(DorrickSkills, WhatHisMovesLeaveFadesInTheFrameItLetsGo) {
    struct Case {
        const char* what;
        int16_t action;  // the move, started from the input or the hand
        int16_t object;
        int16_t sequence;
        bool (*turned)(const DorrickObject&);
        int32_t fade;  // what its alpha loses in that frame
    };
    const auto released = [](const DorrickObject& o) { return o.objectCounters[0] == 1; };
    // clang-format off
    const Case cases[] = {
        {"back B: the spinning orbs", 407, 800, 2, [](const DorrickObject& o) { return o.hitCounter <= 0; }, 20},
        {"22B: the pillar's floor rings", 520, 815, 2,
         [](const DorrickObject& o) { return o.objectValues[0] <= 0.0f; }, 5},
        {"air 623B: the ring around him", 547, 821, 10, released, 15},
        {"card 203: the blast's beams", 603, 853, 4, released, 10},
        {"card 203: the particles drawn in", 603, 853, 6, released, 5},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DorrickSkillFixture::Prepare(c.action == 547 ? kAir : 0.0f, {{7, 1}});
        Dorrick& d = *dorrick;
        if (c.action == 603) {
            ASSERT_EQ(Card(203), 603);
        } else if (c.action == 407) {
            d.ClearButtonBuffer();
            d.buttons[kB] = 2;  // pressed in this frame
            d.stickX = -1;
            d.HandleInput();
            d.buttons[kB] = 0;
            d.stickX = 0;
            ASSERT_EQ(d.action, 407);
        } else {
            ASSERT_EQ(Motion((c.action == 520 ? k22 : k623), kB), c.action);
        }
        std::map<ManagedHandle, int32_t> alphaBefore;  // the objects not yet turned, by their alpha
        int turnedSeen = 0;
        for (int frame = 0; frame < 900; ++frame) {
            Step();
            std::map<ManagedHandle, int32_t> next;
            for (DorrickObject* o : Objects(c.object)) {
                if (o->sequenceIndex != c.sequence)
                    continue;
                const auto before = alphaBefore.find(o->handle);
                if (!c.turned(*o)) {
                    next[o->handle] = shared_objects::Alpha(*o);
                } else if (before != alphaBefore.end()) {
                    ++turnedSeen;
                    EXPECT_EQ(shared_objects::Alpha(*o), std::min(before->second, 255) - c.fade)
                        << "it fades in the frame it lets go";
                }
            }
            alphaBefore = std::move(next);
            if (turnedSeen > 0 && alphaBefore.empty())
                break;
        }
        EXPECT_GT(turnedSeen, 0);
    }
}

// A pattern whose skill has a single one-frame sequence (bad data) plays it without a crash: the
// handlers' sequences and frames that are missing fall back, and the move ends.
TEST_F(DorrickSkills, ASkillWithTooFewSequencesEndsWithoutACrash) {
    std::deque<CharacterSequence> shortened;
    for (const SkillCase& c : kSkills) {
        SCOPED_TRACE(c.what);
        Prepare(c);
        CharacterSequence& sequence = shortened.emplace_back();
        sequence.frames.push_back(FrameBuilder().With([](CharacterFrameData& f) { f.duration = 2; }).Frame());
        sequence.level = 40;
        sequence.cancelLevel = 41;
        sequence.next = &sequence;
        auto* const original = dorrick->actions[c.action];
        dorrick->actions[c.action] = &sequence;
        dorrick->SetAction(c.action);
        RunWhile(c.action, 300);
        EXPECT_NE(dorrick->action, c.action);
        harness.Step(300);
        dorrick->objects->ReleaseAll();
        dorrick->SetAction(kActionStand);
        dorrick->actions[c.action] = original;
    }
}

}  // namespace
}  // namespace dorrick_test
