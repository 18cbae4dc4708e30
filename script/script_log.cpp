/*
 * Writes one printf-style message to standard error, between the prefix "script: " and a newline.
 */
#include "script/script_log.h"

#include <cstdarg>
#include <cstdio>

void LogScriptProblem(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::fputs("script: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}
