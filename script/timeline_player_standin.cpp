/*
 * Remembers the timeline's path and reports whether its text loads; the text itself is dropped.
 */
#include "script/timeline_player_standin.h"

#include "engine/io/text_file.h"
#include "engine/io/resource_loaders.h"

bool CTimelinePlayer::Load(const std::string& path) {
    path_ = path;
    FileBuffer script;
    return LoadTextResource(script, path);
}
