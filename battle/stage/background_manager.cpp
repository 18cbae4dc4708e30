/*
 * Owns the live stage backgrounds, crossfades from one to the next, and draws them together with
 * the weather and a darkening overlay. A stage request ends in Build, run by the caller or the
 * loader thread, which appends the new stage and starts fading the older ones out. Update passes
 * tint and scroll to the live stages and moves those that have faded out to a deletion list, which
 * a low-priority thread empties. listLock_ guards the lists and the request serials; loading
 * pictures and destroying retired stages happen outside it, so they do not hold up the game
 * thread's use of the lists.
 */
#include "battle/stage/background_manager.h"

#include <string_view>

#include "battle/battle_state.h"
#include "battle/stage/background_base.h"
#include "battle/stage/bg02.h"
#include "battle/stage/bg04.h"
#include "battle/stage/bg12.h"
#include "battle/stage/bg16.h"
#include "battle/stage/bg33.h"
#include "battle/stage/bg34.h"
#include "battle/stage/bg_cloud_stages.h"
#include "battle/stage/bg_common.h"
#include "battle/weather/weather_effect_driver.h"
#include "battle/weather/weather_manager.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "game/game_system.h"
#include "game/save/score_data.h"
#include "platform/gfx/effect.h"
#include "platform/gfx/gfx_types.h"

CBackgroundManager* CBackgroundManagerInstance = nullptr;

namespace {

constexpr std::string_view kOverlayEffect = "skyvault-effect:StageOverlay";
constexpr float kOldStageFadeStep = -0.01f;  // an old stage fades out over 100 frames
// The scale runs downward: 255 draws no overlay, and lower values make it stronger.
constexpr int32_t kLightestDarkness = 255;
constexpr int32_t kDarkestDarkness = 60;

// The stage table: the class of every stage with a background of its own, and the tile
// arguments of the plain ones.
enum class StageClass { Common, S02, S04, S12, S16, S33, S34, S36, S37, S38 };
struct StageEntry {
    int32_t stageId;
    StageClass stageClass;
    int32_t yOffset;       // plain stages only
    int32_t bracketNames;  // plain stages only
};
// Stage 0 has to stay the first entry, because MakeStageBackground falls back to it. The offsets
// and name flag reach BGCommon alone; the other classes are built without arguments.
constexpr StageEntry kStages[] = {
    {0, StageClass::Common, 0, 0},   {1, StageClass::Common, 0, 0},   {2, StageClass::S02, 0, 0},
    {3, StageClass::Common, 0, 0},   {4, StageClass::S04, 0, 0},      {5, StageClass::Common, 0, 0},
    {6, StageClass::Common, 0, 0},   {10, StageClass::Common, 86, 0}, {11, StageClass::Common, 86, 0},
    {12, StageClass::S12, 0, 0},     {13, StageClass::Common, 86, 0}, {14, StageClass::Common, 0, 0},
    {15, StageClass::Common, 86, 0}, {16, StageClass::S16, 0, 0},     {17, StageClass::Common, 86, 0},
    {18, StageClass::Common, 0, 0},  {30, StageClass::Common, 86, 1}, {31, StageClass::Common, 86, 1},
    {32, StageClass::Common, 86, 1}, {33, StageClass::S33, 0, 0},     {34, StageClass::S34, 0, 0},
    {35, StageClass::Common, 86, 1}, {36, StageClass::S36, 0, 0},     {37, StageClass::S37, 0, 0},
    {38, StageClass::S38, 0, 0},
};

}  // namespace

// False also for ids that MakeStageBackground would still accept and show as stage 0, such as 7.
bool IsStageId(int32_t stageId) {
    for (const StageEntry& stage : kStages)
        if (stage.stageId == stageId)
            return true;
    return false;
}

