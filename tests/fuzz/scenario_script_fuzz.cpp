// A scenario script as the interpreter takes it, then run as the battles run it: frame-by-frame
// updates with the decide key held (a long Sleep or Next is valid, so the run is cut off after a
// while) and label lookups.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/input_manager.h"
#include "script/scenario_data.h"
#include "tests/fuzz/silent_music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseSilentMusic();
    static CScenarioData scenario;
    static CInputManager keys;
    keys.buttons[2] = 1;  // held: every wait for the player ends at once
    scenario.Init(&keys);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    scenario.Parse(text, "fuzz");
    scenario.RunUntilBlocked();
    for (int frames = 0; frames < 20000 && scenario.Update(); ++frames) {
    }
    for (const char* label : {"Start", "Win", "common0"})
        if (scenario.GotoLabel(label))
            scenario.Update();
    // What the input made (commands, pages, pictures) goes with it: libFuzzer looks for leaks (a
    // slow scan of the whole heap) after every input that leaves more blocks allocated than it
    // found.
    scenario.Parse({}, "fuzz");
    return 0;
}
