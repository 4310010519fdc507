/*
 * Defines four form pages over two subjects: for feedback and for complaints, one page takes a new
 * text and another corrects the kept one. Each init sets the frame, adds its title and hands
 * addForm the subject, server path and layout. Both pages of a pair share the store key, so a
 * correction starts from what was last submitted on either. prefill has to follow addForm, which
 * creates the boxes that it fills.
 */
#include "usercentre/forms.h"

#include "shell/main_menu.h"
#include "usercentre/kept_texts.h"
#include "usercentre/menus.h"

namespace usercentre {
namespace {

constexpr FormSubject feedback{feedbackKey, "please_input", 30};
constexpr FormSubject complaint{complaintKey, "tousujubao_hit_content", 25};

}  // namespace

bool CommentSence::init() {
    initFrame({"comment_bg.png", MySence::createScene});
    addIdLabel();
    ui::picture(*this, "comment_title.png", {{50, 73}, 0.5});
    // Without `contactY` no contact box is made, so the request leaves the contact field out and
    // the stored contact is untouched.
    addForm({.subject = feedback,
             .path = "/app/addComment.php",
             .boxScale = 0.8f,
             .textY = 55,
             .submitPicture = "comment_btn_commit.png",
             .buttonsY = 37,
             .dialogPicture = "comment_dialog_bg.png"});
    return true;
}

bool JubaoSence::init() {
    initFrame({"comment_bg.png", shell::MenuSence::createScene});
    // Hides only the label; the user id still goes out in the request body.
    addIdLabel().setVisible(false);
    ui::picture(*this, "c_jubao_title.png", {{50, 76}, 0.5});
    addParagraph("tousujubao_tip", 38, {800, 400}, {50, 56});
    // `contactY` adds the hidden contact box. Nothing fills it on this page, so the request
    // carries a contact field with an empty value.
    addForm({.subject = complaint,
             .path = "/app/addJubao.php",
             .boxScale = 0.8f,
             .textY = 46,
             .contactY = 37,
             .submitPicture = "c_jubao_btn_commit.png",
             .buttonsY = 25,
             .dialogPicture = "c_jubao_dialog_bg.png"});
    return true;
}

bool AccountUpdateSence::init() {
    initFrame({"comment_update_bg.png", XinXiGengZhengSence::createScene});
    addTitle("update_acount_btn_yjfk", {50, 65});
    addForm({.subject = feedback,
             .path = "/app/accountUpdate.php",
             .boxScale = 0.7f,
             .textY = 48.5,
             .submitPicture = "comment_update_btn_ok.png",
             .buttonsY = 10,
             .dialogPicture = "comment_update_dialog_bg.png"});
    prefill();
    return true;
}

bool AccountUpdateTsjbSence::init() {
    initFrame({"comment_update_bg.png", XinXiGengZhengSence::createScene});
    addTitle("update_acount_btn_tsjb", {50, 60});
    addForm({.subject = complaint,
             .path = "/app/accountUpdateTsjb.php",
             .boxScale = 0.7f,
             .textY = 44,
             .contactY = 33.5,
             .submitPicture = "comment_update_btn_ok.png",
             .buttonsY = 10,
             .dialogPicture = "comment_update_dialog_bg.png"});
    // Fills the hidden contact box too, so submitting a correction writes the stored contact back
    // instead of blanking it.
    prefill();
    return true;
}

}  // namespace usercentre
