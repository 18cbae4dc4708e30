// The objects of her skills: the rock wave's life by card level, the quake charge that strikes
// across the whole stage at 60 (or dies as she starts another skill), the boomerang that hits again
// every third frame of contact, the pillar that stands by card level (or crumbles at once), the
// orbiting stones that ignore their contacts and take their orders, and the planted boulder whose
// smash makes a quake by its stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "morwick_fixture.h"

namespace morwick_test {
namespace {

using MorwickSkillObjects = MorwickFixture;

MorwickObject& Make(Morwick& m, int16_t action, float atX, float atY, float p0, float p1, float p2, float p3 = 0.0f) {
    return static_cast<MorwickObject&>(*m.SpawnObject(action, atX, atY, m.direction, 1, p0, p1, p2, p3));
}

void LearnLevel(Morwick& m, int index, int8_t level) {
    m.learnedSkillLevels[index] = level;
    m.UpdateSkillLevels();
}

// Updates the object until it ended (at most `limit` times); the number of updates it lived.
int LiveOut(MorwickObject& o, int limit = 1000) {
    int n = 0;
    while (o.alive != 0 && n < limit) {
        o.Update();
        ++n;
    }
    return n;
}

TEST_F(MorwickSkillObjects, TheRockWaveLivesByCardLevelAndRaisesTheGroundEveryFifthFrame) {
    for (const auto& [level, life] : {std::pair<int8_t, int>{0, 20}, {2, 25}, {4, 35}}) {
        SCOPED_TRACE(int{level});
        Morwick& m = Start();
        LearnLevel(m, 0, level);
        MorwickObject& head = Make(m, MorwickObject::kRockWave, 300.0f, 0.0f, 0.0f, 15.0f, 0.0f);
        EXPECT_EQ(LiveOut(head), life + 1);
        // Raised at 0, 5, ...: one hit box each time.
        EXPECT_EQ(Objects(MorwickObject::kRockWave, 6).size(), static_cast<size_t>((life - 1) / 5 + 1));
        EXPECT_EQ(Objects(MorwickObject::kRockWave, 1).size(), Objects(MorwickObject::kRockWave, 6).size());
    }
}

TEST_F(MorwickSkillObjects, TheQuakeChargeStrikesAcrossTheStageAtSixtyUnlessSheStartsAnotherSkill) {
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted);
        Morwick& m = Start();
        MorwickObject& charge = Make(m, MorwickObject::kQuake, 900.0f, 0.0f, 0.0f, 0.0f, 7.0f);
        int lived = 0;
        while (charge.alive != 0 && lived < 100) {
            if (interrupted && lived == 30)
                m.SetAction(500);
            charge.Update();
            ++lived;
        }
        if (interrupted) {
            EXPECT_EQ(lived, 31);
            EXPECT_TRUE(Objects(MorwickObject::kQuake, 6).empty());
            continue;
        }
        EXPECT_EQ(lived, 61);
        EXPECT_EQ(Objects(MorwickObject::kQuake, 6).size(), 1u) << "under the standing opponent";
        float left = 2000.0f, right = -1.0f;
        for (MorwickObject* o : Objects(MorwickObject::kQuake))
            if (o->sequenceIndex != 6) {
                left = std::min(left, o->x);
                right = std::max(right, o->x);
            }
        EXPECT_LT(left, 40.0f) << "whatever the charge's place";
        EXPECT_GT(right, 1260.0f);
    }
}

// In contact (its hit result standing) it is ready again on the third frame, not every frame.
TEST_F(MorwickSkillObjects, TheBoomerangHitsAgainEveryThirdFrameOfContact) {
    Morwick& m = Start();
    MorwickObject& b = Make(m, MorwickObject::kBoomerang, 600.0f, 100.0f, 0.0f, 25.0f, 0.0f);
    b.Update();
    b.hitResult = kHitGuarded;
    std::vector<int> ready;
    for (int frame = 1; frame <= 6; ++frame) {
        b.Update();
        if (b.hitResult == 0) {
            ready.push_back(frame);
            b.hitResult = kHitGuarded;
        }
    }
    EXPECT_EQ(ready, (std::vector<int>{3, 6}));
}

