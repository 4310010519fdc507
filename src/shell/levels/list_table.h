#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/transition.h"
#include "ui/progress.h"

namespace shell {

/// All that sets one paged level list apart from the others. Places are in percent of the window.
struct LevelListRow {
    /// How the level to play next stands out.
    enum class Highlight { None, Pulse, Blink };

    struct Icons {
        std::vector<engine::Vec2> slots;
        float scale = 1;
        /// Scaled by the window's width in both directions.
        bool round = false;
        int z = 0;
        Highlight highlight = Highlight::None;
        /// In place of the game's one open and one locked picture.
        std::function<std::string(int level, bool playable)> picture;
    };

    struct Numbers {
        float size = 0;
        engine::Color color;
        float scale = 1;
        /// From the icon's centre, in design pixels.
        engine::Vec2 offset;
        bool onLockedToo = false;
    };

    struct Back {
        std::string picture = "btn_fallback.png";
        float y = 7;
        float scale = 1;
        engine::Transition transition = engine::Transition::FlipX;
    };

    struct PageArrows {
        std::string previous = "btn_prev.png";
        std::string next = "btn_next.png";
        float y = 7;
        float scale = 1;
    };

    struct PageDots {
        engine::Vec2 first;
        float step = 10;
        float scale = 0.5f;
        std::string current = "ball_selected.png";
    };

    /// Points from one level to the next.
    struct Signpost {
        std::string direction;
        engine::Vec2 at;
    };

    ui::Levels levels;
    std::string music;
    std::optional<float> musicVolume;
    Icons icons;
    std::optional<Numbers> numbers;
    Back back;
    std::optional<PageArrows> arrows;
    std::optional<PageDots> dots;
    std::vector<Signpost> signposts;
    /// The music starts anew with every page.
    bool alwaysRestartsMusic = false;
    bool effectsObeySwitch = false;
    bool twinkles = false;

    /// The name of one of the game's own pictures.
    std::string picture(const std::string& what) const {
        return "game" + std::to_string(levels.game) + "_" + what + ".png";
    }
};

/// The game must be one of the sixteen that have such a list.
const LevelListRow& levelListRow(int game);

}  // namespace shell
