/*
 * Checks how the sound output is chosen from the process environment. ScopedEnv sets or clears a
 * variable and MakeFolder stands in for the runtime folder, so the answer does not depend on the
 * session running the tests. The environment is shared by the whole process, so each change is
 * undone at the end of its scope.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/audio/sound_output.h"

namespace {

// Sets an environment variable for the test's scope and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied before the change, because setenv
    // may invalidate the pointer from getenv, and an empty optional means it was not set. The name
    // is kept as a pointer, so it must outlive the object; the tests pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The process id keeps parallel runs apart, and removing the folder first clears what an aborted
// run left.
std::filesystem::path MakeFolder(const std::string& name) {
    auto folder = std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TEST(SoundOutput, ADriverTheUserChoseIsKept) {
    ScopedEnv driver("ALSOFT_DRIVERS", "pulse");
    EXPECT_FALSE(platform::audio::ChooseSilentOutputWithoutSoundDevice());
    EXPECT_STREQ(std::getenv("ALSOFT_DRIVERS"), "pulse");
}

TEST(SoundOutput, ARunningSoundServerCountsAsOutput) {
    const auto runtime = MakeFolder("sound_output_runtime");
    std::filesystem::create_directories(runtime / "pulse");
    // An ordinary one-byte file is enough to count as the server's entry. PULSE_SERVER is cleared
    // below so that it cannot decide the result.
    std::ofstream(runtime / "pulse" / "native").put('\0');
    ScopedEnv server("PULSE_SERVER", nullptr);
    ScopedEnv dir("XDG_RUNTIME_DIR", runtime.c_str());
    EXPECT_TRUE(platform::audio::HasSoundOutput());
    std::filesystem::remove_all(runtime);
}

// On a machine without a sound card or server (CI) the null output is chosen; elsewhere the
// system's own driver stays in charge.
TEST(SoundOutput, WithoutAnyOutputTheNullDriverIsChosen) {
    const auto runtime = MakeFolder("sound_output_empty");
    ScopedEnv server("PULSE_SERVER", nullptr);
    ScopedEnv dir("XDG_RUNTIME_DIR", runtime.c_str());
    // Besides clearing the variable, this undoes the "null" that the choice may set.
    ScopedEnv driver("ALSOFT_DRIVERS", nullptr);
    const bool hasOutput = platform::audio::HasSoundOutput();
    EXPECT_EQ(platform::audio::ChooseSilentOutputWithoutSoundDevice(), !hasOutput);
    if (!hasOutput)
        EXPECT_STREQ(std::getenv("ALSOFT_DRIVERS"), "null");
    else
        EXPECT_EQ(std::getenv("ALSOFT_DRIVERS"), nullptr);
    std::filesystem::remove_all(runtime);
}
