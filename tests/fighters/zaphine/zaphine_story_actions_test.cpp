// Zaphine's story actions through their real frames, by the battle's difficulty, and the objects
// they throw: the lance volleys of 710, the mark and the landing of the dive 720 and the wall rush
// 721, the vanishing barrage 730 that brings her back opaque at the opponent, the hovering barrage
// 741 that never ends by itself, and that every story attack hurts a standing opponent.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "fighter/shared_object_conventions.h"
#include "zaphine_fixture.h"

namespace zaphine_test {
namespace {

// Plays her story actions frame by frame at a chosen difficulty and checks what comes out: how
// many objects of each kind, on which frame, where she stands and whether the opponent loses life.
// A test usually calls Fresh, sets an action, steps the harness and then counts objects with In,
// which picks them by action number and sequence. Hits are resolved by one HitTestManager, which
// the harness and the global battle manager pointer share. The difficulty is global too, so Fresh
// sets it and TearDown puts it back to 0. Some tests spawn an object by hand and call its Update
// directly, to look at a single frame of that object alone.
struct ZaphineStoryActions : ZaphineFixture {
    void SetUp() override {
        ZaphineFixture::SetUp();
        Start(5, kControlStoryComputer);
        // The cards and their count are separate fields, so both are emptied to keep them in
        // agreement.
        zaphine->hand.clear();
        zaphine->cardsInHand = 0;
        harness.ResolveHitsWith(&manager);
        CBattleManagerBaseInstance = &manager;
    }
    // The manager is a member of the fixture and dies with it, so the global pointer has to be
    // cleared here or it would dangle into the next test.
    void TearDown() override {
        CBattleManagerBaseInstance = nullptr;
        BattleStateInstance.difficulty = 0;
        ZaphineFixture::TearDown();
    }

    // A fresh start at the difficulty: her objects gone, both standing, the opponent far off.
    void Fresh(int32_t difficulty, float opponentX = 1000.0f) {
        BattleStateInstance.difficulty = difficulty;
        // Tests call Fresh once per case, and pieces left from the case before would be counted
        // among the new ones.
        zaphine->objects->ReleaseAll();
        zaphine->SetAction(kActionStoryIdle);
        zaphine->x = 400.0f;
        zaphine->y = 0.0f;
        zaphine->direction = 1;
        // The top byte is her alpha. Action 730 fades it, so a case cut short could otherwise hand
        // a half-transparent fighter to the next one.
        zaphine->colour = 0xFFFFFFFFu;
        zaphine->life = zaphine->maxLife;
        dummy->SetAction(kActionStand);
        dummy->x = opponentX;
        dummy->y = 0.0f;
        dummy->life = dummy->maxLife;
    }

    // The result is a snapshot taken at the time of the call. Pieces change sequence and expire as
    // the harness steps, so callers ask again after stepping instead of keeping the vector.
    std::vector<ZaphineObject*> In(int16_t action, int16_t sequence) const {
        std::vector<ZaphineObject*> found;
        for (ZaphineObject* o : Objects(action))
            if (o->sequenceIndex == sequence)
                found.push_back(o);
        return found;
    }

    // Objects of the action and sequence that came out while `action` ran (at most `limit` frames).
    int CountMade(int16_t objectAction, int16_t sequence, int16_t running, int limit = 900) {
        std::set<ZaphineObject*> seen;
        for (int frame = 0; frame < limit && zaphine->action == running; ++frame) {
            harness.Step();
            for (ZaphineObject* o : In(objectAction, sequence))
                seen.insert(o);
        }
        return static_cast<int>(seen.size());
    }

