// Hestra's skills of slots 0 to 2 through their real frames: what each pays and spawns, what the
// card levels change, the grab's carry and throw, the counter's answer, the dive's halt and
// landing, and the objects' motions and lifetimes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "hestra_skill_fixture.h"

namespace hestra_test {
namespace {

using Levels = std::initializer_list<std::pair<int, int8_t>>;

// Runs each skill in the harness and checks the records it leaves. A test sets opponentX first,
// because Prepare copies it to the dummy, then calls Start or Prepare, which also empties the
// records so that one harness serves a whole table of cases. Step advances one frame and notes new
// objects and payments, which the tests read back through Of, OfIn, SpiritPaid and GaugeGained.
// OfIn goes by the sequence an object was spawned with (its parameter 2), so an object that has
// since changed sequence is still found. Stepping must go through the fixture's Step, as
// harness.Step alone records nothing.
struct HestraSkills : HestraSkillFixture {
    // The objects of `action` recorded in sequence `sequence`.
    std::vector<SkillSpawn> OfIn(int16_t action, int16_t sequence) const {
        std::vector<SkillSpawn> out;
        for (const SkillSpawn& s : Of(action))
            if (static_cast<int16_t>(s.p[2]) == sequence)
                out.push_back(s);
        return out;
    }
};

// Runs with no card learned, so these are the values of the skills' basic forms. The opponent
// stands 900 away, which keeps hits from adding to the gauge or changing what is spawned.
TEST_F(HestraSkills, EachSkillPaysItsOrbOnceSpawnsItsObjectsAndEndsStanding) {
    // Compared exactly, which works because the table copies this very constant. Only dx is tested
    // against it, so a row that leaves dx out leaves dy out too.
    constexpr float kAny = -999.0f;
    struct Case {
        int16_t action;
        int16_t object;  // 0: none
        int16_t objectSequence;
        size_t count;
        float p0;  // of the first one
        float p3;
        float dx;  // after its first frame's motion; kAny: not checked (it rides with her or flies at an angle)
        float dy;
        int32_t gauge;
    };
    // Positions are read after the object's first update, so its first motion is included. The orb
    // of 500 appears 30 ahead and moves 2 * 0.95 = 1.9, giving 31.9; the wave of 506 appears 80
    // ahead and moves 17.5, giving 97.5.
    const Case cases[] = {
        {500, 810, 0, 1, 0.0f, 0.0f, 30.0f + 2.0f * 0.95f, 150.0f, 50},
        {505, 815, 0, 1, 10.0f, 120.0f, 80.0f + 10.0f, -25.0f, 50},
        {506, 815, 0, 1, 17.5f, 120.0f, 80.0f + 17.5f, -25.0f, 50},
        {510, 820, 0, 2, 30.0f, 0.0f, kAny, kAny, 50},
        {511, 820, 0, 4, 60.0f, 0.0f, kAny, kAny, 50},
        {520, 811, 0, 1, 0.0f, 0.0f, kAny, kAny, 50},
        {521, 811, 1, 1, 0.0f, 0.0f, kAny, kAny, 50},
        {525, 0, 0, 0, 0.0f, 0.0f, kAny, kAny, 25},
        {526, 0, 0, 0, 0.0f, 0.0f, kAny, kAny, 25},
        {530, 0, 0, 0, 0.0f, 0.0f, kAny, kAny, 30},
        {540, 812, 0, 1, 0.0f, 0.0f, kAny, kAny, 25},
        {541, 812, 0, 1, 0.0f, 0.0f, kAny, kAny, 25},
        {545, 817, 0, 1, 0.0f, 1.0f, kAny, kAny, 50},
        {546, 817, 0, 1, 0.0f, 1.0f, kAny, kAny, 50},
        {550, 822, 1, 1, 0.0f, 0.0f, kAny, kAny, 50},
        {551, 822, 1, 1, 0.0f, 0.0f, kAny, kAny, 50},
    };
    opponentX = 1300.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Start(c.action);
        RunWhile(c.action);
        EXPECT_EQ(hestra->action, kActionStand);
        // Exactly one frame may take spirit. Together with the sum of 200 below, this means the
        // whole price falls in a single frame: two payments of 100 would give the right sum and
        // still fail here.
        ASSERT_EQ(std::count_if(payments.begin(), payments.end(), [](const SkillPayment& p) { return p.spirit < 0; }),
                  1);
        EXPECT_EQ(SpiritPaid(), 200);
        EXPECT_EQ(GaugeGained(), c.gauge);
        EXPECT_EQ(dummy->life, dummy->maxLife) << "nothing reached the opponent far off";
        if (c.object == 0)
            continue;
        // The sequence matters for 550 and 551: their object 822 is both the dive's hit box
        // (sequence 1) and the landing sparks (sequence 0), and only the box is counted here.
        const std::vector<SkillSpawn> made = OfIn(c.object, c.objectSequence);
        ASSERT_EQ(made.size(), c.count);
        EXPECT_FLOAT_EQ(made[0].p[0], c.p0);
        EXPECT_FLOAT_EQ(made[0].p[3], c.p3);
        if (c.dx != kAny) {
            EXPECT_NEAR(made[0].dx, c.dx, 1e-3f);
            EXPECT_NEAR(made[0].dy, c.dy, 1e-3f);
        }
    }
}

TEST_F(HestraSkills, TheCardLevelsChooseTheKindOfObject) {
    struct Case {
        int16_t action;
        int card;
        int8_t level;
        int16_t object;
        float kind;  // its start sequence
    };
    // The levels sit on either side of each change. For 500 the kind goes from 0 to 1 at level 1,
    // stays there at level 2, and becomes 2 at level 3 and 3 at level 4; 505 changes at level 2,
    // 510 and 550 at level 3.
    const Case cases[] = {
        {500, 0, 0, 810, 0.0f}, {500, 0, 1, 810, 1.0f},  {500, 0, 2, 810, 1.0f},  {500, 0, 3, 810, 2.0f},
        {500, 0, 4, 810, 3.0f}, {505, 4, 1, 815, 0.0f},  {505, 4, 2, 815, 3.0f},  {510, 8, 2, 820, 0.0f},
        {510, 8, 3, 820, 1.0f}, {550, 10, 2, 822, 1.0f}, {550, 10, 3, 822, 2.0f},
    };
    opponentX = 1300.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level});
        Start(c.action, {{c.card, c.level}});
        RunWhile(c.action);
        // Taken with Of and not OfIn, since the start sequence is the value under test and must
        // not filter the list.
        const std::vector<SkillSpawn> made = Of(c.object);
        ASSERT_FALSE(made.empty());
        EXPECT_FLOAT_EQ(made[0].p[2], c.kind);
    }
}

