#pragma once

#include "engine/widget/edit_box.h"
#include "usercentre/sending_page.h"

namespace usercentre {

/// What a form shares with the form that corrects it.
struct FormSubject {
    const char* storeKey = "";
    const char* placeholderKey = "";
    float placeholderSize = 0;
};

/// A page on which the user writes a text, which is kept and sent.
class FormPage : public SendingPage {
protected:
    /// Heights are in percent of the window.
    struct Form {
        FormSubject subject;
        const char* path = "";
        float boxScale = 1;
        float textY = 0;
        /// A complaint carries a contact, in a box that is never shown.
        std::optional<float> contactY;
        const char* submitPicture = "";
        float buttonsY = 0;
        const char* dialogPicture = "";
    };

    /// The boxes, the buttons and the result dialog.
    void addForm(const Form& form);
    /// Fills the boxes with what is kept. Only a change to it can be submitted.
    void prefill();
    ui::Label& addIdLabel();

private:
    bool commitRequest() override;
    engine::EditBox& addBox(engine::EditBox::Style style, float y);

    Form form_;
    engine::EditBox* textBox_ = nullptr;
    engine::EditBox* contactBox_ = nullptr;
};

}  // namespace usercentre
