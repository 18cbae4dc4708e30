// Two random draws in one expression whose order C++ leaves open (two arguments of one call, two
// operands of +) draw the same numbers into different places under gcc, which evaluates arguments
// right to left, and clang, left to right: a GCC build and a Clang build of the game then play the
// same match apart, over the network or from each other's replays, and nobody is told. Every
// source file of the fighters, the fighter framework, the battle and the rest of the game is read
// for them here, so a fighter added later is checked as it lands. A draw is a call of the shared
// generator (RandomU32, RandomInt) or of a function every body of which makes one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "random_draw_order_scan.h"
#include "support/build_paths.h"

namespace fs = std::filesystem;

namespace {

using draw_order::Finding;
using draw_order::SourceFile;

const std::set<std::string> kGeneratorDraws = {"RandomU32", "RandomInt"};

// The game's folders: read for the functions that draw, and checked.
const char* const kGameFolders[] = {"fighters", "fighter", "battle", "engine", "game", "script", "frontend", "net"};

std::vector<SourceFile> ReadFolder(const fs::path& root, const char* folder) {
    std::vector<SourceFile> files;
    if (!fs::is_directory(root / folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({entry.path().lexically_relative(root).generic_string(), text.str()});
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.name < b.name; });
    return files;
}

// Every source file of the game folders, read once for the tests below.
const std::vector<SourceFile>& GameSources() {
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> all;
        for (const char* folder : kGameFolders)
            for (SourceFile& file : ReadFolder(test_paths::SourceDir(), folder))
                all.push_back(std::move(file));
        return all;
    }();
    return files;
}

// The shared helpers that draw, as the fighters use them; the snippets below call them.
const char* const kHelpers = R"(
inline int32_t Dice(uint32_t n) { return static_cast<int32_t>(RandomInt(n)); }
inline float DiceF(uint32_t n) { return static_cast<float>(Dice(n)); }
int32_t CharacterEx::RandomRange(int32_t low, int32_t high) { return low + Dice(high - low + 1); }
)";

std::vector<Finding> Scan(const std::string& snippet) {
    const std::vector<SourceFile> files = {{"helpers.h", kHelpers}, {"snippet.cpp", snippet}};
    return draw_order::FindUnorderedDraws(files[1], draw_order::DrawingFunctions(files, kGeneratorDraws));
}

struct Snippet {
    const char* what;
    const char* code;
    std::vector<int> lines;  // of the findings: the line of each pair's first draw
};

}  // namespace

// The seven places that made every match with Quessa, and Ombrel's and Gessamy's 545-553 skills,
// play differently in a GCC and a Clang build, as they were written: each is found, at its line.
TEST(RandomDrawOrder, FindsTheSevenPlacesThatPartedGccAndClangBuilds) {
    const Snippet places[] = {
        {"Quessa's debris copy", "Copy(*this, DiceF(360), 1.0f + 0.1f * DiceF(10), 2.0f);", {1}},
        {"Ombrel's orb cores",
         "if (count % 4 == 0)\n"
         "    SpawnChild(*this, kCore, x, y, direction, 1, DiceF(360), DiceF(125) + 50.0f, 3.0f);",
         {2}},
        {"Ombrel's fast summons",
         "Spawn(*this, kSummon, x, y, direction, 1, DiceF(360), DiceF(75) * 0.1f + 7.5f, 1.0f);",
         {1}},
        {"Ombrel's slow summons",
         "Spawn(*this, kSummon, x, y, direction, 1, DiceF(360), DiceF(25) * 0.1f + 2.5f, 1.0f);",
         {1}},
        {"Gessamy's pair ends, over two lines",
         "if (sequenceElapsed % 60 == 0)\n"
         "    shared_objects::SpawnChild(*this, kPairEnd, x, y, direction, kFront, DiceF(360), (DiceF(10) - 5.0f) * "
         "0.2f,\n"
         "                               4.0f);",
         {2}},
        {"Gessamy's rising pair ends",
         "shared_objects::Spawn(*this, kPairEnd, x, y, direction, kFront, DiceF(360), DiceF(20) + 10.0f, 5.0f);",
         {1}},
        {"Gessamy's falling pair ends",
         "shared_objects::SpawnChild(*this, kPairEnd, x, y, direction, kFront, DiceF(360), DiceF(20) - 10.0f, 6.0f);",
         {1}},
    };
    for (const Snippet& place : places) {
        SCOPED_TRACE(place.what);
        const std::vector<Finding> found = Scan(place.code);
        ASSERT_EQ(found.size(), place.lines.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].line, place.lines[i]);
            EXPECT_EQ(found[i].file, "snippet.cpp");
        }
    }
}

