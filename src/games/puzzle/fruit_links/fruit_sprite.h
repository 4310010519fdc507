#pragma once

#include "engine/scene/sprite.h"
#include "games/puzzle/fruit_links/fruit.h"

namespace fruit_links {

/// A fruit on the screen.
class Game23Fruit : public engine::Sprite {
public:
    /// Of fruits and of the tiles under them.
    static constexpr float boardScale = 0.905f;

    using Sprite::Sprite;

    static engine::SpriteFrame createtTexture(Fruit fruit);
    static std::shared_ptr<Game23Fruit> createtFruit(Fruit fruit);

    /// A bubble marks a member of the chain. The fruit carries it, so it stays on one that is falling.
    void addBubble();
    void removeBubble();

private:
    engine::Sprite* bubble_ = nullptr;
};

}  // namespace fruit_links
