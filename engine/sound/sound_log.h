#pragma once

#include <string>

// Problems with single sounds and music tracks are only written to the log: they are found on
// loader threads, where no message box may appear, and a missing sound is simply silent.
void LogSoundProblem(const std::string& text);
