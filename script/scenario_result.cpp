/*
 * Drives a result screen by frame count over panels found by id in a loaded design. Update turns
 * the frame number into the fade, the panel offsets and the letter styles, and Draw paints from
 * that stored state. Phases 0 and 1 end at a fixed frame, phase 2 lasts until Advance is called,
 * and phase 3 ends by calling Init, which hides the screen and restores the grades.
 */
#include "script/scenario_result.h"

#include <algorithm>

#include "battle/battle_front_end.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "game/game_system.h"
#include "game/save/score_data.h"

namespace {

constexpr const char* kDesignPath = "data/infoeffect/result/result.dat";
constexpr const char* kLetterPath = "data/infoeffect/result/rankFont.bmp";
constexpr int32_t kPanelId = 6;
constexpr int32_t kSlideIds[CScenarioResult::kGradeCount] = {3, 4, 5};
constexpr int32_t kAnchorIds[CScenarioResult::kGradeCount] = {10, 20, 30};
constexpr int32_t kLetterCell = 64;

constexpr int32_t kFadeInFrames = 30;
constexpr int32_t kFirstSlide = 15;  // grade j slides in from frame 15 + 15 j
constexpr int32_t kSlideFrames = 30;
// The last grade starts at 15 + 15 * 2 = 45 and slides for 30 frames, so this value has to follow
// any change to the slide times.
constexpr int32_t kLettersEnd = 75;
constexpr int32_t kCloseFrames = 60;
constexpr float kScreenWidth = 640.0f;

}  // namespace

CScenarioResult::CScenarioResult() {
    design_.Load(kDesignPath);
    panel_ = design_.FindObject(kPanelId);
    if (panel_)
        panel_->visible = 1;
    for (int32_t j = 0; j < kGradeCount; ++j) {
        slides_[j] = design_.FindObject(kSlideIds[j]);
        anchors_[j] = design_.FindObject(kAnchorIds[j]);
        if (slides_[j])
            slides_[j]->visible = 1;
    }
    CTextureManagerInstance.CreateFromFile(letterTexture_, kLetterPath, nullptr, nullptr);
    letters_.Create(letterTexture_, 0, 0, kLetterCell, kLetterCell, kLetterCell / 2, kLetterCell / 2);
    // Has to come after the lookups, because it moves the panels through slides_.
    Init();
}

CScenarioResult::~CScenarioResult() {
    design_.Clear();
    CTextureManagerInstance.Release(letterTexture_);
}

void CScenarioResult::Init() {
    std::fill(std::begin(scores), std::end(scores), kTopGrade);
    Clear();
}

void CScenarioResult::Clear() {
    for (int32_t j = 0; j < kGradeCount; ++j) {
        SetSlide(j, kScreenWidth);
        // Alpha 0 keeps the letter unseen until SetRankStyle first gives it a colour.
        letterColour[j] = 0;
    }
    phase = 0;
    frame = 0;
    fade = 0;
    shown = false;
}

void CScenarioResult::SetSlide(int32_t j, float x) {
    slideOffsets_[j] = x;
    if (slides_[j]) {
        slides_[j]->offsetX = x;
        slides_[j]->offsetY = 0.0f;
    }
}

void CScenarioResult::AddScores(int32_t a, int32_t b, int32_t c) {
    const int32_t deltas[kGradeCount] = {a, b, c};
    for (int32_t i = 0; i < kGradeCount; ++i) {
        // Widened so that a hostile delta cannot overflow the sum.
        const int64_t sum = int64_t{scores[i]} + deltas[i];
        // The top grade is no cap: 3 with a delta of 2 is kept as 5, and a later -1 leaves 4.
        scores[i] = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
    }
}

