/*
 * Drives the feedback and complaint forms and their corrections through taps, keys, pastes and
 * input methods, and compares the text in the box with the text in the store. A submission counts
 * as made once the dialog shows, and from then on the page takes no more input. The tests of
 * editing work in code points, with a limit on the length of the text.
 */
#include "centre_test.h"
#include "engine/resource/utf8.h"
#include "support/desktop_input.h"
#include "usercentre/kept_texts.h"

namespace usercentre {
namespace {

using engine::Key;
using Forms = CentreTest;

TEST_F(Forms, OnlyATextCanBeSubmittedAndOnlyOnce) {
    for (const auto& [page, storeKey] :
         {std::pair{feedbackForm, "user_comment"}, {complaintForm, "user_jubao_content"}}) {
        open(page.create());
        // Neither an untouched box nor one that was filled and emptied again may be sent.
        tapSubmit(page);
        write("字");
        key(Key::Backspace);
        tapSubmit(page);
        EXPECT_FALSE(showsDialog());

        // Blanks count as a text and are stored unchanged.
        write(" \n");
        tapSubmit(page);
        EXPECT_TRUE(showsDialog());
        EXPECT_EQ(kept(storeKey), " \n");

        // From here the form has been sent: typing, submit and cancel must change nothing, make no
        // sound and lead nowhere.
        sounds();
        tap(box().position());
        type("晚了");
        tapSubmit(page);
        tapCancel(page);
        EXPECT_EQ(box().text(), " \n");
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_EQ(settle(), std::nullopt);

        open(page.create());
        EXPECT_EQ(box().text(), "");
    }
}

TEST_F(Forms, ACorrectionStartsFromTheKeptTextAndNeedsAChange) {
    submit(feedbackForm, "反馈");
    submit(complaintForm, "投诉");
    for (const auto& [page, storeKey, text] : {std::tuple{feedbackCorrection, "user_comment", "反馈"},
                                               {complaintCorrection, "user_jubao_content", "投诉"}}) {
        open(page.create());
        EXPECT_TRUE(showsText(text));
        tap(box().position());
        // The caret stands behind the text, as the last check of this loop shows, so Delete
        // removes nothing and the text counts as unchanged.
        key(Key::Delete);
        tapSubmit(page);
        EXPECT_FALSE(showsDialog());

        tap(box().position());
        type("二");
        tapSubmit(page);
        EXPECT_EQ(kept(storeKey), text + std::string("二"));
    }
}

TEST_F(Forms, AComplaintShowsNeitherIdNorContactAndForgetsAnEarlierContact) {
    open(feedbackForm.create());
    EXPECT_TRUE(showsText("ID:1700000000"));

    engine::store().setString("user_jubao_contact", "12345");
    // A correction leaves the stored contact alone, while the complaint form below empties it.
    submit(complaintCorrection);
    EXPECT_EQ(kept("user_jubao_contact"), "12345");
    submit(complaintForm);
    EXPECT_EQ(kept("user_jubao_contact"), "");
    EXPECT_FALSE(showsText("ID:1700000000"));
    EXPECT_FALSE(shows("comment_editbox_contact_bg.png"));
}

TEST_F(Forms, TheBoxEditsWholeCharactersAndCleansWhatIsPasted) {
    open(feedbackForm.create());
    // The box has not been tapped yet, so it has no focus and takes no text.
    type("没有焦点");
    EXPECT_EQ(box().text(), "");
    write("一😀三");
    // Left goes before the last character, and Backspace removes the whole emoji. Typing and Enter
    // give "一二\n三" with the caret at the start of the second line; Up goes to the start of the
    // first, where Delete takes "一".
    key(Key::Left);
    key(Key::Backspace);
    type("二");
    key(Key::Enter);
    key(Key::Up);
    key(Key::Delete);
    EXPECT_EQ(box().text(), "二\n三");

    // The line end becomes a single newline, the escape character is dropped and the invalid byte
    // turns into U+FFFD.
    platform.clipboard = "甲\r\n乙\x1b\xff";
    key(Key::End);
    key(Key::Paste);
    EXPECT_EQ(box().text(), "二\n三甲\n乙\uFFFD");

    // What does not fit is cut from the paste, not from what stands behind the caret.
    platform.clipboard = repeated("长", 600);
    key(Key::Home);
    key(Key::Paste);
    // The seven code points already in the box, newlines included, leave room for 493 of a limit
    // of 500.
    EXPECT_EQ(box().text(), repeated("长", 493) + "二\n三甲\n乙\uFFFD");
}

TEST_F(Forms, TheLastPlacesTakeAWholeCharacterOrNone) {
    for (const std::string character :
         {"\U0001F1E8\U0001F1F3", "e\u0301", "\U0001F468\u200D\U0001F469\u200D\U0001F467"}) {
        // The limit counts code points: there is room for the character, or for all of it but one.
        const std::size_t size = engine::utf8::length(character);
        // The last character has five code points. With room for five, the first of the two pasted
        // copies fits and the second is left out; with room for four, nothing is taken.
        for (const std::size_t room : {size, size - 1}) {
            open(feedbackForm.create());
            const std::string written = repeated("字", int(longestText - room));
            write(written);
            platform.clipboard = character + character;
            key(Key::Paste);
            tapSubmit(feedbackForm);
            // Compared after the part that was written, since a failure would print the whole text.
            const std::string kept = this->kept("user_comment");
            EXPECT_TRUE(kept.starts_with(written));
            EXPECT_EQ(kept.substr(written.size()), room == size ? character : "") << room;
        }
    }
}

TEST_F(Forms, ACompositionIsShownAndTheKeysAreTheInputMethods) {
    open(feedbackForm.create());
    write("你");
    layer().input.textComposed("hao");
    // During a composition the key belongs to the input method, so the character before it must
    // survive.
    key(Key::Backspace);
    EXPECT_TRUE(showsText("你hao"));
    EXPECT_EQ(box().text(), "你");
    type("好");
    EXPECT_EQ(box().text(), "你好");
}

TEST_F(Forms, WhatTheBoxShowsIsKeptWhenTheSubmitButtonIsTapped) {
    support::DesktopInput desktop(layer());
    // Bopomofo shows characters before they are chosen; Korean, the syllable that it is building.
    for (const auto& [chosen, composed] : {std::pair{"你好", "你好"}, {"안 녕", "한"}}) {
        open(feedbackForm.create());
        desktop.click(box().position());
        desktop.text(chosen);
        // The composition is shown but not yet part of the box's text; submitting has to add it,
        // which gives "你好你好" in the first case.
        desktop.composition(composed);
        EXPECT_EQ(box().text(), chosen);
        desktop.click(At(feedbackForm.submit.x, feedbackForm.submit.y).point);
        ASSERT_TRUE(showsDialog());
        EXPECT_EQ(kept("user_comment"), std::string(chosen) + composed);

        // Some input methods commit what they showed once input stops: it is not taken twice.
        wait(0.025s);
        desktop.text(composed);
        EXPECT_EQ(box().text(), kept("user_comment"));
    }
}

TEST_F(Forms, TheCaretStaysInTheBoxAndTheInputMethodEndsWithTheForm) {
    open(feedbackForm.create());
    // Five characters a hundred times fill the box to its limit of 500, so the caret is checked at
    // both ends of a long text.
    write(repeated("很长的意见", 100));
    for (const Key move : {Key::End, Key::Home}) {
        key(move);
        wait(0.025s);
        EXPECT_TRUE(box().boundingBox().contains(platform.caret.value_or(engine::Rect{}).centre()));
    }
    back();
    settle();
    EXPECT_FALSE(platform.caret);
}

}  // namespace
}  // namespace usercentre
