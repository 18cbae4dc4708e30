#pragma once

#include <set>
#include <string>
#include <vector>

// A reading of C++ sources that finds two draws from the shared random generator whose order the
// language leaves open: two arguments of one call (gcc evaluates them right to left, clang left to
// right), or two operands of one operator such as +. A GCC build and a Clang build of such code draw
// the same numbers into different places and their matches drift apart. Draws in separate
// statements, in the operands of && || ?: , << >> and the assignments, in a braced initialiser list
// and in a call's object and its arguments are ordered by the language and pass.
//
// It reads tokens, not a parse: comments, strings and preprocessor lines are skipped, brackets
// are matched, and the operator of lowest precedence between two draws at their common bracket
// level decides. Template angle brackets read as comparisons, which never order anything, so they
// cannot hide a finding.
namespace draw_order {

struct SourceFile {
    std::string name;  // as reported
    std::string text;
};

// The functions that draw: the seeds and, transitively, every function name all of whose bodies
// call one of them (by unqualified name: a name that some classes define with a draw and others
// without, such as Update, is not taken for a draw).
std::set<std::string> DrawingFunctions(const std::vector<SourceFile>& files, const std::set<std::string>& seeds);

struct Finding {
    std::string file;
    int line = 0;  // of the first draw
    std::string first;
    int firstLine = 0;
    std::string second;
    int secondLine = 0;
    std::string separator;  // what stands between them: "," of a call's arguments, or the operator
};

// Every pair of draws of one expression whose order is left open, in file order.
std::vector<Finding> FindUnorderedDraws(const SourceFile& file, const std::set<std::string>& drawing);

std::string Describe(const Finding& finding);

}  // namespace draw_order
