#pragma once

#include "usercentre/sending_page.h"

/// The two pages that ask the server to delete what it has of the user.
namespace usercentre {

/// Account deletion: clears the kept texts. The user id and all progress stay.
class DelAccountSence : public ui::ScreenOf<DelAccountSence, SendingPage> {
public:
    bool init() override;

private:
    bool commitRequest() override;
};

/// Withdrawal of the consent to the privacy policy. The only way on from there is out of the app.
class CheHuiYszcSence : public ui::ScreenOf<CheHuiYszcSence, SendingPage> {
public:
    bool init() override;
    void keyback() override;

private:
    /// The closing dialog, in place of the result dialog.
    void initDialog();
    bool commitRequest() override;
};

}  // namespace usercentre
