// Weather pieces: their set-up draws, the leaving rule, and the behaviours whose timing decides
// how long a piece lives.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <initializer_list>
#include <vector>

#include "engine/util/math.h"
#include "weather_test_support.h"

using namespace weather_test;

namespace {

int32_t AlphaOf(const WeatherEffectObject& piece) {
    return static_cast<int32_t>(piece.colour >> 24);
}

// The tests write lastWeather themselves and spawn through Make, so the pool holds just the pieces
// a test asked for. Pieces are then advanced by manager.Update(), never directly.
class WeatherPiece : public WeatherFixture {
protected:
    // A piece created as the driver creates it while the driver runs `weather`.
    WeatherEffectObject& Make(int32_t id, int32_t weather, float x = 0, float y = 0) {
        WeatherEffectDriver::lastWeather = weather;
        WeatherEffectObject* piece = SpawnWeatherEffect(id, x, y, 1, 1);
        EXPECT_NE(piece, nullptr);
        return *piece;
    }
    // Compares addresses only and never reads through the pointer, so it may be asked about a
    // piece that has already ended.
    bool Alive(const WeatherEffectObject* piece) const {
        for (const WeatherEffectObject* live : Pieces())
            if (live == piece)
                return true;
        return false;
    }
    // Updates until the piece is gone; the number of updates it took (limit + 1 if it stayed).
    int UpdatesUntilGone(const WeatherEffectObject* piece, int limit) {
        // The update that removes the piece is counted, so a piece gone after the first update
        // gives 1. The limit + 1 result lets a piece that stayed fail both the exact and the
        // at-most comparisons.
        for (int update = 1; update <= limit; ++update) {
            manager.Update();
            if (!Alive(piece))
                return update;
        }
        return limit + 1;
    }
};

TEST_F(WeatherPiece, SetUpsDrawTheirValuesInTheOrderOfTheTable) {
    // Each check receives a reference generator still at the seed and must replay the set-up's
    // dice in the same order and number. A die left out here would shift every later value and the
    // closing comparison.
    struct Case {
        int32_t id;
        std::function<void(ReferenceGenerator&, const WeatherEffectObject&)> check;
    };
    const Case cases[] = {
        {41,
         [](ReferenceGenerator& r, const WeatherEffectObject& p) {
             // Int(25) gives 0 to 24, so the angle runs from 80 down to 56 degrees. The negative
             // factor on the sine makes the drop fall, as y grows upwards.
             const float angle = static_cast<float>(80 - r.Int(25));
             EXPECT_EQ(p.rotationZ, angle);
             EXPECT_EQ(p.vx, CosDeg(angle) * 60.0f);
             EXPECT_EQ(p.vy, SinDeg(angle) * -60.0f);
             EXPECT_EQ(AlphaOf(p), 255);
         }},
        // The low drop changes only the speeds: its angle is 41's 80 - dice 25, not 50 - dice 25.
        {42,
         [](ReferenceGenerator& r, const WeatherEffectObject& p) {
             const float angle = static_cast<float>(80 - r.Int(25));
             EXPECT_EQ(p.rotationZ, angle);
             EXPECT_EQ(p.vx, CosDeg(angle) * 50.0f);
             EXPECT_EQ(p.vy, SinDeg(angle) * -50.0f);
         }},
        {62,
         [](ReferenceGenerator& r, const WeatherEffectObject& p) {
             // The dice go into locals so that the x die is certainly taken before the y die. Each
             // scale lies between 1.00 and 1.99.
             const int32_t sx = r.Int(100);
             const int32_t sy = r.Int(100);
             EXPECT_EQ(p.scaleX, static_cast<float>(sx) * 0.01f + 1.0f);
             EXPECT_EQ(p.scaleY, static_cast<float>(sy) * 0.01f + 1.0f);
             EXPECT_EQ(AlphaOf(p), 0);
         }},
        {91,
         [](ReferenceGenerator& r, const WeatherEffectObject& p) {
             EXPECT_EQ(p.rotationZ, static_cast<float>(95 - r.Int(10)));
             // A single die serves both scales, so the piece keeps its proportions. Drawing again
             // for scaleY would put the reference one draw ahead.
             const float scale = static_cast<float>(r.Int(100)) * 0.01f + 1.0f;
             EXPECT_EQ(p.scaleX, scale);
             EXPECT_EQ(p.scaleY, scale);
         }},
        {111, [](ReferenceGenerator& r,
                 const WeatherEffectObject& p) { EXPECT_EQ(p.rotationZ, static_cast<float>(r.Int(15) + 30)); }},
        {121,
         [](ReferenceGenerator& r, const WeatherEffectObject& p) {
             EXPECT_EQ(p.scaleY, static_cast<float>(r.Int(100)) * 0.01f + 1.0f);
             EXPECT_EQ(p.rotationZ, -10.0f);
         }},
        {153,
         [](ReferenceGenerator& r, const WeatherEffectObject& p) {
             EXPECT_EQ(p.rotationZ, static_cast<float>(r.Int(50) - 25));
             EXPECT_EQ(p.scroll, static_cast<float>(r.Int(10)) * 0.01f);
         }},
        {194,
         [](ReferenceGenerator& r, const WeatherEffectObject& p) {
             // Three dice in the order vx, vy, scale. They give vx from -12.5 to -17.4, vy from
             // -5.0 to 4.9 and a scale from 0.5 to 1.4.
             const int32_t vx = r.Int(50);
             const int32_t vy = r.Int(100);
             const int32_t scale = r.Int(10);
             EXPECT_EQ(p.vx, -12.5f - static_cast<float>(vx) * 0.1f);
             EXPECT_EQ(p.vy, static_cast<float>(vy) * 0.1f - 5.0f);
             EXPECT_EQ(p.scaleX, static_cast<float>(scale) * 0.1f + 0.5f);
         }},
        {151,
         [](ReferenceGenerator&, const WeatherEffectObject& p) {
             // No die is taken in this check, so the comparison after it also proves that this
             // set-up draws nothing.
             EXPECT_EQ(p.spawnWeather, 19);
             EXPECT_EQ(p.scaleY, 2.0f);
         }},
        {170,
         [](ReferenceGenerator&, const WeatherEffectObject& p) {
             EXPECT_EQ(p.scaleX, 3.0f);
             EXPECT_EQ(p.scaleY, 1.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Both generators restart at the same seed for every case, so a case does not depend on
        // the draws of the one before it.
        SeedRandom(77);
        ReferenceGenerator reference(77);
        const WeatherEffectObject& piece = Make(c.id, kWeatherRandom);
        EXPECT_EQ(piece.leaving, 0);
        c.check(reference, piece);
        EXPECT_EQ(RandomU32(), reference.Next()) << "exactly the set-up's draws";
    }
}

TEST_F(WeatherPiece, MistLivesHalfASineOnAnOpenStageAndLeavesAtOnceWhereItIsSheltered) {
    WeatherEffectObject& mist = Make(1, 0, 600, 900);
    // The elapsed count starts at 0, so the 91st update is the one that works with 90, the peak of
    // the sine. Moving one unit left per update takes x from 600 to 509, and 89 further updates
    // make 180 in all.
    for (int update = 0; update < 91; ++update)
        manager.Update();
    EXPECT_EQ(AlphaOf(mist), 255) << "the update with elapsed 90";
    EXPECT_EQ(mist.x, 509.0f);
    EXPECT_EQ(UpdatesUntilGone(&mist, 200), 89) << "gone once its elapsed count reaches 180";

    BattleStateInstance.stageId = 4;
    const WeatherEffectObject& sheltered = Make(1, 0);
    manager.Update();
    EXPECT_EQ(sheltered.leaving, 1);
    EXPECT_FALSE(Alive(&sheltered)) << "it had not faded in yet";
}

TEST_F(WeatherPiece, MistOfWeatherZeroLeavesUnderWeatherFourteen) {
    WeatherEffectObject& mist = Make(3, 14);
    // The weather is changed before the first update, so the piece never runs under the 14 it was
    // made with and can fade in normally.
    WeatherEffectDriver::lastWeather = 0;
    for (int update = 0; update < 60; ++update)
        manager.Update();
    ASSERT_EQ(AlphaOf(mist), static_cast<int32_t>(SinDegI(59) * 255.0f));
    WeatherEffectDriver::lastWeather = 14;
    // The sine alone would keep the piece for another 120 updates (180 - 60), so an end within 13
    // can only come from leaving.
    EXPECT_LE(UpdatesUntilGone(&mist, 20), 13);
}

TEST_F(WeatherPiece, ADropSplashesAtTheFloorOrWhenItWouldPassFarBelowIt) {
    SeedRandom(3);
    ReferenceGenerator reference(3);
    WeatherEffectObject& drop = Make(41, 4, 100, 40);
    // Uses up the angle die of the set-up, so that the reference stands where the shared generator
    // does before the first splash chance.
    reference.Int(25);
    const FrameData* falling = drop.currentFrame;
    // Round speeds replace the drawn ones: from y 40 one update leads to -10, just below the
    // floor. The horizontal 8 makes the halving at the splash easy to see.
    drop.vy = -50.0f;
    drop.vx = 8.0f;

    manager.Update();  // above the floor: no chance drawn
    EXPECT_EQ(drop.y, -10.0f);
    EXPECT_EQ(drop.frameIndex, 0);
    // At or below the floor each frame has a 31-in-100 chance of a splash (0.25 of the speed back),
    // until the drop would pass 100 below it.
    bool splashed = false;
    // The condition mirrors the drop's own test for a forced splash. At y -10 and speed -50 the
    // next position would be -60, so a chance is drawn; from -60 it would be -110, and the loop
    // stops.
    while (!splashed && drop.y + drop.vy > -100.0f) {
        const float vy = drop.vy;
        const float y = drop.y;
        manager.Update();
        // One reference die per update, taken whether or not it hits; 0 to 30 are the 31 winning
        // values out of 100.
        splashed = reference.Int(100) <= 30;
        if (splashed) {
            EXPECT_EQ(drop.vy, -vy * 0.25f);
            EXPECT_EQ(drop.y, y) << "the splashing update does not move";
        }
    }
    // The forced splash returns less speed, 0.15 instead of 0.25, and takes no die, so the
    // reference is not advanced here.
    if (!splashed) {
        const float vy = drop.vy;
        manager.Update();
        EXPECT_EQ(drop.vy, -vy * 0.15f) << "forced splash";
    }
    EXPECT_EQ(drop.vx, 4.0f);
    EXPECT_EQ(drop.frameIndex, 1);
    EXPECT_EQ(drop.frameTimer, 0);
    EXPECT_EQ(drop.currentFrame, falling) << "the picture is not changed by the splash";
    EXPECT_EQ(RandomU32(), reference.Next());

    // After the splash the drop loses 0.75 of its vertical speed per update and 10 of its alpha.
    // From 245, 24 further updates leave 5 and the 25th uses it up.
    const float bounce = drop.vy;
    manager.Update();
    EXPECT_EQ(drop.vy, bounce - 0.75f);
    EXPECT_EQ(AlphaOf(drop), 245);
    EXPECT_LE(UpdatesUntilGone(&drop, 40), 25) << "fades out by 10 a frame";
}

TEST_F(WeatherPiece, ADropForcedBelowTheFloorSplashesEvenAfterMissedChances) {
    WeatherEffectObject& drop = Make(41, 4, 0, -60);
    drop.vy = -45.0f;
    // Seeded after Make, so the set-up's angle die is not part of the compared sequence. The drop
    // would reach -60 - 45 = -105, beyond the limit of -100, which forces the splash at once.
    SeedRandom(0);
    ReferenceGenerator reference(0);
    manager.Update();
    EXPECT_EQ(drop.frameIndex, 1);
    EXPECT_EQ(drop.vy, 45.0f * 0.15f);
    EXPECT_EQ(RandomU32(), reference.Next()) << "the forced splash draws nothing";
}

TEST_F(WeatherPiece, DropsFadeByTwentyOnceTheRainStops) {
    // The height of 1500 keeps both drops far from the floor during the two updates, so only the
    // end of the rain can change their alpha.
    WeatherEffectObject& front = Make(41, 4, 0, 1500);
    WeatherEffectObject& back = Make(42, 4, 0, 1500);
    manager.Update();
    ASSERT_EQ(AlphaOf(front), 255);
    SpawnWeatherEffects(kWeatherNone);
    manager.Update();
    EXPECT_EQ(AlphaOf(front), 235);
    EXPECT_EQ(AlphaOf(back), 235);
    EXPECT_EQ(front.leaving, 1);
}

TEST_F(WeatherPiece, TheCrossingPieceEndsAsItPassesTheFarEdgeWhateverItsHeight) {
    WeatherEffectObject& piece = Make(121, 11, -400, 5000);
    int updates = 0;
    float lastX = piece.x;
    while (Alive(&piece) && updates < 100) {
        // The position is saved before each update because the piece may no longer exist after it.
        // From -400 at about 98.5 per update, x is near 1865 after 23 updates and 1963 after 24,
        // so the 25th ends it.
        lastX = piece.x;
        manager.Update();
        ++updates;
    }
    EXPECT_GT(lastX, 1880.0f) << "it ended in the update that found it beyond 1880";
    EXPECT_LE(lastX - CosDeg(-10.0f) * 100.0f, 1880.0f);
}

TEST_F(WeatherPiece, TheSwirlingSkyStaysWithTheRandomWeatherOrOnStageFive) {
    // One update under the weather, with the pieces opaque so that none can fade out in it.
    auto update = [&](int32_t weather, std::initializer_list<WeatherEffectObject*> pieces) {
        // A leaving piece loses alpha and ends when it runs out. Full alpha before each update
        // keeps it in the pool, so its leaving flag can still be read afterwards.
        for (WeatherEffectObject* piece : pieces)
            piece->colour = 0xFFFFFFFFu;
        WeatherEffectDriver::lastWeather = weather;
        manager.Update();
        for (WeatherEffectObject* piece : pieces)
            EXPECT_TRUE(Alive(piece));
    };
    WeatherEffectObject& back = Make(151, kWeatherRandom);
    WeatherEffectObject& swirl = Make(152, kWeatherRandom);
    update(kWeatherRandom, {&back, &swirl});
    EXPECT_EQ(back.leaving, 0);
    EXPECT_EQ(swirl.leaving, 0);
    update(7, {&back, &swirl});
    EXPECT_EQ(back.leaving, 1);
    EXPECT_EQ(swirl.leaving, 1);

    // On stage 5 the same kinds of piece may live under an ordinary weather. The change from 3 to
    // 4 then separates them: only the back layer leaves, while the swirl stays until there is no
    // weather.
    BattleStateInstance.stageId = 5;
    WeatherEffectObject& stageBack = Make(151, 3);
    WeatherEffectObject& stageSwirl = Make(153, 3);
    update(3, {&stageBack, &stageSwirl});
    EXPECT_EQ(stageBack.leaving, 0);
    EXPECT_EQ(stageSwirl.leaving, 0);
    update(4, {&stageBack, &stageSwirl});
    EXPECT_EQ(stageBack.leaving, 1) << "the back layer belongs to the weather it came with";
    EXPECT_EQ(stageSwirl.leaving, 0);
    update(kWeatherNone, {&stageSwirl});
    EXPECT_EQ(stageSwirl.leaving, 1);
}

TEST_F(WeatherPiece, LayersStayForAsLongAsTheirWeatherRuns) {
    WeatherEffectObject& layer = Make(131, 12);
    // 500 updates are far more than a fade-in needs, so the alpha has settled at its ceiling of
    // 128. The scroll moves by -0.5 per update, which a float adds without rounding, so -250 can
    // be compared exactly.
    for (int update = 0; update < 500; ++update)
        manager.Update();
    EXPECT_EQ(AlphaOf(layer), 128);
    EXPECT_EQ(layer.scroll, -250.0f);
    WeatherEffectDriver::lastWeather = 13;
    EXPECT_EQ(UpdatesUntilGone(&layer, 20), 7) << "128 fades below 20 in seven updates";
}

TEST_F(WeatherPiece, PiecesWithoutABehaviourPlayTheirActionOnceAndEnd) {
    const WeatherEffectObject& stray = Make(kShortLivedId, 0);
    // The action has two frames of 2 steps, so it is over after 4 updates; the next piece has one
    // frame of 5 steps.
    EXPECT_EQ(UpdatesUntilGone(&stray, 10), 4);
    const WeatherEffectObject& spark = Make(kRunOutId, 0);
    EXPECT_EQ(UpdatesUntilGone(&spark, 10), 5) << "its action runs out before its fade";
}

TEST_F(WeatherPiece, AnIdMissingFromThePatternMakesNoPieceAndDrawsNothing) {
    SeedRandom(8);
    ReferenceGenerator reference(8);
    WeatherEffectDriver::lastWeather = 6;
    EXPECT_EQ(SpawnWeatherEffect(62, 0, 0, 1, 1)->alive, 1);
    // These two dice are the scale draws of piece 62. The missing id 60 adds none, which the last
    // comparison confirms.
    reference.Int(100);
    reference.Int(100);
    WeatherEffectObject* missing = SpawnWeatherEffect(60, 0, 0, 1, 1);
    // The caller still gets an object it can read, but one marked as not alive, and the update
    // leaves only piece 62 in the pool.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->alive, 0);
    manager.Update();
    EXPECT_EQ(Pieces().size(), 1u);
    EXPECT_EQ(RandomU32(), reference.Next());
}

TEST_F(WeatherPiece, APieceRefusedAtTheLimitStillMakesItsSetUpDraws) {
    constexpr uint32_t kPieceLimit = 2048;  // the weather manager's pool
    constexpr uint32_t kSeed = 77u;
    const int32_t ids[] = {41, 62, 71, 72, 91, 121, 152, 193};
    // Returns the first raw draw after all the set-ups, which marks how far the sequence has
    // moved. Reseeding on each call makes the two runs comparable, whatever was drawn while
    // filling the pool.
    auto drawAll = [&] {
        SeedRandom(kSeed);
        for (int32_t id : ids)
            SpawnWeatherEffect(id, 0.0f, 0.0f, 1, 1);
        return RandomU32();
    };
    const uint32_t nextWithoutLimit = drawAll();
    ASSERT_EQ(Pieces().size(), std::size(ids));

    // The pool is emptied first so that exactly kPieceLimit short-lived pieces fill it and every
    // later spawn is refused. No update runs in between, as that could free places.
    manager.weatherEffects.Clear();
    manager.weatherEffects.SetLimit(kPieceLimit);
    for (uint32_t i = 0; i < kPieceLimit; ++i)
        SpawnWeatherEffect(kShortLivedId, 0.0f, 0.0f, 1, 1);
    EXPECT_EQ(drawAll(), nextWithoutLimit) << "the refused pieces drew what the made ones drew";
    EXPECT_EQ(Pieces().size(), kPieceLimit);
    // Every piece still has the filler's action, so a refused spawn did not push out an older
    // piece.
    for (const WeatherEffectObject* piece : Pieces())
        EXPECT_EQ(piece->action, kShortLivedId);

    // The reference count: 41 one die, 62 two, 71 and 72 three each, 91 two, 121 one, 152 two,
    // 193 three.
    ReferenceGenerator reference(kSeed);
    // 1 + 2 + 3 + 3 + 2 + 1 + 2 + 3 = 17. Raw draws can stand in for the dice because each Int
    // takes exactly one draw, whatever its range.
    for (int i = 0; i < 17; ++i)
        reference.Next();
    EXPECT_EQ(nextWithoutLimit, reference.Next());
}

}  // namespace
