#include "usercentre/sending_page.h"

#include "shell/main_menu.h"
#include "shell/web.h"

namespace usercentre {
namespace {

constexpr ui::TextStyle warning{.size = 38, .color = {194, 58, 53}};

}  // namespace

SendingPage::SendingPage() : userId_(shell::userId()) {}

void SendingPage::useButtons(ui::Button& submit, ui::Button& cancel) {
    submit_ = &submit;
    submit.onClick([this] { this->submit(); });
    // The dialog catches no touches, so this button can still be reached under it.
    cancel.onClick([this] {
        if (!hasSent()) keyback();
    });
}

void SendingPage::initDialog(const std::string& picture) {
    unsavedPicture_ = picture.substr(0, picture.rfind('.')) + "_unsaved.png";
    ui::button(addDialog(picture), {"comment_btn_back.png"}, inDialog({50, 40}, 0.9f), [this] { keyback(); });
}

ui::Node& SendingPage::addDialog(const std::string& picture) {
    dialog_ = &ui::place(*this, std::make_shared<engine::Layout>(ui::designSize), {});
    dialog_->setVisible(false);
    ui::picture(*dialog_, "resultbg.png", inDialog({50, 50}, 1));
    dialogPicture_ = &ui::picture(*dialog_, picture, inDialog({50, 50}, 0.9f));
    return *dialog_;
}

ui::Placing SendingPage::inDialog(ui::Vec2 percent, float scale) {
    return {ui::within(ui::designSize, percent), ui::Scale::plain(scale)};
}

void SendingPage::submit() {
    click();
    submit_->setEnabled(false);
    // What the store refused is still sent, but the dialog must not claim that it is kept here.
    if (!commitRequest()) dialogPicture_->setPicture(unsavedPicture_);
    dialog_->setVisible(true);
}

void SendingPage::send(const Request& request) {
    const std::string& server = shell::webAddresses.server;
    if (server.empty()) return onHttpRequestCompleted({});

    // The request outlives a page that is left before the answer comes.
    const std::weak_ptr weakPage = std::static_pointer_cast<SendingPage>(shared_from_this());
    engine::http().post(server + request.path, request.body(userId_),
                        [weakPage](engine::HttpResponse response) {
                            if (const auto page = weakPage.lock()) page->onHttpRequestCompleted(response);
                        });
}

void SendingPage::onHttpRequestCompleted(engine::HttpResponse response) {
    if (response.succeeded()) return;
    // Only a success is a confirmation. Without one the text may or may not have arrived.
    ui::label(*dialog_, ui::text("server_not_confirmed"), warning, inDialog({50, 47}, 0.5f));
}

}  // namespace usercentre
