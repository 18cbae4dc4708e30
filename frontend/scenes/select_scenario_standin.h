#pragma once

// Stand-in for the scenario-select scene until the front end builds it: it goes back to the
// title at once.

#include "frontend/scenes/scene_ids.h"

class CSelectScenario : public CSceneBase {
public:
    SceneId Update() override { return kSceneTitle; }
    bool Draw() override;
};
