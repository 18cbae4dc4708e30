/*
 * Turns a script timed in beats into sprites and a map of events ordered by start time, then plays
 * them against a millisecond clock. RegisterCommands has to run before Load or LoadText, because
 * Build casts each command to the type registered for its id. Build goes through the commands in
 * line order, so a tempo governs the lines after it and a tween needs its sprite to exist already.
 * Each Update advances elapsed_, applies the events that have started and erases the finished
 * ones. Draw then shows the current values which those events left in the sprites.
 */
#include "script/timeline_player.h"

#include <algorithm>
#include <limits>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/math.h"
#include "game/music_front.h"
#include "platform/gfx/gfx_types.h"
#include "platform/os/clock.h"
#include "script/script_log.h"

namespace {

using BeatCommand = TCommand1<int32_t>;
using TempoCommand = TCommand2<int32_t, int32_t>;
using PathCommand = TCommand1<std::string>;
using PicCommand = TCommand5<int32_t, std::string, int32_t, int32_t, int32_t>;
using RectCommand = TCommand6<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
using FloatTweenCommand = TCommand5<int32_t, float, float, float, int32_t>;
using ByteTweenCommand = TCommand5<int32_t, float, float, int32_t, int32_t>;

// The tweens: keyword, command id and the property of the sprite they move.
struct FloatTween {
    const char* keyword;
    TimelineCommandId id;
    // A pointer to member lets one branch of ApplyTween serve all seven properties, on the current
    // and the base Transform alike.
    float TimelineSprite::Transform::*property;
};
// RegisterCommands and FindTween both read this table, so a row here gives a property its keyword
// and its handling in Build and ApplyTween.
constexpr FloatTween kFloatTweens[] = {
    {"x", kTimelineX, &TimelineSprite::Transform::x},
    {"y", kTimelineY, &TimelineSprite::Transform::y},
    {"u", kTimelineU, &TimelineSprite::Transform::u},
    {"v", kTimelineV, &TimelineSprite::Transform::v},
    {"sx", kTimelineSx, &TimelineSprite::Transform::sx},
    {"sy", kTimelineSy, &TimelineSprite::Transform::sy},
    {"angle", kTimelineAngle, &TimelineSprite::Transform::angle},
};
struct ByteTween {
    const char* keyword;
    TimelineCommandId id;
    uint8_t TimelineSprite::Tint::*property;
};
constexpr ByteTween kByteTweens[] = {
    {"r", kTimelineR, &TimelineSprite::Tint::red},
    {"g", kTimelineG, &TimelineSprite::Tint::green},
    {"b", kTimelineB, &TimelineSprite::Tint::blue},
    {"alpha", kTimelineAlpha, &TimelineSprite::Tint::alpha},
};

// Null means the id is not in this table, which is how Build and ApplyTween tell float tweens,
// byte tweens and other commands apart.
template <typename Tween, size_t N>
const Tween* FindTween(const Tween (&tweens)[N], int32_t commandId) {
    for (const Tween& tween : tweens)
        if (tween.id == commandId)
            return &tween;
    return nullptr;
}

// Texture address modes (U, V) of the address argument 0..3.
constexpr uint32_t kAddressModes[4][2] = {
    {platform::gfx::kAddressWrap, platform::gfx::kAddressWrap},
    {platform::gfx::kAddressClamp, platform::gfx::kAddressWrap},
    {platform::gfx::kAddressWrap, platform::gfx::kAddressClamp},
    {platform::gfx::kAddressClamp, platform::gfx::kAddressClamp},
};

// Must equal the number of rows of originPoints in AddFrame, which is indexed by any origin from 1
// up to this limit.
constexpr int32_t kOriginCount = 5;
constexpr uint32_t kMsPerMinute = 60000;
// What Update adds for one frame when it smooths the clock.
constexpr uint32_t kFrameMs = 16;

}  // namespace

// Halfway through a tween (t = 0.5) linear gives 0.5, ease-in 1 - cos 45 = about 0.29 and ease-out
// sin 45 = about 0.71.
float TimelineEaseFactor(int32_t easing, float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (easing) {
        case kEaseLinear:
            return t;
        case kEaseIn:
            return 1.0f - CosDeg(90.0f * t);
        case kEaseOut:
            return SinDeg(90.0f * t);
        // An unknown easing reaches the target as soon as t rises above 0, so the jump comes just
        // after the start, not at the end.
        default:
            return 1.0f;
    }
}

