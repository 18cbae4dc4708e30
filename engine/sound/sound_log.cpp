/*
 * Prints the text behind a tag to standard error, as an argument, so percent signs stay literal.
 */
#include "engine/sound/sound_log.h"

#include <cstdio>

void LogSoundProblem(const std::string& text) {
    std::fprintf(stderr, "[sound] %s\n", text.c_str());
}
