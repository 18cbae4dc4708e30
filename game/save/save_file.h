#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Disk access shared by the saved files (settings, profiles, replays, score data).
//
// Every file is written to a temporary file beside it, flushed and then renamed over the old
// one, so a failed or interrupted save leaves the old file whole. Paths use '/'.

// The folder the saved files live in, "" for the current folder (the executable's folder once
// the program has started). Tests point it at a scratch folder.
void SetSaveFolder(const std::string& folder);
const std::string& GetSaveFolder();
// `relative` inside the save folder.
std::string SavePath(const std::string& relative);

enum class ReadResult { kOk, kMissing, kTooLarge, kFailed };

// Reads a whole file of at most `maxBytes` bytes. kMissing when it does not exist; kTooLarge
// when it is larger (nothing is read); kFailed when it exists but cannot be read. `error` gets a
// readable reason for the last two. Mend: each saved file has a size no file of its format
// reaches; a larger one is refused unread rather than read whole into memory.
ReadResult ReadSavedFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out, std::string* error);

// Writes `bytes` as the new content of `path` through a temporary file and a rename. The old file
// stays untouched on failure; `error` then says why.
bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes, std::string* error);

// True when anything, even a broken link, has the name `path`.
bool SavedFileExists(const std::string& path);
// Writes `bytes` as a new file `path`, complete or not at all; an existing file is never
// replaced (false, with `existed` set).
bool WriteNewFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error,
                  bool* existed = nullptr);
// Gives a file a new name in one step. With `replace` a file already named `to` is replaced (it
// stays whole when the move fails); without it the move fails, `existed` set, and both files stay.
bool MoveSavedFile(const std::string& from, const std::string& to, bool replace, std::string* error,
                   bool* existed = nullptr);
bool RemoveSavedFile(const std::string& path, std::string* error);

// Creates a folder and every missing parent ("mkdir -p"); true when it exists afterwards.
// Otherwise `error` names the path that failed and the system's reason.
bool MakeFolderPath(const std::string& folder, std::string* error = nullptr);

// Renames an unreadable file (or whatever stands in its place, a folder too) to `path` + ".bad",
// so that fresh data written later do not destroy what may still be rescued. An older copy is
// never replaced: the next free name of ".bad", ".bad2", ".bad3" ... is taken. Returns the name
// used, "" when nothing could be moved.
std::string KeepAsideAsBad(const std::string& path);

// A name the player (or a network peer) chose, made safe for use as one file name: path
// separators, control characters and characters that file systems refuse become '_', a name
// made of dots only becomes underscores, and an empty name stays empty.
std::string SanitiseFileName(const std::string& name);
// True when `name` is one plain file name inside a folder: not empty, no separator, no control
// character, not "." or "..".
bool IsPlainFileName(const std::string& name);

// Byte length of the UTF-8 character that starts with `lead` (1 for a stray continuation byte or
// an invalid lead, so that walking a damaged text always advances).
size_t Utf8CharLength(uint8_t lead);
// Cuts `text` at the first character boundary at or after `bytes`: characters are kept while the
// position before them is below `bytes`. A character starting just before the limit is kept
// whole, never split.
std::string CutAtCharacter(const std::string& text, size_t bytes);
// The longest prefix of whole characters that fits in `bytes`.
std::string FitToBytes(const std::string& text, size_t bytes);
