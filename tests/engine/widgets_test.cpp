/*
 * Drives buttons, lists and edit boxes through simulated touches, keys and time, then checks what
 * is drawn and which callbacks ran. Touches that no widget takes show up in the stage's event
 * list, which is how the tests tell whether a widget kept a touch to itself. The list and edit box
 * fixtures count callbacks in their own fields, so silent changes can be told from reported ones.
 * Bare pairs such as {50, 50} in taps are shares of the 480 by 800 stage, while Vec2 gives a point
 * on it.
 */
#include <glib.h>

#include "engine/widget/button.h"
#include "engine/widget/edit_box.h"
#include "engine/widget/list_view.h"
#include "stage.h"
#include "support/desktop_input.h"

namespace engine {
namespace {

using Buttons = StageTest;

TEST_F(Buttons, ComeBeforeTheLayerUnlessHiddenOrDisabled) {
    auto& group = add<Layout>({240, 400}, Size{480, 800});
    Button& button = group.addChild(std::make_shared<Button>("btn_next.png", "btn_prev.png"));
    button.setPosition({240, 400});
    int clicks = 0;
    button.onClick([&] { ++clicks; });
    // A second layout of full size lies over the button's group, yet the button must still get the
    // touch.
    add<Layout>({240, 400}, Size{480, 800});

    press({50, 50});
    EXPECT_TRUE(shows("btn_prev.png"));
    EXPECT_EQ(clicks, 0);
    lift();
    drag({50, 50}, {90, 50});
    EXPECT_EQ(clicks, 1) << "sliding off takes the click back";
    press({50, 50});
    // The touch is dropped while the finger is down, so the lift that follows belongs to no press.
    layer().input.releaseTouch();
    lift();
    EXPECT_EQ(clicks, 1) << "losing the window takes the click back";
    EXPECT_FALSE(shows("btn_prev.png"));
    EXPECT_THAT(stage->events, IsEmpty());

    group.setVisible(false);
    tap({50, 50});
    group.setVisible(true);
    button.setEnabled(false);
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // Both taps now reach the layer, one with the group hidden and one with the button disabled.
    // Until then the button had kept its touches from the layer.
    EXPECT_THAT(stage->events, ElementsAre("began", "ended", "began", "ended"));
}

/// A hundred rows of 100 in a view of 400, from y 600 down to 200.
struct Lists : StageTest {
    ListView& list = add<ListView>({240, 400}, ListView::Direction::Vertical, Size{480, 400}, 0);
    std::vector<int> selected;
    int clicks = 0;

    Lists() {
        for (int row = 0; row < 100; ++row) {
            Button& button = list.addItem({480, 100}).addChild(std::make_shared<Button>("btn_next.png"));
            button.setPosition({240, 50});
            button.addTitle(std::to_string(row), 20);
            button.onClick([this] { ++clicks; });
        }
        list.onItemSelected([this](int row) { selected.push_back(row); });
    }

    // The title is the row's number, so the text finds the row. At rest row 0 is centred at 550
    // and each later row 100 lower.
    float heightOf(int row) const { return placeOfText(std::to_string(row)).y; }
};

TEST_F(Lists, ATapSelectsButADragFromAButtonScrollsAndGlidesOn) {
    tapText("2");
    // The drag begins on the button of row 3, at height 250. Moving 300 up takes that row to 550
    // without adding a click or a selection.
    drag(Vec2{240, 250}, Vec2{240, 550}, 0.2s);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(selected, ElementsAre(2));
    EXPECT_NEAR(heightOf(3), 550, 1);
    wait(3s);
    // Without gliding on, row 5 would stand at 350, in full view.
    EXPECT_FALSE(showsText("5"));
    // This render takes up the changes so far, so the next one is empty only if nothing has moved
    // in the second between.
    render();
    wait(1s);
    EXPECT_THAT(render(), IsEmpty()) << "it comes to rest";
    EXPECT_THAT(stage->events, IsEmpty());
}

TEST_F(Lists, BounceAtTheEndJumpAndFollowTheWheel) {
    drag(Vec2{240, 550}, Vec2{240, 350});
    // The list is already at its start, so it gives way by only 80 of the 200 dragged, and then
    // springs back to 550.
    EXPECT_NEAR(heightOf(0), 470, 1);
    wait(2s);
    EXPECT_NEAR(heightOf(0), 550, 0.1);

    list.jumpToItem(50);
    // Rows run from 0 to 99, so 100 and -1 are ignored and row 50 stays in the middle of the view,
    // at 400.
    list.jumpToItem(100);
    list.jumpToItem(-1);
    EXPECT_NEAR(heightOf(50), 400, 0.1);
    // With row 50 at 400, rows 48 to 52 touch the view. A button and a title for each make ten
    // entries.
    EXPECT_LE(director().describe().scene.size(), 11u) << "rows out of view are not drawn";
    layer().input.wheel({240, 400}, -1);
    EXPECT_GT(heightOf(50), 450);
    list.jumpToItem(99);
    // The last row cannot be centred: the list stops with its lower edge at 200, which puts the
    // row's middle at 250.
    EXPECT_NEAR(heightOf(99), 250, 0.1);
}

struct EditBoxes : StageTest {
    int changes = 0;

