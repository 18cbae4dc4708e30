/*
 * Splits C++ source text into tokens and answers questions about classes and functions from token
 * patterns alone, without preprocessing or real parsing. Tokenize drops comments, directives and
 * the contents of literals, so a brace or a semicolon inside them cannot upset the bracket
 * matching the queries rely on. The queries share no state: each reads the token list it is given
 * and works with indexes into it. A class or function that is not found gives an empty result.
 */
#include "support/source_tokens.h"

#include <cctype>
#include <cstring>
#include <set>
#include <utility>

namespace source_tokens {

namespace {

// The cast matters: std::isalpha is undefined for a negative char, which a byte of UTF-8 text can
// be.
bool IdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}
bool IdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

std::vector<Token> Tokenize(const std::string& s) {
    // The first match wins, so longer operators stand before their own prefixes: with "<<" ahead
    // of "<<=", the latter would split into "<<" and "=".
    static const char* const kLong[] = {"<=>", "<<=", ">>=", "->*", "...", "::", "->", ".*", "++",
                                        "--",  "<<",  ">>",  "<=",  ">=",  "==", "!=", "&&", "||",
                                        "+=",  "-=",  "*=",  "/=",  "%=",  "&=", "|=", "^=", "##"};
    std::vector<Token> tokens;
    const size_t n = s.size();
    size_t i = 0;
    int line = 1;
    bool lineStart = true;
    // Expects i on the opening quote and leaves it past the closing one. A backslash takes the
    // next character with it, so an escaped quote does not end the literal; an unterminated one
    // runs to the end of the text.
    const auto skipQuoted = [&](char quote) {
        for (++i; i < n && s[i] != quote; ++i) {
            if (s[i] == '\\')
                ++i;
            else if (s[i] == '\n')
                ++line;
        }
        ++i;
    };
    while (i < n) {
        const char c = s[i];
        const char next = i + 1 < n ? s[i + 1] : '\0';
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
            continue;
        }
        // The newline is left for the main loop, which counts it and marks the next line's start.
        if (c == '/' && next == '/') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && next == '*') {
            for (i += 2; i + 1 < n && !(s[i] == '*' && s[i + 1] == '/'); ++i)
                if (s[i] == '\n')
                    ++line;
            i += 2;
            continue;
        }
        // A # counts as a directive only as the first token of its line. The whole directive goes,
        // with its continuation lines, so macro bodies yield no tokens.
        if (lineStart && c == '#') {
            for (; i < n && s[i] != '\n'; ++i)
                if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') {
                    // The inner step skips this newline, so the main loop will not see it and it
                    // has to be counted here.
                    ++line;
                    ++i;
                }
            continue;
        }
        lineStart = false;
        // Kept apart from the running count, so a literal spanning several lines is reported where
        // it begins.
        const int tokenLine = line;
        if (IdentifierStart(c)) {
            const size_t start = i;
            while (i < n && IdentifierChar(s[i]))
                ++i;
            const std::string word = s.substr(start, i - start);
            if (i < n && s[i] == '"' &&
                (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
                // A raw string: R"delimiter( ... )delimiter".
                const size_t open = s.find('(', i);
                // For R"x(a)x" the terminator is )x" and nothing before it, neither a quote nor a
                // backslash, ends the string. Without a terminator the rest of the text is taken.
                const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
                const size_t end = s.find(close, open);
                const size_t stop = end == std::string::npos ? n : end + close.size();
                for (size_t k = i; k < stop; ++k)
                    if (s[k] == '\n')
                        ++line;
                i = stop;
                tokens.push_back({"\"\"", tokenLine, false});
                continue;
            }
            if (i < n && (s[i] == '"' || s[i] == '\'') && (word == "u8" || word == "u" || word == "U" || word == "L"))
                continue;  // an encoding prefix: the literal follows
            tokens.push_back({word, tokenLine, true});
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) != 0 ||
            (c == '.' && std::isdigit(static_cast<unsigned char>(next)) != 0)) {
            // Separators and signed exponents stay inside the number, so 1'000, 1e-5 and 0x1p+3
            // are one token each. The first character is a digit or a dot, so looking back at s[i
            // - 1] stays within the token.
            const size_t start = i;
            while (i < n && (IdentifierChar(s[i]) || s[i] == '.' || s[i] == '\'' ||
                             ((s[i] == '+' || s[i] == '-') && std::strchr("eEpP", s[i - 1]) != nullptr)))
                ++i;
            tokens.push_back({s.substr(start, i - start), tokenLine, false});
            continue;
        }
        if (c == '"' || c == '\'') {
            skipQuoted(c);
            // The literal becomes an empty pair of quotes: its place is kept, its text is not.
            tokens.push_back({c == '"' ? "\"\"" : "''", tokenLine, false});
            continue;
        }
        // A character that begins none of the long operators becomes a token of its own.
        std::string punctuator(1, c);
        for (const char* candidate : kLong) {
            const size_t length = std::char_traits<char>::length(candidate);
            if (s.compare(i, length, candidate) == 0) {
                punctuator = candidate;
                break;
            }
        }
        i += punctuator.size();
        tokens.push_back({punctuator, tokenLine, false});
    }
    return tokens;
}

