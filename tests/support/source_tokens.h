#pragma once

#include <string>
#include <vector>

// A token reading of C++ source for the tests that check the sources themselves (the random draws'
// order, the state hash's coverage of the classes' fields). Not a parse: comments, the contents of
// literals and preprocessor lines are skipped, the rest is split into identifiers, numbers and
// punctuators.
namespace source_tokens {

struct Token {
    std::string text;
    int line = 0;
    bool identifier = false;
};

// A literal stays as one token ("" or '') so that it still separates what stands around it.
std::vector<Token> Tokenize(const std::string& text);

struct Member {
    std::string name;
    int line = 0;
};

// The data members a class or struct named className declares in its own body (not its bases'):
// every declarator of a declaration that is not a function, a type, an alias or a static member.
// Empty when the text holds no definition of the class.
std::vector<Member> DataMembers(const std::vector<Token>& tokens, const std::string& className);

// The classes defined in the text whose base list names baseName (a template's name matches its
// instances: "CharacterObjectEx" matches CharacterObjectEx<F, FObject>).
std::vector<std::string> ClassesDerivedFrom(const std::vector<Token>& tokens, const std::string& baseName);

// The identifiers of the body of className::function (defined outside the class) or of the
// function defined inside the class body; empty when neither is in the text.
std::vector<std::string> FunctionBodyIdentifiers(const std::vector<Token>& tokens, const std::string& className,
                                                 const std::string& function);

}  // namespace source_tokens
