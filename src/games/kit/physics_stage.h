#pragma once

#include <box2d/box2d.h>

#include "engine/scene/node.h"

namespace kit {

/// A Box2D world whose bodies carry nodes. Places handed in and out are in window pixels.
class PhysicsStage : private b2ContactListener {
public:
    using ContactRule = std::function<void(b2Fixture& a, b2Fixture& b)>;

    PhysicsStage(float pixelsPerMetre, b2Vec2 gravity);
    PhysicsStage(const PhysicsStage&) = delete;
    PhysicsStage& operator=(const PhysicsStage&) = delete;

    b2Vec2 toMetres(engine::Vec2 pixels) const {
        return {pixels.x / pixelsPerMetre_, pixels.y / pixelsPerMetre_};
    }
    engine::Vec2 toPixels(b2Vec2 metres) const {
        return {metres.x * pixelsPerMetre_, metres.y * pixelsPerMetre_};
    }

    /// A body without fixtures at the node's position; the node follows it after every step.
    /// Take the node out of its scene only through `remove`.
    b2Body& addBody(engine::Node& node, b2BodyType type);
    /// A static body that nothing shows.
    b2Body& addBodyAt(engine::Vec2 position);
    /// A two-sided edge of the world's boundary.
    void addEdge(engine::Vec2 from, engine::Vec2 to);
    /// Destroys the body and removes its node. Never from inside a contact rule.
    void remove(b2Body& body);
    /// Moves a body and its node, upright.
    void placeAt(b2Body& body, engine::Vec2 position);

    /// Null for a body that carries none.
    static engine::Node* nodeOf(b2Body& body);
    /// Whether the body's first fixture holds the point.
    bool holds(const b2Body& body, engine::Vec2 point) const;

    /// The rule is called from inside a step, when two fixtures begin to touch. It may only take note.
    void onBeginContact(ContactRule rule) { contactRule_ = std::move(rule); }
    void step(float seconds);

    /// Makes the body dynamic and ties the point under the finger to it, by a spring that nothing resists.
    void grab(b2Body& body, engine::Vec2 point);
    /// Does nothing while nothing is held.
    void dragTo(engine::Vec2 point);
    /// Lets go, and returns what was held, if anything.
    b2Body* release();
    bool isDragging() const { return joint_ != nullptr; }

private:
    void BeginContact(b2Contact* contact) override;

    float pixelsPerMetre_;
    b2World world_;
    /// Carries the edges and anchors the drag.
    b2Body* ground_;
    b2MouseJoint* joint_ = nullptr;
    ContactRule contactRule_;
};

struct Material {
    float friction = 0.2f;
    float restitution = 0;
    float density = 0;
    /// The contact rules of most games tell the kinds of object apart by it.
    int group = 0;
    bool isSensor = false;
};

void addFixture(b2Body& body, const b2Shape& shape, const Material& material);

/// `Group` is the game's own list of what a fixture can belong to.
template <class Group>
Group groupOf(const b2Fixture& fixture) {
    return Group(fixture.GetFilterData().groupIndex);
}

// Shapes, in metres and centred on their body.

b2PolygonShape box(b2Vec2 halfExtents);
b2CircleShape disc(float radius);
/// The convex hull of the points.
b2PolygonShape polygon(const std::vector<b2Vec2>& points);

}  // namespace kit
