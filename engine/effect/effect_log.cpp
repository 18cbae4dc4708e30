/*
 * Writes each problem to standard error as one prefixed line, formatted as printf does.
 */
#include "engine/effect/effect_log.h"

#include <cstdarg>
#include <cstdio>

void LogEffectProblem(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::fputs("effect: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}