    EditBox& addBox(std::size_t maxLength, bool multiLine) {
        auto& box = add<EditBox>({240, 400}, EditBox::Style{.size = {200, 90},
                                                            .background = "yszc_bg.png",
                                                            .placeholder = "请输入",
                                                            .maxLength = maxLength,
                                                            .multiLine = multiLine});
        box.onTextChanged([this] { ++changes; });
        return box;
    }
};

TEST_F(EditBoxes, EditByCharactersUpToTheLimit) {
    EditBox& box = addBox(5, false);
    // Nothing has been tapped yet, so the typed character goes nowhere and the placeholder stays.
    type("无");
    EXPECT_TRUE(showsText("请输入"));
    box.setText("脑筋");
    // Only edits by the user are reported; setText is not.
    EXPECT_EQ(changes, 0);

    // The box spans x 140 to 340, so this lands past the short text and puts the caret at its end.
    // Left then moves it between the two characters.
    tap(Vec2{330, 400});
    key(Key::Left);
    type("😀a");
    key(Key::Backspace);
    key(Key::Enter);
    key(Key::End);
    platform.clipboard = "急\n转弯";
    key(Key::Paste);
    type("多");
    // Typing gives four characters and Backspace leaves three. Enter adds nothing. The paste loses
    // its line break and has room for two of its three characters, and the last typed one no
    // longer fits. That makes three changes: type, Backspace and paste.
    EXPECT_EQ(box.text(), "脑😀筋急转");
    EXPECT_EQ(changes, 3);

    tap({5, 5});
    key(Key::Backspace);
    EXPECT_EQ(changes, 3) << "a touch elsewhere ends the editing";
}

TEST_F(EditBoxes, ShowTheCompositionUntilTheInputMethodSettles) {
    EditBox& box = addBox(10, false);
    tap({50, 50});
    wait(0.025s);
    EXPECT_TRUE(platform.caret);
    type("你");
    layer().input.textComposed("hao");
    // While a composition is open, Backspace must not delete the settled text before it.
    key(Key::Backspace);
    EXPECT_TRUE(showsText("你hao"));
    EXPECT_EQ(box.text(), "你");
    // The settled text replaces the composition instead of following it.
    type("好");
    EXPECT_TRUE(showsText("你好"));
    box.setEnabled(false);
    wait(0.025s);
    EXPECT_FALSE(platform.caret);
}

TEST_F(EditBoxes, ShortcutsGoByTheLatinKeyAndTypeNoLetter) {
    EditBox& box = addBox(100, false);
    support::DesktopInput desktop(layer());
    desktop.click({240, 400});
    platform.clipboard = "贴";
    // The key code is the letter's own code point, while the scancode tells where the key lies, so
    // the two can disagree as they do on a real layout.
    const auto press = [&](const char* letter, SDL_Scancode place, Uint16 modifiers) {
        desktop.key(SDL_Keycode(g_utf8_get_char(letter)), place, modifiers, letter);
    };
    // What each layout gives for the keys A, C, V and Z.
    for (const auto& letters :
         {std::array{"ф", "с", "м", "я"}, std::array{"ش", "ؤ", "ر", "ئ"}, std::array{"ש", "ב", "ה", "ז"}}) {
        box.setText("");
        for (const auto modifier : {KMOD_LCTRL, KMOD_RCTRL}) {
            press(letters[0], SDL_SCANCODE_A, modifier);
            press(letters[1], SDL_SCANCODE_C, modifier);
            press(letters[2], SDL_SCANCODE_V, Uint16(modifier | KMOD_SHIFT));
            press(letters[3], SDL_SCANCODE_Z, modifier);
        }
        // One paste for each Ctrl key. Had Ctrl+A selected the text, the second paste would have
        // replaced the first; had Ctrl with A, C or Z typed its letter, it would show here.
        EXPECT_EQ(box.text(), "贴贴") << letters[2];
        press(letters[2], SDL_SCANCODE_V, KMOD_NONE);
        EXPECT_EQ(box.text(), std::string("贴贴") + letters[2]) << "without Ctrl the letter is typed";
    }

    // A Latin layout is read by its letters, wherever they lie.
    box.setText("");
    desktop.key(SDLK_v, SDL_SCANCODE_PERIOD, KMOD_LCTRL);
    desktop.key(SDLK_PERIOD, SDL_SCANCODE_V, KMOD_LCTRL);
    // Only the first press pastes: its key code is V although it lies elsewhere. The second lies
    // where V usually is but means a full stop.
    EXPECT_EQ(box.text(), "贴");
}

TEST_F(EditBoxes, StepOverAndKeepWholeCharactersAsTheyAreSeen) {
    const std::string flag = "\U0001F1E8\U0001F1F3";
    const std::string accented = "e\u0301";
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    EditBox& box = addBox(100, false);
    EditBox& small = addBox(3, false);
    // Moved out of the way so that the tap reaches the large box.
    small.setPosition({240, 600});
    tap({50, 50});
    // The small box has room for three code points.
    for (const auto& [character, fitting] : {std::pair{flag, flag}, {accented, accented}, {family, ""}}) {
        box.setText(character + character);
        key(Key::Left);
        type("|");
        // One Left crosses a whole character, however many code points it has. Right and Backspace
        // then remove the second copy, and Home, Right and Delete remove the bar.
        EXPECT_EQ(box.text(), std::string(character).append("|").append(character));
        key(Key::Right);
        key(Key::Backspace);
        key(Key::Home);
        key(Key::Right);
        key(Key::Delete);
        EXPECT_EQ(box.text(), character);
        key(Key::Left);
        key(Key::Delete);
        EXPECT_EQ(box.text(), "");

        small.setText(character + character);
        EXPECT_EQ(small.text(), fitting);
    }
}

TEST_F(EditBoxes, TakeLineBreaksOnlyWhenTheyHaveManyLines) {
    const std::string pasted = "a\u2028b\u2029c\u0085d\re\r\nf\ng\r";
    // A single line drops every kind of break. Many lines keep the Unicode separators, but a lone
    // carriage return or one paired with a line feed becomes a single line feed.
    for (const auto& [multiLine, kept] :
         {std::pair{false, "abcdefg"}, {true, "a\u2028b\u2029c\u0085d\ne\nf\ng\n"}}) {
        EditBox& box = addBox(100, multiLine);
        tap({50, 50});
        platform.clipboard = pasted;
        key(Key::Paste);
        EXPECT_EQ(box.text(), kept);
        box.setText(pasted);
        EXPECT_EQ(box.text(), kept) << "set from code";
        // The next box goes in the same place, so the old one has to leave before the tap.
        box.removeFromParent();
    }
}

TEST_F(EditBoxes, ScrollToKeepTheCaretInView) {
    for (const bool multiLine : {false, true}) {
        EditBox& box = addBox(500, multiLine);
        tap({50, 50});
        for (int i = 0; i < 60; ++i) type("字");
        // Sixty characters overflow the 200 by 90 box, so the caret is inside only if the text has
        // scrolled, sideways or down.
        EXPECT_TRUE(box.boundingBox().contains(box.caretInScene().centre()));
        key(Key::Home);
        EXPECT_TRUE(box.boundingBox().contains(box.caretInScene().centre()));
        box.setText(box.text());
        EXPECT_TRUE(box.boundingBox().contains(box.caretInScene().centre())) << "set from code";
        box.removeFromParent();
    }
}

}  // namespace
}  // namespace engine
