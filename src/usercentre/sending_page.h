#pragma once

#include "engine/service/http_client.h"
#include "usercentre/page.h"
#include "usercentre/request.h"

namespace usercentre {

/// A page that sends one request when its submit button is tapped, and then shows a dialog for good.
class SendingPage : public Page {
protected:
    SendingPage();

    /// Stores what the page keeps, and then calls `send`. False when the file has not kept what the
    /// result dialog would say is kept.
    virtual bool commitRequest() = 0;
    void send(const Request& request);

    /// Gives the page's two buttons their work.
    void useButtons(ui::Button& submit, ui::Button& cancel);
    /// The result dialog, whose button leads back. It must be the last thing added. The picture has a
    /// twin, named with "_unsaved", that says that the texts could not be kept.
    void initDialog(const std::string& picture);
    /// A dialog with nothing on it yet. Its children are placed with `inDialog`.
    ui::Node& addDialog(const std::string& picture);
    static ui::Placing inDialog(ui::Vec2 percent, float scale);

    const std::string& userId() const { return userId_; }
    ui::Button& submitButton() const { return *submit_; }
    bool hasSent() const { return dialog_->isVisible(); }

private:
    void submit();
    void onHttpRequestCompleted(engine::HttpResponse response);

    std::string userId_;
    ui::Button* submit_ = nullptr;
    ui::Node* dialog_ = nullptr;
    ui::Sprite* dialogPicture_ = nullptr;
    std::string unsavedPicture_;
};

}  // namespace usercentre
