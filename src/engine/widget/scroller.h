#pragma once

#include "engine/seconds.h"

namespace engine {

/// How far a list is scrolled: it follows a finger, glides on when let go, and springs back from its ends.
class Scroller {
public:
    /// From 0 to the range, but for the stretch beyond an end.
    float offset() const { return offset_; }
    float range() const { return range_; }
    void setRange(float range) { range_ = range; }
    bool isGliding() const;

    /// Goes there at once, as far as the range allows.
    void jumpTo(float offset);
    void grab();
    void dragBy(float distance);
    void release();
    void advance(Seconds dt);

private:
    float overshoot() const;

    float offset_ = 0;
    float range_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool held_ = false;
};

}  // namespace engine
