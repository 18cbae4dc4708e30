// Skyvault: the program's entry point.
//
// Exit status: 0 after a normal end, 1 when another instance is running, 2 when the program
// cannot start (no window, missing game data, a service that failed to start), 3 when it was
// ended from outside its own loop (for instance when its display went away).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/state_digest.h"
#include "engine/app/application.h"
#include "engine/app/data_archives.h"
#include "engine/app/fade.h"
#include "engine/app/frame_clock.h"
#include "frontend/scenes/game_scenes.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/loader_jobs.h"
#include "game/id_maps.h"
#include "platform/audio/sound_output.h"
#include "platform/os/memory.h"
#include "platform/os/message_box.h"
#include "platform/os/paths.h"
#include "platform/os/single_instance.h"
#include "platform/window/window.h"

namespace {

constexpr int kExitAlreadyRunning = 1;
constexpr int kExitStartFailed = 2;
constexpr int kExitEndedFromOutside = 3;

// A library may end the process from any thread while the game runs (Xlib does when the display
// connection breaks). The application's threads would then go on using objects that the exit is
// destroying, or the exit would wait for them for ever: end the process at once instead.
void EndAtOnceIfStillRunning() {
    if (!CApplicationInstance.IsStarted())
        return;
    std::fputs("Skyvault: ended while still running.\n", stderr);
    std::_Exit(kExitEndedFromOutside);
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

int main() {
    // Before any thread starts (the allocator fixes its arenas when a second thread first
    // allocates): what one match frees serves the next instead of piling up.
    platform::SetUpAllocator();

    // The frame clock ticks from before the program starts (with no one listening yet). The exit
    // guard is registered after it and before every service, so it runs before any of their
    // objects is destroyed.
    GetFrameClock();
    std::atexit(EndAtOnceIfStillRunning);

    // 1. One instance at a time.
    platform::SingleInstanceLock instance("Skyvault");
    if (!instance.Acquired()) {
        std::fprintf(stderr, "Skyvault is already running.\n");
        return kExitAlreadyRunning;
    }

    // 2. The program's files lie beside it.
    const std::string folder = platform::ExecutableDir();
    if (!platform::SetWorkingDir(folder)) {
        platform::ShowMessageBox("Skyvault cannot use its folder " + folder + ".", "Error");
        return kExitStartFailed;
    }

    // Before any thread starts: without a sound device the game runs silent.
    if (platform::audio::ChooseSilentOutputWithoutSoundDevice())
        std::fprintf(stderr, "Skyvault: no sound device was found; the game runs without sound.\n");

    // 3, 4. The window.
    std::string error;
    std::unique_ptr<platform::Window> window = platform::Window::Create(platform::Window::Options{}, &error);
    if (!window) {
        platform::ShowMessageBox("Skyvault cannot open its window: " + error + ".", "Error");
        return kExitStartFailed;
    }
    // Without a display the window layer falls back to drawing off screen, where nobody would
    // see the game; that is only wanted when asked for (SDL_VIDEODRIVER=offscreen, as tests do).
    if (!platform::HasDisplay() && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        platform::ShowMessageBox("Skyvault needs a display to show its window, and none was found.", "Error");
        return kExitStartFailed;
    }

    // From here the title shows what no system dialog could (a damaged save file without a
    // display) in the game's own message window.
    platform::KeepUnshownMessages(true);

    // 5. The start-up block.
    ApplicationParams params;
    params.window = window.get();
    params.sceneManager = MakeGameSceneManager();
    params.initialSceneId = kSceneLogo;
    params.fade = std::make_unique<CFade>();
    params.textInput = 1;
    params.packagedData = 1;

    // 6, 7. The data archives: the sibling set's first, so that the program's own entries win.
    SetSiblingDataMissing(!MountSiblingArchives());
    // Without its own archives every later load fails and the game would open on a black screen
    // with no word why: say so and stop instead.
    const std::vector<std::string> missing = MountOwnArchives();
    if (!missing.empty()) {
        platform::ShowMessageBox("Skyvault cannot start: its game data (" + JoinNames(missing) +
                                     ") are missing or damaged in " + folder +
                                     ".\nThe data archives belong beside the program; ./run.sh builds the "
                                     "program and writes them.",
                                 "Error");
        window->Hide();
        return kExitStartFailed;
    }

    // A log of the battle's state once a second, for comparing a match with its replay.
    if (const char* digestLog = std::getenv("SKYVAULT_STATE_DIGEST_LOG"); digestLog != nullptr && *digestLog != '\0') {
        if (!state_digest::OpenLog(digestLog))
            std::fprintf(stderr, "Skyvault: cannot write the state digest log %s.\n", digestLog);
    }

    // The heap in use after each match, for the end-to-end memory test.
    if (const char* memoryLog = std::getenv("SKYVAULT_MEMORY_LOG"); memoryLog != nullptr && *memoryLog != '\0') {
        if (!OpenMemoryLog(memoryLog))
            std::fprintf(stderr, "Skyvault: cannot write the memory log %s.\n", memoryLog);
    }

    // 8, 9.
    int status = 0;
    if (CApplicationInstance.Init(std::move(params))) {
        CApplicationInstance.Run();
    } else {
        platform::ShowMessageBox("初始化失败", "Error");
        status = kExitStartFailed;
    }
    window->Hide();
    CApplicationInstance.Shutdown();
    return status;
}