TEST_F(HestraSkills, TheRisingSlashRisesHigherWithItsLevelAndAlwaysLandsThroughSequence3) {
    struct Case {
        int8_t level;
        int16_t rise;
        bool proof;  // proof against strikes early on
    };
    // The rise sequence changes at levels 2 and 4, the early protection at level 1, so level 1
    // shows that the two do not change together.
    for (const Case c : {Case{0, 1, false}, Case{1, 1, true}, Case{2, 4, true}, Case{3, 4, true}, Case{4, 5, true}}) {
        SCOPED_TRACE(int{c.level});
        Start(520, {{1, c.level}});
        // Read before any frame has run, so the protection has to be there as soon as the action
        // is set.
        EXPECT_EQ(hestra->strikeInvulnerable > 0, c.proof);
        std::set<int16_t> sequences;
        float top = 0.0f;
        while (hestra->action == 520) {
            Step();
            // The step that ends the action is recorded too, with the sequence of the action that
            // follows it.
            sequences.insert(hestra->sequenceIndex);
            top = std::max(top, hestra->y);
        }
        EXPECT_EQ(sequences.count(c.rise), 1u);
        // 1, 4 and 5 are alternative rises. At level 2, for example, 4 must appear and 1 and 5
        // must not.
        for (int16_t other : {1, 4, 5}) {
            if (other != c.rise) {
                EXPECT_EQ(sequences.count(other), 0u) << other;
            }
        }
        EXPECT_EQ(sequences.count(3), 1u) << "the landing";
        EXPECT_GT(top, 100.0f);
        EXPECT_EQ(hestra->action, kActionStand);
        EXPECT_FLOAT_EQ(hestra->y, 0.0f);
    }
}

