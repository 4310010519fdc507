/*
 * Builds a level banner from glyph pictures and sends it across the window. The glyphs are
 * children of the first picture, so one action moves and scales them all.
 */
#include "games/puzzle/fruit_links/banner.h"

#include "ui/effects.h"

namespace fruit_links {
namespace {

namespace act = engine::act;

constexpr int bannerY = 45;
constexpr ui::Vec2 leftMiddle{0, 0.5f};

}  // namespace

ui::Sprite& genGateInfoPic(ui::Node& screen, int level) {
    ui::Sprite& banner =
        ui::picture(screen, "game23_gateinfo_di.png", {.at = {140, bannerY}, .anchor = leftMiddle});
    ui::Vec2 place = banner.size().at(leftMiddle);
    const auto append = [&](const std::string& glyph) {
        // Each glyph starts one banner width after the last: for level 12, the 1 at one width, the
        // 2 at two and the closing picture at three.
        place.x += banner.size().width;
        ui::picture(banner, glyph, {.at = place, .scale = ui::Scale::plain(1), .anchor = leftMiddle});
    };
    for (const char digit : std::to_string(level)) append(ui::numbered("game23_num_", digit - '0'));
    append("game23_gateinfo_guan.png");
    return banner;
}

void gateInfoRun(ui::Sprite& banner, std::function<void()> onEnd) {
    // 1.3 s in, 0.8 s to grow, 0.8 s to shrink and 1.1 s out make 4 s. Removal comes before onEnd,
    // which must not use the banner.
    banner.run(act::sequence({act::moveTo(1.3s, ui::At{35, bannerY}.point), act::scaleByAndBack(0.8s, 1.2f),
                              act::moveTo(1.1s, ui::At{-40, bannerY}.point), act::removeSelf(),
                              act::call(std::move(onEnd))}));
}

}  // namespace fruit_links