// Balances each successful CreateFromFile in Build. Copying is deleted because two sprites with
// the same handles would release them twice.
TimelineSprite::~TimelineSprite() {
    for (ManagedHandle texture : textures)
        CTextureManagerInstance.Release(texture);
}

CTimelinePlayer::CTimelinePlayer() : clock_(platform::MonotonicMs) {}

// Clear releases textures through CTextureManagerInstance, so the manager has to outlive the
// player.
CTimelinePlayer::~CTimelinePlayer() {
    Clear();
}

// An empty function falls back to the monotonic clock, since calling an empty std::function
// throws. Set the clock before the first Update: startTime_ comes from the clock in force then,
// and later readings are subtracted from it.
void CTimelinePlayer::SetClock(Clock clock) {
    clock_ = clock ? std::move(clock) : Clock(platform::MonotonicMs);
}

// The command types given here are the ones Build casts to without a check, so a change of
// arguments has to be made in both places.
void CTimelinePlayer::RegisterCommands() {
    script_.Register<TempoCommand>(kTimelineBpm, "bpm");
    script_.Register<PicCommand>(kTimelinePic, "pic");
    script_.Register<RectCommand>(kTimelineRect, "rect");
    script_.Register<PathCommand>(kTimelineBgm, "bgm");
    script_.Register<BeatCommand>(kTimelinePlay, "play");
    for (const FloatTween& tween : kFloatTweens)
        script_.Register<FloatTweenCommand>(tween.id, tween.keyword);
    for (const ByteTween& tween : kByteTweens)
        script_.Register<ByteTweenCommand>(tween.id, tween.keyword);
    // Reuses the two-integer shape of bpm; here the arguments are the sprite id and the
    // milliseconds.
    script_.Register<TempoCommand>(kTimelineInterval, "interval");
    script_.Register<BeatCommand>(kTimelineNotify, "notify");
    script_.Register<BeatCommand>(kTimelineEnd, "end");
}

bool CTimelinePlayer::Load(const std::string& path) {
    // A failed read returns before Build, so sprites, events and end time stay as they were.
    if (!script_.Load(path))
        return false;
    Build(path);
    return true;
}

void CTimelinePlayer::LoadText(std::string_view text, std::string_view name) {
    script_.Parse(text, name);
    Build(name);
}

const TimelineSprite* CTimelinePlayer::FindSprite(int32_t id) const {
    const auto found = sprites_.find(id);
    return found == sprites_.end() ? nullptr : found->second;
}

// spriteList_ owns the sprites and fixes the drawing order by first use, while sprites_ only finds
// them by id. The unique_ptr keeps each sprite at one address when the vector grows, so the raw
// pointers in the map stay valid.
TimelineSprite& CTimelinePlayer::FindOrAddSprite(int32_t id) {
    const auto found = sprites_.find(id);
    if (found != sprites_.end())
        return *found->second;
    spriteList_.push_back(std::make_unique<TimelineSprite>());
    sprites_[id] = spriteList_.back().get();
    return *spriteList_.back();
}

bool CTimelinePlayer::BeatToMs(int32_t beat, uint32_t& ms) const {
    // The sign is tested first because a negative beat cast to unsigned would look like a huge,
    // valid one.
    if (beat < 0 || static_cast<uint32_t>(beat) < tempoBeat_)
        return false;
    // The product needs 64 bits: past 71582 beats, beats times 60000 no longer fits in 32. bpm_
    // cannot be 0 here, as Build accepts only tempos above 0.
    const uint64_t wide =
        static_cast<uint64_t>(static_cast<uint32_t>(beat) - tempoBeat_) * kMsPerMinute / bpm_ + tempoMs_;
    if (wide > std::numeric_limits<uint32_t>::max())
        return false;
    ms = static_cast<uint32_t>(wide);
    return true;
}

