#pragma once

// What the menus say after saving a match's replay: whether the file was written.
inline constexpr const char* kReplaySaveFailedText = "文档创建失败";
inline constexpr const char* kReplaySavedText = "录像已保存";
// What the replay menu says when the chosen replay cannot be played (another data version, a
// damaged or unreadable file).
inline constexpr const char* kReplayLoadFailedText = "录像读取失败";
