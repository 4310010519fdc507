/*
 * Builds a page with a vertical list of four rows: the user id, the package identifier, the kept
 * feedback and the kept complaint. While the page is built, init reads the kept texts and decides
 * for each row whether its information counts as collected. It passes an Item to addRow, which
 * lays out the captions and paragraphs, and contentOf words the last paragraph.
 */
#include "usercentre/collected_list.h"

#include <algorithm>

#include "shell/main_menu.h"
#include "usercentre/forms.h"
#include "usercentre/kept_texts.h"
#include "usercentre/menus.h"

namespace usercentre {
namespace {

constexpr engine::Color brown{89, 51, 8};
constexpr ui::TextStyle paragraph{.size = 36, .color = engine::black, .box = engine::Size{720, 200}};

struct Item {
    /// Ends the keys of its texts.
    std::string name;
    // Shown only when `collected` is true; contentOf ignores it otherwise.
    std::string value;
    bool collected = false;
};

std::string contentOf(const Item& item) {
    std::string content = item.collected ? ui::text("my_cinfo_infocontent_yes") + item.value
                                         : ui::text("my_cinfo_infocontent_no");
    // The feedback box is multi-line, so a kept text may hold line breaks. Each would start a new
    // line in the fixed 720 by 200 paragraph box, so "a", a break and "b" are shown as "a b".
    std::ranges::replace(content, '\n', ' ');
    return content;
}

void addRow(ui::ListView& list, const Item& item) {
    ui::Node& row =
        ui::addListItem(list, {"mycollectinfo_list_bg.png", "mycollectinfo_list_bg_light.png"}, {0.5, 0.5});
    // Percentages are of the row, not of the window, and everything is drawn at half scale, so a
    // caption of size 50 appears at 25.
    const auto placing = [&](ui::Vec2 percent, ui::Vec2 anchor) {
        return ui::Placing{ui::within(row.size(), percent), ui::Scale::plain(0.5f), 0, anchor};
    };
    const auto addCaption = [&](const std::string& key, float size, ui::Vec2 percent) {
        ui::label(row, ui::text(key), {.size = size, .color = brown}, placing(percent, {0, 0.5}));
    };
    const auto addParagraph = [&](const std::string& text, float top) {
        // Anchored at its top left corner, so a longer text grows downwards from `top` and its
        // first line stays in place.
        ui::label(row, text, paragraph, placing({3, top}, {0, 1}));
    };

    addCaption("my_cinfo_title_" + item.name, 50, {3, 75});
    addCaption("my_cinfo_left_category", 40, {12, 90});
    addCaption("my_cinfo_category_" + item.name, 36, {40, 90});
    addParagraph(ui::text("my_cinfo_mudi_" + item.name), 68);
    addParagraph(ui::text("my_cinfo_changjing_" + item.name), 55);
    addParagraph(ui::text(item.collected ? "my_cinfo_qingkuang_yes" : "my_cinfo_qingkuang_no"), 42);
    addParagraph(contentOf(item), 29);
}

}  // namespace

bool MyCollectInfoSence::init() {
    initFrame({"mycollectinfo_bg.png", MySence::createScene, Transition::FlipX});
    addBackSprite("btn_fallback.png", {10, 6});
    ui::label(*this, ui::text("my_cinfo_total_title"), {.size = 46, .box = engine::Size{760, 300}},
              {.at = {8, 66}, .scale = 0.5, .anchor = {0, 0.5}});

    const std::string feedback = keptText(feedbackKey);
    const std::string complaint = keptText(complaintKey);
    // Either kept text marks the user id and the package identifier as collected. With a complaint
    // but no feedback, the rows userid, package and tsjb_content are marked and yjfk is not.
    const bool anyText = !feedback.empty() || !complaint.empty();
    ui::ListView& list = ui::listView(*this, ui::ListView::Direction::Vertical, {400, 438}, 5, {51.3, 39});
    addRow(list, {"userid", shell::userId(), anyText});
    addRow(list, {"package", CommentSence::packge, anyText});
    addRow(list, {"yjfk", feedback, !feedback.empty()});
    addRow(list, {"tsjb_content", complaint, !complaint.empty()});
    return true;
}

}  // namespace usercentre
