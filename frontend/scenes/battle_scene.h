#pragma once

#include <cstdint>

#include "frontend/scenes/scene_ids.h"

// The battle: the match's battle manager once per tick. Its result picks the next scene.
class CBattle : public IScene {
public:
    CBattle() = default;
    // Starts loader job 5, which tears the battle down at idle priority.
    ~CBattle() override;

    SceneId Update() override;
    // With the settings' every-other-frame option only every second call draws; the others
    // return false so that the frame is not presented.
    bool Draw() override;
    void OnLeave(SceneId next) override;

protected:
    // Drawn over the battle, last (the network battles' waiting line).
    virtual void DrawOverlay() {}

    uint8_t drawToggle_ = 0;
};
