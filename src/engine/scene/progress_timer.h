#pragma once

#include "engine/resource/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A bar: it shows a share of its picture's width, cropped rather than squeezed. It starts empty.
class ProgressTimer : public Node {
public:
    /// The end of the picture that is shown first.
    enum class From { Left, Right };

    ProgressTimer(SpriteFrame frame, From from);

    float percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);

protected:
    void draw(const Pen& pen) const override;

private:
    SpriteFrame frame_;
    From from_;
    float percentage_ = 0;
};

}  // namespace engine
