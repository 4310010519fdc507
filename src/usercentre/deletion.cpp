/*
 * Two pages that post to the same deletion path, each with a submit button, a cancel button and a
 * dialog that stays hidden until the submit. They build their widgets and supply commitRequest,
 * which SendingPage::submit calls before it shows the dialog. Account deletion blanks the kept
 * texts, while the withdrawal leaves them, resets the consent and offers a button that ends the
 * app.
 */
#include "usercentre/deletion.h"

#include "engine/service/key_value_store.h"
#include "shell/consent.h"
#include "usercentre/kept_texts.h"
#include "usercentre/menus.h"

namespace usercentre {
namespace {

constexpr const char* deletionPath = "/app/delAccount.php";

}  // namespace

bool DelAccountSence::init() {
    initFrame({"del_account_bg.png", MySence::createScene, Transition::Fade, Clicks::WhileSoundIsOn});
    ui::picture(*this, "del_account_title.png", {{50, 70}, 0.5});
    addParagraph("del_acount_content", 50, {760, 800}, {50, 35});
    ui::Button& ok = ui::button(*this, {"del_account_btn_ok.png"}, {{30, 13}, 0.75}, {});
    useButtons(ok, ui::button(*this, {"comment_btn_back.png"}, {{70, 13}, 0.75}, {}));
    initDialog("del_account_dialog_bg.png");
    return true;
}

bool DelAccountSence::commitRequest() {
    // Blanked texts read as empty, which turns the rows of MyCollectInfoSence to not collected. A
    // false result makes submit swap in the "_unsaved" picture.
    const bool cleared =
        engine::store().setStrings({{feedbackKey, ""}, {complaintKey, ""}, {contactKey, ""}});
    // Older copies of the texts would outlive what the user was told.
    engine::store().forgetOverwritten();
    send({deletionPath});
    return cleared;
}

bool CheHuiYszcSence::init() {
    initFrame({"del_account_bg.png", MySence::createScene, Transition::Fade, Clicks::WhileSoundIsOn});
    addTitle("my_btn_chtyyszc", {50, 70});
    addParagraph("my_chtyyszc_content", 50, {760, 800}, {50, 35});
    ui::Button& ok = titledButton(*this, "chtyyszc_btn_ok", 40, {{25, 13}, 0.5});
    useButtons(ok, titledButton(*this, "chtyyszc_btn_cancel", 40, {{75, 13}, 0.5}));
    initDialog();
    return true;
}

// Hides SendingPage::initDialog, whose button would lead back to the parent page, and so sets no
// unsaved picture. commitRequest must therefore return true, or submit would swap in an empty
// picture name.
void CheHuiYszcSence::initDialog() {
    ui::Node& dialog = addDialog("my_dialog_bg.png");
    ui::label(dialog, ui::text("chtyyszc_dialog_title"), {.size = 70, .color = engine::black},
              inDialog({50, 55}, 0.5f));
    titledButton(dialog, "chtyyszc_dialog_btn_exit", 40, inDialog({50, 40}, 0.5f), [this] {
        click();
        doDelayExit();
    });
}

bool CheHuiYszcSence::commitRequest() {
    send({deletionPath});
    shell::consent::reportToActivity(false);
    shell::consent::askAgain();
    // The closing dialog claims nothing of what is kept here.
    return true;
}

void CheHuiYszcSence::keyback() {
    // Once the dialog is up, the back key does nothing. hasSent reads the dialog's visibility, so
    // init must have added the dialog first.
    if (!hasSent()) SendingPage::keyback();
}

}  // namespace usercentre