std::unique_ptr<BackgroundBase> CBackgroundManager::MakeStageBackground(int32_t stageId) {
    const StageEntry* entry = &kStages[0];  // ids without a stage of their own show stage 0
    for (const StageEntry& stage : kStages)
        if (stage.stageId == stageId)
            entry = &stage;
    switch (entry->stageClass) {
        case StageClass::Common:
            // Passes the entry's id, not the requested one: a request for 7 builds stage 0 with id
            // 0.
            return std::make_unique<BGCommon>(entry->stageId, entry->yOffset, entry->bracketNames);
        case StageClass::S02:
            return std::make_unique<BG02>();
        case StageClass::S04:
            return std::make_unique<BG04>();
        case StageClass::S12:
            return std::make_unique<BG12>();
        case StageClass::S16:
            return std::make_unique<BG16>();
        case StageClass::S33:
            return std::make_unique<BG33>();
        case StageClass::S34:
            return std::make_unique<BG34>();
        case StageClass::S36:
            return std::make_unique<BG36>();
        case StageClass::S37:
            return std::make_unique<BG37>();
        case StageClass::S38:
            return std::make_unique<BG38>();
    }
    return nullptr;
}

// Moves at most 0.01 per call and lands exactly on the target, so it neither overshoots nor swings
// around it: 0.495 towards 0.5 gives 0.5. A change of 1 takes about 100 frames.
float CBackgroundManager::StepTint(float value, float target) {
    constexpr float kTintStep = 0.01f;
    if (value < target)
        return value + kTintStep >= target ? target : value + kTintStep;
    if (value > target)
        return value - kTintStep <= target ? target : value - kTintStep;
    return value;
}

CBackgroundManager::CBackgroundManager() : CBackgroundManager(&CBackgroundManager::MakeStageBackground) {}

CBackgroundManager::CBackgroundManager(BackgroundFactory factory) : factory_(std::move(factory)) {
    // Without the effect the overlay is simply not drawn.
    overlayEffect_.Create(kOverlayEffect.data(), kOverlayEffect.size());
    // When the thread cannot start, RequestStage builds on the caller's thread instead of
    // queueing.
    loaderStarted_ = loaderThread_.Start(&CBackgroundManager::LoaderThreadProc, this);
    deleterThread_.Start(&CBackgroundManager::DeleterThreadProc, this);
    deleterThread_.SetPriority(platform::ThreadPriority::Idle);
}

CBackgroundManager::~CBackgroundManager() {
    // Cleared before the signals, or a woken loop could find it still set and wait again. A loop
    // already draining its queue finishes that queue before it looks at the flag.
    running_ = false;
    loaderEvent_.Signal();
    deleterEvent_.Signal();
    loaderThread_.Join();
    deleterThread_.Join();
    // Both threads have been joined, so the lists can be emptied here without the lock.
    deletionList_.clear();
    liveBackgrounds_.clear();
    overlayEffect_.Release();
}

void CBackgroundManager::LoaderThreadProc(void* manager) {
    static_cast<CBackgroundManager*>(manager)->LoaderLoop();
}

void CBackgroundManager::DeleterThreadProc(void* manager) {
    static_cast<CBackgroundManager*>(manager)->DeleterLoop();
}

void CBackgroundManager::LoaderLoop() {
    while (running_) {
        loaderEvent_.Wait();
        // One wake-up may stand for several requests, so the queue is drained before waiting
        // again.
        for (;;) {
            // Copied out so that the lock is released before Build, which loads pictures and takes
            // listLock_ itself.
            StageRequest request{};
            {
                CScopedLock lock(listLock_);
                if (requests_.empty())
                    break;
                request = requests_.front();
                requests_.pop_front();
            }
            Build(request.stageId, request.fadeStep, request.serial);
            // Lowered after Build returns, so the count still includes a stage that is being
            // loaded.
            --pendingBuilds_;
        }
    }
}

void CBackgroundManager::DeleterLoop() {
    while (running_) {
        deleterEvent_.Wait();
        for (;;) {
            // Declared outside the locked block, so ownership outlives the lock and the destructor
            // does not run while others wait for the lists.
            std::unique_ptr<BackgroundBase> background;
            {
                CScopedLock lock(listLock_);
                if (deletionList_.empty())
                    break;
                background = std::move(deletionList_.front());
                deletionList_.pop_front();
            }
            background.reset();  // releases its textures, outside the lock
            // Counts down after the destructor has finished, so 0 means that no retired stage
            // still waits to be destroyed.
            --pendingDeletes_;
        }
    }
}

