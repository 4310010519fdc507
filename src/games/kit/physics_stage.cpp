/*
 * Runs a Box2D world in metres for callers that work in pixels. A body's user data holds the
 * pointer to its node, so a step can copy the new place and angle to the node and skip bodies
 * without one, such as the ground. The ground also anchors a single mouse joint: grabbing makes
 * it, dragging moves its target and releasing destroys it.
 */
#include "games/kit/physics_stage.h"

#include <bit>

namespace kit {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr float degreesPerRadian = 57.29578f;

// 2 to the power 64, about 1.8e19: finite, but so large that the force limit does not weaken the
// pull.
constexpr float dragForce = 0x1p64f;
constexpr float dragFrequency = 5;
constexpr float dragDamping = 0.7f;

}  // namespace

// addBodyAt makes the ground from the scale and the world, so those two members must stay declared
// before it.
PhysicsStage::PhysicsStage(float pixelsPerMetre, b2Vec2 gravity)
    : pixelsPerMetre_(pixelsPerMetre), world_(gravity), ground_(&addBodyAt({0, 0})) {
    world_.SetContactListener(this);
}

b2Body& PhysicsStage::addBody(engine::Node& node, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = toMetres(node.position());
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(&node);
    return *world_.CreateBody(&definition);
}

b2Body& PhysicsStage::addBodyAt(engine::Vec2 position) {
    b2BodyDef definition;
    definition.position = toMetres(position);
    return *world_.CreateBody(&definition);
}

void PhysicsStage::addEdge(engine::Vec2 from, engine::Vec2 to) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(from), toMetres(to));
    ground_->CreateFixture(&edge, 0);
}

void PhysicsStage::remove(b2Body& body) {
    // Read first, because the body is gone once DestroyBody returns.
    engine::Node* node = nodeOf(body);
    world_.DestroyBody(&body);
    if (node) node->removeFromParent();
}

void PhysicsStage::placeAt(b2Body& body, engine::Vec2 position) {
    body.SetTransform(toMetres(position), 0);
    if (engine::Node* node = nodeOf(body)) node->setPosition(position);
}

engine::Node* PhysicsStage::nodeOf(b2Body& body) {
    return std::bit_cast<engine::Node*>(body.GetUserData().pointer);
}

bool PhysicsStage::holds(const b2Body& body, engine::Vec2 point) const {
    return body.GetFixtureList()->TestPoint(toMetres(point));
}

void PhysicsStage::BeginContact(b2Contact* contact) {
    if (contactRule_) contactRule_(*contact->GetFixtureA(), *contact->GetFixtureB());
}

void PhysicsStage::step(float seconds) {
    world_.Step(seconds, velocityIterations, positionIterations);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        if (engine::Node* node = nodeOf(*body)) {
            node->setPosition(toPixels(body->GetPosition()));
            // The node takes degrees and turns the other way: 1.5708 radians become -90.
            node->setRotation(-body->GetAngle() * degreesPerRadian);
        }
    }
}

void PhysicsStage::grab(b2Body& body, engine::Vec2 point) {
    release();
    // The spring is worked out from the mass, which a static body does not have.
    body.SetType(b2_dynamicBody);
    b2MouseJointDef definition;
    definition.bodyA = ground_;
    definition.bodyB = &body;
    // Without this, Box2D would skip contacts between the two joined bodies, and the held body
    // would pass through the ground's edges.
    definition.collideConnected = true;
    definition.target = toMetres(point);
    definition.maxForce = dragForce;
    // The ground has no mass, so the body's alone counts. At 5 Hz and a damping ratio of 0.7, a
    // mass of 1 gets a stiffness near 987 and a damping near 44.
    b2LinearStiffness(definition.stiffness, definition.damping, dragFrequency, dragDamping, ground_, &body);
    joint_ = static_cast<b2MouseJoint*>(world_.CreateJoint(&definition));
}

void PhysicsStage::dragTo(engine::Vec2 point) {
    if (joint_) joint_->SetTarget(toMetres(point));
}

b2Body* PhysicsStage::release() {
    if (!joint_) return nullptr;
    b2Body* held = joint_->GetBodyB();
    world_.DestroyJoint(joint_);
    joint_ = nullptr;
    return held;
}

void addFixture(b2Body& body, const b2Shape& shape, const Material& material) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = material.friction;
    fixture.restitution = material.restitution;
    fixture.density = material.density;
    // Box2D reads the group too: two fixtures sharing a negative one never collide, and two
    // sharing a positive one always do.
    fixture.filter.groupIndex = int16(material.group);
    fixture.isSensor = material.isSensor;
    body.CreateFixture(&fixture);
}

b2PolygonShape box(b2Vec2 halfExtents) {
    b2PolygonShape shape;
    shape.SetAsBox(halfExtents.x, halfExtents.y);
    return shape;
}

b2CircleShape disc(float radius) {
    b2CircleShape shape;
    shape.m_radius = radius;
    return shape;
}

b2PolygonShape polygon(const std::vector<b2Vec2>& points) {
    b2PolygonShape shape;
    shape.Set(points.data(), int32(points.size()));
    return shape;
}

}  // namespace kit