TEST_F(HestraSkills, TheGrabCarriesAGroundedOpponentAndThrowsItAheadOrBehind) {
    opponentX = 460.0f;
    struct Case {
        int16_t action;
        bool knockedOut;
        int16_t landsIn;
        int8_t side;    // where it is thrown: ahead of her (1) or behind (-1)
        int8_t facing;  // the opponent's, relative to hers
    };
    // 525 throws ahead and 526 behind, and the opponent ends up facing her both ways: ahead of her
    // it looks against her direction (-1), behind her it looks the same way as she does (1). A
    // knocked out opponent lands in 71 instead of 53.
    const Case cases[] = {
        {525, false, 53, 1, -1},
        {526, false, 53, -1, 1},
        {525, true, 71, 1, -1},
        {526, true, 71, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << (c.knockedOut ? " knocked out" : ""));
        Start(c.action);
        std::set<int16_t> held;
        for (int frame = 0; frame < 60 && hestra->action == c.action; ++frame) {
            // The life is emptied only once the carry has reached frame 4, so the grab catches a
            // living opponent and the throw of frame 5 finds it without life.
            if (hestra->sequenceIndex == 1 && hestra->frameIndex == 4 && c.knockedOut)
                dummy->life = 0;
            Step();
            if (hestra->sequenceIndex == 1 && hestra->frameIndex < 5)
                held.insert(dummy->action);
            // Stops on the first tick of the throw, so that the opponent's action, side and
            // knockback are read as the throw set them, before later frames change them.
            if (hestra->sequenceIndex == 1 && hestra->frameIndex == 5 && hestra->frameTimer == 0)
                break;
        }
        ASSERT_EQ(hestra->sequenceIndex, 1) << "the grab caught";
        // The two counts add up to the size of the set only if it holds nothing but 100 and 102. A
        // stray 53 beside both would make it 2 against 3.
        EXPECT_EQ(held.count(100) + held.count(102), held.size()) << "held poses only while carried";
        EXPECT_EQ(dummy->action, c.landsIn);
        // The product is positive when the opponent is on the expected side, whichever way she
        // faces. With her facing 1 and side -1, an opponent 50 behind gives -50 * -1 = 50.
        EXPECT_GT((dummy->x - hestra->x) * static_cast<float>(hestra->direction * c.side), 0.0f);
        EXPECT_EQ(dummy->direction, c.facing * hestra->direction);
        if (c.knockedOut) {
            EXPECT_FLOAT_EQ(dummy->knockbackX, -10.0f);
            EXPECT_FLOAT_EQ(dummy->knockbackY, 7.5f);
        }
        EXPECT_EQ(hestra->holdingOpponent, 0) << "let go as scripted";
    }
}

TEST_F(HestraSkills, TheGrabMissesAnOpponentInTheAirAndItsLevelPicksTheStartSequence) {
    opponentX = 460.0f;
    Start(525);
    dummy->y = 120.0f;
    dummy->SetAction(kActionFall);
    // Height and fall speed are reset before each step so that the opponent does not drop into
    // reach while the grab can still hit. From the first tick of frame 2 it may fall freely.
    while (hestra->action == 525 && !(hestra->frameIndex == 2 && hestra->frameTimer == 0)) {
        dummy->y = 120.0f;
        dummy->vy = 0.0f;
        Step();
    }
    EXPECT_EQ(hestra->hitCounter, 0) << "no hit left";
    RunWhile(525);
    EXPECT_NE(dummy->action, 100);
    // Levels 0 and 1 share start sequence 0, and the higher levels use the sequence of their own
    // number. Sequence 1 is not a start: it is the carry after a catch.
    for (const auto& [level, sequence] : {std::pair<int8_t, int16_t>{0, 0}, {1, 0}, {2, 2}, {3, 3}, {4, 4}}) {
        Start(526, {{5, level}});
        EXPECT_EQ(hestra->sequenceIndex, sequence) << int{level};
    }
}

