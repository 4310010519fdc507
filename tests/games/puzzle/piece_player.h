#pragma once

#include <sstream>

#include <box2d/box2d.h>

#include "engine/resource/texture.h"
#include "support/app_test.h"
#include "support/solutions.h"

namespace support {

/// Plays the games in which pieces are carried to a pile, at a person's pace.
class PiecePlayer : public AppTest {
protected:
    /// `home` is where a piece appears, and `rise` how far above the finger it hangs, in design pixels.
    PiecePlayer(std::string game, engine::Vec2 home, float rise)
        : game_(std::move(game)), home_(home), rise_(rise) {}

    /// Lets the next piece finish blinking, turns it and takes it.
    void take(int turns = 0) {
        wait(0.75s);
        for (int turn = 0; turn < turns; ++turn) {
            tap({8, 65});
            wait(0.25s);
        }
        // The very middle of a right triangle lies on its edge.
        grip_ = engine::Transform::rotation(90 * float(turns)).apply({-4, -4});
        press(ui::design(home_ + grip_));
        piece_ = home_ + engine::Vec2{0, rise_};
        wait(0.1s);
    }

    /// Takes the middle of the held piece straight to a place in design pixels, and pauses.
    void carryTo(engine::Vec2 place) {
        constexpr float pixelsPerFrame = 12;
        const int frames = std::max(1, int(std::ceil((place - piece_).length() / pixelsPerFrame)));
        for (int frame = 1; frame <= frames; ++frame) {
            const engine::Vec2 on = piece_ + (place - piece_) * (float(frame) / float(frames));
            slideTo(ui::design(on + grip_ - engine::Vec2{0, rise_}));
            wait(0.025s);
        }
        piece_ = place;
        wait(0.2s);
    }

    /// One line of a solution, such as "turn 1 to 280 170 to 110 170": quarter turns, if any, then the
    /// places that the piece passes. It is lowered to the first from above and let go at the last.
    void place(const std::string& line, engine::Vec2 miss = {}) {
        std::istringstream words(line);
        int turns = 0;
        std::vector<engine::Vec2> way;
        for (std::string word; words >> word;) {
            if (word == "turn") words >> turns;
            if (word == "to") words >> way.emplace_back().x >> way.back().y;
        }
        take(turns);
        carryTo({way.at(0).x + miss.x, std::max(piece_.y, way[0].y + miss.y)});
        for (const engine::Vec2 stop : way) carryTo(stop + miss);
        lift();
    }

    /// Every other piece misses its place the opposite way.
    void playSolution(int level, engine::Vec2 miss = {}) {
        for (const std::string& line : storedSolution(game_, level)) {
            place(line, miss);
            miss = miss * -1;
        }
    }

    /// No miss, and one of so many pixels in each diagonal.
    static std::vector<engine::Vec2> missesOf(float pixels) {
        return {{0, 0}, {pixels, pixels}, {pixels, -pixels}, {-pixels, pixels}, {-pixels, -pixels}};
    }

    /// Sits out the final count and the tick after it.
    bool ends(const std::string& panel) {
        wait(6s);
        return shows("resultbg_" + panel + ".png");
    }

private:
    std::string game_;
    engine::Vec2 home_;
    float rise_;
    /// The middle of the held piece, and from there to the point by which it is held.
    engine::Vec2 piece_;
    engine::Vec2 grip_;
};

/// How many pixels of a picture are painted off its body or left clear on it, but for the very edge.
inline int pixelsAmiss(const std::string& picture, const b2Shape& body, float pixelsPerMetre) {
    const engine::Bitmap& bitmap = engine::SpriteFrame::whole(picture).texture->bitmap();
    const auto isPainted = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
        return inside && (bitmap.opaque || bitmap.pixels[y * bitmap.width + x] >> 24 > 127);
    };
    const auto isSolid = [&](int x, int y) {
        const b2Vec2 fromMiddle(float(2 * x + 1 - bitmap.width) / 2, float(bitmap.height - 2 * y - 1) / 2);
        return body.TestPoint({{0, 0}, b2Rot(0)}, 1 / pixelsPerMetre * fromMiddle);
    };
    int amiss = 0;
    for (int y = -4; y < bitmap.height + 4; ++y) {
        for (int x = -4; x < bitmap.width + 4; ++x) {
            const bool painted = isPainted(x, y);
            amiss += painted != isSolid(x, y) && painted != isSolid(x - 1, y) &&
                     painted != isSolid(x + 1, y) && painted != isSolid(x, y - 1) &&
                     painted != isSolid(x, y + 1);
        }
    }
    return amiss;
}

}  // namespace support
