#pragma once

// What the menus say after saving a match's replay: whether the file was written.
inline constexpr const char* kReplaySaveFailedText = "文档创建失败";
inline constexpr const char* kReplaySavedText = "录像已保存";
