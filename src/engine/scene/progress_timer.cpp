#include "engine/scene/progress_timer.h"

#include "engine/render/draw_list.h"

namespace engine {

ProgressTimer::ProgressTimer(SpriteFrame frame, From from) : frame_(std::move(frame)), from_(from) {
    setSize(frame_.rect.size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(const Pen& pen) const {
    // In whole pixels of the picture, so that a slow bar does not make every frame a new one.
    const float shown = std::round(size().width * percentage_ / 100);
    if (shown == 0) return;
    const float left = from_ == From::Left ? 0 : size().width - shown;
    pen.clippedTo({left, 0, shown, size().height}).picture(frame_, Rect::of(size()));
}

}  // namespace engine
