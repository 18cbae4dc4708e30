/*
 * Exercises the general script reader, which turns lines of text into typed commands. Classes are
 * registered under a keyword and an id, Parse builds the commands and logs the lines it has
 * trouble with, and NextCommand hands them out one after another. The tests turn every command
 * back into a line of text, so a whole script is compared as a list of strings. Registration has
 * to come before Parse, and the reading position lives in the script itself, so reading twice
 * needs a Rewind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "script/script.h"
#include "support/scoped_archive.h"
#include "tools/datakit/format/converted_text.h"

namespace {

// Ids by which Describe recognises a command's class. kText belongs to the default class and has
// no keyword of its own.
enum Id { kText, kInt, kTwo, kStr, kMix, kChr, kBytes, kFlag, kNone };

using IntCommand = TCommand1<int32_t>;
using TwoCommand = TCommand2<int32_t, int32_t>;
using StrCommand = TCommand1<std::string>;
using MixCommand = TCommand5<int32_t, float, float, float, int32_t>;
using BytesCommand = TCommand4<uint8_t, uint8_t, uint8_t, uint8_t>;
using FlagCommand = TCommand3<std::string, int32_t, bool>;

// The pairs of id and class must match the casts in Describe. The empty keyword registers the
// class that takes lines without a known keyword; leaving it out lets a test see those lines
// dropped.
void RegisterAll(CScript& script, bool withDefault) {
    script.Register<IntCommand>(kInt, "int");
    script.Register<TwoCommand>(kTwo, "two");
    script.Register<StrCommand>(kStr, "str");
    script.Register<MixCommand>(kMix, "mix");
    script.Register<CComCharacter>(kChr, "chr");
    script.Register<BytesCommand>(kBytes, "bytes");
    script.Register<FlagCommand>(kFlag, "flag");
    script.Register<CCommand0>(kNone, "none");
    if (withDefault)
        script.Register<StrCommand>(kText, "");
}

std::string Num(float value) {
    char text[32];
    // %g drops trailing zeros, so 20 prints as "20" and -0.5 as "-0.5", where std::to_string would
    // give six decimals.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A command as a line of text: its keyword and its arguments (strings in brackets).
std::string Describe(const CCommandBase& base) {
    // The id alone selects the static_cast, with no check at run time. An id registered with a
    // different class would make the cast undefined behaviour, so a new id needs its case here and
    // its line in RegisterAll to agree.
    switch (base.id) {
        case kText:
            return "text [" + static_cast<const StrCommand&>(base).arg1 + "]";
        case kInt:
            return "int " + std::to_string(static_cast<const IntCommand&>(base).arg1);
        case kTwo: {
            const auto& c = static_cast<const TwoCommand&>(base);
            return "two " + std::to_string(c.arg1) + " " + std::to_string(c.arg2);
        }
        case kStr:
            return "str [" + static_cast<const StrCommand&>(base).arg1 + "]";
        case kMix: {
            const auto& c = static_cast<const MixCommand&>(base);
            return "mix " + std::to_string(c.arg1) + " " + Num(c.arg2) + " " + Num(c.arg3) + " " + Num(c.arg4) + " " +
                   std::to_string(c.arg5);
        }
        case kChr: {
            const auto& c = static_cast<const CComCharacter&>(base);
            return "chr [" + c.name + "] " + std::to_string(c.x) + " " + std::to_string(c.y) + " " +
                   std::to_string(c.slot) + " " + std::to_string(c.red) + " " + std::to_string(c.green) + " " +
                   std::to_string(c.blue);
        }
        case kBytes: {
            const auto& c = static_cast<const BytesCommand&>(base);
            // The uint8_t values are promoted to int by std::to_string and print as numbers, not
            // as characters.
            return "bytes " + std::to_string(c.arg1) + " " + std::to_string(c.arg2) + " " + std::to_string(c.arg3) +
                   " " + std::to_string(c.arg4);
        }
        case kFlag: {
            const auto& c = static_cast<const FlagCommand&>(base);
            return "flag [" + c.arg1 + "] " + std::to_string(c.arg2) + " " + (c.arg3 ? "true" : "false");
        }
        case kNone:
            return "none";
    }
    return "?";
}

// Uses up the commands: it reads from the current position to the end, so a second call gives an
// empty list until Rewind or a new Parse.
std::vector<std::string> ReadAll(CScript& script) {
    std::vector<std::string> lines;
    while (const CCommandBase* command = script.NextCommand())
        lines.push_back(Describe(*command));
    return lines;
}

// The text is a std::string because one case holds a zero byte, at which a plain C string would
// end. The unnamed namespace keeps this type apart from others called ReadCase in the test
// program.
struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::string> commands;
    const char* logged = nullptr;  // part of the logged reason, when the text has a problem
};

TEST(ScriptReader, ReadsKeywordAndDefaultLinesWithTheirArguments) {
    // A problem either refuses the line or falls back to a value: a missing or oversized number
    // drops the command, while "abc" reads as 0 and keeps it. Bytes wrap, so 256 gives 0, 257
    // gives 1 and -1 gives 255. In the colour FzF the pairs are "Fz", "F" and nothing: F counts
    // 15*16 = 240 and bad or absent digits 0, which gives 240 240 0. The length 12 in the last
    // case carries the text past its zero byte, so the second command is really there to be
    // ignored.
    const ReadCase cases[] = {
        {"a keyword line", "int:5", {"int 5"}},
        {"a space before the colon keeps the keyword", "int ignored:7", {"int 7"}},
        {"an indented keyword line goes whole to the default", " int:5", {"text [ int:5]"}},
        {"an unknown keyword goes whole to the default", "hero:hi", {"text [hero:hi]"}},
        {"a line without colon goes to the default", "hello there", {"text [hello there]"}},
        {"keywords are case-sensitive", "INT:5", {"text [INT:5]"}},
        {"comments only at the line start", "# note\n #text", {"text [ #text]"}},
        {"empty lines and CR LF runs vanish", "\r\n\r\nint:1\r\n\n\nint:2\r", {"int 1", "int 2"}},
        {"a lone CR ends a line", "int:1\rint:2", {"int 1", "int 2"}},
        {"a run of commas is one separator", "two:,3,,4", {"two 3 4"}},
        {"blanks before a number are skipped", "two: 3 , \t4 ", {"two 3 4"}},
        {"text after a number is ignored", "two:3x,4", {"two 3 4"}, "has text after its number"},
        {"a text line keeps the text before its first comma", "one, two", {"text [one]"}},
        {"strings keep their blanks", "str: a b ", {"str [ a b ]"}},
        {"a missing string reads as empty", "str:", {"str []"}, "argument 1 is missing"},
        {"floats take fractions, exponents and signs", "mix:1,-.5,2e1,+3.25,-2", {"mix 1 -0.5 20 3.25 -2"}},
        {"a missing number refuses the line", "two:3\nint:1", {"int 1"}, "two: argument 2 is missing"},
        {"a number without digits reads as 0", "int:abc\ntwo:-,x7", {"int 0", "two 0 0"},
         "\"abc\" holds no number and reads as 0"},
        {"a blank number reads as 0", "two: ,4", {"two 0 4"}, "holds no number"},
        {"a number past 32 bits refuses the line", "int:99999999999", {}, "is out of range"},
        {"a float past its range refuses the line", "mix:1,1e99,0,0,0", {}, "is out of range"},
        {"infinity is not a decimal number and reads as 0", "mix:1,inf,0,0,0", {"mix 1 0 0 0 0"}, "holds no number"},
        {"arguments after the last are ignored", "int:1,2,3", {"int 1"}, "after the last one it takes"},
        {"bytes keep their low 8 bits", "bytes:256,257,-1,255", {"bytes 0 1 255 255"}},
        {"a bool is an integer other than 0", "flag:a,3,-2\nflag:b,0,0", {"flag [a] 3 true", "flag [b] 0 false"}},
        {"a character's colour is RRGGBB", "chr:vantor,160,-4,1,FF80a0", {"chr [vantor] 160 -4 1 255 128 160"}},
        {"bad and missing colour digits count as 0",
         "chr:x,1,2,3,FzF",
         {"chr [x] 1 2 3 240 240 0"},
         "not six hexadecimal digits"},
        {"a command without arguments ignores its text", "none:whatever,1", {"none"}},
        {"an over-long line is skipped",
         "int:1\n" + std::string(3000, 'a') + "\nint:2",
         {"int 1", "int 2"},
         "line 2: the line is 3000 bytes long"},
        {"a text ends at its first zero byte", std::string("int:1\n\0int:2", 12), {"int 1"}, "zero byte"},
    };
    for (const ReadCase& c : cases) {
        // A new script for each case, so neither commands nor registrations carry over.
        CScript script;
        RegisterAll(script, true);
        // The capture has to surround Parse, which is where the reasons are written.
        testing::internal::CaptureStderr();
        script.Parse(c.text, "case.txt");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ReadAll(script), c.commands) << c.name;
        // A case without an expected reason must leave the log empty, so a needless message fails
        // the test as well.
        if (c.logged)
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
        else
            EXPECT_EQ(log, "") << c.name;
    }
}

TEST(ScriptReader, WithoutADefaultClassOtherLinesAreDroppedWithAReason) {
    CScript script;
    RegisterAll(script, false);
    testing::internal::CaptureStderr();
    script.Parse("int:1\nhello\nhero:hi\n bpm:3\nint:2", "timeline.txt");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadAll(script), (std::vector<std::string>{"int 1", "int 2"}));
    EXPECT_NE(log.find("\"timeline.txt\" line 2: the line has no keyword"), std::string::npos) << log;
    EXPECT_NE(log.find("line 3: unknown keyword \"hero\""), std::string::npos) << log;
    EXPECT_NE(log.find("line 4: the line has no keyword"), std::string::npos) << log;
}

TEST(ScriptReader, RegistrationsKeepTheFirstKeywordAndTheLastDefault) {
    CScript script;
    script.Register<IntCommand>(kInt, "k");
    // Ignored, as "k" is taken: had it replaced the first, "k:5" would read as "str [5]".
    script.Register<StrCommand>(kStr, "k");
    script.Register<StrCommand>(kStr, "");
    // Replaces the default of the line before, so "plain" comes out under kText and not kStr.
    script.Register<StrCommand>(kText, "");
    script.Parse("k:5\nplain", "x");
    EXPECT_EQ(ReadAll(script), (std::vector<std::string>{"int 5", "text [plain]"}));
    // One id may serve several keywords.
    script.Register<IntCommand>(kInt, "k2");
    // The new keyword works from the next Parse on, and that Parse replaces the old commands: "int
    // 5" is gone from the list.
    script.Parse("k2:6", "x");
    EXPECT_EQ(ReadAll(script), (std::vector<std::string>{"int 6"}));
}

TEST(ScriptReader, HandsCommandsOutOnceAndRewinds) {
    CScript script;
    RegisterAll(script, true);
    script.Parse("", "empty");
    EXPECT_EQ(script.NextCommand(), nullptr);
    script.Parse("int:1\nint:2", "x");
    // Reading to the end leaves the position there, and asking again gives null without starting
    // over.
    EXPECT_EQ(ReadAll(script).size(), 2u);
    EXPECT_EQ(script.NextCommand(), nullptr);
    script.Rewind();
    EXPECT_EQ(ReadAll(script), (std::vector<std::string>{"int 1", "int 2"}));
    script.ClearCommands();
    EXPECT_EQ(script.NextCommand(), nullptr);
    // Without registrations nothing is parsed.
    script.ClearFactories();
    // Captured just to keep the expected messages out of the test output; the text is thrown away.
    testing::internal::CaptureStderr();
    script.Parse("int:1\ntext", "x");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(script.CommandCount(), 0u);
}

TEST(ScriptReader, LoadsThePackagedScriptAndAFailedLoadKeepsTheLastOne) {
    // The archive holds the entry as .cv0 in the converted encoding, while Load is asked for the
    // .txt name. The test thus covers the change of name and the decoding together.
    test_support::ScopedArchive archive({{"data/scene/test/a.cv0", EncodeConvertedText("int:4\r\nint:5\r\n")}});
    ASSERT_TRUE(archive.Mounted());
    CScript script;
    RegisterAll(script, true);
    ASSERT_TRUE(script.Load("data/scene/test/a.txt"));
    // Takes "int 4" so that the position stands in the middle of the script when the next load
    // fails.
    ASSERT_NE(script.NextCommand(), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(script.Load("data/scene/test/b.txt"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\"data/scene/test/b.txt\" cannot be read"),
              std::string::npos);
    // Just the second command is left: the failed load kept the commands and also the reading
    // position.
    EXPECT_EQ(ReadAll(script), (std::vector<std::string>{"int 5"}));
}

}  // namespace
