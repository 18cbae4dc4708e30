// Each skill, started by its motion with its card learnt, and each spell card, pressed from the
// hand, hurts the opponent in a match through the battle's own hit resolution and the real
// objects; the homing orbs (565, 566 and the card 205), which do not hit as they fly, hurt once her
// down C's signal makes them explode. The exchange of places has no hit (its test is with the
// holds).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/state_digest.h"
#include "fighters/bellweth/bellweth.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace bellweth_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

// Each direction of the path held three frames, then its last one with the button.
std::vector<InputWord> Motion(std::initializer_list<InputWord> path, InputWord button) {
    std::vector<InputWord> words;
    for (InputWord w : path)
        words.insert(words.end(), 3, w);
    words.insert(words.end(), 3, static_cast<InputWord>(path.end()[-1] | button));
    return words;
}
std::vector<InputWord> QuarterForward(InputWord button) {
    return Motion({kDown, kDown | kForward, kForward}, button);
}
std::vector<InputWord> QuarterBack(InputWord button) {
    return Motion({kDown, kDown | kBack, kBack}, button);
}
std::vector<InputWord> Rising(InputWord button) {
    return Motion({kForward, kDown, kDown | kForward}, button);
}
std::vector<InputWord> DownTwice(InputWord button) {
    return Motion({kDown, 0, kDown}, button);
}
// The input, a wait, then the down C whose signal the orbs explode on.
std::vector<InputWord> ThenSignal(std::vector<InputWord> words, int wait) {
    words.insert(words.end(), static_cast<size_t>(wait), 0);
    for (InputWord w : Script({{kDown, 4}, {kDown | kC, 2}}))
        words.push_back(w);
    return words;
}

using BellwethSkillsInAMatch = test_support::FighterMatchArena<Bellweth>;

TEST_F(BellwethSkillsInAMatch, EachSkillHurtsTheOpponent) {
    ExpectEachHurts({
        {"the ground wave", QuarterForward(kB), 500, {250.0f}},
        {"the fast ground wave", QuarterForward(kC), 501, {250.0f}},
        {"the standing hit", QuarterForward(kB), 505, {80.0f, 0.0f, 0.0f, 4}},
        {"the sweeping hit", QuarterForward(kC), 506, {150.0f, 0.0f, 0.0f, 4}},
        {"the wave from ahead", QuarterForward(kB), 510, {150.0f, 0.0f, 0.0f, 8}},
        {"the wave from behind", QuarterForward(kC), 511, {150.0f, 0.0f, 0.0f, 8}},
        {"the stones", Rising(kB), 520, {150.0f}},
        {"the far stones", Rising(kC), 521, {150.0f}},
        {"the spin", Rising(kB), 525, {80.0f, 0.0f, 0.0f, 5}},
        {"the long spin", Rising(kC), 526, {150.0f, 0.0f, 0.0f, 5}},
        {"the rush", Rising(kB), 530, {150.0f, 0.0f, 0.0f, 9}},
        {"the other rush", Rising(kC), 531, {150.0f, 0.0f, 0.0f, 9}},
        {"the column", DownTwice(kB), 545, {150.0f, 0.0f, 0.0f, 6}},
        {"the column under the opponent", DownTwice(kC), 546, {150.0f, 0.0f, 0.0f, 6}},
        {"the pull", DownTwice(kB), 550, {80.0f, 0.0f, 0.0f, 10}},
        {"the pull into its follow-up", DownTwice(kC), 551, {80.0f, 0.0f, 0.0f, 10}},
        {"the volley", QuarterBack(kB), 560, {150.0f}},
        {"the other volley at an opponent above", QuarterBack(kC), 561, {80.0f, 0.0f, 200.0f}},
        {"the homing orb, exploded by the signal", ThenSignal(QuarterBack(kB), 40), 412, {80.0f, 0.0f, 0.0f, 7}},
        {"the other homing orb, exploded by the signal", ThenSignal(QuarterBack(kC), 40), 412, {80.0f, 0.0f, 0.0f, 7}},
        {"the harvester", QuarterBack(kB), 570, {80.0f, 0.0f, 0.0f, 11}},
        {"the other harvester", QuarterBack(kC), 571, {150.0f, 0.0f, 0.0f, 11}},
    });
}

TEST_F(BellwethSkillsInAMatch, EachSpellCardFromTheHandHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
    };
    const Case cases[] = {{200, 600, 150.0f}, {201, 601, 150.0f}, {202, 602, 250.0f}, {203, 603, 150.0f},
                          {204, 604, 80.0f},  {206, 606, 150.0f}, {207, 607, 250.0f}, {211, 611, 150.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " (" << c.action << ")");
        Begin();
        Bellweth& bellweth = Side(0);
        bellweth.hand = {HandCard{c.card, 1, {}}};
        bellweth.cardsInHand = 1;
        EXPECT_TRUE(HurtsWith(std::vector<InputWord>(2, kCard), c.action, {c.distance}));
    }
    // The homing orbs of card 205 follow the opponent and explode on the down C's signal.
    Begin();
    Bellweth& bellweth = Side(0);
    bellweth.hand = {HandCard{205, 1, {}}};
    bellweth.cardsInHand = 1;
    EXPECT_TRUE(HurtsWith(ThenSignal(std::vector<InputWord>(2, kCard), 90), 412, {150.0f}));
}

