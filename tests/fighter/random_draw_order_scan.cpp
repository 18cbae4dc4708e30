#include "random_draw_order_scan.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <map>
#include <utility>

#include "support/source_tokens.h"

namespace draw_order {

namespace {

using source_tokens::Token;
using source_tokens::Tokenize;

bool IsOpener(const std::string& t) {
    return t == "(" || t == "[" || t == "{";
}
bool IsCloser(const std::string& t) {
    return t == ")" || t == "]" || t == "}";
}

bool IsControlKeyword(const std::string& t) {
    return t == "if" || t == "while" || t == "for" || t == "switch" || t == "catch" || t == "constexpr";
}

// Words before a parenthesis that make it no call: what follows is a grouping, a condition or an
// operand.
bool IsNonCallWord(const std::string& t) {
    return IsControlKeyword(t) || t == "return" || t == "co_return" || t == "co_yield" || t == "throw" || t == "case" ||
           t == "sizeof" || t == "alignof" || t == "decltype" || t == "noexcept" || t == "and" || t == "or" ||
           t == "not" || t == "else" || t == "do";
}

// The tokens with their brackets matched and their bracket level (an opener and its closer are at
// the level outside them).
struct Structure {
    std::vector<Token> tokens;
    std::vector<long> match;   // the other bracket of a bracket, else -1
    std::vector<long> parent;  // the innermost opener around the token, else -1
    std::vector<int> level;

    explicit Structure(std::vector<Token> all) : tokens(std::move(all)) {
        const size_t n = tokens.size();
        match.assign(n, -1);
        parent.assign(n, -1);
        level.assign(n, 0);
        std::vector<long> open;
        for (size_t k = 0; k < n; ++k) {
            const std::string& t = tokens[k].text;
            if (IsCloser(t)) {
                // A closer without its opener (unbalanced code under a macro) closes what it can.
                const char opener = t == ")" ? '(' : t == "]" ? '[' : '{';
                long found = -1;
                for (size_t d = open.size(); d-- > 0;)
                    if (tokens[static_cast<size_t>(open[d])].text[0] == opener) {
                        found = static_cast<long>(d);
                        break;
                    }
                if (found >= 0) {
                    match[k] = open[static_cast<size_t>(found)];
                    match[static_cast<size_t>(open[static_cast<size_t>(found)])] = static_cast<long>(k);
                    open.resize(static_cast<size_t>(found));
                }
            }
            level[k] = static_cast<int>(open.size());
            parent[k] = open.empty() ? -1 : open.back();
            if (IsOpener(t))
                open.push_back(static_cast<long>(k));
        }
    }

    const std::string& Text(long k) const {
        static const std::string kNone;
        return k >= 0 && static_cast<size_t>(k) < tokens.size() ? tokens[static_cast<size_t>(k)].text : kNone;
    }

    // A brace that opens or closes a block of statements (a body of a function, a lambda, a
    // statement) rather than a braced initialiser list, a class or a namespace.
    bool IsBlockBrace(long k) const {
        long openBrace = Text(k) == "}" ? match[static_cast<size_t>(k)] : k;
        if (openBrace < 0)
            return false;
        const std::string& before = Text(openBrace - 1);
        return openBrace == 0 || before == ")" || before == ";" || before == "{" || before == "}" || before == "]" ||
               before == ":" || before == "else" || before == "do" || before == "try" || before == "const" ||
               before == "override" || before == "final" || before == "noexcept" || before == "mutable";
    }

    // A closing parenthesis of an if, while, for, switch or catch: the condition ends there.
    bool ClosesControlParenthesis(long k) const {
        if (Text(k) != ")" || match[static_cast<size_t>(k)] < 0)
            return false;
        return IsControlKeyword(Text(match[static_cast<size_t>(k)] - 1));
    }

    // An opening parenthesis of a call's (or a constructor's) arguments.
    bool OpensArguments(long k) const {
        const long before = k - 1;
        if (before < 0)
            return false;
        const Token& t = tokens[static_cast<size_t>(before)];
        if (t.identifier)
            return !IsNonCallWord(t.text);
        return t.text == ">" || t.text == ")" || t.text == "]" || t.text == "}";
    }

