#pragma once

#include "battle/stage/background_base.h"

// The open-sky stages 36, 37 and 38: a sky colour that follows the weather tint above the
// picture's sky line, and two clouds drifting left that come back from the right. Each of the three
// is a stage background of its own, with the same fields (the counter and the two clouds); they
// share this base for the clouds' code, and stage 37 is made by stage 36's code with its own
// pictures. Nothing outside the stages sees the difference: the background manager holds each as
// a BackgroundBase.
class CloudStageBase : public BackgroundBase {
public:
    int32_t frameCounter = 0;
    float cloudX1 = -400.0f;  // the large cloud
    float cloudX2 = -300.0f;  // the small cloud

protected:
    static constexpr int32_t kYOffset = 86;

    // The clouds drift by 1.5 and 1.0 units a frame and come back at x 800.
    void StepClouds();
    // The large cloud (layer k) and the small one (layer k + 1), each scrolled with the stage.
    void DrawClouds(size_t k);
};

// Stage 36: sky, clouds behind the tiles, two spinning signs in front of them.
class BG36 : public CloudStageBase {
public:
    BG36();

    void Update() override;
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void SetupShadow(CEffectSprite& sprite) override { SetupStandardShadow(sprite); }

protected:
    // Stage 37 is stage 36 with pictures of its own, and without the second sign.
    BG36(int32_t stageNumber, bool secondSign);
};

// Stage 37: as stage 36, with one sign (its second sign has no picture).
class BG37 : public BG36 {
public:
    BG37();
};

// Stage 38: an upper sky and a lower ground colour, the tiles, and the clouds in front of them.
class BG38 : public CloudStageBase {
public:
    BG38();

    void Update() override { StepClouds(); }
    void DrawFront() override {}
    void DrawMiddle() override {}
    void DrawBack() override;
    void SetupShadow(CEffectSprite& sprite) override { SetupStandardShadow(sprite); }
};