bool CTimelinePlayer::BeatToMs(float beat, uint32_t& ms) const {
    const auto tempoBeat = static_cast<float>(tempoBeat_);
    // Written as a negated comparison so that NaN is refused too. Negative beats fail as well,
    // since tempoBeat_ is at least 0.
    if (!(beat >= tempoBeat))
        return false;
    const float value =
        (beat - tempoBeat) * static_cast<float>(kMsPerMinute) / static_cast<float>(bpm_) + static_cast<float>(tempoMs_);
    // The limit is 2^32. Converting a float at or above it to uint32_t is undefined, so the test
    // must precede the cast; NaN and infinity are also refused.
    if (!(value < 4294967296.0f))
        return false;
    ms = static_cast<uint32_t>(value);
    return true;
}

// The key repeats the start time so that Update can stop at the first event still to come. Among
// equal keys emplace inserts last, so when two lines set one property at the same time the later
// line is applied last.
void CTimelinePlayer::AddEvent(const TimelineEvent& event) {
    events_.emplace(event.startMs, event);
}

// Address and blend modes belong to the sprite, not the frame, so the latest valid address and the
// latest blend given for a sprite apply to all its frames.
void CTimelinePlayer::AddFrame(TimelineSprite& sprite, ManagedHandle texture, int32_t width, int32_t height,
                               int32_t address, int32_t origin, int32_t blend, std::string_view name) {
    if (address >= 0 && address < 4) {
        sprite.addressU = static_cast<int32_t>(kAddressModes[address][0]);
        sprite.addressV = static_cast<int32_t>(kAddressModes[address][1]);
    } else {
        LogScriptProblem("\"%.*s\": address mode %d is not 0 to 3; the sprite keeps its modes",
                         static_cast<int>(name.size()), name.data(), address);
    }
    // Integer division rounds the centre down: a 65 by 32 picture turns about (32, 16). Row 0 is
    // there only to keep origin usable as the index, since origin 0 takes the other call.
    const int32_t originPoints[kOriginCount][2] = {
        {0, 0}, {width / 2, height / 2}, {0, height}, {width, 0}, {width, height}};
    // Added before the origin is checked, so a bad origin still takes up a place in the animation
    // and the later frames keep their timing.
    CEffectSprite& frame = sprite.frames.emplace_back();
    if (origin == 0) {
        frame.CreateNoOrigin(texture, 0, 0, width, height);
    } else if (origin > 0 && origin < kOriginCount) {
        frame.Create(texture, 0, 0, width, height, originPoints[origin][0], originPoints[origin][1]);
    } else {
        LogScriptProblem("\"%.*s\": origin %d is not 0 to 4; the frame stays empty", static_cast<int>(name.size()),
                         name.data(), origin);
    }
    if (blend >= 1 && blend <= 4) {
        sprite.blendMode = blend;
    } else {
        LogScriptProblem("\"%.*s\": blend mode %d is not 1 to 4; alpha blending is used", static_cast<int>(name.size()),
                         name.data(), blend);
        // Unlike a bad address, a bad blend mode replaces whatever mode an earlier frame gave the
        // sprite.
        sprite.blendMode = 1;
    }
}