// A pillar lands into its stand (card 101 at level 1 and up) for 60 frames near and 30 far, longer by
// level; at level 0 it crumbles as it lands; raising pillars again crumbles the standing ones.
TEST_F(MorwickSkillObjects, ThePillarStandsByCardLevelOrCrumblesAtOnce) {
    struct Case {
        int8_t level;
        float kind;
        int16_t stand;
        int16_t crumble;
        int frames;
    };
    for (const Case& c : {Case{0, 0, 7, 7, 0}, Case{1, 0, 5, 7, 60}, Case{1, 8, 9, 11, 30}, Case{3, 0, 5, 7, 180}}) {
        SCOPED_TRACE(testing::Message() << int{c.level} << " kind " << c.kind);
        Morwick& m = Start();
        LearnLevel(m, 1, c.level);
        MorwickObject& p = Make(m, MorwickObject::kPillar, 600.0f, 1000.0f, 90.0f, 30.0f, c.kind);
        EXPECT_EQ(p.life, (c.level + 1) * 400);
        int falling = 0;
        while (p.sequenceIndex == static_cast<int16_t>(c.kind) && falling < 200) {
            p.Update();
            ++falling;
        }
        EXPECT_EQ(p.y, p.GetFloorHeight());
        EXPECT_EQ(p.sequenceIndex, c.stand);
        EXPECT_EQ(Objects(MorwickObject::kPillar, 4).size(), 8u) << "its dust";
        int standing = 0;
        while (p.sequenceIndex != c.crumble && standing < 400) {
            p.Update();
            ++standing;
        }
        EXPECT_EQ(standing, c.frames == 0 ? 0 : c.frames + 1);
    }
    Morwick& m = Start();
    LearnLevel(m, 1, 4);
    MorwickObject& p = Make(m, MorwickObject::kPillar, 600.0f, 0.0f, 90.0f, 30.0f, 0.0f);
    p.Update();
    ASSERT_EQ(p.sequenceIndex, 5);
    m.SetAction(520);
    p.Update();
    EXPECT_EQ(p.sequenceIndex, 7) << "raised again";
}

// Orbiting, a stone clears its hit result every frame; order 1 sends one stone (of all that orbit)
// at the opponent, order 2 sends all spinning forward; each leaves her count.
TEST_F(MorwickSkillObjects, TheStonesIgnoreTheirContactsAndTakeTheirOrders) {
    for (const int16_t order : {1, 2}) {
        SCOPED_TRACE(order);
        Morwick& m = Start();
        m.summonTimer = 200;
        for (int i = 0; i < 4; ++i) {
            Make(m, MorwickObject::kOrbitStone, m.x, m.y, -90.0f * static_cast<float>(i), 100.0f, 0.0f);
            ++m.summonCount;
        }
        std::vector<MorwickObject*> stones = Objects(MorwickObject::kOrbitStone, 0);
        for (int frame = 0; frame < 30; ++frame)
            for (MorwickObject* s : stones) {
                s->hitResult = kHitLanded;
                s->Update();
                EXPECT_EQ(s->hitResult, 0);
            }
        EXPECT_EQ(shared_objects::Alpha(*stones[0]), 255);
        m.summonCommand = order;
        for (MorwickObject* s : stones)
            s->Update();
        const size_t sent = order == 1 ? 1u : 4u;
        EXPECT_EQ(Objects(MorwickObject::kOrbitStone, order).size(), sent);
        EXPECT_EQ(m.summonCount, 4 - static_cast<int32_t>(sent));
        EXPECT_EQ(m.summonCommand, order == 1 ? 0 : 2) << "one stone takes order 1";
    }
}

// The stones burst when her summoning runs out, and her count goes to 0.
TEST_F(MorwickSkillObjects, TheStonesBurstWhenHerTimerRunsOut) {
    Morwick& m = Start();
    m.summonTimer = 0;
    m.summonCount = 1;
    MorwickObject& s = Make(m, MorwickObject::kOrbitStone, m.x, m.y, 0.0f, 100.0f, 0.0f);
    s.Update();
    EXPECT_EQ(s.alive, 0);
    EXPECT_EQ(m.summonCount, 0);
    EXPECT_EQ(Objects(MorwickObject::kOrbitStone, 3).size() + Objects(MorwickObject::kOrbitStone, 4).size(), 7u);
}

