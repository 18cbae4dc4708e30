#pragma once

#include <cstdint>

#include "frontend/scenes/scene_ids.h"
#include "script/timeline_player.h"

// The ending of a story: the story's ending script, then the staff roll that the script asks
// for; the title follows.
class Ending : public IScene {
public:
    SceneId Update() override;
    bool Draw() override;
    void OnEnter(SceneId previous) override;
    void OnLeave(SceneId next) override;
    ~Ending() override;

private:
    CTimelinePlayer timeline_;
    uint8_t staffRollRunning_ = 0;
    uint8_t storyRunning_ = 1;
};
