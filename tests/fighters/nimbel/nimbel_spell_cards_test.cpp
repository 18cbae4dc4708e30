// Nimbel's spell cards played from the hand through his own frames (his objects held still, so
// that each is seen where it was made): each card starts, declares once (the card spent, the
// opponent frozen for 40 frames, system sound 23) at the frame it names, also where that frame
// comes again later in the card, and puts out its strikers in order with their parameters; a card
// broken off before it declares stays in the hand; the fans of 206, the scatter of 210 and the
// walkers of 211 keep their counts, timing and draws; the stance of 208 ends on D.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/util/random.h"
#include "nimbel_fixture.h"
#include "support/spell_card_run.h"

namespace nimbel_test {
namespace {

// Nimbel who remembers the spell cards' system sounds.
class ListeningNimbel : public Nimbel {
public:
    using Nimbel::Nimbel;
    void PlaySpellCardSystemSound(int32_t id) override {
        heard.push_back(id);
        Nimbel::PlaySpellCardSystemSound(id);
    }
    std::vector<int32_t> heard;
};

// An object as it was made, from Nimbel in his facing.
struct Made {
    int16_t action;
    int16_t sequence;
    float p[4];
    float dx;
    float dy;
    uint8_t layer;
    int8_t direction;
    int tick;
};

struct NimbelSpellCards : NimbelArena<ListeningNimbel> {
    void SetUp() override {
        NimbelArena<ListeningNimbel>::SetUp();
        Start();
    }

    // The card at the head of an otherwise empty hand, used with the card button, Nimbel standing
    // (or in the air at `height`, or in the action `from`) at x 400 facing the opponent at 700;
    // the action it started.
    int16_t Play(int16_t card, float height = 0.0f, int16_t from = -1) {
        ListeningNimbel& n = *nimbel;
        n.objects->ReleaseAll();
        made.clear();
        seen.clear();
        n.heard.clear();
        n.SetAction(from >= 0 ? from : static_cast<int16_t>(height > 0.0f ? kActionFall : kActionStand));
        n.x = 400.0f;
        n.y = height;
        n.vx = n.vy = n.ay = 0.0f;
        n.direction = 1;
        n.opponentFreezeRequest = 0;
        dummy->x = 700.0f;
        for (int32_t& button : n.buttons)
            button = 0;
        n.ClearButtonBuffer();
        n.stickX = n.stickY = 0;
        n.specialCommands = 0;
        test_support::PressCardButton(n, {card});
        tick = 0;
        return n.action;
    }

    // One frame of Nimbel's own action (his objects stay where they were made); what he made in
    // it is recorded (not the pieces his strikers made for themselves).
    void Tick() {
        ListeningNimbel& n = *nimbel;
        n.Update();
        std::vector<CharacterObjectExBase*> live;
        n.objects->GetObjects(live);
        for (CharacterObjectExBase* object : live) {
            if (object->alive == 0 || static_cast<NimbelObject*>(object)->parent != nullptr || !seen.insert(object->handle).second)
                continue;
            made.push_back({object->action,
                            object->sequenceIndex,
                            {object->Param(0), object->Param(1), object->Param(2), object->Param(3)},
                            (object->x - n.x) * static_cast<float>(n.direction),
                            object->y - n.y,
                            object->layer,
                            object->direction,
                            tick});
        }
        ++tick;
    }

    std::vector<Made> Of(int16_t action) const {
        std::vector<Made> found;
        for (const Made& m : made)
            if (m.action == action)
                found.push_back(m);
        return found;
    }

