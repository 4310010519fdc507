/*
 * Carries the program from the host's request for an application to its first running scene.
 * Launching overlaps the reading of the string table with the opening of the window, then joins
 * the two before any scene is made. After that come the frame interval, the routes and the loading
 * scene, in that order. Going to the background and back stops and restarts the director's
 * animation.
 */
#include "app/app_delegate.h"

#include <future>

#include "app/wiring.h"
#include "engine/resource/configuration.h"
#include "engine/service/log.h"
#include "engine/service/platform.h"
#include "shell/loading.h"
#include "shell/question_database.h"

namespace app {

AppDelegate::~AppDelegate() {
    shell::waitForQuestionDatabaseCopy();
}

void AppDelegate::onChooseContextAttributes() {
    engine::platform().setContextAttributes({.redBits = 8,
                                             .greenBits = 8,
                                             .blueBits = 8,
                                             .alphaBits = 8,
                                             .depthBits = 24,
                                             .stencilBits = 8,
                                             .multisamplingCount = 0});
}

bool AppDelegate::onLaunch() {
    // The table and the first background take about as long to read as the window to open, and none of
    // them needs the others.
    auto strings = std::async(std::launch::async,
                              [] { engine::strings().load(engine::files().assetPath("strings.plist")); });
    shell::LoadingSence::prefetchBackground();
    // A view that the host has already made is kept.
    if (!engine::platform().hasView()) engine::platform().createView("tesselor-pro");
    // Waits for the table, so that it is complete before the first scene is built; an exception
    // from loading comes out here.
    strings.get();
    engine::director().setFrameInterval(0.025s);
    shell::routes = allRoutes();
    engine::director().runWithScene(shell::LoadingSence::createScene());
    return true;
}

void AppDelegate::onEnterBackground() {
    engine::director().stopAnimation();
}

void AppDelegate::onEnterForeground() {
    engine::director().startAnimation();
}

engine::Application& nativeEntry() {
    static std::unique_ptr<AppDelegate> delegate;
    engine::log::debug("main", __func__);
    // The new delegate is built before the old one is destroyed, whose destructor may wait for a
    // database copy. References from an earlier call are invalid afterwards.
    delegate = std::make_unique<AppDelegate>();
    return *delegate;
}

}  // namespace app
