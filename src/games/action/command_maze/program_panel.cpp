/*
 * Builds the slots and buttons once and afterwards only shows, hides and refreshes them. addTo has
 * to come first, since the other methods of the panel use the slots and button pointers that it
 * stores. Presses go out through the listeners; the panel changes no program itself and shows a
 * new one only when updateRightCommandByState is called.
 */
#include "games/action/command_maze/program_panel.h"

#include "ui/effects.h"

namespace command_maze {
namespace {

/// In percent of the window.
float heightOf(int slot) {
    // Slot 1 is at 70 and slot 10 at 25.
    return float(75 - 5 * slot);
}

std::string pictureOf(Direction direction) {
    return "game636_command_" + nameOf(direction) + ".png";
}

}  // namespace

ui::Vec2 ProgramPanel::placeOf(int slot) {
    return ui::At::percent({78.6f, heightOf(slot)});
}

void ProgramPanel::addTo(ui::Node& screen, const Listeners& listeners) {
    ui::picture(screen, "game636_right_title.png", {{79, 77}, 0.4});
    ui::picture(screen, "game636_right_bg.png", {{78, 45}, {0.38, 0.55}});
    for (int slot = 1; slot <= Program::slotCount; ++slot) addSlot(screen, slot, listeners);
    goButton_ = &ui::button(screen, {"game636_right_btn_go.png", "game636_right_btn_go_light.png"},
                            {{70, 19}, 0.25}, listeners.onGo);
    clearButton_ = &ui::button(screen, {"game636_right_btn_clear.png", "game636_right_btn_clear_light.png"},
                               {{88, 19}, 0.25}, listeners.onClear);
    // Both start disabled, until a caller enables them.
    enableGoAndClear(false);
}

void ProgramPanel::addSlot(ui::Node& screen, int slot, const Listeners& listeners) {
    const float y = heightOf(slot);
    const auto countButton = [&](const char* picture, ui::At at, int by) {
        // The listener, slot and amount are copied into the button's handler, because it is called
        // long after this method and its references are gone.
        return &ui::button(screen, {picture}, {at, 0.3},
                           [onCount = listeners.onCount, slot, by] { onCount(slot, by); });
    };
    // Slots are added in order, so slot n is found at index n - 1. The Left picture and the count
    // of 1 are only starting values, replaced when the slot is filled.
    slots_.push_back({
        .frame = &ui::picture(screen, "game636_right_command_bg.png", {placeOf(slot), {0.85, 0.35}}),
        .command = &ui::picture(screen, pictureOf(Direction::Left), {placeOf(slot), 0.5}),
        .count = &ui::number(screen, 1, {.size = 38, .color = {255, 0, 0}}, {{73.5, y + 0.15}, 0.5}),
        .plus = countButton("game636_command_btn_jia.png", {85, y + 0.35}, 1),
        .minus = countButton("game636_command_btn_jian.png", {92, y + 0.25}, -1),
        .runMarker = &ui::picture(screen, "game636_commad_run_tip.png", {{57, y + 0.1}, 0.2}),
    });
    // Works only after the push above, since it looks the slot up in slots_.
    stopCommandRunTip(slot);
}

void ProgramPanel::updateRightCommandByState(const Program& program) {
    for (int number = 1; number <= Program::slotCount; ++number) {
        const Slot& slot = slots_[number - 1];
        const SlotState state = program.stateOf(number);
        slot.frame->setVisible(state != SlotState::Hidden);
        for (ui::Node* part :
             std::initializer_list<ui::Node*>{slot.command, slot.count, slot.plus, slot.minus})
            part->setVisible(state == SlotState::Filled);
        // A waiting slot shows its bare frame. The program must not be asked for its command, as
        // it has none and at would throw.
        if (state != SlotState::Filled) continue;
        slot.command->setPicture(pictureOf(program.at(number).direction));
        slot.count->setText(std::to_string(program.at(number).count));
    }
}

void ProgramPanel::enableGoAndClear(bool enabled) {
    goButton_->setEnabled(enabled);
    clearButton_->setEnabled(enabled);
}

void ProgramPanel::showCommandRunTip(int slot) {
    ui::Sprite& marker = *slots_[slot - 1].runMarker;
    marker.setVisible(true);
    ui::blinkForever(marker);
}

void ProgramPanel::stopCommandRunTip(int slot) {
    ui::Sprite& marker = *slots_[slot - 1].runMarker;
    // Hiding alone would leave the endless blink running. Calling this for a marker that does not
    // blink does no harm.
    marker.stopAllActions();
    marker.setVisible(false);
}

}  // namespace command_maze
