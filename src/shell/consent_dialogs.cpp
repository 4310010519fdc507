/*
 * Builds the three dialogs once, hidden, as children of the menu, and from then on only switches
 * their visibility. takeTouch() hands a touch to the targets of the dialog that is shown, and the
 * handlers lead on from there: a no in the first opens the second, and the reminder can lead back
 * to the first. Each decision ends in answer() or refuse(), which close the dialog, tell the
 * activity, set base mode and update the stored consent.
 */
#include "shell/consent_dialogs.h"

#include "shell/consent.h"
#include "shell/web.h"
#include "ui/sound.h"

namespace shell {
namespace {

constexpr ui::TextStyle title{.size = 60, .color = engine::black};
constexpr ui::TextStyle plain{.size = 38, .color = engine::black};
constexpr ui::TextStyle link{.size = 38, .color = {0, 0, 255}};

constexpr ui::TextStyle paragraph(engine::Size box) {
    return {.size = 38, .color = engine::black, .box = box};
}

// Drawn at scale 0.5, so a style of size 60 shows at 30.
ui::Label& addText(ui::Node& dialog, const std::string& key, const ui::TextStyle& style, ui::At at) {
    return ui::label(dialog, ui::text(key), style, {at, 0.5});
}

void close(ui::Node& dialog) {
    ui::click();
    dialog.setVisible(false);
}

}  // namespace

// The tap handlers capture this and find the dialogs through it, so the object must stay at one
// address: the handlers in a copy would still act on the original.
ConsentDialogs::ConsentDialogs(ui::Screen& menu, std::function<void(bool)> setBaseMode)
    : menu_(menu), setBaseMode_(std::move(setBaseMode)) {
    addFirst();
    addSecond();
    addReminder();
}

bool ConsentDialogs::takeTouch(ui::Vec2 point) const {
    for (const Dialog* dialog : {&first_, &second_, &reminder_}) {
        if (!dialog->node->isVisible()) continue;
        dialog->targets.tap(point);
        return true;
    }
    return false;
}

ui::Node& ConsentDialogs::addFrame(Dialog& dialog, ui::At at, ui::Scale scale) {
    ui::Node& node = menu_.addChild(std::make_shared<ui::Node>(), 5);
    node.setVisible(false);
    ui::picture(node, "yszc_blackbg.png");
    ui::picture(node, "yszc_bg.png", {at, scale});
    // A plain pointer that the handlers use unchecked, so the menu must keep this child for as
    // long as the dialogs are in use.
    dialog.node = &node;
    return node;
}

void ConsentDialogs::addFirst() {
    ui::Node& node = addFrame(first_, {50, 40}, {0.75, 0.5});
    addText(node, "yszc_yyxy_title", title, {50, 62});
    addText(node, "yszc_yyxy_content", paragraph({690, 500}), {51, 41});
    addText(node, "yszc_yyxy_dianjichakan", plain, {25, 33});
    addText(node, "yszc_yyxy_ji", plain, {56, 33});
    addText(node, "yszc_yyxy_dianjichakan", plain, {25, 27});

    TapTargets& targets = first_.targets;
    targets.add(ui::picture(node, "yszc_btn_ok.png", {{68, 18}, 0.5}), [this] { answer(first_, true); });
    targets.add(ui::picture(node, "yszc_btn_cancel.png", {{32, 18}, 0.5}), [this] {
        // Hidden before the second is shown, because takeTouch() looks at first_ first and would
        // give it the touches meant for the second. Nothing is stored or reported yet.
        close(*first_.node);
        second_.node->setVisible(true);
    });
    targets.add(addText(node, "yszc_title", link, {44, 33}), [] {
        ui::click();
        openPolicyPage("/html/yszc/yszc_quennavoltrice_v10_2.html");
    });
    targets.add(addText(node, "yhxy_title", link, {68, 33}), [] {
        ui::click();
        openPolicyPage("/html/yhxy/yhxy_quennavoltrice.html");
    });
    targets.add(addText(node, "etyszc_title", link, {48, 27}), [] {
        ui::clickIfSoundOpen();
        openPolicyPage("/html/yszc/etyszc_quennavoltrice.html");
    });
}

void ConsentDialogs::addSecond() {
    ui::Node& node = addFrame(second_, {49.5, 40}, {0.9, 0.35});
    addText(node, "second_yszc_yhxy_title", title, {50, 53});
    addText(node, "second_yszc_yyxy_content", paragraph({800, 200}), {51, 40});

    TapTargets& targets = second_.targets;
    targets.add(ui::picture(node, "yszc_btn_second_ok.png", {{78, 27}, 0.6}),
                [this] { answer(second_, true); });
    targets.add(ui::picture(node, "yszc_btn_second_base.png", {{50, 27}, 0.6}),
                [this] { answer(second_, false); });
    targets.add(ui::picture(node, "yszc_btn_second_exit.png", {{22, 27}, 0.6}), [this] { refuse(); });
}

void ConsentDialogs::addReminder() {
    ui::Node& node = addFrame(reminder_, {49.5, 40}, {0.85, 0.18});
    addText(node, "basemode_content", paragraph({800, 200}), {51, 40});

    TapTargets& targets = reminder_.targets;
    targets.add(ui::picture(node, "yszc_base_use.png", {{30, 35}, 0.6}), [this] { close(*reminder_.node); });
    targets.add(ui::picture(node, "yszc_base_showprivce.png", {{70, 35}, 0.6}), [this] {
        // Left visible, the reminder would get the touches again as soon as the first dialog
        // closes.
        close(*reminder_.node);
        showFirst();
    });
}

// Without agreement the app goes on in base mode: the activity is told false, setBaseMode_ gets
// true, and the question still counts as answered.
void ConsentDialogs::answer(const Dialog& dialog, bool agree) {
    close(*dialog.node);
    consent::reportToActivity(agree);
    setBaseMode_(!agree);
    consent::markAnswered();
}

// Differs from answer(second_, false) in that base mode goes off and the question stays open for
// the next start. The exit is asked for last, when the stored state and the activity are up to
// date.
void ConsentDialogs::refuse() {
    consent::askAgain();
    setBaseMode_(false);
    close(*second_.node);
    consent::reportToActivity(false);
    menu_.doDelayExit();
}

}  // namespace shell
