#pragma once

#include <array>

#include "shell/consent_dialogs.h"

namespace shell {

/// Made from the clock at the first opening of the main menu, and never changed.
inline constexpr const char* userIdKey = "user_id";

/// The stored id. No more is read than the clock's digits can be, however much the file holds.
std::string userId();

/// The main menu.
class MenuSence : public ui::ScreenOf<MenuSence> {
public:
    /// How often this process has met base mode; the reminder is shown only the first time.
    static inline int baseModeConfirmShowdCount = 0;

    bool init() override;
    void onTouchBegan(ui::Vec2 point) override;
    void keyback() override;

private:
    void addTitles();
    void spinTitle(std::size_t index);
    void addButtons();
    ui::Sprite& addSideButton(const std::string& picture, ui::At at, std::function<void()> action);
    void toggleSound();
    void launchFirework();
    void applyBaseMode(bool on);

    std::array<ui::Sprite*, 5> titles_{};
    ui::Sprite* soundButton_ = nullptr;
    ui::Sprite* myButton_ = nullptr;
    ui::Sprite* complaintButton_ = nullptr;
    TapTargets buttons_;
    std::optional<ConsentDialogs> dialogs_;
};

}  // namespace shell