    HitTestManager manager;
};

// One volley is one chain, and a chain is counted by its first link: sequence 1 with P(3), the
// link's place in the chain, at 0. The sets are needed because the same object is seen again on
// many frames.
TEST_F(ZaphineStoryActions, TheLanceVolleysGrowWithTheDifficulty) {
    struct Case {
        int32_t difficulty;
        int volleys;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 4}}) {
        SCOPED_TRACE(c.difficulty);
        Fresh(c.difficulty);
        zaphine->SetAction(710);
        std::set<ZaphineObject*> firstLinks, bases;
        int frames = 0;
        // The cap turns an action that never ends into a failed check on the idle action below
        // instead of a hang.
        while (zaphine->action == 710 && frames++ < 600) {
            harness.Step();
            for (ZaphineObject* o : Objects(900)) {
                if (o->sequenceIndex == 1 && o->P(3) == 0.0f)
                    firstLinks.insert(o);
                if (o->sequenceIndex == 0)
                    bases.insert(o);
            }
        }
        EXPECT_EQ(static_cast<int>(firstLinks.size()), c.volleys);
        EXPECT_EQ(bases.size(), 1u);
        EXPECT_EQ(zaphine->action, kActionStoryIdle);
    }
}

TEST_F(ZaphineStoryActions, ALanceChainGrowsALinkAFrameAndEachLinkLivesFortyFiveFrames) {
    Fresh(0, 700.0f);
    zaphine->SetAction(710);
    while (Objects(900).empty())
        harness.Step();
    ZaphineObject* first = nullptr;
    // This runs on the very frame the first 900 object appears, so the assertion also requires a
    // link to come out together with the base.
    for (ZaphineObject* o : In(900, 1))
        first = o;
    ASSERT_NE(first, nullptr);
    // The link is followed by its handle, because the pointer must not be relied on once the
    // object has been released.
    const ManagedHandle handle = first->handle;
    int lived = 0;
    float deepest = 0.0f;
    while (lived < 100) {
        bool alive = false;
        // Alive is tested before each step, so 45 means the link was found on checks 0 to 44 and
        // missing on the next. The depth is read in the same pass, ahead of the break, so the
        // links present on that last check count as well.
        for (ZaphineObject* o : Objects(900)) {
            alive = alive || o->handle == handle;
            if (o->sequenceIndex == 1 || o->sequenceIndex == 2)
                deepest = std::max(deepest, o->P(3));
        }
        if (!alive)
            break;
        harness.Step();
        ++lived;
    }
    EXPECT_EQ(lived, 45);
    EXPECT_GE(deepest, 44.0f) << "one link a frame while the volley lasts, with no limit";
}

TEST_F(ZaphineStoryActions, TheDiveMarksTheOpponentLaterAtHigherDifficultiesAndLandsWithItsFan) {
    struct Case {
        int32_t difficulty;
        int markFrame;  // frames off the screen before the mark
        int fan;
    };
    // The mark comes 15 frames later for each step of difficulty, and the easiest landing has no
    // fan at all.
    for (const Case c : {Case{0, 0, 0}, Case{1, 15, 3}, Case{2, 30, 5}, Case{3, 45, 7}}) {
        SCOPED_TRACE(c.difficulty);
        Fresh(c.difficulty, 900.0f);
        zaphine->SetAction(720);
        for (int frame = 0; frame < 300 && zaphine->action == 720 && zaphine->sequenceIndex < 2; ++frame)
            harness.Step();
        ASSERT_EQ(zaphine->sequenceIndex, 2);
        EXPECT_EQ(zaphine->sequenceElapsed, 1) << "off the screen from the frame she leaves its top";
        EXPECT_EQ(In(901, 6).size(), c.markFrame == 0 ? 1u : 0u) << "the easiest marks on that frame";
        for (int frame = 0; frame < 300 && zaphine->action == 720 && In(901, 6).empty(); ++frame)
            harness.Step();
        ASSERT_EQ(In(901, 6).size(), 1u) << "the mark";
        ASSERT_EQ(zaphine->sequenceIndex, 2);
        // The elapsed count already includes the current frame: at the hardest, a mark on frame 45
        // is seen here with 46.
        EXPECT_EQ(zaphine->sequenceElapsed, c.markFrame + 1) << "counted after the frame's step";
        EXPECT_FLOAT_EQ(zaphine->x, 900.0f);
        // Her place is checked before each step, so the frame of the strike, when the hop back
        // already moves her, is left out. The loop stops on that frame, and the landing's pieces
        // are counted there.
        while (zaphine->action == 720 && zaphine->sequenceIndex <= 3) {
            EXPECT_FLOAT_EQ(zaphine->x, 900.0f) << "she falls where she marked";
            harness.Step();
        }
        EXPECT_EQ(static_cast<int>(In(901, 7).size()), c.fan);
        EXPECT_EQ(In(901, 4).size(), 2u) << "a ground wave either way";
        EXPECT_EQ(In(901, 1).size(), 8u);
    }
}

