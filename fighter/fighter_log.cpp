/*
 * Formats a printf-style message as one prefixed line on standard error.
 */
#include "fighter/fighter_log.h"

#include <cstdarg>
#include <cstdio>

void LogFighterProblem(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::fputs("fighter: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}