void CScenarioResult::SetRankStyle(int32_t j, int32_t t) {
    if (t < 0)
        return;
    // The letter settles halfway through the 30-frame slide. A grade above 0 shrinks from scale 3
    // at t = 0 to 1 at t = 15; a grade of 0 keeps scale 1 and fades in, with alpha 85 at t = 5.
    t = std::min(t, 15);
    if (scores[j] != 0) {
        letterColour[j] = 0xFFFFFFFFu;
        letterScale[j] = static_cast<float>(15 - t) / 7.5f + 1.0f;
    } else {
        letterScale[j] = 1.0f;
        letterColour[j] = static_cast<uint32_t>(t * 255 / 15) << 24 | 0xFFFFFFu;
    }
}

bool CScenarioResult::Update() {
    if (!shown)
        return false;
    const uint8_t phaseBefore = phase;
    switch (phase) {
        case 0:
            if (frame <= kFadeInFrames)
                fade = static_cast<uint8_t>(frame * 255 / kFadeInFrames);
            if (frame == kFadeInFrames)
                phase = 1;
            break;
        case 1:
            for (int32_t j = 0; j < kGradeCount; ++j) {
                const int32_t start = kFirstSlide + kFirstSlide * j;
                if (frame >= start && frame <= start + kSlideFrames) {
                    // The angle goes from 0 to 90 degrees in steps of 3, so the panel starts fast
                    // from x = 640 and slows into 0; at 45 degrees it is near 187.
                    SetSlide(j, (1.0f - SinDegI(3 * (frame - start))) * kScreenWidth);
                    SetRankStyle(j, frame - start);
                }
            }
            if (frame == kLettersEnd)
                phase = 2;
            break;
        case 3:
            if (frame <= kCloseFrames)
                fade = static_cast<uint8_t>((kCloseFrames - frame) * 255 / kCloseFrames);
            for (int32_t j = 0; j < kGradeCount; ++j) {
                // An angle again: grade j speeds up to the left from frame 11 + 10 j to 39 + 10 j.
                // Its last step, 87 degrees, leaves it near x = -606 until Init moves it back.
                const int32_t v = 3 * (frame - 10 - 10 * j);
                if (v >= 1 && v <= 89)
                    SetSlide(j, (1.0f - CosDegI(v)) * -kScreenWidth);
            }
            if (frame == kCloseFrames) {
                Init();
                return true;
            }
            break;
        default:
            break;
    }
    frame = phase == phaseBefore ? frame + 1 : 0;
    return true;
}

void CScenarioResult::Advance() {
    if (!shown || phase != 2)
        return;
    phase = 3;
    // Update restarts the count only for a phase change made inside it. With the count of phase 2
    // kept, closing could begin past frame 60 and miss the test that ends it.
    frame = 0;
    // Every grade draws, in order, whatever it is: a played-back story draws as the recorded one.
    for (int32_t i = 0; i < kGradeCount; ++i)
        if (static_cast<int32_t>(RandomInt(3)) < scores[i])
            if (CScoreData* score = GetScoreData())
                score->AwardRandomCard();
}

void CScenarioResult::Draw() {
    if (!shown)
        return;
    if (fade != 0) {
        // The backdrop's alpha stops at 255 * 3 / 4 = 191, so the scene behind stays partly
        // visible.
        CRendererInstance.DrawRect(0.0f, 0.0f, 640.0f, 480.0f, static_cast<uint32_t>(fade * 3 / 4) << 24, true);
        battle_front_end::SlideMenuGears(fade);
    }
    if (panel_)
        panel_->SetColor(static_cast<uint32_t>(fade) << 24 | 0xFFFFFFu);
    design_.Draw();
    for (int32_t j = 0; j < kGradeCount; ++j) {
        const float anchorX = anchors_[j] ? anchors_[j]->x : 0.0f;
        const float anchorY = anchors_[j] ? anchors_[j]->y : 0.0f;
        letters_.SetColor(letterColour[j]);
        letters_.scaleX = letterScale[j];
        letters_.scaleY = letterScale[j];
        // A grade raised above the top still shows the top letter.
        letters_.DrawCell(SlideOffset(j) + anchorX, anchorY, std::clamp(scores[j], 0, kTopGrade), 0);
    }
}