void CTimelinePlayer::Build(std::string_view name) {
    const int nameLength = static_cast<int>(name.size());
    auto skip = [&](const char* keyword, const char* why) {
        LogScriptProblem("\"%.*s\": %s %s; the line is skipped", nameLength, name.data(), keyword, why);
    };
    // The tempo starts afresh for each script, while sprites and events from an earlier Load
    // remain and are added to.
    bpm_ = 120;
    tempoBeat_ = 0;
    tempoMs_ = 0;
    while (CCommandBase* base = script_.NextCommand()) {
        const int32_t id = base->id;
        if (id == kTimelineBpm) {
            const auto& command = static_cast<const TempoCommand&>(*base);
            uint32_t ms = 0;
            // Checked before anything is stored, because BeatToMs divides by bpm_.
            if (command.arg2 <= 0) {
                skip("bpm", "needs a tempo above 0");
            } else if (!BeatToMs(command.arg1, ms)) {
                skip("bpm", "lies before the tempo in force or too late");
            } else {
                // The start of the new tempo is worked out with the old one, so the three fields
                // change together only after BeatToMs. From 120, "bpm:8,60" gives 8 * 60000 / 120
                // = 4000 ms; beat 10 then lies at 2 * 60000 / 60 + 4000 = 6000 ms.
                tempoMs_ = ms;
                tempoBeat_ = static_cast<uint32_t>(command.arg1);
                bpm_ = static_cast<uint32_t>(command.arg2);
            }
        } else if (id == kTimelineBgm) {
            bgmName_ = static_cast<const PathCommand&>(*base).arg1;
        } else if (id == kTimelinePic) {
            const auto& command = static_cast<const PicCommand&>(*base);
            if (command.arg2.empty()) {
                skip("pic", "names no picture");
                // Leaves before FindOrAddSprite, so this line makes no sprite, and tweens on an id
                // that no other line made are skipped too.
                continue;
            }
            TimelineSprite& sprite = FindOrAddSprite(command.arg1);
            ManagedHandle texture = 0;
            uint32_t width = 0;
            uint32_t height = 0;
            if (CTextureManagerInstance.CreateFromFile(texture, command.arg2.c_str(), &width, &height)) {
                // Only handles that were really created are recorded, as the sprite's destructor
                // releases everything in this list.
                sprite.textures.push_back(texture);
            } else {
                LogScriptProblem("\"%.*s\": picture \"%s\" cannot be loaded; its frame shows nothing", nameLength,
                                 name.data(), command.arg2.c_str());
                // The failed picture still becomes a frame, of size 0 and without texture, so the
                // frame count and the animation timing hold.
                texture = 0;
                width = 0;
                height = 0;
            }
            AddFrame(sprite, texture, static_cast<int32_t>(width), static_cast<int32_t>(height), command.arg3,
                     command.arg4, command.arg5, name);
        } else if (id == kTimelineRect) {
            const auto& command = static_cast<const RectCommand&>(*base);
            // Texture 0 marks an untextured frame; nothing is added to textures, so there is
            // nothing to release.
            AddFrame(FindOrAddSprite(command.arg1), 0, command.arg2, command.arg3, command.arg4, command.arg5,
                     command.arg6, name);
        } else if (id == kTimelinePlay || id == kTimelineNotify || id == kTimelineEnd) {
            const auto& command = static_cast<const BeatCommand&>(*base);
            const char* keyword = id == kTimelinePlay ? "play" : id == kTimelineNotify ? "notify" : "end";
            uint32_t ms = 0;
            if (!BeatToMs(command.arg1, ms)) {
                skip(keyword, "lies before the tempo in force or too late");
            } else if (id == kTimelineEnd) {
                // The end is a time and not an event; if several end lines are given, the last
                // valid one counts.
                endTime_ = ms;
                endGiven_ = true;
            } else {
                TimelineEvent event;
                // Equal start and end make Update erase the event on the pass that reaches it, so
                // it fires once.
                event.startMs = event.endMs = ms;
                event.commandId = id;
                AddEvent(event);
            }
        } else if (id == kTimelineInterval) {
            const auto& command = static_cast<const TempoCommand&>(*base);
            // Refusing values of 0 or less here protects the division by interval in Update.
            const auto found = sprites_.find(command.arg1);
            if (found == sprites_.end())
                skip("interval", "names a sprite no pic or rect made before it");
            else if (command.arg2 <= 0)
                skip("interval", "needs milliseconds above 0");
            else
                found->second->interval = static_cast<uint32_t>(command.arg2);
        } else if (FindTween(kFloatTweens, id) || FindTween(kByteTweens, id)) {
            // Start and end are both converted with the tempo in force at this line, so a later
            // bpm line does not stretch the tween. At 120, "x:1,4,2,300,0" runs from 2000 to 3000
            // ms.
            TimelineEvent event;
            event.commandId = id;
            float start = 0.0f;
            float length = 0.0f;
            if (FindTween(kByteTweens, id)) {
                const auto& command = static_cast<const ByteTweenCommand&>(*base);
                event.spriteId = command.arg1;
                start = command.arg2;
                length = command.arg3;
                event.targetInt = command.arg4;
                event.easing = command.arg5;
                if (command.arg4 < 0 || command.arg4 > 255)
                    LogScriptProblem("\"%.*s\": colour target %d is not 0 to 255; its low 8 bits count", nameLength,
                                     name.data(), command.arg4);
            } else {
                const auto& command = static_cast<const FloatTweenCommand&>(*base);
                event.spriteId = command.arg1;
                start = command.arg2;
                length = command.arg3;
                event.targetFloat = command.arg4;
                event.easing = command.arg5;
            }
            // A negative length ends before it starts: the tween completes at its start beat.
            if (!sprites_.count(event.spriteId))
                skip("tween", "names a sprite no pic or rect made before it");
            else if (!BeatToMs(start, event.startMs) || !BeatToMs(start + length, event.endMs))
                skip("tween", "lies before the tempo in force or too late");
            else
                AddEvent(event);
        }
    }
    if (!endGiven_) {
        // Without an end command the timeline ends after its last event.
        endTime_ = 0;
        // The map is ordered by start, not end, so every event has to be looked at. With no events
        // the end stays 0 and the second Update finishes the timeline.
        for (const auto& [startMs, event] : events_)
            endTime_ = std::max(endTime_, event.endMs);
        LogScriptProblem("\"%.*s\" has no end command; it ends after its last event, at %u ms", nameLength, name.data(),
                         endTime_);
    }
    // The next Update counts as the first one again and restarts the time at 0.
    started_ = false;
    ended_ = false;
    notified = false;
}

