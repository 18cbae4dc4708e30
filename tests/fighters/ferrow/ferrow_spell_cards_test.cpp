// Ferrow's spell cards frame by frame: the counts of what they release, the smoke drawn behind her,
// and the card-gauge bomb's penalty, which spares a story opponent.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ferrow_fixture.h"
#include "game/match_settings.h"
#include "support/spell_card_run.h"

namespace ferrow_test {
namespace {

struct FerrowSpellCards : FerrowFixture {
    // Plays the card's action from its start until she leaves it (at most `limit` frames), and
    // lists every object of `id` that appeared, in order.
    std::vector<FerrowObject*> Released(int16_t action, int16_t id, int limit = 400) {
        Ferrow& f = Start();
        dummy->x = 1100.0f;
        f.SetAction(action);
        std::vector<FerrowObject*> seen;
        for (int i = 0; i < limit && f.action == action; ++i) {
            harness.Step();
            for (FerrowObject* o : Objects(id))
                if (std::find(seen.begin(), seen.end(), o) == seen.end() && o->sequenceIndex != 1 &&
                    o->sequenceIndex != 2)
                    seen.push_back(o);
        }
        return seen;
    }
};

// 603 releases exactly ten discs, the tenth of the larger kind; 605 exactly sixteen blasts, the
// last one marked.
TEST_F(FerrowSpellCards, TheStreamsReleaseExactlyTheirCount) {
    const std::vector<FerrowObject*> discs = Released(603, 853);
    size_t large = 0;
    size_t plain = 0;
    for (const FerrowObject* o : discs) {
        large += o->sequenceIndex == 3 ? 1 : 0;
        plain += o->sequenceIndex == 0 ? 1 : 0;
    }
    EXPECT_EQ(plain, 9u);
    EXPECT_EQ(large, 1u);
    Ferrow& f = Start();
    f.SetAction(605);
    int blasts = 0;
    for (int i = 0; i < 400 && f.action == 605; ++i) {
        const int16_t before = f.actionCounters[0];
        harness.Step();
        blasts += f.actionCounters[0] - before;
    }
    EXPECT_EQ(blasts, 16);
}

// 605 and 655 show her picture from the frame they declare themselves (sequence 0, frame 7), not
// from the frame after.
TEST_F(FerrowSpellCards, TheStreamsShowTheirPictureFromTheDeclaration) {
    for (const int16_t action : {int16_t{605}, int16_t{655}}) {
        Ferrow& f = Start();
        if (action == 655) {
            f.y = 300.0f;
            f.SetAction(kActionFall);
        }
        // Played from the hand: card 205 on the floor and in the air.
        test_support::PressCardButton(f, {205});
        ASSERT_EQ(f.action, action);
        for (int i = 0; i < 60 && EffectsOf(115) == 0; ++i) {
            EXPECT_EQ(f.spellBackgroundTimer, 0) << action << " before the declaration, frame " << i;
            harness.Step();
        }
        ASSERT_EQ(EffectsOf(115), 1u) << action;
        EXPECT_GT(f.spellBackgroundTimer, 0) << action;
    }
}

// The six smoke puffs of 606: those blown to 180..360 degrees are drawn behind her.
TEST_F(FerrowSpellCards, SmokeBlownBackwardIsDrawnBehindHer) {
    Ferrow& f = Start();
    dummy->x = 1100.0f;
    f.SetAction(606);
    std::vector<FerrowObject*> smoke;
    for (int i = 0; i < 60 && smoke.empty(); ++i) {
        harness.Step();
        for (FerrowObject* o : Objects(856))
            if (o->sequenceIndex == 8)
                smoke.push_back(o);
    }
    ASSERT_EQ(smoke.size(), 6u);
    for (FerrowObject* o : smoke) {
        const float angle = o->P(0);
        EXPECT_EQ(o->layer, angle >= 0.0f && angle <= 180.0f ? 1 : 255) << angle;
    }
}

// The poison field brightens by 5 a frame while it drains, and fades by 10 from the very frame the
// opponent is down.
TEST_F(FerrowSpellCards, ThePoisonFieldFadesFromTheFrameTheOpponentIsDown) {
    Ferrow& f = Start();
    dummy->life = 1000;
    auto* field = static_cast<FerrowObject*>(f.SpawnObject(858, 640.0f, -200.0f, 1, 1, 0.0f, 0.0f, 3.0f));
    for (int i = 0; i < 60; ++i)
        field->Update();
    ASSERT_EQ(field->colour >> 24, 255u);
    EXPECT_EQ(dummy->life, 880);
    dummy->life = 0;
    field->Update();
    EXPECT_EQ(field->colour >> 24, 245u);
}

// A bomb that hit drains the opponent's card gauge and seals its cards and skills, except against a
// story opponent.
TEST_F(FerrowSpellCards, TheBombsPenaltySparesAStoryOpponent) {
    for (const uint8_t control : {uint8_t{0}, uint8_t{kControlStoryComputer}}) {
        SCOPED_TRACE(int{control});
        Ferrow& f = Start();
        dummy->controlMode = control;
        dummy->markTimer = 0;
        auto* bomb = static_cast<FerrowObject*>(f.SpawnObject(856, 700.0f, 100.0f, 1, 1, 0.0f, 10.0f, 0.0f));
        bomb->hitResult = 1;
        for (int i = 0; i < 80 && bomb->sequenceIndex == 0; ++i)
            bomb->Update();
        ASSERT_EQ(bomb->sequenceIndex, 1);
        EXPECT_EQ(dummy->markTimer, control == 0 ? 360 : 0);
    }
}

// 611's invisibility is one of the card's frame events: it stands at 420 from the very frame her
// step enters sequence 1, so she starts fading on the next frame, and on the frame the card ends
// (the step ends the action) it is not renewed, so the countdown's first step is already behind it
// as she stands again.
TEST_F(FerrowSpellCards, InvisibilityStandsFromTheFrameSequenceOneBegins) {
    Ferrow& f = Start();
    test_support::PressCardButton(f, {211});  // from the hand, through its declaration
    ASSERT_EQ(f.action, 611);
    for (int i = 0; i < 200 && !f.SequenceBegins(1); ++i)
        harness.Step();
    ASSERT_TRUE(f.SequenceBegins(1));
    EXPECT_EQ(f.cardInvisibleFrames, 420) << "on the frame sequence 1 begins";
    const float seen = f.visibility;
    harness.Step();
    EXPECT_LT(f.visibility, seen) << "the fade starts on the next frame";
    while (f.action == 611 && f.opponentFreeze != 0)
        harness.Step();
    int16_t last = f.cardInvisibleFrames;
    for (int i = 0; i < 200 && f.action == 611; ++i) {
        last = f.cardInvisibleFrames;
        harness.Step();
    }
    ASSERT_NE(f.action, 611);
    EXPECT_EQ(last, 420);
    EXPECT_EQ(f.cardInvisibleFrames, 419) << "the frame the card ends leaves the prologue's count";
}

}  // namespace
}  // namespace ferrow_test