void CBackgroundManager::Reset() {
    // The screen's corners shifted by half a pixel, in strip order: top-left, top-right,
    // bottom-left, bottom-right. DrawSpellOverlay fills in the texture coordinates and the alpha
    // at each draw.
    const float corners[4][2] = {{-0.5f, -0.5f}, {639.5f, -0.5f}, {-0.5f, 479.5f}, {639.5f, 479.5f}};
    for (int i = 0; i < 4; ++i) {
        overlayQuad[i].x = corners[i][0];
        overlayQuad[i].y = corners[i][1];
        overlayQuad[i].z = 1.0f;
        overlayQuad[i].rhw = 1.0f;
        overlayQuad[i].colour = 0xFFFFFFFFu;
    }
    darkness = kLightestDarkness;
    darkenRequest = 0;
    overlayU[0] = 0.0f;
    overlayU[1] = 0.3f;
    overlayV[0] = 0.0f;
    overlayV[1] = 0.3f;
    tintR = tintG = tintB = 0.0f;
    scrollX = scrollY = 0.0f;
    CScopedLock lock(listLock_);
    while (!liveBackgrounds_.empty()) {
        // Handed over instead of destroyed here, so the textures are released on the deleter
        // thread.
        RetireLocked(std::move(liveBackgrounds_.front()));
        liveBackgrounds_.pop_front();
    }
    deleterEvent_.Signal();
}

void CBackgroundManager::RequestStage(int32_t stageId, int32_t fadeFrames, bool asynchronous) {
    // Only the low byte is stored, while the unlock and the build get the full id.
    BattleStateInstance.stageId = static_cast<uint8_t>(stageId & 0xFF);
    // A negative length would leave the new stage fading in forever: it replaces the old one at
    // once instead.
    const float fadeStep = fadeFrames > 0 ? 1.0f / static_cast<float>(fadeFrames) : 0.0f;
    if (CScoreData* score = GetScoreData())
        score->UnlockStage(stageId);
    uint32_t serial = 0;
    {
        CScopedLock lock(listLock_);
        // Taken under the lock, so serials follow the order of the requests even when their loads
        // finish in another order.
        serial = ++nextSerial_;
        // Queued only when an old stage can stay on screen during the load and a fade was asked
        // for. Otherwise the stage is built before this call returns.
        if (asynchronous && loaderStarted_ && !liveBackgrounds_.empty() && fadeFrames >= 1) {
            requests_.push_back({stageId, fadeStep, serial});
            // Raised under the lock, before the loader can take the request, so the loader's
            // decrement cannot come first.
            ++pendingBuilds_;
            loaderEvent_.Signal();
            return;
        }
    }
    Build(stageId, fadeStep, serial);
}

// Builds on the caller's thread and, unlike RequestStage, neither records the stage id nor unlocks
// the stage. The fade step is alpha per frame, not a number of frames: 0.02 fades in over 50.
void CBackgroundManager::CreateBackground(int32_t stageId, float fadeStep) {
    uint32_t serial = 0;
    {
        CScopedLock lock(listLock_);
        serial = ++nextSerial_;
    }
    Build(stageId, fadeStep, serial);
}

void CBackgroundManager::Build(int32_t stageId, float fadeStep, uint32_t serial) {
    std::unique_ptr<BackgroundBase> background = factory_(stageId);  // pictures load outside the lock
    if (!background)
        return;
    CScopedLock lock(listLock_);
    // If request 5 is still loading when request 6 goes live, 5 arrives with the lower serial and
    // is retired unseen.
    if (serial < newestLiveSerial_) {
        // A later request was placed while this one loaded: it would cover the stage asked for.
        RetireLocked(std::move(background));
        deleterEvent_.Signal();
        return;
    }
    newestLiveSerial_ = serial;
    // With nothing behind it to blend over, the first stage appears at full alpha whatever step
    // was asked for.
    if (liveBackgrounds_.empty()) {
        background->SetFade(Shown, 0.0f);
    } else {
        // A step of 0 would never raise the alpha, so it means fully shown at once.
        if (fadeStep == 0.0f)
            background->SetFade(Shown, 0.0f);
        else
            background->SetFade(FadingIn, fadeStep);
        // Also turns around a stage that was still fading in; it fades out from the alpha it had
        // reached.
        for (const auto& old : liveBackgrounds_)
            old->SetFade(FadingOut, kOldStageFadeStep);
    }
    // The back of the list is the newest stage: it draws over the older ones, and SetupShadow uses
    // it.
    liveBackgrounds_.push_back(std::move(background));
}