// Smashed by her marked frames near her carry point: in stage 0 no quake; in stages 1, 2, 3 a quake
// of strength 1, 2, 4 under the opponent, striking that many times seven frames apart.
TEST_F(MorwickSkillObjects, ASmashedBoulderQuakesByItsStage) {
    for (const auto& [stage, strikes] : {std::pair<int16_t, int>{0, 0}, {1, 1}, {2, 2}, {3, 4}}) {
        SCOPED_TRACE(stage);
        Morwick& m = Start();
        // Her low jab carries the smashing mark and its point 90 ahead on the floor.
        m.SetAction(303);
        for (int frame = 0; frame < 30 && m.FrameValue(kFrameMarker) != 1; ++frame)
            harness.Step();
        ASSERT_EQ(m.FrameValue(kFrameMarker), 1);
        MorwickObject& boulder = Make(m, MorwickObject::kBoulder, m.AheadX(90.0f), 0.0f, 0.0f, 0.0f, 5.0f);
        boulder.objectCounters[0] = stage;
        boulder.Update();
        EXPECT_EQ(boulder.alive, 0);
        const std::vector<MorwickObject*> quakes = Objects(MorwickObject::kBoulder, 9);
        ASSERT_EQ(quakes.size(), strikes == 0 ? 0u : 1u);
        if (strikes == 0)
            continue;
        EXPECT_FLOAT_EQ(quakes[0]->x, dummy->x);
        int hitBoxes = 0;
        for (int frame = 0; frame < 60 && quakes[0]->alive != 0; ++frame) {
            const size_t before = Objects(MorwickObject::kBoulder, 11).size();
            quakes[0]->Update();
            hitBoxes += Objects(MorwickObject::kBoulder, 11).size() > before ? 1 : 0;
        }
        EXPECT_EQ(hitBoxes, strikes);
    }
}

// Thrown after her frame 9, the boulder plants itself where it lands, with its glow, and grows
// through its stages.
TEST_F(MorwickSkillObjects, TheBoulderIsThrownPlantedAndGrows) {
    Morwick& m = Start();
    m.spirit = 1000;
    m.SetAction(530);
    int frames = 0;
    while (frames < 200 && Objects(MorwickObject::kBoulder, 5).empty()) {
        harness.Step();
        ++frames;
    }
    const std::vector<MorwickObject*> planted = Objects(MorwickObject::kBoulder, 5);
    ASSERT_EQ(planted.size(), 1u);
    EXPECT_GT(planted[0]->x, m.x);
    EXPECT_FLOAT_EQ(planted[0]->y, planted[0]->GetFloorHeight());
    EXPECT_EQ(Objects(MorwickObject::kBoulder, 6).size(), 1u) << "its glow";
    // Without card 109 its stages come at 120, 240 and 420 frames.
    for (frames = 0; frames < 600 && planted[0]->objectCounters[0] < 3; ++frames)
        harness.Step();
    EXPECT_EQ(planted[0]->objectCounters[0], 3);
    EXPECT_NEAR(frames, 420, 1);
}

// The fan's emitter moves out while its speed lasts, then opens a pair of beams every second frame
// from 5 degrees on: by 18 degrees (ten pairs) without card 102, by 12 (fifteen) from level 1; the
// levels 1 to 3 alike, level 4 the strong beams.
TEST_F(MorwickSkillObjects, TheFanOpensItsPairsOfBeamsByCardLevel) {
    for (const auto& [level, pairs] : {std::pair<int8_t, size_t>{0, 10}, {1, 15}, {3, 15}, {4, 15}}) {
        SCOPED_TRACE(int{level});
        Morwick& m = Start();
        LearnLevel(m, 2, level);
        m.action = 540;
        m.sequenceIndex = 1;
        MorwickObject& emitter = Make(m, MorwickObject::kBeamFan, m.AheadX(70.0f), m.y + 115.0f, -10.0f, 20.0f, 3.0f, 3.0f);
        int frame = 0;
        for (; frame < 20 && emitter.objectCounters[0] == 0; ++frame) {
            const int32_t elapsed = emitter.sequenceElapsed;
            emitter.Update();
            if (emitter.objectCounters[0] == 1)
                EXPECT_EQ(emitter.sequenceElapsed, elapsed) << "the frame it stops moving out it does not step";
        }
        EXPECT_EQ(frame, 7) << "20 falls by 3 a frame below 0 in the seventh";
        for (; frame < 120; ++frame)
            emitter.Update();
        EXPECT_GT(emitter.x, m.AheadX(70.0f)) << "it moved out";
        const int16_t beam = level >= 4 ? 5 : 1;
        EXPECT_EQ(Objects(MorwickObject::kBeamFan, beam).size(), 2 * pairs);
        EXPECT_EQ(Objects(MorwickObject::kBeamFan, beam == 1 ? 0 : 4).size(), 2 * pairs) << "a glow each";
        m.action = kActionStand;
        emitter.Update();
        EXPECT_EQ(emitter.objectCounters[0], 2) << "she left the move: it fades";
    }
}

