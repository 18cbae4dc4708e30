/*
 * Gives each HUD effect its start values and moves it frame by frame, both chosen by the pattern
 * id in action. Weather ids are first split into a weather, a block base and an offset, so that
 * one set of rules can serve many weathers. The per-frame methods change scale, alpha or position
 * and then step the animation; a finished fade or animation clears alive. Effects start one
 * another through the HUD instance: a round call starts the fight call, which raises the fight
 * signal. The HUD's slide is added last, when the transform is built.
 */
#include "battle/hud/info_effect_object.h"

#include <algorithm>
#include <optional>

#include "battle/battle_manager_base.h"
#include "battle/battle_state.h"
#include "battle/hud/info_manager_base.h"
#include "engine/util/math.h"
#include "game/game_mode.h"
#include "game/music_front.h"

namespace {

// Offsets into a weather's block of notice ids.
enum WeatherNoticeOffset : int32_t {
    kShownNotice = 0,
    kPulse = 1,
    kStartFlash = 2,
    kShownLabel = 3,
    kForecastLabel = 4,
    kAnnouncement = 5,
};

// The weather of the no-weather block and of the one with its own, shorter rules.
constexpr int32_t kWeatherShortRules = 20;
// Ids 200 to 205 repeat the block of this weather.
constexpr int32_t kRepeatedBlockWeather = 16;
constexpr int32_t kRepeatedBlockBase = 200;
// Lies outside every weather block, so FindWeatherNotice yields nothing for it: Update handles it
// by its own case, and OnCreate leaves its scale and alpha as they were.
constexpr int32_t kNoForecastLabel = 394;

constexpr int32_t kFightCall = 15;
constexpr int32_t kRoundCallEnd = 90;
constexpr float kAnnouncementX = 320.0f;
constexpr float kAnnouncementY = 120.0f;

struct WeatherNotice {
    int32_t weather;  // whose shown, forecast and in-effect state the notice watches
    int32_t base;     // the block's first id
    int32_t offset;   // 0 to 9 into the block
};

// The block a HUD id belongs to: 100 + 10w for weathers 0 to 9, 110 + 10w for 10 to 21, and the
// repeat of weather 16 at 200.
std::optional<WeatherNotice> FindWeatherNotice(int32_t id) {
    // Id 137 gives weather 3, base 130, offset 7; id 215 gives (215 - 110) / 10 = weather 10, base
    // 210, offset 5.
    int32_t weather;
    if (id >= 100 && id < 200)
        weather = (id - 100) / 10;
    else if (id >= kRepeatedBlockBase && id < kRepeatedBlockBase + 10)
        return WeatherNotice{kRepeatedBlockWeather, kRepeatedBlockBase, id - kRepeatedBlockBase};
    else if (id >= 210 && id < 330)
        weather = (id - 110) / 10;
    else
        return std::nullopt;
    // Ids 200 to 209 are taken by the repeated block, so weathers from 10 on sit ten ids higher
    // than the first formula would put them.
    const int32_t base = weather <= 9 ? 100 + 10 * weather : 110 + 10 * weather;
    return WeatherNotice{weather, base, id - base};
}

bool IsShown(int32_t weather) { return BattleStateInstance.shownWeather == weather; }
bool IsForecast(int32_t weather) { return BattleStateInstance.forecastWeather == weather; }

// Whether the shown-weather notice brings the large announcement with it.
bool AnnouncementStarts(int32_t weather) {
    switch (weather) {
    case 0:
    case 10:
    case 19:
        // These are also shown while another weather is in effect (19 draws one of 0 to 18).
        return IsShown(weather) && BattleStateInstance.weather != kWeatherNone && GetGameMode() != kModeStory;
    case 20:
    case 21:
        return false;
    // The weather in effect decides here, not the shown one, so a weather that is merely shown
    // brings no announcement.
    default:
        return BattleStateInstance.weather == weather;
    }
}

bool IsMusicTitle(int32_t id) {
    return (id >= 900 && id <= 922) || (id >= 930 && id <= 935) || (id >= 940 && id <= 943);
}

}  // namespace

void InfoEffectObject::Step() {
    if (StepAnimation())
        End();
}

bool InfoEffectObject::Fade(int32_t step, bool below) {
    const int32_t alpha = Alpha();
    // The two tests differ by one frame at the end. From alpha 255 in steps of 15, the plain form
    // ends on the 17th call, at alpha 15; with below set, that call still leaves the effect at
    // alpha 0 and the 18th ends it. After false the caller must return without stepping.
    if (below ? alpha < step : alpha <= step) {
        End();
        return false;
    }
    SetAlpha(alpha - step);
    return true;
}

