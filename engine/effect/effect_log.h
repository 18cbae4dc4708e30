#pragma once

// Problems with effect data (a broken pattern file, an action a pattern set lacks) are written to
// the program's log, standard error. They never stop the game: the data is skipped instead.
[[gnu::format(printf, 1, 2)]] void LogEffectProblem(const char* format, ...);
