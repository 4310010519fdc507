/*
 * Gives the tests of the user centre a stored user and the steps they share: open a page, replace
 * its text, and tap its submit, cancel or dialog button. Each page that sends something is
 * described by a constant with its factory and the place of its button, so one routine can submit
 * them all.
 */
#pragma once

#include "engine/widget/edit_box.h"
#include "support/app_test.h"
#include "usercentre/collected_list.h"
#include "usercentre/deletion.h"
#include "usercentre/forms.h"
#include "usercentre/menus.h"

namespace usercentre {

inline std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

/// A page that sends a request. The submit button's place is in percent of the window.
struct Sender {
    engine::ScenePtr (*create)();
    ui::Vec2 submit;
    bool isForm = true;
};

inline constexpr Sender feedbackForm{CommentSence::createScene, {30, 37}};
inline constexpr Sender complaintForm{JubaoSence::createScene, {30, 25}};
inline constexpr Sender feedbackCorrection{AccountUpdateSence::createScene, {30, 10}};
inline constexpr Sender complaintCorrection{AccountUpdateTsjbSence::createScene, {30, 10}};
inline constexpr Sender deletion{DelAccountSence::createScene, {30, 13}, false};
inline constexpr Sender withdrawal{CheHuiYszcSence::createScene, {25, 13}, false};

/// A user who has an id and has agreed to the privacy policy.
class CentreTest : public AppTest {
protected:
    CentreTest() {
        engine::store().setString("user_id", "1700000000");
        engine::store().setInt("appUseTime_new", 1);
    }

    // Throws when no box is shown, so a page without a form fails here.
    engine::EditBox& box() const { return *nodes<engine::EditBox>().at(0); }
    std::string kept(const std::string& key) const { return stored<std::string>(key); }
    bool showsDialog() const { return shows("resultbg.png"); }
    static constexpr const char* failureKey = "server_not_confirmed";
    bool showsFailure() const { return showsText(ui::text(failureKey)); }

    /// Replaces the text of the form that is shown.
    void write(const std::string& text) {
        tap(box().position());
        // Backspace removes what stands before the caret. With the caret further forward, the text
        // behind it would remain and the loop below would not end.
        key(engine::Key::End);
        while (!box().text().empty()) key(engine::Key::Backspace);
        type(text);
    }

    void tapSubmit(const Sender& page) { tap({page.submit.x, page.submit.y}); }
    // Cancel mirrors submit across the middle of the window: 30 percent becomes 70.
    void tapCancel(const Sender& page) { tap({100 - page.submit.x, page.submit.y}); }
    void tapDialogButton() { tap({50, 40}); }

    // The text is ignored for pages that are not forms.
    void submit(const Sender& page, const std::string& text = "很好玩") {
        open(page.create());
        if (page.isForm) write(text);
        tapSubmit(page);
    }
};

}  // namespace usercentre
