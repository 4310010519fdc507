/*
 * Builds the bodies and pictures of a level and plays out what happens when they touch. Each step
 * first runs the physics, whose contacts kill the hero, turn patrols, mark shots as hit or report
 * coins; only then is the hero steered, do turrets fire and are marked shots removed. That order
 * matters because Box2D lets no body be made or destroyed during a contact callback. The hero has
 * to be added before the first step.
 */
#include "games/action/maze/field.h"

#include "ui/effects.h"
#include "ui/sound.h"

namespace maze {
namespace {

/// The share of a monster's or a coin's picture that its body fills.
constexpr float girth = 0.8f;
/// How far from a turret's centre its shots start.
constexpr float muzzle = 20;

/// In a stretched window a picture is oval, and its body takes the mean of both sides.
b2CircleShape discOf(engine::Size picture, float share) {
    const ui::Vec2 sides = ui::design(picture.at({share, share}));
    // Both sides are diameters, so a quarter of their sum is the mean radius. A 30 by 30 picture
    // at share 0.64 gives 19.2 twice, then 9.6 pixels, then 0.64 metres at the design size.
    return kit::disc((sides.x + sides.y) / 4 / tileSize);
}

ui::Placing standingOn(ui::Vec2 corner, engine::Size picture, float scale, int z) {
    return {ui::design(corner + picture.centre() * scale), scale, z};
}

constexpr auto groupOf = kit::groupOf<Group>;

template <class Kind>
Kind& pieceOf(b2Fixture& fixture) {
    // The cast is unchecked: the fixture's group must already have shown that its body carries a
    // Kind.
    return static_cast<Kind&>(*kit::PhysicsStage::nodeOf(*fixture.GetBody()));
}

}  // namespace

Field::Field(engine::Node& screen, const Twin& twin) : screen_(screen), twin_(twin) {
    stage_.onBeginContact([this](b2Fixture& a, b2Fixture& b) { BeginContact(a, b); });
}

void Field::addRoad(const kit::LevelMap::Tile& tile) {
    addBlock(twin_.wallPictures + std::to_string(tile.gid) + ".png",
             {tile.corner.x, tile.corner.y, tileSize, tileSize}, 0.5f, Group::Wall);
}

ui::Sprite& Field::addBlock(const std::string& picture, const engine::Rect& area, float scale, Group group) {
    const ui::Vec2 centre = ui::design(area.centre());
    // The box takes half of each side: a tile of 15 pixels gives 0.5 metres at the design size.
    kit::addFixture(stage_.addBodyAt(centre), kit::box(stage_.toMetres(ui::design(area.size().centre()))),
                    {.friction = 0, .density = 0.5f, .group = int(group), .isSensor = group != Group::Wall});
    return ui::picture(screen_, picture, {centre, scale});
}

void Field::addHero(std::shared_ptr<Hero> hero, ui::Vec2 centre) {
    hero_ = &ui::place(screen_, std::move(hero), {ui::design(centre), twin_.heroScale, twin_.heroZ});
    addBody(*hero_, b2_dynamicBody, discOf({heroSide, heroSide}, twin_.heroGirth), Group::Hero);
}

void Field::addEnemy(std::shared_ptr<Enemy> monster, ui::Vec2 corner) {
    if (!monster) return;
    // Refers into the twin and not into the monster, so it stays valid after the pointer is moved
    // away below.
    const Breed& breed = monster->breed();
    Enemy& added = ui::place(screen_, std::move(monster), standingOn(corner, breed.picture, breed.scale, 2));
    addBody(added, added.canMove() ? b2_dynamicBody : b2_staticBody,
            discOf(breed.picture, girth * breed.scale), Group::Monster);
    // Has to follow addBody, since it sets the velocity of the body.
    added.move();
    monsters_.push_back(&added);
}

void Field::addCoin(std::shared_ptr<Piece> coin, ui::Vec2 corner, engine::Size picture, float scale) {
    addBody(ui::place(screen_, std::move(coin), standingOn(corner, picture, scale, 1)), b2_staticBody,
            discOf(picture, girth * scale), Group::Coin);
}

void Field::addBody(Piece& piece, b2BodyType type, const b2Shape& shape, Group group) {
    piece.body = &stage_.addBody(piece, type);
    piece.body->SetBullet(true);
    piece.body->SetFixedRotation(true);
    kit::addFixture(*piece.body, shape,
                    {.friction = 1,
                     .density = group == Group::Hero ? 0.7f : 0.5f,
                     .group = int(group),
                     .isSensor = group == Group::Coin || group == Group::Shot});
}

void Field::step(const std::function<void()>& checkGoal) {
    stage_.step(float(twin_.step.count()));
    if (hero_->isPlaying()) {
        hero_->move();
        checkGoal();
    }
    for (Enemy* monster : monsters_) {
        if (monster->advance()) enemyFire(*monster);
    }
    removeSpentShots();
}

void Field::enemyFire(const Enemy& monster) {
    const ui::Vec2 start = monster.position() + ui::design(unitOf(monster.dir()) * muzzle);
    EnemyButtle& shot =
        ui::place(screen_, EnemyButtle::createtEnemyButtle(twin_, monster.kind()), {start, 0.5f, 2});
    const ui::Vec2 half = ui::designScale() * twin_.shotHalfSide;
    addBody(shot, b2_dynamicBody, kit::box({half.x, half.y}), Group::Shot);
    shot.launch(monster.dir());
    shots_.push_back(&shot);
}

void Field::removeSpentShots() {
    std::erase_if(shots_, [this](const EnemyButtle* shot) {
        if (!shot->isHit) return false;
        puff(shot->position(), 1);
        stage_.remove(*shot->body);
        return true;
    });
}

void Field::puff(ui::Vec2 point, float scale) {
    ui::runAnimOnce(screen_, twin_.puffPictures, 4, point, scale, 0.1s, 2);
}

// Of two monsters or two shots, only the one on the first fixture takes notice.
void Field::BeginContact(b2Fixture& a, b2Fixture& b) {
    // The first group that either fixture has takes the contact, so this order decides who handles
    // a mixed pair. A shot on a monster goes to monsterMeets, which ignores it, so shots fly
    // through monsters, the turret that fired them included.
    for (const Group group : {Group::Monster, Group::Shot, Group::Coin}) {
        if (groupOf(a) != group && groupOf(b) != group) continue;
        b2Fixture& own = groupOf(a) == group ? a : b;
        const Group other = groupOf(&own == &a ? b : a);
        if (group == Group::Monster) return monsterMeets(pieceOf<Enemy>(own), other);
        if (group == Group::Shot) return shotMeets(pieceOf<EnemyButtle>(own), other);
        // The rule has to be set before a coin can be touched, as calling an empty std::function
        // throws.
        if (other == Group::Hero && hero_->isPlaying()) coinRule_(pieceOf<Piece>(own));
    }
}

void Field::monsterMeets(Enemy& monster, Group other) {
    if (other == Group::Hero) return killHero();
    if (other == Group::Wall || other == Group::Edge || (other == Group::Monster && twin_.turnsAtMonsters))
        monster.bump();
}

void Field::shotMeets(EnemyButtle& shot, Group other) {
    if (other == Group::Coin) return;
    if (other == Group::Hero) {
        // Once the round is decided, the hero lets shots through in the coin maze but stops them
        // in the maze escape, where killHero then does nothing.
        if (!hero_->isPlaying() && !twin_.idleHeroStopsShots) return;
        killHero();
    }
    shot.isHit = true;
}

void Field::killHero() {
    // Several contacts in one step can each try to kill the hero; only the first gets the puff and
    // the sound.
    if (!hero_->isPlaying()) return;
    puff(hero_->position(), 0.8f);
    ui::playEffect(twin_.deathSound);
    hero_->die();
}

}  // namespace maze