TEST_F(HestraSkills, AQuickerGrabThatCatchesStillCarries) {
    opponentX = 460.0f;
    Start(525, {{5, 4}});
    bool carried = false, thrown = false;
    for (int frame = 0; frame < 60 && hestra->action == 525; ++frame) {
        Step();
        // Both flags are kept once set, because the carry and the opponent's action 53 need not
        // show in the same frame.
        carried = carried || hestra->sequenceIndex == 1;
        thrown = thrown || dummy->action == 53;
    }
    EXPECT_TRUE(carried);
    EXPECT_TRUE(thrown);
}

TEST_F(HestraSkills, HoldingTheButtonThroughTheCarryFollowsWithTheRush) {
    opponentX = 460.0f;
    Prepare();
    // The script counts from the harness's first frame, so it is filled with empty input for the
    // frames already run. After 7 frames, entries 0 to 6 are empty and 7 to 86 hold the button.
    std::vector<InputWord> script(harness.FramesRun(), 0);
    script.insert(script.end(), 80, input_bits::Button(2));
    harness.SetInputScript(0, script);
    hestra->SetAction(525);
    RunWhile(525);
    EXPECT_EQ(hestra->action, 529);
    float top = 0.0f;
    while (hestra->action == 529) {
        Step();
        top = std::max(top, hestra->y);
    }
    EXPECT_GT(top, 20.0f) << "the rush leaps";
}

TEST_F(HestraSkills, TheCounterAnswersACaughtAttackWithItsDashStrikeAndBeam) {
    Start(530);
    for (int frame = 0; frame < 4; ++frame)
        Step();
    // The caught attack is simulated by writing the contact result by hand, as the opponent is 700
    // away and does not strike. The next step must turn it into sequence 1 of the same action.
    hestra->hitResult = 3;
    Step();
    ASSERT_EQ(hestra->action, 530);
    ASSERT_EQ(hestra->sequenceIndex, 1);
    EXPECT_EQ(hestra->hitCounter, 1);
    float top = 0.0f;
    // Stops on the frame that makes the beam, so the highest speed seen belongs to the dash before
    // it.
    while (hestra->action == 530 && Of(821).empty()) {
        Step();
        top = std::max(top, hestra->vx);
    }
    EXPECT_FLOAT_EQ(top, 20.0f) << "the dash of frame 10";
    ASSERT_EQ(Of(821).size(), 1u);
    const SkillSpawn beam = Of(821)[0];
    EXPECT_EQ(beam.ownerFrame, 12);
    EXPECT_FLOAT_EQ(beam.p[0], 60.0f);
    EXPECT_FLOAT_EQ(beam.dx, 150.0f);
    EXPECT_FLOAT_EQ(beam.dy, 115.0f);
    int beamFrames = 0;
    while (hestra->action == 530) {
        Step();
        beamFrames += static_cast<int>(Objects(*hestra, 821).size());
    }
    EXPECT_GT(beamFrames, 10) << "the beam lives while the answer runs";
    // The beam is given one more frame after the action has ended before it must be gone.
    Step();
    EXPECT_TRUE(Objects(*hestra, 821).empty()) << "and ends with it";
}

TEST_F(HestraSkills, TheDiveHangsWhileTheButtonIsHeldAndSpraysTenSparksWhereItLands) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "let go");
        Prepare();
        std::vector<InputWord> script(harness.FramesRun(), 0);
        // Both runs press the button for the first frame; only the held one keeps it down, for 200
        // frames.
        script.insert(script.end(), held ? 200u : 1u, input_bits::Button(2));
        harness.SetInputScript(0, script);
        hestra->SetAction(550);
        std::set<int16_t> sequences;
        std::vector<float> xs;
        // Stops on entering sequence 6, the landing, so the sparks are checked just after they
        // appear. The rest of the action runs at the end of the loop.
        while (hestra->action == 550 && hestra->sequenceIndex != 6) {
            Step();
            sequences.insert(hestra->sequenceIndex);
        }
        EXPECT_EQ(sequences.count(7) == 1, held);
        EXPECT_EQ(sequences.count(9) == 1, held) << "the second dive";
        EXPECT_EQ(effects.Count(62), held ? 1 : 0) << "the halt flashes";
        const std::vector<SkillSpawn> sparks = OfIn(822, 0);
        ASSERT_EQ(sparks.size(), 10u);
        for (size_t i = 0; i < sparks.size(); ++i) {
            // Spark i points to 36 * i degrees plus a spread of less than 20, so spark 3 lies from
            // 108 up to 128. The ten go once round the circle without their ranges overlapping.
            const float angle = sparks[i].p[0] - 36.0f * static_cast<float>(i);
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 20.0f);
            // Its speed as drawn; its first frame took 2 per cent off.
            EXPECT_GE(sparks[i].p[1] / 0.98f, 10.0f - 1e-4f);
            EXPECT_LT(sparks[i].p[1] / 0.98f, 12.0f);
            // Sparks between 180 and 360 degrees get layer 255, the others layer 1: at 216 the
            // sine of -216 is about 0.59, at 36 the sine of -36 is about -0.59.
            EXPECT_EQ(sparks[i].layer, SinDeg(-sparks[i].p[0]) > 0.0f ? 255 : 1);
        }
        EXPECT_TRUE(Objects(*hestra, 822, 1).empty()) << "the dive's hit box ends on landing";
        RunWhile(550);
        EXPECT_EQ(hestra->action, kActionStand);
    }
}

