// Drummel's class and the frame of his update: the factory, the limit setting, the reset with its
// companion, the state hash, the back texture's drift and drawing, the heat tint, the overdrive and
// the guard spark.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "drummel_fixture.h"
#include "engine/gfx/base_effect.h"
#include "fighter/character_factory.h"
#include "support/recording_graphics.h"
#include "support/state_hash_coverage.h"

namespace drummel_test {
namespace {

using platform::gfx::Op;

// Runs the test body in a fresh folder that holds the given ini text (none for nullptr).
class InFolderWithIni {
public:
    explicit InFolderWithIni(const char* iniText) {
        folder_ = std::filesystem::temp_directory_path() / ("drummel_ini_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        if (iniText != nullptr)
            std::ofstream(Drummel::kLimitIni) << iniText;
    }
    ~InFolderWithIni() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

TEST(DrummelClass, TheFactoryBuildsDrummelWithHisPoolAndReadsTheLimitSetting) {
    struct Case {
        const char* what;
        const char* ini;
        uint8_t limitMode;
    };
    const Case cases[] = {
        {"no ini file", nullptr, 0},
        {"limit 1", "[etc]\nlimit=1\n", 1},
        {"limit 0", "[etc]\nlimit=0\n", 0},
        {"limit 2", "[etc]\nlimit=2\n", 0},
        {"limit in another section", "[other]\nlimit=1\n", 0},
        {"no limit key", "[etc]\npath=x\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolderWithIni folder(c.ini);
        MatchPlayer block;
        block.characterId = 18;
        std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
        auto* drummel = dynamic_cast<Drummel*>(fighter.get());
        ASSERT_NE(drummel, nullptr);
        EXPECT_EQ(drummel->FolderName(), "drummel");
        ASSERT_NE(drummel->objects, nullptr);
        EXPECT_EQ(drummel->limitMode, c.limitMode);
        // No archives here: the picture is missing and the handle stays 0.
        EXPECT_EQ(drummel->backTexture, 0u);
    }
}

using DrummelFrame = DrummelFixture;

TEST_F(DrummelFrame, LoadsHisPatternAndBackTextureAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    EXPECT_NE(drummel->backTexture, 0u);
    harness.Step(120);
    EXPECT_EQ(drummel->action, kActionStand);
}

TEST_F(DrummelFrame, HisOwnFieldsChangeTheStateHash) {
    Drummel& d = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"backScroll", [&] { d.backScroll = 100.0f; }},
                                                          {"releaseShot", [&] { d.releaseShot = 1; }},
                                                          {"overdriveFrames", [&] { d.overdriveFrames = 600; }},
                                                          {"heatGlow", [&] { d.heatGlow = 200; }},
                                                          {"storyBreakTime", [&] { d.storyBreakTime = 300; }},
                                                          {"storyBreakLength", [&] { d.storyBreakLength = 300; }},
                                                      });
}

// The reset clears his fields and leaves exactly one companion: an anchor at the frame's anchor
// point with its circling child.
TEST_F(DrummelFrame, ResetClearsHisFieldsAndSpawnsOneCompanion) {
    Drummel& d = Start();
    d.backScroll = 100.0f;
    d.releaseShot = 1;
    d.overdriveFrames = 50;
    d.heatGlow = 9;
    d.shadowHeight = 0.0f;
    d.Reset();
    EXPECT_EQ(d.backScroll, 0.0f);
    EXPECT_EQ(d.releaseShot, 0);
    EXPECT_EQ(d.overdriveFrames, 0);
    EXPECT_EQ(d.heatGlow, 0);
    EXPECT_EQ(d.shadowHeight, -6.0f);
    ASSERT_EQ(Objects(990, 0).size(), 1u);
    ASSERT_EQ(Objects(990, 1).size(), 1u);
    const DrummelObject& anchor = *Objects(990, 0).front();
    EXPECT_FLOAT_EQ(anchor.x, d.x + static_cast<float>(d.FramePointX(kFrameAnchorPoint)) * d.direction);
    EXPECT_FLOAT_EQ(anchor.y, d.y - static_cast<float>(d.FramePointY(kFrameAnchorPoint)));
    EXPECT_EQ(Objects(990, 1).front()->parentObject, &anchor);
}

// A quarter unit a frame, back to the start past 255; still while the opponent holds him frozen.
TEST_F(DrummelFrame, TheBackTextureDriftsWrapsAndHoldsStillWhileFrozen) {
    Drummel& d = Start();
    struct Case {
        const char* what;
        float before;
        int16_t frozen;
        float after;
    };
    const Case cases[] = {
        {"a step", 10.0f, 0, 10.25f},
        {"255 stays", 254.75f, 0, 255.0f},
        {"past 255 starts over", 255.0f, 0, 0.25f},
        {"frozen by the opponent", 10.0f, 5, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.backScroll = c.before;
        dummy->opponentFreeze = c.frozen;
        d.Update();
        EXPECT_FLOAT_EQ(d.backScroll, c.after);
    }
}

// By the filter mode: the back texture inside the sprite through passes 4, 6 and 5 (bound to stage
// 1 for the draw only), the framework's ARGB tint without it, nothing for a mode above 3; with the
// limit setting the plain drawing of any animated object.
TEST_F(DrummelFrame, TheSpriteIsDrawnThroughTheBackTexturePassesByFilterMode) {
    Drummel& d = Start();
    test_support::RecordingGraphics graphics;
    ASSERT_TRUE(LoadSpriteShaders());
    d.x = 300.0f;
    d.backScroll = 20.0f;
    struct Case {
        const char* what;
        uint8_t limit;
        int32_t filterMode;
        int pass;  // -1: a plain draw, -2: nothing drawn
        bool backTexture;
    };
    const Case cases[] = {
        {"plain", 0, 0, 4, true},         {"greyscale", 0, 1, 6, true},  {"ARGB tint", 0, 2, 1, false},
        {"RGB tint", 0, 3, 5, true},      {"mode 4", 0, 4, -2, false},   {"limit, plain", 1, 0, -1, false},
        {"limit, greyscale", 1, 1, 2, false}, {"limit, mode 4", 1, 4, -2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.limitMode = c.limit;
        d.filterMode = c.filterMode;
        d.filterColour = 0x80406080u;
        graphics.Forget();
        d.RenderSprite();
        const auto& commands = graphics.Commands();
        auto find = [&](Op op) {
            return std::find_if(commands.begin(), commands.end(), [op](const auto& k) { return k.op == op; });
        };
        const auto draw = find(Op::Draw);
        const auto pass = find(Op::BeginEffectPass);
        if (c.pass == -2) {
            EXPECT_EQ(draw, commands.end());
            continue;
        }
        ASSERT_NE(draw, commands.end());
        if (c.pass == -1)
            EXPECT_EQ(pass, commands.end());
        else if (pass != commands.end())
            EXPECT_EQ(pass->b, static_cast<uint32_t>(c.pass));
        else
            ADD_FAILURE() << "no effect pass";
        EXPECT_EQ(CTextureManagerInstance.BoundHandle(1), 0u) << "stage 1 is let go after the draw";
        if (c.backTexture) {
            float region[4] = {};
            ASSERT_TRUE(d.BackRegion(region));
            EXPECT_FLOAT_EQ(region[0], 300.0f - static_cast<float>(d.currentFrame->offsetX) - 20.0f);
            EXPECT_FLOAT_EQ(region[1], 20.0f - (static_cast<float>(d.currentFrame->offsetY) + d.y));
            EXPECT_FLOAT_EQ(region[2], 2.0f * static_cast<float>(d.currentFrame->rectWidth));
            bool regionSet = false;
            for (const auto& k : commands)
                if (k.op == Op::SetEffectParam && k.a == static_cast<uint32_t>(platform::gfx::EffectParam::X))
                    regionSet = k.f[0] == region[0];
            EXPECT_TRUE(regionSet);
        }
    }
    d.direction = -1;
    float region[4] = {};
    ASSERT_TRUE(d.BackRegion(region));
    EXPECT_LT(region[2], 0.0f) << "facing left the region runs backward";
    ReleaseSpriteShaders();
}

// The heat tint: yellow by the heat's low byte over no filter or a tint; greyscale and the
// framework's tints win; with no heat his own tints fall back to none.
TEST_F(DrummelFrame, TheHeatTintsHimYellowUnlessAnotherTintWins) {
    Drummel& d = Start();
    d.hitStop = 1;  // the frame part only
    struct Case {
        const char* what;
        int32_t heat;
        int32_t modeBefore;
        int16_t redTint;
        int32_t modeAfter;
        uint32_t colourAfter;
    };
    const Case cases[] = {
        {"heat over no filter", 0x1A0, 0, 0, 3, 0x55A0A000u},
        {"heat over the ARGB tint", 0x40, 2, 0, 2, 0x55404000u},
        {"heat over greyscale", 0x40, 1, 0, 1, 0x55123456u},
        {"heat under a framework tint", 0x40, 0, 10, 0, 0x55123456u},
        {"no heat: the RGB tint ends", 0, 3, 0, 0, 0x55123456u},
        {"no heat: greyscale stays", 0, 1, 0, 1, 0x55123456u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.heatGlow = c.heat;
        d.filterMode = c.modeBefore;
        d.filterColour = 0x55123456u;
        d.redTintTimer = c.redTint;
        d.Update();
        EXPECT_EQ(d.filterMode, c.modeAfter);
        EXPECT_EQ(d.filterColour, c.colourAfter);
    }
}

// The overdrive keeps him from guarding while it runs, and ends with another spell card, the same
// card declared again, or a knock-out on either side.
TEST_F(DrummelFrame, TheOverdriveRunsDownAndEndsWithAnotherCardOrAKnockOut) {
    Drummel& d = Start();
    d.hitStop = 1;
    struct Case {
        const char* what;
        int16_t action;
        int16_t own;
        int16_t opponent;
        int32_t before;
        int32_t after;
        int16_t guardDisable;
    };
    const Case cases[] = {
        {"runs", 0, 5000, 5000, 10, 9, 2},
        {"runs out", 0, 5000, 5000, 1, 0, 0},
        {"another spell card", 600, 5000, 5000, 10, 0, 0},
        {"the card's own action, declared again", 616, 5000, 5000, 10, 0, 0},
        {"a system card", 695, 5000, 5000, 10, 9, 2},
        {"he is down", 0, 0, 5000, 10, 0, 0},
        {"the opponent is down", 0, 5000, 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.action = c.action;
        d.sequenceIndex = 0;
        d.frameIndex = 0;
        d.life = c.own;
        dummy->life = c.opponent;
        d.overdriveFrames = c.before;
        d.guardDisableTimer = 0;
        d.Update();
        EXPECT_EQ(d.overdriveFrames, c.after);
        EXPECT_EQ(d.guardDisableTimer, c.guardDisable);
    }
}

// One spark per guard, beside it; it stays while the guard lasts and lets the next guard spark
// again once it is over.
TEST_F(DrummelFrame, AGuardSparksOnceAndTheSparkFadesWhenTheGuardEnds) {
    Drummel& d = Start();
    d.SetAction(154);
    harness.Step(3);
    ASSERT_EQ(Objects(998).size(), 1u);
    EXPECT_FLOAT_EQ(Objects(998).front()->y, d.y + 60.0f);
    d.SetAction(kActionStand);
    int frames = 0;
    while (!Objects(998).empty() && frames < 30) {
        harness.Step();
        ++frames;
    }
    EXPECT_TRUE(Objects(998).empty());
    EXPECT_LE(frames, 14);
    EXPECT_EQ(d.guardEffectShown, 0);
}

}  // namespace
}  // namespace drummel_test
