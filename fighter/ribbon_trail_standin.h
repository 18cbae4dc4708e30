#pragma once

#include <cstdint>

#include "engine/effect/animation_object.h"
#include "engine/effect/frame_data.h"

// Stand-in for the ribbon trail until the framework builds it: it keeps what Init was given and
// counts its updates, and draws nothing. The real trail follows its owner as a textured band.
class CRibbonTrail {
public:
    void Init(AnimationObject* trailOwner, const FrameData& frame, float bandWidth, int32_t pointLimit,
              int32_t segmentSubdivisions, uint32_t blend) {
        owner = trailOwner;
        textureIndex = frame.textureIndex;
        width = bandWidth;
        maxPoints = pointLimit;
        subdivisions = segmentSubdivisions;
        blendMode = blend;
        active = 1;
        shrink = 0;
    }
    void SetColor(uint32_t argb) { colour = argb; }
    void Update() { ++updates; }
    void Draw() {}

    AnimationObject* owner = nullptr;
    int32_t textureIndex = 0;
    float width = 0.0f;
    int32_t maxPoints = 0;
    int32_t subdivisions = 0;
    uint32_t blendMode = 0;
    uint32_t colour = 0xFFFFFFFFu;
    uint8_t active = 0;
    int8_t shrink = 0;
    uint32_t updates = 0;
};