TEST_F(HestraSkills, TheOrbLoopsForItsLevelsLifeAndANewCastEndsTheOldOne) {
    opponentX = 1300.0f;
    struct Case {
        int8_t level;
        int loopFrames;
        float speed;
    };
    for (const Case c : {Case{0, 30, 2.0f}, Case{1, 50, 3.0f}, Case{4, 80, 4.0f}}) {
        SCOPED_TRACE(int{c.level});
        Start(500, {{0, c.level}});
        while (Of(810).empty())
            Step();
        HestraObject* orb = Of(810)[0].object;
        const ManagedHandle handle = orb->handle;
        int loop = 0;
        float firstSpeed = 0.0f;
        for (int frame = 0; frame < 300; ++frame) {
            const auto live = Live();
            if (std::none_of(live.begin(), live.end(), [&](HestraObject* o) { return o->handle == handle; }))
                break;
            if (frame == 0)
                firstSpeed = orb->vx;
            // The orbs of sequences 0 and 1 loop on frame 5 alone, the larger ones on frames 5 and
            // 6, so frame 6 counts only from sequence 2 up.
            loop += orb->frameIndex == 5 || (orb->sequenceIndex >= 2 && orb->frameIndex == 6) ? 1 : 0;
            Step();
        }
        EXPECT_EQ(loop, c.loopFrames);
        EXPECT_FLOAT_EQ(firstSpeed, c.speed * 0.95f);
    }
    // A second cast: the first orb leaves its loop at once.
    Start(500);
    // The list is tested for being empty first, since the element access after it needs at least
    // one entry.
    while (Of(810).empty() || Of(810)[0].object->frameIndex != 5)
        Step();
    HestraObject* first = Of(810)[0].object;
    // The action is set directly because Start would go through Prepare, which removes the objects
    // already out and would end the first orb by itself.
    hestra->SetAction(500);
    Step();
    EXPECT_EQ(first->frameIndex, 6);
}

TEST_F(HestraSkills, TheLargeOrbHitsAgainEverySixthFrameTheSmallOneOnce) {
    struct Case {
        int8_t level;
        int minHits;
        int maxHits;
    };
    // Level 0 must hit exactly once. For level 3 the 99 only leaves the top open; the spacing is
    // checked at each hit.
    for (const Case c : {Case{0, 1, 1}, Case{3, 2, 99}}) {
        SCOPED_TRACE(int{c.level});
        opponentX = 600.0f;
        Start(500, {{0, c.level}});
        while (Of(810).empty())
            Step();
        HestraObject* orb = Of(810)[0].object;
        const ManagedHandle handle = orb->handle;
        int hits = 0;
        // Far enough back that the first hit passes the spacing check: a hit in frame 0 gives a
        // distance of 100.
        int lastHit = -100;
        // A pooled object is destroyed when it ends: read it only while its handle is live.
        const auto alive = [&] {
            const auto live = Live();
            return std::any_of(live.begin(), live.end(), [&](HestraObject* o) { return o->handle == handle; });
        };
        for (int frame = 0; frame < 120 && alive(); ++frame) {
            // The opponent stands in the orb.
            dummy->x = orb->x;
            dummy->y = orb->y - 50.0f;
            dummy->vy = 0.0f;
            const int32_t before = orb->hitResult;
            Step();
            if (!alive())
                break;
            // A hit is counted where the result goes from zero to something else, so a result that
            // stays set over several frames counts once, and a further hit needs it cleared in
            // between.
            if (before == 0 && orb->hitResult != 0) {
                EXPECT_GE(frame - lastHit, 6);
                lastHit = frame;
                ++hits;
            }
        }
        EXPECT_GE(hits, c.minHits);
        EXPECT_LE(hits, c.maxHits);
    }
}