namespace {

bool IsAccess(const std::string& t) {
    return t == "public" || t == "private" || t == "protected";
}

// The brace pair of the body of the class or struct named name: {open, close}; {0, 0} when the
// text does not define it.
std::pair<size_t, size_t> ClassBody(const std::vector<Token>& tokens, const std::string& name, size_t from = 0) {
    // The name must directly follow the keyword. In "struct A; struct A : B { int x; };" the first
    // match stops at the semicolon and is passed over, and the second gives {7, 11}, the indexes
    // of its braces. A real opening brace has an index of at least 2, so {0, 0} cannot be mistaken
    // for a body.
    for (size_t i = from; i + 1 < tokens.size(); ++i) {
        if ((tokens[i].text != "class" && tokens[i].text != "struct") || tokens[i + 1].text != name)
            continue;
        size_t k = i + 2;
        while (k < tokens.size() && tokens[k].text != "{" && tokens[k].text != ";")
            ++k;
        if (k >= tokens.size() || tokens[k].text == ";")
            continue;  // a declaration
        int depth = 0;
        for (size_t c = k; c < tokens.size(); ++c) {
            if (tokens[c].text == "{")
                ++depth;
            else if (tokens[c].text == "}" && --depth == 0)
                return {k, c};
        }
    }
    return {0, 0};
}

// The names a member declaration (its tokens without the closing ;) declares; none for a function.
void DeclaredNames(const std::vector<const Token*>& statement, std::vector<Member>& out) {
    // Compared with the first token of the statement only.
    static const std::set<std::string> kNotData = {"using",   "typedef",  "friend",  "static", "template",
                                                   "enum",    "struct",   "class",   "union",  "static_assert",
                                                   "virtual", "explicit", "operator"};
    if (statement.empty() || kNotData.count(statement.front()->text) != 0)
        return;
    int parens = 0;
    int angles = 0;
    int braces = 0;
    const Token* last = nullptr;  // the last identifier of the declarator so far
    bool named = false;           // its name is known (an initialiser or a bound follows)
    // The name is the last identifier outside all brackets before an initialiser, a bound, a comma
    // or the end. "const std::vector<int> a = f(), b[4]" gives a and b: int is hidden by the angle
    // brackets, and f comes after the = that settled a.
    for (const Token* t : statement) {
        const std::string& s = t->text;
        if (s == "operator")
            return;
        if (parens == 0 && angles == 0 && braces == 0) {
            // Once the name is settled, a parenthesis belongs to the initialiser and no longer
            // means a function.
            if (s == "(" && !named)
                return;  // a function
            if (s == ",") {
                if (last != nullptr)
                    out.push_back({last->text, last->line});
                last = nullptr;
                named = false;
                continue;
            }
            // The colon is that of a bit-field; "::" is a token of its own and does not match
            // here.
            if (!named && (s == "=" || s == "{" || s == "[" || s == ":"))
                named = true;
            if (!named && t->identifier && s != "const" && s != "mutable" && s != "volatile")
                last = t;
        }
        // The depths change after the tests above, so an opening bracket is itself still judged at
        // the outer level. A "<" counts only before the name is settled, since later it may be a
        // comparison, and ">>" closes two levels, as in vector<vector<int>>.
        if (s == "(")
            ++parens;
        else if (s == ")")
            --parens;
        else if (s == "{")
            ++braces;
        else if (s == "}")
            --braces;
        else if (s == "<" && parens == 0 && braces == 0 && !named)
            ++angles;
        else if (s == ">" && angles > 0)
            --angles;
        else if (s == ">>" && angles > 0)
            angles = angles > 1 ? angles - 2 : 0;
    }
    // The last declarator has no comma after it to record it.
    if (last != nullptr)
        out.push_back({last->text, last->line});
}

}  // namespace

