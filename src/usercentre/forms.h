#pragma once

#include "usercentre/form_page.h"

namespace usercentre {

/// The feedback form.
class CommentSence : public ui::ScreenOf<CommentSence, FormPage> {
public:
    static constexpr const char* packge = packageIdentifier;

    bool init() override;
};

/// The complaint form, which the main menu opens.
class JubaoSence : public ui::ScreenOf<JubaoSence, FormPage> {
public:
    bool init() override;
};

/// Corrects the kept feedback.
class AccountUpdateSence : public ui::ScreenOf<AccountUpdateSence, FormPage> {
public:
    bool init() override;
};

/// Corrects the kept complaint.
class AccountUpdateTsjbSence : public ui::ScreenOf<AccountUpdateTsjbSence, FormPage> {
public:
    bool init() override;
};

}  // namespace usercentre