    std::vector<Made> made;
    std::set<decltype(CharacterObjectExBase::handle)> seen;
    int tick = 0;
};

constexpr uint8_t kFront = 1;
constexpr uint8_t kBehind = 255;

struct CardCase {
    int16_t card;
    float height;
    int16_t action;
    int16_t declareSequence;
    int16_t declareFrame;
    int16_t object;  // the first object it makes (0: none)
    size_t count;    // made on the same tick
    float dx, dy;
    uint8_t layer;
    float p0, p1, p2, p3;
    float p3Step;  // between the objects made together
};

// clang-format off
const CardCase kCards[] = {
    {200, 0,   600, 1, 0, 850, 1,  125, 120, kFront,  0,   0,  0, 0,    0},
    {201, 0,   601, 0, 2, 851, 6,  32,  104, kBehind, 0,   0,  0, 0,    60},
    {202, 0,   602, 0, 3, 852, 1,  -50, 184, kBehind, 0,   0,  0, 0,    0},
    {203, 0,   603, 1, 0, 853, 1,  125, 120, kFront,  0,   0,  0, 0,    0},
    {204, 0,   604, 0, 2, 854, 12, 0,   104, kBehind, 0,   0,  0, 0,    60},
    {205, 0,   605, 0, 3, 855, 6,  -50, 184, kBehind, 0,   0,  0, 0,    1},
    {206, 0,   606, 0, 2, 856, 2,  0,   110, kBehind, -60, 20, 0, 0,    0},
    {207, 0,   607, 0, 4, 857, 1,  20,  110, kFront,  -30, 30, 0, -45,  0},
    {208, 0,   608, 0, 3, 858, 1,  30,  130, kFront,  0,   0,  3, 0,    0},
    {209, 0,   609, 0, 2, 0,   0,  0,   0,   kFront,  0,   0,  0, 0,    0},
    {210, 0,   610, 0, 3, 860, 1,  20,  100, kFront,  20,  100, 0, 0,   0},
    {211, 0,   611, 0, 3, 861, 1,  0,   50,  kBehind, -1,  -1, 9, 0,    0},
    {202, 250, 652, 0, 5, 852, 1,  -50, 184, kBehind, 0,   0,  0, 0,    0},
    {207, 250, 657, 0, 2, 857, 1,  20,  110, kFront,  -30, 30, 0, 0,    0},
    {209, 250, 659, 0, 2, 0,   0,  0,   0,   kFront,  0,   0,  0, 0,    0},
    {210, 250, 660, 0, 2, 860, 1,  20,  100, kFront,  20,  100, 0, 0,   0},
};
// clang-format on

TEST_F(NimbelSpellCards, EachCardFromTheHandDeclaresOnceAndPutsOutItsStrikersInOrder) {
    for (const CardCase& c : kCards) {
        SCOPED_TRACE(c.action);
        ASSERT_EQ(Play(c.card, c.height), c.action);
        ListeningNimbel& n = *nimbel;
        EXPECT_EQ(n.hitResult, c.action == 610 || c.action == 660 || c.action == 611 ? 0 : 1);
        int spent = 0, declareTicks = 0;
        for (int i = 0; i < 700 && n.action == c.action; ++i) {
            const size_t before = n.hand.size();
            Tick();
            if (n.hand.size() < before) {
                ++spent;
                EXPECT_EQ(n.sequenceIndex, c.declareSequence);
                EXPECT_EQ(n.frameIndex, c.declareFrame);
                EXPECT_EQ(n.opponentFreezeRequest, 40);
            }
            if (spent > 0 && n.action == c.action && n.FrameBegins(c.declareFrame))
                ++declareTicks;
        }
        EXPECT_EQ(spent, 1);
        EXPECT_EQ(std::count(n.heard.begin(), n.heard.end(), 23), 1);
        if (c.object == 0) {
            EXPECT_TRUE(made.empty());
            continue;
        }
        ASSERT_FALSE(made.empty());
        const Made& first = made.front();
        EXPECT_EQ(first.action, c.object);
        size_t together = 0;
        for (const Made& m : made)
            together += m.tick == first.tick ? 1 : 0;
        EXPECT_EQ(together, c.count);
        for (size_t i = 0; i < together; ++i) {
            const Made& m = made[i];
            EXPECT_FLOAT_EQ(m.dx, c.dx) << i;
            EXPECT_FLOAT_EQ(m.dy, c.dy) << i;
            if (c.object != 860) {
                EXPECT_EQ(m.layer, c.layer) << i;
            }
            if (c.p0 != -1.0f) {
                EXPECT_FLOAT_EQ(m.p[0], c.p0) << i;
                EXPECT_FLOAT_EQ(m.p[1], c.p1) << i;
            }
            EXPECT_FLOAT_EQ(m.p[2], c.p2) << i;
            EXPECT_FLOAT_EQ(m.p[3], c.p3 + c.p3Step * static_cast<float>(i)) << i;
        }
        // The cards that name their declaration by a frame of any sequence pass it again in their
        // hold or recovery: the fixture for declaring only once.
        if (c.action == 601 || c.action == 604 || c.action == 607) {
            EXPECT_GE(declareTicks, 1) << "the declaring frame never came again";
        }
    }
}

TEST_F(NimbelSpellCards, ACardBrokenOffBeforeItsDeclarationStaysInTheHand) {
    for (const CardCase& c : kCards) {
        if (c.declareSequence != 0 || c.declareFrame < 2 || c.height > 0.0f)
            continue;
        SCOPED_TRACE(c.action);
        ListeningNimbel& n = *nimbel;
        ASSERT_EQ(Play(c.card), c.action);
        while (n.frameIndex < c.declareFrame - 1)
            Tick();
        n.SetAction(kActionFirstHurt);
        Tick();
        ASSERT_EQ(n.hand.size(), 1u);
        EXPECT_EQ(n.hand.front().id, c.card);
        EXPECT_TRUE(n.heard.empty());
    }
}

// Card 206 launches sixteen strikers, a pair to both sides every second tick of its sequence 1:
// the angles cycle -60, -54, -48, -42, the speeds run from 20 to 41.
TEST_F(NimbelSpellCards, TheFansOf206LaunchEightPairsEverySecondTick) {
    ListeningNimbel& n = *nimbel;
    ASSERT_EQ(Play(206), 606);
    for (int i = 0; i < 200 && n.action == 606; ++i)
        Tick();
    const std::vector<Made> fans = Of(856);
    ASSERT_EQ(fans.size(), 16u);
    for (size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const Made& ahead = fans[2 * k];
        const Made& behind = fans[2 * k + 1];
        EXPECT_EQ(ahead.tick, behind.tick);
        if (k > 0) {
            EXPECT_EQ(ahead.tick - fans[2 * k - 2].tick, 2);
        }
        EXPECT_EQ(ahead.direction, 1);
        EXPECT_EQ(behind.direction, -1);
        for (const Made* m : {&ahead, &behind}) {
            EXPECT_FLOAT_EQ(m->p[0], -60.0f + 6.0f * static_cast<float>(k % 4));
            EXPECT_FLOAT_EQ(m->p[1], 20.0f + 3.0f * static_cast<float>(k));
            EXPECT_FLOAT_EQ(m->p[3], static_cast<float>(k));
        }
    }
}

// Card 210's first striker is always 20 ahead and 100 up, yet the generator moves on by the two
// draws of the spot and the draw of its side; the later ones come every fifth tick.
TEST_F(NimbelSpellCards, TheFirstScatterStrikerIsFixedButStillDrawsThrice) {
    ListeningNimbel& n = *nimbel;
    ASSERT_EQ(Play(210), 610);
    while (!(n.sequenceIndex == 1 && n.sequenceElapsed == 0))
        Tick();
    SeedRandom(77);
    RandomU32();
    RandomU32();
    RandomU32();
    const uint32_t fourth = RandomU32();
    SeedRandom(77);
    Tick();
    EXPECT_EQ(RandomU32(), fourth);
    ASSERT_EQ(Of(860).size(), 1u);
    for (int i = 0; i < 20; ++i)
        Tick();
    const std::vector<Made> scatter = Of(860);
    ASSERT_EQ(scatter.size(), 5u);
    for (size_t i = 1; i < scatter.size(); ++i) {
        EXPECT_EQ(scatter[i].tick - scatter[i - 1].tick, 5);
        EXPECT_GE(scatter[i].p[0], -60.0f);
        EXPECT_LT(scatter[i].p[0], 50.0f);
        EXPECT_GE(scatter[i].p[1], 10.0f);
        EXPECT_LT(scatter[i].p[1], 180.0f);
        EXPECT_FLOAT_EQ(scatter[i].dx, scatter[i].p[0]);
    }
}

// Card 211 drops thirty small walkers and then the large one, one every third tick; each pair of
// speeds is drawn in the order of the parameters, a tenth of the draw cut to a whole number.
TEST_F(NimbelSpellCards, TheWalkersOf211AreThirtySmallAndOneLarge) {
    ListeningNimbel& n = *nimbel;
    ASSERT_EQ(Play(211), 611);
    for (int i = 0; i < 200 && n.action == 611; ++i)
        Tick();
    ASSERT_FALSE(Of(861).empty());
    // Again, the generator seeded just before the tick of the first walker.
    const int first = Of(861).front().tick;
    ASSERT_EQ(Play(211), 611);
    for (int i = 0; i < first; ++i)
        Tick();
    SeedRandom(5);
    const auto a = static_cast<float>(RandomInt(40) / 10);
    const auto b = static_cast<float>(RandomInt(20) / 10);
    SeedRandom(5);
    for (int i = 0; i < 200 && n.action == 611; ++i)
        Tick();
    const std::vector<Made> walkers = Of(861);
    ASSERT_EQ(walkers.size(), 31u);
    EXPECT_FLOAT_EQ(walkers[0].p[0], 3.0f + a);
    EXPECT_FLOAT_EQ(walkers[0].p[1], 1.0f + b);
    for (size_t i = 0; i < walkers.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            EXPECT_EQ(walkers[i].tick - walkers[i - 1].tick, 3);
        }
        EXPECT_FLOAT_EQ(walkers[i].p[2], i < 30 ? 9.0f : 0.0f);
        EXPECT_EQ(walkers[i].p[0], static_cast<float>(static_cast<int>(walkers[i].p[0])));
    }
}

// The stance of 208 ends on the first tick of its sequence 1 on which D is held, at the latest
// after 480 ticks.
TEST_F(NimbelSpellCards, TheStanceOf208EndsWhenDIsHeldOrAfter480Ticks) {
    for (const int pressAt : {30, -1}) {
        SCOPED_TRACE(pressAt);
        ListeningNimbel& n = *nimbel;
        ASSERT_EQ(Play(208), 608);
        while (n.sequenceIndex == 0)
            Tick();
        int held = 0;
        while (n.action == 608 && n.sequenceIndex == 1 && held < 600) {
            n.buttons[3] = pressAt >= 0 && held >= pressAt ? 1 : 0;
            Tick();
            ++held;
        }
        EXPECT_EQ(n.sequenceIndex, 2);
        EXPECT_EQ(held, pressAt >= 0 ? pressAt + 1 : 482);
    }
}

// The system cards 0 and 13 (from a guard, through the system-card starter) play: the burst at frame 7 (sound 55),
// the counter's slide at frame 8 and its strike at 9, the slide's momentum gone.
TEST_F(NimbelSpellCards, TheSystemCardsPlayTheirOwnActions) {
    ListeningNimbel& n = *nimbel;
    ASSERT_EQ(Play(0), 695);
    const auto tick = [this] { Tick(); };
    test_support::RunBurst(n, effects, tick, 100);
    EXPECT_EQ(std::count(n.heard.begin(), n.heard.end(), 55), 1);
    EXPECT_EQ(EffectsOf(140), 3u);
    Play(13, 0.0f, 150);
    ASSERT_TRUE(n.TryUseSystemCard(0));
    ASSERT_EQ(n.action, 696);
    n.dashMomentum = 1;
    float fastest = 0.0f;
    for (int i = 0; i < 100 && n.action == 696; ++i) {
        Tick();
        fastest = std::max(fastest, n.vx);
    }
    EXPECT_FLOAT_EQ(fastest, 15.0f);
    EXPECT_EQ(n.dashMomentum, 0);
}

}  // namespace
}  // namespace nimbel_test
