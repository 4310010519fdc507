/*
 * Builds the counters and bars of a timed level and keeps pointers to the parts that change or are
 * touched. The screen is the parent of the sprites, so the bar must not be used after they are
 * gone.
 */
#include "games/kit/top_bar.h"

#include "engine/action/actions.h"

namespace kit {

ui::Label& addCounter(ui::Node& parent, const std::string& badge, int value, ui::At at, int z) {
    ui::picture(parent, badge, {at, 0.7, z});
    return ui::number(parent, value, {.size = 22}, {.at = at.point + ui::design({18, 0}), .z = z});
}

engine::ProgressTimer& addTimeBar(ui::Node& parent, float y, int z) {
    using engine::ProgressTimer;
    // The frame sits 0.4 percent lower than the bar: with the bar at 94, it is at 93.6.
    ui::picture(parent, "progessbg.png", {.at = {50, y - 0.4f}, .z = z});
    auto bar =
        std::make_shared<ProgressTimer>(engine::SpriteFrame::whole("progess.png"), ProgressTimer::From::Left);
    bar->setPercentage(100);
    return ui::place(parent, std::move(bar), {.at = {50, y}, .z = z});
}

ui::Node& addFillingBar(ui::Node& parent, const std::string& picture, const ui::Placing& placing,
                        engine::Seconds duration, std::function<void()> onFull) {
    namespace act = engine::act;
    using engine::ProgressTimer;
    auto bar =
        std::make_shared<ProgressTimer>(engine::SpriteFrame::whole(picture), ProgressTimer::From::Right);
    ui::Node& added = ui::place(parent, std::move(bar), placing);
    // Both steps run as one sequence on the bar itself, so onFull comes only after the bar has
    // reached 100, and stopping the bar's actions drops it too.
    added.run(act::sequence({act::progressTo(duration, 100), act::call(std::move(onFull))}));
    return added;
}

TopBar::TopBar(ui::Node& screen, const Layout& layout, int level, int seconds)
    : showsSeconds_(layout.badge == Layout{}.badge) {
    ui::picture(screen, "game_top.png", {{50, 91}, layout.stripScale, layout.z});
    timeBar_ = &addTimeBar(screen, layout.barY, layout.z);
    addCounter(screen, "game_gate.png", level, {layout.levelX, 87}, layout.z);
    // With the default badge the number starts at the full time and showTime keeps it current.
    // With another it starts at 0, and showTime moves only the bar.
    number_ = &addCounter(screen, std::string(layout.badge), showsSeconds_ ? seconds : 0, {layout.badgeX, 87},
                          layout.z);
    backButton_ =
        &ui::picture(screen, "btn_fallback.png", {.at = {layout.back.x, layout.back.y}, .z = layout.z});
}

void TopBar::showTime(int secondsLeft, float percentage) const {
    timeBar_->setPercentage(percentage);
    if (showsSeconds_) setNumber(secondsLeft);
}

}  // namespace kit
