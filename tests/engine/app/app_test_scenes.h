#pragma once

// Fake scenes and a fake scene manager for the application frame's tests: every scene follows a
// plan the test changes while the game loop runs, and every entry, exit and deletion is logged
// with the thread it happened on.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/fade.h"
#include "engine/app/scene.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"

namespace app_test {

// What a fake scene of one id does.
struct ScenePlan {
    std::atomic<SceneId> next{0};       // what Update returns
    std::atomic<bool> drawResult{true};  // what Draw returns
    std::atomic<bool> holdBackendAfterDraw{false};
    std::atomic<ManagedHandle> texture{0};  // bound on stage 0 in every drawn frame
    std::atomic<int> updateMicros{0};        // how long Update takes
    // While closed, building the scene waits (a slow scene loader).
    std::mutex gateLock;
    std::condition_variable gateChanged;
    bool gateOpen = true;

    void SetGate(bool open) {
        {
            std::lock_guard guard(gateLock);
            gateOpen = open;
        }
        gateChanged.notify_all();
    }
    void WaitForGate() {
        std::unique_lock guard(gateLock);
        gateChanged.wait(guard, [this] { return gateOpen; });
    }
};

struct SceneLog {
    std::mutex lock;
    std::vector<std::string> events;
    std::map<std::string, std::thread::id> threads;  // event -> thread it happened on
    std::atomic<int> constructed{0};
    std::atomic<int> deleted{0};

    void Add(const std::string& event) {
        std::lock_guard guard(lock);
        events.push_back(event);
        threads[event] = std::this_thread::get_id();
    }
    std::vector<std::string> Events() {
        std::lock_guard guard(lock);
        return events;
    }
    std::thread::id ThreadOf(const std::string& event) {
        std::lock_guard guard(lock);
        auto found = threads.find(event);
        return found == threads.end() ? std::thread::id() : found->second;
    }
    bool Has(const std::string& event) {
        std::lock_guard guard(lock);
        return threads.count(event) != 0;
    }
};

// Called back when a scene drew, so a test can act between the scene's pass and the present.
using AfterDraw = void (*)();

class FakeScene : public IScene {
public:
    FakeScene(SceneId id, ScenePlan& plan, SceneLog& log, AfterDraw afterDraw)
        : id_(id), plan_(plan), log_(log), afterDraw_(afterDraw) {
        plan_.WaitForGate();
        ++log_.constructed;
        log_.Add("build " + std::to_string(id_));
    }
    ~FakeScene() override {
        log_.Add("delete " + std::to_string(id_));
        ++log_.deleted;
    }

    SceneId Update() override {
        updating = true;
        ++updates;
        if (plan_.updateMicros > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(plan_.updateMicros));
        updating = false;
        return plan_.next;
    }
    bool Draw() override {
        ++draws;
        if (updating)
            ++drawsDuringUpdate;
        if (!plan_.drawResult || !CRendererInstance.BeginScene())
            return false;
        CRendererInstance.Clear();
        if (plan_.texture != 0)
            CTextureManagerInstance.Bind(plan_.texture, 0);
        CRendererInstance.EndScene();
        if (plan_.holdBackendAfterDraw && afterDraw_)
            afterDraw_();
        return true;
    }
    void OnEnter(SceneId previous) override { log_.Add("enter " + std::to_string(id_) + " from " + std::to_string(previous)); }
    void OnLeave(SceneId next) override { log_.Add("leave " + std::to_string(id_) + " to " + std::to_string(next)); }

    std::atomic<int> updates{0};
    std::atomic<int> draws{0};
    std::atomic<bool> updating{false};
    std::atomic<int> drawsDuringUpdate{0};

private:
    SceneId id_;
    ScenePlan& plan_;
    SceneLog& log_;
    AfterDraw afterDraw_;
};

// Builds fake scenes for the ids it has plans for; every other id has no scene.
class FakeSceneManager : public ISceneManager {
public:
    FakeSceneManager(std::map<SceneId, std::unique_ptr<ScenePlan>>& plans, SceneLog& log, AfterDraw afterDraw)
        : plans_(plans), log_(log), afterDraw_(afterDraw) {}

    bool Init() override {
        ++inits;
        return true;
    }
    void Release() override { ++releases; }
    void Update() override { ++updates; }
    bool Draw() override {
        ++draws;
        return true;
    }
    IScene* CreateScene(SceneId id) override {
        auto plan = plans_.find(id);
        if (plan == plans_.end())
            return nullptr;
        auto* scene = new FakeScene(id, *plan->second, log_, afterDraw_);
        std::lock_guard guard(scenesLock);
        scenes[id] = scene;
        return scene;
    }

    FakeScene* Scene(SceneId id) {
        std::lock_guard guard(scenesLock);
        return scenes.count(id) ? scenes[id] : nullptr;
    }

    std::atomic<int> inits{0};
    std::atomic<int> releases{0};
    std::atomic<int> updates{0};
    std::atomic<int> draws{0};
    std::atomic<bool> updating{false};
    std::atomic<int> drawsDuringUpdate{0};

private:
    std::map<SceneId, std::unique_ptr<ScenePlan>>& plans_;
    SceneLog& log_;
    AfterDraw afterDraw_;
    std::mutex scenesLock;
    std::map<SceneId, FakeScene*> scenes;  // the latest scene built per id
};

// The real fade, with its draw passes counted.
class CountingFade : public CFade {
public:
    bool Draw() override {
        ++draws;
        return CFade::Draw();
    }
    std::atomic<int> draws{0};
};

}  // namespace app_test
