#pragma once

#include "shell/levels/level_list.h"
#include "ui/screen.h"

namespace kit {

using ui::Transition;

/// The level that is being played, and the ways on from it.
struct Level {
    const ui::Levels& all;
    int number;
    /// It had never been won when the scene began.
    bool isNew;
    ui::ScenePtr (*openLevel)(int level);
    shell::LevelList::Opener openList;

    bool isLast() const { return number == all.count; }
    void recordWin() const { all.recordWin(number); }
};

/// What the play scene of every game with a level list can do. None of these ways out makes a sound,
/// but for `keyback`.
class LevelScreen : public ui::Screen {
public:
    explicit LevelScreen(const Level& level) : level_(level) {}

    const Level& level() const { return level_; }

    /// Clicks and goes back to the list.
    void keyback() override;

    /// To the page that holds this level.
    void backToList(Transition transition = Transition::FadeDown) const;
    /// To the page that holds the level to play now: the next after a win, else this one.
    void returnToList(bool won, Transition transition) const;
    void retry(Transition transition) const;
    void nextLevel(Transition transition) const;

    /// For `init()`, when the level cannot be built: leaves for the list as soon as it may.
    void refuseLevel();

private:
    void openList(int page, Transition transition) const;

    Level level_;
};

/// Gives the play scene `Self` its statics and ties it to its level list. `Body` is `LevelScreen`, or
/// a class built on it whose constructor takes the level first.
template <class Self, class List, class Body = LevelScreen>
class PlayScene : public ui::ScreenOf<Self, Body> {
    using Base = ui::ScreenOf<Self, Body>;

public:
    /// The level being played, from 1.
    static inline int id = 1;

    static ui::ScenePtr createScene(int level) {
        id = level;
        return Base::createScene();
    }

    template <class... Rest>
    explicit PlayScene(const Rest&... rest)
        : Base(Level{List::levels(), id, id > List::levels().finished(), createScene, List::createScene},
               rest...) {}
};

}  // namespace kit
