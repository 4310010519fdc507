/*
 * Works out, for one moment of a transition, which parts of the two scenes are shown and where.
 * transitionPanes() keeps no state: the same progress gives the same panes. FadeDown and the
 * slides show both scenes at once, while the others show one at a time and change over at the
 * half-way point, where the scene is faded out, edge-on, shrunk to nothing or moved off the
 * window.
 */
#include "engine/scene/transition.h"

#include "engine/render/renderer.h"

namespace engine {
namespace {

using Source = Pane::Source;

// Starts and ends at rest: 0, 0.25, 0.5 and 1 give 0, 0.156, 0.5 and 1.
float eased(float t) {
    return t * t * (3 - 2 * t);
}

/// Slats close over the new scene, from the top down.
std::vector<Pane> fadeDown(float progress, Size window) {
    constexpr int slats = 16;
    constexpr float closingAtOnce = 5;
    const float height = window.height / slats;
    // The new scene goes first, beneath the slats that still cover it.
    std::vector<Pane> panes{{Source::Incoming, Rect::of(window)}};
    for (int slat = 0; slat < slats; ++slat) {
        // Slat n begins to close at progress n/21 and is gone at (n + 5)/21, so the last one, 15,
        // is gone at 20/21. At progress 0.5, slats 0 to 5 are gone and slat 8 is half closed.
        const float gone =
            std::clamp((progress * (slats + closingAtOnce) - float(slat)) / closingAtOnce, 0.f, 1.f);
        // The lower edge stays in place while the upper one sinks towards it.
        const Rect part{0, window.height - float(slat + 1) * height, window.width, height * (1 - gone)};
        if (gone < 1) panes.push_back({Source::Outgoing, part, {}, 1 - gone});
    }
    return panes;
}

/// `side` is -1 when the new scene comes from the left and 1 when from the right.
std::vector<Pane> slide(float progress, Size window, float side) {
    // Fast at first, then slowing: half-way through, three quarters of the width is done. Both
    // panes use the one rounded distance, so their edges meet without a gap.
    const float travelled = std::round((1 - (1 - progress) * (1 - progress)) * window.width);
    return {
        {Source::Outgoing, Rect::of(window), Transform::translation({-side * travelled, 0})},
        {Source::Incoming, Rect::of(window), Transform::translation({side * (window.width - travelled), 0})}};
}

std::vector<Pane> splitColumns(Source source, float away, Size window) {
    constexpr int columns = 3;
    const float width = window.width / columns;
    std::vector<Pane> panes;
    for (int column = 0; column < columns; ++column) {
        // Even columns move down and odd ones up, by a full window height when `away` is 1.
        const float shift = std::round(eased(away) * window.height) * (column % 2 == 0 ? -1.f : 1.f);
        panes.push_back(
            {source, {float(column) * width, 0, width, window.height}, Transform::translation({0, shift})});
    }
    return panes;
}

}  // namespace

std::vector<Pane> transitionPanes(Transition transition, float progress, Size window) {
    // Most transitions take the old scene away in their first half and bring the new one in the second.
    const Source source = progress < 0.5f ? Source::Outgoing : Source::Incoming;
    // Rises from 0 to 1 at half-way and falls back: progress 0.25 and 0.75 both give 0.5.
    const float away = 1 - std::abs(2 * progress - 1);
    const Rect whole = Rect::of(window);

    switch (transition) {
        case Transition::Fade:
            return {{source, whole, {}, 1 - away}};
        case Transition::FadeDown:
            return fadeDown(progress, window);
        case Transition::FlipX: {
            // The width follows the cosine of the angle, from 1 down to about 0 at 90 degrees,
            // while the height shrinks only to 0.9.
            const Vec2 edgeOn{Transform::rotation(90 * away).xAxis.x, 1 - 0.1f * away};
            return {{source, whole, Transform::scaling(edgeOn).about(window.centre())}};
        }
        case Transition::SlideInLeft:
            return slide(progress, window, -1);
        case Transition::SlideInRight:
            return slide(progress, window, 1);
        case Transition::SplitColumns:
            return splitColumns(source, away, window);
        case Transition::RotoZoom: {
            // Two full turns while shrinking; in the second half the angle runs back to 0, so the
            // new scene ends upright.
            const Transform whirl =
                Transform::rotation(720 * eased(away)) * Transform::scaling({1 - away, 1 - away});
            return {{source, whole, whirl.about(window.centre())}};
        }
        case Transition::None:
            break;
    }
    return {{Source::Incoming, whole}};
}

}  // namespace engine
