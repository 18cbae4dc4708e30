// The engine and the platform layer include nothing of the game above them, and the platform layer
// nothing of the engine: every include of every file under engine/ and platform/ is read and
// resolved the way the compiler resolves it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/build_paths.h"

namespace fs = std::filesystem;

namespace {

// Each lower folder and the folders above it, which it must not include.
struct LowerFolder {
    const char* folder;
    std::vector<std::string> above;
};

const LowerFolder kLowerFolders[] = {
    {"engine", {"frontend", "battle", "fighter", "fighters", "script", "net", "app"}},
    {"platform", {"frontend", "battle", "fighter", "fighters", "script", "net", "app", "engine"}},
};

struct UpwardInclude {
    std::string file;  // relative to the source root
    int line = 0;
    std::string include;  // the directive as written
};

bool IsAbove(const LowerFolder& lower, const std::string& folder) {
    for (const std::string& above : lower.above)
        if (folder == above)
            return true;
    return false;
}

// The source-tree file an include names, relative to the root; empty when it names none (a
// system or library header). A quoted include is looked for beside the including file first.
fs::path IncludedFile(const fs::path& root, const fs::path& includer, const std::string& name, bool quoted) {
    std::vector<fs::path> candidates;
    if (quoted)
        candidates.push_back(includer.parent_path() / name);
    candidates.push_back(root / name);
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (!fs::is_regular_file(candidate, error))
            continue;
        const fs::path relative = fs::weakly_canonical(candidate).lexically_relative(fs::weakly_canonical(root));
        if (!relative.empty() && *relative.begin() != "..")
            return relative;
    }
    return {};
}

// Every include under the lower folders of the tree at root that names a file of a folder above.
std::vector<UpwardInclude> FindUpwardIncludes(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<UpwardInclude> found;
    for (const LowerFolder& lower : kLowerFolders) {
        if (!fs::is_directory(root / lower.folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / lower.folder)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::smatch match;
                if (!std::regex_search(text, match, kInclude))
                    continue;
                const fs::path target = IncludedFile(root, entry.path(), match[2].str(), match[1].str() == "\"");
                if (!target.empty() && IsAbove(lower, target.begin()->string()))
                    found.push_back({entry.path().lexically_relative(root).generic_string(), line, text});
            }
        }
    }
    return found;
}

std::string Describe(const std::vector<UpwardInclude>& includes) {
    std::string text;
    for (const UpwardInclude& include : includes)
        text += "  " + include.file + ":" + std::to_string(include.line) + ": " + include.include + "\n";
    return text;
}

// A small source tree of its own.
class LayeringFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::path(::testing::TempDir()) /
                ("skyvault_layering_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(root_, error);
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name) << text;
    }

    fs::path root_;
};

}  // namespace

TEST(Layering, EngineAndPlatformIncludeNothingOfTheGameAndPlatformNothingOfTheEngine) {
    const std::vector<UpwardInclude> upward = FindUpwardIncludes(test_paths::SourceDir());
    EXPECT_TRUE(upward.empty()) << "engine/ and platform/ must not include the game's folders (frontend, battle, "
                                   "fighter, fighters, script, net, app), nor platform/ the engine; these do:\n"
                                << Describe(upward);
}

TEST_F(LayeringFixture, EveryWayOfReachingAGameFolderIsNamedWithItsFileAndLine) {
    for (const char* header : {"battle/camera.h", "frontend/menu.h", "fighter/character.h", "app/main.h"})
        Write(header, "#pragma once\n");
    Write("engine/effect/own.h", "#pragma once\n");
    Write("engine/effect/battle/local.h", "#pragma once\n");
    Write("engine/effect/draw.cpp",
          "#include \"engine/effect/own.h\"\n"  // the engine's own
          "#include \"own.h\"\n"                // beside the file
          "#include \"battle/local.h\"\n"       // a folder of the engine's own that shares a game name
          "#include <net/if.h>\n"               // a system header under a game folder's name
          "#include <vector>\n"
          "#include \"battle/camera.h\"\n"
          "  #  include <frontend/menu.h>\n"
          "#include \"../../fighter/character.h\"\n");
    Write("platform/os/start.cpp",
          "// #include \"app/main.h\" in a comment is no include\n"
          "#include \"app/main.h\"\n"
          "#include \"engine/effect/own.h\"\n");

    const std::vector<UpwardInclude> upward = FindUpwardIncludes(root_);
    ASSERT_EQ(upward.size(), 5u) << Describe(upward);
    EXPECT_EQ(upward[0].file, "engine/effect/draw.cpp");
    EXPECT_EQ(upward[0].line, 6);
    EXPECT_EQ(upward[0].include, "#include \"battle/camera.h\"");
    EXPECT_EQ(upward[1].line, 7);
    EXPECT_EQ(upward[2].include, "#include \"../../fighter/character.h\"");
    EXPECT_EQ(upward[3].file, "platform/os/start.cpp");
    EXPECT_EQ(upward[3].line, 2);
    EXPECT_EQ(upward[4].include, "#include \"engine/effect/own.h\"") << "the platform layer is below the engine";
    EXPECT_NE(Describe(upward).find("engine/effect/draw.cpp:8: #include \"../../fighter/character.h\""),
              std::string::npos);
}
