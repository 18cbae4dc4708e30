// The figures a player feels of Nimbel, as tables: the hits his skill strikers start with at each
// learned level of their card, how long they hold, hover or fire by that level, and how many
// strikers his lobbed volley throws by level and hold.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_types.h"
#include "nimbel_fixture.h"

namespace nimbel_test {
namespace {

struct NimbelFigures : NimbelFixture {
    // Nimbel standing far from the opponent with skill card 100 + card learnt at the level.
    Nimbel& With(int card, int8_t level) {
        Nimbel& n = StartWithCard(card, level);
        n.objects->ReleaseAll();
        return n;
    }

    NimbelObject* Spawn(int16_t action, std::vector<float> p) {
        p.resize(4, 0.0f);
        return static_cast<NimbelObject*>(
            nimbel->SpawnObject(action, 500.0f, 150.0f, 1, NimbelObject::kFront, p[0], p[1], p[2], p[3]));
    }

    // The pool's passes until the object has left the sequence (at most `limit`).
    int PassesIn(const NimbelObject* o, int16_t sequence, int limit = 400) {
        int passes = 0;
        while (passes < limit && o->alive != 0 && o->sequenceIndex == sequence) {
            nimbel->objects->Update();
            ++passes;
        }
        return passes;
    }
};

// The hits a skill striker starts with, by the learned level of the card that scales it.
TEST_F(NimbelFigures, SkillStrikersStartWithTheHitsTheirCardLevelGives) {
    struct Case {
        const char* what;
        int16_t action;
        std::vector<float> params;
        int card;  // skill card - 100
        int8_t level;
        int hits;
    };
    const Case cases[] = {
        {"810 hovering striker, level 0", 810, {20, 30, 0}, 0, 0, 4},
        {"810 hovering striker, level 2", 810, {20, 30, 0}, 0, 2, 5},
        {"810 hovering striker, level 4", 810, {20, 30, 0}, 0, 4, 6},
        {"825 pursuing striker, level 0", 825, {0, 0, 0}, 3, 0, 4},
        {"825 pursuing striker, level 2", 825, {0, 0, 0}, 3, 2, 5},
        {"825 pursuing striker, level 4", 825, {0, 0, 0}, 3, 4, 6},
        {"815 thrown burst in flight, level 1", 815, {20, 15, 0}, 1, 1, 0},
        {"815 thrown burst in flight, level 2", 815, {20, 15, 0}, 1, 2, 1},
        {"816 lobbed burst in flight, level 3", 816, {2, 21, 0}, 5, 3, 0},
        {"816 lobbed burst in flight, level 4", 816, {2, 21, 0}, 5, 4, 1},
        {"817 walking burst", 817, {3, 5, 0}, 9, 0, 1},
        {"811 returning striker", 811, {0, 25, 0}, 4, 0, 1},
        {"812 circling striker", 812, {0, 0, 0, 0}, 8, 0, 1},
        {"820 diving striker", 820, {4, 15, 0, 10}, 2, 0, 1},
        {"830 orbiting striker", 830, {0, 0, 1}, 6, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        With(c.card, c.level);
        const NimbelObject* object = Spawn(c.action, c.params);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->hitCounter, c.hits);
    }
}

// How long a striker holds its working sequence by the level of its card: the hovering striker
// strikes in place 80, 120 or 180 frames; the pursuing striker chases 5 x (level + 18) frames; the
// launched striker fires 15, 20, 25 or 30 frames.
TEST_F(NimbelFigures, StrikersHoldForTheFramesTheirCardLevelGives) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t sequence;
        int16_t nimbelAction;
        int card;
        int8_t level;
        int frames;
    };
    const Case cases[] = {
        {"810 active, level 0", 810, 1, 0, 0, 0, 81},
        {"810 active, level 1", 810, 1, 0, 0, 1, 121},
        {"810 active, level 3", 810, 1, 0, 0, 3, 181},
        {"825 pursuit, level 0", 825, 1, 0, 3, 0, 91},
        {"825 pursuit, level 4", 825, 1, 0, 3, 4, 111},
        {"831 firing, level 0", 831, 1, 565, 7, 0, 16},
        {"831 firing, level 2", 831, 1, 565, 7, 2, 21},
        {"831 firing, level 3", 831, 1, 565, 7, 3, 26},
        {"831 firing, level 4", 831, 1, 565, 7, 4, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Nimbel& n = With(c.card, c.level);
        if (c.nimbelAction != 0)
            n.SetAction(c.nimbelAction);
        NimbelObject* object = Spawn(c.action, {0, 0, static_cast<float>(c.sequence)});
        ASSERT_NE(object, nullptr);
        object->hitCounter = 6;  // hits to spare: only the time ends the sequence
        // The frame it leaves the sequence is the one in which its elapsed count reaches the limit.
        EXPECT_EQ(PassesIn(object, c.sequence), c.frames);
    }
}

// The lobbed volley of 525 and 526 throws 4 strikers, 5 from level 3 of card 105, 6 at level 4;
// held, 526 throws one more and 525 always 5.
TEST_F(NimbelFigures, TheLobbedVolleyThrowsByLevelAndHold) {
    struct Case {
        int16_t action;
        int8_t level;
        bool held;
        size_t count;
    };
    const Case cases[] = {
        {525, 0, false, 4}, {525, 3, false, 5}, {525, 4, false, 6}, {526, 0, false, 4}, {526, 4, false, 6},
        {525, 0, true, 5},  {525, 4, true, 5},  {526, 0, true, 5},  {526, 3, true, 6},  {526, 4, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " level " << int{c.level} << (c.held ? " held" : ""));
        Nimbel& n = With(5, c.level);
        n.SetAction(c.action);
        const int button = c.action == 525 ? 1 : 2;
        for (int frame = 0; frame < 120 && Objects(816).empty(); ++frame) {
            n.buttons[button] = c.held ? frame + 1 : 0;
            n.Update();
        }
        EXPECT_EQ(Objects(816, 0).size(), c.count);
    }
}

// How long his runs last, counting the frame that stops them: the dash (200) stops on the 46th
// frame of its running sequence held forward and on the 6th let go (its count exceeds 45, or 5);
// the guard-escape dash (223) on the 46th held and on the 13th let go (its count reaches 13).
TEST_F(NimbelFigures, HisDashesRunTheirFramesHeldOrLetGo) {
    struct Case {
        int16_t dash;
        bool held;
        int frames;
    };
    const Case cases[] = {{200, true, 46}, {200, false, 6}, {223, true, 46}, {223, false, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dash << (c.held ? " held" : " let go"));
        Nimbel& n = StartWithCard(-1, 0);
        n.x = 200.0f;
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), 200, c.held ? input_bits::Right : InputWord{0});
        harness.SetInputScript(0, script);
        n.SetAction(c.dash);
        int running = 0;
        for (int frame = 0; frame < 200 && n.action == c.dash; ++frame) {
            harness.Step();
            if (n.action == c.dash && n.sequenceIndex == 1)
                ++running;
        }
        EXPECT_EQ(n.action, 204);
        EXPECT_EQ(running + 1, c.frames) << "counting the frame that stopped it";
    }
}

}  // namespace
}  // namespace nimbel_test
