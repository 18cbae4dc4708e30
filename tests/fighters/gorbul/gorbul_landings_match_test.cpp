// Gorbul's air moves that land into a landing sequence of their own go on with the frame they land
// in: the landing sequence takes its first animation step in that frame, as his sowing 512 always
// did, so the move ends one frame sooner than when the landing ended the frame.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/gorbul/gorbul.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"

namespace gorbul_test {
namespace {

using namespace test_support::pad;
using test_support::Script;

struct GorbulLandings : test_support::FighterMatchArena<Gorbul> {
    struct Case {
        const char* what;
        std::vector<InputWord> input;
        int16_t action;
        int16_t landing;   // the sequence he lands into
        float height;      // 0: on the floor
        int8_t card = -1;  // a skill card (index) learnt at level 1
    };

    // Player 1 enters the case's input (from `height`, falling for a tick, when above 0) with the
    // opponent far away; -1 when the move never landed, else the landing sequence's frames
    // elapsed at the end of the frame it landed in.
    int ElapsedInLandingFrame(const Case& c) {
        Gorbul& g = Side(0);
        g.x = 450.0f;
        Side(1).x = 1100.0f;
        g.spirit = 1000;
        if (c.card >= 0) {
            g.learnedSkillLevels[c.card] = 1;
            g.UpdateSkillLevels();
        }
        if (c.height > 0.0f) {
            g.y = c.height;
            g.SetAction(kActionFall);
        }
        std::vector<InputWord> script(harness->FramesRun(), 0);
        script.insert(script.end(), c.input.begin(), c.input.end());
        harness->SetInputScript(0, script);
        bool started = false;
        for (int frame = 0; frame < 400; ++frame) {
            const bool inMove = g.action == c.action;
            const int16_t sequence = g.sequenceIndex;
            harness->Tick();
            started = started || g.action == c.action;
            if (inMove && g.action == c.action && sequence != c.landing && g.sequenceIndex == c.landing)
                return g.sequenceElapsed;
            if (started && g.action != c.action)
                break;
        }
        return -1;
    }
};

// The air shots start low, so that they land while they still fire (gravity comes at frame 14).
TEST_F(GorbulLandings, AnAirMoveLandsIntoItsLandingSequenceAndStepsItInThatFrame) {
    constexpr int8_t kBombCard = 4;
    const Case cases[] = {
        {"air B", Script({{kB, 2}}), 404, 2, 20.0f},
        {"air down B", Script({{kDown, 2}, {kDown | kB, 2}}), 406, 2, 20.0f},
        {"air C", Script({{kC, 2}}), 414, 2, 20.0f},
        {"air forward C: the mine", Script({{kForward, 2}, {kForward | kC, 2}}), 415, 2, 8.0f},
        {"air down C", Script({{kDown, 2}, {kDown | kC, 2}}), 416, 2, 20.0f},
        {"down C: the ring's hop", Script({{kDown, 4}, {kDown | kC, 2}}), 412, 5, 0.0f},
        {"dash C: the leaping blow", Script({{kForward, 2}, {0, 2}, {kForward, 14}, {kForward | kC, 2}}), 418, 2, 0.0f},
        {"back step", Script({{kBack, 2}, {0, 2}, {kBack, 2}}), 201, 4, 0.0f},
        {"air 214B", Motion214(kB), 502, 2, 60.0f},
        {"air 214C", Motion214(kC), 503, 2, 60.0f},
        {"air 214B with card 104", Motion214(kB), 507, 2, 60.0f, kBombCard},
        {"air 236B", Motion236(kB), 522, 2, 60.0f},
        {"air 236C", Motion236(kC), 523, 2, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin();
        EXPECT_EQ(ElapsedInLandingFrame(c), 1);
    }
}

}  // namespace
}  // namespace gorbul_test
