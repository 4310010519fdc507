/*
 * Turns a release of the back key into the virtual keyback, and passes screen changes, the delayed
 * exit and the random seed on to engine services.
 */
#include "ui/screen.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/service/platform.h"

namespace ui {

void Screen::onKeyReleased(engine::Key key) {
    if (key == engine::Key::Back) keyback();
}

void Screen::goTo(Transition transition, const engine::SceneMaker& make) const {
    engine::director().replaceScene(*this, transition, make);
}

void Screen::doDelayExit() {
    namespace act = engine::act;
    run(act::sequence({act::delay(0.2s), act::call([] { engine::director().end(); })}));
}

void Screen::seedRandom() {
    // Seeds the generator that the whole process shares, so each screen made by `create` restarts
    // its sequence.
    std::srand(unsigned(engine::platform().now()));
}

}  // namespace ui
