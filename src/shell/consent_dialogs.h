#pragma once

#include "shell/tap_targets.h"
#include "ui/screen.h"

namespace shell {

/// The main menu's three dialogs: the question, the second question after a no, and the reminder
/// that the app is in base mode.
class ConsentDialogs {
public:
    /// Adds all three, hidden. `setBaseMode` is called with every decision.
    ConsentDialogs(ui::Screen& menu, std::function<void(bool)> setBaseMode);

    void showFirst() const { first_.node->setVisible(true); }
    void showReminder() const { reminder_.node->setVisible(true); }

    /// A dialog that is shown takes every touch, also one that hits nothing of it.
    bool takeTouch(ui::Vec2 point) const;

private:
    struct Dialog {
        ui::Node* node = nullptr;
        TapTargets targets;
    };

    ui::Node& addFrame(Dialog& dialog, ui::At at, ui::Scale scale);
    void addFirst();
    void addSecond();
    void addReminder();
    void answer(const Dialog& dialog, bool agree);
    void refuse();

    ui::Screen& menu_;
    std::function<void(bool)> setBaseMode_;
    Dialog first_;
    Dialog second_;
    Dialog reminder_;
};

}  // namespace shell
