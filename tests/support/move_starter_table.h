#pragma once

// A fighter's move starter as a table: the input of one frame, in both facings, and the action
// HandleInput starts from it. The fixture gives each action the starter may start one frame at
// level 50 (Give, GiveAll), so that a case sees the starter's rules and not the pattern's.

#include <cstdint>
#include <initializer_list>

#include "battle/battle_state.h"
#include "fighter/character_ex.h"
#include "support/frame_builder.h"

namespace move_starter {

constexpr uint32_t kAttack = 0x20;     // the frame accepts attack input
constexpr uint32_t kForce = 0x200000;  // the frame may be cancelled into movement only
constexpr int16_t kLevel = 50;

enum Button { kNone = -1, kA = 0, kB = 1, kC = 2 };

// The situation seen facing right (the stick's x is mirrored for the left facing).
struct Situation {
    bool air = false;
    int16_t running = 0;
    uint32_t flags = kAttack;
    int32_t hitResult = 0;
    int16_t spirit = 1000;
    int32_t stickX = 0;
    int32_t stickY = 0;
    Button button = kNone;  // on its second frame held
    Button second = kNone;
    bool far = false;    // the opponent 200 away instead of 80
    float apart = 0.0f;  // when set, the opponent this far away instead
    int16_t seal = 0;
    int16_t timeStop = 0;
    uint32_t commands = 0;  // the special-command word
    int8_t learned = -1;    // a skill card (index) learnt at level 1
    int16_t mark = 0;       // the running frame's first mark (a fighter's posture or stance)
};

struct Case {
    const char* what;
    Situation s;
    int16_t expected;
};

// Gives action `id` of the fighter one frame with the state flags (and first mark), at the starter's
// level.
inline void Give(FrameBook& book, CharacterEx& fighter, int16_t id, uint32_t flags, int16_t mark = 0) {
    FrameBuilder frame;
    frame.State(flags).With([mark](CharacterFrameData& data) { data.frameShortParams[0] = mark; });
    book.Put(fighter.actions, id, frame, kLevel, 0);
}

// Actions `first` to `last`, for GiveAll.
struct Span {
    int16_t first;
    int16_t last;
};

// Gives each action of the spans one frame that takes attack input, at the starter's level.
inline void GiveAll(FrameBook& book, CharacterEx& fighter, std::initializer_list<Span> spans) {
    for (const Span& span : spans)
        for (int16_t id = span.first; id <= span.last; ++id)
            Give(book, fighter, id, kAttack);
}

// `card` alone in the hand (an empty hand for 0), the card button held with it.
inline void HoldCard(Character& f, int16_t card) {
    f.hand.clear();
    f.cardsInHand = 0;
    if (card == 0)
        return;
    f.hand.push_back(HandCard{card, 1, {}});
    f.cardsInHand = 1;
    f.buttons[5] = 1;
}

// Puts the fighter (and the opponent beside it) into the situation, its input not yet handled.
inline void Prepare(FrameBook& book, CharacterEx& f, Character& opponent, const Situation& s, int8_t facing) {
    f.Reset();
    f.direction = facing;
    f.x = facing > 0 ? 400.0f : 480.0f;
    opponent.x = f.x + (s.apart != 0.0f ? s.apart : s.far ? 200.0f : 80.0f) * facing;
    f.y = s.air ? 200.0f : 0.0f;
    f.vy = s.air ? -1.0f : 0.0f;
    Give(book, f, s.running, s.flags, s.mark);
    f.SetAction(s.running);
    f.hitResult = s.hitResult;
    f.spirit = s.spirit;
    f.stickX = s.stickX * facing;
    f.stickY = s.stickY;
    for (int32_t& button : f.buttons)
        button = 0;
    for (int32_t& released : f.releasedButtons)
        released = 0;
    f.ClearButtonBuffer();
    if (s.button != kNone)
        f.buttons[s.button] = 2;
    if (s.second != kNone)
        f.buttons[s.second] = 2;
    f.specialCommands = s.commands;
    f.movementCommands = 0;
    f.markTimer = s.seal;
    f.timeStopTimer = s.timeStop;
    if (s.learned >= 0)
        f.skillLevels[s.learned] = 1;
    f.weather = kWeatherNone;
}

// Puts the fighter into the situation, runs its input handling once and returns the action it is
// in afterwards.
inline int16_t Run(FrameBook& book, CharacterEx& f, Character& opponent, const Situation& s, int8_t facing) {
    Prepare(book, f, opponent, s, facing);
    f.HandleInput();
    return f.action;
}

}  // namespace move_starter