// "Raises alpha by n, and sets it to 255 once it is at or above 255 - n": the test is made on the
// alpha before the raise, as the battle effects' fade-in ("when alpha is 240 or more it becomes
// 255, else alpha += 15") and the weather pieces' ("alpha := m when alpha is already above m - n")
// put it, so a fade in by 10 from 240 shows 250 for a frame before 255.
void InfoEffectObject::FadeIn(int32_t step) {
    const int32_t alpha = Alpha();
    SetAlpha(alpha >= 255 - step ? 255 : alpha + step);
}

void InfoEffectObject::SetScaleFromX(float scale) {
    scaleX = scale;
    scaleY = scale;
}

void InfoEffectObject::ShrinkToOne() { SetScaleFromX(std::max(scaleX - 0.1f, 1.0f)); }

InfoEffectObject* InfoEffectObject::SpawnEffect(int32_t patternId, float atX, float atY, int32_t facing,
                                                int32_t onLayer) {
    if (CInfoManagerBaseInstance == nullptr)
        return nullptr;
    return CInfoManagerBaseInstance->SpawnEffect(patternId, atX, atY, facing, onLayer);
}

void InfoEffectObject::OnCreate() {
    // Ids 10 to 29 and those from 900 on keep their place while the bars slide.
    if (action < 10 || (action >= 30 && action < 100))
        slideFactor = 1.0f;
    else if (action >= 100 && action < 900)
        slideFactor = -1.0f;
    else
        slideFactor = 0.0f;
    screenSpace = 1;

    switch (action) {
    case 10:
    case 11:
    case 12:
    case 13:
        SetScaleFromX(2.0f);
        return;
    case 15:
    case 16:
    case 17:
    case 18:
        SetScaleFromX(0.5f);
        return;
    case 20:
        SetAlpha(128);
        return;
    case 22:
        PlaySE(44);
        return;
    case 30:
    case 31:
    case 320:
    case 323:
        SetAlpha(0);
        return;
    case 32:
        pivotOffsetX = 20.0f;
        pivotOffsetY = -33.0f;
        return;
    default:
        break;
    }

    const std::optional<WeatherNotice> notice = FindWeatherNotice(action);
    // Weather 21 gets no set-up here; of its block, 320 and 323 have already received alpha 0 in
    // the switch above.
    if (!notice || notice->weather > kWeatherShortRules)
        return;
    switch (notice->offset) {
    case kShownNotice:
    case kPulse:
        SetAlpha(0);
        phase = 0.0f;
        break;
    case kStartFlash:
        phase = 0.0f;
        break;
    case kShownLabel:
    case kForecastLabel:
        SetScaleFromX(4.0f);
        SetAlpha(0);
        phase = 0.0f;
        break;
    case kAnnouncement:
        phase = 0.0f;
        SetAlpha(0);
        SetScaleFromX(5.0f);
        break;
    default:
        break;
    }
}

void InfoEffectObject::Update() {
    const bool firstUpdate = sequenceElapsed == 0;
    switch (action) {
    case 1:
        scaleX += 0.2f;
        scaleY += 0.2f;
        Step();
        return;
    case 2:
        if (firstUpdate)
            PlaySE(47);
        Step();
        return;
    case 10:
    case 11:
    case 12:
    case 13:
        UpdateRoundCall();
        return;
    case 15:
        // This is the frame in which the call starts to fade. The animation has to last until
        // then, because an effect ended earlier by Step would not raise the signal.
        if (sequenceElapsed == 30)
            SetFightSignal(1);
        UpdateMatchNotice(1.5f, 30);
        return;
    case 16:
        if (firstUpdate) {
            SpawnEffect(22, x, y, 1, 1);
            PlaySE(44);
        }
        UpdateMatchNotice(1.5f, 60);
        return;
    case 17:
        if (firstUpdate)
            SpawnEffect(22, x, y, 1, 1);
        UpdateMatchNotice(2.0f, 120);
        return;
    case 18:
        if (firstUpdate)
            SpawnEffect(22, x, y, 1, 1);
        UpdateMatchNotice(1.5f, 60);
        return;
    case 20:
        scaleX += 0.001f;
        scaleY += 0.001f;
        // Ends at the same count as the round call that spawned it, even if its animation would
        // run on.
        if (sequenceElapsed >= kRoundCallEnd)
            End();
        else
            Step();
        return;
    case 21:
    case 22:
        scaleX += 0.3f;
        scaleY += 0.3f;
        if (Fade(15, true))
            Step();
        return;
    case 30:
    case 31:
        // A pulse with a period of 30 frames that never ends by itself.
        SetAlpha(static_cast<int32_t>(127.0f - 127.0f * CosDegI(sequenceElapsed * 12)));
        // Step is not called, so the counter that drives the pulse is advanced by hand and the
        // animation's end cannot end the effect.
        ++sequenceElapsed;
        return;
    case 32:
    case 33:
        Step();
        return;
    case kNoForecastLabel:
        UpdateWeatherLabel(IsForecast(kWeatherNone), false);
        return;
    default:
        break;
    }

    if (IsMusicTitle(action)) {
        UpdateMusicTitle();
        return;
    }
    if (const std::optional<WeatherNotice> notice = FindWeatherNotice(action))
        UpdateWeatherNotice(notice->weather, notice->base, notice->offset);
}

