/*
 * Starts the app in front of its menu and checks the consent question, the base mode, the links,
 * the music and the sound switch. `start()` launches the app again over the same stored values, so
 * a test can play several runs in a row. It then sets the two bridge functions anew: one supplies
 * an activity, the other collects each reported answer in `reports`, which grows across the runs
 * of a test.
 */
#include "shell/main_menu.h"

#include "shell/consent.h"
#include "shell/game_list.h"
#include "shell/routes.h"
#include "shell/web.h"
#include "support/app_test.h"
#include "support/sound_device.h"

namespace shell {
namespace {

struct MainMenu : AppTest {
    std::vector<bool> reports;

    MainMenu() { start(); }

    void start() {
        launch();
        engine::bridge().defineStatic(consent::rtnActivity, [] { return 1; });
        engine::bridge().define(consent::isUserAgreeYszc, [this](const std::any&, const std::any& agree) {
            reports.push_back(std::any_cast<bool>(agree));
        });
    }
    // The second question has buttons of its own, so this is true in front of the first one only.
    bool asks() const { return shows("yszc_btn_ok.png"); }
    bool reminds() const { return shows("yszc_base_use.png"); }
    void agree() { tapPicture("yszc_btn_ok.png"); }
    void visitGameList() {
        tapPicture("btn_start1.png");
        EXPECT_EQ(settle(), Transition::Fade);
        EXPECT_TRUE(isOn<GateSence>());
        back();
        settle();
    }
};

TEST_F(MainMenu, TheFirstStartAsksAndBlocksTheMenuUntilAnswered) {
    EXPECT_EQ(stored<int>("appUseTime_new"), 1);
    tap({10, 7});
    tap({50, 23});
    EXPECT_FALSE(settle() || hasEnded());

    back();
    EXPECT_TRUE(hasEnded());
    platform.time += 100;
    start();
    ASSERT_TRUE(asks()) << "quitting is no answer";
    tapPicture("yszc_btn_cancel.png");
    start();
    ASSERT_TRUE(asks()) << "nor is quitting in front of the second question";

    agree();
    EXPECT_THAT(reports, ElementsAre(true));
    visitGameList();
    EXPECT_FALSE(asks());
    start();
    EXPECT_FALSE(asks());
    // Four launches have run by now, the constructor's included, so the fifth count comes from the
    // steps between them: the number is not one of launches alone.
    EXPECT_EQ(stored<int>("appUseTime_new"), 5);
    EXPECT_EQ(stored<std::string>("user_id"), "1700000000");

    consent::askAgain();
    start();
    start();
    EXPECT_TRUE(asks()) << "the same holds after a withdrawal";
}

TEST_F(MainMenu, RefusingEndsTheAppAndAsksAgain) {
    tapPicture("yszc_btn_cancel.png");
    tapPicture("yszc_btn_second_exit.png");
    // The app does not end at once: it still runs 0.175 seconds after the tap and has ended by
    // 0.2.
    wait(0.175s);
    EXPECT_FALSE(hasEnded());
    wait(0.025s);
    EXPECT_TRUE(hasEnded());
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_EQ(stored<int>("appUseTime_new"), 0);
    start();
    EXPECT_TRUE(asks());
}

TEST_F(MainMenu, BaseModeHidesTheUserCentreAndRemindsOnceAStart) {
    tapPicture("yszc_btn_cancel.png");
    tapPicture("yszc_btn_second_base.png");
    EXPECT_FALSE(shows("my_menu_btn.png") || shows("c_jubao_show_btn.png"));
    tap({91, 52});
    tap({9, 40});
    EXPECT_FALSE(settle());
    visitGameList();
    EXPECT_FALSE(reminds());

    start();
    EXPECT_FALSE(asks());
    // The reminder comes with a new start, not in the run that chose base mode, and once closed it
    // stays away for that run.
    tapPicture("yszc_base_use.png");
    visitGameList();
    EXPECT_FALSE(reminds());

    start();
    // The reminder's other button leads back to the first question, and agreeing from there, even
    // at the second question, ends base mode. Closing the reminder reported nothing, so `reports`
    // holds the choice of base mode as false and this answer as true.
    tapPicture("yszc_base_showprivce.png");
    tapPicture("yszc_btn_cancel.png");
    tapPicture("yszc_btn_second_ok.png");
    EXPECT_TRUE(shows("my_menu_btn.png"));
    EXPECT_FALSE(stored<bool>("isBaseMode"));
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(MainMenu, AnActivityThatCannotBeReachedIsSkipped) {
    engine::bridge().defineStatic(consent::rtnActivity, [] { return std::any(); });
    agree();
    // This is `launch()` and not `start()`, which would bring the activity back. The answer must
    // still be kept, though it cannot be reported.
    launch();
    tapPicture("yszc_showbtn2.png");
    agree();
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_FALSE(asks());
}

TEST_F(MainMenu, LinksOpenTheShippedPagesUnlessAHostIsSet) {
    for (const At link : {At{44, 33}, At{68, 33}, At{48, 27}}) tap(link);
    ASSERT_EQ(platform.openedUrls.size(), 3u);
    const std::string assets = engine::fileUrl(engine::files().assetFolder);
    for (const std::string& url : platform.openedUrls) {
        ASSERT_TRUE(url.starts_with(assets));
        EXPECT_TRUE(engine::fileExists(engine::files().assetPath(url.substr(assets.size() + 1)))) << url;
    }
    platform.openedUrls.clear();
    webAddresses.policyHost = "https://policy.example";
    tap({68, 33});
    agree();
    // With no filing site set, this tap opens nothing, so only the later one adds an address.
    tap({50, 2.5});
    webAddresses.filingSite = "https://filing.example";
    tap({50, 2.5});
    EXPECT_THAT(platform.openedUrls, ElementsAre("https://policy.example/html/yhxy/yhxy_quennavoltrice.html",
                                                 "https://filing.example"));
}

TEST_F(MainMenu, ItsMusicIsNoLouderThanTheNextScreens) {
    agree();
    ASSERT_EQ(audio.music, "bgmusic_menu.mp3");
    // The menu sets none, so it plays at the volume with which the real sound device starts.
    ASSERT_EQ(audio.musicVolume, std::nullopt);
    tapPicture("btn_start1.png");
    settle();
    ASSERT_EQ(audio.music, "bgmusic_gate.mp3");
    ASSERT_TRUE(support::soundDevice().isComplete());
    EXPECT_EQ(audio.musicVolume, support::startingMusicVolume());
}

TEST_F(MainMenu, TheSoundSwitchStopsMusicAndSomeClicks) {
    agree();
    EXPECT_EQ(audio.music, "bgmusic_menu.mp3");
    tapPicture("btn_sound_open.png");
    visitGameList();
    EXPECT_EQ(audio.music, "");

    sounds();
    tap({50, 2.5});
    EXPECT_THAT(sounds(), IsEmpty());
    tapPicture("yszc_showbtn1.png");
    tap({48, 27});
    agree();
    // Three taps with the sound off give two clicks: some buttons do not heed the switch.
    EXPECT_THAT(sounds(), ElementsAre("ef_btn.mp3", "ef_btn.mp3"));

    tapPicture("btn_sound_close.png");
    EXPECT_EQ(audio.music, "bgmusic_menu.mp3");
    EXPECT_EQ(audio.musicVolume, 0.5f);
    tapPicture("btn_exit.png");
    EXPECT_TRUE(hasEnded());
}

}  // namespace
}  // namespace shell