// Works from base on every call and leaves it alone until the tween completes, so nothing
// accumulates from frame to frame. With base 100, target 300 and a linear run from 2000 to 3000
// ms, 2500 ms gives 100 + 0.5 * 200 = 200. When two running tweens share a property, the one
// applied later shows.
void CTimelinePlayer::ApplyTween(const TimelineEvent& event, TimelineSprite& sprite) const {
    const uint32_t now = elapsed_;
    // Tested before the factor is computed: it catches zero length, which would divide by zero,
    // and an end before the start, where the unsigned difference would wrap. Update passes only
    // started events, so in that second case now is already past endMs.
    const bool complete = now >= event.endMs || event.startMs == event.endMs;
    const bool waiting = !complete && now <= event.startMs;
    const float k = complete || waiting
                        ? 0.0f
                        : TimelineEaseFactor(event.easing, static_cast<float>(now - event.startMs) /
                                                               static_cast<float>(event.endMs - event.startMs));
    if (const FloatTween* tween = FindTween(kFloatTweens, event.commandId)) {
        float& current = sprite.current.*tween->property;
        float& base = sprite.base.*tween->property;
        // Moving base to the target makes the next tween of this property start where this one
        // ended.
        if (complete)
            current = base = event.targetFloat;
        else if (waiting)
            current = base;
        else
            current = base + k * (event.targetFloat - base);
    } else if (const ByteTween* byteTween = FindTween(kByteTweens, event.commandId)) {
        uint8_t& current = sprite.currentTint.*byteTween->property;
        uint8_t& base = sprite.baseTint.*byteTween->property;
        if (complete) {
            // Only the low 8 bits are kept, so a target of 256 becomes 0 and 300 becomes 44.
            current = base = static_cast<uint8_t>(event.targetInt & 0xFF);
        } else if (waiting) {
            current = base;
        } else {
            // The difference is signed so that a colour can fall as well as rise: from 255 to 0 at
            // k = 0.5 the value is 127.5, stored as 127.
            const float value = k * static_cast<float>(event.targetInt - static_cast<int32_t>(base)) + base;
            // Goes through int64_t because converting a float outside 0..255 straight to uint8_t
            // is undefined.
            current = static_cast<uint8_t>(static_cast<int64_t>(value) & 0xFF);
        }
    }
}