// What C++ leaves open is found; what it orders (and what is no draw) passes.
TEST(RandomDrawOrder, TellsOpenOrdersFromFixedOnes) {
    const Snippet cases[] = {
        // Open.
        {"two operands of +", "x = DiceF(10) * 0.1f + DiceF(3);", {1}},
        {"two operands of a comparison", "if (Dice(4) < Dice(8)) Step();", {1}},
        {"a call's draws nested in two arguments", "Spawn(Scale(DiceF(3)), Turn(DiceF(360)));", {1}},
        {"a function that draws, twice", "Spawn(RandomRange(1, 3), RandomRange(4, 6));", {1}},
        {"the generator itself", "Place(RandomU32() % 360, RandomInt(5));", {1}},
        {"a return value", "return Dice(3) - Dice(3);", {1}},
        {"a constructor's arguments", "const Point p(DiceF(640), DiceF(480));", {1}},
        {"three draws: two pairs", "Spawn(DiceF(1), DiceF(2), DiceF(3));", {1, 1}},
        {"a template call", "v = std::max<int32_t>(Dice(3), Dice(5));", {1}},
        {"after a lambda argument", "Each([&](int i) { Use(i); }, Dice(3), Dice(4));", {1}},
        // Ordered.
        {"separate statements", "const float angle = DiceF(360);\nSpawn(angle, DiceF(13) + 5.0f);", {}},
        {"a condition and its statement", "if (Dice(100) < 30)\n    x = DiceF(5);\nelse\n    y = DiceF(6);", {}},
        {"a loop's draws", "for (int i = Dice(3); i < 10; ++i) Spawn(DiceF(360));", {}},
        {"&& and ||", "if (Dice(2) == 0 && Dice(3) == 1 || Dice(4) > 2) Step();", {}},
        {"the branches of ?:", "x = Dice(2) == 0 ? DiceF(5) : DiceF(6);", {}},
        {"an assignment's sides", "values[Dice(3)] = Dice(8);", {}},
        {"a braced list", "const float pair[2] = {DiceF(5), DiceF(6)};", {}},
        {"declarators", "const float a = DiceF(5), b = DiceF(6);", {}},
        {"a draw in a draw's argument", "x = Dice(Dice(5) + 1);", {}},
        {"a call's object and its arguments", "Pick(Dice(3)).Place(DiceF(4));", {}},
        {"a lambda body beside an argument", "Each(Dice(3), [&] { Use(Dice(4)); });", {}},
        {"two functions", "void A() { Spawn(DiceF(1)); }\nvoid B() { Spawn(DiceF(2)); }", {}},
        {"words in comments and strings", "// Spawn(DiceF(1), DiceF(2))\nLog(\"DiceF(1), DiceF(2)\", Dice(3));", {}},
        {"no call", "auto* draw = &Dice;\nSpawn(draw, Dice(3));", {}},
    };
    for (const Snippet& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Finding> found = Scan(c.code);
        std::vector<int> lines;
        for (const Finding& f : found)
            lines.push_back(f.line);
        EXPECT_EQ(lines, c.lines);
        for (const Finding& f : found)
            EXPECT_NE(draw_order::Describe(f).find("snippet.cpp:"), std::string::npos);
    }
}

// Functions that draw are found through their bodies, so a new helper that wraps a draw is checked
// with no list to keep; and the helpers the fighters use today are among them.
TEST(RandomDrawOrder, FindsTheFunctionsThatDraw) {
    const std::vector<SourceFile> files = {
        {"a.cpp",
         "float Angle() { return DiceF(360); }\n"
         "Thing::Thing(int n) : count(n), angle(Angle()) {}\n"
         "float Quiet(int n) const { return n * 2.0f; }\n"},
        {"b.h", kHelpers},
    };
    const std::set<std::string> drawing = draw_order::DrawingFunctions(files, kGeneratorDraws);
    for (const char* name : {"Dice", "DiceF", "RandomRange", "Angle", "Thing"})
        EXPECT_EQ(drawing.count(name), 1u) << name;
    EXPECT_EQ(drawing.count("Quiet"), 0u);

    const std::set<std::string> gameDrawing = draw_order::DrawingFunctions(GameSources(), kGeneratorDraws);
    for (const char* name : {"Dice", "DiceF", "RandomSigned", "RollStoryStep", "RandomRange"})
        EXPECT_EQ(gameDrawing.count(name), 1u) << name;
}

// The check itself: no two draws of one expression in an open order anywhere in the fighters, the
// framework, the battle or the rest of the game. A finding names the file and line; draw into named locals, one
// statement each, in the order the move reads.
TEST(RandomDrawOrder, NoExpressionOfTheGameDrawsTwiceInAnOpenOrder) {
    const std::set<std::string> drawing = draw_order::DrawingFunctions(GameSources(), kGeneratorDraws);
    for (const SourceFile& file : GameSources())
        for (const Finding& finding : draw_order::FindUnorderedDraws(file, drawing))
            ADD_FAILURE() << draw_order::Describe(finding);
    EXPECT_GT(GameSources().size(), 100u) << "the sources were not found under " << test_paths::SourceDir();
}
