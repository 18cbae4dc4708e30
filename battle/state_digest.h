#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct MatchSettings;

// A digest of the battle's simulation state, written once a second of battle frames to a log
// when one is open: a recorded match and its replay write the same lines, so a replay that parts
// from the match it recorded shows in the first second that differs. The program opens the log
// when SKYVAULT_STATE_DIGEST_LOG names a file (the end-to-end replay test compares a match with
// its playback this way).
namespace state_digest {

// Battle frames between two digests.
constexpr uint32_t kFramesPerDigest = 60;

// Appends to the file from now on; false when it cannot be opened.
bool OpenLog(const std::string& path);
void CloseLog();
bool LogOpen();

// The digest of the battle now: the whole running battle's state hash, the one the tests compare
// tick by tick (battle/state_hash.h).
uint64_t Digest();

// A match's set-up was loaded: a line naming the mode, the replay state and the seed.
void NoteMatchStart(const MatchSettings& settings);
// A battle frame ended in the battle state given: every kFramesPerDigest frames, a line with the
// frame and the digest, and once a match, in the first frame of its end, a line "end frame <n>
// <digest>". A played-back match goes back to the title a while after its end, when the recorded
// one goes on to its result: the end line says where the two may part. The first frame that ends
// in another state than the one before writes "state <name> frame <n>" (intro, round-call, fight,
// round-end, intermission, match-end, result, finished): what the battle did when, however slowly
// a loaded machine drew it.
void NoteFrameEnd(int32_t battleState);

// A step of the scene a scenario plays (a story's stage, its intermissions and outcomes, the
// ending): a line "scene <frame> <what>", the frame counted from the scene's start. What a scene
// showed, for how many frames and what ended each wait, as the program played it.
void NoteScene(uint32_t frame, std::string_view what);

// A moment of the battle that shows for a few frames only (a light bursting on its cue): a line
// "battle frame <n> <what>", the battle frame it happened in. A run that looks for it reads it
// here, where a loaded machine's screenshots, seconds apart, can miss it.
void NoteBattle(std::string_view what);

}  // namespace state_digest
