#pragma once

// Problems with scripts (an unknown keyword, a missing argument, a number that does not parse, a
// time that goes backwards) go to the program's log, standard error. Scripts are data from the
// archives: a bad line is skipped or read as far as it makes sense, and the game goes on.
[[gnu::format(printf, 1, 2)]] void LogScriptProblem(const char* format, ...);
