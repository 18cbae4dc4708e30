#pragma once

namespace platform::audio {

// On a machine without any sound output (no sound card, no sound server) the default device
// cannot open and the game would refuse to start. This picks OpenAL's null output there instead,
// so that the game runs silent. A driver the user chose (ALSOFT_DRIVERS) is kept. It changes the
// environment: call it before the first audio device opens and before other threads start.
// True when the null output was chosen.
bool ChooseSilentOutputWithoutSoundDevice();

// True when the machine shows a sound card or a running sound server.
bool HasSoundOutput();

}  // namespace platform::audio
