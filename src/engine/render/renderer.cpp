#include "engine/render/renderer.h"

#include "engine/render/cairo.h"

namespace engine {
namespace {

// Room for the prepared pictures of two busy scenes, in windows' worth of pixels.
constexpr std::size_t cachedWindows = 5;

}  // namespace

Renderer::Renderer(Size sceneSize, int width, int height) : canvas_(sceneSize, width, height) {}

Damage Renderer::render(Frame frame) {
    const Bitmap& pixels = canvas_.bitmap();
    // The canvas so far shows the scene that is now going out, so the transition takes it over.
    if (frame.panes && !transition_)
        transition_ = Transition{canvas_, Bitmap::blank(pixels.width, pixels.height, true)};

    Damage damage = canvas_.update(std::move(frame.scene), rasters_);
    if (frame.panes) {
        transition_->outgoing.update(std::move(frame.outgoingScene), rasters_);
        compose(*frame.panes);
    } else {
        transition_.reset();
    }
    if (stale_ || frame.panes) damage = {{0, 0, pixels.width, pixels.height}};
    stale_ = frame.panes.has_value();
    if (!damage.empty()) rasters_.trim(cachedWindows * pixels.bytes());
    return damage;
}

void Renderer::compose(const std::vector<Pane>& panes) {
    const auto owned = cairo::drawOn(transition_->bitmap);
    cairo_t* context = owned.get();
    cairo::setColor(context, black, 1);
    cairo_paint(context);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);

    const Transform& toPixels = canvas_.sceneToPixels();
    for (const Pane& pane : panes) {
        if (std::abs(pane.transform.determinant()) < 1e-4f) continue;
        const Canvas& source = pane.source == Pane::Source::Incoming ? canvas_ : transition_->outgoing;
        const Rect part = toPixels.bounds(pane.part);
        cairo_save(context);
        cairo::setTransform(context, toPixels * pane.transform * toPixels.inverse());
        cairo_rectangle(context, part.x, part.y, part.width, part.height);
        cairo_clip(context);
        cairo_set_source_surface(context, cairo::wrap(source.bitmap()).get(), 0, 0);
        // Panes move too fast for the eye to miss the smoothing.
        cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
        cairo_paint_with_alpha(context, pane.opacity);
        cairo_restore(context);
    }
}

}  // namespace engine