// Each step of the dive reads the sequence the step before it left: the fall leaves its first trail
// piece on the frame it starts, and the hop back is under way on the frame the dive strikes.
TEST_F(ZaphineStoryActions, TheDiveFallsAndHopsBackFromTheFrameItsSequenceChanges) {
    Fresh(0, 900.0f);
    zaphine->SetAction(720);
    // The trail pieces up there leave the stage at once: they are counted as she puts them out.
    size_t firstTrail = 0;
    bool falling = false;
    // The hook runs inside the harness step, after the fighters have updated. The flag makes it
    // count only once, on the first frame of sequence 3.
    harness.afterFighterUpdates = [&] {
        if (!falling && zaphine->sequenceIndex == 3) {
            falling = true;
            firstTrail = In(901, 3).size();
        }
    };
    while (zaphine->action == 720 && zaphine->sequenceIndex < 3)
        harness.Step();
    // The lambda holds references to locals of this test, so it is removed as soon as the count is
    // taken.
    harness.afterFighterUpdates = nullptr;
    ASSERT_EQ(zaphine->sequenceIndex, 3);
    EXPECT_EQ(zaphine->sequenceElapsed, 1);
    EXPECT_EQ(firstTrail, 1u) << "the fall's first trail piece, on the frame the fall starts";
    while (zaphine->action == 720 && zaphine->sequenceIndex == 3)
        harness.Step();
    ASSERT_EQ(zaphine->sequenceIndex, 4);
    // The hop starts at -15 and 15, and its first frame has already applied the acceleration:
    // -14.9 across and 14.6 up.
    EXPECT_FLOAT_EQ(zaphine->vx, -15.0f + 0.1f);
    EXPECT_FLOAT_EQ(zaphine->vy, 15.0f - 0.4f);
}

// The vanishing barrage ends in her story pose only when it ends as she comes down onto the floor;
// otherwise, standing on the floor too, it ends in the story fall with gravity 0.3.
TEST_F(ZaphineStoryActions, TheBarrageEndsInTheStoryFallUnlessItEndsAsSheLands) {
    Fresh(0, 800.0f);
    zaphine->SetAction(730);
    for (int frame = 0; frame < 900 && zaphine->action == 730; ++frame)
        harness.Step();
    EXPECT_EQ(zaphine->action, 704);
}

