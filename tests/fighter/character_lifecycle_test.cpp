/*
 * Runs fighters through loading, round start, per-frame bookkeeping and drawing, using a battle
 * harness and its data set. Some tests advance whole battle frames with the harness; others set a
 * few fields and call one update method directly, so a single rule can be seen alone.
 * UpdateFrameStatus settles requests, limits and levels, UpdateTimers counts down, and
 * BuildTransform prepares the sprite and its trail. The fighters share the global battle state,
 * camera, background manager and random generator, so seeds and instance pointers are set before
 * the calls that use them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>

#include "battle/stage/background_manager.h"
#include "battle/battle_state.h"
#include "battle/camera.h"
#include "engine/sound/sound_device.h"
#include "engine/util/random.h"
#include "fighter/character_object_manager.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

// A legal deck of the test fighter's own cards: four starting skill cards twice, four more once,
// four spell cards twice.
std::deque<uint16_t> TestDeck() {
    // Twenty cards with twelve different numbers, listed in ascending order. The loading test
    // relies on both: the first for its record counts, the second to recognise a shuffle.
    return {100, 100, 101, 101, 102, 102, 103, 103, 104, 105, 106, 107, 200, 200, 201, 201, 202, 202, 203, 203};
}

struct LifecycleFixture : ::testing::Test {
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // fighters that could not be loaded.
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }

    // Two test fighters, reset for the battle's start.
    void StartTwoFighters(uint32_t seed = 1) {
        // Both fighters must be added before StartBattle, which resets them for the round.
        harness = std::make_unique<BattleHarness>();
        p1 = &harness->AddFighter<TestFighter>(0, "testfighter");
        p2 = &harness->AddFighter<TestFighter>(1, "testfighter");
        harness->StartBattle(seed);
    }

    // p1 and p2 refer to fighters added to this harness and are usable only while it exists. They
    // stay null in a test that does not call StartTwoFighters.
    std::unique_ptr<BattleHarness> harness;
    TestFighter* p1 = nullptr;
    TestFighter* p2 = nullptr;
};

// A sound device (the null driver) for the test's scope: fighters load their sounds into it and
// free them before it closes.
struct SoundDeviceScope {
    SoundDeviceScope() : open(SoundDevice::Init(0)) {}
    ~SoundDeviceScope() {
        // Releases the device only if this scope managed to open it.
        if (open)
            SoundDevice::Release();
    }
    bool open;
};

TEST_F(LifecycleFixture, AFighterLoadsItsResourcesAndStartsOnItsSide) {
    SoundDeviceScope sound;
    ASSERT_TRUE(sound.open);
    // Declared after the sound scope and therefore destroyed before it, which lets the fighters
    // free their sounds while the device is still open. Swapping the two declarations would break
    // that order.
    BattleHarness harness;
    TestFighter& p1 = harness.AddFighter<TestFighter>(0, "testfighter", 0, TestDeck());
    TestFighter& p2 = harness.AddFighter<TestFighter>(1, "testfighter", 1, TestDeck());
    harness.StartBattle(7);

    EXPECT_EQ(p1.x, 480.0f);
    EXPECT_EQ(p1.direction, 1);
    EXPECT_EQ(p2.x, 800.0f);
    EXPECT_EQ(p2.direction, -1);
    EXPECT_NE(p1.faceTexture, 0u);
    EXPECT_EQ(p1.faceSprite.scaleX, 1.0f);
    EXPECT_EQ(p2.faceSprite.scaleX, -1.0f) << "side 1's face is mirrored";
    EXPECT_EQ(p1.spellBackgrounds.size(), 3u) << "the list ends at the first missing picture";
    EXPECT_NE(p1.cutIn.texture, 0u);
    EXPECT_EQ(p2.cutIn.sprite.scaleX, -1.0f);
    EXPECT_EQ(p1.cutIn.state, CCutIn::kHidden);
    EXPECT_NE(p1.soundSlots[0], 0u);
    EXPECT_NE(p1.soundSlots[1], 0u);
    EXPECT_EQ(p1.soundSlots[2], 0u) << "a missing sound leaves its slot empty";
    // The result tells whether a sound was there to play: slot 1 is loaded and gives 1, the empty
    // slot 2 gives 0, and so does the number 256.
    EXPECT_EQ(p1.PlayCharacterSE(1), 1);
    EXPECT_EQ(p1.PlayCharacterSE(2), 0);
    EXPECT_EQ(p1.PlayCharacterSE(256), 0);

    // The deck's own cards only, with their pictures and one name texture.
    EXPECT_EQ(p1.deck.records.size(), 12u);
    // Eight skill cards and four spell cards give 12 pictures, and the shared name texture makes
    // 13. Duplicates in the deck add nothing.
    EXPECT_EQ(p1.deck.pictures.size(), 13u);
    EXPECT_NE(p1.deck.FindCard(203)->picture, 0u);
    EXPECT_EQ(p1.deck.FindCard(204), nullptr) << "in the table, not in the deck";

    // The start of a round.
    EXPECT_EQ(p1.life, 10000);
    EXPECT_EQ(p1.maxLife, 10000);
    EXPECT_EQ(p1.spirit, 1000);
    EXPECT_EQ(p1.cardGauge, 0);
    EXPECT_TRUE(p1.hand.empty());
    EXPECT_EQ(p1.handCapacity, 5);
    EXPECT_EQ(p1.deck.drawPile.size(), 20u);
    EXPECT_NE(p1.deck.drawPile, TestDeck()) << "shuffled";
    EXPECT_EQ(p1.action, kActionStand);
    for (int i = 0; i < 32; ++i) {
        // Level 0 means known from the start and -1 not learned. The effective level in
        // skillLevels is 0 for both, so only the learned table tells them apart.
        EXPECT_EQ(p1.learnedSkillLevels[i], i < 4 ? 0 : -1) << "skill card " << 100 + i;
        EXPECT_EQ(p1.skillLevels[i], 0);
    }
    EXPECT_EQ(p1.commandHistory.size(), 90u);

    // Each reset shuffled a legal deck with exactly 100 draws.
    SeedRandom(7);
    // Two fighters at 100 draws each make 200. The state reached here is where the generator must
    // stand after a battle start with the same seed.
    for (int i = 0; i < 200; ++i)
        RandomU32();
    const RandomState reference = GetRandomState();
    harness.StartBattle(7);
    EXPECT_EQ(std::memcmp(&reference, &GetRandomState(), sizeof reference), 0);
}

// The armour meter serves as a clock: it falls by one whenever the fighter's timers run.
TEST_F(LifecycleFixture, AFreezeHoldsTheOpponentFromTheFrameItWasRequested) {
    StartTwoFighters();
    // These references hide the fixture's pointers of the same name, hence the this-> on the
    // right.
    TestFighter& p1 = *this->p1;
    TestFighter& p2 = *this->p2;
    p2.armourMeter = 10;
    p1.opponentFreezeRequest = 3;
    // Both status updates come before either timer update, so p1's request has already become a
    // freeze when p2's timers are due.
    p1.UpdateFrameStatus();
    p2.UpdateFrameStatus();
    p1.UpdateTimers();
    p2.UpdateTimers();
    EXPECT_EQ(p1.opponentFreeze, 3);
    EXPECT_EQ(p2.armourMeter, 10) << "held in the frame of the request";
    // The freeze goes from 3 to 0 over these three frames. Only the last one lets p2's timers run,
    // so the meter drops from 10 to 9 and not to 7.
    for (int frame = 0; frame < 3; ++frame) {
        p1.UpdateFrameStatus();
        p2.UpdateFrameStatus();
        p1.UpdateTimers();
        p2.UpdateTimers();
    }
    EXPECT_EQ(p1.opponentFreeze, 0);
    EXPECT_EQ(p2.armourMeter, 9) << "running again in the frame the freeze reached 0";
}

TEST_F(LifecycleFixture, HitStopPausesTheTimersAndShakesOnlyAHurtFighter) {
    StartTwoFighters();
    TestFighter& p1 = *this->p1;
    p1.hitStop = 2;
    p1.armourMeter = 5;
    p1.spirit = 0;
    p1.UpdateTimers();
    EXPECT_EQ(p1.hitStop, 1);
    EXPECT_EQ(p1.armourMeter, 5);
    EXPECT_EQ(p1.spirit, 0);

    // Rebuilds the transform on each call, so a change of hitStop or action shows in the corner
    // that is returned.
    auto shownX = [&] {
        p1.BuildTransform();
        return p1.sprite.WorkingCorner(0).x;
    };
    p1.hitStop = 0;
    const float still = shownX();
    p1.hitStop = 2;
    EXPECT_EQ(shownX(), still) << "no shake outside a hurt action";
    p1.SetAction(50);
    p1.hitStop = 0;
    // A new baseline, because the change of action may also change the picture and with it the
    // corner's position.
    const float hurt = shownX();
    p1.hitStop = 2;
    // The shake changes sides with the counter: 2 left gives +2 and 3 left gives -2, both scaled
    // by the camera so that it follows the zoom.
    EXPECT_FLOAT_EQ(shownX() - hurt, 2.0f * CCameraInstance.scale);
    p1.hitStop = 3;
    EXPECT_FLOAT_EQ(shownX() - hurt, -2.0f * CCameraInstance.scale);
}

TEST_F(LifecycleFixture, TheTransformCapturesAfterimagesWhileAMoveAsksForThem) {
    StartTwoFighters();
    TestFighter& p1 = *this->p1;
    p1.BuildTransform();
    EXPECT_EQ(p1.afterimages.Count(), 0u) << "without a capture the trail drains";
    p1.StartAfterimages(20, 5, 0xFF00FFFFu);
    // Five builds more than the list can hold, so the count shows the limit and not the number of
    // frames.
    for (int i = 0; i < 20; ++i)
        p1.BuildTransform();
    EXPECT_EQ(p1.afterimages.Count(), 15u) << "the capacity of the list";
    p1.hitStop = 1;
    p1.BuildTransform();
    EXPECT_EQ(p1.afterimages.Count(), 15u) << "no capture in hit-stop";
    p1.hitStop = 0;
    // Ends the capture by hand, so the builds that follow show only how the trail shrinks.
    p1.afterimageCapture = 0;
    p1.BuildTransform();
    EXPECT_EQ(p1.afterimages.Count(), 13u) << "a full list: the push drops the oldest, then two more go";
    p1.BuildTransform();
    EXPECT_EQ(p1.afterimages.Count(), 12u) << "then one entry a frame";
}

TEST_F(LifecycleFixture, SpellBackgroundsCoverBothSidesUnlessAnotherRuns) {
    StartTwoFighters();
    TestFighter& p1 = *this->p1;
    TestFighter& p2 = *this->p2;
    CBackgroundManager background;
    CBackgroundManagerInstance = &background;
    p1.SetSpellBackground(1, 120);
    EXPECT_EQ(background.overlayTexture[0], p1.spellBackgrounds[1]);
    EXPECT_EQ(background.overlayTexture[1], p1.spellBackgrounds[1]);
    EXPECT_EQ(p1.spellBackgroundTimer, 120);
    p2.SetSpellBackground(2, 60);
    EXPECT_EQ(background.overlayTexture[0], p1.spellBackgrounds[1]);
    EXPECT_EQ(background.overlayTexture[1], p2.spellBackgrounds[2]) << "only its own side while p1's runs";
    // The pictures have indices 0 to 2. Index 3 is recorded in spellBackgroundIndex, but the side
    // keeps the texture it already had.
    p2.SetSpellBackground(3, 60);
    EXPECT_EQ(background.overlayTexture[1], p2.spellBackgrounds[2]) << "an index beyond the pictures shows none";
    EXPECT_EQ(p2.spellBackgroundIndex, 3);
    // The manager is local to this test while the fighters live on in the fixture, so the global
    // must not keep pointing at it.
    CBackgroundManagerInstance = nullptr;
}

// UpdateFrameStatus limits life to the range 0 to maxLife and, outside hurt actions, moves
// comboStartLife along with it. It also copies the battle's weather, unless weatherSuppress hides
// it.
TEST_F(LifecycleFixture, TheBookkeepingHoldsLifeWeatherAndSkillLevels) {
    StartTwoFighters();
    TestFighter& p1 = *this->p1;
    BattleStateInstance.weather = 4;
    p1.life = 12000;
    p1.UpdateFrameStatus();
    EXPECT_EQ(p1.life, 10000);
    EXPECT_EQ(p1.comboStartLife, 10000);
    EXPECT_EQ(p1.weather, 4);
    p1.weatherSuppress = 2;
    p1.UpdateFrameStatus();
    EXPECT_EQ(p1.weather, kWeatherNone);
    p1.SetAction(60);
    p1.life = -5;
    p1.comboStartLife = 8000;
    p1.UpdateFrameStatus();
    EXPECT_EQ(p1.life, 0);
    EXPECT_EQ(p1.comboStartLife, 8000) << "the red-life mark stays during a hurt action";

    p1.learnedSkillLevels[0] = 2;
    p1.learnedSkillLevels[4] = 1;
    p1.UpdateFrameStatus();
    EXPECT_EQ(p1.skillLevels[0], 2);
    EXPECT_EQ(p1.skillLevels[1], 0);
    EXPECT_EQ(p1.skillLevels[4], 1);
    p1.allSkills = 1;
    // With allSkills set, any learned level from 0 up becomes 4, while -1 still gives 0. So index
    // 0 goes from 2 to 4, and index 5 stays at 0.
    p1.UpdateSkillLevels();
    EXPECT_EQ(p1.skillLevels[0], 4);
    EXPECT_EQ(p1.skillLevels[1], 4) << "a starting card is known";
    EXPECT_EQ(p1.skillLevels[5], 0) << "a card never used stays at 0";
}

TEST_F(LifecycleFixture, TheComboLimitFadesOnlyOutsideHurtActions) {
    StartTwoFighters();
    TestFighter& p1 = *this->p1;
    p1.SetAction(60);
    p1.comboLimit = 50;
    p1.comboLimitHold = 3;
    p1.UpdateTimers();
    EXPECT_EQ(p1.comboLimit, 50);
    EXPECT_EQ(p1.comboLimitHold, 0) << "the hold ends inside a hurt action";
    p1.SetAction(0);
    p1.comboLimitHold = 2;
    p1.UpdateTimers();
    EXPECT_EQ(p1.comboLimit, 50);
    EXPECT_EQ(p1.comboLimitHold, 1);
    // The hold stands at 1 here, and after these two updates the limit is gone. It drops straight
    // from 50 to 0 without counting down.
    p1.UpdateTimers();
    p1.UpdateTimers();
    EXPECT_EQ(p1.comboLimit, 0);
    p1.comboLimit = 30;
    p1.comboLimitHold = 9;
    // This action clears the limit and the hold in one update, even with nine frames of hold left.
    p1.SetAction(198);
    p1.UpdateTimers();
    EXPECT_EQ(p1.comboLimit, 0);
    EXPECT_EQ(p1.comboLimitHold, 0);
}

TEST_F(LifecycleFixture, AThrownShotFliesThroughTheBattleFrames) {
    StartTwoFighters(3);
    TestFighter& p1 = *this->p1;
    // The neutral first frame makes C a fresh press in the second, and the two steps below play
    // exactly these two words.
    harness->SetInputScript(0, {0, input_bits::Button(3)});
    harness->Step(2);
    ASSERT_EQ(p1.objects->ObjectCount(), 1u);
    std::vector<CharacterObjectExBase*> objects;
    p1.objects->GetObjects(objects);
    // Measured after the shot has appeared, so the expected distance is ten full frames of flight.
    const float start = objects[0]->x;
    harness->Step(10);
    EXPECT_FLOAT_EQ(objects[0]->x, start + 10 * TestFighterObject::kShotSpeed);
    harness->Step(200);
    // Only the count is read here: the pointers collected earlier must not be used once the shot
    // has ended.
    EXPECT_EQ(p1.objects->ObjectCount(), 0u) << "ended at the stage's edge";
}

}  // namespace
