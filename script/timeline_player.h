#pragma once

// The timeline player: pictures and plain rectangles whose position, texture scroll, scale,
// rotation, colour and opacity are animated by tweens placed on a musical time line, with one
// music track that starts on a given beat. Times in the script are beats, turned into
// milliseconds with the tempo in force at each line; the player runs against the wall clock, not
// against frames, so that the animation keeps pace with the music.
//
// The timeline script ("keyword:arguments", beats counted from 0):
//   bpm:beat,tempo                        the tempo from this beat on (it starts at 120)
//   pic:id,path,address,origin,blend      a picture frame of sprite id (made on first use)
//   rect:id,width,height,address,origin,blend   an untextured frame
//   bgm:path  play:beat  notify:beat  end:beat
//   x|y|u|v|sx|sy|angle:id,start beat,length in beats,target,easing
//   r|g|b|alpha:id,start beat,length in beats,target 0..255,easing
//   interval:id,milliseconds per animation frame
// Address 0 wrap/wrap, 1 clamp u, 2 clamp v, 3 clamp/clamp. Origin 0 top-left, 1 centre, 2
// bottom-left, 3 top-right, 4 bottom-right. Blend 1 alpha, 2 additive, 3 subtractive, 4 multiply.
// Easing 0 linear, 1 ease-in, 2 ease-out, any other value jumps to the target.
//
// A line that would break the timeline is skipped with a logged reason: a tempo of 0 or less, an
// interval of 0 or less, a beat before the tempo change in force, a time past the 32-bit
// millisecond range, a tween on a sprite no pic or rect made before it. A tween of negative length
// completes at its start beat, as one of no length does.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/effect_sprite.h"
#include "engine/util/handle_manager.h"
#include "script/script.h"

enum TimelineCommandId : int32_t {
    kTimelineBpm = 0,
    kTimelinePic = 1,
    kTimelineRect = 2,
    kTimelineBgm = 3,
    kTimelinePlay = 4,
    kTimelineX = 5,
    kTimelineY = 6,
    kTimelineU = 7,
    kTimelineV = 8,
    kTimelineR = 9,
    kTimelineG = 10,
    kTimelineB = 11,
    kTimelineAlpha = 12,
    kTimelineSx = 13,
    kTimelineSy = 14,
    kTimelineAngle = 15,
    kTimelineInterval = 16,
    kTimelineNotify = 17,
    kTimelineEnd = 18,
};

enum TimelineEase : int32_t { kEaseLinear = 0, kEaseIn = 1, kEaseOut = 2 };

// 0 for t <= 0, 1 for t >= 1; between, linear, 1 - cos(90 t), sin(90 t), or 1 (a jump).
float TimelineEaseFactor(int32_t easing, float t);

// One animated picture: its frames, and the current and base value of every property (a tween
// runs from the base to its target; when it completes, both become the target).
struct TimelineSprite {
    struct Transform {
        float x = 0.0f, y = 0.0f;    // screen pixels
        float u = 0.0f, v = 0.0f;    // texture offset
        float sx = 1.0f, sy = 1.0f;  // scale
        float angle = 0.0f;          // degrees
    };
    struct Tint {
        uint8_t alpha = 0;  // a new sprite is invisible
        uint8_t red = 255;
        uint8_t green = 255;
        uint8_t blue = 255;
    };

    TimelineSprite() = default;
    ~TimelineSprite();
    TimelineSprite(const TimelineSprite&) = delete;
    TimelineSprite& operator=(const TimelineSprite&) = delete;

    std::vector<ManagedHandle> textures;  // owned
    std::vector<CEffectSprite> frames;
    Transform current;
    Transform base;
    Tint currentTint;
    Tint baseTint;
    int32_t blendMode = 1;
    int32_t addressU = 1;  // 1 wrap, 3 clamp
    int32_t addressV = 1;
    uint32_t frameIndex = 0;
    uint32_t interval = 1000;  // milliseconds per animation frame
};

struct TimelineEvent {
    int32_t spriteId = 0;
    uint32_t startMs = 0;
    uint32_t endMs = 0;
    float targetFloat = 0.0f;  // position, scroll, scale and angle
    int32_t targetInt = 0;     // colour and alpha
    int32_t easing = kEaseLinear;
    int32_t commandId = 0;
};

class CTimelinePlayer {
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<uint64_t()>;

    CTimelinePlayer();
    ~CTimelinePlayer();
    CTimelinePlayer(const CTimelinePlayer&) = delete;
    CTimelinePlayer& operator=(const CTimelinePlayer&) = delete;

    // Registers the nineteen timeline keywords with the script reader (once, before Load).
    void RegisterCommands();
    // Reads the script and builds its sprites and events, adding to what an earlier Load built;
    // false (nothing built) when the script cannot be read.
    bool Load(const std::string& path);
    // The same for a script in memory; `name` names it in the log.
    void LoadText(std::string_view text, std::string_view name);
    // One frame: false once the timeline has reached its end (and on every later call).
    bool Update();
    // Draws every visible sprite inside a begun scene.
    void Draw();
    // Deletes the events, the sprites (releasing their textures), the script and its keywords.
    void Clear();

    // The clock the player runs against; the monotonic clock unless replaced (tests step it).
    void SetClock(Clock clock);

    // Set during an Update in which a notify event fired.
    bool notified = false;

    uint32_t Bpm() const { return bpm_; }
    uint32_t Elapsed() const { return elapsed_; }
    uint32_t EndTime() const { return endTime_; }
    const std::string& BgmName() const { return bgmName_; }
    // The sprite with the id, or null.
    const TimelineSprite* FindSprite(int32_t id) const;
    // The sprites in drawing order.
    const std::vector<std::unique_ptr<TimelineSprite>>& Sprites() const { return spriteList_; }
    // The events not yet finished, by start time.
    const std::multimap<uint32_t, TimelineEvent>& Events() const { return events_; }
    size_t EventCount() const { return events_.size(); }

private:
    // Turns the script's commands into sprites and events.
    void Build(std::string_view name);
    TimelineSprite& FindOrAddSprite(int32_t id);
    void AddFrame(TimelineSprite& sprite, ManagedHandle texture, int32_t width, int32_t height, int32_t address,
                  int32_t origin, int32_t blend, std::string_view name);
    // A beat in milliseconds with the tempo in force; false when the beat lies before the tempo
    // change in force or the time does not fit 32 bits.
    bool BeatToMs(int32_t beat, uint32_t& ms) const;
    bool BeatToMs(float beat, uint32_t& ms) const;
    void AddEvent(const TimelineEvent& event);
    void ApplyTween(const TimelineEvent& event, TimelineSprite& sprite) const;

    uint32_t bpm_ = 120;
    uint32_t startTime_ = 0;
    bool started_ = false;
    bool ended_ = false;
    uint32_t elapsed_ = 0;
    uint32_t endTime_ = 0;
    bool endGiven_ = false;
    uint32_t tempoBeat_ = 0;
    uint32_t tempoMs_ = 0;
    CScript script_;
    std::map<int32_t, TimelineSprite*> sprites_;
    std::vector<std::unique_ptr<TimelineSprite>> spriteList_;
    // By start time; events that start together keep the order of their lines.
    std::multimap<uint32_t, TimelineEvent> events_;
    std::string bgmName_;
    Clock clock_;
};
