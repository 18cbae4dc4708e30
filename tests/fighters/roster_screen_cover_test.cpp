// Nothing swallows the stage: every registered pair's computer match, both sides holding their
// default decks, drawn on the recording backend as the worst-frame benchmark draws it. In the frames
// drawn, every fighter object, battle effect and weather piece is measured by the quad it was drawn
// with. The match fails when one of them
//   - is larger than a whole screen for longer than a spell card lasts (kLongestCard), or
//   - in front of the fighters, covers most of the screen (kMostOfTheScreen) for more than a few
//     seconds (kFewSeconds): a spell card's background is drawn behind the fighters and may.
// The failure names the fighter that owns the object (or the pool of an effect), the object's
// action and sequence and the ticks it covered. A piece that never ends (a ring that grows for good
// and outlives the round) is what this catches.
//
// One test per unordered pair, as the roster matrix has them (230 for 21 classes); a single pairing
// with --gtest_filter='*/morwick_vs_jossary'. A frame in kDrawEvery is drawn, which is enough for
// runs measured in seconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "battle/weather/weather_manager.h"
#include "fighter/card_table.h"
#include "fighter/character_factory.h"
#include "fighter/character_object_manager.h"
#include "game/game_mode.h"
#include "game/save/default_deck.h"
#include "support/battle_harness.h"
#include "support/recorded_frame.h"
#include "support/recorded_match.h"
#include "support/roster.h"

