// The figures a player feels of Gessamy, as tables: what her special moves and their objects start
// with at each learned level of their card (hits, beams, shots taken in), and how many frames her
// moves hold a pose: the level cuts of her wind-ups, slides and burrows, her spin's shortest turn,
// her low C throw's hold and the dash's momentum into her near A.
#include <gtest/gtest.h>

#include "gessamy_fixture.h"

namespace gessamy_test {
namespace {

struct GessamyFigures : GessamyFixture {
    // Standing at x 200 with spirit to spare and the card learnt at the level (-1: none), the
    // opponent far ahead.
    Gessamy& Prepare(int card, int8_t level) {
        Gessamy& g = Start();
        g.x = 200.0f;
        dummy->x = 1200.0f;
        g.spirit = 1000;
        if (card >= 0) {
            g.learnedSkillLevels[card] = level;
            g.UpdateSkillLevels();
        }
        return g;
    }

    GessamyObject* Spawn(int16_t action, float p0, float p1, float p2) {
        return static_cast<GessamyObject*>(gessamy->SpawnObject(action, 600.0f, 100.0f, 1, 1, p0, p1, p2));
    }

    // The frames the action spends at the frame of the sequence (-1: any frame), stepping the
    // battle until it has left them (at most `limit` frames).
    int FramesAt(int16_t action, int16_t sequence, int16_t frame, int limit = 400) {
        int frames = 0;
        bool reached = false;
        for (int i = 0; i < limit && gessamy->action == action; ++i) {
            harness.Step();
            const bool at = gessamy->action == action && gessamy->sequenceIndex == sequence &&
                            (frame < 0 || gessamy->frameIndex == frame);
            if (at) {
                reached = true;
                ++frames;
            } else if (reached) {
                break;
            }
        }
        return frames;
    }
};

// What the moves and objects start with by the level of their card: the rising spin's hits, the
// thrown ball's hits, the beams from the stage's edge, the shots an open gap takes in per clash it
// wins (at most 13).
TEST_F(GessamyFigures, HerMovesAndObjectsStartWithWhatTheirCardLevelGives) {
    enum class Figure { kSpinHits, kThrownBallHits, kEdgeBeams, kShotsTakenIn };
    struct Case {
        const char* what;
        Figure figure;
        int card;
        int8_t level;
        int before;  // the count of shots taken in before the clash
        int expected;
    };
    const Case cases[] = {
        {"520 at level 0", Figure::kSpinHits, 1, 0, 0, 4},
        {"520 at level 3", Figure::kSpinHits, 1, 3, 0, 5},
        {"525's ball at level 1", Figure::kThrownBallHits, 5, 1, 0, 3},
        {"525's ball at level 2", Figure::kThrownBallHits, 5, 2, 0, 4},
        {"525's ball at level 4", Figure::kThrownBallHits, 5, 4, 0, 5},
        {"817 at level 2", Figure::kEdgeBeams, 9, 2, 0, 1},
        {"817 at level 3", Figure::kEdgeBeams, 9, 3, 0, 3},
        {"817 at level 4", Figure::kEdgeBeams, 9, 4, 0, 5},
        {"820 at level 3", Figure::kShotsTakenIn, 2, 3, 0, 1},
        {"820 at level 4", Figure::kShotsTakenIn, 2, 4, 0, 2},
        {"820 at level 4, nearly full", Figure::kShotsTakenIn, 2, 4, 12, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gessamy& g = Prepare(c.card, c.level);
        switch (c.figure) {
            case Figure::kSpinHits:
                g.SetAction(520);
                EXPECT_EQ(g.hitCounter, c.expected);
                break;
            case Figure::kThrownBallHits: {
                g.SetAction(525);
                GessamyObject* thrown = nullptr;
                for (int i = 0; i < 200 && thrown == nullptr && g.action == 525; ++i) {
                    harness.Step();
                    // Thrown into sequence 1, or 3 for the strong ball of level 4.
                    for (GessamyObject* ball : Objects(816))
                        thrown = ball->sequenceIndex % 2 == 1 ? ball : thrown;
                }
                ASSERT_NE(thrown, nullptr);
                EXPECT_EQ(thrown->hitCounter, c.expected);
                break;
            }
            case Figure::kEdgeBeams:
                Spawn(817, 0.0f, 0.0f, 0.0f);
                EXPECT_EQ(Objects(817).size(), static_cast<size_t>(c.expected));
                break;
            case Figure::kShotsTakenIn: {
                GessamyObject* gap = Spawn(820, 0.0f, 0.0f, 1.0f);
                g.absorbedCount = static_cast<int16_t>(c.before);
                gap->hitResult = 8;
                gap->Update();
                EXPECT_EQ(g.absorbedCount, c.expected);
                EXPECT_EQ(gap->hitCounter, 1) << "open for the next shot";
                break;
            }
        }
    }
}

// The frames her moves hold a pose: the beam's wind-up (frame 0.2) and the spinning dash's slide
// (sequence 2) cut by their card's level, the burrow's way under the floor (its shortest, then
// 10 frames to come up) and its surfacing under the opponent, the ball spin's shortest turn
// (released at once), the low C throw's hold, the forward A's second lunge that follows its first
// and how long a dash's momentum carries into her
// near A (up to its frame 2).
TEST_F(GessamyFigures, HerMovesHoldTheirPosesForTheirFrames) {
    struct Case {
        const char* what;
        int16_t action;
        int card;
        int8_t level;
        int16_t sequence;
        int16_t frame;
        int frames;
    };
    const Case cases[] = {
        {"530's wind-up at level 2", 530, 9, 2, 0, 2, 15},
        {"530's wind-up at level 3", 530, 9, 3, 0, 2, 13},
        {"530's wind-up at level 4", 530, 9, 4, 0, 2, 10},
        {"531's wind-up at level 2", 531, 9, 2, 0, 2, 50},
        {"531's wind-up at level 4", 531, 9, 4, 0, 2, 30},
        {"521's slide at level 1", 521, 1, 1, 2, -1, 19},
        {"521's slide at level 4", 521, 1, 4, 2, -1, 16},
        {"565 under the floor at level 1", 565, 7, 1, 1, 0, 25},
        {"565 under the floor at level 2", 565, 7, 2, 1, 0, 22},
        {"565 under the floor at level 3", 565, 7, 3, 1, 0, 18},
        {"565 under the floor at level 4", 565, 7, 4, 1, 0, 12},
        {"566 surfacing at level 1", 566, 7, 1, 1, 1, 20},
        {"566 surfacing at level 2", 566, 7, 2, 1, 1, 16},
        {"566 surfacing at level 3", 566, 7, 3, 1, 1, 12},
        {"566 surfacing at level 4", 566, 7, 4, 1, 1, 5},
        {"525's spin let go at once", 525, 5, 1, 1, -1, 11},
        {"412 held low", 412, -1, 0, 1, -1, 21},
        {"302's second lunge, played on", 302, -1, 0, 1, -1, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gessamy& g = Prepare(c.card, c.level);
        g.SetAction(c.action);
        EXPECT_EQ(FramesAt(c.action, c.sequence, c.frame), c.frames);
    }

    // A dash's momentum carries into the near A until its frame 2.
    for (const int16_t nearA : {int16_t{300}, int16_t{330}}) {
        SCOPED_TRACE(nearA);
        Gessamy& g = Prepare(-1, 0);
        g.vx = 20.0f;
        g.dashMomentum = 1;
        g.SetAction(nearA);
        int carried = 0;
        for (int i = 0; i < 30 && g.action == nearA && g.dashMomentum != 0; ++i) {
            harness.Step();
            ++carried;
        }
        EXPECT_TRUE(g.FrameBegins(2));
        EXPECT_EQ(g.dashMomentum, 0);
        EXPECT_GT(carried, 0);
    }
}

// The ball of 525 is thrown on her throwing frame even when it stood still through that frame's
// first game frame (a hit-stop of its own while it was held).
TEST_F(GessamyFigures, TheHeldBallIsThrownWhenItMissedTheThrowingFramesFirstTick) {
    Gessamy& g = Prepare(5, 1);
    HoldObjectsOnFrameStart(816, 2, 7);
    g.SetAction(525);
    GessamyObject* thrown = nullptr;
    bool missed = false;
    for (int i = 0; i < 200 && thrown == nullptr && g.action == 525; ++i) {
        harness.Step();
        missed = missed || (g.FrameBegins(2, 7) && !Objects(816, 0).empty());
        for (GessamyObject* ball : Objects(816))
            thrown = ball->sequenceIndex % 2 == 1 ? ball : thrown;
    }
    EXPECT_TRUE(missed) << "the ball stood still through the frame's first tick";
    ASSERT_NE(thrown, nullptr);
    EXPECT_TRUE(g.AtFrame(2, 7)) << "thrown on the frame's next tick";
    EXPECT_EQ(thrown->hitCounter, 3);
}

}  // namespace
}  // namespace gessamy_test
