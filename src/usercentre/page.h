#pragma once

#include "ui/screen.h"
#include "ui/widgets.h"

namespace usercentre {

using ui::Transition;

/// What all pages of the user centre share: silence, a background and a way back.
class Page : public ui::Screen {
public:
    void onTouchBegan(ui::Vec2 point) override;
    void keyback() override;

protected:
    enum class Clicks { Always, WhileSoundIsOn };

    struct Frame {
        const char* background = "";
        engine::SceneMaker parent;
        Transition wayBack = Transition::Fade;
        Clicks clicks = Clicks::Always;
    };

    /// The first step of every `init`.
    void initFrame(Frame frame);
    /// Unlike a button, it acts as soon as it is touched.
    void addBackSprite(const std::string& picture, ui::At at);
    /// A black line, and a black paragraph, from the strings table.
    void addTitle(const std::string& key, ui::At at);
    void addParagraph(const std::string& key, float size, engine::Size box, ui::At at);
    void click() const;

private:
    Frame frame_;
    ui::Sprite* backSprite_ = nullptr;
};

/// The user centre's plain button, with a title from the strings table.
ui::Button& titledButton(ui::Node& parent, const std::string& key, float size, const ui::Placing& placing,
                         std::function<void()> onClick = {});

}  // namespace usercentre