namespace {

constexpr uint32_t kMaxTicks = 60000;
constexpr uint32_t kDrawEvery = 4;
// The longest a spell card keeps its objects up (a time-stop, a storm); a piece larger than the
// screen for longer than this has lost its end.
constexpr uint32_t kLongestCard = 900;
// The longest a piece in front of the fighters may hide the stage: the sinking throw's bubble
// (Kitterby's card 608) swells over the opponent it holds for the hold's 300 frames, and fades
// after it.
constexpr uint32_t kFewSeconds = 480;
constexpr double kScreenPixels = 640.0 * 480.0;
constexpr double kMostOfTheScreen = 0.5;
// Fainter than this a piece hides nothing.
constexpr uint32_t kFaintAlpha = 0x20;
constexpr size_t kFindingsNamed = 5;
constexpr uint8_t kStage = 0;
constexpr int32_t kDifficulty = 3;

struct Pairing {
    int32_t left;
    int32_t right;
};

// A fighter the select screens offer (a story boss is not).
bool IsOffered(int32_t id) {
    static const std::vector<int32_t> offered = test_support::SelectableFighterIds();
    return std::find(offered.begin(), offered.end(), id) != offered.end();
}

std::vector<Pairing> Pairings() {
    const std::vector<int32_t> ids = test_support::RegisteredFighterIds();
    std::vector<int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    std::vector<Pairing> pairings;
    // A story boss the select screens never offer meets every other fighter, never himself (his
    // computer player waits to be hit), as in the roster matrix.
    for (int32_t left : sorted)
        for (int32_t right : sorted)
            if (left <= right && (IsOffered(left) || IsOffered(right)))
                pairings.push_back({left, right});
    return pairings;
}

std::string PairingName(const testing::TestParamInfo<Pairing>& info) {
    return test_support::FighterName(info.param.left) + "_vs_" + test_support::FighterName(info.param.right);
}

// The quad an object was last drawn with: its area (it may be larger than the screen) and the part
// of the screen it covers, both in screens.
struct Coverage {
    double area = 0.0;
    double onScreen = 0.0;
};

Coverage CoverageOf(const CEffectSprite& sprite) {
    // The corners in strip order (0, 1, 2, 3) go round the quad as 0, 1, 3, 2.
    static constexpr int kRound[4] = {0, 1, 3, 2};
    double twiceArea = 0.0;
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (int i = 0; i < 4; ++i) {
        const CornerXYZ& p = sprite.WorkingCorner(kRound[i]);
        const CornerXYZ& q = sprite.WorkingCorner(kRound[(i + 1) % 4]);
        twiceArea += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    Coverage coverage;
    coverage.area = std::abs(twiceArea) * 0.5 / kScreenPixels;
    const double width = std::clamp(right, 0.0f, 640.0f) - std::clamp(left, 0.0f, 640.0f);
    const double height = std::clamp(bottom, 0.0f, 480.0f) - std::clamp(top, 0.0f, 480.0f);
    coverage.onScreen = std::min(coverage.area, width * height / kScreenPixels);
    return coverage;
}

// Who drew a piece: side 0 or 1 for a fighter's object, else a pool of the battle.
enum class Pool : uint8_t { kFighterObject, kBattleEffect, kWeatherPiece, kHudEffect };

struct Piece {
    Pool pool;
    int side;
    const void* object;
    int16_t action;
    int16_t sequence;
    bool operator<(const Piece& other) const {
        return std::tie(pool, side, object, action, sequence) <
               std::tie(other.pool, other.side, other.object, other.action, other.sequence);
    }
};

// A piece's unbroken run of drawn frames over a limit.
struct Run {
    uint32_t from = 0;
    uint32_t to = 0;
    double most = 0.0;
};

struct Finding {
    std::string what;
    uint32_t from = 0;
    uint32_t to = 0;
    double most = 0.0;
};

class CoverWatch {
public:
    explicit CoverWatch(const Pairing& pairing) : pairing_(pairing) {}

    // The pieces of the frame drawn after `tick`.
    void Frame(BattleHarness& harness, uint32_t tick) {
        large_.Begin();
        covering_.Begin();
        for (int side = 0; side < 2; ++side) {
            std::vector<CharacterObjectExBase*> objects;
            harness.Fighter(side).objects->GetObjects(objects);
            for (const CharacterObjectExBase* object : objects)
                Measure(Piece{Pool::kFighterObject, side, object, object->action, object->sequenceIndex}, *object,
                        InFront(object->layer), tick);
        }
        if (BattleEffectManager != nullptr)
            for (const EffectObject* effect : BattleEffectManager->LiveObjects())
                Measure(Piece{Pool::kBattleEffect, -1, effect, effect->action, effect->sequenceIndex}, *effect,
                        effect->layer > 0, tick);
        if (CWeatherManagerInstance != nullptr)
            for (const WeatherEffectObject* piece : CWeatherManagerInstance->weatherEffects.LiveObjects())
                Measure(Piece{Pool::kWeatherPiece, -1, piece, piece->action, piece->sequenceIndex}, *piece,
                        piece->layer > 0, tick);
        // The HUD's notices are drawn over everything.
        if (CInfoManagerBaseInstance != nullptr)
            for (const InfoEffectObject* notice : CInfoManagerBaseInstance->infoEffects.LiveObjects())
                Measure(Piece{Pool::kHudEffect, -1, notice, notice->action, notice->sequenceIndex}, *notice, true,
                        tick);
        large_.End(*this, kLongestCard, "larger than the screen");
        covering_.End(*this, kFewSeconds, "over most of the screen in front of the fighters");
    }

    void Finish() {
        large_.Begin();
        covering_.Begin();
        large_.End(*this, kLongestCard, "larger than the screen");
        covering_.End(*this, kFewSeconds, "over most of the screen in front of the fighters");
    }

    const std::vector<Finding>& Findings() const { return findings_; }

private:
    // Fighter objects of layers -2 and -1 are drawn behind the fighters (layer 255 is -1).
    static bool InFront(uint8_t layer) { return layer >= 1 && layer <= 3; }

    // The runs of one limit: a piece not seen over it in a frame ends its run.
    struct Runs {
        std::map<Piece, Run> open;
        std::map<Piece, Run> seen;

        void Begin() { seen.clear(); }
        void Over(const Piece& piece, uint32_t tick, double amount) {
            const auto found = open.find(piece);
            Run run = found != open.end() ? found->second : Run{tick, tick, 0.0};
            run.to = tick;
            run.most = std::max(run.most, amount);
            seen[piece] = run;
        }
        void End(CoverWatch& watch, uint32_t limit, const char* how) {
            for (const auto& [piece, run] : open)
                if (seen.find(piece) == seen.end())
                    watch.Close(piece, run, limit, how);
            open.swap(seen);
        }
    };

    void Measure(const Piece& piece, const AnimationObject& object, bool inFront, uint32_t tick) {
        if (object.currentFrame == nullptr || (object.colour >> 24) < kFaintAlpha)
            return;
        const Coverage coverage = CoverageOf(object.sprite);
        if (coverage.area > 1.0)
            large_.Over(piece, tick, coverage.area);
        if (inFront && coverage.onScreen > kMostOfTheScreen)
            covering_.Over(piece, tick, coverage.onScreen);
    }

    void Close(const Piece& piece, const Run& run, uint32_t limit, const char* how) {
        if (run.to - run.from <= limit)
            return;
        std::ostringstream what;
        switch (piece.pool) {
            case Pool::kFighterObject:
                what << test_support::FighterName(piece.side == 0 ? pairing_.left : pairing_.right) << " (side "
                     << piece.side << ") object " << piece.action << " sequence " << piece.sequence;
                break;
            case Pool::kBattleEffect:
                what << "battle effect " << piece.action << " sequence " << piece.sequence;
                break;
            case Pool::kWeatherPiece:
                what << "weather piece " << piece.action << " sequence " << piece.sequence;
                break;
            case Pool::kHudEffect:
                what << "HUD effect " << piece.action << " sequence " << piece.sequence;
                break;
        }
        what << " " << how;
        findings_.push_back({what.str(), run.from, run.to, run.most});
    }

    Pairing pairing_;
    Runs large_;
    Runs covering_;
    std::vector<Finding> findings_;
};

struct RosterScreenCover : testing::TestWithParam<Pairing> {};

}  // namespace

TEST_P(RosterScreenCover, NoPieceCoversTheStageForLong) {
    SKYVAULT_REQUIRE_DATA_SET();
    const Pairing pairing = GetParam();
    test_support::MatchSetup setup{
        kModeVersusComputer,
        static_cast<uint32_t>(1 + pairing.left * 32 + pairing.right),
        kDifficulty,
        {test_support::MatchPlayerKind::kOwnComputer, test_support::MatchPlayerKind::kOwnComputer}};
    setup.stage = kStage;
    setup.characterIds[0] = pairing.left;
    setup.characterIds[1] = pairing.right;
    // The decks are read from the data set, which the match's harness would mount only later. A
    // story boss the select screens never offer has no default deck and plays without cards.
    BattleHarness::MountDataSet();
    for (int side = 0; side < 2; ++side) {
        const int32_t id = setup.characterIds[side];
        LoadDefaultDeck(setup.decks[side], id);
        if (IsOffered(id))
            ASSERT_TRUE(CardDeck::IsValidDeck(setup.decks[side])) << "the default deck of side " << side << " did not load";
    }
    test_support::MatchRun run(setup, kMaxTicks);
    BattleHarness& harness = run.Harness();
    CoverWatch watch(pairing);
    uint32_t tick = 0;
    for (; tick < kMaxTicks && !run.Ended(); ++tick) {
        run.Tick();
        if (tick % kDrawEvery != 0)
            continue;
        test_support::DrawBattleFrame(harness);
        harness.Graphics().Forget();
        watch.Frame(harness, tick);
    }
    watch.Finish();
    const std::vector<Finding>& findings = watch.Findings();
    for (size_t i = 0; i < std::min(findings.size(), kFindingsNamed); ++i)
        ADD_FAILURE() << findings[i].what << " from tick " << findings[i].from << " to " << findings[i].to
                      << " (at most " << findings[i].most << " screens)";
    EXPECT_LE(findings.size(), kFindingsNamed) << "and " << findings.size() - kFindingsNamed << " more such runs";
    EXPECT_TRUE(run.Ended()) << "no result in " << kMaxTicks << " ticks";
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterScreenCover, testing::ValuesIn(Pairings()), PairingName);
