#pragma once

#include "engine/widget/edit_box.h"
#include "shell/page.h"
#include "shell/question_database.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace brain_teasers {

/// Pages through the teasers that contain a search word. The word, the page and the row last opened
/// live in the store, and every change of word or page builds the screen anew from them.
class Game613GameSence : public ui::ScreenOf<Game613GameSence> {
public:
    static constexpr int PAGE_OBJ_NUM = 100;

    bool init() override;
    void keyback() override;

private:
    using Row = shell::ResourcesDbSqliteManager::Row;

    /// 0 without a database, -1 with a damaged one.
    int searchCountFromDb(const std::string& word);
    std::vector<Row> searchFromDb(const std::string& word, const shell::Page& page);

    void addSearchBar(const std::string& word);
    void addList(std::vector<Row> rows);
    void addRow(ui::ListView& list, Row& row);
    void addBottomBar(const shell::Page& page);

    void onSearchButtonClicked();
    void onAnswerButtonClicked(int rowNo);
    void onBottomButtonClicked(int pageNo);
    void showPage(int pageNo);

    struct Answer {
        ui::Label* label;
        ui::Button* button;
    };

    shell::ResourcesDbSqliteManager database_;
    engine::EditBox* editBox_ = nullptr;
    /// The first is that of row 1.
    std::vector<Answer> answers_;
};

}  // namespace brain_teasers
