/*
 * Opens the window and brings rendered frames to its surface, keeping the scene's proportions and
 * leaving black bars where the window's differ. Drawing and the mapping of window points back to
 * the scene share one viewport calculation, so both place the picture alike. The renderer's damage
 * decides which parts of a frame are copied and presented.
 */
#include "engine/backend/window.h"

#include <stdexcept>

#include "engine/backend/window_loss.h"
#include "engine/resource/file_utils.h"
#include "engine/service/log.h"

namespace engine {
namespace {

/// The scene's own size, unless the display is too small for it.
Size initialSize(Size scene) {
    constexpr float titleBar = 40;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return scene;
    const Size room{float(usable.w), float(usable.h)};
    if (scene.width <= room.width && scene.height <= room.height) return scene;
    // The title bar takes height beyond the size given to SDL, so some is held back: 1600 by 1200
    // in a usable 1280 by 760 scales by min(0.8, 0.6) to 960 by 720.
    const float scale = std::min(room.width / scene.width, (room.height - titleBar) / scene.height);
    return {std::round(scene.width * scale), std::round(scene.height * scale)};
}

}  // namespace

Window::Window(const std::string& title, const std::filesystem::path& icon, Size sceneSize)
    : sceneSize_(sceneSize) {
    const Size size = initialSize(sceneSize);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(size.width), int(size.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    watchForLoss(window_.get());
    if (const auto picture = decodeImage(readFile(icon).value_or(""))) {
        SDL_SetWindowIcon(window_.get(), sdl::wrap(*picture).get());
    } else {
        log::problem(icon, "cannot be read as a picture");
    }
}

bool Window::isLost() const {
    return isWindowLost();
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {float(width), float(height)};
}

Rect Window::viewport(Size area) const {
    // The smaller ratio fits both sides: an 800 by 600 scene in 1000 by 600 keeps scale 1 and
    // starts 100 from the left. The lower bound of 1 keeps `toScene` from dividing by zero.
    const float scale = std::min(area.width / sceneSize_.width, area.height / sceneSize_.height);
    const float width = std::max(1.f, std::round(sceneSize_.width * scale));
    const float height = std::max(1.f, std::round(sceneSize_.height * scale));
    return {std::floor((area.width - width) / 2), std::floor((area.height - height) / 2), width, height};
}

Transform Window::toScene() const {
    const Rect view = viewport(size());
    // Window y runs down and scene y up, so the view's bottom left corner becomes the scene's
    // origin.
    return Transform::scaling({sceneSize_.width / view.width, -sceneSize_.height / view.height}) *
           Transform::translation({-view.x, -view.maxY()});
}

bool Window::show(Frame frame) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) return false;
    const Rect view = viewport({float(screen->w), float(screen->h)});
    if (!renderer_ || renderer_->bitmap().size() != view.size()) {
        renderer_.emplace(sceneSize_, int(view.width), int(view.height));
        stale_ = true;
    }
    Damage damage = renderer_->render(std::move(frame));
    const Bitmap& bitmap = renderer_->bitmap();
    if (stale_) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        damage = {{0, 0, bitmap.width, bitmap.height}};
    }
    if (damage.empty()) return false;

    const sdl::Surface source = sdl::wrap(bitmap);
    std::vector<SDL_Rect> changed;
    for (const PixelRect& area : damage) {
        const SDL_Rect from{area.x, area.y, area.width, area.height};
        changed.push_back({area.x + int(view.x), area.y + int(view.y), area.width, area.height});
        // SDL writes the clipped rectangle back into the last entry, so what is presented below
        // stays within the surface.
        SDL_BlitSurface(source.get(), &from, screen, &changed.back());
    }
    // The bars were repainted too, and they lie outside the damage.
    if (stale_) changed = {{0, 0, screen->w, screen->h}};
    stale_ = false;
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), int(changed.size()));
    return true;
}

}  // namespace engine
