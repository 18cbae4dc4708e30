/*
 * Checks the text editor behind the entry box: inserting and deleting whole UTF-8 characters under
 * a byte limit, compositions, and when Enter commits. Tests are written as lists of steps, which
 * Run turns into input events or into direct calls on the shared CTextInputInstance. The results
 * are read back through GetView. GetText and TakeComposition also mark changes as taken, and Enter
 * commits only when nothing is left to take, so the place of a Consume step in a list decides the
 * outcome.
 */
#include "engine/input/text_input.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/input_events.h"

namespace {

// One thing the player (or the owner of the entry) does.
struct Step {
    // Type, Compose and Key go in as events, as from a player; Consume and SetText call the editor
    // directly, as its owner would.
    enum class Kind { Type, Compose, Key, Consume, SetText };
    Kind kind;
    std::string text;
    // Used by Compose alone: the target part of the composition, counted in characters and not in
    // bytes.
    int start = 0, length = 0;
    SDL_Keycode key = SDLK_UNKNOWN;
};
Step Type(std::string text) {
    return {Step::Kind::Type, std::move(text)};
}
Step Compose(std::string text, int start = 0, int length = 0) {
    return {Step::Kind::Compose, std::move(text), start, length};
}
Step Press(SDL_Keycode key) {
    return {Step::Kind::Key, "", 0, 0, key};
}
// What the widget does every frame: it takes the text and the composition.
Step Consume() {
    return {Step::Kind::Consume, ""};
}
Step SetText(std::string text) {
    return {Step::Kind::SetText, std::move(text)};
}

class TextInput : public ::testing::Test {
protected:
    void SetUp() override {
        CTextInputInstance.AttachWindow();
        // Enable(true) does nothing on an entry that is already on, so it is turned off first to
        // be sure of an empty one.
        CTextInputInstance.Enable(false);
        CTextInputInstance.SetMaxLength(CTextInput::kMaxText);
        CTextInputInstance.Enable(true);
    }
    void TearDown() override {
        CTextInputInstance.Enable(false);
        CTextInputInstance.DetachWindow();
    }

    static void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            switch (step.kind) {
                case Step::Kind::Type:
                    test_input::TypeText(step.text);
                    break;
                case Step::Kind::Compose:
                    test_input::Composition(step.text, step.start, step.length);
                    break;
                case Step::Kind::Key:
                    // The key-down is marked as a repeat, so the cases also show that a key held
                    // down goes on editing.
                    test_input::Key(SDL_SCANCODE_UNKNOWN, true, step.key, /*repeat=*/true);
                    test_input::Key(SDL_SCANCODE_UNKNOWN, false, step.key);
                    break;
                case Step::Kind::Consume:
                    // The returned values are dropped on purpose; the calls are made because they
                    // count as taking the change.
                    CTextInputInstance.GetText();
                    CTextInputInstance.TakeComposition();
                    break;
                case Step::Kind::SetText:
                    CTextInputInstance.SetText(step.text);
                    break;
            }
        }
    }
};

}  // namespace

