#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/app/critical_section.h"
#include "engine/app/thread.h"
#include "engine/gfx/base_effect.h"
#include "engine/util/handle_manager.h"
#include "platform/os/event.h"

class BackgroundBase;
class CEffectSprite;

// One pending asynchronous stage change.
struct StageRequest {
    int32_t stageId;
    float fadeStep;   // alpha change per frame of the new background
    uint32_t serial;  // order of the request among all requests
};

// One vertex of the spell overlay's quad: pre-transformed position, colour and one coordinate
// pair for each of the two textures.
struct OverlayVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float tu0, tv0;
    float tu1, tv1;
};
static_assert(sizeof(OverlayVertex) == 36);

// The owner of a battle's stage backgrounds. It makes the background of a stage id, builds it on
// its loader thread when the stage changes during a fight and cross-fades it over the old one,
// retires faded backgrounds to its deleter thread, hands the weather's tint and the scroll
// offset to the live backgrounds every frame, drives the weather manager's frame and sky, and
// draws the darkened, scrolling spell-card overlay.
//
// Threads: the game thread updates, draws, resets and makes synchronous requests (the system
// loader may reset and request while it loads a match, when no frame runs); the loader thread
// builds requested backgrounds; the deleter thread deletes retired ones at idle priority. The list
// lock guards the requests, the live list and the deletion list; it is never held while pictures
// load or a background is deleted. Everything else is the game thread's.
// True for the ids of the stages that exist (a match naming another id shows stage 0).
bool IsStageId(int32_t stageId);

class CBackgroundManager {
public:
    // Makes the background of a stage id; tests put their own in.
    using BackgroundFactory = std::function<std::unique_ptr<BackgroundBase>(int32_t stageId)>;

    // Starts the loader thread and the deleter thread (idle priority).
    CBackgroundManager();
    explicit CBackgroundManager(BackgroundFactory factory);
    // Stops both threads (a request still pending is built first), then deletes every background.
    ~CBackgroundManager();
    CBackgroundManager(const CBackgroundManager&) = delete;
    CBackgroundManager& operator=(const CBackgroundManager&) = delete;

    // The background of a stage id: the stage's own class, stage 0's picture for ids without one.
    static std::unique_ptr<BackgroundBase> MakeStageBackground(int32_t stageId);

    // One channel of the stage tint a frame closer to its target: by 0.01, the target itself
    // when that would reach or pass it.
    static float StepTint(float value, float target);

    // Overlay, tint and offset to their start values; every live background retired.
    void Reset();
    // The only way to change the stage: records it in the battle state, counts it as seen, and
    // brings its background in over fadeFrames frames, on the loader thread when asynchronous
    // and a background is already live, else at once. A negative length counts as 0.
    void RequestStage(int32_t stageId, int32_t fadeFrames, bool asynchronous);
    // Builds the background and puts it into the live list with its fade.
    void CreateBackground(int32_t stageId, float fadeStep);
    // Once per battle frame on the game thread.
    void Update();
    void DrawBack();
    void DrawMiddle();
    void DrawFront();
    // The newest live background shapes the shadow; without one nothing changes.
    void SetupShadow(CEffectSprite& sprite);
    void DrawSpellOverlay();

    // True while a request waits or is being built, or a background waits for deletion.
    bool IsBusy() const { return pendingBuilds_.load() != 0 || pendingDeletes_.load() != 0; }
    // The live backgrounds, oldest first. The game thread may use them until its next Update or
    // Reset.
    std::vector<BackgroundBase*> LiveBackgrounds();

    OverlayVertex overlayQuad[4] = {};
    ManagedHandle overlayTexture[2] = {0, 0};  // spell picture of side 0 and side 1; not owned
    float overlayU[2] = {0.0f, 0.3f};
    float overlayV[2] = {0.0f, 0.3f};
    uint8_t darkness = 255;     // 255 no overlay; lower shows it more strongly; never below 60
    int32_t darkenRequest = 0;  // change of darkness asked for this frame
    float tintR = 0.0f;
    float tintG = 0.0f;
    float tintB = 0.0f;
    float scrollX = 0.0f;
    float scrollY = 0.0f;

private:
    static void LoaderThreadProc(void* manager);
    static void DeleterThreadProc(void* manager);
    void LoaderLoop();
    void DeleterLoop();
    // Builds the background of a request and, unless a later request was placed meanwhile, makes
    // it the newest live one.
    void Build(int32_t stageId, float fadeStep, uint32_t serial);
    // With the list lock held: the background goes to the deleter.
    void RetireLocked(std::unique_ptr<BackgroundBase> background);

    BackgroundFactory factory_;
    bool loaderStarted_ = false;  // without its thread every request is built at once
    std::deque<StageRequest> requests_;
    std::atomic<bool> running_{true};
    CThread loaderThread_;
    CThread deleterThread_;
    platform::AutoResetEvent loaderEvent_;
    platform::AutoResetEvent deleterEvent_;
    std::list<std::unique_ptr<BackgroundBase>> liveBackgrounds_;
    std::list<std::unique_ptr<BackgroundBase>> deletionList_;
    CCriticalSection listLock_;
    CBaseEffect overlayEffect_;
    // Request order: a background built for an older request than the newest live one is stale.
    uint32_t nextSerial_ = 0;
    uint32_t newestLiveSerial_ = 0;
    std::atomic<int32_t> pendingBuilds_{0};
    std::atomic<int32_t> pendingDeletes_{0};
};

// The battle system's manager, from its initialisation to its shut-down; null outside.
extern CBackgroundManager* CBackgroundManagerInstance;
