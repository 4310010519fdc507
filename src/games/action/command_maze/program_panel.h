#pragma once

#include "games/action/command_maze/program.h"
#include "ui/widgets.h"

namespace command_maze {

/// Shows a program: the column of slots with their count buttons, and GO and CLEAR beneath it.
class ProgramPanel {
public:
    struct Listeners {
        std::function<void(int slot, int by)> onCount;
        std::function<void()> onGo;
        std::function<void()> onClear;
    };

    void addTo(ui::Node& screen, const Listeners& listeners);
    /// The middle of the slot's frame.
    static ui::Vec2 placeOf(int slot);

    void updateRightCommandByState(const Program& program);
    void enableGoAndClear(bool enabled);

    /// The marker that blinks beside the slot which is being walked.
    void showCommandRunTip(int slot);
    void stopCommandRunTip(int slot);

private:
    struct Slot {
        ui::Sprite* frame;
        ui::Sprite* command;
        ui::Label* count;
        ui::Button* plus;
        ui::Button* minus;
        ui::Sprite* runMarker;
    };

    void addSlot(ui::Node& screen, int slot, const Listeners& listeners);

    std::vector<Slot> slots_;
    ui::Button* goButton_ = nullptr;
    ui::Button* clearButton_ = nullptr;
};

}  // namespace command_maze