TEST_F(HestraSkills, TheBoomerangFliesOutAndComesBackPastItsStart) {
    opponentX = 1300.0f;
    Start(510);
    while (Of(820).empty())
        Step();
    HestraObject* boomerang = Of(820)[0].object;
    const float startX = boomerang->x;
    float farthest = 0.0f;
    std::vector<float> speeds;
    for (int frame = 0; frame < 45; ++frame) {
        // Read before the step, so entry 0 is the speed after the frame that made it. Entry i is
        // then 19 - i, which gives -1 at 20 and reaches the limit of -20 at 39.
        speeds.push_back(boomerang->Param(1));
        farthest = std::max(farthest, boomerang->x - startX);
        Step();
    }
    EXPECT_FLOAT_EQ(speeds[0], 19.0f) << "20, less 1 the first frame";
    EXPECT_FLOAT_EQ(speeds[20], -1.0f);
    EXPECT_FLOAT_EQ(speeds[39], -20.0f);
    EXPECT_FLOAT_EQ(speeds[40], -20.0f) << "and stays there";
    EXPECT_GT(farthest, 100.0f);
    EXPECT_LT(boomerang->x, startX) << "back past its start";
}

TEST_F(HestraSkills, TheWavePuffsEveryEighthFrameAlongTheFloor) {
    opponentX = 1300.0f;
    Start(505);
    while (Of(815).empty())
        Step();
    effects.created.clear();
    for (int frame = 0; frame < 40; ++frame)
        Step();
    // Forty frames hold five periods of eight wherever the count stands when the list is cleared.
    // The sixteen frames below would hold two, so finding none there shows the effect of the
    // height.
    EXPECT_EQ(effects.Count(129), 5);
    HestraObject* wave = Of(815)[0].object;
    wave->y = 150.0f;
    effects.created.clear();
    for (int frame = 0; frame < 16; ++frame)
        Step();
    EXPECT_EQ(effects.Count(129), 0) << "not above 100";
}

// The slash chain's boxes: the first slash's (0) rides with her in her sequence 0 and again in her
// leap 2; the air slash's (2) stays where it was struck.
TEST_F(HestraSkills, TheFirstSlashBoxRidesWithHerLeapAndTheAirSlashBoxStaysPut) {
    opponentX = 1600.0f;
    Start(540);
    // Puts her straight into the leap with a level speed of 5 and no gravity. She is near x 400
    // and both boxes are made at 100, so a box that follows her must leave that place.
    hestra->SetSequence(2);
    hestra->vx = 5.0f;
    hestra->vy = 0.0f;
    hestra->ay = 0.0f;
    auto* first = static_cast<HestraObject*>(hestra->SpawnObject(812, 100.0f, 50.0f, 1, 1, 0.0f, 0.0f, 0.0f));
    auto* air = static_cast<HestraObject*>(hestra->SpawnObject(812, 100.0f, 50.0f, 1, 1, 0.0f, 0.0f, 2.0f));
    Step();
    ASSERT_EQ(hestra->action, 540);
    ASSERT_EQ(hestra->sequenceIndex, 2);
    ASSERT_NE(first->alive, 0);
    ASSERT_NE(air->alive, 0);
    EXPECT_NE(first->x, 100.0f) << "rides with her";
    EXPECT_NEAR(first->y, hestra->y, 1.0f);
    EXPECT_FLOAT_EQ(air->x, 100.0f);
    EXPECT_FLOAT_EQ(air->y, 50.0f);
}

