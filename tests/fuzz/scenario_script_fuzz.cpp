// A scenario script as the scenario reader takes it, then run as the battles run it: a label
// lookup and frame-by-frame updates, which must end within a bounded number of frames.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/scenario_data_standin.h"
#include "tests/fuzz/silent_music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseSilentMusic();
    CScenarioData scenario;
    scenario.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    scenario.RunUntilBlocked();
    // Every frame takes a command or spends a sleep frame: bound the run by both.
    int64_t budget = static_cast<int64_t>(scenario.Commands().size()) + 2;
    for (const CScenarioData::Command& command : scenario.Commands())
        if (command.kind == CScenarioData::CommandKind::Sleep)
            budget += command.value;
    if (budget > 100000)
        return 0;  // a long sleep is valid; running it proves nothing more
    int64_t frames = 0;
    while (scenario.Update())
        if (++frames > budget)
            __builtin_trap();
    for (const char* label : {"Start", "Win", "common0"})
        if (scenario.GotoLabel(label))
            scenario.Update();
    return 0;
}
