/*
 * Runs five pictures as a countdown and calls onEnd after the last, unless cancel removes the
 * sprite first.
 */
#include "games/kit/final_count.h"

#include <utility>

#include "ui/effects.h"
#include "ui/sound.h"

namespace kit {

void FinalCount::start(ui::Node& screen, const std::string& prefix, const ui::Placing& placing,
                       std::function<void()> onEnd) {
    ui::playEffect("ef_clear.mp3");
    countdownSprite_ = &ui::picture(screen, ui::numbered(prefix, 1), placing);
    // The action holds `this`, so the count must not go away while the sprite still runs it.
    countdownSprite_->run(ui::act::sequence(
        {ui::act::animate(ui::frames(prefix, 5), 1s), ui::act::call([this, onEnd = std::move(onEnd)] {
             cancel();
             onEnd();
         })}));
}

void FinalCount::cancel() {
    // Clears the pointer as well, so a second cancel finds nothing to remove.
    if (countdownSprite_) std::exchange(countdownSprite_, nullptr)->removeFromParent();
}

}  // namespace kit
