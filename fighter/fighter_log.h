#pragma once

// Problems with fighter data (a broken pattern file, an action a pattern lacks) go to the
// program's log, standard error. They never stop the game: the data is skipped or replaced.
[[gnu::format(printf, 1, 2)]] void LogFighterProblem(const char* format, ...);