// A beam opens over ten frames and then hits; one that lost its emitter closes without hitting.
TEST_F(MorwickSkillObjects, ABeamOpensBeforeItHitsAndClosesWithoutItsEmitter) {
    Morwick& m = Start();
    m.action = 540;
    m.sequenceIndex = 1;
    MorwickObject& emitter = Make(m, MorwickObject::kBeamFan, 500.0f, 100.0f, 0.0f, 0.0f, 3.0f, 3.0f);
    auto& beam = static_cast<MorwickObject&>(
        *shared_objects::SpawnChild(emitter, MorwickObject::kBeamFan, 520.0f, 100.0f, 1, 1, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(beam.hitCounter, 1);
    int opening = 0;
    while (beam.frameIndex == 0 && opening < 30) {
        beam.Update();
        ++opening;
    }
    EXPECT_EQ(opening, 10);
    EXPECT_FLOAT_EQ(beam.scaleY, 1.0f);
    auto& orphan = static_cast<MorwickObject&>(
        *m.SpawnObject(MorwickObject::kBeamFan, 520.0f, 100.0f, 1, 1, 0.0f, 0.0f, 1.0f));
    orphan.Update();
    EXPECT_EQ(orphan.frameIndex, 2) << "closing at once";
    EXPECT_EQ(orphan.hitCounter, 0);
}

// When her hold ends the stones swing to her front and break there; only the one from above shakes
// the ground with eight sparks and a blast (the strong one from card 106's level 3).
TEST_F(MorwickSkillObjects, TheStoneFromAboveBreaksWithABlastTheOneFromBelowQuietly) {
    for (const int8_t level : {0, 3}) {
        SCOPED_TRACE(int{level});
        Morwick& m = Start();
        LearnLevel(m, 6, level);
        m.action = 545;
        m.sequenceIndex = 0;
        const float kind = level >= 3 ? 9.0f : 1.0f;
        MorwickObject& above = Make(m, MorwickObject::kRisingStones, m.x, m.y + 200.0f, 0.0f, 1.0f, kind);
        MorwickObject& below = Make(m, MorwickObject::kRisingStones, m.x, m.y - 100.0f, 0.0f, -1.0f, kind);
        for (int frame = 0; frame < 20; ++frame) {
            above.Update();
            below.Update();
        }
        EXPECT_GT(above.y, m.y + 300.0f);
        EXPECT_LT(below.y, m.y - 100.0f);
        m.sequenceIndex = 2;
        int frames = 0;
        while (below.alive != 0 && frames < 60) {
            below.Update();
            ++frames;
        }
        EXPECT_TRUE(Objects(MorwickObject::kRisingStones, 8).empty());
        while (above.alive != 0 && frames < 120) {
            above.Update();
            ++frames;
        }
        EXPECT_EQ(above.alive, 0);
        EXPECT_EQ(Objects(MorwickObject::kRisingStones, 8).size(), 8u);
        EXPECT_EQ(Objects(MorwickObject::kRisingStones, level >= 3 ? 12 : 7).size(), 1u);
    }
}

// The burst's multi-hit part ends at its first lost clash, its third held clash or its tenth guarded
// hit; earlier ones only re-arm it.
TEST_F(MorwickSkillObjects, TheBurstsMultiHitPartEndsOnItsLimits) {
    struct Case {
        const char* what;
        int32_t result;
        int times;
    };
    for (const Case& c : {Case{"a lost clash", kHitClashLost, 1}, Case{"held clashes", kHitClashHeld, 3},
                          Case{"guarded hits", kHitGrazed, 10}}) {
        SCOPED_TRACE(c.what);
        Morwick& m = Start();
        MorwickObject& part = Make(m, MorwickObject::kBurstBody, 500.0f, 0.0f, 0.0f, 10.0f, 12.0f, 200.0f);
        EXPECT_EQ(part.hitCounter, 3);
        for (int i = 1; i <= c.times; ++i) {
            part.hitResult = c.result;
            part.Update();
            EXPECT_EQ(part.objectCounters[0], i == c.times ? 1 : 0) << i;
        }
        EXPECT_EQ(part.hitCounter, 0);
    }
}

// The burst's timed parts fade from the very frame their life or hits run out (by 15, with their
// speed and scale cut): the hovering part at the end of its life, the multi-hit part at a lost
// clash.
TEST_F(MorwickSkillObjects, TheBurstsTimedPartsFadeFromTheFrameTheirLifeEnds) {
    struct Case {
        const char* what;
        float sequence;
        int32_t result;
    };
    for (const Case& c : {Case{"hovering part", 9.0f, 0}, Case{"multi-hit part at a lost clash", 12.0f, kHitClashLost}}) {
        SCOPED_TRACE(c.what);
        Morwick& m = Start();
        MorwickObject& part = Make(m, MorwickObject::kBurstBody, 500.0f, 300.0f, 0.0f, 10.0f, c.sequence, 5.0f);
        int frames = 0;
        while (part.objectCounters[0] == 0 && frames < 10) {
            part.hitResult = c.result;
            part.Update();
            ++frames;
        }
        ASSERT_EQ(part.objectCounters[0], 1);
        EXPECT_EQ(part.hitCounter, 0);
        EXPECT_EQ(part.colour >> 24, 240u) << "faded on the frame it ended";
        EXPECT_FLOAT_EQ(part.scaleX, 0.97f);
        EXPECT_FLOAT_EQ(part.params[1], 10.0f * 0.92f);
    }
}

// The stream's stones 807 and the volley's shots 824, which have no behaviour of their own in the
// design, end by themselves: a stone falls back to the floor, a shot that misses leaves the stage,
// a glow fades; nothing of them is left to hit.
TEST_F(MorwickSkillObjects, TheStreamsStonesAndTheVolleysShotsEndByThemselves) {
    struct EndCase {
        int16_t action;
        float atY;
        float p0, p1, p2;
    };
    for (const EndCase& c : {EndCase{MorwickObject::kStreamStone, 0.0f, -30.0f, 12.0f, 0.0f},
                             {MorwickObject::kStreamStone, 0.0f, -54.0f, 14.0f, 0.0f},
                             {MorwickObject::kVolleyShot, 300.0f, 0.0f, 0.0f, 0.0f},
                             {MorwickObject::kVolleyShot, 300.0f, 0.0f, 0.0f, 4.0f}}) {
        SCOPED_TRACE(c.action);
        Morwick& m = Start();
        m.actionCounters[2] = -10;
        MorwickObject& o = Make(m, c.action, 500.0f, c.atY, c.p0, c.p1, c.p2);
        EXPECT_LT(LiveOut(o, 400), 400) << "it ended";
    }
}

// The weather drain 607 (and 657 in the air) takes 5 from the weather gauge each frame of its
// sequence 1, 120 frames, stopping below 5.
TEST_F(MorwickSkillObjects, TheDrainRunsTheWeatherGaugeDown) {
    for (const auto& [start, left] : {std::pair<int16_t, int16_t>{900, 300}, {302, 2}}) {
        SCOPED_TRACE(start);
        Morwick& m = Start();
        BattleStateInstance.weather = kWeatherNone;
        BattleStateInstance.weatherCounter = start;
        m.SetAction(607);
        int draining = 0;
        for (int i = 0; i < 600 && m.action == 607 && m.sequenceIndex <= 1; ++i) {
            harness.Step();
            draining += m.sequenceIndex == 1 ? 1 : 0;
        }
        EXPECT_EQ(draining, 120);
        EXPECT_EQ(BattleStateInstance.weatherCounter, left);
    }
}

// The drain's beam and its glow end the frame they find the drain over without stepping, and
// close from the next frame on; a commander's cross beam without its emitter neither opens nor
// closes early: it waits in its frame for the animation, and closes at once only when her attacks
// stop.
TEST_F(MorwickSkillObjects, BeamsCloseFromTheFrameAfterTheirMoveEndsAndAnOrphanedCrossBeamWaits) {
    Morwick& m = Start();
    m.action = 607;
    m.sequenceIndex = 1;
    MorwickObject& beam = Make(m, MorwickObject::kDrainBeam, m.AheadX(90.0f), m.y + 130.0f, 15.0f, 0.0f, 3.0f);
    ASSERT_EQ(Objects(MorwickObject::kDrainBeam, 5).size(), 1u) << "its glow";
    MorwickObject& glow = *Objects(MorwickObject::kDrainBeam, 5).front();
    beam.Update();
    glow.Update();
    m.action = kActionStand;
    const int32_t beamElapsed = beam.sequenceElapsed;
    beam.Update();
    EXPECT_EQ(beam.objectCounters[0], 1) << "closing";
    EXPECT_EQ(beam.sequenceElapsed, beamElapsed) << "without a step that frame";
    const int32_t glowElapsed = glow.sequenceElapsed;
    glow.Update();
    EXPECT_EQ(glow.objectCounters[0], 1);
    EXPECT_EQ(glow.sequenceElapsed, glowElapsed);
    glow.Update();
    EXPECT_EQ(glow.sequenceElapsed, glowElapsed + 1) << "then it steps as it closes";

    m.action = 750;
    m.actionValues[4] = 0.0f;
    MorwickObject& cross = Make(m, MorwickObject::kCommander, m.x, m.y + 100.0f, 0.0f, 100.0f, 7.0f);
    for (int i = 0; i < 5; ++i)
        cross.Update();
    EXPECT_NE(cross.alive, 0);
    EXPECT_EQ(cross.frameIndex, 0) << "no emitter: it waits in its opening frame";
    EXPECT_EQ(cross.scaleY, 0.0f) << "without opening";
    m.actionValues[4] = 2.0f;
    cross.Update();
    EXPECT_EQ(cross.frameIndex, 2) << "her attacks stopped: it closes";
}

// Her turret (920, 8) rides out ahead of her; the frame it stops it neither moves nor steps, and
// from then on it stands at its place moved by the speed it rode out with. A falling boulder (920,
// 9) lands without a step too and launches a pillar into her next slot.
TEST_F(MorwickSkillObjects, TheTurretAndTheFallingBoulderEndTheirLastFrameInMotionWithoutAStep) {
    Morwick& m = Start();
    m.action = 731;
    m.sequenceIndex = 0;
    MorwickObject& turret = Make(m, MorwickObject::kPillarField, m.AheadX(70.0f), m.y + 115.0f, -10.0f, 20.0f, 8.0f);
    int32_t elapsed = turret.sequenceElapsed;
    for (int i = 0; i < 20 && turret.frameIndex == 0; ++i) {
        elapsed = turret.sequenceElapsed;
        turret.Update();
    }
    ASSERT_EQ(turret.frameIndex, 1);
    EXPECT_EQ(turret.sequenceElapsed, elapsed) << "the frame it stops riding out";
    const float lastVx = turret.vx;
    EXPECT_NE(lastVx, 0.0f);
    turret.Update();
    EXPECT_FLOAT_EQ(turret.x, m.x + turret.objectValues[0] + lastVx * static_cast<float>(turret.direction));

    m.storyObjectNext = 11.0f;
    MorwickObject& boulder = Make(m, MorwickObject::kPillarField, 600.0f, 50.0f, 90.0f, 20.0f, 9.0f);
    for (int i = 0; i < 10 && boulder.objectCounters[0] == 0; ++i) {
        elapsed = boulder.sequenceElapsed;
        boulder.Update();
    }
    EXPECT_EQ(boulder.objectCounters[0], 2) << "landed";
    EXPECT_EQ(boulder.sequenceElapsed, elapsed) << "without a step";
    EXPECT_EQ(Objects(MorwickObject::kPillarField, 1).size(), 1u) << "a pillar launched";
    EXPECT_EQ(m.storyObjectNext, 0.0f) << "the slots go round after 11";
}

}  // namespace
}  // namespace morwick_test
