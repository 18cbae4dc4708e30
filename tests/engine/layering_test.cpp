// The program's folders are layers, each including only the layers below it:
//     platform <- engine <- game <- fighter <- battle <- fighters <- script <- net <- frontend <- app
// Every include of every file under them is read and resolved the way the compiler resolves it.
// Where the design makes a lower layer reach a higher one, the seam is one named header, listed
// below with the folder that may include it and why; everything else a lower layer needs of a
// higher one is handed to it at start-up (hooks and links the higher layer installs).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/build_paths.h"

namespace fs = std::filesystem;

namespace {

// The layers from the bottom up.
const std::vector<std::string> kLayers = {"platform", "engine", "game",  "fighter",  "battle",
                                          "fighters", "script", "net",   "frontend", "app"};

// The seams where a layer includes one header of a layer above it.
struct Seam {
    const char* folder;  // the lower layer that may include it
    const char* header;
    const char* reason;
};

const Seam kSeams[] = {
    {"fighter", "battle/battle_state.h",
     "the fighters read the battle-wide state (stage floor and walls, weather, difficulty, frame count) every frame"},
    {"fighter", "battle/environment.h",
     "the fighters call the battle's environment operations (stage, weather, floor) as every battle object does"},
    {"battle", "script/scenario_data.h", "the versus battle plays the winner's quote, a scenario script, as a member"},
};

// The layer of a path relative to the source root, or -1 for a folder outside the layers.
int LayerOf(const fs::path& relative) {
    if (relative.empty())
        return -1;
    const std::string top = relative.begin()->string();
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == top)
            return static_cast<int>(i);
    return -1;
}

bool IsSeam(const std::string& folder, const std::string& header) {
    for (const Seam& seam : kSeams)
        if (folder == seam.folder && header == seam.header)
            return true;
    return false;
}

struct UpwardInclude {
    std::string file;  // relative to the source root
    int line = 0;
    std::string include;  // the directive as written
};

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

// Every include of the tree at root that names a file of a higher layer, other than the seams.
std::vector<UpwardInclude> FindUpwardIncludes(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<UpwardInclude> found;
    for (const std::string& layer : kLayers) {
        if (!fs::is_directory(root / layer))
            continue;
        const int rank = LayerOf(layer);
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / layer))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::smatch match;
                if (!std::regex_search(text, match, kInclude))
                    continue;
                const fs::path target = IncludedFile(root, file, match[2].str(), match[1].str() == "\"");
                if (LayerOf(target) > rank && !IsSeam(layer, target.generic_string()))
                    found.push_back({file.lexically_relative(root).generic_string(), line, text});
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

TEST(Layering, EveryLayerIncludesOnlyTheLayersBelowItAndTheNamedSeams) {
    const std::vector<UpwardInclude> upward = FindUpwardIncludes(test_paths::SourceDir());
    EXPECT_TRUE(upward.empty()) << "each folder includes only the folders below it (platform <- engine <- game <- "
                                   "fighter <- battle <- fighters <- script <- net <- frontend <- app) and the "
                                   "seams listed in this test; these do not:\n"
                                << Describe(upward);
}

TEST(Layering, EverySeamIsAHeaderThatExistsAndLiesAboveTheFolderThatIncludesIt) {
    for (const Seam& seam : kSeams) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(test_paths::SourceDir()) / seam.header)) << seam.header;
        EXPECT_GT(LayerOf(seam.header), LayerOf(seam.folder)) << seam.header << " is no seam for " << seam.folder;
    }
}

TEST_F(LayeringFixture, EveryWayOfReachingAHigherLayerIsNamedWithItsFileAndLine) {
    for (const char* header : {"battle/camera.h", "battle/battle_state.h", "frontend/menu.h", "fighter/character.h",
                               "app/main.h", "net/session.h"})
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
    Write("fighter/frame.cpp",
          "#include \"battle/battle_state.h\"\n"  // a seam of the fighter layer
          "#include \"battle/camera.h\"\n"
          "#include \"fighter/character.h\"\n");
    Write("game/mode.cpp",
          "#include \"battle/battle_state.h\"\n"  // a seam of another layer is none of this one's
          "#include \"net/session.h\"\n");
    Write("frontend/title.cpp", "#include \"net/session.h\"\n#include \"app/main.h\"\n");

    const std::vector<UpwardInclude> upward = FindUpwardIncludes(root_);
    ASSERT_EQ(upward.size(), 9u) << Describe(upward);
    EXPECT_EQ(upward[0].file, "platform/os/start.cpp");
    EXPECT_EQ(upward[0].line, 2);
    EXPECT_EQ(upward[1].include, "#include \"engine/effect/own.h\"") << "the platform layer is below the engine";
    EXPECT_EQ(upward[2].file, "engine/effect/draw.cpp");
    EXPECT_EQ(upward[2].line, 6);
    EXPECT_EQ(upward[2].include, "#include \"battle/camera.h\"");
    EXPECT_EQ(upward[3].line, 7);
    EXPECT_EQ(upward[4].include, "#include \"../../fighter/character.h\"");
    EXPECT_EQ(upward[5].file, "game/mode.cpp");
    EXPECT_EQ(upward[5].line, 1);
    EXPECT_EQ(upward[6].line, 2);
    EXPECT_EQ(upward[7].file, "fighter/frame.cpp");
    EXPECT_EQ(upward[7].line, 2) << "the camera is no seam";
    EXPECT_EQ(upward[8].file, "frontend/title.cpp");
    EXPECT_EQ(upward[8].line, 2);
    EXPECT_NE(Describe(upward).find("engine/effect/draw.cpp:8: #include \"../../fighter/character.h\""),
              std::string::npos);
}
