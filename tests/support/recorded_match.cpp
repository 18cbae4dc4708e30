#include "support/recorded_match.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle/battle_manager_base.h"
#include "engine/input/input_types.h"
#include "fighter/character_factory.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/match_settings.h"
#include "game/save/replay_store.h"
#include "support/test_fighter.h"

namespace test_support {

namespace {

// Fighter ids (a replay names its fighters by id) whose classes come last to the roster: the test
// fighters under them must not hide a registered fighter whose replay is played back.
constexpr int32_t kComputerAClassId = 18;
constexpr int32_t kComputerBClassId = 19;

// A test fighter under one of the computer players (or none), with a fifth of the usual life so
// that whole matches stay short.
template <TestFighter::ComputerPlayer P>
class MatchTestFighter : public TestFighter {
public:
    static constexpr int16_t kLife = 2000;

    explicit MatchTestFighter(const MatchPlayer& block) : TestFighter(block) { computerPlayer = P; }
    void Reset() override {
        TestFighter::Reset();
        life = kLife;
        maxLife = kLife;
    }
};

using MasherFighter = MatchTestFighter<TestFighter::ComputerPlayer::kNone>;
using ComputerAFighter = MatchTestFighter<TestFighter::ComputerPlayer::kA>;
using ComputerBFighter = MatchTestFighter<TestFighter::ComputerPlayer::kB>;

int32_t ClassIdOf(MatchPlayerKind kind) {
    switch (kind) {
        case MatchPlayerKind::kComputerA:
            return kComputerAClassId;
        case MatchPlayerKind::kComputerB:
            return kComputerBClassId;
        default:
            return BattleHarness::kFighterClassId;
    }
}

}  // namespace

// A masher's words: a stick position held for a few frames at a time and single-frame presses of
// buttons 1 to 4, now and then the card button. Its own generator: the shared one belongs to the
// game thread's simulation.
std::vector<InputWord> MasherWords(uint32_t seed, uint32_t ticks) {
    uint32_t state = seed * 2654435761u + 1u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    static constexpr InputWord kSticks[] = {
        0,
        input_bits::Left,
        input_bits::Right,
        input_bits::Down,
        input_bits::Up,
        input_bits::Down | input_bits::Right,
        input_bits::Up | input_bits::Left,
        input_bits::Up | input_bits::Right,
    };
    std::vector<InputWord> words;
    words.reserve(ticks);
    InputWord stick = 0;
    uint32_t holdFor = 0;
    while (words.size() < ticks) {
        if (holdFor == 0) {
            stick = kSticks[next() % std::size(kSticks)];
            holdFor = 4 + next() % 36;
        }
        --holdFor;
        InputWord word = stick;
        const uint32_t roll = next() % 64;
        if (roll < 8)
            word |= input_bits::Button(1 + static_cast<int>(roll % 4));
        else if (roll == 8)
            word |= input_bits::Button(6);
        words.push_back(word);
    }
    return words;
}

MatchRun::ClassOverrides::ClassOverrides(bool install) : installed(install) {
    if (!installed)
        return;
    OverrideCharacterClass(kComputerAClassId, &MakeCharacter<ComputerAFighter>);
    OverrideCharacterClass(kComputerBClassId, &MakeCharacter<ComputerBFighter>);
}

MatchRun::ClassOverrides::~ClassOverrides() {
    if (!installed)
        return;
    OverrideCharacterClass(kComputerAClassId, nullptr);
    OverrideCharacterClass(kComputerBClassId, nullptr);
}

namespace {

bool OnlyRegisteredClasses(const MatchSetup& setup) {
    return setup.characterIds[0] >= 0 && setup.characterIds[1] >= 0;
}

// The class the harness puts under its own id: none when every side plays a registered class.
CharacterMaker HarnessMaker(const MatchSetup& setup) {
    if (OnlyRegisteredClasses(setup))
        return nullptr;
    return setup.fighter != nullptr ? setup.fighter : &MakeCharacter<MasherFighter>;
}

}  // namespace

MatchRun::MatchRun(const MatchSetup& setup, uint32_t maxTicks) : classes_(!OnlyRegisteredClasses(setup)) {
    harness_.StartBattleSystem();
    harness_.PrepareMatch(setup.mode, setup.seed, HarnessMaker(setup));
    SetReplayState(kReplayRecording);
    MatchSettings& match = *GetMatchSettings();
    match.difficulty = setup.difficulty;
    match.stageId = setup.stage;
    for (int side = 0; side < 2; ++side) {
        const MatchPlayerKind kind = setup.players[side];
        MatchPlayer& player = match.players[side];
        if (setup.characterIds[side] >= 0)
            player.characterId = setup.characterIds[side];
        else if (setup.fighter == nullptr)
            player.characterId = ClassIdOf(kind);
        player.deck = setup.decks[side];
        if (kind == MatchPlayerKind::kMasher) {
            harness_.SetInputScript(side, MasherWords(setup.seed * 2u + static_cast<uint32_t>(side), maxTicks));
        } else {
            player.control = kControlComputer;
            player.inputBinding = nullptr;
        }
    }
    harness_.LoadMatch();
}

MatchRun::MatchRun(const std::vector<uint8_t>& replay, CharacterMaker fighter) : classes_(true) {
    static std::atomic<uint32_t> fileCounter{0};
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("skyvault-match-" + std::to_string(::getpid()) + "-" + std::to_string(fileCounter.fetch_add(1)) + ".rep");
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(replay.data()), static_cast<std::streamsize>(replay.size()));
    }
    CReplayStore& store = *GetReplayStore();
    valid_ = store.Load(file.string()) && !store.matches.empty();
    loadError_ = store.LastError();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (!valid_)
        return;
    harness_.StartBattleSystem();
    harness_.PrepareMatch(store.header.gameMode, 0, fighter != nullptr ? fighter : &MakeCharacter<MasherFighter>);
    // The manager loads the set-up from the store and feeds the bound players its words.
    SetReplayState(kReplayPlayback);
    harness_.LoadMatch();
}