    // Back from the token before a qualified name's last part to the token before the whole name.
    long BeforeQualifiedName(long k) const {
        while (Text(k) == "::" && k >= 1 && tokens[static_cast<size_t>(k - 1)].identifier)
            k -= 2;
        if (Text(k) == "~")
            --k;
        return k;
    }

    // The unqualified name of the function whose body the brace at k opens, and the opening
    // parenthesis of its parameters (its member initialisers follow them); empty when the brace
    // opens something else (a statement's block, a lambda's body).
    std::pair<std::string, long> FunctionOfBody(long k) const {
        long j = k - 1;
        while (j >= 0 && (Text(j) == "const" || Text(j) == "override" || Text(j) == "final" || Text(j) == "noexcept" ||
                          Text(j) == "mutable" || Text(j) == "&" || Text(j) == "&&"))
            --j;
        // A constructor's member initialisers: back over them to its parameters.
        for (int guard = 0; guard < 256 && j >= 0 && (Text(j) == ")" || Text(j) == "}"); ++guard) {
            const long open = match[static_cast<size_t>(j)];
            if (open < 1)
                return {};
            const Token& name = tokens[static_cast<size_t>(open - 1)];
            if (!name.identifier || IsControlKeyword(name.text))
                return {};
            const long before = BeforeQualifiedName(open - 2);
            if (Text(before) != "," && Text(before) != ":") {
                if (Text(j) != ")")
                    return {};
                return {name.text, open};
            }
            j = before - 1;
        }
        return {};
    }
};

struct Precedence {
    int rank;        // lower binds looser
    bool sequenced;  // the language orders the operands
};

// Binary operators by precedence; unary uses of + - * & read as binary, which only ever makes a
// pair look unordered.
bool BinaryOperator(const std::string& t, Precedence& out) {
    static const std::map<std::string, Precedence> kOperators = {
        {",", {1, false}},    {"=", {2, true}},   {"+=", {2, true}},  {"-=", {2, true}},   {"*=", {2, true}},
        {"/=", {2, true}},    {"%=", {2, true}},  {"<<=", {2, true}}, {">>=", {2, true}},  {"&=", {2, true}},
        {"|=", {2, true}},    {"^=", {2, true}},  {"?", {2, true}},   {":", {2, true}},    {"||", {3, true}},
        {"&&", {4, true}},    {"|", {5, false}},  {"^", {6, false}},  {"&", {7, false}},   {"==", {8, false}},
        {"!=", {8, false}},   {"<", {9, false}},  {">", {9, false}},  {"<=", {9, false}},  {">=", {9, false}},
        {"<=>", {10, false}}, {"<<", {11, true}}, {">>", {11, true}}, {"+", {12, false}},  {"-", {12, false}},
        {"*", {13, false}},   {"/", {13, false}}, {"%", {13, false}}, {".*", {14, false}}, {"->*", {14, false}},
    };
    const auto found = kOperators.find(t);
    if (found == kOperators.end())
        return false;
    out = found->second;
    return true;
}

bool IsCallOf(const Structure& code, size_t k, const std::set<std::string>& names) {
    return code.tokens[k].identifier && k + 1 < code.tokens.size() && code.tokens[k + 1].text == "(" &&
           names.count(code.tokens[k].text) != 0;
}

}  // namespace

std::set<std::string> DrawingFunctions(const std::vector<SourceFile>& files, const std::set<std::string>& seeds) {
    // Each function body's name and the names it calls.
    std::vector<std::pair<std::string, std::set<std::string>>> bodies;
    for (const SourceFile& file : files) {
        const Structure code(Tokenize(file.text));
        for (size_t k = 0; k < code.tokens.size(); ++k) {
            if (code.tokens[k].text != "{" || !code.IsBlockBrace(static_cast<long>(k)) || code.match[k] < 0)
                continue;
            auto [name, start] = code.FunctionOfBody(static_cast<long>(k));
            if (name.empty())
                continue;
            std::set<std::string> calls;
            for (auto c = static_cast<size_t>(start); c < static_cast<size_t>(code.match[k]); ++c)
                if (code.tokens[c].identifier && code.Text(static_cast<long>(c) + 1) == "(")
                    calls.insert(code.tokens[c].text);
            bodies.emplace_back(std::move(name), std::move(calls));
            // Nested bodies (a local class's methods) are read with their function's.
            k = static_cast<size_t>(code.match[k]);
        }
    }
    // A name draws when every body of that name does: a helper such as DiceF, a spawner whose
    // object draws as it starts; not Update, which some classes' bodies draw in and most do not.
    std::map<std::string, std::vector<const std::set<std::string>*>> byName;
    for (const auto& [name, calls] : bodies)
        byName[name].push_back(&calls);
    std::set<std::string> drawing = seeds;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, callSets] : byName) {
            if (drawing.count(name) != 0)
                continue;
            const bool all = std::all_of(callSets.begin(), callSets.end(), [&](const std::set<std::string>* calls) {
                return std::any_of(calls->begin(), calls->end(),
                                   [&](const std::string& call) { return drawing.count(call) != 0; });
            });
            if (all) {
                drawing.insert(name);
                grew = true;
            }
        }
    }
    return drawing;
}