// The caller holds listLock_ and signals deleterEvent_ afterwards; without the signal the stage
// would wait in the list until the next one.
void CBackgroundManager::RetireLocked(std::unique_ptr<BackgroundBase> background) {
    deletionList_.push_back(std::move(background));
    ++pendingDeletes_;
}

void CBackgroundManager::Update() {
    CWeatherManager* weather = CWeatherManagerInstance;
    // 1. Darkness: no weather pieces while the overlay darkens.
    int32_t shownWeather = kWeatherNone;
    if (darkenRequest != 0) {
        // Added as int, so the sum cannot wrap in the 8-bit field: 100 with a request of -60 gives
        // 40, held to 60. The request is used up in one frame, after which the darkness climbs
        // back by 10 per frame.
        const int32_t value = static_cast<int32_t>(darkness) + darkenRequest;
        darkness = static_cast<uint8_t>(value < kDarkestDarkness    ? kDarkestDarkness
                                        : value > kLightestDarkness ? kLightestDarkness
                                                                    : value);
        darkenRequest = 0;
    } else {
        // From 245 on it goes straight to 255 (240 -> 250 -> 255).
        darkness = darkness >= 245 ? kLightestDarkness : static_cast<uint8_t>(darkness + 10);
        if (weather != nullptr)
            shownWeather = weather->weather;
    }
    if (weather != nullptr)
        SpawnWeatherEffects(static_cast<uint32_t>(shownWeather));
    // 2. The spell pictures drift.
    for (int side = 0; side < 2; ++side) {
        // One whole picture in 200 frames. The coordinates keep growing until Reset, which works
        // because the picture repeats.
        overlayU[side] += 0.005f;
        overlayV[side] += 0.005f;
    }
    // 3. The tint follows the weather's target.
    if (weather != nullptr) {
        // The target is the weather's colour times its intensity, so an intensity of 0 leads the
        // tint back to none. This runs before the weather's own update, whose changes therefore
        // count from the next frame.
        tintR = StepTint(tintR, weather->tintRed * weather->tintIntensity);
        tintG = StepTint(tintG, weather->tintGreen * weather->tintIntensity);
        tintB = StepTint(tintB, weather->tintBlue * weather->tintIntensity);
        // 4.
        weather->Update();
    }
    // 5. The live backgrounds. A single one stays even when it has faded out.
    CScopedLock lock(listLock_);
    // Counted once before the loop, because erasing changes the size.
    const bool several = liveBackgrounds_.size() >= 2;
    bool retired = false;
    for (auto it = liveBackgrounds_.begin(); it != liveBackgrounds_.end();) {
        BackgroundBase& background = **it;
        background.tintR = tintR;
        background.tintG = tintG;
        background.tintB = tintB;
        background.scrollX = scrollX;
        background.scrollY = scrollY;
        // Stepped before the Hidden test, so a stage is retired in the very frame its alpha
        // reaches 0 and gets no further Update.
        background.UpdateFade();
        if (several && background.fadeMode == Hidden) {
            RetireLocked(std::move(*it));
            // Erase already returns the next element, hence the continue past the increment. The
            // moved-from slot is empty, so erasing it destroys no stage.
            it = liveBackgrounds_.erase(it);
            retired = true;
            continue;
        }
        background.Update();
        ++it;
    }
    if (retired)
        deleterEvent_.Signal();
}

// Painted back to front: sky, the weather pieces of layer -2, the stages from oldest to newest,
// then the overlay. Coming last, it covers all of these but nothing drawn after this call.
void CBackgroundManager::DrawBack() {
    if (CWeatherManager* weather = CWeatherManagerInstance) {
        weather->DrawSky();
        weather->DrawEffects(-2);
    }
    {
        CScopedLock lock(listLock_);
        for (const auto& background : liveBackgrounds_)
            background->DrawBack();
    }
    DrawSpellOverlay();
}

void CBackgroundManager::DrawMiddle() {
    {
        CScopedLock lock(listLock_);
        for (const auto& background : liveBackgrounds_)
            background->DrawMiddle();
    }
    if (CWeatherManager* weather = CWeatherManagerInstance)
        weather->DrawEffects(-1);
}