// The seizing blow takes half of the opponent's life and throws it.
TEST_F(BellwethSkillsInAMatch, TheSeizingBlowTakesHalfTheOpponentsLife) {
    Begin();
    Bellweth& bellweth = Side(0);
    Bellweth& opponent = Side(1);
    opponent.life = 8000;
    bellweth.hand = {HandCard{201, 1, {}}};
    bellweth.cardsInHand = 1;
    ASSERT_TRUE(HurtsWith(std::vector<InputWord>(2, kCard), 601, {150.0f}));
    for (int tick = 0; tick < 300 && opponent.action != 74; ++tick)
        harness->Tick();
    ASSERT_EQ(opponent.action, 74);
    EXPECT_LE(opponent.life, 4000);
    EXPECT_GE(opponent.life, 3900);
}

// The seizing blow played from the hand, its declaration and all, near and far: her objects stand
// still through the declaration's hold, and her blow's frame begins while the light over the
// opponent is held, yet the light bursts on the blow's frame (once, with one ring and twelve
// sparks) and then ends instead of hanging over the thrown opponent. The state digest log notes the
// burst in the battle frame it shows, where a run of the program reads it.
TEST_F(BellwethSkillsInAMatch, TheSeizingBlowsLightBurstsOnTheBlowAndEnds) {
    constexpr int16_t kLight = 851;
    const std::filesystem::path log =
        std::filesystem::path(::testing::TempDir()) / ("bellweth_burst_" + std::to_string(::getpid()) + ".log");
    for (const float distance : {60.0f, 230.0f}) {
        SCOPED_TRACE(testing::Message() << "distance " << distance);
        std::filesystem::remove(log);
        ASSERT_TRUE(state_digest::OpenLog(log.string()));
        Begin();
        Bellweth& bellweth = Side(0);
        Bellweth& opponent = Side(1);
        bellweth.x = 450.0f;
        opponent.x = 450.0f + distance;
        bellweth.spirit = 1000;
        bellweth.hand = {HandCard{201, 1, {}}};
        bellweth.cardsInHand = 1;
        std::vector<InputWord> script(harness->FramesRun(), 0);
        script.insert(script.end(), 2, kCard);
        harness->SetInputScript(0, script);

        bool declared = false;
        bool thrown = false;
        int bursts = 0;
        int rings = 0;
        int sparks = 0;
        int burstSequence = -1;
        int burstFrame = -1;
        uint32_t burstBattleFrame = 0;
        int frame = 0;
        std::set<CharacterObjectExBase*> seen;
        std::set<CharacterObjectExBase*> gathering;
        for (; frame < 900; ++frame) {
            harness->Tick();
            declared = declared || (bellweth.action == 601 && bellweth.hand.empty());
            thrown = thrown || opponent.action == 74;
            const std::vector<CharacterObjectExBase*> lights = test_support::LiveObjectsOf(bellweth, kLight);
            for (CharacterObjectExBase* light : lights) {
                const bool made = seen.insert(light).second;
                if (made && light->sequenceIndex == 2)
                    ++rings;
                if (made && light->sequenceIndex == 3)
                    ++sparks;
                if (light->sequenceIndex == 1)
                    gathering.insert(light);
                if (light->sequenceIndex == 0 && gathering.erase(light) == 1) {
                    ++bursts;
                    burstSequence = bellweth.sequenceIndex;
                    burstFrame = bellweth.frameIndex;
                    burstBattleFrame = BattleStateInstance.frameCount;
                }
            }
            if (thrown && bursts > 0 && lights.empty())
                break;
        }
        EXPECT_TRUE(declared) << "the card was paid from the hand";
        EXPECT_TRUE(thrown) << "the blow threw the opponent";
        EXPECT_EQ(bursts, 1);
        EXPECT_EQ(burstSequence, 1) << "on her blow's frame";
        EXPECT_EQ(burstFrame, 14);
        EXPECT_EQ(rings, 1);
        EXPECT_EQ(sparks, 12);
        EXPECT_TRUE(test_support::LiveObjectsOf(bellweth, kLight).empty()) << "the light ended";
        EXPECT_LT(frame, 900);
        state_digest::CloseLog();
        std::vector<std::string> noted;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("battle ", 0) == 0)
                noted.push_back(line);
        EXPECT_EQ(noted, std::vector<std::string>{"battle frame " + std::to_string(burstBattleFrame) +
                                                  " bellweth light burst"});
    }
    std::filesystem::remove(log);
}

}  // namespace
}  // namespace bellweth_test
