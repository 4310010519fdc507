/*
 * Shows one page of the questions that contain the stored search word, and opens an answer on
 * demand. init() reads the word and the page number from the store, counts the matches, fetches
 * the rows and builds the bars and the list. Searching and paging only write to the store and let
 * showPage() replace the screen, whose init() reads the new values. Opening an answer changes the
 * row in place.
 */
#include "games/word/brain_teasers/scene.h"

#include <limits>

#include <fmt/format.h>

#include "engine/service/key_value_store.h"
#include "shell/conversions.h"
#include "shell/game_list.h"
#include "ui/progress.h"
#include "ui/sound.h"

namespace brain_teasers {
namespace {

using shell::int2str;
using ui::Scale;

constexpr const char* wordKey = "userInputWord_game613";
constexpr const char* pageKey = "curentPageNo_game613";
constexpr const char* rowKey = "userSelectItemIndex_game613";

/// A percent sign or an underscore in the word stays a wildcard.
std::string containing(const std::string& word) {
    // An empty word gives "%%", which matches every question that is not null, so the whole table
    // is listed.
    return "%" + word + "%";
}

int storedFromOne(const char* key) {
    return ui::storedWithin(key, 1, 1, std::numeric_limits<int>::max());
}

void addBar(ui::Node& screen, float y) {
    ui::picture(screen, "game613_btn_bg.png", {{50, y}, {0.75, 0.3}});
}

void addPageLabel(ui::Node& screen, const shell::Page& page) {
    const std::string text =
        fmt::format("{} {} / {} {}", ui::text("game613_di"), int2str(page.getCurentPageNo()),
                    int2str(page.getPageCount()), ui::text("game613_ye"));
    ui::Label& label = ui::label(screen, text, {.size = 44}, {.at = {60, 5}});
    // Numbers of several digits would run into the page buttons.
    constexpr float room = 208;
    // A label 260 wide is scaled by 208 / 260 = 0.8; one of up to 208 keeps its size.
    if (const float width = label.size().width; width > room) label.setScale(Scale(room / width).factors);
}

}  // namespace

bool Game613GameSence::init() {
    if (GameUtil::isSoundOpen) ui::stopMusic();
    ui::background(*this, "game613_gamebg.png");
    ui::picture(*this, "game613_top_zhuangshi.png", {{50, 94}, {0.705, 0.7}});

    const std::string word = engine::store().getString(wordKey);
    addSearchBar(word);
    // The page is built from the count, and the row query takes its offset from the page, so this
    // order is fixed.
    const shell::Page page(storedFromOne(pageKey), searchCountFromDb(word), PAGE_OBJ_NUM, 10);
    addList(searchFromDb(word, page));
    addBottomBar(page);
    return true;
}

// The condition must stay the same as in searchFromDb(), or the page count would not fit the rows
// that are listed.
int Game613GameSence::searchCountFromDb(const std::string& word) {
    if (!database_.openSqliteDatebase()) return 0;
    const int count =
        database_.searchCount("SELECT count(*) FROM t_list WHERE ask LIKE ?", {containing(word)});
    database_.closeDataBase();
    return count;
}

std::vector<Game613GameSence::Row> Game613GameSence::searchFromDb(const std::string& word,
                                                                  const shell::Page& page) {
    if (!database_.openSqliteDatebase()) return {};
    // Without ORDER BY, SQLite promises no order, and a row could turn up on two pages or on none.
    auto rows =
        database_.searchData("SELECT * FROM t_list WHERE ask LIKE ? ORDER BY id LIMIT ? OFFSET ?",
                             {containing(word), int2str(PAGE_OBJ_NUM), int2str(page.getPageRecordNo())});
    database_.closeDataBase();
    return rows;
}

void Game613GameSence::addSearchBar(const std::string& word) {
    constexpr float fontSize = 41;
    addBar(*this, 85);
    const engine::EditBox::Style style{.size = {350, 60},
                                       .background = "game613_search_editbox.png",
                                       .font = {"Marker Felt", fontSize},
                                       .placeholder = ui::text("game613_quanbu"),
                                       .placeholderSize = fontSize,
                                       .maxLength = 10};
    editBox_ = &ui::place(*this, std::make_shared<engine::EditBox>(style), {{40, 85}, 0.7});
    editBox_->setText(word);
    ui::button(*this, {"game613_search_btn.png", "game613_search_btn_light.png"},
               {{80, 85}, Scale::byWidth(0.9f)}, [this] { onSearchButtonClicked(); });
}

void Game613GameSence::addList(std::vector<Row> rows) {
    ui::ListView& list = ui::listView(*this, ui::ListView::Direction::Vertical, {470, 560}, 3, {50, 45});
    for (Row& row : rows) addRow(list, row);
    // Stored rows count from 1, list items from 0.
    list.jumpToItem(storedFromOne(rowKey) - 1);
}

void Game613GameSence::addRow(ui::ListView& list, Row& row) {
    ui::Node& item = ui::addListItem(list, {"game613_objbg.png", "game613_objbg_light.png"}, {0.57f, 0.3f});
    ui::label(item, row["ask"], {40, {115, 61, 35}, engine::Size{840, 300}},
              {.at = ui::within(item.size(), {6, 38}), .scale = Scale::plain(0.5f), .anchor = {0, 0.5f}});

    // The answer and its button share this place, and only one of them is visible at a time.
    const ui::Vec2 below = ui::within(item.size(), {50, 20});
    ui::Label& answer = ui::label(item, row["answer"], {40, engine::black}, {below, Scale::plain(0.5f)});
    answer.setVisible(false);
    // The item is already in the list, so itemCount() is this row's number from 1, which fits
    // answers_[rowNo - 1].
    ui::Button& button = ui::button(item, {"game613_obj_answerbtn.png", "game613_obj_answerbtn_light.png"},
                                    {below, Scale::plain(0.7f)},
                                    [this, rowNo = list.itemCount()] { onAnswerButtonClicked(rowNo); });
    answers_.push_back({&answer, &button});
}

void Game613GameSence::addBottomBar(const shell::Page& page) {
    const int pageNo = page.getCurentPageNo();
    addBar(*this, 5);
    ui::button(*this, {"game613_btn_back.png"}, {{12, 5}, 0.4}, [this] { keyback(); });
    // The handlers copy the page, because the one in init() is gone by the time of a click.
    ui::button(*this, {"game613_btn_prevpage.png"}, {{33, 5}, 0.4}, [this, page] {
        onBottomButtonClicked(page.getPrev());
    }).setEnabled(pageNo != page.getFirst());
    addPageLabel(*this, page);
    // A last page of 0 is tested separately, because any other current page would differ from it
    // and leave the button enabled.
    ui::button(*this, {"game613_btn_nextpage.png"}, {{88, 5}, 0.4}, [this, page] {
        onBottomButtonClicked(page.getNext());
    }).setEnabled(pageNo != page.getLast() && page.getLast() != 0);
}

void Game613GameSence::onSearchButtonClicked() {
    ui::click();
    engine::store().setString(wordKey, editBox_->text());
    // A new word may have fewer pages than the old one, so the search starts again at page 1.
    showPage(1);
}

void Game613GameSence::onAnswerButtonClicked(int rowNo) {
    ui::click();
    engine::store().setInt(rowKey, rowNo);
    answers_[rowNo - 1].button->setVisible(false);
    answers_[rowNo - 1].label->setVisible(true);
}

// Text typed but not searched for is ignored here; the new screen shows the stored word again.
void Game613GameSence::onBottomButtonClicked(int pageNo) {
    ui::click();
    showPage(pageNo);
}

void Game613GameSence::showPage(int pageNo) {
    // Both values must be stored before goTo(), as the new screen reads them in init().
    engine::store().setInt(pageKey, pageNo);
    engine::store().setInt(rowKey, 1);
    goTo(ui::Transition::Fade, createScene);
}

// Nothing in the store is reset, so coming back shows the same word, page and row.
void Game613GameSence::keyback() {
    ui::click();
    goTo(ui::Transition::FlipX, shell::GateSence::atSavedItem);
}

}  // namespace brain_teasers