// Runs each case on a fresh entry and compares text, caret and state. Lengths are in UTF-8 bytes:
// é has 2, 漢 has 3 and 😀 has 4. In a field of 8, x typed into "ab漢字" at byte 1 would make 9 bytes,
// so 字 goes as a whole and 6 bytes remain.
TEST_F(TextInput, EditingSequences) {
    const struct {
        const char* name;
        int maxLength;
        // Literals are split after some hex escapes because the letter that follows, such as b or
        // c, would otherwise be read as a further hex digit.
        std::vector<Step> steps;
        std::string text;
        // A byte offset: stepping right over é and 漢 gives 2 + 3 = 5. After a commit that had to
        // be cut at the end, it stays where the insertion began.
        int caret;
        bool enabled = true;
    } cases[] = {
        {"insert before the caret",
         1023,
         {Type("a"), Type("b"), Type("c"), Press(SDLK_LEFT), Press(SDLK_LEFT), Type("x")},
         "axbc",
         2},
        {"ninth byte is refused at the end", 8, {Type("abcdefgh"), Type("i")}, "abcdefgh", 8},
        {"a character that does not fit whole is dropped", 8, {Type("abcdefg"), Type("é")}, "abcdefg", 7},
        {"a three-byte character fills the field", 8, {Type("abcde"), Type("漢")}, "abcde漢", 8},
        {"a commit past the end keeps whole characters and leaves the caret before it",
         8,
         {Type("ab"), Type("漢字かな")},
         "ab漢字",
         2},
        {"a commit that fits moves the caret behind it", 8, {Type("ab"), Type("漢字")}, "ab漢字", 8},
        {"inserting into a full field pushes the end off",
         8,
         {Type("abcdefgh"), Press(SDLK_LEFT), Press(SDLK_LEFT), Press(SDLK_LEFT), Type("x")},
         "abcdexfg",
         6},
        {"pushing off the end removes whole characters",
         8,
         {Type("ab漢字"), Press(SDLK_LEFT), Press(SDLK_LEFT), Press(SDLK_LEFT), Type("x")},
         "axb漢",
         2},
        {"backspace removes a whole character", 1023, {Type("a漢"), Press(SDLK_BACKSPACE)}, "a", 1},
        {"backspace before a four-byte character",
         1023,
         {Type("a😀b"), Press(SDLK_LEFT), Press(SDLK_BACKSPACE)},
         "ab",
         1},
        {"backspace at the start does nothing",
         1023,
         {Type("ab"), Press(SDLK_LEFT), Press(SDLK_LEFT), Press(SDLK_BACKSPACE)},
         "ab",
         0},
        {"delete removes the character at the caret",
         1023,
         {Type("漢字"), Press(SDLK_LEFT), Press(SDLK_LEFT), Press(SDLK_DELETE)},
         "字",
         0},
        {"delete at the end does nothing", 1023, {Type("漢"), Press(SDLK_DELETE)}, "漢", 3},
        {"left stops at the start",
         1023,
         {Type("é漢😀"), Press(SDLK_LEFT), Press(SDLK_LEFT), Press(SDLK_LEFT), Press(SDLK_LEFT)},
         "é漢😀",
         0},
        {"right steps over whole characters",
         1023,
         {Type("é漢😀"), Press(SDLK_LEFT), Press(SDLK_LEFT), Press(SDLK_LEFT), Press(SDLK_RIGHT), Press(SDLK_RIGHT)},
         "é漢😀",
         5},
        {"right stops at the end", 1023, {Type("é"), Press(SDLK_RIGHT)}, "é", 2},
        {"a composition leaves the text alone", 1023, {Type("a"), Compose("かん", 1, 1)}, "a", 1},
        {"a committed composition is inserted",
         1023,
         {Type("ab"), Press(SDLK_LEFT), Compose("かん"), Compose("漢", 0, 1), Type("漢")},
         "a漢b",
         4},
        {"control characters never enter",
         1023,
         {Type("a\tb\x7F"
               "c")},
         "abc",
         3},
        {"set text cuts whole characters, caret at 0", 8, {SetText("漢字かな")}, "漢字", 0},
        {"stray bytes are stepped over one by one",
         1023,
         {SetText("a\xE6\x97"
                  "b\xFF"),
          Press(SDLK_RIGHT), Press(SDLK_RIGHT), Press(SDLK_RIGHT), Press(SDLK_BACKSPACE)},
         "a\xE6"
         "b\xFF",
         2},
        {"Esc ends the entry and later typing is ignored",
         1023,
         {Type("ab"), Press(SDLK_ESCAPE), Type("c"), Press(SDLK_BACKSPACE)},
         "ab",
         2,
         false},
    };
    for (const auto& c : cases) {
        // Called by hand to start each case afresh. The test framework calls both functions once
        // more around the whole test, so they must bear being run twice in a row.
        SetUp();
        CTextInputInstance.SetMaxLength(c.maxLength);
        Run(c.steps);
        const CTextInput::View view = CTextInputInstance.GetView();
        EXPECT_EQ(view.text, c.text) << c.name;
        EXPECT_EQ(view.caret, c.caret) << c.name;
        EXPECT_EQ(view.enabled, c.enabled) << c.name;
        // No case presses Enter, and Esc ends the entry without counting as a commit.
        EXPECT_FALSE(CTextInputInstance.TakeCommitted()) << c.name;
        TearDown();
    }
}