std::vector<Finding> FindUnorderedDraws(const SourceFile& file, const std::set<std::string>& drawing) {
    const Structure code(Tokenize(file.text));
    std::vector<size_t> draws;
    for (size_t k = 0; k < code.tokens.size(); ++k)
        if (IsCallOf(code, k, drawing))
            draws.push_back(k);

    // Consecutive pairs suffice: two draws are ordered when the operator that joins them in the
    // expression tree orders its operands, and the join of the first and the third is the looser
    // of the joins of the pairs between them.
    std::vector<Finding> findings;
    for (size_t p = 1; p < draws.size(); ++p) {
        const size_t a = draws[p - 1];
        const size_t b = draws[p];
        const long argumentsEnd = code.match[a + 1];
        // The second draw within the first's arguments is made before the first.
        if (argumentsEnd < 0 || static_cast<size_t>(argumentsEnd) > b)
            continue;
        int common = code.level[a];
        long commonToken = static_cast<long>(a);
        for (size_t k = a; k <= b; ++k)
            if (code.level[k] < common) {
                common = code.level[k];
                commonToken = static_cast<long>(k);
            }
        bool ordered = false;
        bool haveOperator = false;
        Precedence loosest{100, true};
        std::string loosestText;
        for (size_t k = static_cast<size_t>(argumentsEnd) + 1; k < b && !ordered; ++k) {
            if (code.level[k] != common)
                continue;
            const std::string& t = code.tokens[k].text;
            if (t == ";" || ((t == "{" || t == "}") && code.IsBlockBrace(static_cast<long>(k))) ||
                code.ClosesControlParenthesis(static_cast<long>(k))) {
                ordered = true;  // separate statements, or a condition and its statement
                break;
            }
            Precedence precedence{};
            if (BinaryOperator(t, precedence) && precedence.rank <= loosest.rank) {
                loosest = precedence;
                loosestText = t;
                haveOperator = true;
            }
        }
        if (ordered || !haveOperator)
            continue;  // no operator: a call's object or callee and its arguments, in order
        if (loosestText == ",") {
            // A comma joins arguments (unordered) only inside a call's parentheses; in a statement,
            // a braced list or a parenthesised comma expression it orders.
            const long enclosing = code.parent[static_cast<size_t>(commonToken)];
            const std::string& bracket = code.Text(enclosing);
            ordered = enclosing < 0 || bracket == "{" || (bracket == "(" && !code.OpensArguments(enclosing));
        } else {
            ordered = loosest.sequenced;
        }
        if (ordered)
            continue;
        Finding finding;
        finding.file = file.name;
        finding.line = code.tokens[a].line;
        finding.first = code.tokens[a].text;
        finding.firstLine = code.tokens[a].line;
        finding.second = code.tokens[b].text;
        finding.secondLine = code.tokens[b].line;
        finding.separator = loosestText == "," ? "the arguments of one call" : "the operands of " + loosestText;
        findings.push_back(finding);
    }
    return findings;
}

std::string Describe(const Finding& f) {
    std::string text = f.file + ":" + std::to_string(f.line) + ": " + f.first + "(...)";
    if (f.secondLine != f.firstLine)
        text += " and, at line " + std::to_string(f.secondLine) + ", ";
    else
        text += " and ";
    return text + f.second + "(...) draw in " + f.separator +
           ", whose order C++ leaves open: draw into named locals first, left to right";
}

}  // namespace draw_order
