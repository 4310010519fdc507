#pragma once

#include "usercentre/page.h"

namespace usercentre {

/// A page of buttons that lead further.
class MenuPage : public Page {
protected:
    /// `y` is in percent of the window.
    void addEntry(const std::string& titleKey, float titleSize, float y, std::function<void()> action);
    std::function<void()> opens(engine::SceneMaker page);
};

/// The My page, the hub of the user centre.
class MySence : public ui::ScreenOf<MySence, MenuPage> {
public:
    bool init() override;
};

/// Offers the corrections of the kept feedback and of the kept complaint.
class XinXiGengZhengSence : public ui::ScreenOf<XinXiGengZhengSence, MenuPage> {
public:
    bool init() override;
};

}  // namespace usercentre
