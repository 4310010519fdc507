/*
 * Lays out a form with a text box, an optional contact box, two buttons and a result dialog, then
 * stores and sends what was written. A derived page calls addForm in its init, followed by prefill
 * if the boxes should start with the stored texts. SendingPage::submit later calls commitRequest,
 * which reads the boxes.
 */
#include "usercentre/form_page.h"

#include <map>

#include "engine/service/key_value_store.h"
#include "usercentre/kept_texts.h"

namespace usercentre {

void FormPage::addForm(const Form& form) {
    // Copied first, because addBox, prefill and commitRequest all read `form_`.
    form_ = form;
    textBox_ = &addBox({.size = {528, 228},
                        .background = "comment_editbox_bg.png",
                        .placeholder = ui::text(form.subject.placeholderKey),
                        .maxLength = longestText,
                        .multiLine = true},
                       form.textY);
    // The button is looked up when the text changes, not now, since useButtons sets it only
    // further down. Emptying the box disables submitting again.
    textBox_->onTextChanged([this] { submitButton().setEnabled(!textBox_->text().empty()); });
    if (form.contactY) {
        contactBox_ = &addBox({.size = {528, 62},
                               .background = "comment_editbox_contact_bg.png",
                               .placeholder = ui::text("tousujubao_hit_contact"),
                               .maxLength = longestContact},
                              *form.contactY);
        // Though hidden, the box takes part in the form: prefill writes the stored contact into it
        // and commitRequest reads it.
        contactBox_->setVisible(false);
    }

    ui::Button& submit = ui::button(*this, {form.submitPicture}, {{30, form.buttonsY}, 0.75}, {});
    submit.setEnabled(false);
    useButtons(submit, ui::button(*this, {"comment_btn_cancel.png"}, {{70, form.buttonsY}, 0.75}, {}));
    initDialog(form.dialogPicture);
}

engine::EditBox& FormPage::addBox(engine::EditBox::Style style, float y) {
    style.font = {"Marker Felt", 30};
    style.placeholderSize = form_.subject.placeholderSize;
    return ui::place(*this, std::make_shared<engine::EditBox>(std::move(style)), {{50, y}, form_.boxScale});
}

void FormPage::prefill() {
    textBox_->setText(engine::store().getString(form_.subject.storeKey));
    if (contactBox_) contactBox_->setText(engine::store().getString(contactKey));
}

ui::Label& FormPage::addIdLabel() {
    return ui::label(*this, "ID:" + userId(), {.size = 36, .color = engine::black},
                     {.at = {1, 3}, .scale = 0.5, .anchor = {0, 0.5}});
}

bool FormPage::commitRequest() {
    Request request{.path = form_.path, .comment = textBox_->text()};
    // One map and one setStrings call cover the whole form. A complaint writes user_jubao_content
    // and user_jubao_contact, feedback only user_comment.
    std::map<std::string, std::string> texts{{form_.subject.storeKey, textBox_->text()}};
    // Locked because the dialog lets touches through, and a change of the text would enable the
    // submit button again.
    textBox_->setEnabled(false);
    if (contactBox_) {
        request.contact = contactBox_->text();
        texts[contactKey] = contactBox_->text();
        contactBox_->setEnabled(false);
    }
    const bool kept = engine::store().setStrings(texts);
    send(request);
    return kept;
}

}  // namespace usercentre
