#pragma once

// Stand-in for the timeline player until scripts and story are built: it loads no timeline, so
// every timeline has ended as soon as it starts and draws nothing. The opening therefore goes on
// to the title at once, and a staff roll ends at once.

#include <string>

class CTimelinePlayer {
public:
    // Registers the timeline keywords with the script reader.
    void RegisterCommands() {}
    // Takes the timeline script (a name under "data/scene/"); true when the script exists.
    bool Load(const std::string& path);
    // Advances the timeline; false once its end time is reached.
    bool Update() { return false; }
    // Draws the timeline's sprites inside a begun scene.
    void Draw() {}
    // Empties events, textures, sprites and the script.
    void Clear() { path_.clear(); }

    // Set when the timeline fires its "notify" event.
    bool notify = false;

private:
    std::string path_;
};