bool CTimelinePlayer::Update() {
    // Cleared before the early return, so a notification lasts for one Update even when the
    // timeline has ended.
    notified = false;
    if (ended_)
        return false;
    // Cutting the clock to 32 bits does no harm, since only the unsigned difference from
    // startTime_ is used and that stays right across a wrap.
    const auto now = static_cast<uint32_t>(clock_());
    if (!started_) {
        // The first call runs at time 0 and skips the end check, so events at beat 0 are applied
        // at once.
        elapsed_ = 0;
        PlayBgmAtOnce(bgmName_.empty() ? nullptr : bgmName_.c_str());
        startTime_ = now;
        started_ = true;
    } else {
        // The mean of the last time advanced by one frame and the clock, summed in 64 bits where a
        // 32-bit sum would wrap round once the two passed 2^32 ms together (a mend; weeks of play).
        const uint64_t sum = static_cast<uint64_t>(elapsed_) + static_cast<uint32_t>(now - startTime_) + kFrameMs;
        // At a steady pace the result equals the clock: from 1000 with the clock at 1016, (1000 +
        // 1016 + 16) / 2 = 1016. After a stall to 1100 it gives 1058, so the gap is closed over
        // several frames, not in one jump.
        elapsed_ = static_cast<uint32_t>(sum / 2);
        if (elapsed_ >= endTime_) {
            ended_ = true;
            return false;
        }
    }
    // The events are sorted by start time, so the loop ends at the first that has not started. The
    // iterator moves inside the body because erase returns the next one.
    for (auto it = events_.begin(); it != events_.end() && it->first <= elapsed_;) {
        const TimelineEvent& event = it->second;
        if (event.commandId == kTimelinePlay) {
            PlayBgm(nullptr);
        } else if (event.commandId == kTimelineNotify) {
            notified = true;
        } else if (const auto sprite = sprites_.find(event.spriteId); sprite != sprites_.end()) {
            ApplyTween(event, *sprite->second);
        }
        // Tested after the event was applied, so a tween that a slow frame jumped over entirely
        // still sets its exact target before it goes. Unfinished ones stay and are applied again
        // next time.
        if (elapsed_ >= event.endMs)
            it = events_.erase(it);
        else
            ++it;
    }
    // The index keeps growing and Draw wraps it: with an interval of 250, 1100 ms gives 4, which
    // is frame 1 of a sprite with three frames.
    for (const auto& sprite : spriteList_)
        sprite->frameIndex = elapsed_ / sprite->interval;
    return true;
}

void CTimelinePlayer::Draw() {
    CRendererInstance.SetFilterMode(2);
    CRendererInstance.SetBlendMode(1);
    for (const auto& sprite : spriteList_) {
        const TimelineSprite::Tint& tint = sprite->currentTint;
        // The test for empty frames also keeps the remainder below from dividing by zero.
        if (tint.alpha == 0 || sprite->frames.empty())
            continue;
        CEffectSprite& frame = sprite->frames[sprite->frameIndex % sprite->frames.size()];
        const TimelineSprite::Transform& at = sprite->current;
        // The frame object is reused on every draw and current holds absolute values, not steps,
        // so the whole transform is set again from reset corners.
        frame.ResetCorners();
        // Packed with alpha in the top byte, then red, green and blue: 255, 255, 128, 0 gives
        // 0xFFFF8000. The casts come before the shifts because a uint8_t promotes to int, where
        // 255 << 24 does not fit.
        frame.SetColor(static_cast<uint32_t>(tint.alpha) << 24 | static_cast<uint32_t>(tint.red) << 16 |
                       static_cast<uint32_t>(tint.green) << 8 | tint.blue);
        frame.SetTextureOffset(at.u, at.v);
        frame.ScaleX(at.sx);
        frame.ScaleY(at.sy);
        frame.ScaleZ(1.0f);
        frame.Rotate(0.0f, 0.0f, at.angle, 0.0f, 0.0f, 0.0f);
        frame.Translate(at.x, at.y, 0.0f);
        // Blend and address modes differ from sprite to sprite, so they are set again before each
        // draw.
        CRendererInstance.SetBlendMode(sprite->blendMode);
        CRendererInstance.SetSamplerState(0, platform::gfx::kSampAddressU, static_cast<uint32_t>(sprite->addressU));
        CRendererInstance.SetSamplerState(0, platform::gfx::kSampAddressV, static_cast<uint32_t>(sprite->addressV));
        frame.Draw();
    }
    // Sets fixed values again, so that whatever is drawn next does not inherit the modes of the
    // last sprite.
    CRendererInstance.SetFilterMode(1);
    CRendererInstance.SetSamplerState(0, platform::gfx::kSampAddressU, platform::gfx::kAddressWrap);
    CRendererInstance.SetSamplerState(0, platform::gfx::kSampAddressV, platform::gfx::kAddressWrap);
    CRendererInstance.SetBlendMode(1);
}

// The id map goes before the list because its pointers refer to sprites the list owns; clearing
// the list runs their destructors. The keywords go too, so RegisterCommands is needed again before
// another Load.
void CTimelinePlayer::Clear() {
    events_.clear();
    sprites_.clear();
    spriteList_.clear();
    script_.ClearFactories();
}
