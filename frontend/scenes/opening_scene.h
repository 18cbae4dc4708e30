#pragma once

#include "frontend/scenes/scene_ids.h"
#include "script/timeline_player.h"

// The opening: plays the opening timeline; the title follows when it ends or when decide is
// pressed.
class Opening : public CSceneBase {
public:
    Opening();
    ~Opening() override;

    SceneId Update() override;
    bool Draw() override;

private:
    CTimelinePlayer timeline_;
};