std::vector<Member> DataMembers(const std::vector<Token>& tokens, const std::string& className) {
    std::vector<Member> members;
    const auto [open, close] = ClassBody(tokens, className);
    if (open == close)
        return members;
    // Collects tokens up to a semicolon at the level of the class body. The pointers refer into
    // the caller's token list, which does not change meanwhile.
    std::vector<const Token*> statement;
    for (size_t k = open + 1; k < close; ++k) {
        const Token& t = tokens[k];
        // Left in the statement, the label would be taken for a bit-field: "public: int a" would
        // declare a member named public.
        if (IsAccess(t.text) && k + 1 < close && tokens[k + 1].text == ":") {
            ++k;
            continue;
        }
        if (t.text == ";") {
            DeclaredNames(statement, members);
            statement.clear();
            continue;
        }
        if (t.text == "{") {
            // A function's body or a nested type's: skipped with what declared it; an initialiser
            // list stays in the statement.
            bool function = false;
            int parens = 0;
            // A parenthesis before any "=" marks a function, so "int a = f(1) + T{2}" stays data.
            for (const Token* s : statement) {
                if (s->text == "=")
                    break;
                if (s->text == "(" && parens++ == 0)
                    function = true;
                if (s->text == ")")
                    --parens;
            }
            const bool type =
                !statement.empty() && (statement.front()->text == "enum" || statement.front()->text == "struct" ||
                                       statement.front()->text == "class" || statement.front()->text == "union");
            // Finds the partner of this brace, so semicolons in between do not end the outer
            // statement.
            int depth = 0;
            size_t end = k;
            for (; end < close; ++end) {
                if (tokens[end].text == "{")
                    ++depth;
                else if (tokens[end].text == "}" && --depth == 0)
                    break;
            }
            // The empty statement covers a constructor such as "A() : x_{1} {}": the first braces
            // clear the statement, and the real body then arrives with nothing before it.
            if (function || type || statement.empty()) {
                statement.clear();
                k = end;
                // Without a semicolon here a declarator follows, and "struct { int x; } p;" still
                // yields p.
                if (type && k + 1 < close && tokens[k + 1].text == ";")
                    ++k;
                continue;
            }
            // The braces go along, so that DeclaredNames sees where the initialiser begins and
            // ends.
            for (size_t c = k; c <= end; ++c)
                statement.push_back(&tokens[c]);
            k = end;
            continue;
        }
        statement.push_back(&t);
    }
    return members;
}

std::vector<std::string> ClassesDerivedFrom(const std::vector<Token>& tokens, const std::string& baseName) {
    std::vector<std::string> classes;
    // Finds direct bases only, by looking for the name between the colon and the body. With "class
    // B : public A {" and "class C : public B {", asking for A gives B alone.
    for (size_t i = 0; i + 2 < tokens.size(); ++i) {
        if ((tokens[i].text != "class" && tokens[i].text != "struct") || !tokens[i + 1].identifier ||
            tokens[i + 2].text != ":")
            continue;
        for (size_t k = i + 3; k < tokens.size() && tokens[k].text != "{" && tokens[k].text != ";"; ++k)
            if (tokens[k].text == baseName) {
                classes.push_back(tokens[i + 1].text);
                // Lists the class once even if its base clause repeats the name.
                break;
            }
    }
    return classes;
}

std::vector<std::string> FunctionBodyIdentifiers(const std::vector<Token>& tokens, const std::string& className,
                                                 const std::string& function) {
    // Skips the parameter list by matching parentheses, then whatever stands before the body, such
    // as const or override. A semicolon reached first means a declaration or a call and gives an
    // empty list. The names come in source order, with repeats and with keywords, which Tokenize
    // also marks as identifiers.
    const auto bodyFrom = [&](size_t openParen) -> std::vector<std::string> {
        int depth = 0;
        size_t k = openParen;
        for (; k < tokens.size(); ++k) {
            if (tokens[k].text == "(")
                ++depth;
            else if (tokens[k].text == ")" && --depth == 0)
                break;
        }
        while (k < tokens.size() && tokens[k].text != "{" && tokens[k].text != ";")
            ++k;
        std::vector<std::string> names;
        if (k >= tokens.size() || tokens[k].text == ";")
            return names;
        depth = 0;
        for (; k < tokens.size(); ++k) {
            if (tokens[k].text == "{")
                ++depth;
            else if (tokens[k].text == "}" && --depth == 0)
                break;
            else if (tokens[k].identifier)
                names.push_back(tokens[k].text);
        }
        return names;
    };
    // Defined outside the class (or a free function when className is empty).
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].text != function || tokens[i + 1].text != "(")
            continue;
        const bool qualified = i >= 2 && tokens[i - 1].text == "::" && tokens[i - 2].text == className;
        if (!className.empty() && !qualified)
            continue;
        // A qualified name or a member call is not the free function.
        if (className.empty() && i >= 1 &&
            (tokens[i - 1].text == "::" || tokens[i - 1].text == "." || tokens[i - 1].text == "->"))
            continue;
        std::vector<std::string> names = bodyFrom(i + 1);
        // An empty list does not end the search, so a declaration, a call or an empty body is
        // passed over in favour of a later match.
        if (!names.empty())
            return names;
    }
    // Defined in the class body.
    if (!className.empty()) {
        // For a class that is not found, {0, 0} makes the loop below run zero times.
        const auto [open, close] = ClassBody(tokens, className);
        for (size_t i = open + 1; i + 1 < close; ++i)
            if (tokens[i].text == function && tokens[i + 1].text == "(") {
                std::vector<std::string> names = bodyFrom(i + 1);
                if (!names.empty())
                    return names;
            }
    }
    return {};
}

}  // namespace source_tokens