// The scale falls from cos 0 + 1 = 2, the value OnCreate set, to about 1.10 at frame 14, then
// shrinks by 0.001 a frame.
void InfoEffectObject::UpdateRoundCall() {
    if (sequenceElapsed == 0)
        SpawnEffect(20, x, y, 1, 1);
    if (sequenceElapsed < 15) {
        SetScaleFromX(CosDeg(static_cast<float>(sequenceElapsed * 6)) + 1.0f);
    } else {
        scaleX -= 0.001f;
        scaleY -= 0.001f;
    }
    // The fight call is spawned here and not when Step ends the effect, so the round call's
    // animation must last to frame 90.
    if (sequenceElapsed >= kRoundCallEnd) {
        SpawnEffect(kFightCall, x, y, 1, 1);
        SpawnEffect(21, x, y, 1, 1);
        End();
        return;
    }
    Step();
}

void InfoEffectObject::UpdateMatchNotice(float limit, int32_t fadeFrom) {
    // With a limit of 2.0, the start scale of 0.5 passes it after eight updates, at 2.1; from then
    // on the growth is 0.001.
    const float growth = scaleX > limit ? 0.001f : 0.2f;
    scaleX += growth;
    scaleY += growth;
    if (sequenceElapsed >= fadeFrom) {
        scaleX += 0.5f;
        scaleY += 0.5f;
        if (!Fade(15, true))
            return;
    }
    Step();
}

// The spawn x is overwritten while the title slides in: a frameTimer of 0 gives 640 + 480 = 1120,
// and 10 gives 640 + 480 * (1 - sin 30) = 880. The fade by 5 takes 51 updates from alpha 255.
void InfoEffectObject::UpdateMusicTitle() {
    if (frameTimer > 150) {
        const int32_t alpha = std::max(Alpha() - 5, 0);
        SetAlpha(alpha);
        if (alpha == 0) {
            End();
            return;
        }
    }
    // Slides in from the right and stops at 640, where the title's anchor is.
    if (frameTimer < 30)
        x = 640.0f + 480.0f * (1.0f - SinDeg(static_cast<float>(frameTimer * 3)));
    Step();
}

void InfoEffectObject::UpdateWeatherNotice(int32_t weather, int32_t base, int32_t offset) {
    if (weather == kWeatherNone) {
        UpdateNoWeatherNotice(base, offset);
        return;
    }
    // Weather 20 does not latch, so its notice and labels can fade back in if the weather returns
    // before they are gone. It has no announcement either; AnnouncementStarts refuses it one.
    const bool latches = weather != kWeatherShortRules;
    switch (offset) {
    case kShownNotice:
        UpdateShownNotice(weather, base, latches);
        return;
    case kPulse:
        UpdatePulse();
        return;
    case kStartFlash:
        UpdateStartFlash();
        return;
    case kShownLabel:
        UpdateWeatherLabel(IsShown(weather), latches);
        return;
    case kForecastLabel:
        UpdateWeatherLabel(IsForecast(weather), latches);
        return;
    case kAnnouncement:
        if (latches)
            UpdateAnnouncement(IsShown(weather));
        return;
    default:
        return;
    }
}

// The first id of this block draws nothing lasting: it spawns the label ten pixels higher and ends
// in the same update. The label starts at alpha 0, so it ends at once unless both the shown and
// the forecast weather are none.
void InfoEffectObject::UpdateNoWeatherNotice(int32_t base, int32_t offset) {
    if (offset == kShownNotice) {
        SpawnEffect(base + kShownLabel, x, y - 10.0f, 1, 1);
        End();
    } else if (offset == kShownLabel) {
        if (IsShown(kWeatherNone) && IsForecast(kWeatherNone))
            FadeIn(15);
        else if (!Fade(20))
            return;
        Step();
    }
}