// The system card's counter out of a guard (696) slows by 2 from the frame the step shows as 5.
TEST_F(HestraSkills, TheGuardCounterSlowsFromItsFifthFrame) {
    opponentX = 1600.0f;
    Start(696);
    for (int i = 0; i < 200 && hestra->action == 696 && !hestra->FrameBegins(0, 5); ++i)
        Step();
    // Tells a run that reached the frame from one that stopped at the limit of 200 or left the
    // action, where the speed would mean nothing.
    ASSERT_TRUE(hestra->FrameBegins(0, 5));
    EXPECT_FLOAT_EQ(hestra->vx, 18.0f);
}

// The slash chain and the lunge slow down on the frame the step shows: the chain's first dash
// (12.5) has lost 0.5 by the first tick of its frame 6, the lunge (30, halved at frame 7) 0.5 by
// the first tick of its frame 8.
TEST_F(HestraSkills, TheDashingSlashesSlowFromTheFrameTheStepShows) {
    struct Case {
        int16_t action;
        int16_t frame;
        float speed;
    };
    // The last speed is 45 cut to 0.35 of itself, 15.75, less a slowing of 0.35: 15.4.
    const Case cases[] = {{540, 6, 12.0f}, {541, 6, 17.0f}, {545, 8, 14.5f}, {546, 8, 45.0f * 0.35f - 0.35f}};
    opponentX = 1600.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Start(c.action);
        for (int i = 0; i < 200 && hestra->action == c.action && !hestra->FrameBegins(0, c.frame); ++i)
            Step();
        ASSERT_TRUE(hestra->FrameBegins(0, c.frame));
        EXPECT_FLOAT_EQ(hestra->vx, c.speed);
    }
}

TEST_F(HestraSkills, TheBladeWaveSticksToHerUntilHerSeventhFrameThenSlidesOn) {
    opponentX = 1300.0f;
    Start(545);
    while (OfIn(817, 0).empty())
        Step();
    HestraObject* blade = OfIn(817, 0)[0].object;
    // It takes her place in its update; she moves on after it in the same frame.
    while (hestra->frameIndex <= 6) {
        EXPECT_NEAR(blade->x, hestra->x, std::fabs(hestra->vx) + 0.01f);
        // Counter 0 of the blade is 0 while it sticks to her and 1 once it slides by itself.
        EXPECT_EQ(blade->objectCounters[0], 0);
        Step();
    }
    const float herSpeed = hestra->vx;
    Step();
    Step();
    EXPECT_EQ(blade->objectCounters[0], 1);
    EXPECT_GT(blade->vx, 0.0f);
    EXPECT_LE(blade->vx, herSpeed);
    RunWhile(545);
    Step();
    EXPECT_TRUE(Objects(*hestra, 817, 0).empty()) << "it ends with the lunge";
}

// Let go in the frame her lunge passes its frame 6, the blade wave already slides and fades in
// that frame: her speed kept (0.98 of it), alpha 245, 0.92 as tall and 0.05 wider.
TEST_F(HestraSkills, TheBladeWaveSlidesFromTheFrameItIsLetGo) {
    opponentX = 1300.0f;
    Start(545);
    while (OfIn(817, 0).empty())
        Step();
    HestraObject& blade = *OfIn(817, 0)[0].object;
    ASSERT_EQ(blade.objectCounters[0], 0);
    // Her frame and speed are set by hand and only the blade is updated, so she stays in place and
    // the values can be exact: the blade takes her position and in the same update moves on by 6 *
    // 0.98 = 5.88.
    hestra->frameIndex = 7;
    hestra->vx = 6.0f;
    const float tall = blade.scaleY;
    const float wide = blade.scaleX;
    const int alpha = shared_objects::Alpha(blade);
    blade.Update();
    EXPECT_EQ(blade.objectCounters[0], 1);
    EXPECT_FLOAT_EQ(blade.vx, 6.0f * 0.98f);
    EXPECT_FLOAT_EQ(blade.x, hestra->x + static_cast<float>(blade.direction) * 6.0f * 0.98f);
    EXPECT_EQ(shared_objects::Alpha(blade), alpha - 10);
    EXPECT_FLOAT_EQ(blade.scaleY, tall * 0.92f);
    EXPECT_FLOAT_EQ(blade.scaleX, wide + 0.05f);
}

}  // namespace
}  // namespace hestra_test
