/*
 * Looks for an ALSA card or a sound server and, when there is neither, selects OpenAL Soft's null
 * driver through the environment. That choice has to be made before the first device is opened,
 * since the library reads the variable when it starts up.
 */
#include "platform/audio/sound_output.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>


namespace platform::audio {

namespace {

bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// A line of /proc/asound/cards that starts with a card number: " 0 [PCH            ]: ...".
bool HasAlsaCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    while (std::getline(cards, line)) {
        // A line such as "--- no soundcards ---" has no leading digit and does not count.
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first])))
            return true;
    }
    return false;
}

bool HasSoundServer() {
    if (HasEnvironment("PULSE_SERVER"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string runtimeDir =
        runtime && *runtime ? std::string(runtime) : "/run/user/" + std::to_string(static_cast<long>(getuid()));
    for (const std::string& socket : {runtimeDir + "/pulse/native", runtimeDir + "/pipewire-0",
                                      std::string("/run/pulse/native"), std::string("/var/run/pulse/native")}) {
        // Tests only that the path exists; nothing connects to the server.
        if (access(socket.c_str(), F_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace

bool HasSoundOutput() { return HasAlsaCard() || HasSoundServer(); }

bool ChooseSilentOutputWithoutSoundDevice() {
    if (HasEnvironment("ALSOFT_DRIVERS") || HasSoundOutput())
        return false;
    // Overwriting is needed because a variable that is set but empty passes the test above.
    return setenv("ALSOFT_DRIVERS", "null", 1) == 0;
}

}  // namespace platform::audio
