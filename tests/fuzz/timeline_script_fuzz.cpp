// Any text as a timeline script, then played: frames a 16 ms clock apart, a jump far ahead, and
// drawing without a device. Nothing may crash, divide by zero or take unbounded time.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "script/timeline_player.h"
#include "tests/fuzz/silent_music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseSilentMusic();
    uint64_t now = 1;
    CTimelinePlayer player;
    player.SetClock([&now] { return now; });
    player.RegisterCommands();
    player.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    for (int frame = 0; frame < 300 && player.Update(); ++frame) {
        now += frame < 200 ? 16 : 40000000;
        if (frame % 50 == 0)
            player.Draw();
    }
    player.Clear();
    return 0;
}