void InfoEffectObject::UpdateShownNotice(int32_t weather, int32_t base, bool latches) {
    if (sequenceElapsed == 0) {
        SpawnEffect(base + kShownLabel, x, y - 10.0f, 1, 1);
        if (AnnouncementStarts(weather))
            SpawnEffect(base + kAnnouncement, kAnnouncementX, kAnnouncementY, 1, 1);
    }
    // A latching notice looks at phase alone, so a weather that comes back cannot stop its
    // fade-out.
    const bool buildsUp = latches ? phase == 0.0f : IsShown(weather);
    if (buildsUp) {
        FadeIn(10);
        // A pulse lives for 60 frames, so each new one takes over from the last. Layer 2 is drawn
        // before layer 1, which puts the pulse beneath the notice.
        if (sequenceElapsed % 60 == 0)
            SpawnEffect(base + kPulse, x, y, 1, 2);
    } else if (!Fade(10)) {
        return;
    }
    // Set after the branch above, so the fade-out begins with the next update.
    if (latches && !IsShown(weather))
        phase = 1.0f;
    Step();
}

// Alpha follows half a sine wave: 0 at frame 0, 255 at frame 30 and 0 again at frame 60, where the
// pulse ends.
void InfoEffectObject::UpdatePulse() {
    SetAlpha(static_cast<int32_t>(SinDegI(sequenceElapsed * 3) * 255.0f));
    SetScaleFromX(scaleX + 0.01f);
    if (sequenceElapsed >= 60)
        End();
    else
        Step();
}

void InfoEffectObject::UpdateStartFlash() {
    if (!Fade(10))
        return;
    // The scale rises from 1 at frame 0 through 11 at frame 10 to 21 at frame 30. Holding the
    // counter at 30 keeps the sine from falling again, which would shrink the flash.
    sequenceElapsed = std::min(sequenceElapsed, 30);
    SetScaleFromX(1.0f + 20.0f * SinDegI(sequenceElapsed * 3));
    Step();
}

// From scale 4 the label needs 30 updates to shrink to 1, while alpha goes from 0 to 255 in 26. If
// a latching label's weather is already gone at its first update, it still rises to alpha 10, and
// the next update ends it.
void InfoEffectObject::UpdateWeatherLabel(bool holds, bool latches) {
    ShrinkToOne();
    if (latches ? phase == 0.0f : holds)
        FadeIn(10);
    else if (!Fade(20))
        return;
    if (latches && !holds)
        phase = 1.0f;
    Step();
}

void InfoEffectObject::UpdateAnnouncement(bool shown) {
    // The scale drops from 5 to exactly 1 in 16 updates of 0.25. The fade at the end of the method
    // runs during the drop too, so the text is already partly visible when it lands.
    if (phase == 0.0f) {
        SetScaleFromX(scaleX - 0.25f);
        if (scaleX <= 1.0f) {
            FadeIn(15);
            SetScaleFromX(1.0f);
            phase = 1.0f;
        }
    } else {
        // Its phase cases run one an update: the hold counts from the update after it landed.
        phase += 1.0f;
        // Reached 89 updates after landing. While the weather is still shown, the fade-in below
        // gives back 10 of the 15 taken here, so alpha falls by 5 an update; once it is gone,
        // alpha falls by 35.
        if (phase >= 90.0f) {
            scaleY *= 0.95f;
            scaleX += 0.1f;
            if (!Fade(15))
                return;
        }
    }
    if (shown)
        FadeIn(10);
    else if (!Fade(20))
        return;
    Step();
}

void InfoEffectObject::BuildTransform() {
    // The base transform comes first because the shift is added to its result; x and y stay
    // unslid. At a slide counter of 30 the shift is 200 pixels, down for factor 1 and up for -1.
    // Without a HUD the counter is 0 and nothing shifts.
    AnimationObject::BuildTransform();
    const int32_t counter = CInfoManagerBaseInstance != nullptr ? CInfoManagerBaseInstance->slideCounter : 0;
    const float shift = (1.0f - CosDegI(3 * counter)) * 200.0f * slideFactor;
    if (shift != 0.0f)
        sprite.Translate(0.0f, shift, 0.0f);
}
