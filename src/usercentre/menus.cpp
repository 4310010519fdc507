/*
 * Builds two pages of buttons that lead to other pages of the user centre or to policy pages.
 * addEntry makes each button, which plays the click and then runs its action. The actions come
 * from `opens`, which changes the screen, and from `browses`, which calls shell::openPolicyPage.
 * Both pages also get a back sprite that leads to the parent given to initFrame.
 */
#include "usercentre/menus.h"

#include "shell/main_menu.h"
#include "shell/web.h"
#include "ui/sound.h"
#include "usercentre/collected_list.h"
#include "usercentre/deletion.h"
#include "usercentre/forms.h"

namespace usercentre {
namespace {

std::function<void()> browses(const char* path) {
    // Captures the pointer, not the characters, so `path` must outlive the button; the string
    // literals passed below do.
    return [path] { shell::openPolicyPage(path); };
}

}  // namespace

void MenuPage::addEntry(const std::string& titleKey, float titleSize, float y, std::function<void()> action) {
    titledButton(*this, titleKey, titleSize, {{50, y}, 0.5}, [action = std::move(action)] {
        // Follows the sound switch on every menu page, whatever `Clicks` value the frame holds,
        // whereas the way back uses Page::click.
        ui::clickIfSoundOpen();
        action();
    });
}

std::function<void()> MenuPage::opens(engine::SceneMaker page) {
    // Holds the maker, not a scene, so the target page is not built until the entry is tapped. The
    // captured `this` means that the action must not outlive this page.
    return [this, page = std::move(page)] { goTo(Transition::Fade, page); };
}

bool MySence::init() {
    initFrame({"my_bg.png", shell::MenuSence::createScene, Transition::FlipX});
    addBackSprite("btn_fallback4.png", {10, 7});
    addEntry("my_btn_yjfk", 40, 80, opens(CommentSence::createScene));
    addEntry("my_btn_xxzx", 40, 70, opens(DelAccountSence::createScene));
    addEntry("my_btn_xxgz", 40, 60, opens(XinXiGengZhengSence::createScene));
    addEntry("my_btn_grxxqd", 35, 50, opens(MyCollectInfoSence::createScene));
    addEntry("my_btn_sdkgxqd", 35, 40, browses("/html/sdk_collect/sdk_collect_info_tesselo.html"));
    addEntry("my_btn_grxxtsjb", 35, 30, browses("/html/grxx_tsjb/grxx_tsjb.html"));
    addEntry("my_btn_chtyyszc", 35, 20, opens(CheHuiYszcSence::createScene));
    return true;
}

bool XinXiGengZhengSence::init() {
    initFrame({"comment_bg.png", MySence::createScene, Transition::FlipX});
    addBackSprite("btn_fallback4.png", {10, 7});
    ui::picture(*this, "comment_update_title.png", {{50, 80}, 0.5});
    addParagraph("update_acount_content", 44, {800, 400}, {50, 60.5});
    addEntry("update_acount_btn_yjfk", 40, 55, opens(AccountUpdateSence::createScene));
    addEntry("update_acount_btn_tsjb", 40, 45, opens(AccountUpdateTsjbSence::createScene));
    return true;
}

}  // namespace usercentre