// There is one attribute for each byte of the text, not for each character. With "か漢字" and a
// target of one character from 1, the bytes 3 to 5 of 漢 are set. A target that runs past the end,
// such as 1 + 5 on two characters, stops at the last byte.
TEST_F(TextInput, CompositionCarriesItsTargetAsAttributes) {
    const struct {
        std::string text;
        int start, length;
        std::vector<uint8_t> attributes;
    } cases[] = {
        {"abcd", 0, 0, {0, 0, 0, 0}},
        {"abcd", 1, 2, {0, 1, 1, 0}},
        {"か漢字", 1, 1, {0, 0, 0, 1, 1, 1, 0, 0, 0}},
        {"か漢", 1, 5, {0, 0, 0, 1, 1, 1}},
        {"", 0, 0, {}},
    };
    for (const auto& c : cases) {
        test_input::Composition(c.text, c.start, c.length);
        const CTextInput::View view = CTextInputInstance.GetView();
        EXPECT_EQ(view.composition, c.text);
        EXPECT_EQ(view.attributes, c.attributes) << c.text << " " << c.start << "+" << c.length;
        std::optional<std::string> taken = CTextInputInstance.TakeComposition();
        // An empty composition still counts as a change to be taken, so the result has a value
        // that is an empty string; no value means that nothing is new.
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(*taken, c.text);
        EXPECT_FALSE(CTextInputInstance.TakeComposition().has_value()) << "taken once";
    }
}

TEST_F(TextInput, LongCompositionsAreCutOnCharacterBoundaries) {
    // 150 characters of 2 bytes make 300 bytes, of which 127 whole characters, 254 bytes, are
    // kept.
    std::string long_text;
    for (int i = 0; i < 150; ++i)
        long_text += "é";
    platform::TextEvent event;
    event.kind = platform::TextEvent::Kind::Composition;
    event.text = long_text;
    // The event is handed straight to the editor, past the event queue, and the result says that
    // it was accepted.
    EXPECT_TRUE(CTextInputInstance.HandleMessage(event));
    EXPECT_EQ(CTextInputInstance.GetView().composition.size(), 254u);
    EXPECT_EQ(CTextInputInstance.GetView().attributes.size(), 254u);

    // Sends the same 300 bytes as a commit. It is cut in the same way, leaves the caret behind the
    // text and clears the composition.
    event.kind = platform::TextEvent::Kind::Commit;
    EXPECT_TRUE(CTextInputInstance.HandleMessage(event));
    const CTextInput::View view = CTextInputInstance.GetView();
    EXPECT_EQ(view.text.size(), 254u);
    EXPECT_EQ(view.caret, 254);
    EXPECT_TRUE(view.composition.empty());
}

TEST_F(TextInput, EnterCommitsOnlyOnceEveryChangeWasTaken) {
    Run({Type("ab"), Press(SDLK_RETURN)});
    EXPECT_FALSE(CTextInputInstance.TakeCommitted()) << "the change was not taken yet";
    // Consume takes the text, but the composition that follows is a new change, so this Enter is
    // refused as well.
    Run({Consume(), Compose("か"), Press(SDLK_RETURN)});
    EXPECT_FALSE(CTextInputInstance.TakeCommitted()) << "the composition was not taken yet";
    Run({Consume(), Press(SDLK_KP_ENTER)});
    EXPECT_TRUE(CTextInputInstance.TakeCommitted());
    EXPECT_FALSE(CTextInputInstance.TakeCommitted()) << "reported once";
    // Committing discards the unfinished composition; か is not added to the text.
    EXPECT_TRUE(CTextInputInstance.GetView().composition.empty());
    EXPECT_EQ(CTextInputInstance.GetText(), "ab");
}