// A piece drawn in toward her hover starts shrinking and fading on the frame it finds her move
// over; a lance chain's base rides 200 above her in the story action 711.
TEST_F(ZaphineStoryActions, StoryPiecesLetGoAsTheyFindHerMoveOverAndRideWithHer) {
    Fresh(0);
    auto* piece = static_cast<ZaphineObject*>(zaphine->SpawnObject(903, 400.0f, 300.0f, 1, 1, 0.0f, 100.0f, 5.0f));
    ASSERT_NE(piece, nullptr);
    // She is idle after Fresh, so the piece finds her move over on its first update and loses 5 of
    // its alpha at once.
    piece->Update();
    EXPECT_EQ(shared_objects::Alpha(*piece), 250);

    auto* base = static_cast<ZaphineObject*>(zaphine->SpawnObject(900, 400.0f, 100.0f, 1, 1, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(base, nullptr);
    // The fields are written directly, so the base sees her in sequence 2 of 711 without the
    // action being played up to there. She stands at 0, so the base goes from 100 to 200.
    zaphine->action = 711;
    zaphine->sequenceIndex = 2;
    base->Update();
    EXPECT_FLOAT_EQ(base->x, zaphine->x);
    EXPECT_FLOAT_EQ(base->y, zaphine->y + 200.0f);
    zaphine->SetAction(kActionStoryIdle);
}

TEST_F(ZaphineStoryActions, AtTheHardestDifficultyTheDiveBouncesIntoTheRushAtTheWallBehind) {
    // The dive comes down at the opponent's x, so an opponent at 100 puts the landing near the
    // edge of the stage.
    Fresh(3, 100.0f);
    zaphine->SetAction(720);
    bool rushed = false;
    for (int frame = 0; frame < 600 && !rushed; ++frame) {
        harness.Step();
        rushed = zaphine->action == 721 && zaphine->sequenceIndex >= 3;
    }
    EXPECT_TRUE(rushed);
    Fresh(2, 100.0f);
    zaphine->SetAction(720);
    // The loop stops as soon as she leaves 720, so a bounce into 721 would show up in the check
    // below.
    for (int frame = 0; frame < 600 && zaphine->action == 720; ++frame)
        harness.Step();
    EXPECT_EQ(zaphine->action, kActionStoryIdle) << "below it she lands";
}

TEST_F(ZaphineStoryActions, TheRushHitsTheFarWallAndThrowsItsFanBackByDifficulty) {
    for (int32_t difficulty : {0, 3}) {
        SCOPED_TRACE(difficulty);
        Fresh(difficulty, 1100.0f);
        dummy->y = 400.0f;  // out of the rush's way
        zaphine->x = 300.0f;
        zaphine->SetAction(721);
        int fan = 0;
        bool bounced = false;
        for (int frame = 0; frame < 600 && zaphine->action == 721; ++frame) {
            harness.Step();
            // The fan is counted once, on the first frame of the bounce, before its pieces can fly
            // off or expire.
            if (!bounced && zaphine->sequenceIndex == 5) {
                bounced = true;
                fan = static_cast<int>(In(901, 7).size());
                EXPECT_GT(zaphine->x, 1200.0f);
            }
        }
        EXPECT_TRUE(bounced);
        EXPECT_EQ(fan, difficulty == 3 ? 7 : 0);
        EXPECT_EQ(zaphine->action, kActionStoryIdle);
    }
}

TEST_F(ZaphineStoryActions, TheVanishingBarrageFadesHerOutAndBringsHerBackOpaqueAtTheOpponent) {
    struct Case {
        int32_t difficulty;
        int closing;
        int burst;
    };
    for (const Case c : {Case{0, 10, 0}, Case{2, 15, 18}, Case{3, 20, 25}}) {
        SCOPED_TRACE(c.difficulty);
        Fresh(c.difficulty, 800.0f);
        dummy->y = 2000.0f;  // far off, so nothing hits it and it stays where it is
        dummy->floorExempt = 1;
        zaphine->SetAction(730);
        uint32_t lowestAlpha = 255;
        while (zaphine->action == 730 && zaphine->sequenceIndex <= 2) {
            harness.Step();
            // Alpha is sampled after each step, so the value that would fall below 10 is never
            // seen: it reads 15, then 255.
            lowestAlpha = std::min(lowestAlpha, zaphine->colour >> 24);
        }
        EXPECT_EQ(lowestAlpha, 15u) << "the last step below 10 brings her back at once";
        EXPECT_EQ(zaphine->colour >> 24, 255u) << "opaque again out of sight";
        // The closing shots are counted once the elapsed count has passed 45, while she is still
        // in sequence 3; the burst is counted on the frame she leaves that sequence.
        while (zaphine->action == 730 && zaphine->sequenceIndex == 3 && zaphine->sequenceElapsed <= 45)
            harness.Step();
        EXPECT_FLOAT_EQ(zaphine->x, 800.0f);
        EXPECT_EQ(static_cast<int>(In(902, 1).size()), c.closing);
        while (zaphine->action == 730 && zaphine->sequenceIndex == 3)
            harness.Step();
        EXPECT_EQ(static_cast<int>(In(902, 5).size()), c.burst);
        // Fresh does not touch this flag, so each pass that sets it has to clear it.
        dummy->floorExempt = 0;
    }
}

TEST_F(ZaphineStoryActions, TheHoveringBarrageRingsByDifficultyReleasesItsShotsAndNeverEndsByItself) {
    // The ring has 6 pieces and two more for each step of difficulty.
    constexpr int kRing[] = {6, 8, 10, 12};
    for (int32_t difficulty = 0; difficulty < 4; ++difficulty) {
        SCOPED_TRACE(difficulty);
        Fresh(difficulty, 900.0f);
        dummy->y = 2000.0f;
        dummy->floorExempt = 1;
        zaphine->SetAction(741);
        // Her first action counter tells the phase: 1 when the ring is put out, 2 when it lets go.
        // One more step is taken after each change before the pieces are counted.
        while (zaphine->actionCounters[0] != 1)
            harness.Step();
        harness.Step();
        EXPECT_EQ(static_cast<int>(In(903, 0).size()), kRing[difficulty]);
        EXPECT_EQ(In(903, 7).size(), 1u) << "the light above her";
        EXPECT_GT(zaphine->y, 100.0f) << "she hovers";
        while (zaphine->actionCounters[0] != 2)
            harness.Step();
        harness.Step();
        EXPECT_EQ(static_cast<int>(In(903, 1).size()), kRing[difficulty]) << "each releases its shot";
        int restarts = 0;
        for (int frame = 0; frame < 1200; ++frame) {
            const int16_t sequence = zaphine->sequenceIndex;
            harness.Step();
            // A restart is a drop from a later sequence to 0 within one step, so staying in
            // sequence 0 adds nothing.
            restarts += sequence > 0 && zaphine->sequenceIndex == 0 ? 1 : 0;
        }
        EXPECT_EQ(zaphine->action, 741);
        EXPECT_GE(restarts, 1);
        dummy->floorExempt = 0;
    }
}

TEST_F(ZaphineStoryActions, HerObjectsStopOnceHerLifeIsSpent) {
    Fresh(3, 900.0f);
    dummy->y = 2000.0f;
    dummy->floorExempt = 1;
    zaphine->SetAction(741);
    while (In(903, 1).empty())
        harness.Step();
    // The last of the three values picks the starting sequence: this is a burst piece in sequence
    // 5, and the next one is a first link in sequence 1. They join the shots that the ring has
    // already released.
    zaphine->SpawnObject(902, 600.0f, 300.0f, 1, 1, 0.0f, 5.0f, 5.0f);
    zaphine->SpawnObject(900, 600.0f, 300.0f, 1, 1, 0.0f, 0.0f, 1.0f, 0.0f);
    zaphine->life = 0;
    zaphine->SetAction(kActionStoryIdle);
    harness.Step(30);
    // These shots may still be on the stage, but with no hits left they cannot hurt anyone.
    for (ZaphineObject* o : In(903, 1))
        EXPECT_EQ(o->hitCounter, 0);
    EXPECT_TRUE(In(902, 5).empty());
    EXPECT_TRUE(In(900, 1).empty());
    dummy->floorExempt = 0;
}

// The objects on their own.
TEST_F(ZaphineStoryActions, AFadingShotCannotHitBeforeItIsOpaqueAndBurstsAfterSixtyFrames) {
    Fresh(0);
    auto* shot = static_cast<ZaphineObject*>(zaphine->SpawnObject(902, 600.0f, 300.0f, 1, 1, 0.0f, 0.0f, 1.0f));
    const ManagedHandle handle = shot->handle;
    int armedAt = -1, frames = 0;
    for (; frames < 100; ++frames) {
        bool alive = false;
        // The search comes before any use of the shot, so the pointer is read only while its
        // handle is still found in sequence 1. Leaving that sequence counts as the shot's end.
        for (ZaphineObject* o : In(902, 1))
            alive = alive || o->handle == handle;
        if (!alive)
            break;
        if (armedAt < 0 && shot->hitCounter > 0) {
            armedAt = frames;
            EXPECT_EQ(shared_objects::Alpha(*shot), 255);
        }
        harness.Step();
    }
    EXPECT_EQ(armedAt, 26) << "25 frames to 250, then opaque";
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(In(902, 4).size(), 1u) << "its burst";
}

TEST_F(ZaphineStoryActions, AGroundWaveHitsAgainFiveFramesAfterAContactAndEndsOffTheFloor) {
    Fresh(0, 520.0f);
    auto* wave = static_cast<ZaphineObject*>(zaphine->SpawnObject(901, 450.0f, 0.0f, 1, 1, 0.0f, 0.5f, 4.0f));
    // Contact is recognised by the first loss of life, so the life is noted before the wave moves.
    const int16_t life = dummy->life;
    int frames = 0;
    while (dummy->life == life && frames++ < 60)
        harness.Step();
    ASSERT_LT(dummy->life, life);
    // Four steps here and one after the loop make the five frames, with the counter still at 0
    // before the fifth.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(wave->hitCounter, 0);
        harness.Step();
    }
    EXPECT_EQ(wave->hitCounter, 0);
    harness.Step();
    EXPECT_EQ(wave->hitCounter, 1) << "re-armed on the fifth frame";
    // Lifting the wave to 30 takes it out of the floor's band, which ends it on the next step.
    wave->y = 30.0f;
    harness.Step();
    bool alive = false;
    for (ZaphineObject* o : In(901, 4))
        alive = alive || o == wave;
    EXPECT_FALSE(alive);
}

// The frame it leaves the floor's band the wave ends, but that frame still moves it, lays its trail
// and takes its animation step.
TEST_F(ZaphineStoryActions, AGroundWaveOffTheFloorStillStepsInTheFrameItEnds) {
    Fresh(0, 900.0f);
    auto* wave = static_cast<ZaphineObject*>(zaphine->SpawnObject(901, 450.0f, 30.0f, 1, 1, 0.0f, 0.5f, 4.0f));
    ASSERT_EQ(wave->sequenceElapsed, 0);
    const size_t trails = In(901, 5).size();
    const float x = wave->x;
    // Update is called directly, without a harness step, so the wave is only marked as ended and
    // can still be read.
    wave->Update();
    EXPECT_EQ(wave->alive, 0);
    EXPECT_GT(wave->x, x) << "moved";
    EXPECT_EQ(In(901, 5).size(), trails + 1) << "its trail";
    EXPECT_EQ(wave->sequenceElapsed, 1) << "its animation step";
}

TEST_F(ZaphineStoryActions, AGatheringPieceWidensToTenAndLetsGoWhenTheReleaseComes) {
    Fresh(0);
    zaphine->SetAction(741);
    zaphine->actionCounters[0] = 0;
    auto* piece = static_cast<ZaphineObject*>(zaphine->SpawnObject(903, 400.0f, 230.0f, 1, 1, 30.0f, 0.0f, 0.0f));
    harness.Step();
    EXPECT_FLOAT_EQ(piece->scaleX, 1.3f);
    harness.Step(40);
    // One step gave 1.3. At 0.3 a step from 1, the 41 steps so far would reach 13.3, so 10 is a
    // cap.
    EXPECT_FLOAT_EQ(piece->scaleX, 10.0f);
    EXPECT_TRUE(In(903, 1).empty());
    // The release is written into her counters by hand, and the piece reacts to it on the next
    // step. The 30 given at the spawn must come through as P(0) of the released shot.
    zaphine->actionCounters[0] = 2;
    zaphine->actionCounters[1] = 1;
    harness.Step();
    ASSERT_EQ(In(903, 1).size(), 1u);
    EXPECT_FLOAT_EQ(In(903, 1)[0]->P(0), 30.0f);
}

TEST_F(ZaphineStoryActions, EveryStoryAttackHurtsAStandingOpponent) {
    struct Case {
        int16_t action;
        float distance;
    };
    for (const Case c : {Case{710, 250.0f}, Case{720, 300.0f}, Case{721, 400.0f}, Case{730, 300.0f},
                         Case{731, 300.0f}, Case{741, 250.0f}}) {
        SCOPED_TRACE(c.action);
        Fresh(3, 400.0f + c.distance);
        zaphine->SetAction(c.action);
        // Fresh has just refilled the life, so damage from the previous action cannot pass for a
        // hit by this one.
        const int16_t life = dummy->life;
        bool hurt = false;
        // The frame limit is needed because 741 does not end by itself; the other actions also get
        // the full 900 frames, so objects that outlive the action may still land the hit.
        for (int frame = 0; frame < 900 && !hurt; ++frame) {
            harness.Step();
            hurt = dummy->life < life;
        }
        EXPECT_TRUE(hurt);
    }
}

}  // namespace
}  // namespace zaphine_test
