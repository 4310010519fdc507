#include "engine/backend/desktop.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <glib.h>

#include "engine/backend/events.h"
#include "engine/backend/window.h"
#include "engine/backend/window_loss.h"
#include "engine/render/fonts.h"
#include "engine/service/log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A machine that cannot keep up plays slower rather than in leaps.
constexpr int mostStepsAFrame = 4;
constexpr auto backgroundNap = 100ms;

}  // namespace

Desktop::Desktop(Look look) : look_(std::move(look)) {
    // A peer that hangs up is an error of that request, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    // This also turns SIGINT and SIGTERM into the event that closing the window sends. Without a session
    // bus it forks a child to start one, and so comes before any other thread: a child forked while
    // another thread holds a lock of the allocator can hang before it runs anything.
    SDL_Init(SDL_INIT_EVENTS);
    fonts::prepare();
}

Desktop::~Desktop() {
    window_.reset();
    // Sound that is still on was left closing a device that hangs, on which SDL would wait once more.
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    } else {
        SDL_Quit();
    }
    fonts::finishPreparing();
}

void Desktop::createView(const std::string& name) {
    ::setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), 0);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    prepareForWindowLoss();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    // With no display SDL falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    // X11 takes finished pixels as they are; elsewhere SDL passes them through a graphics context.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes_.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes_.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes_.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes_.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes_.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes_.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes_.multisamplingCount);

    window_ = std::make_unique<Window>(look_.title, look_.icon, look_.sceneSize);
    SDL_StopTextInput();
    for (const auto& then : std::exchange(whenViewExists_, {})) then();
}

void Desktop::whenViewExists(std::function<void()> then) {
    if (window_) return then();
    whenViewExists_.push_back(std::move(then));
}

void Desktop::run(Engine& engine, Application& application) {
    application.onChooseContextAttributes();
    if (!application.onLaunch()) return;

    Director& director = engine.director;
    const auto interval = std::chrono::duration_cast<Clock::duration>(director.frameInterval());
    // A loading screen that would be gone after one frame is a mere flicker, and delays what follows it.
    engine.textures.waitForPreloads(director.frameInterval());
    auto due = Clock::now();
    while (!director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, engine, application);
        // As if it had been closed; there is nothing left to draw in.
        if (window_->isLost()) {
            director.end();
            break;
        }
        if (!director.isAnimating()) {
            std::this_thread::sleep_for(backgroundNap);
            due = Clock::now();
            continue;
        }
        // Steps are of one length, so play is the same on every machine and in the tests.
        const auto now = Clock::now();
        due = std::max(due, now - (mostStepsAFrame - 1) * interval);
        for (; due <= now; due += interval) engine.step(director.frameInterval());
        keepPicturesSharp(engine);
        window_->show(director.describe());
        // Events are taken as they come: a key press can only be read while its keymap still holds.
        for (SDL_Event event; Clock::now() < due;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
            if (SDL_WaitEventTimeout(&event, std::max(int(left.count()), 0)))
                handle(event, engine, application);
        }
    }
    window_.reset();
}

void Desktop::keepPicturesSharp(Engine& engine) {
    engine.fitPicturesTo(window_->viewSize());
    // Pictures that took on another density look the same to the scenes, which would paint nothing anew.
    if (const auto changeovers = engine.textures.changeovers(); changeovers != changeovers_) {
        changeovers_ = changeovers;
        window_->repaint();
    }
}

void Desktop::handle(const SDL_Event& event, Engine& engine, Application& application) {
    if (event.type == SDL_QUIT) return engine.director.end();
    if (event.type != SDL_WINDOWEVENT) return forwardInput(event, *window_, engine.input);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return engine.input.releaseTouch();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            engine.input.releaseTouch();
            return application.onEnterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            window_->invalidate();
            return application.onEnterForeground();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return window_->invalidate();
        default:
            return;
    }
}

void Desktop::openUrl(const std::string& url) {
    // No shell sees the address, and GLib takes care of the child process.
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> command{program.data(), argument.data(), nullptr};
    if (!g_spawn_async(nullptr, command.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                       nullptr)) {
        log::problem(program, "cannot be started, so no web page can be opened");
    }
}

std::string Desktop::clipboardText() {
    const sdl::Text text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Desktop::setTextCaret(std::optional<Rect> caret) {
    if (!caret) return SDL_StopTextInput();
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Rect place = window_->toScene().inverse().bounds(*caret);
    const SDL_Rect area{int(place.x), int(place.y), 1, int(place.height)};
    SDL_SetTextInputRect(&area);
}

}  // namespace engine