TEST_F(TextInput, EnablingStartsAFreshEntry) {
    // Leaves a commit waiting that nobody has asked for, so that the later check can show it is
    // gone.
    Run({Type("ab"), Consume(), Press(SDLK_RETURN)});
    CTextInputInstance.Enable(true);  // unchanged: nothing happens
    EXPECT_EQ(CTextInputInstance.GetView().text, "ab");
    // Turning the entry off and on clears the text, the caret and the waiting commit.
    CTextInputInstance.Enable(false);
    CTextInputInstance.Enable(true);
    EXPECT_FALSE(CTextInputInstance.TakeCommitted()) << "a commit of the last entry does not end this one";
    const CTextInput::View view = CTextInputInstance.GetView();
    EXPECT_EQ(view.text, "");
    EXPECT_EQ(view.caret, 0);
}

TEST_F(TextInput, DisabledEditorTakesNothing) {
    CTextInputInstance.Enable(false);
    platform::TextEvent event;
    event.kind = platform::TextEvent::Kind::Commit;
    event.text = "a";
    // The result is false when the entry is off, whereas the same kind of event is accepted with
    // true when it is on.
    EXPECT_FALSE(CTextInputInstance.HandleMessage(event));
    Run({Type("b"), Compose("c"), Press(SDLK_RETURN)});
    EXPECT_EQ(CTextInputInstance.GetView().text, "");
    EXPECT_FALSE(CTextInputInstance.TakeCommitted());
    EXPECT_FALSE(CTextInputInstance.TakeComposition().has_value());
}

TEST_F(TextInput, SetMaxLengthCutsTheTextAndKeepsTheCaretInside) {
    Run({Type("abc漢字")});
    // "abc漢" is 6 bytes and 字 would make 9, so a limit of 7 leaves 6. The caret stood at 9 and
    // moves back to the new end.
    CTextInputInstance.SetMaxLength(7);
    CTextInput::View view = CTextInputInstance.GetView();
    EXPECT_EQ(view.text, "abc漢");
    EXPECT_EQ(view.caret, 6);
    CTextInputInstance.SetMaxLength(5000);
    EXPECT_EQ(CTextInputInstance.GetMaxLength(), CTextInput::kMaxText);
}

// Events arrive on the main thread while the game thread runs the widget.
TEST_F(TextInput, EventsAndTheWidgetMayRunOnDifferentThreads) {
    // Each round adds one character, sends a composition and then a key: Backspace in every third
    // round, Left in the others. Insertions and deletions thus happen at changing places while the
    // other thread reads.
    std::thread events([] {
        for (int i = 0; i < 500; ++i) {
            test_input::TypeText("漢");
            test_input::Composition("か", 0, 1);
            test_input::Key(SDL_SCANCODE_UNKNOWN, true, i % 3 == 0 ? SDLK_BACKSPACE : SDLK_LEFT);
        }
    });
    for (int i = 0; i < 500; ++i) {
        // Text and caret must come from the same moment. Were they read separately, a Backspace in
        // between could leave the caret behind the end of the text.
        const CTextInput::View view = CTextInputInstance.GetView();
        ASSERT_LE(view.caret, static_cast<int>(view.text.size()));
        CTextInputInstance.GetText();
        CTextInputInstance.TakeComposition();
    }
    // Waits for the last event, so that the final view is complete and can no longer change.
    events.join();
    const CTextInput::View view = CTextInputInstance.GetView();
    // The typed character has 3 bytes, so a remainder would mean that one had been split.
    EXPECT_EQ(view.text.size() % 3, 0u) << "only whole characters";
    EXPECT_LE(view.text.size(), static_cast<size_t>(CTextInput::kMaxText));
}