MatchRun::~MatchRun() = default;

int32_t MatchRun::Tick() {
    const int32_t result = harness_.Tick();
    ended_ = ended_ || result != kBattleContinue || harness_.Manager()->state == kBattleFinished;
    return result;
}

std::vector<uint8_t> MatchRun::Replay() {
    return GetReplayStore()->Serialise(1, 1);
}

RecordedMatch RecordMatch(const MatchSetup& setup, uint32_t maxTicks) {
    MatchRun run(setup, maxTicks);
    RecordedMatch recorded;
    recorded.hashes.reserve(maxTicks);
    const CBattleManagerBase& manager = *run.Harness().Manager();
    for (uint32_t tick = 0; tick < maxTicks && !run.Ended(); ++tick) {
        run.Tick();
        recorded.hashes.push_back(run.StateHash());
        if (recorded.fightOverAt == 0 && manager.state >= kBattleMatchEnd)
            recorded.fightOverAt = recorded.hashes.size();
        if (recorded.matchEndOverAt == 0 && manager.state > kBattleMatchEnd)
            recorded.matchEndOverAt = recorded.hashes.size() - 1;
    }
    recorded.ended = run.Ended();
    recorded.replay = run.Replay();
    return recorded;
}

std::vector<uint64_t> PlayBackMatch(const std::vector<uint8_t>& replay, size_t ticks, CharacterMaker fighter) {
    MatchRun run(replay, fighter);
    std::vector<uint64_t> hashes;
    if (!run.Valid())
        return hashes;
    hashes.reserve(ticks);
    for (size_t tick = 0; tick < ticks; ++tick) {
        // A played-back replay whose input has run out ends before the tick's frames.
        if (run.Tick() == kBattleToTitle)
            break;
        hashes.push_back(run.StateHash());
    }
    return hashes;
}

}  // namespace test_support