void CBackgroundManager::DrawFront() {
    {
        CScopedLock lock(listLock_);
        for (const auto& background : liveBackgrounds_)
            background->DrawFront();
    }
    if (CWeatherManager* weather = CWeatherManagerInstance)
        weather->DrawEffects(1);
}

// During a crossfade the newest stage decides the shape; with no live stage the sprite is left as
// it was.
void CBackgroundManager::SetupShadow(CEffectSprite& sprite) {
    CScopedLock lock(listLock_);
    if (!liveBackgrounds_.empty())
        liveBackgrounds_.back()->SetupShadow(sprite);
}

// A snapshot of borrowed pointers. The lock ends with the call, so they hold only until Update or
// Reset retires a stage.
std::vector<BackgroundBase*> CBackgroundManager::LiveBackgrounds() {
    CScopedLock lock(listLock_);
    std::vector<BackgroundBase*> live;
    for (const auto& background : liveBackgrounds_)
        live.push_back(background.get());
    return live;
}

void CBackgroundManager::DrawSpellOverlay() {
    if (darkness == kLightestDarkness)
        return;
    platform::gfx::Effect* effect = overlayEffect_.effect.get();
    // Without a picture on either side there is nothing to show.
    const ManagedHandle side0 = overlayTexture[0] != 0 ? overlayTexture[0] : overlayTexture[1];
    const ManagedHandle side1 = overlayTexture[1] != 0 ? overlayTexture[1] : overlayTexture[0];
    if (effect == nullptr || side0 == 0)
        return;
    uint32_t w0 = 0, h0 = 0, w1 = 0, h1 = 0;
    CTextureManagerInstance.GetSize(side0, w0, h0);
    CTextureManagerInstance.GetSize(side1, w1, h1);
    // Guards the divisions below against a zero size.
    if (w0 == 0 || h0 == 0 || w1 == 0 || h1 == 0)
        return;
    // Each picture covers the screen at its own pixel size and repeats; side 1 is mirrored.
    const float spanU0 = 640.0f / static_cast<float>(w0);
    const float spanV0 = 480.0f / static_cast<float>(h0);
    const float spanU1 = 640.0f / static_cast<float>(w1);
    const float spanV1 = 480.0f / static_cast<float>(h1);
    const float u0 = overlayU[0], v0 = overlayV[0], u1 = overlayU[1], v1 = overlayV[1];
    const float stage0[4][2] = {{u0, v0}, {u0 + spanU0, v0}, {u0, v0 + spanV0}, {u0 + spanU0, v0 + spanV0}};
    // The left corners take the larger u, which does the mirroring.
    const float stage1[4][2] = {{u1 + spanU1, v1}, {u1, v1}, {u1 + spanU1, v1 + spanV1}, {u1, v1 + spanV1}};
    // Three quarters of the missing brightness: at the darkest, 60, it is 195 x 3 / 4 = 146, so
    // the stage still shows through.
    const uint32_t alpha = (static_cast<uint32_t>(kLightestDarkness - darkness) * 3) >> 2;
    for (int i = 0; i < 4; ++i) {
        overlayQuad[i].tu0 = stage0[i][0];
        overlayQuad[i].tv0 = stage0[i][1];
        overlayQuad[i].tu1 = stage1[i][0];
        overlayQuad[i].tv1 = stage1[i][1];
        overlayQuad[i].colour = alpha << 24 | 0xFFFFFFu;
    }
    CTextureManagerInstance.Bind(side0, 0);
    CTextureManagerInstance.Bind(side1, 1);
    const float weights[4] = {0.5f, 0.5f, 1.0f, 1.0f};
    effect->SetVector("v4Arg0", weights);
    effect->SetVector("v4Arg1", weights);
    effect->CommitChanges();
    effect->Begin(nullptr, 0);
    // EndPass belongs to a pass that did begin, while End closes Begin either way.
    if (effect->BeginPass(0)) {
        CRendererInstance.DrawPrimitive(platform::gfx::PrimitiveType::TriangleStrip, 2, overlayQuad,
                                        sizeof(OverlayVertex), platform::gfx::kFvfSprite2);
        effect->EndPass();
    }
    effect->End();
}
